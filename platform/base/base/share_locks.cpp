#include "base/share_locks.h"

#include <ce/file.h>

#include <fcntl.h>

#include <cstdint>

namespace ce::file {
namespace {

// Far past any file the device holds, and clear of the largest offset.
constexpr off_t kBase = INT64_MAX - 0x100;
constexpr off_t kOpen = kBase + 0;
constexpr off_t kHasRead = kBase + 1;
constexpr off_t kHasWrite = kBase + 2;
constexpr off_t kDeniesRead = kBase + 3;
constexpr off_t kDeniesWrite = kBase + 4;

bool Take(int fd, off_t byte) {
  struct flock lock {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether another open file description holds a lock on `byte`.
bool HeldElsewhere(int fd, off_t byte) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

}  // namespace

bool ClaimShare(int fd, DWORD access, DWORD share_mode) {
  bool reads = access & GENERIC_READ;
  bool writes = access & GENERIC_WRITE;
  bool denies_read = !(share_mode & FILE_SHARE_READ);
  bool denies_write = !(share_mode & FILE_SHARE_WRITE);
  // Claim first, check after: of two racing opens, the later checker always sees the other.
  if (!Take(fd, kOpen)) return false;
  if (reads && !Take(fd, kHasRead)) return false;
  if (writes && !Take(fd, kHasWrite)) return false;
  if (denies_read && !Take(fd, kDeniesRead)) return false;
  if (denies_write && !Take(fd, kDeniesWrite)) return false;
  if (reads && HeldElsewhere(fd, kDeniesRead)) return false;
  if (writes && HeldElsewhere(fd, kDeniesWrite)) return false;
  if (denies_read && HeldElsewhere(fd, kHasRead)) return false;
  if (denies_write && HeldElsewhere(fd, kHasWrite)) return false;
  return true;
}

bool OpenElsewhere(int fd) { return HeldElsewhere(fd, kOpen); }

}  // namespace ce::file
