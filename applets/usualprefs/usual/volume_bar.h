// The volume bar: one step is a ninth of its width; the filled part comes from the pressed
// picture and the rest from the normal one.
#pragma once

#include <ce/base.h>
#include <ce/gdi.h>

struct VolumeBarParts {
  RECT filled;  // left to left + step x level
  RECT rest;    // from there to right
};

// The step is (right - left) / 9, truncated toward zero.
VolumeBarParts SplitVolumeBar(const RECT& bar, DWORD level);

// The bar of usualState's level into a device context (the back buffer).
void DrawVolumeBar(HDC dc);
// The same, straight onto the window.
void DrawVolumeBarToWindow(HWND window);
