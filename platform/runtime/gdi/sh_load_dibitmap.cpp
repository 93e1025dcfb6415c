// SHLoadDIBitmap: a .bmp file read whole through the platform's file API, then decoded.
#include <ce/file.h>
#include <ce/gdi.h>

#include "gdi/bmp_decode.h"

#include <vector>

namespace {

// Larger than any picture the device shows many times over.
constexpr DWORD kMaxFileSize = 64u << 20;

}  // namespace

HBITMAP SHLoadDIBitmap(LPCWSTR path) {
  if (!path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  DWORD high = 0;
  DWORD size = GetFileSize(file, &high);
  std::vector<std::uint8_t> data;
  bool ok = size != INVALID_FILE_SIZE && high == 0 && size <= kMaxFileSize;
  if (ok) {
    data.resize(size);
    DWORD got = 0;
    ok = size == 0 || (ReadFile(file, data.data(), size, &got, nullptr) && got == size);
  }
  CloseHandle(file);
  if (!ok) {
    SetLastError(ERROR_BAD_FORMAT);
    return nullptr;
  }
  HBITMAP bitmap = ce::gdi::DecodeBmpFile(data.data(), data.size());
  if (!bitmap) SetLastError(ERROR_BAD_FORMAT);
  return bitmap;
}
