// The window API inside one program, without a device server: creation and destruction,
// the order in which the queue hands out messages, timers, keys, window data, and where a
// window's device context may draw.
#include <gtest/gtest.h>

#include <ce/gdi.h>
#include <ce/window.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gdi/screen_target.h"
#include "window/visible_area.h"

namespace {

// One message as RecordingProc got it; the window is kept too, since a single test may watch a
// parent and its child.
struct Seen {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};
// Filled in order of arrival and shared by the tests: SetUp empties it, and a test empties it
// again once its windows exist when creation messages would be in the way.
std::vector<Seen> g_seen;
CREATESTRUCTW g_create{};
// A copy of its own, because the lpszName pointer inside g_create belongs to the caller of
// CreateWindowExW and need not outlast the call.
std::u16string g_create_title;
// What RecordingProc answers to WM_CREATE: 0 lets the window come into being, -1 makes its
// creation fail.
LRESULT g_create_result = 0;

// Notes each message before handling it, so a message sent from inside DefWindowProcW is listed
// after the one that led to it. WM_CREATE is answered here and does not reach the default
// procedure.
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  g_seen.push_back({hwnd, message, wparam, lparam});
  if (message == WM_CREATE) {
    g_create = *reinterpret_cast<CREATESTRUCTW*>(lparam);
    g_create_title = g_create.lpszName ? g_create.lpszName : u"";
    return g_create_result;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Answers WM_USER + 50 with 50, where RecordingProc ends in DefWindowProcW and gives 0, so the
// result of one SendMessageW tells which procedure is installed.
LRESULT CALLBACK OtherProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER + 50) return 50;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

class WindowApiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Cleared before the first window call, so that a value left in the caller's environment
    // cannot change how the tests run.
    unsetenv("DEVSIM_ROOT");
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"Recorder";
    ASSERT_NE(RegisterClassW(&wc), 0);
  }
  // Gone again, so that a repeated run registers it afresh.
  static void TearDownTestSuite() { UnregisterClassW(u"Recorder", nullptr); }
  void SetUp() override {
    g_seen.clear();
    g_create_result = 0;
  }
  // A test may already have destroyed a window listed here; DestroyWindow then just returns FALSE.
  // The queue is emptied without dispatching, so that nothing left in it reaches the next test.
  void TearDown() override {
    for (HWND h : made_) DestroyWindow(h);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  HWND Make(DWORD style, int x, int y, int w, int h, HWND parent = nullptr) {
    // The class was registered as "Recorder"; the lower-case name here works because class names
    // match without regard to case.
    HWND hwnd = CreateWindowExW(0, u"recorder", u"Title", style, x, y, w, h, parent, nullptr, nullptr, nullptr);
    // Only windows without a parent are listed for TearDown: destroying one takes its children
    // with it.
    if (hwnd && !parent) made_.push_back(hwnd);
    return hwnd;
  }
  std::vector<UINT> Messages(HWND hwnd) const {
    std::vector<UINT> out;
    for (const Seen& s : g_seen) {
      if (s.hwnd == hwnd) out.push_back(s.message);
    }
    return out;
  }
  // Rows are 800 pixels long, the screen's width. A pixel holds red in its high byte, the reverse
  // of a COLORREF: RGB(1, 2, 3) is read back as 0x00010203.
  static std::uint32_t Pixel(int x, int y) { return ce::gdi::GetScreen().pixels[y * 800 + x]; }

  std::vector<HWND> made_;
};

