// Bringing a device up and down: boot and shutdown.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/utf.h"
#include "client/process_requests.h"
#include "client/server_control.h"
#include "devsim/command.h"
#include "devsim/tool_client.h"
#include "base/device_path.h"
#include "protocol/paths.h"

namespace devsim::tool {
namespace {

constexpr int kShutdownTimeoutMs = 15000;

// Held while booting, so that two boots of one root do not start two servers.
class BootLock {
 public:
  // Waits in flock until another boot of this root lets go. The state folder is made first because
  // open creates the lock file but not its folder; a folder that already exists just makes mkdir
  // fail, which does no harm.
  explicit BootLock(const std::string& root) {
    mkdir(paths::StateDir(root).c_str(), 0755);
    // Close-on-exec matters here: the server is started while the lock is held, and an inherited
    // descriptor would keep the flock held after this process closes its own.
    fd_ = open((paths::StateDir(root) + "/boot.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~BootLock() {
    // Closing the descriptor releases the lock. The file itself stays for the next boot.
    if (fd_ >= 0) close(fd_);
  }

 private:
  int fd_ = -1;
};

// Opens its own connection, so the server must already be running. A failed start is reported as
// kFailed, but nothing here stops the server.
int StartOnDevice(const std::string& root, const std::string& path) {
  ToolClient client;
  if (!client.Connect(root)) return kFailed;
  std::uint32_t pid = 0;
  std::string error;
  if (!client::StartProgram(client, ce::FromUtf8(path), u"", &pid, &error)) {
    std::fprintf(stderr, "devsim: cannot start %s: %s\n", path.c_str(), error.c_str());
    return kFailed;
  }
  std::printf("started %s (pid %u)\n", path.c_str(), pid);
  return kOk;
}

// What the device runs at power-on when boot is not told otherwise.
constexpr char kPowerOnProgram[] = "\\windows\\startgate.exe";

constexpr const char* kBootUsage =
    "usage: devsim boot [PROGRAM] [--no-program] [--fresh-screen] [--clock scaled|virtual] [--verbose]\n"
    "  --clock virtual: device time stands still while a program runs and jumps to the next\n"
    "  deadline once every program waits (scaled, the default: the host's time times\n"
    "  DEVSIM_TIME_SCALE); --verbose: file opens and timers in the journal too\n";

// Reads all arguments before touching the device, then makes sure a server runs, then starts at
// most one program. The clock and journal settings travel as environment variables of a new
// server, so they and --fresh-screen have no effect on a device that is already running.
int Boot(Context& context) {
  std::string program;
  bool fresh_screen = false;
  bool power_on_program = true;
  std::vector<std::pair<std::string, std::string>> env;
  const auto& args = context.args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--fresh-screen") {
      fresh_screen = true;
    } else if (a == "--no-program") {
      // The value is checked before it is consumed. With "--clock fast" no branch matches, since
      // the option starts with a dash, and the usage text is printed.
      power_on_program = false;
    } else if (a == "--clock" && i + 1 < args.size() && (args[i + 1] == "virtual" || args[i + 1] == "scaled")) {
      env.emplace_back("DEVSIM_CLOCK", args[++i]);
    } else if (a == "--verbose") {
      // Only the first plain word is the program; a second one ends in the usage text.
      env.emplace_back("DEVSIM_JOURNAL", "verbose");
    } else if (program.empty() && !a.empty() && a[0] != '-') {
      program = a;
    } else {
      std::fputs(kBootUsage, stderr);
      return kUsage;
    }
  }
  const std::string& root = context.root;
  struct stat st {};
  if (stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::fprintf(stderr, "devsim: the device root %s is not a folder\n", root.c_str());
    return kFailed;
  }
  bool powered_on = false;
  {
    // The running check and the start are both under the lock, so a boot that had to wait sees the
    // other's server and does not start a second. The lock is released before any program is
    // started.
    BootLock lock(root);
    if (client::IsRunning(root)) {
      std::printf("the device at %s is already running (server pid %d)\n", root.c_str(),
                  static_cast<int>(client::ReadServerPid(root)));
    } else {
      // The last boot's frame is not shown until the new server draws.
      if (fresh_screen) unlink(paths::ScreenFile(root).c_str());
      client::BootOptions options;
      options.root = root;
      options.server_binary = client::FindServerBinary();
      options.env = env;
      pid_t pid = 0;
      std::string error;
      if (!client::StartServer(options, &pid, &error)) {
        std::fprintf(stderr, "devsim: boot failed: %s\n", error.c_str());
        return kFailed;
      }
      std::printf("device booted at %s (server pid %d, log %s/server.log)\n", root.c_str(), static_cast<int>(pid),
                  paths::StateDir(root).c_str());
      powered_on = true;
    }
  }
  // Output to a pipe is buffered, so this gets the boot message out before the program start,
  // which has to wait for the server.
  std::fflush(stdout);
  // A named program is started even with --no-program, and also on a device that was already
  // running.
  if (!program.empty()) return StartOnDevice(root, program);
  // A device that was already running has had its power-on; an image without the launcher
  // simply runs nothing yet.
  if (powered_on && power_on_program) {
    ce::file::HostPath launcher;
    // An image without the launcher still counts as a successful boot, so this returns kOk.
    if (ce::file::ResolveIn(root.c_str(), ce::FromUtf8(kPowerOnProgram).c_str(), &launcher) != 0 || !launcher.exists) {
      std::printf("no %s in this image: nothing started\n", kPowerOnProgram);
      return kOk;
    }
    return StartOnDevice(root, kPowerOnProgram);
  }
  return kOk;
}

// Takes no arguments of its own; anything extra is refused before the server is contacted.
int Shutdown(Context& context) {
  if (!context.args.empty()) {
    std::fprintf(stderr, "usage: devsim shutdown\n");
    return kUsage;
  }
  std::string error;
  if (!client::ShutdownServer(context.root, kShutdownTimeoutMs, &error)) {
    std::fprintf(stderr, "devsim: %s\n", error.c_str());
    return kFailed;
  }
  std::printf("device at %s shut down\n", context.root.c_str());
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("boot",
               "boot [PROGRAM] [--no-program] [--fresh-screen] [--clock scaled|virtual] [--verbose]  start the "
               "device's server, then PROGRAM (a device path) or the power-on program \\windows\\startgate.exe",
               Boot);
DEVSIM_COMMAND("shutdown", "shutdown  end the device's programs, then its server", Shutdown);

}  // namespace devsim::tool
