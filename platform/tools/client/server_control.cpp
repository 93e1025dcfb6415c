/*
 * Starts, finds, probes and ends the server process of one device root. A start prepares
 * everything the child needs, forks, points the child's output at the log and executes the server,
 * while the parent pings until it gets an answer, the child ends or the time runs out. A shutdown
 * asks the server over its connection and then watches its process. The state directory ties these
 * together: it holds the log, and the pid and the loading marker are found from the same root.
 */
#include "client/server_control.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "client/tool_client.h"
#include "protocol/core.h"
#include "protocol/paths.h"

extern char** environ;

namespace devsim::client {
namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds until the deadline, rounded down and never negative: 0.9 ms left gives 0,
// which callers take as time up.
int MsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// The last lines of the server's log, to explain a server that did not come up.
std::string LogTail(const std::string& root) {
  std::ifstream in(paths::StateDir(root) + "/server.log");
  std::string line, tail;
  std::vector<std::string> lines;
  while (std::getline(in, line)) {
    lines.push_back(line);
    // Keeps a sliding window of five lines, so a long log costs little memory. A missing log gives
    // an empty tail.
    if (lines.size() > 5) lines.erase(lines.begin());
  }
  for (auto& l : lines) tail += "\n  " + l;
  return tail;
}

std::vector<std::string> ServerEnvironment(const BootOptions& options) {
  std::vector<std::string> env;
  auto overridden = [&](const char* entry) {
    if (std::strncmp(entry, "DEVSIM_ROOT=", 12) == 0) return true;
    for (auto& [name, value] : options.env) {
      // The '=' must follow the name directly: "PATH" matches "PATH=/bin" but not "PATHEXT=x".
      // Reading that character stays in bounds, because an equal prefix means the entry is at
      // least as long as the name.
      if (std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=') return true;
    }
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!overridden(*e)) env.emplace_back(*e);
  env.push_back("DEVSIM_ROOT=" + options.root);
  for (auto& [name, value] : options.env) env.push_back(name + "=" + value);
  return env;
}

}  // namespace

bool IsRunning(const std::string& root) {
  tool::ToolClient client;
  return client.Connect(root, true) && client.Call(protocol::Ping{}, nullptr, 2000);
}

pid_t ReadServerPid(const std::string& root) {
  std::ifstream in(paths::ServerPid(root));
  long pid = 0;
  // Zero and negative numbers mean process groups to waitpid and kill, so they must not pass for a
  // pid. A number above INT_MAX would not survive the cast.
  if (!(in >> pid) || pid <= 0 || pid > INT_MAX) return 0;
  return static_cast<pid_t>(pid);
}

int PollProcessEnd(pid_t pid, int timeout_ms) {
  // A pidfd becomes readable when the process ends, child or not.
  int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  // errno is left as pidfd_open set it; WaitProcessGone relies on that to recognise ESRCH.
  if (pidfd < 0) return -1;
  pollfd pfd{pidfd, POLLIN, 0};
  int n;
  do {
    n = poll(&pfd, 1, timeout_ms);
  } while (n < 0 && errno == EINTR);
  close(pidfd);
  return n > 0 ? 1 : 0;
}

bool WaitProcessGone(pid_t pid, int timeout_ms) {
  if (pid <= 0) return true;
  int status = 0;
  pid_t r = waitpid(pid, &status, WNOHANG);
  if (r == pid) return true;
  // waitpid gives 0 for a child that is still running and -1 for a process that is not a child.
  // Only a child may be reaped below.
  bool child = r == 0;
  int ended = PollProcessEnd(pid, timeout_ms);
  // ESRCH means the process was already gone. With any other error its end cannot be confirmed, so
  // the answer is FALSE.
  if (ended < 0) return errno == ESRCH;
  if (ended == 0) return false;
  if (child) waitpid(pid, &status, 0);
  return true;
}

std::string FindServerBinary() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (n > 0) {
    // readlink does not terminate the text; the buffer was offered one byte short to leave room
    // for this.
    self[n] = '\0';
    std::string dir(self);
    dir.erase(dir.rfind('/') + 1);
    std::string beside = dir + "devsim-server";
    if (access(beside.c_str(), X_OK) == 0) return beside;
  }
  if (const char* bin = std::getenv("DEVSIM_BIN")) {
    std::string path = std::string(bin) + "/devsim-server";
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

bool StartServer(const BootOptions& options, pid_t* pid, std::string* error) {
  std::string dir = paths::StateDir(options.root);
  if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    *error = "cannot make " + dir + ": " + std::strerror(errno);
    return false;
  }
  if (options.server_binary.empty() || access(options.server_binary.c_str(), X_OK) != 0) {
    *error = "no devsim-server executable at '" + options.server_binary + "'";
    return false;
  }
  std::string log = dir + "/server.log";
  // envp and argv point into these strings, which must therefore stay unchanged until execve. They
  // are built before the fork, as is the failure message, because allocating memory is not allowed
  // in the child.
  std::vector<std::string> env = ServerEnvironment(options);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string root_arg = options.root;
  std::string binary = options.server_binary;
  char root_flag[] = "--root";
  char* argv[] = {binary.data(), root_flag, root_arg.data(), nullptr};
  const std::string exec_failed = "devsim-server: cannot start " + binary + "\n";
  const pid_t parent = getpid();

  // A marker left by a server that died while loading would make this one look busy.
  unlink(paths::ServerLoading(options.root).c_str());
  // Between fork and exec only async-signal-safe calls: the caller may have threads.
  pid_t child = fork();
  if (child < 0) {
    *error = "cannot start " + binary + ": " + std::strerror(errno);
    return false;
  }
  if (child == 0) {
    // Its own session: a terminal's Ctrl-C ends the command, not the device.
    setsid();
    if (options.end_with_caller) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      // The caller may have died before the request took.
      if (getppid() != parent) _exit(127);
    }
    int in = open("/dev/null", O_RDONLY);
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) _exit(127);
    // If the caller ran with a standard stream closed, open may have returned 0, 1 or 2 itself,
    // and closing that would undo the redirection.
    if (in > 2) close(in);
    if (out > 2) close(out);
    // execve returns only on failure. The message then goes to descriptor 2, which is the log by
    // now, so the parent's LogTail can show it.
    execve(binary.c_str(), argv, envp.data());
    (void)!write(2, exec_failed.data(), exec_failed.size());
    _exit(127);
  }

  const std::string loading = paths::ServerLoading(options.root);
  bool told = false;
  auto deadline = Clock::now() + std::chrono::milliseconds(options.timeout_ms);
  // The pauses run 1, 2, 4, 8, 16, 32 and then 20 ms: a quick server is noticed early and a slow
  // one is not polled too hard.
  for (int pause_ms = 1;; pause_ms = pause_ms < 20 ? pause_ms * 2 : 20) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      *error = "devsim-server ended before it was ready; its log (" + log + "):" + LogTail(options.root);
      return false;
    }
    tool::ToolClient client;
    if (client.Connect(options.root, true) && client.Call(protocol::Ping{}, nullptr, MsLeft(deadline))) {
      if (pid) *pid = child;
      return true;
    }
    if (MsLeft(deadline) == 0) {
      // With the time up, the marker decides: without it the boot gives up, with it the deadline
      // moves on by another timeout_ms. This can repeat as long as the marker exists, but the
      // caller is told once.
      if (access(loading.c_str(), F_OK) != 0) break;
      if (!told && options.on_still_loading) {
        options.on_still_loading("devsim-server (pid " + std::to_string(child) +
                                 ") is still loading the device's state; waiting for it");
      }
      told = true;
      deadline = Clock::now() + std::chrono::milliseconds(options.timeout_ms);
    }
    // The socket appears only once the server listens; there is nothing to be told of sooner.
    std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
  }
  // Reached only through the break above. The waitpid after the kill keeps the child from staying
  // behind as a zombie.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  *error = "devsim-server did not answer in time; its log (" + log + "):" + LogTail(options.root);
  return false;
}

bool ShutdownServer(const std::string& root, int timeout_ms, std::string* error) {
  // The pid is read before the shutdown is requested, while the server is still there to have its
  // file read.
  pid_t pid = ReadServerPid(root);
  tool::ToolClient client;
  if (!client.Connect(root, true)) {
    *error = "no device is running at " + root;
    return false;
  }
  // The request and the wait for the process each get the full timeout_ms, so a value of 5000 can
  // take about ten seconds in all.
  if (!client.Call(protocol::Shutdown{}, nullptr, timeout_ms)) {
    *error = "the server did not take the shutdown: " + tool::Describe(client);
    return false;
  }
  if (pid == 0) return true;  // nothing to watch; the server said it is going
  if (!WaitProcessGone(pid, timeout_ms)) {
    *error = "the server (pid " + std::to_string(pid) + ") is still running";
    return false;
  }
  return true;
}

}  // namespace devsim::client
