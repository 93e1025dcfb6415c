/*
 * Starts device programs as child processes of the server, keeps a record of each and answers
 * requests about them by pid. A start adds a record and arranges to hear of the child's end,
 * through a watched pidfd or, where there is none, a polling timer. Both lead to Reap, which
 * collects the exit status, and on to Ended, which stores the exit code and answers the waits
 * parked in waits_. Records stay after the program has ended, so its exit code can still be asked
 * for. Shutdown sends SIGTERM, collects ends itself for a limited time and kills what is left.
 */
#include "process/process_area.h"

#include <ce/base.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "base/utf.h"
#include "process/program_start.h"
#include "protocol/objects.h"
#include "protocol/paths.h"

namespace devsim::server::process {
namespace {

constexpr std::string_view kSource = "process";
// How long programs get to end on SIGTERM at shutdown before they are killed.
constexpr int kShutdownGraceMs = 1000;
// Without pidfds the area looks for ended programs this often (host ms).
constexpr std::uint32_t kReapPollMs = 20;

// Gives -1 both when the build lacks the system call and when the running kernel refuses it, so
// Start needs one test to fall back to polling.
int OpenPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// "exit 7" gives 7; a program killed by SIGKILL (9) gives kSignalExitBase + 9. The host keeps just
// the low eight bits of an exit status.
std::uint32_t ExitCodeOf(int status) {
  if (WIFEXITED(status)) return static_cast<std::uint32_t>(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return kind::kSignalExitBase + static_cast<std::uint32_t>(WTERMSIG(status));
  return kind::kSignalExitBase;
}

const char* ErrorName(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return "ERROR_FILE_NOT_FOUND";
    case ERROR_BAD_EXE_FORMAT: return "ERROR_BAD_EXE_FORMAT";
    case ERROR_ACCESS_DENIED: return "ERROR_ACCESS_DENIED";
    case ERROR_NOT_ENOUGH_MEMORY: return "ERROR_NOT_ENOUGH_MEMORY";
    default: return "error";
  }
}

}  // namespace

ProcessArea::ProcessArea(Server& server) : server_(server) {
  server_.On(this, &ProcessArea::OnStart);
  server_.On(this, &ProcessArea::OnWait);
  server_.On(this, &ProcessArea::OnExitCode);
  server_.On(this, &ProcessArea::OnList);
  // The name is what follows the last separator; with no separator find_last_of gives npos, and
  // npos + 1 is 0, so the whole path is used. A pid without a running record gets an empty name.
  server_.NameProgramsWith([this](pid_t pid) {
    const Record* rec = Find(pid);
    if (!rec || !rec->running) return std::string();
    return ce::ToUtf8(rec->path.substr(rec->path.find_last_of(u"\\/") + 1));
  });
}

ProcessArea::~ProcessArea() {
  // The naming function captures this, so it has to go before the records do.
  server_.NameProgramsWith(nullptr);
  for (Record& r : records_) {
    if (!r.running) continue;
    kill(r.pid, SIGKILL);
    waitpid(r.pid, nullptr, 0);
    if (r.pidfd >= 0) close(r.pidfd);
  }
}

// Drops just the waits of this client, with their timers; the programs waited on keep running.
void ProcessArea::OnClientGone(const Client& client) {
  for (auto it = waits_.begin(); it != waits_.end();) {
    if (it->second.reply.client == client.id) {
      if (it->second.timer) server_.Cancel(it->second.timer);
      it = waits_.erase(it);
    } else {
      ++it;
    }
  }
}

void ProcessArea::OnShutdown() {
  std::vector<pid_t> running;
  for (Record& r : records_) {
    if (r.running && kill(r.pid, SIGTERM) == 0) running.push_back(r.pid);
  }
  if (running.empty()) return;
  server_.journal().Write(kSource, "ending " + std::to_string(running.size()) + " program(s)");
  // The grace period is measured on the host's steady clock, not in the device time of
  // server_.Now().
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kShutdownGraceMs);
  while (AnyRunning()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // Ends are collected here directly instead of through the watches. Each round waits for no
    // more than the time still left, then checks every running program, as several may have ended
    // together.
    WaitForAnEnd(static_cast<int>(left.count()));
    ReapAll();
  }
  // SIGKILL cannot be ignored, so the blocking waitpid returns once the host has ended the
  // program.
  for (Record& r : records_) {
    if (!r.running) continue;
    kill(r.pid, SIGKILL);
    int status = 0;
    if (waitpid(r.pid, &status, 0) == r.pid) Ended(r, status);
  }
}

