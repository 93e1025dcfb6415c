// The devsim command line: `devsim [--root DIR] COMMAND ARGS...`. Each area of the simulator
// adds its commands from its own file with a static DEVSIM_COMMAND registration.
#pragma once

#include <string>
#include <vector>

namespace devsim::tool {

struct Context {
  std::string root;               // the device root folder (absolute)
  std::vector<std::string> args;  // the arguments behind the command's name
};

using Run = int (*)(Context& context);

struct Command {
  const char* name;
  const char* usage;  // one line: "NAME ARGS  what it does"
  Run run;
};

// Registers a command; used through DEVSIM_COMMAND at namespace scope.
bool RegisterCommand(const Command& command);

#define DEVSIM_COMMAND_JOIN2(a, b) a##b
#define DEVSIM_COMMAND_JOIN(a, b) DEVSIM_COMMAND_JOIN2(a, b)
#define DEVSIM_COMMAND(name, usage, fn) \
  static const bool DEVSIM_COMMAND_JOIN(devsim_command_, __LINE__) = ::devsim::tool::RegisterCommand({name, usage, fn})

// Exit statuses of the commands.
constexpr int kOk = 0;
constexpr int kTimedOut = 1;  // a wait that did not see what it waited for
constexpr int kUsage = 2;
constexpr int kFailed = 3;

}  // namespace devsim::tool
