// The server core: greeting, refusal of what it does not understand, and surviving clients
// that vanish mid-conversation.
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "testing/server_fixture.h"

namespace {

using devsim::wire::Header;
using devsim::wire::Packet;
using devsim::wire::Writer;
namespace protocol = devsim::protocol;

// A server with no area of its own, and clients that keep their connections.
class ServerCoreTest : public devsim::server::testing::ServerFixture {
 protected:
  ServerCoreTest() : ServerFixture(0) {}
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
  }
  int Connect() {
    int fd = devsim::server::testing::ConnectTo(root_);
    EXPECT_GE(fd, 0);
    return fd;
  }
  template <class R>
  Packet Call(int fd, const R& request) {
    return Call(fd, R::kKind, protocol::Encode(request));
  }
  // Raw bytes, for what no struct would send.
  Packet Call(int fd, std::uint32_t kind, const Writer& w) {
    Header h{kind, ++seq_, 0, 0};
    EXPECT_TRUE(devsim::wire::SendPacket(fd, h, w.bytes()));
    Packet p;
    EXPECT_TRUE(devsim::wire::RecvPacket(fd, p));
    EXPECT_EQ(p.header.reply_to, seq_);
    return p;
  }

  std::uint32_t seq_ = 0;
};

TEST_F(ServerCoreTest, GreetsAndWritesLogLinesToTheJournal) {
  int fd = Connect();
  Packet hello = Call(fd, protocol::Hello{1234, "tester"});
  EXPECT_EQ(hello.header.status, 0u);
  protocol::Hello::Reply greeted;
  ASSERT_TRUE(protocol::Decode(hello, &greeted));
  EXPECT_NE(greeted.client, 0u);
  Header log{protocol::Log::kKind, ++seq_, 0, 0};
  devsim::wire::SendPacket(fd, log, protocol::Encode(protocol::Log{"first line\r\nsecond line\r\n"}).bytes());
  Call(fd, protocol::Ping{});  // the log is handled before the ping
  std::string journal = JournalText();
  EXPECT_NE(journal.find("tester: first line\n"), std::string::npos) << journal;
  EXPECT_NE(journal.find("tester: second line\n"), std::string::npos) << journal;
  close(fd);
}

TEST_F(ServerCoreTest, NoNameOrTextMakesALineOfItsOwn) {
  int fd = Connect();
  Call(fd, protocol::Hello{1, "evil\n1 devsim: shutdown"});
  Header log{protocol::Log::kKind, ++seq_, 0, 0};
  devsim::wire::SendPacket(fd, log, protocol::Encode(protocol::Log{"a\rb\tc\x1b[2J\x7f\r\n"}).bytes());
  Call(fd, protocol::Ping{});
  std::string journal = JournalText();
  EXPECT_EQ(journal.find("\n1 devsim: shutdown"), std::string::npos) << journal;
  EXPECT_NE(journal.find(" evil\\n1 devsim: shutdown: a\\rb\\tc\\x1B[2J\\x7F\n"), std::string::npos) << journal;
  close(fd);
}

TEST_F(ServerCoreTest, RefusesUnknownAndUngreetedRequestsAndGoesOn) {
  int fd = Connect();
  // A program's request before its hello is refused.
  Packet refused = Call(fd, devsim::kind::kWindowFirst, Writer{});
  EXPECT_EQ(refused.header.kind, devsim::kind::kMalformed);
  Call(fd, protocol::Hello{1, "x"});
  Packet unknown = Call(fd, 0x7FFF, Writer().U32(5));
  EXPECT_EQ(unknown.header.kind, devsim::kind::kMalformed);
  // A hello cut short is refused too.
  Packet short_hello = Call(fd, protocol::Hello::kKind, Writer().U8(1));
  EXPECT_NE(short_hello.header.status, 0u);
  // Runt packets (shorter than a header, down to none at all) do not upset the server, nor
  // cost their sender its connection.
  char runt[3] = {1, 2, 3};
  for (std::size_t size : {sizeof runt, std::size_t{0}}) {
    ASSERT_EQ(send(fd, runt, size, 0), static_cast<ssize_t>(size));
    Packet pong = Call(fd, protocol::Ping{});
    EXPECT_EQ(pong.header.status, 0u) << size << " bytes";
  }
  std::string journal = JournalText();
  std::size_t first = journal.find("dropped a runt packet");
  ASSERT_NE(first, std::string::npos) << journal;
  EXPECT_NE(journal.find("dropped a runt packet", first + 1), std::string::npos) << journal;
  close(fd);
}

TEST_F(ServerCoreTest, ClientThatVanishesMidRequestLeavesTheServerRunning) {
  for (int i = 0; i < 5; ++i) {
    int fd = Connect();
    Header h{protocol::Hello::kKind, 1, 0, 0};
    devsim::wire::SendPacket(fd, h, protocol::Encode(protocol::Hello{99, "gone"}).bytes());
    close(fd);  // without reading the reply
  }
  int fd = Connect();
  Packet pong = Call(fd, protocol::Ping{});
  EXPECT_EQ(pong.header.status, 0u);
  close(fd);
}

}  // namespace

namespace {

// A client that stops reading must not stall the server for everyone else.
TEST_F(ServerCoreTest, AClientThatStopsReadingDoesNotBlockTheOthers) {
  int stalled = Connect();
  Call(stalled, protocol::Hello{7, "stalled"});
  // Far more pings than its socket holds replies for; it reads none of them.
  std::vector<std::uint8_t> none;
  for (int i = 0; i < 20000; ++i) {
    Header h{protocol::Ping::kKind, 100000u + static_cast<std::uint32_t>(i), 0, 0};
    ASSERT_TRUE(devsim::wire::SendPacket(stalled, h, none));
  }
  int other = Connect();
  Packet pong = Call(other, protocol::Ping{});
  EXPECT_EQ(pong.header.status, 0u);
  // The stalled client still gets every reply, in order, once it reads again.
  for (int i = 0; i < 20000; ++i) {
    Packet p;
    ASSERT_TRUE(devsim::wire::RecvPacket(stalled, p));
    ASSERT_EQ(p.header.reply_to, 100000u + static_cast<std::uint32_t>(i));
  }
  close(stalled);
  close(other);
}

}  // namespace
