/*
 * Gives the drawing tests bitmaps they can write and read pixel by pixel, and maps a board cell to
 * the window points where its stone or the bare board should show. The constructor fills the
 * pictures, SetUp starts a fresh engine and binds them to it, Play adds stones, and the two Shows
 * checks read the window back.
 */
#include "drawn_engine.h"

#include "reference/boards.h"

namespace drawn {

std::uint32_t BoardPixel(int px, int py) {
  // For points 0 to 399 the top byte is 0x80, 0x81, 0x90 or 0x91, so no board pixel equals a
  // stone, marker or ground colour; (399, 399) gives 0x918F8F.
  return 0x800000u | static_cast<std::uint32_t>((px & 0xFF) << 8 | (py & 0xFF)) |
         static_cast<std::uint32_t>((px >> 8) << 20 | (py >> 8) << 16);
}

Picture::Picture(int width, int height, std::uint32_t colour) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<std::uint32_t*>(bits);
  for (int i = 0; i < width * height; ++i) bits_[i] = colour;
  dc.Attach(CreateCompatibleDC(nullptr));
  previous_ = dc.SelectObject(static_cast<HGDIOBJ>(bitmap_));
  dc.SetSize(width, height);
}

Picture::~Picture() {
  // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back first.
  dc.SelectObject(previous_);
  DeleteObject(bitmap_);
}

DrawnEngineTest::DrawnEngineTest()
    : window_(kWindowWidth, kWindowHeight, kGround),
      board_(400, 400, 0),
      dark_(16, 17, kDark),
      light_(16, 17, kLight),
      mask_(16, 16, 0),
      marker_(16, 16, kMarker) {
  for (int py = 0; py < 400; ++py) {
    for (int px = 0; px < 400; ++px) board_.Pixel(px, py) = BoardPixel(px, py);
  }
}

void DrawnEngineTest::SetUp() {
  reference::StartGame(engine_);
  // StartGame sets the DC pointers to null, so the binding has to come after it and before the
  // NewGame that draws.
  engine_.BindDCs(&board_.dc, &dark_.dc, &light_.dc, &mask_.dc, &marker_.dc, &window_.dc);
  engine_.NewGame();
}

bool DrawnEngineTest::ShowsStone(int x, int y, std::uint32_t colour) const {
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 16; ++dx) {
      if (window_.At(27 * x + 202 + dx, 27 * y + 33 + dy) != colour) return false;
    }
  }
  return true;
}

bool DrawnEngineTest::ShowsBoard(int x, int y) const {
  for (int dy = 0; dy < 17; ++dy) {
    for (int dx = 0; dx < 18; ++dx) {
      // Window point (198 + px, 27 + py) shows picture point (px, py).
      const int wx = 27 * x + 202 + dx, wy = 27 * y + 33 + dy;
      const int px = wx - 198, py = wy - 27;
      // The last row of a wipe at y = 14 is picture row 400, one past the picture, so it is not
      // compared.
      if (px >= 400 || py >= 400) continue;
      if (window_.At(wx, wy) != BoardPixel(px, py)) return false;
    }
  }
  return true;
}

void DrawnEngineTest::Play(std::initializer_list<BoardCell> cells, bool dark) {
  for (BoardCell cell : cells) {
    ASSERT_TRUE(dark ? engine_.PlaceDarkStone(cell.x, cell.y) : engine_.PlaceLightStone(cell.x, cell.y));
    engine_.PushHistory(cell.x, cell.y, dark ? 1 : 0);
  }
}

}  // namespace drawn
