#include "core/journal.h"

#include <cinttypes>

#include "base/device_clock.h"

namespace devsim::server {

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

bool Journal::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

void Journal::Write(std::string_view source, std::string_view text) {
  if (!file_) return;
  std::uint64_t now = ce::clock::NowMs();
  // Debug output often ends in "\r\n"; blank lines carry nothing worth a journal line.
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::fprintf(file_, "%" PRIu64 " %.*s: %.*s\n", now, static_cast<int>(source.size()), source.data(),
                 static_cast<int>(line.size()), line.data());
  }
  std::fflush(file_);
}

}  // namespace devsim::server