TEST_F(WindowApiTest, CreateSendsWmCreateInsideTheCallAndDefaultsToTheFullScreen) {
  HWND h = Make(WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
  ASSERT_NE(h, nullptr);
  ASSERT_FALSE(g_seen.empty());
  // The message is already listed when CreateWindowExW returns, without any message loop having
  // run: it was sent, not posted.
  EXPECT_EQ(g_seen.front().message, WM_CREATE);
  EXPECT_EQ(g_create_title, u"Title");
  EXPECT_EQ(g_create.style & WS_VISIBLE, WS_VISIBLE);
  RECT r;
  ASSERT_TRUE(GetWindowRect(h, &r));
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 800);
  EXPECT_EQ(r.bottom, 480);
  EXPECT_TRUE(IsWindow(h));
  EXPECT_TRUE(IsWindowVisible(h));
  // A null class or title matches any, and the class is found whatever its case; the last of the
  // three lookups fails on the title alone.
  EXPECT_EQ(FindWindowW(u"RECORDER", nullptr), h);
  EXPECT_EQ(FindWindowW(nullptr, u"Title"), h);
  EXPECT_EQ(FindWindowW(u"Recorder", u"Other"), nullptr);

  // A window procedure that answers WM_CREATE with -1 refuses the window, and the caller gets no
  // handle.
  g_create_result = -1;
  EXPECT_EQ(Make(0, 0, 0, 10, 10), nullptr);
  EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
}

TEST_F(WindowApiTest, DestroySendsWmDestroyToTheWindowThenItsChildren) {
  HWND top = Make(WS_VISIBLE, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, top);
  ASSERT_NE(child, nullptr);
  // Leaves out the creation messages, so that the entries checked below start with the
  // destruction.
  g_seen.clear();
  ASSERT_TRUE(DestroyWindow(top));
  // The window is gone already, so TearDown has nothing left to destroy.
  made_.clear();
  ASSERT_GE(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].hwnd, top);
  EXPECT_EQ(g_seen[0].message, WM_DESTROY);
  EXPECT_EQ(g_seen[1].hwnd, child);
  EXPECT_EQ(g_seen[1].message, WM_DESTROY);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  // A handle is dead after the first call: the second fails and says why in the last error.
  EXPECT_FALSE(DestroyWindow(top));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(WindowApiTest, PostedMessagesComeBeforePaintAndTimersComeLast) {
  HWND h = Make(WS_VISIBLE, 0, 0, 50, 50);
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);  // the first paint
  g_seen.clear();
  // The timer is set first and runs out after 1 ms, yet its message must still come after the
  // posted ones and the paint.
  ASSERT_EQ(SetTimer(h, 7, 1, nullptr), 7u);
  InvalidateRect(h, nullptr, FALSE);
  PostMessageW(h, WM_USER + 1, 1, 2);
  PostMessageW(h, WM_USER + 2, 3, 4);
  std::vector<UINT> order;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
    order.push_back(m.message);
    // Dispatching matters for the order: DefWindowProcW answers WM_PAINT with BeginPaint and
    // EndPaint, which empties the update region. Left undispatched, WM_PAINT would be handed out
    // again ahead of the timer.
    DispatchMessageW(&m);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT, WM_TIMER}));
  // The variable still holds the last message taken, the WM_TIMER, whose wParam is the timer's id.
  EXPECT_EQ(m.wParam, 7u);
  KillTimer(h, 7);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowApiTest, PeekHonoursRemovalAndFiltersAndQuitEndsGetMessage) {
  HWND h = Make(0, 0, 0, 10, 10);
  PostMessageW(h, WM_USER + 5, 0, 0);
  // Posted to no window: it lands in the same queue and comes out with a null hwnd.
  PostMessageW(nullptr, WM_USER + 6, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_USER + 5);
  // The filter reaches past WM_USER + 5, which was only looked at and still stands first in the
  // queue.
  ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_USER + 6, WM_USER + 6, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 6);
  EXPECT_EQ(m.hwnd, nullptr);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_USER + 6, WM_USER + 6, PM_REMOVE));
  // Filtered by window this time; the message passed over above is still there.
  ASSERT_TRUE(PeekMessageW(&m, h, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 5);
  PostQuitMessage(9);
  // WM_QUIT is what makes GetMessageW return FALSE; the exit code given to PostQuitMessage arrives
  // in wParam.
  EXPECT_FALSE(GetMessageW(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 9u);
}

TEST_F(WindowApiTest, TranslateMakesCharactersOfKeys) {
  HWND h = Make(0, 0, 0, 10, 10);
  struct Case {
    WPARAM vk;
    WPARAM ch;  // 0: no character
  };
  // Without Shift a letter key gives the small letter, a digit key itself and Return a carriage
  // return; an arrow key has no character, and TranslateMessage then returns FALSE.
  for (Case c : {Case{'D', 'd'}, Case{'7', '7'}, Case{VK_RETURN, '\r'}, Case{VK_UP, 0}}) {
    MSG key{h, WM_KEYDOWN, c.vk, 1, 0, {}};
    EXPECT_EQ(TranslateMessage(&key), c.ch ? TRUE : FALSE);
    MSG m;
    if (c.ch) {
      // The character is posted, not returned, so it has to be fetched from the queue like any
      // other message.
      ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
      EXPECT_EQ(m.message, WM_CHAR);
      EXPECT_EQ(m.wParam, c.ch);
    } else {
      EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE));
    }
  }
}

