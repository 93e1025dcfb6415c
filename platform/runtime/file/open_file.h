// Opening a device file on the host: creation dispositions, share modes and truncation, for
// CreateFileW and _wfopen alike.
#pragma once

#include <ce/base.h>

#include <sys/types.h>

namespace ce::file {

struct OpenedFile {
  int fd = -1;           // open for reading, and for writing when asked; close-on-exec
  bool existed = false;  // the file was there before
  bool in_store = false; // it lies in the flash store, whose room its writes take
  off_t size_seen = 0;   // its size when opened, before any truncation
};

// Opens `path` with `creation` (CREATE_NEW ... TRUNCATE_EXISTING). Returns 0 and fills *out,
// or the error code (nothing is left open). `extra_flags` are added to the host open flags.
DWORD OpenDeviceFile(LPCWSTR path, DWORD access, DWORD share_mode, DWORD creation, int extra_flags,
                     OpenedFile* out);

}  // namespace ce::file
