// A program's journal ring, seen through the server's mapping and the program's: lines come out
// whole and in order across the wrap, a line without room is refused, a line waits for the
// packets sent before it, and a ring the program wrote over is not read past its bounds.
#include "protocol/log_ring.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace devsim {
namespace {

class LogRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/log-ring-XXXXXX";
    dir_ = mkdtemp(tmpl);
    path_ = dir_ + "/log-1.ring";
    ASSERT_TRUE(server_.Create(path_));
    ASSERT_TRUE(program_.Open(path_));
  }
  void TearDown() override {
    program_.Close();
    server_.Remove();
    rmdir(dir_.c_str());
  }
  std::vector<std::string> Drain(std::uint32_t received = 0, bool all = false) {
    std::vector<std::string> lines;
    EXPECT_TRUE(server_.Drain(received, all, [&](std::string_view line) { lines.emplace_back(line); }));
    return lines;
  }
  // The ring's header as a third mapping, for what only a misbehaving program would do.
  log_ring::Header* Raw() {
    const int fd = open(path_.c_str(), O_RDWR);
    void* base = mmap(nullptr, log_ring::kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    raw_ = base == MAP_FAILED ? nullptr : base;
    return static_cast<log_ring::Header*>(raw_);
  }
  ~LogRingTest() override {
    if (raw_) munmap(raw_, log_ring::kFileSize);
  }

  std::string dir_, path_;
  LogRing server_, program_;
  void* raw_ = nullptr;
};

TEST_F(LogRingTest, LinesComeOutInOrderOnce) {
  ASSERT_TRUE(program_.Append("first\r\n", 0));
  ASSERT_TRUE(program_.Append("", 0));
  ASSERT_TRUE(program_.Append("second", 0));
  EXPECT_EQ(Drain(), (std::vector<std::string>{"first\r\n", "", "second"}));
  EXPECT_TRUE(Drain().empty());
}

TEST_F(LogRingTest, LinesSurviveTheWrapWhole) {
  // Odd sizes, so that lengths and texts straddle the end of the data in every way.
  std::size_t written = 0;
  for (int i = 0; written < 3 * log_ring::kDataBytes; ++i) {
    std::vector<std::string> batch;
    for (int j = 0; j < 5; ++j) {
      std::string line = std::to_string(i) + ":" + std::to_string(j) + ":";
      line.append(static_cast<std::size_t>(997 + 13 * j), static_cast<char>('a' + (i + j) % 26));
      ASSERT_TRUE(program_.Append(line, 0)) << i;
      written += line.size() + log_ring::kRecordHeaderBytes;
      batch.push_back(std::move(line));
    }
    ASSERT_EQ(Drain(), batch) << i;
  }
}

TEST_F(LogRingTest, ALineWithoutRoomIsRefusedAndTheRingGoesOn) {
  const std::string too_long(log_ring::kDataBytes - log_ring::kRecordHeaderBytes + 1, 'x');
  EXPECT_FALSE(program_.Append(too_long, 0));
  EXPECT_TRUE(program_.Append(too_long.substr(1), 0));  // exactly the whole ring
  EXPECT_FALSE(program_.Append("", 0));                 // full
  EXPECT_EQ(Drain(), std::vector<std::string>{too_long.substr(1)});

  const std::string quarter(log_ring::kDataBytes / 4 - log_ring::kRecordHeaderBytes, 'q');
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(program_.Append(quarter, 0));
  EXPECT_FALSE(program_.Append("one more", 0));
  server_.Drain(0, false, [](std::string_view) {});
  EXPECT_TRUE(program_.Append("one more", 0));
  EXPECT_EQ(Drain(), std::vector<std::string>{"one more"});
}

TEST_F(LogRingTest, ALineWaitsForThePacketsSentBeforeIt) {
  ASSERT_TRUE(program_.Append("before", 3));
  ASSERT_TRUE(program_.Append("after packet 4", 4));
  ASSERT_TRUE(program_.Append("after packet 5", 5));
  EXPECT_EQ(Drain(3), std::vector<std::string>{"before"});
  EXPECT_TRUE(Drain(3).empty());
  EXPECT_EQ(Drain(4), std::vector<std::string>{"after packet 4"});
  // A connection that goes leaves nothing behind.
  EXPECT_EQ(Drain(4, true), std::vector<std::string>{"after packet 5"});
  // The count wraps like the packets do.
  ASSERT_TRUE(program_.Append("after the wrap", 2));
  EXPECT_TRUE(Drain(0xFFFFFFFFu).empty());
  EXPECT_EQ(Drain(2), std::vector<std::string>{"after the wrap"});
}

TEST_F(LogRingTest, ARingWrittenOverIsNotReadPastItsBounds) {
  struct Case {
    const char* what;
    std::uint64_t head_past_tail;
    std::uint32_t length;
  };
  for (const Case& c : {Case{"head beyond the data", log_ring::kDataBytes + 1, 1},
                        Case{"length beyond head", 16, 9},
                        Case{"a piece of a record", 5, 0}}) {
    LogRing server;
    ASSERT_TRUE(server.Create(path_));
    log_ring::Header* header = Raw();
    ASSERT_NE(header, nullptr);
    std::uint8_t* data = reinterpret_cast<std::uint8_t*>(header) + log_ring::kHeaderBytes;
    std::memcpy(data, &c.length, sizeof c.length);
    header->head.store(c.head_past_tail);
    int lines = 0;
    EXPECT_FALSE(server.Drain(0, true, [&](std::string_view) { ++lines; })) << c.what;
    EXPECT_EQ(lines, 0) << c.what;
    // Nor does the program write past them.
    LogRing program;
    ASSERT_TRUE(program.Open(path_));
    if (c.head_past_tail > log_ring::kDataBytes) {
      EXPECT_FALSE(program.Append("x", 0)) << c.what;
    }
    munmap(raw_, log_ring::kFileSize);
    raw_ = nullptr;
    server.Remove();
  }
}

TEST_F(LogRingTest, OpenRefusesWhatIsNotARing) {
  const std::string other = dir_ + "/other";
  const int fd = open(other.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, log_ring::kFileSize), 0);  // the size, but no magic
  close(fd);
  LogRing ring;
  EXPECT_FALSE(ring.Open(other));
  EXPECT_FALSE(ring.Open(dir_ + "/missing"));
  EXPECT_FALSE(ring.Append("x", 0));
  unlink(other.c_str());
}

}  // namespace
}  // namespace devsim
