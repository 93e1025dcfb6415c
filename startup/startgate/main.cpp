// startgate: decides once what the device runs at power-on, starts it, and ends.
#include "boot_steps.h"

namespace {
constexpr const WCHAR* kShell = u"\\NANDFLASH\\homemenu.exe";
constexpr const WCHAR* kPackage = u"\\SDMMC\\UPAPP.SRC";
constexpr const WCHAR* kUpdater = u"\\windows\\pkginstall.exe";
constexpr const WCHAR* kPlatformShell = u"\\windows\\explorer.exe";
constexpr DWORD kPauseBeforeUpdateMs = 2000;

int RunUpdater() {
  // The result is not looked at: a failed start returns at once, and calibration is requested all
  // the same.
  LaunchProgram(kUpdater, TRUE);
  RequestCalibration();
  return 0;
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  if (WaitForFile(kShell)) {
    LaunchProgram(kShell, FALSE);
    if (!WaitForFile(kPackage)) return 0;
    Sleep(kPauseBeforeUpdateMs);
    return RunUpdater();
  }
  // Reached after 3 s of misses for the shell, so a package found at its first probe starts the
  // updater 3.1 s in.
  if (WaitForFile(kPackage)) return RunUpdater();
  TouchCalibrate();
  LaunchProgram(kPlatformShell, TRUE);
  return 0;
}
