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
  const Area push = Place(kPush);
  EXPECT_EQ(device_.Pixel(push.left, push.top), kWhite);
  EXPECT_EQ(device_.Pixel(push.right - 1, push.bottom - 1), 0u);
  auto mark = Mark();
  Press(push.CentreX(), push.CentreY());
  EXPECT_EQ(State()["push"], "1");
  EXPECT_EQ(State()["focus"], "100");
  EXPECT_EQ(device_.Pixel(push.left, push.top), kShadow);
  EXPECT_EQ(device_.Pixel(push.right - 1, push.bottom - 1), kShadow);
  Move(300, 300);
  EXPECT_EQ(State()["push"], "0");
  EXPECT_EQ(device_.Pixel(push.left, push.top), kWhite);
  Release(300, 300);
  EXPECT_EQ(Told(mark), Lines{});

  mark = Mark();
  Press(push.CentreX(), push.CentreY());
  Move(320, 320);
  Move(push.CentreX() + 8, push.CentreY() - 3);  // back on it before the release
  Release(push.CentreX() + 8, push.CentreY() - 3);
  TapOn(kPush);
  EXPECT_EQ(Told(mark), (Lines{"command 100 0", "command 100 0"}));
}

TEST_F(ButtonsAndEditTest, DisabledAndHiddenButtonsTakeNoTapsUntilEnabled) {
  // "Off" is disabled: its text is grey. "Hidden" was never shown: the gallery shows there.
  const Area off = Place(kOff), hidden = Place(kHidden);
  const Area off_face{off.left + 2, off.top + 2, off.right - 2, off.bottom - 2};
  EXPECT_EQ(Dark(off_face), 0);
  EXPECT_LT(Count(off_face, kFace), (off_face.right - off_face.left) * (off_face.bottom - off_face.top));  // grey ink
  EXPECT_EQ(Count(hidden, kBackground), (hidden.right - hidden.left) * (hidden.bottom - hidden.top));
  auto mark = Mark();
  TapOn(kOff);
  TapOn(kHidden);
  EXPECT_EQ(Told(mark), Lines{});
  EXPECT_EQ(State()["off"], "0");

  TapOn(kToggle);
  EXPECT_EQ(State()["off"], "1");
  EXPECT_GT(Dark(off_face), 0);
  mark = Mark();
  TapOn(kOff);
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
  // The text field lies inside the edit's border and a margin.
  const Area edit = Place(kEdit);
  const Area field{edit.left + 2, edit.top + 2, edit.right - 2, edit.bottom - 2};
  auto mark = Mark();
  TapOn(kEdit);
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
  TapOn(kPush);  // the focus goes to "Push"
  const std::vector<std::uint32_t> unfocused = Pixels(Area{field.left, field.top + 4, field.right, field.top + 20});
  EXPECT_EQ(InvertedColumn(focused, unfocused, Area{field.left, field.top + 4, field.right, field.top + 20}),
            field.right - 1);
  // Back in the edit, End then Backspace removes the last character.
  TapOn(kEdit);
  Key(0x23);
  Key(0x08);
  EXPECT_EQ(State()["edit"], letters.substr(0, 25));
}

}  // namespace
}  // namespace controls_scenario
