/*
 * Puts engines into known positions and turns boards into text for comparing. Text is written row
 * by row, but the board array is stored column by column at x * 15 + y, so each conversion swaps
 * the order.
 */
#include "boards.h"

namespace reference {

void StartGame(FiveChessEngine& engine) {
  engine.SetLevelAndMode();
  engine.state = engine.winner = 0;
  engine.lineX1 = engine.lineX2 = engine.lineY1 = engine.lineY2 = 0;
  engine.boardDC = engine.darkStoneDC = engine.lightStoneDC = engine.maskDC = engine.markerDC = nullptr;
  engine.windowDC = nullptr;
  // 255 marks a direction without a score; lower numbers are better.
  engine.gridA.fill(255);
  engine.gridB.fill(255);
  engine.board.fill(0);
  engine.verdicts.fill(0);
  engine.scratch.fill(0);
  engine.historyCount = 0;
  engine.depth = 0;
  engine.history.fill(MoveHistory{0, 0, 0, 0});
}

FiveChessEngine NewEngine() {
  FiveChessEngine engine;
  StartGame(engine);
  return engine;
}

void Put(FiveChessEngine& engine, std::initializer_list<BoardCell> cells, int value) {
  for (BoardCell cell : cells) engine.board[cell.x * 15 + cell.y] = static_cast<std::int8_t>(value);
}

void LoadBoard(FiveChessEngine& engine, const char* const (&rows)[15]) {
  for (int y = 0; y < 15; ++y) {
    // Any character other than O and X counts as an empty cell.
    for (int x = 0; x < 15; ++x) engine.board[x * 15 + y] = rows[y][x] == 'O' ? 1 : rows[y][x] == 'X' ? 2 : 0;
  }
}

std::string BoardText(const FiveChessEngine& engine) {
  std::string text;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 15; ++x) text += ".OX"[engine.board[x * 15 + y] & 3];
    text += '\n';
  }
  return text;
}

}  // namespace reference
