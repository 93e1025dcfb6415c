// The process area of the server: the programs it started from device paths, their ends, the
// waits on them and their exit codes; it ends them when the device shuts down.
#pragma once

#include "core/server.h"

namespace devsim::server::process {

void RegisterProcesses(Server& server);

}  // namespace devsim::server::process
