/*
 * Shows the device's screen in an SDL window through one streaming texture. Open must succeed
 * before Show, which redraws only when the frame number or the backlight has changed, or stale_ is
 * set.
 */
#include "viewer/screen_window.h"

#include <cstring>

namespace devsim::viewer {

ScreenWindow::~ScreenWindow() {
  // The texture goes first because destroying the renderer frees its textures.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // No SDL_Quit: it unloads the display libraries, whose memory then reads as leaked in
  // sanitized builds; the process ends right after anyway.
}

bool ScreenWindow::Open(const std::string& title, std::string* error) {
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen::kWidth,
                             screen::kHeight, 0);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_) {
    SDL_RenderSetLogicalSize(renderer_, screen::kWidth, screen::kHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, screen::kWidth,
                                 screen::kHeight);
  }
  // Each step runs only if the one before worked, so a missing texture stands for any failure.
  if (!texture_) *error = SDL_GetError();
  return texture_ != nullptr;
}

void ScreenWindow::Show(const client::ScreenFile& screen) {
  // Read before the pixels are copied, so a frame that arrives during the copy is drawn next time.
  const std::uint32_t frame = screen.frame();
  const bool lit = screen.backlight_on();
  if (!stale_ && frame == shown_frame_ && lit == shown_lit_) return;
  void* dest = nullptr;
  int pitch = 0;
  // Returning before the shown state is updated makes the next call try again.
  if (SDL_LockTexture(texture_, nullptr, &dest, &pitch) != 0) return;
  shown_frame_ = frame;
  shown_lit_ = lit;
  stale_ = false;
  for (int y = 0; y < screen::kHeight; ++y) {
    // The texture's rows may be longer than the screen's, so each is placed by pitch.
    auto* row = static_cast<std::uint8_t*>(dest) + static_cast<std::ptrdiff_t>(y) * pitch;
    if (lit)
      std::memcpy(row, screen.pixels() + y * screen::kWidth, screen::kWidth * 4);
    else
      std::memset(row, 0, screen::kWidth * 4);  // the backlight is off: the panel is dark
  }
  SDL_UnlockTexture(texture_);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace devsim::viewer
