// The window area's messages: the programs' requests on windows and messages, and what the
// server pushes to them. Input is in input.h, the tool's window queries in tool.h.
//
// Contract in short:
// - A window id (U32) is the HWND value the programs see; 0 is "no window". Ids are handed
//   out by the server, for top-level and child windows alike, and never reused while it runs.
// - Rectangles are in screen coordinates unless said otherwise. Windows have no non-client
//   area: the client area is the whole window rectangle.
// - Only top-level windows own pixels in the owner map; a child window draws inside its
//   top-level's pixels (the program clips it to its place among its siblings), so the owner
//   map holds top-level ids only, the server's own task bar window included.
// - Errors come back in the reply header's status: ERROR_INVALID_WINDOW_HANDLE (1400) for a
//   window that does not exist, ERROR_INVALID_PARAMETER (87) for a malformed request.
// - The task bar is a top-level window of class "HHTaskBar", empty title, owned by the server
//   (owner pid: the server's, owner name "devsim"), 800 x 26 at y 454, shown at start. Any
//   program may show or hide it; it never becomes the foreground window.
// - A message box is a top-level window of class "MessageBox" titled with its caption, centred
//   on the screen; Enter or a tap on a button closes it. When it shows, it writes one journal
//   line "MessageBox [caption] text" under its program's name (line breaks of the text written
//   as the two characters \n). Its text is in the tool's list (WindowSetShownText).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::protocol {

// Limits both sides hold to; longer is refused with ERROR_INVALID_PARAMETER.
constexpr std::size_t kMaxClassNameChars = 256;
constexpr std::size_t kMaxTitleChars = 4096;
constexpr std::uint32_t kMaxRegionRects = 4096;  // in a region, and in an invalidation

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const Rect&) const = default;
  template <class F> void Fields(F&& f) { f(left, top, right, bottom); }
};

// What the server knows of a window: the reply of WindowGetInfo, the records of ToolListWindows.
struct WindowInfo {
  std::uint32_t window = 0;
  std::uint32_t parent = 0;  // 0: top-level
  std::u16string class_name;
  std::u16string title;
  Rect rect;  // screen
  std::uint32_t style = 0;
  std::uint32_t exstyle = 0;
  bool visible = false;
  bool enabled = false;
  std::uint32_t z = 0;  // 0: the top among its siblings
  bool foreground = false;
  bool focus = false;
  bool has_region = false;
  std::uint32_t owner_pid = 0;
  std::string owner_name;
  std::u16string text;  // what it shows beside its title: a message box's text
  template <class F>
  void Fields(F&& f) {
    f(window, parent, class_name, title, rect, style, exstyle, visible, enabled, z, foreground, focus, has_region,
      owner_pid, owner_name, text);
  }
};

// A reply of one window id (0: none).
struct WindowReply {
  std::uint32_t window = 0;
  template <class F> void Fields(F&& f) { f(window); }
};

// ---- Requests of a program (after its hello). -------------------------------------------

// Made hidden; a top-level window goes to the top of its band (the top-most windows, with
// WS_EX_TOPMOST 0x8, stay above the rest), a child window below its older siblings, as
// dialog controls stack. The program shows it after WM_CREATE. The class may not be empty.
struct WindowCreate {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x01;
  std::uint32_t parent = 0;  // 0: top-level
  std::uint32_t style = 0;
  std::uint32_t exstyle = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  std::u16string class_name;
  std::u16string title;
  using Reply = WindowReply;
  template <class F> void Fields(F&& f) { f(parent, style, exstyle, x, y, cx, cy, class_name, title); }
};

// Its child windows go with it; what it uncovers is invalidated. Only the owner may destroy a
// window (else ERROR_ACCESS_DENIED 5).
struct WindowDestroy {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x02;
  std::uint32_t window = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(window); }
};

// The show command: SW_HIDE 0, SW_SHOWNORMAL 1, SW_SHOW 5, SW_SHOWNA 8, SW_SHOWNOACTIVATE 4, ...
// Showing a top-level window with an activating command raises it and makes it foreground.
struct WindowShow {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x03;
  std::uint32_t window = 0;
  std::uint32_t command = 0;
  struct Reply {
    std::uint32_t was_visible = 0;  // 0 / 1
    template <class F> void Fields(F&& f) { f(was_visible); }
  };
  template <class F> void Fields(F&& f) { f(window, command); }
};

// insert_after: a window id, HWND_TOP 0, HWND_BOTTOM 1, HWND_TOPMOST 0xFFFFFFFF,
// HWND_NOTOPMOST 0xFFFFFFFE; x, y, cx, cy in screen coordinates. SWP_NOSIZE 0x1, SWP_NOMOVE
// 0x2, SWP_NOZORDER 0x4, SWP_NOACTIVATE 0x10, SWP_SHOWWINDOW 0x40, SWP_HIDEWINDOW 0x80 are
// honoured. Child windows move with their parent.
struct WindowSetPos {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x04;
  std::uint32_t window = 0;
  std::uint32_t insert_after = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  std::uint32_t flags = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(window, insert_after, x, y, cx, cy, flags); }
};

// WS_VISIBLE and WS_DISABLED in the style are ignored here (WindowShow, WindowEnable change
// them).
struct WindowSetStyle {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x05;
  std::uint32_t window = 0;
  std::uint32_t style = 0;
  std::uint32_t exstyle = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(window, style, exstyle); }
};

struct WindowSetText {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x06;
  std::uint32_t window = 0;
  std::u16string title;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(window, title); }
};

