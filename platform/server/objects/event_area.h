// The named objects area of the server: events shared between programs and the waits on them,
// with time-outs on the device clock.
#pragma once

#include "core/server.h"

namespace devsim::server::objects {

void RegisterEvents(Server& server);

}  // namespace devsim::server::objects
