/*
 * Works out, pixel by pixel, the screen the device information page should show. Rectangles and
 * colours come from the image's layout and palette tables, labels and values from its language and
 * identity tables. Screen lays the artwork into a window-sized picture, has a Surface draw the
 * texts on it with GDI, takes the result back as a Picture, adds button feedback and places it on
 * an 800 by 480 screen. Pixels stay 0x00RRGGBB throughout, so pictures pass in and out of GDI
 * without conversion.
 */
#include "page_model.h"

#include <ce/gdi.h>

#include <algorithm>

#include "content/device_identity.h"
#include "content/language_tables.h"
#include "content/skin_layout.h"
#include "content/skin_palette.h"
#include "content/skins.h"

namespace edition_scenario {

namespace {

RECT Rect(const char* name) {
  const image::layout::Rect r = image::layout::RectOf(image::layout::kEditionAreas, name);
  return RECT{r.left, r.top, r.right, r.bottom};
}

// A COLORREF keeps red in its lowest byte, the reverse of a Picture's pixels, so the two must not
// be mixed.
COLORREF Colour(image::Rgb c) { return RGB(c.r, c.g, c.b); }

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The first row with the id wins and an unknown id gives an empty text. The language is used as an
// index unchecked, so the caller must keep it in range.
std::u16string AppletText(int id, int language) {
  for (const image::AppletText& row : image::kAppletTexts) {
    if (row.id == id) return std::u16string(row.text[language]);
  }
  return u"";
}

// A picture in a memory DC, to draw the page's texts on the way the page draws them.
class Surface {
 public:
  explicit Surface(const Picture& under) : width_(under.width), height_(under.height) {
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, so its rows lie in the same order as a
    // Picture's and can be copied straight through.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
    std::copy(under.pixels.begin(), under.pixels.end(), bits_);
    // Without this each text would fill its background and wipe out the artwork behind the
    // letters.
    SetBkMode(dc_, TRANSPARENT);
  }
  ~Surface() {
    // GDI does not delete a bitmap that is still selected into a DC, so the previous one goes back
    // first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void Font(int height, COLORREF colour) {
    // SelectObject returns the font it replaces, so this one line puts the original back and
    // deletes the font made by the last call.
    if (font_) DeleteObject(SelectObject(dc_, old_font_));
    font_ = CreateFontW(height, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0x20, u"Arial");
    old_font_ = SelectObject(dc_, font_);
    SetTextColor(dc_, colour);
  }
  // The rectangle is taken by value because DrawTextW wants a pointer it may write through.
  void Text(const std::u16string& text, RECT rect, UINT format) {
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, format);
  }
  void Text(int x, int y, const std::u16string& text) {
    ExtTextOutW(dc_, x, y, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  }
  Picture Take() {
    if (font_) DeleteObject(SelectObject(dc_, old_font_));
    font_ = nullptr;
    Picture out{width_, height_, std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * height_)};
    // GDI gives the top byte of a 32-bit pixel no meaning, so it is cleared to let pixels compare
    // equal.
    for (std::size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = bits_[i] & 0xFFFFFF;
    return out;
  }

 private:
  int width_, height_;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ old_font_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// DT_VCENTER takes effect only together with DT_SINGLELINE.
constexpr UINT kTitleFormat = DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

}  // namespace

Picture PagePicture(bool pressed) {
  const image::Canvas canvas = image::DrawEditionPage(pressed);
  Picture out{canvas.Width(), canvas.Height(), {}};
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const image::Rgb c = canvas.At(x, y);
      out.At(x, y) = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
  }
  return out;
}

Skin Skin::Sample() {
  Skin skin;
  skin.title = Rect("title_rect");
  skin.window = Rect("window_rect");
  // This is the first row alone; Screen uses its height as the step to the following ones.
  skin.rows = Rect("row_show");
  skin.back = Rect("back");
  skin.reset = Rect("reset");
  skin.font = image::layout::kEditionFont;
  skin.page = Colour(image::palette::kPageText);
  skin.up = Colour(image::palette::kTitleText);
  skin.down = Colour(image::palette::kButtonDownText);
  return skin;
}

Texts Texts::Of(int language) {
  Texts t;
  if (language == 0) {
    t = Texts{u"System", u"Product ID:", u"System Version:", u"Serial NO:", u" Reset  Default", {}, {}, {}};
  } else if (language >= 1 && language <= 11) {
    t = Texts{AppletText(49, language),  AppletText(481, language), AppletText(482, language),
              AppletText(483, language), AppletText(486, language), {}, {}, {}};
  }
  // A language outside 0 to 11 leaves the labels empty, but the three values are filled in all the
  // same.
  return t.Values(image::kProductId, image::kSystemVersion, SampleSerial());
}

std::u16string SampleSerial() {
  static const char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string serial;
  for (std::uint8_t b : image::kPlatformId) {
    // High digit first: a byte 0x3A gives "3A".
    serial += kHex[b >> 4];
    serial += kHex[b & 0x0F];
  }
  return serial;
}

Picture PageModel::Screen(int paints, const RECT* button, Feedback feedback) const {
  const Skin& s = skin_;
  const int width = s.window.right - s.window.left, height = s.window.bottom - s.window.top;
  // The back buffer: the normal look copied in at the window's own position, so that a
  // window away from 0,0 leaves the buffer's first rows and columns as the bitmap was made.
  const Picture normal = PagePicture(false);
  Picture back{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0)};
  // Both pictures use the same coordinates here. With the window's left at 10 and both pictures
  // 800 wide, columns 10 to 799 are copied and 0 to 9 stay black.
  for (int y = std::max<int>(s.window.top, 0); y < std::min(height, normal.height); ++y) {
    for (int x = std::max<int>(s.window.left, 0); x < std::min(width, normal.width); ++x) back.At(x, y) = normal.At(x, y);
  }
  Surface page(back);
  // The background is not restored between paints, so smoothed letter edges blend over the earlier
  // ones and the count can change the pixels.
  for (int paint = 0; paint < paints; ++paint) {
    page.Font(s.font, s.up);
    page.Text(texts_.title, s.title, kTitleFormat);
    page.Text(texts_.resetCaption, s.reset, kCaptionFormat);
    page.Font(s.font, s.page);
    const std::u16string* rows[6] = {&texts_.productLabel, &texts_.product, &texts_.versionLabel,
                                     &texts_.version,      &texts_.serialLabel, &texts_.serial};
    for (int k = 0; k < 6; ++k) {
      // Even entries are labels, odd ones values set 20 pixels further in. With a first row from
      // 100 to 130, entry 3 is drawn at y 190.
      page.Text(s.rows.left + (k % 2 ? 20 : 0), s.rows.top + k * (s.rows.bottom - s.rows.top), *rows[k]);
    }
  }
  Picture client = page.Take();

