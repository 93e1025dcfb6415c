/*
 * Chooses a move by following the rules step by step, as a yardstick for the engine. ChooseMove
 * scores every empty cell in four directions for both sides, plays a strong enough score at once,
 * and otherwise lets ThreatSearch play out the candidates. Scores are pattern indices, where lower
 * is better and 255 means none. A LineMemo can be passed in to reuse the scores of whole lines; it
 * does not change the result.
 */
#include "literal_player.h"

#include <algorithm>
#include <string_view>

#include "engine/pattern_table.h"

namespace reference {
namespace {

constexpr int kDx[4] = {1, 0, 1, 1};
constexpr int kDy[4] = {0, 1, 1, -1};

bool OnBoard(int x, int y) { return x >= 0 && x < 15 && y >= 0 && y < 15; }

// The pattern texts with their lengths.
struct Patterns {
  std::string_view text[62];
  Patterns() {
    for (int i = 0; i < 62; ++i) text[i] = PatternTable[i];
  }
  const std::string_view& operator[](int i) const { return text[i]; }
};
const Patterns kPatterns;
int Index(int x, int y) { return x * 15 + y; }

void ClearScoreGrid(ScoreGrid& grid) {
  for (auto& slot : grid) slot = 255;
}

// The cells of each line of each direction, from the one a step back from which is off the
// board.
struct Lines {
  // Directions 0 and 1 have 15 lines each and the diagonals 29, with lengths from 1 to 15. Each
  // cell is in exactly one line of a direction.
  int count[4] = {};
  int length[4][29] = {};
  int cell[4][29][15];
  Lines() {
    for (int d = 0; d < 4; ++d) {
      for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 15; ++y) {
          if (OnBoard(x - kDx[d], y - kDy[d])) continue;
          const int line = count[d]++;
          for (int cx = x, cy = y; OnBoard(cx, cy); cx += kDx[d], cy += kDy[d]) cell[d][line][length[d][line]++] = Index(cx, cy);
        }
      }
    }
  }
};
const Lines kLines;

void ScoreAllCells(const std::int8_t* cells, int side, ScoreGrid& grid, int flag, Work* work, LineMemo* memo) {
  if (memo == nullptr) {
    for (int x = 0; x < 15; ++x) {
      for (int y = 0; y < 15; ++y) {
        if (cells[Index(x, y)] != 0) continue;
        for (int d = 0; d < 4; ++d) ScoreCellLine(cells, x, y, side, grid, d, flag, work);
      }
    }
    return;
  }
  // Each slot is written at most once in a pass, so the order of the lines does not matter.
  for (int d = 0; d < 4; ++d) {
    for (int line = 0; line < kLines.count[d]; ++line) {
      const std::uint8_t* scores = memo->Scores(cells, d, line, side, flag, work);
      for (int k = 0; k < kLines.length[d][line]; ++k) {
        // A 255 must not be copied, since the slot may hold a score from the pass for the other
        // side. A real score does replace that one, just as in the direct way above.
        if (scores[k] != 255) grid[kLines.cell[d][line][k] * 4 + d] = scores[k];
      }
    }
  }
}

}  // namespace

char CellChar(int value, int flag, int side) {
  if (value == 0) return '0';
  // Callers score one side with flag 1 and the other with flag 0, so H means the same player in
  // both passes. For side 0, value 1 is H with flag 1, and again H in the pass for side 1 with
  // flag 0.
  if (flag == 1) return value == side + 1 ? 'H' : 'B';
  return value == side + 1 ? 'B' : 'H';
}

