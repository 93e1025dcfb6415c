/*
 * Keeps count of the bytes a program may still add to the flash store. PrepareStoreRoom loads the
 * limit into g_room, and the take and give calls adjust it; before that, the store counts as
 * unlimited.
 */
#include "file/store_room.h"

#include <string_view>

#include "base/services_settings.h"

namespace ce::file {
namespace {

struct Room {
  std::string root;  // the device root the setting was read for
  bool read = false;
  bool limited = false;
  ULONGLONG left = 0;
};

Room g_room;

}  // namespace

bool InStore(const HostPath& path) {
  if (path.root.empty() || path.path.size() <= path.root.size() + 1) return false;
  // Root /r and path /r/NandFlash/a leave NandFlash/a, whose first name is compared.
  std::string_view below = std::string_view(path.path).substr(path.root.size() + 1);
  return SameName(below.substr(0, below.find('/')), u"NandFlash");
}

void PrepareStoreRoom(const std::string& root) {
  if (g_room.read && g_room.root == root) return;
  g_room = Room{root, true, false, 0};
  // A missing setting reads as -1, no limit; 0 is a real limit.
  const long free = devsim::ServicesSettings::Load(root).GetInt("storage", "free", -1);
  if (free >= 0) {
    g_room.limited = true;
    g_room.left = static_cast<ULONGLONG>(free);
  }
}

bool StoreRoomLimited() { return g_room.limited; }

bool TakeStoreRoom(ULONGLONG bytes) {
  if (!g_room.limited) return true;
  // Tested before subtracting, since the unsigned count would wrap round.
  if (bytes > g_room.left) {
    SetLastError(ERROR_DISK_FULL);
    return false;
  }
  g_room.left -= bytes;
  return true;
}

void GiveStoreRoom(ULONGLONG bytes) {
  if (g_room.limited) g_room.left += bytes;
}

}  // namespace ce::file
