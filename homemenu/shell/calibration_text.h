// The calibration data as text for the diagnostic line after a calibration.
#pragma once

#include <ce/base.h>

// Writes the data, taken as UTF-16 text, into out (units long, terminator included): up to
// the first NUL, the last whole unit of the data or the end of out, whichever comes first.
// Never reads past size bytes of data.
void CalibrationDataText(const BYTE* data, DWORD size, WCHAR* out, int units);
