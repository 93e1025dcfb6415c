#include "process/program_start.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "base/utf.h"
#include "base/device_path.h"

extern char** environ;

namespace devsim::server::process {
namespace {

// The server's environment with DEVSIM_ROOT naming this device, so that the program connects
// to it whatever the server was started with; DEVSIM_TIME_SCALE and PATH pass on as they are.
std::vector<std::string> DeviceEnvironment(const std::string& root) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    if (std::strncmp(*e, "DEVSIM_ROOT=", 12) != 0) env.emplace_back(*e);
  }
  env.push_back("DEVSIM_ROOT=" + root);
  return env;
}

DWORD FromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ERROR_FILE_NOT_FOUND;
    case ENOEXEC:
    case EISDIR:
      return ERROR_BAD_EXE_FORMAT;
    case ENOMEM:
    case EAGAIN:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_ACCESS_DENIED;
  }
}

}  // namespace

DWORD StartProgram(const StartRequest& request, pid_t* pid) {
  ce::file::HostPath host;
  std::u16string path = request.device_path;
  DWORD resolved = ce::file::ResolveIn(request.root.c_str(), path.c_str(), &host);
  if (resolved == ERROR_ACCESS_DENIED) return ERROR_ACCESS_DENIED;
  if (resolved != ERROR_SUCCESS || !host.exists) return ERROR_FILE_NOT_FOUND;
  if (host.is_dir || access(host.path.c_str(), X_OK) != 0) return ERROR_BAD_EXE_FORMAT;

  std::string command_line = ce::ToUtf8(request.command_line);
  std::vector<char*> argv{const_cast<char*>(host.path.c_str())};
  // The whole command line as one argument: the program's entry hands it over unchanged.
  if (!command_line.empty()) argv.push_back(command_line.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = DeviceEnvironment(request.root);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (request.output_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, request.output_fd, 1);
    posix_spawn_file_actions_adddup2(&actions, request.output_fd, 2);
  }
  // The server's own descriptors (journal, sockets) are none of the program's business.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigfillset(&defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  // The server ignores SIGPIPE; a program starts with every signal at its default.
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  pid_t child = 0;
  int error = posix_spawn(&child, host.path.c_str(), &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (error != 0) return FromErrno(error);
  *pid = child;
  return ERROR_SUCCESS;
}

}  // namespace devsim::server::process
