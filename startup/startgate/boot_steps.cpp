/*
 * Polls for a file, starts a program and leaves a calibration request in the parameter store. The
 * steps share no state, so their order is up to the caller.
 */
#include "boot_steps.h"

#include <shared/param_store.h>

namespace {
constexpr int kProbes = 30;
constexpr DWORD kProbePauseMs = 100;
}  // namespace

BOOL WaitForFile(LPCWSTR path) {
  for (int i = 0; i < kProbes; ++i) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(path, &data);
    Sleep(kProbePauseMs);
    if (find != INVALID_HANDLE_VALUE) {
      FindClose(find);
      return TRUE;
    }
  }
  // A file that never shows up costs the full 30 x 100 ms = 3 s.
  return FALSE;
}

HANDLE LaunchProgram(LPCWSTR path, BOOL wait) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  // Without this flag hProcess is not filled in, leaving nothing to wait on or return.
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.hwnd = nullptr;
  info.lpVerb = u"Open";
  info.lpFile = path;
  info.lpParameters = nullptr;
  info.lpDirectory = nullptr;
  info.nShow = SW_SHOW;
  if (!ShellExecuteExW(&info)) return 0;
  if (wait) WaitForSingleObject(info.hProcess, INFINITE);
  return info.hProcess;
}

void RequestCalibration() {
  DWORD one = 1;
  WriteParam(PARAM_CALIBRATE_REQUEST, &one, sizeof(one));
}
