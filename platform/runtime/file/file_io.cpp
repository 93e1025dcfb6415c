// ReadFile, WriteFile, SetFilePointer, GetFileSize and SetEndOfFile: the same for files and drivers.
#include <ce/file.h>

#include "file/stream.h"

namespace {

// Gives null for a handle that is not a stream; the callers then return their failure value
// without setting an error of their own.
ce::file::Stream* StreamOf(HANDLE handle) {
  return ce::kernel::LookupHandleAs<ce::file::Stream>(handle);
}

}  // namespace

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD to_read, LPDWORD read, LPOVERLAPPED) {
  DWORD ignored = 0;
  if (!read) read = &ignored;
  *read = 0;
  ce::file::Stream* stream = StreamOf(file);
  if (!stream) return FALSE;
  // A null buffer is allowed only when nothing is to be read.
  if (!buffer && to_read) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return stream->Read(buffer, to_read, read);
}

BOOL WriteFile(HANDLE file, LPCVOID data, DWORD to_write, LPDWORD written, LPOVERLAPPED) {
  DWORD ignored = 0;
  if (!written) written = &ignored;
  *written = 0;
  ce::file::Stream* stream = StreamOf(file);
  if (!stream) return FALSE;
  if (!data && to_write) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return stream->Write(data, to_write, written);
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distance_high, DWORD method) {
  ce::file::Stream* stream = StreamOf(file);
  if (!stream) return INVALID_SET_FILE_POINTER;
  LONGLONG move = distance;
  if (distance_high) {
    // With a high word the two halves form one signed 64-bit distance: high -1 and low -16 give
    // -16. The cast to DWORD keeps a negative low half from spreading its sign over the high one.
    move = static_cast<LONGLONG>((static_cast<ULONGLONG>(static_cast<DWORD>(*distance_high)) << 32) |
                                 static_cast<DWORD>(distance));
  }
  ULONGLONG position = 0;
  if (!stream->Seek(move, method, &position)) return INVALID_SET_FILE_POINTER;
  if (distance_high) *distance_high = static_cast<LONG>(position >> 32);
  // A position whose low word is 0xFFFFFFFF looks like INVALID_SET_FILE_POINTER, so the cleared
  // error is what tells success from failure.
  SetLastError(NO_ERROR);
  return static_cast<DWORD>(position);
}

DWORD GetFileSize(HANDLE file, LPDWORD size_high) {
  ce::file::Stream* stream = StreamOf(file);
  if (!stream) return INVALID_FILE_SIZE;
  ULONGLONG size = 0;
  if (!stream->Size(&size)) return INVALID_FILE_SIZE;
  if (size_high) *size_high = static_cast<DWORD>(size >> 32);
  // Cleared for the same reason: a valid low word can equal INVALID_FILE_SIZE.
  SetLastError(NO_ERROR);
  return static_cast<DWORD>(size);
}

BOOL SetEndOfFile(HANDLE file) {
  ce::file::Stream* stream = StreamOf(file);
  if (!stream) return FALSE;
  return stream->SetEnd();
}
