// Stand-in for the backlight applet behind the shell's Display cell.
#include "standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  const standin::Standin standin{
      .name = u"backlight",
      .class_name = u"StandinBacklight",
      .label = u"Backlight",
      .detail = u"\\NandFlash\\app\\backlight.exe",
      .background = RGB(140, 125, 10),
  };
  return standin::Run(instance, standin);
}
