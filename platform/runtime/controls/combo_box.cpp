// "COMBOBOX": a field (editable with CBS_DROPDOWN, showing the selection with
// CBS_DROPDOWNLIST) with an arrow button that drops the list of items.
#include "controls/combo_box.h"

#include <ce/wstr.h>

#include <algorithm>

#include "controls/classic_look.h"
#include "controls/collation.h"
#include "controls/control_state.h"
#include "controls/notify.h"
#include "controls/procedures.h"
#include "window/text_copy.h"
#include "window/window_record.h"

namespace ce::controls {
namespace {

using ComboPtr = std::shared_ptr<Combo>;

// A notification runs the parent's code, which may destroy the combo box, so callers test this
// before they go on with the window. The ComboPtr they hold keeps the state itself in memory
// meanwhile.
bool Alive(HWND hwnd) { return States<Combo>().Alive(hwnd); }

// Sunken edge, room round the text, and the item's own height.
int FieldHeight(const Combo& c) { return ItemHeight(c) + 8; }

// The client area without its two-pixel sunken edge. The max calls keep a tiny window from giving
// a rectangle turned inside out: a client 3 wide gives left 2 and right 2, which is empty.
RECT Inner(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return RECT{r.left + 2, r.top + 2, std::max(r.left + 2, r.right - 2), std::max(r.top + 2, r.bottom - 2)};
}
// In a client 100 wide the inner area runs from 2 to 98, the arrow from 82 to 98 and the field
// from 3 to 81. An inner area narrower than the arrow goes to the arrow entirely.
RECT ArrowRect(HWND hwnd) {
  RECT r = Inner(hwnd);
  return RECT{std::max(r.left, r.right - kScrollBarWidth), r.top, r.right, r.bottom};
}
RECT FieldRect(HWND hwnd) {
  RECT r = Inner(hwnd);
  return RECT{r.left + 1, r.top + 1, std::max(r.left + 1, ArrowRect(hwnd).left - 1), std::max(r.top + 1, r.bottom - 1)};
}
bool In(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The window text follows the field, so that other programs read it.
void SyncTitle(HWND hwnd, const Combo& c) {
  const std::u16string* shown = IsDropDownList(hwnd) ? c.items.At(c.selected) : &c.edit.text();
  // Calls the default procedure directly: a WM_SETTEXT sent to the window would come back through
  // ComboBoxProc, which refuses it for a CBS_DROPDOWNLIST box and otherwise sets the field and
  // calls this function again.
  DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown ? shown->c_str() : u""));
}

std::u16string FieldText(HWND hwnd, const Combo& c) {
  if (!IsDropDownList(hwnd)) return c.edit.text();
  const std::u16string* item = c.items.At(c.selected);
  return item ? *item : std::u16string();
}

// No erase is asked for, because the paint code fills its own background. The list shows the same
// state, so it is redrawn along with the field while it is down.
void Redraw(HWND hwnd, const Combo& c) {
  InvalidateRect(hwnd, nullptr, FALSE);
  if (c.dropped && c.list) InvalidateRect(c.list, nullptr, FALSE);
}

void ScrollField(HWND hwnd, Combo& c) {
  MeasureDc m(c.font);
  RECT f = FieldRect(hwnd);
  c.edit.ScrollToCaret(m.dc(), f.right - f.left);
}

// The selection (or none) becomes the field's text.
void Select(HWND hwnd, Combo& c, int index) {
  // An index that no item has clears the selection and, in an editable box, the field. No
  // notification is sent from here: callers acting for the user send CBN_SELCHANGE themselves,
  // while CB_SETCURSEL stays silent.
  c.selected = c.items.Has(index) ? index : -1;
  if (!IsDropDownList(hwnd)) {
    const std::u16string* item = c.items.At(c.selected);
    c.edit.SetText(item ? *item : u"");
    if (c.focused) c.edit.SelectAll();
    ScrollField(hwnd, c);
  }
  SyncTitle(hwnd, c);
  Redraw(hwnd, c);
}

bool MakeList(HWND hwnd, Combo& c) {
  // The list window is only hidden between drops and is used again; a handle whose window has gone
  // with its owner is replaced. The last creation argument reaches ComboListProc as lpCreateParams
  // and ties the list to this combo box.
  if (c.list && IsWindow(c.list)) return true;
  // Owned by the top-level window, so that it goes when that window goes.
  c.list = CreateWindowExW(0, u"ComboLBox", u"", WS_POPUP | WS_BORDER, 0, 0, 0, 0, win::TopLevelOf(hwnd), nullptr,
                           nullptr, hwnd);
  return c.list != nullptr;
}

void Drop(HWND hwnd, const ComboPtr& c) {
  if (c->dropped) return;
  // Sent before anything is measured, so that a parent which fills the box on this notification
  // gets a list sized and placed for the new items.
  NotifyCommand(hwnd, CBN_DROPDOWN);
  if (!Alive(hwnd) || !MakeList(hwnd, *c)) return;
  if (IsDropDownList(hwnd)) {
    c->highlight = c->selected;
  } else {
    // Lights the first item that begins with what is typed. An empty field lights nothing, since
    // every item begins with the empty text.
    c->highlight = c->edit.text().empty() ? -1 : c->items.Find(-1, c->edit.text(), false);
  }
  c->top = 0;
  KeepHighlightInView(hwnd, *c);
  RECT at = ListPlacement(hwnd, *c);
  // The list is shown without being activated, so the keyboard focus stays with the combo box;
  // losing it would close the list through WM_KILLFOCUS.
  SetWindowPos(c->list, HWND_TOP, at.left, at.top, at.right - at.left, at.bottom - at.top,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(c->list, nullptr, FALSE);
  c->dropped = true;
  SetCapture(hwnd);
  Redraw(hwnd, *c);
}

// Closes the list: with `take` the lit item becomes the selection.
void CloseUp(HWND hwnd, const ComboPtr& c, bool take) {
  if (!c->dropped) return;
  // Cleared before the capture is released and the parent is told, as either can lead back here; a
  // nested call then returns at the first test and the closing notifications go out once.
  c->dropped = false;
  c->tracking = c->dragging_thumb = c->arrow_pushed = false;
  if (c->list) ShowWindow(c->list, SW_HIDE);
  if (GetCapture() == hwnd) ReleaseCapture();
  Redraw(hwnd, *c);
  if (take) {
    int choice = c->highlight;
    bool changed = choice >= 0 && choice != c->selected;
    // Runs even for the item already selected, because typing changes the field but not
    // `selected`. With "Apple" selected and the field cut to "ap", Enter puts "Apple" back and
    // sends CBN_SELENDOK without CBN_SELCHANGE.
    if (choice >= 0) Select(hwnd, *c, choice);
    if (changed) NotifyCommand(hwnd, CBN_SELCHANGE);
    if (Alive(hwnd)) NotifyCommand(hwnd, CBN_SELENDOK);
  } else {
    NotifyCommand(hwnd, CBN_SELENDCANCEL);
  }
  if (Alive(hwnd)) NotifyCommand(hwnd, CBN_CLOSEUP);
}

// The user moved the selection without the list (arrow keys, a first letter).
void UserSelect(HWND hwnd, Combo& c, int index) {
  // Pressing an arrow key at either end of the list asks for the item already selected, so the
  // parent hears nothing.
  if (!c.items.Has(index) || index == c.selected) return;
  Select(hwnd, c, index);
  NotifyCommand(hwnd, CBN_SELCHANGE);
}

// An index of -1 puts the light out and leaves the scroll position alone. The combo box's
// selection does not change until CloseUp takes the lit item.
void Light(HWND hwnd, Combo& c, int index) {
  if (index == c.highlight) return;
  c.highlight = index;
  KeepHighlightInView(hwnd, c);
  if (c.list) InvalidateRect(c.list, nullptr, FALSE);
}

// A point of the combo box's client area in the list window's client area.
POINT InList(HWND hwnd, const Combo& c, LPARAM lparam, RECT* list_client) {
  // The coordinates are signed: a list placed above the combo box is reached with a negative y.
  // Screen coordinates serve as the bridge between the two windows.
  POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  ClientToScreen(hwnd, &p);
  ScreenToClient(c.list, &p);
  GetClientRect(c.list, list_client);
  return p;
}

void ScrollBy(HWND hwnd, Combo& c, ScrollPart part) {
  // The targets may lie outside the list, such as row -4 after a page up from row 1 with 5 rows;
  // ScrollListTo brings them into range. A tap on the thumb moves nothing by itself.
  const int rows = VisibleRows(c);
  switch (part) {
    case ScrollPart::kLineUp: ScrollListTo(hwnd, c, c.top - 1); break;
    case ScrollPart::kLineDown: ScrollListTo(hwnd, c, c.top + 1); break;
    case ScrollPart::kPageUp: ScrollListTo(hwnd, c, c.top - rows); break;
    case ScrollPart::kPageDown: ScrollListTo(hwnd, c, c.top + rows); break;
    default: break;
  }
}

void PenDown(HWND hwnd, const ComboPtr& c, LPARAM lparam) {
  const int x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
  if (c->dropped) {
    RECT client;
    POINT p = InList(hwnd, *c, lparam, &client);
    if (!In(client, p.x, p.y)) {
      // A tap anywhere else, the field included, closes the list.
      CloseUp(hwnd, c, false);
      return;
    }
    // The bar is tested before the items. This path does not start `tracking`, so lifting the pen
    // after scrolling leaves the list open instead of choosing an item.
    if (HasScrollBar(hwnd, *c) && In(ListBarArea(client), p.x, p.y)) {
      ScrollPart part = ScrollPartAt(ListBarArea(client), ListRange(*c), p);
      c->dragging_thumb = part == ScrollPart::kThumb;
      ScrollBy(hwnd, *c, part);
      return;
    }
    c->tracking = true;
    int item = ListItemAt(hwnd, *c, client, p);
    if (item >= 0) Light(hwnd, *c, item);
    return;
  }
  // Focus comes before the caret is placed, because gaining it selects the whole text and would
  // undo the tap's position. It also sends notifications, so the box may be gone or already
  // dropped afterwards.
  TakeFocus(hwnd);
  if (!Alive(hwnd) || c->dropped) return;
  if (IsDropDownList(hwnd) || In(ArrowRect(hwnd), x, y)) {
    // Set before Drop so that its redraw shows the button pressed. Tracking starts with the same
    // press: the pen can slide from the button onto the list and choose an item on release, while
    // a release on the button leaves the list down.
    c->arrow_pushed = true;
    Drop(hwnd, c);
    c->tracking = c->dropped;
    return;
  }
  MeasureDc m(c->font);
  RECT f = FieldRect(hwnd);
  // The tap collapses any selection to a caret; PenMove then passes true to extend from there. The
  // capture taken below keeps those moves coming when the pen leaves the window.
  c->edit.MoveCaret(c->edit.PositionAt(m.dc(), f.right - f.left, ES_LEFT, x - f.left), false);
  c->selecting = true;
  SetCapture(hwnd);
  ScrollField(hwnd, *c);
  Redraw(hwnd, *c);
}

void PenMove(HWND hwnd, Combo& c, LPARAM lparam) {
  if (c.selecting) {
    MeasureDc m(c.font);
    RECT f = FieldRect(hwnd);
    c.edit.MoveCaret(c.edit.PositionAt(m.dc(), f.right - f.left, ES_LEFT, GET_X_LPARAM(lparam) - f.left), true);
    ScrollField(hwnd, c);
    Redraw(hwnd, c);
    return;
  }
  if (!c.dropped) return;
  RECT client;
  POINT p = InList(hwnd, c, lparam, &client);
  if (c.dragging_thumb) {
    // Only the height of the pen counts, so the drag goes on when the pen strays sideways off the
    // bar.
    ScrollListTo(hwnd, c, ScrollPositionAt(ListBarArea(client), ListRange(c), p.y));
    return;
  }
  if (!c.tracking) return;
  int item = ListItemAt(hwnd, c, client, p);
  // Off the items, the last one lit stays lit.
  if (item >= 0) Light(hwnd, c, item);
}

void PenUp(HWND hwnd, const ComboPtr& c, LPARAM lparam) {
  if (c->selecting) {
    c->selecting = false;
    // If the list dropped during the text selection, the capture now serves the list and must
    // stay.
    if (!c->dropped && GetCapture() == hwnd) ReleaseCapture();
    return;
  }
  c->dragging_thumb = false;
  if (c->arrow_pushed) {
    c->arrow_pushed = false;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  if (!c->dropped || !c->tracking) return;
  c->tracking = false;
  RECT client;
  POINT p = InList(hwnd, *c, lparam, &client);
  int item = ListItemAt(hwnd, *c, client, p);
  // A release off the items chooses nothing and leaves the list down. On an item, the highlight is
  // set directly without a redraw, as CloseUp takes it and hides the list.
  if (item >= 0) {
    c->highlight = item;
    CloseUp(hwnd, c, true);
  }
}

// Runs after the user edits the field, not after WM_SETTEXT. The window text is brought up to date
// before the parent is told, so a handler reads the new text. CBN_EDITUPDATE goes out before the
// new text is painted and CBN_EDITCHANGE after UpdateWindow has painted it.
void EditChanged(HWND hwnd, const ComboPtr& c) {
  ScrollField(hwnd, *c);
  SyncTitle(hwnd, *c);
  if (c->dropped) Light(hwnd, *c, c->edit.text().empty() ? -1 : c->items.Find(-1, c->edit.text(), false));
  Redraw(hwnd, *c);
  NotifyCommand(hwnd, CBN_EDITUPDATE);
  if (!Alive(hwnd)) return;
  UpdateWindow(hwnd);
  NotifyCommand(hwnd, CBN_EDITCHANGE);
}

void OnChar(HWND hwnd, const ComboPtr& c, WCHAR ch) {
  if (IsDropDownList(hwnd)) {
    // Control characters such as Enter, Esc and Tab also arrive as WM_CHAR and begin no search.
    if (ch < 0x20) return;
    // A letter goes to the next item that begins with it.
    int from = c->dropped ? c->highlight : c->selected;
    int item = c->items.Find(from, std::u16string_view(&ch, 1), false);
    if (item < 0) return;
    if (c->dropped) {
      Light(hwnd, *c, item);
    } else {
      UserSelect(hwnd, *c, item);
    }
    return;
  }
  bool changed = false;
  // VK_BACK has the same value as the backspace character, 8, so it can be compared with a WM_CHAR
  // code. Other control characters leave the field as it is.
  if (ch == VK_BACK) {
    changed = c->edit.DeleteBack();
  } else if (ch >= 0x20) {
    bool cut = false;
    changed = c->edit.Replace(std::u16string_view(&ch, 1), true, &cut);
  }
  if (changed) EditChanged(hwnd, c);
}

void OnKey(HWND hwnd, const ComboPtr& c, WPARAM key) {
  const int count = c->items.count();
  if (c->dropped) {
    switch (key) {
      case VK_UP:
        // With nothing lit (-1), Up gives max(0, -2) and Down gives min(count - 1, 0), so both
        // light item 0. The count test keeps an empty list from lighting an item it lacks.
        if (count) Light(hwnd, *c, std::max(0, c->highlight - 1));
        return;
      case VK_DOWN:
        if (count) Light(hwnd, *c, std::min(count - 1, c->highlight + 1));
        return;
      case VK_RETURN: CloseUp(hwnd, c, true); return;
      case VK_ESCAPE: CloseUp(hwnd, c, false); return;
      // Other keys fall through to the field's keys below, so the caret of an editable box still
      // moves while the list is down.
      default: break;
    }
  } else if (key == VK_UP || key == VK_DOWN) {
    int next = c->selected < 0 ? 0 : c->selected + (key == VK_UP ? -1 : 1);
    // Without a selection either arrow picks the first item. The count must be tested first,
    // because std::clamp needs its upper bound, count - 1, to be no less than 0.
    if (count) UserSelect(hwnd, *c, std::clamp(next, 0, count - 1));
    return;
  }
  if (IsDropDownList(hwnd)) return;
  const int length = static_cast<int>(c->edit.text().size());
  switch (key) {
    case VK_LEFT: c->edit.MoveCaret(c->edit.caret() - 1, false); break;
    case VK_RIGHT: c->edit.MoveCaret(c->edit.caret() + 1, false); break;
    case VK_HOME: c->edit.MoveCaret(0, false); break;
    case VK_END: c->edit.MoveCaret(length, false); break;
    case VK_DELETE:
      if (c->edit.DeleteForward()) EditChanged(hwnd, c);
      return;
    default: return;
  }
  ScrollField(hwnd, *c);
  Redraw(hwnd, *c);
}

void Paint(HWND hwnd, const Combo& c) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const bool enabled = IsWindowEnabled(hwnd);
  HBRUSH brush = ControlColours(hwnd, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, dc);
  RECT client;
  GetClientRect(hwnd, &client);
  DrawSunkenEdge(dc, client);
  RECT inner = Inner(hwnd);
  RECT back{inner.left, inner.top, ArrowRect(hwnd).left, inner.bottom};
  FillRect(dc, &back, brush);
  // Read after ControlColours, which leaves the parent's choice of text colour in the DC. A
  // disabled box takes the system's grey instead.
  const COLORREF text = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);

  RECT arrow = ArrowRect(hwnd);
  RECT face{arrow.left + 2, arrow.top + 2, arrow.right - 2, arrow.bottom - 2};
  if (c.arrow_pushed) {
    DrawFrame(dc, arrow, GetSysColor(COLOR_BTNSHADOW));
    // The pressed frame is one pixel wide and the raised edge two, so the face grows to meet it:
    // 14 pixels across instead of 12 in an arrow 16 wide.
    face = RECT{arrow.left + 1, arrow.top + 1, arrow.right - 1, arrow.bottom - 1};
  } else {
    DrawRaisedEdge(dc, arrow);
  }
  FillColour(dc, face, GetSysColor(COLOR_BTNFACE));
  DrawArrow(dc, face, true, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));

