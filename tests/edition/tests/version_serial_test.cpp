// The values the page shows: the version file's two lines, and the serial number cut from the
// device ID's text, for answers of every length around the buffers' limits and for a
// hardware that refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "edition_scenario.h"
#include "protocol/paths.h"

namespace edition_scenario {
namespace {

// The hex digits of bytes first to last - 1 of the device ID WriteDeviceId writes.
std::u16string Digits(int first, int last) {
  static const char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string digits;
  for (int i = first; i < last; ++i) {
    digits += kHex[(i & 0xFF) >> 4];
    digits += kHex[i & 0x0F];
  }
  return digits;
}

class VersionSerialTest : public EditionScenario {
 protected:
  void ExpectValues(const std::u16string& product, const std::u16string& version, const std::u16string& serial,
                    const std::string& what) {
    ExpectScreen(PageModel(Skin::Sample(), Texts::Of(0).Values(product, version, serial)).Screen(), what);
  }
  void QuitPage() {
    ASSERT_TRUE(device_.Key(0x1B));
    ASSERT_TRUE(WaitPageExit());
  }
};

TEST_F(VersionSerialTest, VersionFilesOfEachShape) {
  const std::u16string serial = SampleSerial();
  struct Case {
    const char* name;
    std::optional<std::string> file;  // as it lies on the device
    std::u16string product, version, serial;
  } cases[] = {
      {"one line", Utf16File(u"edition\r\nQM-N4300\r\nedition"), u"QM-N4300", u"", serial},
      {"six lines", Utf16File(u"edition\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nedition"), u"1", u"2", serial},
      {"no line end", Utf16File(u"edition\r\nQM-N4300 V2edition"), u"", u"", serial},
      // The serial value is set only with the version file's values.
      {"a capital marker", Utf16File(u"Edition\r\nP\r\nV\r\nEdition"), u"", u"", u""},
      {"no byte-order mark", "edition\r\nP\r\nV\r\nedition\r\n", u"", u"", u""},
      {"missing", std::nullopt, u"", u"", u""},
  };
  for (const Case& c : cases) {
    if (c.file) {
      WriteVersionFile(*c.file);
    } else {
      RemoveVersionFile();
    }
    const auto mark = Mark();
    StartPage();
    ExpectValues(c.product, c.version, c.serial, c.name);
    EXPECT_TRUE(Boxes(mark).empty()) << c.name << ": no shape of the file is reported";
    QuitPage();
  }
}

TEST_F(VersionSerialTest, DeviceIdAnswersOfEveryLength) {
  struct Case {
    std::uint32_t bytes;
    std::u16string serial;
    std::uint32_t asked;  // the size of the second query
  } cases[] = {
      {20, u"", 0},  // the head alone: answered at once, "UNKNOW"
      // A size below 36 asks for 64 bytes, and gets what there is.
      {30, u"", 64},
      {36, u"", 36},
      {37, Digits(36, 37), 37},
      {52, Digits(36, 52), 52},
      {82, Digits(36, 82), 82},
      // Too long for the page's texts: cut after the last whole byte that fits.
      {83, Digits(36, 82), 83},
      {100, Digits(36, 82), 100},
      {1024, u"3" + Digits(36, 82), 1024},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.bytes) + " bytes";
    WriteDeviceId(c.bytes);
    const auto mark = Mark();
    StartPage();
    ExpectValues(u"QM-N4300 GPS Navigator", u"V2.1.06 (Windows CE 5.00)", c.serial, what);
    const std::string second = "HAL: IOCTL_HAL_GET_DEVICEID output " + std::to_string(c.asked) + " -> " +
                               std::to_string(c.bytes) + " bytes";
    const std::vector<std::string> lines = LinesOf(mark, {"HAL"});
    // Asked twice while the page opens.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), second), c.asked ? 2 : 0) << what;
    EXPECT_EQ(lines.size(), c.asked ? 4u : 2u) << what;
    QuitPage();
  }
}

// Each refused query says so once; the page opens without a serial number.
TEST_F(VersionSerialTest, ARefusingHardwareShowsFailTwiceAndNoSerial) {
  struct Case {
    const char* name;
    std::uint32_t bytes;
    const char* setting;
  } cases[] = {
      {"every query refused", 52, "fail = yes"},
      {"the answer refused", 52, "fail = answer"},
      {"more than the buffer holds", 1025, ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(devsim::paths::Services(device_.root()));
    if (*c.setting) AddServiceSetting("deviceid", c.setting);
    WriteDeviceId(c.bytes);
    const auto mark = Mark();
    LaunchPage();
    ASSERT_TRUE(AnswerBox()) << c.name;
    ASSERT_TRUE(AnswerBox()) << c.name;
    ASSERT_TRUE(device_.WaitVisible(kPageClass)) << c.name;
    EXPECT_EQ(Boxes(mark), std::vector<std::string>(2, "MessageBox [DEVID TEST] Fail!")) << c.name;
    ASSERT_TRUE(device_.WaitIdle(page_.pid));
    ExpectValues(u"QM-N4300 GPS Navigator", u"V2.1.06 (Windows CE 5.00)", u"", c.name);
    QuitPage();
  }
}

}  // namespace
}  // namespace edition_scenario
