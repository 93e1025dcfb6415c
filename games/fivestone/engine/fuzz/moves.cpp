// Any bytes as a game. With the first byte even: moves with any coordinates, played by the
// rules of PlayMove straight on the board (the window's drawing is not part of it), the
// device answering each; every move also goes to CheckFive and ScoreCellLine as it stands.
// With the first byte odd: any board of empty cells and stones, whose answer for either side
// must be the literal steps' one, answer and arrays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "reference/boards.h"
#include "reference/difference.h"

namespace {

bool OnTheBoard(BoardCell cell) { return cell.x >= 0 && cell.x < 15 && cell.y >= 0 && cell.y < 15; }

void Check(bool holds) {
  if (!holds) std::abort();
}

void PlayMoves(FiveChessEngine& engine, const std::uint8_t* data, std::size_t size) {
  ScoreGrid grid;
  grid.fill(255);
  for (std::size_t at = 0; at + 9 <= size; at += 9) {
    std::int32_t x, y;
    std::memcpy(&x, data + at, 4);
    std::memcpy(&y, data + at + 4, 4);
    const std::uint8_t extra = data[at + 8];
    static_cast<void>(engine.CheckFive(extra & 1, x, y));
    engine.ScoreCellLine(x, y, extra & 1, grid, extra >> 1, extra >> 7);
    if (!OnTheBoard({x, y}) || engine.state == -1 || engine.board[x * 15 + y] != 0) continue;
    engine.board[x * 15 + y] = 2;
    engine.PushHistory(x, y, 1);
    if (engine.CheckFive(1, x, y)) {
      engine.state = -1;
      continue;
    }
    const BoardCell answer = engine.ChooseMove(0);
    Check(OnTheBoard(answer));
    if (engine.board[answer.x * 15 + answer.y] != 0) continue;
    engine.board[answer.x * 15 + answer.y] = 1;
    engine.PushHistory(answer.x, answer.y, 0);
    if (engine.CheckFive(0, answer.x, answer.y)) engine.state = -1;
  }
  Check(engine.historyCount >= 0 && engine.historyCount <= 225);
}

void AnswerBoard(FiveChessEngine& engine, const std::uint8_t* data, std::size_t size) {
  for (int cell = 0; cell < 225; ++cell) {
    const std::size_t bit = 2 * static_cast<std::size_t>(cell);
    const int value = bit / 8 < size ? (data[bit / 8] >> (bit % 8)) & 3 : 0;
    engine.board[cell] = static_cast<std::int8_t>(value == 3 ? 0 : value);
  }
  static reference::LineMemo memo;
  BoardCell answer;
  const std::uint8_t side = size > 57 ? data[57] & 1 : 0;
  Check(reference::DifferenceFromLiteral(engine, side, answer, &memo).empty());
  Check(OnTheBoard(answer));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FiveChessEngine engine = reference::NewEngine();
  if (data[0] & 1) {
    AnswerBoard(engine, data + 1, size - 1);
  } else {
    PlayMoves(engine, data + 1, size - 1);
  }
  return 0;
}
