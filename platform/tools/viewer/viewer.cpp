#include "viewer/viewer.h"

#include <SDL2/SDL.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "client/screen_file.h"
#include "client/server_control.h"
#include "devsim/command.h"
#include "viewer/input_sender.h"

namespace devsim::viewer {
namespace {

constexpr Uint32 kFrameMs = 16;  // about 60 pictures a second
constexpr Uint32 kDeviceCheckMs = 1000;

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// The hardware keys on a desktop keyboard; 0 for every other key.
std::uint32_t HardwareKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_d: return 0x44;
    case SDLK_m: return 0x4D;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 0x0D;
    case SDLK_ESCAPE: return 0x1B;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    default: return 0;
  }
}

int Clamp(int v, int hi) { return std::clamp(v, 0, hi - 1); }

bool ProcessGone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

struct SdlSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  ~SdlSession() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    // No SDL_Quit: it unloads the display libraries, whose memory then reads as leaked in
    // sanitized builds; the process ends right after anyway.
  }
};

}  // namespace

int RunViewer(const std::string& root) {
  using tool::kFailed;
  if (!HasDisplay()) {
    std::fprintf(stderr, "devsim view: no display (DISPLAY is not set); use screencap headless\n");
    return kFailed;
  }
  if (!client::IsRunning(root)) {
    std::fprintf(stderr, "devsim view: no device is running at %s\n", root.c_str());
    return kFailed;
  }
  pid_t server = client::ReadServerPid(root);
  client::ScreenFile screen;
  std::string error;
  if (!screen.Open(root, &error)) {
    std::fprintf(stderr, "devsim view: %s\n", error.c_str());
    return kFailed;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "devsim view: no display: %s\n", SDL_GetError());
    return kFailed;
  }
  SdlSession sdl;
  std::string title = "devsim - " + root;
  sdl.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen::kWidth,
                                screen::kHeight, 0);
  if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
  if (sdl.renderer) {
    SDL_RenderSetLogicalSize(sdl.renderer, screen::kWidth, screen::kHeight);
    sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    screen::kWidth, screen::kHeight);
  }
  if (!sdl.texture) {
    std::fprintf(stderr, "devsim view: cannot open a window: %s\n", SDL_GetError());
    return kFailed;
  }

  auto input = std::make_unique<InputSender>(root);
  bool pen_down = false;
  int pen_x = 0, pen_y = 0;
  auto pen = [&](kind::InputAction action, int x, int y) {
    pen_x = Clamp(x, screen::kWidth);
    pen_y = Clamp(y, screen::kHeight);
    input->Pen(action, pen_x, pen_y);
  };
  bool redraw = true;
  std::uint32_t shown_frame = 0;
  bool shown_lit = false;
  Uint32 next_check = SDL_GetTicks() + kDeviceCheckMs;
  for (bool running = true; running;) {
    SDL_Event e;
    bool got = SDL_WaitEventTimeout(&e, kFrameMs) != 0;
    while (got) {
      switch (e.type) {
        case SDL_QUIT: running = false; break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && !pen_down) {
            pen_down = true;
            SDL_CaptureMouse(SDL_TRUE);
            pen(kind::InputAction::kPress, e.button.x, e.button.y);
          }
          break;
        case SDL_MOUSEMOTION:
          if (pen_down) pen(kind::InputAction::kMove, e.motion.x, e.motion.y);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && pen_down) {
            pen_down = false;
            SDL_CaptureMouse(SDL_FALSE);
            pen(kind::InputAction::kRelease, e.button.x, e.button.y);
          }
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          // A held key repeats as a held hardware key does.
          if (std::uint32_t key = HardwareKey(e.key.keysym.sym))
            input->Key(e.type == SDL_KEYDOWN ? kind::InputAction::kKeyDown : kind::InputAction::kKeyUp, key);
          break;
        default: break;
      }
      got = SDL_PollEvent(&e) != 0;
    }

    Uint32 now = SDL_GetTicks();
    if (static_cast<Sint32>(now - next_check) >= 0) {
      next_check = now + kDeviceCheckMs;
      if (ProcessGone(server) || screen.Replaced()) {
        std::printf("devsim view: the device at %s has shut down\n", root.c_str());
        break;
      }
    }
    std::uint32_t frame = screen.frame();
    bool lit = screen.backlight_on();
    if (!redraw && frame == shown_frame && lit == shown_lit) continue;
    shown_frame = frame;
    shown_lit = lit;
    redraw = false;
    void* dest = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(sdl.texture, nullptr, &dest, &pitch) != 0) continue;
    for (int y = 0; y < screen::kHeight; ++y) {
      auto* row = static_cast<std::uint8_t*>(dest) + static_cast<std::ptrdiff_t>(y) * pitch;
      if (lit)
        std::memcpy(row, screen.pixels() + y * screen::kWidth, screen::kWidth * 4);
      else
        std::memset(row, 0, screen::kWidth * 4);  // the backlight is off: the panel is dark
    }
    SDL_UnlockTexture(sdl.texture);
    SDL_RenderClear(sdl.renderer);
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(sdl.renderer);
  }
  // A pen still held when the window closes is lifted, so the device is not left pressed.
  if (pen_down) input->Pen(kind::InputAction::kRelease, pen_x, pen_y);
  input.reset();
  return tool::kOk;
}

}  // namespace devsim::viewer
