// The page's eight touch controls, in the order the hit test tries them.
#pragma once

#include <ce/base.h>

enum UsualControl : LONG {
  CTRL_NONE = -1,
  CTRL_MUTE = 0,
  CTRL_VOLUME_UP = 1,
  CTRL_VOLUME_DOWN = 2,
  CTRL_KEY_CLICK_UP = 3,
  CTRL_KEY_CLICK_DOWN = 4,
  CTRL_LANGUAGE_UP = 5,
  CTRL_LANGUAGE_DOWN = 6,
  CTRL_BACK = 7,
  CTRL_COUNT = 8,
};
