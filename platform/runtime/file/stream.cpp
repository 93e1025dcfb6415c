/*
 * Refuses each stream operation with ERROR_INVALID_FUNCTION and leaves the output arguments
 * untouched, so a derived stream has to override just the operations it supports.
 */
#include "file/stream.h"

namespace ce::file {

BOOL Stream::Read(void*, DWORD, DWORD*) {
  SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

BOOL Stream::Write(const void*, DWORD, DWORD*) {
  SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

BOOL Stream::Seek(LONGLONG, DWORD, ULONGLONG*) {
  SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

BOOL Stream::Size(ULONGLONG*) {
  SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

BOOL Stream::SetEnd() {
  SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

}  // namespace ce::file
