// Programs started from device paths: handles that wait and report exit codes, the failures a
// program sees, the journal, the device's environment, devsim run and ps, and shutdown.
#include <ce/process.h>

#include <algorithm>
#include <csignal>

#include "base/utf.h"
#include "protocol/process.h"
#include "testing/services_fixture.h"

namespace devsim::server::testing {
namespace {

// The spelling under which SetUp installs the probe; tests about letter case write out their own.
constexpr const char16_t* kProbe = u"\\NandFlash\\app\\Probe.exe";

// The default mask asks for a process handle, which the caller then has to close. The structure
// keeps the pointers it is given, so the strings must outlive the call.
SHELLEXECUTEINFO Info(const WCHAR* file, const WCHAR* parameters, ULONG mask = SEE_MASK_NOCLOSEPROCESS) {
  SHELLEXECUTEINFO info{};
  info.cbSize = 60;
  info.fMask = mask;
  info.lpVerb = u"Open";
  info.lpFile = file;
  info.lpParameters = parameters;
  info.nShow = 5;
  return info;
}

class ProcessTest : public ServicesFixture {
 protected:
  // The probe is in the device root before the server starts, so a test can start it straight
  // away.
  void SetUp() override {
    ServicesFixture::SetUp();
    InstallProbe("NandFlash/app/Probe.exe");
    StartServer();
  }
};

TEST_F(ProcessTest, AStartedProgramIsWaitedForAndReportsItsExitCode) {
  std::string report = RunProgram([] {
    // The path differs from the installed one in case only: the lookup must ignore case, while the
    // journal keeps the spelling of the request.
    SHELLEXECUTEINFO info = Info(u"\\nandflash\\APP\\probe.EXE", u"exit 7");
    std::string out = Outcome(ShellExecuteEx(&info));
    out += info.hProcess ? " handle" : " no handle";
    out += " " + std::to_string(WaitForSingleObject(info.hProcess, INFINITE));
    DWORD code = 0;
    out += " " + Outcome(GetExitCodeProcess(info.hProcess, &code));
    out += " " + std::to_string(code);
    out += " " + Outcome(CloseHandle(info.hProcess));
    out += " " + std::to_string(WaitForSingleObject(info.hProcess, 0));
    out += " " + std::to_string(GetLastError());
    return out;
  });
  // The wait gives 0 (WAIT_OBJECT_0) and the exit code is 7. After CloseHandle the same handle is
  // refused: 4294967295 is WAIT_FAILED and 6 is ERROR_INVALID_HANDLE.
  EXPECT_EQ(report, "TRUE handle 0 TRUE 7 TRUE 4294967295 6");
  auto lines = Journal("process");
  ASSERT_EQ(lines.size(), 2u);
  // The pid differs from run to run, so only the start of the line is compared; rfind with
  // position 0 is a prefix test.
  EXPECT_EQ(lines[0].rfind("started \\nandflash\\APP\\probe.EXE pid ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "\\nandflash\\APP\\probe.EXE exited with 7");
}

TEST_F(ProcessTest, ARunningProgramIsStillActiveUntilItEnds) {
  std::string report = RunProgram([] {
    SHELLEXECUTEINFO info = Info(kProbe, u"wait go 5");
    ShellExecuteExW(&info);
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    std::string out = std::to_string(code);
    // Nobody has set "go" yet, so the probe cannot end and this wait has to run into its 20 ms.
    out += " " + std::to_string(WaitForSingleObject(info.hProcess, 20));
    // The probe waits for "go"; an auto-reset event set before its wait stays set for it.
    HANDLE go = CreateEventW(nullptr, FALSE, FALSE, u"go");
    SetEvent(go);
    out += " " + std::to_string(WaitForSingleObject(info.hProcess, INFINITE));
    GetExitCodeProcess(info.hProcess, &code);
    out += " " + std::to_string(code);
    // Closed only after the probe has ended. If the probe had not opened "go" yet, this handle
    // would be the event's last reference, and closing it early would lose the set.
    CloseHandle(go);
    CloseHandle(info.hProcess);
    return out;
  });
  // 259 is STILL_ACTIVE, 258 is WAIT_TIMEOUT, then 0 for the finished wait and 5 from "wait go 5".
  EXPECT_EQ(report, "259 258 0 5");
  // The waiter's waits are in the journal: the timed one's end, and the one without a time-out.
  const std::vector<std::string> waits = Journal(Program());
  ASSERT_EQ(waits.size(), 3u);
  // Cuts the part with the unpredictable pid from the first line, so that all three lines can be
  // compared exactly.
  const std::string probe = waits[0].substr(0, waits[0].find(" ("));
  EXPECT_EQ(probe.rfind("WaitForSingleObject process ", 0), 0u) << waits[0];
  EXPECT_EQ(waits, (std::vector<std::string>{probe + " (\\NandFlash\\app\\Probe.exe), up to 20 ms",
                                             probe + " (\\NandFlash\\app\\Probe.exe) timed out",
                                             probe + " (\\NandFlash\\app\\Probe.exe)"}));
}

TEST_F(ProcessTest, AStartedProgramGoesByThePathItWasStartedFrom) {
  // The host file is Probe.exe, which is also what the program calls itself.
  std::string report = RunProgram([] {
    // Only the requested path has PROBE in capitals, so a journal line that begins with "PROBE.exe
    // " shows that the name came from the request.
    SHELLEXECUTEINFO info = Info(u"\\NANDFLASH\\app\\PROBE.exe", u"wait named 0");
    ShellExecuteExW(&info);
    HANDLE go = CreateEventW(nullptr, FALSE, FALSE, u"named");
    SetEvent(go);
    std::string out = std::to_string(WaitForSingleObject(info.hProcess, INFINITE));
    CloseHandle(go);
    CloseHandle(info.hProcess);
    return out;
  });
  EXPECT_EQ(report, "0");
  auto lines = Journal("events");
  // It creates or opens the event, whichever comes first.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.rfind("PROBE.exe ", 0) == 0 && l.find("\"named\"") != std::string::npos; }),
            lines.end())
      << ::testing::PrintToString(lines);
}

TEST_F(ProcessTest, WhatCannotBeStartedFailsWithTheReason) {
  WriteRootFile("NandFlash/readme.exe", "not a program\n");
  std::filesystem::create_directories(std::filesystem::path(root_) / "NandFlash/folder.exe");
  WriteRootFile("NandFlash/script.exe", "#!/bin/sh\nexit 0\n");  // a script without its x bit
  WriteRootFile("NandFlash/text.exe", "plain text\n");            // executable, yet no program
  std::filesystem::permissions(std::filesystem::path(root_) / "NandFlash/text.exe",
                               std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  std::string report = RunProgram([] {
    struct Case {
      const WCHAR* file;
      const WCHAR* verb;
      DWORD size;
    } cases[] = {
        {u"\\NandFlash\\missing.exe", u"Open", 60},
        {u"\\NoFolder\\missing.exe", u"Open", 60},
        {u"\\NandFlash\\readme.exe", u"Open", 60},
        {u"\\NandFlash\\folder.exe", u"Open", 60},
        {u"\\NandFlash\\script.exe", u"Open", 60},
        {u"\\NandFlash\\text.exe", u"Open", 60},
        {u"\\.devsim\\journal.log", u"Open", 60},
        {u"", u"Open", 60},
        {nullptr, u"Open", 60},
        {kProbe, u"print", 60},
        {kProbe, u"Open", 0},
    };
    std::string out;
    for (const Case& c : cases) {
      SHELLEXECUTEINFO info = Info(c.file, nullptr);
      info.lpVerb = c.verb;
      info.cbSize = c.size;
      // Starts as a non-null dummy, so a failed call that left the field alone would show up as
      // "+handle". The expected report has none, so a failure must clear it.
      info.hProcess = reinterpret_cast<HANDLE>(1);
      BOOL ok = ShellExecuteExW(&info);
      out += (out.empty() ? "" : " ") + Outcome(ok) + (info.hProcess ? "+handle" : "");
    }
    return out;
  });
  // In order of the cases: 2 for the missing file and folder; 193 for the file without its x bit,
  // the folder, the script without its x bit and the executable text, which only the spawn itself
  // rejects; 5 for the path into .devsim; 2 for an empty and a null file; 87 for the unsupported
  // verb and the wrong size.
  EXPECT_EQ(report, "FALSE 2 FALSE 2 FALSE 193 FALSE 193 FALSE 193 FALSE 193 FALSE 5 FALSE 2 FALSE 2 FALSE 87 FALSE 87");
  EXPECT_TRUE(JournalHas("process", "cannot start \\NandFlash\\missing.exe: ERROR_FILE_NOT_FOUND (2)"));
  EXPECT_TRUE(JournalHas("process", "cannot start \\NandFlash\\readme.exe: ERROR_BAD_EXE_FORMAT (193)"));
}

TEST_F(ProcessTest, AProgramThatIsALinkOrLiesBehindOneIsNotStarted) {
  // Links to a real program, inside the root and out of it: the device follows none.
  const std::filesystem::path root(root_);
  std::filesystem::create_symlink(root / "NandFlash/app/Probe.exe", root / "NandFlash/linked.exe");
  std::filesystem::create_directory_symlink(root / "NandFlash/app", root / "NandFlash/linked_app");
  std::string report = RunProgram([] {
    std::string out;
    // The second path has the link in the middle and in another case. The last is the real
    // program, which shows that the links cause the refusals and not the program.
    for (const WCHAR* file : {u"\\NandFlash\\linked.exe", u"\\NandFlash\\Linked_App\\probe.exe", kProbe}) {
      SHELLEXECUTEINFO info = Info(file, u"exit 3");
      BOOL ok = ShellExecuteExW(&info);
      out += (out.empty() ? "" : " ") + Outcome(ok);
      if (ok) {
        WaitForSingleObject(info.hProcess, INFINITE);
        CloseHandle(info.hProcess);
      }
    }
    return out;
  });
  // The 5 is ERROR_ACCESS_DENIED, which StartProgram passes on from resolving the path instead of
  // turning it into ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(report, "FALSE 5 FALSE 5 TRUE");
  EXPECT_TRUE(JournalHas("process", "cannot start \\NandFlash\\linked.exe: ERROR_ACCESS_DENIED (5)"));
}

TEST_F(ProcessTest, AProgramRunsWithTheDevicesEnvironmentAndItsOutputIsKept) {
  std::string report = RunProgram([] {
    // Without SEE_MASK_NOCLOSEPROCESS there is no handle to wait on.
    SHELLEXECUTEINFO info = Info(kProbe, u"env", 0);
    std::string out = Outcome(ShellExecuteExW(&info));
    return out + (info.hProcess ? " handle" : " no handle");
  });
  EXPECT_EQ(report, "TRUE no handle");
  // With no handle, the journal tells when the program has ended; by then all its output is in the
  // log.
  ASSERT_TRUE(WaitUntil([&] { return JournalHas("process", "\\NandFlash\\app\\Probe.exe exited with 0"); }));
  // The trailing space, which the probe prints after the root, makes the whole path match and not
  // just the beginning of a longer one.
  EXPECT_NE(ReadRootFile(".devsim/programs.log").find("DEVSIM_ROOT=" + root_ + " "), std::string::npos)
      << ReadRootFile(".devsim/programs.log");
}

TEST_F(ProcessTest, BadProcessHandlesAreRefused) {
  std::string report = RunProgram([] {
    DWORD code = 1;
    std::string out = Outcome(GetExitCodeProcess(reinterpret_cast<HANDLE>(0x4000), &code));
    // A valid handle of the wrong kind, next to the made-up one above; both must give 6.
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    out += " " + Outcome(GetExitCodeProcess(event, &code));
    out += " " + std::to_string(code);
    return out;
  });
  // The final 1 is the initial value of code: a refused call leaves the caller's variable
  // untouched.
  EXPECT_EQ(report, "FALSE 6 FALSE 6 1");
}

TEST_F(ProcessTest, DevsimRunStartsWaitsAndPsLists) {
  std::string run = Devsim("run '\\NandFlash\\app\\Probe.exe' exit 3 --wait");
  // The result is the tool's exit status, a colon and its output, so the pid runs from the fourth
  // character to the first line break.
  ASSERT_EQ(run.rfind("0: ", 0), 0u) << run;
  std::string pid = run.substr(3, run.find('\n') - 3);
  EXPECT_EQ(run, "0: " + pid + "\nexited with 3\n");
  // The program has already ended, yet ps shows it with its exit code because the server keeps the
  // record.
  std::string ps = Devsim("ps");
  EXPECT_NE(ps.find(pid + " "), std::string::npos) << ps;
  EXPECT_NE(ps.find("exit 3"), std::string::npos) << ps;
  EXPECT_NE(ps.find("\\NandFlash\\app\\Probe.exe exit 3"), std::string::npos) << ps;

  // The exit status tells the failures apart: 3 when the program cannot be started, 1 when the
  // wait runs out of time, 2 when no program is named.
  EXPECT_EQ(Devsim("run '\\NandFlash\\none.exe'"),
            "3: devsim run: \\NandFlash\\none.exe: no program at that path (ERROR_FILE_NOT_FOUND)\n");
  EXPECT_EQ(Devsim("run '\\NandFlash\\app\\Probe.exe' wait never 0 --wait --timeout 0.05").substr(0, 2), "1:");
  EXPECT_EQ(Devsim("run").substr(0, 2), "2:");
}

TEST_F(ProcessTest, ShutdownEndsTheProgramsTheDeviceStarted) {
  // Asks the server directly, so the probes are started without a device program to launch them. A
  // failed call is recorded by the EXPECT and leaves the reply's default pid, which the assertions
  // below check.
  auto start = [&](const std::string& parameters) {
    protocol::ProcessStart::Reply started;
    EXPECT_EQ(ToolCall(protocol::ProcessStart{kProbe, ce::FromUtf8(parameters)}, &started), 0);
    return static_cast<pid_t>(started.pid);
  };
  // Every signal is reset to its default at the start, so this one dies of SIGTERM, while the
  // stubborn one ignores it and lasts until the SIGKILL after the grace period.
  pid_t polite = start("wait never 0");
  pid_t stubborn = start("stubborn never");
  ASSERT_GT(polite, 0);
  ASSERT_GT(stubborn, 0);
  // The stubborn one must have set its handler before the end is asked for.
  ASSERT_TRUE(WaitUntil([&] {
    auto lines = Journal("events");
    // Both probes name the same event, so one line reports it created and the other opened. The
    // stubborn one ignores SIGTERM before it touches the event, so its line proves that it is
    // ready.
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("\"never\"") != l.npos; }) == 2;
  }));
  StopServer();
  // A death by signal is reported as 128 plus its number: 143 for SIGTERM (15) and 137 for SIGKILL
  // (9).
  EXPECT_TRUE(JournalHas("process", "\\NandFlash\\app\\Probe.exe exited with " + std::to_string(128 + SIGTERM)));
  EXPECT_TRUE(JournalHas("process", "\\NandFlash\\app\\Probe.exe exited with " + std::to_string(128 + SIGKILL)));
  // Reaped, not left behind.
  EXPECT_NE(kill(polite, 0), 0);
  // Signal 0 delivers nothing and only checks that the pid exists. An ended child that nobody had
  // waited for would still be found, so the failure shows that it was collected.
  EXPECT_NE(kill(stubborn, 0), 0);
}

}  // namespace
}  // namespace devsim::server::testing
