/*
 * Turns a path into a handle: device names go to the installed opener, other paths are opened on
 * the host and wrapped in a FileObject that ReadFile and its relatives reach as a stream.
 */
#include <ce/file.h>

#include <memory>

#include "file/device_names.h"
#include "file/file_object.h"
#include "file/open_file.h"

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share_mode, LPSECURITY_ATTRIBUTES, DWORD creation,
                   DWORD, HANDLE) {
  if (ce::file::IsDeviceName(path)) return ce::file::OpenDevice(path, access);
  ce::file::OpenedFile opened;
  if (DWORD error = ce::file::OpenDeviceFile(path, access, share_mode, creation, 0, &opened)) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE handle = ce::kernel::AddHandle(std::make_unique<ce::file::FileObject>(opened.fd, access, opened.in_store, opened.size_seen));
  if (!handle) {
    SetLastError(ERROR_TOO_MANY_OPEN_FILES);
    return INVALID_HANDLE_VALUE;
  }
  // Both modes succeed on an existing file, so the last error is how the caller learns it was
  // there.
  bool reports_existing = opened.existed && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS);
  SetLastError(reports_existing ? ERROR_ALREADY_EXISTS : NO_ERROR);
  return handle;
}
