// How the window system hands the raster engine a device context onto the shared screen.
// The window system owns the framebuffer and the owner map; the raster engine only draws.
#pragma once

#include <ce/base.h>

#include "gdi/small_rects.h"

#include <atomic>
#include <cstdint>

#include "protocol/screen_layout.h"

namespace ce::gdi {

constexpr int kScreenWidth = devsim::screen::kWidth;
constexpr int kScreenHeight = devsim::screen::kHeight;
// The screen's pixels per inch (LOGPIXELSX, LOGPIXELSY): point sizes turn into pixels with it.
constexpr int kPixelsPerInch = 96;

// The screen: 800 x 480 pixels, 32 bits each (0x00RRGGBB, top row first), and for each pixel
// the id of the window that owns it (0: nobody). With a generation, the map changes only
// together with a move of it, so the raster engine reads the map again only then; without one,
// in every drawing operation.
struct Screen {
  std::uint32_t* pixels = nullptr;
  const std::uint32_t* owner = nullptr;
  const std::atomic<std::uint32_t>* owner_generation = nullptr;
};

// A DC onto the screen for one window. Drawing lands only on pixels whose owner is `window`,
// and, when `clip` is not empty, only inside one of its rectangles (screen coordinates).
// Logical point (0, 0) is the screen point `origin` (the window's top-left corner).
struct ScreenTarget {
  std::uint32_t window = 0;
  POINT origin{0, 0};
  SmallRects clip;
};

// Sets where the screen lives. Until it is called, the raster engine keeps a private
// 800 x 480 screen of its own (no device server: GetDC(NULL) still works). A null owner map
// lets every window DC draw wherever its clip allows.
void SetScreen(const Screen& screen);
const Screen& GetScreen();

// A DC for one window (GetDC, BeginPaint); released with ReleaseDC / EndPaint through
// DeleteScreenDC. A target with window 0 draws on every pixel (GetDC(NULL)).
HDC CreateScreenDC(const ScreenTarget& target);
void DeleteScreenDC(HDC dc);

// GetDC(NULL) and ReleaseDC(NULL, dc): the whole screen, for the window system's GetDC and
// ReleaseDC to call for a null window. ReleaseScreenDC returns 1, or 0 for a DC that is not
// a screen DC.
HDC GetScreenDC();
int ReleaseScreenDC(HDC dc);

}  // namespace ce::gdi
