/*
 * Owns one file handle at a time: opening lets go of the file held before, and closing or
 * destruction gives the handle back. hFileNull stands for having no file, and the other operations
 * test for it before they call the platform, so an object without a file answers 0, FALSE or -1.
 * Reading, writing and seeking share the position kept with the handle.
 */
#include "classlib/cfile.h"

#include <ce/file.h>

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::~CFile() { Close(); }

BOOL CFile::Open(LPCWSTR path, UINT flags, CFileException* error) {
  Close();
  DWORD access;
  switch (flags & 0x3) {
    case modeRead:
      access = GENERIC_READ;
      break;
    case modeWrite:
      access = GENERIC_WRITE;
      break;
    case modeReadWrite:
      access = GENERIC_READ | GENERIC_WRITE;
      break;
    // A value that is none of the three modes leaves access at 0, which makes the flags invalid
    // below.
    default:
      access = 0;
      break;
  }
  DWORD share = 0;
  bool valid = access != 0;
  switch (flags & 0x70) {
    case shareCompat:
    case shareExclusive:
      share = 0;
      break;
    case shareDenyWrite:
      share = FILE_SHARE_READ;
      break;
    case shareDenyRead:
      share = FILE_SHARE_WRITE;
      break;
    case shareDenyNone:
      share = FILE_SHARE_READ | FILE_SHARE_WRITE;
      break;
    default:
      valid = false;
      break;
  }
  // Bad flags never reach CreateFileW, so the error code is set by hand; m_hFile is still
  // hFileNull from Close, and one test below covers both failures.
  if (!valid) {
    SetLastError(ERROR_INVALID_PARAMETER);
  } else {
    // modeNoTruncate matters only together with modeCreate; without modeCreate the file must exist
    // already.
    DWORD creation = (flags & modeCreate) ? ((flags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS) : OPEN_EXISTING;
    m_hFile = CreateFileW(path, access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (m_hFile == hFileNull) {
    if (error) error->m_lOsError = static_cast<LONG>(GetLastError());
    return FALSE;
  }
  return TRUE;
}

void CFile::Close() {
  if (m_hFile != hFileNull) CloseHandle(m_hFile);
  m_hFile = hFileNull;
}

UINT CFile::Read(void* buffer, UINT count) {
  DWORD got = 0;
  if (m_hFile == hFileNull || !ReadFile(m_hFile, buffer, count, &got, nullptr)) return 0;
  return got;
}

BOOL CFile::Write(const void* data, UINT count) {
  DWORD put = 0;
  // A short write counts as failure too, though the bytes already put stay in the file.
  return m_hFile != hFileNull && WriteFile(m_hFile, data, count, &put, nullptr) && put == count;
}

LONG CFile::Seek(LONG offset, UINT from) {
  if (m_hFile == hFileNull) return -1;
  DWORD position = SetFilePointer(m_hFile, offset, nullptr, from);
  return position == INVALID_SET_FILE_POINTER ? -1 : static_cast<LONG>(position);
}

DWORD CFile::GetLength() const {
  if (m_hFile == hFileNull) return 0;
  DWORD size = GetFileSize(m_hFile, nullptr);
  return size == INVALID_FILE_SIZE ? 0 : size;
}

DWORD CFile::GetPosition() const {
  if (m_hFile == hFileNull) return 0;
  // Moving by 0 from the current place changes nothing and returns the position.
  DWORD position = SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
  return position == INVALID_SET_FILE_POINTER ? 0 : position;
}
