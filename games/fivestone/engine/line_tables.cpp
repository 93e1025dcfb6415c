#include "engine/line_tables.h"

#include "engine/line_score.h"

namespace fivestone {
namespace {

SideCode Reversed(SideCode code) {
  SideCode reversed = 0;
  for (int i = 0; i < kSideCells; ++i) reversed |= static_cast<SideCode>(((code >> (2 * i)) & 3) << (2 * (kSideCells - 1 - i)));
  return reversed;
}

// Cells of a side up to the first one off the board; returns how many.
int OnBoardCells(SideCode code, std::int8_t (&out)[kSideCells]) {
  int n = 0;
  while (n < kSideCells && ((code >> (2 * n)) & 3) != kOffBoard) {
    out[n] = static_cast<std::int8_t>((code >> (2 * n)) & 3);
    ++n;
  }
  return n;
}

// Scores of both sides and flags for every pair of states: [behind][ahead][side][flag].
using StatePasses = std::uint8_t[kSideStates][kSideStates][2][2];

void ScoreStatePairs(StatePasses& passes) {
  // One code of each state stands for all of them.
  SideCode sample[kSideStates] = {};
  bool seen[kSideStates] = {};
  for (int code = 0; code < (1 << 16); ++code) {
    const int state = SideState(static_cast<SideCode>(code));
    if (!seen[state]) seen[state] = true, sample[state] = static_cast<SideCode>(code);
  }
  for (int b = 0; b < kSideStates; ++b) {
    std::int8_t behind[kSideCells], ahead[kSideCells];
    const int nb = OnBoardCells(sample[b], behind);
    for (int a = 0; a < kSideStates; ++a) {
      const int na = OnBoardCells(sample[a], ahead);
      std::int8_t line[2 * kSideCells + 1];
      for (int i = 0; i < nb; ++i) line[nb - 1 - i] = behind[i];
      line[nb] = 0;
      for (int i = 0; i < na; ++i) line[nb + 1 + i] = ahead[i];
      for (int side = 0; side < 2; ++side) {
        for (int flag = 0; flag < 2; ++flag) passes[b][a][side][flag] = ScoreLine(line, nb + 1 + na, nb, side + 1, flag);
      }
    }
  }
}

// Numbers the states so that two states share a number exactly when `same` holds for them;
// returns how many numbers there are.
template <typename Same>
int Classify(std::uint8_t (&classOf)[kSideStates], Same same) {
  int representative[kSideStates];
  int classes = 0;
  for (int state = 0; state < kSideStates; ++state) {
    int c = 0;
    while (c < classes && !same(representative[c], state)) ++c;
    if (c == classes) representative[classes++] = state;
    classOf[state] = static_cast<std::uint8_t>(c);
  }
  return classes;
}

// Whether two states of the side behind (or ahead) score alike against every state of the
// other side.
bool Alike(const StatePasses& passes, int x, int y, bool behind) {
  for (int other = 0; other < kSideStates; ++other) {
    const auto& px = behind ? passes[x][other] : passes[other][x];
    const auto& py = behind ? passes[y][other] : passes[other][y];
    for (int side = 0; side < 2; ++side) {
      for (int flag = 0; flag < 2; ++flag) {
        if (px[side][flag] != py[side][flag]) return false;
      }
    }
  }
  return true;
}

// The two steps of a class lookup: near bytes that give the same class for every far byte
// share a part class. nearShift is where the near byte lies in the code.
void SplitNearFar(const std::uint8_t (&classOf)[1 << 16], int nearShift, std::uint8_t (&near)[256],
                  std::uint8_t (&far)[256][256]) {
  const auto classAt = [&](int nearByte, int farByte) { return classOf[nearByte << nearShift | farByte << (8 - nearShift)]; };
  int representative[256];
  int parts = 0;
  for (int n = 0; n < 256; ++n) {
    int part = 0;
    for (; part < parts; ++part) {
      int f = 0;
      while (f < 256 && classAt(representative[part], f) == classAt(n, f)) ++f;
      if (f == 256) break;
    }
    if (part == parts) {
      representative[parts++] = n;
      for (int f = 0; f < 256; ++f) far[part][f] = classAt(n, f);
    }
    near[n] = static_cast<std::uint8_t>(part);
  }
}

struct TableBuilder : LineTables {
  TableBuilder() {
    static StatePasses passes;
    ScoreStatePairs(passes);
    std::uint8_t behindOf[kSideStates], aheadOf[kSideStates];
    behindClasses = Classify(behindOf, [&](int x, int y) { return Alike(passes, x, y, true); });
    aheadClasses = Classify(aheadOf, [&](int x, int y) { return Alike(passes, x, y, false); });
    static std::uint8_t aheadClass[1 << 16], behindClass[1 << 16];
    for (int code = 0; code < (1 << 16); ++code) {
      const int state = SideState(static_cast<SideCode>(code));
      aheadClass[code] = aheadOf[state];
      behindClass[Reversed(static_cast<SideCode>(code))] = behindOf[state];
    }
    SplitNearFar(aheadClass, 0, aheadNear, aheadFar);
    SplitNearFar(behindClass, 8, behindNear, behindFar);
    for (int c = 0; c < kSideStates; ++c) behindReach[c] = aheadReach[c] = 0;
    for (int state = 0; state < kSideStates; ++state) {
      const auto reach = static_cast<std::uint8_t>(StateReach(state));
      if (reach > behindReach[behindOf[state]]) behindReach[behindOf[state]] = reach;
      if (reach > aheadReach[aheadOf[state]]) aheadReach[aheadOf[state]] = reach;
    }
    for (int b = 0; b < kSideStates; ++b) {
      for (int a = 0; a < kSideStates; ++a) {
        const int slot = behindOf[b] * aheadClasses + aheadOf[a];
        for (int side = 0; side < 2; ++side) {
          for (int flag = 0; flag < 2; ++flag) pass[slot][side][flag] = passes[b][a][side][flag];
        }
        const auto grid = [&](int side) {
          const std::uint8_t opponent = pass[slot][side ^ 1][0];
          return opponent != 255 ? opponent : pass[slot][side][1];
        };
        combined[slot] = static_cast<std::uint16_t>(grid(0) | grid(1) << 8);
      }
    }
  }
};

}  // namespace

const LineTables& Tables() {
  static const TableBuilder tables;
  return tables;
}

namespace {
// Building takes milliseconds: at load time, not in the first answer.
[[maybe_unused]] const LineTables& builtAtLoad = Tables();
}  // namespace

}  // namespace fivestone
