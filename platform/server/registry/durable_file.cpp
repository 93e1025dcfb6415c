/*
 * Replaces a file by way of a sibling .tmp file: WriteFileAtomically fills it through WriteAll,
 * syncs it and renames it, with the syncs going through a FileSync object that callers may
 * substitute. Failures travel as errno, which WriteFileAtomically turns into the text in why.
 */
#include "registry/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace devsim::server::registry {

bool FileSync::SyncFile(int fd) { return fsync(fd) == 0; }

bool FileSync::SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

FileSync& SystemSync() {
  static FileSync sync;
  return sync;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so EIO gives the caller's strerror something to
      // report.
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t cut = path.rfind('/');
  if (cut == std::string::npos) return ".";
  // For "/a" the slash at 0 is itself the folder; "/a/b" cuts at 2 and gives "/a".
  return cut == 0 ? "/" : path.substr(0, cut);
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* why, FileSync& sync) {
  const std::string temp = path + ".tmp";
  const std::string folder = FolderOf(path);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = "cannot write " + temp + ": " + std::strerror(errno);
    return false;
  }
  // Builds the message first, because close and unlink may overwrite errno. The file at path is
  // still the old one whenever this runs.
  auto fail = [&](const std::string& what) {
    *why = what + ": " + std::strerror(errno);
    close(fd);
    unlink(temp.c_str());
    return false;
  };
  if (!WriteAll(fd, text)) return fail("cannot write " + temp);
  // The new bytes reach the disk before any name points at them.
  if (!sync.SyncFile(fd) || !sync.SyncFolder(folder)) return fail("cannot sync " + temp);
  if (rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path);
  // The rename itself is durable only once the folder is.
  const bool synced = sync.SyncFile(fd) && sync.SyncFolder(folder);
  if (!synced) *why = "cannot sync " + path + ": " + std::strerror(errno);
  close(fd);
  return synced;
}

}  // namespace devsim::server::registry
