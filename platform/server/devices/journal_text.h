// How the simulated services write numbers, bytes and program-given names into the journal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace devsim::server::devices {

// "0x0000001A"
std::string Hex32(std::uint32_t value);
// "AA 55 0D": the first 64 bytes, then "... (N bytes)".
std::string HexBytes(const std::vector<std::uint8_t>& bytes);
// A name from a program, safe to put on one journal line: printable ASCII kept, the rest '?',
// at most 64 characters.
std::string Printable(std::u16string_view text);

}  // namespace devsim::server::devices
