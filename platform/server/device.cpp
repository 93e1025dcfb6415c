/*
 * Builds the areas chosen by a bit mask, ties them together and attaches them to the server. The
 * windows and the drivers reach each other only through two callbacks set here: one holds the
 * screen, the other offers input to the drivers first.
 */
#include "device.h"

#include <initializer_list>

namespace devsim::server {

Device::Device(Server& server, unsigned areas) : server_(server) {
  // The drivers below dereference registry_, so kDevices alone (0x20) becomes 0x22.
  if (areas & kDevices) areas |= kRegistry;
  if (areas & kWindows) windows_ = std::make_unique<window::WindowArea>(server);
  if (areas & kRegistry) registry_ = std::make_unique<registry::RegistryArea>(server);
  if (areas & kEvents) events_ = std::make_unique<objects::EventArea>(server);
  if (areas & kProcesses) processes_ = std::make_unique<process::ProcessArea>(server);
  if (areas & kModules) modules_ = std::make_unique<modules::ModuleArea>(server);
  if (areas & kDevices) {
    window::WindowArea* windows = windows_.get();
    // The calibration borrows the whole screen from the windows while it is up.
    devices_ = std::make_unique<devices::DevicesArea>(server, registry_->store(), [windows](bool held) {
      if (windows) windows->HoldScreen(held);
    });
    // The calibration screen and a suspended device take input before any window.
    if (windows_) {
      windows_->FilterInputWith([this](const devices::DeviceInput& input) { return devices_->TakeInput(input); });
    }
  }
  if (areas & kClock) clock_ = std::make_unique<clock::ClockArea>(server);
  for (Area* area : Built()) server_.Attach(*area);
}

Device::~Device() {
  // The filter calls devices_, which is destroyed before windows_, as members go in reverse order
  // of declaration.
  if (windows_) windows_->FilterInputWith(nullptr);
  if (clock_) server_.LimitClockWith(nullptr);
  for (Area* area : Built()) server_.Detach(*area);
}

std::vector<Area*> Device::Built() const {
  std::vector<Area*> built;
  // This list sets the order of attaching and detaching; areas the mask left out are null and
  // skipped.
  for (Area* area : std::initializer_list<Area*>{windows_.get(), registry_.get(), events_.get(), processes_.get(),
                                                  modules_.get(), devices_.get(), clock_.get()}) {
    if (area) built.push_back(area);
  }
  return built;
}

}  // namespace devsim::server
