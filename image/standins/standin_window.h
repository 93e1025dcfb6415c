// The one window every stand-in shows: full screen, its name in big letters over its own
// colour, a close box at the top right. Esc or a tap on the box ends the program; the start,
// the reason for closing and the end go to the debug output as "standin NAME: ...".
#pragma once

#include <ce/base.h>
#include <ce/window.h>

namespace standin {

struct Standin {
  const WCHAR* name;        // in the debug output
  const WCHAR* class_name;  // of the window
  const WCHAR* label;       // the big text
  const WCHAR* detail;      // the line below it
  COLORREF background;
  // A program's own messages: TRUE when it handled the message (its result in *result).
  BOOL (*handle_message)(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) = nullptr;
  // Called once the window is up, before the message loop.
  void (*window_ready)(HWND window) = nullptr;
};

// Shows the window and runs the message loop until it closes. The program's exit code.
int Run(HINSTANCE instance, const Standin& standin);

// "standin NAME: text" to the debug output.
void Log(LPCWSTR text);

// Logs why and destroys the window, which ends the message loop.
void Close(HWND window, LPCWSTR reason);

}  // namespace standin
