// What the combo box and its dropped list share: the combo box's state and the list's
// geometry. The list ("ComboLBox") is a pop-up window owned by the combo box's top-level
// window; it only shows the combo box's items. The combo box holds the pen while the list is
// down, so a tap outside closes it and the tap's program stays in front.
#pragma once

#include <ce/controls.h>

#include "controls/edit_field.h"
#include "controls/scroll_bar.h"
#include "controls/string_list.h"

namespace ce::controls {

struct Combo {
  StringList items;
  EditField edit;          // the field of a CBS_DROPDOWN combo box
  HFONT font = nullptr;
  int selected = -1;
  int highlight = -1;      // the item lit in the dropped list
  int top = 0;             // the first item the dropped list shows
  int drop_height = 0;     // the dropped list's height asked for at creation
  HWND list = nullptr;     // made when the list first drops
  bool dropped = false;
  bool tracking = false;   // the pen went down while the list was down: it lights items
  bool dragging_thumb = false;
  bool arrow_pushed = false;
  bool selecting = false;  // the pen selects text in the field
  bool focused = false;
};

bool IsDropDownList(HWND combo);
int ItemHeight(const Combo& c);
// Rows the dropped list shows, and whether it has a scroll bar.
int VisibleRows(const Combo& c);
bool HasScrollBar(HWND combo, const Combo& c);
ScrollRange ListRange(const Combo& c);
// Where the list goes on the screen, below the combo box or, without room there, above.
RECT ListPlacement(HWND combo, const Combo& c);
// Parts of the list window, in its own coordinates.
RECT ListItemsArea(HWND combo, const Combo& c, const RECT& list_client);
RECT ListBarArea(const RECT& list_client);
// The item at a point of the list window (-1: none).
int ListItemAt(HWND combo, const Combo& c, const RECT& list_client, POINT point);
void ScrollListTo(HWND combo, Combo& c, int top);
void KeepHighlightInView(HWND combo, Combo& c);

}  // namespace ce::controls
