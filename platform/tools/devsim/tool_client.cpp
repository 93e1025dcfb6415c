/*
 * Sends requests one at a time over a local packet socket and blocks until the matching reply
 * arrives. Connect has to succeed before Call, which otherwise returns false at once. The running
 * sequence number ties a reply to its request, and the destructor closes the descriptor.
 */
#include "devsim/tool_client.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "protocol/kinds.h"
#include "protocol/paths.h"

namespace devsim::tool {

ToolClient::~ToolClient() {
  if (fd_ >= 0) close(fd_);
}

bool ToolClient::Connect(const std::string& root, bool quiet) {
  std::string path = paths::Socket(root);
  sockaddr_un addr{};
  // The path needs room for its terminator, which the copy below includes, so a path as long as
  // sun_path is already refused.
  if (path.size() >= sizeof(addr.sun_path)) return false;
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

bool ToolClient::Call(std::uint32_t kind, const wire::Writer& payload, wire::Packet* reply) {
  if (fd_ < 0) return false;
  wire::Header h{kind, ++seq_, 0, 0};
  if (!wire::SendPacket(fd_, h, payload.bytes())) return false;
  for (;;) {
    wire::Packet p;
    if (!wire::RecvPacket(fd_, p)) return false;
    if (p.header.reply_to != seq_) continue;  // the tool takes no unsolicited packets
    // A reply that reports failure is still handed over below, so the caller can inspect it
    // although the result is false.
    bool ok = p.header.status == 0 && p.header.kind != kind::kMalformed;
    if (reply) *reply = std::move(p);
    return ok;
  }
}

}  // namespace devsim::tool
