#include <ce/process.h>

#include "link/connection.h"
#include "process/waitable.h"

namespace ce::process {

DWORD Request(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply) {
  ce::link::Connection* c = ce::link::Connection::Get();
  if (!c) return ERROR_NOT_SUPPORTED;
  devsim::wire::Packet p;
  // A program that waits handles nothing meanwhile: what arrives is queued for later.
  if (c->Call(kind, payload, &p, ce::link::WaitMode::kQueueOnly)) {
    if (reply) *reply = std::move(p);
    return 0;
  }
  return p.header.status != 0 ? p.header.status : ERROR_INVALID_PARAMETER;
}

}  // namespace ce::process

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto* object = ce::kernel::LookupHandleAs<ce::process::WaitableObject>(handle);
  if (!object) return WAIT_FAILED;
  return object->Wait(milliseconds);
}
