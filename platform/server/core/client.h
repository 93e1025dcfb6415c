// One connection to the server: a program after its hello, or the devsim tool.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace devsim::server {

struct Client {
  std::uint32_t id = 0;
  int fd = -1;
  pid_t pid = 0;     // host pid of the connecting process, from the socket's credentials
  std::string name;  // program name, for the journal
  bool greeted = false;
  // Packets the client's socket had no room for yet, sent as it drains: the server never
  // blocks on one client that has stopped reading.
  std::deque<std::vector<std::uint8_t>> outbox;
  std::size_t outbox_bytes = 0;
  bool broken = false;  // to be dropped at the end of this round

  // The name the journal shows ("?" before the hello).
  std::string who() const { return name.empty() ? "?" : name; }
};

}  // namespace devsim::server
