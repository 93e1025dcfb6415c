/*
 * Renders the whole page off screen and presents it in one step, so the window does not show a
 * half-drawn page. OnPaint starts from the normal picture, adds the volume bar, the mute control,
 * the labels and the two value texts from usualState, then hands the buffer to TransitionBlit and
 * frees it. The background has to come first, since the rest is drawn over it.
 */
#include "usual/page_paint.h"

#include <applets/transition.h>
#include <ce/window.h>
#include <shared/languages.h>

#include "usual/handlers.h"
#include "usual/page_text.h"
#include "usual/usual_state.h"
#include "usual/volume_bar.h"
#include "usual/window_blit.h"

namespace {

constexpr int TEXT_KEY_CLICK_LABEL = 105;
constexpr int TEXT_LANGUAGE_LABEL = 68;
constexpr int TEXT_VOLUME_LABEL = 101;
constexpr int TEXT_MUTE_LABEL = 102;
constexpr int TEXT_TITLE = 100;

// The page carries labels in English and simplified Chinese only.
void DrawLabels(HDC dc) {
  UsualState& s = usualState;
  // Tests the language the page started with, which is the one uiTexts was loaded for. Switching
  // languageState on the page therefore leaves the labels as they are.
  if (s.languageIndex != LANGUAGE_ENGLISH && s.languageIndex != LANGUAGE_CHINESE) return;
  DrawTextLeft(dc, s.key_volume_text_rect, s.uiTexts.Get(TEXT_KEY_CLICK_LABEL), s.pageColour);
  DrawTextLeft(dc, s.language_text_rect, s.uiTexts.Get(TEXT_LANGUAGE_LABEL), s.pageColour);
  DrawTextLeft(dc, s.volume_text_rect, s.uiTexts.Get(TEXT_VOLUME_LABEL), s.pageColour);
  DrawTextLeft(dc, s.mute_text_rect, s.uiTexts.Get(TEXT_MUTE_LABEL), s.pageColour);
  DrawTextLeft(dc, s.window_title_rect, s.uiTexts.Get(TEXT_TITLE), s.titleColour);
}

}  // namespace

BackBuffer CreateBackBuffer(HWND window, const RECT& rect, HBITMAP picture) {
  BackBuffer buffer;
  HDC windowDc = GetDC(window);
  buffer.dc = CreateCompatibleDC(windowDc);
  // Made compatible with the window's context, not the memory one: a new memory context holds a 1
  // by 1 monochrome bitmap, and a bitmap compatible with it would be monochrome too.
  buffer.bitmap = CreateCompatibleBitmap(windowDc, RectWidth(rect), RectHeight(rect));
  buffer.previous = SelectObject(buffer.dc, buffer.bitmap);
  BlitSkinRect(buffer.dc, picture, rect);
  ReleaseDC(window, windowDc);
  return buffer;
}

void ReleaseBackBuffer(BackBuffer& buffer) {
  // The bitmap must be out of the context before it is deleted, so the previous object is selected
  // back first. Clearing the struct at the end makes a second call do nothing.
  if (buffer.dc != nullptr && buffer.previous != nullptr) SelectObject(buffer.dc, buffer.previous);
  if (buffer.bitmap != nullptr) DeleteObject(buffer.bitmap);
  if (buffer.dc != nullptr) DeleteDC(buffer.dc);
  buffer = BackBuffer{};
}

LRESULT OnPaint(HWND window, UINT, WPARAM, LPARAM) {
  UsualState& s = usualState;
  PAINTSTRUCT paint{};
  // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT. Its
  // own context is not drawn on.
  BeginPaint(window, &paint);
  BackBuffer buffer = CreateBackBuffer(window, s.window_rect, s.normalPicture);

  DrawVolumeBar(buffer.dc);
  BlitSkinRect(buffer.dc, s.muted ? s.pressedPicture : s.normalPicture, s.mute_rect);
  DrawLabels(buffer.dc);
  if (s.languageIndex >= 0 && s.languageIndex <= 11) {
    WCHAR text[KEY_CLICK_TEXT_UNITS];
    KeyClickText(text);
    DrawTextCentered(buffer.dc, s.key_volume_scale_rect, text, s.pageScaleColour);
  }
  if (s.languageState >= 1 && s.languageState <= 12) {
    DrawTextCentered(buffer.dc, s.language_scale_rect, LanguageName(), s.pageScaleColour);
  }

  TransitionBlit(window, buffer.dc, s.window_rect, s.window_rect, &s.transitionEffect);
  ReleaseBackBuffer(buffer);
  EndPaint(window, &paint);
  return 0;
}
