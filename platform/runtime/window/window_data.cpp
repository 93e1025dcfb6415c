// Window data (styles, procedure, user data, extra bytes, text) and the default procedure.
#include <ce/gdi.h>
#include <ce/window.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "window/message_queue.h"
#include "window/remote_window.h"
#include "window/server_link.h"
#include "window/sys_colors.h"
#include "window/text_copy.h"
#include "window/window_record.h"

using namespace ce::win;

namespace {

// GWL_WNDPROC has only 32 bits: procedures read through it come back as tokens.
constexpr LONG kProcTokenBase = 0x7E000000;
// Inclusive, so the range holds 0x01000000 tokens.
constexpr LONG kProcTokenLimit = 0x7EFFFFFF;

// A token is a position in this list, so entries must not be removed or reordered: a program may
// hold on to a token for as long as it runs.
std::vector<WNDPROC>& proc_tokens() {
  // Never destroyed: a program's global objects may still use windows while exiting.
  static auto& tokens = *new std::vector<WNDPROC>;
  return tokens;
}

// The same procedure gets the same token each time: the first one listed is 0x7E000000, the second
// 0x7E000001.
LONG TokenOf(WNDPROC proc) {
  auto& tokens = proc_tokens();
  auto it = std::find(tokens.begin(), tokens.end(), proc);
  if (it == tokens.end()) {
    tokens.push_back(proc);
    it = tokens.end() - 1;
  }
  return kProcTokenBase + static_cast<LONG>(it - tokens.begin());
}

// Undoes TokenOf. A value outside the token range is taken as a plain pointer; one inside it that
// was not handed out gives nullptr, on which SetData keeps the old procedure and CallWindowProcW
// returns 0.
WNDPROC ProcOf(LONG_PTR value) {
  if (value >= kProcTokenBase && value <= kProcTokenLimit) {
    auto index = static_cast<std::size_t>(value - kProcTokenBase);
    if (index < proc_tokens().size()) return proc_tokens()[index];
    return nullptr;
  }
  return reinterpret_cast<WNDPROC>(value);
}

void SyncStyles(const Window& w) {
  // Asked first, because Request without a server would fail and set the last error for a change
  // that went well.
  if (!Link()) return;
  Request(devsim::protocol::WindowSetStyle{IdOf(w.hwnd), w.style, w.exstyle});
}

// The window hears of the change before (and may amend it) and after, as on the device.
bool SetStyle(HWND hwnd, int index, DWORD value) {
  // The window must be the program's own: the record is used unchecked here, SetData having found
  // it already.
  Window* w = Find(hwnd);
  STYLESTRUCT change{index == GWL_STYLE ? w->style : w->exstyle, value};
  CallProc(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  // The window's procedure has just run and may have destroyed the window, so the record is looked
  // up again before it is written.
  if (!(w = Find(hwnd))) return false;
  // For a hidden window a new style of WS_POPUP | WS_VISIBLE is therefore stored as WS_POPUP
  // alone: those two bits keep their present state, whatever the caller or the procedure asked
  // for.
  if (index == GWL_STYLE) {
    // Showing and enabling go through ShowWindow and EnableWindow.
    w->style = (change.styleNew & ~(WS_VISIBLE | WS_DISABLED)) | (w->style & (WS_VISIBLE | WS_DISABLED));
  } else {
    w->exstyle = change.styleNew;
  }
  SyncStyles(*w);
  CallProc(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  return true;
}

// Window data by index; `wide` is the LongPtr form, which holds pointers whole.
LONG_PTR GetData(HWND hwnd, int index, bool wide) {
  Window* w = Find(hwnd);
  if (!w) {
    // Not a window of this program: the server knows its styles, and any other index is refused.
    RemoteWindow remote;
    if (!QueryRemote(hwnd, &remote)) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(remote.style);
    if (index == GWL_EXSTYLE) return static_cast<LONG>(remote.exstyle);
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exstyle);
    // The narrow form cannot carry a pointer and gives a token instead, which SetData and
    // CallWindowProcW turn back.
    case GWL_WNDPROC: return wide ? reinterpret_cast<LONG_PTR>(w->proc) : TokenOf(w->proc);
    case GWL_USERDATA: return wide ? w->user_data : static_cast<LONG>(w->user_data);
    case GWL_ID: return w->control_id;
    default: break;
  }
  std::size_t size = wide ? sizeof(LONG_PTR) : sizeof(LONG);
  // What is left is an offset into the extra bytes, and the whole value must fit. With 8 extra
  // bytes, offset 4 is good for a LONG (4 + 4 = 8) but not for a LONG_PTR (4 + 8 = 12).
  if (index < 0 || static_cast<std::size_t>(index) + size > w->extra.size()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (wide) {
    LONG_PTR v;
    std::memcpy(&v, w->extra.data() + index, size);
    return v;
  }
  LONG v;
  // Copied bytewise, because the offset is the program's choice and need not be aligned.
  std::memcpy(&v, w->extra.data() + index, size);
  return v;
}

LONG_PTR SetData(HWND hwnd, int index, LONG_PTR value, bool wide) {
  Window* w = Find(hwnd);
  if (!w) {
    // Tells a window that exists but belongs to another program from a handle that names none.
    SetLastError(IsWindow(hwnd) ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // Read before anything is written, and in the caller's width, so that a narrow caller gets the
  // old procedure as a token it can pass on.
  LONG_PTR previous = GetData(hwnd, index, wide);
  switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
      // SetStyle calls the window's procedure, after which the record may be gone; the function
      // returns without touching it again.
      return SetStyle(hwnd, index, static_cast<DWORD>(value)) ? previous : 0;
    case GWL_WNDPROC:
      // A null pointer or an unknown token changes nothing, so the window is not left without a
      // procedure.
      if (WNDPROC proc = ProcOf(value)) w->proc = proc;
      return previous;
    case GWL_USERDATA:
      // The narrow form replaces the whole value, sign-extended: the upper half of an earlier
      // pointer does not stay behind.
      w->user_data = wide ? value : static_cast<LONG>(value);
      return previous;
    case GWL_ID:
      w->control_id = value;
      return previous;
    default:
      break;
  }
  std::size_t size = wide ? sizeof(LONG_PTR) : sizeof(LONG);
  if (index < 0 || static_cast<std::size_t>(index) + size > w->extra.size()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (wide) {
    std::memcpy(w->extra.data() + index, &value, size);
  } else {
    LONG v = static_cast<LONG>(value);
    std::memcpy(w->extra.data() + index, &v, size);
  }
  return previous;
}

// A null text counts as an empty one. The record is changed first and the request then sends the
// title from it, so both hold the same text.
LRESULT SetText(Window& w, LPCWSTR text) {
  w.title = text ? text : u"";
  if (Link()) Request(devsim::protocol::WindowSetText{IdOf(w.hwnd), w.title});
  return TRUE;
}

LRESULT CopyText(const std::u16string& text, WPARAM size, LPARAM buffer) {
  return static_cast<LRESULT>(CopyTextCut(text, reinterpret_cast<WCHAR*>(buffer), size));
}

}  // namespace

LONG GetWindowLongW(HWND hwnd, int index) { return static_cast<LONG>(GetData(hwnd, index, false)); }
// The value is sign-extended on its way to SetData; tokens are positive and come through
// unchanged.
LONG SetWindowLongW(HWND hwnd, int index, LONG value) { return static_cast<LONG>(SetData(hwnd, index, value, false)); }
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) { return GetData(hwnd, index, true); }
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) { return SetData(hwnd, index, value, true); }

// Accepts what either form of GetWindowLong returned for GWL_WNDPROC, token or pointer, so a
// program may chain to the procedure it replaced.
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  WNDPROC real = ProcOf(reinterpret_cast<LONG_PTR>(proc));
  return real ? real(hwnd, message, wparam, lparam) : 0;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  if (!Find(hwnd)) {
    SetLastError(IsWindow(hwnd) ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Goes through the window's own procedure, which may handle the text itself; the title changes
  // when WM_SETTEXT reaches DefWindowProcW.
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // The program's own windows are asked by message, so their procedure decides the answer. For
  // another program's window the title comes from the server, and no message is sent to it.
  if (Find(hwnd)) {
    return static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
  }
  RemoteWindow remote;
  if (!QueryRemote(hwnd, &remote)) {
    // A caller that ignores the result still finds an ended, empty string.
    buffer[0] = 0;
    return 0;
  }
  return static_cast<int>(CopyText(remote.title, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string name;
  if (const Window* w = Find(hwnd)) {
    // A record without a class leaves the name empty, and the result is then 0.
    if (w->window_class) name = w->window_class->name;
  } else {
    RemoteWindow remote;
    if (!QueryRemote(hwnd, &remote)) {
      buffer[0] = 0;
      return 0;
    }
    name = remote.class_name;
  }
  return static_cast<int>(CopyTextCut(name, buffer, static_cast<std::size_t>(size)));
}

int GetWindowTextLengthW(HWND hwnd) {
  if (Find(hwnd)) return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
  RemoteWindow remote;
  return QueryRemote(hwnd, &remote) ? static_cast<int>(remote.title.size()) : 0;
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Nothing is drawn, but the pair empties the update region; without it WM_PAINT would be
      // handed out again and again.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = w->window_class ? w->window_class->background : nullptr;
      // Small values name system colours, which this platform has no brushes for.
      if (!brush || reinterpret_cast<std::uintptr_t>(brush) < 0x100) return 0;
      // The client area is the whole window, counted from its own corner. The answer 1 says that
      // the background has been erased.
      RECT client{0, 0, w->width(), w->height()};
      FillRect(reinterpret_cast<HDC>(wparam), &client, brush);
      return 1;
    }
    case WM_CLOSE:
      // The record found above may be gone after this call, so nothing may use it from here on.
      DestroyWindow(hwnd);
      return 0;
    case WM_SETTEXT:
      return SetText(*w, reinterpret_cast<LPCWSTR>(lparam));
    case WM_GETTEXT:
      return CopyText(w->title, wparam, lparam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->title.size());
    case WM_SETICON: {
      // The value is an index into the record's icons, so anything but the two known sizes is
      // turned away before it is used.
      if (wparam != ICON_SMALL && wparam != ICON_BIG) return 0;
      HICON previous = w->icons[wparam];
      w->icons[wparam] = reinterpret_cast<HICON>(lparam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
      return wparam == ICON_SMALL || wparam == ICON_BIG ? reinterpret_cast<LRESULT>(w->icons[wparam]) : 0;
    case WM_CANCELMODE:
      // Capture is given up when any window under the same top-level window holds it, and left
      // alone when it lies elsewhere.
      if (GetCapture() && TopLevelOf(GetCapture()) == TopLevelOf(hwnd)) ReleaseCapture();
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      // The control's DC arrives in wParam; its colours are set there, and the brush goes back as
      // the message's result.
      return reinterpret_cast<LRESULT>(DefaultControlColour(message, reinterpret_cast<HDC>(wparam)));
    default:
      return 0;
  }
}
