/*
 * Turns SIGTERM into an ordinary event of the server's loop: the handler writes one byte into a
 * pipe, and the loop, watching the other end, journals the signal and shuts the server down.
 */
#include "core/terminate_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace devsim::server {
namespace {

// The handler may do nothing but wake the loop.
volatile sig_atomic_t wake_fd = -1;

void OnTerminate(int) {
  // write may change errno, which the interrupted code may be about to read.
  int saved = errno;
  char byte = 1;
  if (wake_fd >= 0) (void)!write(wake_fd, &byte, 1);
  errno = saved;
}

}  // namespace

TerminateSignal::TerminateSignal(Server& server) : server_(server) {
  int fds[2];
  // Non-blocking, so that the drain loop ends on an empty pipe and a full one cannot stall the
  // handler.
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_fd_ = fds[0];
  wake_fd = fds[1];
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  if (sigaction(SIGTERM, &action, nullptr) != 0) {
    close(fds[0]);
    close(fds[1]);
    wake_fd = -1;
    read_fd_ = -1;
    return;
  }
  server_.Watch(read_fd_, [this] {
    char drain[64];
    while (read(read_fd_, drain, sizeof drain) > 0) {
    }
    server_.journal().Write("devsim", "SIGTERM");
    server_.Shutdown();
  });
}

TerminateSignal::~TerminateSignal() {
  if (read_fd_ < 0) return;
  // Before the pipe closes, so that a later signal no longer runs the handler.
  signal(SIGTERM, SIG_DFL);
  server_.Unwatch(read_fd_);
  int write_fd = wake_fd;
  wake_fd = -1;
  close(write_fd);
  close(read_fd_);
}

}  // namespace devsim::server
