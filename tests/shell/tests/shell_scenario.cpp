/*
 * Drives the shell on a device from the host side and reads back what it did. A test boots the
 * device, may alter the parameter file or registry, then starts the shell; later waits and the
 * close go by the program kept in shell_. Messages reach the shell through a helper program that
 * runs to its end each time, so one post is finished before the next begins. Results come from
 * journal lines after a mark and from screen pixels compared with the page pictures, which must be
 * loaded first.
 */
#include "shell_scenario.h"

#include "client/journal_follower.h"
#include "content/skin_layout.h"
#include "fixture/param_slots.h"

namespace shell_scenario {

namespace param = devsim::scenario::param;

Box CellBox(int cell) {
  const image::layout::Rect& r = image::layout::kShellCells[cell].rect;
  return {r.left, r.top, r.right, r.bottom};
}

int CellX(int cell) { return (CellBox(cell).left + CellBox(cell).right) / 2; }
int CellY(int cell) { return (CellBox(cell).top + CellBox(cell).bottom) / 2; }

void ShellScenario::BootShellDevice(devsim::scenario::BootConfig::Clock clock) {
  devsim::scenario::BootConfig config;
  config.image = devsim::scenario::BootConfig::Image::kSample;
  config.time_scale = kTimeScale;
  config.clock = clock;
  BootDevice(config);
  std::string error;
  ASSERT_TRUE(device_.Install(devsim::scenario::Device::Binary("shell_poke"), "\\windows\\shell_poke.exe", &error))
      << error;
  ASSERT_TRUE(device_.Install(devsim::scenario::Device::Binary("platform_probe"), "\\windows\\probe.exe", &error))
      << error;
}

void ShellScenario::RemoveParamFile() { ASSERT_TRUE(param::Remove(device_)); }

std::optional<std::vector<std::uint8_t>> ShellScenario::SlotData(int slot) { return param::ReadSlot(device_, slot); }

std::optional<std::uint32_t> ShellScenario::SlotNumber(int slot) { return param::ReadNumber(device_, slot); }

void ShellScenario::WriteSlotNumber(int slot, std::uint32_t value) {
  ASSERT_TRUE(param::WriteNumber(device_, slot, value)) << "slot " << slot;
}

void ShellScenario::WriteSlotPath(int slot, const std::u16string& path) {
  std::vector<std::uint8_t> bytes;
  // Runs one step past the last character to add the zero terminator: a path of 23 characters
  // gives 48 bytes, low byte first, and the length passed on counts the terminator too.
  for (std::size_t i = 0; i <= path.size(); ++i) {
    const char16_t c = i < path.size() ? path[i] : 0;
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  ASSERT_TRUE(param::WriteSlot(device_, slot, static_cast<std::uint32_t>(bytes.size()), bytes)) << "slot " << slot;
}

void ShellScenario::WriteSlotOversized(int slot) {
  ASSERT_TRUE(param::WriteSlot(device_, slot, 600, {})) << "slot " << slot;
}

void ShellScenario::CutParamFileBefore(int slot) { ASSERT_TRUE(param::CutBefore(device_, slot)); }

void ShellScenario::SetRegistryDword(const std::u16string& key, const std::u16string& name, std::uint32_t value) {
  // Type 4 is REG_DWORD, stored low byte first: 1 becomes 01 00 00 00.
  SetRegistryValue(key, name, 4,
                   {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                    static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
}

void ShellScenario::SetRegistryValue(const std::u16string& key, const std::u16string& name, std::uint32_t type,
                                     const std::vector<std::uint8_t>& data) {
  ASSERT_TRUE(device_.SetRegistry(kCurrentUser, key, name, {type, data})) << "registry write refused";
}

void ShellScenario::StartShell() {
  std::string error;
  auto program = device_.Start("\\NANDFLASH\\homemenu.exe", "", &error);
  ASSERT_TRUE(program) << error;
  // Kept before the waits, since the idle wait below and CloseShell go by it.
  shell_ = *program;
  ASSERT_TRUE(device_.WaitVisible(u"slave")) << "the shell's window did not show";
  ASSERT_TRUE(device_.WaitIdle(shell_.pid)) << "the shell did not settle";
}

void ShellScenario::CloseShell() {
  // 0x10 is WM_CLOSE; without a --to argument the helper's message goes to the shell.
  Poke("0x10 0 0");
  auto code = device_.WaitExit(shell_);
  ASSERT_TRUE(code) << "the shell did not end";
  EXPECT_EQ(*code, 0u);
}

void ShellScenario::Poke(const std::string& arguments) {
  std::string error;
  auto poke = device_.Start("\\windows\\shell_poke.exe", arguments, &error);
  ASSERT_TRUE(poke) << error;
  auto code = device_.WaitExit(*poke);
  ASSERT_TRUE(code) << "shell_poke " << arguments << " did not end";
  ASSERT_EQ(*code, 0u) << "shell_poke " << arguments;
}

void ShellScenario::Repaint() {
  std::string error;
  auto cover = device_.Start("\\windows\\probe.exe", "cover --color 000000", &error);
  ASSERT_TRUE(cover) << error;
  // The cover must be seen before it is closed, and be gone before the shell's idle wait;
  // otherwise that wait could succeed before there was anything to repaint.
  ASSERT_TRUE(device_.WaitVisible(u"cover"));
  Poke("--to cover 0x10 0 0");
  ASSERT_TRUE(device_.WaitExit(*cover));
  ASSERT_TRUE(device_.WaitGone(u"cover"));
  ASSERT_TRUE(device_.WaitIdle(shell_.pid));
}

void ShellScenario::PostTap(int cell) {
  // Mouse messages carry y in the high word and x in the low one: a middle at x 100, y 200 gives
  // 200 * 65536 + 100 = 13107300. 0x201 and 0x202 are left button down and up; the 1 marks the
  // button as held.
  const std::uint32_t where = (static_cast<std::uint32_t>(CellY(cell)) << 16) | static_cast<std::uint32_t>(CellX(cell));
  Poke("0x201 1 " + std::to_string(where));
  Poke("0x202 0 " + std::to_string(where));
}

void ShellScenario::PostKey(std::uint32_t key) { Poke("0x100 " + std::to_string(key) + " 0"); }

void ShellScenario::Tap(int cell) {
  // Qualified because the one-argument Tap of this class hides the inherited one.
  ScenarioTest::Tap(CellX(cell), CellY(cell));
  SettlePen();
}

void ShellScenario::SettlePen() { WaitDeviceMs(25); }

void ShellScenario::WaitDeviceMs(std::uint32_t ms) { ASSERT_TRUE(device_.AdvanceClock(ms)); }

void ShellScenario::LoadPagePictures() {
  const char* files[] = {"PX_MainPage.jpg", "PX_MainPage_Pressed.jpg", "PX_cofiguration.jpg",
                         "PX_cofiguration_press.jpg"};
  // Same order as the files above; a swap would exchange looks or pages without any failure here.
  Picture* pictures[] = {&main_normal_, &main_pressed_, &settings_normal_, &settings_pressed_};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(DecodeJpeg(device_.HostPath(std::string("\\NandFlash\\slave_picBMP\\") + files[i]), pictures[i]))
        << files[i];
    // LookOf and PageShown index the pictures with screen coordinates and At checks no bounds, so
    // the size must match the 800 by 480 screen.
    ASSERT_EQ(pictures[i]->width, 800);
    ASSERT_EQ(pictures[i]->height, 480);
  }
}

// Only pixels where the two pictures differ can tell the looks apart, so the others are skipped.
// The rest must all agree: 499 pressed pixels and one normal give kNeither, as does a single pixel
// from neither picture, or a cell where the pictures do not differ at all.
Look ShellScenario::LookOf(int cell, int page) {
  const Picture& normal = page == 0 ? main_normal_ : settings_normal_;
  const Picture& pressed = page == 0 ? main_pressed_ : settings_pressed_;
  const Box box = CellBox(cell);
  int as_normal = 0, as_pressed = 0, other = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (normal.At(x, y) == pressed.At(x, y)) continue;
      const std::uint32_t shown = device_.Pixel(x, y);
      if (shown == normal.At(x, y)) {
        ++as_normal;
      } else if (shown == pressed.At(x, y)) {
        ++as_pressed;
      } else {
        ++other;
      }
    }
  }
  if (other == 0 && as_pressed == 0 && as_normal > 0) return Look::kNormal;
  if (other == 0 && as_normal == 0 && as_pressed > 0) return Look::kPressed;
  return Look::kNeither;
}

int ShellScenario::PageShown() {
  // The main page's "Music" and "Game" cells lie where the settings page has "Display" and
  // "Skin"; their icons tell the pages apart.
  auto matches = [&](const Picture& normal, const Picture& pressed) {
    for (int cell : {1, 4}) {
      const Box box = CellBox(cell);
      for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
          const std::uint32_t shown = device_.Pixel(x, y);
          // Either look is accepted at each pixel, so the focus may be on one of these cells; one
          // foreign pixel, such as from a window on top, rules the page out.
          if (shown != normal.At(x, y) && shown != pressed.At(x, y)) return false;
        }
      }
    }
    return true;
  };
  if (matches(main_normal_, main_pressed_)) return 0;
  if (matches(settings_normal_, settings_pressed_)) return 1;
  return -1;
}

