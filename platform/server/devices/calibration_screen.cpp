#include "devices/calibration_screen.h"

#include "protocol/screen_layout.h"

namespace devsim::server::devices {
namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr int kArm = 20;     // crosshair arm length in pixels
constexpr int kRing = 8;     // radius of the ring round the centre

void Put(std::uint32_t* pixels, int x, int y, std::uint32_t colour) {
  if (x < 0 || y < 0 || x >= screen::kWidth || y >= screen::kHeight) return;
  pixels[y * screen::kWidth + x] = colour;
}

}  // namespace

void DrawCalibrationScreen(std::uint32_t* pixels, ScreenPoint target) {
  for (int i = 0; i < screen::kWidth * screen::kHeight; ++i) pixels[i] = kWhite;
  for (int d = -kArm; d <= kArm; ++d) {
    for (int w = -1; w <= 1; ++w) {
      Put(pixels, target.x + d, target.y + w, kBlack);
      Put(pixels, target.x + w, target.y + d, kBlack);
    }
  }
  // A ring, drawn where the distance to the centre rounds to its radius.
  for (int dy = -kRing - 1; dy <= kRing + 1; ++dy) {
    for (int dx = -kRing - 1; dx <= kRing + 1; ++dx) {
      const int d2 = dx * dx + dy * dy;
      if (d2 >= (kRing - 1) * (kRing - 1) && d2 <= (kRing + 1) * (kRing + 1) - kRing) {
        Put(pixels, target.x + dx, target.y + dy, kBlack);
      }
    }
  }
}

}  // namespace devsim::server::devices
