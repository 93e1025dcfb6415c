/*
 * Checks how a logical font becomes a real one, from three sides: the family that a face name and
 * charset resolve to, the metrics and text widths a memory DC reports with the font selected, and
 * the LOGFONT read back from the handle. Where a DC is involved, the font is selected, measured,
 * swapped out again and then deleted, in that order.
 */
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "gdi/font_face.h"
#include "gdi_fixture.h"

#include <string>

namespace {

using gdi_test::Font;

TEST(Fonts, FaceNamesMapToInstalledFonts) {
  struct Case {
    const char16_t* face;
    BYTE charset;
    const char* family;
  };
  // The two Arial rows differ in charset alone, and 宋体 comes with the ANSI charset, so either the
  // name or the charset is enough to lead to the Chinese family.
  const Case cases[] = {
      {u"Arial", ANSI_CHARSET, "Liberation Sans"},
      {u"Microsoft Sans Serif", ANSI_CHARSET, "Liberation Sans"},
      {u"Tahoma", ANSI_CHARSET, "Liberation Sans"},
      {u"System", ANSI_CHARSET, "Liberation Sans"},
      {u"宋体", ANSI_CHARSET, "WenQuanYi Zen Hei"},
      {u"Arial", GB2312_CHARSET, "WenQuanYi Zen Hei"},
  };
  for (const Case& c : cases) {
    auto face = ce::gdi::ResolveFont(Font(c.face, -20, FW_NORMAL, c.charset));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(std::string(face->family()), c.family) << c.charset;
  }
  // A name nobody has still gives a font.
  EXPECT_NE(ce::gdi::ResolveFont(Font(u"No Such Face", -20)), nullptr);
}

TEST(Fonts, HeightRules) {
  gdi_test::Dib dib(4, 4, 32);
  // The previous font goes back into the DC before this one is deleted, so the DC is not left
  // holding a deleted handle. tm starts zeroed, so a failed read gives zeros, not leftovers.
  auto metrics = [&](LONG height) {
    LOGFONTW lf = Font(u"Arial", height);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dib.dc, font);
    TEXTMETRICW tm{};
    EXPECT_TRUE(GetTextMetricsW(dib.dc, &tm));
    SelectObject(dib.dc, old);
    DeleteObject(font);
    return tm;
  };
  // Negative: the character height, the cell being taller by the internal leading.
  TEXTMETRICW chars = metrics(-20);
  EXPECT_EQ(chars.tmHeight - chars.tmInternalLeading, 20);
  EXPECT_GT(chars.tmInternalLeading, 0);
  EXPECT_EQ(chars.tmAscent + chars.tmDescent, chars.tmHeight);
  // Positive: the cell height.
  for (LONG h : {13, 20, 31}) {
    TEXTMETRICW cell = metrics(h);
    EXPECT_EQ(cell.tmHeight, h);
    EXPECT_EQ(cell.tmAscent + cell.tmDescent, h);
  }
  // Zero: the default, a 16-pixel character height.
  TEXTMETRICW standard = metrics(0);
  EXPECT_EQ(standard.tmHeight - standard.tmInternalLeading, 16);
  EXPECT_GT(chars.tmAveCharWidth, standard.tmAveCharWidth);
}

int Extent(HDC dc, const LOGFONTW& lf, const char16_t* text) {
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  // EXPECT and not ASSERT, since gtest's fatal assertions return without a value and cannot stand
  // in a function that returns int.
  EXPECT_TRUE(GetTextExtentPoint32W(dc, text, static_cast<int>(std::char_traits<char16_t>::length(text)), &size));
  SelectObject(dc, old);
  DeleteObject(font);
  return size.cx;
}

TEST(Fonts, WeightsAboveAThousandAreTheHeaviest) {
  gdi_test::Dib dib(4, 4, 32);
  const char16_t* text = u"Application Update";
  int normal = Extent(dib.dc, Font(u"Tahoma", 19, FW_NORMAL), text);
  int bold = Extent(dib.dc, Font(u"Tahoma", 19, FW_BOLD), text);
  int heaviest = Extent(dib.dc, Font(u"Tahoma", 19, 1000), text);
  EXPECT_GT(bold, normal);
  EXPECT_EQ(Extent(dib.dc, Font(u"Tahoma", 19, 4000), text), heaviest);
  // Equality is allowed here, as the family may have nothing heavier than its bold.
  EXPECT_GE(heaviest, bold);
  // Weight 0 is the normal weight.
  EXPECT_EQ(Extent(dib.dc, Font(u"Tahoma", 19, 0), text), normal);
}

TEST(Fonts, CreateFontWFillsTheLogfont) {
  HFONT font = CreateFontW(19, 0, 0, 0, 4000, 0, 0, 0, 0, 0, 0, 0, 0x20, u"Tahoma");
  LOGFONTW lf{};
  ASSERT_EQ(GetObjectW(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, 19);
  // The handle keeps the weight as it was given; that 4000 acts like 1000 shows up only in the
  // measured text.
  EXPECT_EQ(lf.lfWeight, 4000);
  EXPECT_EQ(lf.lfPitchAndFamily, 0x20);
  EXPECT_EQ(std::u16string(lf.lfFaceName), u"Tahoma");
  DeleteObject(font);
  // A face name longer than the field is cut to 31 characters.
  HFONT long_name = CreateFontW(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, u"abcdefghijklmnopqrstuvwxyz0123456789");
  GetObjectW(long_name, sizeof lf, &lf);
  // The name passed has 26 letters and 10 digits, 36 in all; 31 of them stay, and the terminator
  // after them is what lets the u16string constructor find the end.
  EXPECT_EQ(std::u16string(lf.lfFaceName).size(), 31u);
  DeleteObject(long_name);
  EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
}

}  // namespace
