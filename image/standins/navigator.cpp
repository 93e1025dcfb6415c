// Stand-in for the navigation program on the SD card.
#include "standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  const standin::Standin standin{
      .name = u"navigator",
      .class_name = u"StandinNavigator",
      .label = u"Navigator",
      .detail = u"\\SDMMC\\navi\\navigator.exe",
      .background = RGB(20, 110, 60),
  };
  return standin::Run(instance, standin);
}
