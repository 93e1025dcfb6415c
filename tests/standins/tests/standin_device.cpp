#include "standin_device.h"

namespace standin_test {

using devsim::scenario::BootConfig;
using devsim::scenario::Device;

void StandinTest::SetUp() {
  BootConfig config;
  config.image = BootConfig::Image::kSample;
  // A fatal failure inside BootDevice returns from that function alone; the wrapper makes SetUp
  // stop too.
  ASSERT_NO_FATAL_FAILURE(BootDevice(config));
  std::string error;
  ASSERT_TRUE(device_.Install(Device::Binary("standin_peer"), "\\Windows\\peer.exe", &error)) << error;
}

Program StandinTest::StartStandin(const std::string& device_path, const std::u16string& class_name) {
  std::string error;
  auto program = device_.Start(device_path, "", &error);
  EXPECT_TRUE(program) << device_path << ": " << error;
  // The empty Program is what callers detect by testing for pid 0.
  if (!program) return {};
  EXPECT_TRUE(device_.WaitVisible(class_name)) << device_path << " showed no window";
  EXPECT_TRUE(device_.WaitIdle(program->pid)) << device_path << " did not settle";
  return *program;
}

std::vector<std::string> StandinTest::StandinLines(const std::string& name, std::uint64_t from) {
  std::vector<std::string> lines;
  const std::string tag = "standin " + name + ": ";
  for (const std::string& line : device_.JournalLines(from)) {
    std::size_t at = line.find(tag);
    // Cuts everything up to and including the tag, so "standin game: start" yields "start".
    if (at != std::string::npos) lines.push_back(line.substr(at + tag.size()));
  }
  return lines;
}

std::uint32_t StandinTest::RunPeer(const std::string& command_line) {
  std::string error;
  auto peer = device_.Start("\\Windows\\peer.exe", command_line, &error);
  EXPECT_TRUE(peer) << error;
  if (!peer) return 99;
  auto code = device_.WaitExit(*peer);
  EXPECT_TRUE(code) << "the peer did not end: " << command_line;
  return code.value_or(99);
}

int StandinTest::CountPixels(int left, int top, int right, int bottom, std::uint32_t colour) {
  int count = 0;
  for (std::uint32_t p : Pixels(left, top, right, bottom)) count += p == colour;
  return count;
}

std::vector<std::uint32_t> StandinTest::Pixels(int left, int top, int right, int bottom) {
  std::vector<std::uint32_t> pixels;
  // Right and bottom are exclusive: 0, 0, 800, 480 covers the full screen.
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) pixels.push_back(device_.Pixel(x, y));
  return pixels;
}

}  // namespace standin_test
