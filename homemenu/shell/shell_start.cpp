/*
 * Brings the shell up in a fixed order: window class and window, then volume, key sounds, language
 * and calibration, then the first paint and an optional start of the navigator. The numbers come
 * from 4-byte parameter slots, and each step has its own answer to a slot that does not read.
 */
#include "shell/shell_start.h"

#include <ce/window.h>
#include <shared/param_store.h>
#include <shared/shell_home.h>
#include <shared/sound_settings.h>

#include "shell/calibration.h"
#include "shell/cell_table.h"
#include "shell/device_settings.h"
#include "shell/languages.h"
#include "shell/message_table.h"
#include "shell/navigator.h"
#include "shell/shell_state.h"

namespace {

constexpr DWORD kAutoStartPauseMs = 1500;

// Reads a 4-byte slot; FALSE leaves *value as it was.
bool ReadNumber(DWORD slot, DWORD* value) {
  DWORD read = 0;
  DWORD length = 0;
  if (!ReadParam(slot, &read, sizeof read, &length)) return false;
  *value = read;
  return true;
}

void WriteZero(DWORD slot) {
  const DWORD zero = 0;
  WriteParam(slot, &zero, sizeof zero);
}

}  // namespace

HWND InitShell(HINSTANCE instance, LPWSTR, int showCommand) {
  WNDCLASSW windowClass{};
  windowClass.style = 0;
  windowClass.lpfnWndProc = ShellWndProc;
  windowClass.cbClsExtra = 0;
  windowClass.cbWndExtra = 0;
  windowClass.hInstance = instance;
  windowClass.hIcon = nullptr;
  windowClass.hCursor = nullptr;
  windowClass.hbrBackground = nullptr;  // what a page does not cover keeps the screen's pixels
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = SHELL_WINDOW_CLASS;
  if (!RegisterClassW(&windowClass)) return nullptr;

  HWND window = CreateWindowExW(0, u"slave", u"HelloCE", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!IsWindow(window)) return nullptr;

  // The row points into the shellState buffer, so later changes of the path reach it.
  CellTable[CELL_NAVIGATOR].path = shellState.navigatorPath;
  ApplyStartupVolume();

  // The settings programs keep key-click levels 1 and 2 in this slot; those select nothing.
  DWORD preset = 0;
  if (ReadNumber(PARAM_KEY_CLICK, &preset) && FindSoundPreset(preset) != nullptr) {
    ApplySoundPreset(preset);
    UpdateAudioFromRegistry();
  }

  DWORD language = 0;
  // An unreadable slot leaves language at 0, which is then both stored in the slot and saved.
  if (!ReadNumber(PARAM_LANGUAGE, &language)) WriteZero(PARAM_LANGUAGE);
  SaveLanguage(static_cast<int>(language));

  DWORD request = 0;
  // A slot that does not read counts as a request; the zero written afterwards lets the next start
  // skip the setup.
  if (!ReadNumber(PARAM_CALIBRATE_REQUEST, &request) || request != 0) {
    FirstRunSetup();
    WriteZero(PARAM_CALIBRATE_REQUEST);
  }

  ShowWindow(window, showCommand);
  // Sends the paint message at once, so the page is drawn before the pause below holds up this
  // thread.
  UpdateWindow(window);

  LoadNavigatorSettings();
  if (shellState.autoStartNavigator == 1) {
    Sleep(kAutoStartPauseMs);
    StartNavigator(window);
  }
  return window;
}
