/*
 * Checks the 16-bit string functions on short literals: living beside the host's wide functions,
 * copying, joining, searching, comparing and changing case. The copy checks fill the buffer with #
 * first, so that a unit written past the bound shows. Letter pairs run through a parameterized
 * test in both directions, and a separate test holds characters that must come back unchanged.
 */
#include <ce/wstr.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

TEST(WideString, OverloadsLeaveTheHostFunctionsAlone) {
  EXPECT_EQ(std::wcslen(L"abc"), 3u);
  // The argument's type picks the overload: L text reaches the host's function, u text the 16-bit
  // one.
  EXPECT_EQ(wcslen(L"abc"), 3u);
  EXPECT_EQ(wcslen(u"abcd"), 4u);
  EXPECT_EQ(std::wcstol(L"99999999999", nullptr, 10), 99999999999L);  // the host's 64-bit long
}

TEST(WideString, BoundedCopies) {
  WCHAR out[8];
  std::fill(std::begin(out), std::end(out), u'#');
  // The count includes the terminator, so 4 leaves room for three characters.
  lstrcpynW(out, u"abcdef", 4);
  EXPECT_EQ(std::u16string(out), u"abc");
  EXPECT_EQ(out[4], u'#');

  std::fill(std::begin(out), std::end(out), u'#');
  // wcsncpy fills the rest of its count with zeros: two characters and three zeros make 5, and
  // index 5 keeps its #.
  wcsncpy(out, u"ab", 5);
  EXPECT_EQ(std::u16string(out, 5), std::u16string(u"ab\0\0\0", 5));
  EXPECT_EQ(out[5], u'#');
  wcsncpy(out, u"abcdef", 3);  // not terminated
  // The zero at index 3 is left from the padding above; the last call wrote only three units.
  EXPECT_EQ(std::u16string(out, 4), std::u16string(u"abc\0", 4));

  EXPECT_EQ(lstrlenW(nullptr), 0);
  WCHAR joined[16] = u"ab";
  lstrcatW(joined, u"cd");
  wcscat(joined, u"e");
  EXPECT_EQ(std::u16string(joined), u"abcde");
  EXPECT_EQ(std::u16string(lstrcpyW(joined, u"x")), u"x");
}

TEST(WideString, Searches) {
  const WCHAR* text = u"a=b=c";
  EXPECT_EQ(wcschr(text, u'='), text + 1);
  EXPECT_EQ(wcsrchr(text, u'='), text + 3);
  EXPECT_EQ(wcschr(text, u'\0'), text + 5);
  EXPECT_EQ(wcschr(text, u'x'), nullptr);
  EXPECT_EQ(wcsrchr(text, u'x'), nullptr);
  EXPECT_EQ(wcsstr(text, u"b=c"), text + 2);
  EXPECT_EQ(wcsstr(text, u""), text);
  EXPECT_EQ(wcsstr(text, u"c=d"), nullptr);
  WCHAR editable[] = u"xyz";
  *wcschr(editable, u'y') = u'Y';
  EXPECT_EQ(std::u16string(editable), u"xYz");
}

TEST(WideString, Comparisons) {
  EXPECT_EQ(wcscmp(u"abc", u"abc"), 0);
  EXPECT_LT(wcscmp(u"ab", u"abc"), 0);
  EXPECT_GT(wcscmp(u"\xFFFF", u"a"), 0);  // code units compare unsigned
  EXPECT_EQ(wcsncmp(u"abcX", u"abcY", 3), 0);
  EXPECT_LT(wcsncmp(u"abcX", u"abcY", 4), 0);
  EXPECT_EQ(_wcsicmp(u"NandFlash", u"NANDFLASH"), 0);
  EXPECT_LT(_wcsicmp(u"apple", u"BANANA"), 0);
  // Nine units cover "StoreMgr" and the backslash, so the differing x and y are not compared.
  EXPECT_EQ(_wcsnicmp(u"StoreMgr\\x", u"storemgr\\y", 9), 0);
  EXPECT_EQ(lstrcmpiW(u"\x00C4rger", u"\x00E4RGER"), 0);
  EXPECT_NE(lstrcmpW(u"a", u"A"), 0);
  EXPECT_EQ(lstrcmpW(nullptr, u""), 0);
}

struct CasePair {
  WCHAR upper;
  WCHAR lower;
};

class CaseMapping : public ::testing::TestWithParam<CasePair> {};

TEST_P(CaseMapping, GoesBothWays) {
  EXPECT_EQ(towlower(GetParam().upper), GetParam().lower);
  EXPECT_EQ(towupper(GetParam().lower), GetParam().upper);
}

// The distance between partners varies: 32 for A and a, 1 for 0x0100 and 0x0101, while 0x0178 maps
// down to 0x00FF, so no single offset passes all the rows.
INSTANTIATE_TEST_SUITE_P(Letters, CaseMapping,
                         ::testing::Values(CasePair{u'A', u'a'}, CasePair{u'Z', u'z'}, CasePair{0x00C4, 0x00E4},
                                           CasePair{0x00DE, 0x00FE}, CasePair{0x0178, 0x00FF},
                                           CasePair{0x0100, 0x0101}, CasePair{0x0139, 0x013A},
                                           CasePair{0x017D, 0x017E}, CasePair{0x03A9, 0x03C9},
                                           CasePair{0x042F, 0x044F}, CasePair{0x0401, 0x0451},
                                           CasePair{0xFF21, 0xFF41}));

TEST(WideString, CaseMappingLeavesOthersAlone) {
  // 0x00D7 and 0x00F7 are the multiplication and division signs, 32 apart among the accented
  // letters, so a plain range check would wrongly pair them.
  for (WCHAR c : {u'1', u'[', u'@', WCHAR(0x00D7), WCHAR(0x00F7), WCHAR(0x0130), WCHAR(0x4E2D), WCHAR(0)}) {
    EXPECT_EQ(towlower(c), c);
    EXPECT_EQ(towupper(c), c);
  }
  WCHAR text[] = u"Mixed \x00C4";
  EXPECT_EQ(std::u16string(_wcslwr(text)), u"mixed \x00E4");
  EXPECT_EQ(std::u16string(_wcsupr(text)), u"MIXED \x00C4");
}

}  // namespace
