// Forking a program side while the server's thread runs: the child gets every lock as it was at
// that moment, and one the server's thread held (its allocator's, under the sanitizers) stays
// locked in the child for good. So the fork waits until that thread is parked in a handler of
// its own, and lets it go on once the child is made.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "core/server.h"
#include "testing/tool_requests.h"

namespace devsim::server::testing {

class ServerParking {
 public:
  // Before the server's thread starts: the handler is one of the server's watched descriptors.
  explicit ServerParking(Server& server) {
    for (int* fds : {ask_, parked_, resume_}) {
      if (pipe2(fds, O_CLOEXEC) != 0) fds[0] = fds[1] = -1;
    }
    server.Watch(ask_[0], [this] {
      char byte = 0;
      (void)!read(ask_[0], &byte, 1);
      (void)!write(parked_[1], "p", 1);
      (void)!read(resume_[0], &byte, 1);
    });
  }
  ~ServerParking() {
    for (int* fds : {ask_, parked_, resume_}) {
      for (int i = 0; i < 2; ++i)
        if (fds[i] >= 0) close(fds[i]);
    }
  }
  ServerParking(const ServerParking&) = delete;
  ServerParking& operator=(const ServerParking&) = delete;

  // Stops the server's thread in that handler until Release; FALSE when it would not stop.
  bool Hold() {
    (void)!write(ask_[1], "a", 1);
    pollfd pfd{parked_[0], POLLIN, 0};
    char byte = 0;
    if (poll(&pfd, 1, kPatienceMs) != 1 || read(parked_[0], &byte, 1) != 1) {
      Release();  // not to hold it when it comes late
      return false;
    }
    return true;
  }
  void Release() { (void)!write(resume_[1], "r", 1); }

  // As fork(), with the server's thread parked meanwhile; -1 when it would not stop.
  pid_t Fork() {
    if (!Hold()) {
      ADD_FAILURE() << "the server's thread did not stop for a fork";
      return -1;
    }
    const pid_t pid = fork();
    if (pid != 0) Release();
    return pid;
  }

 private:
  int ask_[2];
  int parked_[2];
  int resume_[2];
};

}  // namespace devsim::server::testing
