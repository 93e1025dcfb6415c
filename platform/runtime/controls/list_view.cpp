// "SysListView32": items with labels, images and sub-items, in icon or report view, chosen
// by tap (which tells the parent NM_CLICK through WM_NOTIFY), scrolled by LVM_SCROLL, the
// arrow keys or its scroll bar. A changed view in GWL_STYLE takes effect at once.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "controls/classic_look.h"
#include "controls/collation.h"
#include "controls/control_state.h"
#include "controls/list_view.h"
#include "controls/notify.h"
#include "controls/procedures.h"
#include "controls/repaint.h"
#include "window/text_copy.h"

namespace ce::controls {
namespace {

using ListPtr = std::shared_ptr<ListView>;

// True while the window still has its state in the table; WM_DESTROY drops it. Each notification
// runs the parent's code, which may destroy the control, so the code asks this again before it
// touches the window further.
bool Alive(HWND hwnd) { return States<ListView>().Alive(hwnd); }
DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }
void Redraw(HWND hwnd) { InvalidateWhole(hwnd); }

// Null and the callback marker both become empty text. The marker is a special pointer value, not
// a string, so it has to be caught before the conversion reads through it.
std::u16string_view TextArg(LPCWSTR text) {
  if (!text || text == LPSTR_TEXTCALLBACKW) return {};
  return text;
}

// Copies text into a caller's buffer of `size` characters, cut with a terminator.
int CopyOut(const std::u16string& text, LPWSTR out, int size) {
  // A size of zero or less must stop here, since a negative one would turn into a huge count in
  // the cast to size_t.
  if (out == LPSTR_TEXTCALLBACKW || size <= 0) return 0;
  return static_cast<int>(win::CopyTextCut(text, out, static_cast<std::size_t>(size)));
}

// Keeps the scroll position within the contents.
void Clamp(HWND hwnd, ListView& lv) {
  // The layout is computed afresh, so callers change the items, columns, font or position first
  // and call this afterwards. Icon view scrolls only down, in pixels through origin.y; report view
  // counts whole rows in top and shifts sideways by scroll_x.
  const ListLayout layout = LayOut(hwnd, lv);
  if (layout.view == View::kIcon) {
    lv.origin.x = 0;
    lv.origin.y = std::clamp<LONG>(lv.origin.y, 0, layout.vertical.Max());
  } else {
    lv.top = std::clamp(lv.top, 0, layout.vertical.Max());
    // With columns 300 wide and an items area of 200, scroll_x may run from 0 to 100. The inner
    // max keeps the upper bound at 0 when the columns are narrower than the area, as clamp needs
    // bounds in order.
    lv.scroll_x = std::clamp(lv.scroll_x, 0, std::max(0, ColumnsWidth(lv) - static_cast<int>(layout.items.right - layout.items.left)));
  }
}

// Changes an item's state as the parent allows (LVN_ITEMCHANGING, LVN_ITEMCHANGED); false when
// refused or the control went away.
bool ChangeState(HWND hwnd, const ListPtr& lv, int index, UINT state, UINT mask) {
  // The item's address is kept along with its index, because during the notification below the
  // same index can come to mean another item.
  if (!lv->Has(index)) return false;
  ListItem* item = lv->items[static_cast<std::size_t>(index)];
  // Only bits in the mask change. With before = LVIS_FOCUSED (1), state = LVIS_SELECTED (2) and
  // mask = 3, the result is (1 & ~3) | 2 = 2: selected and no longer focused.
  const UINT before = item->state, after = (before & ~mask) | (state & mask);
  // No change counts as success and tells the parent nothing, so tapping an item that is already
  // selected and focused sends no item notifications.
  if (after == before) return true;
  NMLISTVIEW nm{};
  nm.iItem = index;
  nm.uNewState = after;
  nm.uOldState = before;
  nm.uChanged = LVIF_STATE;
  nm.lParam = item->param;
  // A nonzero answer from the parent is a veto, and the item keeps its old state.
  if (NotifyParent(hwnd, LVN_ITEMCHANGING, &nm.hdr)) return false;
  // The parent may have removed the item meanwhile.
  if (!Alive(hwnd) || !lv->Has(index) || lv->items[static_cast<std::size_t>(index)] != item) return false;
  item->state = after;
  Redraw(hwnd);
  NotifyParent(hwnd, LVN_ITEMCHANGED, &nm.hdr);
  // The second notification can also destroy the control, so true promises the caller that the
  // window is still there.
  return Alive(hwnd);
}

// What a tap or an arrow key does: the item alone selected and focused (none: nothing
// selected); those that lose the selection first.
void SelectOnly(HWND hwnd, const ListPtr& lv, int index) {
  // The count is read again on each pass because the notifications in ChangeState let the parent
  // add or remove items.
  for (int i = 0; i < lv->count(); ++i) {
    if (i == index) continue;
    // With no item to choose, only the selection is taken away and the focus stays where it was,
    // so the arrow keys can go on from there.
    UINT lose = LVIS_SELECTED | (index >= 0 ? LVIS_FOCUSED : 0);
    // A refusal by the parent only skips that item; the loop ends early just when the control
    // itself has gone.
    if ((lv->items[static_cast<std::size_t>(i)]->state & lose) && !ChangeState(hwnd, lv, i, 0, lose) && !Alive(hwnd)) return;
  }
  if (index >= 0) ChangeState(hwnd, lv, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Carries out LVM_SETITEMSTATE and the state part of LVM_SETITEMW. Only the structure's state and
// stateMask are read, and the item comes from the index argument.
bool SetItemState(HWND hwnd, const ListPtr& lv, int index, const LVITEMW* in) {
  if (!in) return false;
  UINT mask = in->stateMask, state = in->state;
  // Index -1 means every item. The answer is true even if the parent refuses some of the changes.
  if (index == -1) {
    for (int i = 0; i < lv->count() && Alive(hwnd); ++i) ChangeState(hwnd, lv, i, state, mask);
    return true;
  }
  if (!lv->Has(index)) return false;
  // In a single-selection list the others lose their selection before this item gains it. Their
  // focus bit is left alone, since the mask holds LVIS_SELECTED only.
  if ((mask & state & LVIS_SELECTED) && (StyleOf(hwnd) & LVS_SINGLESEL)) {
    for (int i = 0; i < lv->count() && Alive(hwnd); ++i) {
      if (i != index) ChangeState(hwnd, lv, i, 0, LVIS_SELECTED);
    }
  }
  // Deselecting the others has notified the parent, so the window is checked again before the item
  // itself changes.
  return Alive(hwnd) && ChangeState(hwnd, lv, index, state, mask);
}

// Scrolls by the least amount that shows the item. In icon view `partial` accepts an item that is
// only partly in sight; report view ignores it and brings in the whole row.
bool EnsureVisible(HWND hwnd, ListView& lv, int index, bool partial) {
  if (!lv.Has(index)) return false;
  const ListLayout layout = LayOut(hwnd, lv);
  if (layout.view == View::kIcon) {
    // With 3 columns and cells 70 high, item 7 is in row 2 and spans 140 to 210. In an area 100
    // high at origin 0 it does not show, so the origin becomes 210 - 100 = 110.
    const int row = index / layout.grid_columns;
    const int top = row * layout.cell.cy, bottom = top + layout.cell.cy;
    const int height = layout.items.bottom - layout.items.top;
    const bool shows = partial ? (bottom > lv.origin.y && top < lv.origin.y + height)
                               : (top >= lv.origin.y && bottom <= lv.origin.y + height);
    if (!shows) lv.origin.y = top < lv.origin.y ? top : bottom - height;
  } else {
    if (index < lv.top) lv.top = index;
    // With 10 full rows and top at 0, item 12 gives top = 12 - 10 + 1 = 3, which makes it the last
    // full row. The max treats a window shorter than one row as holding one, so the item still
    // becomes the top row.
    if (index >= lv.top + std::max(1, layout.full_rows)) lv.top = index - std::max(1, layout.full_rows) + 1;
  }
  Clamp(hwnd, lv);
  Redraw(hwnd);
  return true;
}

// A position moved by any amount, held within ints (Clamp then holds it within the contents).
int MovedBy(long long at, long long by) {
  // The sum is made in 64 bits, so two values near the limits of int cannot overflow before they
  // are clamped.
  return static_cast<int>(std::clamp<long long>(at + by, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Moves by pixels in both directions. Icon view uses dy as it is and ignores dx; report view turns
// dy into rows. Amounts past either end are cut by Clamp, and the result is true regardless.
bool Scroll(HWND hwnd, ListView& lv, int dx, int dy) {
  const ListLayout layout = LayOut(hwnd, lv);
  if (layout.view == View::kIcon) {
    lv.origin.y = MovedBy(lv.origin.y, dy);
  } else {
    // Whole rows, rounded to the nearest.
    const long long rows = (std::llabs(static_cast<long long>(dy)) + layout.row / 2) / layout.row;
    // With rows 16 high, dy = -25 gives (25 + 8) / 16 = 2 rows up, while dy = 7 gives 15 / 16 = 0
    // and does not move. The sign is put back here because the rounding works on the absolute
    // value.
    lv.top = MovedBy(lv.top, dy < 0 ? -rows : rows);
    lv.scroll_x = MovedBy(lv.scroll_x, dx);
  }
  Clamp(hwnd, lv);
  Redraw(hwnd);
  return true;
}

// Returns the index where the item really landed, or -1. In a sorted list that can differ from the
// index asked for. The initial state is stored directly, without asking or telling the parent.
int Insert(HWND hwnd, ListView& lv, const LVITEMW* in) {
  if (!in || in->iSubItem != 0 || in->iItem < 0) return -1;
  auto item = std::make_unique<ListItem>();
  if (in->mask & LVIF_TEXT) item->label = TextArg(in->pszText);
  if (in->mask & LVIF_IMAGE) item->image = in->iImage;
  if (in->mask & LVIF_PARAM) item->param = in->lParam;
  if (in->mask & LVIF_STATE) item->state = in->state & in->stateMask;
  const DWORD style = StyleOf(hwnd);
  // An index past the end appends the item.
  auto at = lv.items.begin() + std::min(in->iItem, lv.count());
  if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
    // Ascending order wins if both sort styles are set.
    const bool descending = !(style & LVS_SORTASCENDING);
    // upper_bound puts a new item after those with an equal label, so duplicates keep the order
    // they were inserted in. It relies on the items being in order already; changing a label later
    // does not move its item.
    at = std::upper_bound(lv.items.begin(), lv.items.end(), item->label,
                          [descending](const std::u16string& label, const ListItem* other) {
                            int order = CompareTexts(label, other->label);
                            return descending ? order > 0 : order < 0;
                          });
  }
  at = lv.items.insert(at, std::move(item));
  Redraw(hwnd);
  return static_cast<int>(at - lv.items.begin());
}

// Sub-item 0 is the label; the others need a column of their own.
bool SetText(ListView& lv, int index, int sub_item, LPCWSTR text) {
  if (!lv.Has(index) || sub_item < 0 || (sub_item > 0 && sub_item >= static_cast<int>(lv.columns.size()))) return false;
  ListItem& item = *lv.items[static_cast<std::size_t>(index)];
  if (sub_item == 0) {
    item.label = TextArg(text);
  } else {
    // The label is stored apart, so sub-item n sits at position n - 1. Setting sub-item 3 on an
    // item that has none grows the list to 3 entries, leaves the first two empty and writes the
    // third.
    if (item.sub_items.size() < static_cast<std::size_t>(sub_item)) item.sub_items.resize(static_cast<std::size_t>(sub_item));
    item.sub_items[static_cast<std::size_t>(sub_item - 1)] = TextArg(text);
  }
  return true;
}

// The text goes first: if its sub-item is not valid, the call fails before anything else has
// changed. Image, param and state belong to the whole item and are taken only when iSubItem is 0.
bool SetItem(HWND hwnd, const ListPtr& lv, const LVITEMW* in) {
  if (!in || !lv->Has(in->iItem)) return false;
  if ((in->mask & LVIF_TEXT) && !SetText(*lv, in->iItem, in->iSubItem, in->pszText)) return false;
  if (in->iSubItem == 0) {
    ListItem& item = *lv->items[static_cast<std::size_t>(in->iItem)];
    if (in->mask & LVIF_IMAGE) item.image = in->iImage;
    if (in->mask & LVIF_PARAM) item.param = in->lParam;
  }
  Redraw(hwnd);
  // This comes last because it notifies the parent, which may delete the item or the control. A
  // refused state change makes the call return false although the text, image and param are
  // already stored.
  if ((in->mask & LVIF_STATE) && in->iSubItem == 0) return SetItemState(hwnd, lv, in->iItem, in);
  return true;
}

// Only the fields named in the mask are filled. Image, param and state are those of the whole
// item, even when a sub-item is asked for.
bool GetItem(const ListView& lv, LVITEMW* out) {
  if (!out || !lv.Has(out->iItem) || out->iSubItem < 0) return false;
  const ListItem& item = *lv.items[static_cast<std::size_t>(out->iItem)];
  if (out->mask & LVIF_TEXT) CopyOut(item.Text(out->iSubItem), out->pszText, out->cchTextMax);
  if (out->mask & LVIF_IMAGE) out->iImage = item.image;
  if (out->mask & LVIF_PARAM) out->lParam = item.param;
  if (out->mask & LVIF_STATE) out->state = item.state & out->stateMask;
  return true;
}

// Searches after `start`, so -1 includes item 0. An item must have all the wanted bits; with
// neither selected nor focused asked for, the next item matches whatever its state. Other flags
// have no effect.
int NextItem(const ListView& lv, int start, UINT flags) {
  if (start < -1) return -1;
  const UINT wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED);
  for (int i = start + 1; i < lv.count(); ++i) {
    if ((lv.items[static_cast<std::size_t>(i)]->state & wanted) == wanted) return i;
  }
  return -1;
}

// An index past the end appends the column, and the return value is the position it got.
int InsertColumn(HWND hwnd, ListView& lv, int index, const LVCOLUMNW* in) {
  if (!in || index < 0) return -1;
  index = std::min(index, static_cast<int>(lv.columns.size()));
  ListColumn column;
  if (in->mask & LVCF_TEXT) column.text = TextArg(in->pszText);
  if (in->mask & LVCF_WIDTH) column.width = ColumnWidthOf(in->cx);
  if (in->mask & LVCF_FMT) column.format = in->fmt;
  // Without LVCF_SUBITEM a column shows the sub-item whose number is its position at insertion.
  // Columns moved along by a later insert keep the sub-item they had.
  column.sub_item = (in->mask & LVCF_SUBITEM) ? std::max(0, in->iSubItem) : index;
  lv.columns.insert(lv.columns.begin() + index, std::move(column));
  Redraw(hwnd);
  return index;
}

// Reads or writes one column, touching only the fields named in the mask. Setting does not
// repaint; the LVM_SETCOLUMNW case does that.
bool Column(ListView& lv, int index, LVCOLUMNW* io, bool set) {
  if (!io || index < 0 || index >= static_cast<int>(lv.columns.size())) return false;
  ListColumn& column = lv.columns[static_cast<std::size_t>(index)];
  if (set) {
    if (io->mask & LVCF_TEXT) column.text = TextArg(io->pszText);
    if (io->mask & LVCF_WIDTH) column.width = ColumnWidthOf(io->cx);
    if (io->mask & LVCF_FMT) column.format = io->fmt;
    if (io->mask & LVCF_SUBITEM) column.sub_item = std::max(0, io->iSubItem);
    return true;
  }
  if (io->mask & LVCF_TEXT) CopyOut(column.text, io->pszText, io->cchTextMax);
  if (io->mask & LVCF_WIDTH) io->cx = column.width;
  if (io->mask & LVCF_FMT) io->fmt = column.format;
  if (io->mask & LVCF_SUBITEM) io->iSubItem = column.sub_item;
  return true;
}

bool SetColumnWidth(HWND hwnd, ListView& lv, int index, int width) {
  if (index < 0 || index >= static_cast<int>(lv.columns.size())) return false;
  ListColumn& column = lv.columns[static_cast<std::size_t>(index)];
  // Both automatic widths are negative constants, so they have to be replaced by a measured width
  // before the test for negative values below.
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
    MeasureDc m(lv.font);
    int widest = 0;
    for (const auto& item : lv.items) {
      const std::u16string& text = item->Text(column.sub_item);
      widest = std::max(widest, TextWidth(m.dc(), text.c_str(), static_cast<int>(text.size())));
    }
    if (width == LVSCW_AUTOSIZE_USEHEADER) {
      widest = std::max(widest, TextWidth(m.dc(), column.text.c_str(), static_cast<int>(column.text.size())));
    }
    // Leaves 12 pixels beyond the widest text: a widest text of 40 asks for a column of 52.
    width = widest + 12;
  }
  if (width < 0) return false;
  column.width = ColumnWidthOf(width);
  // A narrower column can leave scroll_x past the new total width.
  Clamp(hwnd, lv);
  Redraw(hwnd);
  return true;
}

bool ItemRect(HWND hwnd, const ListView& lv, int index, RECT* io) {
  if (!io || !lv.Has(index)) return false;
  // The rectangle is both input and output: its left field says which part is wanted, so it is
  // read before the result overwrites it.
  int part = io->left;
  if (part < LVIR_BOUNDS || part > LVIR_SELECTBOUNDS) return false;
  const ListLayout layout = LayOut(hwnd, lv);
  MeasureDc m(lv.font);
  *io = ItemPart(m.dc(), layout, lv, index, part);
  return true;
}

// Works from a fresh layout, so the answer fits the current scroll position and view. The point is
// in client coordinates.
int HitTest(HWND hwnd, const ListView& lv, POINT p, UINT* flags) {
  const ListLayout layout = LayOut(hwnd, lv);
  MeasureDc m(lv.font);
  return ItemAt(m.dc(), layout, lv, p, flags);
}

// Reports the item under the point where the pen was lifted, which need not be the one it went
// down on.
void Click(HWND hwnd, const ListView& lv, UINT code, POINT at) {
  NMITEMACTIVATE nm{};
  UINT flags = 0;
  nm.iItem = HitTest(hwnd, lv, at, &flags);
  nm.ptAction = at;
  NotifyParent(hwnd, code, &nm.hdr);
}

// A step of the scroll bar: a row (a row of icons) or a page.
void ScrollPartBy(HWND hwnd, ListView& lv, const ListLayout& layout, ScrollPart part) {
  const bool icon = layout.view == View::kIcon;
  // Steps are in pixels because Scroll takes pixels. In report view they are whole multiples of
  // the row height, so its rounding gives exact rows; a page there is at least one row.
  const int line = icon ? static_cast<int>(layout.cell.cy) : layout.row;
  const int page = icon ? layout.vertical.page : std::max(1, layout.full_rows) * layout.row;
  switch (part) {
    case ScrollPart::kLineUp: Scroll(hwnd, lv, 0, -line); break;
    case ScrollPart::kLineDown: Scroll(hwnd, lv, 0, line); break;
    case ScrollPart::kPageUp: Scroll(hwnd, lv, 0, -page); break;
    case ScrollPart::kPageDown: Scroll(hwnd, lv, 0, page); break;
    default: break;
  }
}

void PenDown(HWND hwnd, const ListPtr& lv, LPARAM lparam) {
  // Taking the focus can notify the parent, which may destroy the control; hence the check that
  // follows.
  TakeFocus(hwnd);
  if (!Alive(hwnd)) return;
  POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  const ListLayout layout = LayOut(hwnd, *lv);
  auto in = [&p](const RECT& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; };
  if (in(layout.bar)) {
    ScrollPart part = ScrollPartAt(layout.bar, layout.vertical, p);
    // On the thumb, the drag begins and ScrollPartBy does nothing. On the other parts of the bar
    // it scrolls one step, and no capture is taken.
    lv->dragging_thumb = part == ScrollPart::kThumb;
    if (lv->dragging_thumb) SetCapture(hwnd);
    ScrollPartBy(hwnd, *lv, layout, part);
    return;
  }
  if (!in(layout.items)) return;
  UINT flags = 0;
  int index = HitTest(hwnd, *lv, p, &flags);
  // The flag and the capture are set before SelectOnly because its notifications may destroy the
  // window. WM_DESTROY then finds the flag and releases the capture.
  lv->pressed = true;
  SetCapture(hwnd);
  SelectOnly(hwnd, lv, index);
}

void PenUp(HWND hwnd, const ListPtr& lv, LPARAM lparam) {
  if (lv->dragging_thumb) {
    lv->dragging_thumb = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    return;
  }
  // A pen lifted here without having gone down on the items area is not a click.
  if (!lv->pressed) return;
  lv->pressed = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  // The notification goes out last, after flag and capture are cleared, so the parent may open
  // another window or destroy this one.
  Click(hwnd, *lv, NM_CLICK, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
}

void OnKey(HWND hwnd, const ListPtr& lv, WPARAM key) {
  // Handled before the test for an empty list, so the parent hears of the Return key even when
  // there are no items.
  if (key == VK_RETURN) {
    NMHDR nm{};
    NotifyParent(hwnd, NM_RETURN, &nm);
    return;
  }
  // An empty list has to leave here, as the clamp below would get an upper bound of -1.
  if (lv->count() == 0) return;
  const ListLayout layout = LayOut(hwnd, *lv);
  // Up and Down move by a whole row of icons, which is one item in report view.
  const int across = layout.view == View::kIcon ? layout.grid_columns : 1;
  int focus = NextItem(*lv, -1, LVNI_FOCUSED);
  int next = focus;
  switch (key) {
    case VK_UP: next = focus < 0 ? 0 : focus - across; break;
    case VK_DOWN: next = focus < 0 ? 0 : focus + across; break;
    case VK_LEFT: next = layout.view == View::kIcon ? focus - 1 : focus; break;
    case VK_RIGHT: next = layout.view == View::kIcon ? focus + 1 : focus; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = lv->count() - 1; break;
    default: return;
  }
  // With 3 columns and 9 items, Down from item 7 gives 10 and ends at 8. In report view Left and
  // Right keep the focused item; if none has the focus, -1 becomes 0 and the first item is chosen.
  next = std::clamp(next, 0, lv->count() - 1);
  SelectOnly(hwnd, lv, next);
  // If the parent removed the item while the selection changed, EnsureVisible finds no such index
  // and does nothing.
  if (Alive(hwnd)) EnsureVisible(hwnd, *lv, next, false);
}

LRESULT ListMessage(HWND hwnd, const ListPtr& lv, UINT message, WPARAM wparam, LPARAM lparam) {
  // wparam is an item or column index for most messages, but the kind of image list for the image
  // list ones and the horizontal distance for LVM_SCROLL.
  const int index = IntArg(wparam);
  switch (message) {
    case LVM_GETBKCOLOR: return lv->back;
    case LVM_SETBKCOLOR:
      lv->back = static_cast<COLORREF>(lparam);
      Redraw(hwnd);
      return TRUE;
    case LVM_GETTEXTCOLOR: return lv->text;
    case LVM_SETTEXTCOLOR:
      lv->text = static_cast<COLORREF>(lparam);
      Redraw(hwnd);
      return TRUE;
    case LVM_GETTEXTBKCOLOR: return lv->text_back;
    case LVM_SETTEXTBKCOLOR:
      lv->text_back = static_cast<COLORREF>(lparam);
      Redraw(hwnd);
      return TRUE;
    case LVM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(index == LVSIL_SMALL ? lv->small_images : index == LVSIL_NORMAL ? lv->normal_images : nullptr);
    case LVM_SETIMAGELIST: {
      // A kind other than normal or small returns 0 and changes neither list.
      HIMAGELIST* slot = index == LVSIL_NORMAL ? &lv->normal_images : index == LVSIL_SMALL ? &lv->small_images : nullptr;
      if (!slot) return 0;
      HIMAGELIST before = *slot;
      *slot = reinterpret_cast<HIMAGELIST>(lparam);
      Clamp(hwnd, *lv);
      Redraw(hwnd);
      return reinterpret_cast<LRESULT>(before);
    }
    case LVM_GETITEMCOUNT: return lv->count();
    case LVM_INSERTITEMW: return Insert(hwnd, *lv, reinterpret_cast<const LVITEMW*>(lparam));
    case LVM_DELETEITEM:
      if (!lv->Has(index)) return FALSE;
      lv->items.erase(lv->items.begin() + index);
      Clamp(hwnd, *lv);
      Redraw(hwnd);
      return TRUE;
    case LVM_DELETEALLITEMS:
      lv->items.clear();
      // The vertical position is reset, but scroll_x is kept because the columns, and so their
      // total width, stay.
      lv->origin = POINT{0, 0};
      lv->top = 0;
      Redraw(hwnd);
      return TRUE;
    case LVM_GETITEMW: return GetItem(*lv, reinterpret_cast<LVITEMW*>(lparam));
    case LVM_SETITEMW: return SetItem(hwnd, lv, reinterpret_cast<const LVITEMW*>(lparam));
    case LVM_GETITEMTEXTW: {
      auto* io = reinterpret_cast<LVITEMW*>(lparam);
      if (!io) return 0;
      // An item that does not exist yields empty text, so a usable buffer does not keep its old
      // contents.
      if (!lv->Has(index) || io->iSubItem < 0) return CopyOut(std::u16string(), io->pszText, io->cchTextMax);
      return CopyOut(lv->items[static_cast<std::size_t>(index)]->Text(io->iSubItem), io->pszText, io->cchTextMax);
    }
    case LVM_SETITEMTEXTW: {
      const auto* in = reinterpret_cast<const LVITEMW*>(lparam);
      if (!in || !SetText(*lv, index, in->iSubItem, in->pszText)) return FALSE;
      Redraw(hwnd);
      return TRUE;
    }
    case LVM_GETNEXTITEM: return NextItem(*lv, index, static_cast<UINT>(lparam));
    case LVM_SETITEMSTATE: return SetItemState(hwnd, lv, index, reinterpret_cast<const LVITEMW*>(lparam));
    case LVM_GETITEMSTATE:
      return lv->Has(index) ? lv->items[static_cast<std::size_t>(index)]->state & static_cast<UINT>(lparam) : 0;
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(lv->items.begin(), lv->items.end(), [](const auto& i) { return i->state & LVIS_SELECTED; });
    case LVM_GETITEMRECT: return ItemRect(hwnd, *lv, index, reinterpret_cast<RECT*>(lparam));
    case LVM_HITTEST: {
      auto* io = reinterpret_cast<LVHITTESTINFO*>(lparam);
      if (!io) return -1;
      io->iItem = HitTest(hwnd, *lv, io->pt, &io->flags);
      return io->iItem;
    }
    case LVM_ENSUREVISIBLE: return EnsureVisible(hwnd, *lv, index, lparam != 0);
    case LVM_SCROLL: return Scroll(hwnd, *lv, index, IntArg(lparam));
    case LVM_GETTOPINDEX: return LayOut(hwnd, *lv).view == View::kIcon ? 0 : lv->top;
    case LVM_GETCOUNTPERPAGE: {
      const ListLayout layout = LayOut(hwnd, *lv);
      return layout.view == View::kIcon ? lv->count() : layout.full_rows;
    }
    case LVM_GETORIGIN: {
      auto* out = reinterpret_cast<POINT*>(lparam);
      if (!out) return FALSE;
      // Only icon view has an origin; other views report zero and FALSE.
      if (LayOut(hwnd, *lv).view != View::kIcon) {
        *out = POINT{0, 0};
        return FALSE;
      }
      *out = lv->origin;
      return TRUE;
    }
    case LVM_GETITEMSPACING: {
      const ListLayout layout = LayOut(hwnd, *lv);
      SIZE s = SpacingOf(*lv, layout.icon, layout.line);
      return MAKELONG(static_cast<WORD>(s.cx), static_cast<WORD>(s.cy));
    }
    case LVM_SETICONSPACING: {
      const ListLayout layout = LayOut(hwnd, *lv);
      // The old spacing is worked out before the new one is stored, and it is the one in effect,
      // defaults included.
      SIZE before = SpacingOf(*lv, layout.icon, layout.line);
      // Each half is a signed 16-bit value; -1 (or anything not above 0) is the default.
      lv->spacing = SIZE{static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lparam))),
                         static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lparam)))};
      Clamp(hwnd, *lv);
      Redraw(hwnd);
      return MAKELONG(static_cast<WORD>(before.cx), static_cast<WORD>(before.cy));
    }
    case LVM_INSERTCOLUMNW: return InsertColumn(hwnd, *lv, index, reinterpret_cast<const LVCOLUMNW*>(lparam));
    case LVM_GETCOLUMNW: return Column(*lv, index, reinterpret_cast<LVCOLUMNW*>(lparam), false);
    case LVM_SETCOLUMNW: {
      bool done = Column(*lv, index, reinterpret_cast<LVCOLUMNW*>(lparam), true);
      Redraw(hwnd);
      return done;
    }
    case LVM_DELETECOLUMN:
      if (index < 0 || index >= static_cast<int>(lv->columns.size())) return FALSE;
      lv->columns.erase(lv->columns.begin() + index);
      // The remaining columns may be narrower than the current scroll_x. The items keep their
      // sub-item texts, since only the column goes.
      Clamp(hwnd, *lv);
      Redraw(hwnd);
      return TRUE;
    case LVM_GETCOLUMNWIDTH:
      return index >= 0 && index < static_cast<int>(lv->columns.size()) ? lv->columns[static_cast<std::size_t>(index)].width : 0;
    // The width is the signed low word, so 0xFFFF arrives as -1, which is LVSCW_AUTOSIZE.
    case LVM_SETCOLUMNWIDTH: return SetColumnWidth(hwnd, *lv, index, static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lparam))));
    case LVM_GETHEADER: return 0;
    default: return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace

