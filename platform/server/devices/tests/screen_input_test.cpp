// The services that take the screen and its input from the windows: the interactive touch
// calibration and the wake-up from suspend, driven through the window area's input requests
// as the viewer and `devsim input` send them.
#include <string>
#include <vector>

#include "device_fixture.h"
#include "program_side.h"
#include "protocol/input.h"
#include "protocol/registry.h"

namespace devsim::server::devices::testing {
namespace {

using Lines = std::vector<std::string>;
using kind::InputAction;
using kind::InputOutcome;

class ScreenInputTest : public DeviceFixture {
 protected:
  // One input request; returns its outcome and target window ("0 0": taken by the server).
  std::string Input(InputAction action, int x, int y, std::uint32_t vk = 0) {
    protocol::ToolInput::Reply reply;
    if (ToolCall(protocol::ToolInput{action, x, y, vk, 5000}, &reply) != 0) return "refused";
    return std::to_string(static_cast<std::uint32_t>(reply.outcome)) + " " + std::to_string(reply.window);
  }
  // The status of a tool query of the HKLM value `name` under `key`.
  std::int64_t QueryCalibration(const std::u16string& key, const std::u16string& name) {
    return ToolCall(protocol::RegQueryValue{kind::kRootLocalMachine, key, name});
  }
  std::uint32_t Pixel(int x, int y) { return server_->screen().pixels()[y * screen::kWidth + x]; }
  std::uint32_t Owner(int x, int y) { return server_->screen().owner()[y * screen::kWidth + x]; }
  bool Lit() { return server_->screen().header()->backlight_on.load() != 0; }
};

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0;

TEST_F(ScreenInputTest, CalibrationScreenTakesFiveTapsAndLeavesTheirData) {
  WriteSettings("[touch]\ncalibrate = interactive\n");
  StartServer(kWindows);
  ASSERT_EQ(ToolCall(protocol::Ping{}), 0);  // the task bar is up by now
  const std::uint32_t task_bar_owner = Owner(10, 470);
  Child program = Spawn([] { return Outcome(TouchCalibrate()); });
  ASSERT_TRUE(WaitForJournal("touch", "calibration screen up"));
  // The server now owns the screen: the first crosshair, white round it, no window's pixels.
  EXPECT_EQ(Pixel(400, 240), kBlack);
  EXPECT_EQ(Pixel(400 + 15, 240), kBlack);
  EXPECT_EQ(Pixel(10, 10), kWhite);
  EXPECT_EQ(Owner(10, 470), 0u);
  const std::vector<ScreenPoint> taps = {{402, 238}, {97, 61}, {100, 420}, {705, 418}, {700, 64}};
  for (std::size_t i = 0; i < taps.size(); ++i) {
    EXPECT_EQ(Input(InputAction::kTap, taps[i].x, taps[i].y), "0 0") << "tap " << i;
    if (i + 1 < taps.size()) {
      const ScreenPoint next = kCalibrationTargets[i + 1];
      EXPECT_EQ(Pixel(next.x, next.y), kBlack) << "crosshair " << i + 1;
      EXPECT_EQ(Pixel(taps[i].x + 30, taps[i].y + 30), kWhite);
    }
  }
  EXPECT_EQ(Finish(program), "TRUE");
  const std::string data = TouchCalibration::DataFor(taps);
  const Lines expected = {
      "touch: calibration screen up: tap the crosshairs, Esc cancels",
      "touch: point 1 tapped at (402,238)",
      "touch: point 2 tapped at (97,61)",
      "touch: point 3 tapped at (100,420)",
      "touch: point 4 tapped at (705,418)",
      "touch: point 5 tapped at (700,64)",
      "touch: calibrated: CalibrationData \"" + data + "\"",
  };
  EXPECT_EQ(JournalLines({"touch"}), expected);
  // The screen is the windows' again.
  EXPECT_EQ(Owner(10, 470), task_bar_owner);
  EXPECT_NE(task_bar_owner, 0u);
  EXPECT_EQ(QueryCalibration(u"HARDWARE\\DEVICEMAP\\TOUCH", u"calibrationdata"), 0);
}

TEST_F(ScreenInputTest, EscapeCancelsTheCalibrationScreen) {
  WriteSettings("[touch]\ncalibrate = interactive\n");
  StartServer(kWindows);
  Child program = Spawn([] { return Outcome(TouchCalibrate()); });
  ASSERT_TRUE(WaitForJournal("touch", "calibration screen up"));
  EXPECT_EQ(Input(InputAction::kTap, 400, 240), "0 0");
  EXPECT_EQ(Input(InputAction::kKey, 0, 0, 0x0D), "0 0") << "keys other than Esc do nothing";
  EXPECT_EQ(Input(InputAction::kKey, 0, 0, 0x1B), "0 0");
  EXPECT_EQ(Finish(program), "FALSE 1223");
  EXPECT_EQ(JournalLines({"touch"}).back(), "touch: calibration cancelled by the user");
  EXPECT_EQ(QueryCalibration(u"\\HARDWARE\\DEVICEMAP\\TOUCH", u"CalibrationData"), 2) << "nothing stored";
}

TEST_F(ScreenInputTest, ASecondCalibrationWaitsItsTurnAndAProgramThatGoesEndsIt) {
  WriteSettings("[touch]\ncalibrate = interactive\n");
  StartServer(kWindows);
  Child first = Spawn([] { return Outcome(TouchCalibrate()); });
  ASSERT_TRUE(WaitForJournal("touch", "calibration screen up"));
  EXPECT_EQ(RunProgram([] { return Outcome(TouchCalibrate()); }), "FALSE 170");
  Kill(first);
  ASSERT_TRUE(WaitForJournal("touch", "calibration abandoned"));
  EXPECT_NE(Owner(10, 470), 0u) << "the screen was given back";
}

TEST_F(ScreenInputTest, TapOnASuspendedDeviceResumesItAndReachesNoWindow) {
  StartServer(kWindows);
  EXPECT_EQ(RunProgram([] { return std::to_string(SetSystemPowerState(nullptr, POWER_STATE_SUSPEND, POWER_FORCE)); }),
            "0");
  EXPECT_FALSE(Lit());
  EXPECT_EQ(Input(InputAction::kTap, 20, 470), "0 0");
  EXPECT_TRUE(Lit());
  EXPECT_EQ(JournalLines({"power"}).back(), "power: resumed on pen down at (20,470)");
  // Awake, a tap goes to the window under it again (the task bar).
  EXPECT_NE(Input(InputAction::kTap, 20, 470), "0 0");
}

}  // namespace
}  // namespace devsim::server::devices::testing
