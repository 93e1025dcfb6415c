// Each area of the server registers its handlers and module here.
#pragma once

#include "core/server.h"

namespace devsim::server {

void RegisterAreas(Server& server);

}  // namespace devsim::server
