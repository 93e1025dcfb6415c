#include "process/process_area.h"

#include <ce/base.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <vector>

#include "base/device_clock.h"
#include "base/utf.h"
#include "process/program_start.h"
#include "protocol/object_kinds.h"
#include "protocol/paths.h"
#include "protocol/process_kinds.h"

namespace devsim::server::process {
namespace {

constexpr std::string_view kSource = "process";
// How long programs get to end on SIGTERM at shutdown before they are killed.
constexpr int kShutdownGraceMs = 1000;
// Without pidfds the area looks for ended programs this often (device ms).
constexpr std::uint64_t kReapPollMs = 20;

int OpenPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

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

class ProcessArea : public Module {
 public:
  explicit ProcessArea(Server& server) : server_(server) {
    for (auto [program, tool] : {std::pair{kind::kProcessStart, kind::kToolProcessStart},
                                 std::pair{kind::kProcessWait, kind::kToolProcessWait},
                                 std::pair{kind::kProcessExitCode, kind::kToolProcessExitCode},
                                 std::pair{kind::kProcessList, kind::kToolProcessList}}) {
      Server::Handler handler = [this, program](Client& c, const wire::Packet& p) { Handle(program, c, p); };
      server_.On(program, handler);
      server_.On(tool, handler);
    }
  }

  ~ProcessArea() override {
    // A server that goes without a shutdown (a test's) leaves no program behind.
    for (Record& r : records_) {
      if (!r.running) continue;
      kill(r.pid, SIGKILL);
      waitpid(r.pid, nullptr, 0);
      if (r.pidfd >= 0) close(r.pidfd);
    }
  }

