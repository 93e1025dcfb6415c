/*
 * Decides from names and attributes alone which entries the browser lists, and finds a folder's
 * parent by cutting its text.
 */
#include "browser/folder_rules.h"

bool IsProgramName(const CString& name) {
  if (name.GetLength() < 4) return false;
  const CString extension = name.Right(4);
  return extension == u".exe" || extension == u".EXE";
}

int ShownImage(const WIN32_FIND_DATAW& entry, bool atRoot, const CString& sdFolder) {
  const CString name(entry.cFileName);
  // Hides "." and ".." along with any other name starting with a dot.
  if (name.GetAt(0) == u'.') return BROWSER_HIDDEN;
  if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    if (atRoot && name.CompareNoCase(sdFolder) != 0 && name.CompareNoCase(u"FLASHDISK") != 0) return BROWSER_HIDDEN;
    return BROWSER_IMAGE_FOLDER;
  }
  return IsProgramName(name) ? BROWSER_IMAGE_PROGRAM : BROWSER_HIDDEN;
}

bool ParentFolderOf(const CString& folder, CString* parent) {
  if (folder.GetLength() <= 5) return false;
  // The closing "\" goes first: "\FLASHDISK\many\" becomes "\FLASHDISK\many", and cutting after
  // its last "\" leaves "\FLASHDISK\".
  const CString open = folder.Left(folder.GetLength() - 1);
  *parent = open.Left(open.ReverseFind(u'\\') + 1);
  return true;
}
