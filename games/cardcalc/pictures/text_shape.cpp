// Texts for the artwork through the platform's own font engine, which needs no device to draw
// into a bitmap of the program's memory.
#include <ce/ce.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "pictures/game_pictures.h"

namespace cardcalc_pictures {
namespace {

// The text is drawn this many times larger than asked, so that the canvas, which samples
// every pixel four times across and down, smooths its edges.
constexpr int kScale = 4;

}  // namespace

image::Shape TextShape(std::u16string_view text, const char16_t* face, int pixelHeight, double left, double top) {
  const int length = static_cast<int>(text.size());
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontW(-pixelHeight * kScale, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.data(), length, &extent);
  const int width = extent.cx > 0 ? extent.cx : 1;
  const int height = extent.cy > 0 ? extent.cy : 1;

  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::uint32_t* bits = nullptr;
  HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, target);
  auto mask = std::make_shared<std::vector<bool>>(static_cast<std::size_t>(width) * height, false);
  if (bits) {
    std::fill(bits, bits + static_cast<std::size_t>(width) * height, 0u);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, 0, 0, 0, nullptr, text.data(), static_cast<UINT>(length), nullptr);
    for (std::size_t i = 0; i < mask->size(); ++i) (*mask)[i] = ((bits[i] >> 8) & 0xFF) >= 128;
  }
  SelectObject(dc, oldBitmap);
  SelectObject(dc, oldFont);
  DeleteObject(target);
  DeleteObject(font);
  DeleteDC(dc);

  const image::Box bounds{left, top, left + static_cast<double>(width) / kScale,
                          top + static_cast<double>(height) / kScale};
  return image::Shape(bounds, [mask, width, height, left, top](double x, double y) {
    const int mx = static_cast<int>((x - left) * kScale), my = static_cast<int>((y - top) * kScale);
    return mx >= 0 && my >= 0 && mx < width && my < height && (*mask)[static_cast<std::size_t>(my) * width + mx];
  });
}

}  // namespace cardcalc_pictures
