// Stand-in for the picture browser behind the shell's Photo cell.
#include "standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  const standin::Standin standin{
      .name = u"browser",
      .class_name = u"StandinBrowser",
      .label = u"Browser",
      .detail = u"\\NandFlash\\app\\BROWSER.exe",
      .background = RGB(20, 80, 170),
  };
  return standin::Run(instance, standin);
}
