// main() of a device program: the command line arrives as UTF-16 and WinMain takes over.
#include <ce/base.h>
#include <ce/process.h>

#include <string>

#include "base/utf.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR command_line, int show_command);

namespace {
constexpr int kShowNormal = 1;  // SW_SHOWNORMAL, what the platform passes a started program
}

int main(int argc, char** argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  std::u16string command_line = ce::FromUtf8(joined);
  return WinMain(GetModuleHandleW(nullptr), nullptr, command_line.data(), kShowNormal);
}
