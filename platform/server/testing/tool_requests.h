// What the tests send the server as the devsim tool does: a connection of its own, and how
// long a test waits.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "protocol/paths.h"
#include "protocol/wire.h"

namespace devsim::server::testing {

// How long a test waits for what it expects (a reply, a program's end, a journal line).
constexpr int kPatienceMs = 10000;

// A connection to the server of a device root; -1 when none answers.
inline int ConnectTo(const std::string& root) {
  const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string path = paths::Socket(root);
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace devsim::server::testing
