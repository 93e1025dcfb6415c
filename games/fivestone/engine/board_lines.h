// The board's lines in each direction: which line a cell lies on, at which position (counted
// in the direction's step), and the cells of every line.
#pragma once

#include <array>
#include <cstdint>

#include "engine/five_chess_engine.h"

namespace fivestone {

constexpr int kMaxLines = 2 * kSize - 1;
constexpr int kLineCount[kDirections] = {kSize, kSize, kMaxLines, kMaxLines};

struct LinePlace {
  std::uint8_t line;
  std::uint8_t pos;
};

struct BoardLines {
  LinePlace place[kDirections][kCells];
  std::uint8_t length[kDirections][kMaxLines];
  std::uint8_t cells[kDirections][kMaxLines][kSize];
};

constexpr BoardLines BuildBoardLines() {
  BoardLines lines{};
  for (int d = 0; d < kDirections; ++d) {
    for (int x = 0; x < kSize; ++x) {
      for (int y = 0; y < kSize; ++y) {
        // The first cell of the line is the one from which a step backwards leaves the board.
        int sx = x, sy = y;
        while (OnBoard(sx - kDx[d], sy - kDy[d])) sx -= kDx[d], sy -= kDy[d];
        const int line = d == 0 ? y : d == 1 ? x : d == 2 ? x - y + kSize - 1 : x + y;
        const int pos = d == 1 ? y - sy : x - sx;
        lines.place[d][CellIndex(x, y)] = {static_cast<std::uint8_t>(line), static_cast<std::uint8_t>(pos)};
        lines.cells[d][line][pos] = static_cast<std::uint8_t>(CellIndex(x, y));
        if (pos + 1 > lines.length[d][line]) lines.length[d][line] = static_cast<std::uint8_t>(pos + 1);
      }
    }
  }
  return lines;
}

inline constexpr BoardLines kBoardLines = BuildBoardLines();

}  // namespace fivestone
