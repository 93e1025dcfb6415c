// Message boxes: a modal window of the program with its own message loop, which keeps
// answering sends, timers and paints of the program's other windows while the owner is
// disabled. Without a device server there is nobody to show a box to: the caption and text
// go to the debug output and the box counts as confirmed.
#include <ce/gdi.h>
#include <ce/window.h>

#include <map>
#include <string>

#include "debug/debug_output.h"
#include "base/utf.h"
#include "window/message_box_layout.h"
#include "window/platform_classes.h"
#include "window/server_link.h"
#include "window/window_record.h"

namespace {

using ce::win::BoxLayout;

constexpr COLORREF kBody = RGB(232, 232, 232);
constexpr COLORREF kCaptionBar = RGB(0, 56, 136);
constexpr COLORREF kButtonFace = RGB(250, 250, 250);
constexpr COLORREF kButtonPressed = RGB(96, 96, 96);
constexpr COLORREF kFrame = RGB(40, 40, 40);
constexpr WCHAR kClassName[] = u"MessageBox";

// The state of one open box, filled in by MessageBoxW and changed by BoxProc as input arrives.
struct Box {
  BoxLayout layout;
  std::u16string text;
  std::u16string caption;
  int pressed = 0;      // the button the pen went down on
  // True while the pen is over the pressed button; sliding off clears it, but the button stays
  // pressed.
  bool pressed_look = false;
  // 0 while nothing is chosen; the loop in MessageBoxW ends once BoxProc sets it.
  int result = 0;
};

// Keyed by window so that boxes can nest. Inserting into a std::map leaves references to other
// entries valid, so a BoxProc call of an outer box keeps its Box while an inner one opens.
std::map<HWND, Box>& boxes() {
  // Never destroyed: a program's global objects may still use windows while exiting.
  static auto& b = *new std::map<HWND, Box>;
  return b;
}

// The negative height asks for a character height of 18 instead of a cell height. The caller
// deletes the font.
HFONT BoxFont(bool bold) {
  return CreateFontW(-18, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Tahoma");
}

// Keeps each box on one journal line: a line feed becomes a backslash and an n, and carriage
// returns are dropped. Going byte by byte is fine, as no byte of a multi-byte UTF-8 character
// equals either of them.
std::string JournalText(std::u16string_view text) {
  std::string out;
  for (char c : ce::ToUtf8(text)) {
    if (c == '\r') continue;
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

void WriteJournalLine(LPCWSTR caption, LPCWSTR text) {
  ce::debug::Write("MessageBox [" + JournalText(caption ? caption : u"") + "] " + JournalText(text ? text : u"") +
                   "\n");
}

// Measures with the same font and wrapping that Paint uses, so the text breaks into the same lines
// when drawn. With DT_CALCRECT nothing is drawn; the rectangle is changed to the size needed.
SIZE MeasureText(const std::u16string& text) {
  HDC dc = GetDC(nullptr);
  HFONT font = BoxFont(false);
  HGDIOBJ old = SelectObject(dc, font);
  RECT r{0, 0, ce::win::kBoxTextWidth, 0};
  DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
  // GDI objects must be selected out of a context before they are deleted.
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Frame(HDC dc, const RECT& r) {
  HPEN pen = CreatePen(PS_SOLID, 1, kFrame);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  // Rectangle also fills its inside, so the null brush is what keeps the background filled before
  // it.
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
}

void Paint(HWND hwnd, const Box& box) {
  PAINTSTRUCT ps;
  // BeginPaint clears the update area; without it the window would still need painting and
  // WM_PAINT would keep coming back.
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  Fill(dc, client, kBody);
  Fill(dc, box.layout.caption, kCaptionBar);
  Frame(dc, client);
  SetBkMode(dc, TRANSPARENT);
  HFONT bold = BoxFont(true);
  HFONT plain = BoxFont(false);
  HGDIOBJ old = SelectObject(dc, bold);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT caption = box.layout.caption;
  caption.left += 10;
  DrawTextW(dc, box.caption.c_str(), -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, plain);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT text = box.layout.text;
  DrawTextW(dc, box.text.c_str(), -1, &text, DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  for (const ce::win::BoxButton& b : box.layout.buttons) {
    // Shown as pressed only while the pen is still over the button it went down on.
    bool down = box.pressed == b.id && box.pressed_look;
    Fill(dc, b.rect, down ? kButtonPressed : kButtonFace);
    Frame(dc, b.rect);
    SetTextColor(dc, down ? RGB(255, 255, 255) : RGB(0, 0, 0));
    RECT label = b.rect;
    DrawTextW(dc, b.label, -1, &label, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  }
  SelectObject(dc, old);
  DeleteObject(bold);
  DeleteObject(plain);
  EndPaint(hwnd, &ps);
}

const ce::win::BoxButton* ButtonOf(const Box& box, int id) {
  for (const auto& b : box.layout.buttons) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

// Repaints one button without erasing, and does nothing when the id has no button.
void RedrawButton(HWND hwnd, const Box& box, int id) {
  if (const auto* b = ButtonOf(box, id)) InvalidateRect(hwnd, &b->rect, FALSE);
}

LRESULT CALLBACK BoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto it = boxes().find(hwnd);
  // Messages sent while the window is being created, before its box is stored, and those after the
  // box is erased get the default handling.
  if (it == boxes().end()) return DefWindowProcW(hwnd, message, wparam, lparam);
  Box& box = it->second;
  // These are signed: with the capture held the pen can be left of or above the box, giving
  // negative coordinates. They mean something only for the pen messages.
  int x = GET_X_LPARAM(lparam);
  int y = GET_Y_LPARAM(lparam);
  switch (message) {
    case WM_PAINT:
      Paint(hwnd, box);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background is erased, since Paint fills the whole client area itself.
      return 1;
    case WM_LBUTTONDOWN:
      box.pressed = ce::win::ButtonAt(box.layout, x, y);
      box.pressed_look = box.pressed != 0;
      if (box.pressed) {
        // The capture brings later moves and the release here even when the pen leaves the box.
        SetCapture(hwnd);
        RedrawButton(hwnd, box, box.pressed);
      }
      return 0;
    case WM_MOUSEMOVE: {
      if (!box.pressed) return 0;
      bool over = ce::win::ButtonAt(box.layout, x, y) == box.pressed;
      if (over != box.pressed_look) {
        box.pressed_look = over;
        RedrawButton(hwnd, box, box.pressed);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      if (!box.pressed) return 0;
      ReleaseCapture();
      // A button counts only if the pen goes up on the one it went down on: pressing Yes, sliding
      // to No and lifting chooses nothing.
      if (ce::win::ButtonAt(box.layout, x, y) == box.pressed) box.result = box.pressed;
      box.pressed_look = false;
      // Must come before pressed is cleared, because the id names the button to redraw.
      RedrawButton(hwnd, box, box.pressed);
      box.pressed = 0;
      return 0;
    }
    case WM_KEYDOWN:
      if (wparam == VK_RETURN) box.result = box.layout.enter_id;
      if (wparam == VK_ESCAPE && box.layout.escape_id) box.result = box.layout.escape_id;
      return 0;
    case WM_CLOSE:
      // The default handling would destroy the window; here the choice is only recorded and
      // MessageBoxW does the cleanup. A box without an escape button ignores the close.
      if (box.layout.escape_id) box.result = box.layout.escape_id;
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

bool RegisterBoxClass() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = BoxProc;
  wc.lpszClassName = kClassName;
  return ce::win::EnsurePlatformClass(wc);
}

}  // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  if (!ce::win::Link() || !RegisterBoxClass()) {
    WriteJournalLine(caption, text);
    return IDOK;
  }
  Box box;
  box.text = text ? text : u"";
  box.caption = caption ? caption : u"";
  box.layout = ce::win::LayOutBox(type, MeasureText(box.text));
  // Disabling a child alone would leave the rest of its window usable, so the whole top-level
  // window is taken.
  HWND top_owner = ce::win::Find(owner) ? ce::win::TopLevelOf(owner) : nullptr;
  const RECT& r = box.layout.window;
  // Created hidden, as BoxProc can paint nothing until the entry in boxes() exists.
  HWND hwnd = CreateWindowExW((type & MB_TOPMOST) ? WS_EX_TOPMOST : 0, kClassName, box.caption.c_str(), WS_POPUP,
                              r.left, r.top, r.right - r.left, r.bottom - r.top, top_owner, nullptr, nullptr, nullptr);
  if (!hwnd) return 0;
  // The map gets a copy; the local box still supplies the default ids after the loop.
  boxes()[hwnd] = box;
  // The tool's window list shows the box's text beside its caption.
  ce::win::Request(devsim::protocol::WindowSetShownText{
      ce::win::IdOf(hwnd), box.text.substr(0, devsim::protocol::kMaxTitleChars)});
  // The owner's focus comes back to it when the box is gone, as the platform restores it.
  HWND focus_before = GetFocus();
  // Remembered so that an owner already disabled, for example by an outer box, is not enabled when
  // this box ends.
  bool owner_was_enabled = top_owner && IsWindowEnabled(top_owner);
  if (owner_was_enabled) EnableWindow(top_owner, FALSE);
  ShowWindow(hwnd, SW_SHOW);
  SetFocus(hwnd);
  WriteJournalLine(caption, text);

  int result = 0;
  bool quit = false;
  WPARAM quit_code = 0;
  MSG msg;
  while (ce::win::Find(hwnd)) {
    // No window filter, so messages for all the program's windows are dispatched here. The loop
    // ends on a choice, on a quit, or when the box's window is gone.
    if (!GetMessageW(&msg, nullptr, 0, 0)) {
      quit = true;
      quit_code = msg.wParam;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    auto it = boxes().find(hwnd);
    if (it != boxes().end() && it->second.result) {
      result = it->second.result;
      break;
    }
  }
  // Without a choice the escape button stands in, or the first button if there is none: OK/Cancel
  // gives IDCANCEL, Yes/No gives IDYES.
  if (!result) result = box.layout.escape_id ? box.layout.escape_id : box.layout.enter_id;
  // The owner comes back before the box goes, so that it is the one brought to the front.
  if (owner_was_enabled && IsWindow(top_owner)) EnableWindow(top_owner, TRUE);
  // Erased first, so that messages sent during the destruction bypass the box handling.
  boxes().erase(hwnd);
  DestroyWindow(hwnd);
  // Checked again because program code ran during the loop and the destruction.
  if (top_owner && IsWindow(top_owner)) {
    SetForegroundWindow(top_owner);
    if (focus_before && focus_before != top_owner && ce::win::Find(focus_before) &&
        ce::win::TopLevelOf(focus_before) == top_owner)
      SetFocus(focus_before);
  }
  // A quit that ended the box is for the loop around it too.
  if (quit) PostQuitMessage(static_cast<int>(quit_code));
  return result;
}