// State lives from WM_CREATE to WM_DESTROY; messages outside that span get the default handling.
// Input, focus and painting are handled here, and the remaining messages go on to ListMessage.
LRESULT CALLBACK ListViewProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& table = States<ListView>();
  if (message == WM_CREATE) {
    auto lv = table.Make(hwnd);
    lv->back = GetSysColor(COLOR_WINDOW);
    lv->text = GetSysColor(COLOR_WINDOWTEXT);
    lv->text_back = GetSysColor(COLOR_WINDOW);
    return 0;
  }
  // This shared pointer keeps the state in memory until the message is done, even if a
  // notification destroys the window and drops it from the table. That is why handlers can still
  // use lv and need only ask Alive about the window.
  ListPtr lv = table.Find(hwnd);
  if (!lv) return DefWindowProcW(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_DESTROY:
      if ((lv->pressed || lv->dragging_thumb) && GetCapture() == hwnd) ReleaseCapture();
      table.Drop(hwnd);
      return 0;
    case WM_PAINT:
      PaintListView(hwnd, *lv);
      return 0;
    case WM_ERASEBKGND:
      // Says the background is already erased, which leaves all drawing to WM_PAINT and avoids a
      // flash of bare background.
      return 1;
    case WM_SETFONT:
      lv->font = reinterpret_cast<HFONT>(wparam);
      // Row heights follow the font, so the old position may now lie past the end.
      Clamp(hwnd, *lv);
      if (lparam) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(lv->font);
    case WM_STYLECHANGED:
      // Another view starts at the top of its contents.
      if (wparam == static_cast<WPARAM>(GWL_STYLE)) {
        lv->origin = POINT{0, 0};
        lv->top = 0;
        lv->scroll_x = 0;
      }
      Redraw(hwnd);
      return 0;
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_GETDLGCODE:
      // Inside a dialog this makes the arrow keys and characters come to the list instead of being
      // used for moving between controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS: {
      lv->focused = true;
      Redraw(hwnd);
      NMHDR nm{};
      NotifyParent(hwnd, NM_SETFOCUS, &nm);
      return 0;
    }
    case WM_KILLFOCUS: {
      lv->focused = false;
      Redraw(hwnd);
      NMHDR nm{};
      NotifyParent(hwnd, NM_KILLFOCUS, &nm);
      return 0;
    }
    case WM_LBUTTONDOWN:
      PenDown(hwnd, lv, lparam);
      return 0;
    case WM_MOUSEMOVE:
      if (lv->dragging_thumb) {
        const ListLayout layout = LayOut(hwnd, *lv);
        // The pen's height along the bar becomes a scroll position, in pixels for icon view and in
        // rows for report view.
        int to = ScrollPositionAt(layout.bar, layout.vertical, GET_Y_LPARAM(lparam));
        if (layout.view == View::kIcon) {
          lv->origin.y = to;
        } else {
          lv->top = to;
        }
        Clamp(hwnd, *lv);
        Redraw(hwnd);
      }
      return 0;
    case WM_LBUTTONUP:
      PenUp(hwnd, lv, lparam);
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) ReleaseCapture();
      // With both flags cleared, a pen-up that still arrives sends no click.
      lv->pressed = lv->dragging_thumb = false;
      return 0;
    case WM_KEYDOWN:
      OnKey(hwnd, lv, wparam);
      return 0;
    default:
      return ListMessage(hwnd, lv, message, wparam, lparam);
  }
}

}  // namespace ce::controls
