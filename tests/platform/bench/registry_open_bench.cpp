// Opening a key that exists, as the shell does on every paint (create, then close), beside a
// value query of that key, which always goes to the server.
#include <benchmark/benchmark.h>
#include <ce/registry.h>

#include "bench_device.h"

namespace {

constexpr const WCHAR* kKey = u"RoRirovove\\LanguageReg";

bool MakeKey(benchmark::State& state) {
  platform_bench::BenchDevice();
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, 0, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    state.SkipWithError("no registry");
    return false;
  }
  RegCloseKey(key);
  return true;
}

void BM_RegCreateExistingKeyAndClose(benchmark::State& state) {
  if (!MakeKey(state)) return;
  for (auto _ : state) {
    HKEY key = nullptr;
    DWORD how = 0;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, 0, nullptr, &key, &how) != ERROR_SUCCESS ||
        how != REG_OPENED_EXISTING_KEY) {
      state.SkipWithError("the key did not open as existing");
      return;
    }
    RegCloseKey(key);
  }
}
BENCHMARK(BM_RegCreateExistingKeyAndClose);

void BM_RegQueryMissingValue(benchmark::State& state) {
  if (!MakeKey(state)) return;
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, 0, &key);
  for (auto _ : state) {
    DWORD size = 0;
    benchmark::DoNotOptimize(RegQueryValueExW(key, u"NoSuchValue", nullptr, nullptr, nullptr, &size));
  }
  RegCloseKey(key);
}
BENCHMARK(BM_RegQueryMissingValue);

}  // namespace
