// The rules that draw: a new game, the user's move with the device's answer or its pass,
// refused moves, taking moves back with their wipes, and the winning line's markers.
#include <climits>
#include <tuple>

#include "drawn_engine.h"
#include "reference/boards.h"

namespace drawn {
namespace {

// A board that no side has five on: two stones of a kind, then two of the other, along every
// line, each row shifted by two.
void FillWithoutFives(FiveChessEngine& engine) {
  // No run is longer than two. A step in x changes the sum by 1 and a diagonal step by 3 or -1,
  // which gives pairs; a step in y changes it by 2, so a column alternates.
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) engine.board[x * 15 + y] = (x + 2 * y) % 4 < 2 ? 1 : 2;
  }
}

// A record as (used, side, x, y).
std::tuple<int, int, int, int> Record(const MoveHistory& record) {
  // As a tuple the four fields compare in one EXPECT_EQ. The side here is 1 for dark and 0 for
  // light, unlike the board's 2 and 1.
  return {record.used, record.side, record.x, record.y};
}

int Stones(const FiveChessEngine& engine, int value) {
  int count = 0;
  for (std::int8_t cell : engine.board) count += cell == value;
  return count;
}

class GamePlayTest : public DrawnEngineTest {};

// Every field that a game changes is first given a value NewGame would not leave, so that a field
// it forgets, or one it clears without need, shows up afterwards.
TEST_F(GamePlayTest, NewGameClearsTheGameAndDrawsTheBoardOverItsStones) {
  Play({{7, 7}, {3, 9}}, true);
  Play({{6, 6}}, false);
  engine_.state = -1;
  engine_.winner = 2;
  engine_.lineX1 = 3, engine_.lineY1 = 4, engine_.lineX2 = 8, engine_.lineY2 = 4;
  // Slot 17 is cell (0, 4) in direction 1, and 899 is the last of the 15 * 15 * 4 slots, so a
  // clear that stops short is noticed.
  engine_.gridA[17] = engine_.gridB[900 - 1] = 6;
  engine_.verdicts[5] = 3;
  engine_.scratch[9] = 2;
  ASSERT_TRUE(ShowsStone(7, 7, kDark));

  engine_.NewGame();
  EXPECT_EQ(reference::BoardText(engine_), reference::BoardText(reference::NewEngine()));
  EXPECT_EQ(engine_.state, 0);
  EXPECT_EQ(engine_.winner, 0);
  EXPECT_EQ(engine_.historyCount, 0);
  EXPECT_FALSE(engine_.HasHistory());
  for (const MoveHistory& record : engine_.history) ASSERT_EQ(record.used, 0);
  EXPECT_EQ(engine_.gridA[17], 255);
  EXPECT_EQ(engine_.gridB[900 - 1], 255);
  // What the game does not use before its first answer stays.
  EXPECT_EQ(engine_.verdicts[5], 3);
  EXPECT_EQ(engine_.scratch[9], 2);
  EXPECT_EQ((BoardCell{engine_.lineX1, engine_.lineY1}), (BoardCell{3, 4}));
  for (BoardCell cell : {BoardCell{7, 7}, BoardCell{3, 9}, BoardCell{6, 6}}) {
    EXPECT_TRUE(ShowsBoard(cell.x, cell.y)) << cell.x << "," << cell.y;
  }
  // The picture from its point (5, 5) at window point (203, 32), as far as the picture goes.
  EXPECT_EQ(window_.At(203, 32), BoardPixel(5, 5));
  EXPECT_EQ(window_.At(597, 426), BoardPixel(399, 399));
  // One pixel outside the picture on the left, on the right and below, the window must still have
  // its ground colour.
  EXPECT_EQ(window_.At(202, 100), kGround);
  EXPECT_EQ(window_.At(598, 100), kGround);
  EXPECT_EQ(window_.At(300, 427), kGround);
  // The old line is not drawn by the next redraw.
  engine_.RedrawBoard();
  // Cell (4, 4) lies on the stale line from (3, 4) to (8, 4), which is still stored; with winner 0
  // no marker may appear there.
  EXPECT_TRUE(ShowsBoard(4, 4));
}

