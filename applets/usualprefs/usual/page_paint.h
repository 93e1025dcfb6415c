// The full paint: the page rendered into a back buffer and presented with the transition.
#pragma once

#include <ce/base.h>
#include <ce/gdi.h>

// A memory device context with its own bitmap, released by ReleaseBackBuffer.
struct BackBuffer {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
};

// A buffer of the rectangle's size holding that rectangle of the picture at the rectangle's
// own coordinates.
BackBuffer CreateBackBuffer(HWND window, const RECT& rect, HBITMAP picture);
void ReleaseBackBuffer(BackBuffer& buffer);
