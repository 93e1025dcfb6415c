// A host file opened by CreateFileW: its descriptor (which carries the share locks), the
// access it was opened with, and whether its growth takes the flash store's room.
//
// The descriptor is this object's alone (never duplicated, closed on exec), so the file
// pointer is kept here and every transfer names its offset: moving the pointer costs no
// host call while the target is one the host is known to accept.
#pragma once

#include <ce/base.h>

#include <sys/types.h>

#include "file/stream.h"

namespace ce::file {

class FileObject : public Stream {
 public:
  // `size_seen` is a size the file had since it was opened.
  FileObject(int fd, DWORD access, bool in_store, off_t size_seen)
      : fd_(fd), access_(access), in_store_(in_store), accepted_(size_seen) {}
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
  // The file's size from the host; remembered as a position the host accepts.
  bool HostSize(off_t* size);
  void Accepted(off_t position) {
    if (position > accepted_) accepted_ = position;
  }

  int fd_;
  DWORD access_;
  bool in_store_;
  off_t position_ = 0;
  // The host refuses a position only beyond its largest file size, so every position up to a
  // size the file has had, or one the host took already, is taken again.
  off_t accepted_;
};

}  // namespace ce::file
