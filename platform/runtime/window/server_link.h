// The window system's side of the device connection: the push handler installed and the
// shared screen handed to the raster engine before the first window request goes out.
#pragma once

#include <ce/base.h>

#include <cstdint>

#include "link/connection.h"
#include "link/request.h"
#include "protocol/input.h"
#include "protocol/screen_layout.h"
#include "protocol/window.h"
#include "protocol/wire.h"

namespace ce::win {

// The connection, or nullptr when the program runs without a device server (windows then
// live in the program alone, on the raster engine's private screen).
link::Connection* Link();

// A window request to the server (link::Ask): FALSE, with the last error set, when refused or
// without a server, where no window but the program's own exists.
template <class R>
bool Request(const R& request, typename R::Reply* reply = nullptr, link::WaitMode mode = link::WaitMode::kQueueOnly) {
  Link();
  return link::Ask(request, reply, ERROR_INVALID_WINDOW_HANDLE, mode);
}

// The shared screen's header as the server keeps it, or nullptr without a device; connects first.
const devsim::screen::Header* ScreenHeader();

// Tells the viewer that pixels changed.
void ScreenChanged();

// The push handler (push_events.cpp).
void OnPush(const devsim::wire::Packet& packet, link::WaitMode mode);

}  // namespace ce::win
