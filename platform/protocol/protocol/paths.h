// Where a device's runtime files live: everything the simulator keeps for one device root is
// under <root>/.devsim/, outside the file system the programs see.
#pragma once

#include <string>

namespace devsim::paths {

inline std::string StateDir(const std::string& root) { return root + "/.devsim"; }
inline std::string Socket(const std::string& root) { return StateDir(root) + "/server.sock"; }
inline std::string ScreenFile(const std::string& root) { return StateDir(root) + "/screen"; }
inline std::string Journal(const std::string& root) { return StateDir(root) + "/journal.log"; }
// The virtual clock's device time (protocol/clock_layout.h).
inline std::string Clock(const std::string& root) { return StateDir(root) + "/clock"; }
inline std::string ServerPid(const std::string& root) { return StateDir(root) + "/server.pid"; }
inline std::string Registry(const std::string& root) { return StateDir(root) + "/registry.dat"; }
inline std::string RegistrySeed(const std::string& root) { return StateDir(root) + "/registry.seed"; }
inline std::string DeviceId(const std::string& root) { return StateDir(root) + "/deviceid.bin"; }
inline std::string Services(const std::string& root) { return StateDir(root) + "/services.ini"; }
// The file attributes that differ from their defaults.
inline std::string Attributes(const std::string& root) { return StateDir(root) + "/attributes"; }

}  // namespace devsim::paths
