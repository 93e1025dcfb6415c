/*
 * Turns the eight cells on one side of a slot into one state number, and a state number back into
 * how many cells decided it. SideState unpacks the code, then numbers the run at the first cell,
 * or what follows when that cell is empty. StateReach undoes the same arithmetic, so the two have
 * to change together.
 */
#include "engine/side_state.h"

namespace fivestone {
namespace {

constexpr int kOff = static_cast<int>(kOffBoard);

// The cells of a code, nearest first, each one past the first off-board cell off too.
void Cells(SideCode code, int (&cells)[kSideCells]) {
  bool off = false;
  for (int i = 0; i < kSideCells; ++i) {
    const int cell = (code >> (2 * i)) & 3;
    off = off || cell == kOff;
    cells[i] = off ? kOff : cell;
  }
}

int Kind(const int (&cells)[kSideCells], int start) {
  const int colour = cells[start];
  if (colour == kOff) return kKindOff;
  if (colour == 0) return kKindEmpty;
  int length = 0;
  while (start + length < kSideCells && cells[start + length] == colour) ++length;
  const int colourKinds = kKindFirstRun + (colour - 1) * kKindsPerColour;
  if (length > kShortRuns) return colourKinds + kKindsPerColour - 1;
  // With length at most 5 here and start at most 1, the furthest index read, start + length + 1,
  // is at most 7. Cells 1, 1, 0, 2 from start 0 give length 2 and ending 0 + 2, so kind 2 + 9 + 2
  // = 13.
  const int after = cells[start + length];
  const int ending = after == kOff ? kRunEndings - 1 : (after == 0 ? 0 : 4) + cells[start + length + 1];
  return colourKinds + (length - 1) * kRunEndings + ending;
}

// How many cells from its first one Kind reads.
int KindReach(int kind) {
  if (kind < kKindFirstRun) return 1;
  const int inColour = (kind - kKindFirstRun) % kKindsPerColour;
  if (inColour == kKindsPerColour - 1) return kShortRuns + 1;
  const int length = inColour / kRunEndings + 1;
  return inColour % kRunEndings == kRunEndings - 1 ? length + 1 : length + 2;
}

}  // namespace

int SideState(SideCode code) {
  int cells[kSideCells];
  Cells(code, cells);
  if (cells[0] == kOff) return kStateEdgeFirst;
  if (cells[0] == 0) return kStateEmptyFirst + Kind(cells, 1);
  return Kind(cells, 0) - kKindFirstRun;
}

int StateReach(int state) {
  if (state < kStateEdgeFirst) return KindReach(state + kKindFirstRun);
  if (state == kStateEdgeFirst) return 1;
  return 1 + KindReach(state - kStateEmptyFirst);
}

}  // namespace fivestone
