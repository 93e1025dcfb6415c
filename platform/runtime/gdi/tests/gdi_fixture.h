// Small helpers for the raster engine's tests: DIB sections whose pixels the test reads and
// writes directly, and a screen of the test's own.
#pragma once

#include <ce/gdi.h>

#include "gdi/screen_target.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace gdi_test {

// A DIB section of `bpp` bits (16 means 5-5-5 unless masks565), selected into its own DC.
class Dib {
 public:
  Dib(int width, int height, int bpp, bool top_down = true, bool masks565 = false) {
    struct {
      BITMAPINFOHEADER h;
      DWORD masks[3];
    } info{};
    info.h.biSize = sizeof(BITMAPINFOHEADER);
    info.h.biWidth = width;
    info.h.biHeight = top_down ? -height : height;
    info.h.biPlanes = 1;
    info.h.biBitCount = static_cast<WORD>(bpp);
    info.h.biCompression = masks565 ? BI_BITFIELDS : BI_RGB;
    if (masks565) {
      info.masks[0] = 0xF800;
      info.masks[1] = 0x07E0;
      info.masks[2] = 0x001F;
    }
    bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                              reinterpret_cast<void**>(&bits), nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    previous = SelectObject(dc, bitmap);
    w = width;
    h = height;
    bytes = bpp / 8;
    stride = ((width * bpp + 31) / 32) * 4;
    this->top_down = top_down;
    r565 = masks565;
  }
  ~Dib() {
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;

  std::uint8_t* At(int x, int y) const {
    int row = top_down ? y : h - 1 - y;
    return bits + row * stride + x * bytes;
  }
  // The pixel as a COLORREF, from the bitmap memory.
  COLORREF Get(int x, int y) const {
    const std::uint8_t* p = At(x, y);
    if (bytes == 2) {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      if (r565) return RGB(Expand5(v >> 11), Expand6(v >> 5), Expand5(v));
      return RGB(Expand5(v >> 10), Expand5(v >> 5), Expand5(v));
    }
    return RGB(p[2], p[1], p[0]);
  }
  void Set(int x, int y, COLORREF c) const {
    std::uint8_t* p = At(x, y);
    if (bytes == 2) {
      std::uint16_t v = r565 ? static_cast<std::uint16_t>(((GetRValue(c) >> 3) << 11) | ((GetGValue(c) >> 2) << 5) |
                                                          (GetBValue(c) >> 3))
                             : static_cast<std::uint16_t>(((GetRValue(c) >> 3) << 10) | ((GetGValue(c) >> 3) << 5) |
                                                          (GetBValue(c) >> 3));
      std::memcpy(p, &v, 2);
      return;
    }
    p[0] = GetBValue(c);
    p[1] = GetGValue(c);
    p[2] = GetRValue(c);
    if (bytes == 4) p[3] = 0;
  }
  void Fill(COLORREF c) const {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) Set(x, y, c);
  }

  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  HGDIOBJ previous = nullptr;
  std::uint8_t* bits = nullptr;
  int w = 0, h = 0, bytes = 0, stride = 0;
  bool top_down = true, r565 = false;

 private:
  static BYTE Expand5(unsigned v) { return static_cast<BYTE>(((v & 31) << 3) | ((v & 31) >> 2)); }
  static BYTE Expand6(unsigned v) { return static_cast<BYTE>(((v & 63) << 2) | ((v & 63) >> 4)); }
};

// The bitmap as rows of characters, one per pixel, by colour ('?' for any other colour).
inline std::vector<std::string> Picture(const Dib& dib, const std::map<COLORREF, char>& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < dib.h; ++y) {
    std::string row;
    for (int x = 0; x < dib.w; ++x) {
      auto it = legend.find(dib.Get(x, y));
      row += it == legend.end() ? '?' : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}

// A screen owned by the test, handed to the raster engine for the fixture's lifetime. With a
// generation, as the device's screen has, owner changes count once Bump() says so.
class TestScreen {
 public:
  explicit TestScreen(bool with_generation = false)
      : pixels(ce::gdi::kScreenWidth * ce::gdi::kScreenHeight), owner(ce::gdi::kScreenWidth * ce::gdi::kScreenHeight) {
    saved = ce::gdi::GetScreen();
    ce::gdi::SetScreen({pixels.data(), owner.data(), with_generation ? &generation : nullptr});
  }
  void Bump() { generation.fetch_add(1); }
  ~TestScreen() { ce::gdi::SetScreen(saved); }
  std::uint32_t& Pixel(int x, int y) { return pixels[y * ce::gdi::kScreenWidth + x]; }
  void Own(const RECT& r, std::uint32_t window) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) owner[y * ce::gdi::kScreenWidth + x] = window;
  }

  std::vector<std::uint32_t> pixels;
  std::vector<std::uint32_t> owner;
  std::atomic<std::uint32_t> generation{0};

 private:
  ce::gdi::Screen saved;
};

// A LOGFONT as the programs fill it in for their captions.
inline LOGFONTW Font(const char16_t* face, LONG height, LONG weight = FW_NORMAL, BYTE charset = ANSI_CHARSET) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = charset;
  lf.lfClipPrecision = 2;
  lf.lfQuality = 1;
  lf.lfPitchAndFamily = 0x30;
  for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
  return lf;
}

}  // namespace gdi_test
