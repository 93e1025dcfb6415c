/*
 * Joins the window area and the devices area through one table entry per server, so either can
 * call across while the other is absent. Input goes one way, to the area's TakeInput; news that
 * the screen is taken or given back goes the other way, to the installed holder. An entry is kept
 * while at least one of the two sides is set.
 */
#include "devices/window_link.h"

#include <ce/window.h>

#include <map>

#include "devices/devices_area.h"

namespace devsim::server::devices {
namespace {

struct Link {
  DevicesArea* area = nullptr;
  ScreenHolder holder;
};

// One entry per running server; each is used from its server's own thread only.
std::map<Server*, Link>& Links() {
  static std::map<Server*, Link> links;
  return links;
}

}  // namespace

// Looks up with find, since indexing would leave an empty entry behind for a server that has no
// devices area.
bool FilterInput(Server& server, const DeviceInput& input) {
  auto it = Links().find(&server);
  return it != Links().end() && it->second.area && it->second.area->TakeInput(input);
}

bool FilterInputMessage(Server& server, std::uint32_t message, int x, int y, std::uint32_t vk) {
  DeviceInput input{InputKind::kPenDown, x, y, vk};
  switch (message) {
    case WM_LBUTTONDOWN: input.kind = InputKind::kPenDown; break;
    case WM_MOUSEMOVE: input.kind = InputKind::kPenMove; break;
    case WM_LBUTTONUP: input.kind = InputKind::kPenUp; break;
    case WM_KEYDOWN: input.kind = InputKind::kKeyDown; break;
    case WM_KEYUP: input.kind = InputKind::kKeyUp; break;
    default: return false;
  }
  return FilterInput(server, input);
}

void SetScreenHolder(Server& server, ScreenHolder holder) {
  Link& link = Links()[&server];
  link.holder = std::move(holder);
  // The two sides may go in either order. The last one out erases the entry, and the reference
  // above is dead from then on.
  if (!link.holder && !link.area) Links().erase(&server);
}

void InstallInputFilter(Server& server, DevicesArea& area) { Links()[&server].area = &area; }

void RemoveInputFilter(Server& server) {
  Link& link = Links()[&server];
  link.area = nullptr;
  if (!link.holder) Links().erase(&server);
}

void SetScreenTaken(Server& server, bool taken) {
  auto it = Links().find(&server);
  if (it != Links().end() && it->second.holder) it->second.holder(taken);
}

}  // namespace devsim::server::devices
