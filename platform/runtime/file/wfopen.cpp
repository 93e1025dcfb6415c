/*
 * Opens a device path as a stdio stream. The mode string is turned into access and creation values
 * for OpenDeviceFile, whose descriptor fdopen then wraps. Failure returns null with errno set.
 */
#include <ce/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "file/open_file.h"

namespace {

int ErrnoFor(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    default:
      return EIO;
  }
}

}  // namespace

// Opens like the platform's C library: the file is shared for reading and writing.
FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
  if (!path || !mode || (mode[0] != u'r' && mode[0] != u'w' && mode[0] != u'a')) {
    errno = EINVAL;
    return nullptr;
  }
  bool update = false;
  // The scan stops at the first other character: "rb+" and "r+b" both ask for update, "r,+" does
  // not.
  for (const WCHAR* m = mode + 1; *m; ++m) {
    if (*m == u'+') update = true;
    else if (*m != u'b' && *m != u't') break;
  }
  DWORD access = 0;
  DWORD creation = 0;
  int extra = 0;
  std::string host_mode(1, static_cast<char>(mode[0]));
  if (update) host_mode += '+';
  switch (mode[0]) {
    case u'r':
      access = GENERIC_READ | (update ? GENERIC_WRITE : 0);
      creation = OPEN_EXISTING;
      break;
    case u'w':
      access = GENERIC_WRITE | (update ? GENERIC_READ : 0);
      // fdopen does not truncate for "w", so emptying the file depends on this value.
      creation = CREATE_ALWAYS;
      break;
    default:
      access = GENERIC_WRITE | (update ? GENERIC_READ : 0);
      creation = OPEN_ALWAYS;
      // Each write then lands at the end of the file, wherever the stream was positioned.
      extra = O_APPEND;
      break;
  }
  ce::file::OpenedFile opened;
  if (DWORD error = ce::file::OpenDeviceFile(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, creation, extra,
                                             &opened)) {
    SetLastError(error);
    errno = ErrnoFor(error);
    return nullptr;
  }
  FILE* file = fdopen(opened.fd, host_mode.c_str());
  if (!file) {
    // A failed fdopen leaves the descriptor with us, and close may overwrite the errno the caller
    // should see.
    int saved = errno;
    close(opened.fd);
    errno = saved;
  }
  return file;
}
