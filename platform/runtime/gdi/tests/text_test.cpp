#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "gdi/font_face.h"
#include "gdi/font_library.h"
#include "gdi/text_layout.h"
#include "gdi/text_lines.h"
#include "gdi/screen_target.h"
#include "gdi_fixture.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>

namespace {

using gdi_test::Dib;

const COLORREF kPaper = RGB(250, 240, 230);
const COLORREF kInk = RGB(200, 10, 30);

// A DIB with a caption font selected, the platform's caption LOGFONT.
class TextFixture : public ::testing::Test {
 protected:
  explicit TextFixture(int w = 200, int h = 60) : dib_(w, h, 32) { Reset(); }
  ~TextFixture() override {
    SelectObject(dib_.dc, old_);
    DeleteObject(font_);
  }
  void Reset() { dib_.Fill(kPaper); }
  void UseFont(const char16_t* face, LONG height, LONG weight = FW_NORMAL, BYTE charset = ANSI_CHARSET) {
    const LOGFONTW lf = gdi_test::Font(face, height, weight, charset);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ previous = SelectObject(dib_.dc, font);
    if (!old_) old_ = previous;
    if (font_) DeleteObject(font_);
    font_ = font;
    SetTextColor(dib_.dc, kInk);
    SetBkMode(dib_.dc, TRANSPARENT);
  }
  void SetUp() override { UseFont(u"Arial", -20); }

  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> out;
    for (int y = 0; y < dib_.h; ++y)
      for (int x = 0; x < dib_.w; ++x) out.push_back(dib_.Get(x, y));
    return out;
  }
  // The bounding box of every pixel that is not the paper; empty when none.
  RECT Ink() const {
    RECT box{dib_.w, dib_.h, 0, 0};
    for (int y = 0; y < dib_.h; ++y) {
      for (int x = 0; x < dib_.w; ++x) {
        if (dib_.Get(x, y) == kPaper) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    }
    return box;
  }
  SIZE Extent(const char16_t* text) {
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(dib_.dc, text, static_cast<int>(std::u16string(text).size()), &size));
    return size;
  }
  void TextAt(int x, int y, const char16_t* text) {
    ASSERT_TRUE(ExtTextOutW(dib_.dc, x, y, 0, nullptr, text, static_cast<UINT>(std::u16string(text).size()), nullptr));
  }

  Dib dib_;
  HFONT font_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

TEST_F(TextFixture, DrawTextPlacesTheLineByItsMeasuredExtent) {
  const char16_t* text = u"Settings";
  const SIZE size = Extent(text);
  ASSERT_GT(size.cx, 0);
  struct Case {
    UINT format;
    int x, y;  // where ExtTextOutW must draw the same line
  };
  RECT rect{10, 5, 190, 55};
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  const Case cases[] = {
      {DT_LEFT | DT_SINGLELINE, 10, 5},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 10 + (w - size.cx) / 2, 5 + (h - size.cy) / 2},
      {DT_VCENTER | DT_SINGLELINE, 10, 5 + (h - size.cy) / 2},
      {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 190 - size.cx, 55 - size.cy},
      {DT_CENTER, 10 + (w - size.cx) / 2, 5},  // vertical placement needs a single line
  };
  for (const Case& c : cases) {
    Reset();
    RECT r = rect;
    int height = DrawTextW(dib_.dc, text, -1, &r, c.format);
    EXPECT_EQ(height, (c.format & (DT_VCENTER | DT_BOTTOM)) && (c.format & DT_SINGLELINE)
                          ? c.y + size.cy - rect.top
                          : size.cy);
    std::vector<COLORREF> drawn = Pixels();
    Reset();
    TextAt(c.x, c.y, text);
    EXPECT_EQ(drawn, Pixels()) << c.format;
    RECT ink = Ink();
    EXPECT_GE(ink.left, c.x - 1) << c.format;
    EXPECT_LE(ink.right, c.x + size.cx + 1) << c.format;
    EXPECT_GE(ink.top, c.y) << c.format;
    EXPECT_LE(ink.bottom, c.y + size.cy) << c.format;
  }
}

