// The process area's messages: programs started by the server from a device path.
//
// A process is named by its host pid (the id `devsim ps` shows and the pid a program gives in
// its hello). The server keeps what it knows of every process it started, running or not,
// for as long as it runs, so a handle can still read the exit code after the end. The devsim
// tool sends the same requests under kinds of its own (kToolKind), without a hello.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::kind {

// Exit code of a process that still runs, and the code reported for one ended by a signal
// (128 + the signal number, as a shell reports it).
constexpr std::uint32_t kStillActive = 259;
constexpr std::uint32_t kSignalExitBase = 128;

}  // namespace devsim::kind

namespace devsim::protocol {

// path: "\NandFlash\app\game.exe"; command line: the parameters, may be empty. Status
// ERROR_FILE_NOT_FOUND (2) when nothing is at the path, ERROR_BAD_EXE_FORMAT (193) when it is
// not a program, ERROR_ACCESS_DENIED (5) when it cannot be started for another reason.
struct ProcessStart {
  static constexpr std::uint32_t kKind = kind::kProcessFirst + 0x00;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x40;
  std::u16string path;
  std::u16string command_line;
  struct Reply {
    std::uint32_t pid = 0;
    template <class F> void Fields(F&& f) { f(pid); }
  };
  template <class F> void Fields(F&& f) { f(path, command_line); }
};

// The reply is deferred until the end or the time-out (device ms).
// Status ERROR_INVALID_HANDLE (6) for a pid the server did not start.
struct ProcessWait {
  static constexpr std::uint32_t kKind = kind::kProcessFirst + 0x01;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x41;
  std::uint32_t pid = 0;
  std::uint32_t timeout_ms = kind::kWaitForever;
  struct Reply {
    std::uint32_t result = 0;     // kWaitObject0 when it has ended, kWaitTimeout
    std::uint32_t exit_code = 0;  // kStillActive while it runs
    template <class F> void Fields(F&& f) { f(result, exit_code); }
  };
  template <class F> void Fields(F&& f) { f(pid, timeout_ms); }
};

// Status ERROR_INVALID_HANDLE (6) for a pid the server did not start.
struct ProcessExitCode {
  static constexpr std::uint32_t kKind = kind::kProcessFirst + 0x02;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x42;
  std::uint32_t pid = 0;
  struct Reply {
    std::uint32_t exit_code = 0;  // kStillActive while it runs
    template <class F> void Fields(F&& f) { f(exit_code); }
  };
  template <class F> void Fields(F&& f) { f(pid); }
};

struct ProcessRecord {
  std::uint32_t pid = 0;
  bool running = false;
  std::uint32_t exit_code = 0;    // kStillActive while running
  std::uint64_t started_ms = 0;  // device ms
  std::u16string path;
  std::u16string command_line;
  template <class F> void Fields(F&& f) { f(pid, running, exit_code, started_ms, path, command_line); }
};

// Every process the server started, in start order.
struct ProcessList {
  static constexpr std::uint32_t kKind = kind::kProcessFirst + 0x03;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x43;
  struct Reply {
    std::vector<ProcessRecord> processes;
    template <class F> void Fields(F&& f) { f(processes); }
  };
  template <class F> void Fields(F&&) {}
};

}  // namespace devsim::protocol
