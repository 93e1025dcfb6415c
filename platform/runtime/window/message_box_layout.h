// Where the parts of a message box go, from its type and the size of its text.
#pragma once

#include <ce/window.h>

#include <vector>

namespace ce::win {

struct BoxButton {
  int id = 0;
  const WCHAR* label = u"";
  RECT rect{};  // client coordinates
};

struct BoxLayout {
  RECT window{};   // screen coordinates, centred
  RECT caption{};  // client coordinates
  RECT text{};
  std::vector<BoxButton> buttons;
  int enter_id = 0;   // what Enter presses
  int escape_id = 0;  // what Esc presses; 0: Esc does nothing
};

// The widest text line a box wraps at.
constexpr int kBoxTextWidth = 600;

BoxLayout LayOutBox(UINT type, SIZE text);

// The button under a client point, 0 when none.
int ButtonAt(const BoxLayout& layout, int x, int y);

}  // namespace ce::win
