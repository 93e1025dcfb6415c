/*
 * Scores one cell along one line by spelling the cells around it as letters and looking them up in
 * the pattern table. ScoreLine finds the side's stones next to the cell, or next to a neighbour,
 * reads a window around them in both directions and returns the lowest index found.
 */
#include "engine/line_score.h"

#include "engine/pattern_table.h"

namespace fivestone {
namespace {

// A window being built letter by letter; past kLongestWindow letters it can match nothing,
// so only its length is kept.
struct Window {
  std::uint32_t key = 0;
  int length = 0;

  void Add(std::uint32_t letter) {
    if (length < kLongestWindow) key |= letter << (2 * length);
    ++length;
  }
  // The 1 bit above the last letter keeps windows of different lengths apart: three letters set
  // bit 6. A window that is too long gives 0.
  std::uint32_t Whole() const { return length <= kLongestWindow ? key | 1u << (2 * length) : 0; }
  // Without its first letter.
  std::uint32_t Tail() const { return length <= kLongestWindow && length > 0 ? Whole() >> 2 : 0; }
};

constexpr std::uint32_t kRefusedAfterMove[] = {WindowKey("00H0"), WindowKey("00B0"), WindowKey("00HHHB")};

std::uint8_t Lowest(std::uint8_t a, std::uint8_t b) { return a < b ? a : b; }

}  // namespace

std::uint8_t ScoreLine(const std::int8_t* line, int length, int pos, int own, int flag) {
  const auto holds = [&](int i, int value) { return i >= 0 && i < length && line[i] == value; };
  const std::uint32_t ownLetter = flag ? kLetterH : kLetterB;
  const std::uint32_t otherLetter = flag ? kLetterB : kLetterH;

  // Counting, and moving to the next cell ahead or the cell behind when no stone of the side
  // touches the current one.
  int c = pos, moves = 0, behind, ahead;
  for (;;) {
    behind = 1;
    while (holds(c - behind, own)) ++behind;
    ahead = 1;
    while (holds(c + ahead, own)) ++ahead;
    if (behind > 1 || ahead > 1) break;
    // With pos 5, cell 6 empty and an own stone on 7, the first pass finds nothing and the second
    // counts from 6.
    if (moves == 0 && holds(c + 1, 0)) {
      c += 1;
    } else if (moves == 1 && holds(pos - 1, 0)) {
      c = pos - 1;
    } else {
      return 255;
    }
    ++moves;
  }

  // With stones on one side only, the window read from that side starts one cell further out. For
  // behind 3 and ahead 1, n is 5: forward covers offsets -4 to 0, reverse 1 down to -3.
  const int shiftBehind = behind > 1 && ahead == 1;
  const int shiftAhead = behind == 1 && ahead > 1;
  const int n = ahead + behind + 1;
  Window forward, reverse;
  for (int k = -(behind + shiftBehind), i = 0; i < n; ++k, ++i) {
    if (c + k < 0 || c + k >= length) continue;
    const int value = line[c + k];
    forward.Add(value == 0 ? kLetterEmpty : value == own ? ownLetter : otherLetter);
  }
  for (int k = ahead + shiftAhead, i = 0; i < n; --k, ++i) {
    if (c + k < 0 || c + k >= length) continue;
    const int value = line[c + k];
    reverse.Add(value == 0 ? kLetterEmpty : value == own ? ownLetter : otherLetter);
  }

  // After a move the shorter windows can only refuse the cell, never score it.
  if (moves != 0) {
    for (std::uint32_t refused : kRefusedAfterMove) {
      if (forward.Tail() == refused || reverse.Tail() == refused || forward.Whole() == refused ||
          reverse.Whole() == refused) {
        return 255;
      }
    }
    return Lowest(PatternIndex(forward.Whole()), PatternIndex(reverse.Whole()));
  }
  return Lowest(Lowest(PatternIndex(forward.Tail()), PatternIndex(reverse.Tail())),
                Lowest(PatternIndex(forward.Whole()), PatternIndex(reverse.Whole())));
}

}  // namespace fivestone
