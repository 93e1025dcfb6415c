// What each control does when the pen is lifted over it.
#include <applets/sound_controls.h>
#include <ce/device.h>
#include <ce/window.h>

#include "usual/controls.h"
#include "usual/page_text.h"
#include "usual/stored_settings.h"
#include "usual/usual_state.h"
#include "usual/volume_bar.h"
#include "usual/window_blit.h"

namespace {

void ToggleMute(HWND window) {
  UsualState& s = usualState;
  s.muted = !s.muted;
  if (s.muted) {
    waveOutSetVolume(nullptr, 0);
  } else {
    ApplyVolumeLevel(s.volumeLevel);
  }
  BlitRectToWindow(window, &s.mute_rect, s.muted ? s.pressedPicture : s.normalPicture);
}

void StepVolume(HWND window, LONG control) {
  UsualState& s = usualState;
  if (control == CTRL_VOLUME_UP && s.volumeLevel < USUAL_MAX_VOLUME_LEVEL) ++s.volumeLevel;
  if (control == CTRL_VOLUME_DOWN && s.volumeLevel > 0) --s.volumeLevel;
  // Applied even when the level did not move; a muted device stays silent.
  if (!s.muted) ApplyVolumeLevel(s.volumeLevel);
  DrawVolumeBarToWindow(window);
  DrawControl(window, control, false);
}

void SwitchKeyClick(HWND window, LONG control) {
  UsualState& s = usualState;
  s.keyClickLevel = s.keyClickLevel == 1 ? 2 : 1;
  ApplyKeyClickLevel(static_cast<DWORD>(s.keyClickLevel));
  UpdateAudioFromRegistry();
  DrawKeyClickText(window);
  DrawControl(window, control, false);
}

// The page offers English and simplified Chinese; a page opened in another language keeps it.
void SwitchLanguage(HWND window, LONG control) {
  UsualState& s = usualState;
  if (s.languageState == 1) {
    s.languageState = 12;
  } else if (s.languageState == 12) {
    s.languageState = 1;
  }
  DrawLanguageName(window);
  DrawControl(window, control, false);
}

void SaveAndQuit(HWND window) {
  UsualState& s = usualState;
  DrawControl(window, CTRL_BACK, false);
  // Without a language of the table on the page, the stored one is kept as it is.
  SaveLanguage(s.languageState == 0 ? s.languageIndex : s.languageState - 1);
  SaveMute(s.muted ? 1 : 0);
  SaveVolume(s.volumeLevel);
  PostQuitMessage(0);
}

}  // namespace

void RunControlAction(HWND window, LONG control) {
  switch (control) {
    case CTRL_MUTE:
      return ToggleMute(window);
    case CTRL_VOLUME_UP:
    case CTRL_VOLUME_DOWN:
      return StepVolume(window, control);
    case CTRL_KEY_CLICK_UP:
    case CTRL_KEY_CLICK_DOWN:
      return SwitchKeyClick(window, control);
    case CTRL_LANGUAGE_UP:
    case CTRL_LANGUAGE_DOWN:
      return SwitchLanguage(window, control);
    case CTRL_BACK:
      return SaveAndQuit(window);
    default:
      return;
  }
}
