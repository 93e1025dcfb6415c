/*
 * Answers the three text and font messages through *result and returns true; for any other message
 * it returns false with *result untouched.
 */
#include "controls/text_and_font.h"

namespace ce::controls {

bool TextAndFontMessage(HWND hwnd, HFONT* font, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  switch (message) {
    case WM_SETTEXT:
      *result = DefWindowProcW(hwnd, message, wparam, lparam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return true;
    case WM_SETFONT:
      *font = reinterpret_cast<HFONT>(wparam);
      // A dialog being built passes FALSE here, so setting its controls' fonts invalidates
      // nothing.
      if (lparam) InvalidateRect(hwnd, nullptr, FALSE);
      *result = 0;
      return true;
    case WM_GETFONT:
      *result = reinterpret_cast<LRESULT>(*font);
      return true;
    default:
      return false;
  }
}

}  // namespace ce::controls
