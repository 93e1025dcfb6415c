// What the journal tells of a program: its sleeps and the foreground it takes always; its file
// opens and timers too when the device was booted with a verbose journal.
#include <gtest/gtest.h>

#include "probe_device.h"

namespace platform_test {
namespace {

using devsim::scenario::BootConfig;

// The probe's own lines of these kinds, in their order.
std::vector<std::string> Kinds(const std::vector<std::string>& journal) {
  const char* kinds[] = {"devsim: foreground: ", "probe.exe: open ", "probe.exe: Sleep ", "probe.exe: SetTimer ",
                         "probe.exe: KillTimer "};
  std::vector<std::string> found;
  for (const std::string& line : journal) {
    for (const char* kind : kinds)
      if (line.rfind(kind, 0) == 0) found.push_back(line);
  }
  return found;
}

class JournalLinesTest : public ProbeTest, public ::testing::WithParamInterface<bool> {
 protected:
  BootConfig Config() const override {
    BootConfig config = ProbeTest::Config();
    config.verbose_journal = GetParam();
    return config;
  }
};

TEST_P(JournalLinesTest, SleepsAndTheForegroundAlwaysFileOpensAndTimersWhenVerbose) {
  std::uint64_t from = device_.JournalSize();
  StartProbe("Noisy --open \\Windows\\probe.exe --sleep 100 --ticks 1,50");
  ASSERT_TRUE(WaitProbeLine("Noisy", "ticks done", from));
  std::vector<std::string> expected{"devsim: foreground: 0x10001 (Noisy) of probe.exe"};
  if (GetParam()) expected.push_back("probe.exe: open \\Windows\\probe.exe for read");
  expected.push_back("probe.exe: Sleep 100");
  if (GetParam()) {
    expected.push_back("probe.exe: SetTimer 3 of window 0x10001, every 50 ms");
    expected.push_back("probe.exe: KillTimer 3 of window 0x10001");
  }
  EXPECT_EQ(Kinds(device_.JournalLines(from)), expected);
}

INSTANTIATE_TEST_SUITE_P(Journals, JournalLinesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Verbose" : "Plain"; });

}  // namespace
}  // namespace platform_test
