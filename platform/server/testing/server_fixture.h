// A device server of its own for each test, on a temporary root, with the areas the test's
// suite names. The tool's requests go on connections of their own; program sides run in forked
// children connected to the server as device programs, reporting through a pipe or their exit
// code.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <ce/base.h>

#include "core/server.h"
#include "device.h"
#include "protocol/protocol.h"
#include "protocol/paths.h"
#include "protocol/wire.h"
#include "testing/server_parking.h"
#include "testing/tool_requests.h"

namespace devsim::server::testing {

class ServerFixture : public ::testing::Test {
 public:
  // The areas of a test's server.
  static constexpr unsigned kWindows = Device::kWindows;
  static constexpr unsigned kRegistry = Device::kRegistry;
  static constexpr unsigned kEvents = Device::kEvents;
  static constexpr unsigned kProcesses = Device::kProcesses;
  static constexpr unsigned kModules = Device::kModules;
  static constexpr unsigned kDevices = Device::kDevices;
  static constexpr unsigned kEveryArea = Device::kEveryArea;

  // A program side forked by Spawn, and the pipe its report comes back through.
  struct Child {
    pid_t pid = -1;
    int report_fd = -1;
  };

 protected:
  explicit ServerFixture(unsigned areas) : areas_(areas) {}

  void SetUp() override {
    char tmpl[] = "/tmp/devsim-server-XXXXXX";
    root_ = mkdtemp(tmpl);
    std::filesystem::create_directories(paths::StateDir(root_));
  }

  void TearDown() override {
    StopServer();
    device_.reset();
    server_.reset();
    parking_.reset();
    std::filesystem::remove_all(root_);
  }

  // The suite's areas and `more` of this test's own. A server from before goes first, so that
  // its end does not take the new one's socket.
  void StartServer(unsigned more = 0) {
    device_.reset();
    server_.reset();
    parking_.reset();
    devices_ = nullptr;
    server_ = std::make_unique<Server>(root_);
    parking_ = std::make_unique<ServerParking>(*server_);
    device_ = std::make_unique<Device>(*server_, areas_ | more);
    devices_ = device_->devices();
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    thread_ = std::thread([this] { server_->Run(); });
  }

  // Stops the server's thread until ReleaseServer, as a server that does not get round to a
  // request: what a program gets meanwhile it got without asking. FALSE when it would not stop.
  bool HoldServer() const { return parking_->Hold(); }
  void ReleaseServer() const { parking_->Release(); }

  // Shuts the server down the way `devsim shutdown` does; it is kept, so that its state can be
  // looked at from the test.
  void StopServer() {
    if (!thread_.joinable()) return;
    EXPECT_EQ(ToolCall(protocol::Shutdown{}), 0);
    thread_.join();
  }

  // One request on a connection of its own, as the devsim tool makes them: its reply's status
  // (0: done), with the reply read into *reply; -1 when no answer came or it did not read.
  template <class R>
  std::int64_t ToolCall(const R& request, typename R::Reply* reply = nullptr) const {
    const int fd = ConnectTo(root_);
    if (fd < 0) return -1;
    wire::Packet packet;
    const bool ok = wire::SendPacket(fd, wire::Header{protocol::ToolKindOf<R>(), 1, 0, 0}, protocol::Encode(request).bytes()) &&
                    wire::RecvPacket(fd, packet);
    close(fd);
    if (!ok) return -1;
    typename R::Reply read{};
    if (packet.header.status == 0 && !protocol::Decode(packet, &read)) return -1;
    if (reply) *reply = read;
    return packet.header.status;
  }

  // Forks a device program that runs `body` and ends with what it returns; `name` is the
  // program's name on the device (the test binary's without one).
  pid_t Fork(const std::function<int()>& body, const char* name = nullptr) const {
    const pid_t pid = thread_.joinable() ? parking_->Fork() : fork();
    if (pid == 0) {
      setenv("DEVSIM_ROOT", root_.c_str(), 1);
      if (name) program_invocation_short_name = const_cast<char*>(name);
      _exit(body());
    }
    return pid;
  }

