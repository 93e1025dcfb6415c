// What the gallery puts in its controls, the way the device's programs put it in theirs.
#include "gallery/gallery_dialog.h"
#include "gallery/gallery_ids.h"

namespace gallery {

void CGalleryDlg::FillCombos() {
  // As the game's level boxes: a sorted drop-down showing a text of its own, and an unsorted
  // drop-down list with its third item chosen.
  for (LPCWSTR level : {u"Simple", u"Midding", u"Difficult"}) m_dropDown.AddString(level);
  m_dropDown.SetWindowText(u"Midding");
  for (LPCWSTR level : {u"简单", u"中等", u"困难", u"一", u"二", u"三", u"四"}) m_dropList.AddString(level);
  m_dropList.SetCurSel(2);
}

// As the game's results: a row per game, its number and its result.
void CGalleryDlg::FillResults(CListCtrl& list) {
  list.InsertColumn(0, u"No.", LVCFMT_LEFT, 50);
  list.InsertColumn(1, u"Result", LVCFMT_LEFT, 100);
  const LPCWSTR results[] = {u"Succeed", u"Failure", u"Succeed"};
  const LPCWSTR numbers[] = {u"1", u"2", u"3"};
  for (int i = 0; i < 3; ++i) {
    list.InsertItem(i, numbers[i]);
    list.SetItemText(i, 1, results[i]);
  }
}

// As the executable browser sets up its list of folders and programs.
void CGalleryDlg::FillIcons() {
  m_iconsShown.CreateRectRgn(0, 0, 310, 300);
  m_icons.SetWindowRgn(m_iconsShown, TRUE);
  ::SetWindowLongW(m_icons.m_hWnd, GWL_STYLE, ::GetWindowLongW(m_icons.m_hWnd, GWL_STYLE) & ~3);
  m_images.Create(50, 50, 0xFF, 1, 1000);
  m_folder.LoadBitmap(IDB_GALLERY_FOLDER);
  m_program.LoadBitmap(IDB_GALLERY_PROGRAM);
  m_images.Add(&m_folder, nullptr);
  m_images.Add(&m_program, nullptr);
  m_icons.SetTextBkColor(RGB(172, 172, 172));
  m_icons.SetTextColor(0);
  m_icons.SetBkColor(RGB(172, 172, 172));
  m_iconFont.CreatePointFont(180, u"宋体");
  m_icons.SetFont(&m_iconFont);
  m_icons.SetImageList(&m_images, LVSIL_NORMAL);
  m_icons.SetIconSpacing(kSpacingX, kSpacingY);
  const struct {
    LPCWSTR name;
    int image;
  } entries[] = {{u"navi.exe", 1}, {u"FLASHDISK", 0}, {u"SDMMC", 0}, {u"app.EXE", 1}, {u"Zeta", 0},
                 {u"beta", 0},     {u"alpha.exe", 1}, {u"Music", 0}, {u"game.exe", 1}};
  for (const auto& e : entries) m_icons.InsertItem(0, e.name, e.image);
}

}  // namespace gallery
