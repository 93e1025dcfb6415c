// Stand-in for the game applet behind the shell's Game cell.
#include "standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  const standin::Standin standin{
      .name = u"game",
      .class_name = u"StandinGame",
      .label = u"Game",
      .detail = u"\\NandFlash\\app\\game.exe",
      .background = RGB(190, 95, 20),
  };
  return standin::Run(instance, standin);
}
