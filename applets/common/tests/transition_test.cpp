// The five effects piece by piece, recorded, and played onto real device contexts.
#include "applets/transition.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The effects pause on the device clock; a fast one keeps the real-DC cases short.
const bool kFastClock = setenv("DEVSIM_TIME_SCALE", "200", 1) == 0;

// One recorded call, either a pause or a copy. The fields of the other kind stay zero, so the
// defaulted comparison can take the whole record.
struct Piece {
  bool pause = false;
  DWORD ms = 0;
  int x = 0, y = 0, width = 0, height = 0, sx = 0, sy = 0;
  bool operator==(const Piece&) const = default;
};

// GoogleTest finds this by argument lookup and prints pieces with it when an expectation fails.
void PrintTo(const Piece& p, std::ostream* os) {
  if (p.pause) {
    *os << "pause " << p.ms;
  } else {
    *os << "copy " << p.width << "x" << p.height << " to " << p.x << "," << p.y << " from " << p.sx << "," << p.sy;
  }
}

Piece Pause(DWORD ms) { return Piece{true, ms}; }
Piece Copy(int x, int y, int width, int height, int sx, int sy) { return Piece{false, 0, x, y, width, height, sx, sy}; }

// Stands in for the device contexts and keeps the calls in order, so a test can check where the
// pauses fall between the copies.
class Recorder : public TransitionPieces {
 public:
  void Copy(int x, int y, int width, int height, int sx, int sy) override {
    // The :: is needed: inside the class a plain Copy would name this method, not the helper that
    // builds a Piece.
    pieces.push_back(::Copy(x, y, width, height, sx, sy));
  }
  void Pause(DWORD ms) override { pieces.push_back(::Pause(ms)); }

  int Copies() const {
    int n = 0;
    for (const Piece& p : pieces) n += p.pause ? 0 : 1;
    return n;
  }
  // Keeps each pause's length, so that one vector comparison checks both how many there were and
  // how long they lasted.
  std::vector<Piece> Pauses() const {
    std::vector<Piece> out;
    for (const Piece& p : pieces)
      if (p.pause) out.push_back(p);
    return out;
  }

  std::vector<Piece> pieces;
};

constexpr RECT kPage{0, 0, 800, 480};

// Uses one rectangle as both destination and source. The effect is a local copy, so a reset to
// TRANSITION_PLAIN does not reach the caller; tests of that reset call PlayTransition themselves.
std::vector<Piece> Play(LONG effect, const RECT& rect, DWORD rowPause = TRANSITION_ROW_PAUSE_MS) {
  Recorder recorder;
  PlayTransition(&effect, rect, rect, rowPause, recorder);
  return recorder.pieces;
}

TEST(TransitionTest, FullPageCopiesAndPausesOfEachEffect) {
  // The counts follow from the loop bounds on 800x480: centre-out runs j = 0 to 401, rows run i =
  // 0 to 480 by twos, strips take 65 steps of 11 copies, and left to right runs i = 0 to 800.
  struct Case {
    LONG effect;
    int copies;
    int pauses;
    DWORD pauseMs;
  } cases[] = {{TRANSITION_PLAIN, 1, 0, 0},
               {TRANSITION_CENTRE_OUT, 402 * 2, 402, 1},
               {TRANSITION_ROWS, 241 * 2, 241, 5},
               {TRANSITION_STRIPS, 65 * 11, 0, 0},
               {TRANSITION_LEFT_TO_RIGHT, 801, 801, 1}};
  for (const Case& c : cases) {
    Recorder recorder;
    LONG effect = c.effect;
    PlayTransition(&effect, kPage, kPage, TRANSITION_ROW_PAUSE_MS, recorder);
    EXPECT_EQ(recorder.Copies(), c.copies) << "effect " << c.effect;
    EXPECT_EQ(recorder.Pauses(), std::vector<Piece>(c.pauses, Pause(c.pauseMs))) << "effect " << c.effect;
    // A value within the range must come back unchanged.
    EXPECT_EQ(effect, c.effect);
  }
  EXPECT_EQ(Play(TRANSITION_PLAIN, kPage), (std::vector<Piece>{Copy(0, 0, 800, 480, 0, 0)}));
}

TEST(TransitionTest, CentreOutPausesBeforeEachPairOfColumnsFromTheMiddle) {
  // Width 801: half 400, columns 400 - j and 400 + j for j = 0 to 401.
  std::vector<Piece> pieces = Play(TRANSITION_CENTRE_OUT, RECT{0, 0, 801, 480});
  // Each step records a pause, the left column and the right column, so step j starts at index 3 *
  // j.
  ASSERT_EQ(pieces.size(), 402u * 3);
  for (int j = 0; j <= 401; ++j) {
    EXPECT_EQ(pieces[3 * j], Pause(1));
    EXPECT_EQ(pieces[3 * j + 1], Copy(400 - j, 0, 1, 480, 400 - j, 0));
    EXPECT_EQ(pieces[3 * j + 2], Copy(400 + j, 0, 1, 480, 400 + j, 0));
  }
  // The full page's last step touches the columns just outside it.
  pieces = Play(TRANSITION_CENTRE_OUT, kPage);
  // Half of 800 is 400, so the last step, j = 401, gives 400 - 401 = -1 and 400 + 401 = 801.
  EXPECT_EQ(pieces[pieces.size() - 2], Copy(-1, 0, 1, 480, -1, 0));
  EXPECT_EQ(pieces.back(), Copy(801, 0, 1, 480, 801, 0));
}

