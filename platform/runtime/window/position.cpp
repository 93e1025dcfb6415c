// Showing, placing and shaping windows, and finding them.
#include <ce/gdi.h>
#include <ce/window.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <ce/wstr.h>

#include "gdi/region.h"
#include "window/remembered_answers.h"
#include "window/remote_window.h"
#include "window/server_link.h"
#include "window/visible_area.h"
#include "window/window_record.h"

using namespace ce::win;

namespace {

// Minimizing counts as hiding: such a window loses WS_VISIBLE.
bool HidesWith(int command) { return command == SW_HIDE || command == 2 || command == SW_MINIMIZE; }

// The special values -1 and -2 are sent as their 32-bit patterns; other handles go as window ids.
std::uint32_t InsertAfterId(HWND after) {
  auto v = reinterpret_cast<LONG_PTR>(after);
  if (v == -1) return 0xFFFFFFFF;
  if (v == -2) return 0xFFFFFFFE;
  return IdOf(after);
}

// A child window changed where it shows: what it showed on and what it shows on now are
// painted again, by whichever windows show there now.
void RepaintChildChange(HWND top, const ce::gdi::Region& before, const Window& after) {
  // A child moved from (0, 0, 10, 10) to (5, 0, 15, 10), with nothing clipping it, invalidates (0,
  // 0, 15, 10).
  InvalidateArea(top, ce::gdi::Region::Combine(before, ClippedShape(after), RGN_OR));
}

// Moves a child within its parent's list; the window must have a parent. The value 1 puts it at
// the end, a sibling puts it right behind that sibling, and 0 or a negative value puts it at the
// start. With children A, B, C, placing C after A gives A, C, B.
void Reorder(Window& w, HWND after) {
  Window* p = Find(w.parent);
  auto& list = p->children;
  auto v = reinterpret_cast<LONG_PTR>(after);
  if (after == w.hwnd) return;
  // Tested before the erase, so a handle that is not a sibling leaves the order as it was.
  if (v > 1 && std::find(list.begin(), list.end(), after) == list.end()) return;
  list.erase(std::remove(list.begin(), list.end(), w.hwnd), list.end());
  if (v == 1) {
    list.push_back(w.hwnd);
  } else if (v > 1) {
    list.insert(std::find(list.begin(), list.end(), after) + 1, w.hwnd);
  } else {
    list.insert(list.begin(), w.hwnd);
  }
}

}  // namespace

