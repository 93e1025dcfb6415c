// Window classes, and windows made and destroyed.
#include <ce/window.h>

#include <algorithm>
#include <ce/wstr.h>

#include "protocol/screen_layout.h"
#include "window/message_queue.h"
#include "window/server_link.h"
#include "window/timers.h"
#include "window/visible_area.h"
#include "window/window_record.h"

using namespace ce::win;

namespace {

constexpr int kScreenWidth = devsim::screen::kWidth;
constexpr int kScreenHeight = devsim::screen::kHeight;

std::u16string Text(LPCWSTR s) { return s ? std::u16string(s) : std::u16string(); }

// Values below 0x10000 are atoms rather than pointers, so this has to be asked before the name is
// dereferenced.
bool IsAtomName(LPCWSTR name) { return reinterpret_cast<std::uintptr_t>(name) < 0x10000; }

// Climbs from the capturing window towards the root and releases the capture if hwnd is met on the
// way, so it also covers a capture held by a descendant. The climb ends at a window with no parent
// in its record, because GetParent can give the owner of a top-level window, which is not part of
// the tree.
void ReleaseCaptureWithin(HWND hwnd) {
  for (HWND c = GetCapture(); c; c = GetParent(c)) {
    if (c == hwnd) {
      ReleaseCapture();
      return;
    }
    if (!Find(c) || !Find(c)->parent) return;
  }
}

// Parents hear WM_DESTROY before their children, while all the records still exist. The handlers
// are program code and may change the tree, hence the copied child list and the fresh Find after
// each call. Marking a child as destroying makes a DestroyWindow call on it from a handler return
// at once.
void SendDestroy(HWND hwnd) {
  CallProc(hwnd, WM_DESTROY, 0, 0);
  Window* w = Find(hwnd);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) {
    if (Window* c = Find(child)) c->destroying = true;
    SendDestroy(child);
  }
}

// Drops the records bottom-up and sends nothing. The child list is copied because the recursion
// works on the same records.
void RemoveTree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) RemoveTree(child);
  RemoveTimersOf(hwnd);
  Remove(hwnd);
}

}  // namespace

ATOM RegisterClassW(const WNDCLASSW* wc) {
  // The order matters: the atom test must pass before the name's first character is read.
  if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || IsAtomName(wc->lpszClassName) || !*wc->lpszClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (FindClass(wc->lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  WindowClass c;
  c.name = wc->lpszClassName;
  c.style = wc->style;
  c.proc = wc->lpfnWndProc;
  // A negative size counts as 0, since CreateWindowExW casts this to std::size_t to size the extra
  // bytes.
  c.window_extra = wc->cbWndExtra > 0 ? wc->cbWndExtra : 0;
  c.instance = wc->hInstance;
  c.background = wc->hbrBackground;
  c.cursor = wc->hCursor;
  return AddClass(std::move(c));
}

BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE) {
  if (RemoveClass(class_name)) return TRUE;
  SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
  return FALSE;
}

HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  auto window_class = FindClass(class_name);
  if (!window_class) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  Window* parent_window = parent ? Find(parent) : nullptr;
  bool child = (style & WS_CHILD) != 0;
  if (child && !parent_window) {
    // A null parent is a bad parameter, while a handle without a record is a bad window. Only a
    // child fails here; for other windows the handle is kept as the owner.
    SetLastError(parent ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The default place of a top-level window is the whole screen.
  if (x == CW_USEDEFAULT) {
    // A default x decides both coordinates, so the caller's y is dropped. A default width does the
    // same to the height below.
    x = 0;
    y = 0;
  }
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : kScreenWidth;
    height = child ? 0 : kScreenHeight;
  }
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  RECT rect{x, y, x + width, y + height};
  // Records hold screen coordinates, while a child's place is given relative to its parent. A 30
  // by 40 child at (10, 20) in a parent at (100, 50) gets {110, 70, 140, 110}.
  if (child) {
    rect = RECT{x + parent_window->rect.left, y + parent_window->rect.top, x + parent_window->rect.left + width,
                y + parent_window->rect.top + height};
  }
  std::u16string name = window_class->name;
  std::u16string caption = Text(title);
  std::uint32_t id = 0;
  // With a server the window's id comes from it, otherwise it is made locally. The visible and
  // disabled bits are held back from the request and applied later through ShowWindow and
  // EnableWindow.
  if (Link()) {
    const devsim::protocol::WindowCreate request{
        child ? IdOf(parent) : 0, style & ~(WS_VISIBLE | WS_DISABLED), ex_style, rect.left, rect.top, width, height,
        name, caption};
    devsim::protocol::WindowReply reply;
    if (!Request(request, &reply)) return nullptr;
    id = reply.window;
    if (id == 0) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
  } else {
    id = NextLocalId();
  }
  auto record = std::make_unique<Window>();
  record->hwnd = HwndOf(id);
  record->window_class = window_class;
  record->proc = window_class->proc;
  record->parent = child ? parent : nullptr;
  record->owner = child ? nullptr : parent;
  record->rect = rect;
  record->style = style & ~WS_VISIBLE;
  record->exstyle = ex_style;
  record->title = caption;
  record->control_id = child ? reinterpret_cast<LONG_PTR>(menu) : 0;
  record->extra.assign(static_cast<std::size_t>(window_class->window_extra), 0);
  HWND hwnd = record->hwnd;
  // The record must be in place before WM_CREATE, because CallProc finds the procedure through it
  // and returns 0 for an unknown window.
  Add(std::move(record));
  if (child) parent_window->children.push_back(hwnd);
  if (style & WS_DISABLED) {
    // The server learns it too, so input skips the window.
    Find(hwnd)->style &= ~WS_DISABLED;
    EnableWindow(hwnd, FALSE);
  }

  // The position here is the one relative to the parent, not the screen rectangle of the record,
  // and has the defaults already filled in.
  CREATESTRUCTW cs{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style),
                   title, class_name, ex_style};
  if (CallProc(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!Find(hwnd)) return nullptr;  // it destroyed itself while being made
  if (style & WS_VISIBLE) ShowWindow(hwnd, child ? SW_SHOWNOACTIVATE : SW_SHOW);
  return hwnd;
}

// Takes down owned windows, then sends WM_DESTROY through the tree, then tells the server, and
// only then removes the records, so handlers can still use their windows.
BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) {
    SetLastError(IsWindow(hwnd) ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // A repeated call from a handler during the destruction counts as success and does nothing.
  if (w->destroying) return TRUE;
  w->destroying = true;
  // Windows it owns go first.
  for (HWND top : TopLevels()) {
    Window* o = Find(top);
    if (o && o->owner == hwnd) DestroyWindow(top);
  }
  ReleaseCaptureWithin(hwnd);
  w = Find(hwnd);
  HWND parent = w->parent;
  // Worked out while the record still exists; it is the part of the parent that has to be
  // repainted afterwards.
  ce::gdi::Region uncovered = parent ? ClippedShape(*w) : ce::gdi::Region{};
  SendDestroy(hwnd);
  if (Link()) Request(devsim::protocol::WindowDestroy{IdOf(hwnd)});
  RemoveTree(hwnd);
  // The parent is looked up again because the WM_DESTROY handlers may have removed it.
  if (Window* p = parent ? Find(parent) : nullptr) {
    auto& list = p->children;
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    InvalidateArea(TopLevelOf(parent), uncovered);
  }
  return TRUE;
}
