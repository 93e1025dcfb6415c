/*
 * Sets up the state the picker reads, drives it with taps, and gathers what it leaves on the
 * screen, in its slots and in the journal. SetUp boots the device, and StartPicker then fills
 * picker_, whose pid the inherited pen helpers wait on through UnderTest, so taps belong after it.
 * Settings pass through the device's parameter and registry calls, while skins, folders and files
 * are written straight into its root on the host. For texts, TextDifferences redraws the expected
 * picture in this process and compares it with the device's screen pixel by pixel.
 */
#include "picker_scenario.h"

#include <ce/ce.h>
#include <shared/picture.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/utf.h"
#include "client/journal_follower.h"
#include "content/skin_palette.h"
#include "fixture/param_slots.h"

// The platform's name for its own call; here the fixture's is meant.
#undef FindWindow

namespace picker_scenario {

namespace {

using devsim::scenario::Device;
namespace param = devsim::scenario::param;

constexpr char kSkinFile[] = "\\NandFlash\\config\\navi.conf";

RECT ToRect(const image::layout::Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// The host path of a device path below the root, in the case given.
std::string HostBelow(const std::string& root, const std::u16string& device_path) {
  // The root is joined without a separator, so the device path has to begin with a backslash:
  // \SDMMC\navi below /tmp/dev becomes /tmp/dev/SDMMC/navi.
  std::string path = ce::ToUtf8(device_path);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return root + path;
}

}  // namespace

COLORREF PageTextColour() { return RGB(image::palette::kPageText.r, image::palette::kPageText.g, image::palette::kPageText.b); }
COLORREF TitleTextColour() {
  return RGB(image::palette::kTitleText.r, image::palette::kTitleText.g, image::palette::kTitleText.b);
}

RECT PageRect(const char* section) { return ToRect(image::layout::RectOf(image::layout::kNaviPageAreas, section)); }
RECT BrowserRect(const char* section) { return ToRect(image::layout::RectOf(image::layout::kBrowserAreas, section)); }
// Low byte first: U+5BFC gives FC 5B. The 25 characters of \SDMMC\navi\navigator.exe give 50
// bytes, the size the registry lines report.
std::vector<std::uint8_t> Utf16Bytes(const std::u16string& text) {
  std::vector<std::uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void PickerScenario::SetUp() {
  devsim::scenario::BootConfig config;
  config.image = devsim::scenario::BootConfig::Image::kSample;
  config.clock = devsim::scenario::BootConfig::Clock::kVirtual;
  config.services = services_;
  BootDevice(config);
  // A fatal failure inside BootDevice returns from that function alone; without this check the
  // setup would carry on with a device that did not boot.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(device_.HoldClock());
  std::string error;
  // StartShellStandIn starts the probe from this very path.
  ASSERT_TRUE(device_.Install(Device::Binary("platform_probe"), "\\windows\\probe.exe", &error)) << error;
}

std::optional<std::vector<std::uint8_t>> PickerScenario::SlotData(int slot) { return param::ReadSlot(device_, slot); }
std::optional<std::uint32_t> PickerScenario::SlotNumber(int slot) { return param::ReadNumber(device_, slot); }

// The assertion ends this helper and not the calling test, which goes on unless it checks for
// fatal failures itself.
void PickerScenario::WriteSlotNumber(int slot, std::uint32_t value) {
  ASSERT_TRUE(param::WriteNumber(device_, slot, value)) << "slot " << slot;
}

void PickerScenario::WriteSlotPath(const std::u16string& path) {
  // The terminator is part of the data and of the size written: a path of 25 characters makes 52
  // bytes.
  const std::vector<std::uint8_t> data = Utf16Bytes(path + u'\0');
  ASSERT_TRUE(param::WriteSlot(device_, kSlotNaviPath, static_cast<std::uint32_t>(data.size()), data));
}

std::optional<devsim::client::RegistryValue> PickerScenario::NaviValue(const std::u16string& name) {
  return device_.Registry(kCurrentUser, kNaviKey, name);
}

void PickerScenario::WriteSkin(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    // Bytes are appended one at a time because the high byte of a Latin letter is zero, which
    // would end a C string.
    bytes += static_cast<char>(c >> 8);
  }
  std::ofstream(device_.HostPath(kSkinFile), std::ios::binary | std::ios::trunc) << bytes;
}

void PickerScenario::MakeFolder(const std::u16string& device_folder) {
  std::filesystem::create_directories(HostBelow(device_.root(), device_folder));
}

// The stream creates no folders and its failure is not reported, so MakeFolder has to come first
// for a new folder. The file gets two bytes of content.
void PickerScenario::MakeFile(const std::u16string& device_path) {
  std::ofstream(HostBelow(device_.root(), device_path), std::ios::binary) << "MZ";
}

// Let an earlier picker end first: picker_ is overwritten here, and a dialog still on the screen
// would satisfy the wait for the new page.
void PickerScenario::StartPicker() {
  std::string error;
  auto program = device_.Start(kPickerPath, "", &error);
  ASSERT_TRUE(program) << error;
  picker_ = *program;
  ASSERT_TRUE(device_.WaitVisible(kDialogClass)) << "the page did not show";
  ASSERT_TRUE(device_.WaitIdle(picker_.pid)) << "the picker did not settle";
}

// The window check is an EXPECT because a fatal assertion cannot be used in a function that
// returns a value. The exit code is therefore returned even when the page is still there, and it
// is empty when no exit was seen.
std::optional<std::uint32_t> PickerScenario::WaitPickerExit() {
  std::optional<std::uint32_t> code = device_.WaitExit(picker_);
  EXPECT_TRUE(device_.WaitGone(kDialogClass)) << "the page outlived its program";
  return code;
}

// Judged by a window of the dialog class, not by the process in picker_.
bool PickerScenario::PickerRuns() { return device_.FindWindow(kDialogClass).has_value(); }

int PickerScenario::DialogsShown() {
  int shown = 0;
  // A parent of 0 marks a top-level window, so a dialog nested inside another one is not counted.
  for (const auto& window : device_.Windows()) shown += window.parent == 0 && window.class_name == kDialogClass;
  return shown;
}

void PickerScenario::OpenBrowser() {
  Tap(Middle(PageRect("browse_path")));
  ASSERT_EQ(DialogsShown(), 2) << "the browser did not open";
}

// Takes the first hidden static among the device's windows, so a second one, in the page for
// instance, could be mistaken for the browser's. Without one, the text returned cannot be confused
// with a folder path.
std::u16string PickerScenario::BrowserFolder() {
  for (const auto& window : device_.Windows()) {
    if (window.class_name == u"STATIC" && !window.visible) return window.title;
  }
  return u"(no browser)";
}

// Index 5 is column 1 of row 1: x is the list's left edge plus the inset plus 150 + 75, and y is
// its top plus 123 + 27. The 27 is the 2 pixel gap plus half the icon's height.
POINT PickerScenario::ItemPoint(int index) {
  const RECT list = BrowserRect("list_rect");
  constexpr int kCellWidth = 150, kCellHeight = 123, kColumns = 4;
  // The icon, 50 pixels high, sits 2 pixels below its cell's top.
  return POINT{list.left + image::layout::kBrowserListInset + (index % kColumns) * kCellWidth + kCellWidth / 2,
               list.top + (index / kColumns) * kCellHeight + 27};
}

void PickerScenario::StartShellStandIn() {
  std::string error;
  ASSERT_TRUE(device_.Start("\\windows\\probe.exe", "slave --color 000000", &error)) << error;
  ASSERT_TRUE(device_.WaitVisible(u"slave"));
}

// The host time allowed grows with the distance: 60000 device milliseconds add 600 to the three
// default timeouts.
void PickerScenario::PassDeviceMs(std::uint32_t ms) {
  // A long way through many ticks, or a program starting on the way (the shell), may take a
  // while of host time on a busy machine.
  ASSERT_TRUE(device_.AdvanceClock(ms, 3 * devsim::scenario::kDefaultTimeoutMs + static_cast<int>(ms / 100)));
}

int PickerScenario::TextDifferences(const RECT& area, const std::u16string& text, COLORREF colour,
                                    const char16_t* picturePath) {
  // The page's picture, decoded by the device library from the device's own file. The library
  // draws through a screen DC; taking one before the device is named keeps this process alone on
  // its private screen: were it one of the device's programs, never idle, the device would never
  // settle and its clock would not move.
  ReleaseDC(nullptr, GetDC(nullptr));
  // The variable holds for the whole process, so it is set for the decoding alone and removed
  // before the drawing below.
  setenv("DEVSIM_ROOT", device_.root().c_str(), 1);
  HBITMAP picture = nullptr;
  const BOOL decoded = JpegToBitmap(picturePath, &picture);
  unsetenv("DEVSIM_ROOT");
  EXPECT_TRUE(decoded) << "the page's picture";
  if (!decoded) return -1;
  HDC dc = CreateCompatibleDC(nullptr);
  // The picture starts at 0, 0 like the screen, so the same x and y address a pixel in both.
  HGDIOBJ oldPicture = SelectObject(dc, picture);
  LOGFONTW logfont{};
  logfont.lfHeight = image::layout::kNaviFont;
  logfont.lfWeight = 700;
  logfont.lfClipPrecision = 2;
  logfont.lfQuality = 1;
  logfont.lfPitchAndFamily = 0x30;
  lstrcpyW(logfont.lfFaceName, u"Arial");
  HFONT font = CreateFontIndirectW(&logfont);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  RECT rect = area;
  // An empty text leaves the bare picture, which lets a test check that a switch is drawn in its
  // normal state.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_VCENTER | DT_SINGLELINE | DT_LEFT);
  int differing = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const std::uint32_t shown = device_.Pixel(x, y);
      // The device gives 0xRRGGBB and GetPixel 0xBBGGRR, so the shown pixel is reordered first:
      // 0x112233 becomes 0x332211.
      differing += (GetPixel(dc, x, y) & 0xFFFFFF) != RGB((shown >> 16) & 0xFF, (shown >> 8) & 0xFF, shown & 0xFF);
    }
  }
  // The old objects go back in first, since GDI objects must not be deleted while selected into a
  // DC.
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SelectObject(dc, oldPicture);
  DeleteDC(dc);
  DeleteObject(picture);
  return differing;
}

