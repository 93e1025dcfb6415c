// ReadParam of one small slot, as the shell reads its language on every paint: an open of the
// store without sharing, its size, a seek, two reads and the close.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "ce_testing/temp_device_root.h"
#include "shared/param_store.h"

namespace {

void BM_ReadParam(benchmark::State& state) {
  // Other benchmarks of this binary keep a device root of their own in DEVSIM_ROOT.
  const char* outer = std::getenv("DEVSIM_ROOT");
  const std::string kept = outer ? outer : "";
  {
    ce::testing::TempDeviceRoot root;
    root.Put("NandFlash/config.txt", std::string(ParamSlots[PARAM_SLOT_COUNT - 1].offset + 10, '\0'));
    const DWORD language = 3;
    if (!WriteParam(PARAM_LANGUAGE, &language, sizeof language)) state.SkipWithError("write failed");
    for (auto _ : state) {
      DWORD value = 0, len = 0;
      if (!ReadParam(PARAM_LANGUAGE, &value, sizeof value, &len) || value != language) {
        state.SkipWithError("read failed");
        break;
      }
    }
  }
  if (outer) setenv("DEVSIM_ROOT", kept.c_str(), 1);
}
BENCHMARK(BM_ReadParam)->Unit(benchmark::kMicrosecond);

}  // namespace
