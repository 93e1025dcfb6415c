#include "literal_player.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/pattern_table.h"

namespace reference {
namespace {

constexpr int kDx[4] = {1, 0, 1, 1};
constexpr int kDy[4] = {0, 1, 1, -1};

bool OnBoard(int x, int y) { return x >= 0 && x < 15 && y >= 0 && y < 15; }
int Index(int x, int y) { return x * 15 + y; }

void ClearScoreGrid(ScoreGrid& grid) {
  for (auto& slot : grid) slot = 255;
}

void ScoreAllCells(const std::int8_t* cells, int side, ScoreGrid& grid, int flag, Work* work) {
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      if (cells[Index(x, y)] != 0) continue;
      for (int d = 0; d < 4; ++d) ScoreCellLine(cells, x, y, side, grid, d, flag, work);
    }
  }
}

void SimulateThreat(FiveChessEngine& e, BoardCell candidate, int s, Work* work) {
  int counter = 1;
  BoardCell p = candidate;
  int side = s;
  int verdict = 0;
  for (;;) {
    if (work) ++work->playOutSteps;
    e.scratch[Index(p.x, p.y)] = static_cast<std::int8_t>(side + 1);
    ClearScoreGrid(e.gridA);
    ScoreAllCells(e.scratch.data(), side, e.gridA, 1, work);
    ScoreAllCells(e.scratch.data(), 1 - side, e.gridA, 0, work);
    const BoardCell q = BestCell(e.gridA);
    int groupH = 0, groupB = 0;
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
    if (verdict == 0 && counter >= e.depth) verdict = 3;
    if (verdict != 0) break;
    ++counter;
    side = 1 - side;
    p = q;
  }
  e.verdicts[Index(candidate.x, candidate.y)] = static_cast<std::uint8_t>(verdict);
}

BoardCell ThreatSearch(FiveChessEngine& e, int s, Work* work) {
  for (auto& verdict : e.verdicts) verdict = 0;
  for (;;) {
    BoardCell reference{0, 1};
    bool found = false;
    for (int x = 0; x < 15; ++x) {
      for (int y = 0; y < 15; ++y) {
        if (e.verdicts[Index(x, y)] == 0 && IsBetterCell({x, y}, reference, e.gridB)) reference = {x, y}, found = true;
      }
    }
    if (!found) break;
    if (work) ++work->candidates;
    e.scratch = e.board;
    SimulateThreat(e, reference, s, work);
    if (e.verdicts[Index(reference.x, reference.y)] == 2) return reference;
  }
  BoardCell reference{0, 0};
  bool found = false;
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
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
  return {7, 7};
}

}  // namespace

char CellChar(int value, int flag, int side) {
  if (value == 0) return '0';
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
  int cx = x, cy = y, t = 0, a = 1, b = 1;
  for (;;) {
    b = 1;
    while (holds(cx - b * dx, cy - b * dy, v)) ++b;
    a = 1;
    while (holds(cx + a * dx, cy + a * dy, v)) ++a;
    if (b == 1 && a == 1) {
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
  const int sb = (b > 1 && a == 1) ? 1 : 0;
  const int sa = (b == 1 && a > 1) ? 1 : 0;
  const int n = a + b + 1;
  std::string forward, reverse;
  for (int i = 0, k = -(b + sb); i < n; ++i, ++k) {
    if (OnBoard(cx + k * dx, cy + k * dy)) forward += CellChar(cells[Index(cx + k * dx, cy + k * dy)], flag, side);
  }
  for (int i = 0, k = a + sa; i < n; ++i, --k) {
    if (OnBoard(cx + k * dx, cy + k * dy)) reverse += CellChar(cells[Index(cx + k * dx, cy + k * dy)], flag, side);
  }
  const std::string forwardTail = forward.empty() ? forward : forward.substr(1);
  const std::string reverseTail = reverse.empty() ? reverse : reverse.substr(1);
  int score = -1;
  if (t != 0) {
    for (std::string_view refused : {"00H0", "00B0", "00HHHB"}) {
      if (forwardTail == refused || reverseTail == refused || forward == refused || reverse == refused) return;
    }
    for (int i = 0; i < 62 && score < 0; ++i) {
      if (forward == PatternTable[i] || reverse == PatternTable[i]) score = i;
    }
  } else {
    for (int i = 0; i < 62 && score < 0; ++i) {
      const std::string_view pattern = PatternTable[i];
      if (forwardTail == pattern || reverseTail == pattern || forward == pattern || reverse == pattern) score = i;
    }
  }
  if (score >= 0) grid[Index(x, y) * 4 + direction] = static_cast<std::uint8_t>(score);
}

bool IsBetterCell(BoardCell cell, BoardCell reference, const ScoreGrid& grid) {
  std::array<int, 4> mine{}, theirs{};
  for (int d = 0; d < 4; ++d) {
    mine[d] = grid[Index(cell.x, cell.y) * 4 + d];
    theirs[d] = grid[Index(reference.x, reference.y) * 4 + d];
  }
  std::sort(mine.begin(), mine.end());
  std::sort(theirs.begin(), theirs.end());
  for (int i = 0; i < 4; ++i) {
    if (mine[i] != theirs[i]) return mine[i] < theirs[i];
  }
  return false;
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

BoardCell ChooseMove(FiveChessEngine& e, std::uint8_t side, Work* work) {
  ClearScoreGrid(e.gridB);
  ScoreAllCells(e.board.data(), side, e.gridB, 1, work);
  ScoreAllCells(e.board.data(), 1 - side, e.gridB, 0, work);
  e.depth = 20;
  int smallest = 256;
  BoardCell cell{0, 0};
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      for (int d = 0; d < 4; ++d) {
        if (e.gridB[Index(x, y) * 4 + d] <= smallest) smallest = e.gridB[Index(x, y) * 4 + d], cell = {x, y};
      }
    }
  }
  if (smallest <= 23) return cell;
  return ThreatSearch(e, side, work);
}

}  // namespace reference