  void OnClientGone(const Client& client) override {
    for (auto it = waits_.begin(); it != waits_.end();) {
      if (it->second.reply.client == client.id) {
        if (it->second.timer) server_.Cancel(it->second.timer);
        it = waits_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void OnShutdown() override {
    std::vector<pid_t> running;
    for (Record& r : records_) {
      if (r.running && kill(r.pid, SIGTERM) == 0) running.push_back(r.pid);
    }
    if (running.empty()) return;
    server_.journal().Write(kSource, "ending " + std::to_string(running.size()) + " program(s)");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kShutdownGraceMs);
    while (AnyRunning()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      WaitForAnEnd(static_cast<int>(left.count()));
      ReapAll();
    }
    for (Record& r : records_) {
      if (!r.running) continue;
      kill(r.pid, SIGKILL);
      int status = 0;
      if (waitpid(r.pid, &status, 0) == r.pid) Ended(r, status);
    }
  }

 private:
  struct Record {
    pid_t pid = 0;
    std::u16string path;
    std::u16string command_line;
    std::uint64_t started_ms = 0;
    bool running = true;
    std::uint32_t exit_code = kind::kStillActive;
    int pidfd = -1;
  };
  struct Wait {
    PendingReply reply;
    pid_t pid = 0;
    std::uint64_t timer = 0;
  };

  Record* Find(pid_t pid) {
    // The latest record: a pid the host handed out again names the newer program.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
      if (it->pid == pid) return &*it;
    return nullptr;
  }

  bool AnyRunning() const {
    for (const Record& r : records_)
      if (r.running) return true;
    return false;
  }

  void Handle(std::uint32_t kind, Client& c, const wire::Packet& p) {
    wire::Reader r(p);
    switch (kind) {
      case kind::kProcessStart: {
        std::u16string path = r.Str16();
        std::u16string command_line = r.Str16();
        if (r.failed() || path.empty()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
        pid_t pid = 0;
        DWORD error = Start(path, command_line, &pid);
        if (error) return server_.Reply(c, p, wire::Writer{}, error);
        return server_.Reply(c, p, wire::Writer().U32(static_cast<std::uint32_t>(pid)));
      }
      case kind::kProcessWait: {
        pid_t pid = static_cast<pid_t>(r.U32());
        std::uint32_t timeout = r.U32();
        if (r.failed()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
        Record* rec = Find(pid);
        if (!rec) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_HANDLE);
        if (!rec->running) return server_.Reply(c, p, wire::Writer().U32(kind::kWaitObject0).U32(rec->exit_code));
        if (timeout == 0) return server_.Reply(c, p, wire::Writer().U32(kind::kWaitTimeout).U32(kind::kStillActive));
        std::uint64_t token = next_token_++;
        Wait& w = waits_[token];
        w.reply = server_.Defer(c, p);
        w.pid = pid;
        if (timeout != kind::kWaitForever) {
          w.timer = server_.At(ce::clock::NowMs() + timeout, [this, token] {
            auto it = waits_.find(token);
            if (it == waits_.end()) return;
            server_.Reply(it->second.reply, wire::Writer().U32(kind::kWaitTimeout).U32(kind::kStillActive));
            waits_.erase(it);
          });
        }
        return;
      }
      case kind::kProcessExitCode: {
        pid_t pid = static_cast<pid_t>(r.U32());
        if (r.failed()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
        Record* rec = Find(pid);
        if (!rec) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_HANDLE);
        return server_.Reply(c, p, wire::Writer().U32(rec->exit_code));
      }
      case kind::kProcessList: {
        wire::Writer w;
        w.U32(static_cast<std::uint32_t>(records_.size()));
        for (const Record& rec : records_) {
          w.U32(static_cast<std::uint32_t>(rec.pid)).U8(rec.running ? 1 : 0).U32(rec.exit_code).U64(rec.started_ms);
          w.Str16(rec.path).Str16(rec.command_line);
        }
        return server_.Reply(c, p, w);
      }
    }
  }

  DWORD Start(const std::u16string& path, const std::u16string& command_line, pid_t* pid) {
    std::string log = paths::StateDir(server_.root()) + "/programs.log";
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
    records_.push_back(Record{*pid, path, command_line, ce::clock::NowMs(), true, kind::kStillActive, -1});
    Record& rec = records_.back();
    server_.journal().Write(kSource, "started " + name + " pid " + std::to_string(*pid));
    rec.pidfd = OpenPidFd(*pid);
    if (rec.pidfd >= 0) {
      pid_t watched = *pid;
      server_.Watch(rec.pidfd, [this, watched] { Reap(watched); });
    } else {
      SchedulePoll();
    }
    return ERROR_SUCCESS;
  }

  void SchedulePoll() {
    if (poll_timer_) return;
    poll_timer_ = server_.At(ce::clock::NowMs() + kReapPollMs, [this] {
      poll_timer_ = 0;
      ReapAll();
      for (const Record& r : records_)
        if (r.running && r.pidfd < 0) return SchedulePoll();
    });
  }

  void ReapAll() {
    for (Record& r : records_)
      if (r.running) Reap(r.pid);
  }

  void Reap(pid_t pid) {
    Record* rec = Find(pid);
    if (!rec || !rec->running) return;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return;
    Ended(*rec, status);
  }

  void Ended(Record& rec, int status) {
    rec.running = false;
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
      server_.Reply(it->second.reply, wire::Writer().U32(kind::kWaitObject0).U32(rec.exit_code));
      it = waits_.erase(it);
    }
  }

  // Blocks up to timeout_ms for one of the running programs to end (shutdown only).
  void WaitForAnEnd(int timeout_ms) {
    std::vector<pollfd> fds;
    for (const Record& r : records_)
      if (r.running && r.pidfd >= 0) fds.push_back({r.pidfd, POLLIN, 0});
    if (fds.size() == 0 || AnyRunningWithoutPidFd()) timeout_ms = timeout_ms < 10 ? timeout_ms : 10;
    poll(fds.data(), fds.size(), timeout_ms);
  }

  bool AnyRunningWithoutPidFd() const {
    for (const Record& r : records_)
      if (r.running && r.pidfd < 0) return true;
    return false;
  }

  Server& server_;
  std::vector<Record> records_;
  std::map<std::uint64_t, Wait> waits_;
  std::uint64_t next_token_ = 1;
  std::uint64_t poll_timer_ = 0;
};

}  // namespace

void RegisterProcesses(Server& server) { server.AddModule<ProcessArea>(server); }

}  // namespace devsim::server::process
