// A gallery of the platform's controls, one of each kind, for the device scenarios: what its
// controls tell it, and every control's state after each pen or key message, go to the
// journal. Esc ends it.
#include <ce/window.h>

#include "gallery/gallery_window.h"
#include "probe/probe_log.h"

namespace {

bool IsInput(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show_command) {
  probe::SetLogName(u"gallery");
  WNDCLASSW wc{};
  wc.lpfnWndProc = gallery::GalleryProc;
  wc.hInstance = instance;
  wc.lpszClassName = u"ControlGallery";
  if (!RegisterClassW(&wc)) return 1;
  HWND window = CreateWindowExW(0, u"ControlGallery", u"Controls", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show_command);
  UpdateWindow(window);
  probe::Log(u"ready");
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    if (IsInput(msg.message)) gallery::LogState();
  }
  return static_cast<int>(msg.wParam);
}
