// Following the journal while it grows: whole lines only, from an offset, across writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "client/journal_follower.h"
#include "protocol/paths.h"

namespace {

namespace fs = std::filesystem;
using devsim::client::JournalFollower;

// Gives each test its own temporary root with a state directory but no journal; the first Append
// creates that. The helpers play the server's part, writing and rotating, while the follower under
// test reads.
class JournalFollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "journal-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the string has to be writable and holds the real
    // name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(devsim::paths::StateDir(root_));
  }
  void TearDown() override { fs::remove_all(root_); }
  void Append(const std::string& text) {
    // The stream closes on return, so the text is in the file before the next step of a test looks
    // for it.
    std::ofstream out(devsim::paths::Journal(root_), std::ios::app | std::ios::binary);
    out << text;
  }
  // Collects what is new since the follower's last read; returning true from the callback asks for
  // the next line.
  std::vector<std::string> ReadAll(JournalFollower& f) {
    std::vector<std::string> lines;
    f.ReadAvailable([&](const std::string& l) {
      lines.push_back(l);
      return true;
    });
    return lines;
  }
  // What the server does at a rotation: the file moves aside, the new start is recorded, a new
  // file begins.
  void Rotate() {
    const std::string journal = devsim::paths::Journal(root_);
    // Taken before the rename, while the journal still has its content. JournalSize counts from
    // the very first byte ever written, so it is also the offset at which the new file starts.
    const std::uint64_t start = devsim::client::JournalSize(root_);
    fs::rename(journal, devsim::paths::RotatedJournal(journal));
    std::ofstream(devsim::paths::JournalStart(journal)) << start << "\n";
    std::ofstream(journal, std::ios::binary).flush();
  }
  std::string root_;
};

TEST_F(JournalFollowerTest, HandsOverWholeLinesOnlyAndKeepsItsPlace) {
  // The second line has no newline yet, so it must be held back until the next Append completes
  // it.
  Append("1 a: one\n2 a: tw");
  JournalFollower f(root_);
  EXPECT_EQ(ReadAll(f), std::vector<std::string>{"1 a: one"});
  Append("o\n3 a: three\n");
  EXPECT_EQ(ReadAll(f), (std::vector<std::string>{"2 a: two", "3 a: three"}));
  EXPECT_EQ(ReadAll(f), std::vector<std::string>{});
  EXPECT_EQ(f.offset(), devsim::client::JournalSize(root_));
}

TEST_F(JournalFollowerTest, StartsAtTheGivenOffsetAndStopsAtTheMatch) {
  Append("1 a: old match\n");
  std::uint64_t from = devsim::client::JournalSize(root_);
  Append("2 a: skip\n3 a: match here\n4 a: after\n");
  JournalFollower f(root_, from);
  std::string found;
  // TRUE here means that the callback stopped the reading by returning false. The old match lies
  // before the starting offset and must not be found.
  EXPECT_TRUE(f.ReadAvailable([&](const std::string& l) {
    if (l.find("match") == std::string::npos) return true;
    found = l;
    return false;
  }));
  EXPECT_EQ(found, "3 a: match here");
  // The rest is still there for the next reader call.
  EXPECT_EQ(ReadAll(f), std::vector<std::string>{"4 a: after"});
}

TEST_F(JournalFollowerTest, FollowSeesALineWrittenLaterAndTimesOutWithoutOne) {
  Append("1 a: start\n");
  JournalFollower f(root_, devsim::client::JournalSize(root_));
  // The line may land before or after Follow begins. Both must work, since the starting offset was
  // fixed earlier. The 20 seconds are only an upper limit, as the match ends the wait.
  std::thread writer([this] { Append("2 a: late line\n"); });
  std::string found;
  bool came = f.Follow(
      [&](const std::string& l) {
        if (l.find("late") == std::string::npos) return true;
        found = l;
        return false;
      },
      20000);
  writer.join();
  EXPECT_TRUE(came);
  EXPECT_EQ(found, "2 a: late line");
  // This callback would stop at any line, so FALSE shows that none was left and the 50 ms ran out.
  EXPECT_FALSE(f.Follow([](const std::string&) { return false; }, 50));
}

TEST_F(JournalFollowerTest, WaitsForAJournalThatDoesNotExistYet) {
  JournalFollower f(root_);
  // A missing journal reads as empty, not as an error.
  EXPECT_EQ(ReadAll(f), std::vector<std::string>{});
  std::thread writer([this] { Append("1 a: first\n"); });
  bool came = f.Follow([](const std::string& l) { return l != "1 a: first"; }, 20000);
  writer.join();
  EXPECT_TRUE(came);
}

TEST_F(JournalFollowerTest, OffsetsKeepTheirMeaningAcrossRotations) {
  Append("1 a: one\n2 a: two\n");
  const std::uint64_t at_three = devsim::client::JournalSize(root_);
  Append("3 a: three\n");
  JournalFollower reading(root_);
  EXPECT_EQ(ReadAll(reading), (std::vector<std::string>{"1 a: one", "2 a: two", "3 a: three"}));
  Rotate();
  Append("4 a: four\n");
  const std::uint64_t at_five = devsim::client::JournalSize(root_);
  Append("5 a: five\n");
  // Offsets go on counting through a rotation. Lines one and two take 18 bytes, so at_three is 18;
  // the next two add 11 and 10, which makes at_five 39 although the new file holds only 10 bytes
  // at that moment.
  EXPECT_EQ(at_five, at_three + std::string("3 a: three\n4 a: four\n").size());
  // A reader in the middle of the file when it rotated goes on in the new one.
  EXPECT_EQ(ReadAll(reading), (std::vector<std::string>{"4 a: four", "5 a: five"}));
  // Offsets taken before the rotation read the rotated file first, then the current one.
  struct Case {
    std::uint64_t from;
    std::vector<std::string> lines;
  } cases[] = {
      {0, {"1 a: one", "2 a: two", "3 a: three", "4 a: four", "5 a: five"}},
      {at_three, {"3 a: three", "4 a: four", "5 a: five"}},
      {at_five, {"5 a: five"}},
  };
  for (const Case& c : cases) {
    JournalFollower f(root_, c.from);
    EXPECT_EQ(ReadAll(f), c.lines) << c.from;
  }
  // Rotated away twice, the first lines are gone: reading starts with the oldest kept.
  Rotate();
  Append("6 a: six\n");
  JournalFollower f(root_, 0);
  EXPECT_EQ(ReadAll(f), (std::vector<std::string>{"4 a: four", "5 a: five", "6 a: six"}));
  EXPECT_EQ(f.offset(), devsim::client::JournalSize(root_));
}

TEST_F(JournalFollowerTest, FollowSeesLinesInTheFileThatReplacesARotatedOne) {
  Append("1 a: start\n");
  JournalFollower f(root_, devsim::client::JournalSize(root_));
  // This short wait makes the follower look at the old file first, so that the rotation happens
  // under a reader already in place.
  EXPECT_FALSE(f.Follow([](const std::string&) { return false; }, 10));
  std::thread writer([this] {
    Rotate();
    Append("2 a: after the rotation\n");
  });
  bool came = f.Follow([](const std::string& l) { return l != "2 a: after the rotation"; }, 20000);
  writer.join();
  EXPECT_TRUE(came);
}

}  // namespace
