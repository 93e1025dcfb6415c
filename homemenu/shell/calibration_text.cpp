/*
 * Joins byte pairs, low byte first, into terminated text; null data give an empty string and an
 * odd last byte is ignored.
 */
#include "shell/calibration_text.h"

void CalibrationDataText(const BYTE* data, DWORD size, WCHAR* out, int units) {
  if (out == nullptr || units <= 0) return;
  int n = 0;
  if (data != nullptr) {
    const DWORD whole = size / 2;
    for (DWORD i = 0; i < whole && n < units - 1; ++i) {
      const WCHAR c = static_cast<WCHAR>(data[2 * i] | (data[2 * i + 1] << 8));
      if (c == 0) break;
      out[n++] = c;
    }
  }
  out[n] = 0;
}
