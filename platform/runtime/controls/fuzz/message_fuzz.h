// Random message sequences for one control. The fuzzer's bytes choose, step by step, a
// message of the control's own (with arguments from the bytes; texts, buffers of exactly the
// size the message is told, and structures with such buffers) or something a program or the
// user does to any window: the pen (routed to the window holding it, else the one under the
// point), keys and characters, texts, fonts, the focus, the enabled state, a new style, size
// or region, and painting. Every buffer is as big as the message is told, so AddressSanitizer
// sees any write past it.
#pragma once

#include <ce/commctrl.h>
#include <ce/controls.h>
#include <ce/gdi.h>
#include <ce/window.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/testing/pen_routing.h"
#include "gdi/screen_target.h"

namespace controls_fuzz {

// How a message's wParam and lParam are made.
enum class Arg {
  kNumbers,      // both from the bytes
  kText,         // lParam a text (or NULL)
  kBuffer,       // wParam a size, lParam a buffer of that size (or NULL)
  kItemText,     // wParam an index, lParam a buffer as long as the control says that item is
  kSelection,    // wParam and lParam DWORD pointers (or NULL)
  kLvItemIn,     // lParam an LVITEMW to read, with a text (or NULL)
  kLvItemOut,    // lParam an LVITEMW with a buffer of cchTextMax characters
  kLvColumnIn,
  kLvColumnOut,
  kRect,         // lParam a RECT whose left says which part (or NULL)
  kHitTest,      // lParam an LVHITTESTINFO (or NULL)
  kPoint,        // lParam a POINT (or NULL)
  kRange,        // lParam a PBRANGE (or NULL)
  kMsg,          // lParam a MSG (or NULL)
  kImageList,    // lParam one of the harness's image lists, NULL or a stale handle
  kBitmap,       // lParam one of the harness's bitmaps, NULL or a stale handle
  kIcons,        // lParam MAKELONG of two small numbers
};

struct Op {
  UINT message;
  Arg arg;
  UINT length_message = 0;  // kItemText: the message that says how long the item is
  bool to_list = false;     // for a combo box's dropped list, when it has one
};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t Word() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return v;
  }
  // Small numbers most of the time, any 32-bit value now and then.
  int Number() {
    std::uint8_t kind = Byte();
    if (kind < 160) return static_cast<int>(kind % 12) - 1;
    if (kind < 230) return static_cast<int>(Byte()) - 16;
    return static_cast<int>(Word());
  }
  // A coordinate from a little off one side of the screen to a little off the other.
  int Coordinate() { return static_cast<int>(Byte()) * 4 - 100; }
  std::u16string Text() {
    std::size_t n = Byte() % 40;
    if (n == 39) n = 2000;  // longer than any field
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i) {
      std::uint8_t b = Byte();
      s += b < 200 ? static_cast<char16_t>(u'a' + b % 26) : static_cast<char16_t>(0x4E00 + b);
    }
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

inline LRESULT CALLBACK FuzzHostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// What the harness keeps across runs.
struct Harness {
  HWND host = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmaps[2] = {};
  HIMAGELIST images[2] = {};

  static Harness& Get() {
    static Harness h = Make();
    return h;
  }
  static Harness Make() {
    unsetenv("DEVSIM_ROOT");
    WNDCLASSW wc{};
    wc.lpfnWndProc = FuzzHostProc;
    wc.lpszClassName = u"FuzzHost";
    RegisterClassW(&wc);
    Harness h;
    h.host = CreateWindowExW(0, u"FuzzHost", u"", WS_VISIBLE, 0, 0, ce::gdi::kScreenWidth, ce::gdi::kScreenHeight,
                             nullptr, nullptr, nullptr, nullptr);
    h.font = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, u"Arial");
    HDC screen = GetDC(nullptr);
    h.bitmaps[0] = CreateCompatibleBitmap(screen, 50, 50);
    h.bitmaps[1] = CreateCompatibleBitmap(screen, 100, 20);
    ReleaseDC(nullptr, screen);
    h.images[0] = ImageList_Create(50, 50, 0xFF, 1, 1000);
    h.images[1] = ImageList_Create(16, 16, ILC_COLOR, 1, 1);
    ImageList_Add(h.images[0], h.bitmaps[0], nullptr);
    ImageList_Add(h.images[1], h.bitmaps[1], nullptr);
    return h;
  }
};

using ce::controls::testing::PumpMessages;
using ce::controls::testing::SendPen;

