// The game on the device: its window at start, taps mapped to cells at the edges of the first
// column and row, the device's answer, "Undo" and "New Game", and the end of a game with its box
// before its winning line.
#include <gtest/gtest.h>

#include "fivestone_scenario.h"
#include "artwork/gomoku_artwork.h"
#include "planned_games.h"
#include "reference/boards.h"

namespace fivestone_scenario {
namespace {

// These serve as indexes into the counts that Census() returns.
constexpr int kBoard = static_cast<int>(Shown::kBoard);
constexpr int kDark = static_cast<int>(Shown::kDark);
constexpr int kLight = static_cast<int>(Shown::kLight);
constexpr int kMarker = static_cast<int>(Shown::kMarker);

// The device's answer to a first stone, as the engine gives it.
BoardCell FirstAnswer(BoardCell user) {
  // A new engine on every call, so the answer depends on this one stone alone. It holds only for
  // the first move on an empty board; after a second stone it predicts nothing.
  FiveChessEngine engine = reference::NewEngine();
  engine.board[fivestone::CellIndex(user.x, user.y)] = 2;
  return engine.ChooseMove(0);
}

using PlayTest = FivestoneScenario;

TEST_F(PlayTest, StartsWithItsWindowButtonsAndAnEmptyBoard) {
  const auto window = device_.FindWindow(kWindowClass);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->title, u"Zodu Rerer v1.0");
  // Compared as one vector, so that a failure prints all four edges together.
  EXPECT_EQ((std::vector<int>{window->left, window->top, window->right, window->bottom}),
            (std::vector<int>{0, 0, 800, 456}));
  const auto newGame = Button(u"New Game");
  const auto undo = Button(u"Undo");
  ASSERT_TRUE(newGame);
  ASSERT_TRUE(undo);
  EXPECT_EQ((std::vector<int>{newGame->left, newGame->top, newGame->right, newGame->bottom}),
            (std::vector<int>{210, 428, 285, 451}));
  EXPECT_EQ((std::vector<int>{undo->left, undo->top, undo->right, undo->bottom}),
            (std::vector<int>{517, 428, 592, 451}));
  EXPECT_TRUE(newGame->enabled);
  EXPECT_FALSE(undo->enabled);
  // 15 columns by 15 rows, all empty.
  EXPECT_EQ(Census()[kBoard], 225);
  EXPECT_EQ(device_.Pixel(100, 100), 0xCFA988u) << "the frame's colour";
}

TEST_F(PlayTest, ATapPlaysTheCellItFallsInAndTheDeviceAnswers) {
  struct Case {
    int x, y;
    BoardCell cell;
  };
  // Column 0 has its middle at 210 and ends 13 pixels right of it, at 223, so 224 is column 1; to
  // the left it reaches out to 171. Column 14 has its middle at 588 and ends at 601. Row 0 has its
  // middle at 41 and takes every y from 0 to 52; row 14, with its middle at 419, ends at 430.
  const Case cases[] = {
      {171, 230, {0, 7}},  {223, 230, {0, 7}},  {224, 230, {1, 7}},  {601, 230, {14, 7}},
      {400, 0, {7, 0}},    {400, 10, {7, 0}},   {400, 52, {7, 0}},   {400, 53, {7, 1}},
      {400, 430, {7, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tap at " << c.x << "," << c.y);
    // Each case needs an empty board, as FirstAnswer knows only the answer to a first stone.
    ASSERT_NO_FATAL_FAILURE(TapButton(u"New Game"));
    EXPECT_FALSE(UndoEnabled());
    ASSERT_NO_FATAL_FAILURE(Tap(c.x, c.y));
    // Comparing names makes a failure print what the cell shows instead of a bare number.
    EXPECT_STREQ(Name(At(c.cell)), Name(Shown::kDark));
    const BoardCell answer = FirstAnswer(c.cell);
    EXPECT_STREQ(Name(At(answer)), Name(Shown::kLight)) << "the answer " << answer.x << "," << answer.y;
    const std::vector<int> census = Census();
    EXPECT_EQ(census[kDark], 1);
    EXPECT_EQ(census[kLight], 1);
    EXPECT_TRUE(UndoEnabled());
  }
}

TEST_F(PlayTest, TapsOffTheBoardOrOnATakenCellAreIgnored) {
  // Each of these three points lies one pixel beyond an edge that the test above still accepts:
  // 171, 601 and 430.
  ASSERT_NO_FATAL_FAILURE(Tap(170, 230));
  ASSERT_NO_FATAL_FAILURE(Tap(602, 230));
  ASSERT_NO_FATAL_FAILURE(Tap(400, 431));
  EXPECT_EQ(Census()[kBoard], 225);
  EXPECT_FALSE(UndoEnabled());
  ASSERT_NO_FATAL_FAILURE(TapCell({7, 7}));
  const BoardCell answer = FirstAnswer({7, 7});
  // First the user's own stone, then the device's; a move accepted on either would raise the
  // counts below.
  ASSERT_NO_FATAL_FAILURE(TapCell({7, 7}));
  ASSERT_NO_FATAL_FAILURE(TapCell(answer));
  const std::vector<int> census = Census();
  EXPECT_EQ(census[kDark], 1);
  EXPECT_EQ(census[kLight], 1);
}

TEST_F(PlayTest, UndoIsEnabledExactlyWhileAMoveCanBeTakenBack) {
  ASSERT_NO_FATAL_FAILURE(TapButton(u"New Game"));
  EXPECT_FALSE(UndoEnabled()) << "a new game right after the start";
  ASSERT_NO_FATAL_FAILURE(TapCell({7, 7}));
  ASSERT_TRUE(UndoEnabled());
  const BoardCell answer = FirstAnswer({7, 7});
  // One press takes back the whole exchange, the user's stone and the device's answer.
  ASSERT_NO_FATAL_FAILURE(TapButton(u"Undo"));
  EXPECT_FALSE(UndoEnabled()) << "back at the first position";
  EXPECT_STREQ(Name(At({7, 7})), Name(Shown::kBoard)) << "wiped with the board's own pixels";
  EXPECT_STREQ(Name(At(answer)), Name(Shown::kBoard));
  EXPECT_EQ(Census()[kBoard], 225);
}

TEST_F(PlayTest, NewGameClearsTheBoard) {
  ASSERT_NO_FATAL_FAILURE(TapCell({7, 7}));
  ASSERT_NO_FATAL_FAILURE(TapCell({3, 3}));
  // Without stones on the board beforehand, the check after "New Game" would prove nothing.
  ASSERT_NE(Census()[kBoard], 225);
  ASSERT_NO_FATAL_FAILURE(TapButton(u"New Game"));
  EXPECT_EQ(Census()[kBoard], 225);
  EXPECT_FALSE(UndoEnabled());
}

TEST_F(PlayTest, APaintBringsBackTheFrameTitleStripCloseSpotAndStones) {
  ASSERT_NO_FATAL_FAILURE(TapCell({7, 7}));
  const BoardCell answer = FirstAnswer({7, 7});
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "paint " << i);
    ASSERT_NO_FATAL_FAILURE(Repaint());
    EXPECT_EQ(device_.Pixel(100, 100), 0xCFA988u) << "the frame";
    // The strip from its point (3, 0) at window point (4, 3).
    const image::Rgb strip = fivestone::artwork::DrawTitleStrip().At(399, 7);
    // Window point (400, 10) is 396 right of and 7 below the strip's corner at (4, 3); with the 3
    // columns skipped that is strip point (399, 7). The channels are packed as 0xRRGGBB to match
    // Pixel.
    EXPECT_EQ(device_.Pixel(400, 10), static_cast<std::uint32_t>(strip.r << 16 | strip.g << 8 | strip.b))
        << "the title strip";
    EXPECT_EQ(device_.Pixel(768, 10), 0xF2E8CFu) << "the close spot";
    EXPECT_STREQ(Name(At({7, 7})), Name(Shown::kDark));
    EXPECT_STREQ(Name(At(answer)), Name(Shown::kLight));
    // 225 cells less the two stones.
    EXPECT_EQ(Census()[kBoard], 223);
  }
}

// Replays a planned game to its last move, checks its box, then the line once the box is closed.
class GameEndTest : public FivestoneScenario {
 protected:
  // The caller's text and stone kind must belong to the winner. The steps depend on their order:
  // the box has to be open while the stones are checked and closed before the markers are.
  void PlayToTheEnd(std::int32_t winner, const std::string& text, Shown lineStones) {
    const PlannedGame game = PlanGameWonBy(winner);
    ASSERT_FALSE(game.moves.empty()) << "no game found that ends so";
    // Leaves out the last exchange. Every earlier one has a device answer, while the last may hold
    // {-1, -1}, which is no cell to look at.
    for (std::size_t i = 0; i + 1 < game.moves.size(); ++i) {
      ASSERT_NO_FATAL_FAILURE(TapCell(game.moves[i].user));
      ASSERT_STREQ(Name(At(game.moves[i].device)), Name(Shown::kLight)) << "answer " << i;
    }
    // Taken before the deciding tap, so that Boxes(mark) counts every box from that tap on.
    const std::uint64_t mark = device_.JournalSize();
    ASSERT_NO_FATAL_FAILURE(TapCell(game.moves.back().user));
    ASSERT_TRUE(device_.WaitVisible(kBoxClass)) << "no box";
    ASSERT_TRUE(device_.WaitIdle(game_.pid));
    const std::vector<std::string> boxes = Boxes(mark);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("] " + text), std::string::npos) << boxes[0];

