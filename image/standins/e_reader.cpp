// Stand-in for the text reader behind the shell's Text cell.
#include "standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  const standin::Standin standin{
      .name = u"e_reader",
      .class_name = u"StandinEReader",
      .label = u"E-reader",
      .detail = u"\\NandFlash\\app\\e_reader.exe",
      .background = RGB(110, 75, 45),
  };
  return standin::Run(instance, standin);
}
