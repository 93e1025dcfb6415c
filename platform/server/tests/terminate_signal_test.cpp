// SIGTERM shuts the server down as a shutdown request does: its areas end the device's
// programs, then the loop returns.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "core/server.h"
#include "core/terminate_signal.h"
#include "protocol/paths.h"

namespace {

struct ShutdownCounter : devsim::server::Area {
  explicit ShutdownCounter(int* count) : count(count) {}
  void OnShutdown() override { ++*count; }
  int* count;
};

TEST(TerminateSignal, EndsTheLoopThroughTheShutdownOfEveryArea) {
  char tmpl[] = "/tmp/devsim-term-XXXXXX";
  const std::string root = mkdtemp(tmpl);
  int shutdowns = 0;
  {
    devsim::server::Server server(root);
    ShutdownCounter counter(&shutdowns);
    server.Attach(counter);
    devsim::server::TerminateSignal terminate(server);
    ASSERT_TRUE(terminate.installed());
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    std::promise<void> returned;
    std::future<void> ended = returned.get_future();
    std::thread loop([&] {
      server.Run();
      returned.set_value();
    });
    ASSERT_EQ(kill(getpid(), SIGTERM), 0);
    const bool stopped = ended.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!stopped) server.Stop();  // the loop notices within a second; the test has failed anyway
    loop.join();
    EXPECT_TRUE(stopped) << "the server went on after SIGTERM";
    EXPECT_EQ(shutdowns, 1);
  }
  std::ifstream in(devsim::paths::Journal(root));
  std::stringstream journal;
  journal << in.rdbuf();
  const std::string text = journal.str();
  const size_t signal_line = text.find("devsim: SIGTERM\n");
  ASSERT_NE(signal_line, std::string::npos) << text;
  EXPECT_NE(text.find("devsim: shutdown\n", signal_line), std::string::npos) << text;
  // Once the server is gone the signal has its usual meaning again.
  struct sigaction now {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  std::filesystem::remove_all(root);
}

}  // namespace
