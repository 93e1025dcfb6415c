// Any bytes as a game on a bound engine that draws into memory pictures: moves with any
// coordinates, takings back, new games and redraws in any order. After each step the board
// holds exactly the stones of the live records, and nothing is read or written outside the
// engine's arrays or the pictures.
#include <ce/ce.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "reference/boards.h"
#include "window/memory_dc.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// A picture of its own size in a memory DC, alive for the whole run.
CMemoryDC* Picture(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* dc = new CMemoryDC;
  dc->Attach(CreateCompatibleDC(nullptr));
  dc->SelectObject(static_cast<HGDIOBJ>(bitmap));
  dc->SetSize(width, height);
  return dc;
}

void CheckRecords(const FiveChessEngine& engine) {
  Check(engine.historyCount >= 0 && engine.historyCount <= 225);
  int stones = 0;
  for (const std::int8_t cell : engine.board) stones += cell != 0;
  Check(stones == engine.historyCount);
  for (int i = 0; i < engine.historyCount; ++i) {
    const MoveHistory& record = engine.history[i];
    Check(record.used == 1 && fivestone::OnBoard(record.x, record.y));
    Check(engine.board[fivestone::CellIndex(record.x, record.y)] == record.side + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CMemoryDC* const board = Picture(400, 400);
  static CMemoryDC* const dark = Picture(16, 17);
  static CMemoryDC* const light = Picture(16, 17);
  static CMemoryDC* const mask = Picture(16, 16);
  static CMemoryDC* const marker = Picture(16, 16);
  static CMemoryDC* const window = Picture(800, 456);

  FiveChessEngine engine = reference::NewEngine();
  engine.BindDCs(board, dark, light, mask, marker, window);
  engine.NewGame();
  for (std::size_t at = 0; at + 9 <= size; at += 9) {
    std::int32_t x, y;
    std::memcpy(&x, data + at + 1, 4);
    std::memcpy(&y, data + at + 5, 4);
    switch (data[at] % 5) {
      case 0:  // a cell near the board, most of them on it
        engine.PlayMove(static_cast<std::int32_t>(data[at + 1] % 17) - 1,
                        static_cast<std::int32_t>(data[at + 5] % 17) - 1);
        break;
      case 1:
        engine.PlayMove(x, y);
        break;
      case 2:
        Check(engine.UndoMove() == 0);
        break;
      case 3:
        engine.NewGame();
        break;
      default:
        engine.RedrawBoard();
        break;
    }
    CheckRecords(engine);
  }
  return 0;
}
