// The devices suites: a server with the devices and registry areas; a test adds the window area
// for input from the tool.
#pragma once

#include "testing/server_fixture.h"

namespace devsim::server::devices::testing {

class DeviceFixture : public server::testing::ServerFixture {
 protected:
  DeviceFixture() : ServerFixture(kRegistry | kDevices) {}
};

}  // namespace devsim::server::devices::testing
