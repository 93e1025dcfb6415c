// On a booted device: a dialog of 30 controls from DoModal to its first complete paint (in
// this process, which is a program of the device), against a program start that paints one
// window (the probe with "--one-window", from its start to its end).
#include <benchmark/benchmark.h>

#include "classlib/afx.h"
#include "bench_device.h"
#include "probe/probe_key.h"

namespace {

constexpr UINT kCrowdTemplate = 104;
constexpr WPARAM kLastControl = 1030;
constexpr char kProbePath[] = "\\Windows\\classlib_probe.exe";

// Ends once its last control has painted: the controls paint after their dialog, in order.
class CCrowdDlg : public CDialog {
 public:
  CCrowdDlg() : CDialog(kCrowdTemplate) {}

 protected:
  afx_msg LRESULT OnKeyPainted(WPARAM id, LPARAM) {
    if (id == kLastControl) EndDialog(IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCrowdDlg, CDialog)
  ON_MESSAGE(probe::kProbeKeyPainted, OnKeyPainted)
END_MESSAGE_MAP()

void BM_DialogOfThirtyControlsToItsFirstPaint(benchmark::State& state) {
  platform_bench::BenchDevice();
  probe::RegisterProbeKey();
  for (auto _ : state) {
    CCrowdDlg dialog;
    if (dialog.DoModal() != IDOK) {
      state.SkipWithError("the dialog did not come up");
      return;
    }
    platform_bench::PumpPending();
  }
}
BENCHMARK(BM_DialogOfThirtyControlsToItsFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ProgramStartPaintingOneWindow(benchmark::State& state) {
  auto& device = platform_bench::BenchDevice();
  std::string error;
  static bool installed = device.Install(devsim::scenario::Device::Binary("classlib_probe"), kProbePath, &error);
  if (!installed) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    auto program = device.Start(kProbePath, "--one-window", &error);
    if (!program || device.WaitExit(*program) != 0u) {
      state.SkipWithError("the probe did not run");
      return;
    }
  }
}
BENCHMARK(BM_ProgramStartPaintingOneWindow)->Unit(benchmark::kMillisecond);

}  // namespace
