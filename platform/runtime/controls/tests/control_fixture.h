// Controls in a window of the test's own, without a device server: what the parent hears
// (WM_COMMAND and WM_NOTIFY, in order), the pen routed as the window system routes it (to the
// window holding the pen, else the one under the point), keys to the focus, and the pixels of
// the program's private screen.
#pragma once

#include <gtest/gtest.h>

#include <ce/commctrl.h>
#include <ce/controls.h>
#include <ce/gdi.h>
#include <ce/window.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ce_testing/solid_bitmap.h"
#include "controls/testing/pen_routing.h"
#include "gdi/screen_target.h"

namespace controls_test {

// What reached the parent: "command ID CODE" or "notify ID CODE ITEM".
inline std::vector<std::string> g_heard;
// The parent's answer to WM_CTLCOLOR*, when set; else the default.
inline HBRUSH g_colour_answer = nullptr;
// The answer to LVN_ITEMCHANGING.
inline LRESULT g_changing_answer = 0;

inline LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      g_heard.push_back("command " + std::to_string(LOWORD(wparam)) + " " + std::to_string(HIWORD(wparam)));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      int item = -2;
      if (header->code == NM_CLICK) item = reinterpret_cast<const NMITEMACTIVATE*>(lparam)->iItem;
      if (header->code == LVN_ITEMCHANGED || header->code == LVN_ITEMCHANGING) {
        item = reinterpret_cast<const NMLISTVIEW*>(lparam)->iItem;
      }
      g_heard.push_back("notify " + std::to_string(header->idFrom) + " " + std::to_string(static_cast<int>(header->code)) +
                        " " + std::to_string(item));
      return header->code == LVN_ITEMCHANGING ? g_changing_answer : 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      if (g_colour_answer) return reinterpret_cast<LRESULT>(g_colour_answer);
      return DefWindowProcW(hwnd, message, wparam, lparam);
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd, &r);
      HBRUSH b = CreateSolidBrush(RGB(0, 128, 0));
      FillRect(reinterpret_cast<HDC>(wparam), &r, b);
      DeleteObject(b);
      return 1;
    }
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

// A message and the answer the device gives to it.
struct MessageCase {
  const char* what;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  LRESULT result;
};

class ControlTest : public ::testing::Test {
 public:
  static constexpr COLORREF kHostColour = RGB(0, 128, 0);

  static void SetUpTestSuite() {
    unsetenv("DEVSIM_ROOT");
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = u"ControlHost";
    RegisterClassW(&wc);
  }
  void SetUp() override {
    g_heard.clear();
    g_colour_answer = nullptr;
    g_changing_answer = 0;
    host_ = CreateWindowExW(0, u"ControlHost", u"", WS_VISIBLE, 0, 0, ce::gdi::kScreenWidth, ce::gdi::kScreenHeight,
                            nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host_, nullptr);
    SetForegroundWindow(host_);
    SetFocus(host_);
    Pump();
  }
  void TearDown() override {
    DestroyWindow(host_);
    Pump();
  }

  HWND Make(LPCWSTR class_name, LPCWSTR text, DWORD style, int x, int y, int w, int h, int id = 100, DWORD ex = 0) {
    HWND hwnd = CreateWindowExW(ex, class_name, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, host_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    Pump();
    return hwnd;
  }

  // Everything the program has to do now, paints included.
  static void Pump() { ce::controls::testing::PumpMessages(); }

  // The pen at a screen point, to whichever window would get it on the device.
  static void Pen(UINT message, int x, int y) {
    ce::controls::testing::SendPen(message, x, y);
    Pump();
  }
  static void Tap(int x, int y) {
    Pen(WM_LBUTTONDOWN, x, y);
    Pen(WM_LBUTTONUP, x, y);
  }
  static void Key(WPARAM vk) {
    SendMessageW(GetFocus(), WM_KEYDOWN, vk, 1);
    SendMessageW(GetFocus(), WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
    Pump();
  }
  static void Type(const std::u16string& text) {
    for (char16_t c : text) SendMessageW(GetFocus(), WM_CHAR, c, 1);
    Pump();
  }

  static std::uint32_t Pixel(int x, int y) { return ce::gdi::GetScreen().pixels[y * ce::gdi::kScreenWidth + x]; }
  static std::uint32_t Xrgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
  // How many pixels of the rectangle (screen coordinates) have the colour.
  static int Count(const RECT& r, COLORREF colour) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += Pixel(x, y) == Xrgb(colour);
    return n;
  }
  // How many pixels of the rectangle have another colour (the ink on a background).
  static int CountOther(const RECT& r, COLORREF background) {
    return (r.right - r.left) * (r.bottom - r.top) - Count(r, background);
  }
  // The box round the pixels of the rectangle that have the colour (empty when none), or,
  // with `other`, any other colour.
  static RECT Box(const RECT& r, COLORREF colour, bool other = false) {
    RECT box{r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if ((Pixel(x, y) == Xrgb(colour)) != other) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box.left < box.right ? box : RECT{0, 0, 0, 0};
  }
  static RECT InkBox(const RECT& r, COLORREF background) { return Box(r, background, true); }
  static RECT ScreenRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
  }
  static void ExpectAnswers(HWND hwnd, const std::vector<MessageCase>& cases) {
    for (const MessageCase& c : cases) EXPECT_EQ(SendMessageW(hwnd, c.message, c.wparam, c.lparam), c.result) << c.what;
  }
  static HBITMAP SolidBitmap(int w, int h, COLORREF colour) { return ce::testing::SolidBitmap(w, h, colour); }
  static std::u16string Text(HWND hwnd) {
    WCHAR buffer[512];
    GetWindowTextW(hwnd, buffer, 512);
    return buffer;
  }
  static std::string Command(int id, int code) { return "command " + std::to_string(id) + " " + std::to_string(code); }
  static std::string Notify(int id, UINT code, int item = -2) {
    return "notify " + std::to_string(id) + " " + std::to_string(static_cast<int>(code)) + " " + std::to_string(item);
  }

  HWND host_ = nullptr;
};

}  // namespace controls_test
