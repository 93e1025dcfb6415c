/*
 * Moves packets over a socket and cuts or rejoins payloads too big for one. Split only builds byte
 * buffers, header in front, and leaves sending them to its caller, while SendPacket writes a
 * single packet straight from the caller's memory. On the way in, RecvPacket loops over
 * RecvOnePacket until a kind other than kContinued arrives. False means the connection is
 * finished; an unreadable packet still returns true, with kind 0.
 */
#include "protocol/wire.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>

namespace devsim::wire {
namespace {

constexpr std::uint32_t kInvalid = 0;

// Polls with a zero time-out, so it never blocks; a failing poll counts as hung up.
bool PeerHungUp(int fd) {
  pollfd pfd{fd, POLLRDHUP, 0};
  int n;
  do {
    n = poll(&pfd, 1, 0);
  } while (n < 0 && errno == EINTR);
  return n != 0 && (n < 0 || (pfd.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0);
}

}  // namespace

bool SendPacket(int fd, const Header& header, const std::vector<std::uint8_t>& payload) {
  if (payload.size() + sizeof(Header) > kMaxPacket) return false;
  iovec iov[2];
  iov[0].iov_base = const_cast<Header*>(&header);
  iov[0].iov_len = sizeof(Header);
  iov[1].iov_base = const_cast<std::uint8_t*>(payload.data());
  iov[1].iov_len = payload.size();
  msghdr msg{};
  msg.msg_iov = iov;
  // An empty payload leaves only the header to send.
  msg.msg_iovlen = payload.empty() ? 1 : 2;
  for (;;) {
    // MSG_NOSIGNAL turns a vanished peer into an EPIPE error instead of a SIGPIPE that could end
    // the process.
    ssize_t n = sendmsg(fd, &msg, MSG_NOSIGNAL);
    if (n >= 0) return static_cast<std::size_t>(n) == sizeof(Header) + payload.size();
    if (errno != EINTR) return false;
  }
}

std::vector<std::vector<std::uint8_t>> Split(const Header& header, const std::vector<std::uint8_t>& payload) {
  constexpr std::size_t kPart = kMaxPacket - sizeof(Header);
  std::vector<std::vector<std::uint8_t>> packets;
  std::size_t at = 0;
  // Runs at least once, so an empty payload still yields a header-only packet. With 131056 payload
  // bytes per packet, 300000 bytes become 131056, 131056 and 37888; only the last keeps the real
  // kind.
  do {
    const std::size_t n = std::min(kPart, payload.size() - at);
    Header h = header;
    if (at + n < payload.size()) h.kind = kContinued;
    std::vector<std::uint8_t>& packet = packets.emplace_back(sizeof(Header) + n);
    std::memcpy(packet.data(), &h, sizeof(Header));
    if (n) std::memcpy(packet.data() + sizeof(Header), payload.data() + at, n);
    at += n;
  } while (at < payload.size());
  return packets;
}

bool RecvPacket(int fd, Packet& out) {
  if (!RecvOnePacket(fd, out)) return false;
  if (out.header.kind != kContinued) return true;
  std::vector<std::uint8_t> joined;
  while (out.header.kind == kContinued) {
    if (joined.size() + out.payload.size() > kMaxMessage) {
      out = Packet{};
      return true;
    }
    joined.insert(joined.end(), out.payload.begin(), out.payload.end());
    if (!RecvOnePacket(fd, out)) return false;
  }
  if (out.header.kind == kInvalid || joined.size() + out.payload.size() > kMaxMessage) {
    out = Packet{};
    return true;
  }
  // The header left in out is the last packet's, which carries the real kind.
  joined.insert(joined.end(), out.payload.begin(), out.payload.end());
  out.payload = std::move(joined);
  return true;
}

bool RecvOnePacket(int fd, Packet& out) {
  // Plain storage, not a vector: it must outlive the thread's other objects, since static
  // destructors (a program's global objects) may still talk to the server at exit.
  alignas(8) static thread_local std::uint8_t buffer[kMaxPacket];
  ssize_t n;
  do {
    // MSG_TRUNC returns the packet's full length even when the buffer cut it, which exposes
    // oversized packets below.
    n = recv(fd, buffer, sizeof(buffer), MSG_TRUNC);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return false;
  // A packet of no bytes reads like the end of the stream; only a peer that has hung up ends it.
  if (n == 0 && PeerHungUp(fd)) return false;
  if (static_cast<std::size_t>(n) > sizeof(buffer) || static_cast<std::size_t>(n) < sizeof(Header)) {
    out = Packet{};
    out.header.kind = kInvalid;  // malformed: the caller refuses kind 0
    return true;
  }
  std::memcpy(&out.header, buffer, sizeof(Header));
  out.payload.assign(buffer + sizeof(Header), buffer + n);
  return true;
}

}  // namespace devsim::wire
