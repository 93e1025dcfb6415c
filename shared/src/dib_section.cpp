/*
 * Turns packed R, G, B rows into a GDI bitmap. RgbToBitmap fills a temporary holder and detaches
 * the handle before the holder's destructor could delete it; when creation failed, that handle is
 * null.
 */
#include <climits>

#include "shared/picture.h"
#include "swap_red_blue.h"

// 800 stays 800, 801 becomes 804. n must not exceed INT_MAX - 3, which Create checks beforehand.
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
  // Worked out in 64 bits, because the header's size field takes only 32.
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
  // With stride a multiple of 4 pixels, rows meet the DIB's 4-byte alignment without padding: 801
  // pixels take 804 * 3 = 2412 bytes.
  const size_t bitmap_row = static_cast<size_t>(stride) * 3;
  // Top row first: the buffer is then read in one ascending stream, and the bitmap's last rows,
  // which creating it cleared last and so are still in the cache, are written first.
  for (int i = 0; i < h; ++i) {
    SwapRedAndBlue(rgb + source_row * static_cast<size_t>(i), bits + bitmap_row * static_cast<size_t>(h - 1 - i), w);
  }
}

HBITMAP DibSection::Detach() {
  HBITMAP handed = bitmap;
  bitmap = nullptr;
  // The pixels belong to the bitmap, so the pointer goes with it.
  bits = nullptr;
  return handed;
}

HBITMAP RgbToBitmap(const BYTE* rgb, int width, int height) {
  DibSection dib;
  dib.FillFromRgb(rgb, width, height);
  return dib.Detach();
}
