/*
 * Splits the bar at the level held in usualState and copies each part from its own picture, either
 * into a device context or straight onto the window.
 */
#include "usual/volume_bar.h"

#include <shared/rect_math.h>

#include <cstdint>

#include "usual/usual_state.h"
#include "usual/window_blit.h"

VolumeBarParts SplitVolumeBar(const RECT& bar, DWORD level) {
  // In 64 bits neither the width nor the product below can overflow. For a bar from 0 to 100 the
  // step is 11, so level 9 splits at 99.
  const std::int64_t step = (std::int64_t{bar.right} - bar.left) / 9;
  const std::int64_t edge = bar.left + step * static_cast<std::int64_t>(level);
  const LONG split = ClampedLong(edge);
  return VolumeBarParts{{bar.left, bar.top, split, bar.bottom}, {split, bar.top, bar.right, bar.bottom}};
}

void DrawVolumeBar(HDC dc) {
  const VolumeBarParts parts = SplitVolumeBar(usualState.volume_scale_rect, usualState.volumeLevel);
  BlitSkinRect(dc, usualState.pressedPicture, parts.filled);
  BlitSkinRect(dc, usualState.normalPicture, parts.rest);
}

void DrawVolumeBarToWindow(HWND window) {
  const VolumeBarParts parts = SplitVolumeBar(usualState.volume_scale_rect, usualState.volumeLevel);
  BlitRectToWindow(window, &parts.filled, usualState.pressedPicture);
  BlitRectToWindow(window, &parts.rest, usualState.normalPicture);
}
