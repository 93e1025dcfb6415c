#include "protocol/wire.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>

namespace devsim::wire {

bool SendPacket(int fd, const Header& header, const std::vector<std::uint8_t>& payload) {
  if (payload.size() + sizeof(Header) > kMaxPacket) return false;
  iovec iov[2];
  iov[0].iov_base = const_cast<Header*>(&header);
  iov[0].iov_len = sizeof(Header);
  iov[1].iov_base = const_cast<std::uint8_t*>(payload.data());
  iov[1].iov_len = payload.size();
  msghdr msg{};
  msg.msg_iov = iov;
  msg.msg_iovlen = payload.empty() ? 1 : 2;
  for (;;) {
    ssize_t n = sendmsg(fd, &msg, MSG_NOSIGNAL);
    if (n >= 0) return static_cast<std::size_t>(n) == sizeof(Header) + payload.size();
    if (errno != EINTR) return false;
  }
}

bool RecvPacket(int fd, Packet& out) {
  // Plain storage, not a vector: it must outlive the thread's other objects, since static
  // destructors (a program's global objects) may still talk to the server at exit.
  alignas(8) static thread_local std::uint8_t buffer[kMaxPacket];
  ssize_t n;
  do {
    n = recv(fd, buffer, sizeof(buffer), MSG_TRUNC);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  if (static_cast<std::size_t>(n) > sizeof(buffer) || static_cast<std::size_t>(n) < sizeof(Header)) {
    out = Packet{};
    out.header.kind = 0;  // malformed: the caller refuses kind 0
    return true;
  }
  std::memcpy(&out.header, buffer, sizeof(Header));
  out.payload.assign(buffer + sizeof(Header), buffer + n);
  return true;
}

}  // namespace devsim::wire
