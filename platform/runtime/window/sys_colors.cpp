#include "window/sys_colors.h"

#include <ce/gdi.h>

#include <array>

#include "gdi/objects.h"

namespace ce::win {
namespace {

// The classic scheme, by plain index.
constexpr std::array<COLORREF, 29> kColours = {
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),    // desktop
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),        // 3-D dark shadow
    RGB(223, 223, 223),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
    RGB(192, 192, 192),  // static background
    RGB(0, 0, 0),        // static text
    RGB(16, 132, 208),   // active caption gradient
    RGB(181, 181, 181),  // inactive caption gradient
};

int PlainIndex(int index) {
  int plain = index & ~SYS_COLOR_INDEX_FLAG;
  return plain >= 0 && plain < static_cast<int>(kColours.size()) ? plain : -1;
}

}  // namespace

HBRUSH DefaultControlColour(UINT message, HDC dc) {
  int text = COLOR_STATICTEXT, back = COLOR_STATIC;
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      text = COLOR_WINDOWTEXT;
      back = COLOR_WINDOW;
      break;
    case WM_CTLCOLORBTN:
      text = COLOR_BTNTEXT;
      back = COLOR_BTNFACE;
      break;
    case WM_CTLCOLORSCROLLBAR:
      text = COLOR_WINDOWTEXT;
      back = COLOR_SCROLLBAR;
      break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      break;
    default:
      return nullptr;
  }
  SetTextColor(dc, GetSysColor(text));
  SetBkColor(dc, GetSysColor(back));
  return GetSysColorBrush(back);
}

}  // namespace ce::win

DWORD GetSysColor(int index) {
  int plain = ce::win::PlainIndex(index);
  return plain < 0 ? 0 : ce::win::kColours[static_cast<std::size_t>(plain)];
}

HBRUSH GetSysColorBrush(int index) {
  int plain = ce::win::PlainIndex(index);
  if (plain < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Never destroyed: a program's global objects may still paint while exiting.
  static auto& brushes = *new std::array<HBRUSH, ce::win::kColours.size()>{};
  HBRUSH& brush = brushes[static_cast<std::size_t>(plain)];
  if (!brush) {
    brush = CreateSolidBrush(ce::win::kColours[static_cast<std::size_t>(plain)]);
    // The system's: DeleteObject leaves it alone, as it does stock objects.
    if (ce::gdi::GdiObject* object = ce::gdi::LookupObject(brush)) object->stock = true;
  }
  return brush;
}
