// Dialog boxes: windows made from a dialog template, with their controls, and the dialog
// manager's keyboard handling.
//
// A dialog window is of class "Dialog" unless its template names another class. Dialog units
// become pixels from the template font (DS_SETFONT, at 96 pixels per inch) or else the system
// font: the horizontal base unit is (cx / 26 + 1) / 2 for the extent cx of the 52 letters
// "A".."Z", "a".."z", the vertical one the font's tmHeight; x pixels = MulDiv(x, base x, 4),
// y pixels = MulDiv(y, base y, 8). A popup dialog's place counts from its owner's top left
// (from the screen's with DS_ABSALIGN or without an owner); DS_CENTER centres it on the screen.
#pragma once

#include <ce/base.h>
#include <ce/window.h>

using DLGPROC = BOOL(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

// The binary templates, as the resource compiler writes them: each followed by its menu,
// class and title (0xFFFF and an ordinal, or a terminated text), then for DS_SETFONT the
// point size (and for the extended form weight, italic and character set) and the face;
// items start on 4-byte boundaries.
#pragma pack(push, 2)
struct DLGTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  WORD cdit;
  short x;
  short y;
  short cx;
  short cy;
};
struct DLGITEMTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  short x;
  short y;
  short cx;
  short cy;
  WORD id;
};
#pragma pack(pop)
using LPCDLGTEMPLATE = const DLGTEMPLATE*;
using LPCDLGTEMPLATEW = const DLGTEMPLATE*;

// The id of a template's controls that nobody looks up.
constexpr int IDC_STATIC = -1;

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_NOFAILCREATE = 0x0010;
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
constexpr DWORD DS_CENTERMOUSE = 0x1000;
constexpr DWORD DS_CONTEXTHELP = 0x2000;

// Messages of the dialog manager.
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

// WM_GETDLGCODE answers: what a control takes from the keyboard itself.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// The dialog's window data: the result of a message its procedure handled, and a free slot.
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_USER = 8;

// Makes the dialog and its controls (each by its class name or predefined class atom, a
// missing class failing the whole dialog), sends WM_SETFONT to each with the dialog font,
// then WM_INITDIALOG (wParam the first tab-stop control, which gets the focus when the
// procedure returns TRUE), and shows it when the template has WS_VISIBLE.
HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent,
                                DLGPROC dialog_proc, LPARAM init_param);
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR template_name, HWND parent, DLGPROC dialog_proc,
                        LPARAM init_param);
inline HWND CreateDialogIndirect(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent,
                                 DLGPROC dialog_proc) {
  return CreateDialogIndirectParamW(instance, dialog_template, parent, dialog_proc, 0);
}
// Records the result and marks the dialog ended; it stays until it is destroyed.
BOOL EndDialog(HWND dialog, int result);
// The window procedure of dialogs: the dialog procedure first, then the defaults (WM_CLOSE
// posts IDCANCEL, DM_GETDEFID, DM_SETDEFID, WM_NEXTDLGCTL, WM_SETFONT and WM_GETFONT).
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// A direct child with that id; NULL (ERROR_CONTROL_ID_NOT_FOUND) when there is none.
constexpr DWORD ERROR_CONTROL_ID_NOT_FOUND = 1421;
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);

// TRUE when the message was for the dialog or one of its windows, which then had it: Esc
// sends WM_COMMAND IDCANCEL; Enter the focused push button, else the default id (DM_GETDEFID)
// when that control is enabled, else IDOK; Tab moves to the next tab stop, the arrows within
// the group, unless the focused control asks for them (WM_GETDLGCODE); everything else is
// translated and dispatched.
BOOL IsDialogMessageW(HWND dialog, LPMSG msg);

BOOL MapDialogRect(HWND dialog, LPRECT rect);
// The system font's base units: horizontal in the low word, vertical in the high word.
LONG GetDialogBaseUnits();

#define CreateDialogIndirectParam CreateDialogIndirectParamW
#define CreateDialogParam CreateDialogParamW
#define DefDlgProc DefDlgProcW
#define SetDlgItemText SetDlgItemTextW
#define GetDlgItemText GetDlgItemTextW
#define SendDlgItemMessage SendDlgItemMessageW
#define IsDialogMessage IsDialogMessageW
