/*
 * Gives the benchmarks a simulated device, a window in this process and a probe program beside it.
 * The device and the window are function-local statics, built on the first call and reused by
 * later ones. BenchWindow and StartProbe both go through BenchDevice first, since the environment
 * it sets has to be in place before this process first needs the server. A setup step that fails
 * goes to Fail, which prints the reason and ends the process with status 1.
 */
#include "bench_device.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/utf.h"

namespace platform_bench {
namespace {

LRESULT CALLBACK BenchWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // BeginPaint clears the update region. Without the pair WM_PAINT would stay pending and the loop
  // in PumpPending would not run dry.
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "benchmark device: %s\n", what.c_str());
  std::exit(1);
}

}  // namespace

devsim::scenario::Device& BenchDevice() {
  static std::unique_ptr<devsim::scenario::Device> device = [] {
    devsim::scenario::Device::BinDirBesideSelf();
    auto d = std::make_unique<devsim::scenario::Device>();
    std::string error;
    // On the virtual clock, so that timers cost what their round trips cost, not their waits.
    devsim::scenario::BootConfig config;
    config.clock = devsim::scenario::BootConfig::Clock::kVirtual;
    if (!d->Boot(config, &error)) Fail(error);
    if (!d->Install(devsim::scenario::Device::Binary("platform_probe"), "\\Windows\\probe.exe", &error)) Fail(error);
    // This process becomes a program of the device when it first needs the server, on the
    // device's clock.
    setenv("DEVSIM_ROOT", d->root().c_str(), 1);
    setenv("DEVSIM_CLOCK", "virtual", 1);
    return d;
  }();
  return *device;
}

HWND BenchWindow() {
  static HWND window = [] {
    BenchDevice();
    WNDCLASSW wc{};
    wc.lpfnWndProc = BenchWndProc;
    wc.lpszClassName = u"BenchWindow";
    if (!RegisterClassW(&wc)) Fail("RegisterClassW failed");
    HWND w = CreateWindowExW(0, u"BenchWindow", u"bench", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    if (!w) Fail("CreateWindowExW failed");
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    // Drains what creating and showing the window left in the queue, so that it does not fall into
    // a measured loop.
    PumpPending();
    return w;
  }();
  return window;
}

void StartProbe(const std::string& command_line) {
  auto& device = BenchDevice();
  std::string error;
  auto program = device.Start("\\Windows\\probe.exe", command_line, &error);
  if (!program) Fail(error);
  // The probe's window class is its first word: "Echo --rect 0,0,10,10" gives "Echo". Without a
  // space, find returns npos and the whole line is taken.
  std::string class_name = command_line.substr(0, command_line.find(' '));
  if (!device.WaitVisible(ce::FromUtf8(class_name)) || !device.WaitIdle(program->pid)) Fail(class_name + " did not settle");
}

void PumpPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace platform_bench
