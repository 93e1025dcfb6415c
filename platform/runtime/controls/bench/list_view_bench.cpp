// The executable browser's list at its largest: 2,000 programs inserted one by one into a
// sorted icon view and painted, against sorting the same labels and drawing the icons in view
// straight onto the window; and one scroll by a row of icons with its repaint.
#include <ce/commctrl.h>
#include <ce/gdi.h>
#include <ce/window.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/collation.h"
#include "gdi/region.h"
#include "window/visible_area.h"
#include "window/window_record.h"

namespace {

constexpr int kItems = 2000;
constexpr int kSpacingX = 150;
constexpr int kSpacingY = 123;

// Program names in no order: a few mixed-case prefixes and a number.
std::vector<std::u16string> Labels() {
  const char16_t* stems[] = {u"navi", u"Map", u"ROUTE", u"gps", u"Player", u"tool"};
  std::vector<std::u16string> labels;
  unsigned seed = 12345;
  for (int i = 0; i < kItems; ++i) {
    seed = seed * 1103515245u + 12345u;
    std::u16string label = stems[(seed >> 16) % 6];
    for (char c : std::to_string((seed >> 8) % 100000)) label += static_cast<char16_t>(c);
    label += i % 2 ? u".exe" : u".EXE";
    labels.push_back(label);
  }
  return labels;
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void Pump() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
}

// A full-screen window holding the browser's list (700 x 400, its scroll bar left out by its
// region), with its image list, colours, font and spacing.
struct Browser {
  HWND host = nullptr;
  HWND list = nullptr;
  HIMAGELIST images = nullptr;
  HFONT font = nullptr;

  Browser() {
    unsetenv("DEVSIM_ROOT");
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = u"BenchHost";
    RegisterClassW(&wc);
    host = CreateWindowExW(0, u"BenchHost", u"", WS_VISIBLE, 0, 0, 800, 480, nullptr, nullptr, nullptr, nullptr);
    list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_SORTASCENDING, 50, 40, 700, 400, host,
                           nullptr, nullptr, nullptr);
    HRGN shown = CreateRectRgn(0, 0, 680, 400);
    SetWindowRgn(list, shown, TRUE);
    DeleteObject(shown);
    images = ImageList_Create(50, 50, 0xFF, 1, 1000);
    for (COLORREF colour : {RGB(240, 200, 40), RGB(40, 80, 200)}) {
      HDC screen = GetDC(nullptr);
      HBITMAP picture = CreateCompatibleBitmap(screen, 50, 50);
      ReleaseDC(nullptr, screen);
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ old = SelectObject(dc, picture);
      RECT r{0, 0, 50, 50};
      HBRUSH brush = CreateSolidBrush(colour);
      FillRect(dc, &r, brush);
      DeleteObject(brush);
      SelectObject(dc, old);
      DeleteDC(dc);
      ImageList_Add(images, picture, nullptr);
      DeleteObject(picture);
    }
    SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, RGB(172, 172, 172));
    SendMessageW(list, LVM_SETTEXTCOLOR, 0, 0);
    SendMessageW(list, LVM_SETBKCOLOR, 0, RGB(172, 172, 172));
    font = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, u"宋体");
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    SendMessageW(list, LVM_SETICONSPACING, 0, MAKELPARAM(kSpacingX, kSpacingY));
    Pump();
  }

  void Fill(const std::vector<std::u16string>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      LVITEMW item{};
      item.mask = LVIF_TEXT | LVIF_IMAGE;
      item.pszText = const_cast<LPWSTR>(labels[i].c_str());
      item.iImage = static_cast<int>(i % 2);
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
  }
};

Browser& browser() {
  static Browser b;
  return b;
}

void BM_SortedInsertionThenPaint(benchmark::State& state) {
  Browser& b = browser();
  const std::vector<std::u16string> labels = Labels();
  for (auto _ : state) {
    SendMessageW(b.list, LVM_DELETEALLITEMS, 0, 0);
    b.Fill(labels);
    UpdateWindow(b.list);
  }
  state.counters["items"] = static_cast<double>(SendMessageW(b.list, LVM_GETITEMCOUNT, 0, 0));
}
BENCHMARK(BM_SortedInsertionThenPaint)->Unit(benchmark::kMillisecond);

// What the list does, done by hand: the labels sorted at once, then the icons and labels in
// view drawn straight onto the window.
void BM_SortThenDrawTheVisibleIcons(benchmark::State& state) {
  Browser& b = browser();
  const std::vector<std::u16string> labels = Labels();
  for (auto _ : state) {
    std::vector<std::u16string> sorted = labels;
    std::sort(sorted.begin(), sorted.end(),
              [](const std::u16string& x, const std::u16string& y) { return ce::controls::CompareTexts(x, y) < 0; });
    HDC dc = GetDC(b.list);
    RECT all{0, 0, 700, 400};
    HBRUSH back = CreateSolidBrush(RGB(172, 172, 172));
    FillRect(dc, &all, back);
    DeleteObject(back);
    HGDIOBJ old = SelectObject(dc, b.font);
    SetBkMode(dc, TRANSPARENT);
    const int columns = 700 / kSpacingX;
    for (int i = 0; i < columns * (400 / kSpacingY + 1); ++i) {
      int x = (i % columns) * kSpacingX, y = (i / columns) * kSpacingY;
      ImageList_Draw(b.images, i % 2, dc, x + (kSpacingX - 50) / 2, y + 2, ILD_NORMAL);
      RECT label{x + 2, y + 54, x + kSpacingX - 2, y + kSpacingY};
      DrawTextW(dc, sorted[static_cast<std::size_t>(i)].c_str(), -1, &label, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    SelectObject(dc, old);
    ReleaseDC(b.list, dc);
    benchmark::DoNotOptimize(sorted.data());
  }
}
BENCHMARK(BM_SortThenDrawTheVisibleIcons)->Unit(benchmark::kMillisecond);

// One scroll by a row of icons and its repaint; the counters say what the repaint covered.
void BM_ScrollOneRowAndRepaint(benchmark::State& state) {
  Browser& b = browser();
  if (SendMessageW(b.list, LVM_GETITEMCOUNT, 0, 0) != kItems) {
    SendMessageW(b.list, LVM_DELETEALLITEMS, 0, 0);
    b.Fill(Labels());
  }
  SendMessageW(b.list, LVM_SCROLL, 0, kSpacingY);
  UpdateWindow(b.list);
  long long painted = 0, scrolls = 0;
  int direction = 1;
  for (auto _ : state) {
    SendMessageW(b.list, LVM_SCROLL, 0, direction * kSpacingY);
    direction = -direction;
    // What the repaint may touch: the invalid part within where the list shows.
    const ce::win::Window* w = ce::win::Find(b.list);
    ce::gdi::Region update = w->update;
    update.Offset(w->rect.left, w->rect.top);
    ce::gdi::Region touched = ce::gdi::Region::Combine(update, ce::win::VisibleArea(*w), RGN_AND);
    for (const RECT& r : touched.rects()) painted += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    ++scrolls;
    UpdateWindow(b.list);
  }
  state.counters["repainted_px"] = static_cast<double>(painted) / static_cast<double>(std::max(1LL, scrolls));
  state.counters["list_px"] = 700.0 * 400.0;
  state.counters["shown_px"] = 680.0 * 400.0;
  state.counters["screen_px"] = 800.0 * 480.0;
}
BENCHMARK(BM_ScrollOneRowAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