// One message of the control's own.
inline void Send(HWND combo_or_control, const Op& op, Bytes& in) {
  Harness& h = Harness::Get();
  HWND control = op.to_list ? FindWindowW(u"ComboLBox", nullptr) : combo_or_control;
  if (!control) return;
  const bool null = in.Byte() % 8 == 0;
  WPARAM wparam = static_cast<WPARAM>(static_cast<std::intptr_t>(in.Number()));
  switch (op.arg) {
    case Arg::kNumbers:
      SendMessageW(control, op.message, wparam, static_cast<LPARAM>(in.Number()));
      return;
    case Arg::kText: {
      std::u16string text = in.Text();
      SendMessageW(control, op.message, wparam, null ? 0 : reinterpret_cast<LPARAM>(text.c_str()));
      return;
    }
    case Arg::kBuffer: {
      std::size_t size = in.Byte() % 48;
      std::vector<WCHAR> buffer(size);
      SendMessageW(control, op.message, size, null || !size ? 0 : reinterpret_cast<LPARAM>(buffer.data()));
      return;
    }
    case Arg::kItemText: {
      LRESULT length = SendMessageW(control, op.length_message, wparam, 0);
      std::vector<WCHAR> buffer(length >= 0 && length < 100000 ? static_cast<std::size_t>(length) + 1 : 1);
      SendMessageW(control, op.message, wparam, null ? 0 : reinterpret_cast<LPARAM>(buffer.data()));
      return;
    }
    case Arg::kSelection: {
      DWORD start = 0, end = 0;
      SendMessageW(control, op.message, null ? 0 : reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      return;
    }
    case Arg::kLvItemIn:
    case Arg::kLvItemOut: {
      LVITEMW item{};
      item.mask = in.Byte();
      item.iItem = in.Number();
      item.iSubItem = in.Number();
      item.state = in.Byte();
      item.stateMask = in.Byte();
      item.iImage = in.Number();
      std::u16string text = in.Text();
      std::vector<WCHAR> buffer(in.Byte() % 40 + 1);
      if (op.arg == Arg::kLvItemIn) {
        std::uint8_t which = in.Byte() % 4;
        item.pszText = which == 0 ? nullptr : which == 1 ? LPSTR_TEXTCALLBACKW : text.data();
      } else {
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size()) - static_cast<int>(in.Byte() % 2);
      }
      SendMessageW(control, op.message, wparam, null ? 0 : reinterpret_cast<LPARAM>(&item));
      return;
    }
    case Arg::kLvColumnIn:
    case Arg::kLvColumnOut: {
      LVCOLUMNW column{};
      column.mask = in.Byte();
      column.fmt = in.Number();
      column.cx = in.Number();
      column.iSubItem = in.Number();
      std::u16string text = in.Text();
      std::vector<WCHAR> buffer(in.Byte() % 40 + 1);
      if (op.arg == Arg::kLvColumnIn) {
        column.pszText = in.Byte() % 3 ? text.data() : nullptr;
      } else {
        column.pszText = buffer.data();
        column.cchTextMax = static_cast<int>(buffer.size());
      }
      SendMessageW(control, op.message, wparam, null ? 0 : reinterpret_cast<LPARAM>(&column));
      return;
    }
    case Arg::kRect: {
      RECT r{in.Number(), 0, 0, 0};
      SendMessageW(control, op.message, wparam, null ? 0 : reinterpret_cast<LPARAM>(&r));
      return;
    }
    case Arg::kHitTest: {
      LVHITTESTINFO info{};
      info.pt = POINT{in.Coordinate(), in.Coordinate()};
      SendMessageW(control, op.message, 0, null ? 0 : reinterpret_cast<LPARAM>(&info));
      return;
    }
    case Arg::kPoint: {
      POINT p{};
      SendMessageW(control, op.message, 0, null ? 0 : reinterpret_cast<LPARAM>(&p));
      return;
    }
    case Arg::kRange: {
      PBRANGE range{};
      SendMessageW(control, op.message, wparam, null ? 0 : reinterpret_cast<LPARAM>(&range));
      return;
    }
    case Arg::kMsg: {
      MSG msg{control, WM_KEYDOWN, static_cast<WPARAM>(in.Byte()), 0, 0, {}};
      SendMessageW(control, op.message, msg.wParam, null ? 0 : reinterpret_cast<LPARAM>(&msg));
      return;
    }
    case Arg::kImageList: {
      std::uint8_t which = in.Byte() % 4;
      LPARAM list = which < 2 ? reinterpret_cast<LPARAM>(h.images[which]) : which == 2 ? 0 : 0x4321;
      SendMessageW(control, op.message, wparam, list);
      return;
    }
    case Arg::kBitmap: {
      std::uint8_t which = in.Byte() % 4;
      LPARAM bitmap = which < 2 ? reinterpret_cast<LPARAM>(h.bitmaps[which]) : which == 2 ? 0 : 0x4321;
      SendMessageW(control, op.message, in.Byte() % 3, bitmap);
      return;
    }
    case Arg::kIcons:
      SendMessageW(control, op.message, 0, MAKELPARAM(in.Coordinate(), in.Coordinate()));
      return;
  }
}

