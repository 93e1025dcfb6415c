// The usual-settings applet: one full-screen skinned page for volume, key click, mute and
// language, started by the shell's "Usual setup" cell.
#include <ce/ce.h>

#include "usual/stored_settings.h"
#include "usual/usual_skin.h"
#include "usual/usual_state.h"
#include "usual/usual_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPWSTR /*commandLine*/, int showCommand) {
  // Made here rather than as a global of its own so that the message box of a missing file
  // never shows before the platform's own globals exist.
  usualState.usualConf.emplace(u"usual");
  ReadStartSlots();
  LoadUsualSkin(usualState.skinColour == 1 ? USUAL_SECTION_GREEN : USUAL_SECTION_BLUE);
  LoadUsualPictures();
  if (CreateUsualWindow(instance, showCommand) == nullptr) return USUAL_EXIT_NO_WINDOW;

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
