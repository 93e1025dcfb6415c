/*
 * Holds the program's one socket to the device server and carries requests, replies, pushed events
 * and log lines over it. A packet with `reply_to` zero is a push and goes to the event handler;
 * any other is matched by sequence number to the request it answers. Handlers may make requests of
 * their own while a Call waits, so replies read by the wrong waiter are stashed for the right one.
 * Log lines go through a shared ring when it has room, and as packets otherwise. Losing the server
 * ends the process.
 */
#include "link/connection.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "debug/debug_output.h"
#include "link/request.h"
#include "protocol/clock.h"
#include "protocol/core.h"
#include "protocol/kinds.h"
#include "protocol/paths.h"
#include "protocol/ready_wait.h"

namespace ce::link {
namespace {

EventHandler g_handler = nullptr;
// Replies that arrived while a nested request was waiting for its own. Made on first use and
// never destroyed, so that global objects of a program may talk to the server before main()
// and after it.
std::map<std::uint32_t, devsim::wire::Packet>& Stashed() {
  static auto* stashed = new std::map<std::uint32_t, devsim::wire::Packet>;
  return *stashed;
}

void SendLogLine(std::string_view text) {
  if (Connection* connection = Connection::Get()) connection->JournalLine(text);
}

}  // namespace

void SetEventHandler(EventHandler handler) { g_handler = handler; }

// Empty when the variable is unset, which Connect takes to mean there is no device.
const char* DeviceRoot() {
  const char* root = std::getenv("DEVSIM_ROOT");
  return root ? root : "";
}

// Connecting is tried once: after a failure each later call returns null without another attempt.
// The descriptor is checked first, so a call made from a handler during the greeting already gets
// the connection.
Connection* Connection::Get() {
  static Connection connection;
  static bool tried = false;
  if (connection.fd_ >= 0) return &connection;
  if (tried) return nullptr;
  tried = true;
  return connection.Connect() ? &connection : nullptr;
}

bool Connection::Connect() {
  std::string root = DeviceRoot();
  if (root.empty()) return false;
  std::string path = devsim::paths::Socket(root);
  sockaddr_un addr{};
  // The path must leave room for its terminating NUL, which the copy below includes.
  if (path.size() >= sizeof(addr.sun_path)) return false;
  // SOCK_SEQPACKET keeps message boundaries, and SOCK_CLOEXEC keeps the socket from programs
  // started by exec.
  int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
    close(fd);
    return false;
  }
  // Set before the greeting, because Call sends and receives through `fd_`; a refused greeting
  // puts it back to -1.
  fd_ = fd;
  devsim::wire::Packet reply;
  const devsim::protocol::Hello hello{static_cast<std::uint32_t>(getpid()), program_invocation_short_name};
  devsim::protocol::Hello::Reply greeted;
  if (!Call(hello.kKind, devsim::protocol::Encode(hello), &reply) || !devsim::protocol::Decode(reply, &greeted)) {
    close(fd_);
    fd_ = -1;
    return false;
  }
  // The ring's path depends on the id the server just gave, and the sink goes in last, once lines
  // have somewhere to go.
  client_id_ = greeted.client;
  ring_.Open(devsim::paths::LogRing(root, client_id_));
  ce::debug::SetJournalSink(SendLogLine);
  return true;
}

// Does not return, so callers need no failure path after it. _exit skips static destructors and
// atexit handlers, which might otherwise try to talk to the server again.
void Connection::Lost() {
  // The device is gone (shut down or crashed): a program has nothing left to run on.
  ce::debug::SetJournalSink(nullptr);
  std::fprintf(stderr, "%s: the device server is gone\n", program_invocation_short_name);
  _exit(1);
}

bool Connection::Receive(devsim::wire::Packet& packet) {
  if (!devsim::wire::RecvPacket(fd_, packet)) Lost();
  // Remembered for ReportIdle, which tells the server the last push this program had seen.
  if (packet.header.reply_to == 0 && packet.header.seq != 0) last_push_seen_ = packet.header.seq;
  return true;
}

void Connection::SendRequest(std::uint32_t kind, std::uint32_t seq, const devsim::wire::Writer& payload) {
  devsim::wire::Header h{kind, seq, 0, 0};
  if (!devsim::wire::SendPacket(fd_, h, payload.bytes())) Lost();
  ++packets_sent_;
  sent_since_report_ = true;
}

