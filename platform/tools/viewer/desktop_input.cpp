/*
 * Turns SDL events into pen and key actions for the device. Take sorts each event, Pen limits its
 * position to the screen, and InputSender queues the result. pen_down_ ties press, move and
 * release together, so moves without a press are dropped.
 */
#include "viewer/desktop_input.h"

#include <algorithm>

#include "protocol/screen_layout.h"

namespace devsim::viewer {
namespace {

// The hardware keys on a desktop keyboard; 0 for every other key.
std::uint32_t HardwareKey(SDL_Keycode key) {
  // The values are virtual-key codes; both Enter keys give the same one.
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

// `hi` is exclusive: a captured drag to x = -5 is sent as 0, and one past the right edge as the
// last column.
int Clamp(int v, int hi) { return std::clamp(v, 0, hi - 1); }

}  // namespace

DesktopInput::~DesktopInput() {
  // Uses sender_, which must therefore outlive this object.
  if (pen_down_) sender_.Pen(kind::InputAction::kRelease, pen_x_, pen_y_);
}

void DesktopInput::Pen(kind::InputAction action, int x, int y) {
  pen_x_ = Clamp(x, screen::kWidth);
  pen_y_ = Clamp(y, screen::kHeight);
  sender_.Pen(action, pen_x_, pen_y_);
}

void DesktopInput::Take(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && !pen_down_) {
        pen_down_ = true;
        SDL_CaptureMouse(SDL_TRUE);
        Pen(kind::InputAction::kPress, e.button.x, e.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (pen_down_) Pen(kind::InputAction::kMove, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && pen_down_) {
        pen_down_ = false;
        SDL_CaptureMouse(SDL_FALSE);
        Pen(kind::InputAction::kRelease, e.button.x, e.button.y);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats as a held hardware key does.
      if (std::uint32_t key = HardwareKey(e.key.keysym.sym))
        sender_.Key(e.type == SDL_KEYDOWN ? kind::InputAction::kKeyDown : kind::InputAction::kKeyUp, key);
      break;
    default: break;
  }
}

}  // namespace devsim::viewer