  // Feedback comes after the texts have been taken, so the copied artwork covers whatever they
  // left inside the button.
  if (button != nullptr && feedback != Feedback::kNone) {
    const Picture look = PagePicture(feedback == Feedback::kPressed);
    for (int y = std::max<int>(button->top, 0); y < std::min<int>(button->bottom, height); ++y) {
      for (int x = std::max<int>(button->left, 0); x < std::min<int>(button->right, width); ++x) {
        client.At(x, y) = look.At(x, y);
      }
    }
    // The button is recognised by its rectangle's value, not its address. The copy above has just
    // removed the caption, so it is drawn afresh.
    if (Same(*button, s.reset)) {
      Surface caption(client);
      caption.Font(s.font - 2, feedback == Feedback::kPressed ? s.down : s.up);
      caption.Text(texts_.resetCaption, s.reset, kCaptionFormat);
      client = caption.Take();
    }
  }

  Picture screen{800, 480, std::vector<std::uint32_t>(800 * 480, 0)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int sx = s.window.left + x, sy = s.window.top + y;
      // Parts of the window beyond the screen are dropped: with its left at -5, client column 5
      // lands in screen column 0.
      if (sx >= 0 && sx < 800 && sy >= 0 && sy < 480) screen.At(sx, sy) = client.At(x, y);
    }
  }
  return screen;
}

}  // namespace edition_scenario
