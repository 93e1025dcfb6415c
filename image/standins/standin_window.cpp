/*
 * Runs one full-screen popup window from its creation to the end of the program. Run stores a
 * pointer to the caller's description before it creates the window, because the window procedure,
 * painting and logging all read it. Messages go to the program's own handler first and to the
 * common one after that. Esc and a tap on the close area go through Close, which destroys the
 * window; WM_DESTROY then posts the quit message that ends Run's loop.
 */
#include "standin_window.h"

#include <ce/gdi.h>
#include <ce/wstr.h>

#include "close_spot.h"
#include "label_paint.h"

namespace standin {
namespace {

const Standin* g_standin = nullptr;
bool g_closing = false;

constexpr WPARAM kEscape = 0x1B;  // VK_ESCAPE

void Paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  PaintStandin(dc, client, *g_standin);
  EndPaint(window, &ps);
}

LRESULT CALLBACK StandinWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  // The handler sees even WM_PAINT and WM_DESTROY. If it claimed WM_DESTROY, no quit message would
  // be posted and the loop would go on.
  if (g_standin->handle_message && g_standin->handle_message(window, message, wparam, lparam, &result))
    return result;
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_KEYDOWN:
      if (wparam == kEscape) Close(window, u"Esc");
      return 0;
    case WM_LBUTTONUP:
      if (InCloseTouch(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam))) Close(window, u"tap");
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

void Log(LPCWSTR text) {
  WCHAR line[512];
  wsprintfW(line, u"standin %s: %s\r\n", g_standin ? g_standin->name : u"?", text);
  OutputDebugStringW(line);
}

void Close(HWND window, LPCWSTR reason) {
  // Only the first request logs and destroys; the flag is never reset, so a process can close one
  // window.
  if (g_closing) return;
  g_closing = true;
  WCHAR text[128];
  wsprintfW(text, u"close by %s", reason);
  Log(text);
  DestroyWindow(window);
}

int Run(HINSTANCE instance, const Standin& standin) {
  g_standin = &standin;
  WNDCLASSW wc{};
  wc.lpfnWndProc = StandinWndProc;
  wc.hInstance = instance;
  wc.lpszClassName = standin.class_name;
  if (!RegisterClassW(&wc)) {
    Log(u"cannot register its window class");
    return 1;
  }
  // The title holds what the window shows, for whoever lists the windows.
  WCHAR title[256];
  // Both limits include the terminator: at most 127 + 3 + 119 characters plus the terminator,
  // which fits in 256.
  lstrcpynW(title, standin.label, 128);
  if (standin.detail && *standin.detail) {
    lstrcatW(title, u" - ");
    lstrcpynW(title + lstrlenW(title), standin.detail, 120);
  }
  HWND window = CreateWindowExW(0, standin.class_name, title, WS_POPUP, kScreen.left, kScreen.top,
                                kScreen.right - kScreen.left, kScreen.bottom - kScreen.top, nullptr, nullptr,
                                instance, nullptr);
  if (!window) {
    Log(u"cannot create its window");
    return 1;
  }
  Log(u"start");
  ShowWindow(window, SW_SHOW);
  // Paints at once, so the picture is up before window_ready runs.
  UpdateWindow(window);
  if (standin.window_ready) standin.window_ready(window);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Log(u"end");
  return 0;
}

}  // namespace standin
