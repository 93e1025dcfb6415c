// The framing: payloads larger than one packet go in parts and come back whole; packets that
// cannot be read, down to one of no bytes, come back as kind 0 without ending the stream.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "protocol/wire.h"

namespace devsim::wire {
namespace {

class WireTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds_), 0); }
  void TearDown() override {
    if (sender_.joinable()) sender_.join();
    if (fds_[0] >= 0) close(fds_[0]);
    close(fds_[1]);
  }
  // Sent beside the reader, which the socket's buffer may have to wait for.
  void SendAll(std::vector<std::vector<std::uint8_t>> packets, bool then_hang_up = false) {
    if (sender_.joinable()) sender_.join();
    sender_ = std::thread([this, packets = std::move(packets), then_hang_up] {
      for (const auto& p : packets) send(fds_[0], p.data(), p.size(), MSG_NOSIGNAL);
      if (then_hang_up) shutdown(fds_[0], SHUT_WR);
    });
  }
  int fds_[2] = {-1, -1};
  std::thread sender_;
};

TEST_F(WireTest, LargePayloadsCrossInPartsAndComeBackWhole) {
  for (std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{kMaxPacket - sizeof(Header)},
                           std::size_t{kMaxPacket}, std::size_t{330 * 1024}}) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> payload(size);
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(i * 7);
    auto packets = Split(Header{0x123, 0, 9, 0}, payload);
    EXPECT_EQ(packets.size(), std::max<std::size_t>(1, (size + kMaxPacket - sizeof(Header) - 1) / (kMaxPacket - sizeof(Header))));
    for (const auto& p : packets) EXPECT_LE(p.size(), kMaxPacket);
    // A second packet right behind is not taken for part of the first.
    auto second = Split(Header{0x124, 0, 10, 0}, {1, 2});
    packets.insert(packets.end(), second.begin(), second.end());
    SendAll(packets);
    Packet got;
    ASSERT_TRUE(RecvPacket(fds_[1], got));
    EXPECT_EQ(got.header.kind, 0x123u);
    EXPECT_EQ(got.header.reply_to, 9u);
    EXPECT_EQ(got.payload, payload);
    ASSERT_TRUE(RecvPacket(fds_[1], got));
    EXPECT_EQ(got.header.kind, 0x124u);
    EXPECT_EQ(got.payload, (std::vector<std::uint8_t>{1, 2}));
  }
}

TEST_F(WireTest, UnreadablePacketsComeBackAsKindZeroAndOnlyAHangUpEndsTheStream) {
  // None, fewer bytes than a header, then continuations beyond the limit, which are refused
  // rather than gathered for ever.
  std::vector<std::vector<std::uint8_t>> packets{{}, {1, 2, 3}};
  Header more{kContinued, 0, 1, 0};
  std::vector<std::uint8_t> part(kMaxPacket);
  std::memcpy(part.data(), &more, sizeof more);
  for (std::size_t sent = 0; sent <= kMaxMessage; sent += part.size() - sizeof(Header)) packets.push_back(part);
  SendAll(packets, true);
  Packet got;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(RecvPacket(fds_[1], got)) << i;
    EXPECT_EQ(got.header.kind, 0u) << i;
  }
  int reads = 0;
  while (RecvPacket(fds_[1], got)) ++reads;
  EXPECT_LE(reads, 1);  // what was left of the continuations, then the hang-up
}

}  // namespace
}  // namespace devsim::wire
