// A booted sample device for the stand-ins' scenarios, with the peer program (the shell's side
// of the media player) installed at \Windows\peer.exe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fixture/scenario_test.h"

namespace standin_test {

using devsim::scenario::Program;

class StandinTest : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override;
  // Starts the program at the device path and waits until the window of the class shows and
  // its program has nothing left to do (so it has painted).
  Program StartStandin(const std::string& device_path, const std::u16string& class_name);
  // What "standin NAME" wrote to the journal from byte `from` on, in order.
  std::vector<std::string> StandinLines(const std::string& name, std::uint64_t from = 0);
  // Runs the peer with the command line and waits for its end: its exit code, 99 when it did
  // not start or end.
  std::uint32_t RunPeer(const std::string& command_line);
  // 0x00RRGGBB of a COLORREF-like red, green, blue.
  static std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
  }
  // How many pixels of the rectangle have the colour.
  int CountPixels(int left, int top, int right, int bottom, std::uint32_t colour);
  // The pixels of the rectangle, row by row.
  std::vector<std::uint32_t> Pixels(int left, int top, int right, int bottom);
};

}  // namespace standin_test