// Returns whether the window was visible before, not whether the call worked.
BOOL ShowWindow(HWND hwnd, int command) {
  bool show = !HidesWith(command);
  Window* w = Find(hwnd);
  if (!w) {
    // Hiding a window found hidden, with nothing changed since, changes nothing again.
    const std::optional<std::uint32_t> generation = show ? std::nullopt : WindowGeneration();
    if (generation && KnownHidden(IdOf(hwnd), *generation)) return FALSE;
    devsim::protocol::WindowShow::Reply reply;
    if (!Request(devsim::protocol::WindowShow{IdOf(hwnd), static_cast<std::uint32_t>(command)}, &reply)) return FALSE;
    // Kept only if the window was already hidden, and under the count read before the request, so
    // a change in between makes the entry stale.
    if (generation && reply.was_visible == 0) RememberHidden(IdOf(hwnd), *generation);
    return reply.was_visible != 0;
  }
  bool was = w->visible();
  // Taken before the style changes, as the area the child covered must be painted again too.
  // Top-level windows do not need it.
  ce::gdi::Region before = w->parent ? ClippedShape(*w) : ce::gdi::Region{};
  // The state changes before the server is told, so that the parts it gives back to paint
  // land on the window as it is now.
  w->style = show ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
  if (w->parent) {
    if (was != show) RepaintChildChange(TopLevelOf(hwnd), before, *w);
    // The server hears of a child only when its state really changes, and then as a plain show or
    // hide.
    if (was != show && Link()) Request(devsim::protocol::WindowShow{IdOf(hwnd), static_cast<std::uint32_t>(show ? SW_SHOWNA : SW_HIDE)});
    return was;
  }
  // A top-level command is passed on even when the visibility stays the same. Without a server
  // nobody gives back parts to paint, so a newly shown window is invalidated here.
  if (Link()) {
    Request(devsim::protocol::WindowShow{IdOf(hwnd), static_cast<std::uint32_t>(command)});
  } else if (show && !was) {
    InvalidateArea(hwnd, Shape(*w));
  }
  return was;
}

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int width, int height, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) {
    // For another program's window the arguments go to the server as given.
    return Request(devsim::protocol::WindowSetPos{IdOf(hwnd), InsertAfterId(after), x, y, width, height, flags}) ? TRUE
                                                                                                             : FALSE;
  }
  // Positions and sizes are anyone's: each edge is worked out wide and held to the window range.
  using Wide = std::int64_t;
  // Starts from the present rectangle, so that a flag to keep position or size leaves that part
  // alone.
  RECT rect = w->rect;
  if (!(flags & SWP_NOMOVE)) {
    Wide left = x, top = y;
    if (w->parent) {
      const Window* p = Find(w->parent);
      // A child's position is given relative to its parent, but rectangles are kept in screen
      // coordinates. With the parent at (10, 20), a child placed at (5, 6) starts at (15, 26).
      left += p->rect.left;
      top += p->rect.top;
    }
    rect = RECT{WindowCoordinate(left), WindowCoordinate(top), WindowCoordinate(left + w->width()),
                WindowCoordinate(top + w->height())};
  }
  if (!(flags & SWP_NOSIZE)) {
    // Measured from the left and top just worked out, so it must follow the move. A negative size
    // becomes 0.
    rect.right = WindowCoordinate(Wide{rect.left} + (width > 0 ? width : 0));
    rect.bottom = WindowCoordinate(Wide{rect.top} + (height > 0 ? height : 0));
  }
  // Compared while the record still holds the old rectangle, before MoveTree.
  bool moved = rect.left != w->rect.left || rect.top != w->rect.top || rect.right != w->rect.right ||
               rect.bottom != w->rect.bottom;
  bool was = w->visible();
  ce::gdi::Region before = w->parent ? ClippedShape(*w) : ce::gdi::Region{};
  MoveTree(*w, rect);
  // The order of children is kept in this program; for top-level windows only the topmost bit
  // changes here.
  if (w->parent && !(flags & SWP_NOZORDER)) Reorder(*w, after);
  if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
  if (!w->parent && !(flags & SWP_NOZORDER)) {
    auto v = reinterpret_cast<LONG_PTR>(after);
    // -1 sets the topmost bit, -2 and 1 clear it, and other values leave it as it is.
    if (v == -1) w->exstyle |= WS_EX_TOPMOST;
    if (v == -2 || v == 1) w->exstyle &= ~WS_EX_TOPMOST;
  }
  // A call without SWP_NOZORDER counts as a change even if the order ends up the same, so the
  // child is painted again.
  bool changed = moved || was != w->visible() || !(flags & SWP_NOZORDER);
  if (w->parent && changed) RepaintChildChange(TopLevelOf(hwnd), before, *w);
  // Needed only without a server, which otherwise decides what has to be painted.
  if (!w->parent && !Link() && (moved || (!was && w->visible()))) InvalidateArea(hwnd, Shape(*w));
  if (Link()) {
    // The rectangle is already complete and in screen coordinates, so the two keep flags are
    // removed; left in, they would make the server ignore those values.
    Request(devsim::protocol::WindowSetPos{IdOf(hwnd), InsertAfterId(after), rect.left, rect.top, rect.right - rect.left,
                                          rect.bottom - rect.top, flags & ~(SWP_NOMOVE | SWP_NOSIZE)});
  }
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  // SWP_NOZORDER makes the null insert-after handle meaningless, so the order stays. The repaint
  // argument is not used.
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  // The program's own windows are answered from their records; others cost a request to the
  // server.
  if (Window* w = Find(hwnd)) {
    *rect = w->rect;
    return TRUE;
  }
  RemoteWindow remote;
  if (!QueryRemote(hwnd, &remote)) return FALSE;
  *rect = remote.rect;
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  RECT r;
  // A failed lookup leaves the caller's rectangle untouched.
  if (!rect || !GetWindowRect(hwnd, &r)) return FALSE;
  *rect = RECT{0, 0, r.right - r.left, r.bottom - r.top};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  RECT r;
  if (!point || !GetWindowRect(hwnd, &r)) return FALSE;
  // Client and window share their top left corner, so adding it is enough; ScreenToClient
  // subtracts it again.
  point->x += r.left;
  point->y += r.top;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  RECT r;
  if (!point || !GetWindowRect(hwnd, &r)) return FALSE;
  point->x -= r.left;
  point->y -= r.top;
  return TRUE;
}

