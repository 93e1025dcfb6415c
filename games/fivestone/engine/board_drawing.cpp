// The engine's drawing, straight onto the window: the board picture, the stones through their
// mask, the winning line in markers, and the wipes that take a stone back.
#include "engine/board_drawing.h"

#include "window/memory_dc.h"

using namespace fivestone;

namespace {

// The copy of a stone or a marker: its mask makes a white disc, the picture goes into it.
constexpr int kStoneCopy = 27;
constexpr int kMarkerCopyHeight = 28;
// A wipe covers the stone picture, which is 16 x 17.
constexpr int kWipeWidth = 18;
constexpr int kWipeHeight = 17;

void Blit(CDC* to, int x, int y, int width, int height, CDC* from, int sx, int sy, DWORD rop) {
  if (to != nullptr && from != nullptr) to->BitBlt(x, y, width, height, from, sx, sy, rop);
}

void DrawThroughMask(FiveChessEngine& engine, int left, int top, int height, CMemoryDC* picture) {
  Blit(engine.windowDC, left, top, kStoneCopy, height, engine.maskDC, 0, 0, MERGEPAINT);
  Blit(engine.windowDC, left, top, kStoneCopy, height, picture, 0, 0, SRCAND);
}

int Sign(std::int32_t value) { return (value > 0) - (value < 0); }

}  // namespace

namespace fivestone {

void DrawBoardPicture(FiveChessEngine& engine) {
  if (!engine.bound || engine.boardDC == nullptr) return;
  const CSize size = engine.boardDC->GetSize();
  Blit(engine.windowDC, kBoardLeft, kBoardTop, size.cx, size.cy, engine.boardDC, kBoardSourceX, kBoardSourceY, SRCCOPY);
}

void WipeStone(FiveChessEngine& engine, std::int32_t x, std::int32_t y) {
  // Unbound, the engine's picture pointers are not set.
  if (!engine.bound) return;
  Blit(engine.windowDC, kCellPitch * x + kStoneLeft, kCellPitch * y + kStoneTop, kWipeWidth, kWipeHeight,
       engine.boardDC, kCellPitch * x + kStoneLeft - (kBoardLeft - kBoardSourceX),
       kCellPitch * y + kStoneTop - (kBoardTop - kBoardSourceY), SRCCOPY);
}

}  // namespace fivestone

void FiveChessEngine::BindDCs(CMemoryDC* board, CMemoryDC* darkStone, CMemoryDC* lightStone, CMemoryDC* mask,
                              CMemoryDC* marker, CDC* window) {
  boardDC = board;
  darkStoneDC = darkStone;
  lightStoneDC = lightStone;
  maskDC = mask;
  markerDC = marker;
  windowDC = window;
  bound = true;
}

void FiveChessEngine::DrawStone(std::int32_t x, std::int32_t y, bool dark) {
  if (!bound || !OnBoard(x, y)) return;
  DrawThroughMask(*this, kCellPitch * x + kStoneLeft, kCellPitch * y + kStoneTop, kStoneCopy,
                  dark ? darkStoneDC : lightStoneDC);
}

void FiveChessEngine::RedrawBoard() {
  if (!bound) return;
  DrawBoardPicture(*this);
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      const std::int8_t value = board[CellIndex(x, y)];
      if (value == 1 || value == 2) DrawStone(x, y, value == 2);
    }
  }
  if (winner == 0) return;
  const int stepX = kCellPitch * Sign(lineX2 - lineX1);
  const int stepY = kCellPitch * Sign(lineY2 - lineY1);
  int left = kCellPitch * lineX1 + kStoneLeft;
  int top = kCellPitch * lineY1 + kStoneTop;
  for (int i = 0; i < 5; ++i, left += stepX, top += stepY) DrawThroughMask(*this, left, top, kMarkerCopyHeight, markerDC);
}
