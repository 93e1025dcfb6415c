// "EDIT": one line of text with a caret and a selection, typed into with WM_CHAR, scrolled
// sideways (ES_AUTOHSCROLL) to keep the caret in view. A read-only or disabled edit asks its
// parent with WM_CTLCOLORSTATIC, an editable one with WM_CTLCOLOREDIT.
#include <ce/controls.h>
#include <ce/wstr.h>

#include <algorithm>

#include "controls/classic_look.h"
#include "controls/control_state.h"
#include "controls/edit_field.h"
#include "controls/notify.h"
#include "controls/procedures.h"
#include "window/text_copy.h"

namespace ce::controls {
namespace {

// Room between the border and the text.
constexpr int kMargin = 1;

// One per window, made in WM_CREATE and dropped in WM_DESTROY. focused decides whether Paint shows
// the caret; selecting is true from the press until the pen lifts or the mode is cancelled.
struct Edit {
  EditField field;
  HFONT font = nullptr;
  bool focused = false;
  bool selecting = false;  // the pen went down in it and drags the selection
};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }
// ES_LEFT is 0, so an edit with neither bit set gives 0, which EditField::Offset treats as left
// aligned.
UINT AlignOf(HWND hwnd) { return StyleOf(hwnd) & (ES_CENTER | ES_RIGHT); }

// The max calls keep a tiny control from giving a negative size: with 0 to 1 inside the border,
// left is 1 and right is max(1, 0) = 1, a width of 0.
RECT FieldRect(HWND hwnd) {
  RECT r = InsideBorder(hwnd);
  return RECT{r.left + kMargin, r.top + kMargin, std::max(r.left + kMargin, r.right - kMargin),
              std::max(r.top + kMargin, r.bottom - kMargin)};
}
int FieldWidth(HWND hwnd) {
  RECT r = FieldRect(hwnd);
  return r.right - r.left;
}

// Needed after a change to the text, the caret or the font, since the scroll is measured from all
// three. Paint fills the whole inside itself, so the invalidation asks for no erase.
void Rescroll(HWND hwnd, Edit& e, bool redraw = true) {
  MeasureDc m(e.font);
  e.field.ScrollToCaret(m.dc(), FieldWidth(hwnd));
  if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

// What follows a change of the text: the window's text follows it (other programs read that),
// EN_UPDATE comes before the control shows it, EN_CHANGE after.
void TextChanged(HWND hwnd, Edit& e) {
  // Goes straight to the default procedure: sending WM_SETTEXT to the window would come back into
  // EditProc and reset the caret.
  DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(e.field.text().c_str()));
  Rescroll(hwnd, e);
  NotifyCommand(hwnd, EN_UPDATE);
  // The parent may destroy the control while handling EN_UPDATE. The caller's shared pointer keeps
  // e valid, but hwnd may no longer be used.
  if (!States<Edit>().Alive(hwnd)) return;
  // Paints now instead of when the queue runs dry, so the new text is on the screen before
  // EN_CHANGE goes out.
  UpdateWindow(hwnd);
  NotifyCommand(hwnd, EN_CHANGE);
}

// Without ES_AUTOHSCROLL the text may not grow wider than the field.
bool FitsWithout(HWND hwnd, const Edit& e, const EditField& candidate) {
  if (StyleOf(hwnd) & ES_AUTOHSCROLL) return true;
  MeasureDc m(e.font);
  // The one pixel left over is the caret's place at the end: a field 50 wide takes text up to 49
  // wide.
  return candidate.XOf(m.dc(), static_cast<int>(candidate.text().size())) <= FieldWidth(hwnd) - 1;
}

// Typing, or EM_REPLACESEL when `user` is false (which the width does not stop).
void Insert(HWND hwnd, Edit& e, std::u16string_view text, bool user) {
  // The edit is tried on a copy, so typing that turns out too wide leaves the text, the selection
  // and the scroll as they were.
  EditField candidate = e.field;
  bool cut = false;
  bool changed = candidate.Replace(text, true, &cut);
  if (user && changed && !FitsWithout(hwnd, e, candidate)) {
    changed = false;
    cut = true;
  }
  if (changed) {
    e.field = candidate;
    e.field.modified = true;
  }
  // Both can hold at once: with a limit of 5 and "abc" in the field, inserting "xyz" keeps "xy",
  // sends EN_MAXTEXT and still reports the change. The parent may destroy the control on
  // EN_MAXTEXT, hence the second Alive test.
  if (cut) NotifyCommand(hwnd, EN_MAXTEXT);
  if (changed && States<Edit>().Alive(hwnd)) TextChanged(hwnd, e);
}

void OnChar(HWND hwnd, Edit& e, WCHAR ch) {
  DWORD style = StyleOf(hwnd);
  if (style & ES_READONLY) return;
  // Backspace is character 8, so it must be handled before the test below, which drops everything
  // under 0x20.
  if (ch == VK_BACK) {
    if (e.field.DeleteBack()) {
      e.field.modified = true;
      TextChanged(hwnd, e);
    }
    return;
  }
  if (ch < 0x20) return;
  // The digit and case styles act on typed characters only; WM_SETTEXT and EM_REPLACESEL do not
  // pass through here.
  if ((style & ES_NUMBER) && (ch < u'0' || ch > u'9')) return;
  if (style & ES_UPPERCASE) ch = towupper(ch);
  if (style & ES_LOWERCASE) ch = towlower(ch);
  Insert(hwnd, e, std::u16string_view(&ch, 1), true);
}

// The arrows may ask for -1 or one past the end, as MoveCaret clamps the position. Each move
// passes extend as false and so ends the selection.
void OnKey(HWND hwnd, Edit& e, WPARAM key) {
  const int length = static_cast<int>(e.field.text().size());
  switch (key) {
    case VK_LEFT: e.field.MoveCaret(e.field.caret() - 1, false); break;
    case VK_RIGHT: e.field.MoveCaret(e.field.caret() + 1, false); break;
    case VK_HOME: e.field.MoveCaret(0, false); break;
    case VK_END: e.field.MoveCaret(length, false); break;
    case VK_DELETE:
      if (!(StyleOf(hwnd) & ES_READONLY) && e.field.DeleteForward()) {
        e.field.modified = true;
        TextChanged(hwnd, e);
      }
      // Returns rather than breaks: TextChanged has already rescrolled, and its notifications may
      // have ended the window.
      return;
    default: return;
  }
  Rescroll(hwnd, e);
}

int PositionAt(HWND hwnd, const Edit& e, LPARAM lparam) {
  MeasureDc m(e.font);
  // The x in lparam is signed, so a captured drag to the left of the window gives a negative
  // value, which resolves to the nearest boundary.
  return e.field.PositionAt(m.dc(), FieldWidth(hwnd), AlignOf(hwnd), GET_X_LPARAM(lparam) - FieldRect(hwnd).left);
}

void Paint(HWND hwnd, const Edit& e) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const bool enabled = IsWindowEnabled(hwnd);
  const bool editable = enabled && !(StyleOf(hwnd) & ES_READONLY);
  // Must come before the text colour is read below, because the parent sets its colours on this dc
  // while answering.
  HBRUSH brush = ControlColours(hwnd, editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, dc);
  RECT inside = DrawBorder(hwnd, dc);
  FillRect(dc, &inside, brush);
  FieldLook look;
  // A disabled edit is grey whatever colour the parent chose.
  look.text = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  look.selection = e.focused || (StyleOf(hwnd) & ES_NOHIDESEL);
  look.caret = e.focused;
  look.align = AlignOf(hwnd);
  HGDIOBJ old = SelectObject(dc, FontOrSystem(e.font));
  e.field.Draw(dc, FieldRect(hwnd), look);
  // The font belongs to the program, so it is taken out of the dc before the dc is given back.
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

// Either pointer may be null. The return value packs both ends into 16 bits each, so a position
// above 65535 gives -1 and only the pointers carry the answer.
LRESULT GetSel(const Edit& e, WPARAM wparam, LPARAM lparam) {
  const int start = e.field.sel_start(), end = e.field.sel_end();
  if (auto* out = reinterpret_cast<DWORD*>(wparam)) *out = static_cast<DWORD>(start);
  if (auto* out = reinterpret_cast<DWORD*>(lparam)) *out = static_cast<DWORD>(end);
  if (start > 0xFFFF || end > 0xFFFF) return -1;
  return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
}

}  // namespace

