/*
 * Creates the page's window and routes its messages through a table of handlers. CreateUsualWindow
 * needs the skin loaded, because the window's size comes from window_rect. Windows sends WM_CREATE
 * while the window is being made, so OnCreate loads the mute state, volume, language and texts
 * into usualState before the first paint. Destroying the window posts the quit message.
 */
#include "usual/usual_window.h"

#include <ce/window.h>
#include <shared/languages.h>

#include "usual/handlers.h"
#include "usual/stored_settings.h"
#include "usual/usual_state.h"

namespace {

constexpr LPCWSTR kClassName = u"usual";
constexpr LPCWSTR kTitle = u"usual";

}  // namespace

// The size is written out, so a new message needs both its row and a larger count.
const UsualMessage UsualMessageTable[10] = {
    {WM_PAINT, OnPaint},         {WM_DESTROY, OnDestroy},         {WM_CREATE, OnCreate},
    {WM_COMMAND, OnCommand},     {WM_LBUTTONDOWN, OnLButtonDown}, {WM_LBUTTONUP, OnLButtonUp},
    {WM_MOUSEMOVE, OnMouseMove}, {WM_KEYDOWN, OnKeyDown},         {WM_KEYUP, OnKeyUp},
    {WM_TIMER, OnTimer},
};

LRESULT CALLBACK UsualWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  for (const UsualMessage& entry : UsualMessageTable) {
    // The first matching row answers the message, and DefWindowProcW does not see it afterwards.
    if (entry.message == message) return entry.handler(window, message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateUsualWindow(HINSTANCE instance, int showCommand) {
  usualState.instance = instance;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = UsualWndProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  // Registration fails if the class name is already registered for this instance, so a second call
  // while the class exists returns null.
  if (!RegisterClassW(&windowClass)) return nullptr;
  // The size is taken from the far corner: the page always starts at the screen's origin.
  HWND window = CreateWindowExW(0, kClassName, kTitle, WS_VISIBLE, 0, 0, usualState.window_rect.right,
                                usualState.window_rect.bottom, nullptr, nullptr, instance, nullptr);
  if (!IsWindow(window)) return nullptr;
  ShowWindow(window, showCommand);
  // Sends WM_PAINT straight to the window procedure if an area is waiting, so the page need not
  // wait for the message loop.
  UpdateWindow(window);
  return window;
}

LRESULT OnCreate(HWND, UINT, WPARAM, LPARAM) {
  UsualState& s = usualState;
  // Only a stored 1 mutes; another number counts as sound on.
  s.muted = ReadMute() == 1;
  // Levels above the table are shown, applied and saved as the loudest one.
  const DWORD level = ReadVolumeLevel();
  s.volumeLevel = level > USUAL_MAX_VOLUME_LEVEL ? USUAL_MAX_VOLUME_LEVEL : level;
  s.languageIndex = GetLanguageIndex();
  s.languageNames.Load(LANGUAGE_NAMES_FILE);
  s.languageState = LanguageStateOf(s.languageIndex);
  // A nonzero state proves the index lies inside the table, which makes it valid for
  // LanguageFiles: index 11 gives state 12 and loads entry 11. Otherwise uiTexts is not loaded,
  // and the paint code skips the texts that need it.
  if (s.languageState != 0) s.uiTexts.Load(LanguageFiles[s.languageIndex]);
  return 0;
}

LRESULT OnDestroy(HWND, UINT, WPARAM, LPARAM) {
  // Without this the message loop would go on after the window is gone.
  PostQuitMessage(0);
  return 0;
}

LRESULT OnCommand(HWND, UINT, WPARAM, LPARAM) { return 0; }
LRESULT OnKeyDown(HWND, UINT, WPARAM, LPARAM) { return 0; }
// The page starts no timer.
LRESULT OnTimer(HWND, UINT, WPARAM, LPARAM) { return 0; }
