// Does one thing to another program's window, as the device's other programs do:
//   shell_poke [--to CLASS] [--send] MESSAGE WPARAM [LPARAM]
//                                                   posts (or sends, journaling the result) the
//                                                   message (numbers decimal or 0x hexadecimal;
//                                                   CLASS defaults to "slave")
//   shell_poke [--to CLASS] --settext TEXT            sends WM_SETTEXT with TEXT
//   shell_poke [--to CLASS] --gettext CHARS           sends WM_GETTEXT with a buffer of CHARS
//                                                   characters and journals what came back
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
  if (word == u"--settext" || word == u"--gettext") {
    HWND window = FindWindowW(target.c_str(), nullptr);
    if (window == nullptr) return 1;
    std::u16string argument = NextWord(&at);
    WCHAR line[600];
    if (word == u"--settext") {
      LRESULT r = SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argument.c_str()));
      wsprintfW(line, u"shell_poke: set text result %d\r\n", static_cast<int>(r));
    } else {
      // A guard after the buffer shows any write past the size given.
      WCHAR buffer[260];
      for (WCHAR& c : buffer) c = u'#';
      const unsigned size = wcstoul(argument.c_str(), nullptr, 0);
      if (size > 256) return 2;
      LRESULT r = SendMessageW(window, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer));
      buffer[259] = 0;
      wsprintfW(line, u"shell_poke: got text [%s] result %d guard %c\r\n", size ? buffer : u"", static_cast<int>(r),
                buffer[size]);
    }
    OutputDebugStringW(line);
    return 0;
  }
  bool send = word == u"--send";
  if (send) word = NextWord(&at);
  DWORD numbers[3] = {0, 0, 0};
  int count = 0;
  while (!word.empty() && count < 3) {
    WCHAR* end = nullptr;
    numbers[count++] = wcstoul(word.c_str(), &end, 0);
    if (end == word.c_str() || *end != 0) return 2;
    word = NextWord(&at);
  }
  if (count < 2) {
    OutputDebugStringW(u"shell_poke: usage: [--to CLASS] [--send] MESSAGE WPARAM [LPARAM] | [--to CLASS] --settext TEXT | [--to CLASS] --gettext CHARS | --show CLASS\r\n");
    return 2;
  }
  HWND window = FindWindowW(target.c_str(), nullptr);
  if (window == nullptr) {
    OutputDebugStringW(u"shell_poke: no such window\r\n");
    return 1;
  }
  if (send) {
    LRESULT r = SendMessageW(window, numbers[0], numbers[1], static_cast<LPARAM>(numbers[2]));
    WCHAR line[64];
    wsprintfW(line, u"shell_poke: result %d\r\n", static_cast<int>(r));
    OutputDebugStringW(line);
  } else {
    PostMessageW(window, numbers[0], numbers[1], static_cast<LPARAM>(numbers[2]));
  }
  return 0;
}
