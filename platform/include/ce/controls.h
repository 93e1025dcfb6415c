// The platform's own controls: buttons, statics, edits and combo boxes (with the list of a
// combo box), the window classes "BUTTON", "STATIC", "EDIT" and "COMBOBOX" that every program
// has without registering them.
//
// A control tells its parent what happens through WM_COMMAND (wParam: the control id in the
// low word, the notification code in the high word; lParam: the control) and asks it for its
// colours with WM_CTLCOLOR* before it paints. It draws with the font given by WM_SETFONT,
// else the system font. Index arguments are 32-bit ints: (WPARAM)-1 is -1.
#pragma once

#include <ce/dialog.h>
#include <ce/resource.h>
#include <ce/window.h>

// ---- Buttons ("BUTTON"): push buttons; the other kinds draw and act as push buttons. ----
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_3STATE = 0x0005;
constexpr DWORD BS_AUTO3STATE = 0x0006;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_OWNERDRAW = 0x000B;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD BS_LEFTTEXT = 0x0020;
constexpr DWORD BS_TEXT = 0x0000;
// Accepted; the button still shows its text.
constexpr DWORD BS_ICON = 0x0040;
constexpr DWORD BS_BITMAP = 0x0080;
constexpr DWORD BS_LEFT = 0x0100;
constexpr DWORD BS_RIGHT = 0x0200;
constexpr DWORD BS_CENTER = 0x0300;
constexpr DWORD BS_TOP = 0x0400;
constexpr DWORD BS_BOTTOM = 0x0800;
constexpr DWORD BS_VCENTER = 0x0C00;
constexpr DWORD BS_PUSHLIKE = 0x1000;
constexpr DWORD BS_MULTILINE = 0x2000;
constexpr DWORD BS_NOTIFY = 0x4000;
constexpr DWORD BS_FLAT = 0x8000;

constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
// wParam the new style (BS_PUSHBUTTON or BS_DEFPUSHBUTTON), lParam TRUE to redraw.
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;

constexpr LRESULT BST_UNCHECKED = 0x0000;
constexpr LRESULT BST_CHECKED = 0x0001;
constexpr LRESULT BST_INDETERMINATE = 0x0002;
constexpr LRESULT BST_PUSHED = 0x0004;
constexpr LRESULT BST_FOCUS = 0x0008;

// BN_CLICKED on a release over the button it went down on; the focus codes only with
// BS_NOTIFY.
constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_SETFOCUS = 6;
constexpr WORD BN_KILLFOCUS = 7;

// ---- Statics ("STATIC"): text, or a bitmap. Without SS_NOTIFY the pen goes through. ----
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
// Accepted; drawn as a left-aligned text.
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_SIMPLE = 0x000B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
// STM_SETIMAGE gives it the bitmap; the control takes the bitmap's size (keeping its centre
// with SS_CENTERIMAGE) and draws it from its top-left corner. It never deletes a bitmap it was
// given. Made with a title (a dialog template's ordinal or a name), it shows that bitmap of
// the program's resources, which it deletes when it goes unless STM_SETIMAGE gave it back.
constexpr DWORD SS_BITMAP = 0x000E;
constexpr DWORD SS_TYPEMASK = 0x001F;
constexpr DWORD SS_NOPREFIX = 0x0080;
constexpr DWORD SS_NOTIFY = 0x0100;
constexpr DWORD SS_CENTERIMAGE = 0x0200;
// Accepted: a bitmap is drawn at its own size anyway.
constexpr DWORD SS_REALSIZEIMAGE = 0x0800;
// Accepted; no edge is drawn.
constexpr DWORD SS_SUNKEN = 0x1000;

// wParam IMAGE_BITMAP, lParam the bitmap: the bitmap shown before, or 0 (also when the
// control is no SS_BITMAP static or the type is another).
constexpr UINT STM_SETIMAGE = 0x0172;
constexpr UINT STM_GETIMAGE = 0x0173;

constexpr WORD STN_CLICKED = 0;

// ---- Edits ("EDIT"): one line of text. ----
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
// Accepted; the text is still shown and edited as one line, and a dialog manager is told that
// the edit wants every key.
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
// Accepted; the text is shown as it is.
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
// Scrolls the text to keep the caret in view; without it typing stops at the right edge.
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
// Accepted; no effect here.
constexpr DWORD ES_COMBOBOX = 0x0200;
constexpr DWORD ES_OEMCONVERT = 0x0400;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;

// wParam and lParam may point at DWORDs that receive the start and the end; the answer holds
// both (-1 when either is above 65535).
constexpr UINT EM_GETSEL = 0x00B0;
// wParam start, lParam end: 0 and -1 select everything, a start of -1 removes the selection;
// the caret goes to the greater of the two.
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;
// lParam the text that replaces the selection, cut to the text limit.
constexpr UINT EM_REPLACESEL = 0x00C2;
// The most the user can type: 30000 until set, 0 gives 0x7FFE, larger values are cut to it.
// WM_SETTEXT is not limited.
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_MAXTEXT = 0x0501;

// ---- Combo boxes ("COMBOBOX"): a field and a list that drops down in a window of class
// "ComboLBox" above the parent, chosen by tap and closed by a tap outside. The height given at
// creation is the field's plus the dropped list's; the control itself keeps the field's.
// CBS_SORT orders the list without regard to case. ----
// Accepted; drawn and worked as CBS_DROPDOWN.
constexpr DWORD CBS_SIMPLE = 0x0001;
// An editable field.
constexpr DWORD CBS_DROPDOWN = 0x0002;
// A field that shows the selected item; no typing.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
// Accepted; no effect here.
constexpr DWORD CBS_OEMCONVERT = 0x0080;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
// Accepted; no effect here.
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;
constexpr DWORD CBS_UPPERCASE = 0x2000;
constexpr DWORD CBS_LOWERCASE = 0x4000;

constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

constexpr UINT CB_LIMITTEXT = 0x0141;
// lParam the text (NULL: empty); the index it went to.
constexpr UINT CB_ADDSTRING = 0x0143;
// wParam the index: the number of items left.
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
// wParam the index, lParam a buffer of CB_GETLBTEXTLEN + 1 characters: the length copied.
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
// wParam the index (-1: the end); never sorted.
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
// wParam the item before the first one searched (-1: from the top), wrapping round to it;
// lParam the text. Without regard to case; CB_FINDSTRING matches a prefix.
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
// wParam the index; -1 or an index out of range clears the selection and the field (CB_ERR).
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;

// The order of a choice by pen or Enter: CBN_SELCHANGE (when the selection changed),
// CBN_SELENDOK, CBN_CLOSEUP; a tap outside or Esc gives CBN_SELENDCANCEL, CBN_CLOSEUP.
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD CBN_EDITCHANGE = 5;
constexpr WORD CBN_EDITUPDATE = 6;
constexpr WORD CBN_DROPDOWN = 7;
constexpr WORD CBN_CLOSEUP = 8;
constexpr WORD CBN_SELENDOK = 9;
constexpr WORD CBN_SELENDCANCEL = 10;

// ---- The dropped list of a combo box answers these list-box messages. ----
constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
