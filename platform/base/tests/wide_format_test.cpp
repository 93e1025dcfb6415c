/*
 * Checks the wide formatter's output for integers, for text and at the length limit. The
 * conversion tests go through Format, which renders into a stack buffer with wvsprintfW, requires
 * the returned count to match the text's length and hands back a string. The limit test calls
 * wsprintfW itself, because it must look at the buffer behind the terminator.
 */
#include <ce/wstr.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::u16string Format(const WCHAR* format, ...) {
  WCHAR out[1100];
  va_list args;
  va_start(args, format);
  int n = wvsprintfW(out, format, args);
  va_end(args);
  EXPECT_EQ(static_cast<size_t>(n), wcslen(out));
  return out;
}

TEST(Wsprintf, Integers) {
  EXPECT_EQ(Format(u"COM%d:", 4), u"COM4:");
  EXPECT_EQ(Format(u"%i|%d", -7, INT_MIN), u"-7|-2147483648");
  EXPECT_EQ(Format(u"[%5d][%-5d][%05d][%.3d][%5.3d]", 42, 42, -42, 7, 7), u"[   42][42   ][-0042][007][  007]");
  EXPECT_EQ(Format(u"%u %x %X %#x %08X", 0xFFFFFFFFu, 255u, 255u, 255u, 255u),
            u"4294967295 ff FF 0xff 000000FF");
  EXPECT_EQ(Format(u"%.2X %.2X ", 10u, 0xABu), u"0A AB ");
  // The h prefix keeps 16 bits: 65535 reads as -1 when signed, and 65537 leaves 1 when unsigned.
  EXPECT_EQ(Format(u"%hd %hu %ld %lu", 65535, 65537u, -5, 5u), u"-1 1 -5 5");
  EXPECT_EQ(Format(u"%#x %.0d", 0u, 0), u"0 ");
}

TEST(Wsprintf, TextAndCharacters) {
  EXPECT_EQ(Format(u"%s|%ls|%S|%hs", u"wide", u"long", "narrow", "short"), u"wide|long|narrow|short");
  EXPECT_EQ(Format(u"[%.2s][%5s][%-5s]", u"abc", u"abc", u"abc"), u"[ab][  abc][abc  ]");
  EXPECT_EQ(Format(u"%c%C%hc%lc", u'\x4E2D', 'B', 'c', u'd'), u"\x4E2D" u"Bcd");
  EXPECT_EQ(Format(u"%s", static_cast<const WCHAR*>(nullptr)), u"(null)");
  EXPECT_EQ(Format(u"%hs", "\xE9"), u"\xE9");  // char text widens byte by byte
  EXPECT_EQ(Format(u"100%% %y"), u"100% y");
  EXPECT_EQ(Format(u"end%"), u"end");
}

TEST(Wsprintf, StopsAt1024CharactersWithTerminator) {
  std::u16string longer(2000, u'x');
  WCHAR out[1100];
  std::fill(std::begin(out), std::end(out), u'#');
  // 1023 leaves out the terminator at index 1023: "ab" and 1021 of the 2000 x's fit.
  EXPECT_EQ(wsprintfW(out, u"ab%s", longer.c_str()), 1023);
  EXPECT_EQ(out[1022], u'x');
  EXPECT_EQ(out[1023], 0);
  EXPECT_EQ(out[1024], u'#');
  std::fill(std::begin(out), std::end(out), u'#');
  EXPECT_EQ(wsprintfW(out, u"%2000d", 1), 1023);
  EXPECT_EQ(out[1024], u'#');
}

}  // namespace
