// The shell on a booted sample device: its parameter file, its start and end, messages posted
// to it, a repaint, and the journal lines it causes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fixture/scenario_test.h"
#include "page_pixels.h"

namespace shell_scenario {

// Device ms per host ms, for the scenarios that need device time to pass by itself.
constexpr double kTimeScale = 20;

constexpr int kSlotTouchCalibration = 0;
constexpr int kSlotVolume = 5;
constexpr int kSlotKeyClick = 7;
constexpr int kSlotLanguage = 10;
constexpr int kSlotNaviPath = 16;
constexpr int kSlotNaviAuto = 17;
constexpr int kSlotCalibrateRequest = 18;

constexpr std::uint32_t kCurrentUser = 0x80000001;
constexpr std::uint32_t kLocalMachine = 0x80000002;

constexpr char kShellPath[] = "\\NANDFLASH\\homemenu.exe";
constexpr char kNavigatorPath[] = "\\SDMMC\\navi\\navigator.exe";
constexpr char kPlayerPath[] = "\\NandFlash\\app\\TCPMP\\player_ce3.exe";
constexpr char kGamePath[] = "\\NandFlash\\app\\game.exe";

// A cell of the sample image's layout (its rows 0 to 16).
Box CellBox(int cell);
// The middle of a cell, where a tap hits it.
int CellX(int cell);
int CellY(int cell);

// A journal line with its device time.
struct TimedLine {
  std::uint64_t ms = 0;
  std::string text;  // "source: text"
};

enum class Look { kNormal, kPressed, kNeither };

class ShellScenario : public devsim::scenario::ScenarioTest {
 protected:
  // Boots the sample image and installs the helpers the scenarios use. On the virtual clock
  // the shell's pauses of seconds pass in a moment and the journal's stamps are exact; a shell
  // that watches the clock while it works (the player it asks to close) needs the scaled one.
  void BootShellDevice(devsim::scenario::BootConfig::Clock clock = devsim::scenario::BootConfig::Clock::kVirtual);

  // ---- The parameter file, read and written on the host side ----
  void RemoveParamFile();
  // The data bytes of a slot; nothing when the file is missing or too short.
  std::optional<std::vector<std::uint8_t>> SlotData(int slot);
  std::optional<std::uint32_t> SlotNumber(int slot);
  void WriteSlotNumber(int slot, std::uint32_t value);
  // A path with its terminator, as the navigation picker stores it.
  void WriteSlotPath(int slot, const std::u16string& path);
  // A length word the slot cannot hold, so that the slot's length reads but its data do not.
  void WriteSlotOversized(int slot);
  // Cuts the file short so that this slot and every one behind it cannot be read.
  void CutParamFileBefore(int slot);
  void SetRegistryDword(const std::u16string& key, const std::u16string& name, std::uint32_t value);
  void SetRegistryValue(const std::u16string& key, const std::u16string& name, std::uint32_t type,
                        const std::vector<std::uint8_t>& data);

  // ---- The shell ----
  // Starts it and waits until its window shows and it has nothing left to do.
  void StartShell();
  // WM_CLOSE to the shell; it must end with exit code 0.
  void CloseShell();
  std::uint32_t shell_pid() const { return shell_.pid; }

  // Runs shell_poke with these arguments and waits for it to end with 0.
  void Poke(const std::string& arguments);
  // Covers the screen with another program's window and takes it away again, so that the
  // shell repaints; waits until the shell is idle again.
  void Repaint();
  // Pen down and up at the middle of a cell, posted straight into the shell's queue (so they
  // wait there while the shell is blocked).
  void PostTap(int cell);
  void PostKey(std::uint32_t key);
  // A tap on a cell through the screen, then the wait until the shell takes the pen again.
  void Tap(int cell);
  // Keys wait until the shell has handled them.
  std::uint32_t UnderTest() const override { return shell_.pid; }
  // After a release the shell ignores the pen for 10 ms (20 after "Video"): moves the device
  // clock past that.
  void SettlePen();
  // Moves the device clock `ms` on (or on the scaled clock waits until they have passed).
  void WaitDeviceMs(std::uint32_t ms);

  // ---- The screen ----
  // Decodes the page pictures of the image (main and settings, normal and pressed).
  void LoadPagePictures();
  // How a cell's rectangle shows: from the normal or the pressed picture of a page.
  Look LookOf(int cell, int page);
  // Which skinned page the screen shows outside the cells: 0 main, 1 settings, -1 neither.
  int PageShown();
  // Of `cells`, only `pressed` is drawn in the pressed look of `page`.
  void ExpectOnlyPressed(int page, int pressed, const std::vector<int>& cells);

  // ---- The journal ----
  std::uint64_t Mark() const { return device_.JournalSize(); }
  std::vector<std::string> LinesFrom(std::uint64_t mark) const { return device_.JournalLines(mark); }
  // The lines from `mark` on that hold `text`.
  std::vector<std::string> Matching(std::uint64_t mark, const std::string& text) const;
  // The programs started from `mark` on, the scenario's own helpers left out.
  std::vector<std::string> Started(std::uint64_t mark) const;
  std::vector<TimedLine> TimedLinesFrom(std::uint64_t mark) const;
  // Waits for a journal line from `mark` on; the test stops when it does not come.
  void ExpectLog(const std::string& text, std::uint64_t mark);

  Picture main_normal_, main_pressed_, settings_normal_, settings_pressed_;

 private:
  devsim::scenario::Program shell_;
};

}  // namespace shell_scenario
