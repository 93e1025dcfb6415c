// The benchmarks' screen, one for the whole binary: every DC onto it draws on the same pixels.
#pragma once

#include <ce/gdi.h>

#include "gdi/screen_target.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace gdi_bench {

using ce::gdi::kScreenHeight;
using ce::gdi::kScreenWidth;

// The screen with one window owning all of it, and a page-sized memory DC.
struct Setup {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight, 0x204060);
  std::vector<std::uint32_t> owner = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight, 1);
  HDC window = nullptr;
  HDC page = nullptr;
  HBITMAP page_bitmap = nullptr;
  Setup() {
    ce::gdi::SetScreen({pixels.data(), owner.data()});
    ce::gdi::ScreenTarget target;
    target.window = 1;
    window = ce::gdi::CreateScreenDC(target);
    page = CreateCompatibleDC(window);
    page_bitmap = CreateCompatibleBitmap(window, kScreenWidth, kScreenHeight);
    SelectObject(page, page_bitmap);
    RECT all{0, 0, kScreenWidth, kScreenHeight};
    HBRUSH brush = CreateSolidBrush(RGB(30, 60, 90));
    FillRect(page, &all, brush);
    DeleteObject(brush);
  }
};

inline Setup& setup() {
  static Setup s;
  return s;
}

inline HFONT CaptionFont() {
  LOGFONTW lf{};
  lf.lfHeight = 20;
  lf.lfWeight = FW_NORMAL;
  lf.lfClipPrecision = 2;
  lf.lfQuality = 1;
  lf.lfPitchAndFamily = 0x30;
  std::memcpy(lf.lfFaceName, u"Arial", sizeof(u"Arial"));
  return CreateFontIndirectW(&lf);
}

// A full-screen 24-bit DIB section of noise, as a page's picture.
struct Skin {
  HBITMAP bitmap = nullptr;
  Skin() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kScreenWidth;
    info.bmiHeader.biHeight = kScreenHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* p = static_cast<std::uint8_t*>(bits);
    for (int i = 0; i < kScreenWidth * kScreenHeight * 3; ++i) p[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
  }
};

inline HBITMAP SkinPicture() {
  static Skin skin;
  return skin.bitmap;
}

}  // namespace gdi_bench
