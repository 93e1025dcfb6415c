// Every stand-in: a full-screen window of its class, labelled over a colour of its own with a
// close box, that ends on Esc or a tap on the box, writing its start and end to the journal.
#include <gtest/gtest.h>

#include <set>

#include "close_spot.h"
#include "standin_device.h"

namespace standin_test {
namespace {

struct Standin {
  const char* path;
  const char16_t* class_name;
  const char* name;
};

const Standin kStandins[] = {
    {"\\SDMMC\\navi\\navigator.exe", u"StandinNavigator", "navigator"},
    {"\\NandFlash\\app\\TCPMP\\player_ce3.exe", u"TCPMP_Win", "player"},
    {"\\NandFlash\\app\\game.exe", u"StandinGame", "game"},
    {"\\NandFlash\\app\\BROWSER.exe", u"StandinBrowser", "browser"},
    {"\\NandFlash\\app\\e_reader.exe", u"StandinEReader", "e_reader"},
    {"\\NandFlash\\app\\skin.exe", u"StandinSkin", "skin"},
    {"\\NandFlash\\app\\backlight.exe", u"StandinBacklight", "backlight"},
    {"\\windows\\explorer.exe", u"StandinExplorer", "explorer"},
};

constexpr std::uint32_t kEsc = 0x1B;
constexpr std::uint32_t kEnter = 0x0D;
const int kBoxX = (standin::kCloseBox.left + standin::kCloseBox.right) / 2;
const int kBoxY = (standin::kCloseBox.top + standin::kCloseBox.bottom) / 2;

class StandinsTest : public StandinTest {};

TEST_F(StandinsTest, EachShowsAFullScreenLabelledWindowAndEndsOnEsc) {
  const std::uint32_t white = Rgb(255, 255, 255), black = Rgb(0, 0, 0);
  // Outlives the loop to collect one colour per program for the comparison at the end.
  std::set<std::uint32_t> backgrounds;
  for (const Standin& s : kStandins) {
    SCOPED_TRACE(s.path);
    // Taken before the start, so that the "start" line falls into the range read below.
    std::uint64_t from = device_.JournalSize();
    Program program = StartStandin(s.path, s.class_name);
    // StartStandin reports a failed start without ending the test; this stops it before the checks
    // use an empty program.
    ASSERT_NE(program.pid, 0u);

    auto window = device_.FindWindow(s.class_name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->owner_pid, program.pid);
    EXPECT_EQ((std::vector<int>{window->left, window->top, window->right, window->bottom}),
              (std::vector<int>{0, 0, 800, 480}));
    EXPECT_TRUE(window->visible);
    EXPECT_TRUE(window->foreground);
    std::vector<std::string> lines = StandinLines(s.name, from);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "start");

    // One colour all over, but for the label and the close box.
    std::uint32_t background = device_.Pixel(10, 10);
    // The points lie at the left and right edges and above and below the band from 130 to 250 that
    // holds the label.
    for (auto [x, y] : {std::pair{10, 300}, {790, 300}, {400, 110}, {400, 400}})
      EXPECT_EQ(device_.Pixel(x, y), background) << x << "," << y;
    EXPECT_NE(background, white);
    EXPECT_NE(background, black);
    backgrounds.insert(background);
    // A loose lower bound on the 96000 pixels of the band: it proves that text was drawn, not
    // which text.
    EXPECT_GT(CountPixels(0, 130, 800, 250, white), 500) << "no label";
    // The box: white inside, a black frame, a black cross through its middle.
    EXPECT_EQ(device_.Pixel(kBoxX, standin::kCloseBox.top + 8), white);
    // One pixel in from the left edge at mid height, so this hits the frame and not the cross.
    EXPECT_EQ(device_.Pixel(standin::kCloseBox.left + 1, kBoxY), black);
    EXPECT_EQ(device_.Pixel(kBoxX, kBoxY), black);

    // Moved past the start lines, so the list compared below holds nothing but the closing.
    from = device_.JournalSize();
    auto esc = device_.Key(kEsc);
    ASSERT_TRUE(esc);
    EXPECT_EQ(esc->pid, program.pid);
    EXPECT_EQ(device_.WaitExit(program), std::optional<std::uint32_t>(0));
    EXPECT_TRUE(device_.WaitGone(s.class_name));
    EXPECT_EQ(StandinLines(s.name, from), (std::vector<std::string>{"close by Esc", "end"}));
  }
  // A set drops duplicates, so its size reaches the number of rows just when every background
  // differs.
  EXPECT_EQ(backgrounds.size(), std::size(kStandins)) << "two stand-ins share a colour";
}

TEST_F(StandinsTest, EachEndsOnATapOnItsCloseBoxAndOnNothingElse) {
  for (const Standin& s : kStandins) {
    SCOPED_TRACE(s.path);
    Program program = StartStandin(s.path, s.class_name);
    ASSERT_NE(program.pid, 0u);

    std::uint64_t from = device_.JournalSize();
    // The first point is on the label, the second 4 pixels left of the touch area at the height of
    // the box, to pin down where that area ends.
    for (auto [x, y] : {std::pair{400, 200}, {standin::kCloseTouch.left - 4, kBoxY}}) {
      auto tap = device_.Tap(x, y);
      ASSERT_TRUE(tap);
      EXPECT_EQ(tap->pid, program.pid);
    }
    ASSERT_TRUE(device_.Key(kEnter));
    // Lets the taps and the key be handled first; otherwise a window about to close could still be
    // found.
    ASSERT_TRUE(device_.WaitIdle(program.pid));
    EXPECT_TRUE(device_.FindWindow(s.class_name)) << "closed by a tap or key that is not its close";
    EXPECT_EQ(StandinLines(s.name, from), std::vector<std::string>{});

    // The same program is used on purpose: it must still react to its box after the ignored input.
    auto tap = device_.Tap(kBoxX, kBoxY);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->pid, program.pid);
    EXPECT_EQ(device_.WaitExit(program), std::optional<std::uint32_t>(0));
    EXPECT_TRUE(device_.WaitGone(s.class_name));
    EXPECT_EQ(StandinLines(s.name, from), (std::vector<std::string>{"close by tap", "end"}));
  }
}

}  // namespace
}  // namespace standin_test
