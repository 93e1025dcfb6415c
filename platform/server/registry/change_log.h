// registry.log as the server writes it: started anew beside each registry.dat written, then one
// appended line per change, each on disk before the change is answered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "registry/durable_file.h"

namespace devsim::server::registry {

class ChangeLog {
 public:
  explicit ChangeLog(FileSync& sync = SystemSync()) : sync_(sync) {}
  ~ChangeLog();
  ChangeLog(const ChangeLog&) = delete;
  ChangeLog& operator=(const ChangeLog&) = delete;

  // Replaces the log at path by one holding only this header, the way registry.dat is
  // replaced, and keeps it open for appending.
  bool Start(const std::string& path, std::string_view header, std::string* why);
  // Appends one line and syncs it; FALSE (the log is then closed) when it could not be.
  bool Append(std::string_view line, std::string* why);
  bool open() const { return fd_ >= 0; }
  // What the log holds past its header.
  std::uint64_t bytes() const { return bytes_; }

 private:
  void Close();

  FileSync& sync_;
  std::string path_;
  int fd_ = -1;
  std::uint64_t bytes_ = 0;
};

}  // namespace devsim::server::registry
