// Drawing the list view: its background, header, the items in view and the scroll bar.
// Only the rows and cells that reach into the items' area are drawn.
#include <algorithm>

#include "controls/classic_look.h"
#include "controls/list_view.h"

namespace ce::controls {
namespace {

// Rectangles that only share an edge don't intersect.
bool Intersects(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

UINT AlignOf(int format) {
  // The mask drops the other format bits, and what is neither right nor centred is drawn from the
  // left.
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
  }
}

// The rectangle is taken by value, so DrawTextW can't change the caller's. DT_NOPREFIX shows an
// ampersand as itself instead of underlining the next letter.
void Text(HDC dc, const std::u16string& text, RECT r, UINT format) {
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX);
}

// Many wide columns reach past what an int holds; the cells from `x` on, left to right, are
// worked out in 64 bits and end where the area does.
RECT Cell(long long x, int width, int top, int bottom) {
  const long long far = 1 << 30;
  return RECT{static_cast<LONG>(std::clamp(x, -far, far)), top, static_cast<LONG>(std::clamp(x + width, -far, far)),
              bottom};
}

void PaintHeader(HDC dc, const ListLayout& layout, const ListView& lv) {
  // Starts as far left as the rows are scrolled, so the headings stay over their columns.
  long long x = layout.header.left - lv.scroll_x;
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  for (std::size_t i = 0; i < lv.columns.size(); ++i) {
    const ListColumn& column = lv.columns[i];
    RECT cell = Cell(x, column.width, layout.header.top, layout.header.bottom);
    // Moves on before the tests below, so a column scrolled out of sight still pushes the later
    // ones along. After the loop x is the end of the columns, or at least the header's right edge
    // if it broke off.
    x += column.width;
    if (cell.left >= layout.header.right) break;
    if (cell.right <= layout.header.left) continue;
    DrawBevel(dc, cell, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    FillColour(dc, RECT{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, GetSysColor(COLOR_BTNFACE));
    // Column 0 is always left-aligned.
    Text(dc, column.text, RECT{cell.left + 6, cell.top, cell.right - 6, cell.bottom},
         (i == 0 ? DT_LEFT : AlignOf(column.format)) | DT_SINGLELINE | DT_VCENTER);
  }
  // Fills what the columns leave over with one blank heading: columns ending at 120 in a header
  // 200 wide leave 120 to 200.
  if (x < layout.header.right) {
    RECT rest{static_cast<LONG>(std::max<long long>(x, layout.header.left)), layout.header.top, layout.header.right,
              layout.header.bottom};
    DrawBevel(dc, rest, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    FillColour(dc, RECT{rest.left + 1, rest.top + 1, rest.right - 1, rest.bottom - 1}, GetSysColor(COLOR_BTNFACE));
  }
}

// Worked out once per paint and shared by the items. The two colours are for unselected text; a
// selected label takes the system highlight colours instead.
struct Colours {
  COLORREF text;
  COLORREF text_back;
  bool show_selection;
};

void PaintIcon(HDC dc, const ListLayout& layout, const ListView& lv, int index, const Colours& c) {
  const ListItem& item = *lv.items[static_cast<std::size_t>(index)];
  const bool selected = c.show_selection && (item.state & LVIS_SELECTED);
  RECT icon = ItemPart(dc, layout, lv, index, LVIR_ICON);
  if (lv.normal_images) ImageList_Draw(lv.normal_images, item.image, dc, icon.left, icon.top, selected ? ILD_SELECTED : ILD_NORMAL);
  RECT label = ItemPart(dc, layout, lv, index, LVIR_LABEL);
  if (selected) {
    FillColour(dc, label, GetSysColor(COLOR_HIGHLIGHT));
  } else if (c.text_back != CLR_NONE) {
    // With CLR_NONE this fill is skipped and the label is drawn over whatever is already there.
    FillColour(dc, label, c.text_back);
  }
  SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : c.text);
  Text(dc, item.label, RECT{label.left + 2, label.top, label.right - 2, label.bottom}, DT_CENTER | DT_WORDBREAK);
  // Drawn after the fill and the text so that neither covers it. It depends on the item's focused
  // state, not on its being selected.
  if (lv.focused && (item.state & LVIS_FOCUSED)) DrawFocusFrame(dc, label);
}

void PaintRow(HDC dc, const ListLayout& layout, const ListView& lv, int index, const Colours& c) {
  const ListItem& item = *lv.items[static_cast<std::size_t>(index)];
  const bool selected = c.show_selection && (item.state & LVIS_SELECTED);
  RECT bounds = ItemPart(dc, layout, lv, index, LVIR_BOUNDS);
  // Comes first because it covers the whole row, under the icon, the highlight and the text.
  if (c.text_back != CLR_NONE) FillColour(dc, bounds, c.text_back);
  RECT icon = ItemPart(dc, layout, lv, index, LVIR_ICON);
  if (lv.small_images && icon.right > icon.left) {
    ImageList_Draw(lv.small_images, item.image, dc, icon.left, icon.top, selected ? ILD_SELECTED : ILD_NORMAL);
  }
  // The label of the first column, highlighted as wide as its text when selected.
  RECT label = ItemPart(dc, layout, lv, index, LVIR_LABEL);
  // The 4 is the two pixels left free on either side of the text. A 30-pixel text in a 100-pixel
  // label lights 34, and a longer one stops at the label's edge.
  RECT lit{label.left, label.top, std::min<LONG>(label.right, label.left + 4 + TextWidth(dc, item.label.c_str(),
                                                                              static_cast<int>(item.label.size()))),
           label.bottom};
  if (selected) FillColour(dc, lit, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : c.text);
  Text(dc, item.label, RECT{label.left + 2, label.top, label.right - 2, label.bottom}, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  if (lv.focused && (item.state & LVIS_FOCUSED)) DrawFocusFrame(dc, lit);
  if (!layout.columns) return;
  // The highlight covers the first column only, so the others go back to the plain colour even in
  // a selected row.
  SetTextColor(dc, c.text);
  long long x = label.right;
  for (std::size_t i = 1; i < lv.columns.size(); ++i) {
    const ListColumn& column = lv.columns[i];
    RECT cell = Cell(x, column.width, bounds.top, bounds.bottom);
    x += column.width;
    if (cell.left >= layout.items.right) break;
    if (cell.right <= layout.items.left) continue;
    // The text is chosen by the column's own sub_item, not its position; an item without that
    // sub-item draws nothing.
    Text(dc, item.Text(column.sub_item), RECT{cell.left + 6, cell.top, cell.right - 6, cell.bottom},
         AlignOf(column.format) | DT_SINGLELINE | DT_VCENTER);
  }
}

}  // namespace

void PaintListView(HWND hwnd, const ListView& lv) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const ListLayout layout = LayOut(hwnd, lv);
  DrawBorder(hwnd, dc);
  if (lv.back != CLR_NONE) FillColour(dc, layout.inside, lv.back);
  // The font has to be in place before any item is drawn, since ItemPart measures icon labels with
  // this DC.
  HGDIOBJ old = SelectObject(dc, FontOrSystem(lv.font));
  SetBkMode(dc, TRANSPARENT);
  if (layout.header.bottom > layout.header.top) PaintHeader(dc, layout, lv);

  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  const Colours colours{lv.text, lv.text_back, lv.focused || (style & LVS_SHOWSELALWAYS) != 0};
  // Set after the header is drawn, which lies outside this area. It keeps partly scrolled items
  // from running over the header or the bar.
  IntersectClipRect(dc, layout.items.left, layout.items.top, layout.items.right, layout.items.bottom);
  RECT update = ps.rcPaint;
  if (layout.view == View::kIcon) {
    // The grid rows that reach into the view.
    const int cell = std::max<LONG>(1, layout.cell.cy);
    const long long first_row = std::max(0, static_cast<int>(lv.origin.y / cell));
    // Rows count from the top of the contents: with origin 100, a view 200 high and 76-pixel
    // cells, rows 100 / 76 = 1 to 300 / 76 = 3 are drawn.
    const long long last_row = (lv.origin.y + (layout.items.bottom - layout.items.top)) / cell;
    const long long first = first_row * layout.grid_columns;
    const long long last = std::min<long long>(lv.count(), (last_row + 1) * layout.grid_columns);
    for (long long i = first; i < last; ++i) {
      int index = static_cast<int>(i);
      if (Intersects(ItemPart(dc, layout, lv, index, LVIR_BOUNDS), update)) PaintIcon(dc, layout, lv, index, colours);
    }
  } else {
    // The extra row is the one cut off at the bottom: from top 3 with 5 full rows, rows 3 to 8 are
    // drawn if there are that many.
    const int last = std::min(lv.count(), lv.top + layout.full_rows + 1);
    for (int index = std::max(0, lv.top); index < last; ++index) PaintRow(dc, layout, lv, index, colours);
  }
  // The bar lies outside the items' area, so the clip must go before it is drawn.
  SelectClipRgn(dc, nullptr);
  SelectObject(dc, old);
  if (layout.bar.right > layout.bar.left) DrawScrollBar(dc, layout.bar, layout.vertical);
  EndPaint(hwnd, &ps);
}

}  // namespace ce::controls
