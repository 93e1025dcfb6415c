// Stand-in for the TCPMP media player. The shell meets it only through its window class, the
// mode value "AV", the close request 0x112233 / 4 and the event "closeTcpmpEvent"; it honours
// all of them.
#include <ce/process.h>
#include <ce/wstr.h>

#include "player_mode.h"
#include "standin_window.h"

namespace {

constexpr UINT kPlayerClose = 0x112233;
constexpr WPARAM kPlayerCloseRequest = 4;
constexpr UINT_PTR kEventPollTimer = 1;
constexpr UINT kEventPollMs = 100;

HANDLE g_close_event = nullptr;
standin::PlayerMode g_mode;

BOOL HandlePlayerMessage(HWND window, UINT message, WPARAM wparam, LPARAM, LRESULT* result) {
  if (message == kPlayerClose && wparam == kPlayerCloseRequest) {
    // Gone before the send returns, so the shell's next look finds no window.
    standin::Close(window, u"message");
    *result = 0;
    return TRUE;
  }
  if (message == WM_TIMER && wparam == kEventPollTimer) {
    if (g_close_event && WaitForSingleObject(g_close_event, 0) == WAIT_OBJECT_0) {
      standin::Close(window, u"event");
    }
    *result = 0;
    return TRUE;
  }
  return FALSE;
}

void PlayerReady(HWND window) {
  WCHAR text[64];
  wsprintfW(text, g_mode.present ? u"mode %u" : u"mode missing", g_mode.av);
  standin::Log(text);
  // The message loop must keep running, so the event is looked at on a timer, not waited on.
  if (g_close_event) SetTimer(window, kEventPollTimer, kEventPollMs, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  g_mode = standin::ReadPlayerMode();
  WCHAR mode_text[64];
  standin::DescribePlayerMode(g_mode, mode_text);

  // The shell creates the event as auto-reset; whoever comes first makes it the same way. A
  // set left over from a player that ended before it looked is not meant for this one.
  g_close_event = CreateEventW(nullptr, FALSE, FALSE, u"closeTcpmpEvent");
  if (g_close_event) ResetEvent(g_close_event);

  const standin::Standin standin{
      .name = u"player",
      .class_name = u"TCPMP_Win",
      .label = u"Media player",
      .detail = mode_text,
      .background = RGB(110, 30, 120),
      .handle_message = HandlePlayerMessage,
      .window_ready = PlayerReady,
  };
  int code = standin::Run(instance, standin);
  if (g_close_event) CloseHandle(g_close_event);
  return code;
}
