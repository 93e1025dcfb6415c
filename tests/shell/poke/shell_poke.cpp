// Does one thing to another program's window, as the device's other programs do:
//   shell_poke [--to CLASS] MESSAGE WPARAM [LPARAM]   posts the message (numbers decimal or
//                                                   0x hexadecimal; CLASS defaults to "slave")
//   shell_poke --show CLASS                           shows that window
// Exits 0 when done, 1 when no such window exists, 2 for a bad command line.
#include <ce/ce.h>

#include <string>

namespace {

// The next blank-separated word at *at; empty at the end.
std::u16string NextWord(const WCHAR** at) {
  const WCHAR* p = *at;
  while (*p == u' ') ++p;
  const WCHAR* start = p;
  while (*p != 0 && *p != u' ') ++p;
  *at = p;
  return std::u16string(start, p);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPWSTR commandLine, int) {
  const WCHAR* at = commandLine;
  std::u16string word = NextWord(&at);
  std::u16string target = u"slave";
  if (word == u"--show") {
    HWND window = FindWindowW(NextWord(&at).c_str(), nullptr);
    if (window == nullptr) return 1;
    ShowWindow(window, SW_SHOW);
    return 0;
  }
  if (word == u"--to") {
    target = NextWord(&at);
    word = NextWord(&at);
  }
  DWORD numbers[3] = {0, 0, 0};
  int count = 0;
  while (!word.empty() && count < 3) {
    WCHAR* end = nullptr;
    numbers[count++] = wcstoul(word.c_str(), &end, 0);
    if (end == word.c_str() || *end != 0) return 2;
    word = NextWord(&at);
  }
  if (count < 2) {
    OutputDebugStringW(u"shell_poke: usage: [--to CLASS] MESSAGE WPARAM [LPARAM] | --show CLASS\r\n");
    return 2;
  }
  HWND window = FindWindowW(target.c_str(), nullptr);
  if (window == nullptr) {
    OutputDebugStringW(u"shell_poke: no such window\r\n");
    return 1;
  }
  PostMessageW(window, numbers[0], numbers[1], static_cast<LPARAM>(numbers[2]));
  return 0;
}