void ScoreCellLine(const std::int8_t* cells, int x, int y, int side, ScoreGrid& grid, int direction, int flag,
                   Work* work) {
  if (work) ++work->lineScorings;
  if (cells[Index(x, y)] != 0) return;
  const int dx = kDx[direction], dy = kDy[direction];
  const int v = side + 1;
  const auto holds = [&](int px, int py, int value) { return OnBoard(px, py) && cells[Index(px, py)] == value; };
  // Both a and b are one more than the number of stones found ahead and behind. The variable t
  // tells where the count started: 0 at the cell itself, 1 at its neighbour ahead, 2 at the one
  // behind.
  int cx = x, cy = y, t = 0, a = 1, b = 1;
  for (;;) {
    b = 1;
    while (holds(cx - b * dx, cy - b * dy, v)) ++b;
    a = 1;
    while (holds(cx + a * dx, cy + a * dy, v)) ++a;
    if (b == 1 && a == 1) {
      // With no stone next to the cell, the search looks past one empty neighbour. The one behind
      // gets its turn only after the one ahead was empty and led nowhere; if that one is taken or
      // off the board, the cell gets no score.
      if (t == 0 && holds(cx + dx, cy + dy, 0)) {
        cx += dx, cy += dy, t = 1;
        continue;
      }
      if (t == 1 && holds(x - dx, y - dy, 0)) {
        cx = x - dx, cy = y - dy, t = 2;
        continue;
      }
      return;
    }
    break;
  }
  // When stones lie on one side only, each text starts one cell further out on that side and ends
  // one cell earlier on the other.
  const int sb = (b > 1 && a == 1) ? 1 : 0;
  const int sa = (b == 1 && a > 1) ? 1 : 0;
  const int n = a + b + 1;
  char forwardText[16], reverseText[16];
  int forwardLength = 0, reverseLength = 0;
  // Two stones behind and one ahead give b = 3, a = 2 and n = 6, so k runs from -3 to 2: with
  // empty ends the text is 0HH0H0 and its reverse 0H0HH0. Cells off the board are left out, so a
  // text has at most 15 characters.
  for (int i = 0, k = -(b + sb); i < n; ++i, ++k) {
    if (OnBoard(cx + k * dx, cy + k * dy)) forwardText[forwardLength++] = CellChar(cells[Index(cx + k * dx, cy + k * dy)], flag, side);
  }
  for (int i = 0, k = a + sa; i < n; ++i, --k) {
    if (OnBoard(cx + k * dx, cy + k * dy)) reverseText[reverseLength++] = CellChar(cells[Index(cx + k * dx, cy + k * dy)], flag, side);
  }
  const std::string_view forward(forwardText, forwardLength), reverse(reverseText, reverseLength);
  // Calling substr(1) on an empty view would throw, so an empty text is its own tail.
  const std::string_view forwardTail = forward.empty() ? forward : forward.substr(1);
  const std::string_view reverseTail = reverse.empty() ? reverse : reverse.substr(1);
  int score = -1;
  if (t != 0) {
    // Across a gap these texts end the search without a score, and further down only the whole
    // texts are compared, not the tails.
    for (std::string_view refused : {"00H0", "00B0", "00HHHB"}) {
      if (forwardTail == refused || reverseTail == refused || forward == refused || reverse == refused) return;
    }
    for (int i = 0; i < 62 && score < 0; ++i) {
      if (forward == kPatterns[i] || reverse == kPatterns[i]) score = i;
    }
  } else {
    // The first match ends the loop, so the lowest index that fits any of the four texts becomes
    // the score.
    for (int i = 0; i < 62 && score < 0; ++i) {
      const std::string_view pattern = kPatterns[i];
      if (forwardTail == pattern || reverseTail == pattern || forward == pattern || reverse == pattern) score = i;
    }
  }
  if (score >= 0) grid[Index(x, y) * 4 + direction] = static_cast<std::uint8_t>(score);
}

