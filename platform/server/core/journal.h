// The device journal: one line per event, appended to <root>/.devsim/journal.log as it
// happens, so that `devsim logcat` and the tests can read it while it grows.
//
// Once the file reaches the rotation size it is renamed journal.log.1 (replacing the one
// before) and a new journal.log begins; journal.log.start then says how many bytes were rotated
// away before it (protocol/paths.h), so the journal takes at most twice that size on disk.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace devsim::server {

class Journal {
 public:
  static constexpr std::uint64_t kDefaultRotationBytes = 16 << 20;

  ~Journal();
  bool Open(const std::string& path);
  // Writes "<device ms> <source>: <text>" as one line: control characters in the source and
  // the text are escaped (\n, \r, \t, \xNN), so no text makes a line of its own.
  void Write(std::string_view source, std::string_view text);
  // The size at which the file is rotated (0: the default).
  void SetRotationBytes(std::uint64_t bytes) { rotation_bytes_ = bytes == 0 ? kDefaultRotationBytes : bytes; }
  // A program's debug output: one line each for its lines, blank ones left out.
  void WriteLines(std::string_view source, std::string_view text);
  static std::string Escaped(std::string_view text);

 private:
  void Rotate();

  std::string path_;
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;  // of the file now
  std::uint64_t rotation_bytes_ = kDefaultRotationBytes;
};

}  // namespace devsim::server
