// The journal file: rotated at its size, with the start of each new file recorded so that no
// byte's place in the whole journal changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/journal.h"
#include "protocol/journal_start.h"
#include "protocol/paths.h"

namespace {

namespace fs = std::filesystem;
using devsim::server::Journal;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The last line of a text, with its newline.
std::string LastLine(const std::string& text) {
  if (text.empty()) return {};
  const std::size_t cut = text.rfind('\n', text.size() - 2);
  return cut == std::string::npos ? text : text.substr(cut + 1);
}

TEST(JournalFile, RotatesAtItsSizeAndRecordsWhereTheNewFileStarts) {
  std::string folder = (fs::temp_directory_path() / "journal-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string path = folder + "/journal.log";
  const std::string rotated_path = devsim::paths::RotatedJournal(path);
  Journal journal;
  journal.SetRotationBytes(300);
  ASSERT_TRUE(journal.Open(path));
  std::uint64_t length = 0;  // of the whole journal, as its readers count it
  int rotations = 0;
  for (int i = 0; i < 60; ++i) {
    const std::uint64_t start_before = devsim::JournalStartOf(path);
    journal.Write("test", "line " + std::to_string(i));
    const std::string current = Read(path);
    const std::uint64_t start = devsim::JournalStartOf(path);
    rotations += start != start_before;
    // The new line ends the current file, or the rotated one when this write rotated it.
    const std::string line = current.empty() ? LastLine(Read(rotated_path)) : LastLine(current);
    ASSERT_NE(line.find(" test: line " + std::to_string(i) + "\n"), std::string::npos) << i;
    length += line.size();
    EXPECT_EQ(start + current.size(), length) << i;
    EXPECT_LT(current.size(), 300u) << i;
    if (start != start_before) {
      EXPECT_EQ(start, start_before + Read(rotated_path).size()) << i;
    }
  }
  EXPECT_GE(rotations, 3);
  // A journal opened again goes on where it was.
  Journal again;
  again.SetRotationBytes(300);
  ASSERT_TRUE(again.Open(path));
  again.Write("test", "after");
  EXPECT_EQ(devsim::JournalStartOf(path) + Read(path).size(), length + LastLine(Read(path)).size());
  fs::remove_all(folder);
}

}  // namespace