  RECT field = FieldRect(hwnd);
  HGDIOBJ old = SelectObject(dc, FontOrSystem(c.font));
  if (IsDropDownList(hwnd)) {
    // While the list is down the lit row there shows the choice, so the field is drawn plain.
    const bool lit = c.focused && !c.dropped;
    if (lit) FillColour(dc, field, GetSysColor(COLOR_HIGHLIGHT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, lit ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    std::u16string shown = FieldText(hwnd, c);
    RECT label{field.left + 1, field.top, field.right - 1, field.bottom};
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (lit) DrawFocusFrame(dc, field);
  } else {
    FieldLook look;
    look.text = text;
    look.selection = c.focused;
    look.caret = c.focused;
    // The line sits in the middle of the field.
    RECT line = field;
    // With a line of 16 and a client 24 high, the field is 18 high and the line starts 1 pixel
    // down. A field too low for its line keeps the line at its top.
    line.top += std::max(0, (field.bottom - field.top - LineHeightOf(dc)) / 2);
    c.edit.Draw(dc, line, look);
  }
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

// Keeps the selection on its item when items come and go before it.
void Inserted(Combo& c, int index) {
  // An item inserted at the selected index pushes the selected one down: selection 2 becomes 3
  // after an insert at 2. A selection of -1 is below every valid index and stays as it is.
  if (c.selected >= index) ++c.selected;
  if (c.highlight >= index) ++c.highlight;
}

// The height given at creation covers the field and the dropped list together. With cy 120 and a
// line of 16, the field takes 24 and 96 is kept for the list; the window is then shrunk to the
// field alone.
LRESULT OnCreate(HWND hwnd, const ComboPtr& c, const CREATESTRUCTW* cs) {
  const int field = FieldHeight(*c);
  c->drop_height = std::max(0, cs->cy - field);
  if (!IsDropDownList(hwnd) && cs->lpszName) c->edit.SetText(cs->lpszName);
  SetWindowPos(hwnd, nullptr, 0, 0, cs->cx, field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SyncTitle(hwnd, *c);
  return 0;
}

LRESULT Message(HWND hwnd, const ComboPtr& c, UINT message, WPARAM wparam, LPARAM lparam) {
  auto text_arg = [lparam] {
    auto* text = reinterpret_cast<LPCWSTR>(lparam);
    return text ? std::u16string_view(text) : std::u16string_view();
  };
  switch (message) {
    case CB_ADDSTRING: {
      // With CBS_SORT the new item may land anywhere, so the selection and highlight are shifted
      // by the index returned, not by an assumed last place.
      int index = c->items.Add(text_arg(), GetWindowLongW(hwnd, GWL_STYLE) & CBS_SORT);
      Inserted(*c, index);
      Redraw(hwnd, *c);
      return index;
    }
    case CB_INSERTSTRING: {
      int index = c->items.Insert(IntArg(wparam), text_arg());
      if (index < 0) return CB_ERR;
      Inserted(*c, index);
      Redraw(hwnd, *c);
      return index;
    }
    case CB_DELETESTRING: {
      int index = IntArg(wparam);
      int left = c->items.Remove(index);
      if (left < 0) return CB_ERR;
      // Deleting the selected item leaves no selection, but an editable field keeps its text.
      // Items after the deleted one move up by one, so a highlight of 4 becomes 3 when item 2
      // goes.
      if (c->selected == index) {
        c->selected = -1;
        SyncTitle(hwnd, *c);
      } else if (c->selected > index) {
        --c->selected;
      }
      if (c->highlight == index) c->highlight = -1;
      if (c->highlight > index) --c->highlight;
      // The same top is passed again so that it is clamped to the shorter list.
      ScrollListTo(hwnd, *c, c->top);
      Redraw(hwnd, *c);
      return left;
    }
    case CB_RESETCONTENT:
      c->items.Clear();
      c->highlight = -1;
      c->top = 0;
      Select(hwnd, *c, -1);
      return CB_OKAY;
    case CB_GETCOUNT:
      return c->items.count();
    case CB_GETCURSEL:
      return c->selected;
    case CB_SETCURSEL: {
      int index = IntArg(wparam);
      Select(hwnd, *c, index);
      if (c->dropped) Light(hwnd, *c, c->selected);
      // An index of -1 clears the selection and still returns CB_ERR, since no item has that
      // index.
      return c->items.Has(index) ? index : CB_ERR;
    }
    case CB_GETLBTEXT:
      return c->items.CopyItem(IntArg(wparam), reinterpret_cast<WCHAR*>(lparam));
    case CB_GETLBTEXTLEN: {
      const std::u16string* item = c->items.At(IntArg(wparam));
      return item ? static_cast<LRESULT>(item->size()) : CB_ERR;
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING: {
      if (!lparam) return CB_ERR;
      int found = c->items.Find(IntArg(wparam), text_arg(), message == CB_FINDSTRINGEXACT);
      if (found < 0) return CB_ERR;
      if (message == CB_SELECTSTRING) Select(hwnd, *c, found);
      return found;
    }
    case CB_SHOWDROPDOWN:
      if (wparam) {
        Drop(hwnd, c);
      } else {
        CloseUp(hwnd, c, false);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return c->dropped ? TRUE : FALSE;
    case CB_LIMITTEXT:
      if (IsDropDownList(hwnd)) return CB_ERR;
      c->edit.SetLimit(static_cast<std::uint32_t>(wparam));
      return TRUE;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& table = States<Combo>();
  if (message == WM_CREATE) {
    auto c = table.Make(hwnd);
    return OnCreate(hwnd, c, reinterpret_cast<const CREATESTRUCTW*>(lparam));
  }
  // Messages that arrive before WM_CREATE or after WM_DESTROY find no state and get default
  // handling. This local pointer keeps the state valid until the message is done, even if a
  // handler destroys the window.
  ComboPtr c = table.Find(hwnd);
  if (!c) return DefWindowProcW(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_DESTROY:
      if (GetCapture() == hwnd) ReleaseCapture();
      // The state leaves the table before the list is destroyed, so the messages the list gets
      // while it goes find no combo box and take the default path.
      table.Drop(hwnd);
      if (c->list && IsWindow(c->list)) DestroyWindow(c->list);
      return 0;
    case WM_PAINT:
      Paint(hwnd, *c);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased; Paint covers the whole client area, which avoids a flash
      // between the two.
      return 1;
    case WM_SETTEXT: {
      if (IsDropDownList(hwnd)) return CB_ERR;
      auto* text = reinterpret_cast<LPCWSTR>(lparam);
      // The program's own change sends no edit notifications and leaves `selected` as it was.
      c->edit.SetText(text ? text : u"");
      if (c->focused) c->edit.SelectAll();
      ScrollField(hwnd, *c);
      SyncTitle(hwnd, *c);
      Redraw(hwnd, *c);
      return TRUE;
    }
    case WM_GETTEXT:
      return static_cast<LRESULT>(win::CopyTextCut(FieldText(hwnd, *c), reinterpret_cast<WCHAR*>(lparam), wparam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(FieldText(hwnd, *c).size());
    case WM_SETFONT: {
      c->font = reinterpret_cast<HFONT>(wparam);
      RECT r;
      GetClientRect(hwnd, &r);
      // The field's height follows the font, but drop_height stays as set at creation: a height of
      // 96 shows up to 5 rows of 16 pixels, or 4 rows of 20.
      SetWindowPos(hwnd, nullptr, 0, 0, r.right, FieldHeight(*c), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      ScrollField(hwnd, *c);
      if (lparam) Redraw(hwnd, *c);
      return 0;
    }
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(c->font);
    case WM_ENABLE:
      if (!wparam) CloseUp(hwnd, c, false);
      if (Alive(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      // While the list is down, Enter and Esc are the list's.
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      // Without this flag the dialog manager would take the two keys for its default and Cancel
      // buttons, and OnKey would not see them.
      if (c->dropped && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_SETFOCUS:
      c->focused = true;
      if (!IsDropDownList(hwnd)) c->edit.SelectAll();
      ScrollField(hwnd, *c);
      Redraw(hwnd, *c);
      NotifyCommand(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // The list closes without taking the lit item, and its closing notifications go out before
      // CBN_KILLFOCUS.
      CloseUp(hwnd, c, false);
      if (!Alive(hwnd)) return 0;
      c->focused = false;
      if (c->selecting && GetCapture() == hwnd) ReleaseCapture();
      c->selecting = false;
      Redraw(hwnd, *c);
      NotifyCommand(hwnd, CBN_KILLFOCUS);
      return 0;
    case WM_CANCELMODE:
      CloseUp(hwnd, c, false);
      return 0;
    case WM_LBUTTONDOWN:
      PenDown(hwnd, c, lparam);
      return 0;
    case WM_MOUSEMOVE:
      PenMove(hwnd, *c, lparam);
      return 0;
    case WM_LBUTTONUP:
      PenUp(hwnd, c, lparam);
      return 0;
    case WM_CHAR:
      OnChar(hwnd, c, static_cast<WCHAR>(wparam));
      return 0;
    case WM_KEYDOWN:
      OnKey(hwnd, c, wparam);
      return 0;
    default:
      return Message(hwnd, c, message, wparam, lparam);
  }
}

}  // namespace ce::controls
