// A device server of its own for each test, on a temporary root, with the devices and registry
// areas; the program side runs in a forked child connected to it, as a device program would.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/server.h"
#include "devices/devices_area.h"
#include "registry/registry_area.h"
#include "protocol/kinds.h"
#include "protocol/paths.h"
#include "protocol/wire.h"
#include "registry/store.h"
#include "window/window_area.h"

namespace devsim::server::devices::testing {

class DeviceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/devsim-devices-XXXXXX";
    root_ = mkdtemp(tmpl);
    std::filesystem::create_directories(paths::StateDir(root_));
  }

  void TearDown() override {
    StopServer();
    std::filesystem::remove_all(root_);
  }

  // The settings file the services read; written before the server starts or between calls.
  void WriteSettings(const std::string& text) {
    std::ofstream(paths::Services(root_), std::ios::binary | std::ios::trunc) << text;
  }

  // with_windows: the window area too, for input from the tool.
  void StartServer(bool with_windows = false) {
    server_ = std::make_unique<Server>(root_);
    if (with_windows) window::RegisterWindowArea(*server_);
    registry::RegisterRegistry(*server_);
    area_ = &RegisterDevices(*server_);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    thread_ = std::thread([this] { server_->Run(); });
  }

  // Ends the server, so that its state can be looked at from the test.
  void StopServer() {
    if (!thread_.joinable()) return;
    wire::Packet reply;
    EXPECT_TRUE(ToolCall(kind::kShutdown, wire::Writer{}, &reply));
    thread_.join();
  }

  // One request on a connection of its own, as the devsim tool makes them.
  bool ToolCall(std::uint32_t request_kind, const wire::Writer& payload, wire::Packet* reply) {
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = paths::Socket(root_);
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              wire::SendPacket(fd, wire::Header{request_kind, 1, 0, 0}, payload.bytes()) && wire::RecvPacket(fd, *reply);
    close(fd);
    return ok;
  }

  // A program side running in a forked child connected to the server as a device program.
  struct RunningProgram {
    pid_t pid = -1;
    int report_fd = -1;
  };

  RunningProgram StartProgram(const std::function<std::string()>& program) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      setenv("DEVSIM_ROOT", root_.c_str(), 1);
      std::string report = program();
      const char* p = report.data();
      std::size_t left = report.size();
      while (left > 0) {
        ssize_t n = write(fds[1], p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
      }
      _exit(0);
    }
    close(fds[1]);
    return RunningProgram{pid, fds[0]};
  }

  // Waits for the program's end; returns what it reported. A child that crashes fails the test.
  std::string FinishProgram(RunningProgram running) {
    if (running.pid < 0) return "fork failed";
    std::string report;
    char buffer[512];
    for (;;) {
      ssize_t n = read(running.report_fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      report.append(buffer, static_cast<std::size_t>(n));
    }
    close(running.report_fd);
    int status = 0;
    waitpid(running.pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program side did not end normally";
    return report;
  }

  // Ends the program as a crash would.
  void KillProgram(RunningProgram running) {
    kill(running.pid, SIGKILL);
    waitpid(running.pid, nullptr, 0);
    close(running.report_fd);
  }

  std::string RunProgram(const std::function<std::string()>& program) { return FinishProgram(StartProgram(program)); }

  // Waits (up to ten host seconds) for a journal line of `source` whose text starts with
  // `text`, woken by each change of the journal file.
  bool WaitForJournal(const std::string& source, const std::string& text) {
    const std::string line = source + ": " + text;
    const int watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, paths::Journal(root_).c_str(), IN_MODIFY);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool found = false;
    while (!found) {
      for (const std::string& entry : Journal({source})) found = found || entry.rfind(line, 0) == 0;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (found || left.count() <= 0) break;
      pollfd pfd{watch, POLLIN, 0};
      if (poll(&pfd, 1, static_cast<int>(left.count())) > 0) {
        char events[4096];
        (void)!read(watch, events, sizeof events);
      }
    }
    close(watch);
    return found;
  }

  // The journal lines of the given sources, without their time stamps ("CHT1: IOCTL 26").
  std::vector<std::string> Journal(const std::vector<std::string>& sources) const {
    std::ifstream in(paths::Journal(root_));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      const auto space = line.find(' ');
      if (space == std::string::npos) continue;
      std::string entry = line.substr(space + 1);
      for (const std::string& source : sources) {
        if (entry.rfind(source + ": ", 0) == 0) {
          lines.push_back(entry);
          break;
        }
      }
    }
    return lines;
  }

  static std::string Program() { return program_invocation_short_name; }

  registry::Store& Registry() { return registry::StoreOf(*server_); }

  std::string root_;
  std::unique_ptr<Server> server_;
  DevicesArea* area_ = nullptr;

 private:
  std::thread thread_;
};

}  // namespace devsim::server::devices::testing
