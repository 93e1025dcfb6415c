// Messages whose parameters point at data, sent and posted to the shell by another program.
#include <string>

#include "shell_scenario.h"

namespace shell_scenario {
namespace {

class ForeignMessagesTest : public ShellScenario {
 protected:
  void SetUp() override {
    BootShellDevice();
    StartShell();
  }
  // The shell still runs and answers.
  void ExpectShellAlive() {
    ASSERT_TRUE(device_.WaitIdle(shell_pid())) << "the shell stopped answering";
    auto shell = device_.FindWindow(u"slave");
    ASSERT_TRUE(shell) << "the shell's window is gone";
    EXPECT_EQ(shell->owner_pid, shell_pid());
  }
  std::string GetText(int chars) {
    std::uint64_t mark = Mark();
    Poke("--gettext " + std::to_string(chars));
    auto lines = Matching(mark, "shell_poke: got text");
    return lines.empty() ? "" : lines.back().substr(lines.back().find("shell_poke: "));
  }
};

TEST_F(ForeignMessagesTest, PostedPointersArriveAsNothing) {
  // WM_SETTEXT, WM_GETTEXT, WM_NOTIFY and WM_STYLECHANGED with an address of the poster's.
  for (const char* message : {"0x0C", "0x0D", "0x4E", "0x7D"}) {
    SCOPED_TRACE(message);
    Poke(std::string(message) + " 64 0x10");
    ExpectShellAlive();
  }
}

TEST_F(ForeignMessagesTest, SentTextCrossesBothWays) {
  EXPECT_EQ(GetText(64), "shell_poke: got text [HelloCE] result 7 guard #");
  // Cut to the sender's buffer, its terminator included, and nothing written past it.
  EXPECT_EQ(GetText(4), "shell_poke: got text [Hel] result 3 guard #");
  EXPECT_EQ(GetText(1), "shell_poke: got text [] result 0 guard #");
  EXPECT_EQ(GetText(0), "shell_poke: got text [] result 0 guard #");

  std::uint64_t mark = Mark();
  Poke("--settext Renamed");
  EXPECT_EQ(Matching(mark, "shell_poke: set text result 1").size(), 1u);
  auto shell = device_.FindWindow(u"slave");
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->title, u"Renamed");
  EXPECT_EQ(GetText(64), "shell_poke: got text [Renamed] result 7 guard #");

  // A sent pointer nobody carries reaches the shell as 0.
  Poke("--send 0x4E 0 0x10");
  ExpectShellAlive();
}

}  // namespace
}  // namespace shell_scenario
