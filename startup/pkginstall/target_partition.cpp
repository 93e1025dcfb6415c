#include "target_partition.h"

#include <ce/ce.h>
#include <ce/wstr.h>

namespace {

constexpr WCHAR kStorePrefix[] = u"\\StoreMgr\\";
constexpr WCHAR kStoreName[] = u"DSK1:";
constexpr WCHAR kPartitionName[] = u"part00";
// The store's name takes at most this many characters after the prefix.
constexpr std::size_t kMaxStoreName = 245;

HANDLE OpenStore(const WCHAR* name) {
  WCHAR path[MAX_PATH];
  wcscpy(path, kStorePrefix);
  const std::size_t at = wcslen(path);
  wcsncpy(path + at, name, kMaxStoreName);
  path[at + kMaxStoreName] = 0;
  return CreateFileW(path, 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

bool ClearTargetPartition() {
  HANDLE store = OpenStore(kStoreName);
  if (store == INVALID_HANDLE_VALUE) return false;
  HANDLE partition = OpenPartition(store, kPartitionName);
  if (partition == INVALID_HANDLE_VALUE) {
    CloseHandle(store);
    return false;
  }
  // Each call is made whatever the one before it gave.
  DismountPartition(partition);
  FormatPartitionEx(partition, 0, TRUE);
  MountPartition(partition);
  CloseHandle(partition);
  CloseHandle(store);
  return true;
}
