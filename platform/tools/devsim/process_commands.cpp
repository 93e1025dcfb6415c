// devsim run and devsim ps: start a program on the device, list the programs it started.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/utf.h"
#include "client/process_requests.h"
#include "devsim/command.h"
#include "devsim/tool_client.h"
#include "protocol/process.h"

namespace devsim::tool {
namespace {

constexpr const char* kRunUsage =
    "usage: devsim run PATH [ARGS...] [--wait [--timeout SECONDS]]\n"
    "  PATH is a device path (\\NandFlash\\app\\game.exe); ARGS become its command line.\n"
    "  Prints the process id; with --wait also waits for the end and prints the exit code.\n";

// A null result means that the status has no wording here, and RunProgram then falls back on
// Describe.
const char* StartError(std::uint32_t status) {
  switch (status) {
    case 2: return "no program at that path (ERROR_FILE_NOT_FOUND)";
    case 5: return "it cannot be started (ERROR_ACCESS_DENIED)";
    case 193: return "it is not a program (ERROR_BAD_EXE_FORMAT)";
    default: return nullptr;
  }
}

int RunProgram(Context& context) {
  std::string path;
  std::string command_line;
  bool wait = false;
  // Negative stands for no --timeout given. Since a given value must be 0 or more, the two cannot
  // be confused.
  double seconds = -1;
  const auto& a = context.args;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--wait") {
      // The options are recognised at any position, also after PATH, so a program cannot be handed
      // the word --wait as an argument of its own.
      wait = true;
    } else if (a[i] == "--timeout" && i + 1 < a.size()) {
      char* end = nullptr;
      seconds = std::strtod(a[++i].c_str(), &end);
      // Written as a negation so that NaN fails too. The limit of a day keeps the later conversion
      // to milliseconds within an int.
      if (*end != '\0' || !(seconds >= 0) || seconds > 86400) {
        std::fputs(kRunUsage, stderr);
        return kUsage;
      }
    } else if (path.empty()) {
      path = a[i];
    } else {
      // Arguments are joined by one space and get no quotes: the shell words "a b" and c arrive as
      // the command line a b c.
      command_line += (command_line.empty() ? "" : " ") + a[i];
    }
  }
  // A time-out limits the wait, so without --wait it is a usage error and nothing is started.
  if (path.empty() || (seconds >= 0 && !wait)) {
    std::fputs(kRunUsage, stderr);
    return kUsage;
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  protocol::ProcessStart::Reply started;
  if (!client.Call(protocol::ProcessStart{ce::FromUtf8(path), ce::FromUtf8(command_line)}, &started)) {
    const char* why = StartError(client.last_status());
    std::fprintf(stderr, "devsim run: %s: %s\n", path.c_str(), why ? why : Describe(client).c_str());
    return kFailed;
  }
  const std::uint32_t pid = started.pid;
  std::printf("%u\n", pid);
  // Into a pipe stdout is buffered; without the flush a script would not see the process id until
  // the wait below is over.
  std::fflush(stdout);
  if (!wait) return kOk;

  // A time-out of the person's, on the host's clock: the device's may stand still or race.
  std::uint32_t code = 0;
  std::string error;
  // With no --timeout, -1 is passed on; 2.5 seconds become 2500.
  const int host_timeout = seconds < 0 ? -1 : static_cast<int>(seconds * 1000);
  if (!client::WaitProgramEnd(client, pid, host_timeout, &code, &error)) {
    // Running out of time is told apart from a failed wait: it has its own exit status, and this
    // command does nothing to end the program.
    if (client.last_failure() == ToolClient::Failure::kTimedOut) {
      std::printf("still running\n");
      return kTimedOut;
    }
    std::fprintf(stderr, "devsim run: waiting for %u: %s\n", pid, error.c_str());
    return kFailed;
  }
  std::printf("exited with %u\n", code);
  return kOk;
}

int Ps(Context& context) {
  if (!context.args.empty()) {
    std::fputs("usage: devsim ps\n", stderr);
    return kUsage;
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  protocol::ProcessList::Reply list;
  // The list also holds programs that have ended, as the running flag and exit code below show.
  if (!client.Call(protocol::ProcessList{}, &list)) {
    std::fprintf(stderr, "devsim ps: %s\n", Describe(client).c_str());
    return kFailed;
  }
  std::printf("%-8s %-8s %-10s %s\n", "PID", "STATE", "STARTED", "PATH");
  for (const protocol::ProcessRecord& p : list.processes) {
    const std::string path = ce::ToUtf8(p.path);
    const std::string command_line = ce::ToUtf8(p.command_line);
    // An ended program shows its exit code in the STATE column, such as "exit 0".
    const std::string state = p.running ? "running" : "exit " + std::to_string(p.exit_code);
    // The command line follows the path after one space, and that space is dropped when there is
    // none, so lines carry no trailing blank.
    std::printf("%-8u %-8s %-10llu %s%s%s\n", p.pid, state.c_str(), static_cast<unsigned long long>(p.started_ms),
                path.c_str(), command_line.empty() ? "" : " ", command_line.c_str());
  }
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("run", "run PATH [ARGS...] [--wait [--timeout SECONDS]]  start a program on the device", RunProgram);
DEVSIM_COMMAND("ps", "ps  list the programs the device started", Ps);

}  // namespace devsim::tool
