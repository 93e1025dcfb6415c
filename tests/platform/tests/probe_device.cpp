/*
 * Boots a device, starts probes on it and picks their lines out of its journal, with the window
 * class, the first word of a probe's command line, tying program, window and lines together.
 */
#include "probe_device.h"

#include "base/utf.h"

namespace platform_test {

void ProbeTest::SetUp() {
  // A fatal failure inside a helper ends only that helper; this check stops the set-up as well.
  ASSERT_NO_FATAL_FAILURE(BootDevice(Config()));
  std::string error;
  ASSERT_TRUE(device_.Install(devsim::scenario::Device::Binary("platform_probe"), "\\Windows\\probe.exe", &error))
      << error;
}

Program ProbeTest::StartProbe(const std::string& command_line) {
  std::string error;
  auto program = device_.Start("\\Windows\\probe.exe", command_line, &error);
  EXPECT_TRUE(program) << error;
  if (!program) return {};
  // Without a blank, `find` gives npos and the whole line is the class.
  std::string class_name = command_line.substr(0, command_line.find(' '));
  EXPECT_TRUE(device_.WaitVisible(ce::FromUtf8(class_name))) << class_name << " did not show";
  EXPECT_TRUE(device_.WaitIdle(program->pid)) << class_name << " did not settle";
  return *program;
}

std::vector<std::string> ProbeTest::ProbeLines(const std::string& class_name, std::uint64_t from) {
  std::vector<std::string> lines;
  // The leading blank keeps "Lower" from matching a class that merely ends in it.
  std::string tag = " " + class_name + ": ";
  for (const std::string& line : device_.JournalLines(from)) {
    std::size_t at = line.find(tag);
    if (at != std::string::npos) lines.push_back(line.substr(at + tag.size()));
  }
  return lines;
}

bool ProbeTest::WaitProbeLine(const std::string& class_name, const std::string& text, std::uint64_t from) {
  return device_.WaitLog(" " + class_name + ": " + text, from).has_value();
}

}  // namespace platform_test
