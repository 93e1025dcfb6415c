/*
 * Turns command-line words into checked values and writes delivery reports, for the commands to
 * share. The parsers hand back an empty optional for bad input and print nothing, so that each
 * command words its own usage error. TakeTimeout also changes the list it is given, and has to run
 * before a command counts its arguments.
 */
#include "devsim/options.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "devsim/command.h"

namespace devsim::tool {

std::optional<std::uint32_t> TakeTimeout(std::vector<std::string>* args, double default_seconds) {
  double seconds = default_seconds;
  for (std::size_t i = 0; i < args->size(); ++i) {
    if ((*args)[i] != "--timeout") continue;
    // An option without its value is an error, not the default.
    if (i + 1 >= args->size()) return std::nullopt;
    const std::string& value = (*args)[i + 1];
    char* end = nullptr;
    seconds = std::strtod(value.c_str(), &end);
    // The negated comparison also refuses NaN. The limit of 86400 seconds keeps the product below
    // at 86400000, well inside 32 bits.
    if (value.empty() || *end != '\0' || !(seconds >= 0) || seconds > 86400) return std::nullopt;
    args->erase(args->begin() + static_cast<std::ptrdiff_t>(i), args->begin() + static_cast<std::ptrdiff_t>(i) + 2);
    // One option is taken; a second --timeout stays in the list for the command to judge.
    break;
  }
  return static_cast<std::uint32_t>(seconds * 1000);
}

std::optional<std::uint64_t> ParseNumber(const std::string& text, std::uint64_t max) {
  // strtoull takes a minus sign and wraps the value, so "-1" would become the largest number;
  // signs are turned away first.
  if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  if (*end != '\0' || errno != 0 || v > max) return std::nullopt;
  return v;
}

std::optional<std::int64_t> ParseSigned(const std::string& text) {
  if (text.empty() || text[0] != '-') {
    auto v = ParseNumber(text, std::numeric_limits<std::uint64_t>::max());
    if (!v) return std::nullopt;
    // Values from 2^63 up wrap to negative ones: 0xFFFFFFFFFFFFFFFF gives -1, so a 64-bit pattern
    // can be typed as it is.
    return static_cast<std::int64_t>(*v);
  }
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.size() < 2 || *end != '\0' || errno != 0) return std::nullopt;
  return v;
}

std::string Hex(const std::vector<std::uint8_t>& data) {
  std::string out;
  char buf[3];
  for (std::uint8_t b : data) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    out += buf;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    // Both digits are checked first, since stoi would take a sign or a space and throws when it
    // finds no number.
    if (!std::isxdigit(static_cast<unsigned char>(hex[i])) || !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
      return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

int ReportDelivery(const client::InputResult& result) {
  const char* outcome = client::OutcomeName(result.outcome);
  if (result.window == 0) {
    std::printf("%s (no window to get it)\n", outcome);
  } else {
    std::printf("%s by %s (pid %u, window 0x%x)", outcome, result.program.empty() ? "?" : result.program.c_str(),
                result.pid, result.window);
    if (result.outcome == kind::InputOutcome::kBlocked && !result.blocked_in.empty()) {
      std::printf(", waiting in %s", result.blocked_in.c_str());
    }
    std::printf("\n");
  }
  return result.outcome == kind::InputOutcome::kTimedOut ? kTimedOut : kOk;
}

}  // namespace devsim::tool
