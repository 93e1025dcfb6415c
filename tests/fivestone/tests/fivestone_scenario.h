// The gomoku game on a booted sample device: its start, the pen on its window with the wait
// until it has handled it, its buttons and boxes, and what each board cell shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/five_chess_engine.h"
#include "fixture/scenario_test.h"

namespace fivestone_scenario {

constexpr char kGamePath[] = "\\NandFlash\\app\\fivestone.exe";
constexpr char16_t kWindowClass[] = u"Dialog";
constexpr char16_t kBoxClass[] = u"MessageBox";

enum class Shown { kBoard, kDark, kLight, kMarker, kOther };
const char* Name(Shown shown);

// The middle of a cell's stone, a point that plays that cell.
inline int CellX(int x) { return 27 * x + 210; }
inline int CellY(int y) { return 27 * y + 41; }

class FivestoneScenario : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override;
  // Starts the game and waits until its window shows and it has settled.
  void StartGame();

  // Each returns once the game has handled it.
  std::uint32_t UnderTest() const override { return game_.pid; }
  void TapCell(BoardCell cell) { Tap(CellX(cell.x), CellY(cell.y)); }
  void TapButton(const std::u16string& text);
  // Covers the game's window with another and takes that away, so that the game paints again.
  void Repaint();

  std::optional<devsim::client::WindowInfo> Button(const std::u16string& text);
  bool UndoEnabled();
  bool GameRuns();
  // What the disc of cell (x, y)'s stone spot shows, pixel for pixel.
  Shown At(BoardCell cell);
  // How many cells show each of the board, dark and light stones, markers and anything else.
  std::vector<int> Census();
  // The texts of the boxes shown from `mark` on.
  std::vector<std::string> Boxes(std::uint64_t mark) const;

  devsim::scenario::Program game_;
};

}  // namespace fivestone_scenario
