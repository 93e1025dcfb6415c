// Deleting, copying and moving files.
#include <ce/file.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/utf.h"
#include "base/attribute_store.h"
#include "base/device_path.h"
#include "file/host_error.h"
#include "base/share_locks.h"

namespace {

bool OpenAnywhere(const std::string& host_path) {
  int fd = open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  bool open_elsewhere = ce::file::OpenElsewhere(fd);
  close(fd);
  return open_elsewhere;
}

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// Writes what is left to read of `in` into a new hidden file beside the target, flushed to
// the disk; 0 and its host path, or the error (nothing is left behind).
DWORD CopyToTemporary(HANDLE in, const ce::file::HostPath& target, std::string* temp) {
  std::string name = target.folder + "/." + ce::ToUtf8(target.leaf) + ".copy.XXXXXX";
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return ce::file::ErrorFromErrno(errno);
  // The modes a file created by CreateFileW gets.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  std::vector<char> block(64 * 1024);
  DWORD error = ERROR_SUCCESS;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(in, block.data(), static_cast<DWORD>(block.size()), &got, nullptr)) {
      error = GetLastError();
      break;
    }
    if (got == 0) break;
    for (DWORD put = 0; put < got && !error;) {
      ssize_t n = write(fd, block.data() + put, got - put);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) error = n < 0 ? ce::file::ErrorFromErrno(errno) : ERROR_DISK_FULL;
      else put += static_cast<DWORD>(n);
    }
    if (error) break;
  }
  if (!error && fsync(fd) != 0) error = ce::file::ErrorFromErrno(errno);
  if (close(fd) != 0 && !error) error = ce::file::ErrorFromErrno(errno);
  if (error) {
    unlink(name.c_str());
    return error;
  }
  *temp = std::move(name);
  return ERROR_SUCCESS;
}

}  // namespace

BOOL DeleteFileW(LPCWSTR path) {
  ce::file::HostPath host;
  if (DWORD error = ce::file::Resolve(path, &host)) return Fail(error);
  if (!host.exists) return Fail(ERROR_FILE_NOT_FOUND);
  if (host.is_dir) return Fail(ERROR_ACCESS_DENIED);
  if (OpenAnywhere(host.path)) return Fail(ERROR_SHARING_VIOLATION);
  if (unlink(host.path.c_str()) != 0) return Fail(ce::file::ErrorFromErrno(errno));
  // Its attributes go with it (the delete stands even when the store cannot be written).
  ce::file::ForgetAttributes(host);
  return TRUE;
}

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL fail_if_exists) {
  HANDLE in = CreateFileW(from, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr);
  if (in == INVALID_HANDLE_VALUE) return FALSE;
  ce::file::HostPath target;
  DWORD error = ce::file::Resolve(to, &target);
  if (!error && target.is_dir) error = ERROR_ACCESS_DENIED;
  if (!error && target.exists && fail_if_exists) error = ERROR_FILE_EXISTS;
  // The file being replaced is held as an open without sharing would hold it (the source
  // itself included).
  if (!error && target.exists && OpenAnywhere(target.path)) error = ERROR_SHARING_VIOLATION;
  std::string temp;
  if (!error) error = CopyToTemporary(in, target, &temp);
  CloseHandle(in);
  if (error) return Fail(error);
  // The copy takes the target's name in one step: a reader (or a cut) meets the old file
  // whole or the new one whole, never a part.
  int renamed = fail_if_exists ? renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.path.c_str(), RENAME_NOREPLACE)
                               : rename(temp.c_str(), target.path.c_str());
  if (renamed != 0) {
    error = errno == EEXIST ? ERROR_FILE_EXISTS : ce::file::ErrorFromErrno(errno);
    unlink(temp.c_str());
    return Fail(error);
  }
  // A copy is a new file: archived, whatever its source or the file it replaced carried.
  ce::file::ForgetAttributes(target);
  return TRUE;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
  ce::file::HostPath source;
  ce::file::HostPath target;
  if (DWORD error = ce::file::Resolve(from, &source)) return Fail(error);
  if (!source.exists) return Fail(ERROR_FILE_NOT_FOUND);
  if (source.is_root) return Fail(ERROR_ACCESS_DENIED);
  if (DWORD error = ce::file::Resolve(to, &target)) return Fail(error);
  std::string destination = target.path;
  if (target.exists) {
    // Only a change of case may land on the name that exists: the file itself.
    if (target.path != source.path) return Fail(ERROR_ALREADY_EXISTS);
    destination = target.folder + "/" + ce::ToUtf8(target.leaf);
  }
  if (!source.is_dir && OpenAnywhere(source.path)) return Fail(ERROR_SHARING_VIOLATION);
  if (renameat2(AT_FDCWD, source.path.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) != 0) {
    return Fail(errno == EEXIST ? ERROR_ALREADY_EXISTS : ce::file::ErrorFromErrno(errno));
  }
  // The file has moved; its attributes go with it, though the move stands if they cannot.
  ce::file::MoveAttributes(source, destination);
  return TRUE;
}
