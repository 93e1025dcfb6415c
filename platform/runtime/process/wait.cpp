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

DWORD RequestNumber(std::uint32_t kind, const devsim::wire::Writer& payload, DWORD* value) {
  devsim::wire::Packet reply;
  if (DWORD error = Request(kind, payload, &reply)) return error;
  devsim::wire::Reader r(reply);
  DWORD number = r.U32();
  if (r.failed()) return ERROR_INVALID_DATA;
  *value = number;
  return 0;
}

DWORD WaitableObject::Wait(DWORD milliseconds) const {
  DWORD result = WAIT_FAILED;
  if (DWORD error = RequestNumber(wait_kind_, devsim::wire::Writer().U32(id_).U32(milliseconds), &result)) {
    SetLastError(error);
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
