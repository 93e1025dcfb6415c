/*
 * Reads the decimal count kept beside a journal; a file that cannot be opened or parsed gives 0.
 */
#include "protocol/journal_start.h"

#include <cstdio>

#include "protocol/paths.h"

namespace devsim {

std::uint64_t JournalStartOf(const std::string& journal) {
  std::FILE* f = std::fopen(paths::JournalStart(journal).c_str(), "r");
  if (!f) return 0;
  unsigned long long start = 0;
  if (std::fscanf(f, "%llu", &start) != 1) start = 0;
  std::fclose(f);
  return start;
}

}  // namespace devsim
