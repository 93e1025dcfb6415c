/*
 * Fills the skin part of usualState from one section of the settings file and decodes the two page
 * pictures. LoadUsualSkin reads the picture paths, the rectangles through a table, the font
 * heights and the colours. LoadUsualPictures uses those paths, so it has to run after it. The
 * settings file must already be held in usualConf.
 */
#include "usual/usual_skin.h"

#include <ce/wstr.h>
#include <shared/picture.h>

#include "usual/usual_state.h"

namespace {

// Pairs a settings key with the member it fills, so one loop can read all the rectangles.
struct RectKey {
  LPCWSTR key;
  RECT UsualState::*field;
};

// In the order they are read.
constexpr RectKey kRectKeys[] = {
    {u"window_rect", &UsualState::window_rect},
    {u"window_title_rect", &UsualState::window_title_rect},
    {u"volume_up_rect", &UsualState::volume_up_rect},
    {u"volume_down_rect", &UsualState::volume_down_rect},
    {u"volume_scale_rect", &UsualState::volume_scale_rect},
    {u"mute_rect", &UsualState::mute_rect},
    {u"key_volume_up_rect", &UsualState::key_volume_up_rect},
    {u"key_volume_down_rect", &UsualState::key_volume_down_rect},
    {u"key_volume_scale_rect", &UsualState::key_volume_scale_rect},
    {u"language_up_rect", &UsualState::language_up_rect},
    {u"language_down_rect", &UsualState::language_down_rect},
    {u"language_scale_rect", &UsualState::language_scale_rect},
    {u"back_rect", &UsualState::back_rect},
    {u"volume_text_rect", &UsualState::volume_text_rect},
    {u"key_volume_text_rect", &UsualState::key_volume_text_rect},
    {u"language_text_rect", &UsualState::language_text_rect},
    {u"mute_text_rect", &UsualState::mute_text_rect},
};

// The blue artwork has its labels 40 pixels higher than its settings say; the rectangles are
// moved to meet it. Wrapping keeps an absurd value from overflowing.
LONG Moved(LONG value, LONG by) { return static_cast<LONG>(static_cast<DWORD>(value) + static_cast<DWORD>(by)); }

// Moves the top and bottom up by 40 but shifts only the right edge sideways, so the label gets
// wider and its left edge stays. With right = 50, {10, 100, 60, 130} becomes {10, 60, 110, 90}.
void MoveLabel(RECT& rect, LONG right) {
  rect.top = Moved(rect.top, -40);
  rect.bottom = Moved(rect.bottom, -40);
  rect.right = Moved(rect.right, right);
}

// Keeps the low 8 bits of each component and does not clamp: 300 becomes 44 and -1 becomes 255.
COLORREF Colour(int r, int g, int b) {
  return RGB(static_cast<BYTE>(r & 0xFF), static_cast<BYTE>(g & 0xFF), static_cast<BYTE>(b & 0xFF));
}

}  // namespace

void LoadUsualSkin(LPCWSTR section) {
  UsualState& s = usualState;
  // Dereferencing an empty optional is undefined, so usualConf must be set before this call.
  const ConfFile& conf = *s.usualConf;
  s.picturePathNormal = conf.GetString(section, u"path_pic_usual", u"");
  s.picturePathPressed = conf.GetString(section, u"path_pic_usualp", u"");

  const RECT none{0, 0, 0, 0};
  const bool blue = lstrcmpW(section, USUAL_SECTION_BLUE) == 0;
  for (const RectKey& entry : kRectKeys) {
    s.*entry.field = conf.GetRect(section, entry.key, &none);
    // Relies on the table's order: the volume and key-click labels come before the language label,
    // so all three are read by now. An entry placed after it would be read later and overwrite its
    // move.
    if (blue && entry.field == &UsualState::language_text_rect) {
      MoveLabel(s.volume_text_rect, 50);
      MoveLabel(s.key_volume_text_rect, 100);
      MoveLabel(s.language_text_rect, 0);
    }
  }

  s.pageFontHeight = conf.GetInt(section, u"page_font", 0);
  s.pageScaleFontHeight = conf.GetInt(section, u"page_scale_font", 0);
  // A missing component repeats the one before it.
  const int titleR = conf.GetInt(section, u"font_title_r", 0);
  const int titleG = conf.GetInt(section, u"font_title_g", titleR);
  const int titleB = conf.GetInt(section, u"font_title_b", titleR);
  // The reds chain from title to page to scale, while a missing green or blue takes the red of its
  // own colour. With only font_title_r = 200 set, all three colours are (200, 200, 200).
  const int pageR = conf.GetInt(section, u"font_page_r", titleR);
  const int pageG = conf.GetInt(section, u"font_page_g", pageR);
  const int pageB = conf.GetInt(section, u"font_page_b", pageR);
  const int scaleR = conf.GetInt(section, u"font_page_scale_r", pageR);
  const int scaleG = conf.GetInt(section, u"font_page_scale_g", scaleR);
  const int scaleB = conf.GetInt(section, u"font_page_scale_b", scaleR);
  s.titleColour = Colour(titleR, titleG, titleB);
  s.pageColour = Colour(pageR, pageG, pageB);
  s.pageScaleColour = Colour(scaleR, scaleG, scaleB);
}

void LoadUsualPictures() {
  UsualState& s = usualState;
  // A handle that is already set is kept, so calling this again retries only the pictures that
  // failed and does not pick up a changed path.
  if (s.normalPicture == nullptr && !JpegToBitmap(s.picturePathNormal, &s.normalPicture)) s.normalPicture = nullptr;
  if (s.pressedPicture == nullptr && !JpegToBitmap(s.picturePathPressed, &s.pressedPicture)) s.pressedPicture = nullptr;
}