TEST_F(GamePlayTest, UnboundNothingIsPlacedOrDrawn) {
  FiveChessEngine engine = reference::NewEngine();
  engine.BindDCs(&board_.dc, &dark_.dc, &light_.dc, &mask_.dc, &marker_.dc, &window_.dc);
  // The DCs are real and bound, so the flag alone has to hold back the placing and drawing below.
  engine.bound = false;
  const std::vector<std::uint32_t> before = window_.Pixels();
  // A stone set by hand shows whether NewGame returns before it clears the board; it is also the
  // one stone counted further down.
  engine.board[0] = 2;
  engine.NewGame();
  EXPECT_FALSE(engine.PlaceDarkStone(7, 7));
  EXPECT_FALSE(engine.PlaceLightStone(7, 8));
  EXPECT_FALSE(engine.PlayMove(7, 9));
  engine.DrawStone(3, 3, true);
  engine.RedrawBoard();
  EXPECT_EQ(engine.board[0], 2);
  EXPECT_EQ(Stones(engine, 2) + Stones(engine, 1), 1);
  EXPECT_EQ(engine.historyCount, 0);
  // Taking back still clears the board, but wipes nothing.
  engine.PushHistory(0, 0, 1);
  engine.UndoMove();
  EXPECT_EQ(engine.board[0], 0);
  EXPECT_TRUE(window_.Pixels() == before);
}

// Each case compares the board text, the record count and the whole window before and after the
// move, so even a stone drawn and then wiped wrongly would fail.
TEST_F(GamePlayTest, RefusedMovesChangeNothing) {
  Play({{7, 7}}, true);
  Play({{6, 6}}, false);
  struct Case {
    const char* what;
    BoardCell cell;
    bool over;
  };
  const Case cases[] = {
      {"left of the board", {-1, 7}, false},     {"right of the board", {15, 7}, false},
      {"above the board", {7, -1}, false},       {"below the board", {7, 15}, false},
      {"far off", {INT_MIN, INT_MAX}, false},    {"the user's own stone", {7, 7}, false},
      {"the device's stone", {6, 6}, false},     {"a free cell after the game is over", {0, 0}, true},
  };
  for (const Case& c : cases) {
    // Set anew for each case, since only the last one is about a finished game; the others must be
    // refused because of their cell.
    engine_.state = c.over ? -1 : 0;
    const std::string board = reference::BoardText(engine_);
    const std::vector<std::uint32_t> before = window_.Pixels();
    EXPECT_FALSE(engine_.PlayMove(c.cell.x, c.cell.y)) << c.what;
    EXPECT_EQ(reference::BoardText(engine_), board) << c.what;
    EXPECT_EQ(engine_.historyCount, 2) << c.what;
    EXPECT_TRUE(window_.Pixels() == before) << c.what;
  }
}

// The user's stone is value 2 on the board and side 1 in its record, the device's is value 1 and
// side 0, and the user's record comes first.
TEST_F(GamePlayTest, AMoveIsRecordedAndDrawnWithTheDevicesAnswer) {
  ASSERT_TRUE(engine_.PlayMove(7, 7));
  EXPECT_EQ(engine_.board[7 * 15 + 7], 2);
  EXPECT_EQ(engine_.board[6 * 15 + 6], 1) << "the answer to a first stone in the middle";
  ASSERT_EQ(engine_.historyCount, 2);
  EXPECT_EQ(Record(engine_.history[0]), std::make_tuple(1, 1, 7, 7));
  EXPECT_EQ(Record(engine_.history[1]), std::make_tuple(1, 0, 6, 6));
  EXPECT_TRUE(ShowsStone(7, 7, kDark));
  EXPECT_TRUE(ShowsStone(6, 6, kLight));
  EXPECT_EQ(engine_.state, 0);
  EXPECT_EQ(engine_.winner, 0);
}

