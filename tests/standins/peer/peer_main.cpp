// The other side of the media player for its scenarios, doing what the shell does to it:
//   send CLASS MESSAGE WPARAM   SendMessageW to the window of the class (numbers: decimal or 0x hex)
//   set EVENT                   the named event set with EventModify, as the shell sets it
//   dword KEY NAME VALUE        an HKCU REG_DWORD value
//   binary KEY NAME HEX         an HKCU REG_BINARY value, its bytes in hexadecimal
// Exit code 0 when done, 1 when it failed, 2 for a bad command line.
#include <ce/process.h>
#include <ce/registry.h>
#include <ce/window.h>
#include <ce/wstr.h>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> Words(LPCWSTR text) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (const WCHAR* p = text;; ++p) {
    if (*p == u' ' || *p == u'\0') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (*p == u'\0') break;
    } else {
      word += *p;
    }
  }
  return words;
}

bool Number(const std::u16string& text, DWORD* value) {
  WCHAR* end = nullptr;
  *value = wcstoul(text.c_str(), &end, 0);
  return !text.empty() && end && *end == u'\0';
}

bool HexBytes(const std::u16string& text, std::vector<BYTE>* bytes) {
  if (text.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::u16string pair = text.substr(i, 2);
    WCHAR* end = nullptr;
    ULONG b = wcstoul(pair.c_str(), &end, 16);
    if (!end || *end != u'\0') return false;
    bytes->push_back(static_cast<BYTE>(b));
  }
  return true;
}

void Log(LPCWSTR format, ...) {
  WCHAR text[900];
  va_list args;
  va_start(args, format);
  wvsprintfW(text, format, args);
  va_end(args);
  WCHAR line[1024];
  wsprintfW(line, u"peer: %s\r\n", text);
  OutputDebugStringW(line);
}

int Send(const std::u16string& class_name, DWORD message, DWORD wparam) {
  HWND window = FindWindowW(class_name.c_str(), nullptr);
  if (!window) {
    Log(u"no window of class %s", class_name.c_str());
    return 1;
  }
  LRESULT result = SendMessageW(window, message, wparam, 0);
  Log(u"sent 0x%x %u, result %d", message, wparam, static_cast<int>(result));
  return 0;
}

int Set(const std::u16string& name) {
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, name.c_str());
  if (!event) {
    Log(u"cannot open event %s", name.c_str());
    return 1;
  }
  BOOL done = EventModify(event, EVENT_SET);
  Log(done ? u"set %s" : u"cannot set %s", name.c_str());
  CloseHandle(event);
  return done ? 0 : 1;
}

int Write(const std::u16string& key_path, const std::u16string& name, DWORD type,
          const std::vector<BYTE>& data) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key_path.c_str(), 0, u"", 0, 0, nullptr, &key, &disposition) !=
      ERROR_SUCCESS) {
    Log(u"cannot create key %s", key_path.c_str());
    return 1;
  }
  LONG rc = RegSetValueExW(key, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
  RegCloseKey(key);
  Log(rc == ERROR_SUCCESS ? u"wrote %s" : u"cannot write %s", name.c_str());
  return rc == ERROR_SUCCESS ? 0 : 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPWSTR command_line, int) {
  std::vector<std::u16string> w = Words(command_line);
  DWORD a = 0, b = 0;
  if (w.size() == 4 && w[0] == u"send" && Number(w[2], &a) && Number(w[3], &b)) return Send(w[1], a, b);
  if (w.size() == 2 && w[0] == u"set") return Set(w[1]);
  if (w.size() == 4 && w[0] == u"dword" && Number(w[3], &a)) {
    std::vector<BYTE> data(4);
    for (int i = 0; i < 4; ++i) data[i] = static_cast<BYTE>(a >> (8 * i));
    return Write(w[1], w[2], REG_DWORD, data);
  }
  std::vector<BYTE> bytes;
  if (w.size() == 4 && w[0] == u"binary" && HexBytes(w[3], &bytes)) {
    return Write(w[1], w[2], REG_BINARY, bytes);
  }
  OutputDebugStringW(u"peer: bad command line\r\n");
  return 2;
}
