// What ReadFile, WriteFile, SetFilePointer and GetFileSize act on: a kernel object that reads
// and writes bytes. Files are streams; so are the device drivers' handles, which only
// override what their driver does.
#pragma once

#include <ce/base.h>

#include "kernel/handles.h"

namespace ce::file {

class Stream : public kernel::KernelObject {
 public:
  // Each returns FALSE with the last error set; the defaults refuse (ERROR_INVALID_FUNCTION).
  virtual BOOL Read(void* buffer, DWORD size, DWORD* done);
  virtual BOOL Write(const void* data, DWORD size, DWORD* done);
  // method is FILE_BEGIN, FILE_CURRENT or FILE_END; *position receives the new position.
  virtual BOOL Seek(LONGLONG distance, DWORD method, ULONGLONG* position);
  virtual BOOL Size(ULONGLONG* size);
  // The end of the stream at its position.
  virtual BOOL SetEnd();
};

}  // namespace ce::file
