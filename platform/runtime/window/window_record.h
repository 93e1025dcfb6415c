// The program's own windows and window classes, as the window system keeps them in the
// program. The server holds the shared part (owner map, z-order of top-level windows,
// foreground); what only this program needs lives here.
#pragma once

#include <ce/window.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gdi/region.h"

namespace ce::win {

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int window_extra = 0;
  HINSTANCE instance = nullptr;
  HBRUSH background = nullptr;
  HCURSOR cursor = nullptr;
};

struct Window {
  HWND hwnd = nullptr;
  std::shared_ptr<const WindowClass> window_class;
  WNDPROC proc = nullptr;
  HWND parent = nullptr;        // WS_CHILD windows only
  HWND owner = nullptr;         // a top-level window made with a parent: its owner
  std::vector<HWND> children;   // the top of the siblings first
  RECT rect{};                  // screen coordinates
  DWORD style = 0;              // WS_VISIBLE and WS_DISABLED follow the window's state
  DWORD exstyle = 0;
  std::u16string title;
  LONG_PTR user_data = 0;
  LONG_PTR control_id = 0;
  std::vector<std::uint8_t> extra;
  HICON icons[2] = {nullptr, nullptr};  // ICON_SMALL, ICON_BIG: kept only, the device shows no caption
  bool has_region = false;
  std::vector<RECT> region;     // window coordinates
  gdi::Region update;           // client coordinates
  bool erase = false;
  bool destroying = false;

  bool visible() const { return (style & WS_VISIBLE) != 0; }
  bool enabled() const { return (style & WS_DISABLED) == 0; }
  int width() const { return rect.right - rect.left; }
  int height() const { return rect.bottom - rect.top; }
};

inline std::uint32_t IdOf(HWND hwnd) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hwnd)); }
inline HWND HwndOf(std::uint32_t id) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id)); }

// Classes.
std::shared_ptr<const WindowClass> FindClass(LPCWSTR name_or_atom);
ATOM AddClass(WindowClass window_class);
bool RemoveClass(LPCWSTR name_or_atom);

// Windows of this program.
Window* Find(HWND hwnd);
Window& Add(std::unique_ptr<Window> window);
void Remove(HWND hwnd);
// Top-level windows of this program, oldest first.
std::vector<HWND> TopLevels();
HWND TopLevelOf(HWND hwnd);
// A window id for a window made without a device server.
std::uint32_t NextLocalId();

}  // namespace ce::win
