/*
 * Drives the game on the simulated device and reads its state back from outside: stones from
 * screen pixels, buttons from the window list, message boxes from the journal. SetUp boots the
 * device, installs the probe that Repaint needs and starts the game. StartGame records the program
 * in game_, whose process id the window lookups and idle waits then use.
 */
#include "fivestone_scenario.h"

#include "artwork/gomoku_artwork.h"

namespace fivestone_scenario {
namespace {

namespace art = fivestone::artwork;

constexpr char kProbePath[] = "\\windows\\probe.exe";

std::uint32_t Packed(image::Rgb c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }

// Whether the disc of the stone spot whose top-left is (left, top) shows `picture`, whose
// point (px, py) lies at the spot's point (px - ox, py - oy).
template <typename Device>
bool ShowsPicture(Device& device, int left, int top, const image::Canvas& picture, int ox, int oy) {
  // The match must be exact, and one differing pixel settles it. Points outside the disc are
  // skipped, so whatever shows around a round stone does not count.
  for (int dy = 0; dy < art::kMaskSide; ++dy) {
    for (int dx = 0; dx < art::kMaskSide; ++dx) {
      if (!art::InDisc(dx, dy)) continue;
      if (device.Pixel(left + dx, top + dy) != Packed(picture.At(dx + ox, dy + oy))) return false;
    }
  }
  return true;
}

}  // namespace

const char* Name(Shown shown) {
  switch (shown) {
    case Shown::kBoard: return "board";
    case Shown::kDark: return "dark stone";
    case Shown::kLight: return "light stone";
    case Shown::kMarker: return "marker";
    // Leaves the switch for the shared text below; with no default, a compiler can warn when a new
    // value lacks a case.
    case Shown::kOther: break;
  }
  return "something else";
}

void FivestoneScenario::SetUp() {
  // An ASSERT returns only from the function it stands in, so the wrapper is what stops SetUp when
  // a helper fails.
  ASSERT_NO_FATAL_FAILURE(BootDevice({devsim::scenario::BootConfig::Image::kSample}));
  std::string error;
  ASSERT_TRUE(device_.Install(devsim::scenario::Device::Binary("platform_probe"), kProbePath, &error)) << error;
  ASSERT_NO_FATAL_FAILURE(StartGame());
}

void FivestoneScenario::StartGame() {
  std::string error;
  auto program = device_.Start(kGamePath, "", &error);
  ASSERT_TRUE(program) << error;
  // Stored before the waits, since they need the process id. A test may start the game again after
  // it has ended, and this then replaces the old program.
  game_ = *program;
  ASSERT_TRUE(device_.WaitVisible(kWindowClass)) << "the game's window did not show";
  ASSERT_TRUE(device_.WaitIdle(game_.pid)) << "the game did not settle";
}

void FivestoneScenario::TapButton(const std::u16string& text) {
  const auto button = Button(text);
  ASSERT_TRUE(button);
  Tap((button->left + button->right) / 2, (button->top + button->bottom) / 2);
}

// Covers the game with the probe's black window and takes it away again, so that what shows
// afterwards has been uncovered anew.
void FivestoneScenario::Repaint() {
  std::string error;
  auto cover = device_.Start(kProbePath, "cover --color 000000", &error);
  ASSERT_TRUE(cover) << error;
  ASSERT_TRUE(device_.WaitVisible(u"cover"));
  ASSERT_TRUE(device_.WaitIdle(cover->pid));
  // Checked before the probe is closed: if the cover never hid the board, the rest would prove
  // nothing.
  ASSERT_EQ(device_.Pixel(400, 230), 0u) << "the cover hides the game";
  ASSERT_TRUE(device_.Key(0x1B));  // the probe ends on Esc
  ASSERT_TRUE(device_.WaitExit(*cover));
  ASSERT_TRUE(device_.WaitGone(u"cover"));
  // The game may still be drawing once the cover has gone, so pixels are read only after it
  // settles.
  ASSERT_TRUE(device_.WaitIdle(game_.pid));
}

std::optional<devsim::client::WindowInfo> FivestoneScenario::Button(const std::u16string& text) {
  for (const devsim::client::WindowInfo& w : device_.Windows()) {
    // The process id keeps out buttons of the same text that belong to other programs.
    if (w.owner_pid == game_.pid && w.class_name == u"BUTTON" && w.title == text) return w;
  }
  return std::nullopt;
}

// False for a missing button as well as for a disabled one.
bool FivestoneScenario::UndoEnabled() {
  const auto undo = Button(u"Undo");
  return undo && undo->enabled;
}

// Judged by the game's window, not its process.
bool FivestoneScenario::GameRuns() {
  for (const devsim::client::WindowInfo& w : device_.Windows()) {
    if (w.owner_pid == game_.pid && w.class_name == kWindowClass) return true;
  }
  return false;
}

Shown FivestoneScenario::At(BoardCell cell) {
  static const image::Canvas board = art::DrawBoard();
  static const image::Canvas dark = art::DrawStone(true);
  static const image::Canvas light = art::DrawStone(false);
  static const image::Canvas marker = art::DrawMarker();
  // Cells are 27 pixels apart. Cell (7, 7) has its spot at (391, 222), which is point (193, 195)
  // of the board picture.
  const int left = 27 * cell.x + 202, top = 27 * cell.y + 33;
  // Window point (198 + px, 27 + py) shows the board picture's point (px, py).
  if (ShowsPicture(device_, left, top, board, left - 198, top - 27)) return Shown::kBoard;
  // Stone and marker pictures start at the spot's own corner, so they need no offset.
  if (ShowsPicture(device_, left, top, dark, 0, 0)) return Shown::kDark;
  if (ShowsPicture(device_, left, top, light, 0, 0)) return Shown::kLight;
  if (ShowsPicture(device_, left, top, marker, 0, 0)) return Shown::kMarker;
  return Shown::kOther;
}

std::vector<int> FivestoneScenario::Census() {
  std::vector<int> counts(5, 0);
  for (int x = 0; x < 15; ++x) {
    // Shown's values serve as indexes and must stay within 0 to 4. The counts add up to 225, one
    // for each cell.
    for (int y = 0; y < 15; ++y) ++counts[static_cast<int>(At({x, y}))];
  }
  return counts;
}

std::vector<std::string> FivestoneScenario::Boxes(std::uint64_t mark) const {
  std::vector<std::string> boxes;
  for (const std::string& line : device_.JournalLines(mark)) {
    const std::size_t at = line.find("MessageBox [");
    // Drops what the journal puts before the box's text, so tests compare the box alone.
    if (at != std::string::npos) boxes.push_back(line.substr(at));
  }
  return boxes;
}

}  // namespace fivestone_scenario
