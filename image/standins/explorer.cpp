// Stand-in for the platform's own shell: the boot launcher starts it when there is
// neither menu nor update.
#include "standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  const standin::Standin standin{
      .name = u"explorer",
      .class_name = u"StandinExplorer",
      .label = u"Explorer",
      .detail = u"\\windows\\explorer.exe",
      .background = RGB(0, 115, 135),
  };
  return standin::Run(instance, standin);
}
