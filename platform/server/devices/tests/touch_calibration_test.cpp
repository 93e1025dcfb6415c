// TouchCalibrate without a person at the viewer: the result the settings choose, and the
// calibration data it leaves in the registry.
#include <string>
#include <vector>

#include "device_fixture.h"
#include "program_side.h"
#include "protocol/registry.h"

namespace devsim::server::devices::testing {
namespace {

using Lines = std::vector<std::string>;

// Widens each character with a zero high byte and adds a two-byte terminator, the layout Store
// writes. This is right only for ASCII, which the digits, commas and spaces here are.
std::vector<std::uint8_t> Utf16WithTerminator(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  for (char c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

class TouchCalibrationTest : public DeviceFixture {
 protected:
  // HKLM "\HARDWARE\DEVICEMAP\TOUCH" "CalibrationData": the reply's status, with the value.
  std::int64_t CalibrationData(protocol::RegValue* value = nullptr) {
    return ToolCall(protocol::RegQueryValue{kind::kRootLocalMachine, u"\\HARDWARE\\DEVICEMAP\\TOUCH", u"CalibrationData"},
                    value);
  }
};

TEST_F(TouchCalibrationTest, HeadlessCalibrationSucceedsAtOnceWithTheDriversText) {
  StartServer();
  EXPECT_EQ(RunProgram([] { return Outcome(TouchCalibrate()); }), "TRUE");
  const std::string text = "512,512 128,128 128,896 896,896 896,128";
  protocol::RegValue data;
  ASSERT_EQ(CalibrationData(&data), 0);
  EXPECT_EQ(data.type, 1u) << "REG_SZ";
  const std::vector<std::uint8_t>& bytes = data.data;
  EXPECT_EQ(bytes, Utf16WithTerminator(text));
  // The 39 characters and the terminator take 80 bytes.
  EXPECT_LE(bytes.size(), 96u) << "fits the parameter slot the shell copies it into";
  EXPECT_EQ(JournalLines({"touch"}), Lines{"touch: calibrated: CalibrationData \"" + text + "\""});
}

// 1223 is ERROR_CANCELLED and 31 ERROR_GEN_FAILURE; "FAIL" shows that case does not matter. The
// cases share one server, so each looks only at the newest journal line. The final status 2 means
// that the value was never created.
TEST_F(TouchCalibrationTest, CancelAndFailSettingsLeaveTheRegistryAlone) {
  const struct {
    const char* setting;
    const char* report;
    const char* line;
  } cases[] = {
      {"cancel", "FALSE 1223", "touch: calibrate: cancelled by setting"},
      {"FAIL", "FALSE 31", "touch: calibrate: failed by setting"},
  };
  StartServer();
  for (const auto& c : cases) {
    WriteSettings(std::string("[touch]\ncalibrate = ") + c.setting + "\n");
    EXPECT_EQ(RunProgram([] { return Outcome(TouchCalibrate()); }), c.report);
    EXPECT_EQ(JournalLines({"touch"}).back(), c.line);
  }
  EXPECT_EQ(CalibrationData(), 2) << "no CalibrationData written";
}

// Readings are pixel * 1024 / extent, rounded down: 400 * 1024 / 800 is 512, and the last column,
// 799, gives 1022. Points off the screen count as the nearest edge, so (-5,900) reads as 0,1021.
TEST(CalibrationData, ReadingsFollowTheTapsAndStayInRange) {
  const struct {
    std::vector<ScreenPoint> taps;
    std::string data;
  } cases[] = {
      {{{400, 240}}, "512,512"},
      {{{0, 0}, {799, 479}}, "0,0 1022,1021"},
      {{{-5, 900}, {2000, -1}}, "0,1021 1022,0"},
  };
  for (const auto& c : cases) EXPECT_EQ(TouchCalibration::DataFor(c.taps), c.data);
}

}  // namespace
}  // namespace devsim::server::devices::testing
