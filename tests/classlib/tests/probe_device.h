// A booted device with the class library probe installed, and its journal lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fixture/scenario_test.h"

namespace classlib_scenario {

using devsim::client::WindowInfo;

constexpr char kProbePath[] = "\\Windows\\classlib_probe.exe";

class ProbeDeviceTest : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override;
  // Starts the probe and waits until its page has started and settled.
  void StartProbe();
  // The probe's exit code.
  std::optional<std::uint32_t> WaitProbeExit();
  // Waits for the probe's line "classlib_probe: text" from byte `from` on (the journal's
  // current end when not given).
  bool WaitLine(const std::string& text, std::uint64_t from);
  // The probe's lines from byte `from` on, without the ticks of its timer.
  std::vector<std::string> Lines(std::uint64_t from);
  // How many ticks the probe wrote from byte `from` on.
  int Ticks(std::uint64_t from);
  // The probe's top-level window with that title.
  std::optional<WindowInfo> Window(const std::u16string& title);
  // A tap in the quarter of the page's width (0 to 3), halfway down.
  void TapQuarter(int quarter);

  devsim::scenario::Program probe_;
};

}  // namespace classlib_scenario