bool IsBetterCell(BoardCell cell, BoardCell reference, const ScoreGrid& grid) {
  // Sorted ascending by compare-exchanges, in locals: sorting is most of a search's time here.
  const auto sorted = [&](BoardCell c, int& a, int& b, int& x, int& y) {
    const int slot = Index(c.x, c.y) * 4;
    a = grid[slot], b = grid[slot + 1], x = grid[slot + 2], y = grid[slot + 3];
    const auto order = [](int& low, int& high) {
      if (high < low) std::swap(low, high);
    };
    // Five exchanges sort four values: 255, 6, 255, 12 become 6, 12, 255, 255. That beats 6, 24,
    // 24, 24, as the second value decides. Equal cells are not better, so callers keep the earlier
    // one.
    order(a, b), order(x, y), order(a, x), order(b, y), order(b, x);
  };
  int m0, m1, m2, m3, t0, t1, t2, t3;
  sorted(cell, m0, m1, m2, m3);
  sorted(reference, t0, t1, t2, t3);
  if (m0 != t0) return m0 < t0;
  if (m1 != t1) return m1 < t1;
  if (m2 != t2) return m2 < t2;
  return m3 < t3;
}

BoardCell BestCell(const ScoreGrid& grid) {
  BoardCell reference{0, 0};
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      if (IsBetterCell({x, y}, reference, grid)) reference = {x, y};
    }
  }
  return reference;
}

// Plays on from the candidate, both sides in turn taking the best cell, until a verdict falls.
// Verdict 2 makes ThreatSearch take the candidate at once, 1 makes it avoid it, and 3 means the
// depth ran out.
void SimulateThreat(FiveChessEngine& e, BoardCell candidate, int s, Work* work, LineMemo* memo) {
  int counter = 1;
  BoardCell p = candidate;
  int side = s;
  int verdict = 0;
  for (;;) {
    if (work) ++work->playOutSteps;
    e.scratch[Index(p.x, p.y)] = static_cast<std::int8_t>(side + 1);
    ClearScoreGrid(e.gridA);
    ScoreAllCells(e.scratch.data(), side, e.gridA, 1, work, memo);
    ScoreAllCells(e.scratch.data(), 1 - side, e.gridA, 0, work, memo);
    const BoardCell q = BestCell(e.gridA);
    int groupH = 0, groupB = 0;
    // The first direction with a score up to 5 decides and the rest are not read. Otherwise two
    // directions of the same group are needed, and group H is asked before group B.
    for (int d = 0; d < 4 && verdict == 0; ++d) {
      const int score = e.gridA[Index(q.x, q.y) * 4 + d];
      if (score <= 2) {
        verdict = 1;
      } else if (score <= 5) {
        verdict = 2;
      } else if ((score >= 6 && score <= 14) || score == 24 || score == 25) {
        groupH = std::min(groupH + 1, 2);
      } else if ((score >= 15 && score <= 23) || score == 26 || score == 27) {
        groupB = std::min(groupB + 1, 2);
      }
    }
    if (verdict == 0 && groupH == 2) verdict = 1;
    if (verdict == 0 && groupB == 2) verdict = 2;
    // The counter starts at 1, so a depth of 20 allows 20 stones, the candidate included.
    if (verdict == 0 && counter >= e.depth) verdict = 3;
    if (verdict != 0) break;
    ++counter;
    side = 1 - side;
    p = q;
  }
  e.verdicts[Index(candidate.x, candidate.y)] = static_cast<std::uint8_t>(verdict);
}

