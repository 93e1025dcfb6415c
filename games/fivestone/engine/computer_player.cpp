// The device's choice of move: the strongest pattern on the board, else the threat search
// with its play-outs. A play-out re-scores `scratch`, so that its simulated stones count.
#include "engine/five_chess_engine.h"
#include "engine/score_board.h"

using namespace fivestone;

namespace {

constexpr std::uint8_t kStrongestPlayed = 23;
constexpr BoardCell kLastResort{7, 7};

BoardCell CellAt(int cell) { return {cell / kSize, cell % kSize}; }

bool InGroupH(std::uint8_t score) { return (score >= 6 && score <= 14) || score == 24 || score == 25; }
bool InGroupB(std::uint8_t score) { return (score >= 15 && score <= 23) || score == 26 || score == 27; }

// The verdict of a play-out step from the reply's four scores; 0 while it goes on.
std::uint8_t Verdict(const std::uint8_t* scores, bool lastStep) {
  int h = 0, b = 0;
  for (int d = 0; d < kDirections; ++d) {
    if (scores[d] <= 2) return 1;
    if (scores[d] <= 5) return 2;
    h += InGroupH(scores[d]);
    b += InGroupB(scores[d]);
  }
  if (h >= 2) return 1;
  if (b >= 2) return 2;
  return lastStep ? 3 : 0;
}

// Alternating best replies from the candidate, on `scratch` and its grids in `scores`.
void PlayOut(FiveChessEngine& engine, ScoreBoard& scores, int candidate, std::uint8_t side) {
  int p = candidate;
  int mover = side & 1;
  for (int step = 1;; ++step) {
    engine.scratch[p] = static_cast<std::int8_t>(mover + 1);
    scores.Place(p, mover + 1);
    const int q = scores.Best(mover);
    const std::uint8_t verdict = Verdict(scores.Scores(mover, q), step >= engine.depth);
    if (verdict != 0) {
      engine.verdicts[candidate] = verdict;
      scores.CopyGrid(mover, engine.gridA);
      return;
    }
    mover ^= 1;
    p = q;
  }
}

// The reference after a scan of the allowed cells in board order, each cell better than the
// reference taking its place; -1 when none did.
template <typename Allowed>
int BestAllowed(const std::uint32_t* keys, int reference, Allowed allowed) {
  int best = -1;
  std::uint32_t bar = keys[reference];
  for (int cell = 0; cell < kCells; ++cell) {
    if (allowed(cell) && keys[cell] < bar) best = cell, bar = keys[cell];
  }
  return best;
}

// ThreatSearch, with the grids of `board` already built.
BoardCell Search(FiveChessEngine& engine, const ScoreBoard& start, std::uint8_t side) {
  engine.ClearVerdicts();
  std::uint32_t keys[kCells];
  for (int cell = 0; cell < kCells; ++cell) keys[cell] = SortedKey(&engine.gridB[cell * kDirections]);
  const auto untried = [&](int cell) { return engine.verdicts[cell] == 0; };
  for (int candidate; (candidate = BestAllowed(keys, CellIndex(0, 1), untried)) >= 0;) {
    engine.scratch = engine.board;
    ScoreBoard scores(start);
    PlayOut(engine, scores, candidate, side);
    if (engine.verdicts[candidate] == 2) return CellAt(candidate);
  }
  int best = BestAllowed(keys, 0, [&](int cell) { return engine.verdicts[cell] != 1; });
  if (best < 0) best = BestAllowed(keys, 0, [](int) { return true; });
  return best < 0 ? kLastResort : CellAt(best);
}

}  // namespace

std::int32_t FiveChessEngine::SearchDepth() const {
  // 20 for level 2, the only level there is.
  return 20;
}

void FiveChessEngine::ClearVerdicts() { verdicts.fill(0); }

BoardCell FiveChessEngine::ChooseMove(std::uint8_t side) {
  // The grid of both passes on the board is the threat search's starting grid too.
  const ScoreBoard start(board.data());
  start.CopyGrid(side & 1, gridB);
  depth = SearchDepth();
  int strongest = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (gridB[slot] <= gridB[strongest]) strongest = slot;
  }
  if (gridB[strongest] <= kStrongestPlayed) return CellAt(strongest / kDirections);
  return Search(*this, start, side);
}

BoardCell FiveChessEngine::ThreatSearch(std::uint8_t side) { return Search(*this, ScoreBoard(board.data()), side); }

void FiveChessEngine::SimulateThreat(BoardCell candidate, std::uint8_t side) {
  ScoreBoard scores(scratch.data());
  PlayOut(*this, scores, CellIndex(candidate.x, candidate.y), side);
}
