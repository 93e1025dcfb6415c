// One folder in the list: its folders and programs as the file system gives them, each placed
// by its label through the list's ascending sort; a tap opens a folder or picks a program.
#include "browser/exe_browser_dlg.h"
#include "browser/folder_rules.h"

void CExeBrowserDlg::ListDirectory(const CString& folder, BOOL atRoot) {
  m_folderHolder.SetWindowText(folder);
  m_list.DeleteAllItems();
  if (folder.GetAt(0) != u'\\') return;
  WIN32_FIND_DATAW entry;
  HANDLE find = ::FindFirstFileW(folder + u"*.*", &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const int image = ShownImage(entry, atRoot != FALSE, m_strSdFolder);
    if (image != BROWSER_HIDDEN) m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE, 0, entry.cFileName, 0, 0, image, 0);
  } while (::FindNextFileW(find, &entry));
  ::FindClose(find);
}

void CExeBrowserDlg::OpenSelectedItem() {
  CString folder;
  m_folderHolder.GetWindowText(folder);
  const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
  const CString name = item >= 0 ? m_list.GetItemText(item, 0) : CString();
  if (name.IsEmpty()) return;
  // A folder named like a program is taken as one.
  if (IsProgramName(name)) {
    m_strSelectedPath = folder + name;
    CDialog::OnCancel();
    return;
  }
  ListDirectory(folder + name + u"\\", FALSE);
}

void CExeBrowserDlg::GoToParentFolder() {
  CString folder;
  m_folderHolder.GetWindowText(folder);
  CString parent;
  if (!ParentFolderOf(folder, &parent)) return;
  ListDirectory(parent, parent == u"\\");
}

void CExeBrowserDlg::OnListClick(NMHDR*, LRESULT* pResult) {
  OpenSelectedItem();
  OnPaint();
  *pResult = 0;
}
