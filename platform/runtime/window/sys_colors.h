// The system colours, and what DefWindowProcW answers when a control asks its parent for its
// colours (WM_CTLCOLOR*).
#pragma once

#include <ce/window.h>

namespace ce::win {

// Sets the DC's text and background colours to the system's for that kind of control and
// gives its background brush; nullptr when `message` is no WM_CTLCOLOR* message.
HBRUSH DefaultControlColour(UINT message, HDC dc);

}  // namespace ce::win
