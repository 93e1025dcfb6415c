// Writes 0x00RRGGBB pixels as an RGB PNG file.
#pragma once

#include <cstdint>
#include <string>

namespace devsim::client {

bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height, std::string* error);

// Writes what the device's screen shows (black while the backlight is off).
bool WriteScreenPng(const std::string& root, const std::string& path, std::string* error);

}  // namespace devsim::client
