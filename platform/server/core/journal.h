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
  // Writes "<device ms> <source>: <text>", one line per line of text.
  void Write(std::string_view source, std::string_view text);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace devsim::server
