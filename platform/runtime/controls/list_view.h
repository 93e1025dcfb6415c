// What the list view's files share: its items and columns, and where each thing goes.
//
// Icon view (LVS_ICON) places the items in index order on a grid of icon-spacing cells, left
// to right and top to bottom, each an icon with its label centred under it; the contents
// scroll vertically by pixels. Report view (LVS_REPORT) shows a row per item and a column per
// column, under a header unless LVS_NOCOLUMNHEADER, and scrolls by whole rows. The small-icon
// and list views are laid out as a report with one column and no header.
#pragma once

#include <ce/commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/scroll_bar.h"

namespace ce::controls {

struct ListItem {
  std::u16string label;
  std::vector<std::u16string> sub_items;  // [k] is sub-item k + 1
  int image = 0;
  LPARAM param = 0;
  UINT state = 0;

  const std::u16string& Text(int sub_item) const;
};

// The items in order, owned by the list. They are held as plain pointers so that an insertion
// moves the ones after it as one block: a sorted list of thousands is filled item by item.
class ItemList {
 public:
  using Items = std::vector<ListItem*>;
  ItemList() = default;
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;
  ~ItemList() { clear(); }

  std::size_t size() const { return items_.size(); }
  ListItem* operator[](std::size_t i) const { return items_[i]; }
  Items::const_iterator begin() const { return items_.begin(); }
  Items::const_iterator end() const { return items_.end(); }
  Items::const_iterator insert(Items::const_iterator at, std::unique_ptr<ListItem> item) {
    return items_.insert(at, item.release());
  }
  void erase(Items::const_iterator at) {
    delete *at;
    items_.erase(at);
  }
  void clear() {
    for (ListItem* item : items_) delete item;
    items_.clear();
  }

 private:
  Items items_;
};

// Column widths are held to what LVM_SETCOLUMNWIDTH can give: 16 bits.
constexpr int kMaxColumnWidth = 0x7FFF;
inline int ColumnWidthOf(long long asked) { return asked < 0 ? 0 : asked > kMaxColumnWidth ? kMaxColumnWidth : static_cast<int>(asked); }

struct ListColumn {
  std::u16string text;
  int width = 0;
  int format = LVCFMT_LEFT;
  int sub_item = 0;
};

struct ListView {
  ItemList items;
  std::vector<ListColumn> columns;
  HFONT font = nullptr;
  HIMAGELIST normal_images = nullptr;
  HIMAGELIST small_images = nullptr;
  COLORREF back = 0;
  COLORREF text = 0;
  COLORREF text_back = 0;
  SIZE spacing{0, 0};        // 0: the default for the icons
  POINT origin{0, 0};        // icon view: the point of the contents at the top-left
  int top = 0;               // report view: the first row shown
  int scroll_x = 0;          // report view: pixels scrolled to the right
  bool focused = false;
  bool pressed = false;      // the pen went down on the items
  bool dragging_thumb = false;

  int count() const { return static_cast<int>(items.size()); }
  bool Has(int index) const { return index >= 0 && index < count(); }
};

enum class View { kIcon, kReport };

// Where everything goes for the control's size, style and font now.
struct ListLayout {
  View view = View::kIcon;
  RECT inside{};   // within the border
  RECT header{};   // empty without one
  RECT items{};    // where the items show
  RECT bar{};      // the vertical scroll bar, empty without one
  int line = 16;   // a line of text
  // Icon view.
  SIZE icon{32, 32};
  SIZE cell{0, 0};
  int grid_columns = 1;
  // Report view; `columns` false for the one-column views.
  bool columns = true;
  int row = 18;
  int full_rows = 0;  // rows that show whole

  ScrollRange vertical;  // icon view in pixels, report view in rows
};

ListLayout LayOut(HWND hwnd, const ListView& lv);
// The icon spacing in use (the default where none was set).
SIZE SpacingOf(const ListView& lv, SIZE icon, int line);
// The part of item `index` (LVIR_*) in client coordinates; `dc` holds the control's font.
RECT ItemPart(HDC dc, const ListLayout& layout, const ListView& lv, int index, int part);
// The item at a client point and where on it (LVHT_*), or -1.
int ItemAt(HDC dc, const ListLayout& layout, const ListView& lv, POINT point, UINT* flags);
// The width of the columns together.
int ColumnsWidth(const ListView& lv);

void PaintListView(HWND hwnd, const ListView& lv);

}  // namespace ce::controls
