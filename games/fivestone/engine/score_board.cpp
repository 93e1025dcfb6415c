#include "engine/score_board.h"

#include <algorithm>
#include <cstring>

namespace fivestone {
namespace {

using Row = std::uint8_t __attribute__((vector_size(16)));

Row LoadRow(const std::uint8_t* bytes) {
  Row row;
  std::memcpy(&row, bytes, sizeof row);
  return row;
}

// Bit i set for each lane i of a comparison's result that holds true.
std::uint32_t LaneBits(Row mask) {
  std::uint64_t halves[2];
  std::memcpy(halves, &mask, sizeof halves);
  // Gathers the top bit of each byte into the top byte.
  const auto gather = [](std::uint64_t half) {
    return static_cast<std::uint32_t>(((half & 0x8080808080808080ull) * 0x0002040810204081ull) >> 56);
  };
  return gather(halves[0]) | gather(halves[1]) << 8;
}

std::uint8_t Lowest(const std::uint8_t* bytes, int count) {
  std::uint8_t lowest = kNoScore;
  for (int i = 0; i < count; ++i) lowest = std::min(lowest, bytes[i]);
  return lowest;
}

}  // namespace

std::uint32_t SortedKey(const std::uint8_t* scores) {
  std::uint32_t a = scores[0], b = scores[1], c = scores[2], d = scores[3];
  // Without branches: which of two scores is lower is not predictable.
  const auto order = [](std::uint32_t& low, std::uint32_t& high) {
    const std::uint32_t swap = (low ^ high) & (0u - static_cast<std::uint32_t>(high < low));
    low ^= swap;
    high ^= swap;
  };
  order(a, b);
  order(c, d);
  order(a, c);
  order(b, d);
  order(b, c);
  return a << 24 | b << 16 | c << 8 | d;
}

ScoreBoard::ScoreBoard(const std::int8_t* cells) : tables_(Tables()) {
  lines_.Load(cells);
  std::memset(grid_, kNoScore, sizeof grid_);
  std::memset(rowLowest_, kNoScore, sizeof rowLowest_);
  for (int cell = 0; cell < kCells; ++cell) {
    if (cells[cell] == 0) ScoreEmptied(cell);
  }
}

void ScoreBoard::Set(int side, int slot, std::uint8_t score) {
  std::uint8_t& held = grid_[side][slot];
  const std::uint8_t old = held;
  if (old == score) return;
  held = score;
  std::uint8_t& lowest = rowLowest_[side][slot / kRowSlots];
  if (score < lowest) {
    lowest = score;
  } else if (old == lowest) {
    lowest = Lowest(&grid_[side][slot / kRowSlots * kRowSlots], kRowSlots);
  }
}

void ScoreBoard::ScoreSlot(int slot) {
  const std::uint16_t both = tables_.combined[behind_[slot] * tables_.aheadClasses + ahead_[slot]];
  Set(0, slot, static_cast<std::uint8_t>(both));
  Set(1, slot, static_cast<std::uint8_t>(both >> 8));
}

void ScoreBoard::ScoreEmptied(int cell) {
  for (int d = 0; d < kDirections; ++d) {
    const LinePlace place = kBoardLines.place[d][cell];
    const int slot = cell * kDirections + d;
    behind_[slot] = BehindClass(tables_, lines_.Behind(d, place.line, place.pos));
    ahead_[slot] = AheadClass(tables_, lines_.Ahead(d, place.line, place.pos));
    ScoreSlot(slot);
  }
}

void ScoreBoard::RescoreSlot(int d, int line, int pos, int step, int distance) {
  const int slot = kBoardLines.cells[d][line][pos] * kDirections + d;
  if (step < 0) {
    if (distance > tables_.aheadReach[ahead_[slot]]) return;
    ahead_[slot] = AheadClass(tables_, lines_.Ahead(d, line, pos));
  } else {
    if (distance > tables_.behindReach[behind_[slot]]) return;
    behind_[slot] = BehindClass(tables_, lines_.Behind(d, line, pos));
  }
  ScoreSlot(slot);
}

void ScoreBoard::Rescore(int d, int line, int changed, int step) {
  const int room = step < 0 ? changed : kBoardLines.length[d][line] - 1 - changed;
  const int count = std::min(8, room);
  // A side state reads at most one empty cell, a run of one colour, the cell after the run
  // and one more. So between a slot and the changed cell there is, from the changed cell,
  // one cell of any kind, then only stones of one colour, then at most one empty cell.
  int run = 0;
  for (int distance = 1; distance <= count; ++distance) {
    const int pos = changed + step * distance;
    const int value = lines_.At(d, line, pos);
    if (value == 0) {
      RescoreSlot(d, line, pos, step, distance);
      if (distance == 1) continue;
      if (distance < count && lines_.At(d, line, pos + step) == 0) RescoreSlot(d, line, pos + step, step, distance + 1);
      return;
    }
    if (distance == 1) continue;
    if (run == 0) run = value;
    if (value != run) return;
  }
}

void ScoreBoard::Place(int cell, int value) {
  if (lines_.Set(cell, value) == value) return;
  if (value == 0) {
    ScoreEmptied(cell);
  } else {
    for (int d = 0; d < kDirections; ++d) Set(0, cell * kDirections + d, kNoScore), Set(1, cell * kDirections + d, kNoScore);
  }
  for (int d = 0; d < kDirections; ++d) {
    const LinePlace place = kBoardLines.place[d][cell];
    // Empty cells behind the changed one see it ahead of them, and those ahead see it behind.
    Rescore(d, place.line, place.pos, -1);
    Rescore(d, place.line, place.pos, +1);
  }
}

void ScoreBoard::CopyGrid(int side, ScoreGrid& grid) const { std::memcpy(grid.data(), grid_[side], kSlots); }

int ScoreBoard::Best(int side) const {
  const std::uint8_t* rows = rowLowest_[side];
  Row lowest = LoadRow(rows);
  for (int group = 1; group < kRowGroups; ++group) {
    const Row next = LoadRow(rows + kRowSlots * group);
    lowest = next < lowest ? next : lowest;
  }
  std::uint8_t m = kNoScore;
  for (int lane = 0; lane < kRowSlots; ++lane) m = std::min(m, static_cast<std::uint8_t>(lowest[lane]));
  // Every cell holding the lowest score has it first in its key, so the best is among them.
  if (m == kNoScore) return 0;
  const Row wanted = Row{} + m;
  const std::uint8_t* grid = grid_[side];
  int best = 0;
  std::uint32_t bestKey = ~std::uint32_t{0};
  for (int group = 0; group < kRowGroups; ++group) {
    for (std::uint32_t rowBits = LaneBits(LoadRow(rows + kRowSlots * group) == wanted); rowBits != 0;
         rowBits &= rowBits - 1) {
      const int row = kRowSlots * group + __builtin_ctz(rowBits);
      const std::uint32_t slotBits = LaneBits(LoadRow(grid + kRowSlots * row) == wanted);
      // One bit for each cell of the row that holds the lowest score in any direction.
      for (std::uint32_t cellBits = (slotBits | slotBits >> 1 | slotBits >> 2 | slotBits >> 3) & 0x1111u;
           cellBits != 0; cellBits &= cellBits - 1) {
        const int slot = kRowSlots * row + __builtin_ctz(cellBits);
        const std::uint32_t key = SortedKey(grid + slot);
        if (key < bestKey) best = slot / kDirections, bestKey = key;
      }
    }
  }
  return best;
}

}  // namespace fivestone
