// A booted device with the probe program installed at \Windows\probe.exe, and the journal
// lines of each probe window.
#pragma once

#include <string>
#include <vector>

#include "fixture/scenario_test.h"

namespace platform_test {

using devsim::scenario::Program;

class ProbeTest : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override;
  // The device each test of the suite boots: on the virtual clock, unless the suite needs
  // time to pass by itself.
  virtual devsim::scenario::BootConfig Config() const {
    devsim::scenario::BootConfig config;
    config.clock = devsim::scenario::BootConfig::Clock::kVirtual;
    return config;
  }
  // Starts a probe (probe_options.h) and waits until its window is visible and it is idle.
  Program StartProbe(const std::string& command_line);
  // What the probe window of the class wrote to the journal from byte `from` on, in order.
  std::vector<std::string> ProbeLines(const std::string& class_name, std::uint64_t from = 0);
  // Waits for the probe's line "CLASS: text" from byte `from` on.
  bool WaitProbeLine(const std::string& class_name, const std::string& text, std::uint64_t from = 0);
};

}  // namespace platform_test
