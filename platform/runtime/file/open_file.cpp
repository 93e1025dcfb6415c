#include "file/open_file.h"

#include <ce/file.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/device_path.h"
#include "base/utf.h"
#include "file/host_error.h"
#include "base/share_locks.h"
#include "link/verbose_journal.h"

namespace ce::file {
namespace {

int OpenRetrying(const char* path, int flags) {
  int fd;
  do {
    fd = open(path, flags, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Opens the file, creating it when the disposition asks and it is missing; tells which.
DWORD OpenOrCreate(const char* path, int flags, DWORD creation, int* fd, bool* existed) {
  bool may_create = creation == CREATE_NEW || creation == CREATE_ALWAYS || creation == OPEN_ALWAYS;
  bool must_exist = creation == OPEN_EXISTING || creation == TRUNCATE_EXISTING;
  // Another process may create or delete the file in between; a few rounds settle it.
  for (int round = 0; round < 8; ++round) {
    if (creation != CREATE_NEW) {
      *fd = OpenRetrying(path, flags);
      if (*fd >= 0) {
        *existed = true;
        return ERROR_SUCCESS;
      }
      if (errno != ENOENT || must_exist) return ErrorFromErrno(errno);
    }
    if (may_create) {
      *fd = OpenRetrying(path, flags | O_CREAT | O_EXCL);
      if (*fd >= 0) {
        *existed = false;
        return ERROR_SUCCESS;
      }
      if (errno != EEXIST) return ErrorFromErrno(errno);
      if (creation == CREATE_NEW) return ERROR_FILE_EXISTS;
    }
  }
  return ERROR_SHARING_VIOLATION;
}

DWORD Open(LPCWSTR path, DWORD access, DWORD share_mode, DWORD creation, int extra_flags, OpenedFile* out) {
  if (creation < CREATE_NEW || creation > TRUNCATE_EXISTING) return ERROR_INVALID_PARAMETER;
  if (creation == TRUNCATE_EXISTING && !(access & GENERIC_WRITE)) return ERROR_INVALID_PARAMETER;
  HostPath host;
  if (DWORD error = Resolve(path, &host)) return error;
  if (host.is_dir) return ERROR_ACCESS_DENIED;
  if (host.exists && creation == CREATE_NEW) return ERROR_FILE_EXISTS;

  // The share locks are read locks, so even a write-only open reads the host file.
  int flags = ((access & GENERIC_WRITE) ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | extra_flags;
  int fd = -1;
  bool existed = false;
  if (DWORD error = OpenOrCreate(host.path.c_str(), flags, creation, &fd, &existed)) return error;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return ERROR_ACCESS_DENIED;
  }
  if (!ClaimShare(fd, access, share_mode)) {
    close(fd);
    return ERROR_SHARING_VIOLATION;
  }
  // Truncate only once the share check has passed: a refused open changes nothing.
  if (existed && (creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING) && ftruncate(fd, 0) != 0) {
    DWORD error = ErrorFromErrno(errno);
    close(fd);
    return error;
  }
  out->fd = fd;
  out->existed = existed;
  return ERROR_SUCCESS;
}

}  // namespace

DWORD OpenDeviceFile(LPCWSTR path, DWORD access, DWORD share_mode, DWORD creation, int extra_flags,
                     OpenedFile* out) {
  const DWORD error = Open(path, access, share_mode, creation, extra_flags, out);
  if (ce::link::VerboseJournal()) {
    const char* how = (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? "read and write" : "write") : "read";
    ce::link::JournalVerbose("open " + ce::ToUtf8(path ? path : u"") + " for " + how +
                             (error ? ": error " + std::to_string(error) : ""));
  }
  return error;
}

}  // namespace ce::file
