// Booting a server: one that takes longer than the boot's time to load its registry is waited
// for, with a word saying so, and not killed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ce_testing/temp_device_root.h"
#include "client/server_control.h"
#include "protocol/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace devsim;

class ServerControlTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(paths::StateDir(root_)); }
  void TearDown() override {
    if (pid_ <= 0) return;
    std::string error;
    EXPECT_TRUE(client::ShutdownServer(root_, 10000, &error)) << error;
    client::WaitProcessGone(pid_, 10000);
  }
  ce::testing::TempDeviceRoot temp_;
  const std::string root_ = temp_.root().string();
  pid_t pid_ = 0;
};

TEST_F(ServerControlTest, AServerStillLoadingIsWaitedForAndNotKilled) {
  // The registry is a pipe: loading it lasts until the test writes the file, long after the
  // boot's time is up.
  const std::string registry = paths::Registry(root_);
  ASSERT_EQ(mkfifo(registry.c_str(), 0644), 0);
  client::BootOptions options;
  options.root = root_;
  options.server_binary = client::FindServerBinary();
  options.timeout_ms = 100;
  std::vector<std::string> notes;
  options.on_still_loading = [&](const std::string& note) {
    notes.push_back(note);
    const int fd = open(registry.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    close(fd);
  };
  std::string error;
  ASSERT_TRUE(client::StartServer(options, &pid_, &error)) << error;
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("is still loading the device's state; waiting for it"), std::string::npos) << notes[0];
  EXPECT_TRUE(client::IsRunning(root_));
  EXPECT_FALSE(fs::exists(paths::ServerLoading(root_)));
}

TEST_F(ServerControlTest, AServerThatNeitherLoadsNorAnswersIsGivenUpOn) {
  // A stand-in that blocks for ever without a word: the boot's time runs out and it is killed.
  const std::string mute = root_ + "/mute-server";
  {
    std::ofstream script(mute);
    script << "#!/bin/sh\nexec tail -f /dev/null\n";
  }
  fs::permissions(mute, fs::perms::owner_all);
  client::BootOptions options;
  options.root = root_;
  options.server_binary = mute;
  options.timeout_ms = 100;
  bool told = false;
  options.on_still_loading = [&](const std::string&) { told = true; };
  std::string error;
  EXPECT_FALSE(client::StartServer(options, nullptr, &error));
  EXPECT_NE(error.find("did not answer in time"), std::string::npos) << error;
  EXPECT_FALSE(told);
}

}  // namespace
