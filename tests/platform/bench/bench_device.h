// The device the benchmarks run on: booted once per benchmark binary on the virtual clock, with
// this process as one of its programs (DEVSIM_ROOT names it) and, when asked, a probe program
// beside it.
#pragma once

#include <ce/window.h>

#include <string>

#include "fixture/device.h"

namespace platform_bench {

// The booted device; aborts the benchmark binary when it cannot boot.
devsim::scenario::Device& BenchDevice();

// A visible full-screen window of this process, its paint done, for drawing and messages.
HWND BenchWindow();

// Starts a probe (tests/platform/probe) with the command line and waits until it settled.
void StartProbe(const std::string& command_line);

// Handles what waits in this process's queue without blocking.
void PumpPending();

}  // namespace platform_bench
