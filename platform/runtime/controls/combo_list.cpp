// "ComboLBox": the list a combo box drops, with the list-box messages it answers, and where
// it goes on the screen.
#include <algorithm>

#include "controls/classic_look.h"
#include "controls/combo_box.h"
#include "controls/control_state.h"
#include "controls/notify.h"
#include "controls/procedures.h"
#include "gdi/screen_target.h"

namespace ce::controls {

// CBS_DROPDOWNLIST is a two-bit value that includes the CBS_DROPDOWN bit, so both bits must match;
// a plain non-zero test would also accept an editable combo box.
bool IsDropDownList(HWND combo) {
  return (static_cast<DWORD>(GetWindowLongW(combo, GWL_STYLE)) & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
}

int ItemHeight(const Combo& c) {
  MeasureDc m(c.font);
  return m.LineHeight();
}

int VisibleRows(const Combo& c) {
  // The 2 is the one-pixel frame above and below. A height of 96 with rows of 16 gives 94 / 16 = 5
  // rows, and at least one row is shown however small the height.
  int fit = std::max(1, (c.drop_height - 2) / ItemHeight(c));
  // A short list shrinks to its items, and an empty one still shows one blank row.
  return std::clamp(c.items.count(), 1, fit);
}

bool HasScrollBar(HWND combo, const Combo& c) {
  return (GetWindowLongW(combo, GWL_STYLE) & WS_VSCROLL) && c.items.count() > VisibleRows(c);
}

ScrollRange ListRange(const Combo& c) { return ScrollRange{c.top, VisibleRows(c), c.items.count()}; }

RECT ListPlacement(HWND combo, const Combo& c) {
  RECT field;
  GetWindowRect(combo, &field);
  const int height = VisibleRows(c) * ItemHeight(c) + 2;
  RECT below{field.left, field.bottom, field.right, field.bottom + height};
  // The list goes above only if it fits there whole. With the field's top at 50 and a list 82 high
  // it does not, so it stays below even where it runs past the screen's end.
  if (below.bottom > gdi::kScreenHeight && field.top - height >= 0) {
    return RECT{field.left, field.top - height, field.right, field.top};
  }
  return below;
}

RECT ListItemsArea(HWND combo, const Combo& c, const RECT& client) {
  RECT r{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
  // Leaves exactly the strip ListBarArea returns: in a client 100 wide the items run from 1 to 83
  // and the bar from 83 to 99.
  if (HasScrollBar(combo, c)) r.right = std::max(r.left, r.right - kScrollBarWidth);
  return r;
}

RECT ListBarArea(const RECT& client) {
  return RECT{std::max(client.left + 1, client.right - 1 - kScrollBarWidth), client.top + 1, client.right - 1,
              client.bottom - 1};
}

int ListItemAt(HWND combo, const Combo& c, const RECT& client, POINT p) {
  RECT items = ListItemsArea(combo, c, client);
  if (p.x < items.left || p.x >= items.right || p.y < items.top || p.y >= items.bottom) return -1;
  // With top 3 and rows of 16, a point at y 40 lies in row (40 - 1) / 16 = 2, which is item 5.
  // Blank space after the last item gives -1.
  int i = c.top + (p.y - items.top) / ItemHeight(c);
  return c.items.Has(i) ? i : -1;
}

void ScrollListTo(HWND, Combo& c, int top) {
  // Callers may pass a target outside the range, or the present top after items have gone. An
  // unchanged position causes no redraw.
  top = std::clamp(top, 0, ListRange(c).Max());
  if (top == c.top) return;
  c.top = top;
  if (c.list) InvalidateRect(c.list, nullptr, FALSE);
}

void KeepHighlightInView(HWND combo, Combo& c) {
  if (c.highlight < 0) return;
  const int rows = VisibleRows(c);
  if (c.highlight < c.top) ScrollListTo(combo, c, c.highlight);
  // Scrolls just far enough to make the highlight the last row: item 7 with 5 rows showing from 0
  // moves the top to 3, so rows 3 to 7 show.
  if (c.highlight >= c.top + rows) ScrollListTo(combo, c, c.highlight - rows + 1);
}

namespace {

// Holds just the combo box's handle. The combo box's state is looked up afresh for each message,
// so a list that outlives it finds nothing instead of a stale pointer.
struct DroppedList {
  HWND combo = nullptr;
};

void Paint(HWND list, HWND combo, const Combo& c) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(list, &ps);
  // The combo box's parent chooses the list's colours, as it does the combo box's.
  HBRUSH brush = ParentColours(ParentOf(combo), list, WM_CTLCOLORLISTBOX, dc);
  RECT client;
  GetClientRect(list, &client);
  DrawFrame(dc, client, GetSysColor(COLOR_WINDOWFRAME));
  RECT items = ListItemsArea(combo, c, client);
  FillRect(dc, &items, brush);
  // Saved before the rows are drawn, because each row sets the DC's text colour again.
  const COLORREF text = GetTextColor(dc);
  const int height = ItemHeight(c);
  HGDIOBJ old = SelectObject(dc, FontOrSystem(c.font));
  SetBkMode(dc, TRANSPARENT);
  for (int i = c.top; i < c.items.count(); ++i) {
    RECT row{items.left, items.top + (i - c.top) * height, items.right, items.top + (i - c.top + 1) * height};
    // A last row that fits only in part is still drawn; the loop stops at the first one wholly
    // below the area.
    if (row.top >= items.bottom) break;
    if (i == c.highlight) FillColour(dc, row, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, i == c.highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    RECT label{row.left + 2, row.top, row.right - 1, row.bottom};
    const std::u16string& item = *c.items.At(i);
    DrawTextW(dc, item.c_str(), static_cast<int>(item.size()), &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  SelectObject(dc, old);
  if (HasScrollBar(combo, c)) DrawScrollBar(dc, ListBarArea(client), ListRange(c));
  EndPaint(list, &ps);
}


}  // namespace

LRESULT CALLBACK ComboListProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& table = States<DroppedList>();
  if (message == WM_CREATE) {
    const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    table.Make(hwnd)->combo = cs ? static_cast<HWND>(cs->lpCreateParams) : nullptr;
    return 0;
  }
  std::shared_ptr<DroppedList> list = table.Find(hwnd);
  std::shared_ptr<Combo> c = list ? States<Combo>().Find(list->combo) : nullptr;
  // Only the table's entry goes here; `list` still holds the state for the rest of this message.
  if (message == WM_DESTROY) table.Drop(hwnd);
  if (!c) return DefWindowProcW(hwnd, message, wparam, lparam);
  HWND combo = list->combo;
  switch (message) {
    case WM_PAINT:
      Paint(hwnd, combo, *c);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
      // The combo box handles the pen; it comes here only when the combo box lost it.
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ClientToScreen(hwnd, &p);
      ScreenToClient(combo, &p);
      // The point may be negative in the combo box's coordinates. MAKELPARAM keeps the low 16 bits
      // of each part, and GET_X_LPARAM and GET_Y_LPARAM read them back with their sign.
      return SendMessageW(combo, message, wparam, MAKELPARAM(p.x, p.y));
    }
    case LB_GETCOUNT:
      return c->items.count();
    case LB_GETCURSEL:
      // The list's current item is the lit one, which can differ from the combo box's selection
      // until the list closes.
      return c->highlight;
    case LB_SETCURSEL: {
      int index = IntArg(wparam);
      // An index of -1 is accepted and puts the light out. Setting the item here only lights it
      // and sends no notification.
      if (index != -1 && !c->items.Has(index)) return LB_ERR;
      c->highlight = index;
      KeepHighlightInView(combo, *c);
      InvalidateRect(hwnd, nullptr, FALSE);
      return index;
    }
    case LB_GETTEXT:
      return c->items.CopyItem(IntArg(wparam), reinterpret_cast<WCHAR*>(lparam));
    case LB_GETTEXTLEN: {
      const std::u16string* item = c->items.At(IntArg(wparam));
      return item ? static_cast<LRESULT>(item->size()) : LB_ERR;
    }
    case LB_GETTOPINDEX:
      return c->top;
    case LB_SETTOPINDEX:
      if (!c->items.Has(IntArg(wparam))) return LB_ERR;
      // Near the end of the list the clamp may stop short of the item asked for, and the answer is
      // still LB_OKAY.
      ScrollListTo(combo, *c, IntArg(wparam));
      return LB_OKAY;
    case LB_GETITEMHEIGHT:
      return ItemHeight(*c);
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace ce::controls
