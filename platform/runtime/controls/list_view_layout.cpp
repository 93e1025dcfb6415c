/*
 * Turns the list view's size, style, font and scroll position into rectangles, for drawing and for
 * finding what the pen touched. LayOut splits the client area into header, items and scroll bar
 * and sets the grid or row measures. ItemPart places an item from those together with the live
 * scroll fields of the list, so a layout must be made again once the list changes. ItemAt runs the
 * same arithmetic backwards to a candidate index, then checks it against ItemPart, which keeps
 * hits and drawing in agreement.
 */
#include <algorithm>

#include "controls/classic_look.h"
#include "controls/list_view.h"

namespace ce::controls {
namespace {

bool IsIconView(DWORD style) { return (style & LVS_TYPEMASK) == LVS_ICON; }

// The right and bottom edges count as outside, so a point on the border between two cells belongs
// to one of them only.
bool In(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

int Height(const RECT& r) { return r.bottom - r.top; }
int Width(const RECT& r) { return r.right - r.left; }

// The width of the first column in report view (all of it for the one-column views).
int FirstColumnWidth(const ListLayout& layout, const ListView& lv) {
  // A report without columns has no width to take, so the label gets the whole area.
  if (!layout.columns || lv.columns.empty()) return Width(layout.items);
  return lv.columns.front().width;
}

SIZE SmallIcon(const ListView& lv) {
  int cx = 0, cy = 0;
  // Zero stands for no images: the row height then comes from the text alone and ItemPart drops
  // the icon's margin.
  if (!lv.small_images || !ImageList_GetIconSize(lv.small_images, &cx, &cy)) return SIZE{0, 0};
  return SIZE{cx, cy};
}

}  // namespace

const std::u16string& ListItem::Text(int sub_item) const {
  static const std::u16string kNone;
  if (sub_item == 0) return label;
  // A negative sub-item wraps to a huge k here, and the test for sub_item > 0 keeps it from being
  // used. With two sub-items, 2 gives sub_items[1] and 3 gives the empty text.
  auto k = static_cast<std::size_t>(sub_item - 1);
  return sub_item > 0 && k < sub_items.size() ? sub_items[k] : kNone;
}

SIZE SpacingOf(const ListView& lv, SIZE icon, int line) {
  // The two directions default separately. A 32 by 32 icon with a 16-pixel line gives 75 by 76: 32
  // + 16 is under 75, and 32 + 2 * 16 + 12 is 76.
  return SIZE{lv.spacing.cx > 0 ? lv.spacing.cx : std::max<LONG>(75, icon.cx + 16),
              lv.spacing.cy > 0 ? lv.spacing.cy : icon.cy + 2 * line + 12};
}

int ColumnsWidth(const ListView& lv) {
  long long total = 0;
  for (const ListColumn& c : lv.columns) total += c.width;
  // The cap leaves room for ItemPart to add the sum to a left edge without overflowing.
  return static_cast<int>(std::min<long long>(total, 1 << 30));
}

ListLayout LayOut(HWND hwnd, const ListView& lv) {
  ListLayout layout;
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  layout.inside = InsideBorder(hwnd);
  {
    MeasureDc m(lv.font);
    layout.line = m.LineHeight();
  }
  const RECT& in = layout.inside;
  const bool may_scroll = !(style & LVS_NOSCROLL);
  const long long n = lv.count();
  if (IsIconView(style)) {
    layout.view = View::kIcon;
    int cx = 0, cy = 0;
    if (lv.normal_images && ImageList_GetIconSize(lv.normal_images, &cx, &cy)) layout.icon = SIZE{cx, cy};
    layout.cell = SpacingOf(lv, layout.icon, layout.line);
    // Sets grid_columns as well as returning the height, so the last call decides the grid. The
    // rows round up: 10 items in 3 columns take (10 + 2) / 3 = 4.
    auto content = [&](int width) {
      layout.grid_columns = std::max<LONG>(1, width / layout.cell.cx);
      long long rows = (n + layout.grid_columns - 1) / layout.grid_columns;
      return static_cast<int>(std::min<long long>(rows * layout.cell.cy, 1 << 30));
    };
    int height = content(Width(in));
    bool bar = may_scroll && height > Height(in);
    // The bar takes width from the grid, which can cost a column and add rows, so both are worked
    // out again. A width of 230 holds three 75-pixel cells, but only two once a bar wider than 5
    // pixels is taken off.
    if (bar) height = content(Width(in) - kScrollBarWidth);
    layout.items = in;
    if (bar) {
      layout.items.right = std::max(in.left, in.right - kScrollBarWidth);
      layout.bar = RECT{layout.items.right, in.top, in.right, in.bottom};
    }
    layout.vertical = ScrollRange{lv.origin.y, Height(layout.items), height};
    return layout;
  }
  layout.view = View::kReport;
  layout.columns = (style & LVS_TYPEMASK) == LVS_REPORT;
  layout.row = std::max<int>(layout.line + 2, SmallIcon(lv).cy);
  const bool header = (style & LVS_TYPEMASK) == LVS_REPORT && !(style & LVS_NOCOLUMNHEADER);
  // Held to the height inside, so that the items' area can't start below its own bottom.
  const int header_height = header ? std::min<int>(Height(in), layout.line + 6) : 0;
  layout.items = RECT{in.left, in.top + header_height, in.right, in.bottom};
  layout.full_rows = std::max(0, Height(layout.items) / layout.row);
  // The number of rows doesn't depend on the width, so no second pass is needed here as it is for
  // icons.
  if (may_scroll && n > layout.full_rows && Height(layout.items) > 0) {
    layout.items.right = std::max(in.left, in.right - kScrollBarWidth);
    layout.bar = RECT{layout.items.right, in.top, in.right, in.bottom};
  }
  // Set after the bar is decided, because the header ends where the bar begins.
  if (header) layout.header = RECT{in.left, in.top, layout.items.right, in.top + header_height};
  layout.vertical = ScrollRange{lv.top, layout.full_rows, lv.count()};
  return layout;
}

RECT ItemPart(HDC dc, const ListLayout& layout, const ListView& lv, int index, int part) {
  // The index must be a valid one; nothing checks it here. The rectangle isn't clipped and may lie
  // outside the items' area.
  const ListItem& item = *lv.items[static_cast<std::size_t>(index)];
  if (layout.view == View::kIcon) {
    const int column = index % layout.grid_columns, row = index / layout.grid_columns;
    const int x = layout.items.left + column * layout.cell.cx - lv.origin.x;
    const int y = layout.items.top + row * layout.cell.cy - lv.origin.y;
    RECT icon{x + (layout.cell.cx - layout.icon.cx) / 2, y + 2, 0, 0};
    icon.right = icon.left + layout.icon.cx;
    icon.bottom = icon.top + layout.icon.cy;
    if (part == LVIR_ICON) return icon;
    if (part == LVIR_BOUNDS) return RECT{x, y, x + layout.cell.cx, y + layout.cell.cy};
    // The label wraps at spaces to two lines at most within the cell.
    const int room = std::max(1, static_cast<int>(layout.cell.cx) - 4);
    RECT measure{0, 0, room, 0};
    DrawTextW(dc, item.label.c_str(), static_cast<int>(item.label.size()), &measure,
              DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
    const int w = std::min(room, static_cast<int>(measure.right - measure.left));
    // An empty label still gets one line of height, and a long one is cut to two: with a 16-pixel
    // line, 48 becomes 32.
    const int h = std::clamp(static_cast<int>(measure.bottom - measure.top), layout.line, 2 * layout.line);
    RECT label{x + (layout.cell.cx - w - 4) / 2, icon.bottom + 2, 0, icon.bottom + 2 + h};
    label.right = label.left + w + 4;
    if (part == LVIR_LABEL) return label;
    return RECT{std::min(icon.left, label.left), icon.top, std::max(icon.right, label.right), label.bottom};
  }
  const int y = layout.items.top + (index - lv.top) * layout.row;
  const int x = layout.items.left - lv.scroll_x;
  if (part == LVIR_BOUNDS) return RECT{x, y, x + (layout.columns ? ColumnsWidth(lv) : Width(layout.items)), y + layout.row};
  const SIZE small = SmallIcon(lv);
  RECT icon{x + (small.cx ? 2 : 0), y, x + (small.cx ? 2 + small.cx : 0), y + layout.row};
  if (part == LVIR_ICON) return icon;
  // A column narrower than the icon gives an empty label rather than one with its right edge
  // before its left.
  RECT label{icon.right, y, std::max<LONG>(icon.right, x + FirstColumnWidth(layout, lv)), y + layout.row};
  if (part == LVIR_LABEL) return label;
  return RECT{icon.left, y, label.right, label.bottom};
}

int ItemAt(HDC dc, const ListLayout& layout, const ListView& lv, POINT p, UINT* flags) {
  *flags = LVHT_NOWHERE;
  if (!In(layout.items, p)) return -1;
  int index = -1;
  if (layout.view == View::kIcon) {
    const int column = (p.x - layout.items.left + lv.origin.x) / std::max<LONG>(1, layout.cell.cx);
    const int row = (p.y - layout.items.top + lv.origin.y) / std::max<LONG>(1, layout.cell.cy);
    // The strip right of the last column would otherwise count as the next row: with 3 columns,
    // column 3 of row 0 would give index 3, the first item of row 1.
    if (column >= layout.grid_columns) return -1;
    index = row * layout.grid_columns + column;
  } else {
    index = lv.top + (p.y - layout.items.top) / layout.row;
  }
  if (!lv.Has(index)) return -1;
  // Being in the cell or row isn't enough: the gaps around the icon and label, and the columns
  // after the first, count as no item.
  if (In(ItemPart(dc, layout, lv, index, LVIR_ICON), p)) {
    *flags = LVHT_ONITEMICON;
  } else if (In(ItemPart(dc, layout, lv, index, LVIR_LABEL), p)) {
    *flags = LVHT_ONITEMLABEL;
  } else {
    return -1;
  }
  return index;
}

}  // namespace ce::controls
