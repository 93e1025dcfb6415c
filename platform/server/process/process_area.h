// The process area of the server: the programs it started from device paths, their ends, the
// waits on them and their exit codes; it ends them when the device shuts down.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/server.h"
#include "protocol/process.h"

namespace devsim::server::process {

class ProcessArea : public Area {
 public:
  explicit ProcessArea(Server& server);
  // A server that goes without a shutdown (a test's) leaves no program behind.
  ~ProcessArea() override;

  void OnClientGone(const Client& client) override;
  void OnShutdown() override;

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
    Deferred<protocol::ProcessWait> reply;
    pid_t pid = 0;
    std::uint64_t timer = 0;
  };

  void OnStart(Call<protocol::ProcessStart>& call);
  void OnWait(Call<protocol::ProcessWait>& call);
  void OnExitCode(Call<protocol::ProcessExitCode>& call);
  void OnList(Call<protocol::ProcessList>& call);
  // The latest record of the pid; nullptr, with the request refused (ERROR_INVALID_HANDLE),
  // for one the server did not start.
  Record* Lookup(ServedCall& call, std::uint32_t pid);

  Record* Find(pid_t pid);
  bool AnyRunning() const;
  bool AnyRunningWithoutPidFd() const;
  // 0 or the platform's error code.
  std::uint32_t Start(const std::u16string& path, const std::u16string& command_line, pid_t* pid);
  void SchedulePoll();
  void ReapAll();
  void Reap(pid_t pid);
  void Ended(Record& rec, int status);
  // Blocks up to timeout_ms for one of the running programs to end (shutdown only).
  void WaitForAnEnd(int timeout_ms);

  Server& server_;
  std::vector<Record> records_;
  std::map<std::uint64_t, Wait> waits_;
  std::uint64_t next_token_ = 1;
  std::uint64_t poll_timer_ = 0;
};

}  // namespace devsim::server::process