// A disabled window gets no input.
struct WindowEnable {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x07;
  std::uint32_t window = 0;
  std::uint32_t enable = 0;  // 0 / 1
  struct Reply {
    std::uint32_t was_disabled = 0;  // 0 / 1
    template <class F> void Fields(F&& f) { f(was_disabled); }
  };
  template <class F> void Fields(F&& f) { f(window, enable); }
};

// The rectangles in window coordinates (0, 0 is the window's top-left corner), at most
// kMaxRegionRects. Without a region the window is its whole rectangle.
struct WindowSetRegion {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x08;
  std::uint32_t window = 0;
  bool has_region = false;
  std::vector<Rect> rects;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(window, has_region, rects); }
};

// match: bit 0 by class, bit 1 by title. Top-level windows only, the top of the z-order first;
// hidden ones count. Class names compare case-insensitively, titles exactly.
struct WindowFind {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x09;
  std::uint8_t match = 0;
  std::u16string class_name;
  std::u16string title;
  using Reply = WindowReply;
  template <class F> void Fields(F&& f) { f(match, class_name, title); }
};

struct WindowGetInfo {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x0A;
  std::uint32_t window = 0;
  using Reply = WindowInfo;
  template <class F> void Fields(F&& f) { f(window); }
};

// -> the foreground window (0: none).
struct WindowGetForeground {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x0B;
  using Reply = WindowReply;
  template <class F> void Fields(F&&) {}
};

// Its top-level window goes to the top of the z-order and becomes the foreground window; the
// focus goes to it.
struct WindowSetForeground {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x0C;
  std::uint32_t window = 0;
  struct Reply {
    std::uint32_t done = 0;  // 0 / 1
    template <class F> void Fields(F&& f) { f(done); }
  };
  template <class F> void Fields(F&& f) { f(window); }
};

// window 0: none -> the previous focus window. Keys go to the focus window when its top-level
// is the foreground window, else to the foreground window itself.
struct WindowSetFocus {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x0D;
  std::uint32_t window = 0;
  using Reply = WindowReply;
  template <class F> void Fields(F&& f) { f(window); }
};

// window 0: the caller releases its capture -> the previous capture window. While captured,
// all pen input goes to that window, wherever the pen is.
struct WindowSetCapture {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x0E;
  std::uint32_t window = 0;
  using Reply = WindowReply;
  template <class F> void Fields(F&& f) { f(window); }
};

// A message for a window of another program. A pointer means nothing in another process:
// the data a sent message points at travels in `data` (WM_SETTEXT: the text with its
// terminator, none for a null pointer), and the receiving program points its own copy at it.
// A parameter that points at data nobody carries reaches the receiver as 0.
struct WindowMessage {
  std::uint32_t window = 0;
  std::uint32_t message = 0;
  std::uint64_t wparam = 0;
  std::int64_t lparam = 0;
  std::vector<std::uint8_t> data;
  template <class F> void Fields(F&& f) { f(window, message, wparam, lparam, data); }
};

// Answered once queued at the owner.
struct WindowPost : WindowMessage {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x0F;
  using Reply = Empty;
};

// Answered once the owner has handled it (a deferred reply). A target that goes away before
// answering gives result 0. `data`: what the receiver wrote for the sender (WM_GETTEXT: the
// text, at most wparam - 1 characters).
struct WindowSend : WindowMessage {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x10;
  struct Reply {
    std::int64_t result = 0;
    std::vector<std::uint8_t> data;
    template <class F> void Fields(F&& f) { f(result, data); }
  };
};

// cursor 0: none or the arrow, 1: the wait cursor. The wait cursor shows while a program in
// front (or any, when nobody is) has it set: the server draws an hourglass of 20 x 28 pixels
// centred on the screen and, when it goes, puts back the saved pixels wherever nobody drew over
// the mark meanwhile.
struct WindowSetCursor {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x11;
  std::uint32_t cursor = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(cursor); }
};

// window 0: every top-level window; rects in screen coordinates, none: the whole window. The
// owners get WindowInvalidated.
struct WindowInvalidate {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x12;
  std::uint32_t window = 0;
  std::vector<Rect> rects;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(window, rects); }
};

// -> the focus window (0: none).
struct WindowGetFocus {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x13;
  using Reply = WindowReply;
  template <class F> void Fields(F&&) {}
};

// What a window shows beside its title, for the tool's list: a message box's text (at most
// kMaxTitleChars). Only the owner may set it.
struct WindowSetShownText {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x14;
  std::uint32_t window = 0;
  std::u16string text;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(window, text); }
};

// ---- Pushes of the server to a program (reply_to 0). -------------------------------------
// A push that is answered has an Answer: the program sends it with the push's kind and
// reply_to = the push's seq. An answer that cannot be read counts as its default.

// A message another program posted. No answer.
struct WindowPosted : WindowMessage {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x40;
};

// A message another program sent, answered with its result.
struct WindowSent : WindowMessage {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x41;
  using Answer = WindowSend::Reply;
};

// These parts of a top-level window need painting (uncovered, shown, or asked for). No answer.
struct WindowInvalidated {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x42;
  std::uint32_t window = 0;
  std::vector<Rect> rects;  // screen
  template <class F> void Fields(F&& f) { f(window, rects); }
};

// Another program changed one of the program's windows; the program takes over the new state.
// No answer.
struct WindowChanged {
  static constexpr std::uint32_t kKind = kind::kWindowFirst + 0x43;
  std::uint32_t window = 0;
  Rect rect;  // screen
  std::uint32_t style = 0;
  std::uint32_t exstyle = 0;
  bool visible = false;
  bool enabled = false;
  template <class F> void Fields(F&& f) { f(window, rect, style, exstyle, visible, enabled); }
};

}  // namespace devsim::protocol
