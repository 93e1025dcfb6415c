// Dialogs made from templates: the window, its font and base units, its controls, then
// WM_INITDIALOG.
#include <ce/dialog.h>
#include <ce/gdi.h>
#include <ce/resource.h>
#include <ce/window.h>

#include <limits>
#include <string>

#include "dialog/dialog_record.h"
#include "dialog/dialog_template.h"
#include "dialog/dialog_walk.h"
#include "resource/resource_table.h"
#include "window/platform_classes.h"

namespace ce::dlg {
namespace {

constexpr WCHAR kDialogClass[] = u"Dialog";
// Points to pixels at the screen's resolution.
constexpr int kPointsPerInch = 72;
constexpr int kDialogExtra = 16;  // DWL_MSGRESULT and DWL_USER

// The class has no brush: a dialog's background is what WM_CTLCOLORDLG answers.
bool RegisterDialogClass() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefDlgProcW;
  wc.cbWndExtra = kDialogExtra;
  wc.lpszClassName = kDialogClass;
  return ce::win::EnsurePlatformClass(wc);
}

// Null for an atom that is not in the table, which CreateControls turns into an error.
LPCWSTR PredefinedClass(WORD atom) {
  for (const devsim::resources::PredefinedClass& c : devsim::resources::kPredefinedClasses)
    if (c.atom == atom) return c.name;
  return nullptr;
}

HFONT TemplateFont(const Template& t) {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTW lf{};
  // A negative height asks for the character height without internal leading. 9 points at 96 dpi
  // gives -12.
  lf.lfHeight = -MulDiv(t.point_size, dpi, kPointsPerInch);
  // Weight, italic and character set count only in an extended template, and a weight of 0 there
  // still means normal.
  lf.lfWeight = t.extended && t.weight ? t.weight : FW_NORMAL;
  lf.lfItalic = t.extended ? t.italic : 0;
  lf.lfCharSet = t.extended ? t.charset : DEFAULT_CHARSET;
  // Stops one short of LF_FACESIZE; the zeroed structure then supplies the terminator, and a
  // longer name is cut.
  for (std::size_t i = 0; i < t.face.size() && i + 1 < LF_FACESIZE; ++i) lf.lfFaceName[i] = t.face[i];
  return CreateFontIndirectW(&lf);
}

// A place and a size in dialog units as pixels: each mapped on its own, as MapDialogRect maps
// a rectangle from 0, 0.
RECT PixelRect(short x, short y, short cx, short cy, const BaseUnits& units) {
  // The size travels in the right and bottom fields, so it comes back as a width and height to add
  // to the corner: a mapped 10, 20, 100, 50 becomes the rectangle 10, 20, 110, 70.
  RECT at = MapRect(RECT{x, y, cx, cy}, units);
  return RECT{at.left, at.top, at.left + at.right, at.top + at.bottom};
}

// Where a popup dialog goes on the screen.
POINT PopupOrigin(const Template& t, HWND owner, const RECT& pixels) {
  POINT at{pixels.left, pixels.top};
  // Centring overrides the template's position and the owner: 200 by 100 on a 240 by 320 screen
  // goes to 20, 110.
  if (t.style & DS_CENTER) {
    int width = pixels.right - pixels.left, height = pixels.bottom - pixels.top;
    return POINT{(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
  }
  RECT owner_rect;
  // The position is relative to the owner's window corner unless DS_ABSALIGN makes it a screen
  // position. With the owner at 30, 40, a position of 10, 20 becomes 40, 60.
  if (owner && !(t.style & DS_ABSALIGN) && GetWindowRect(owner, &owner_rect)) {
    at.x += owner_rect.left;
    at.y += owner_rect.top;
  }
  return at;
}

// Makes the controls in template order and stops at the first failure with the last error set.
// Those already made are left for the caller, which destroys the whole dialog.
bool CreateControls(HWND dialog, HINSTANCE instance, const Template& t, const Dialog& d) {
  for (const TemplateItem& item : t.items) {
    std::u16string class_name;
    if (item.class_name.is_ordinal) {
      LPCWSTR predefined = PredefinedClass(item.class_name.ordinal);
      if (!predefined) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return false;
      }
      class_name = predefined;
    } else {
      class_name = item.class_name.text;
    }
    // A title by ordinal (a picture's resource id) reaches the control as 0xFFFF, the id.
    std::u16string title = item.title.is_ordinal ? std::u16string{char16_t{0xFFFF}, item.title.ordinal}
                                                 : item.title.text;
    RECT r = PixelRect(item.x, item.y, item.cx, item.cy, d.units);
    // Points into the parsed template, so the data lasts only as long as t; a control that needs
    // it later has to copy it.
    void* data = item.creation_data.empty() ? nullptr : const_cast<std::uint8_t*>(item.creation_data.data());
    HWND control = CreateWindowExW(item.exstyle, class_name.c_str(), title.c_str(), item.style | WS_CHILD, r.left,
                                   r.top, r.right - r.left, r.bottom - r.top, dialog,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance, data);
    if (!control) return false;
    if (d.font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(d.font), FALSE);
  }
  return true;
}

// The order matters: the font gives the base units, the units give the window's size, and the
// controls must exist before WM_INITDIALOG reaches the dialog procedure.
HWND Create(HINSTANCE instance, const Template& t, HWND parent, DLGPROC proc, LPARAM param) {
  if (!RegisterDialogClass()) return nullptr;
  std::u16string class_name = kDialogClass;
  // An ordinal or empty class name keeps the standard dialog class.
  if (!t.class_name.is_ordinal && !t.class_name.text.empty()) class_name = t.class_name.text;
  HFONT font = t.has_font ? TemplateFont(t) : nullptr;
  BaseUnits units = UnitsOf(font);
  RECT pixels = PixelRect(t.x, t.y, t.cx, t.cy, units);
  bool child = (t.style & WS_CHILD) != 0;
  POINT at = child ? POINT{pixels.left, pixels.top} : PopupOrigin(t, parent, pixels);
  // WS_VISIBLE is held back so that the dialog does not appear before its controls are made and
  // WM_INITDIALOG has run; it is shown at the end.
  HWND dialog = CreateWindowExW(t.exstyle, class_name.c_str(), t.title.c_str(), t.style & ~WS_VISIBLE, at.x, at.y,
                                pixels.right - pixels.left, pixels.bottom - pixels.top, parent, nullptr, instance,
                                nullptr);
  if (!dialog) {
    // No dialog record holds the font yet, so it has to be deleted here.
    if (font) DeleteObject(font);
    return nullptr;
  }
  Dialog& d = AddDialog(dialog);
  d.proc = proc;
  d.own_font = font;
  d.units = units;
  if (font) SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // WM_SETFONT runs window code that may destroy the dialog, so the record is looked up again
  // before d is used.
  if (!FindDialog(dialog)) return nullptr;  // its procedure destroyed it
  d.font = font;
  if (!CreateControls(dialog, instance, t, d)) {
    // Kept across DestroyWindow, whose messages could change the last error.
    DWORD error = GetLastError();
    DestroyWindow(dialog);
    SetLastError(error);
    return nullptr;
  }
  HWND first = NextTabStop(dialog, nullptr);
  LRESULT take_focus = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  // The procedure may have destroyed the dialog while handling WM_INITDIALOG.
  if (!IsWindow(dialog)) return nullptr;
  // A zero answer means the procedure has placed the focus itself.
  if (take_focus && first) SetFocus(first);
  if (t.style & WS_VISIBLE) ShowKeepingFocus(dialog);
  return dialog;
}

}  // namespace
}  // namespace ce::dlg

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent, DLGPROC proc,
                                LPARAM param) {
  if (!dialog_template) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // A template from the program's resources is read within its bounds; any other is trusted
  // as the platform trusts it, up to the largest template there can be.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dialog_template);
  // 65535 times 64 is 4,194,240 bytes.
  std::size_t size = std::numeric_limits<std::uint16_t>::max() * std::size_t{64};
  // Counts from the pointer to the end of its resource, so a template starting 16 bytes into a
  // 100-byte entry gets 84.
  if (const auto* entry = ce::res::Containing(bytes)) size = static_cast<std::size_t>(entry->data + entry->size - bytes);
  ce::dlg::Template t;
  if (!ce::dlg::ParseTemplate(bytes, size, &t)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return ce::dlg::Create(instance, t, parent, proc, param);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR template_name, HWND parent, DLGPROC proc, LPARAM param) {
  HRSRC found = FindResourceW(instance, template_name, RT_DIALOG);
  if (!found) return nullptr;
  auto* bytes = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(instance, found)));
  // A null pointer from the load is refused there with ERROR_INVALID_PARAMETER.
  return CreateDialogIndirectParamW(instance, bytes, parent, proc, param);
}