  // The program's exit code; -1 when it crashed or did not end within the patience (it is
  // killed then).
  static int ExitCode(pid_t pid) {
    if (pid < 0) return -1;
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
      pollfd pfd{fd, POLLIN, 0};
      const int ready = poll(&pfd, 1, kPatienceMs);
      close(fd);
      if (ready != 1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
      }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Forks a device program running `program`, connected to the server when it first calls the
  // platform; what it returns comes back through Finish.
  Child Spawn(const std::function<std::string()>& program, const char* name = nullptr) const {
    int fds[2];
    // Close-on-exec, so that programs the server starts meanwhile do not hold the report open.
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = Fork(
        [&] {
          close(fds[0]);
          const std::string report = program();
          const char* p = report.data();
          std::size_t left = report.size();
          while (left > 0) {
            const ssize_t n = write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
          }
          return 0;
        },
        name);
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      return {};
    }
    return Child{pid, fds[0]};
  }

  // Waits for the program's end; returns what it reported. A child that crashes fails the test.
  static std::string Finish(Child child) {
    if (child.pid < 0) return "fork failed";
    std::string report;
    char buffer[512];
    for (;;) {
      const ssize_t n = read(child.report_fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      report.append(buffer, static_cast<std::size_t>(n));
    }
    close(child.report_fd);
    EXPECT_EQ(ExitCode(child.pid), 0) << "the program side did not end normally";
    return report;
  }

  // Ends the program as a crash would.
  static void Kill(Child child) {
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.report_fd);
  }

  std::string RunProgram(const std::function<std::string()>& program) const { return Finish(Spawn(program)); }

  // The name the forked programs greet the server with.
  static std::string Program() { return program_invocation_short_name; }

  // The journal lines of the given sources, without their time stamps ("CHT1: IOCTL 26").
  std::vector<std::string> JournalLines(const std::vector<std::string>& sources) const {
    std::ifstream in(paths::Journal(root_));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      const auto space = line.find(' ');
      if (space == std::string::npos) continue;
      std::string entry = line.substr(space + 1);
      for (const std::string& source : sources) {
        if (entry.rfind(source + ": ", 0) == 0) {
          lines.push_back(std::move(entry));
          break;
        }
      }
    }
    return lines;
  }

  // The texts of one source's journal lines, without the source ("IOCTL 26").
  std::vector<std::string> Journal(const std::string& source) const {
    std::vector<std::string> texts = JournalLines({source});
    for (std::string& text : texts) text.erase(0, source.size() + 2);
    return texts;
  }

  bool JournalHas(const std::string& source, const std::string& text) const {
    for (const std::string& line : Journal(source))
      if (line == text) return true;
    return false;
  }

  std::string JournalText() const { return ReadRootFile(".devsim/journal.log"); }

  // Waits up to the patience for a condition on what the journal says, looked at again at each
  // change of the journal file; FALSE when it never came.
  bool WaitUntil(const std::function<bool()>& condition) const {
    const int watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, paths::Journal(root_).c_str(), IN_MODIFY);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kPatienceMs);
    bool met = false;
    while (!(met = condition())) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) break;
      pollfd pfd{watch, POLLIN, 0};
      if (poll(&pfd, 1, static_cast<int>(left.count())) > 0) {
        char events[4096];
        (void)!read(watch, events, sizeof events);
      }
    }
    close(watch);
    return met;
  }

  // Waits for a journal line of `source` whose text starts with `text`.
  bool WaitForJournal(const std::string& source, const std::string& text) const {
    return WaitUntil([&] {
      for (const std::string& line : Journal(source))
        if (line.rfind(text, 0) == 0) return true;
      return false;
    });
  }

  // The settings file the services read; written before the server starts or between calls.
  void WriteSettings(const std::string& text) const { WriteRootFile(".devsim/services.ini", text); }

  // Files under the device root, by a path relative to it.
  void WriteRootFile(const std::string& relative, const std::string& text) const {
    const std::filesystem::path target = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary | std::ios::trunc) << text;
  }

  std::string ReadRootFile(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(root_) / relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string root_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<Device> device_;
  devices::DevicesArea* devices_ = nullptr;  // with kDevices

 private:
  unsigned areas_;
  std::unique_ptr<ServerParking> parking_;
  std::thread thread_;
};

// What a program side reports of a call: "TRUE", or "FALSE 87" with the last error.
inline std::string Outcome(BOOL ok) { return ok ? "TRUE" : "FALSE " + std::to_string(GetLastError()); }

}  // namespace devsim::server::testing
