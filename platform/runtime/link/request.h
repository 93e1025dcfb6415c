// A request to the device server from a program, in the platform's terms, with one rule for
// every area:
// - no server (the program runs alone), or one without the request's area: `no_server`, what
//   the call means without a device, which each caller says;
// - refused: the server's status;
// - done, but the reply does not read: ERROR_INVALID_DATA;
// - done: 0, with *reply read.
// A refusal may carry a reply too (a driver's output for a short buffer); *reply gets it when
// it reads.
#pragma once

#include <ce/base.h>

#include <cstdint>
#include <type_traits>

#include "link/connection.h"
#include "protocol/codec.h"

namespace ce::link {

// The server's reply to a request, FALSE when no server handles it.
bool Exchange(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply, WaitMode mode);

template <class R>
DWORD Call(const R& request, typename R::Reply* reply, DWORD no_server, WaitMode mode = WaitMode::kQueueOnly) {
  static_assert(devsim::protocol::kAnswered<R>, "a request without a reply is posted");
  devsim::wire::Packet packet;
  if (!Exchange(R::kKind, devsim::protocol::Encode(request), &packet, mode)) return no_server;
  typename R::Reply read{};
  const bool readable = devsim::protocol::Decode(packet, &read);
  if (readable && reply) *reply = std::move(read);
  if (packet.header.status != 0) return packet.header.status;
  return readable ? ERROR_SUCCESS : ERROR_INVALID_DATA;
}

// Call, with its error as the program's last error: TRUE when done.
template <class R>
bool Ask(const R& request, typename R::Reply* reply, DWORD no_server, WaitMode mode = WaitMode::kQueueOnly) {
  if (DWORD error = Call(request, reply, no_server, mode)) {
    SetLastError(error);
    return false;
  }
  return true;
}

// A request that is never answered; nothing happens without a server.
template <class R>
void Post(const R& request) {
  static_assert(!devsim::protocol::kAnswered<R>, "a request with a reply is called");
  if (Connection* c = Connection::Get()) c->Post(R::kKind, devsim::protocol::Encode(request));
}

// The program's answer to a push P the server sent it.
template <class P>
void Answer(const devsim::wire::Packet& push, const typename P::Answer& answer) {
  if (Connection* c = Connection::Get()) c->Answer(push, devsim::protocol::Encode(answer));
}

}  // namespace ce::link
