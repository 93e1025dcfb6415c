// What a control that shows its window text answers alike: WM_SETTEXT (and it repaints),
// WM_SETFONT (repainting when asked) and WM_GETFONT.
#pragma once

#include <ce/window.h>

namespace ce::controls {

// False for any other message.
bool TextAndFontMessage(HWND hwnd, HFONT* font, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

}  // namespace ce::controls
