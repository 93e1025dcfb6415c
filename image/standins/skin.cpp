// Stand-in for the skin applet behind the shell's Skin cell.
#include "standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  const standin::Standin standin{
      .name = u"skin",
      .class_name = u"StandinSkin",
      .label = u"Skin",
      .detail = u"\\NandFlash\\app\\skin.exe",
      .background = RGB(170, 30, 60),
  };
  return standin::Run(instance, standin);
}
