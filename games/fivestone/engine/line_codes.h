// The cells of every line of a board as one 64-bit number a line: two bits a cell, eight
// off-board cells before the first and after the last, so that the eight cells on either
// side of any cell are one shift and mask away.
#pragma once

#include <cstdint>

#include "engine/board_lines.h"
#include "engine/side_state.h"

namespace fivestone {

class LineCodes {
 public:
  void Load(const std::int8_t* cells);
  // Returns the value the cell held.
  int Set(int cell, int value);

  int At(int d, int line, int pos) const { return static_cast<int>(code_[d][line] >> Shift(pos)) & 3; }
  // The eight cells before a position, the nearest highest, and the eight after it, the
  // nearest lowest.
  SideCode Behind(int d, int line, int pos) const { return static_cast<SideCode>(code_[d][line] >> (2 * pos)); }
  SideCode Ahead(int d, int line, int pos) const { return static_cast<SideCode>(code_[d][line] >> Shift(pos + 1)); }

 private:
  static constexpr int Shift(int pos) { return 2 * (pos + 8); }
  std::uint64_t code_[kDirections][kMaxLines];
};

}  // namespace fivestone
