// The devsim command line against a real server on an empty root: boot, waits on the journal,
// screencap, logcat, the clock, messages, parameter slots, shutdown and the exit statuses
// scripts rely on.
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

// The status stays -1 when the command could not be started or did not exit by itself, so it
// matches no status the tests expect.
struct Outcome {
  int status = -1;
  std::string out;  // stdout and stderr
};

// Each test has its own empty root and so its own server. Devsim runs the real binary through a
// shell and waits for its end.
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
    // The server must be gone before its root is removed, also when a test stopped half way
    // through. It is asked to shut down first, and killed if it does not go in time.
    if (pid_t pid = devsim::client::ReadServerPid(root_); pid > 0 && devsim::client::IsRunning(root_)) {
      Devsim("shutdown");
      if (!devsim::client::WaitProcessGone(pid, 10000)) kill(pid, SIGKILL);
    }
    fs::remove_all(root_);
  }
  Outcome Devsim(const std::string& args) {
    // stderr is merged into the output, so a test that compares the whole text also proves that no
    // error was printed.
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
  // The same process id shows that the second boot left the first server alone and did not replace
  // it.
  EXPECT_EQ(devsim::client::ReadServerPid(root_), pid);

  Outcome down = Devsim("shutdown");
  EXPECT_EQ(down.status, 0) << down.out;
  // The command returns once the server is gone, so this must hold at once.
  EXPECT_TRUE(devsim::client::WaitProcessGone(pid, 0));
  EXPECT_FALSE(devsim::client::IsRunning(root_));
  // With the server gone, a second shutdown is a failure (3), not a quiet success as a second boot
  // is.
  EXPECT_EQ(Devsim("shutdown").status, 3);
  EXPECT_EQ(Devsim("ping").status, 3);
}

TEST_F(CommandLineTest, WaitLogPrintsTheLineOrTimesOut) {
  ASSERT_EQ(Devsim("boot").status, 0);
  // The line was written before this command began, so the wait has to look through what the
  // journal already holds.
  Outcome found = Devsim("wait log 'server started' --timeout 10");
  EXPECT_EQ(found.status, 0) << found.out;
  EXPECT_NE(found.out.find("devsim: server started"), std::string::npos) << found.out;

  // Starting at the present end of the journal leaves the old line out, and no new one comes, so
  // the wait runs out with status 1.
  std::uintmax_t size = fs::file_size(devsim::paths::Journal(root_));
  Outcome later = Devsim("wait log 'server started' --from " + std::to_string(size) + " --timeout 0.2");
  EXPECT_EQ(later.status, 1) << later.out;
  EXPECT_EQ(Devsim("wait log 'no such line' --timeout 0.1").status, 1);
  // Each boot begins with its line in the journal that goes on across boots.
  ASSERT_EQ(Devsim("shutdown").status, 0);
  // Measured after the shutdown, so that what follows this offset belongs to the next boot.
  size = fs::file_size(devsim::paths::Journal(root_));
  ASSERT_EQ(Devsim("boot --clock virtual").status, 0);
  Outcome again = Devsim("logcat --from " + std::to_string(size));
  // Searching backwards from position 0 matches just at the start, so this asks for the first line
  // after the offset. The leading 10000 is the time at which the virtual clock begins.
  EXPECT_EQ(again.out.rfind("10000 devsim: server started: boot with the virtual clock\n", 0), 0u) << again.out;
  // A start inside a line reads from the next one.
  std::string whole = Devsim("logcat").out;
  // Byte 3 lies inside the first line, so the output must equal the whole journal from after its
  // first newline.
  EXPECT_EQ(Devsim("logcat --from 3").out, whole.substr(whole.find('\n') + 1));
}

TEST_F(CommandLineTest, ScreencapAndLogcatReadTheRunningDevice) {
  ASSERT_EQ(Devsim("boot").status, 0);
  std::string png = root_ + "/shot.png";
  Outcome cap = Devsim("screencap '" + png + "'");
  ASSERT_EQ(cap.status, 0) << cap.out;
  std::ifstream in(png, std::ios::binary);
  // 24 bytes reach just far enough into a PNG: the signature takes 8, the length and name of the
  // first chunk 8 more, then come width and height, 4 bytes each with the highest first.
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof(head));
  // The signature's first byte is not a letter; the name follows it.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head + 1), 3), "PNG");
  EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 800);
  EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 480);

  Outcome log = Devsim("logcat");
  EXPECT_EQ(log.status, 0);
  EXPECT_NE(log.out.find("devsim: server started"), std::string::npos) << log.out;
}

TEST_F(CommandLineTest, BadArgumentsAreUsageErrors) {
  // No device is booted in this test. Status 2 instead of 3 therefore shows that each command
  // judges its arguments before it looks for a server. Some cases are well formed but out of
  // range: slot 19 does not exist, and a region from x 790 with width 20 would end at 810, past
  // the 800 pixels.
  const char* cases[] = {
      "",  "boot one two", "input", "input tap 1", "input tap 1 y", "input key",
      "input key SPACE", "input key D sideways", "input swipe 1 2", "wait", "wait window",
      "wait log x --timeout abc", "wait window X --from 3", "wait log x --timeout", "screencap",
      "logcat --tail", "windows extra", "shutdown now", "no-such-command", "input tap 1 1 --timeout -1",
      "boot --clock sundial", "post", "post Probe", "post Probe ten", "post Probe 0x100000000", "send Probe 1 2 3 4",
      "send '' 1", "param", "param get", "param get 19", "param get -1", "param set 5 zz", "param set 5 00112233445566",
      "param set 16", "clock advance", "clock advance -5", "clock later", "reg delete", "wait idle a b",
      "screencap --region 1,2,3 x.png", "screencap --region 790,0,20,10 x.png", "logcat --from -1",
  };
  for (const char* args : cases) EXPECT_EQ(Devsim(args).status, 2) << "devsim " << args;
}

