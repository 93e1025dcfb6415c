#include "shared/param_store.h"

#include <ce/file.h>

#include <algorithm>
#include <bit>
#include <cstring>

// The length words are little-endian, and so is every host this runs on: they are read and
// written in place.
static_assert(std::endian::native == std::endian::little);

namespace {

BOOL CloseFailing(HANDLE file) {
  CloseHandle(file);
  return FALSE;
}

constexpr DWORD LargestSlot() {
  DWORD largest = 0;
  for (const ParamSlot& slot : ParamSlots) largest = std::max(largest, slot.size);
  return largest;
}

// The length word and the first `len` bytes after it in one read, with the outcome of reading
// them one after the other: the word as far as the file holds it, the data only when the word
// lets it be read.
BOOL ReadSlotAtOnce(HANDLE file, const ParamSlot& slot, void* buf, DWORD len, DWORD* inoutLen) {
  BYTE bytes[4 + LargestSlot()];
  DWORD got = 0;
  const BOOL ok = ReadFile(file, bytes, 4 + len, &got, nullptr);
  CloseHandle(file);
  std::memcpy(inoutLen, bytes, std::min<DWORD>(got, 4));
  if (!ok && got < 4) return FALSE;
  if (*inoutLen >= slot.size || len > *inoutLen) return FALSE;
  *inoutLen = got > 4 ? got - 4 : 0;
  std::memcpy(buf, bytes + 4, *inoutLen);
  return ok;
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
  // Asking for the whole slot or more never fits the stored length: only the word is read.
  if (buf && len < slot.size) return ReadSlotAtOnce(file, slot, buf, len, inoutLen);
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
