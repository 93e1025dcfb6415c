// Seeded random boards for tests: each cell taken with the given chance, by either colour.
#pragma once

#include <cstdint>
#include <random>

#include "engine/five_chess_engine.h"

namespace reference {

inline void RandomBoard(std::mt19937& random, double filled, std::array<std::int8_t, 225>& cells) {
  std::uniform_real_distribution<double> chance(0, 1);
  for (auto& cell : cells) cell = static_cast<std::int8_t>(chance(random) < filled ? 1 + random() % 2 : 0);
}

}  // namespace reference