// When pressed is not among cells, every listed cell must look normal.
void ShellScenario::ExpectOnlyPressed(int page, int pressed, const std::vector<int>& cells) {
  for (int cell : cells) {
    EXPECT_EQ(LookOf(cell, page), cell == pressed ? Look::kPressed : Look::kNormal) << "cell " << cell;
  }
}

std::vector<TimedLine> ShellScenario::TimedLinesFrom(std::uint64_t mark) const {
  devsim::client::JournalFollower journal(device_.root(), mark);
  std::vector<TimedLine> lines;
  journal.ReadAvailable([&](const std::string& line) {
    TimedLine timed;
    // A line such as "9000 process: started x" splits into 9000 and "process: started x"; without
    // a blank the whole line stays as the text.
    const std::size_t blank = line.find(' ');
    timed.ms = std::strtoull(line.c_str(), nullptr, 10);
    timed.text = blank == std::string::npos ? line : line.substr(blank + 1);
    lines.push_back(timed);
    return true;
  });
  return lines;
}

void ShellScenario::ExpectLog(const std::string& text, std::uint64_t mark) {
  ASSERT_TRUE(device_.WaitLog(text, mark)) << "no journal line \"" << text << "\"";
}

std::vector<std::string> ShellScenario::Started(std::uint64_t mark) const {
  std::vector<std::string> started;
  for (const std::string& line : Matching(mark, "process: started ")) {
    // Each posted message starts shell_poke itself, so without this filter a test that expects no
    // program to start would find its own taps.
    if (line.find("shell_poke.exe") == std::string::npos && line.find("probe.exe") == std::string::npos) {
      started.push_back(line);
    }
  }
  return started;
}

std::vector<std::string> ShellScenario::Matching(std::uint64_t mark, const std::string& text) const {
  std::vector<std::string> found;
  for (const std::string& line : LinesFrom(mark)) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

}  // namespace shell_scenario
