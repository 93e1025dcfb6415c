// ChooseMove against the literal steps on the same positions: those of seeded self-play games
// and positions searched for being slow. Each position's time is the best of its runs, so
// that the machine's other work does not count; the counters give the median and the
// maximum over the positions, in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "reference/literal_player.h"
#include "reference/self_play.h"
#include "reference/slow_search.h"

namespace {

// The static local is filled on the first call, before a benchmark starts its clock, and both
// self-play benchmarks then share the same positions.
const std::vector<FiveChessEngine>& SelfPlayPositions() {
  static const std::vector<FiveChessEngine> positions = [] {
    std::vector<FiveChessEngine> found;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      reference::PlaySelfPlayGame(seed, [&](FiveChessEngine& engine) {
        // Copied before the answer, because ChooseMove writes to the engine's grids and depth.
        found.push_back(engine);
        return engine.ChooseMove(0);
      });
    }
    return found;
  }();
  return positions;
}

const std::vector<FiveChessEngine>& SlowPositions() {
  static const std::vector<FiveChessEngine> positions = reference::SlowPositions(1, 6, 1500);
  return positions;
}

template <typename Answer>
void EveryPosition(benchmark::State& state, const std::vector<FiveChessEngine>& positions, Answer answer) {
  // The largest double lets the first run of each position replace it.
  std::vector<double> best(positions.size(), std::numeric_limits<double>::max());
  for (auto _ : state) {
    double total = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      // A fresh copy for every run, taken before the clock starts, keeps one answer's writes out
      // of the next run and the copying out of the time.
      FiveChessEngine engine = positions[i];
      const auto start = std::chrono::steady_clock::now();
      const BoardCell cell = answer(engine);
      const auto end = std::chrono::steady_clock::now();
      // Without this the compiler could drop a call whose result is unused.
      benchmark::DoNotOptimize(cell);
      const double seconds = std::chrono::duration<double>(end - start).count();
      best[i] = std::min(best[i], seconds);
      total += seconds;
    }
    // Only the summed answer times reach the library, which reads them because every benchmark
    // below is registered with UseManualTime.
    state.SetIterationTime(total);
  }
  // Sorted for the median and the maximum, so there must be at least one position. An even count
  // gives the upper middle: of 4 times, index 2.
  std::sort(best.begin(), best.end());
  state.counters["positions"] = static_cast<double>(best.size());
  state.counters["median_us"] = best[best.size() / 2] * 1e6;
  state.counters["max_us"] = best.back() * 1e6;
}

BoardCell Fast(FiveChessEngine& engine) { return engine.ChooseMove(0); }
BoardCell Literal(FiveChessEngine& engine) { return reference::ChooseMove(engine, 0); }

void BM_SelfPlayFast(benchmark::State& state) { EveryPosition(state, SelfPlayPositions(), Fast); }
void BM_SelfPlayLiteral(benchmark::State& state) { EveryPosition(state, SelfPlayPositions(), Literal); }
void BM_SlowFast(benchmark::State& state) { EveryPosition(state, SlowPositions(), Fast); }
void BM_SlowLiteral(benchmark::State& state) { EveryPosition(state, SlowPositions(), Literal); }

// The fast player's best is taken over 20 runs here and 50 on the slow positions, the literal
// player's over a single one.
BENCHMARK(BM_SelfPlayFast)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfPlayLiteral)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlowFast)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlowLiteral)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
