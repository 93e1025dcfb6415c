// Reads a device's journal (<root>/.devsim/journal.log) line by line while it grows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace devsim::client {

class JournalFollower {
 public:
  // Starts reading at byte `from` of the journal, or at the next line when that falls inside one.
  JournalFollower(std::string root, std::uint64_t from = 0);
  JournalFollower(const JournalFollower&) = delete;
  JournalFollower& operator=(const JournalFollower&) = delete;
  ~JournalFollower();

  // Hands each complete new line (without its newline) to `line` until it returns FALSE or
  // timeout_ms (host ms; -1: forever) passes with no line taken. Returns TRUE when `line`
  // returned FALSE (what was looked for came).
  bool Follow(const std::function<bool(const std::string&)>& line, int timeout_ms);
  // Hands over the complete lines there are now; TRUE when `line` returned FALSE.
  bool ReadAvailable(const std::function<bool(const std::string&)>& line);

  std::uint64_t offset() const { return offset_; }

 private:
  void WatchJournal();

  std::string path_;
  std::uint64_t offset_;
  std::string partial_;
  bool started_ = false;
  bool skip_partial_ = false;
  int inotify_ = -1;
  int watch_ = -1;
};

// The journal's size now (0 when there is none yet): a starting point for a later wait.
std::uint64_t JournalSize(const std::string& root);

}  // namespace devsim::client