    // The box first: the line's stones show as stones where the box leaves them to be seen.
    const auto box = device_.FindWindow(kBoxClass);
    ASSERT_TRUE(box);
    std::vector<BoardCell> line;
    for (int i = 0; i < 5; ++i) {
      // A start of {3, 7} with step {1, 0} gives columns 3 to 7 of row 7.
      line.push_back({game.lineStart.x + i * game.lineStep.x, game.lineStart.y + i * game.lineStep.y});
    }
    int seen = 0;
    for (const BoardCell cell : line) {
      const int left = 27 * cell.x + 202, top = 27 * cell.y + 33;
      // Skips a stone whose 16 by 16 square, centred on the cell's middle, overlaps the box, since
      // its pixels there are the box's. Cell {7, 7} has its middle at (399, 230), so its square
      // starts at (391, 222).
      if (left + 16 > box->left && left < box->right && top + 16 > box->top && top < box->bottom) continue;
      ++seen;
      EXPECT_STREQ(Name(At(cell)), Name(lineStones)) << cell.x << "," << cell.y << " under the box";
    }
    // If every stone were skipped, the loop would pass without having checked anything.
    EXPECT_GT(seen, 0) << "the box covers the whole line";

    // Return closes the box; the line may be looked for only once the box has gone and the game is
    // idle again.
    ASSERT_NO_FATAL_FAILURE(Key(0x0D));
    ASSERT_TRUE(device_.WaitGone(kBoxClass));
    ASSERT_TRUE(device_.WaitIdle(game_.pid));
    for (const BoardCell cell : line) EXPECT_STREQ(Name(At(cell)), Name(Shown::kMarker)) << cell.x << "," << cell.y;
    // Exactly the five cells of the line, so no marker appears elsewhere.
    EXPECT_EQ(Census()[kMarker], 5);
    EXPECT_FALSE(UndoEnabled());

    // Over: further taps change nothing.
    const std::vector<int> before = Census();
    // Taps the first empty cell of the top row, because a taken cell would be ignored even in a
    // running game.
    for (int x = 0; x < 15; ++x) {
      if (At({x, 0}) == Shown::kBoard) {
        ASSERT_NO_FATAL_FAILURE(TapCell({x, 0}));
        break;
      }
    }
    EXPECT_EQ(Census(), before);
    // Still counted from the mark before the deciding tap, so the one box is the one already seen.
    EXPECT_TRUE(Boxes(mark).size() == 1) << "no second box";
  }
};

TEST_F(GameEndTest, TheUsersFiveShowsYouWinThenTheLine) {
  PlayToTheEnd(2, "You Win", Shown::kDark);
}

// Here too the user's tap comes last: the device's answer to it completes the five.
TEST_F(GameEndTest, TheDevicesFiveShowsYouFailThenTheLine) {
  PlayToTheEnd(1, "You Fail", Shown::kLight);
}

}  // namespace
}  // namespace fivestone_scenario
