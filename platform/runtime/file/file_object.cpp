/*
 * Carries out file transfers at a position kept in the object, so successive reads and writes
 * follow one another through position_. Each size or offset the host has confirmed raises
 * accepted_, which lets Seek skip the host for targets up to it. For files in a store with limited
 * room, Write and SetEnd take the growth from that room before touching the file and return what
 * was not used if the host call fails.
 */
#include "file/file_object.h"

#include <ce/file.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "file/host_error.h"
#include "file/store_room.h"

namespace ce::file {

FileObject::~FileObject() { close(fd_); }

BOOL FileObject::Read(void* buffer, DWORD size, DWORD* done) {
  if (!(access_ & GENERIC_READ)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  auto* out = static_cast<char*>(buffer);
  DWORD total = 0;
  while (total < size) {
    // One host call moves at most INT_MAX bytes, and the loop collects larger or short transfers.
    ssize_t n = pread(fd_, out + total, size - total > INT_MAX ? INT_MAX : size - total, position_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetLastErrorFromErrno();
      return FALSE;
    }
    // The end of the file is no error: the call returns TRUE with the smaller count, or with the
    // caller's zero if nothing was read.
    if (n == 0) break;
    total += static_cast<DWORD>(n);
    position_ += n;
    Accepted(position_);
    *done = total;
  }
  return TRUE;
}

BOOL FileObject::Write(const void* data, DWORD size, DWORD* done) {
  if (!(access_ & GENERIC_WRITE)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // What the write adds to a file of a store with a limit is taken from its room first: a
  // write that does not fit writes nothing.
  ULONGLONG before = 0, growth = 0;
  if (in_store_ && StoreRoomLimited()) {
    ULONGLONG after = 0;
    if (!Extent(size, &before, &after)) return FALSE;
    // Only bytes past the present end count. In a file of 100 bytes, 30 bytes written at 90 end at
    // 120 and grow it by 20; written at 10 they grow it by 0.
    growth = after > before ? after - before : 0;
    if (!TakeStoreRoom(growth)) return FALSE;
  }
  auto* in = static_cast<const char*>(data);
  DWORD total = 0;
  while (total < size) {
    ssize_t n = pwrite(fd_, in + total, size - total > INT_MAX ? INT_MAX : size - total, position_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Taken at once, because the host call inside Extent may overwrite errno.
      const DWORD error = ErrorFromErrno(errno);
      if (growth) {
        // The room of what the failed write did not add goes back.
        ULONGLONG now = before, ignored = 0;
        Extent(0, &now, &ignored);
        const ULONGLONG added = now > before ? now - before : 0;
        // If 20 bytes were taken and the file grew by 5 before the failure, 15 go back.
        GiveStoreRoom(growth - std::min(growth, added));
      }
      SetLastError(error);
      return FALSE;
    }
    total += static_cast<DWORD>(n);
    position_ += n;
    Accepted(position_);
    *done = total;
  }
  return TRUE;
}

BOOL FileObject::Seek(LONGLONG distance, DWORD method, ULONGLONG* position) {
  off_t from;
  if (method == FILE_BEGIN) {
    from = 0;
  } else if (method == FILE_CURRENT) {
    from = position_;
  } else if (method == FILE_END) {
    if (!HostSize(&from)) return FALSE;
  } else {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (from < 0) {
    SetLastErrorFromErrno();
    return FALSE;
  }
  // Asking where the pointer is moves nothing.
  if (method == FILE_CURRENT && distance == 0) {
    *position = static_cast<ULONGLONG>(from);
    return TRUE;
  }
  // Checked before the addition, so the sum can neither become negative nor overflow.
  if ((distance < 0 && -distance > from) || (distance > 0 && distance > INT64_MAX - from)) {
    SetLastError(distance < 0 ? ERROR_NEGATIVE_SEEK : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  off_t target = from + distance;
  if (target > accepted_) {
    // Only the host knows whether it takes a position this far out.
    target = lseek(fd_, target, SEEK_SET);
    if (target < 0) {
      SetLastErrorFromErrno();
      return FALSE;
    }
    Accepted(target);
  }
  // Reached only with an accepted target, so a failed seek leaves the pointer where it was.
  position_ = target;
  *position = static_cast<ULONGLONG>(target);
  return TRUE;
}

bool FileObject::HostSize(off_t* size) {
  struct stat st {};
  if (fstat(fd_, &st) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  Accepted(st.st_size);
  *size = st.st_size;
  return true;
}

bool FileObject::Extent(DWORD size, ULONGLONG* now, ULONGLONG* after) {
  off_t host_size = 0;
  if (!HostSize(&host_size)) return false;
  *now = static_cast<ULONGLONG>(host_size);
  *after = static_cast<ULONGLONG>(position_) + size;
  return true;
}

BOOL FileObject::SetEnd() {
  if (!(access_ & GENERIC_WRITE)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  ULONGLONG size = 0, end = 0;
  // With a size of 0, end is simply the pointer, which is where the file will be cut or extended
  // to.
  if (!Extent(0, &size, &end)) return FALSE;
  const bool counted = in_store_ && StoreRoomLimited();
  if (counted && end > size && !TakeStoreRoom(end - size)) return FALSE;
  if (ftruncate(fd_, static_cast<off_t>(end)) != 0) {
    SetLastErrorFromErrno();
    if (counted && end > size) GiveStoreRoom(end - size);
    return FALSE;
  }
  // Room from a shrink is given back only once the host has really cut the file.
  if (counted && end < size) GiveStoreRoom(size - end);
  return TRUE;
}

BOOL FileObject::Size(ULONGLONG* size) {
  off_t host_size = 0;
  if (!HostSize(&host_size)) return FALSE;
  *size = static_cast<ULONGLONG>(host_size);
  return TRUE;
}

}  // namespace ce::file
