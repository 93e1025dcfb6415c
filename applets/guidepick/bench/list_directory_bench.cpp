// The browser's listing of a folder of 2,000 programs and folders, from the enumeration to the
// list's first paint, against the bare enumeration of the same folder, on a real device
// server: this process plays the browser with the program's own class and resources.
#include <benchmark/benchmark.h>

#include <ce/ce.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "browser/exe_browser_dlg.h"
#include "fixture/device.h"
#include "page/navi_skin.h"
#include "resource_ids.h"

namespace {

constexpr int kEntries = 2000;
constexpr char16_t kFolder[] = u"\\FLASHDISK\\many\\";

struct BrowserOnDevice {
  devsim::scenario::Device device;
  std::unique_ptr<CExeBrowserDlg> browser;
};

void BringUp(BrowserOnDevice& s) {
  std::string error;
  if (!s.device.Boot({devsim::scenario::BootConfig::Image::kSample, 1}, &error)) {
    std::fprintf(stderr, "list_directory_bench: %s\n", error.c_str());
    return;
  }
  // Half folders, half programs, in an order the sort has to work on.
  const std::filesystem::path folder = s.device.HostPath("\\FLASHDISK") + "/many";
  for (int i = 0; i < kEntries / 2; ++i) {
    const std::string stem = std::to_string((i * 7919) % 100000);
    std::filesystem::create_directories(folder / ("folder" + stem));
    std::ofstream(folder / ("program" + stem + ".exe")) << "MZ";
  }
  setenv("DEVSIM_ROOT", s.device.root().c_str(), 1);
  auto browser = std::make_unique<CExeBrowserDlg>(nullptr);
  if (!browser->Create(IDD_EXE_BROWSER)) return;
  browser->ShowWindow(SW_SHOW);
  UpdateWindow(*browser);
  s.browser = std::move(browser);
}

BrowserOnDevice& Browser() {
  static BrowserOnDevice browser;
  static const bool brought_up = (BringUp(browser), true);
  (void)brought_up;
  return browser;
}

bool Ready(benchmark::State& state) {
  if (Browser().browser) return true;
  state.SkipWithError("no browser to list with");
  return false;
}

void BM_ListDirectoryWithFirstPaint(benchmark::State& state) {
  if (!Ready(state)) return;
  CExeBrowserDlg& browser = *Browser().browser;
  for (auto _ : state) {
    browser.ListDirectory(kFolder, FALSE);
    UpdateWindow(browser.m_list.m_hWnd);
  }
  if (browser.m_list.GetItemCount() != kEntries) state.SkipWithError("not every entry was listed");
}
BENCHMARK(BM_ListDirectoryWithFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareEnumeration(benchmark::State& state) {
  if (!Ready(state)) return;
  int found = 0;
  for (auto _ : state) {
    found = 0;
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((CString(kFolder) + u"*.*"), &entry);
    if (find == INVALID_HANDLE_VALUE) continue;
    do {
      benchmark::DoNotOptimize(entry.cFileName[0]);
      ++found;
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  if (found < kEntries) state.SkipWithError("the folder is not all there");
}
BENCHMARK(BM_BareEnumeration)->Unit(benchmark::kMillisecond);

}  // namespace
