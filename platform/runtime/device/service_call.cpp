#include "device/service_call.h"

#include "link/connection.h"
#include "protocol/kinds.h"

namespace ce::device {

DWORD CallService(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply,
                  DWORD no_server) {
  link::Connection* connection = link::Connection::Get();
  if (!connection) return no_server;
  devsim::wire::Packet answer;
  connection->Call(kind, payload, &answer);
  // A request the server did not understand (an area missing from it) is a service that is
  // not there.
  DWORD status = answer.header.kind == devsim::kind::kMalformed ? no_server : answer.header.status;
  if (reply) *reply = std::move(answer);
  return status;
}

}  // namespace ce::device
