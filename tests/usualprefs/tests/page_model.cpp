/*
 * Builds the picture the page is expected to show, pixel by pixel, for the tests to compare with.
 * DecodeJpeg turns a JPEG file into 0x00RRGGBB pixels, and Skin::Sample collects rectangles, font
 * heights and colours from the image's tables. PageModel::Render puts parts of the normal and
 * pressed pictures together, lets a TextLayer draw the texts on a copy of the result, and lays a
 * pressed control on top. A later step covers an earlier one, so their order is part of the
 * expected look.
 */
#include "page_model.h"

#include <ce/gdi.h>
#include <ce/wstr.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdio>

#include "content/canvas.h"
#include "content/language_tables.h"
#include "content/picture_files.h"
#include "content/skin_layout.h"
#include "content/skin_palette.h"

namespace usual_scenario {

namespace {

// A COLORREF holds red in its low byte, the reverse of a Picture pixel, so the result suits text
// drawing and not Picture::At.
COLORREF Colour(image::Rgb c) { return RGB(c.r, c.g, c.b); }

// Right and bottom are exclusive, and an empty rectangle copies nothing, as for the pressed part
// of the bar at level 0. Clipping is against `out` alone, so `from` must be at least as large.
void CopyRect(Picture& out, const Picture& from, const RECT& r) {
  for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, out.height); ++y) {
    for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, out.width); ++x) out.At(x, y) = from.At(x, y);
  }
}

// Texts drawn the way the page draws them, onto a copy of the picture in a memory DC.
class TextLayer {
 public:
  explicit TextLayer(const Picture& under) : width_(under.width), height_(under.height) {
    BITMAPINFO info{};
    // The negative height puts the top row first, as in Picture, so the pixels can be copied
    // straight across.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
    std::copy(under.pixels.begin(), under.pixels.end(), bits_);
  }
  ~TextLayer() {
    // A bitmap must not be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }

  void Draw(const std::u16string& text, RECT rect, int height, COLORREF colour, UINT format) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = 700;
    font.lfClipPrecision = 2;
    font.lfQuality = 1;
    font.lfPitchAndFamily = 0x30;
    lstrcpynW(font.lfFaceName, u"Arial", LF_FACESIZE);
    HFONT handle = CreateFontIndirectW(&font);
    HGDIOBJ old = SelectObject(dc_, handle);
    SetTextColor(dc_, colour);
    SetBkMode(dc_, TRANSPARENT);
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, format);
    SelectObject(dc_, old);
    DeleteObject(handle);
  }

  void CopyTo(Picture& out) const {
    // The top byte of a 32-bit GDI pixel is unused and may hold anything; clearing it matches the
    // format of Picture.
    for (int i = 0; i < width_ * height_; ++i) out.pixels[i] = bits_[i] & 0xFFFFFF;
  }

 private:
  int width_, height_;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

constexpr UINT kLeft = DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// Indexed by languageState - 1. The ids have gaps: state 9 is id 10 and state 12 is id 15.
constexpr int kNameIds[12] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15};

}  // namespace

bool DecodeJpeg(const std::string& host_path, Picture* out) {
  FILE* file = std::fopen(host_path.c_str(), "rb");
  if (!file) return false;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  const bool rgb = info.output_components == 3;
  if (rgb) {
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->pixels.assign(static_cast<std::size_t>(out->width) * out->height, 0);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(out->width) * 3);
    while (info.output_scanline < info.output_height) {
      JSAMPROW rows[1] = {row.data()};
      // Taken before the read, which moves output_scanline on.
      const int y = static_cast<int>(info.output_scanline);
      jpeg_read_scanlines(&info, rows, 1);
      for (int x = 0; x < out->width; ++x) {
        out->At(x, y) = (std::uint32_t{row[3 * x]} << 16) | (std::uint32_t{row[3 * x + 1]} << 8) | row[3 * x + 2];
      }
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return rgb;
}

Skin Skin::Sample() {
  Skin skin;
  for (const image::layout::UsualArea& area : image::layout::kUsualAreas) {
    skin.rects[area.name] = RECT{area.rect.left, area.rect.top, area.rect.right, area.rect.bottom};
  }
  skin.pageFont = image::layout::kUsualPageFont;
  skin.scaleFont = image::layout::kUsualScaleFont;
  skin.title = Colour(image::palette::kTitleText);
  skin.page = Colour(image::palette::kPageText);
  skin.scale = Colour(image::palette::kValueText);
  return skin;
}

// An unknown id gives an empty text. `language` is used as an index as it is, so it must lie
// within the table; Render passes 0 to 11.
std::u16string AppletText(int id, int language) {
  for (const image::AppletText& row : image::kAppletTexts) {
    if (row.id == id) return std::u16string(row.text[language]);
  }
  return u"";
}

std::u16string LanguageNameText(int id) {
  for (const image::LanguageName& name : image::kLanguageNames) {
    if (name.id == id) return std::u16string(name.name);
  }
  return u"";
}

Picture PageModel::Render(const PageLook& look) const {
  Picture out = normal_;
  const RECT& bar = skin_.Rect("volume_scale_rect");
  // Divides first, so the step is in whole pixels: a bar from 100 to 560 has steps of 460 / 9 =
  // 51, and level 9 ends at 100 + 459 = 559, leaving the last column normal.
  const int edge = bar.left + (bar.right - bar.left) / 9 * static_cast<int>(look.volumeLevel);
  CopyRect(out, pressed_, RECT{bar.left, bar.top, edge, bar.bottom});
  CopyRect(out, normal_, RECT{edge, bar.top, bar.right, bar.bottom});
  // The mute control goes over the bar, in the look of its state.
  CopyRect(out, look.muted ? pressed_ : normal_, skin_.Rect("mute_rect"));

  TextLayer texts(out);
  const int ui = look.uiLanguage;
  if (ui == 0 || ui == 11) {
    const std::pair<int, const char*> labels[] = {
        {105, "key_volume_text_rect"}, {68, "language_text_rect"}, {101, "volume_text_rect"}, {102, "mute_text_rect"}};
    for (const auto& [id, key] : labels)
      texts.Draw(AppletText(id, ui), skin_.Rect(key), skin_.pageFont, skin_.page, kLeft);
    texts.Draw(AppletText(100, ui), skin_.Rect("window_title_rect"), skin_.pageFont, skin_.title, kLeft);
  }
  if (ui >= 0 && ui <= 11) {
    const int id = look.keyClickLevel == 1 ? 114 : look.keyClickLevel == 2 ? 113 : 0;
    texts.Draw(id ? AppletText(id, ui) : u"", skin_.Rect("key_volume_scale_rect"), skin_.scaleFont, skin_.scale,
               kCentred);
  }
  if (look.languageState >= 1 && look.languageState <= 12) {
    texts.Draw(LanguageNameText(kNameIds[look.languageState - 1]), skin_.Rect("language_scale_rect"), skin_.scaleFont,
               skin_.scale, kCentred);
  }
  texts.CopyTo(out);

  // Comes after the texts, so the pressed picture covers what was drawn inside the control. Mute
  // is left out because its look follows its state.
  if (!look.pressed.empty() && look.pressed != "mute_rect") CopyRect(out, pressed_, skin_.Rect(look.pressed));
  return out;
}

std::vector<std::uint8_t> SolidJpeg(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return image::EncodeJpeg(image::Canvas(800, 480, image::Rgb{r, g, b}), 100);
}

}  // namespace usual_scenario
