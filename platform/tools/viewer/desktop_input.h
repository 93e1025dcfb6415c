// The desktop's mouse and keyboard as the device's pen and hardware keys: the left button is the
// pen (held while it is down, captured so that a drag outside the window goes on), D, M, Enter,
// Esc and the arrows are the keys.
#pragma once

#include <SDL2/SDL.h>

#include "viewer/input_sender.h"

namespace devsim::viewer {

class DesktopInput {
 public:
  explicit DesktopInput(InputSender& sender) : sender_(sender) {}
  // A pen still held when the viewer closes is lifted, so the device is not left pressed.
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Sends what the event means to the device; other events are left alone.
  void Take(const SDL_Event& e);

 private:
  void Pen(kind::InputAction action, int x, int y);

  InputSender& sender_;
  bool pen_down_ = false;
  int pen_x_ = 0;
  int pen_y_ = 0;
};

}  // namespace devsim::viewer
