// Deleting, copying and moving files.
#include <ce/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
  HANDLE out = CreateFileW(to, GENERIC_WRITE, 0, nullptr, fail_if_exists ? CREATE_NEW : CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    CloseHandle(in);
    return Fail(error);
  }
  std::vector<char> block(64 * 1024);
  BOOL ok = TRUE;
  for (;;) {
    DWORD got = 0;
    DWORD put = 0;
    if (!ReadFile(in, block.data(), static_cast<DWORD>(block.size()), &got, nullptr)) {
      ok = FALSE;
      break;
    }
    if (got == 0) break;
    if (!WriteFile(out, block.data(), got, &put, nullptr)) {
      ok = FALSE;
      break;
    }
  }
  DWORD error = GetLastError();
  CloseHandle(out);
  CloseHandle(in);
  if (!ok) {
    // A half-copied file is worth nothing to the caller.
    DeleteFileW(to);
    return Fail(error);
  }
  // A copy is a new file: archived, whatever its source or the file it replaced carried.
  ce::file::HostPath copy;
  if (ce::file::Resolve(to, &copy) == ERROR_SUCCESS) ce::file::ForgetAttributes(copy);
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
