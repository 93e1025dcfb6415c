// The device information page on a booted sample device: its skin file, version file, device
// ID and parameter slots set up from the host side, its start and end, pen and keys on its
// page, and the page it should show.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixture/scenario_test.h"
#include "page_model.h"

namespace edition_scenario {

// Device ms per host ms: the transitions' pauses pass in a moment.
constexpr double kTimeScale = 20;

constexpr int kSlotKeyClick = 7;
constexpr int kSlotLanguage = 10;
constexpr int kSlotTransition = 12;
constexpr int kSlotCalibrateRequest = 18;

constexpr std::uint32_t kCurrentUser = 0x80000001;
constexpr char kPagePath[] = "\\NandFlash\\app\\edition.exe";
constexpr char16_t kPageClass[] = u"Dialog";
constexpr char16_t kBoxClass[] = u"MessageBox";
constexpr char kVersionFile[] = "\\NandFlash\\edition.txt";

// The settings file "edition", section by section; a section set to "" is left out.
struct SkinFile {
  std::map<std::string, std::string> rects;  // section -> "l,t,r,b"
  std::vector<std::string> font;             // the lines of section "font"
  static SkinFile Sample();
  SkinFile& Rect(const std::string& section, const std::string& value) {
    rects[section] = value;
    return *this;
  }
};

class EditionScenario : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override;

  // ---- What the page reads ----
  void WriteSkin(const SkinFile& skin);
  // The bytes of a text file of the device: the byte-order mark FF FE and UTF-16LE text.
  static std::string Utf16File(const std::u16string& text);
  // The version file, its bytes as given, or none.
  void WriteVersionFile(const std::string& bytes);
  void RemoveVersionFile();
  // The device ID the hardware hands out: a DEVICE_ID of `bytes` bytes whose byte i (past the
  // five header words) holds i.
  void WriteDeviceId(std::uint32_t bytes);
  void AddServiceSetting(const std::string& section, const std::string& line);
  std::optional<std::uint32_t> SlotNumber(int slot);
  void WriteSlotNumber(int slot, std::uint32_t value);

  // ---- The page ----
  // Starts it directly and waits until it shows and has nothing left to do.
  void StartPage();
  // Starts it without waiting for its window (for a start that shows boxes first).
  void LaunchPage();
  std::optional<std::uint32_t> WaitPageExit();
  bool PageRuns();
  // Answers the next message box the page shows, by Enter; FALSE when none came.
  bool AnswerBox();
  // The boxes shown from `mark` on, each "MessageBox [caption] text".
  std::vector<std::string> Boxes(std::uint64_t mark) const;
  // Covers the page with another window and takes it away, so that the page paints again.
  void Repaint();
  // The shell's window, a probe standing in for it that writes what it receives.
  void StartShellStandIn();

  // Pen and keys wait until the page has handled them.
  std::uint32_t UnderTest() const override { return page_.pid; }
  static POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

  // ---- What the device shows and did ----
  // Compares the screen with the picture within `area` (the window's visible part when not
  // given), leaving out a visible task bar; a failure names the first difference.
  void ExpectScreen(const Picture& expected, const std::string& what, const RECT* area = nullptr);
  std::uint64_t Mark() const { return device_.JournalSize(); }
  // The journal lines from `mark` on whose source is one of `sources`.
  std::vector<std::string> LinesOf(std::uint64_t mark, const std::vector<std::string>& sources) const;

  devsim::scenario::Program page_;
};

}  // namespace edition_scenario
