/*
 * Checks CString's slicing, searching, editing, comparing, formatting and raw buffer access
 * against literal UTF-16 results. Most cases sit at an edge: an index outside the text, a null
 * pointer, an empty search text. Within a test the steps often build on each other, so a later
 * expectation depends on what earlier calls left in the string.
 */
#include <gtest/gtest.h>

#include <string>

#include "classlib/cstring.h"

namespace {

// Copies up to the first terminator, so text behind an embedded null would not be compared.
std::u16string S(const CString& s) { return static_cast<LPCWSTR>(s); }

struct Slice {
  const char* what;
  CString result;
  const char16_t* expected;
};

TEST(CString, SlicesClampTheirArguments) {
  const CString s(u"abcdef");
  // A negative start counts as 0 and keeps its count, so Mid(-1,2) is "ab", not "a".
  const Slice cases[] = {
      {"Mid(2)", s.Mid(2), u"cdef"},      {"Mid(2,2)", s.Mid(2, 2), u"cd"},   {"Mid(-1,2)", s.Mid(-1, 2), u"ab"},
      {"Mid(4,10)", s.Mid(4, 10), u"ef"}, {"Mid(10)", s.Mid(10), u""},        {"Mid(2,-1)", s.Mid(2, -1), u""},
      {"Left(-1)", s.Left(-1), u""},      {"Left(10)", s.Left(10), u"abcdef"}, {"Right(2)", s.Right(2), u"ef"},
      {"Right(10)", s.Right(10), u"abcdef"}};
  for (const Slice& c : cases) EXPECT_EQ(S(c.result), c.expected) << c.what;
}

TEST(CString, Finds) {
  const CString s(u"a=b=c");
  EXPECT_EQ(s.Find(u'='), 1);
  EXPECT_EQ(s.Find(u'=', 2), 3);
  EXPECT_EQ(s.Find(u'z'), -1);
  // A start outside the text is refused, not clamped: 'a' stands at 0 and is still not found.
  EXPECT_EQ(s.Find(u'a', -1), -1);
  EXPECT_EQ(s.Find(u'a', 99), -1);
  EXPECT_EQ(s.Find(u"b=c"), 2);
  EXPECT_EQ(s.Find(u"b=c", 3), -1);
  EXPECT_EQ(s.Find(static_cast<LPCWSTR>(nullptr)), -1);
  EXPECT_EQ(s.ReverseFind(u'='), 3);
  EXPECT_EQ(s.ReverseFind(u'z'), -1);
}

TEST(CString, ReplacesAndRemoves) {
  CString s(u"a,,b");
  // The replacement contains the comma searched for, so the scan has to go on behind the inserted
  // text.
  EXPECT_EQ(s.Replace(u",", u", "), 2);
  EXPECT_EQ(S(s), u"a, , b");
  EXPECT_EQ(s.Remove(u' '), 2);
  EXPECT_EQ(S(s), u"a,,b");
  CString run(u"aaa");
  // Matches do not overlap: the first two letters become "b" and the third stays.
  EXPECT_EQ(run.Replace(u"aa", u"b"), 1);
  EXPECT_EQ(S(run), u"ba");
  EXPECT_EQ(run.Replace(u"", u"x"), 0);
  EXPECT_EQ(run.Replace(u'a', u'c'), 1);
  EXPECT_EQ(S(run), u"bc");
  CString digits(u"10 + 10");
  digits.Replace(u"10", u"a");  // as the 24 Points game turns card values into letters
  EXPECT_EQ(S(digits), u"a + a");
}

TEST(CString, EditsAndCase) {
  CString s(u"  Yes\t\r\n");
  s.TrimLeft().TrimRight();
  EXPECT_EQ(S(s), u"Yes");
  EXPECT_EQ(S(CString(s).MakeLower()), u"yes");
  EXPECT_EQ(S(CString(u"\x00E4x").MakeUpper()), u"\x00C4X");
  EXPECT_EQ(S(CString(u"abc").MakeReverse()), u"cba");
  CString t(u"ace");
  EXPECT_EQ(t.Insert(1, u'b'), 4);
  // An index past the end appends: "abce" becomes "abcefg".
  EXPECT_EQ(t.Insert(99, u"fg"), 6);
  EXPECT_EQ(t.Delete(3, 1), 5);
  // Starts at 0 and takes two: "abcfg" becomes "cfg".
  EXPECT_EQ(t.Delete(-5, 2), 3);
  EXPECT_EQ(S(t), u"cfg");
  t.SetAt(99, u'x');
  EXPECT_EQ(t.GetAt(-1), 0);
  EXPECT_EQ(t[1], u'f');
}

TEST(CString, BuildsAndCompares) {
  CString s = u"a" + CString(u"b") + u'c' + CString(u"d") + u"e";
  EXPECT_EQ(s, u"abcde");
  // The source is the very text being grown.
  s += s;
  EXPECT_EQ(s, CString(u"abcdeabcde"));
  EXPECT_TRUE(CString(nullptr).IsEmpty());
  s = static_cast<LPCWSTR>(nullptr);
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(S(CString(u'x', 3)), u"xxx");
  EXPECT_EQ(S(CString(u"abcdef", 2)), u"ab");

  EXPECT_LT(CString(u"a"), CString(u"ab"));   // a prefix sorts first
  EXPECT_LT(CString(u"A"), CString(u"a"));    // case matters
  EXPECT_GT(CString(u"\xFFFF"), u"a");        // code units compare unsigned
  EXPECT_NE(CString(u"A"), u"a");
  EXPECT_EQ(CString(u"TRUE").CompareNoCase(u"true"), 0);
}

TEST(CString, FormatsWithoutALengthLimit) {
  CString s;
  s.Format(u"%d-%s-%04X", 5, u"x", 0xABu);
  EXPECT_EQ(s, u"5-x-00AB");
  std::u16string big(3000, u'y');
  s.Format(u"%s!", big.c_str());
  EXPECT_EQ(s.GetLength(), 3001);
}

TEST(CString, BuffersSetTheLength) {
  CString s(u"abc");
  EXPECT_EQ(S(s.GetBuffer(0)), u"abc");
  LPWSTR buffer = s.GetBuffer(10);
  // Six units: five letters and the terminator, by which ReleaseBuffer finds the length.
  std::char_traits<char16_t>::copy(buffer, u"hello", 6);
  s.ReleaseBuffer();
  EXPECT_EQ(s, u"hello");
  s.GetBuffer(8);
  s.ReleaseBuffer(3);
  EXPECT_EQ(s, u"hel");
  buffer = s.GetBufferSetLength(2);
  buffer[1] = u'E';
  EXPECT_EQ(s, u"hE");
}

}  // namespace
