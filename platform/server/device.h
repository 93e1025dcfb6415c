// The simulated device in the server: its areas, built in order, each handed what it needs.
// The order is also the one in which they hear of a client that goes and of the shutdown:
// the windows first (waiting sends and input are answered), the drivers last.
#pragma once

#include <memory>
#include <vector>

#include "clock/clock_area.h"
#include "core/server.h"
#include "devices/devices_area.h"
#include "modules/module_area.h"
#include "objects/event_area.h"
#include "process/process_area.h"
#include "registry/registry_area.h"
#include "window/window_area.h"

namespace devsim::server {

class Device {
 public:
  // A test's server may have only some of the areas.
  enum Areas : unsigned {
    kWindows = 1u << 0,
    kRegistry = 1u << 1,
    kEvents = 1u << 2,
    kProcesses = 1u << 3,
    kModules = 1u << 4,
    kDevices = 1u << 5,  // brings the registry along: its sound settings and calibration live there
    kClock = 1u << 6,    // the programs' sleeps and the tool's clock requests
    kEveryArea = (1u << 7) - 1,
  };

  explicit Device(Server& server, unsigned areas = kEveryArea);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // nullptr for an area the device was built without.
  window::WindowArea* windows() { return windows_.get(); }
  registry::RegistryArea* registry() { return registry_.get(); }
  devices::DevicesArea* devices() { return devices_.get(); }

 private:
  // The areas built, in their order.
  std::vector<Area*> Built() const;

  Server& server_;
  std::unique_ptr<window::WindowArea> windows_;
  std::unique_ptr<registry::RegistryArea> registry_;
  std::unique_ptr<objects::EventArea> events_;
  std::unique_ptr<process::ProcessArea> processes_;
  std::unique_ptr<modules::ModuleArea> modules_;
  std::unique_ptr<devices::DevicesArea> devices_;
  std::unique_ptr<clock::ClockArea> clock_;
};

}  // namespace devsim::server
