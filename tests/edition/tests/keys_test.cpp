// The hardware keys, told apart by wParam alone: 'D' sends the shell home and ends the page,
// 'M' and Esc end it without a word to the shell, Enter goes nowhere. A probe window of class
// "slave" stands in for the shell and writes what it receives.
#include <gtest/gtest.h>

#include "edition_scenario.h"

namespace edition_scenario {
namespace {

constexpr std::uint32_t kKeyD = 0x44;
constexpr std::uint32_t kKeyM = 0x4D;
constexpr std::uint32_t kEnter = 0x0D;
constexpr std::uint32_t kEsc = 0x1B;
// WM_SHELL_HOME with wParam 0, as the probe reports a WM_USER + 1.
constexpr char kShellHome[] = "slave: step 0";

class KeysTest : public EditionScenario {
 protected:
  int ShellHomes(std::uint64_t mark) const {
    int homes = 0;
    for (const std::string& line : device_.JournalLines(mark)) homes += line.find(kShellHome) != std::string::npos;
    return homes;
  }
};

TEST_F(KeysTest, EachKeyEndsThePageItsWay) {
  StartShellStandIn();
  enum class Stroke { kDown, kUp, kBoth };
  struct Case {
    const char* name;
    std::uint32_t key;
    Stroke stroke;
    int homes;
    std::uint32_t exit;  // the class library's: the wParam of the last message its loop took
  } cases[] = {
      {"D", kKeyD, Stroke::kDown, 1, 0},
      {"M", kKeyM, Stroke::kDown, 0, 0},
      // A key-up whose key-down went to another window.
      {"M released", kKeyM, Stroke::kUp, 0, 0},
      {"Esc", kEsc, Stroke::kBoth, 0, kEsc},
  };
  for (const Case& c : cases) {
    StartPage();
    const auto mark = Mark();
    ASSERT_TRUE(c.stroke == Stroke::kDown ? device_.KeyDown(c.key)
                : c.stroke == Stroke::kUp ? device_.KeyUp(c.key)
                                          : device_.Key(c.key));
    EXPECT_EQ(WaitPageExit(), c.exit) << c.name;
    if (c.homes) {
      EXPECT_TRUE(device_.WaitLog(kShellHome, mark)) << c.name;
    }
    EXPECT_EQ(ShellHomes(mark), c.homes) << c.name;
  }
}

TEST_F(KeysTest, DWithoutTheShellStillEndsThePage) {
  StartPage();
  ASSERT_TRUE(device_.Key(kKeyD));
  EXPECT_EQ(WaitPageExit(), 0u);
}

// Enter never reaches the dialog manager, which would close the page.
TEST_F(KeysTest, EnterAndOtherKeysDoNothing) {
  StartPage();
  for (std::uint32_t key : {kEnter, 0x41u, 0x25u}) Key(key);
  EXPECT_TRUE(PageRuns());
  ExpectScreen(PageModel(Skin::Sample(), Texts::Of(0)).Screen(), "after the keys");
}

}  // namespace
}  // namespace edition_scenario
