// The registry area of the server: the store, loaded from the device root and saved back after
// every change, and the requests of the programs and the devsim tool.
#pragma once

#include "core/server.h"

namespace devsim::server::registry {

void RegisterRegistry(Server& server);

}  // namespace devsim::server::registry
