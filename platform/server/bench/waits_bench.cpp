// Waits and timers leaving out of the middle of many: what 20,000 event waits with a time-out,
// queued behind 20,000 earlier ones, cost the server when their times run out.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/server.h"
#include "objects/event_table.h"

namespace {

constexpr int kEarlier = 20000;
constexpr int kLater = 20000;

// The timers of the later waits are cancelled one by one, the earlier ones' stay.
void BM_CancelTimersBehindOthers(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    devsim::server::Server server("/nonexistent");
    for (int i = 0; i < kEarlier; ++i) server.At(1'000'000'000, [] {});
    std::vector<std::uint64_t> later;
    later.reserve(kLater);
    for (int i = 0; i < kLater; ++i) later.push_back(server.At(1'000'000'000 + 1 + i, [] {}));
    state.ResumeTiming();
    for (std::uint64_t timer : later) server.Cancel(timer);
  }
}
BENCHMARK(BM_CancelTimersBehindOthers)->Unit(benchmark::kMillisecond);

// The later waiters of one event leave as their times run out.
void BM_ForgetWaitsBehindOthers(benchmark::State& state) {
  using devsim::server::objects::EventTable;
  using devsim::server::objects::Waiter;
  for (auto _ : state) {
    state.PauseTiming();
    EventTable table;
    const std::uint32_t event = table.Create(1, false, false, u"").id;
    std::uint64_t token = 1;
    for (int i = 0; i < kEarlier; ++i) table.Wait(event, Waiter{1, token++}, true);
    const std::uint64_t first_later = token;
    for (int i = 0; i < kLater; ++i) table.Wait(event, Waiter{2, token++}, true);
    state.ResumeTiming();
    for (std::uint64_t t = first_later; t < token; ++t) benchmark::DoNotOptimize(table.Forget(event, t));
  }
}
BENCHMARK(BM_ForgetWaitsBehindOthers)->Unit(benchmark::kMillisecond);

}  // namespace
