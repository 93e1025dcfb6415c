// The grids of one board for either side to move, kept up to date stone by stone. Each empty
// cell's slots keep the classes of the line on both sides of the cell, so that a stone
// re-scores only the slots on its four lines whose classes reach as far as the stone. Each row
// of 16 slots keeps its lowest score, so that the best cell is looked for only in the rows
// holding the grid's lowest score.
#pragma once

#include <cstdint>

#include "engine/five_chess_engine.h"
#include "engine/line_codes.h"
#include "engine/line_tables.h"

namespace fivestone {

// The sorted scores of a cell: the lowest in the highest byte, so that a cell is better
// than another exactly when its key is smaller.
std::uint32_t SortedKey(const std::uint8_t* scores);

class ScoreBoard {
 public:
  explicit ScoreBoard(const std::int8_t* cells);
  // Any value 0, 1 or 2 on any cell.
  void Place(int cell, int value);
  // The grid that ScoreAllCells for `side` and then for its opponent would build.
  void CopyGrid(int side, ScoreGrid& grid) const;
  const std::uint8_t* Scores(int side, int cell) const { return &grid_[side][cell * kDirections]; }
  // BestCell of the side's grid.
  int Best(int side) const;

 private:
  // Whole rows of 16 slots, the last one filled up with no score.
  static constexpr int kRowSlots = 16;
  static constexpr int kRows = (kSlots + kRowSlots - 1) / kRowSlots;
  static constexpr int kRowGroups = (kRows + kRowSlots - 1) / kRowSlots;

  void Set(int side, int slot, std::uint8_t score);
  void ScoreSlot(int slot);
  void ScoreEmptied(int cell);
  // The slots on one side of a changed cell that may see it; step -1 walks backwards.
  void Rescore(int d, int line, int changed, int step);
  void RescoreSlot(int d, int line, int pos, int step, int distance);

  const LineTables& tables_;  // copies share it
  LineCodes lines_;
  std::uint8_t behind_[kSlots];
  std::uint8_t ahead_[kSlots];
  alignas(16) std::uint8_t grid_[2][kRows * kRowSlots];
  alignas(16) std::uint8_t rowLowest_[2][kRowGroups * kRowSlots];
};

}  // namespace fivestone
