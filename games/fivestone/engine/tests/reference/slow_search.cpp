/*
 * Finds costly positions by hill climbing. Forty self-play games supply every position the device
 * had to answer, each weighed by the verdicts its answer leaves, and the heaviest are then changed
 * one cell at a time, each on its own copy.
 */
#include "slow_search.h"

#include <algorithm>
#include <random>

#include "self_play.h"

namespace reference {
namespace {

bool HoldsAFive(FiveChessEngine& engine) {
  for (int cell = 0; cell < 225; ++cell) {
    if (engine.board[cell] != 0 && engine.CheckFive(static_cast<std::uint8_t>(engine.board[cell] - 1), cell / 15, cell % 15)) {
      return true;
    }
  }
  return false;
}

}  // namespace

int PlayOutWork(const FiveChessEngine& position) {
  FiveChessEngine engine = position;
  engine.verdicts.fill(0);
  engine.ChooseMove(0);
  int work = 0;
  // Two candidates with verdict 3 and one with verdict 1 give 2 * 20 + 1 = 41.
  for (std::uint8_t verdict : engine.verdicts) work += verdict == 3 ? 20 : verdict != 0 ? 1 : 0;
  return work;
}

std::vector<FiveChessEngine> SlowPositions(std::uint32_t seed, int count, int changes) {
  std::vector<std::pair<int, FiveChessEngine>> starts;
  for (std::uint32_t game = 0; game < 40; ++game) {
    PlaySelfPlayGame(seed * 1000 + game, [&](FiveChessEngine& engine) {
      starts.emplace_back(PlayOutWork(engine), engine);
      return engine.ChooseMove(0);
    });
  }
  // Stable, so positions of equal work keep the order they were played in.
  std::stable_sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::mt19937 random(seed);
  std::vector<FiveChessEngine> found;
  for (int i = 0; i < count && i < static_cast<int>(starts.size()); ++i) {
    FiveChessEngine position = starts[i].second;
    int work = starts[i].first;
    for (int change = 0; change < changes; ++change) {
      FiveChessEngine next = position;
      next.board[random() % 225] = static_cast<std::int8_t>(random() % 3);
      if (HoldsAFive(next)) continue;
      const int nextWork = PlayOutWork(next);
      // A tie is kept too, so the search can move on across positions of equal work.
      if (nextWork >= work) position = next, work = nextWork;
    }
    found.push_back(position);
  }
  return found;
}

}  // namespace reference