TEST(TransitionTest, RowsInterleaveFromTheBottomUpAndTheTopDown) {
  std::vector<Piece> pieces = Play(TRANSITION_ROWS, kPage);
  ASSERT_EQ(pieces.size(), 241u * 3);
  for (int step = 0; step <= 240; ++step) {
    // The value of the effect's own loop variable, which advances by two rows a step.
    const int i = 2 * step;
    EXPECT_EQ(pieces[3 * step], Pause(5));
    EXPECT_EQ(pieces[3 * step + 1], Copy(0, 480 - i, 800, 1, 0, 480 - i));
    EXPECT_EQ(pieces[3 * step + 2], Copy(0, i + 1, 800, 1, 0, i + 1));
  }
  // Row 0 comes with the last step, together with row 481.
  EXPECT_EQ(pieces[pieces.size() - 2], Copy(0, 0, 800, 1, 0, 0));
  EXPECT_EQ(pieces.back(), Copy(0, 481, 800, 1, 0, 481));
  // The device information page paces the same rows with 1 ms.
  EXPECT_EQ(Play(TRANSITION_ROWS, kPage, 1).front(), Pause(1));
}

TEST(TransitionTest, StripsOpenTogetherInSixtyFiveSteps) {
  // Width 805: strips of 80, the eleventh alone covering 800 to 805.
  std::vector<Piece> pieces = Play(TRANSITION_STRIPS, RECT{0, 0, 805, 480});
  ASSERT_EQ(pieces.size(), 65u * 11);
  // The first widths of 80 * step / 64, rounded down: 1.25, 2.5 and 3.75 become 1, 2 and 3, and
  // step 4 gives exactly 5.
  const int widths[] = {0, 1, 2, 3, 5};
  for (int step = 0; step <= 64; ++step) {
    for (int strip = 0; strip <= 10; ++strip) {
      const Piece& p = pieces[11 * step + strip];
      EXPECT_EQ(p.x, 80 * strip);
      EXPECT_EQ(p.sx, 80 * strip);
      EXPECT_EQ(p.height, 480);
      EXPECT_EQ(p.width, pieces[11 * step].width) << "the strips of a step open alike";
    }
    if (step < 5) {
      EXPECT_EQ(pieces[11 * step].width, widths[step]) << step;
    }
  }
  EXPECT_EQ(pieces[11 * 32].width, 40);
  // 80 * 63 / 64 is 78.75, rounded down.
  EXPECT_EQ(pieces[11 * 63].width, 78);
  // The eleventh strip is not trimmed to the 5 pixels left: it is copied 80 wide, past the
  // rectangle's right edge.
  EXPECT_EQ(pieces.back(), Copy(800, 0, 80, 480, 800, 0));
}

TEST(TransitionTest, LeftToRightPausesAfterEachColumn) {
  std::vector<Piece> pieces = Play(TRANSITION_LEFT_TO_RIGHT, kPage);
  ASSERT_EQ(pieces.size(), 801u * 2);
  for (int i = 0; i <= 800; ++i) {
    // Here the copy comes before its pause, the reverse of the centre-out and row effects.
    EXPECT_EQ(pieces[2 * i], Copy(i, 0, 1, 480, i, 0));
    EXPECT_EQ(pieces[2 * i + 1], Pause(1));
  }
  // An empty rectangle still gets its one column and one pause.
  EXPECT_EQ(Play(TRANSITION_LEFT_TO_RIGHT, RECT{0, 0, 0, 480}),
            (std::vector<Piece>{Copy(0, 0, 1, 480, 0, 0), Pause(1)}));
}

TEST(TransitionTest, PiecesArePlacedFromTheWindowOriginNotFromTheRectangle) {
  // Same size but different corners, so each recorded coordinate shows which rectangle it was
  // taken from.
  const RECT dest{10, 20, 810, 500};
  const RECT source{30, 40, 830, 520};
  LONG effect = TRANSITION_LEFT_TO_RIGHT;
  Recorder recorder;
  PlayTransition(&effect, dest, source, TRANSITION_ROW_PAUSE_MS, recorder);
  // Both x values start at 0, not at 10 and 30, while the y values do follow each rectangle's top.
  EXPECT_EQ(recorder.pieces.front(), Copy(0, 20, 1, 480, 0, 40));
  effect = TRANSITION_ROWS;
  recorder.pieces.clear();
  PlayTransition(&effect, dest, source, TRANSITION_ROW_PAUSE_MS, recorder);
  // Index 0 is the pause. The row is the height, 480, and both x values are the destination's left
  // edge, 10.
  EXPECT_EQ(recorder.pieces[1], Copy(10, 480, 800, 1, 10, 480));
  effect = TRANSITION_PLAIN;
  recorder.pieces.clear();
  PlayTransition(&effect, dest, source, TRANSITION_ROW_PAUSE_MS, recorder);
  // The plain copy alone honours both corners in full.
  EXPECT_EQ(recorder.pieces, (std::vector<Piece>{Copy(10, 20, 800, 480, 30, 40)}));
}

