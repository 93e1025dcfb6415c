#include "areas.h"

namespace devsim::server {

void RegisterAreas(Server& server) {
  (void)server;
}

}  // namespace devsim::server
