// The devsim command line against a real server on an empty root: boot, waits on the journal,
// screencap, logcat, shutdown and the exit statuses scripts rely on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "client/server_control.h"
#include "protocol/paths.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;  // stdout and stderr
};

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("DEVSIM_BIN");
    ASSERT_NE(bin, nullptr) << "DEVSIM_BIN is not set";
    devsim_ = std::string(bin) + "/devsim";
    std::string pattern = (fs::temp_directory_path() / "devsim-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    if (pid_t pid = devsim::client::ReadServerPid(root_); pid > 0 && devsim::client::IsRunning(root_)) {
      Devsim("shutdown");
      if (!devsim::client::WaitProcessGone(pid, 10000)) kill(pid, SIGKILL);
    }
    fs::remove_all(root_);
  }
  Outcome Devsim(const std::string& args) {
    std::string command = "'" + devsim_ + "' --root '" + root_ + "' " + args + " 2>&1";
    Outcome run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), pipe)) > 0) run.out.append(buf, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  std::string devsim_;
  std::string root_;
};

TEST_F(CommandLineTest, BootIsIdempotentAndShutdownEndsTheServer) {
  Outcome first = Devsim("boot");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_TRUE(devsim::client::IsRunning(root_));
  pid_t pid = devsim::client::ReadServerPid(root_);
  ASSERT_GT(pid, 0);
  Outcome again = Devsim("boot");
  EXPECT_EQ(again.status, 0) << again.out;
  EXPECT_NE(again.out.find("already running"), std::string::npos) << again.out;
  EXPECT_EQ(devsim::client::ReadServerPid(root_), pid);

  Outcome down = Devsim("shutdown");
  EXPECT_EQ(down.status, 0) << down.out;
  // The command returns once the server is gone, so this must hold at once.
  EXPECT_TRUE(devsim::client::WaitProcessGone(pid, 0));
  EXPECT_FALSE(devsim::client::IsRunning(root_));
  EXPECT_EQ(Devsim("shutdown").status, 3);
  EXPECT_EQ(Devsim("ping").status, 3);
}

TEST_F(CommandLineTest, WaitLogPrintsTheLineOrTimesOut) {
  ASSERT_EQ(Devsim("boot").status, 0);
  Outcome found = Devsim("wait log 'server started' --timeout 10");
  EXPECT_EQ(found.status, 0) << found.out;
  EXPECT_NE(found.out.find("devsim: server started"), std::string::npos) << found.out;

  std::uintmax_t size = fs::file_size(devsim::paths::Journal(root_));
  Outcome later = Devsim("wait log 'server started' --from " + std::to_string(size) + " --timeout 0.2");
  EXPECT_EQ(later.status, 1) << later.out;
  EXPECT_EQ(Devsim("wait log 'no such line' --timeout 0.1").status, 1);
}

TEST_F(CommandLineTest, ScreencapAndLogcatReadTheRunningDevice) {
  ASSERT_EQ(Devsim("boot").status, 0);
  std::string png = root_ + "/shot.png";
  Outcome cap = Devsim("screencap '" + png + "'");
  ASSERT_EQ(cap.status, 0) << cap.out;
  std::ifstream in(png, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof(head));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head + 1), 3), "PNG");
  EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 800);
  EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 480);

  Outcome log = Devsim("logcat");
  EXPECT_EQ(log.status, 0);
  EXPECT_NE(log.out.find("devsim: server started"), std::string::npos) << log.out;
}

TEST_F(CommandLineTest, BadArgumentsAreUsageErrors) {
  const char* cases[] = {
      "",  "boot one two", "input", "input tap 1", "input tap 1 y", "input key",
      "input key SPACE", "input key D sideways", "input swipe 1 2", "wait", "wait window",
      "wait log x --timeout abc", "wait window X --from 3", "wait log x --timeout", "screencap",
      "logcat --tail", "windows extra", "shutdown now", "no-such-command",
  };
  for (const char* args : cases) EXPECT_EQ(Devsim(args).status, 2) << "devsim " << args;
}

TEST_F(CommandLineTest, CommandsWithoutADeviceFail) {
  for (const char* args : {"ping", "windows", "input tap 1 1", "wait window X --timeout 0.1", "shutdown"})
    EXPECT_EQ(Devsim(args).status, 3) << "devsim " << args;
  EXPECT_EQ(Devsim("screencap '" + root_ + "/x.png'").status, 3);
}

}  // namespace