TEST_F(GamePlayTest, TheUsersFiveEndsTheGameWithoutAnAnswer) {
  Play({{3, 7}, {4, 7}, {5, 7}, {6, 7}}, true);
  // The device has four in a row too, so it could complete its own five if it were wrongly allowed
  // to answer.
  Play({{3, 8}, {4, 8}, {5, 8}, {6, 8}}, false);
  ASSERT_TRUE(engine_.PlayMove(7, 7));
  EXPECT_EQ(engine_.state, -1);
  EXPECT_EQ(engine_.winner, 2);
  // Eight records from Play and one for the winning move; an answer would make ten.
  EXPECT_EQ(engine_.historyCount, 9);
  EXPECT_EQ(Stones(engine_, 1), 4) << "the device does not answer";
  EXPECT_FALSE(engine_.PlayMove(0, 0));
}

TEST_F(GamePlayTest, TheDevicesFiveEndsTheGame) {
  Play({{3, 2}, {4, 2}, {5, 2}, {6, 2}}, false);
  // Dark has no four to complete, and the user's move at (12, 12) blocks neither end of the light
  // four.
  Play({{3, 9}, {4, 9}, {5, 9}, {10, 10}}, true);
  ASSERT_TRUE(engine_.PlayMove(12, 12));
  // Both (2, 2) and (7, 2) complete the five. The scan goes up in x and a later equal score wins,
  // so the answer is (7, 2), at index 107.
  EXPECT_EQ(engine_.board[7 * 15 + 2], 1) << "the device completes its five at the last equal cell";
  EXPECT_EQ(engine_.state, -1);
  EXPECT_EQ(engine_.winner, 1);
  EXPECT_EQ((BoardCell{engine_.lineX1, engine_.lineY1}), (BoardCell{3, 2}));
  EXPECT_EQ(engine_.historyCount, 10);
}

// On a full board the device's last fallback names the taken (7, 7): it passes.
TEST_F(GamePlayTest, OnAFullBoardTheDevicePasses) {
  FillWithoutFives(engine_);
  // The single free cell. A dark stone there joins (1, 1) and (2, 2) to a diagonal of three, so
  // the user's move does not end the game.
  engine_.board[0 * 15 + 0] = 0;
  ASSERT_NE(engine_.board[7 * 15 + 7], 0);
  const std::int8_t middle = engine_.board[7 * 15 + 7];
  ASSERT_TRUE(engine_.PlayMove(0, 0));
  EXPECT_EQ(engine_.board[0], 2);
  EXPECT_EQ(engine_.board[7 * 15 + 7], middle);
  // The pass leaves no record, so only the user's move is counted.
  ASSERT_EQ(engine_.historyCount, 1);
  EXPECT_EQ(Record(engine_.history[0]), std::make_tuple(1, 1, 0, 0));
  EXPECT_EQ(engine_.state, 0);
  EXPECT_TRUE(ShowsStone(0, 0, kDark));
}

TEST_F(GamePlayTest, UndoTakesBackTheLastTwoRecordsAndWipesTheirStones) {
  struct Case {
    int records;
    int left;
  };
  // The two corners test the wipe at the edges of the board picture.
  const BoardCell cells[] = {{7, 7}, {0, 0}, {14, 14}};
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 1}}) {
    // All cases share one fixture, so the engine and the window are started afresh for each.
    SetUp();
    for (int i = 0; i < c.records; ++i) Play({cells[i]}, i % 2 == 0);
    EXPECT_EQ(engine_.UndoMove(), 0);
    EXPECT_EQ(engine_.historyCount, c.left) << c.records << " records";
    EXPECT_EQ(engine_.HasHistory(), c.left > 0);
    for (int i = 0; i < c.records; ++i) {
      const BoardCell cell = cells[i];
      // Records are taken from the end: three leave the first, while one or two leave none. The
      // one that can stay is record 0, a dark stone, hence the 2 and kDark below.
      const bool kept = i < c.left;
      EXPECT_EQ(engine_.history[i].used, kept ? 1 : 0) << c.records << " records, record " << i;
      EXPECT_EQ(engine_.board[cell.x * 15 + cell.y], kept ? 2 : 0) << c.records << " records, record " << i;
      if (kept) {
        EXPECT_TRUE(ShowsStone(cell.x, cell.y, kDark)) << c.records << " records, record " << i;
      } else {
        EXPECT_TRUE(ShowsBoard(cell.x, cell.y)) << c.records << " records, record " << i;
      }
    }
  }
}