// The number before the first blank is the time: "1500 registry: created" gives 1500 and
// "registry: created". A line without a blank is kept whole as the text.
std::vector<TimedLine> PickerScenario::TimedLinesFrom(std::uint64_t mark) const {
  devsim::client::JournalFollower journal(device_.root(), mark);
  std::vector<TimedLine> lines;
  journal.ReadAvailable([&](const std::string& line) {
    TimedLine timed;
    const std::size_t blank = line.find(' ');
    timed.ms = std::strtoull(line.c_str(), nullptr, 10);
    timed.text = blank == std::string::npos ? line : line.substr(blank + 1);
    lines.push_back(timed);
    return true;
  });
  return lines;
}

// The search is pinned to position 0, so a source named later in a line does not match, and the
// colon keeps "reg" from matching "registry". Lines stay in journal order, and the break adds a
// line once even if a source is listed twice.
std::vector<std::string> PickerScenario::LinesOf(std::uint64_t mark, const std::vector<std::string>& sources) const {
  std::vector<std::string> lines;
  for (const std::string& line : device_.JournalLines(mark)) {
    for (const std::string& source : sources) {
      if (line.rfind(source + ": ", 0) == 0) {
        lines.push_back(line);
        break;
      }
    }
  }
  return lines;
}

}  // namespace picker_scenario
