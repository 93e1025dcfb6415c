// The page's idle watch on the held virtual clock, read off the journal with exact device
// times: the backlight stepped down and turned off, or the device suspended, at the first
// limit reached; the wake sequence on the page's next key-up or pen press; the inputs that do
// not end an idle period; and the timer going on under the open browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picker_scenario.h"

namespace picker_scenario {
namespace {

constexpr char kOff[] = "BAK1: IOCTL 3";
constexpr char kSuspend[] = "power: set state 0x00200000, options 0x00001000: suspended";
constexpr std::uint32_t kKeyA = 0x41;
constexpr std::uint32_t kSecond = 1000;

std::vector<std::string> Repeat(int times, const std::string& line) { return std::vector<std::string>(times, line); }

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class IdleTest : public PickerScenario {
 protected:
  void SetChoices(std::uint32_t dim, std::uint32_t suspend) {
    WriteSlotNumber(kSlotDimTimeout, dim);
    WriteSlotNumber(kSlotSuspendTimeout, suspend);
  }
  // Starts the picker; its timer counts from this device time.
  void StartCounting() {
    StartPicker();
    started_ = device_.Now();
  }
  // The device time of the first line from `mark` on that holds `text`; 0 when none.
  std::uint64_t TimeOf(const std::string& text, std::uint64_t mark) const {
    for (const TimedLine& line : TimedLinesFrom(mark)) {
      if (line.text.find(text) != std::string::npos) return line.ms;
    }
    return 0;
  }
  // The backlight commands from `mark` on, each as "IOCTL n", without their results.
  std::vector<std::string> Commands(std::uint64_t mark) const {
    std::vector<std::string> commands;
    for (const std::string& line : LinesOf(mark, {"BAK1"})) {
      if (line.rfind("BAK1: IOCTL ", 0) == 0) commands.push_back(line.substr(6, line.find(' ', 12) - 6));
    }
    return commands;
  }
  int Count(std::uint64_t mark, const std::string& text) const {
    int n = 0;
    for (const std::string& line : device_.JournalLines(mark)) n += line.find(text) != std::string::npos;
    return n;
  }

  std::uint64_t started_ = 0;
};

// The backlight's level at boot, from which the page takes its steps.
class Level57Test : public IdleTest {
 protected:
  Level57Test() { services_ = "[backlight]\nlevel = 57\n"; }
};
class Level9Test : public IdleTest {
 protected:
  Level9Test() { services_ = "[backlight]\nlevel = 9\n"; }
};

TEST_F(Level57Test, BothChoicesZeroDarkenStepByStepOnTheLimitsTickAndNeverSuspend) {
  SetChoices(0, 0);
  const auto mark = Mark();
  StartCounting();
  PassDeviceMs(349 * kSecond);
  EXPECT_EQ(Commands(mark), std::vector<std::string>{"IOCTL 5"});
  EXPECT_EQ(Count(mark, "BAK1: IOCTL 5 read level: 57 (input buffer)"), 1);
  PassDeviceMs(kSecond);
  // The first idle period counts from 1: the action comes on tick 350. 57 / 10 steps, each
  // command on a device opened and closed for it alone.
  EXPECT_EQ(TimeOf(kOff, mark), started_ + 350 * kSecond);
  EXPECT_EQ(Commands(mark), Join(Join({"IOCTL 5"}, Repeat(5, "IOCTL 2")), {"IOCTL 3"}));
  EXPECT_EQ(Count(mark, "BAK1: open by guidepick.exe"), 7);
  EXPECT_EQ(Count(mark, "BAK1: close"), 7);
  // However long the idle period lasts, nothing more.
  PassDeviceMs(1000 * kSecond);
  EXPECT_EQ(Count(mark, "power:"), 0);
  EXPECT_EQ(Commands(mark).size(), 7u);

  const auto woken = Mark();
  Key(kKeyA);
  EXPECT_EQ(Commands(woken), Join({"IOCTL 6"}, Repeat(5, "IOCTL 1")));
}

TEST_F(IdleTest, DimNeverAndSuspendZeroSuspendsAndTheFirstInputOnThePageAfterResumeWakes) {
  SetChoices(3, 0);
  const auto mark = Mark();
  StartCounting();
  PassDeviceMs(350 * kSecond);
  EXPECT_EQ(TimeOf(kSuspend, mark), started_ + 350 * kSecond);
  EXPECT_EQ(Commands(mark), std::vector<std::string>{"IOCTL 5"});
  // The first key resumes the device and reaches no window; the next one is the page's.
  const auto resumed = Mark();
  ASSERT_TRUE(device_.Key(kKeyA));
  EXPECT_TRUE(device_.WaitLog("power: resumed on", resumed));
  EXPECT_TRUE(Commands(resumed).empty());
  Key(kKeyA);
  EXPECT_EQ(Commands(resumed), Join({"IOCTL 6"}, Repeat(5, "IOCTL 1")));
}

TEST_F(Level9Test, ALevelBelowTenGivesNoStepsAndATapBothWakesAndActs) {
  SetChoices(0, 0);
  WriteSlotNumber(kSlotNaviAuto, 0);
  const auto mark = Mark();
  StartCounting();
  PassDeviceMs(350 * kSecond);
  EXPECT_EQ(Commands(mark), (std::vector<std::string>{"IOCTL 5", "IOCTL 3"}));
  const auto woken = Mark();
  Tap(Middle(PageRect("auto_run_path")));
  EXPECT_EQ(Commands(woken), std::vector<std::string>{"IOCTL 6"});
  // The switch is on, drawn from the pressed picture.
  EXPECT_EQ(TextDifferences(PageRect("auto_run_path"), u"", 0, u"\\nandflash\\app\\NaviBigPic\\navig_pre.jpg"), 0);
}

// A key-down, a pen move and a pen release leave the count alone; the key-up starts a new
// idle period, whose action comes on its 351st tick.
TEST_F(IdleTest, OnlyAKeyUpOrAPenPressEndsAnIdlePeriod) {
  SetChoices(0, 0);
  const auto mark = Mark();
  StartCounting();
  PassDeviceMs(100 * kSecond);
  KeyDown(kKeyA);
  PassDeviceMs(50 * kSecond);
  ASSERT_TRUE(device_.Move(400, 400));
  ASSERT_TRUE(device_.Release(400, 400));
  PassDeviceMs(50 * kSecond);
  KeyUp(kKeyA);
  PassDeviceMs(351 * kSecond);
  EXPECT_EQ(TimeOf(kOff, mark), started_ + 551 * kSecond);
  // After the action, a press on no button wakes the light and starts the count again.
  const auto pressed = Mark();
  const std::uint64_t at = device_.Now();
  Tap(POINT{400, 400});
  EXPECT_EQ(Commands(pressed).front(), "IOCTL 6");
  PassDeviceMs(351 * kSecond);
  EXPECT_EQ(TimeOf(kOff, pressed), at + 351 * kSecond);
}

TEST_F(IdleTest, AChoiceChangedWhileThePageIsOpenCountsFromTheNextTick) {
  SetChoices(5, 5);
  const auto mark = Mark();
  StartCounting();
  PassDeviceMs(400 * kSecond);
  EXPECT_TRUE(Commands(mark).size() == 1u);
  WriteSlotNumber(kSlotDimTimeout, 0);
  PassDeviceMs(kSecond);
  EXPECT_EQ(TimeOf(kOff, mark), started_ + 401 * kSecond);
  EXPECT_EQ(Count(mark, "power:"), 0);
}

// 30000 means never: the idle period ends there silently, and the next input still sends the
// wake sequence.
TEST_F(IdleTest, BothChoicesNeverEndTheIdlePeriodSilently) {
  SetChoices(4, 7);
  const auto mark = Mark();
  StartCounting();
  PassDeviceMs(30000 * kSecond);
  EXPECT_EQ(Commands(mark), std::vector<std::string>{"IOCTL 5"});
  EXPECT_EQ(Count(mark, "power:"), 0);
  const auto woken = Mark();
  Key(kKeyA);
  EXPECT_EQ(Commands(woken), Join({"IOCTL 6"}, Repeat(5, "IOCTL 1")));
}

TEST_F(IdleTest, TheTimerRunsUnderTheOpenBrowserWhoseInputWakesNothing) {
  SetChoices(0, 0);
  const auto mark = Mark();
  StartCounting();
  // The press on the browse button begins a new idle period.
  OpenBrowser();
  PassDeviceMs(351 * kSecond);
  EXPECT_EQ(TimeOf(kOff, mark), started_ + 351 * kSecond);
  ASSERT_EQ(DialogsShown(), 2);

  const auto browsing = Mark();
  Tap(ItemPoint(3));
  Key(kKeyA);
  EXPECT_TRUE(Commands(browsing).empty());
  Tap(Middle(BrowserRect("list_back_rect")));
  ASSERT_EQ(DialogsShown(), 1);
  EXPECT_TRUE(Commands(browsing).empty());
  Key(kKeyA);
  EXPECT_EQ(Commands(browsing), Join({"IOCTL 6"}, Repeat(5, "IOCTL 1")));
}

}  // namespace
}  // namespace picker_scenario
