// A fault in a resource script: where it is and why.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

struct Place {
  std::string file;
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(const Place& place, const std::string& reason)
      : std::runtime_error(reason), place_(place) {}
  const Place& place() const { return place_; }
  // "file:line: error: reason", as the build prints it.
  std::string Describe() const {
    return place_.file + ":" + std::to_string(place_.line) + ": error: " + what();
  }

 private:
  Place place_;
};

}  // namespace rc