BoardCell ThreatSearch(FiveChessEngine& e, int s, Work* work, LineMemo* memo) {
  for (auto& verdict : e.verdicts) verdict = 0;
  for (;;) {
    BoardCell reference{0, 1};
    bool found = false;
    for (int x = 0; x < 15; ++x) {
      for (int y = 0; y < 15; ++y) {
        // Only cells strictly better than (0, 1) are tried, best first. Each play-out leaves a
        // verdict other than 0, so no cell is tried twice and the loop ends.
        if (e.verdicts[Index(x, y)] == 0 && IsBetterCell({x, y}, reference, e.gridB)) reference = {x, y}, found = true;
      }
    }
    if (!found) break;
    if (work) ++work->candidates;
    e.scratch = e.board;
    SimulateThreat(e, reference, s, work, memo);
    if (e.verdicts[Index(reference.x, reference.y)] == 2) return reference;
  }
  BoardCell reference{0, 0};
  bool found = false;
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      // No candidate got verdict 2, so the best cell not marked 1 is taken, if it beats (0, 0);
      // the next scan drops the verdicts as well.
      if (e.verdicts[Index(x, y)] != 1 && IsBetterCell({x, y}, reference, e.gridB)) reference = {x, y}, found = true;
    }
  }
  if (found) return reference;
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      if (IsBetterCell({x, y}, reference, e.gridB)) reference = {x, y}, found = true;
    }
  }
  if (found) return reference;
  // Given without a look at the board, so the cell may be taken and the caller has to check it.
  return {7, 7};
}

BoardCell ChooseMove(FiveChessEngine& e, std::uint8_t side, Work* work, LineMemo* memo) {
  ClearScoreGrid(e.gridB);
  ScoreAllCells(e.board.data(), side, e.gridB, 1, work, memo);
  ScoreAllCells(e.board.data(), 1 - side, e.gridB, 0, work, memo);
  e.depth = 20;
  int smallest = 256;
  BoardCell cell{0, 0};
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      for (int d = 0; d < 4; ++d) {
        // Here the last of equal scores wins, while BestCell keeps the first. Starting at 256 lets
        // even a grid full of 255 set the cell.
        if (e.gridB[Index(x, y) * 4 + d] <= smallest) smallest = e.gridB[Index(x, y) * 4 + d], cell = {x, y};
      }
    }
  }
  if (smallest <= 23) return cell;
  return ThreatSearch(e, side, work, memo);
}

// A direct-mapped table: the whole key is kept, so an entry is only ever taken for its own
// line; a newer line just replaces an older one in its place.
struct LineMemo::Entry {
  // A real key stays below bit 39, so an unused entry with all bits set never matches.
  std::uint64_t key = ~std::uint64_t{0};
  std::uint8_t scores[15];
};

constexpr int kMemoBits = 15;

LineMemo::LineMemo() : entries_(new Entry[1 << kMemoBits]) {}
LineMemo::~LineMemo() = default;

const std::uint8_t* LineMemo::Scores(const std::int8_t* cells, int direction, int line, int side, int flag,
                                     Work* work) {
  const int* lineCells = kLines.cell[direction][line];
  const int length = kLines.length[direction][line];
  // Direction takes bits 0 and 1, the line number (at most 28) bits 2 to 6, side bit 7, flag bit
  // 8, and the cells two bits each from bit 9. The length follows from direction and line, so it
  // needs no bits.
  std::uint64_t key = static_cast<std::uint64_t>(direction) | static_cast<std::uint64_t>(line) << 2 |
                      static_cast<std::uint64_t>(side) << 7 | static_cast<std::uint64_t>(flag) << 8;
  for (int k = 0; k < length; ++k) key |= static_cast<std::uint64_t>(cells[lineCells[k]] & 3) << (9 + 2 * k);
  const std::uint64_t mixed = key * 0x9E3779B97F4A7C15ull;
  // The top 15 bits of the product choose one of 32768 entries.
  Entry& entry = entries_[mixed >> (64 - kMemoBits)];
  if (entry.key == key) return entry.scores;
  // A grid of its own starts at 255 throughout, so a cell without a pattern, or one that is taken,
  // is stored as 255.
  ScoreGrid grid;
  ClearScoreGrid(grid);
  for (int k = 0; k < length; ++k) {
    const int cell = lineCells[k];
    ScoreCellLine(cells, cell / 15, cell % 15, side, grid, direction, flag, work);
    entry.scores[k] = grid[cell * 4 + direction];
  }
  entry.key = key;
  // The pointer holds good only until another line lands in the same entry, so ScoreAllCells reads
  // the scores before it asks for the next line.
  return entry.scores;
}

}  // namespace reference
