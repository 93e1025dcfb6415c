/*
 * Plays a seeded random user (stone 2, side 1) against the given answer (stone 1, side 0), each
 * round filling a random empty cell and then asking for the reply.
 */
#include "self_play.h"

#include <random>

#include "boards.h"

namespace reference {

void PlaySelfPlayGame(std::uint32_t seed, const std::function<BoardCell(FiveChessEngine&)>& answer) {
  std::mt19937 random(seed);
  FiveChessEngine engine = NewEngine();
  for (;;) {
    int empty[225], count = 0;
    for (int cell = 0; cell < 225; ++cell) {
      if (engine.board[cell] == 0) empty[count++] = cell;
    }
    if (count == 0) return;
    const int user = empty[std::uniform_int_distribution<int>(0, count - 1)(random)];
    engine.board[user] = 2;
    engine.PushHistory(user / 15, user % 15, 1);
    if (engine.CheckFive(1, user / 15, user % 15)) return;
    const BoardCell device = answer(engine);
    // The loop still ends, as the user fills one empty cell each round.
    if (engine.board[device.x * 15 + device.y] != 0) continue;  // the device passes
    engine.board[device.x * 15 + device.y] = 1;
    engine.PushHistory(device.x, device.y, 0);
    if (engine.CheckFive(0, device.x, device.y)) return;
  }
}

}  // namespace reference
