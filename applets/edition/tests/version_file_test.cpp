// The version file's shapes: the two lines between the markers, what makes a line, and what
// leaves the values as they were.
#include "page/version_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/utf16_text.h"

namespace {

constexpr char16_t kCrLf[] = u"\r\n";

// With mark false the result lacks the leading FF FE, which gives the refusal case a file that is
// otherwise well formed.
std::vector<BYTE> Utf16(const std::u16string& text, bool mark = true) {
  if (mark) return image::Utf16leWithBom(text);
  std::vector<BYTE> bytes;
  image::AppendUtf16le(bytes, text);
  return bytes;
}

// Only the opening marker gets a line end here; inner brings its own. Block(u"P\r\nV") therefore
// runs V straight into the closing marker, leaving the second line unfinished.
std::u16string Block(const std::u16string& inner) { return u"edition" + std::u16string(kCrLf) + inner + u"edition"; }

struct Parsed {
  bool found;
  std::u16string product, version;
  bool operator==(const Parsed&) const = default;
};

// googletest finds this by argument-dependent lookup when a comparison fails. Each UTF-16 unit is
// narrowed to a char, so text outside ASCII prints garbled although the comparison itself stays
// exact.
void PrintTo(const Parsed& p, std::ostream* os) {
  *os << (p.found ? "found" : "not found") << " [" << std::string(p.product.begin(), p.product.end()) << "] ["
      << std::string(p.version.begin(), p.version.end()) << "]";
}

// Both strings start with recognisable old texts, so a parse that leaves them alone can be told
// from one that empties them.
Parsed Parse(const std::vector<BYTE>& bytes) {
  CString product = u"old product", version = u"old version";
  const bool found = ParseVersionFile(bytes.data(), bytes.size(), &product, &version);
  return Parsed{found, std::u16string(static_cast<LPCWSTR>(product)), std::u16string(static_cast<LPCWSTR>(version))};
}

const Parsed kUnchanged{false, u"old product", u"old version"};

// The closing marker is the first "edition" after the opening one, even inside a line: "P\r\nmy
// edition" leaves "my " without a line end, so the version is empty. In "edition\redition" the
// opening marker covers units 0 to 6 and the two skipped units are 7 and 8, but the next marker
// already starts at 8; the length between them would be -1 and must count as empty.
TEST(VersionFileTest, ShapesOfTheFile) {
  struct Case {
    const char* name;
    std::vector<BYTE> file;
    Parsed expected;
  } cases[] = {
      {"two lines", Utf16(Block(u"QM-N4300\r\nV2.1\r\n")), {true, u"QM-N4300", u"V2.1"}},
      {"text around the markers", Utf16(u"head\r\n" + Block(u"P\r\nV\r\n") + u"\r\ntail"), {true, u"P", u"V"}},
      {"second line without its line end", Utf16(Block(u"P\r\nV")), {true, u"P", u""}},
      {"one line", Utf16(Block(u"P\r\n")), {true, u"P", u""}},
      {"no line end at all", Utf16(Block(u"P")), {true, u"", u""}},
      {"six lines", Utf16(Block(u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n")), {true, u"1", u"2"}},
      {"the marker inside the second line", Utf16(Block(u"P\r\nmy edition\r\n")), {true, u"P", u""}},
      {"the marker inside the first line", Utf16(Block(u"an edition\r\nV\r\n")), {true, u"", u""}},
      {"two skipped characters of any kind", Utf16(u"editionXYP\r\nV\r\nedition"), {true, u"P", u"V"}},
      {"markers side by side", Utf16(u"editionedition"), {true, u"", u""}},
      {"markers overlapping the skipped characters", Utf16(u"edition\redition\r\n"), {true, u"", u""}},
      {"an odd last byte", [] {
         auto b = Utf16(Block(u"P\r\nV\r\n"));
         // Half a UTF-16 unit at the end must not disturb the values before it.
         b.push_back(0x41);
         return b;
       }(), {true, u"P", u"V"}},
      {"a capital marker", Utf16(u"Edition\r\nP\r\nV\r\nEdition"), kUnchanged},
      {"one marker", Utf16(u"edition\r\nP\r\nV\r\n"), kUnchanged},
      {"no byte-order mark", Utf16(Block(u"P\r\nV\r\n"), false), kUnchanged},
      {"a big-endian mark", [] {
         auto b = Utf16(Block(u"P\r\nV\r\n"));
         // Only the mark is changed and the text stays little-endian, so the refusal comes from
         // the mark alone.
         b[0] = 0xFE;
         b[1] = 0xFF;
         return b;
       }(), kUnchanged},
      {"the mark alone", {0xFF, 0xFE}, kUnchanged},
      {"one byte", {0xFF}, kUnchanged},
      {"empty", {}, kUnchanged},
  };
  // EXPECT_EQ carries on after a failure, so one run reports every broken shape by name.
  for (const Case& c : cases) EXPECT_EQ(Parse(c.file), c.expected) << c.name;
}

TEST(VersionFileTest, TextOutsideAsciiPassesUnchanged) {
  EXPECT_EQ(Parse(Utf16(Block(u"导航\r\nÜ\r\n"))), (Parsed{true, u"导航", u"Ü"}));
}

}  // namespace
