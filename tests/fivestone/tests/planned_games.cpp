/*
 * Plays whole games in memory, the engine choosing for both sides after a short random opening,
 * and records each exchange until the wanted side makes five. On the board 2 is a user's stone and
 * 1 a device's, while the engine's calls take 1 for the user and 0 for the device. An abandoned
 * game comes back with winner 0, so the search over seeds passes on to the next one.
 */
#include "planned_games.h"

#include <random>

#include "reference/boards.h"

namespace fivestone_scenario {
namespace {

constexpr int kRandomOpening = 3;

int Sign(int v) { return (v > 0) - (v < 0); }

// One game as PlayMove plays it; empty when it ends on a full board.
PlannedGame PlayGame(std::uint32_t seed) {
  std::mt19937 random(seed);
  FiveChessEngine engine = reference::NewEngine();
  PlannedGame game;
  // 225 cells give the user at most 113 turns and the device 112.
  for (int turn = 0; turn < 113; ++turn) {
    BoardCell user{0, 0};
    if (turn < kRandomOpening) {
      do {
        // Keeps the opening in columns and rows 4 to 10, the middle of the board.
        user = {4 + static_cast<int>(random() % 7), 4 + static_cast<int>(random() % 7)};
      } while (engine.board[fivestone::CellIndex(user.x, user.y)] != 0);
    } else {
      user = engine.ChooseMove(1);
      if (engine.board[fivestone::CellIndex(user.x, user.y)] != 0) return {};
    }
    engine.board[fivestone::CellIndex(user.x, user.y)] = 2;
    engine.PushHistory(user.x, user.y, 1);
    Exchange exchange{user, {-1, -1}};
    bool five = engine.CheckFive(1, user.x, user.y);
    if (!five) {
      exchange.device = engine.ChooseMove(0);
      const int at = fivestone::CellIndex(exchange.device.x, exchange.device.y);
      if (engine.board[at] != 0) return {};
      engine.board[at] = 1;
      engine.PushHistory(exchange.device.x, exchange.device.y, 0);
      five = engine.CheckFive(0, exchange.device.x, exchange.device.y);
    }
    game.moves.push_back(exchange);
    if (five) {
      game.winner = engine.winner;
      game.lineStart = {engine.lineX1, engine.lineY1};
      // Ends {3, 7} and {7, 7} give the step {1, 0}.
      game.lineStep = {Sign(engine.lineX2 - engine.lineX1), Sign(engine.lineY2 - engine.lineY1)};
      return game;
    }
  }
  return {};
}

}  // namespace

PlannedGame PlanGameWonBy(std::int32_t winner) {
  for (std::uint32_t seed = 1; seed < 1000; ++seed) {
    PlannedGame game = PlayGame(seed);
    if (game.winner == winner) return game;
  }
  return {};
}

}  // namespace fivestone_scenario
