// The program's connection to the server of its device, made when it is first needed.
//
// A program is single-threaded. While it waits for the reply to one of its requests, packets
// the server sends on its own (posted messages, input, another program's send) keep arriving;
// they go to the event handler, told whether the wait allows dispatching sends (a program
// waiting for its own send, or in a modal loop, answers sends made to it; one blocked in Sleep
// or WaitForSingleObject only queues them).
#pragma once

#include <cstdint>

#include "protocol/log_ring.h"
#include "protocol/wire.h"

namespace ce::link {

enum class WaitMode {
  kQueueOnly,      // queue what arrives, dispatch nothing
  kDispatchSends,  // sends from other programs may be handled right away
};

using EventHandler = void (*)(const devsim::wire::Packet& packet, WaitMode mode);
void SetEventHandler(EventHandler handler);

class Connection {
 public:
  // The connection, made on first use; nullptr when the program runs without a device server
  // (DEVSIM_ROOT unset or no server listening).
  static Connection* Get();

  // Sends a request and waits for its reply. FALSE when the server refused it; a lost server
  // ends the program.
  bool Call(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply,
            WaitMode mode = WaitMode::kQueueOnly);
  // Sends a request that has no reply.
  void Post(std::uint32_t kind, const devsim::wire::Writer& payload);
  // Answers a packet the server sent on its own (a send from another program, an input ack).
  void Answer(const devsim::wire::Packet& request, const devsim::wire::Writer& payload, std::uint32_t status = 0);
  // Waits up to host_timeout_ms (-1: forever) for one packet from the server and hands it to
  // the event handler. FALSE on time-out.
  bool PumpOne(int host_timeout_ms, WaitMode mode);
  // Tells the server that the program waits for messages with nothing to do, its next timer
  // due at `timer_due` (device ms, 0: none), having read what the server pushed so far
  // (protocol/clock.h). Said again only when something changed since.
  void ReportIdle(std::uint64_t timer_due);
  // Journals a program's debug output: through the ring the server made for the connection,
  // else (no ring, no room, a text too long) as a Log packet; either way in order.
  void JournalLine(std::string_view text);

  int fd() const { return fd_; }
  std::uint32_t client_id() const { return client_id_; }

 private:
  Connection() = default;
  bool Connect();
  bool Receive(devsim::wire::Packet& packet);
  void Lost();
  void SendRequest(std::uint32_t kind, std::uint32_t seq, const devsim::wire::Writer& payload);

  int fd_ = -1;
  devsim::LogRing ring_;
  std::uint32_t packets_sent_ = 0;  // what the ring's lines are placed after
  std::uint32_t client_id_ = 0;
  std::uint32_t next_seq_ = 1;
  std::uint32_t last_push_seen_ = 0;  // the seq of the last push read
  // What the last idle report said, and whether the program sent anything since.
  bool reported_ = false;
  bool sent_since_report_ = true;
  std::uint32_t reported_seen_ = 0;
  std::uint64_t reported_due_ = 0;
};

// The device root folder of this program (DEVSIM_ROOT), empty when unset.
const char* DeviceRoot();

}  // namespace ce::link
