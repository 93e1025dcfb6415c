// The progress bar drawn only when its right edge moves looks exactly like the bar drawn at
// every chunk, up to its full length at 100 percent.
#include <gtest/gtest.h>

#include <vector>

#include "progress_bar.h"

namespace {

constexpr int kWidth = 800, kHeight = 60;

// A white surface with the page's pink brush and the default pen.
class Surface {
 public:
  Surface() {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(dc_, kWidth, kHeight);
    old_bitmap_ = SelectObject(dc_, bitmap_);
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    brush_ = CreateSolidBrush(RGB(255, 0, 155));
    old_brush_ = SelectObject(dc_, brush_);
  }
  ~Surface() {
    SelectObject(dc_, old_brush_);
    SelectObject(dc_, old_bitmap_);
    DeleteObject(brush_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> pixels;
    for (int y = 45; y < 60; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(GetPixel(dc_, x, y));
    return pixels;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HBRUSH brush_;
  HGDIOBJ old_bitmap_, old_brush_;
};

TEST(ProgressBarTest, DrawingOnlyWhenTheEdgeMovesShowsTheSameBar) {
  // Many chunks per percent, as a large package gives them.
  std::vector<int> steps;
  for (int percent = 0; percent <= 100; ++percent) steps.insert(steps.end(), 3, percent);
  for (int stop : {37, 100}) {
    Surface every, on_change;
    ProgressBar bar(on_change.dc(), kWidth);
    for (int percent : steps) {
      if (percent > stop) break;
      Rectangle(every.dc(), 20, 50, ProgressBar::RightEdge(kWidth, percent), 57);
      bar.Show(percent);
    }
    EXPECT_EQ(on_change.Pixels(), every.Pixels()) << stop;
  }
  EXPECT_EQ(ProgressBar::RightEdge(kWidth, 100), kWidth - 30) << "the end of the track";
  EXPECT_EQ(ProgressBar::RightEdge(480, 50), 235);
}

}  // namespace
