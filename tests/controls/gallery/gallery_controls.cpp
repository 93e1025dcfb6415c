/*
 * Builds a dialog's child controls from one table and fills them with fixed sample content.
 * MakeControls creates the windows in table order and keeps their handles in an array with the
 * same indexes; the filling steps then find their control by id through Control, so they can run
 * only after the creation loop. The content goes in through window messages, with small helpers
 * packing the list view's structures. Handles and table are shared by the whole file, so there is
 * one set of controls at a time.
 */
#include "gallery/gallery_controls.h"

#include <ce/commctrl.h>
#include <ce/controls.h>
#include <ce/gdi.h>

#include <initializer_list>

namespace gallery {
namespace {

struct ControlSpec {
  LPCWSTR class_name;
  LPCWSTR text;
  DWORD style;
  DWORD ex_style;
  int x, y, cx, cy;
  int id;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The order of the rows is the order of creation, which also sets the tab order among the controls
// with WS_TABSTOP. A new row needs an id of its own, because Control returns the first match.
const ControlSpec kControls[] = {
    {u"BUTTON", u"Push", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 8, 8, 90, 30, kPush},
    {u"BUTTON", u"Default", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 106, 8, 90, 30, kDefault},
    {u"BUTTON", u"Off", kChild | WS_DISABLED | BS_PUSHBUTTON, 0, 204, 8, 90, 30, kOff},
    // Made without WS_VISIBLE, as the updater's button is.
    {u"BUTTON", u"Hidden", WS_CHILD | BS_PUSHBUTTON, 0, 302, 8, 90, 30, kHidden},
    {u"STATIC", u"Left", kChild | SS_LEFT, 0, 8, 46, 120, 20, kLeftText},
    {u"STATIC", u"Centre", kChild | SS_CENTER, 0, 136, 46, 120, 20, kCentreText},
    {u"STATIC", u"Right", kChild | SS_RIGHT, 0, 264, 46, 120, 20, kRightText},
    {u"STATIC", u"", kChild | SS_BITMAP, 0, 8, 74, 10, 10, kPicture},
    {u"EDIT", u"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 80, 74, 200, 36, kEdit},
    {u"COMBOBOX", u"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT, 0, 8, 120, 180, 140, kDropDown},
    {u"COMBOBOX", u"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 200, 120, 180, 80, kDropList},
    {PROGRESS_CLASSW, u"", kChild | WS_BORDER, 0, 8, 160, 300, 20, kBar},
    {WC_LISTVIEWW, u"", kChild | WS_BORDER | LVS_REPORT, 0, 8, 190, 180, 130, kReport},
    {WC_LISTVIEWW, u"", kChild | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER, 0, 196, 190, 180, 130, kReportNoHeader},
    // Made as a report; the view becomes the icon view by its style, as the browser sets it.
    {WC_LISTVIEWW, u"List1", kChild | WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SORTASCENDING, 0, 400, 8, 330, 300, kIcons},
    {u"BUTTON", u"Down", kChild | BS_PUSHBUTTON, 0, 400, 320, 90, 30, kDown},
    {u"BUTTON", u"Up", kChild | BS_PUSHBUTTON, 0, 498, 320, 90, 30, kUp},
    {u"BUTTON", u"Step", kChild | BS_PUSHBUTTON, 0, 596, 320, 90, 30, kStep},
    {u"BUTTON", u"Toggle", kChild | BS_PUSHBUTTON, 0, 400, 360, 90, 30, kToggle},
};

// Entry i is the window made from kControls[i], null until MakeControls has reached it.
HWND g_controls[sizeof kControls / sizeof kControls[0]] = {};

// A picture of the gallery's own: a background colour with a band of another across it.
HBITMAP Picture(int w, int h, COLORREF back, COLORREF band) {
  HDC screen = GetDC(nullptr);
  // Made compatible with the screen and not with the memory DC: a new memory DC holds a monochrome
  // bitmap, and a bitmap compatible with it would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  ReleaseDC(nullptr, screen);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // The band is the middle third in whole pixels: a height of 50 gives rows 16 to 32, a height of
  // 40 rows 13 to 25, as the bottom edge is not filled.
  RECT all{0, 0, w, h}, stripe{0, h / 3, w, 2 * h / 3};
  HBRUSH b1 = CreateSolidBrush(back), b2 = CreateSolidBrush(band);
  FillRect(dc, &all, b1);
  FillRect(dc, &stripe, b2);
  DeleteObject(b1);
  DeleteObject(b2);
  // Selecting the old bitmap back frees the new one from the DC, so it outlives DeleteDC and can
  // be used elsewhere. The caller owns it.
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

void AddColumn(HWND list, int index, LPCWSTR text, int width) {
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  column.fmt = LVCFMT_LEFT;
  column.cx = width;
  // The structure's text pointer is not const because the same structure also serves for reading;
  // an insert only reads the text.
  column.pszText = const_cast<LPWSTR>(text);
  SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

void AddItem(HWND list, int index, LPCWSTR text, int image) {
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.pszText = const_cast<LPWSTR>(text);
  item.iImage = image;
  SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

// Sets the text of column 1. The row travels in wParam, so iItem stays unset, and the row must
// already have been inserted by AddItem.
void SetSubItem(HWND list, int index, LPCWSTR text) {
  LVITEMW item{};
  item.iSubItem = 1;
  item.pszText = const_cast<LPWSTR>(text);
  SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void FillResults(HWND list) {
  AddColumn(list, 0, u"No.", 50);
  AddColumn(list, 1, u"Result", 100);
  const LPCWSTR results[] = {u"Succeed", u"Failure", u"Succeed"};
  const LPCWSTR numbers[] = {u"1", u"2", u"3"};
  for (int i = 0; i < 3; ++i) {
    AddItem(list, i, numbers[i], 0);
    SetSubItem(list, i, results[i]);
  }
}

// As the executable browser sets up its list of folders and programs.
void FillIcons(HWND list) {
  HRGN shown = CreateRectRgn(0, 0, 310, 300);
  SetWindowRgn(list, shown, TRUE);
  DeleteObject(shown);
  // The low two bits of the style hold the view: LVS_REPORT is 1, and clearing them leaves 0,
  // which is LVS_ICON. The other style bits stay as they were.
  SetWindowLongW(list, GWL_STYLE, GetWindowLongW(list, GWL_STYLE) & ~3);
  HIMAGELIST images = ImageList_Create(50, 50, 0xFF, 1, 1000);
  HBITMAP folder = Picture(50, 50, RGB(240, 200, 40), RGB(160, 120, 0));
  HBITMAP program = Picture(50, 50, RGB(40, 80, 200), RGB(255, 255, 255));
  // The order of adding gives the indexes that the entries below use: 0 is the folder, 1 the
  // program.
  ImageList_Add(images, folder, nullptr);
  ImageList_Add(images, program, nullptr);
  // The image list keeps copies of the pictures, so the bitmaps can go at once.
  DeleteObject(folder);
  DeleteObject(program);
  SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, RGB(172, 172, 172));
  SendMessageW(list, LVM_SETTEXTCOLOR, 0, 0);
  SendMessageW(list, LVM_SETBKCOLOR, 0, RGB(172, 172, 172));
  // 18 points at the screen's 96 pixels per inch.
  HFONT font = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, u"宋体");
  // The list uses the font without owning it, so the handle must stay valid as long as the list
  // draws with it.
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SendMessageW(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
  SendMessageW(list, LVM_SETICONSPACING, 0, MAKELPARAM(kSpacingX, kSpacingY));
  const struct {
    LPCWSTR name;
    int image;
  } entries[] = {{u"navi.exe", 1}, {u"FLASHDISK", 0}, {u"SDMMC", 0}, {u"app.EXE", 1}, {u"Zeta", 0},
                 {u"beta", 0},     {u"alpha.exe", 1}, {u"Music", 0}, {u"game.exe", 1}};
  // Each entry is inserted at 0, but LVS_SORTASCENDING places it by its text. Without that style
  // the list would show the array backwards.
  for (const auto& e : entries) AddItem(list, 0, e.name, e.image);
}

void FillCombos() {
  HWND drop = Control(kDropDown);
  for (LPCWSTR level : {u"Simple", u"Midding", u"Difficult"}) {
    SendMessageW(drop, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(level));
  }
  // This writes the edit part of the CBS_DROPDOWN box and selects no item. CBS_SORT lists the
  // three levels as Difficult, Midding, Simple, whatever the order of adding.
  SetWindowTextW(drop, u"Midding");
  HWND list = Control(kDropList);
  for (LPCWSTR level : {u"简单", u"中等", u"困难", u"一", u"二", u"三", u"四"}) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(level));
  }
  // This box has no CBS_SORT, so index 2 is the third string added, 困难.
  SendMessageW(list, CB_SETCURSEL, 2, 0);
}

}  // namespace

// Gives null for an id that is not in the table and for a control that has not been made yet.
HWND Control(int id) {
  for (std::size_t i = 0; i < sizeof kControls / sizeof kControls[0]; ++i) {
    if (kControls[i].id == id) return g_controls[i];
  }
  return nullptr;
}

// Stops at the first window that cannot be created and returns false, with the earlier ones left
// as children of the parent and nothing filled in.
bool MakeControls(HWND parent) {
  for (std::size_t i = 0; i < sizeof kControls / sizeof kControls[0]; ++i) {
    const ControlSpec& c = kControls[i];
    g_controls[i] = CreateWindowExW(c.ex_style, c.class_name, c.text, c.style, c.x, c.y, c.cx, c.cy, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), nullptr, nullptr);
    if (!g_controls[i]) return false;
  }
  // A negative height asks for the height of the characters without internal leading: 18 points at
  // 96 pixels per inch are 18 * 96 / 72 = 24.
  HFONT arial = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, u"Arial");
  SendMessageW(Control(kEdit), WM_SETFONT, reinterpret_cast<WPARAM>(arial), TRUE);
  HBITMAP picture = Picture(60, 40, RGB(0, 0, 255), RGB(255, 255, 0));
  // The control shows this very bitmap, so it is not deleted here.
  SendMessageW(Control(kPicture), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
  FillCombos();
  SendMessageW(Control(kBar), PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  SendMessageW(Control(kBar), PBM_SETPOS, 50, 0);
  FillResults(Control(kReport));
  FillResults(Control(kReportNoHeader));
  FillIcons(Control(kIcons));
  return true;
}

}  // namespace gallery
