/*
 * Loads a bitmap resource by decoding its packed DIB; a failed lookup passes on Find's reason,
 * undecodable bytes give ERROR_BAD_FORMAT.
 */
#include <ce/gdi.h>
#include <ce/resource.h>

#include "gdi/bmp_decode.h"
#include "resource/resource_table.h"

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
  DWORD error = 0;
  const auto* entry = ce::res::Find(instance, RT_BITMAP, name, false, &error);
  if (!entry) {
    SetLastError(error);
    return nullptr;
  }
  HBITMAP bitmap = ce::gdi::DecodePackedDib(entry->data, entry->size);
  if (!bitmap) SetLastError(ERROR_BAD_FORMAT);
  return bitmap;
}
