// On the device: a push button's pressed look and its click only for a release over it, the
// disabled and hidden buttons taking no taps, and the edit typed into by keys, scrolled so
// that its caret stays in view.
#include <gtest/gtest.h>

#include "gallery_scenario.h"

namespace controls_scenario {
namespace {

using Lines = std::vector<std::string>;

class ButtonsAndEditTest : public GalleryTest {
 protected:
  // Pixels darker than the grey of disabled text can ever make on the button face.
  int Dark(const Area& a) {
    int n = 0;
    for (std::uint32_t p : Pixels(a)) n += ((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
    return n;
  }
};

TEST_F(ButtonsAndEditTest, APressSinksTheButtonAndOnlyAReleaseOverItClicks) {
  // "Push" covers 8,8 to 98,38.
  EXPECT_EQ(device_.Pixel(8, 8), kWhite);
  EXPECT_EQ(device_.Pixel(97, 37), 0u);
  auto mark = Mark();
  Press(52, 23);
  EXPECT_EQ(State()["push"], "1");
  EXPECT_EQ(State()["focus"], "100");
  EXPECT_EQ(device_.Pixel(8, 8), kShadow);
  EXPECT_EQ(device_.Pixel(97, 37), kShadow);
  Move(300, 300);
  EXPECT_EQ(State()["push"], "0");
  EXPECT_EQ(device_.Pixel(8, 8), kWhite);
  Release(300, 300);
  EXPECT_EQ(Told(mark), Lines{});

  mark = Mark();
  Press(52, 23);
  Move(320, 320);
  Move(60, 20);  // back on it before the release
  Release(60, 20);
  Tap(52, 23);
  EXPECT_EQ(Told(mark), (Lines{"command 100 0", "command 100 0"}));
}

TEST_F(ButtonsAndEditTest, DisabledAndHiddenButtonsTakeNoTapsUntilEnabled) {
  // "Off" is disabled: its text is grey. "Hidden" was never shown: the gallery shows there.
  const Area off_face{206, 10, 292, 36};
  EXPECT_EQ(Dark(off_face), 0);
  EXPECT_LT(Count(off_face, kFace), 86 * 26);  // grey ink
  EXPECT_EQ(Count(Area{302, 8, 392, 38}, kBackground), 90 * 30);
  auto mark = Mark();
  Tap(249, 23);
  Tap(347, 23);
  EXPECT_EQ(Told(mark), Lines{});
  EXPECT_EQ(State()["off"], "0");

  Tap(445, 375);  // "Toggle"
  EXPECT_EQ(State()["off"], "1");
  EXPECT_GT(Dark(off_face), 0);
  mark = Mark();
  Tap(249, 23);
  EXPECT_EQ(Told(mark), Lines{"command 102 0"});
}

// The column of the area whose pixels are the inverse of `without`'s (the caret), or -1.
int InvertedColumn(const std::vector<std::uint32_t>& with, const std::vector<std::uint32_t>& without, const Area& a) {
  const int width = a.right - a.left, height = a.bottom - a.top;
  for (int x = 0; x < width; ++x) {
    bool inverted = true;
    for (int y = 0; y < height && inverted; ++y) {
      std::size_t i = static_cast<std::size_t>(y * width + x);
      inverted = with[i] == (without[i] ^ 0x00FFFFFFu);
    }
    if (inverted) return a.left + x;
  }
  return -1;
}

TEST_F(ButtonsAndEditTest, KeysTypeIntoTheEditWhichScrollsToKeepTheCaretInView) {
  // The edit covers 80,74 to 280,110; its text field lies inside the border and a margin.
  const Area field{82, 76, 278, 108};
  auto mark = Mark();
  Tap(180, 92);
  EXPECT_EQ(Told(mark), (Lines{"command 300 256"}));  // EN_SETFOCUS
  mark = Mark();
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  for (char c : letters) Key(static_cast<std::uint32_t>(c - 'a' + 'A'));
  EXPECT_EQ(State()["edit"], letters);
  EXPECT_EQ(State()["sel"], "26,26");
  // Each character: EN_UPDATE then EN_CHANGE.
  Lines told = Told(mark);
  ASSERT_EQ(told.size(), 52u);
  EXPECT_EQ(told[0], "command 300 1024");
  EXPECT_EQ(told[1], "command 300 768");

  // The text no longer fits: its end and the caret sit at the right edge. Without the focus
  // the same field shows no caret, so the caret is the column that changed by inversion.
  const std::vector<std::uint32_t> focused = Pixels(Area{field.left, field.top + 4, field.right, field.top + 20});
  EXPECT_GT(Count(Area{field.right - 12, field.top, field.right, field.bottom}, kWhite), 0);
  EXPECT_LT(Count(Area{field.right - 12, field.top, field.right - 1, field.bottom}, kWhite), 11 * 32);
  Tap(52, 23);  // the focus goes to "Push"
  const std::vector<std::uint32_t> unfocused = Pixels(Area{field.left, field.top + 4, field.right, field.top + 20});
  EXPECT_EQ(InvertedColumn(focused, unfocused, Area{field.left, field.top + 4, field.right, field.top + 20}),
            field.right - 1);
  // Back in the edit, End then Backspace removes the last character.
  Tap(180, 92);
  Key(0x23);
  Key(0x08);
  EXPECT_EQ(State()["edit"], letters.substr(0, 25));
}

}  // namespace
}  // namespace controls_scenario
