#include <climits>

#include "shared/picture.h"

int RoundUp4(int n) { return ((n + 3) / 4) * 4; }

DibSection::~DibSection() {
  if (bitmap) DeleteObject(bitmap);
}

BOOL DibSection::Create(int w, int h) {
  if (bitmap) DeleteObject(bitmap);
  bitmap = nullptr;
  bits = nullptr;
  width = w;
  height = h;
  stride = w > 0 && w <= INT_MAX - 3 ? RoundUp4(w) : 0;
  unsigned long long image_size = static_cast<unsigned long long>(stride) * (h > 0 ? h : 0) * 3;
  if (stride == 0 || h <= 0 || image_size > 0xFFFFFFFFull) return FALSE;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = stride;
  info.bmiHeader.biHeight = h;  // bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = static_cast<DWORD>(image_size);
  info.bmiHeader.biXPelsPerMeter = 3780;
  info.bmiHeader.biYPelsPerMeter = 3780;
  HDC screen = GetDC(nullptr);
  void* pixels = nullptr;
  bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  ReleaseDC(nullptr, screen);
  bits = bitmap ? static_cast<BYTE*>(pixels) : nullptr;
  return bitmap != nullptr;
}

void DibSection::FillFromRgb(const BYTE* rgb, int w, int h) {
  if (!Create(w, h)) return;
  const size_t source_row = static_cast<size_t>(w) * 3;
  const size_t bitmap_row = static_cast<size_t>(stride) * 3;
  // The last rows decoded are still in the cache: take them first.
  for (int i = h - 1; i >= 0; --i) {
    const BYTE* from = rgb + source_row * static_cast<size_t>(i);
    BYTE* to = bits + bitmap_row * static_cast<size_t>(h - 1 - i);
    for (size_t x = 0; x < source_row; x += 3) {
      to[x] = from[x + 2];
      to[x + 1] = from[x + 1];
      to[x + 2] = from[x];
    }
  }
}

HBITMAP DibSection::Detach() {
  HBITMAP handed = bitmap;
  bitmap = nullptr;
  bits = nullptr;
  return handed;
}

HBITMAP RgbToBitmap(const BYTE* rgb, int width, int height) {
  DibSection dib;
  dib.FillFromRgb(rgb, width, height);
  return dib.Detach();
}
