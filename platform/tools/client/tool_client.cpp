/*
 * Carries requests to a device server over a Unix socket and picks out the reply that belongs to
 * each. Connect has to succeed first; an exchange on a closed client fails as kGone. Call, in the
 * header, encodes the request, has Exchange send it and wait, then decodes the packet. Each
 * exchange resets the failure and status that Describe puts into words, so read them before the
 * next request.
 */
#include "client/tool_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "protocol/kinds.h"
#include "protocol/paths.h"
#include "protocol/ready_wait.h"

namespace devsim::tool {

ToolClient::~ToolClient() { Close(); }

void ToolClient::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool ToolClient::Connect(const std::string& root, bool quiet) {
  Close();
  std::string path = paths::Socket(root);
  sockaddr_un addr{};
  // The path needs room for its terminating zero as well, so a length equal to the array's size is
  // already too long.
  if (path.size() >= sizeof(addr.sun_path)) {
    if (!quiet) std::fprintf(stderr, "devsim: the device root's path is too long: %s\n", root.c_str());
    return false;
  }
  fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  if (connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
    if (!quiet) std::fprintf(stderr, "devsim: no device is running at %s\n", root.c_str());
    close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

bool ToolClient::Exchange(std::uint32_t kind, const wire::Writer& payload, wire::Packet* reply, int timeout_ms) {
  failure_ = Failure::kGone;
  status_ = 0;
  if (fd_ < 0) return false;
  wire::Header h{kind, ++seq_, 0, 0};
  // When the counter wraps from 0xFFFFFFFF to 0, the request goes out as 1, so a packet with
  // reply_to 0 is not taken for its answer.
  if (seq_ == 0) h.seq = ++seq_;
  if (!wire::SendPacket(fd_, h, payload.bytes())) return false;
  using Clock = std::chrono::steady_clock;
  // The deadline is fixed once, so interrupted polls and packets for other requests do not extend
  // the wait.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
  for (;;) {
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      // Past the deadline the poll still runs with 0 ms, so a reply that is already queued is
      // taken.
      wait_ms = left > 0 ? static_cast<int>(left) : 0;
    }
    pollfd pfd{fd_, POLLIN, 0};
    int n = wire::PollReady(&pfd, 1, wait_ms);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      failure_ = Failure::kTimedOut;
      return false;
    }
    wire::Packet p;
    if (!wire::RecvPacket(fd_, p)) return false;
    // Late replies to requests that timed out, and anything unsolicited, are not ours.
    if (p.header.reply_to != h.seq) continue;
    bool ok = p.header.status == 0 && p.header.kind != kind::kMalformed;
    failure_ = ok ? Failure::kNone : p.header.kind == kind::kMalformed ? Failure::kUnknownRequest : Failure::kRefused;
    status_ = p.header.status;
    if (reply) *reply = std::move(p);
    return ok;
  }
}

int AnswerTimeout(std::uint32_t server_timeout_ms) {
  if (server_timeout_ms == kind::kForever) return -1;
  // The extra 2000 ms let the server's own time-out answer arrive first: 5000 gives 7000. The cap
  // keeps the sum within an int.
  return static_cast<int>(std::min(server_timeout_ms, 0x7FFF0000u)) + 2000;
}

std::string Describe(const ToolClient& client) {
  switch (client.last_failure()) {
    case ToolClient::Failure::kNone: return "done";
    case ToolClient::Failure::kRefused: return "refused (status " + std::to_string(client.last_status()) + ")";
    case ToolClient::Failure::kUnknownRequest: return "the device's server does not handle this request";
    case ToolClient::Failure::kTimedOut: return "no answer in time";
    case ToolClient::Failure::kMalformed: return "the server's answer was malformed";
    case ToolClient::Failure::kGone: break;
  }
  return "the device server is gone";
}

}  // namespace devsim::tool
