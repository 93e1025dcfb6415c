// SIGTERM ends the server the way a shutdown request does, so that the device's programs are
// ended too and nothing is left running (a test runner that kills a test, a parent that dies).
#pragma once

#include "core/server.h"

namespace devsim::server {

// Installed for the object's life; one at a time. The signal only wakes the server's loop,
// which then shuts down as on a request.
class TerminateSignal {
 public:
  explicit TerminateSignal(Server& server);
  ~TerminateSignal();
  TerminateSignal(const TerminateSignal&) = delete;
  TerminateSignal& operator=(const TerminateSignal&) = delete;

  // FALSE when the handler could not be installed (the signal then ends the server at once).
  bool installed() const { return read_fd_ >= 0; }

 private:
  Server& server_;
  int read_fd_ = -1;
};

}  // namespace devsim::server