// Finds the window's state, then lets the handlers change the field and follow up with Rescroll or
// TextChanged. Messages that come before WM_CREATE or after WM_DESTROY find no state and get the
// default handling.
LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& table = States<Edit>();
  if (message == WM_CREATE) {
    auto e = table.Make(hwnd);
    const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    if (cs && cs->lpszName) e->field.SetText(cs->lpszName);
    return 0;
  }
  // This copy of the pointer keeps the state alive to the end of the message, even if a
  // notification makes the parent destroy the window.
  std::shared_ptr<Edit> e = table.Find(hwnd);
  if (!e) return DefWindowProcW(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_DESTROY:
      if (e->selecting && GetCapture() == hwnd) ReleaseCapture();
      table.Drop(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd, *e);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background is erased; Paint fills it, which avoids a flash between the two.
      return 1;
    case WM_SETTEXT: {
      auto* text = reinterpret_cast<LPCWSTR>(lparam);
      e->field.SetText(text ? text : u"");
      // Cleared before TextChanged, so a parent that asks EM_GETMODIFY during EN_CHANGE already
      // gets FALSE.
      e->field.modified = false;
      TextChanged(hwnd, *e);
      return TRUE;
    }
    case WM_GETTEXT:
      return static_cast<LRESULT>(win::CopyTextCut(e->field.text(), reinterpret_cast<WCHAR*>(lparam), wparam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(e->field.text().size());
    case WM_SETFONT:
      e->font = reinterpret_cast<HFONT>(wparam);
      Rescroll(hwnd, *e, lparam != 0);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(e->font);
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | ((StyleOf(hwnd) & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
      e->focused = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      NotifyCommand(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      e->focused = false;
      InvalidateRect(hwnd, nullptr, FALSE);
      NotifyCommand(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
      TakeFocus(hwnd);
      // Taking the focus sends EN_SETFOCUS to the parent, which may destroy this window.
      if (!table.Alive(hwnd)) return 0;
      e->field.MoveCaret(PositionAt(hwnd, *e, lparam), false);
      e->selecting = true;
      // With the capture, moves and the release arrive here even when the pen leaves the window.
      SetCapture(hwnd);
      Rescroll(hwnd, *e);
      return 0;
    case WM_MOUSEMOVE:
      if (e->selecting) {
        // Extending moves only the caret; the anchor stays where the press put it.
        e->field.MoveCaret(PositionAt(hwnd, *e, lparam), true);
        Rescroll(hwnd, *e);
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
      if (e->selecting && GetCapture() == hwnd) ReleaseCapture();
      e->selecting = false;
      return 0;
    case WM_CHAR:
      OnChar(hwnd, *e, static_cast<WCHAR>(wparam));
      return 0;
    case WM_KEYDOWN:
      OnKey(hwnd, *e, wparam);
      return 0;
    case EM_GETSEL:
      return GetSel(*e, wparam, lparam);
    case EM_SETSEL:
      // IntArg turns a 32-bit -1 into a real -1, so 0 and -1 select all the text.
      e->field.SetSel(IntArg(wparam), IntArg(lparam));
      Rescroll(hwnd, *e);
      return 0;
    case EM_SCROLLCARET:
      Rescroll(hwnd, *e);
      return TRUE;
    case EM_REPLACESEL: {
      auto* text = reinterpret_cast<LPCWSTR>(lparam);
      // A null text becomes an empty one, which deletes the selection. The character limit still
      // applies here, though the width does not.
      Insert(hwnd, *e, text ? std::u16string_view(text) : std::u16string_view(), false);
      return 0;
    }
    case EM_LIMITTEXT:
      e->field.SetLimit(static_cast<std::uint32_t>(wparam));
      return 0;
    case EM_GETLIMITTEXT:
      return e->field.limit();
    case EM_GETMODIFY:
      return e->field.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      e->field.modified = wparam != 0;
      return 0;
    case EM_SETREADONLY: {
      DWORD style = StyleOf(hwnd);
      style = wparam ? (style | ES_READONLY) : (style & ~ES_READONLY);
      SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(style));
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace ce::controls
