// One request to the device's simulated services, with the outcome in the platform's terms.
#pragma once

#include <ce/base.h>

#include <cstdint>

#include "protocol/wire.h"

namespace ce::device {

// Sends the request and waits for the reply. Returns the reply's status: 0 on success, else
// the error the service gave; without a device server, `no_server` (the reply stays empty).
DWORD CallService(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply,
                  DWORD no_server);

}  // namespace ce::device
