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

class JournalFollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "journal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(devsim::paths::StateDir(root_));
  }
  void TearDown() override { fs::remove_all(root_); }
  void Append(const std::string& text) {
    std::ofstream out(devsim::paths::Journal(root_), std::ios::app | std::ios::binary);
    out << text;
  }
  std::vector<std::string> ReadAll(JournalFollower& f) {
    std::vector<std::string> lines;
    f.ReadAvailable([&](const std::string& l) {
      lines.push_back(l);
      return true;
    });
    return lines;
  }
  std::string root_;
};

TEST_F(JournalFollowerTest, HandsOverWholeLinesOnlyAndKeepsItsPlace) {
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
  EXPECT_FALSE(f.Follow([](const std::string&) { return false; }, 50));
}

TEST_F(JournalFollowerTest, WaitsForAJournalThatDoesNotExistYet) {
  JournalFollower f(root_);
  EXPECT_EQ(ReadAll(f), std::vector<std::string>{});
  std::thread writer([this] { Append("1 a: first\n"); });
  bool came = f.Follow([](const std::string& l) { return l != "1 a: first"; }, 20000);
  writer.join();
  EXPECT_TRUE(came);
}

}  // namespace
