// A game's course: a new game, the user's move with the device's answer, taking moves back,
// and the placing of stones, each drawn or wiped on the window as it changes the board.
#include "engine/board_drawing.h"

using namespace fivestone;

namespace {

constexpr std::int32_t kOver = -1;

bool Place(FiveChessEngine& engine, std::int32_t x, std::int32_t y, bool dark) {
  if (!engine.bound || !OnBoard(x, y) || engine.board[CellIndex(x, y)] != 0) return false;
  engine.board[CellIndex(x, y)] = dark ? 2 : 1;
  engine.DrawStone(x, y, dark);
  return true;
}

// The last live record back off the board and the window.
void TakeBack(FiveChessEngine& engine) {
  MoveHistory& record = engine.history[--engine.historyCount];
  // Records come only from moves on the board; one that is not is not wiped anywhere.
  if (OnBoard(record.x, record.y)) {
    engine.board[CellIndex(record.x, record.y)] = 0;
    WipeStone(engine, record.x, record.y);
  }
  record.used = 0;
}

}  // namespace

void FiveChessEngine::NewGame() {
  if (!bound) return;
  board.fill(0);
  gridA.fill(kNoScore);
  gridB.fill(kNoScore);
  for (MoveHistory& record : history) record.used = 0;
  DrawBoardPicture(*this);
  state = 0;
  winner = 0;
  historyCount = 0;
}

bool FiveChessEngine::PlaceDarkStone(std::int32_t x, std::int32_t y) { return Place(*this, x, y, true); }

bool FiveChessEngine::PlaceLightStone(std::int32_t x, std::int32_t y) { return Place(*this, x, y, false); }

bool FiveChessEngine::PlayMove(std::int32_t x, std::int32_t y) {
  if (!OnBoard(x, y)) return false;
  if (state == kOver) return false;
  if (!PlaceDarkStone(x, y)) return false;
  PushHistory(x, y, 1);
  if (CheckFive(1, x, y)) {
    state = kOver;
    return true;
  }
  const BoardCell answer = ChooseMove(0);
  // Only the last fallback can name a taken cell: the device then passes.
  if (PlaceLightStone(answer.x, answer.y)) {
    PushHistory(answer.x, answer.y, 0);
    if (CheckFive(0, answer.x, answer.y)) state = kOver;
  }
  return true;
}

std::int32_t FiveChessEngine::UndoMove() {
  if (historyCount <= 0) return 0;
  TakeBack(*this);
  if (historyCount > 0) TakeBack(*this);
  if (winner != 0) {
    winner = 0;
    RedrawBoard();
  }
  return 0;
}
