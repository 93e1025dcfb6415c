/*
 * Prepares the device's files and slots from the host side, runs the page, and compares its screen
 * and journal with what a test expects. The skin, version file and device ID are written straight
 * to the host paths behind the device. LaunchPage keeps the started program in page_, whose pid
 * the idle waits and the pen and key helpers go by, so it has to come before AnswerBox, Repaint
 * and WaitPageExit. Repaint and StartShellStandIn also need the probe that SetUp installs.
 */
#include "edition_scenario.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/skin_layout.h"
#include "content/skin_palette.h"
#include "content/utf16_text.h"
#include "fixture/param_slots.h"
#include "protocol/paths.h"

namespace edition_scenario {

namespace {

using devsim::scenario::Device;
namespace param = devsim::scenario::param;

constexpr char kSkinFile[] = "\\NandFlash\\config\\edition.conf";

// Three lines in one string with no newline after the last, because WriteSkin ends each font entry
// itself; the prefix "page_" gives page_r=, page_g= and page_b=.
std::string ColourLines(const std::string& prefix, image::Rgb c) {
  return prefix + "r=" + std::to_string(c.r) + "\n" + prefix + "g=" + std::to_string(c.g) + "\n" + prefix +
         "b=" + std::to_string(c.b);
}

void WriteHostFile(const std::string& host_path, const std::string& bytes) {
  // Binary mode keeps line ends and UTF-16 bytes as given; trunc drops what an earlier, longer
  // file held.
  std::ofstream(host_path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

SkinFile SkinFile::Sample() {
  SkinFile skin;
  for (const image::layout::EditionArea& area : image::layout::kEditionAreas) {
    const image::layout::Rect& r = area.rect;
    skin.rects[area.name] = std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
                            "," + std::to_string(r.bottom);
  }
  skin.font = {"fontsize=" + std::to_string(image::layout::kEditionFont),
               ColourLines("page_", image::palette::kPageText),
               ColourLines("button_up_", image::palette::kTitleText),
               ColourLines("button_down_", image::palette::kButtonDownText)};
  return skin;
}

void EditionScenario::SetUp() {
  BootDevice({devsim::scenario::BootConfig::Image::kSample, kTimeScale});
  std::string error;
  ASSERT_TRUE(device_.Install(Device::Binary("platform_probe"), "\\windows\\probe.exe", &error)) << error;
}

void EditionScenario::WriteSkin(const SkinFile& skin) {
  std::string text = "# written by the test\n";
  for (const auto& [section, rect] : skin.rects) {
    if (!rect.empty()) text += "[" + section + "]\nrect=" + rect + "\n";
  }
  text += "[font]\n";
  for (const std::string& line : skin.font) text += line + "\n";
  WriteHostFile(device_.HostPath(kSkinFile), Utf16File(image::Widen(text)));
}

void EditionScenario::WriteVersionFile(const std::string& bytes) { WriteHostFile(device_.HostPath(kVersionFile), bytes); }

std::string EditionScenario::Utf16File(const std::u16string& text) {
  const image::Bytes bytes = image::Utf16leWithBom(text);
  return std::string(bytes.begin(), bytes.end());
}

void EditionScenario::RemoveVersionFile() { std::filesystem::remove(device_.HostPath(kVersionFile)); }

void EditionScenario::WriteDeviceId(std::uint32_t bytes) {
  // Both IDs within the structure: the preset ID from 20, the platform ID from 36 to the end.
  const std::uint32_t platform = std::max<std::uint32_t>(bytes, 36);
  // Total size, preset offset and length, platform offset and length. 40 bytes give {40, 20, 16,
  // 36, 4}; 30 give {30, 20, 10, 30, 0}, the preset ID cut short and the platform ID empty.
  // `bytes` must be at least 20, for the five words fill 20 bytes and the subtraction is unsigned.
  const std::uint32_t head[5] = {bytes, 20, std::min<std::uint32_t>(bytes, 36) - 20, std::min<std::uint32_t>(bytes, 36),
                                 platform - 36};
  std::string id(bytes, '\0');
  // The header words below overwrite the first 20 bytes; past 255 the pattern starts again from 0.
  for (std::uint32_t i = 0; i < bytes; ++i) id[i] = static_cast<char>(i);
  for (int w = 0; w < 5; ++w) {
    for (int b = 0; b < 4; ++b) id[4 * w + b] = static_cast<char>(head[w] >> (8 * b));
  }
  WriteHostFile(devsim::paths::DeviceId(device_.root()), id);
}

void EditionScenario::AddServiceSetting(const std::string& section, const std::string& line) {
  // Appends, so settings already in the file stay, and the section header is written again on each
  // call.
  std::ofstream(devsim::paths::Services(device_.root()), std::ios::app) << "[" << section << "]\n" << line << "\n";
}

std::optional<std::uint32_t> EditionScenario::SlotNumber(int slot) { return param::ReadNumber(device_, slot); }

void EditionScenario::WriteSlotNumber(int slot, std::uint32_t value) {
  ASSERT_TRUE(param::WriteNumber(device_, slot, value)) << "slot " << slot;
}

void EditionScenario::LaunchPage() {
  std::string error;
  auto program = device_.Start(kPagePath, "", &error);
  ASSERT_TRUE(program) << error;
  page_ = *program;
}

void EditionScenario::StartPage() {
  LaunchPage();
  ASSERT_TRUE(device_.WaitVisible(kPageClass)) << "the page did not show";
  ASSERT_TRUE(device_.WaitIdle(page_.pid)) << "the page did not settle";
}

std::optional<std::uint32_t> EditionScenario::WaitPageExit() {
  std::optional<std::uint32_t> code = device_.WaitExit(page_);
  // An expectation, not an assertion, so that the exit code still reaches the caller when the
  // window lingers.
  EXPECT_TRUE(device_.WaitGone(kPageClass)) << "the page outlived its program";
  return code;
}

bool EditionScenario::PageRuns() { return device_.FindWindow(kPageClass).has_value(); }

// Stops at the first step that fails. The wait for idle before Enter lets the page finish putting
// up the box, the one after it lets the page act on the answer.
bool EditionScenario::AnswerBox() {
  // Not a wait for the box to go: the page may show its next box at once.
  return device_.WaitVisible(kBoxClass) && device_.WaitIdle(page_.pid) && device_.Key(0x0D) &&
         device_.WaitIdle(page_.pid);
}

std::vector<std::string> EditionScenario::Boxes(std::uint64_t mark) const {
  std::vector<std::string> boxes;
  for (const std::string& line : device_.JournalLines(mark)) {
    const std::size_t at = line.find("MessageBox [");
    // Cutting at the match drops whatever the journal puts before it, so tests can compare whole
    // strings.
    if (at != std::string::npos) boxes.push_back(line.substr(at));
  }
  return boxes;
}

void EditionScenario::Repaint() {
  std::string error;
  auto cover = device_.Start("\\windows\\probe.exe", "cover --color 000000", &error);
  ASSERT_TRUE(cover) << error;
  ASSERT_TRUE(device_.WaitVisible(u"cover"));
  // Sent once the cover shows, because Esc also ends the page.
  ASSERT_TRUE(device_.Key(0x1B));  // the probe ends on Esc
  ASSERT_TRUE(device_.WaitExit(*cover));
  ASSERT_TRUE(device_.WaitGone(u"cover"));
  ASSERT_TRUE(device_.WaitIdle(page_.pid));
}

void EditionScenario::StartShellStandIn() {
  std::string error;
  ASSERT_TRUE(device_.Start("\\windows\\probe.exe", "slave --color 000000", &error)) << error;
  ASSERT_TRUE(device_.WaitVisible(u"slave"));
}

void EditionScenario::ExpectScreen(const Picture& expected, const std::string& what, const RECT* area) {
  RECT within{0, 0, 800, 480};
  if (area != nullptr) {
    within = *area;
  } else if (auto page = device_.FindWindow(kPageClass)) {
    // Clipped to the 800x480 screen: a window at 10,20,810,500 is compared over 10,20,800,480.
    within = RECT{std::max(page->left, 0), std::max(page->top, 0), std::min(page->right, 800), std::min(page->bottom, 480)};
  }
  // Stays empty without a visible task bar; no x is both >= 0 and < 0, so no pixel is left out.
  RECT bar{0, 0, 0, 0};
  if (auto taskBar = device_.FindWindow(u"HHTaskBar"); taskBar && taskBar->visible) {
    bar = RECT{taskBar->left, taskBar->top, taskBar->right, taskBar->bottom};
  }
  int count = 0;
  int fx = 0, fy = 0;
  std::uint32_t shown = 0;
  for (int y = within.top; y < within.bottom; ++y) {
    for (int x = within.left; x < within.right; ++x) {
      if (x >= bar.left && x < bar.right && y >= bar.top && y < bar.bottom) continue;
      const std::uint32_t pixel = device_.Pixel(x, y);
      if (pixel == expected.At(x, y)) continue;
      // Counts all differences but keeps the first in row order, so one failure stands for the
      // whole picture.
      if (count++ == 0) {
        fx = x;
        fy = y;
        shown = pixel;
      }
    }
  }
  EXPECT_EQ(count, 0) << what << ": first difference at " << fx << "," << fy << ", shown 0x" << std::hex << shown
                      << ", expected 0x" << (count ? expected.At(fx, fy) : 0) << std::dec;
}

std::vector<std::string> EditionScenario::LinesOf(std::uint64_t mark, const std::vector<std::string>& sources) const {
  std::vector<std::string> lines;
  for (const std::string& line : device_.JournalLines(mark)) {
    for (const std::string& source : sources) {
      if (line.rfind(source + ": ", 0) == 0) {
        lines.push_back(line);
        // A line that matches two sources is still added once.
        break;
      }
    }
  }
  return lines;
}

}  // namespace edition_scenario
