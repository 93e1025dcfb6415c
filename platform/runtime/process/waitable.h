// Kernel objects a program can wait on (events, processes); the objects live in the server.
#pragma once

#include <ce/base.h>

#include <cstdint>

#include "kernel/handles.h"
#include "protocol/wire.h"

namespace ce::process {

class WaitableObject : public ce::kernel::KernelObject {
 public:
  // WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED with the last error set.
  virtual DWORD Wait(DWORD milliseconds) = 0;
};

// A wait the server carries out for the object `id` with the request `kind`; the result as for
// WaitableObject::Wait.
DWORD WaitInServer(std::uint32_t kind, std::uint32_t id, DWORD milliseconds);

// One request to the server's event or process area: 0, or the error it gave
// (ERROR_NOT_SUPPORTED without a device server).
DWORD Request(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply);

}  // namespace ce::process
