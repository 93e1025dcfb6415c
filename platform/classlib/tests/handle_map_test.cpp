// Handles and their objects: an object that holds a handle is found again; FromHandle gives
// temporary objects for the rest, which go at idle time without their handles; objects let go
// of windows that are destroyed, whoever destroys them.
#include "classlib/cwinapp.h"
#include "handle_maps.h"
#include "window_fixture.h"

namespace classlib_test {
namespace {

using afx_detail::DcMap;
using afx_detail::GdiMap;
using afx_detail::WindowMap;

class HandleMapTest : public WindowTest {};

TEST_F(HandleMapTest, TemporaryObjectsServeUntilIdleAndLeaveTheirHandlesAlone) {
  CWinApp app;
  HWND hwnd = MakeWindow();
  CWnd* temporary = CWnd::FromHandle(hwnd);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->m_hWnd, hwnd);
  EXPECT_EQ(CWnd::FromHandle(hwnd), temporary);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_NE(CDC::FromHandle(dc), nullptr);
  ASSERT_NE(CBrush::FromHandle(brush), nullptr);
  EXPECT_EQ(WindowMap().TemporaryCount(), 1u);
  EXPECT_EQ(DcMap().TemporaryCount(), 1u);
  EXPECT_EQ(GdiMap().TemporaryCount(), 1u);

  EXPECT_FALSE(app.OnIdle(0));
  EXPECT_EQ(WindowMap().TemporaryCount(), 0u);
  EXPECT_EQ(DcMap().TemporaryCount(), 0u);
  EXPECT_EQ(GdiMap().TemporaryCount(), 0u);
  // The window, the DC and the brush are all still there.
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(HandleMapTest, OneHolderPerHandle) {
  HWND hwnd = MakeWindow();
  CWnd first, second;
  ASSERT_TRUE(first.Attach(hwnd));
  EXPECT_FALSE(second.Attach(hwnd));
  EXPECT_FALSE(first.Attach(MakeWindow()));
  EXPECT_EQ(CWnd::FromHandle(hwnd), &first);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &first);
  EXPECT_EQ(first.Detach(), hwnd);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
  EXPECT_TRUE(IsWindow(hwnd));

  CBrush brush(RGB(9, 9, 9));
  CBrush thief;
  EXPECT_FALSE(thief.Attach(brush.m_hObject));
  EXPECT_EQ(CBrush::FromHandle(brush), &brush);
}

class CDestroyingWnd : public CWnd {
 public:
  int destroys = 0;

 protected:
  afx_msg void OnLButtonUp(UINT, CPoint) {
    DestroyWindow();
    // The window is gone; its default processing still runs, safely.
    Default();
  }
  afx_msg void OnDestroy() {
    ++destroys;
    CWnd::OnDestroy();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDestroyingWnd, CWnd)
  ON_WM_LBUTTONUP()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(HandleMapTest, AnObjectLetsGoOfItsDestroyedWindowWhoeverDestroysIt) {
  // By its own handler, which then goes on.
  CDestroyingWnd self_destroying;
  HWND a = MakeWindow();
  ASSERT_TRUE(self_destroying.SubclassWindow(a));
  SendMessageW(a, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(self_destroying.m_hWnd, nullptr);
  EXPECT_EQ(self_destroying.destroys, 1);
  EXPECT_FALSE(IsWindow(a));
  EXPECT_FALSE(self_destroying.DestroyWindow());

  // Along with its parent, by the platform's call.
  HWND parent = MakeWindow();
  HWND child = MakeWindow(parent);
  CDestroyingWnd routed;
  CWnd held;
  ASSERT_TRUE(routed.SubclassWindow(child));
  ASSERT_TRUE(held.Attach(parent));
  EXPECT_TRUE(held.DestroyWindow());
  EXPECT_EQ(routed.m_hWnd, nullptr);
  EXPECT_EQ(routed.destroys, 1);
  EXPECT_EQ(held.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);

  // An object that goes takes its window along.
  HWND kept;
  {
    CWnd scoped;
    kept = MakeWindow();
    ASSERT_TRUE(scoped.SubclassWindow(kept));
  }
  EXPECT_FALSE(IsWindow(kept));
}

TEST_F(HandleMapTest, DestroyingTheMainWindowEndsTheApplication) {
  CWinApp app;
  CWnd main;
  ASSERT_TRUE(main.SubclassWindow(MakeWindow()));
  app.m_pMainWnd = &main;
  EXPECT_TRUE(main.DestroyWindow());
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 0u);
}

}  // namespace
}  // namespace classlib_test