ProcessArea::Record* ProcessArea::Find(pid_t pid) {
  // The latest record: a pid the host handed out again names the newer program.
  for (auto it = records_.rbegin(); it != records_.rend(); ++it)
    if (it->pid == pid) return &*it;
  return nullptr;
}

ProcessArea::Record* ProcessArea::Lookup(ServedCall& call, std::uint32_t pid) {
  Record* rec = Find(static_cast<pid_t>(pid));
  if (!rec) call.Refuse(ERROR_INVALID_HANDLE);
  return rec;
}

bool ProcessArea::AnyRunning() const {
  for (const Record& r : records_)
    if (r.running) return true;
  return false;
}

void ProcessArea::OnStart(Call<protocol::ProcessStart>& call) {
  const protocol::ProcessStart& r = call.request();
  if (r.path.empty()) return call.Refuse(ERROR_INVALID_PARAMETER);
  pid_t pid = 0;
  if (std::uint32_t error = Start(r.path, r.command_line, &pid)) return call.Refuse(error);
  call.Reply({static_cast<std::uint32_t>(pid)});
}

// An ended program or a zero time-out is answered at once; any other wait is parked in waits_
// until Ended or its timer replies.
void ProcessArea::OnWait(Call<protocol::ProcessWait>& call) {
  const std::uint32_t timeout = call.request().timeout_ms;
  Record* rec = Lookup(call, call.request().pid);
  if (!rec) return;
  if (!rec->running) return call.Reply({kind::kWaitObject0, rec->exit_code});
  if (timeout == 0) return call.Reply({kind::kWaitTimeout, kind::kStillActive});
  std::uint64_t token = next_token_++;
  Wait& w = waits_[token];
  const std::uint64_t until = timeout == kind::kWaitForever ? kNoDeadline : server_.Now() + timeout;
  w.reply = call.Defer({until, false, "WaitForSingleObject"});
  w.pid = rec->pid;
  const std::string what =
      "WaitForSingleObject process " + std::to_string(rec->pid) + " (" + ce::ToUtf8(rec->path) + ")";
  if (call.client().greeted) {
    server_.journal().Write(call.client().who(),
                            what + (until == kNoDeadline ? "" : ", up to " + std::to_string(timeout) + " ms"));
  }
  if (until != kNoDeadline) {
    // The timer holds the token, not a reference into waits_: if the wait has been answered or
    // dropped meanwhile, the lookup finds nothing and no second reply is sent.
    w.timer = server_.At(until, [this, token, what] {
      auto it = waits_.find(token);
      if (it == waits_.end()) return;
      if (Client* c = server_.FindClient(it->second.reply.client); c && c->greeted) {
        server_.journal().Write(c->who(), what + " timed out");
      }
      server_.Reply(it->second.reply, {kind::kWaitTimeout, kind::kStillActive});
      waits_.erase(it);
    });
  }
}

void ProcessArea::OnExitCode(Call<protocol::ProcessExitCode>& call) {
  // No special case for a running program: its record holds kStillActive until Ended overwrites
  // it.
  if (Record* rec = Lookup(call, call.request().pid)) call.Reply({rec->exit_code});
}

// Ended programs are listed too, in the order of their starts, so a pid the host reused can appear
// twice.
void ProcessArea::OnList(Call<protocol::ProcessList>& call) {
  protocol::ProcessList::Reply reply;
  for (const Record& rec : records_) {
    reply.processes.push_back({static_cast<std::uint32_t>(rec.pid), rec.running, rec.exit_code, rec.started_ms,
                               rec.path, rec.command_line});
  }
  call.Reply(reply);
}

