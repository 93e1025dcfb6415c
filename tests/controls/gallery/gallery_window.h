// The gallery's window: a full-screen page holding the controls. It writes what its controls
// tell it to the journal ("gallery: command ID CODE", "gallery: notify ID CODE [ITEM]") and
// works the action buttons (Step, Down, Up, Toggle).
#pragma once

#include <ce/window.h>

namespace gallery {

constexpr COLORREF kBackground = RGB(0, 96, 96);

LRESULT CALLBACK GalleryProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// "gallery: state ..." with each control's state, after every pen or key message.
void LogState();

}  // namespace gallery