// A null region takes the shape away. The rectangles are read out of the region into the window
// record.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  ce::gdi::Region before = w->parent ? ClippedShape(*w) : ce::gdi::Region{};
  w->has_region = region != nullptr;
  w->region = region ? ce::gdi::RegionRects(region) : std::vector<RECT>{};
  if (w->parent) {
    // A child's shape is not sent to the server; a top-level window's is, and redraw plays no part
    // there.
    if (redraw) RepaintChildChange(TopLevelOf(hwnd), before, *w);
  } else if (Link()) {
    devsim::protocol::WindowSetRegion request{IdOf(hwnd), w->has_region, {}};
    for (const RECT& r : w->region) request.rects.push_back({r.left, r.top, r.right, r.bottom});
    if (!Request(request)) return 0;
  }
  return 1;
}

BOOL IsWindow(HWND hwnd) {
  if (!hwnd) return FALSE;
  // A window being destroyed still has a record but no longer counts as a window.
  if (Window* w = Find(hwnd)) return w->destroying ? FALSE : TRUE;
  RemoteWindow remote;
  return Link() && QueryRemote(hwnd, &remote) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  // Asks whether it really shows, not just whether its own WS_VISIBLE bit is set.
  if (Window* w = Find(hwnd)) return ShownOnScreen(*w) ? TRUE : FALSE;
  RemoteWindow remote;
  return Link() && QueryRemote(hwnd, &remote) && remote.visible ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  // A window without a parent gives its owner, which may be null.
  if (w) return w->parent ? w->parent : w->owner;
  RemoteWindow remote;
  if (Link() && QueryRemote(hwnd, &remote)) return HwndOf(remote.parent);
  return nullptr;
}

HWND FindWindowW(LPCWSTR class_name, LPCWSTR title) {
  if (Link()) {
    // One bit for each name given: class alone is 1, title alone 2, both 3, neither 0.
    const std::uint8_t match = (class_name ? 1 : 0) | (title ? 2 : 0);
    const std::u16string_view cls = class_name ? class_name : u"";
    const std::u16string_view text = title ? title : u"";
    // Read before asking: a change while the request is on its way leaves the answer unkept.
    const std::optional<std::uint32_t> generation = WindowGeneration();
    if (generation) {
      if (std::optional<std::uint32_t> known = RememberedFind(match, cls, text, *generation)) return HwndOf(*known);
    }
    devsim::protocol::WindowReply found;
    if (!Request(devsim::protocol::WindowFind{match, std::u16string(cls), std::u16string(text)}, &found)) return nullptr;
    // A find without a match is remembered as well, so asking again for a missing window costs no
    // request.
    if (generation) RememberFind(match, cls, text, *generation, found.window);
    return HwndOf(found.window);
  }
  for (HWND top : TopLevels()) {
    const Window* w = Find(top);
    // Class names are compared without regard to case, titles exactly; a name not given matches
    // every window.
    if (class_name && _wcsicmp(w->window_class->name.c_str(), class_name) != 0) continue;
    if (title && w->title != title) continue;
    return top;
  }
  return nullptr;
}
