// Where the device journal's current file begins, counted from the journal's first line ever
// (see paths::JournalStart), shared by the server that rotates it and the tools that read it.
#pragma once

#include <cstdint>
#include <string>

namespace devsim {

// The start recorded beside the journal file at this path; 0 when it never rotated.
std::uint64_t JournalStartOf(const std::string& journal);

}  // namespace devsim
