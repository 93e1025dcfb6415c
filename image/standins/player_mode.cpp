/*
 * Reads the player's mode from the registry and puts it into words; a missing key or failed query
 * leaves present false, which the description tests before it looks at av.
 */
#include "player_mode.h"

#include <ce/registry.h>
#include <ce/wstr.h>

namespace standin {

PlayerMode ReadPlayerMode() {
  PlayerMode mode;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\MEDIA", 0, 0, &key) != ERROR_SUCCESS) return mode;
  DWORD av = 0;
  // Passes in the room in av and comes back as the bytes stored.
  DWORD size = sizeof(av);
  if (RegQueryValueExW(key, u"AV", nullptr, nullptr, reinterpret_cast<LPBYTE>(&av), &size) == ERROR_SUCCESS) {
    mode.present = true;
    mode.av = av;
  }
  RegCloseKey(key);
  return mode;
}

void DescribePlayerMode(const PlayerMode& mode, LPWSTR out) {
  if (!mode.present) {
    lstrcpyW(out, u"no mode (AV missing)");
  } else if (mode.av == 1) {
    lstrcpyW(out, u"music (AV 1)");
  } else if (mode.av == 2) {
    lstrcpyW(out, u"video (AV 2)");
  } else {
    wsprintfW(out, u"unknown mode (AV %u)", mode.av);
  }
}

}  // namespace standin