int g_proc_calls = 0;
HWND g_proc_window = nullptr;
// Counts its calls and keeps the window it was given, so that a test can tell that
// DispatchMessageW called it, and for which timer's window.
void CALLBACK TickProc(HWND hwnd, UINT message, UINT_PTR, DWORD) {
  if (message == WM_TIMER) ++g_proc_calls;
  g_proc_window = hwnd;
}

TEST_F(WindowApiTest, TimerProceduresRunFromDispatchAndStopWhenKilled) {
  HWND h = Make(0, 0, 0, 10, 10);
  g_proc_calls = 0;
  UINT_PTR id = SetTimer(h, 3, 1, TickProc);
  ASSERT_EQ(id, 3u);
  MSG m;
  // Waits until the timer runs out; the procedure has not been called yet, since that is left to
  // DispatchMessageW.
  ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
  ASSERT_EQ(m.message, WM_TIMER);
  DispatchMessageW(&m);
  EXPECT_EQ(g_proc_calls, 1);
  EXPECT_EQ(g_proc_window, h);
  EXPECT_TRUE(KillTimer(h, 3));
  // The first call took the timer off the list, so the second finds none.
  EXPECT_FALSE(KillTimer(h, 3));
  DispatchMessageW(&m);  // a WM_TIMER of a killed timer calls nothing
  EXPECT_EQ(g_proc_calls, 1);

  // Without a window the id passed in is ignored and a fresh one handed out, so two calls with 0
  // give two separate timers.
  UINT_PTR a = SetTimer(nullptr, 0, 1000, TickProc);
  UINT_PTR b = SetTimer(nullptr, 0, 1000, TickProc);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  KillTimer(nullptr, a);
  KillTimer(nullptr, b);
  // The handle names no window, so no timer is set and the result is 0.
  EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x7777), 1, 10, nullptr), 0u);
}

