// The main menu shell: one full-screen window of cells that starts the device's programs.
#include <ce/ce.h>

#include "shell/page_pictures.h"
#include "shell/shell_start.h"
#include "shell/shell_state.h"
#include "shell/skin_layout.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPWSTR commandLine, int showCommand) {
  LoadSkinLayout();
  LoadPagePictures();
  InitShellState();
  // The media player watches this event; a failure only means it cannot be asked to close.
  shellState.closeTcpmpEvent = CreateEventW(nullptr, FALSE, FALSE, u"closeTcpmpEvent");

  HWND window = InitShell(instance, commandLine, showCommand);
  if (window == nullptr) return SHELL_EXIT_NO_WINDOW;

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  CloseHandle(shellState.closeTcpmpEvent);
  return static_cast<int>(message.wParam);
}
