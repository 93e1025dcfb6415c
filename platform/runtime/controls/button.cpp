// "BUTTON": a push button. It looks pressed while the pen is down on it (or the space key is),
// and a release over it tells the parent BN_CLICKED; a pen that slid off first clicks nothing.
#include <ce/controls.h>

#include <algorithm>

#include "controls/classic_look.h"
#include "controls/control_state.h"
#include "controls/notify.h"
#include "controls/procedures.h"
#include "controls/text_and_font.h"

namespace ce::controls {
namespace {

// One per window, made on WM_CREATE and dropped on WM_DESTROY. pushed is only the look; tracking
// and space_down say which kind of press is under way, and a release clicks only if its own flag
// is set.
struct Button {
  HFONT font = nullptr;
  bool pushed = false;     // the pressed look
  bool tracking = false;   // the pen went down on it; the button holds the pen
  bool space_down = false;
  bool focused = false;
};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }
// The button types are numbers within BS_TYPEMASK, not separate flags, so the whole field is
// compared.
bool IsDefault(HWND hwnd) { return (StyleOf(hwnd) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

// Repaints only on a change, so pen moves within the button cost no painting.
void SetPushed(HWND hwnd, Button& b, bool pushed) {
  if (b.pushed == pushed) return;
  b.pushed = pushed;
  InvalidateRect(hwnd, nullptr, FALSE);
}

// The pen position is in client coordinates and must be read as signed: while the button holds the
// capture, a pen to the left of it or above it gives negative values.
bool Inside(HWND hwnd, LPARAM lparam) {
  RECT client;
  GetClientRect(hwnd, &client);
  int x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
  return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

// A press that ends without a click: lost focus, capture or the enabled state.
void CancelPress(HWND hwnd, Button& b) {
  // The capture is given up only if it is still this window's. With both flags cleared, a later
  // pen or key release finds no press and clicks nothing.
  if (b.tracking && GetCapture() == hwnd) ReleaseCapture();
  b.tracking = false;
  b.space_down = false;
  SetPushed(hwnd, b, false);
}

// BS_CENTER is BS_LEFT and BS_RIGHT together, and BS_VCENTER is BS_TOP and BS_BOTTOM together.
// Each serves as a mask, and neither bit or both fall to the centred default. DrawTextW aligns
// vertically only for single lines, so Paint places a multiline text itself.
UINT TextFormat(DWORD style) {
  UINT format = DT_NOPREFIX;
  switch (style & BS_CENTER) {
    case BS_LEFT: format |= DT_LEFT; break;
    case BS_RIGHT: format |= DT_RIGHT; break;
    default: format |= DT_CENTER; break;
  }
  if (style & BS_MULTILINE) return format | DT_WORDBREAK;
  switch (style & BS_VCENTER) {
    case BS_TOP: return format | DT_SINGLELINE | DT_TOP;
    case BS_BOTTOM: return format | DT_SINGLELINE | DT_BOTTOM;
    default: return format | DT_SINGLELINE | DT_VCENTER;
  }
}

// Works from the outside in: default frame, edge, face, label, focus frame. A raised default
// button of 100 x 30 has its frame in the outer pixel, its face at 3,3 to 97,27 and its label at
// 5,4 to 95,26. When pressed, the label is 5,4 to 97,28, so centred text moves one pixel right and
// down.
void Paint(HWND hwnd, const Button& b) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // The parent may set up the DC; a push button keeps the system's face and text colours.
  ControlColours(hwnd, WM_CTLCOLORBTN, dc);
  RECT r;
  GetClientRect(hwnd, &r);
  if (IsDefault(hwnd)) {
    DrawFrame(dc, r, GetSysColor(COLOR_WINDOWFRAME));
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  RECT face = r;
  if (b.pushed) {
    DrawFrame(dc, r, GetSysColor(COLOR_BTNSHADOW));
    face = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  } else {
    DrawRaisedEdge(dc, r);
    face = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  }
  FillColour(dc, face, GetSysColor(COLOR_BTNFACE));

  std::u16string text = WindowTextOf(hwnd);
  int length = static_cast<int>(text.size());
  RECT label{face.left + 2, face.top + 1, face.right - 2, face.bottom - 1};
  if (b.pushed) label = RECT{label.left + 1, label.top + 1, label.right + 1, label.bottom + 1};
  HGDIOBJ old_font = SelectObject(dc, FontOrSystem(b.font));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DWORD style = StyleOf(hwnd);
  if (style & BS_MULTILINE) {
    // Centred as a block of lines.
    RECT measure = label;
    // DT_CALCRECT measures without drawing and changes the rectangle, hence the copy. In a label
    // 40 high, text 24 high starts 8 lower; text taller than the label starts at its top.
    int height = DrawTextW(dc, text.c_str(), length, &measure, TextFormat(style) | DT_CALCRECT);
    label.top += std::max(0, (label.bottom - label.top - height) / 2);
  }
  DrawTextW(dc, text.c_str(), length, &label, TextFormat(style));
  SelectObject(dc, old_font);
  if (b.focused) DrawFocusFrame(dc, RECT{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1});
  EndPaint(hwnd, &ps);
}

void Click(HWND hwnd) { NotifyCommand(hwnd, BN_CLICKED); }

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& table = States<Button>();
  if (message == WM_CREATE) {
    table.Make(hwnd);
    return 0;
  }
  // The shared pointer keeps the state alive to the end of this call, even if a message sent from
  // here destroys the window and drops the table's entry.
  std::shared_ptr<Button> b = table.Find(hwnd);
  if (!b) return DefWindowProcW(hwnd, message, wparam, lparam);
  LRESULT result = 0;
  if (TextAndFontMessage(hwnd, &b->font, message, wparam, lparam, &result)) return result;
  switch (message) {
    case WM_DESTROY:
      // Must come before Drop, while the state still tells whether the capture has to be released.
      CancelPress(hwnd, *b);
      table.Drop(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd, *b);
      return 0;
    case WM_ERASEBKGND:
      // Paint covers the whole client area, so erasing first would only flicker.
      return 1;
    case WM_ENABLE:
      if (!wparam) CancelPress(hwnd, *b);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_BUTTON | (IsDefault(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_LBUTTONDOWN:
      TakeFocus(hwnd);
      // Moving the focus runs other windows' handlers, which may destroy this button; a dead
      // window must not take the capture.
      if (!table.Alive(hwnd)) return 0;
      SetCapture(hwnd);
      b->tracking = true;
      SetPushed(hwnd, *b, true);
      return 0;
    case WM_MOUSEMOVE:
      // tracking stays set when the pen slides off, so sliding back on presses the button again.
      if (b->tracking) SetPushed(hwnd, *b, Inside(hwnd, lparam));
      return 0;
    case WM_LBUTTONUP: {
      if (!b->tracking) return 0;
      // The press is over before anyone is told. Click comes last because the parent may do
      // anything in response, including destroying the button.
      b->tracking = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      bool over = Inside(hwnd, lparam);
      SetPushed(hwnd, *b, false);
      if (over) Click(hwnd);
      return 0;
    }
    case WM_KEYDOWN:
      // A press by pen takes precedence over the space key. Repeated key-downs change nothing, as
      // the look is already pressed.
      if (wparam == VK_SPACE && !b->tracking) {
        b->space_down = true;
        SetPushed(hwnd, *b, true);
      }
      return 0;
    case WM_KEYUP:
      if (wparam == VK_SPACE && b->space_down) {
        b->space_down = false;
        SetPushed(hwnd, *b, false);
        Click(hwnd);
      }
      return 0;
    case WM_SETFOCUS:
      b->focused = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      if (StyleOf(hwnd) & BS_NOTIFY) NotifyCommand(hwnd, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      b->focused = false;
      CancelPress(hwnd, *b);
      InvalidateRect(hwnd, nullptr, FALSE);
      if (StyleOf(hwnd) & BS_NOTIFY) NotifyCommand(hwnd, BN_KILLFOCUS);
      return 0;
    case WM_CANCELMODE:
      CancelPress(hwnd, *b);
      return 0;
    case BM_GETCHECK:
    case BM_SETCHECK:
      return BST_UNCHECKED;
    case BM_GETSTATE:
      return (b->pushed ? BST_PUSHED : 0) | (b->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(hwnd, *b, wparam != 0);
      return 0;
    case BM_SETSTYLE: {
      // Button styles fill the low 16 bits and window styles the high ones, which are kept:
      // 0x50010000 with a wparam of 1 becomes 0x50010001.
      DWORD style = (StyleOf(hwnd) & 0xFFFF0000u) | (static_cast<DWORD>(wparam) & 0xFFFFu);
      SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(style));
      if (lparam) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case BM_CLICK:
      // Clicks at once, without the pressed look or the focus; a disabled button ignores it.
      if (IsWindowEnabled(hwnd)) Click(hwnd);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace ce::controls
