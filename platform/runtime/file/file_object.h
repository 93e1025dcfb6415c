// A host file opened by CreateFileW: its descriptor (which carries the share locks), the
// access it was opened with, and whether its growth takes the flash store's room.
#pragma once

#include <ce/base.h>

#include "file/stream.h"

namespace ce::file {

class FileObject : public Stream {
 public:
  FileObject(int fd, DWORD access, bool in_store) : fd_(fd), access_(access), in_store_(in_store) {}
  ~FileObject() override;
  FileObject(const FileObject&) = delete;
  FileObject& operator=(const FileObject&) = delete;

  BOOL Read(void* buffer, DWORD size, DWORD* done) override;
  BOOL Write(const void* data, DWORD size, DWORD* done) override;
  BOOL Seek(LONGLONG distance, DWORD method, ULONGLONG* position) override;
  BOOL Size(ULONGLONG* size) override;
  BOOL SetEnd() override;

 private:
  // The file's size, and where a write of `size` bytes at the pointer would end it.
  bool Extent(DWORD size, ULONGLONG* now, ULONGLONG* after);

  int fd_;
  DWORD access_;
  bool in_store_;
};

}  // namespace ce::file
