// Kernel objects a program can wait on (events, processes); the objects live in the server.
#pragma once

#include <ce/base.h>

#include <cstdint>

#include "kernel/handles.h"
#include "link/request.h"

namespace ce::process {

// What a program without a device server gets from the event and process areas.
constexpr DWORD kNoServer = ERROR_NOT_SUPPORTED;

class WaitableObject : public ce::kernel::KernelObject {
 public:
  explicit WaitableObject(std::uint32_t id) : id_(id) {}
  std::uint32_t id() const { return id_; }
  // WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED with the last error set.
  virtual DWORD Wait(DWORD milliseconds) const = 0;

 protected:
  // The server carries out the wait with the request W (EventWait, ProcessWait).
  template <class W>
  DWORD WaitWith(DWORD milliseconds) const {
    typename W::Reply reply;
    // A program that waits handles nothing meanwhile: what arrives is queued for later.
    if (!ce::link::Ask(W{id_, milliseconds}, &reply, kNoServer)) return WAIT_FAILED;
    return reply.result;
  }

 private:
  std::uint32_t id_;
};

}  // namespace ce::process
