/*
 * Checks how a configuration file is found by name, cut into sections and keys, and turned into
 * strings, integers and rectangles, and how the list splitter behaves. The file tests put a UTF-16
 * file under a temporary device root, build a ConfFile from the bare name and compare its answers
 * with literals. The fallbacks handed to the getters differ from what the stored text would give,
 * so a missed lookup cannot pass for a hit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "shared/conf_file.h"
#include "shared_test_util.h"

namespace shared::testing {
namespace {

using namespace std::string_view_literals;

// GoogleTest builds a new fixture for each test, so `root` is set up anew. Within one test a
// second Read replaces t.conf.
class ConfFileTest : public ::testing::Test {
 protected:
  // Writes "\nandflash\config\t.conf" (its folders in another case) and reads it.
  std::unique_ptr<ConfFile> Read(std::u16string_view text, bool with_mark = true) {
    root.Put("NandFlash/Config/t.conf", Utf16File(text, with_mark));
    return std::make_unique<ConfFile>(u"t");
  }
  // The fallback text makes a miss visible, and the copy into a u16string lets EXPECT_EQ compare
  // characters rather than pointers.
  static std::u16string Get(const ConfFile& f, LPCWSTR section, LPCWSTR key) {
    return static_cast<LPCWSTR>(f.GetString(section, key, u"<default>"));
  }
  ce::testing::TempDeviceRoot root;
};

TEST_F(ConfFileTest, MakesItsPathFromTheName) {
  EXPECT_EQ(ConfData::MakePath(u"main"), u"\\nandflash\\config\\main.conf");
}

struct Lookup {
  // A view keeps the length of the texts with a NUL inside, which are written with the sv suffix;
  // a plain literal would end at that NUL.
  std::u16string_view file;
  const char16_t* section;
  const char16_t* key;
  const char16_t* value;  // what GetString gives; "<default>" when nothing is stored
};

class ConfLookupTest : public ConfFileTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(ConfLookupTest, ReadsTheLinesAsTheFormatSays) {
  auto f = Read(GetParam().file);
  EXPECT_EQ(Get(*f, GetParam().section, GetParam().key), GetParam().value);
}

// The rules these rows pin down: a line counts once an LF ends it, the first "=" splits it, and
// the first of two equal keys wins. An empty key or value counts as absent. A section that appears
// twice is searched in both places, so "n" is found in the second [a]. Spaces go even from inside
// names and values, "a b" becoming "ab", and case matters. A NUL ends the text: "m" behind it is
// lost, "k" before it is not.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfLookupTest,
    ::testing::Values(Lookup{u"[a]\nx = 1 , 2 , 3 , 4\n", u"a", u"x", u"1,2,3,4"},
                      Lookup{u"[a]\nx=1,2,3,4", u"a", u"x", u"<default>"},  // no LF behind it
                      Lookup{u"[a]\nk=first\nk=second\n", u"a", u"k", u"first"},
                      Lookup{u"[a]\nk=\n", u"a", u"k", u"<default>"},
                      Lookup{u"[a]\n=v\n", u"a", u"", u"<default>"},
                      Lookup{u"k=v\n[a]\n", u"a", u"k", u"<default>"},
                      Lookup{u"[a]\np=x=y\n", u"a", u"p", u"x=y"},
                      Lookup{u"[a]\n# k=v\n", u"a", u"k", u"<default>"},
                      Lookup{u"[a]\n//k=v\n", u"a", u"k", u"<default>"},
                      Lookup{u"[a]\n/k=v\n", u"a", u"/k", u"v"},
                      Lookup{u"[a]\nk=1\n[b]\nm=2\n[a]\nn=3\n", u"a", u"n", u"3"},
                      Lookup{u"[a]\nk=1\n[b]\nm=2\n[a]\nn=3\n", u"a", u"m", u"<default>"},
                      Lookup{u"[a]\nk=1\n[b]\nm=2\n[a]\nn=3\n", u"b", u"m", u"2"},
                      Lookup{u"[a]\r\nk=1\r\n", u"a", u"k", u"<default>"},  // CR LF: no section line
                      Lookup{u"[A]\nk=1\n[a]\nk=2\n", u"A", u"k", u"1"},
                      Lookup{u"[A]\nk=1\n[a]\nk=2\n", u"a", u"k", u"2"},
                      Lookup{u"[]\nk=v\n", u"", u"k", u"v"},
                      Lookup{u"[ my section ]\n my key = a b \n", u"mysection", u"mykey", u"ab"},
                      Lookup{u"[a]\nk=\tv\r\n", u"a", u"k", u"\tv\r"},  // tabs and CR stay
                      Lookup{u"[a]\nk=1\n\0\nm=2\n"sv, u"a", u"m", u"<default>"},
                      Lookup{u"[a]\nk=1\n\0\nm=2\n"sv, u"a", u"k", u"1"},
                      Lookup{u"[\n]\nk=v\n", u"", u"k", u"<default>"}));

// Without a mark the "[" is what gets dropped, so "a]" is no section line and k=v belongs to no
// section. With "X" in front, the X is dropped instead and "[a]" survives.
TEST_F(ConfFileTest, TheFirstCodeUnitIsSkippedWhateverItHolds) {
  auto without_mark = Read(u"[a]\nk=v\n", false);
  EXPECT_EQ(Get(*without_mark, u"a", u"k"), u"<default>");
  EXPECT_EQ(Get(*without_mark, u"a]", u"k"), u"<default>");
  auto other_mark = Read(u"X[a]\nk=v\n", false);
  EXPECT_EQ(Get(*other_mark, u"a", u"k"), u"v");
}

// The extra "\n" is a single byte, half a UTF-16 unit, and must not disturb the lines before it.
TEST_F(ConfFileTest, AnOddTrailingByteIsDropped) {
  root.Put("NandFlash/config/t.conf", Utf16File(u"[a]\nk=v\n") + "\n");
  ConfFile f(u"t");
  EXPECT_EQ(Get(f, u"a", u"k"), u"v");
}

TEST_F(ConfFileTest, LongLinesAreReadWhole) {
  std::u16string value(100000, u'z');
  auto f = Read(u"[a]\nk=" + value + u"\n");
  EXPECT_EQ(Get(*f, u"a", u"k"), value);
}

TEST_F(ConfFileTest, AMissingOrEmptyFileSaysSoAndGivesDefaults) {
  {
    // The inner block ends this capture, so the message about the missing file cannot reach the
    // check below that an empty file gives a different one.
    DebugCapture debug;
    ConfFile missing(u"nothere");
    EXPECT_NE(debug.text().find("open file error"), std::string::npos);
    EXPECT_EQ(Get(missing, u"a", u"k"), u"<default>");
    EXPECT_EQ(missing.GetInt(u"a", u"k", 42), 42);
  }
  root.Put("NandFlash/config/empty.conf", "");
  DebugCapture debug;
  ConfFile empty(u"empty");
  EXPECT_NE(debug.text().find("get len error"), std::string::npos);
  EXPECT_EQ(debug.text().find("open file error"), std::string::npos);
  EXPECT_EQ(Get(empty, u"a", u"k"), u"<default>");
}

// The default 42 stands in for a missing key, not for text that is no number: "abc" gives 0.
// Digits are read up to the first other character, so "12px" gives 12, and a number too large for
// an int stops at INT_MAX.
TEST_F(ConfFileTest, IntegersAndFlags) {
  auto f = Read(
      u"[i]\na=Yes\nb=TRUE\nc=1\nd=No\ne=false\nf=0\ng=abc\nh=12px\ni=-5\nj=+7\nk=99999999999\nl=Z\n");
  const std::pair<const char16_t*, int> cases[] = {{u"a", 1}, {u"b", 1},  {u"c", 1},  {u"d", 0},
                                                   {u"e", 0}, {u"f", 0},  {u"g", 0},  {u"h", 12},
                                                   {u"i", -5}, {u"j", 7}, {u"k", INT_MAX}, {u"l", 0},
                                                   {u"missing", 42}};
  for (const auto& [key, value] : cases) {
    EXPECT_EQ(f->GetInt(u"i", key, 42), value) << ce::ToUtf8(key);
  }
  EXPECT_EQ(f->GetInt(u"nosection", u"a", -1), -1);
}

// Empty pieces are skipped before counting, and exactly four must remain: "1,,2,3,4" passes, while
// "1,2,3" and ",,," give the default. Pieces that are not numbers still count, as zeros.
TEST_F(ConfFileTest, Rectangles) {
  auto f = Read(u"[r]\na=1,2,3,4\nb=1,,2,3,4\nc=,1,2,3,4,\nd=1,2,3\ne=1,2,3,4,5\nf=a,b,c,d\ng=-1,2,3,4\nh=,,,\n");
  const RECT def{9, 9, 9, 9};
  struct Case {
    const char16_t* key;
    RECT expected;
  };
  const Case cases[] = {{u"a", {1, 2, 3, 4}}, {u"b", {1, 2, 3, 4}},  {u"c", {1, 2, 3, 4}},
                        {u"d", def},          {u"e", def},           {u"f", {0, 0, 0, 0}},
                        {u"g", {-1, 2, 3, 4}}, {u"h", def},          {u"missing", def}};
  for (const Case& c : cases) {
    RECT r = f->GetRect(u"r", c.key, &def);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
        << ce::ToUtf8(c.key);
  }
  // With no default to fall back on, a malformed rectangle comes out as all zeros.
  RECT none = f->GetRect(u"r", u"d", nullptr);
  EXPECT_EQ((std::vector<LONG>{none.left, none.top, none.right, none.bottom}), (std::vector<LONG>{0, 0, 0, 0}));
}

// Returns the whole list after the split, including pieces that earlier calls left in it.
std::vector<std::u16string> Split(LPCWSTR separator, LPCWSTR text, CStringList& list) {
  SplitString(separator, text, list);
  std::vector<std::u16string> out;
  for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(static_cast<LPCWSTR>(list.GetNext(pos)));
  return out;
}

TEST(SplitString, SkipsEmptyPiecesAndAppends) {
  using Pieces = std::vector<std::u16string>;
  // `c` is used twice on purpose: the second split must add "x" behind "a" and "b:c". The
  // separator is matched as a whole, so "::" leaves the single colon in "b:c" alone, and an empty
  // separator leaves the text in one piece.
  CStringList a, b, c, d;
  EXPECT_EQ(Split(u",", u",a,,b,", a), (Pieces{u"a", u"b"}));
  EXPECT_EQ(Split(u",", u"", b), Pieces{});
  EXPECT_EQ(Split(u"::", u"a::b:c", c), (Pieces{u"a", u"b:c"}));
  EXPECT_EQ(Split(u",", u"x", c), (Pieces{u"a", u"b:c", u"x"}));
  EXPECT_EQ(Split(u"", u"ab", d), (Pieces{u"ab"}));
}

}  // namespace
}  // namespace shared::testing
