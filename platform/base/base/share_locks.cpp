#include "base/share_locks.h"

#include <ce/file.h>

#include <fcntl.h>

#include <cstdint>

namespace ce::file {
namespace {

// Far past any file the device holds, and clear of the largest offset.
constexpr off_t kBase = INT64_MAX - 0x100;

// The order of the bytes is chosen so that the usual opens take their bytes in one range and
// find their conflicts in another: a read that shares nothing takes the first four and checks
// the last three.
enum Byte : unsigned { kDeniesWrite, kOpen, kHasRead, kDeniesRead, kHasWrite, kBytes };

constexpr unsigned Bit(Byte byte) { return 1u << byte; }

// Calls `each(first, count)` for every run of neighbouring bytes in `bytes`.
template <typename Each>
bool EveryRun(unsigned bytes, Each each) {
  for (unsigned first = 0; first < kBytes;) {
    if (!(bytes & (1u << first))) {
      ++first;
      continue;
    }
    unsigned end = first;
    while (end < kBytes && (bytes & (1u << end))) ++end;
    if (!each(kBase + first, static_cast<off_t>(end - first))) return false;
    first = end;
  }
  return true;
}

bool Take(int fd, off_t start, off_t count) {
  struct flock lock {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = count;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether another open file description holds a lock on any byte of the range; a write lock
// meets every lock but this description's own.
bool HeldElsewhere(int fd, off_t start, off_t count) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = count;
  if (fcntl(fd, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

}  // namespace

bool ClaimShare(int fd, DWORD access, DWORD share_mode) {
  unsigned held = Bit(kOpen), met = 0;
  if (access & GENERIC_READ) held |= Bit(kHasRead), met |= Bit(kDeniesRead);
  if (access & GENERIC_WRITE) held |= Bit(kHasWrite), met |= Bit(kDeniesWrite);
  if (!(share_mode & FILE_SHARE_READ)) held |= Bit(kDeniesRead), met |= Bit(kHasRead);
  if (!(share_mode & FILE_SHARE_WRITE)) held |= Bit(kDeniesWrite), met |= Bit(kHasWrite);
  // Claim first, check after: of two racing opens, the later checker always sees the other.
  if (!EveryRun(held, [fd](off_t start, off_t count) { return Take(fd, start, count); })) return false;
  return EveryRun(met, [fd](off_t start, off_t count) { return !HeldElsewhere(fd, start, count); });
}

bool OpenElsewhere(int fd) { return HeldElsewhere(fd, kBase + kOpen, 1); }

}  // namespace ce::file