TEST_F(CommandLineTest, CommandsWithoutADeviceFail) {
  // These are all well formed, so what fails is the missing device. The wait with a time-out must
  // report that too, with 3, and not run out with 1.
  for (const char* args : {"ping", "windows", "input tap 1 1", "wait window X --timeout 0.1", "shutdown", "post C 1",
                           "send C 1", "clock", "clock advance 5", "wait idle", "reg delete 'HKCU\\A'"})
    EXPECT_EQ(Devsim(args).status, 3) << "devsim " << args;
  EXPECT_EQ(Devsim("screencap '" + root_ + "/x.png'").status, 3);
  // Before the first boot there is no journal, and no line in it.
  Outcome log = Devsim("logcat");
  EXPECT_EQ(log.status, 0);
  EXPECT_EQ(log.out, "");
}

TEST_F(CommandLineTest, ParameterSlotsAreReadAndWrittenByNumberWithoutADevice) {
  // Reading does not create the file; the first set below does.
  EXPECT_EQ(Devsim("param get 5").out, "devsim param: there is no parameter file\n");
  fs::create_directories(root_ + "/NandFlash");
  EXPECT_EQ(Devsim("param set 5 05000000").status, 0);
  // The quoted empty argument is a set with no data. Without it the command is a usage error, as
  // the list of bad arguments has it.
  EXPECT_EQ(Devsim("param set 16 ''").status, 0);
  EXPECT_EQ(Devsim("param get 5").out, "slot 5: 4 bytes: 05000000 = number 5\n");
  EXPECT_EQ(Devsim("param get 16").out, "slot 16: 0 bytes: (empty)\n");
  // The file has its full size after two slots were written, so a write lays out the whole store
  // and not just its own slot.
  EXPECT_EQ(fs::file_size(root_ + "/NandFlash/config.txt"), 790u);
  // Seven bytes, one more than the slot holds. The message has to name the limit.
  Outcome big = Devsim("param set 7 00112233445566");
  EXPECT_EQ(big.status, 2);
  EXPECT_NE(big.out.find("slot 7 holds at most 6 bytes"), std::string::npos) << big.out;
}

// A probe program of the platform's scenarios on the device, at \Windows\probe.exe.
class DrivenDeviceTest : public CommandLineTest {
 protected:
  // The base class runs first, since it makes the root that the probe is copied into. The copy has
  // to be there before a test starts it by its device path.
  void SetUp() override {
    CommandLineTest::SetUp();
    fs::create_directories(root_ + "/Windows");
    fs::copy_file(std::string(std::getenv("DEVSIM_BIN")) + "/platform_probe", root_ + "/Windows/probe.exe");
    ASSERT_EQ(Devsim("boot --clock virtual --no-program").status, 0);
  }
};

TEST_F(DrivenDeviceTest, InputMessagesAndTheClockDriveTheDeviceWithoutPauses) {
  EXPECT_EQ(Devsim("clock").out, "10000 virtual\n");
  // The virtual clock moves by exactly what it is told: 10000 + 2500. Any time that passed by
  // itself between the two commands would show here.
  EXPECT_EQ(Devsim("clock advance 2500").out, "12500\n");
  ASSERT_EQ(Devsim("run '\\Windows\\probe.exe' Flip --color 0000FF --on-tap recolor").status, 0);
  ASSERT_EQ(Devsim("wait window Flip").status, 0);
  // The window is waited for first, so the program is known to have started before it is asked
  // whether it is idle.
  Outcome idle = Devsim("wait idle probe");
  EXPECT_EQ(idle.out, "probe idle\n");
  // Each tap is handled, painted and shown before the command returns.
  for (int i = 1; i <= 20; ++i) {
    Outcome tap = Devsim("input tap 400 240");
    ASSERT_EQ(tap.out.rfind("handled by probe.exe (pid ", 0), 0u) << tap.out;
    Outcome pixel = Devsim("screencap --raw --region 400,240,1,1 -");
    // The probe starts in blue (0000FF) and each tap switches it, so odd taps show yellow and even
    // ones blue again. The strings are given their length because a colour holds zero bytes, which
    // would end a plain literal early. No sleep stands between tap and picture, so a tap that
    // returned too soon would fail here.
    EXPECT_EQ(pixel.out, i % 2 ? std::string("\xff\xff\x00", 3) : std::string("\x00\x00\xff", 3)) << "tap " << i;
  }
  Outcome posted = Devsim("post Flip 0x40C 5 0");  // the probe's ping: answered to window 0, nowhere
  EXPECT_EQ(posted.out.rfind("handled by probe.exe", 0), 0u) << posted.out;
  // A class without a window is a failed request, unlike a message that was delivered and has an
  // outcome to report.
  Outcome unknown = Devsim("send NoSuchClass 1");
  EXPECT_EQ(unknown.status, 3);
  EXPECT_NE(unknown.out.find("no window has that class"), std::string::npos) << unknown.out;
  // A name that no program has had is an error, in contrast to the ended probe at the end of this
  // test.
  EXPECT_EQ(Devsim("wait idle nobody").status, 3);
  // WM_CLOSE: the probe goes, its window with it.
  Outcome closed = Devsim("send Flip 0x10");
  // The result line comes before the delivery line, an order scripts can rely on.
  EXPECT_EQ(closed.out.rfind("result 0\nhandled by probe.exe", 0), 0u) << closed.out;
  EXPECT_EQ(Devsim("wait gone Flip").status, 0);
  EXPECT_EQ(Devsim("wait idle probe").status, 0) << "an ended program has nothing left to do";
}

}  // namespace
