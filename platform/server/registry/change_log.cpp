/*
 * Starts a log by replacing the file with its header alone, then appends and syncs one line at a
 * time through an O_APPEND descriptor; Append works only between a successful Start and the next
 * failure.
 */
#include "registry/change_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace devsim::server::registry {

ChangeLog::~ChangeLog() { Close(); }

void ChangeLog::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool ChangeLog::Start(const std::string& path, std::string_view header, std::string* why) {
  Close();
  path_ = path;
  bytes_ = 0;
  if (!WriteFileAtomically(path, std::string(header), why, sync_)) return false;
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd_ < 0) {
    *why = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool ChangeLog::Append(std::string_view line, std::string* why) {
  if (fd_ < 0) {
    *why = "no open " + path_;
    return false;
  }
  if (!WriteAll(fd_, line) || !sync_.SyncFile(fd_)) {
    *why = "cannot append to " + path_ + ": " + std::strerror(errno);
    // A failed write may leave part of a line; closing keeps later lines from landing behind it.
    Close();
    return false;
  }
  bytes_ += line.size();
  return true;
}

}  // namespace devsim::server::registry
