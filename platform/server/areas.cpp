/*
 * Passes the server to the register function of each area in turn, window first and devices last,
 * so that their requests find a handler.
 */
#include "areas.h"

#include "window/window_area.h"
#include "registry/registry_area.h"
#include "objects/event_area.h"
#include "process/process_area.h"
#include "modules/module_area.h"
#include "devices/devices_area.h"

namespace devsim::server {

void RegisterAreas(Server& server) {
  window::RegisterWindowArea(server);
  registry::RegisterRegistry(server);
  objects::RegisterEvents(server);
  process::RegisterProcesses(server);
  modules::RegisterModules(server);
  devices::RegisterDevices(server);
}

}  // namespace devsim::server
