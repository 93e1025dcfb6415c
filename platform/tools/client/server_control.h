// Starting and ending the server of one device root.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace devsim::client {

// TRUE when a server answers a ping for the root.
bool IsRunning(const std::string& root);

// The pid written in <root>/.devsim/server.pid, 0 when there is none.
pid_t ReadServerPid(const std::string& root);

struct BootOptions {
  std::string root;
  std::string server_binary;  // the devsim-server executable
  // Variables set for the server (and so for the programs it starts), e.g. DEVSIM_TIME_SCALE.
  std::vector<std::pair<std::string, std::string>> env;
  int timeout_ms = 10000;  // host time allowed for the server to answer its first ping
  // The server is sent SIGTERM (and so shuts the device down) when the caller dies: a test's
  // device must not outlive a killed or crashed test. Strictly, the signal comes when the
  // thread that started the server ends, so start it from one that lasts.
  bool end_with_caller = false;
  // Told once when the time is up but the server is still loading the device's state (a large
  // registry): the boot then waits for the loading to end and gives the server timeout_ms more.
  std::function<void(const std::string&)> on_still_loading;
};

// Starts devsim-server for the root in its own session, its output appended to
// <root>/.devsim/server.log, and returns once it answers a ping. `pid` gets the server's pid
// (a child of the caller). FALSE with a reason when it could not be started or did not come up
// (the server is then killed); a server still loading is never killed.
bool StartServer(const BootOptions& options, pid_t* pid, std::string* error);

// Asks the server to end the device's programs and itself, and waits up to timeout_ms for its
// process to be gone. FALSE with a reason otherwise.
bool ShutdownServer(const std::string& root, int timeout_ms, std::string* error);

// Waits up to timeout_ms (-1: forever) for the process to end, without reaping it: 1 when it
// ended, 0 on time-out, -1 when the process cannot be watched (errno tells why).
int PollProcessEnd(pid_t pid, int timeout_ms);

// Waits up to timeout_ms (-1: forever) until the process is gone (reaped when it is a child
// of the caller). TRUE when it is gone.
bool WaitProcessGone(pid_t pid, int timeout_ms);

// devsim-server beside the running executable, or in $DEVSIM_BIN.
std::string FindServerBinary();

}  // namespace devsim::client
