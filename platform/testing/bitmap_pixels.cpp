/*
 * Converts a bitmap resource to 32-bit pixels by blitting it into a DIB section, so that GDI deals
 * with the resource's own colour depth. The section's memory is then copied into the returned
 * vector, because it goes away with the bitmap.
 */
#include "ce_testing/bitmap_pixels.h"

#include <ce/ce.h>

namespace ce::testing {

std::vector<std::uint32_t> ResourceBitmapPixels(UINT id, BITMAP* info) {
  HBITMAP picture = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
  if (picture == nullptr || GetObjectW(picture, sizeof *info, info) == 0) return {};
  // Copied into a 32-bit section, where each pixel reads as one word.
  BITMAPINFO header{};
  // The negative height makes the section top-down, so its first word is the top left pixel.
  header.bmiHeader = {sizeof(BITMAPINFOHEADER), info->bmWidth, -info->bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::uint32_t* bits = nullptr;
  HBITMAP copy = CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  HDC from = CreateCompatibleDC(nullptr);
  HDC to = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFrom = SelectObject(from, picture);
  HGDIOBJ oldTo = SelectObject(to, copy);
  BitBlt(to, 0, 0, info->bmWidth, info->bmHeight, from, 0, 0, SRCCOPY);
  std::vector<std::uint32_t> pixels;
  if (bits) pixels.assign(bits, bits + static_cast<std::size_t>(info->bmWidth) * info->bmHeight);
  // The top byte of a BI_RGB pixel carries no colour; clearing it lets whole words be compared.
  for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  DeleteObject(copy);
  DeleteObject(picture);
  return pixels;
}

}  // namespace ce::testing
