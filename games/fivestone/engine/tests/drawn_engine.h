// An engine bound to plain pictures of its own and to a window that is a memory bitmap, so
// that what the rules draw can be read back: the board picture gives every pixel a colour of
// its own, the stones and the marker are one colour each over a mask that is black all over.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/five_chess_engine.h"
#include "window/memory_dc.h"

namespace drawn {

constexpr std::uint32_t kGround = 0x404040;  // the window before anything is drawn
constexpr std::uint32_t kDark = 0x102030;
constexpr std::uint32_t kLight = 0xE0D0C0;
constexpr std::uint32_t kMarker = 0xFF0000;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 456;

// The board picture's own pixel at its point (px, py), 0x00RRGGBB.
std::uint32_t BoardPixel(int px, int py);

// A picture of one bitmap in a memory DC whose pixels the test reads and writes.
class Picture {
 public:
  Picture(int width, int height, std::uint32_t colour);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();
  std::uint32_t At(int x, int y) const { return bits_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF; }
  std::uint32_t& Pixel(int x, int y) { return bits_[static_cast<std::size_t>(y) * width_ + x]; }
  std::vector<std::uint32_t> Pixels() const { return std::vector<std::uint32_t>(bits_, bits_ + width_ * height_); }
  CMemoryDC dc;

 private:
  int width_;
  int height_;
  std::uint32_t* bits_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

class DrawnEngineTest : public ::testing::Test {
 protected:
  DrawnEngineTest();
  // The engine as the window leaves it after its start: bound and a new game begun.
  void SetUp() override;

  // Whether the 16 x 16 top-left part of cell (x, y)'s stone spot shows `colour`.
  bool ShowsStone(int x, int y, std::uint32_t colour) const;
  // Whether the 18 x 17 spot that a wipe of cell (x, y) covers shows the board picture's own
  // pixels (those that the picture has).
  bool ShowsBoard(int x, int y) const;
  // Stones put straight on the board and drawn, with their records, in order.
  void Play(std::initializer_list<BoardCell> cells, bool dark);

  Picture window_;
  Picture board_;
  Picture dark_;
  Picture light_;
  Picture mask_;
  Picture marker_;
  FiveChessEngine engine_;
};

}  // namespace drawn
