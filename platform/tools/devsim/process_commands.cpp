// devsim run and devsim ps: start a program on the device, list the programs it started.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/device_clock.h"
#include "base/utf.h"
#include "devsim/command.h"
#include "devsim/tool_client.h"
#include "protocol/process_kinds.h"

namespace devsim::tool {
namespace {

constexpr const char* kRunUsage =
    "usage: devsim run PATH [ARGS...] [--wait [--timeout SECONDS]]\n"
    "  PATH is a device path (\\NandFlash\\app\\game.exe); ARGS become its command line.\n"
    "  Prints the process id; with --wait also waits for the end and prints the exit code.\n";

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
  double seconds = -1;
  const auto& a = context.args;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--wait") {
      wait = true;
    } else if (a[i] == "--timeout" && i + 1 < a.size()) {
      char* end = nullptr;
      seconds = std::strtod(a[++i].c_str(), &end);
      if (*end != '\0' || !(seconds >= 0) || seconds > 86400) {
        std::fputs(kRunUsage, stderr);
        return kUsage;
      }
    } else if (path.empty()) {
      path = a[i];
    } else {
      command_line += (command_line.empty() ? "" : " ") + a[i];
    }
  }
  if (path.empty() || (seconds >= 0 && !wait)) {
    std::fputs(kRunUsage, stderr);
    return kUsage;
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  wire::Packet reply;
  if (!client.Call(kind::kToolProcessStart, wire::Writer().Str16(ce::FromUtf8(path)).Str16(ce::FromUtf8(command_line)),
                   &reply)) {
    const char* why = StartError(client.last_status());
    std::fprintf(stderr, "devsim run: %s: %s\n", path.c_str(), why ? why : Describe(client).c_str());
    return kFailed;
  }
  wire::Reader r(reply);
  std::uint32_t pid = r.U32();
  if (r.failed()) return kFailed;
  std::printf("%u\n", pid);
  std::fflush(stdout);
  if (!wait) return kOk;

  // The server counts the time-out on the device clock; the host allows a little more.
  std::uint32_t device_timeout = kind::kStillActive;
  int host_timeout = -1;
  if (seconds < 0) {
    device_timeout = 0xFFFFFFFF;
  } else {
    double device_ms = std::ceil(seconds * 1000 * ce::clock::Scale());
    device_timeout = device_ms >= 0xFFFFFFFE ? 0xFFFFFFFE : static_cast<std::uint32_t>(device_ms);
    host_timeout = static_cast<int>(seconds * 1000) + 2000;
  }
  if (!client.Call(kind::kToolProcessWait, wire::Writer().U32(pid).U32(device_timeout), &reply, host_timeout)) {
    std::fprintf(stderr, "devsim run: waiting for %u: %s\n", pid, Describe(client).c_str());
    return kFailed;
  }
  wire::Reader w(reply);
  std::uint32_t result = w.U32();
  std::uint32_t code = w.U32();
  if (w.failed()) return kFailed;
  if (result != 0) {
    std::printf("still running\n");
    return kTimedOut;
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
  wire::Packet reply;
  if (!client.Call(kind::kToolProcessList, wire::Writer{}, &reply)) {
    std::fprintf(stderr, "devsim ps: %s\n", Describe(client).c_str());
    return kFailed;
  }
  wire::Reader r(reply);
  std::uint32_t count = r.U32();
  std::printf("%-8s %-8s %-10s %s\n", "PID", "STATE", "STARTED", "PATH");
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t pid = r.U32();
    bool running = r.U8() != 0;
    std::uint32_t code = r.U32();
    std::uint64_t started = r.U64();
    std::string path = ce::ToUtf8(r.Str16());
    std::string command_line = ce::ToUtf8(r.Str16());
    if (r.failed()) return kFailed;
    std::string state = running ? "running" : "exit " + std::to_string(code);
    std::printf("%-8u %-8s %-10llu %s%s%s\n", pid, state.c_str(), static_cast<unsigned long long>(started),
                path.c_str(), command_line.empty() ? "" : " ", command_line.c_str());
  }
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("run", "run PATH [ARGS...] [--wait [--timeout SECONDS]]  start a program on the device", RunProgram);
DEVSIM_COMMAND("ps", "ps  list the programs the device started", Ps);

}  // namespace devsim::tool
