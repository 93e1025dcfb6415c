/*
 * Keeps backlight and suspend as separate flags and publishes their combination after each change,
 * so resuming leaves a switched-off backlight dark.
 */
#include "devices/screen_light.h"

namespace devsim::server::devices {

void ScreenLight::SetBacklight(bool on) {
  backlight_ = on;
  Show();
}

void ScreenLight::SetSuspended(bool suspended) {
  suspended_ = suspended;
  Show();
}

void ScreenLight::Show() {
  if (!screen_.header()) return;
  screen_.header()->backlight_on = lit() ? 1 : 0;
  screen_.Touch();
}

}  // namespace devsim::server::devices
