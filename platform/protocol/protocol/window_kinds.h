// Packet kinds of the window area: windows, messages, painting, input and the tool's queries.
//
// Contract in short:
// - A window id (U32) is the HWND value the programs see; 0 is "no window". Ids are handed
//   out by the server, for top-level and child windows alike, and never reused while it runs.
// - Rectangles are I32 left, top, right, bottom in screen coordinates unless said otherwise.
//   Windows have no non-client area: the client area is the whole window rectangle.
// - Only top-level windows own pixels in the owner map; a child window draws inside its
//   top-level's pixels (the program clips it to its place among its siblings), so the owner
//   map holds top-level ids only, the server's own task bar window included.
// - Errors come back in the reply header's status: ERROR_INVALID_WINDOW_HANDLE (1400) for a
//   window that does not exist, ERROR_INVALID_PARAMETER (87) for a malformed request.
// - Time-outs of the tool's requests are host milliseconds; kForever waits without end and
//   0 answers at once with what holds now.
// - The task bar is a top-level window of class "HHTaskBar", empty title, owned by the server
//   (owner pid: the server's, owner name "devsim"), 800 x 26 at y 454, shown at start. Any
//   program may show or hide it; it never becomes the foreground window.
// - A message box is a top-level window of class "MessageBox" titled with its caption, centred
//   on the screen; Enter or a tap on a button closes it. When it shows, it writes one journal
//   line "MessageBox [caption] text" under its program's name (line breaks of the text written
//   as the two characters \n).
// - Input: a press on a window behind brings its program to the front; the task bar takes
//   its own input (the server answers for it); a program that has 64 events it has not
//   taken yet gets no more (they are dropped) until it takes them.
#pragma once

#include <cstdint>

#include "protocol/kinds.h"

