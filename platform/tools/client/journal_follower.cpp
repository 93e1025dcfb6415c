#include "client/journal_follower.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "protocol/journal_start.h"
#include "protocol/paths.h"

namespace devsim::client {

namespace {

// The journal's current file, open, with where it starts in the whole journal.
struct JournalFile {
  int fd = -1;
  std::uint64_t start = 0;
};

// Opens the current file and reads its start as one: a rotation in between is seen as a
// changed start, and looked at again.
bool OpenJournal(const std::string& path, JournalFile* file) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::uint64_t before = JournalStartOf(path);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const std::uint64_t after = JournalStartOf(path);
    if (before == after) {
      *file = JournalFile{fd, after};
      return fd >= 0;
    }
    if (fd >= 0) close(fd);
  }
  return false;
}

std::uint64_t SizeOf(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

bool SameFile(int a, int b) {
  struct stat sa {}, sb {};
  return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

std::uint64_t JournalSize(const std::string& root) {
  JournalFile file;
  if (!OpenJournal(paths::Journal(root), &file)) return 0;
  const std::uint64_t size = file.start + SizeOf(file.fd);
  close(file.fd);
  return size;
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
  // The folder, not the file: a rotation puts a new file in its place.
  const std::string folder = path_.substr(0, path_.rfind('/'));
  watch_ = inotify_add_watch(inotify_, folder.c_str(), IN_MODIFY | IN_CREATE | IN_MOVED_TO);
}

bool JournalFollower::ReadLines(int fd, std::uint64_t file_start, const std::function<bool(const std::string&)>& line) {
  char buf[65536];
  bool found = false;
  if (!started_) {
    started_ = true;
    // Starting inside a line, the reading begins with the next one: a partial line is no line.
    char before = '\n';
    if (offset_ > file_start && pread(fd, &before, 1, static_cast<off_t>(offset_ - file_start - 1)) == 1 &&
        before != '\n') {
      skip_partial_ = true;
    }
  }
  while (!found) {
    ssize_t n = pread(fd, buf, sizeof(buf), static_cast<off_t>(offset_ - file_start));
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
  return found;
}

bool JournalFollower::ReadAvailable(const std::function<bool(const std::string&)>& line) {
  JournalFile current;
  if (!OpenJournal(path_, &current)) return false;
  if (current.start + SizeOf(current.fd) < offset_) {
    // A new journal (the file was started again): read it from its start.
    offset_ = current.start;
    partial_.clear();
    skip_partial_ = false;
  }
  bool found = false;
  if (offset_ < current.start) {
    // Bytes rotated away: what the rotated file still holds of them, then on to the current one.
    const int rotated = open(paths::RotatedJournal(path_).c_str(), O_RDONLY | O_CLOEXEC);
    if (rotated >= 0 && !SameFile(rotated, current.fd) && SizeOf(rotated) <= current.start) {
      const std::uint64_t rotated_start = current.start - SizeOf(rotated);
      if (offset_ < rotated_start) {
        offset_ = rotated_start;
        partial_.clear();
        skip_partial_ = false;
      }
      found = ReadLines(rotated, rotated_start, line);
    }
    if (rotated >= 0) close(rotated);
    if (!found) {
      // A line never spans two files.
      offset_ = current.start;
      partial_.clear();
      skip_partial_ = false;
    }
  }
  if (!found) found = ReadLines(current.fd, current.start, line);
  close(current.fd);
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
