// Packet kinds of the process area: programs started by the server from a device path.
//
// A process is named by its host pid (the id `devsim ps` shows and the pid a program gives in
// its hello). The server keeps what it knows of every process it started, running or not,
// for as long as it runs, so a handle can still read the exit code after the end.
//
// Strings are UTF-16 (Str16). Errors come back in the reply header's status as the platform's
// error codes; a reply with status 0 carries the payload described here.
#pragma once

#include <cstdint>

#include "protocol/kinds.h"

namespace devsim::kind {

// Str16 device path ("\NandFlash\app\game.exe"), Str16 command line (the parameters, may be
// empty) -> U32 pid. Status ERROR_FILE_NOT_FOUND (2) when nothing is at the path,
// ERROR_BAD_EXE_FORMAT (193) when it is not a program, ERROR_ACCESS_DENIED (5) when it cannot
// be started for another reason.
constexpr std::uint32_t kProcessStart = kProcessFirst + 0x00;

// U32 pid, U32 time-out in device ms (0xFFFFFFFF: forever) -> U32 wait result (WAIT_OBJECT_0 0
// when it has ended, WAIT_TIMEOUT 258), U32 exit code (STILL_ACTIVE 259 while it runs).
// The reply is deferred until the end or the time-out. Status ERROR_INVALID_HANDLE (6) for a
// pid the server did not start.
constexpr std::uint32_t kProcessWait = kProcessFirst + 0x01;

// U32 pid -> U32 exit code (STILL_ACTIVE 259 while it runs). Status ERROR_INVALID_HANDLE (6)
// for a pid the server did not start.
constexpr std::uint32_t kProcessExitCode = kProcessFirst + 0x02;

// (empty) -> U32 count, then per process in start order: U32 pid, U8 running (1/0),
// U32 exit code (STILL_ACTIVE while running), U64 device ms when started, Str16 device path,
// Str16 command line.
constexpr std::uint32_t kProcessList = kProcessFirst + 0x03;

// The same requests for the devsim tool, which sends no hello; same payloads and replies.
constexpr std::uint32_t kToolProcessStart = kToolFirst + 0x40;
constexpr std::uint32_t kToolProcessWait = kToolFirst + 0x41;
constexpr std::uint32_t kToolProcessExitCode = kToolFirst + 0x42;
constexpr std::uint32_t kToolProcessList = kToolFirst + 0x43;

// Exit code of a process that still runs, and the code reported for one ended by a signal
// (128 + the signal number, as a shell reports it).
constexpr std::uint32_t kStillActive = 259;
constexpr std::uint32_t kSignalExitBase = 128;

}  // namespace devsim::kind
