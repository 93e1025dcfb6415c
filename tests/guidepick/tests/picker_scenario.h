// The navigation picker on a booted sample device: its parameter slots, registry values and
// skin file set up from the host side, its start and end, pen and keys on its page and in its
// browser, the texts it should show, and the journal lines it causes with their device times.
// The device runs on the virtual clock, held: device time passes only when a test moves it,
// so the page's idle timer acts exactly when a test says.
#pragma once

#include <ce/base.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/skin_layout.h"
#include "fixture/scenario_test.h"

namespace picker_scenario {

constexpr int kSlotSuspendTimeout = 2;
constexpr int kSlotDimTimeout = 3;
constexpr int kSlotLanguage = 10;
constexpr int kSlotTransition = 12;
constexpr int kSlotNaviPath = 16;
constexpr int kSlotNaviAuto = 17;

constexpr std::uint32_t kCurrentUser = 0x80000001;
constexpr std::uint32_t kRegDword = 4;
constexpr char kPickerPath[] = "\\NandFlash\\app\\guidepick.exe";
constexpr char kNavigatorPath[] = "\\SDMMC\\navi\\navigator.exe";
constexpr char16_t kDialogClass[] = u"Dialog";
constexpr char16_t kListClass[] = u"SysListView32";
constexpr char16_t kNaviKey[] = u"RoRirovove\\NaviReg";
constexpr char16_t kPagePicture[] = u"\\nandflash\\app\\NaviBigPic\\navig_def.jpg";
constexpr char16_t kBrowserPicture[] = u"\\nandflash\\app\\NaviBigPic\\sel_def.jpg";

constexpr std::uint32_t kKeyEnter = 0x0D;
constexpr std::uint32_t kKeyEsc = 0x1B;
constexpr std::uint32_t kKeyM = 0x4D;

// The sample skin's text colours.
COLORREF PageTextColour();
COLORREF TitleTextColour();

// A skin rectangle of the sample image, and its middle.
RECT PageRect(const char* section);
RECT BrowserRect(const char* section);
POINT Middle(const RECT& r);

// The UTF-16LE bytes of a text, without a terminator.
std::vector<std::uint8_t> Utf16Bytes(const std::u16string& text);

// A journal line with its device time.
struct TimedLine {
  std::uint64_t ms = 0;
  std::string text;  // "source: text"
};

class PickerScenario : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override;

  // ---- What the picker reads ----
  std::optional<std::vector<std::uint8_t>> SlotData(int slot);
  std::optional<std::uint32_t> SlotNumber(int slot);
  void WriteSlotNumber(int slot, std::uint32_t value);
  // A path with its terminator, as the picker stores it.
  void WriteSlotPath(const std::u16string& path);
  std::optional<devsim::client::RegistryValue> NaviValue(const std::u16string& name);
  // The settings file "navi" replaced by these lines (UTF-16LE behind its byte-order mark).
  void WriteSkin(const std::u16string& text);
  // A device folder made on the host side, and an empty file in it.
  void MakeFolder(const std::u16string& device_folder);
  void MakeFile(const std::u16string& device_path);

  // ---- The picker ----
  // Starts it directly and waits until its page shows and it has nothing left to do.
  void StartPicker();
  std::optional<std::uint32_t> WaitPickerExit();
  bool PickerRuns();
  // The number of the picker's dialogs on the screen: 1 the page, 2 the browser over it.
  int DialogsShown();
  // Opens the browser from the page's browse button.
  void OpenBrowser();
  // The folder the browser shows, as its hidden static holds it.
  std::u16string BrowserFolder();
  // The screen point of the icon of the list's item `index` (four to a row, the list not
  // scrolled), where a tap opens it.
  static POINT ItemPoint(int index);
  // The shell's window, a probe standing in for it that writes what it receives.
  void StartShellStandIn();
  // Moves the device clock `ms` on, through every tick of the page's timer on the way.
  void PassDeviceMs(std::uint32_t ms);

  // Pen and keys, each followed by the wait until the picker has handled it.
  std::uint32_t UnderTest() const override { return picker_.pid; }
  void Tap(const POINT& p) { ScenarioTest::Tap(p.x, p.y); }
  void Press(const POINT& p) { ScenarioTest::Press(p.x, p.y); }
  void Release(const POINT& p) { ScenarioTest::Release(p.x, p.y); }

  // ---- What the device shows ----
  // Pixels in `area` that differ from a normal picture (the page's unless told) with `text`
  // drawn in it as the picker draws its texts (bold Arial of the skin's size, vertically
  // centred, left aligned); -1 when the picture cannot be decoded.
  int TextDifferences(const RECT& area, const std::u16string& text, COLORREF colour,
                      const char16_t* picture = kPagePicture);

  // ---- The journal ----
  std::uint64_t Mark() const { return device_.JournalSize(); }
  std::vector<TimedLine> TimedLinesFrom(std::uint64_t mark) const;
  // The lines of these sources from `mark` on, without their times.
  std::vector<std::string> LinesOf(std::uint64_t mark, const std::vector<std::string>& sources) const;

  devsim::scenario::Program picker_;
  // The device's services.ini at boot; a fixture that needs other services sets it first.
  std::string services_;
};

}  // namespace picker_scenario
