// The 62 line patterns of the computer player. A pattern's index is its score: lower is
// stronger. Letters: "0" an empty cell, "H" a stone of the side whose grid is being built, "B"
// a stone of its opponent.
#pragma once

#include <cstdint>

namespace fivestone {
constexpr int kPatternCount = 62;
}

inline constexpr const char* PatternTable[fivestone::kPatternCount] = {
    "0HHHHH0", "0HHHHHB", "BHHHHHB", "0BBBBB0", "0BBBBBH", "HBBBBBH", "0HHHH0",  "0HHHHB",
    "0HH0HH0", "0HH0HHB", "BHH0HHB", "0H0HHH0", "BH0HHH0", "0H0HHHB", "BH0HHHB", "0BBBB0",
    "0BBBBH",  "0BB0BB0", "0BB0BBH", "HBB0BBH", "0B0BBB0", "HB0BBB0", "0B0BBBH", "HB0BBBH",
    "0H0HH0",  "0HHH0",   "0B0BB0",  "0BBB0",   "0H0H0",   "00HH0",   "00HHHB",  "0HH0HB",
    "0H0HHB",  "0HHH0B",  "0HH0HB",  "0H0HHB",  "00H0",    "0B0B0",   "00BB0",   "00BBBH",
    "0BB0BH",  "0B0BBH",  "0BBB0H",  "0BB0BH",  "0B0BBH",  "00HHB",   "0HH0B",   "00B0",
    "00BBH",   "0BB0H",   "00HB",    "0H0B",    "00BH",    "0B0H",    "B0HHHB",  "BH0HHB",
    "B0HHB",   "BH0HB",   "H0BBBH",  "HB0BBH",  "H0BBH",   "HB0BH",
};

namespace fivestone {

// A window of letters as one number: two bits a letter (0 empty, 1 "H", 2 "B"), the first
// letter lowest, and a 1 bit above the last. Dropping the first letter is a shift by two.
constexpr std::uint32_t kLetterEmpty = 0;
constexpr std::uint32_t kLetterH = 1;
constexpr std::uint32_t kLetterB = 2;
// Windows longer than this match no pattern, nor do they without their first letter.
constexpr int kLongestWindow = 8;

constexpr std::uint32_t WindowKey(const char* text) {
  std::uint32_t key = 0;
  int length = 0;
  for (; text[length] != '\0'; ++length) {
    const std::uint32_t letter = text[length] == 'H' ? kLetterH : text[length] == 'B' ? kLetterB : kLetterEmpty;
    key |= letter << (2 * length);
  }
  return key | 1u << (2 * length);
}

// The lowest index whose pattern is the window, or 255.
std::uint8_t PatternIndex(std::uint32_t windowKey);

}  // namespace fivestone
