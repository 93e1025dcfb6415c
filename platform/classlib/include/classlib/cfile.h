// CFile: a file of the device opened through the platform's file API. Failures are results
// (FALSE, 0), never exceptions.
#pragma once

#include <ce/base.h>

// What a failed Open leaves for the caller that asked for it.
class CFileException {
 public:
  LONG m_lOsError = 0;  // the platform's error code
};

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  static const HANDLE hFileNull;

  CFile() = default;
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // shareCompat and shareExclusive open without sharing; modeCreate creates or empties the
  // file (with modeNoTruncate it keeps an existing one).
  virtual BOOL Open(LPCWSTR path, UINT flags, CFileException* error = nullptr);
  virtual void Close();
  // The number of bytes read; 0 at the end or on failure.
  virtual UINT Read(void* buffer, UINT count);
  virtual BOOL Write(const void* data, UINT count);
  // The new position, or -1 on failure.
  virtual LONG Seek(LONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
  // 0 when the file is not open.
  virtual DWORD GetLength() const;
  virtual DWORD GetPosition() const;

  HANDLE m_hFile = hFileNull;
};
