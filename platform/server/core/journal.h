// The device journal: one line per event, appended to <root>/.devsim/journal.log as it
// happens, so that `devsim logcat` and the tests can read it while it grows.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace devsim::server {

class Journal {
 public:
  ~Journal();
  bool Open(const std::string& path);
  // Writes "<device ms> <source>: <text>" as one line: control characters in the source and
  // the text are escaped (\n, \r, \t, \xNN), so no text makes a line of its own.
  void Write(std::string_view source, std::string_view text);
  // A program's debug output: one line each for its lines, blank ones left out.
  void WriteLines(std::string_view source, std::string_view text);
  static std::string Escaped(std::string_view text);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace devsim::server
