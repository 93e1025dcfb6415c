/*
 * Packs a board into the line codes and keeps them in step with it. Load builds every line and has
 * to run before Set, which rewrites one cell in all four lines through it.
 */
#include "engine/line_codes.h"

namespace fivestone {

void LineCodes::Load(const std::int8_t* cells) {
  for (int d = 0; d < kDirections; ++d) {
    for (int line = 0; line < kLineCount[d]; ++line) {
      // Pairs outside the line stay 3; a 15-cell line fills bits 16 to 45.
      std::uint64_t code = ~std::uint64_t{0};
      for (int pos = 0; pos < kBoardLines.length[d][line]; ++pos) {
        const std::uint64_t value = static_cast<std::uint64_t>(cells[kBoardLines.cells[d][line][pos]]) & 3;
        code = (code & ~(std::uint64_t{3} << Shift(pos))) | value << Shift(pos);
      }
      code_[d][line] = code;
    }
  }
}

int LineCodes::Set(int cell, int value) {
  const LinePlace first = kBoardLines.place[0][cell];
  const int old = At(0, first.line, first.pos);
  for (int d = 0; d < kDirections; ++d) {
    const LinePlace place = kBoardLines.place[d][cell];
    std::uint64_t& code = code_[d][place.line];
    code = (code & ~(std::uint64_t{3} << Shift(place.pos))) | static_cast<std::uint64_t>(value & 3) << Shift(place.pos);
  }
  return old;
}

}  // namespace fivestone
