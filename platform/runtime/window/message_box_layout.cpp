/*
 * Turns a message box type and the measured size of its text into rectangles, and maps a point
 * back to a button. The button row and the text decide the size, the window is centred on the
 * screen, and the parts are placed in client coordinates. Painting and hit testing both use the
 * resulting layout, so they agree on where a button is.
 */
#include "window/message_box_layout.h"

#include <algorithm>

#include "protocol/screen_layout.h"

namespace ce::win {
namespace {

constexpr int kCaptionHeight = 30;
constexpr int kMargin = 20;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 34;
constexpr int kButtonGap = 12;
constexpr int kMinWidth = 260;
constexpr int kScreenWidth = devsim::screen::kWidth;
constexpr int kScreenHeight = devsim::screen::kHeight;

}  // namespace

BoxLayout LayOutBox(UINT type, SIZE text) {
  BoxLayout out;
  // The low four bits choose the button set. Yes/No leaves escape_id at 0, as it has no button
  // that means cancel.
  switch (type & 0x0F) {
    case MB_OKCANCEL:
      out.buttons = {{IDOK, u"OK", {}}, {IDCANCEL, u"Cancel", {}}};
      out.escape_id = IDCANCEL;
      break;
    case MB_YESNOCANCEL:
      out.buttons = {{IDYES, u"Yes", {}}, {IDNO, u"No", {}}, {IDCANCEL, u"Cancel", {}}};
      out.escape_id = IDCANCEL;
      break;
    case MB_YESNO:
      out.buttons = {{IDYES, u"Yes", {}}, {IDNO, u"No", {}}};
      break;
    default:
      out.buttons = {{IDOK, u"OK", {}}};
      out.escape_id = IDOK;
      break;
  }
  out.enter_id = out.buttons.front().id;
  int count = static_cast<int>(out.buttons.size());
  int row = count * kButtonWidth + (count - 1) * kButtonGap;
  int text_width = std::clamp(static_cast<int>(text.cx), 0, kBoxTextWidth);
  // The fixed parts of the height add up to 124, so a box stays at least 36 pixels shorter than
  // the screen.
  int text_height = std::clamp(static_cast<int>(text.cy), 0, kScreenHeight - 160);
  // Two buttons with a 100 by 20 text: the row is 204, so the width is max(140, 244, 260) = 260
  // and the height 144. The buttons then start at x 28 and 136, y 90.
  int width = std::max({text_width + 2 * kMargin, row + 2 * kMargin, kMinWidth});
  int height = kCaptionHeight + kMargin + text_height + kMargin + kButtonHeight + kMargin;
  int left = (kScreenWidth - width) / 2;
  int top = (kScreenHeight - height) / 2;
  out.window = RECT{left, top, left + width, top + height};
  out.caption = RECT{0, 0, width, kCaptionHeight};
  out.text = RECT{kMargin, kCaptionHeight + kMargin, width - kMargin, kCaptionHeight + kMargin + text_height};
  int x = (width - row) / 2;
  int y = height - kMargin - kButtonHeight;
  for (BoxButton& b : out.buttons) {
    b.rect = RECT{x, y, x + kButtonWidth, y + kButtonHeight};
    x += kButtonWidth + kButtonGap;
  }
  return out;
}

int ButtonAt(const BoxLayout& layout, int x, int y) {
  for (const BoxButton& b : layout.buttons) {
    // Right and bottom edges are outside, as in any RECT.
    if (x >= b.rect.left && x < b.rect.right && y >= b.rect.top && y < b.rect.bottom) return b.id;
  }
  return 0;
}

}  // namespace ce::win
