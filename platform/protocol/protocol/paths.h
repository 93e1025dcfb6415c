// Where a device's runtime files live: everything the simulator keeps for one device root is
// under <root>/.devsim/, outside the file system the programs see.
#pragma once

#include <cstdint>
#include <string>

namespace devsim::paths {

inline std::string StateDir(const std::string& root) { return root + "/.devsim"; }
inline std::string Socket(const std::string& root) { return StateDir(root) + "/server.sock"; }
inline std::string ScreenFile(const std::string& root) { return StateDir(root) + "/screen"; }
inline std::string Journal(const std::string& root) { return StateDir(root) + "/journal.log"; }
// Beside a journal file: the part rotated away last, and the journal's start, the decimal count
// of bytes rotated away before its first byte. Offsets into the journal count from the very
// first line, so they keep their meaning across rotations.
inline std::string RotatedJournal(const std::string& journal) { return journal + ".1"; }
inline std::string JournalStart(const std::string& journal) { return journal + ".start"; }
// The virtual clock's device time (protocol/clock_layout.h).
inline std::string Clock(const std::string& root) { return StateDir(root) + "/clock"; }
// The journal ring of one program's connection (protocol/log_ring.h), by its client id:
// <prefix><id><suffix>.
inline constexpr char kLogRingPrefix[] = "log-";
inline constexpr char kLogRingSuffix[] = ".ring";
inline std::string LogRing(const std::string& root, std::uint32_t client) {
  return StateDir(root) + "/" + kLogRingPrefix + std::to_string(client) + kLogRingSuffix;
}
inline std::string ServerPid(const std::string& root) { return StateDir(root) + "/server.pid"; }
// The pid of a server still loading the device's state; gone once it listens.
inline std::string ServerLoading(const std::string& root) { return StateDir(root) + "/server.loading"; }
inline std::string Registry(const std::string& root) { return StateDir(root) + "/registry.dat"; }
// The registry's changes since registry.dat was written.
inline std::string RegistryLog(const std::string& root) { return StateDir(root) + "/registry.log"; }
inline std::string RegistrySeed(const std::string& root) { return StateDir(root) + "/registry.seed"; }
inline std::string DeviceId(const std::string& root) { return StateDir(root) + "/deviceid.bin"; }
inline std::string Services(const std::string& root) { return StateDir(root) + "/services.ini"; }
// The file attributes that differ from their defaults.
inline std::string Attributes(const std::string& root) { return StateDir(root) + "/attributes"; }

}  // namespace devsim::paths
