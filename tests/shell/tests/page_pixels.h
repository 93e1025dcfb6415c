// The sample image's page pictures, decoded here as the shell decodes them, to compare the
// screen with; and measures of what the shell drew over them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shell_scenario {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// FALSE when the file cannot be read or is not an RGB JPEG picture.
bool DecodeJpeg(const std::string& host_path, Picture* out);

struct Box {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
};

// The pixels of a box where the screen differs from what it should show below the text.
struct Changes {
  int count = 0;
  int min_x = 0, max_x = -1;
  int Extent() const { return max_x >= min_x ? max_x - min_x + 1 : 0; }
};
Changes ChangedIn(const Box& box, const std::function<std::uint32_t(int, int)>& screen,
                  const std::function<std::uint32_t(int, int)>& expected);

}  // namespace shell_scenario