void Connection::JournalLine(std::string_view text) {
  // The server takes a drained line for a sign of running, as it takes a packet.
  sent_since_report_ = true;
  if (!ring_.Append(text, packets_sent_)) {
    Post(devsim::protocol::Log::kKind, devsim::protocol::Encode(devsim::protocol::Log{std::string(text)}));
    return;
  }
  // The doorbell: any packet wakes the server, which takes the ring's lines before serving it.
  if (ring_.ServerSleeping()) Post(devsim::protocol::Log::kKind, devsim::protocol::Encode(devsim::protocol::Log{}));
}

void Connection::ReportIdle(std::uint64_t timer_due) {
  // A report is repeated only if something was sent, a new push arrived or the timer's due time
  // changed since the last one.
  if (reported_ && !sent_since_report_ && reported_seen_ == last_push_seen_ && reported_due_ == timer_due) return;
  std::uint32_t seq = next_seq_++;
  // Zero is skipped on wraparound: as a `reply_to` it would mark the answer as a push.
  if (next_seq_ == 0) next_seq_ = 1;
  const devsim::protocol::ProgramIdle idle{last_push_seen_, timer_due};
  SendRequest(idle.kKind, seq, devsim::protocol::Encode(idle));
  reported_ = true;
  // Must follow SendRequest, which sets the flag for the report itself.
  sent_since_report_ = false;
  reported_seen_ = last_push_seen_;
  reported_due_ = timer_due;
}

bool Connection::Call(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply,
                      WaitMode mode) {
  std::uint32_t seq = next_seq_++;
  if (next_seq_ == 0) next_seq_ = 1;
  SendRequest(kind, seq, payload);
  for (;;) {
    // Looked up again on every round, since a handler may have read our reply. Say request 7 waits
    // and a push makes the handler send request 8: if the reply to 7 comes first, the inner Call
    // stashes it, and without this lookup the outer one would wait for it forever.
    auto stashed = Stashed().find(seq);
    devsim::wire::Packet p;
    if (stashed != Stashed().end()) {
      p = std::move(stashed->second);
      Stashed().erase(stashed);
    } else {
      pollfd pfd{fd_, POLLIN, 0};
      devsim::wire::PollReady(&pfd, 1, -1);
      Receive(p);
    }
    if (p.header.reply_to == 0) {
      if (g_handler) g_handler(p, mode);
      continue;
    }
    if (p.header.reply_to != seq) {
      Stashed().emplace(p.header.reply_to, std::move(p));
      continue;
    }
    bool ok = p.header.status == 0 && p.header.kind != devsim::kind::kMalformed;
    // Handed over even when the result is false, so the caller can read the status.
    if (reply) *reply = std::move(p);
    return ok;
  }
}

// Does not wait; a reply, should one come, is stashed by whichever Call or PumpOne reads it.
void Connection::Post(std::uint32_t kind, const devsim::wire::Writer& payload) {
  std::uint32_t seq = next_seq_++;
  if (next_seq_ == 0) next_seq_ = 1;
  SendRequest(kind, seq, payload);
}

void Connection::Answer(const devsim::wire::Packet& request, const devsim::wire::Writer& payload,
                        std::uint32_t status) {
  // Carries sequence number 0 and the request's own number in `reply_to`, so an answer uses up
  // none of ours.
  devsim::wire::Header h{request.header.kind, 0, request.header.seq, status};
  if (!devsim::wire::SendPacket(fd_, h, payload.bytes())) Lost();
  ++packets_sent_;
  sent_since_report_ = true;
}

// Takes at most one packet. True means one was read, even if it was only a reply put in the stash;
// false means none was ready in time or the wait failed.
bool Connection::PumpOne(int host_timeout_ms, WaitMode mode) {
  pollfd pfd{fd_, POLLIN, 0};
  if (devsim::wire::PollReady(&pfd, 1, host_timeout_ms) <= 0) return false;
  devsim::wire::Packet p;
  Receive(p);
  if (p.header.reply_to != 0) {
    // A reply nobody waits for any more; keep it for the request that may still ask.
    Stashed().emplace(p.header.reply_to, std::move(p));
    return true;
  }
  if (g_handler) g_handler(p, mode);
  return true;
}

}  // namespace ce::link
