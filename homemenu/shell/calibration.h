// Touch-panel calibration and the first-run setup that comes with it.
#pragma once

#include <ce/base.h>

// Runs the platform's calibration and keeps its data in the parameter store.
void CalibrateAndSave();

// Calibrates, then gives the usual settings program about a second to appear.
void FirstRunSetup();

// The calibration data as text for the diagnostic line after a calibration: writes the data,
// taken as UTF-16 text, into out (units long, terminator included), up to the first NUL, the
// last whole unit of the data or the end of out, whichever comes first. Never reads past size
// bytes of data.
void CalibrationDataText(const BYTE* data, DWORD size, WCHAR* out, int units);
