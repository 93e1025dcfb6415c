/*
 * Runs the touch calibration, reads the resulting data from the registry and stores them as a
 * parameter. The raw bytes are what is saved; their text form goes to the debug output only.
 * FirstRunSetup adds a bounded wait for the usual settings program's file.
 */
#include "shell/calibration.h"

#include <ce/device.h>
#include <ce/file.h>
#include <shared/param_store.h>

#include <cstdlib>

#include "shell/cell_table.h"
#include "shell/device_settings.h"

namespace {

constexpr LPCWSTR kTouchKey = u"\\HARDWARE\\DEVICEMAP\\TOUCH";
constexpr LPCWSTR kCalibrationValue = u"CalibrationData";
constexpr int kProgramProbes = 10;
constexpr DWORD kProbePauseMs = 100;
// Enough for the calibration text of any touch driver; the line is for diagnosis only.
constexpr int kShownUnits = 256;

}  // namespace

void CalibrateAndSave() {
  if (!TouchCalibrate()) return;

  // The first read passes no buffer and only learns the size; the second fills a buffer of that
  // size.
  DWORD size = 0;
  const LONG sized = ReadLocalMachineValue(kTouchKey, kCalibrationValue, nullptr, &size);
  NKDbgPrintfW(u"TouchPanel: dbSize=%d.", static_cast<int>(size));
  // Missing or unreadable data leave the stored calibration as it was.
  if (sized != ERROR_SUCCESS) return;

  auto* buffer = static_cast<BYTE*>(std::malloc(size));
  if (buffer == nullptr) {
    NKDbgPrintfW(u"TouchPanel: Fail to allocate memory.\r\n");
    return;
  }
  if (ReadLocalMachineValue(kTouchKey, kCalibrationValue, buffer, &size) != ERROR_SUCCESS) {
    std::free(buffer);
    return;
  }

  // The data carry no terminator of their own.
  WCHAR shown[kShownUnits];
  CalibrationDataText(buffer, size, shown, kShownUnits);
  NKDbgPrintfW(u"What we read is: %s.", shown);

  // Saves size bytes as the second read left it, unaffected by the cut to 255 units made for the
  // debug line.
  WriteParam(PARAM_TOUCH_CALIBRATION, buffer, size);
  std::free(buffer);
}

void FirstRunSetup() {
  CalibrateAndSave();
  for (int probe = 0; probe < kProgramProbes; ++probe) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(CellTable[CELL_USUALPREFS_FILE].path, &found);
    // The pause comes before the result is looked at, so even a file found at once costs 100 ms;
    // ten misses cost about a second.
    Sleep(kProbePauseMs);
    if (search != INVALID_HANDLE_VALUE) {
      FindClose(search);
      break;
    }
  }
}

void CalibrationDataText(const BYTE* data, DWORD size, WCHAR* out, int units) {
  if (out == nullptr || units <= 0) return;
  int n = 0;
  if (data != nullptr) {
    // An odd last byte is dropped: 5 bytes hold 2 whole units.
    const DWORD whole = size / 2;
    for (DWORD i = 0; i < whole && n < units - 1; ++i) {
      // The low byte comes first, so 0x31 0x00 becomes 0x0031.
      const WCHAR c = static_cast<WCHAR>(data[2 * i] | (data[2 * i + 1] << 8));
      if (c == 0) break;
      out[n++] = c;
    }
  }
  // The loop stops at units - 1, so the terminator fits; without data the result is an empty
  // string.
  out[n] = 0;
}
