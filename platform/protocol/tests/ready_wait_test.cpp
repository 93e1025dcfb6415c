// A wait that spins before it sleeps: it sees a packet that comes while it spins or while it
// sleeps, and keeps its time-out whether that is shorter or longer than the spin.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "protocol/ready_wait.h"

namespace devsim::wire {
namespace {

using Clock = std::chrono::steady_clock;

class ReadyWaitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds_), 0); }
  void TearDown() override {
    close(fds_[0]);
    close(fds_[1]);
  }
  int Wait(int timeout_ms) {
    pollfd pfd{fds_[1], POLLIN, 0};
    return PollReady(&pfd, 1, timeout_ms);
  }
  int fds_[2] = {-1, -1};
};

TEST_F(ReadyWaitTest, SeesAPacketThatComesWhileSpinningOrSleeping) {
  for (auto delay : {std::chrono::microseconds(10), std::chrono::microseconds(20000)}) {
    SCOPED_TRACE(delay.count());
    std::thread sender([&] {
      std::this_thread::sleep_for(delay);
      char byte = 1;
      send(fds_[0], &byte, 1, MSG_NOSIGNAL);
    });
    EXPECT_EQ(Wait(-1), 1);
    sender.join();
    char byte = 0;
    EXPECT_EQ(recv(fds_[1], &byte, 1, 0), 1);
  }
}

TEST_F(ReadyWaitTest, KeepsTimeOutsShorterAndLongerThanTheSpin) {
  for (int timeout_ms : {0, 1, 30}) {
    SCOPED_TRACE(timeout_ms);
    const auto start = Clock::now();
    EXPECT_EQ(Wait(timeout_ms), 0);
    const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    EXPECT_GE(waited.count(), timeout_ms * 1000 - 1000);
    EXPECT_LT(waited.count(), timeout_ms * 1000 + 1000 * 1000);
  }
}

TEST_F(ReadyWaitTest, APeerThatHungUpEndsTheWait) {
  shutdown(fds_[0], SHUT_RDWR);
  pollfd pfd{fds_[1], POLLIN, 0};
  EXPECT_EQ(PollReady(&pfd, 1, -1), 1);
  EXPECT_NE(pfd.revents & (POLLHUP | POLLIN), 0);
}

}  // namespace
}  // namespace devsim::wire
