// Update packages read back entry by entry in the updater's format, and what the format cannot
// hold is refused.
#include "content/update_package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "image_test_support.h"
#include "tool_runner.h"

namespace image::test {
namespace {

// One parsed entry; a folder's data stays empty.
struct Entry {
  bool folder;
  std::u16string name;
  Bytes data;
};

// Parses a package by the updater's rules; stops the test on a malformed one.
std::vector<Entry> ParsePackage(const Bytes& package) {
  std::vector<Entry> entries;
  // 18 characters of two bytes each, low byte first, fill the 36 bytes where the entries begin.
  const std::u16string magic = u"QUELMORA_APPUPDATE";
  EXPECT_GE(package.size(), 36u);
  for (std::size_t i = 0; i < magic.size(); ++i) {
    EXPECT_EQ(package[2 * i] | (package[2 * i + 1] << 8), magic[i]);
  }
  std::size_t at = 36;
  auto unit = [&](std::size_t p) {
    return static_cast<char16_t>(package[p] | (package[p + 1] << 8));
  };
  while (at < package.size()) {
    if (at + 2 > package.size()) {
      ADD_FAILURE() << "truncated entry head";
      break;
    }
    Entry entry;
    // The head is two bytes: the name's length in UTF-16 units, then the folder flag. One byte for
    // the length caps a name at 255 units.
    const std::size_t length = package[at];
    entry.folder = package[at + 1] != 0;
    at += 2;
    // What must still follow is the name and eight UTF-16 digits: for "app", 2 * 3 + 16 = 22
    // bytes.
    if (at + 2 * length + 16 > package.size()) {
      ADD_FAILURE() << "truncated entry name";
      break;
    }
    for (std::size_t i = 0; i < length; ++i) entry.name.push_back(unit(at + 2 * i));
    at += 2 * length;
    std::string digits;
    for (int i = 0; i < 8; ++i) digits += static_cast<char>(unit(at + 2 * i));
    at += 16;
    // The digits are hexadecimal: "00001001" is 4097, the size of big.bin below.
    const std::size_t size = std::stoul(digits, nullptr, 16);
    if (!entry.folder) {
      if (at + size > package.size()) {
        ADD_FAILURE() << "truncated entry data";
        break;
      }
      entry.data.assign(package.begin() + at, package.begin() + at + size);
      at += size;
    } else {
      // A folder has no data, so the next entry starts right after its digits.
      EXPECT_EQ(digits, "00000000");
    }
    entries.push_back(entry);
  }
  return entries;
}

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(UpdatePackage, RoundTripsFoldersAndFilesInOrder) {
  TempDir dir;
  const fs::path source = dir.Path() / "src";
  WriteFile(source / "app" / "a.txt", "0123456789");
  WriteFile(source / "app" / "big.bin", Repeat('x', 4097));
  WriteFile(source / "app" / "sub" / "empty.dat", "");
  // The name is compared below as UTF-16, so the tool must convert the host's spelling and not
  // copy its bytes.
  WriteFile(source / "Zähler.exe", "MZ");
  fs::create_directories(source / "config");
  const fs::path out = dir.Path() / "UPAPP.SRC";

  const ToolRun run = RunTool("mkpackage", {source.string(), out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<Entry> entries = ParsePackage(ReadFile(out));

  std::map<std::u16string, Bytes> files;
  std::vector<std::u16string> folders;
  for (const Entry& entry : entries) {
    // A folder must come before anything inside it.
    const std::size_t slash = entry.name.rfind(u'\\');
    // An entry at the top has no separator and needs no parent; "app\sub\empty.dat" needs
    // "app\sub" to be listed already.
    if (slash != std::u16string::npos) {
      EXPECT_NE(std::find(folders.begin(), folders.end(), entry.name.substr(0, slash)),
                folders.end())
          << std::string(entry.name.begin(), entry.name.end());
    }
    if (entry.folder) {
      folders.push_back(entry.name);
    } else {
      files[entry.name] = entry.data;
    }
  }
  // Comparing vectors checks the order as well as the names; the files, kept in a map, are checked
  // without regard to their order.
  EXPECT_EQ(folders, (std::vector<std::u16string>{u"app", u"app\\sub", u"config"}));
  // The count comes before the lookups because operator[] adds an empty entry for a name that is
  // not there.
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[u"app\\a.txt"], Bytes({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
  EXPECT_EQ(files[u"app\\big.bin"].size(), 4097u);
  EXPECT_TRUE(files[u"app\\sub\\empty.dat"].empty());
  EXPECT_EQ(files[u"Zähler.exe"], Bytes({'M', 'Z'}));

  // The same folder packs to the same bytes.
  const fs::path again = dir.Path() / "again.SRC";
  ASSERT_EQ(RunTool("mkpackage", {source.string(), again.string()}).exitCode, 0);
  EXPECT_EQ(ReadFile(out), ReadFile(again));
}

// The packed folder gets no entry of its own, so with nothing in it no byte follows the 36 of the
// header.
TEST(UpdatePackage, EmptyFolderGivesTheHeaderAlone) {
  TempDir dir;
  fs::create_directories(dir.Path() / "src");
  const fs::path out = dir.Path() / "UPAPP.SRC";
  ASSERT_EQ(RunTool("mkpackage", {(dir.Path() / "src").string(), out.string()}).exitCode, 0);
  EXPECT_EQ(ReadFile(out).size(), 36u);
}

TEST(UpdatePackage, RefusesANameOverTheLimitAndWritesNothing) {
  TempDir dir;
  const fs::path source = dir.Path() / "src";
  // 200 + 1 + 60 characters: the entry's name is its path below the folder.
  WriteFile(source / Repeat('d', 200) / Repeat('f', 60), "x");
  const fs::path out = dir.Path() / "UPAPP.SRC";
  const ToolRun run = RunTool("mkpackage", {source.string(), out.string()});
  EXPECT_NE(run.exitCode, 0);
  // RunTool also gives a nonzero code when the tool cannot be started, so the message is what
  // shows that the name's length was the cause.
  EXPECT_NE(run.errors.find("261 characters"), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(out));
  // A refusal must leave neither the package nor a partial file beside it.
  EXPECT_FALSE(fs::exists(dir.Path() / "UPAPP.SRC.part"));
}

TEST(UpdatePackage, ANameOf255CharactersFits) {
  TempDir dir;
  const fs::path source = dir.Path() / "src";
  // 200 + 1 + 54 = 255 characters, the largest length the one-byte field can hold.
  WriteFile(source / Repeat('d', 200) / Repeat('f', 54), "x");
  const fs::path out = dir.Path() / "UPAPP.SRC";
  ASSERT_EQ(RunTool("mkpackage", {source.string(), out.string()}).exitCode, 0);
  const auto entries = ParsePackage(ReadFile(out));
  // The long folder comes first and its file second, so entries[1] is the one with the full path.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].name.size(), 255u);
}

TEST(UpdatePackage, RefusesDataBeyondEightHexDigits) {
  // 0x100000000 is one more than FFFFFFFF and would need a ninth digit. An empty string from the
  // check means the entry fits; it goes by the size given here, not by a file on disk.
  PackageEntry entry{u"app\\huge.bin", false, 0x100000000ull, "/nonexistent"};
  EXPECT_NE(CheckPackageEntry(entry), "");
  entry.size = 0xFFFFFFFFull;
  EXPECT_EQ(CheckPackageEntry(entry), "");
  TempDir dir;
  std::string error;
  // The writer must refuse the same size by itself, and before an output file appears.
  EXPECT_FALSE(WritePackage({PackageEntry{u"a", false, 0x100000000ull, "/nonexistent"}},
                            dir.Path() / "out", error));
  EXPECT_FALSE(fs::exists(dir.Path() / "out"));
}

TEST(UpdatePackage, RefusesAPackageInsideItsOwnFolderAndMissingFolders) {
  TempDir dir;
  WriteFile(dir.Path() / "src" / "a", "a");
  // Relative to the folder the output is "UPAPP.SRC", which does not begin with "..", so the tool
  // takes it as lying inside.
  EXPECT_NE(RunTool("mkpackage",
                    {(dir.Path() / "src").string(), (dir.Path() / "src" / "UPAPP.SRC").string()})
                .exitCode,
            0);
  EXPECT_NE(RunTool("mkpackage", {(dir.Path() / "missing").string(), (dir.Path() / "out").string()})
                .exitCode,
            0);
  // Wrong usage has its own status, 2, apart from the 1 of a failed run.
  EXPECT_EQ(RunTool("mkpackage", {}).exitCode, 2);
}

}  // namespace
}  // namespace image::test
