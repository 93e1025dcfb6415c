// Finding the control under the pen and drawing a control in its looks.
#pragma once

#include <ce/base.h>

#include "usual/usual_control.h"

// The mute control is hit 40 pixels further right than it is drawn.
constexpr LONG MUTE_HIT_WIDENING = 40;

// The first control whose hit area holds the point, strictly inside; CTRL_NONE for none.
LONG HitTestControls(DWORD x, DWORD y);

// The skin rectangle of a control; null for CTRL_NONE.
const RECT* ControlRect(LONG control);

// The control's normal look, or its pressed one; the mute control always shows its state.
void DrawControl(HWND window, LONG control, bool pressed);

// What releasing the pen over a control does.
void RunControlAction(HWND window, LONG control);
