// Writes 0x00RRGGBB pixels as an RGB PNG file, and what the device's screen shows as PNG or as
// raw bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace devsim::client {

bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height, std::string* error);

// A part of the screen.
struct Region {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
// "X,Y,W,H" lying within the screen; nothing otherwise.
std::optional<Region> ParseRegion(const std::string& text);

// What the device's screen shows (black while the backlight is off), all of it or a region, to
// a file or ("-") to standard output: as PNG, or raw, three bytes R, G, B a pixel, row by row
// from the top.
bool WriteScreenPng(const std::string& root, const std::string& path, std::string* error);
bool WriteScreen(const std::string& root, const std::string& path, const std::optional<Region>& region, bool raw,
                 std::string* error);

}  // namespace devsim::client
