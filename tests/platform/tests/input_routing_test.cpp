// Input routing: the pen goes to the window under the point, in its client coordinates; keys
// go to the foreground window; an input request returns once the program has handled it.
#include <gtest/gtest.h>

#include <functional>

#include "probe_device.h"

namespace platform_test {
namespace {

using devsim::kind::InputOutcome;

class InputRoutingTest : public ProbeTest {
 protected:
  // A probe's lines but its paints, which come whenever its window is uncovered.
  std::vector<std::string> InputLines(const std::string& class_name, std::uint64_t from) {
    std::vector<std::string> lines;
    // `rfind` with position 0 tests the start of the line alone, so a line with "paint " further
    // in is kept.
    for (std::string& l : ProbeLines(class_name, from))
      if (l.rfind("paint ", 0) != 0) lines.push_back(l);
    return lines;
  }
};

// The steps share one device and build on each other: each finds the foreground, the window order
// and the pen as the step before left them, so their order matters.
TEST_F(InputRoutingTest, PenToTheWindowUnderThePointKeysToTheForeground) {
  Program lower = StartProbe("Lower");
  Program upper = StartProbe("Upper --rect 100,100,300,300");

  // `act` is held back as a callable so that the loop can note the journal's size before the input
  // is made.
  struct Step {
    const char* what;
    std::function<std::optional<devsim::client::InputResult>()> act;
    const Program* target;
    std::vector<std::string> lower_lines;
    std::vector<std::string> upper_lines;
  };
  auto& d = device_;
  // Upper's client area starts at screen 100,100, so a pen at 150,160 reads 50,60 there, while
  // Lower's numbers equal the screen's. Keys are logged in decimal: 0x44 is 68. The last tap lies
  // within both windows and goes to Lower, which the tap at 500,400 brought to the top.
  const std::vector<Step> steps = {
      {"tap on the upper window", [&] { return d.Tap(150, 160); }, &upper, {}, {"pen down 50,60", "pen up 50,60"}},
      {"press on it", [&] { return d.Press(150, 160); }, &upper, {}, {"pen down 50,60"}},
      {"move on it", [&] { return d.Move(160, 170); }, &upper, {}, {"pen move 60,70"}},
      {"release on it", [&] { return d.Release(170, 180); }, &upper, {}, {"pen up 70,80"}},
      {"key D to the foreground (upper)", [&] { return d.Key(0x44); }, &upper, {}, {"key down 68", "key up 68"}},
      // A tap activates the window it lands on.
      {"tap on the lower window", [&] { return d.Tap(500, 400); }, &lower, {"pen down 500,400", "pen up 500,400"}, {}},
      {"key M down to the new foreground", [&] { return d.KeyDown(0x4D); }, &lower, {"key down 77"}, {}},
      {"key M up", [&] { return d.KeyUp(0x4D); }, &lower, {"key up 77"}, {}},
      {"tap where both are: the top one", [&] { return d.Tap(200, 200); }, &lower,
       {"pen down 200,200", "pen up 200,200"}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // A fresh mark for each step; an empty expected list then proves that the other window got
    // nothing.
    std::uint64_t from = device_.JournalSize();
    auto result = step.act();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, InputOutcome::kHandled);
    EXPECT_EQ(result->pid, step.target->pid);
    EXPECT_EQ(InputLines("Lower", from), step.lower_lines);
    EXPECT_EQ(InputLines("Upper", from), step.upper_lines);
  }
}

TEST_F(InputRoutingTest, APenWithNoWindowIsDroppedAndEscEndsTheProgram) {
  Program small = StartProbe("Small --rect 100,100,300,300");
  std::uint64_t from = device_.JournalSize();
  // x 600 is beyond Small's right edge at 300.
  auto tap = device_.Tap(600, 200);
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->outcome, InputOutcome::kDropped);
  EXPECT_EQ(tap->window, 0u);

  // The dropped tap left the foreground alone, so the key still reaches Small.
  auto esc = device_.Key(0x1B);
  ASSERT_TRUE(esc);
  EXPECT_EQ(esc->pid, small.pid);
  EXPECT_EQ(device_.WaitExit(small), std::optional<std::uint32_t>(3));
  EXPECT_TRUE(device_.WaitGone(u"Small"));
  // The list has no pen lines, as the dropped tap reached nobody.
  EXPECT_EQ(ProbeLines("Small", from), (std::vector<std::string>{"key down 27", "key up 27", "quit 3"}));
}

}  // namespace
}  // namespace platform_test
