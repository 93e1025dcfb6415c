// What the touch calibration shows: a white screen with one crosshair at the point to tap.
#pragma once

#include <cstdint>

namespace devsim::server::devices {

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The points to tap, in order: the centre, then the four corners an eighth of the screen in.
constexpr int kCalibrationPoints = 5;
constexpr ScreenPoint kCalibrationTargets[kCalibrationPoints] = {
    {400, 240}, {100, 60}, {100, 420}, {700, 420}, {700, 60}};

// Paints the whole 800 x 480 screen: white with a black crosshair at `target`.
void DrawCalibrationScreen(std::uint32_t* pixels, ScreenPoint target);

}  // namespace devsim::server::devices
