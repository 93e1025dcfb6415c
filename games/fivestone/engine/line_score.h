// One line scoring: the pattern score of an empty cell on one line, for one pass. It looks
// only along the line, so it works on the line's cells alone: every run, window and moved
// cell stops at the line's ends as it stops at the board's edge.
#pragma once

#include <cstdint>

namespace fivestone {

// line[0 .. length-1] hold 0 (empty), 1 or 2; pos is an empty cell. The pass scores for the
// side whose stones are `own`: with flag 1 they are the letter "H", with flag 0 the letter "B".
// Returns the score, or 255 for none.
std::uint8_t ScoreLine(const std::int8_t* line, int length, int pos, int own, int flag);

}  // namespace fivestone
