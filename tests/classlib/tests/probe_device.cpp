/*
 * Drives the probe from outside and reads its progress from the journal. Boot and install come
 * first; StartProbe then fills probe_, which the exit wait and the window search depend on. A
 * caller notes the journal's size before an action and passes it on, so that lines of earlier
 * steps do not count.
 */
#include "probe_device.h"

namespace classlib_scenario {
namespace {

constexpr char kTag[] = " classlib_probe: ";

}  // namespace

void ProbeDeviceTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(BootDevice());
  std::string error;
  ASSERT_TRUE(device_.Install(devsim::scenario::Device::Binary("classlib_probe"), kProbePath, &error)) << error;
}

void ProbeDeviceTest::StartProbe() {
  // Taken before the start, so that a "main started" line of an earlier run cannot end the wait.
  std::uint64_t from = device_.JournalSize();
  std::string error;
  auto program = device_.Start(kProbePath, "", &error);
  ASSERT_TRUE(program) << error;
  probe_ = *program;
  ASSERT_TRUE(WaitLine("main started", from));
  ASSERT_TRUE(device_.WaitIdle(probe_.pid));
}

std::optional<std::uint32_t> ProbeDeviceTest::WaitProbeExit() { return device_.WaitExit(probe_); }

bool ProbeDeviceTest::WaitLine(const std::string& text, std::uint64_t from) {
  return device_.WaitLog(kTag + text, from).has_value();
}

std::vector<std::string> ProbeDeviceTest::Lines(std::uint64_t from) {
  std::vector<std::string> lines;
  for (const std::string& line : device_.JournalLines(from)) {
    std::size_t at = line.find(kTag);
    if (at == std::string::npos) continue;
    // sizeof counts the closing null, hence the - 1: " classlib_probe: clicked 1001" leaves
    // "clicked 1001".
    std::string text = line.substr(at + sizeof kTag - 1);
    if (text.rfind("tick ", 0) != 0) lines.push_back(text);
  }
  return lines;
}

int ProbeDeviceTest::Ticks(std::uint64_t from) {
  int ticks = 0;
  for (const std::string& line : device_.JournalLines(from))
    if (line.find(std::string(kTag) + "tick ") != std::string::npos) ++ticks;
  return ticks;
}

std::optional<WindowInfo> ProbeDeviceTest::Window(const std::u16string& title) {
  for (const WindowInfo& w : device_.Windows())
    if (w.parent == 0 && w.owner_pid == probe_.pid && w.title == title) return w;
  return std::nullopt;
}

void ProbeDeviceTest::TapQuarter(int quarter) {
  auto page = Window(u"Class library probe");
  ASSERT_TRUE(page);
  int width = page->right - page->left;
  // The middle of the quarter: at a width of 400, quarter 2 gives 200 + 50 = 250, and the probe's
  // 250 * 4 / 400 is 2 again.
  ASSERT_TRUE(device_.Tap(page->left + width * quarter / 4 + width / 8, page->top + (page->bottom - page->top) / 2));
}

}  // namespace classlib_scenario
