// The gomoku game object: the 15 x 15 board, its rules and move history, the drawing of
// stones onto the window, and the device's choice of move.
#pragma once

#include <array>
#include <cstdint>

class CDC;
class CMemoryDC;

namespace fivestone {

constexpr int kSize = 15;
constexpr int kCells = kSize * kSize;
constexpr int kDirections = 4;
constexpr int kSlots = kCells * kDirections;
constexpr std::uint8_t kNoScore = 255;

// Steps of the four line directions, (1, 0), (0, 1), (1, 1) and (1, -1).
constexpr int kDx[kDirections] = {1, 0, 1, 1};
constexpr int kDy[kDirections] = {0, 1, 1, -1};

constexpr bool OnBoard(long long x, long long y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }
constexpr int CellIndex(int x, int y) { return x * kSize + y; }

}  // namespace fivestone

// A cell, column x and row y.
struct BoardCell {
  std::int32_t x;
  std::int32_t y;
  friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// Pattern scores of every cell and direction, slot (x * 15 + y) * 4 + direction; 255 is none.
using ScoreGrid = std::array<std::uint8_t, fivestone::kSlots>;

struct MoveHistory {
  std::uint8_t used;  // 1 while the record is live
  std::uint8_t side;  // 0 light (the device), 1 dark (the user)
  std::int32_t x;
  std::int32_t y;
};

// Sides: 0 is light (the device), 1 dark (the user); a side s stands on the board as s + 1.
class FiveChessEngine {
 public:
  FiveChessEngine() : bound(false) {}
  virtual ~FiveChessEngine();

  // Board and rules.
  void SetLevelAndMode();
  void BindDCs(CMemoryDC* board, CMemoryDC* darkStone, CMemoryDC* lightStone, CMemoryDC* mask,
               CMemoryDC* marker, CDC* window);
  void NewGame();
  bool PlayMove(std::int32_t x, std::int32_t y);
  std::int32_t UndoMove();
  bool HasHistory() const;
  void PushHistory(std::int32_t x, std::int32_t y, std::uint8_t side);
  bool PlaceDarkStone(std::int32_t x, std::int32_t y);
  bool PlaceLightStone(std::int32_t x, std::int32_t y);
  bool CheckFive(std::uint8_t side, std::int32_t x, std::int32_t y);
  void DrawStone(std::int32_t x, std::int32_t y, bool dark);
  void RedrawBoard();

  // Computer player. Sides are 0 or 1 and the cells hold 0, 1 or 2.
  BoardCell ChooseMove(std::uint8_t side);
  void ScoreAllCells(std::uint8_t side, ScoreGrid& grid, int flag) const;
  void ScoreCellLine(std::int32_t x, std::int32_t y, std::uint8_t side, ScoreGrid& grid,
                     int direction, int flag) const;
  static char CellChar(std::int8_t value, int flag, std::uint8_t side);
  static void ClearScoreGrid(ScoreGrid& grid);
  std::int32_t SearchDepth() const;
  static bool IsBetterCell(BoardCell cell, BoardCell reference, const ScoreGrid& grid);
  static BoardCell BestCell(const ScoreGrid& grid);
  void ClearVerdicts();
  BoardCell ThreatSearch(std::uint8_t side);
  void SimulateThreat(BoardCell candidate, std::uint8_t side);

  std::int32_t state;   // 0 playing, -1 over
  std::int32_t winner;  // 0 none, 1 light, 2 dark
  std::int32_t lineX1;
  std::int32_t lineX2;
  std::int32_t lineY1;
  std::int32_t lineY2;
  std::int32_t level;
  std::int32_t mode;
  CMemoryDC* boardDC;
  CMemoryDC* darkStoneDC;
  CMemoryDC* lightStoneDC;
  CMemoryDC* maskDC;
  CMemoryDC* markerDC;
  CDC* windowDC;
  ScoreGrid gridA;  // the play-outs
  ScoreGrid gridB;  // the move choice and the threat search's candidates
  std::array<std::int8_t, fivestone::kCells> board;
  std::array<std::uint8_t, fivestone::kCells> verdicts;
  std::array<std::int8_t, fivestone::kCells> scratch;
  bool bound;
  std::int32_t historyCount;
  std::int32_t depth;
  std::array<MoveHistory, fivestone::kCells> history;
};