TEST_F(WindowApiTest, WindowDataReadsBackAndTheProcedureRoundTripsThrough32Bits) {
  HWND h = Make(WS_POPUP, 0, 0, 10, 10);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(h, GWL_STYLE)), WS_POPUP);
  LONG ex = GetWindowLongW(h, GWL_EXSTYLE);
  // The window was made without extended styles, so flipping this one bit must leave exactly
  // WS_EX_LAYERED.
  SetWindowLongW(h, GWL_EXSTYLE, ex ^ static_cast<LONG>(WS_EX_LAYERED));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(h, GWL_EXSTYLE)), WS_EX_LAYERED);
  // Showing is ShowWindow's: the style bit alone does not show the window.
  SetWindowLongW(h, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
  EXPECT_FALSE(IsWindowVisible(h));

  LONG old_proc = SetWindowLongW(h, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<LONG_PTR>(OtherProc)));
  (void)old_proc;
  // A full pointer does not fit; the LongPtr form carries it.
  SetWindowLongPtrW(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(OtherProc));
  EXPECT_EQ(SendMessageW(h, WM_USER + 50, 0, 0), 50);
  // The 32-bit read gives a token that stands for OtherProc. It must keep working after the window
  // has gone back to RecordingProc, both for CallWindowProcW and when set again.
  LONG token = GetWindowLongW(h, GWL_WNDPROC);
  SetWindowLongPtrW(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc));
  EXPECT_EQ(SendMessageW(h, WM_USER + 50, 0, 0), 0);
  EXPECT_EQ(CallWindowProcW(reinterpret_cast<WNDPROC>(static_cast<LONG_PTR>(token)), h, WM_USER + 50, 0, 0), 50);
  SetWindowLongW(h, GWL_WNDPROC, token);
  EXPECT_EQ(SendMessageW(h, WM_USER + 50, 0, 0), 50);

  SetWindowLongW(h, GWL_USERDATA, 1234);
  EXPECT_EQ(GetWindowLongW(h, GWL_USERDATA), 1234);
  EXPECT_EQ(GetWindowLongW(h, 0), 0);  // no extra bytes
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

  EXPECT_TRUE(SetWindowTextW(h, u"Renamed"));
  WCHAR text[4];
  // Room for four characters means three and the terminator; the length asked for below is that of
  // the whole title, 7.
  EXPECT_EQ(GetWindowTextW(h, text, 4), 3);
  EXPECT_EQ(std::u16string(text), u"Ren");
  EXPECT_EQ(GetWindowTextLengthW(h), 7);
}

TEST_F(WindowApiTest, ChildrenClipTheirParentAndRegionsGiveThePixelsBack) {
  HWND top = Make(WS_VISIBLE, 0, 0, 200, 200);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 50, 50, 100, 100, top);
  // Fills 200 by 200 from the window's corner, more than the child measures, so what changes on
  // screen is decided by the window's visible area and not by the rectangle.
  auto paint_all = [](HWND h, COLORREF c) {
    HDC dc = GetDC(h);
    RECT r{0, 0, 200, 200};
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
    ReleaseDC(h, dc);
  };
  // The child is painted first: its blue can only last if the parent's red fill afterwards goes
  // around it.
  paint_all(child, RGB(0, 0, 255));
  paint_all(top, RGB(255, 0, 0));
  EXPECT_EQ(Pixel(10, 10), 0x00FF0000u);
  EXPECT_EQ(Pixel(60, 60), 0x000000FFu);  // the parent left its child alone
  EXPECT_EQ(Pixel(160, 60), 0x00FF0000u);

  // With a region the child shows only part of itself; the rest is the parent's to paint.
  HRGN region = CreateRectRgn(0, 0, 50, 100);
  // A region counts from the window's own corner. The child starts at x = 50, so it now shows from
  // 50 up to 100 on screen: 60 lies inside, 120 outside.
  ASSERT_EQ(SetWindowRgn(child, region, TRUE), 1);
  DeleteObject(region);
  paint_all(top, RGB(0, 255, 0));
  EXPECT_EQ(Pixel(60, 60), 0x000000FFu);
  EXPECT_EQ(Pixel(120, 60), 0x0000FF00u);
  paint_all(child, RGB(255, 255, 255));
  EXPECT_EQ(Pixel(120, 60), 0x0000FF00u);  // outside its region the child draws nothing

  // The pen finds the child only where it shows.
  EXPECT_EQ(ce::win::ChildAt(top, 60, 60), child);
  EXPECT_EQ(ce::win::ChildAt(top, 120, 60), top);
  EnableWindow(child, FALSE);
  // A disabled child is passed over, and the point falls to the window beneath it.
  EXPECT_EQ(ce::win::ChildAt(top, 60, 60), top);
}

