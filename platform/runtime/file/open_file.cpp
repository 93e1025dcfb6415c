#include "file/open_file.h"

#include <ce/file.h>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/device_path.h"
#include "base/utf.h"
#include "file/host_error.h"
#include "base/share_locks.h"
#include "file/store_room.h"
#include "link/verbose_journal.h"

namespace ce::file {
namespace {

int OpenRetrying(const char* path, int flags, mode_t mode) {
  int fd;
  do {
    // The path was resolved without links; a link put there since is not followed either.
    fd = open(path, flags | O_NOFOLLOW, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Opens the path as spelled in one host call, refusing a link anywhere on it (in the root's own
// path too, which only sends such a root the long way); -1 when that cannot be done.
int OpenSpelled(const std::string& path, int flags) {
  static std::atomic<bool> unsupported{false};
  if (unsupported.load(std::memory_order_relaxed)) return -1;
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags | O_NOFOLLOW);
  how.resolve = RESOLVE_NO_SYMLINKS;
  long fd;
  do {
    fd = syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0 && errno == ENOSYS) unsupported.store(true, std::memory_order_relaxed);
  return static_cast<int>(fd);
}

// The device runs any program file it holds, so one that a program creates (an installer's
// copy) must be runnable on the host too; the host's own start refuses what is not a program.
mode_t CreationMode(const std::u16string& leaf) {
  constexpr std::u16string_view kProgram = u".exe";
  if (leaf.size() < kProgram.size()) return 0666;
  for (std::size_t i = 0; i < kProgram.size(); ++i) {
    char16_t c = leaf[leaf.size() - kProgram.size() + i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != kProgram[i]) return 0666;
  }
  return 0777;
}

// Opens the file, creating it when the disposition asks and it is missing; tells which.
DWORD OpenOrCreate(const char* path, int flags, DWORD creation, mode_t mode, int* fd, bool* existed) {
  bool may_create = creation == CREATE_NEW || creation == CREATE_ALWAYS || creation == OPEN_ALWAYS;
  bool must_exist = creation == OPEN_EXISTING || creation == TRUNCATE_EXISTING;
  // Another process may create or delete the file in between; a few rounds settle it.
  for (int round = 0; round < 8; ++round) {
    if (creation != CREATE_NEW) {
      *fd = OpenRetrying(path, flags, mode);
      if (*fd >= 0) {
        *existed = true;
        return ERROR_SUCCESS;
      }
      if (errno != ENOENT || must_exist) return ErrorFromErrno(errno);
    }
    if (may_create) {
      *fd = OpenRetrying(path, flags | O_CREAT | O_EXCL, mode);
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
  // The share locks are read locks, so even a write-only open reads the host file.
  int flags = ((access & GENERIC_WRITE) ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | extra_flags;
  // Kept between opens, so that the usual open spends no allocation on its path.
  thread_local HostPath spelled;
  HostPath looked_up;
  const HostPath* host = &spelled;
  int fd = -1;
  bool existed = false;
  // Most opens name an existing file as the host spells it, and then the open alone finds it;
  // anything else takes the lookup, which gives every answer its error.
  if (creation != CREATE_NEW && SpelledPath(std::getenv("DEVSIM_ROOT"), path, &spelled) &&
      (fd = OpenSpelled(spelled.path, flags)) >= 0) {
    spelled.exists = existed = true;
  } else {
    host = &looked_up;
    if (DWORD error = Resolve(path, &looked_up)) return error;
    if (looked_up.is_dir) return ERROR_ACCESS_DENIED;
    if (looked_up.exists && creation == CREATE_NEW) return ERROR_FILE_EXISTS;
    if (DWORD error =
            OpenOrCreate(looked_up.path.c_str(), flags, creation, CreationMode(looked_up.leaf), &fd, &existed)) {
      return error;
    }
  }
  // A folder opened as spelled is refused here, as the lookup refuses it.
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return ERROR_ACCESS_DENIED;
  }
  if (!ClaimShare(fd, access, share_mode)) {
    close(fd);
    return ERROR_SHARING_VIOLATION;
  }
  const bool in_store = (access & GENERIC_WRITE) && InStore(*host);
  if (in_store) PrepareStoreRoom(host->root);
  // Truncate only once the share check has passed: a refused open changes nothing.
  if (existed && (creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING)) {
    if (ftruncate(fd, 0) != 0) {
      DWORD error = ErrorFromErrno(errno);
      close(fd);
      return error;
    }
    if (in_store) GiveStoreRoom(static_cast<ULONGLONG>(st.st_size));
  }
  out->fd = fd;
  out->existed = existed;
  out->in_store = in_store;
  out->size_seen = st.st_size;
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
