// The viewer's desktop window: the device's screen drawn into it, dark while the backlight is
// off, whenever the screen changed or the window was uncovered.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "client/screen_file.h"

namespace devsim::viewer {

class ScreenWindow {
 public:
  ScreenWindow() = default;
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;
  ~ScreenWindow();

  // FALSE, with SDL's reason in *error, when no window opens.
  bool Open(const std::string& title, std::string* error);
  // The window was uncovered: the next Show draws even an unchanged screen.
  void Expose() { stale_ = true; }
  // Draws the screen when it changed since it was last drawn.
  void Show(const client::ScreenFile& screen);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool stale_ = true;
  std::uint32_t shown_frame_ = 0;
  bool shown_lit_ = false;
};

}  // namespace devsim::viewer
