// The probe's window procedure.
#pragma once

#include <ce/window.h>

#include "probe/probe_options.h"

namespace probe {

void SetWindowOptions(const Options& options);
LRESULT CALLBACK ProbeWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The timer sequence, started before the message loop: a timer that is due, three posts and
// an invalid window all wait together, and the timer must come last.
void StartTimerSequence(HWND window);
// The tick loop of --ticks N,MS.
void StartTicks(HWND window);

}  // namespace probe