TEST_F(TextFixture, PiecesDrawnAtTheirMeasuredExtentsMakeTheWhole) {
  TextAt(4, 4, u"Volume");
  std::vector<COLORREF> whole = Pixels();
  Reset();
  int x = 4;
  for (const char16_t* piece : {u"Vo", u"lu", u"me"}) {
    TextAt(x, 4, piece);
    x += Extent(piece).cx;
  }
  EXPECT_EQ(whole, Pixels());
  // GetTextExtentExPointW's partial extents say where each character ends.
  int fit = -1;
  int partial[6] = {};
  SIZE size{};
  ASSERT_TRUE(GetTextExtentExPointW(dib_.dc, u"Volume", 6, Extent(u"Vol").cx, &fit, partial, &size));
  EXPECT_EQ(fit, 3);
  EXPECT_EQ(partial[1], Extent(u"Vo").cx);
  EXPECT_EQ(partial[5], size.cx);
  EXPECT_EQ(size.cx, Extent(u"Volume").cx);
  ASSERT_TRUE(GetTextExtentExPointW(dib_.dc, u"Volume", 6, 0, &fit, nullptr, &size));
  EXPECT_EQ(fit, 0);
}

TEST_F(TextFixture, ColourTransparentAndOpaqueBackground) {
  TextAt(5, 5, u"Mute");
  // Solid parts are exactly the text colour; edges lie between paper and ink.
  bool solid = false;
  for (COLORREF c : Pixels()) {
    solid |= c == kInk;
    for (int shift : {0, 8, 16}) {
      int v = (c >> shift) & 0xFF, lo = std::min((kInk >> shift) & 0xFF, (kPaper >> shift) & 0xFF),
          hi = std::max((kInk >> shift) & 0xFF, (kPaper >> shift) & 0xFF);
      ASSERT_TRUE(v >= lo && v <= hi);
    }
  }
  EXPECT_TRUE(solid);

  // OPAQUE fills the whole cell of the text with the background colour, nothing more.
  Reset();
  const COLORREF back = RGB(0, 90, 0);
  SetBkMode(dib_.dc, OPAQUE);
  SetBkColor(dib_.dc, back);
  TextAt(5, 5, u"Mute");
  SIZE size = Extent(u"Mute");
  for (int y = 0; y < dib_.h; ++y) {
    for (int x = 0; x < dib_.w; ++x) {
      bool cell = x >= 5 && x < 5 + size.cx && y >= 5 && y < 5 + size.cy;
      if (!cell) {
        ASSERT_EQ(dib_.Get(x, y), kPaper) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(dib_.Get(5, 5), back);
  EXPECT_EQ(dib_.Get(5 + size.cx - 1, 5 + size.cy - 1), back);
}

TEST_F(TextFixture, ClippedToTheRectangleUnlessNoClip) {
  UseFont(u"Arial", -40);
  RECT r{20, 10, 40, 30};
  RECT rr = r;
  DrawTextW(dib_.dc, u"Wide caption", -1, &rr, DT_LEFT | DT_SINGLELINE);
  RECT ink = Ink();
  EXPECT_GE(ink.left, r.left);
  EXPECT_GE(ink.top, r.top);
  EXPECT_LE(ink.right, r.right);
  EXPECT_LE(ink.bottom, r.bottom);
  EXPECT_LT(ink.left, ink.right);

  Reset();
  rr = r;
  DrawTextW(dib_.dc, u"Wide caption", -1, &rr, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(Ink().right, r.right);

  // ExtTextOutW clips only with ETO_CLIPPED; ETO_OPAQUE fills the rectangle in any mode.
  Reset();
  SetBkColor(dib_.dc, RGB(0, 0, 0));
  ASSERT_TRUE(ExtTextOutW(dib_.dc, 20, 10, ETO_OPAQUE | ETO_CLIPPED, &r, u"Wide", 4, nullptr));
  ink = Ink();
  EXPECT_EQ(ink.left, r.left);
  EXPECT_EQ(ink.top, r.top);
  EXPECT_EQ(ink.right, r.right);
  EXPECT_EQ(ink.bottom, r.bottom);
  Reset();
  ASSERT_TRUE(ExtTextOutW(dib_.dc, 20, 10, ETO_OPAQUE, nullptr, u"Wide", 4, nullptr));
  EXPECT_GT(Ink().right, r.right);
  // Nothing but the fill for an empty text.
  Reset();
  ASSERT_TRUE(ExtTextOutW(dib_.dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr));
  EXPECT_EQ(dib_.Get(20, 10), RGB(0, 0, 0));
  EXPECT_EQ(dib_.Get(19, 10), kPaper);
}

// A rectangle from a skin file may hold any values: none overflows, and text placed far off
// the surface draws nothing; one reaching over the whole surface still places the text.
TEST_F(TextFixture, RectanglesAtTheLimitsOfTheirRange) {
  constexpr LONG kMin = INT32_MIN, kMax = INT32_MAX;
  const struct {
    RECT rect;
    UINT format;
    bool ink;
  } cases[] = {
      {{kMax, kMax, kMin, kMin}, DT_VCENTER | DT_SINGLELINE | DT_LEFT, false},
      // Centred on the middle of the range, which is the surface's corner.
      {{kMin, kMin, kMax, kMax}, DT_VCENTER | DT_SINGLELINE | DT_CENTER, true},
      {{kMin, 0, kMax, 60}, DT_VCENTER | DT_SINGLELINE | DT_RIGHT, false},
      {{0, 0, kMax, 60}, DT_VCENTER | DT_SINGLELINE | DT_LEFT, true},
      {{0, kMin, 200, kMax}, DT_BOTTOM | DT_SINGLELINE, false},
      {{kMax - 5, kMax - 5, kMax, kMax}, DT_WORDBREAK, false},
  };
  for (const auto& c : cases) {
    Reset();
    RECT r = c.rect;
    DrawTextW(dib_.dc, u"Wide caption", -1, &r, c.format);
    const RECT ink = Ink();
    EXPECT_EQ(ink.left < ink.right, c.ink) << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                                           << c.rect.bottom;
  }
  RECT calc{kMax - 5, kMax - 5, kMax, kMax};
  DrawTextW(dib_.dc, u"Wide caption", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GE(calc.right, calc.left);
  EXPECT_GE(calc.bottom, calc.top);
}

// Positions and advances at the ends of their range: the glyphs they put off the surface draw
// nothing, and the rest land as with plain advances.
TEST_F(TextFixture, PositionsAndAdvancesAtTheLimitsOfTheirRange) {
  const std::vector<COLORREF> paper = Pixels();
  TextAt(3, 8, u"A");
  const std::vector<COLORREF> first_alone = Pixels();
  const int far[] = {INT32_MAX, INT32_MAX, INT32_MAX};
  const int back[] = {INT32_MIN, INT32_MIN, INT32_MIN};
  for (const int* dx : {far, back}) {
    Reset();
    ASSERT_TRUE(ExtTextOutW(dib_.dc, 3, 8, 0, nullptr, u"ABC", 3, dx));
    EXPECT_EQ(Pixels(), first_alone) << (dx == far ? "far" : "back");
  }
  for (int x : {INT32_MAX, INT32_MIN}) {
    Reset();
    ASSERT_TRUE(ExtTextOutW(dib_.dc, x, INT32_MAX, 0, nullptr, u"ABC", 3, far));
    EXPECT_EQ(Pixels(), paper) << x;
  }
}

TEST_F(TextFixture, CalcRectLengthsAndLines) {
  SIZE size = Extent(u"Undo");
  RECT r{7, 9, 100, 100};
  EXPECT_EQ(DrawTextW(dib_.dc, u"Undo", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_CENTER), size.cy);
  EXPECT_EQ(r.left, 7);
  EXPECT_EQ(r.right, 7 + size.cx);
  EXPECT_EQ(r.bottom, 9 + size.cy);
  EXPECT_EQ(Ink().left, dib_.w);  // nothing drawn

  // A given length draws that many characters.
  r = {0, 0, 200, 60};
  DrawTextW(dib_.dc, u"Undo", 2, &r, DT_SINGLELINE);
  std::vector<COLORREF> two = Pixels();
  Reset();
  DrawTextW(dib_.dc, u"Un", -1, &r, DT_SINGLELINE);
  EXPECT_EQ(two, Pixels());

  // Without DT_SINGLELINE a line break starts a line one cell lower.
  Reset();
  EXPECT_EQ(DrawTextW(dib_.dc, u"A\r\nB", -1, &r, DT_LEFT), 2 * size.cy);
  std::vector<COLORREF> lines = Pixels();
  Reset();
  TextAt(0, 0, u"A");
  TextAt(0, size.cy, u"B");
  EXPECT_EQ(lines, Pixels());
  EXPECT_EQ(DrawTextW(dib_.dc, u"", -1, &r, DT_LEFT), 0);
  EXPECT_EQ(DrawTextW(dib_.dc, nullptr, -1, &r, DT_LEFT), 0);
}

TEST_F(TextFixture, WordBreaksAndPrefixes) {
  SIZE size = Extent(u"One two");
  RECT r{0, 0, size.cx, 60};
  EXPECT_EQ(DrawTextW(dib_.dc, u"One two three", -1, &r, DT_WORDBREAK), 2 * size.cy);
  std::vector<COLORREF> wrapped = Pixels();
  Reset();
  TextAt(0, 0, u"One two");
  TextAt(0, size.cy, u"three");
  EXPECT_EQ(wrapped, Pixels());
  RECT calc{0, 0, size.cx - 1, 0};
  EXPECT_EQ(DrawTextW(dib_.dc, u"One two three", -1, &calc, DT_WORDBREAK | DT_CALCRECT), 3 * size.cy);
  EXPECT_EQ(calc.right, Extent(u"three").cx);

  // "&" marks a mnemonic and is not shown; "&&" shows one.
  Reset();
  r = {0, 0, 200, 60};
  DrawTextW(dib_.dc, u"&Save && exit", -1, &r, 0);
  std::vector<COLORREF> marked = Pixels();
  Reset();
  DrawTextW(dib_.dc, u"Save & exit", -1, &r, DT_NOPREFIX);
  EXPECT_EQ(marked, Pixels());
}

TEST_F(TextFixture, ChineseCaptionWithACjkFont) {
  // "设置" (settings): each character its own glyph, none the missing-character box.
  auto draw = [&](const char16_t* text) {
    Reset();
    TextAt(2, 2, text);
    return Pixels();
  };
  for (BYTE charset : {GB2312_CHARSET, ANSI_CHARSET}) {
    UseFont(u"Arial", -24, FW_NORMAL, charset);
    std::vector<COLORREF> she = draw(u"设"), zhi = draw(u"置"), box = draw(u"\x0378");
    EXPECT_NE(she, zhi) << int(charset);
    EXPECT_NE(she, box) << int(charset);
    EXPECT_NE(zhi, box) << int(charset);
    draw(u"设置");
    RECT ink = Ink();
    EXPECT_GT(ink.right - ink.left, 30) << int(charset);
  }
  UseFont(u"宋体", -24);
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(dib_.dc, &tm));
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 24);
}

TEST_F(TextFixture, CachedAndUncachedGlyphsDrawTheSame) {
  UseFont(u"Arial", -20, FW_BOLD);
  TextAt(3, 3, u"Navigation 导航");
  std::vector<COLORREF> cached = Pixels();
  ce::gdi::SetGlyphCacheEnabled(false);
  Reset();
  TextAt(3, 3, u"Navigation 导航");
  ce::gdi::SetGlyphCacheEnabled(true);
  EXPECT_EQ(cached, Pixels());
}

// A line blends as its glyphs blend one at a time, whether their boxes stand apart or overlap
// (squeezed together by the advances given): over a background of many shades with top bytes
// of its own, the line and its characters drawn one by one leave the same bytes.
TEST_F(TextFixture, ALineBlendsLikeItsGlyphsOneAtATime) {
  UseFont(u"Arial", -26, FW_BOLD);
  const std::u16string text = u"fjord AVA W";
  const int n = static_cast<int>(text.size());
  auto background = [&] {
    for (int y = 0; y < dib_.h; ++y) {
      for (int x = 0; x < dib_.w; ++x) {
        std::uint8_t* p = dib_.At(x, y);
        p[0] = static_cast<std::uint8_t>(x * 7 + y);
        p[1] = static_cast<std::uint8_t>(y * 13);
        p[2] = static_cast<std::uint8_t>(x * y);
        p[3] = static_cast<std::uint8_t>(x + 3 * y + 1);
      }
    }
  };
  auto bytes = [&] { return std::vector<std::uint8_t>(dib_.bits, dib_.bits + dib_.stride * dib_.h); };
  int partial[16] = {};
  int fit = 0;
  SIZE size{};
  ASSERT_TRUE(GetTextExtentExPointW(dib_.dc, text.data(), n, 10000, &fit, partial, &size));
  for (int advance : {0, 4, 19}) {  // the font's own advances, overlapping, far apart
    std::vector<int> dx(text.size(), advance);
    background();
    ASSERT_TRUE(ExtTextOutW(dib_.dc, 3, 8, 0, nullptr, text.data(), n, advance ? dx.data() : nullptr));
    const std::vector<std::uint8_t> line = bytes();
    background();
    for (int i = 0; i < n; ++i) {
      const int x = 3 + (i == 0 ? 0 : advance ? advance * i : partial[i - 1]);
      ASSERT_TRUE(ExtTextOutW(dib_.dc, x, 8, 0, nullptr, text.data() + i, 1, nullptr));
    }
    EXPECT_EQ(line, bytes()) << "advance " << advance;
  }
}

// A DIB section's rows run either way in memory; a line lands on the same pixels in both, also
// clipped to a rectangle.
TEST(TextRows, BottomUpAndTopDownDibsShowTheSameLine) {
  std::vector<COLORREF> shown[2];
  for (bool top_down : {true, false}) {
    Dib dib(120, 40, 32, top_down);
    dib.Fill(kPaper);
    const LOGFONTW lf = gdi_test::Font(u"Arial", -20);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ before = SelectObject(dib.dc, font);
    SetTextColor(dib.dc, kInk);
    SetBkMode(dib.dc, TRANSPARENT);
    RECT all{0, 0, 120, 40};
    DrawTextW(dib.dc, u"Settings", -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const RECT part{10, 25, 70, 33};
    ASSERT_TRUE(ExtTextOutW(dib.dc, 4, 20, ETO_CLIPPED, &part, u"Games", 5, nullptr));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x) shown[top_down].push_back(dib.Get(x, y));
    SelectObject(dib.dc, before);
    DeleteObject(font);
  }
  EXPECT_TRUE(shown[0] == shown[1]);
  EXPECT_NE(std::count(shown[0].begin(), shown[0].end(), kPaper), static_cast<long>(shown[0].size()));
}

// Lines drawn lately are kept by face, text and advances: every draw, repeated or after the
// font, the text or the advances changed, gives what the same draw laid out afresh gives (the
// glyph cache off keeps nothing).
class KeptLines : public TextFixture {
 protected:
  KeptLines() : TextFixture(400, 200) {}
};

TEST_F(KeptLines, DrawLikeLinesLaidOutAfresh) {
  const std::u16string long_text(200, u'x');
  std::vector<std::u16string> many;  // more than are kept
  for (int i = 0; i < 40; ++i) many.push_back(u"Item " + std::u16string{char16_t(u'A' + i / 10), char16_t(u'0' + i % 10)});
  std::u16string many_lines;
  for (const std::u16string& m : many) many_lines += m + u"\r\n";
  auto ext = [&](const std::u16string& text, int advance) {
    const std::vector<int> dx(text.size(), advance);
    ASSERT_TRUE(ExtTextOutW(dib_.dc, 5, 40, 0, nullptr, text.data(), static_cast<UINT>(text.size()),
                            advance ? dx.data() : nullptr));
  };
  auto draw = [&](const std::u16string& text, UINT format) {
    RECT r{5, 5, 395, 195};
    DrawTextW(dib_.dc, text.data(), static_cast<int>(text.size()), &r, format);
  };
  const UINT caption = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"caption", [&] { draw(u"Navigation", caption); }},
      {"shorter text", [&] { draw(u"Navigatio", caption); }},
      {"larger font", [&] { UseFont(u"Arial", -24); draw(u"Navigation", caption); }},
      {"bold font", [&] { UseFont(u"Arial", -24, FW_BOLD); draw(u"Navigation", caption); }},
      {"another face", [&] { UseFont(u"宋体", -24, FW_NORMAL, GB2312_CHARSET); draw(u"Navigation 导航", caption); }},
      {"back to the first font", [&] { UseFont(u"Arial", -20); draw(u"Navigation", caption); }},
      {"own advances", [&] { ext(u"Navigation", 0); }},
      {"given advances", [&] { ext(u"Navigation", 13); }},
      {"other advances", [&] { ext(u"Navigation", 4); }},
      {"prefix", [&] { draw(u"&Navi&&gation", caption); }},
      {"wrapped", [&] { draw(u"Music Video Pictures Settings Games", DT_CENTER | DT_WORDBREAK); }},
      {"too long to keep", [&] { ext(long_text, 0); }},
      {"too large to keep", [&] { UseFont(u"Arial", -150); draw(u"WAW", caption); }},
      {"more lines than are kept", [&] { UseFont(u"Arial", -8); draw(many_lines, DT_LEFT); }},
      {"more captions than are kept, then the first",
       [&] {
         for (const std::u16string& m : many) draw(m, caption);
         draw(many.front(), caption);
       }},
  };
  for (const Step& step : steps) {
    for (int time = 0; time < 2; ++time) {
      Reset();
      step.run();
      const std::vector<COLORREF> drawn = Pixels();
      ce::gdi::SetGlyphCacheEnabled(false);
      Reset();
      step.run();
      ce::gdi::SetGlyphCacheEnabled(true);
      ASSERT_TRUE(drawn == Pixels()) << step.what << ", time " << time;
    }
  }
}

// A face made where a face that was let go lived is another face to the lines kept.
TEST(KeptLineFaces, AFaceInTheStorageOfOneLetGoFindsNoneOfItsLines) {
  const int id = ce::gdi::FontLibrary::Get().Match({"Liberation Sans"}, FC_WEIGHT_REGULAR, nullptr);
  ASSERT_GE(id, 0);
  const LOGFONTW lf = gdi_test::Font(u"Arial", -12);
  alignas(ce::gdi::FontFace) unsigned char storage[sizeof(ce::gdi::FontFace)];
  auto* small = new (storage) ce::gdi::FontFace(id, 12, false, lf);
  const int small_width = ce::gdi::LineOf(small, u"Navigation", 10, nullptr).width;
  small->~FontFace();
  auto* large = new (storage) ce::gdi::FontFace(id, 40, false, lf);
  const int large_width = ce::gdi::LineOf(large, u"Navigation", 10, nullptr).width;
  ce::gdi::TextLayout fresh(large);
  EXPECT_EQ(large_width, fresh.Lay(u"Navigation", 10, nullptr));
  EXPECT_GT(large_width, small_width * 2);
  large->~FontFace();
}

TEST(TextOnScreen, WindowTextLandsOnlyOnItsPixels) {
  gdi_test::TestScreen screen;
  screen.Own({100, 100, 300, 160}, 4);
  screen.Own({100, 100, 150, 160}, 9);  // covered on the left
  ce::gdi::ScreenTarget target;
  target.window = 4;
  target.origin = {100, 100};
  HDC dc = ce::gdi::CreateScreenDC(target);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  RECT r{0, 0, 200, 60};
  DrawTextW(dc, u"MMMMMMMMMM", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
  bool drawn = false;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (!screen.Pixel(x, y)) continue;
      ASSERT_EQ(screen.owner[y * 800 + x], 4u) << x << "," << y;
      drawn = true;
    }
  }
  EXPECT_TRUE(drawn);
  ce::gdi::DeleteScreenDC(dc);
}

}  // namespace
