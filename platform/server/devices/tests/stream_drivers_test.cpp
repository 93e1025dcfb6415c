// The stream drivers "CHT1:", "BAK1:" and the serial ports, called as the programs call them.
#include <filesystem>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "program_side.h"

namespace devsim::server::devices::testing {
namespace {

using Lines = std::vector<std::string>;

class StreamDriversTest : public DeviceFixture {};

// Codes 25 and 30 succeed; 26 with a buffer gives 87 (ERROR_INVALID_PARAMETER), the unknown 99
// gives 50 (ERROR_NOT_SUPPORTED), and any use of the closed handle gives 6 (ERROR_INVALID_HANDLE).
TEST_F(StreamDriversTest, ChtTakesItsCodesWithoutBuffersInOrder) {
  StartServer();
  std::string report = RunProgram([] {
    HANDLE h = OpenDevice(u"CHT1:");
    std::string r = Opened(h);
    r += " " + Outcome(DeviceIoControl(h, 25, nullptr, 0, nullptr, 0, nullptr, nullptr));
    r += " " + Outcome(DeviceIoControl(h, 30, nullptr, 0, nullptr, 0, nullptr, nullptr));
    DWORD word = 0;
    r += " " + Outcome(DeviceIoControl(h, 26, &word, sizeof word, nullptr, 0, nullptr, nullptr));
    r += " " + Outcome(DeviceIoControl(h, 99, nullptr, 0, nullptr, 0, nullptr, nullptr));
    r += " " + Outcome(CloseHandle(h));
    // The handle is used after its close on purpose. The call fails before it reaches the driver,
    // so the journal has no line for it.
    r += " " + Outcome(DeviceIoControl(h, 26, nullptr, 0, nullptr, 0, nullptr, nullptr));
    // Command opens the device, sends one code and closes it again, which accounts for the last
    // three journal lines. The lower-case name reaches the same driver.
    r += " " + Command(u"cht1:", 26);
    return r;
  });
  EXPECT_EQ(report, "open TRUE TRUE FALSE 87 FALSE 50 TRUE FALSE 6 TRUE");
  const Lines expected = {
      "CHT1: open by " + Program(),
      "CHT1: IOCTL 25",
      "CHT1: IOCTL 30",
      "CHT1: IOCTL 26 refused: the code takes no buffers",
      "CHT1: IOCTL 99 refused: not a code of this driver",
      "CHT1: close",
      "CHT1: open by " + Program(),
      "CHT1: IOCTL 26",
      "CHT1: close",
  };
  EXPECT_EQ(JournalLines({"CHT1"}), expected);
  StopServer();
  // Only accepted codes are counted: 26 was sent three times but counts once, and 99 does not
  // appear.
  const std::map<std::uint32_t, int> received = {{25, 1}, {26, 1}, {30, 1}};
  EXPECT_EQ(devices_->cht().received(), received);
}

// To the program a driver missing by setting and an unknown name look the same, error 2
// (ERROR_FILE_NOT_FOUND); only the journal tells them apart. COM3 is not in the settings and
// opens, which shows that COM4 was switched off by itself.
TEST_F(StreamDriversTest, DriversMissingBySettingDoNotOpen) {
  WriteSettings("[drivers]\nCHT1 = missing\nBAK1 = missing\nCOM4 = missing\nDSK1 = missing\n");
  StartServer();
  std::string report = RunProgram([] {
    std::string r;
    for (const WCHAR* name : {u"CHT1:", u"BAK1:", u"COM4:", u"\\StoreMgr\\DSK1:", u"COM3:", u"XYZ9:", u"COM0:"}) {
      HANDLE h = OpenDevice(name, GENERIC_READ | GENERIC_WRITE);
      r += Opened(h) + ",";
      if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    return r;
  });
  EXPECT_EQ(report, "no open 2,no open 2,no open 2,no open 2,open,no open 2,no open 2,");
  const std::string by = "open by " + Program();
  const Lines expected = {
      "CHT1: " + by + " failed: missing by setting",
      "BAK1: " + by + " failed: missing by setting",
      "COM4: " + by + " failed: missing by setting",
      "StoreMgr\\DSK1: " + by + " failed: missing by setting",
      "COM3: " + by,
      "COM3: close",
      "XYZ9: " + by + " failed: no such device",
      "COM0: " + by + " failed: no such device",
  };
  // The lines come back in the order they were written, not in the order the names are listed
  // here.
  EXPECT_EQ(JournalLines({"CHT1", "BAK1", "COM4", "COM3", "COM0", "XYZ9", "StoreMgr\\DSK1"}), expected);
}

// Code 5 gives the level in either of two ways: into the input variable, or into the output buffer
// as a DWORD with a returned count of 4. With neither buffer it fails with 87.
TEST_F(StreamDriversTest, BacklightLevelIsReadThroughTheInputVariableAlone) {
  StartServer();
  std::string report = RunProgram([] {
    // The 16-bit variable between two guards: the driver writes exactly its two bytes.
    struct {
      WORD before = 0xEEEE;
      WORD level = 0;
      WORD after = 0xEEEE;
    } in;
    HANDLE h = OpenDevice(u"BAK1:");
    // The input length is 0 although the pointer is real, so the driver has to go by the pointer.
    // The guards must still read 61166, which is 0xEEEE.
    std::string r = Outcome(DeviceIoControl(h, 5, &in.level, 0, nullptr, 0, nullptr, nullptr));
    r += " " + std::to_string(in.level) + " " + std::to_string(in.before) + " " + std::to_string(in.after);
    // Starting from all ones shows that the whole DWORD is written: if only two bytes were, 50
    // would read as 4294901810.
    DWORD out = 0xFFFFFFFF;
    DWORD returned = 0;
    r += " " + Outcome(DeviceIoControl(h, 5, nullptr, 0, &out, sizeof out, &returned, nullptr));
    r += " " + std::to_string(out) + " " + std::to_string(returned);
    r += " " + Outcome(DeviceIoControl(h, 5, nullptr, 0, nullptr, 0, nullptr, nullptr));
    CloseHandle(h);
    return r;
  });
  EXPECT_EQ(report, "TRUE 50 61166 61166 TRUE 50 4 FALSE 87");
  const Lines expected = {
      "BAK1: open by " + Program(),
      "BAK1: IOCTL 5 read level: 50 (input buffer)",
      "BAK1: IOCTL 5 read level: 50 (output buffer)",
      "BAK1: IOCTL 5 read level refused: no buffer",
      "BAK1: close",
  };
  EXPECT_EQ(JournalLines({"BAK1"}), expected);
}

// Five steps of 10 take the level from 50 to 0, and code 3 then switches the light off. Level and
// switch are separate: code 6 lights the screen with the level still at 0, and five steps up bring
// back 50.
TEST_F(StreamDriversTest, DimmingDarkensTheScreenAndWakingRestoresIt) {
  StartServer();
  const auto lit = [this] { return server_->screen().header()->backlight_on.load(); };
  ASSERT_EQ(lit(), 1u);
  // The idle dim: one step down per ten levels, then off, each in its own open and close.
  std::string dim = RunProgram([] {
    std::string r;
    for (int i = 0; i < 5; ++i) r += Command(u"BAK1:", 2) + " ";
    return r + Command(u"BAK1:", 3);
  });
  EXPECT_EQ(dim, "TRUE TRUE TRUE TRUE TRUE TRUE");
  EXPECT_EQ(lit(), 0u);
  std::string wake = RunProgram([] {
    std::string r = Command(u"BAK1:", 6);
    for (int i = 0; i < 5; ++i) r += " " + Command(u"BAK1:", 1);
    return r;
  });
  EXPECT_EQ(wake, "TRUE TRUE TRUE TRUE TRUE TRUE");
  EXPECT_EQ(lit(), 1u);
  Lines calls;
  // The open and close lines around each command are dropped here, so that the list shows the
  // level changes alone.
  for (const std::string& line : JournalLines({"BAK1"})) {
    if (line.find(": open by ") == std::string::npos && line != "BAK1: close") calls.push_back(line);
  }
  const Lines expected = {
      "BAK1: IOCTL 2 step down: level 50 -> 40", "BAK1: IOCTL 2 step down: level 40 -> 30",
      "BAK1: IOCTL 2 step down: level 30 -> 20", "BAK1: IOCTL 2 step down: level 20 -> 10",
      "BAK1: IOCTL 2 step down: level 10 -> 0",  "BAK1: IOCTL 3 off: level 0, screen dark",
      "BAK1: IOCTL 6 on: level 0, screen lit",   "BAK1: IOCTL 1 step up: level 0 -> 10",
      "BAK1: IOCTL 1 step up: level 10 -> 20",   "BAK1: IOCTL 1 step up: level 20 -> 30",
      "BAK1: IOCTL 1 step up: level 30 -> 40",   "BAK1: IOCTL 1 step up: level 40 -> 50",
  };
  EXPECT_EQ(calls, expected);
  // Twelve commands at three lines each make 36.
  EXPECT_EQ(JournalLines({"BAK1"}).size(), expected.size() * 3) << "one open and one close per command";
  StopServer();
  EXPECT_EQ(devices_->backlight().level(), 50);
  EXPECT_TRUE(devices_->backlight().on());
}

// Steps stop at the limits and still succeed: 5 + 10 would be 15 but ends at the max of 12, a
// further step stays at 12, then 12 - 10 gives 2, and 2 - 10 ends at 0.
TEST_F(StreamDriversTest, BacklightStopsAtItsLimitsFromItsSettings) {
  WriteSettings("[backlight]\nlevel = 5\nmax = 12\nstep = 10\n");
  StartServer();
  RunProgram([] {
    HANDLE h = OpenDevice(u"BAK1:");
    for (DWORD code : {1, 1, 2, 2, 7}) DeviceIoControl(h, code, nullptr, 0, nullptr, 0, nullptr, nullptr);
    CloseHandle(h);
    return std::string();
  });
  const Lines expected = {
      "BAK1: open by " + Program(),
      "BAK1: IOCTL 1 step up: level 5 -> 12",
      "BAK1: IOCTL 1 step up: level 12 -> 12",
      "BAK1: IOCTL 2 step down: level 12 -> 2",
      "BAK1: IOCTL 2 step down: level 2 -> 0",
      "BAK1: IOCTL 7 refused: not a code of this driver",
      "BAK1: close",
  };
  EXPECT_EQ(JournalLines({"BAK1"}), expected);
}

// The read fails with 1 (ERROR_INVALID_FUNCTION) and leaves no journal line, while the refused
// control code gives 50 and does leave one.
TEST_F(StreamDriversTest, SerialPortTakesEachByteWrittenAndGivesNothingBack) {
  StartServer();
  std::string report = RunProgram([] {
    std::string r;
    for (BYTE value : {BYTE{0xAA}, BYTE{0x55}}) {
      HANDLE h = OpenDevice(u"COM4:", GENERIC_READ | GENERIC_WRITE);
      DWORD written = 0;
      r += Outcome(WriteFile(h, &value, 1, &written, nullptr));
      r += " " + std::to_string(written) + " ";
      CloseHandle(h);
    }
    HANDLE h = OpenDevice(u"COM4:", GENERIC_READ | GENERIC_WRITE);
    const BYTE three[] = {1, 2, 3};
    DWORD n = 0;
    r += Outcome(WriteFile(h, three, 3, &n, nullptr));
    r += " " + std::to_string(n);
    BYTE in = 0;
    r += " " + Outcome(ReadFile(h, &in, 1, &n, nullptr));
    r += " " + Outcome(DeviceIoControl(h, 1, nullptr, 0, nullptr, 0, nullptr, nullptr));
    CloseHandle(h);
    return r;
  });
  EXPECT_EQ(report, "TRUE 1 TRUE 1 TRUE 3 FALSE 1 FALSE 50");
  const std::string open = "COM4: open by " + Program();
  const Lines expected = {open, "COM4: wrote AA", "COM4: close", open, "COM4: wrote 55", "COM4: close",
                          open, "COM4: wrote 01 02 03", "COM4: IOCTL 1 refused: not a code of this driver",
                          "COM4: close"};
  EXPECT_EQ(JournalLines({"COM4"}), expected);
  StopServer();
  // What was written is kept per port and across closes: the five bytes come from three separate
  // opens.
  EXPECT_EQ(devices_->serial().written(4), (std::vector<std::uint8_t>{0xAA, 0x55, 1, 2, 3}));
}

// With keep = 4 the second write makes six bytes and drops 2. The 7 drops one more, a count of 3
// that gets no journal line, and the last five bytes push out five, which makes the 8 reported.
// The program still sees each write succeed in full.
TEST_F(StreamDriversTest, SerialPortKeepsABoundedTailAndSaysWhatItDrops) {
  WriteSettings("[serial]\nkeep = 4\n");
  StartServer();
  std::string report = RunProgram([] {
    std::string r;
    HANDLE h = OpenDevice(u"COM2:", GENERIC_WRITE);
    const std::vector<std::vector<BYTE>> writes = {{1, 2, 3}, {4, 5, 6}, {7}, {8, 9, 10, 11, 12}};
    for (const auto& bytes : writes) {
      DWORD n = 0;
      r += Outcome(WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr));
      r += " " + std::to_string(n) + " ";
    }
    CloseHandle(h);
    return r;
  });
  EXPECT_EQ(report, "TRUE 3 TRUE 3 TRUE 1 TRUE 5 ");
  const Lines expected = {"COM2: open by " + Program(),
                          "COM2: wrote 01 02 03",
                          "COM2: wrote 04 05 06",
                          "COM2: dropped 2 bytes so far, keeping the last 4",
                          "COM2: wrote 07",
                          "COM2: wrote 08 09 0A 0B 0C",
                          "COM2: dropped 8 bytes so far, keeping the last 4",
                          "COM2: close"};
  EXPECT_EQ(JournalLines({"COM2"}), expected);
  StopServer();
  EXPECT_EQ(devices_->serial().written(2), (std::vector<std::uint8_t>{9, 10, 11, 12}));
}

// A hundred one-byte writes give a journal line each, enough to pass 2000 bytes. The older lines
// move to the rotated file, and the close, written last, must be found in the current one.
TEST_F(StreamDriversTest, TheJournalRotatesAtTheSizeTheSettingsGive) {
  WriteSettings("[journal]\nrotate = 2000\n");
  StartServer();
  RunProgram([] {
    HANDLE h = OpenDevice(u"COM2:", GENERIC_WRITE);
    for (BYTE i = 0; i < 100; ++i) {
      DWORD n = 0;
      WriteFile(h, &i, 1, &n, nullptr);
    }
    CloseHandle(h);
    return std::string();
  });
  StopServer();
  const std::string journal = paths::Journal(root_);
  EXPECT_TRUE(std::filesystem::exists(paths::RotatedJournal(journal)));
  EXPECT_LT(std::filesystem::file_size(journal), 2000u);
  EXPECT_NE(ReadRootFile(".devsim/journal.log").find("COM2: close"), std::string::npos);
}

// The failed write returns 31 (ERROR_GEN_FAILURE) and sets written from 7 to 0, so a caller cannot
// take an old count for progress. CHT1 answers a write with 1 (ERROR_INVALID_FUNCTION).
TEST_F(StreamDriversTest, SerialWritesFailBySettingAndOtherDriversTakeNoData) {
  WriteSettings("[serial]\nwrite = fail\n");
  StartServer();
  std::string report = RunProgram([] {
    const BYTE value = 0xAA;
    DWORD written = 7;
    HANDLE port = OpenDevice(u"COM4:", GENERIC_WRITE);
    std::string r = Outcome(WriteFile(port, &value, 1, &written, nullptr));
    r += " " + std::to_string(written);
    CloseHandle(port);
    HANDLE cht = OpenDevice(u"CHT1:", GENERIC_WRITE);
    r += " " + Outcome(WriteFile(cht, &value, 1, &written, nullptr));
    CloseHandle(cht);
    return r;
  });
  EXPECT_EQ(report, "FALSE 31 0 FALSE 1");
  // Index 1 is the line after the open.
  EXPECT_EQ(JournalLines({"COM4"})[1], "COM4: write of AA failed by setting");
  EXPECT_EQ(JournalLines({"CHT1"})[1], "CHT1: write of 1 bytes refused: not a driver that takes data");
  StopServer();
  EXPECT_TRUE(devices_->serial().written(4).empty());
}

// The first program ends with its handle open. A later program can still use the driver, and the
// handle count is 0 at the end, so ending a program must release what it left open.
TEST_F(StreamDriversTest, HandlesOfAProgramThatEndsGoWithIt) {
  StartServer();
  RunProgram([] {
    OpenDevice(u"CHT1:");  // never closed
    return std::string();
  });
  std::string report = RunProgram([] { return Command(u"CHT1:", 25); });
  EXPECT_EQ(report, "TRUE");
  StopServer();
  EXPECT_EQ(devices_->open_handles(), 0u);
  EXPECT_EQ(devices_->cht().received().at(25), 1);
}

}  // namespace
}  // namespace devsim::server::devices::testing
