// The program's message queue: posted messages, input from the server (answered when taken
// out) and sends from other programs that arrived while they could not be handled. WM_PAINT
// and WM_TIMER are made up when nothing else waits; a wait with nothing to do tells the server
// the program is idle.
#pragma once

#include <ce/window.h>

#include <deque>
#include <vector>

#include "protocol/wire.h"

namespace ce::win {

struct Queued {
  MSG msg{};
  bool input = false;
  POINT screen{};                 // input: the pen position on the screen
  devsim::wire::Packet push;      // input: the server's packet, answered when taken out
};

struct QueueState {
  std::deque<Queued> posted;
  std::deque<Queued> input;
  std::deque<devsim::wire::Packet> sends;
  bool quit = false;
  int quit_code = 0;
  POINT last_pen{};
};

QueueState& Queue();

// The next message for GetMessage (wait) or PeekMessage; FALSE when PeekMessage finds none.
bool NextMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool wait);

// Answers a send from another program by calling the window procedure.
void HandleSend(const devsim::wire::Packet& push);
// The procedure of a window of this program, called with the message (0 for unknown windows).
LRESULT CallProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace ce::win
