// What a handler gets: one request of a client, decoded, and the one way to answer it (now,
// refused, or later); and what an answer handler gets for a push the server made.
#pragma once

#include <cstdint>

#include "core/client.h"
#include "protocol/codec.h"

namespace devsim::server {

class Server;

// A request whose reply is sent later (a wait, a send to another program, an input ack).
struct PendingReply {
  std::uint32_t client = 0;
  std::uint32_t seq = 0;
  std::uint32_t kind = 0;
};

// A pending reply to a request of type R: Server::Reply takes only R's reply for it.
template <class R>
struct Deferred : PendingReply {};

// A request being served, whatever its type: who asked, and its refusal.
class ServedCall {
 public:
  ServedCall(Server& server, Client& client, const PendingReply& asked)
      : server_(server), client_(client), asked_(asked) {}
  ServedCall(const ServedCall&) = delete;
  ServedCall& operator=(const ServedCall&) = delete;

  Client& client() const { return client_; }
  // The reply carries only the status (an error code of the platform).
  void Refuse(std::uint32_t status);

 protected:
  void Send(const wire::Writer& payload, std::uint32_t status);

  Server& server_;
  Client& client_;
  PendingReply asked_;
};

template <class R>
class Call : public ServedCall {
 public:
  Call(Server& server, Client& client, const PendingReply& asked, const R& request)
      : ServedCall(server, client, asked), request_(request) {}

  const R& request() const { return request_; }
  void Reply(const typename R::Reply& reply = {}, std::uint32_t status = 0) {
    Send(protocol::Encode(reply), status);
  }
  // For a reply sent later with Server::Reply. A program waits for it meanwhile: `blocking`
  // says how (core/activity.h).
  Deferred<R> Defer(const Blocking& blocking = {}) const;

 private:
  const R& request_;
};

// A program's answer to the push of type P it was sent.
template <class P>
struct Answered {
  Client& client;
  std::uint32_t push = 0;  // the seq of the push
  typename P::Answer answer;
};

}  // namespace devsim::server
