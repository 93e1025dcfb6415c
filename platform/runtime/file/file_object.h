// A host file opened by CreateFileW: its descriptor (which carries the share locks) and the
// access it was opened with.
#pragma once

#include <ce/base.h>

#include "file/stream.h"

namespace ce::file {

class FileObject : public Stream {
 public:
  FileObject(int fd, DWORD access) : fd_(fd), access_(access) {}
  ~FileObject() override;
  FileObject(const FileObject&) = delete;
  FileObject& operator=(const FileObject&) = delete;

  BOOL Read(void* buffer, DWORD size, DWORD* done) override;
  BOOL Write(const void* data, DWORD size, DWORD* done) override;
  BOOL Seek(LONGLONG distance, DWORD method, ULONGLONG* position) override;
  BOOL Size(ULONGLONG* size) override;

 private:
  int fd_;
  DWORD access_;
};

}  // namespace ce::file
