// The window system's side of the device connection: the push handler installed and the
// shared screen handed to the raster engine before the first window request goes out.
#pragma once

#include <cstdint>

#include "link/connection.h"
#include "protocol/window_kinds.h"
#include "protocol/wire.h"

namespace ce::win {

// The connection, or nullptr when the program runs without a device server (windows then
// live in the program alone, on the raster engine's private screen).
link::Connection* Link();

// A request to the server; FALSE without a server or when the server refused it (the status
// then goes to SetLastError).
bool Request(std::uint32_t kind, const devsim::wire::Writer& payload, devsim::wire::Packet* reply = nullptr,
             link::WaitMode mode = link::WaitMode::kQueueOnly);

// Tells the viewer that pixels changed.
void ScreenChanged();

// The push handler (push_events.cpp).
void OnPush(const devsim::wire::Packet& packet, link::WaitMode mode);

}  // namespace ce::win
