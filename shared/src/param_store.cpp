#include "shared/param_store.h"

#include <ce/file.h>

#include <bit>

// The length words are little-endian, and so is every host this runs on: they are read and
// written in place.
static_assert(std::endian::native == std::endian::little);

namespace {

BOOL CloseFailing(HANDLE file) {
  CloseHandle(file);
  return FALSE;
}

}  // namespace

BOOL WriteParam(DWORD id, const void* data, DWORD len) {
  id &= 0xFF;
  if (id >= PARAM_SLOT_COUNT || len > ParamSlots[id].size - 4 || !data) {
    NKDbgPrintfW(u"WriteParam: params error.\r\n");
    return FALSE;
  }
  HANDLE file = CreateFileW(PARAM_STORE_PATH, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  if (SetFilePointer(file, static_cast<LONG>(ParamSlots[id].offset), nullptr, FILE_BEGIN) ==
      INVALID_SET_FILE_POINTER) {
    return CloseFailing(file);
  }
  DWORD written = 0;
  if (!WriteFile(file, &len, 4, &written, nullptr)) return CloseFailing(file);
  BOOL ok = WriteFile(file, data, len, &written, nullptr);
  CloseHandle(file);
  return ok;
}

BOOL ReadParam(DWORD id, void* buf, DWORD len, DWORD* inoutLen) {
  id &= 0xFF;
  if (id >= PARAM_SLOT_COUNT || !inoutLen) return FALSE;
  const ParamSlot& slot = ParamSlots[id];
  HANDLE file = CreateFileW(PARAM_STORE_PATH, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  DWORD size = GetFileSize(file, nullptr);
  if (size == INVALID_FILE_SIZE || size < static_cast<ULONGLONG>(slot.offset) + len) return CloseFailing(file);
  if (SetFilePointer(file, static_cast<LONG>(slot.offset), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    return CloseFailing(file);
  }
  DWORD got = 0;
  if (!ReadFile(file, inoutLen, 4, &got, nullptr)) return CloseFailing(file);
  if (!buf) {
    CloseHandle(file);
    return TRUE;
  }
  if (*inoutLen >= slot.size || len > *inoutLen) return CloseFailing(file);
  BOOL ok = ReadFile(file, buf, len, inoutLen, nullptr);
  CloseHandle(file);
  return ok;
}

DWORD QueryFileSize(HANDLE file) {
  DWORD size = GetFileSize(file, nullptr);
  if (size == INVALID_FILE_SIZE) static_cast<void>(GetLastError());
  return size;
}
