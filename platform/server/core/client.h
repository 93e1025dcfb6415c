// One connection to the server: a program after its hello, or the devsim tool.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "protocol/log_ring.h"

namespace devsim::server {

// No deadline: a wait without a time-out.
constexpr std::uint64_t kNoDeadline = std::numeric_limits<std::uint64_t>::max();

// A request of the client whose reply the server holds back: the client waits for it.
struct Blocking {
  std::uint64_t wake_at = kNoDeadline;  // device ms at which the wait ends by itself
  // The wait answers sends from other programs meanwhile (its own send).
  bool handles_sends = false;
  const char* what = "a request";  // for the journal and the tool: "Sleep", "SendMessage", ...
};

struct Client {
  std::uint32_t id = 0;
  int fd = -1;
  pid_t pid = 0;     // host pid of the program, from the socket's credentials at its hello
  std::string name;  // program name, for the journal
  bool greeted = false;
  // Packets the client's socket had no room for yet, sent as it drains: the server never
  // blocks on one client that has stopped reading.
  std::deque<std::vector<std::uint8_t>> outbox;
  std::size_t outbox_bytes = 0;
  bool polls_out = false;  // the server's epoll set asks when it has room again
  bool broken = false;  // to be dropped at the end of this round
  // The program's journal lines that came without a packet (protocol/log_ring.h), and how many
  // packets it has sent (continuations not counted): a line waits for the packets before it.
  LogRing ring;
  std::uint32_t packets_received = 0;

  // What the program is doing, as its idle reports and its waits tell (core/activity.h).
  std::uint32_t last_push = 0;  // seq of the last packet pushed to it
  bool idle = false;            // it said it waits for messages with nothing to do...
  std::uint32_t idle_seen = 0;  // ...having read the pushes up to this one
  std::uint64_t wake_timer = 0;  // the device timer that wakes it for its next timer
  std::map<std::uint32_t, Blocking> waits;  // its requests not answered yet, by seq
  std::uint32_t sends_to_handle = 0;        // sends of other programs pushed, not answered

  // The name the journal shows ("?" before the hello).
  std::string who() const { return name.empty() ? "?" : name; }
};

}  // namespace devsim::server
