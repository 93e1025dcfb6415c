// WinMain of a class library program: the library runs the program's application object.
#include "classlib/cwinapp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR command_line, int show_command) {
  return AfxWinMain(instance, previous, command_line, show_command);
}
