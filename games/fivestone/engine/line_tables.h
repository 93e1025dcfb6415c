// Tables that give a slot's scores from the cells on both sides of it on its line. The
// states of a side (side_state.h) that score alike against every state of the other side are
// one class, and the scores are a small table over (class behind, class ahead).
#pragma once

#include <cstdint>

#include "engine/side_state.h"

namespace fivestone {

struct LineTables {
  // Classes of the cells behind a slot, the nearest in the highest two bits, and of those
  // ahead of it, the nearest in the lowest two bits, in two steps so that the tables stay
  // small: the four nearest cells give a part class, which with the four further cells gives
  // the class. Few of the 256 part classes occur.
  std::uint8_t behindNear[256];
  std::uint8_t behindFar[256][256];
  std::uint8_t aheadNear[256];
  std::uint8_t aheadFar[256][256];
  // How many cells from the slot outward decide a class: a cell further away can change
  // without changing it.
  std::uint8_t behindReach[kSideStates];
  std::uint8_t aheadReach[kSideStates];
  int behindClasses;
  int aheadClasses;
  // One pass of ScoreCellLine: [behind * aheadClasses + ahead][side][flag] (sized for states,
  // classes use the first part).
  std::uint8_t pass[kSideStates * kSideStates][2][2];
  // Both passes as a grid keeps them for the side to move, the opponent's pass over its own:
  // low byte for side 0 to move, high byte for side 1.
  std::uint16_t combined[kSideStates * kSideStates];
};

// Built once, when the program loads.
const LineTables& Tables();

inline int BehindClass(const LineTables& tables, SideCode behind) {
  return tables.behindFar[tables.behindNear[behind >> 8]][behind & 0xFF];
}
inline int AheadClass(const LineTables& tables, SideCode ahead) {
  return tables.aheadFar[tables.aheadNear[ahead & 0xFF]][ahead >> 8];
}
inline int SlotIndex(const LineTables& tables, SideCode behind, SideCode ahead) {
  return BehindClass(tables, behind) * tables.aheadClasses + AheadClass(tables, ahead);
}

}  // namespace fivestone
