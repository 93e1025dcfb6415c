// The modules area of the server: whether the platform's own modules and their exports are
// there (the device's settings may leave them out), and a journal line for each use.
#pragma once

#include "core/server.h"

namespace devsim::server::modules {

void RegisterModules(Server& server);

}  // namespace devsim::server::modules