TEST(TransitionTest, NegativeSizesCopyNothing) {
  // Width -4 gives half -2, so the loop's bound is -1 and j = 0 already fails it.
  EXPECT_TRUE(Play(TRANSITION_CENTRE_OUT, RECT{0, 0, -4, 480}).empty());
  EXPECT_TRUE(Play(TRANSITION_ROWS, RECT{0, 10, 800, 0}).empty());
  EXPECT_TRUE(Play(TRANSITION_LEFT_TO_RIGHT, RECT{5, 0, 0, 480}).empty());
  // half = -1 still gives the one step j = 0.
  EXPECT_EQ(Play(TRANSITION_CENTRE_OUT, RECT{0, 0, -2, 480}),
            (std::vector<Piece>{Pause(1), Copy(-1, 0, 1, 480, -1, 0), Copy(-1, 0, 1, 480, -1, 0)}));
}

TEST(TransitionTest, AnEffectOutsideTheRangeIsPlainForTheRestOfTheRun) {
  // The values just outside both ends of the range, one further up, and the lowest LONG.
  for (LONG stored : {5, 7, -1, static_cast<LONG>(0x80000000)}) {
    LONG effect = stored;
    Recorder first;
    PlayTransition(&effect, kPage, kPage, TRANSITION_ROW_PAUSE_MS, first);
    EXPECT_EQ(first.pieces, (std::vector<Piece>{Copy(0, 0, 800, 480, 0, 0)})) << stored;
    EXPECT_EQ(effect, TRANSITION_PLAIN) << stored;
    // The same variable goes in again, now TRANSITION_PLAIN, and must give the same single copy.
    Recorder second;
    PlayTransition(&effect, kPage, kPage, TRANSITION_ROW_PAUSE_MS, second);
    EXPECT_EQ(second.pieces, first.pieces) << stored;
  }
}

TEST(TransitionTest, AbsurdRectanglesDoNotOverflow) {
  // Each side is 2^32 - 1 long, which a 32-bit subtraction could not hold.
  const RECT huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  std::vector<Piece> pieces = Play(TRANSITION_STRIPS, huge);
  ASSERT_EQ(pieces.size(), 65u * 11);
  EXPECT_EQ(pieces.back().width, 429496729);  // (2^32 - 1) / 10
  // The last strip starts at 10 * 429496729 = 4294967290, beyond an int, so it is clamped.
  EXPECT_EQ(pieces.back().x, INT32_MAX);
  EXPECT_EQ(Play(TRANSITION_PLAIN, huge).front().width, INT32_MAX);
}

// Every effect leaves the destination holding the whole page, and nothing else changed.
TEST(TransitionTest, EveryEffectLeavesTheWholePageOnTheDestination) {
  ASSERT_TRUE(kFastClock);
  auto makeDc = [](HBITMAP* bitmap, DWORD** bits) {
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, so index 0 of the bits is the top left pixel.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 800, -480, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    *bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(bits), nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, *bitmap);
    return dc;
  };
  HBITMAP sourceBitmap = nullptr, destBitmap = nullptr;
  DWORD *sourceBits = nullptr, *destBits = nullptr;
  HDC source = makeDc(&sourceBitmap, &sourceBits);
  HDC dest = makeDc(&destBitmap, &destBits);
  ASSERT_TRUE(source && dest && sourceBits && destBits);
  // The multiplier is odd, so the low 24 bits differ for every pixel here and a piece copied from
  // the wrong place shows up.
  for (int i = 0; i < 800 * 480; ++i) sourceBits[i] = static_cast<DWORD>(i * 2654435761u) & 0xFFFFFF;

  for (LONG effect : {0, 1, 2, 3, 4, 9}) {
    // Wipes out the previous effect's result, which would otherwise let an effect that copies
    // nothing pass.
    for (int i = 0; i < 800 * 480; ++i) destBits[i] = 0x123456;
    LONG current = effect;
    TransitionToDc(dest, source, kPage, kPage, &current, TRANSITION_ROW_PAUSE_MS);
    int wrong = 0;
    // Counted rather than expected one by one, so a failure gives one number instead of up to
    // 384000 messages.
    for (int i = 0; i < 800 * 480; ++i) wrong += destBits[i] != sourceBits[i];
    EXPECT_EQ(wrong, 0) << "effect " << effect;
  }
  // The DCs go first because the bitmaps are still selected into them.
  DeleteDC(source);
  DeleteDC(dest);
  DeleteObject(sourceBitmap);
  DeleteObject(destBitmap);
}

}  // namespace