TEST_F(GamePlayTest, UndoOnAnEmptyHistoryDoesNothing) {
  const std::vector<std::uint32_t> before = window_.Pixels();
  EXPECT_EQ(engine_.UndoMove(), 0);
  EXPECT_EQ(engine_.historyCount, 0);
  EXPECT_TRUE(window_.Pixels() == before);
}

TEST_F(GamePlayTest, UndoAfterAFiveForgetsTheWinnerAndRedrawsWithoutTheLine) {
  Play({{3, 7}, {4, 7}, {5, 7}, {6, 7}}, true);
  Play({{3, 8}, {4, 8}, {5, 8}, {6, 8}}, false);
  ASSERT_TRUE(engine_.PlayMove(7, 7));
  engine_.RedrawBoard();
  // Makes sure that the line was really drawn, or the check for plain stones after the undo would
  // prove nothing.
  ASSERT_TRUE(ShowsStone(3, 7, kMarker));
  engine_.UndoMove();
  EXPECT_EQ(engine_.winner, 0);
  EXPECT_EQ(engine_.state, -1) << "left as it was";
  // Nine records less two: the winning (7, 7) and the light (6, 8) before it.
  EXPECT_EQ(engine_.historyCount, 7);
  EXPECT_TRUE(ShowsBoard(7, 7));
  EXPECT_TRUE(ShowsBoard(6, 8));
  // This stone was not taken back, so its marker goes only if the undo redraws the board and not
  // just the two wiped cells.
  EXPECT_TRUE(ShowsStone(3, 7, kDark));
  EXPECT_TRUE(ShowsStone(5, 8, kLight));
}

TEST_F(GamePlayTest, TheWinningLineIsFiveMarkersFromItsFirstStone) {
  struct Case {
    const char* what;
    BoardCell first;
    BoardCell step;
  };
  // One line for each direction a five can take, the first two ending at the edge of the board:
  // (10, 0) runs to (14, 0).
  const Case cases[] = {
      {"along a row", {10, 0}, {1, 0}},
      {"down a column", {0, 10}, {0, 1}},
      {"down and to the right", {2, 2}, {1, 1}},
      {"up and to the right", {1, 13}, {1, -1}},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int i = 0; i < 5; ++i) Play({{c.first.x + i * c.step.x, c.first.y + i * c.step.y}}, true);
    // Play does not look for a five, so CheckFive is called directly; it finds the line that
    // RedrawBoard then marks. Side 1 is dark.
    ASSERT_TRUE(engine_.CheckFive(1, c.first.x, c.first.y)) << c.what;
    engine_.RedrawBoard();
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(ShowsStone(c.first.x + i * c.step.x, c.first.y + i * c.step.y, kMarker)) << c.what << " " << i;
    }
    // Five markers, none before the first or after the last.
    for (const BoardCell beside : {BoardCell{c.first.x - c.step.x, c.first.y - c.step.y},
                                   BoardCell{c.first.x + 5 * c.step.x, c.first.y + 5 * c.step.y}}) {
      // The cell after a line that ends at the edge is off the board, such as (15, 0), and has no
      // window spot of its own.
      if (fivestone::OnBoard(beside.x, beside.y)) {
        EXPECT_FALSE(ShowsStone(beside.x, beside.y, kMarker)) << c.what << " " << beside.x << "," << beside.y;
      }
    }
  }
}

}  // namespace
}  // namespace drawn
