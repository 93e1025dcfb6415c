// What the cells on one side of a slot hold, as far as the slot's scores can see. A score
// depends only on the eight cells on each side of its cell: of each side it sees a run of one
// colour of up to five stones (six or more match no pattern) with the cell after the run and
// one more, possibly after one empty cell. Those are the side's 187 states.
#pragma once

#include <cstdint>

namespace fivestone {

// Eight cells of a line from a cell outward, two bits each: 0 empty, 1 light, 2 dark,
// 3 off the board (every cell past the first one off the board counts as off too).
using SideCode = std::uint16_t;
constexpr int kSideCells = 8;
constexpr std::uint32_t kOffBoard = 3;

// The kinds of what lies from a cell outward: off the board, empty, or a run. A run of one to
// five stones keeps what follows it: an empty cell or a stone of the other colour, each with
// any next cell, or the edge; longer runs are all one kind.
constexpr int kKindOff = 0;
constexpr int kKindEmpty = 1;
constexpr int kKindFirstRun = 2;
constexpr int kShortRuns = 5;
constexpr int kRunEndings = 2 * 4 + 1;
constexpr int kKindsPerColour = kShortRuns * kRunEndings + 1;
constexpr int kKinds = kKindFirstRun + 2 * kKindsPerColour;

// A side's state: with a stone first, the kind of its run; then the edge first; then, with an
// empty cell first, the kind of what follows it.
constexpr int kStateEdgeFirst = 2 * kKindsPerColour;
constexpr int kStateEmptyFirst = kStateEdgeFirst + 1;
constexpr int kSideStates = kStateEmptyFirst + kKinds;
static_assert(kSideStates == 187);

// The state of the side whose nearest cell is in the lowest two bits of code, and how many
// cells from the nearest outward decide it: a cell further away can change without changing it.
int SideState(SideCode code);
int StateReach(int state);

}  // namespace fivestone