// Positions, sizes and regions from a skin file may hold any values: none overflows as the
// window or its parent moves, each edge is held to the window range, and the child still
// clips its parent where it shows.
TEST_F(WindowApiTest, PlacesAndRegionsAtTheLimitsOfTheirRange) {
  constexpr int kMin = INT32_MIN, kMax = INT32_MAX;
  HWND top = Make(WS_VISIBLE, 100, 100, 200, 200);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top);
  // Summed from the left edge as given, the right edge would be 100 + 7 + kMin + kMax = 106. A
  // value past 300 shows that the width is added to an edge already held to the range.
  ASSERT_TRUE(MoveWindow(child, kMin + 7, kMin, kMax, kMax, TRUE));
  RECT r{};
  ASSERT_TRUE(GetWindowRect(child, &r));
  EXPECT_EQ(r.left, -(1 << 28));
  EXPECT_EQ(r.top, -(1 << 28));
  EXPECT_GT(r.right, 300);
  // Left and right are given the wrong way round; the region still spans the whole width.
  HRGN region = CreateRectRgn(kMax, 0, kMin, kMax);
  ASSERT_EQ(SetWindowRgn(child, region, TRUE), 1);
  DeleteObject(region);
  // The parent moves 100 to the left and up, which would push the child past the lower limit; its
  // edge stays held there.
  ASSERT_TRUE(MoveWindow(top, 0, 0, 800, 480, TRUE));
  ASSERT_TRUE(GetWindowRect(child, &r));
  EXPECT_EQ(r.left, -(1 << 28));
  // Its region reaches over the whole parent.
  EXPECT_EQ(ce::win::ChildAt(top, 400, 240), child);
  // Both side edges end at the upper limit, so the child has no width left and the point belongs
  // to the parent.
  ASSERT_TRUE(MoveWindow(child, kMax, kMax, kMax, kMax, TRUE));
  ASSERT_TRUE(GetWindowRect(child, &r));
  EXPECT_EQ(r.left, 1 << 28);
  EXPECT_EQ(r.right, 1 << 28);
  EXPECT_EQ(ce::win::ChildAt(top, 400, 240), top);
}

TEST_F(WindowApiTest, PaintingCoversTheUpdateRegionOnlyAndValidates) {
  HWND h = Make(WS_VISIBLE, 300, 300, 100, 100);
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  // In client coordinates: the window stands at (300, 300), so the part covers 310 up to 320 on
  // screen both ways.
  RECT part{10, 10, 20, 20};
  InvalidateRect(h, &part, TRUE);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  EXPECT_EQ(ps.rcPaint.left, 10);
  EXPECT_EQ(ps.rcPaint.bottom, 20);
  // Asks for the whole client area on purpose; the paint DC must cut it to the invalid part, so
  // 315 takes the colour and 330 does not.
  RECT all{0, 0, 100, 100};
  HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
  FillRect(dc, &all, b);
  DeleteObject(b);
  EndPaint(h, &ps);
  EXPECT_EQ(Pixel(315, 315), 0x00010203u);
  EXPECT_NE(Pixel(330, 330), 0x00010203u);
  // BeginPaint emptied the update region, so no further WM_PAINT is due.
  EXPECT_FALSE(PeekMessageW(&m, h, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  // The erase message came with the paint DC.
  std::vector<UINT> seen = Messages(h);
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_ERASEBKGND), seen.end());

  // Moved, a window is painted again where it is.
  MoveWindow(h, 310, 300, 100, 100, TRUE);
  ASSERT_TRUE(PeekMessageW(&m, h, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  ValidateRect(h, nullptr);
  EXPECT_FALSE(PeekMessageW(&m, h, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  EXPECT_EQ(SendMessageW(h, WM_USER, 0, 0), 0);
}

TEST_F(WindowApiTest, AMessageBoxWithoutADeviceIsConfirmed) {
  // Nobody can press a button here, so the call must return at once with IDOK instead of waiting.
  EXPECT_EQ(MessageBoxW(nullptr, u"Fail!", u"", MB_OKCANCEL), IDOK);
}

}  // namespace
