/*
 * Places packages on the card, runs the updater against them and reads back its message line, the
 * storage journal and the programs' output. StartUpdater fills updater_, which the running and
 * exit checks rely on, so it comes before them. MessageLine and ExpectedMessageLine return the
 * same 400 x 20 pixels in the same row order, one from the screen and one drawn here, so that
 * tests can compare the two vectors directly.
 */
#include "updater_device.h"

#include <ce/ce.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pkginstall_ids.h"

namespace pkginstall_scenario {
namespace {

using devsim::scenario::BootConfig;
using devsim::scenario::Device;

constexpr int kLineX = 30, kLineY = 100, kLineWidth = 400, kLineHeight = 20;

}  // namespace

void UpdaterDeviceTest::SetUp() {
  BootConfig config;
  config.image = BootConfig::Image::kSample;
  config.time_scale = 4;
  ASSERT_NO_FATAL_FAILURE(BootDevice(config));
}

void UpdaterDeviceTest::PutPackage(const std::string& bytes) {
  // Replaces an earlier package. The temporary stream closes at the end of the statement, so the
  // file is complete before an updater is started.
  std::ofstream(device_.HostPath("\\SDMMC") + "/UPAPP.SRC", std::ios::binary | std::ios::trunc) << bytes;
}

void UpdaterDeviceTest::PackFolder(const std::string& host_folder) {
  // The single quotes keep paths with blanks whole in the shell; a path that itself contains a
  // single quote would break the command.
  const std::string command = Device::Binary("mkpackage") + " '" + host_folder + "' '" +
                              device_.HostPath("\\SDMMC") + "/UPAPP.SRC'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Removing a package that is not there is no error.
void UpdaterDeviceTest::RemovePackage() { std::filesystem::remove(device_.HostPath("\\SDMMC") + "/UPAPP.SRC"); }

void UpdaterDeviceTest::StartUpdater() {
  std::string error;
  std::optional<devsim::scenario::Program> program = device_.Start(kUpdater, "", &error);
  ASSERT_TRUE(program) << error;
  updater_ = *program;
  ASSERT_TRUE(device_.WaitVisible(kPageClass));
  ASSERT_TRUE(device_.WaitIdle(updater_.pid));
}

// A wait of 0 merely polls: no exit code yet means that it still runs.
bool UpdaterDeviceTest::UpdaterRuns() { return !device_.WaitExit(updater_, 0).has_value(); }

std::vector<std::uint32_t> UpdaterDeviceTest::MessageLine() {
  std::vector<std::uint32_t> line;
  for (int y = kLineY; y < kLineY + kLineHeight; ++y)
    for (int x = kLineX; x < kLineX + kLineWidth; ++x) line.push_back(device_.Pixel(x, y));
  return line;
}

std::vector<std::uint32_t> UpdaterDeviceTest::ExpectedMessageLine(const std::u16string& text) {
  // The background's part under the line, with the text drawn on it as the page draws it.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kLineWidth;
  // A negative height makes the bitmap top-down, so its first row is the top one, as in
  // MessageLine.
  info.bmiHeader.biHeight = -kLineHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP surface = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old_surface = SelectObject(dc, surface);
  HDC source = CreateCompatibleDC(dc);
  // Loaded from the running test program's own resources, which must therefore include this
  // bitmap.
  HBITMAP background = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_BACKGROUND));
  HGDIOBJ old_background = SelectObject(source, background);
  // Moves the background at 30, 100 to 0, 0, where the text is then drawn.
  BitBlt(dc, 0, 0, kLineWidth, kLineHeight, source, kLineX, kLineY, SRCCOPY);
  if (!text.empty()) {
    HFONT font = CreateFontW(18, 0, 0, 0, 4000, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0x20, u"Tahoma");
    HGDIOBJ old_font = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 155));
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    SelectObject(dc, old_font);
    DeleteObject(font);
  }
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> line;
  // The fourth byte of a 32-bit BI_RGB pixel carries no colour and must not affect the comparison.
  for (int i = 0; i < kLineWidth * kLineHeight; ++i) line.push_back(pixels[i] & 0xFFFFFF);
  SelectObject(source, old_background);
  DeleteObject(background);
  DeleteDC(source);
  SelectObject(dc, old_surface);
  DeleteObject(surface);
  DeleteDC(dc);
  return line;
}

std::vector<std::string> UpdaterDeviceTest::StorageLines(std::uint64_t from) const {
  std::vector<std::string> lines;
  for (const std::string& line : device_.JournalLines(from))
    if (line.rfind("StoreMgr\\", 0) == 0) lines.push_back(line);
  return lines;
}

// Reads the log from its beginning, not from a mark, so output of earlier programs is included. A
// missing file gives an empty string.
std::string UpdaterDeviceTest::ProgramOutput() const {
  std::ifstream in(device_.root() + "/.devsim/programs.log", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace pkginstall_scenario
