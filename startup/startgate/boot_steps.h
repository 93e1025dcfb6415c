// The launcher's steps: probing for a file, starting a program, asking for a calibration.
#pragma once

#include <ce/ce.h>

// Up to 30 probes 100 ms apart (the pause follows every probe, the finding one included).
BOOL WaitForFile(LPCWSTR path);
// Starts path; with wait set, blocks until it ends. Returns the process handle, 0 on failure.
HANDLE LaunchProgram(LPCWSTR path, BOOL wait);
// Makes the shell calibrate the touch screen at its next start.
void RequestCalibration();
