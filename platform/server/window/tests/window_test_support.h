// An in-process device server and raw clients that speak the wire format, for the window
// area's tests.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <fcntl.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "areas.h"
#include "core/server.h"
#include "protocol/paths.h"
#include "protocol/screen_layout.h"
#include "protocol/window_kinds.h"

namespace devsim::server::window::testing {

// How long a test waits for a packet before it calls the packet missing.
constexpr int kPatienceMs = 10000;

class RawClient {
 public:
  explicit RawClient(const std::string& root) {
    fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = paths::Socket(root);
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  }
  ~RawClient() { Close(); }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

  std::uint32_t Hello(const std::string& name, std::uint32_t pid) {
    wire::Packet p = Call(kind::kHello, wire::Writer().U32(pid).Str8(name));
    wire::Reader r(p);
    return r.U32();
  }
  std::uint32_t Send(std::uint32_t kind, const wire::Writer& w) {
    wire::Header h{kind, ++seq_, 0, 0};
    EXPECT_TRUE(wire::SendPacket(fd_, h, w.bytes()));
    return seq_;
  }
  wire::Packet WaitReply(std::uint32_t seq) {
    for (auto it = stash_.begin(); it != stash_.end(); ++it) {
      if (it->header.reply_to == seq) {
        wire::Packet p = std::move(*it);
        stash_.erase(it);
        return p;
      }
    }
    for (;;) {
      wire::Packet p;
      if (!Read(p)) return p;
      if (p.header.reply_to == seq) return p;
      stash_.push_back(std::move(p));
    }
  }
  wire::Packet Call(std::uint32_t kind, const wire::Writer& w) { return WaitReply(Send(kind, w)); }
  // The next packet the server pushed on its own of this kind.
  wire::Packet WaitPush(std::uint32_t kind) {
    for (auto it = stash_.begin(); it != stash_.end(); ++it) {
      if (it->header.reply_to == 0 && it->header.kind == kind) {
        wire::Packet p = std::move(*it);
        stash_.erase(it);
        return p;
      }
    }
    for (;;) {
      wire::Packet p;
      if (!Read(p)) return p;
      if (p.header.reply_to == 0 && p.header.kind == kind) return p;
      stash_.push_back(std::move(p));
    }
  }
  void Answer(const wire::Packet& push, const wire::Writer& w) {
    wire::Header h{push.header.kind, ++seq_, push.header.seq, 0};
    EXPECT_TRUE(wire::SendPacket(fd_, h, w.bytes()));
  }
  // Drops the pushes of a kind received so far.
  void Forget(std::uint32_t kind) {
    Call(kind::kPing, wire::Writer{});
    std::erase_if(stash_, [&](const wire::Packet& p) { return p.header.reply_to == 0 && p.header.kind == kind; });
  }

 private:
  bool Read(wire::Packet& p) {
    pollfd pfd{fd_, POLLIN, 0};
    if (poll(&pfd, 1, kPatienceMs) != 1 || !wire::RecvPacket(fd_, p)) {
      ADD_FAILURE() << "no packet from the server";
      p = wire::Packet{};
      return false;
    }
    return true;
  }

  int fd_ = -1;
  std::uint32_t seq_ = 0;
  std::deque<wire::Packet> stash_;
};

// A device server with every area, running on its own thread over a temporary root.
class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/devsim-window-XXXXXX";
    root_ = mkdtemp(tmpl);
    server_ = std::make_unique<Server>(root_);
    RegisterAreas(*server_);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    thread_ = std::thread([this] { server_->Run(); });
    int fd = open(paths::ScreenFile(root_).c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    screen_ = static_cast<const std::uint8_t*>(mmap(nullptr, screen::kFileSize, PROT_READ, MAP_SHARED, fd, 0));
    close(fd);
    // Once the server answers, its first turn (the task bar) is done.
    RawClient(root_).Call(kind::kPing, wire::Writer{});
  }
  void TearDown() override {
    RawClient(root_).Call(kind::kShutdown, wire::Writer{});
    thread_.join();
    server_.reset();
    munmap(const_cast<std::uint8_t*>(screen_), screen::kFileSize);
    std::filesystem::remove_all(root_);
  }

  std::uint32_t OwnerAt(int x, int y) const {
    std::uint32_t v;
    std::memcpy(&v, screen_ + screen::kOwnerOffset + (static_cast<std::size_t>(y) * screen::kWidth + x) * 4, 4);
    return v;
  }
  std::uint32_t PixelAt(int x, int y) const {
    std::uint32_t v;
    std::memcpy(&v, screen_ + screen::kPixelsOffset + (static_cast<std::size_t>(y) * screen::kWidth + x) * 4, 4);
    return v;
  }
  std::string JournalText() const {
    std::ifstream in(paths::Journal(root_));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string root_;
  std::unique_ptr<Server> server_;
  std::thread thread_;
  const std::uint8_t* screen_ = nullptr;
};

}  // namespace devsim::server::window::testing
