// The cursor and the screen's metrics. Only the wait cursor has a look: the server shows it
// on the screen while the program has it set.
#include <ce/window.h>

#include "protocol/screen_layout.h"
#include "window/server_link.h"

namespace {

int g_arrow_tag;
int g_wait_tag;
HCURSOR g_cursor = nullptr;
bool g_wait_shown = false;

HCURSOR Handle(int* tag) { return reinterpret_cast<HCURSOR>(tag); }

}  // namespace

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name) {
  // The programs have no cursors of their own: the platform's are found for any instance.
  if (name == IDC_WAIT) return Handle(&g_wait_tag);
  if (name == IDC_ARROW) return Handle(&g_arrow_tag);
  SetLastError(ERROR_FILE_NOT_FOUND);
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = g_cursor;
  g_cursor = cursor;
  bool wait = cursor == Handle(&g_wait_tag);
  if (wait != g_wait_shown && ce::win::Link()) {
    g_wait_shown = wait;
    ce::win::Request(devsim::protocol::WindowSetCursor{wait ? 1u : 0u});
  }
  return previous;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return devsim::screen::kWidth;
    case SM_CYSCREEN: return devsim::screen::kHeight;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}