std::uint32_t ProcessArea::Start(const std::u16string& path, const std::u16string& command_line, pid_t* pid) {
  std::string log = paths::StateDir(server_.root()) + "/programs.log";
  // If the log cannot be opened, out is -1 and StartProgram leaves standard output and error
  // unredirected; the start still goes ahead.
  int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  StartRequest request{server_.root(), path, command_line, out};
  DWORD error = StartProgram(request, pid);
  if (out >= 0) close(out);
  std::string name = ce::ToUtf8(path);
  if (error) {
    server_.journal().Write(kSource, "cannot start " + name + ": " + ErrorName(error) + " (" +
                                         std::to_string(error) + ")");
    return error;
  }
  records_.push_back(Record{*pid, path, command_line, server_.Now(), true, kind::kStillActive, -1});
  Record& rec = records_.back();
  server_.journal().Write(kSource, "started " + name + " pid " + std::to_string(*pid));
  // Busy from now until it waits: one that has not connected yet holds the clock too.
  server_.activity().Started(*pid, name.substr(name.find_last_of("\\/") + 1));
  rec.pidfd = OpenPidFd(*pid);
  if (rec.pidfd >= 0) {
    // The watch captures the pid because a later push_back may move the records and leave a
    // reference dangling.
    pid_t watched = *pid;
    server_.Watch(rec.pidfd, [this, watched] { Reap(watched); });
  } else {
    SchedulePoll();
  }
  return ERROR_SUCCESS;
}

// A non-zero poll_timer_ means a poll is already pending. The callback clears it first, or the
// re-arming below would return without scheduling anything.
void ProcessArea::SchedulePoll() {
  if (poll_timer_) return;
  poll_timer_ = server_.AfterHost(kReapPollMs, [this] {
    poll_timer_ = 0;
    ReapAll();
    for (const Record& r : records_)
      if (r.running && r.pidfd < 0) return SchedulePoll();
  });
}

void ProcessArea::ReapAll() {
  for (Record& r : records_)
    if (r.running) Reap(r.pid);
}

void ProcessArea::Reap(pid_t pid) {
  Record* rec = Find(pid);
  if (!rec || !rec->running) return;
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return;
  // Done while the record still says running, so the naming function set in the constructor can
  // still name the program.
  server_.EndClientsOf(pid);
  rec = Find(pid);  // what its last requests did may have started others
  if (rec && rec->running) Ended(*rec, status);
}

// The exit code is stored before the waits are answered with it. The pidfd is unwatched before it
// is closed, since the host may give the same number to the next descriptor opened.
void ProcessArea::Ended(Record& rec, int status) {
  rec.running = false;
  server_.activity().Ended(rec.pid);
  rec.exit_code = ExitCodeOf(status);
  if (rec.pidfd >= 0) {
    server_.Unwatch(rec.pidfd);
    close(rec.pidfd);
    rec.pidfd = -1;
  }
  server_.journal().Write(kSource, ce::ToUtf8(rec.path) + " exited with " + std::to_string(rec.exit_code));
  for (auto it = waits_.begin(); it != waits_.end();) {
    if (it->second.pid != rec.pid) {
      ++it;
      continue;
    }
    if (it->second.timer) server_.Cancel(it->second.timer);
    server_.Reply(it->second.reply, {kind::kWaitObject0, rec.exit_code});
    it = waits_.erase(it);
  }
}

// A pidfd turns readable when its program ends. Programs without one cannot wake the poll, so the
// sleep is then capped: 400 ms left becomes 10, 3 stays 3.
void ProcessArea::WaitForAnEnd(int timeout_ms) {
  std::vector<pollfd> fds;
  for (const Record& r : records_)
    if (r.running && r.pidfd >= 0) fds.push_back({r.pidfd, POLLIN, 0});
  if (fds.size() == 0 || AnyRunningWithoutPidFd()) timeout_ms = timeout_ms < 10 ? timeout_ms : 10;
  poll(fds.data(), fds.size(), timeout_ms);
}

bool ProcessArea::AnyRunningWithoutPidFd() const {
  for (const Record& r : records_)
    if (r.running && r.pidfd < 0) return true;
  return false;
}

}  // namespace devsim::server::process
