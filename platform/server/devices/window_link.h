// Where the services meet the window area: the input the services take before it is routed
// (the calibration screen, the wake-up from suspend) and the screen the calibration borrows.
#pragma once

#include <cstdint>
#include <functional>

#include "core/server.h"
#include "devices/device_input.h"

namespace devsim::server::devices {

class DevicesArea;

// The window area asks this before it routes an input event; TRUE: a service took the event
// and no window gets it. FALSE when the server has no devices area.
bool FilterInput(Server& server, const DeviceInput& input);
// The same for an input message (WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_KEYDOWN,
// WM_KEYUP) at a screen point or with a virtual key; other messages are never taken.
bool FilterInputMessage(Server& server, std::uint32_t message, int x, int y, std::uint32_t vk);

// The window area's side: held, no window owns a pixel (nobody draws); given back, the owner
// map is made again and every visible window is repainted. Installed by the window area, and
// taken away (an empty holder) when it goes.
using ScreenHolder = std::function<void(bool held)>;
void SetScreenHolder(Server& server, ScreenHolder holder);

// Called by the devices area as it comes and goes.
void InstallInputFilter(Server& server, DevicesArea& area);
void RemoveInputFilter(Server& server);
// taken: nobody else draws on the screen; given back: every window is repainted.
void SetScreenTaken(Server& server, bool taken);

}  // namespace devsim::server::devices