namespace devsim::kind {

constexpr std::uint32_t kForever = 0xFFFFFFFF;

// ---- Requests of a program (after its hello). -------------------------------------------

// U32 parent (0: top-level), U32 style, U32 exstyle, I32 x, I32 y, I32 cx, I32 cy,
// Str16 class, Str16 title -> U32 window id.
// Made hidden; a top-level window goes to the top of its band (the top-most windows, with
// WS_EX_TOPMOST 0x8, stay above the rest), a child window below its older siblings, as
// dialog controls stack. The program shows it after WM_CREATE.
constexpr std::uint32_t kWindowCreate = kWindowFirst + 0x01;

// U32 window -> (empty). Its child windows go with it; what it uncovers is invalidated.
// Only the owner may destroy a window (else ERROR_ACCESS_DENIED 5).
constexpr std::uint32_t kWindowDestroy = kWindowFirst + 0x02;

// U32 window, U32 show command (SW_HIDE 0, SW_SHOWNORMAL 1, SW_SHOW 5, SW_SHOWNA 8,
// SW_SHOWNOACTIVATE 4, ...) -> U32 was visible (0 / 1).
// Showing a top-level window with an activating command raises it and makes it foreground.
constexpr std::uint32_t kWindowShow = kWindowFirst + 0x03;

// U32 window, U32 insert after (a window id, HWND_TOP 0, HWND_BOTTOM 1, HWND_TOPMOST
// 0xFFFFFFFF, HWND_NOTOPMOST 0xFFFFFFFE), I32 x, I32 y, I32 cx, I32 cy (screen), U32 SWP_*
// flags -> (empty). SWP_NOSIZE 0x1, SWP_NOMOVE 0x2, SWP_NOZORDER 0x4, SWP_NOACTIVATE 0x10,
// SWP_SHOWWINDOW 0x40, SWP_HIDEWINDOW 0x80 are honoured. Child windows move with their parent.
constexpr std::uint32_t kWindowSetPos = kWindowFirst + 0x04;

// U32 window, U32 style, U32 exstyle -> (empty). WS_VISIBLE and WS_DISABLED in the style are
// ignored here (kWindowShow, kWindowEnable change them).
constexpr std::uint32_t kWindowSetStyle = kWindowFirst + 0x05;

// U32 window, Str16 title -> (empty).
constexpr std::uint32_t kWindowSetText = kWindowFirst + 0x06;

// U32 window, U32 enable (0 / 1) -> U32 was disabled (0 / 1). A disabled window gets no input.
constexpr std::uint32_t kWindowEnable = kWindowFirst + 0x07;

// U32 window, U8 has region, U32 count, count x rectangle in window coordinates (0, 0 is the
// window's top-left corner) -> (empty). Without a region the window is its whole rectangle;
// at most 4096 rectangles.
constexpr std::uint32_t kWindowSetRegion = kWindowFirst + 0x08;

// U8 match (bit 0: by class, bit 1: by title), Str16 class, Str16 title -> U32 window id
// (0: none). Top-level windows only, the top of the z-order first; hidden ones count.
// Class names compare case-insensitively, titles exactly.
constexpr std::uint32_t kWindowFind = kWindowFirst + 0x09;

// U32 window -> WindowInfo (below).
constexpr std::uint32_t kWindowGetInfo = kWindowFirst + 0x0A;

// (empty) -> U32 foreground window (0: none).
constexpr std::uint32_t kWindowGetForeground = kWindowFirst + 0x0B;

// U32 window -> U32 done (0 / 1). Its top-level window goes to the top of the z-order and
// becomes the foreground window; the focus goes to it.
constexpr std::uint32_t kWindowSetForeground = kWindowFirst + 0x0C;

// U32 window (0: none) -> U32 previous focus window.
// Keys go to the focus window when its top-level is the foreground window, else to the
// foreground window itself.
constexpr std::uint32_t kWindowSetFocus = kWindowFirst + 0x0D;

// U32 window (0: the caller releases its capture) -> U32 previous capture window.
// While captured, all pen input goes to that window, wherever the pen is.
constexpr std::uint32_t kWindowSetCapture = kWindowFirst + 0x0E;

// U32 window, U32 message, U64 wParam, I64 lParam -> (empty), once queued at the owner.
constexpr std::uint32_t kWindowPost = kWindowFirst + 0x0F;

// U32 window, U32 message, U64 wParam, I64 lParam -> I64 result, once the owner has handled
// it (deferred reply). A target that goes away before answering gives result 0.
constexpr std::uint32_t kWindowSend = kWindowFirst + 0x10;

// U32 cursor (0: none or the arrow, 1: the wait cursor) -> (empty).
// The wait cursor shows while any program has it set: the server draws an hourglass of
// 20 x 28 pixels centred on the screen and, when the last program unsets it (or ends), puts
// back the saved pixels wherever nobody drew over the mark meanwhile.
constexpr std::uint32_t kWindowSetCursor = kWindowFirst + 0x11;

// U32 window (0: every top-level window), U32 count, count x rectangle (screen; count 0: the
// whole window) -> (empty). The owners get kWindowInvalidated.
constexpr std::uint32_t kWindowInvalidate = kWindowFirst + 0x12;

// (empty) -> U32 focus window (0: none).
constexpr std::uint32_t kWindowGetFocus = kWindowFirst + 0x13;

// ---- Pushes of the server to a program (reply_to 0). -------------------------------------

// U32 window, U32 message, U64 wParam, I64 lParam: a message another program posted.
// No answer.
constexpr std::uint32_t kWindowPosted = kWindowFirst + 0x40;

// U32 window, U32 message, U64 wParam, I64 lParam: a message another program sent.
// Answered (reply_to = the push's seq, kind kWindowSent) with I64 result.
constexpr std::uint32_t kWindowSent = kWindowFirst + 0x41;

// U32 window (top-level), U32 count, count x rectangle (screen): these parts of the window
// need painting (uncovered, shown, or asked for). No answer.
constexpr std::uint32_t kWindowInvalidated = kWindowFirst + 0x42;

// U32 window, rectangle (screen), U32 style, U32 exstyle, U8 visible, U8 enabled: another
// program changed one of the program's windows; the program takes over the new state.
// No answer.
constexpr std::uint32_t kWindowChanged = kWindowFirst + 0x43;

// (empty): answered (empty) once the program next waits for messages with nothing to do:
// its queue empty, no send to answer, no window to paint. Serves kToolWaitIdle.
constexpr std::uint32_t kWindowIdleProbe = kWindowFirst + 0x44;

// ---- Input, pushed by the server to the program that gets it. -----------------------------

// U32 window, U32 message (WM_LBUTTONDOWN 0x201, WM_LBUTTONUP 0x202, WM_MOUSEMOVE 0x200,
// WM_KEYDOWN 0x100, WM_KEYUP 0x101), I32 x, I32 y (screen; 0 for keys), U32 wParam (the
// virtual key, or for the pen MK_LBUTTON 0x1 while it is down). The window is the capturing window, the top-level window under the point
// (the program finds its child under the point) or, for keys, the focus window.
// Answered (reply_to = the push's seq, kind kInputEvent) with U8 taken (1: the program took
// it from its queue; 0: it dropped it, its window being gone) once GetMessage or
// PeekMessage(PM_REMOVE) takes it out.
constexpr std::uint32_t kInputEvent = kInputFirst + 0x01;

// ---- Requests of the devsim tool and the viewer (no hello needed). ------------------------

// Input actions of kToolInput.
enum class InputAction : std::uint32_t {
  kTap = 0,      // press then release at X Y
  kPress = 1,    // pen down at X Y
  kMove = 2,     // pen moves to X Y (held)
  kRelease = 3,  // pen up at X Y
  kKey = 4,      // key down then key up
  kKeyDown = 5,
  kKeyUp = 6,
};

// Outcomes of kToolInput.
enum class InputOutcome : std::uint32_t {
  kTaken = 0,     // the target program took every event from its queue
  kDropped = 1,   // no window to get it, a disabled window, or its program dropped it
  kTimedOut = 2,  // still waiting in the target's queue when the time-out came
};

// U32 action (InputAction), I32 x, I32 y, U32 virtual key, U32 time-out (host ms)
// -> U32 outcome (InputOutcome), U32 target window (0: none), U32 target pid (0: none, or
// the server's own window), Str8 target program name.
// The reply comes once the target took the event from its queue, or at once when it is
// dropped. A tap or key is delivered half by half (the second half routed and pushed once
// the first was taken) and answered after both; its outcome is that of its first half, since
// the second often finds the window closed or disabled by what the first did.
// Pen coordinates outside the screen are refused (status 87).
constexpr std::uint32_t kToolInput = kToolFirst + 0x00;

// (empty) -> U32 count, count x WindowInfo: top-level windows from the top of the z-order
// down, each followed by its child windows (depth first).
constexpr std::uint32_t kToolListWindows = kToolFirst + 0x01;

// Conditions of kToolWaitWindow.
enum class WaitFor : std::uint32_t {
  kExists = 0,   // a top-level window of the class exists (hidden or not)
  kGone = 1,     // no top-level window of the class exists
  kVisible = 2,  // a visible top-level window of the class exists
};

// U32 condition (WaitFor), Str16 class, U32 time-out (host ms) -> U32 came (0 / 1),
// U32 window (the one found; 0 for kGone or a time-out). Deferred until the condition holds.
constexpr std::uint32_t kToolWaitWindow = kToolFirst + 0x02;

// (empty) -> (empty): every visible top-level window is invalidated whole and the server
// redraws its own.
constexpr std::uint32_t kToolInvalidateAll = kToolFirst + 0x03;

// U32 pid (0: the program of the foreground window), U32 time-out (host ms) -> U32 idle (0 / 1).
// Deferred until that program waits for messages with nothing left to do (see
// kWindowIdleProbe), so that a screen capture after input shows the program's answer. A pid
// that has no connection, or no foreground window, answers 1 at once.
constexpr std::uint32_t kToolWaitIdle = kToolFirst + 0x04;

// ---- WindowInfo, the record of kWindowGetInfo and kToolListWindows. -----------------------
//
// U32 window, U32 parent (0: top-level), Str16 class, Str16 title, I32 left, I32 top,
// I32 right, I32 bottom (screen), U32 style, U32 exstyle, U8 visible, U8 enabled,
// U32 z (0: the top among its siblings), U8 foreground, U8 focus, U8 has region,
// U32 owner pid, Str8 owner program name.

}  // namespace devsim::kind
