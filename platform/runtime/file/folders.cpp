// Creating and removing folders; attributes.
#include <ce/file.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/attribute_store.h"
#include "base/device_path.h"
#include "file/host_error.h"

namespace {

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

}  // namespace

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  ce::file::HostPath host;
  // Resolve returns 0 on success, and a missing last name is not an error to it: host.exists tells
  // that apart, which is what lets a new folder be named.
  if (DWORD error = ce::file::Resolve(path, &host)) return Fail(error);
  if (host.exists) return Fail(ERROR_ALREADY_EXISTS);
  if (mkdir(host.path.c_str(), 0777) != 0) return Fail(ce::file::ErrorFromErrno(errno));
  return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  ce::file::HostPath host;
  if (DWORD error = ce::file::Resolve(path, &host)) return Fail(error);
  if (!host.exists) return Fail(ERROR_FILE_NOT_FOUND);
  // The root is an existing folder and would pass the other tests, so it is refused here, before
  // rmdir is tried on it.
  if (host.is_root) return Fail(ERROR_ACCESS_DENIED);
  if (!host.is_dir) return Fail(ERROR_DIRECTORY);
  if (rmdir(host.path.c_str()) != 0) {
    // For rmdir, EEXIST means a folder that still has entries, not a name already taken.
    return Fail(errno == EEXIST ? ERROR_DIR_NOT_EMPTY : ce::file::ErrorFromErrno(errno));
  }
  // Its attributes go with it (the removal stands even when the store cannot be written).
  ce::file::ForgetAttributes(host);
  return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
  DWORD attributes = 0;
  // DEVSIM_ROOT is read on each call, so a changed root counts from the next one.
  if (DWORD error = ce::file::GetAttributesIn(std::getenv("DEVSIM_ROOT"), path, &attributes)) {
    SetLastError(error);
    return INVALID_FILE_ATTRIBUTES;
  }
  return attributes;
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  if (DWORD error = ce::file::SetAttributesIn(std::getenv("DEVSIM_ROOT"), path, attributes)) return Fail(error);
  return TRUE;
}
