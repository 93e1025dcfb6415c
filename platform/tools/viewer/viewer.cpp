/*
 * Shows a running device's screen in a window until the window is closed or the device goes away.
 * The device is checked before SDL starts, so a wrong root is refused without any window
 * appearing. Each round of the loop takes the waiting desktop events, looks about once a second
 * whether the device is still there, and then lets the window draw. Both ways out of the loop
 * count as success; only a failed start returns kFailed.
 */
#include "viewer/viewer.h"

#include <SDL2/SDL.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "client/screen_file.h"
#include "client/server_control.h"
#include "devsim/command.h"
#include "viewer/desktop_input.h"
#include "viewer/input_sender.h"
#include "viewer/screen_window.h"

namespace devsim::viewer {
namespace {

constexpr Uint32 kFrameMs = 16;  // about 60 pictures a second
constexpr Uint32 kDeviceCheckMs = 1000;

// One variable of the three is enough; one set to an empty string counts as not set.
bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// Signal 0 delivers nothing and only tests whether the process exists. Just ESRCH means gone:
// EPERM comes from a live process of another user. A pid of 0 or less would address process
// groups, so it never counts as gone.
bool ProcessGone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

// The device's server and screen, or FALSE with the reason printed.
bool OpenDevice(const std::string& root, pid_t* server, client::ScreenFile* screen) {
  if (!HasDisplay()) {
    std::fprintf(stderr, "devsim view: no display (DISPLAY is not set); use screencap headless\n");
    return false;
  }
  if (!client::IsRunning(root)) {
    std::fprintf(stderr, "devsim view: no device is running at %s\n", root.c_str());
    return false;
  }
  *server = client::ReadServerPid(root);
  std::string error;
  if (!screen->Open(root, &error)) {
    std::fprintf(stderr, "devsim view: %s\n", error.c_str());
    return false;
  }
  return true;
}

// The desktop's events until none is waiting; FALSE once the window was closed.
bool TakeEvents(ScreenWindow& window, DesktopInput& input) {
  SDL_Event e;
  // Only the first call waits, up to 16 ms, which paces the whole loop; the polls after it empty
  // the queue, so a burst of input is handled before the next drawing.
  for (bool got = SDL_WaitEventTimeout(&e, kFrameMs) != 0; got; got = SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) window.Expose();
    input.Take(e);
  }
  return true;
}

}  // namespace

int RunViewer(const std::string& root) {
  pid_t server = 0;
  client::ScreenFile screen;
  if (!OpenDevice(root, &server, &screen)) return tool::kFailed;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "devsim view: no display: %s\n", SDL_GetError());
    return tool::kFailed;
  }
  ScreenWindow window;
  std::string error;
  if (!window.Open("devsim - " + root, &error)) {
    std::fprintf(stderr, "devsim view: cannot open a window: %s\n", error.c_str());
    return tool::kFailed;
  }
  InputSender sender(root);
  DesktopInput input(sender);
  Uint32 next_check = SDL_GetTicks() + kDeviceCheckMs;
  while (TakeEvents(window, input)) {
    const Uint32 now = SDL_GetTicks();
    // The signed difference survives the wrap of the tick counter: with next_check 0xFFFFFFF0 and
    // now 0x10 it is 32, so the check is due.
    if (static_cast<Sint32>(now - next_check) >= 0) {
      next_check = now + kDeviceCheckMs;
      if (ProcessGone(server) || screen.Replaced()) {
        std::printf("devsim view: the device at %s has shut down\n", root.c_str());
        break;
      }
    }
    window.Show(screen);
  }
  return tool::kOk;
}

}  // namespace devsim::viewer
