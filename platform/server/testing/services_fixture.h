// A device server of its own for each test, on a temporary root, with the registry, events,
// processes and modules areas. The program side runs in a forked child connected to it, as a
// device program would; real programs are started from copies of the test probe.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

#include <ce/base.h>

#include "core/server.h"
#include "modules/module_area.h"
#include "objects/event_area.h"
#include "process/process_area.h"
#include "protocol/kinds.h"
#include "protocol/paths.h"
#include "protocol/wire.h"
#include "registry/registry_area.h"

namespace devsim::server::testing {

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/devsim-services-XXXXXX";
    root_ = mkdtemp(tmpl);
    std::filesystem::create_directories(paths::StateDir(root_));
  }

  void TearDown() override {
    StopServer();
    std::filesystem::remove_all(root_);
  }

  // `extra` registers further areas (the devices, for the sound reload).
  void StartServer(const std::function<void(Server&)>& extra = {}) {
    server_ = std::make_unique<Server>(root_);
    registry::RegisterRegistry(*server_);
    objects::RegisterEvents(*server_);
    process::RegisterProcesses(*server_);
    modules::RegisterModules(*server_);
    if (extra) extra(*server_);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    thread_ = std::thread([this] { server_->Run(); });
  }

  // Shuts the server down the way `devsim shutdown` does and frees it.
  void StopServer() {
    if (!thread_.joinable()) return;
    wire::Packet reply;
    EXPECT_TRUE(ToolCall(kind::kShutdown, wire::Writer{}, &reply));
    thread_.join();
    server_.reset();
  }

  // One request on a connection of its own, as the devsim tool makes them.
  bool ToolCall(std::uint32_t request_kind, const wire::Writer& payload, wire::Packet* reply) {
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = paths::Socket(root_);
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              wire::SendPacket(fd, wire::Header{request_kind, 1, 0, 0}, payload.bytes()) &&
              wire::RecvPacket(fd, *reply);
    close(fd);
    return ok;
  }

  // Forks a device program running `program`, connected to the server when it first calls
  // the platform. Its report comes back through Finish.
  struct Child {
    pid_t pid = -1;
    int report_fd = -1;
  };
  Child Spawn(const std::function<std::string()>& program) {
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
    return {pid, fds[0]};
  }
  std::string Finish(Child child) {
    std::string report;
    char buffer[512];
    for (;;) {
      ssize_t n = read(child.report_fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      report.append(buffer, static_cast<std::size_t>(n));
    }
    close(child.report_fd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program side did not end normally";
    return report;
  }
  std::string RunProgram(const std::function<std::string()>& program) { return Finish(Spawn(program)); }

  // The journal lines of one source, without their time stamps and source.
  std::vector<std::string> Journal(const std::string& source) const {
    std::ifstream in(paths::Journal(root_));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      auto space = line.find(' ');
      if (space == std::string::npos) continue;
      std::string entry = line.substr(space + 1);
      if (entry.rfind(source + ": ", 0) == 0) lines.push_back(entry.substr(source.size() + 2));
    }
    return lines;
  }
  bool JournalHas(const std::string& source, const std::string& text) const {
    for (const auto& l : Journal(source))
      if (l == text) return true;
    return false;
  }

  // Waits up to 10 s (host) for a condition the test names; FALSE when it never came.
  static bool WaitUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // A host folder with the built programs: $DEVSIM_BIN, else the test binary's own folder.
  static std::string BinDir() {
    if (const char* bin = std::getenv("DEVSIM_BIN")) return bin;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  }

  // Copies the probe to a path under the device root ("NandFlash/app/Probe.exe").
  void InstallProbe(const std::string& relative) {
    std::filesystem::path target = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(BinDir() + "/services_probe", target,
                               std::filesystem::copy_options::overwrite_existing);
  }

  void WriteFile(const std::string& relative, const std::string& text) {
    std::filesystem::path target = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary | std::ios::trunc) << text;
  }
  std::string ReadFile(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(root_) / relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string root_;
  std::unique_ptr<Server> server_;

 private:
  std::thread thread_;
};

// "TRUE" or "FALSE <last error>".
inline std::string Outcome(BOOL ok) { return ok ? "TRUE" : "FALSE " + std::to_string(GetLastError()); }

}  // namespace devsim::server::testing
