// The rules that draw nothing: level and mode, the move history and the five-in-a-row test.
#include "engine/five_chess_engine.h"

using namespace fivestone;

FiveChessEngine::~FiveChessEngine() = default;

void FiveChessEngine::SetLevelAndMode() {
  level = 2;
  mode = 0;
}

bool FiveChessEngine::HasHistory() const { return historyCount > 0; }

void FiveChessEngine::PushHistory(std::int32_t x, std::int32_t y, std::uint8_t side) {
  // Every live record is a stone on the board, so a full history can only come from a caller
  // that broke that rule; the record is not written past the array.
  if (historyCount < 0 || historyCount >= kCells) return;
  history[historyCount] = MoveHistory{1, side, x, y};
  ++historyCount;
}

bool FiveChessEngine::CheckFive(std::uint8_t side, std::int32_t x, std::int32_t y) {
  const int value = side + 1;
  int run[kDirections] = {};
  int start[kDirections] = {};
  for (int l = -5; l <= 5; ++l) {
    for (int d = 0; d < kDirections; ++d) {
      // Wide arithmetic: the coordinates may be any numbers.
      const long long cx = static_cast<long long>(x) + l * kDx[d];
      const long long cy = static_cast<long long>(y) + l * kDy[d];
      if (!OnBoard(cx, cy) || board[CellIndex(static_cast<int>(cx), static_cast<int>(cy))] != value) {
        run[d] = 0;
        continue;
      }
      if (++run[d] == 1) start[d] = l;
      if (run[d] == 5) {
        winner = value;
        lineX1 = x + start[d] * kDx[d];
        lineY1 = y + start[d] * kDy[d];
        lineX2 = lineX1 + 5 * kDx[d];
        lineY2 = lineY1 + 5 * kDy[d];
        return true;
      }
    }
  }
  return false;
}
