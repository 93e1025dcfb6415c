/*
 * Runs the gallery as a plain window whose procedure makes the controls, journals their messages
 * and works the action buttons. A click arrives as WM_COMMAND, is logged, and then goes to Act,
 * which sends the matching message to another control. LogState is called from outside the
 * procedure and asks the controls for their current state, so nothing is cached here. Controls are
 * looked up by id through Control, so MakeControls must have succeeded first.
 */
#include "gallery/gallery_window.h"

#include <ce/commctrl.h>
#include <ce/controls.h>
#include <ce/gdi.h>
#include <ce/wstr.h>

#include "gallery/gallery_controls.h"
#include "probe/probe_log.h"

namespace gallery {
namespace {

void Act(int id) {
  switch (id) {
    case kStep: SendMessageW(Control(kBar), PBM_STEPIT, 0, 0); break;
    case kDown: SendMessageW(Control(kIcons), LVM_SCROLL, 0, kSpacingY); break;
    case kUp: SendMessageW(Control(kIcons), LVM_SCROLL, 0, -kSpacingY); break;
    case kToggle: EnableWindow(Control(kOff), !IsWindowEnabled(Control(kOff))); break;
    default: break;
  }
}

// NMHDR is the first member of the list view's larger structures, so the code tells which of them
// the reference can be cast to. Other codes get only the id and code.
void LogNotify(const NMHDR& header) {
  if (header.code == NM_CLICK) {
    probe::Log(u"notify %d %d %d", static_cast<int>(header.idFrom), static_cast<int>(header.code),
               reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
  } else if (header.code == LVN_ITEMCHANGED || header.code == LVN_ITEMCHANGING) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    probe::Log(u"notify %d %d %d %d", static_cast<int>(header.idFrom), static_cast<int>(header.code), change.iItem,
               static_cast<int>(change.uNewState));
  } else {
    probe::Log(u"notify %d %d", static_cast<int>(header.idFrom), static_cast<int>(header.code));
  }
}

// Starting from -1 searches from the first item; the result is -1 when nothing is selected.
int Selected(int id) {
  return static_cast<int>(SendMessageW(Control(id), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

}  // namespace

LRESULT CALLBACK GalleryProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // Returning -1 makes CreateWindowExW fail, so WinMain exits with 1 instead of showing a
      // partly filled page.
      return MakeControls(hwnd) ? 0 : -1;
    case WM_COMMAND:
      probe::Log(u"command %d %d", static_cast<int>(LOWORD(wparam)), static_cast<int>(HIWORD(wparam)));
      // Other codes are only logged: 256, an edit gaining the focus, must not work a button. The
      // low word is the control's id.
      if (HIWORD(wparam) == BN_CLICKED) Act(LOWORD(wparam));
      return 0;
    case WM_NOTIFY:
      LogNotify(*reinterpret_cast<const NMHDR*>(lparam));
      return 0;
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd, &r);
      HBRUSH brush = CreateSolidBrush(kBackground);
      FillRect(reinterpret_cast<HDC>(wparam), &r, brush);
      DeleteObject(brush);
      // Nonzero says the background is already painted, so the system does not erase it again.
      return 1;
    }
    case WM_KEYDOWN:
      // Ends the loop in WinMain, since GetMessageW returns 0 for the quit message; the program's
      // exit code is then 0.
      if (wparam == VK_ESCAPE) PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

void LogState() {
  // Longer text is cut to fit with its terminating null: 63 characters for the edit, 31 for each
  // combo box.
  WCHAR edit[64], drop[32], list[32];
  GetWindowTextW(Control(kEdit), edit, 64);
  GetWindowTextW(Control(kDropDown), drop, 32);
  GetWindowTextW(Control(kDropList), list, 32);
  DWORD start = 0, end = 0;
  SendMessageW(Control(kEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // The origin's y shows how far the icon list has scrolled, which is how the effect of Down and
  // Up becomes visible in the journal.
  POINT origin{};
  SendMessageW(Control(kIcons), LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  HWND focus = GetFocus();
  probe::Log(u"state focus=%d push=%d off=%d edit=%s sel=%d,%d drop=%d:%s:%d list=%d:%s:%d bar=%d report=%d icons=%d@%d",
             focus ? static_cast<int>(GetWindowLongW(focus, GWL_ID)) : 0,
             (SendMessageW(Control(kPush), BM_GETSTATE, 0, 0) & BST_PUSHED) ? 1 : 0,
             IsWindowEnabled(Control(kOff)) ? 1 : 0, edit, static_cast<int>(start), static_cast<int>(end),
             static_cast<int>(SendMessageW(Control(kDropDown), CB_GETCURSEL, 0, 0)), drop,
             static_cast<int>(SendMessageW(Control(kDropDown), CB_GETDROPPEDSTATE, 0, 0)),
             static_cast<int>(SendMessageW(Control(kDropList), CB_GETCURSEL, 0, 0)), list,
             static_cast<int>(SendMessageW(Control(kDropList), CB_GETDROPPEDSTATE, 0, 0)),
             static_cast<int>(SendMessageW(Control(kBar), PBM_GETPOS, 0, 0)), Selected(kReport), Selected(kIcons),
             static_cast<int>(origin.y));
}

}  // namespace gallery
