#include "link/request.h"

#include "protocol/kinds.h"

namespace ce::link {

bool Exchange(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply, WaitMode mode) {
  Connection* c = Connection::Get();
  if (!c) return false;
  c->Call(kind, payload, reply, mode);
  // A request the server did not understand: it has no such area.
  return reply->header.kind != devsim::kind::kMalformed;
}

}  // namespace ce::link
