#include "client/journal_follower.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "protocol/paths.h"

namespace devsim::client {

std::uint64_t JournalSize(const std::string& root) {
  struct stat st {};
  if (stat(paths::Journal(root).c_str(), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

JournalFollower::JournalFollower(std::string root, std::uint64_t from)
    : path_(paths::Journal(root)), offset_(from) {
  inotify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  WatchJournal();
}

JournalFollower::~JournalFollower() {
  if (inotify_ >= 0) close(inotify_);
}

void JournalFollower::WatchJournal() {
  if (inotify_ < 0 || watch_ >= 0) return;
  watch_ = inotify_add_watch(inotify_, path_.c_str(), IN_MODIFY);
}

bool JournalFollower::ReadAvailable(const std::function<bool(const std::string&)>& line) {
  int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) < offset_) {
    // A new journal (the file was started again): read it from its start.
    offset_ = 0;
    partial_.clear();
    skip_partial_ = false;
  }
  char buf[65536];
  bool found = false;
  if (!started_) {
    started_ = true;
    // Starting inside a line, the reading begins with the next one: a partial line is no line.
    char before = '\n';
    if (offset_ > 0 && pread(fd, &before, 1, static_cast<off_t>(offset_ - 1)) == 1 && before != '\n') skip_partial_ = true;
  }
  while (!found) {
    ssize_t n = pread(fd, buf, sizeof(buf), static_cast<off_t>(offset_));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::size_t start = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
      if (buf[i] != '\n') continue;
      partial_.append(buf + start, i - start);
      start = i + 1;
      std::string complete;
      complete.swap(partial_);
      if (skip_partial_) {
        skip_partial_ = false;
        continue;
      }
      if (!line(complete)) {
        found = true;
        break;
      }
    }
    if (found) {
      offset_ += start;
    } else {
      partial_.append(buf + start, static_cast<std::size_t>(n) - start);
      offset_ += static_cast<std::uint64_t>(n);
    }
  }
  // What stays in partial_ was counted already; only whole lines were handed over.
  close(fd);
  return found;
}

bool JournalFollower::Follow(const std::function<bool(const std::string&)>& line, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  for (;;) {
    WatchJournal();
    // Drain the notifications first so a write during the read wakes the next poll.
    char events[4096];
    while (inotify_ >= 0 && read(inotify_, events, sizeof(events)) > 0) {
    }
    if (ReadAvailable(line)) return true;
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      wait_ms = static_cast<int>(left);
    }
    // Without a watch (no journal yet, or no inotify) look again now and then.
    if (watch_ < 0 && (wait_ms < 0 || wait_ms > 50)) wait_ms = 50;
    pollfd pfd{inotify_, POLLIN, 0};
    int n = poll(&pfd, inotify_ >= 0 ? 1 : 0, wait_ms);
    if (n < 0 && errno != EINTR) return false;
  }
}

}  // namespace devsim::client
