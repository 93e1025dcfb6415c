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

DWORD WaitInServer(std::uint32_t kind, std::uint32_t id, DWORD milliseconds) {
  devsim::wire::Packet reply;
  if (DWORD error = Request(kind, devsim::wire::Writer().U32(id).U32(milliseconds), &reply)) {
    SetLastError(error);
    return WAIT_FAILED;
  }
  devsim::wire::Reader r(reply);
  DWORD result = r.U32();
  if (r.failed()) {
    SetLastError(ERROR_INVALID_DATA);
    return WAIT_FAILED;
  }
  return result;
}

}  // namespace ce::process

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto* object = ce::kernel::LookupHandleAs<ce::process::WaitableObject>(handle);
  if (!object) return WAIT_FAILED;
  return object->Wait(milliseconds);
}
