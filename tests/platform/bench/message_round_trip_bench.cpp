// The round trip of a message posted to a window of another program and answered by a post
// back, through the server both ways; against a bare ping between two processes over a socket,
// each sleeping in poll() until the other's packet comes.
#include <benchmark/benchmark.h>
#include <ce/window.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

#include "bench_device.h"

namespace {

// The probe's ping and pong (tests/platform/probe/probe_messages.h).
constexpr UINT kPing = WM_USER + 12;
constexpr UINT kPong = WM_USER + 13;

void BM_PostToAnotherProgramAndAnswer(benchmark::State& state) {
  HWND own = platform_bench::BenchWindow();
  platform_bench::StartProbe("Echo --rect 0,0,10,10");
  HWND echo = FindWindowW(u"Echo", nullptr);
  if (!echo) {
    state.SkipWithError("no Echo window");
    return;
  }
  WPARAM n = 0;
  for (auto _ : state) {
    PostMessageW(echo, kPing, ++n, reinterpret_cast<LPARAM>(own));
    MSG msg;
    // Whatever else comes (a paint) is handled on the way to the answer.
    while (GetMessageW(&msg, nullptr, 0, 0)) {
      if (msg.message == kPong && msg.wParam == n + 1) break;
      DispatchMessageW(&msg);
    }
  }
}
BENCHMARK(BM_PostToAnotherProgramAndAnswer);

bool PollAndRecv(int fd, char* buffer, std::size_t size) {
  pollfd pfd{fd, POLLIN, 0};
  return poll(&pfd, 1, -1) == 1 && recv(fd, buffer, size, 0) > 0;
}

void BM_BareSocketPing(benchmark::State& state) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
    state.SkipWithError("no socket pair");
    return;
  }
  // A packet the size of a posted message's.
  char packet[44] = {};
  const pid_t echo = fork();
  if (echo == 0) {
    close(pair[0]);
    while (PollAndRecv(pair[1], packet, sizeof packet)) {
      if (send(pair[1], packet, sizeof packet, MSG_NOSIGNAL) < 0) break;
    }
    _exit(0);
  }
  close(pair[1]);
  for (auto _ : state) {
    if (send(pair[0], packet, sizeof packet, MSG_NOSIGNAL) < 0 || !PollAndRecv(pair[0], packet, sizeof packet)) {
      state.SkipWithError("the echo is gone");
      break;
    }
  }
  close(pair[0]);
  waitpid(echo, nullptr, 0);
}
BENCHMARK(BM_BareSocketPing);

}  // namespace
