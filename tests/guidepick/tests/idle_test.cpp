// The page's idle watch on the device clock, read off the journal: the backlight stepped down
// and turned off, or the device suspended, at the first limit reached; the wake sequence on
// the page's next key-up or pen press; and the timer going on under the open browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picker_scenario.h"

namespace picker_scenario {
namespace {

constexpr char kOff[] = "BAK1: IOCTL 3";
constexpr char kOn[] = "BAK1: IOCTL 6";
constexpr char kSuspend[] = "power: set state 0x00200000, options 0x00001000: suspended";
constexpr char kKeyA = 0x41;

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
  // Starts the picker and notes when its page was made, from which its idle time counts.
  void StartCounting() {
    const auto mark = Mark();
    StartPicker();
    for (const TimedLine& line : TimedLinesFrom(mark)) {
      if (line.text.find("(Dialog \"\") made by guidepick.exe") != std::string::npos) {
        started_ = line.ms;
        break;
      }
    }
    ASSERT_NE(started_, 0u) << "no page made";
  }
  // Waits for a journal line of an idle action `seconds` of device time from now at most.
  TimedLine WaitAction(const std::string& text, std::uint64_t mark, int seconds) {
    const int host_ms = static_cast<int>(seconds * 1000 / kTimeScale) * 3 + devsim::scenario::kDefaultTimeoutMs;
    EXPECT_TRUE(device_.WaitLog(text, mark, host_ms)) << "no \"" << text << "\"";
    for (const TimedLine& line : TimedLinesFrom(mark)) {
      if (line.text.find(text) != std::string::npos) return line;
    }
    return TimedLine{};
  }
  // The backlight commands from `mark` on, each as "IOCTL n what", without their results.
  std::vector<std::string> Commands(std::uint64_t mark) const {
    std::vector<std::string> commands;
    for (const std::string& line : LinesOf(mark, {"BAK1"})) {
      if (line.rfind("BAK1: IOCTL ", 0) != 0) continue;
      commands.push_back(line.substr(6, line.find(' ', 12) - 6));
    }
    return commands;
  }
  int Count(std::uint64_t mark, const std::string& text) const {
    int n = 0;
    for (const std::string& line : device_.JournalLines(mark)) n += line.find(text) != std::string::npos;
    return n;
  }
  // The device time of an action against the limit: the first idle period counts from the
  // page's start, ticks coming a second apart.
  void ExpectAfter(const TimedLine& action, std::uint64_t from, int limit_seconds) {
    EXPECT_GE(action.ms, from + limit_seconds * 1000ull) << action.text;
    EXPECT_LT(action.ms, from + (limit_seconds + 30) * 1000ull) << action.text;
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

TEST_F(Level57Test, BothChoicesZeroDarkenStepByStepAndNeverSuspend) {
  SetChoices(0, 0);
  const auto mark = Mark();
  StartCounting();
  const TimedLine off = WaitAction(kOff, mark, 350);
  ExpectAfter(off, started_, 350);
  // 57 / 10 steps, each command on a device opened and closed for it alone.
  EXPECT_EQ(Commands(mark), Join(Join({"IOCTL 5"}, Repeat(5, "IOCTL 2")), {"IOCTL 3"}));
  EXPECT_EQ(Count(mark, "BAK1: IOCTL 5 read level: 57 (input buffer)"), 1);
  EXPECT_EQ(Count(mark, "BAK1: open by guidepick.exe"), 7);
  EXPECT_EQ(Count(mark, "BAK1: close"), 7);
  // However long the idle period lasts, nothing more.
  WaitDeviceMs(400000);
  EXPECT_EQ(Count(mark, "power:"), 0);
  EXPECT_EQ(Commands(mark).size(), 7u);

  const auto woken = Mark();
  Key(kKeyA);
  EXPECT_EQ(Commands(woken), Join({"IOCTL 6"}, Repeat(5, "IOCTL 1")));
}

TEST_F(IdleTest, DimNeverAndSuspendZeroSuspendsAndTheSecondInputWakesTheLight) {
  SetChoices(3, 0);
  const auto mark = Mark();
  StartCounting();
  const TimedLine suspended = WaitAction(kSuspend, mark, 350);
  ExpectAfter(suspended, started_, 350);
  EXPECT_EQ(Commands(mark), std::vector<std::string>{"IOCTL 5"});
  // The first key resumes the device and reaches no window; the next one is the page's.
  const auto resumed = Mark();
  ASSERT_TRUE(device_.Key(kKeyA));
  EXPECT_TRUE(device_.WaitLog("power: resumed on", resumed));
  ASSERT_TRUE(device_.WaitIdle(picker_.pid));
  EXPECT_TRUE(Commands(resumed).empty());
  Key(kKeyA);
  EXPECT_EQ(Commands(resumed), Join({"IOCTL 6"}, Repeat(5, "IOCTL 1")));
}

TEST_F(Level9Test, ALevelBelowTenGivesNoStepsAndATapBothWakesAndActs) {
  SetChoices(0, 0);
  WriteSlotNumber(kSlotNaviAuto, 0);
  const auto mark = Mark();
  StartCounting();
  WaitAction(kOff, mark, 350);
  EXPECT_EQ(Commands(mark), (std::vector<std::string>{"IOCTL 5", "IOCTL 3"}));
  const auto woken = Mark();
  Tap(Middle(PageRect("auto_run_path")));
  EXPECT_EQ(Commands(woken), std::vector<std::string>{"IOCTL 6"});
  // The switch is on, drawn from the pressed picture.
  EXPECT_EQ(TextDifferences(PageRect("auto_run_path"), u"", 0, u"\\nandflash\\app\\NaviBigPic\\navig_pre.jpg"), 0);
}

TEST_F(IdleTest, AChoiceChangedWhileThePageIsOpenCountsFromTheNextTick) {
  SetChoices(5, 5);
  const auto mark = Mark();
  StartCounting();
  WriteSlotNumber(kSlotDimTimeout, 0);
  const TimedLine off = WaitAction(kOff, mark, 350);
  ExpectAfter(off, started_, 350);
  EXPECT_EQ(Count(mark, "power:"), 0);
}

TEST_F(IdleTest, TheTimerRunsUnderTheOpenBrowserWhoseInputWakesNothing) {
  SetChoices(0, 0);
  const auto mark = Mark();
  StartCounting();
  OpenBrowser();
  // The press on the browse button began a new idle period.
  const std::uint64_t pressed = TimedLinesFrom(mark).back().ms;
  const TimedLine off = WaitAction(kOff, mark, 350);
  ExpectAfter(off, pressed, 350);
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
