// An in-process device server and raw clients that speak the wire format, for the window
// area's tests.
#pragma once

#include <ce/window.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <string>

#include "protocol/paths.h"
#include "protocol/protocol.h"
#include "protocol/screen_layout.h"
#include "testing/server_fixture.h"

namespace devsim::server::window::testing {

using server::testing::kPatienceMs;

// A reply or push read into its struct; a packet that does not read fails the test.
template <class T>
T Read(const wire::Packet& packet) {
  T message{};
  EXPECT_TRUE(protocol::Decode(packet, &message)) << "kind 0x" << std::hex << packet.header.kind;
  return message;
}

class RawClient {
 public:
  explicit RawClient(const std::string& root) : fd_(server::testing::ConnectTo(root)) { EXPECT_GE(fd_, 0); }
  ~RawClient() { Close(); }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

  std::uint32_t Hello(const std::string& name, std::uint32_t pid) {
    return Read<protocol::Hello::Reply>(Call(protocol::Hello{pid, name})).client;
  }
  // A request built from its struct, sent as a program sends it.
  template <class R>
  std::uint32_t Send(const R& request) {
    return Send(R::kKind, protocol::Encode(request));
  }
  template <class R>
  wire::Packet Call(const R& request) {
    return WaitReply(Send(request));
  }
  // A request of raw bytes, for what no struct would send.
  std::uint32_t Send(std::uint32_t kind, const wire::Writer& w) {
    wire::Header h{kind, ++seq_, 0, 0};
    EXPECT_TRUE(wire::SendPacket(fd_, h, w.bytes()));
    return seq_;
  }
  wire::Packet WaitReply(std::uint32_t seq) {
    return Take([seq](const wire::Packet& p) { return p.header.reply_to == seq; });
  }
  wire::Packet Call(std::uint32_t kind, const wire::Writer& w) { return WaitReply(Send(kind, w)); }
  // The next packet the server pushed on its own of this kind.
  wire::Packet WaitPush(std::uint32_t kind) { return Take(IsPush{kind}); }
  template <class P>
  void Answer(const wire::Packet& push, const typename P::Answer& answer) {
    wire::Header h{push.header.kind, ++seq_, push.header.seq, 0};
    EXPECT_TRUE(wire::SendPacket(fd_, h, protocol::Encode(answer).bytes()));
  }
  // Says the program waits for messages with nothing to do, having read every push so far.
  void ReportIdle(std::uint64_t timer_due = 0) {
    Call(protocol::Ping{});  // what was pushed before its answer has come by then
    Send(protocol::ProgramIdle{last_push_, timer_due});
  }
  // Drops the pushes of a kind received so far.
  void Forget(std::uint32_t kind) {
    Call(protocol::Ping{});
    std::erase_if(stash_, IsPush{kind});
  }

 private:
  struct IsPush {
    std::uint32_t kind;
    bool operator()(const wire::Packet& p) const { return p.header.reply_to == 0 && p.header.kind == kind; }
  };
  // The first packet that matches, from those put aside or else as it comes; what does not
  // match is put aside for later.
  template <class Match>
  wire::Packet Take(Match match) {
    for (auto it = stash_.begin(); it != stash_.end(); ++it) {
      if (match(*it)) {
        wire::Packet p = std::move(*it);
        stash_.erase(it);
        return p;
      }
    }
    for (;;) {
      wire::Packet p;
      if (!Receive(p)) return p;
      if (match(p)) return p;
      stash_.push_back(std::move(p));
    }
  }
  bool Receive(wire::Packet& p) {
    pollfd pfd{fd_, POLLIN, 0};
    if (poll(&pfd, 1, kPatienceMs) != 1 || !wire::RecvPacket(fd_, p)) {
      ADD_FAILURE() << "no packet from the server";
      p = wire::Packet{};
      return false;
    }
    if (p.header.reply_to == 0 && p.header.seq != 0) last_push_ = p.header.seq;
    return true;
  }

  int fd_ = -1;
  std::uint32_t seq_ = 0;
  std::uint32_t last_push_ = 0;
  std::deque<wire::Packet> stash_;
};

// A device server with every area, its screen file mapped as the programs map it.
class WindowFixture : public server::testing::ServerFixture {
 protected:
  WindowFixture() : ServerFixture(kEveryArea) {}

  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
    if (HasFatalFailure()) return;
    int fd = open(paths::ScreenFile(root_).c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    void* mapped = mmap(nullptr, screen::kFileSize, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    ASSERT_NE(mapped, MAP_FAILED);
    screen_ = static_cast<const std::uint8_t*>(mapped);
    // Once the server answers, its first turn (the task bar) is done.
    RawClient(root_).Call(protocol::Ping{});
  }
  void TearDown() override {
    StopServer();
    if (screen_) munmap(const_cast<std::uint8_t*>(screen_), screen::kFileSize);
    ServerFixture::TearDown();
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

  // One input from the tool, and its answer.
  protocol::ToolInput::Reply ToolInput(RawClient& tool, kind::InputAction action, int x, int y, std::uint32_t vk = 0,
                                       std::uint32_t wait_ms = kind::kForever) {
    return Read<protocol::ToolInput::Reply>(tool.Call(protocol::ToolInput{action, x, y, vk, wait_ms}));
  }
  // The outcome of one input that a program takes within the patience.
  kind::InputOutcome Input(RawClient& tool, kind::InputAction action, int x, int y, std::uint32_t vk = 0) {
    return ToolInput(tool, action, x, y, vk, kPatienceMs).outcome;
  }

  const std::uint8_t* screen_ = nullptr;
};

// In a forked program: a window of a class of its own that `proc` answers for; nullptr when
// the class or the window is refused.
inline HWND ClassWindow(WNDPROC proc, const char16_t* cls, const char16_t* title, DWORD style, int cx, int cy) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = cls;
  if (!RegisterClassW(&wc)) return nullptr;
  return CreateWindowExW(0, cls, title, style, 0, 0, cx, cy, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace devsim::server::window::testing
