/*
 * Turns pen messages into control looks and actions. Each point is hit-tested against the skin
 * rectangles in usualState. A press draws the control pressed and remembers it in pressedControl,
 * a move off it draws it normal again, and a release hands the control under the pen to
 * RunControlAction.
 */
#include "usual/controls.h"

#include <cstdint>

#include "usual/handlers.h"
#include "usual/usual_state.h"
#include "usual/window_blit.h"

namespace {

LONG ControlAt(LPARAM lParam) { return HitTestControls(LOWORD(lParam), HIWORD(lParam)); }

}  // namespace

const RECT* ControlRect(LONG control) {
  UsualState& s = usualState;
  switch (control) {
    case CTRL_MUTE:
      return &s.mute_rect;
    case CTRL_VOLUME_UP:
      return &s.volume_up_rect;
    case CTRL_VOLUME_DOWN:
      return &s.volume_down_rect;
    case CTRL_KEY_CLICK_UP:
      return &s.key_volume_up_rect;
    case CTRL_KEY_CLICK_DOWN:
      return &s.key_volume_down_rect;
    case CTRL_LANGUAGE_UP:
      return &s.language_up_rect;
    case CTRL_LANGUAGE_DOWN:
      return &s.language_down_rect;
    case CTRL_BACK:
      return &s.back_rect;
    default:
      return nullptr;
  }
}

LONG HitTestControls(DWORD x, DWORD y) {
  // Compared in 64 bits: a DWORD against a LONG would turn a negative edge into a huge number, and
  // the widened right edge could overflow. Edges do not count: a control drawn from 100 to 200 is
  // hit from 101 to 199, the mute control up to 239.
  const std::int64_t px = x;
  const std::int64_t py = y;
  for (LONG control = 0; control < CTRL_COUNT; ++control) {
    // The pointer is not null here because ControlRect has a case for each value below CTRL_COUNT;
    // a new control needs its case there too.
    const RECT& r = *ControlRect(control);
    const std::int64_t right = std::int64_t{r.right} + (control == CTRL_MUTE ? MUTE_HIT_WIDENING : 0);
    if (r.left < px && px < right && r.top < py && py < r.bottom) return control;
  }
  return CTRL_NONE;
}

void DrawControl(HWND window, LONG control, bool pressed) {
  const RECT* rect = ControlRect(control);
  // A press beside the controls arrives here as CTRL_NONE and draws nothing.
  if (rect == nullptr) return;
  if (control == CTRL_MUTE) pressed = usualState.muted;
  BlitRectToWindow(window, rect, pressed ? usualState.pressedPicture : usualState.normalPicture);
}

LRESULT OnLButtonDown(HWND window, UINT, WPARAM, LPARAM lParam) {
  const LONG control = ControlAt(lParam);
  DrawControl(window, control, true);
  usualState.pressedControl = control;
  return 0;
}

LRESULT OnMouseMove(HWND window, UINT, WPARAM, LPARAM lParam) {
  if (usualState.pressedControl == CTRL_NONE) return 0;
  if (ControlAt(lParam) == usualState.pressedControl) return 0;
  // The press is remembered: the release still acts on whatever lies under it, and coming
  // back does not show the control pressed again.
  DrawControl(window, usualState.pressedControl, false);
  return 0;
}

LRESULT OnLButtonUp(HWND window, UINT, WPARAM, LPARAM lParam) {
  const LONG control = ControlAt(lParam);
  if (control == CTRL_NONE) return 0;
  RunControlAction(window, control);
  usualState.pressedControl = CTRL_NONE;
  return 0;
}
