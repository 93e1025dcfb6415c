// A device program for the process tests; its command line says what it does:
//   exit N            ends with exit code N
//   wait NAME N       waits for the auto-reset event NAME to be set, then ends with N
//   stubborn NAME     like "wait NAME 0", but shrugs off SIGTERM
//   env               prints DEVSIM_ROOT and DEVSIM_TIME_SCALE, ends with 0
#include <ce/process.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/utf.h"

namespace {

std::vector<std::string> Words(const WCHAR* command_line) {
  std::vector<std::string> words;
  std::string text = ce::ToUtf8(command_line);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

int WaitForEvent(const std::string& name, int code) {
  std::u16string wide = ce::FromUtf8(name);
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, wide.c_str());
  if (!event) return 200;
  DWORD result = WaitForSingleObject(event, INFINITE);
  CloseHandle(event);
  return result == WAIT_OBJECT_0 ? code : 201;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPWSTR command_line, int) {
  std::vector<std::string> w = Words(command_line);
  if (w.size() == 2 && w[0] == "exit") return std::atoi(w[1].c_str());
  if (w.size() == 3 && w[0] == "wait") return WaitForEvent(w[1], std::atoi(w[2].c_str()));
  if (w.size() == 2 && w[0] == "stubborn") {
    std::signal(SIGTERM, SIG_IGN);
    return WaitForEvent(w[1], 0);
  }
  if (w.size() == 1 && w[0] == "env") {
    const char* root = std::getenv("DEVSIM_ROOT");
    const char* scale = std::getenv("DEVSIM_TIME_SCALE");
    std::printf("DEVSIM_ROOT=%s DEVSIM_TIME_SCALE=%s\n", root ? root : "", scale ? scale : "");
    return 0;
  }
  return 99;
}
