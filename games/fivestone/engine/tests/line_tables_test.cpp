/*
 * Checks the precomputed line scores against ScoreLine, which works on the cells themselves. A
 * side code holds the eight cells on one side of a scored cell, two bits each, with 3 for off the
 * board. The helpers list all codes a line can have and turn a pair of them back into cells; the
 * tests then compare scores, the reach of each state and the pattern lookup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/line_score.h"
#include "engine/line_tables.h"
#include "engine/pattern_table.h"

namespace {

using namespace fivestone;

// Every code a real line can give: some cells on the board, then only off-board cells.
std::vector<SideCode> RealCodes() {
  std::vector<SideCode> codes;
  for (int onBoard = 0; onBoard <= 8; ++onBoard) {
    int combinations = 1;
    for (int i = 0; i < onBoard; ++i) combinations *= 3;
    for (int n = 0; n < combinations; ++n) {
      SideCode code = 0;
      // The base 3 digits of n are the cells, nearest first. With two cells on the board, n = 5
      // gives 2 and 1, then six times 3: code 0xFFF6.
      for (int i = 0, rest = n; i < 8; ++i, rest /= 3) code |= static_cast<SideCode>((i < onBoard ? rest % 3 : 3) << (2 * i));
      codes.push_back(code);
    }
  }
  return codes;
}

// Nearest cell lowest to nearest cell highest.
SideCode Reversed(SideCode code) {
  SideCode reversed = 0;
  // Cell i moves to place 7 - i, so 0xFFF6 becomes 0x9FFF.
  for (int i = 0; i < 8; ++i) reversed |= static_cast<SideCode>(((code >> (2 * i)) & 3) << (14 - 2 * i));
  return reversed;
}

// The scored cell with `behind` before it and `ahead` after it, each read outward.
int BuildLine(SideCode behind, SideCode ahead, std::int8_t (&line)[17], int& pos) {
  int nb = 0, na = 0;
  std::int8_t b[8], a[8];
  while (nb < 8 && ((behind >> (2 * nb)) & 3) != 3) b[nb] = static_cast<std::int8_t>((behind >> (2 * nb)) & 3), ++nb;
  while (na < 8 && ((ahead >> (2 * na)) & 3) != 3) a[na] = static_cast<std::int8_t>((ahead >> (2 * na)) & 3), ++na;
  // The nearest cell b[0] goes right before the scored one, so this side is written backwards. At
  // most 8 + 1 + 8 cells fill the 17 places.
  for (int i = 0; i < nb; ++i) line[nb - 1 - i] = b[i];
  line[nb] = 0;
  for (int i = 0; i < na; ++i) line[nb + 1 + i] = a[i];
  pos = nb;
  return nb + 1 + na;
}

// Pairing all 9841 codes with each other would take almost 97 million lines. One sample for each
// state is enough for the other side, as every code also takes its turn on the varied side, both
// behind and ahead.
TEST(LineTables, EveryRealSideScoresAsItsClassAgainstEveryStateOfTheOtherSide) {
  const LineTables& tables = Tables();
  const std::vector<SideCode> codes = RealCodes();
  std::vector<SideCode> samples(kSideStates);
  std::vector<bool> seen(kSideStates);
  for (SideCode code : codes) {
    if (!seen[SideState(code)]) seen[SideState(code)] = true, samples[SideState(code)] = code;
  }
  for (int state = 0; state < kSideStates; ++state) ASSERT_TRUE(seen[state]) << "state " << state << " never occurs";
  int wrong = 0;
  for (bool varyBehind : {true, false}) {
    for (SideCode code : codes) {
      for (SideCode sample : samples) {
        const SideCode behind = varyBehind ? code : sample, ahead = varyBehind ? sample : code;
        std::int8_t line[17];
        int pos;
        const int length = BuildLine(behind, ahead, line, pos);
        // The slot lookup takes the side behind with its nearest cell highest, the side ahead with
        // it lowest.
        const auto& pass = tables.pass[SlotIndex(tables, Reversed(behind), ahead)];
        for (int side = 0; side < 2; ++side) {
          for (int flag = 0; flag < 2; ++flag) {
            // Every mismatch is counted, but only the first five are reported.
            if (pass[side][flag] != ScoreLine(line, length, pos, side + 1, flag) && ++wrong <= 5) {
              ADD_FAILURE() << "behind " << behind << " ahead " << ahead << " side " << side << " flag " << flag;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(LineTables, ACellBeyondTheReachOfAStateDoesNotChangeIt) {
  for (SideCode code : RealCodes()) {
    const int state = SideState(code);
    // Stops at the first off-board cell, because a code with a board cell beyond one is not real.
    for (int i = StateReach(state); i < 8 && ((code >> (2 * i)) & 3) != 3; ++i) {
      for (int value = 0; value < 3; ++value) {
        const SideCode changed = static_cast<SideCode>((code & ~(3 << (2 * i))) | value << (2 * i));
        ASSERT_EQ(SideState(changed), state) << "code " << code << " cell " << i;
      }
    }
  }
}

TEST(PatternIndex, GivesTheLowestIndexOfAWindowAndNoneForOtherWindows) {
  const struct {
    const char* window;
    int index;
  } cases[] = {
      {"0HHHHH0", 0}, {"0HH0HB", 31}, {"0H0HHB", 32}, {"0BB0BH", 40}, {"0B0BBH", 41}, {"HB0BH", 61}, {"00B0", 47},
      {"00H", 255},   {"", 255},      {"0HHHHH0H", 255}, {"HHHHHH", 255},
  };
  for (const auto& c : cases) EXPECT_EQ(PatternIndex(WindowKey(c.window)), c.index) << c.window;
  // Not an equality, because a window that the table lists twice gives its first index.
  for (int i = 0; i < kPatternCount; ++i) EXPECT_LE(PatternIndex(WindowKey(PatternTable[i])), i) << PatternTable[i];
}

}  // namespace
