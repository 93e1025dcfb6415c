/*
 * Starts the gallery on a booted device and turns its journal lines into values a test can
 * compare. SetUp waits for the ready line and for idle before it parses the "place" lines into
 * places_, which Place looks up and the taps aim by. Told and State divide the other tagged lines
 * between them, events to one and the state to the other, while Visible, Count and Pixels ask the
 * device for its windows and pixels.
 */
#include "gallery_scenario.h"

#include <sstream>

namespace controls_scenario {
namespace {

constexpr char kTag[] = " gallery: ";

}  // namespace

void GalleryTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(BootDevice());
  std::string error;
  ASSERT_TRUE(device_.Install(devsim::scenario::Device::Binary("control_gallery"), "\\Windows\\gallery.exe", &error))
      << error;
  auto program = device_.Start("\\Windows\\gallery.exe", "", &error);
  ASSERT_TRUE(program) << error;
  program_ = *program;
  ASSERT_TRUE(device_.WaitLog(std::string(kTag) + "ready"));
  ASSERT_TRUE(device_.WaitIdle(program_.pid));
  for (const std::string& line : device_.JournalLines()) {
    std::size_t at = line.find(std::string(kTag) + "place ");
    if (at == std::string::npos) continue;
    // sizeof counts the closing NUL, so the tag is 11 - 1 = 10 characters and the numbers start 10
    // + 6 = 16 past its start, 6 being the length of "place ".
    std::istringstream words(line.substr(at + sizeof kTag - 1 + 6));
    int id = 0;
    Area a{};
    if (words >> id >> a.left >> a.top >> a.right >> a.bottom) places_[id] = a;
  }
}

Area GalleryTest::Place(int id) {
  auto it = places_.find(id);
  EXPECT_NE(it, places_.end()) << "no place for " << id;
  // The expectation above does not stop the test, so an unknown id yields an all-zero area.
  return it == places_.end() ? Area{} : it->second;
}

std::vector<std::string> GalleryTest::Told(std::uint64_t from) {
  std::vector<std::string> lines;
  for (const std::string& line : device_.JournalLines(from)) {
    std::size_t at = line.find(kTag);
    if (at == std::string::npos) continue;
    std::string text = line.substr(at + sizeof kTag - 1);
    if (text.rfind("state ", 0) != 0) lines.push_back(text);
  }
  return lines;
}

std::map<std::string, std::string> GalleryTest::State() {
  std::string last;
  for (const std::string& line : device_.JournalLines()) {
    std::size_t at = line.find(std::string(kTag) + "state ");
    // Each match overwrites the one before, so the newest state line wins.
    if (at != std::string::npos) last = line.substr(at + sizeof kTag - 1 + 6);
  }
  std::map<std::string, std::string> state;
  std::istringstream words(last);
  std::string word;
  while (words >> word) {
    std::size_t eq = word.find('=');
    if (eq != std::string::npos) state[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return state;
}

bool GalleryTest::Visible(const std::u16string& class_name, Area* rect) {
  for (const auto& w : device_.Windows()) {
    if (w.class_name != class_name || !w.visible) continue;
    if (rect) *rect = Area{w.left, w.top, w.right, w.bottom};
    return true;
  }
  return false;
}

int GalleryTest::Count(const Area& r, std::uint32_t colour) {
  int n = 0;
  for (std::uint32_t p : Pixels(r)) n += p == colour;
  return n;
}

std::vector<std::uint32_t> GalleryTest::Pixels(const Area& r) {
  std::vector<std::uint32_t> out;
  // Row by row, so that areas of equal size can be compared as vectors.
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) out.push_back(device_.Pixel(x, y));
  return out;
}

}  // namespace controls_scenario
