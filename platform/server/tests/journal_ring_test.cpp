// Debug output through the journal ring of a program's connection: its lines keep their place
// among the program's packets and those that go by packet, none is lost when the program is
// killed, a line written as the server goes to sleep wakes it, lines that follow a line need
// no wake-up, and no ring outlives its boot.
#include <dirent.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>

#include <ce/file.h>
#include <ce/process.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "protocol/log_ring.h"
#include "testing/server_fixture.h"

namespace {

void Say(const std::string& ascii) {
  const std::u16string text(ascii.begin(), ascii.end());
  OutputDebugStringW(text.c_str());
}

// A request of an area the server lacks: it connects the program, and the server refuses it
// in the journal.
void AskTheMissingEventArea() { CreateEventW(nullptr, FALSE, FALSE, u"nobody serves this"); }

class JournalRingTest : public devsim::server::testing::ServerFixture {
 protected:
  JournalRingTest() : ServerFixture(0) {}
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
  }
  // The journal lines that name the program, its own and the server's about it.
  std::vector<std::string> LinesAbout(const std::string& program) const {
    std::vector<std::string> about;
    for (const std::string& line : JournalLines({program, "devsim"}))
      if (line.find(program) != std::string::npos) about.push_back(line);
    return about;
  }
  // The one program's ring, found in the run folder.
  std::string OnlyRing() const {
    std::string found;
    DIR* dir = opendir(devsim::paths::StateDir(root_).c_str());
    while (dirent* entry = dir ? readdir(dir) : nullptr) {
      const std::string name = entry->d_name;
      if (name.starts_with(devsim::paths::kLogRingPrefix)) found = devsim::paths::StateDir(root_) + "/" + name;
    }
    if (dir) closedir(dir);
    return found;
  }
};

TEST_F(JournalRingTest, LinesKeepTheirPlaceAmongTheProgramsPackets) {
  const std::string too_long(devsim::log_ring::kDataBytes + 100, 'L');
  const std::string report = Finish(Spawn([&] {
    // Each open goes to the journal as a packet of its own, not waited for.
    setenv("DEVSIM_JOURNAL", "verbose", 1);
    AskTheMissingEventArea();
    Say("one\r\n");
    AskTheMissingEventArea();
    Say(too_long);
    Say("three\r\n");
    CreateFileW(u"\\missing.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Say("four\r\n");
    return std::string();
  }, "ringer"));
  EXPECT_EQ(report, "");
  ASSERT_TRUE(WaitForJournal("ringer", "four"));
  std::vector<std::string> about = LinesAbout("ringer");
  ASSERT_FALSE(about.empty());
  const std::string refused = about.front();
  EXPECT_EQ(refused.rfind("devsim: refused request ", 0), 0u) << refused;
  const std::vector<std::string> expected = {
      refused, "ringer: one", refused, "ringer: " + too_long, "ringer: three",
      "ringer: open \\missing.txt for read: error 2", "ringer: four",
  };
  EXPECT_EQ(about, expected);
}

TEST_F(JournalRingTest, AProgramKilledRightAfterItsLinesLosesNone) {
  constexpr int kLines = 300;
  Child victim = Spawn([] {
    AskTheMissingEventArea();
    for (int i = 0; i < kLines; ++i) Say("line " + std::to_string(i) + "\n");
    kill(getpid(), SIGKILL);
    return std::string();
  }, "victim");
  waitpid(victim.pid, nullptr, 0);
  close(victim.report_fd);
  std::vector<std::string> expected;
  for (int i = 0; i < kLines; ++i) expected.push_back("line " + std::to_string(i));
  EXPECT_TRUE(WaitUntil([&] { return Journal("victim").size() >= expected.size(); }));
  EXPECT_EQ(Journal("victim"), expected);
}

TEST_F(JournalRingTest, ALineWrittenAsTheServerSleepsIsJournaledAtOnce) {
  // With nothing due the server sleeps a second at a time; a line it is not woken for waits
  // that long. Each round writes just as the server has said it sleeps.
  const std::string report = Finish(Spawn([this] {
    AskTheMissingEventArea();
    devsim::LogRing ring;
    if (!ring.Open(OnlyRing())) return std::string("no ring");
    std::string late;
    for (int i = 0; i < 20; ++i) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(devsim::server::testing::kPatienceMs);
      while (!ring.ServerSleeping()) {
        if (std::chrono::steady_clock::now() > deadline) return std::string("the server never slept");
        sched_yield();
      }
      const auto written = std::chrono::steady_clock::now();
      const std::string line = "round " + std::to_string(i);
      Say(line + "\n");
      if (!WaitForJournal("sleeper", line)) return line + " never came";
      if (std::chrono::steady_clock::now() - written > std::chrono::milliseconds(500)) late += line + " late; ";
    }
    // They came through the ring, not by packet.
    const int fd = open(OnlyRing().c_str(), O_RDONLY);
    void* base = mmap(nullptr, devsim::log_ring::kFileSize, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (base == MAP_FAILED) return std::string("cannot map the ring");
    if (static_cast<devsim::log_ring::Header*>(base)->head.load() == 0) late += "no line in the ring";
    munmap(base, devsim::log_ring::kFileSize);
    return late;
  }, "sleeper"));
  EXPECT_EQ(report, "");
}

TEST_F(JournalRingTest, LinesThatFollowALineComeWithoutWakingTheServer) {
  // Right after a line the server only naps: the next lines find it not asleep, ring nothing,
  // and still reach the journal at once.
  const std::string report = Finish(Spawn([this] {
    AskTheMissingEventArea();
    devsim::LogRing ring;
    if (!ring.Open(OnlyRing())) return std::string("no ring");
    Say("first\n");
    if (!WaitForJournal("napper", "first")) return std::string("first never came");
    std::string late;
    // A stall of the test longer than the nap may find it asleep now and then, but not always.
    int awake = 0;
    for (int i = 0; i < 5; ++i) {
      if (!ring.ServerSleeping()) ++awake;
      const auto written = std::chrono::steady_clock::now();
      const std::string line = "next " + std::to_string(i);
      Say(line + "\n");
      if (!WaitForJournal("napper", line)) return line + " never came";
      if (std::chrono::steady_clock::now() - written > std::chrono::milliseconds(500)) late += line + " late; ";
    }
    if (awake == 0) late += "the server slept after every line";
    return late;
  }, "napper"));
  EXPECT_EQ(report, "");
}

TEST_F(JournalRingTest, ABootRemovesTheRingsOfTheOneBefore) {
  StopServer();
  const std::string left = devsim::paths::LogRing(root_, 7);
  WriteRootFile(left.substr(root_.size() + 1), "left by a server that crashed");
  StartServer();
  EXPECT_TRUE(OnlyRing().empty()) << OnlyRing();
}

}  // namespace
