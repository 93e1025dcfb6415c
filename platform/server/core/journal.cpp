#include "core/journal.h"

#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "base/device_clock.h"
#include "protocol/journal_start.h"
#include "protocol/paths.h"

namespace devsim::server {

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

bool Journal::Open(const std::string& path) {
  path_ = path;
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) return false;
  struct stat st {};
  size_ = fstat(fileno(file_), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  return true;
}

void Journal::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  const std::uint64_t start = devsim::JournalStartOf(path_) + size_;
  // The start is written before the new file exists: a reader that finds the new file
  // then always finds its start too.
  std::rename(path_.c_str(), paths::RotatedJournal(path_).c_str());
  const std::string start_file = paths::JournalStart(path_);
  const std::string temp = start_file + ".tmp";
  if (std::FILE* f = std::fopen(temp.c_str(), "w")) {
    std::fprintf(f, "%" PRIu64 "\n", start);
    std::fclose(f);
    std::rename(temp.c_str(), start_file.c_str());
  }
  file_ = std::fopen(path_.c_str(), "a");
  size_ = 0;
}

std::string Journal::Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

void Journal::Write(std::string_view source, std::string_view text) {
  if (!file_) return;
  std::uint64_t now = ce::clock::NowMs();
  // Whatever a text holds, it stays on its one line under its own source.
  const std::string shown_source = Escaped(source);
  const std::string line = Escaped(text);
  const int n = std::fprintf(file_, "%" PRIu64 " %s: %s\n", now, shown_source.c_str(), line.c_str());
  if (n > 0) size_ += static_cast<std::uint64_t>(n);
  std::fflush(file_);
  if (size_ >= rotation_bytes_) Rotate();
}

void Journal::WriteLines(std::string_view source, std::string_view text) {
  // Debug output often ends in "\r\n"; blank lines carry nothing worth a journal line.
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) Write(source, line);
  }
}

}  // namespace devsim::server
