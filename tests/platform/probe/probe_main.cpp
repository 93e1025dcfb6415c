// A small device program that proves the platform: one window whose behaviour the command
// line chooses (probe_options.h), writing what it gets to the journal.
#include <ce/file.h>
#include <ce/window.h>

#include <chrono>

#include "probe/probe_log.h"
#include "probe/probe_messages.h"
#include "probe/probe_options.h"
#include "probe/probe_window.h"

// Sets up the window, runs the start-up actions in a fixed order, then handles messages until
// WM_QUIT. Returns 2 for a bad command line, 1 when the class, the window or the peer is missing,
// and otherwise the quit code: 3 after Esc, 0 after WM_DESTROY.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR command_line, int show_command) {
  probe::Options options;
  if (!probe::ParseOptions(command_line, &options)) {
    OutputDebugStringW(u"probe: bad command line\r\n");
    return 2;
  }
  // Busy on the host before it ever asks the device anything, as a program that is slow to
  // start up is.
  const auto spin_until = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.spin_ms);
  while (std::chrono::steady_clock::now() < spin_until) {
  }
  // Both calls must come before the window exists: CreateWindowExW already runs ProbeWndProc,
  // which logs under the class name, and painting reads the options.
  probe::SetWindowOptions(options);
  probe::SetLogName(options.class_name.c_str());

  WNDCLASSW wc{};
  wc.lpfnWndProc = probe::ProbeWndProc;
  wc.hInstance = instance;
  wc.lpszClassName = options.class_name.c_str();
  if (!RegisterClassW(&wc)) return 1;
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT, cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
  if (!options.full_screen) {
    x = options.rect.left;
    y = options.rect.top;
    // Edges become a size: 10,20,110,70 gives 100 by 50.
    cx = options.rect.right - options.rect.left;
    cy = options.rect.bottom - options.rect.top;
  }
  HWND window = CreateWindowExW(0, options.class_name.c_str(), options.class_name.c_str(), 0, x, y, cx, cy,
                                nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show_command);
  // Paints now rather than in the loop below, so the first paint precedes the actions that follow.
  UpdateWindow(window);

  if (!options.talk_to.empty()) {
    HWND peer = FindWindowW(options.talk_to.c_str(), nullptr);
    if (!peer) {
      probe::Log(u"no peer");
      return 1;
    }
    // Blocks until the peer answers. Meanwhile the peer sends kNested back to this window, whose
    // procedure must run during the wait. The 7 comes back as 42.
    LRESULT r = SendMessageW(peer, probe::kAsk, 7, reinterpret_cast<LPARAM>(window));
    probe::Log(u"send result %d", static_cast<int>(r));
    // Does not wait: the answering kPong, with 6, is handled only once the message loop runs.
    PostMessageW(peer, probe::kPing, 5, reinterpret_cast<LPARAM>(window));
  }
  if (options.timers) probe::StartTimerSequence(window);
  if (options.clock) probe::Log(u"clock %u", static_cast<unsigned>(GetTickCount()));
  if (!options.open.empty()) {
    HANDLE file = CreateFileW(options.open.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    probe::Log(file == INVALID_HANDLE_VALUE ? u"open failed" : u"opened");
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  if (options.sleep_ms) {
    probe::Log(u"sleeps at %u", static_cast<unsigned>(GetTickCount()));
    Sleep(options.sleep_ms);
    probe::Log(u"slept until %u", static_cast<unsigned>(GetTickCount()));
  }
  // Started after the sleep, during which this thread would handle no ticks.
  if (options.ticks) probe::StartTicks(window);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  probe::Log(u"quit %d", static_cast<int>(msg.wParam));
  return static_cast<int>(msg.wParam);
}
