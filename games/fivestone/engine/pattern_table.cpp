#include "engine/pattern_table.h"

#include <array>

namespace fivestone {
namespace {

// Patterns are at most 7 letters long, so every key that can match is below 1 << 16.
constexpr std::uint32_t kKeyLimit = 1u << 16;

constexpr std::array<std::uint8_t, kKeyLimit> BuildIndex() {
  std::array<std::uint8_t, kKeyLimit> index{};
  for (auto& entry : index) entry = 255;
  // From the last entry down, so that a repeated pattern keeps its lowest index.
  for (int i = kPatternCount - 1; i >= 0; --i) index[WindowKey(PatternTable[i])] = static_cast<std::uint8_t>(i);
  return index;
}

constexpr std::array<std::uint8_t, kKeyLimit> kIndex = BuildIndex();

}  // namespace

std::uint8_t PatternIndex(std::uint32_t windowKey) { return windowKey < kKeyLimit ? kIndex[windowKey] : 255; }

}  // namespace fivestone
