// The process area's tool requests: start a program by its device path, wait for its end.
#pragma once

#include <cstdint>
#include <string>

#include "client/tool_client.h"

namespace devsim::client {

// Starts the program at a device path (\NANDFLASH\homemenu.exe) with its parameters.
// `pid` gets the host pid; FALSE with a reason (the platform's error code in it) otherwise.
bool StartProgram(tool::ToolClient& client, const std::u16string& device_path, const std::u16string& parameters,
                  std::uint32_t* pid, std::string* error);

// Waits up to timeout_ms (host ms) for a started program to end. TRUE with its exit code once
// it ended; FALSE on time-out or when the server does not know the pid.
bool WaitProgramEnd(tool::ToolClient& client, std::uint32_t pid, int timeout_ms, std::uint32_t* exit_code,
                    std::string* error);

}  // namespace devsim::client
