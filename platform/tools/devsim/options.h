// What several commands take alike: a time-out in seconds, numbers, and the report of an
// input or message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/input_requests.h"

namespace devsim::tool {

// Takes "--timeout SECONDS" out of the arguments: its host milliseconds, `default_seconds`
// without one; nothing for a malformed value (negative, not a number, more than a day).
std::optional<std::uint32_t> TakeTimeout(std::vector<std::string>* args, double default_seconds);

// A whole number from 0 to `max`, in decimal or 0x hexadecimal.
std::optional<std::uint64_t> ParseNumber(const std::string& text, std::uint64_t max);
// The same, or a negative decimal one down to -2^63.
std::optional<std::int64_t> ParseSigned(const std::string& text);

// Bytes as hex digits ("01ff"), and back; nothing for an odd count or a non-hex digit.
std::string Hex(const std::vector<std::uint8_t>& data);
std::optional<std::vector<std::uint8_t>> FromHex(const std::string& hex);

// Prints where an input or message went and what became of it ("handled by homemenu.exe (pid
// 42, window 0x10001)"); the command's exit status: kTimedOut when it timed out, else kOk.
int ReportDelivery(const client::InputResult& result);

}  // namespace devsim::tool
