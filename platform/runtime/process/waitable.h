// Kernel objects a program can wait on (events, processes); the objects live in the server.
#pragma once

#include <ce/base.h>

#include <cstdint>

#include "kernel/handles.h"
#include "protocol/wire.h"

namespace ce::process {

// The server carries out the waits on the object `id` with the request `wait_kind`.
class WaitableObject : public ce::kernel::KernelObject {
 public:
  WaitableObject(std::uint32_t wait_kind, std::uint32_t id) : wait_kind_(wait_kind), id_(id) {}
  std::uint32_t id() const { return id_; }
  // WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED with the last error set.
  DWORD Wait(DWORD milliseconds) const;

 private:
  std::uint32_t wait_kind_;
  std::uint32_t id_;
};

// One request to the server's event or process area: 0, or the error it gave
// (ERROR_NOT_SUPPORTED without a device server).
DWORD Request(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply);

// A request whose reply is one number: 0 with *value set, or the error (ERROR_INVALID_DATA for
// a reply cut short).
DWORD RequestNumber(std::uint32_t kind, const devsim::wire::Writer& payload, DWORD* value);

}  // namespace ce::process