// Something done to any window: the pen, keys, texts, fonts, focus, state, shape, painting.
inline void Do(HWND control, Bytes& in) {
  Harness& h = Harness::Get();
  const int x = in.Byte() * 800 / 256, y = in.Byte() * 480 / 256;
  switch (in.Byte() % 14) {
    case 0: SendPen(WM_LBUTTONDOWN, x, y); break;
    case 1: SendPen(WM_MOUSEMOVE, x, y); break;
    case 2: SendPen(WM_LBUTTONUP, x, y); break;
    case 3: {
      WPARAM keys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_DELETE, VK_RETURN, VK_ESCAPE, VK_SPACE};
      WPARAM key = keys[in.Byte() % 10];
      SendMessageW(GetFocus(), WM_KEYDOWN, key, 1);
      SendMessageW(GetFocus(), WM_KEYUP, key, 1);
      break;
    }
    case 4: {
      std::u16string text = in.Text();
      for (char16_t c : text.substr(0, 40)) SendMessageW(GetFocus(), WM_CHAR, c, 1);
      SendMessageW(GetFocus(), WM_CHAR, in.Byte() % 2 ? VK_BACK : u'\r', 1);
      break;
    }
    case 5: {
      std::u16string text = in.Text();
      SetWindowTextW(control, in.Byte() % 5 ? text.c_str() : nullptr);
      break;
    }
    case 6: {
      std::size_t size = in.Byte() % 48;
      std::vector<WCHAR> buffer(size ? size : 1);
      GetWindowTextW(control, buffer.data(), static_cast<int>(size));
      GetWindowTextLengthW(control);
      break;
    }
    case 7: SendMessageW(control, WM_SETFONT, in.Byte() % 2 ? reinterpret_cast<WPARAM>(h.font) : 0, in.Byte() % 2); break;
    case 8: SetFocus(in.Byte() % 2 ? control : h.host); break;
    case 9: EnableWindow(control, in.Byte() % 2); break;
    case 10: SetWindowLongW(control, GWL_STYLE, static_cast<LONG>(in.Word() | WS_CHILD | WS_VISIBLE)); break;
    case 11: MoveWindow(control, x - 100, y - 100, in.Byte() * 3, in.Byte() * 2, TRUE); break;
    case 12: {
      HRGN region = CreateRectRgn(0, 0, in.Byte() * 2, in.Byte() * 2);
      SetWindowRgn(control, in.Byte() % 3 ? region : nullptr, TRUE);
      DeleteObject(region);
      break;
    }
    default: PumpMessages(); break;
  }
}

// One run: a control of the class with styles from the bytes, then steps until the bytes end.
inline int Run(const std::uint8_t* data, std::size_t size, LPCWSTR class_name, const std::vector<Op>& ops) {
  Harness& h = Harness::Get();
  Bytes in(data, size);
  DWORD style = in.Word() & 0x0000FFFFu;
  if (in.Byte() % 2) style |= WS_BORDER | WS_VSCROLL;
  HWND control = CreateWindowExW(in.Byte() % 2 ? WS_EX_CLIENTEDGE : 0, class_name, u"text", WS_CHILD | WS_VISIBLE | style,
                                 in.Byte(), in.Byte(), in.Byte() + 1, in.Byte() + 1, h.host,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(5)), nullptr, nullptr);
  if (!control) return 0;
  for (int steps = 0; !in.empty() && steps < 400 && IsWindow(control); ++steps) {
    std::uint8_t choice = in.Byte();
    if (choice < 160 && !ops.empty()) {
      Send(control, ops[choice % ops.size()], in);
    } else {
      Do(control, in);
    }
  }
  PumpMessages();
  if (IsWindow(control)) DestroyWindow(control);
  if (GetCapture()) ReleaseCapture();
  PumpMessages();
  return 0;
}

}  // namespace controls_fuzz
