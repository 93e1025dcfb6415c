// The program's pictures as its resources hold them: each at its size and depth with the
// artwork's pixels, the icon in its two sizes, and stones and markers that, copied through
// the mask in their 27-pixel squares, change the board only inside their disc.
#include <gtest/gtest.h>

#include <ce/ce.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "artwork/gomoku_artwork.h"
#include "window/five_chess_dlg.h"
#include "window/resource_ids.h"

namespace {

namespace art = fivestone::artwork;

std::uint32_t Packed(image::Rgb c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }
std::uint32_t Packed(COLORREF c) { return static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c); }

// The raw bytes of a resource of the program.
std::vector<std::uint8_t> Resource(UINT id, LPCWSTR type) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, found)));
  return std::vector<std::uint8_t>(bytes, bytes + SizeofResource(nullptr, found));
}

std::int32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

TEST(Pictures, EachBitmapHasItsSizeDepthAndTheArtworksPixels) {
  struct Case {
    UINT id;
    int width, height, bits;
    image::Canvas picture;
  };
  const Case cases[] = {
      {IDB_TITLE_STRIP, 800, 30, 24, art::DrawTitleStrip()}, {IDB_MARKER, 16, 16, 32, art::DrawMarker()},
      {IDB_BOARD, 400, 400, 24, art::DrawBoard()},           {IDB_LIGHT_STONE, 16, 17, 32, art::DrawStone(false)},
      {IDB_DARK_STONE, 16, 17, 32, art::DrawStone(true)},    {IDB_STONE_MASK, 16, 16, 4, art::DrawMask()},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> dib = Resource(c.id, RT_BITMAP);
    ASSERT_GE(dib.size(), 40u) << c.id;
    EXPECT_EQ(Le32(dib, 4), c.width) << c.id;
    EXPECT_EQ(Le32(dib, 8), c.height) << c.id;
    EXPECT_EQ(dib[14], c.bits) << c.id;
    ASSERT_EQ(c.picture.Width(), c.width) << c.id;
    ASSERT_EQ(c.picture.Height(), c.height) << c.id;

    HBITMAP bitmap = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(c.id));
    ASSERT_NE(bitmap, nullptr) << c.id;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    int differences = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) differences += Packed(GetPixel(dc, x, y)) != Packed(c.picture.At(x, y));
    }
    EXPECT_EQ(differences, 0) << c.id;
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
}

TEST(Pictures, TheMaskIsBlackExactlyWhereTheStonesAndTheMarkerAreNotWhite) {
  const image::Canvas mask = art::DrawMask();
  const image::Canvas pictures[] = {art::DrawStone(true), art::DrawStone(false), art::DrawMarker()};
  for (const image::Canvas& picture : pictures) {
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        // Below the mask the stone's last row is copied as it stands: it must be white.
        const bool inMask = y < mask.Height();
        const bool disc = inMask && mask.At(x, y) == image::Rgb{0, 0, 0};
        if (inMask && !disc) {
          ASSERT_EQ(mask.At(x, y), (image::Rgb{255, 255, 255})) << x << "," << y;
        }
        ASSERT_EQ(disc, picture.At(x, y) != (image::Rgb{255, 255, 255})) << x << "," << y;
      }
    }
  }
}

TEST(Pictures, TheIconHoldsA32And16PixelImage) {
  const std::vector<std::uint8_t> group = Resource(IDI_FIVESTONE, RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u + 2 * 14);
  ASSERT_EQ(group[4], 2);
  EXPECT_EQ(group[6], 32);
  EXPECT_EQ(group[7], 32);
  EXPECT_EQ(group[6 + 14], 16);
  EXPECT_EQ(group[7 + 14], 16);
  EXPECT_NE(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FIVESTONE)), nullptr);
}

// The window's own pictures, loaded as the window loads them, with a memory window to draw on.
class StoneCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.CreateCompatibleDC(nullptr);
    CClientDC screen(nullptr);
    ASSERT_TRUE(bitmap_.CreateCompatibleBitmap(&screen, 800, 456));
    previous_ = window_.SelectObject(&bitmap_);
    window_.FillSolidRect(0, 0, 800, 456, RGB(207, 169, 136));
    engine_.SetLevelAndMode();
    engine_.BindDCs(&dlg_.m_dcBoard, &dlg_.m_dcDarkStone, &dlg_.m_dcLightStone, &dlg_.m_dcMask, &dlg_.m_dcMarker,
                    &window_);
    engine_.NewGame();
  }
  void TearDown() override { window_.SelectObject(previous_); }

  std::vector<std::uint32_t> Square(int x, int y, int height) {
    std::vector<std::uint32_t> pixels;
    for (int dy = 0; dy < height; ++dy) {
      for (int dx = 0; dx < 27; ++dx) pixels.push_back(Packed(GetPixel(window_, 27 * x + 202 + dx, 27 * y + 33 + dy)));
    }
    return pixels;
  }
  // Each pixel of the copy's square: the picture's inside its disc, the board's before around it.
  void ExpectCopy(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after,
                  const image::Canvas& picture, const char* what) {
    int wrong = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      const int dx = static_cast<int>(i % 27), dy = static_cast<int>(i / 27);
      const bool disc = dx < 16 && dy < 16 && art::InDisc(dx, dy);
      wrong += after[i] != (disc ? Packed(picture.At(dx, dy)) : before[i]);
    }
    EXPECT_EQ(wrong, 0) << what;
  }
  // The wipe's 18 x 17 part of the square: the board picture's own pixels, where the picture has them.
  void ExpectWiped(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after, BoardCell cell) {
    int wrong = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      const int dx = static_cast<int>(i % 27), dy = static_cast<int>(i / 27);
      // Window point (198 + px, 27 + py) shows the picture's point (px, py).
      const int px = 27 * cell.x + 4 + dx, py = 27 * cell.y + 6 + dy;
      const bool wiped = dx < 18 && dy < 17 && px < 400 && py < 400;
      wrong += after[i] != (wiped ? Packed(board_.At(px, py)) : before[i]);
    }
    EXPECT_EQ(wrong, 0) << cell.x << "," << cell.y << " wiped";
  }

  const image::Canvas board_ = art::DrawBoard();
  CFiveChessDlg dlg_;  // constructed only: its pictures, no window
  FiveChessEngine engine_;
  CDC window_;
  CBitmap bitmap_;
  CBitmap* previous_ = nullptr;
};

TEST_F(StoneCopyTest, AStoneChangesOnlyItsDiscAndItsWipeRestoresTheBoard) {
  const BoardCell cells[] = {{0, 0}, {7, 7}, {14, 14}, {0, 14}, {14, 0}};
  for (const BoardCell cell : cells) {
    for (const bool dark : {true, false}) {
      const std::vector<std::uint32_t> board = Square(cell.x, cell.y, 28);
      ASSERT_TRUE(dark ? engine_.PlaceDarkStone(cell.x, cell.y) : engine_.PlaceLightStone(cell.x, cell.y));
      ExpectCopy(board, Square(cell.x, cell.y, 28), art::DrawStone(dark), dark ? "dark stone" : "light stone");
      engine_.PushHistory(cell.x, cell.y, dark ? 1 : 0);
      engine_.UndoMove();
      ExpectWiped(board, Square(cell.x, cell.y, 28), cell);
    }
  }
}

TEST_F(StoneCopyTest, TheWinningLinesMarkersChangeOnlyTheirDiscs) {
  for (int x = 2; x < 7; ++x) engine_.PlaceDarkStone(x, 9);
  engine_.RedrawBoard();
  std::vector<std::vector<std::uint32_t>> stones;
  for (int x = 2; x < 8; ++x) stones.push_back(Square(x, 9, 28));
  ASSERT_TRUE(engine_.CheckFive(1, 4, 9));
  engine_.RedrawBoard();
  for (int x = 2; x < 7; ++x) ExpectCopy(stones[x - 2], Square(x, 9, 28), art::DrawMarker(), "marker");
  EXPECT_EQ(Square(7, 9, 28), stones[5]) << "five markers, not six";
}

}  // namespace
