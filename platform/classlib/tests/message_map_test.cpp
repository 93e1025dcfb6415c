// Message maps: the derived class's entry over its base's, the base's where the derived has
// none, commands and notifications by code and id, and what no entry takes to the window's
// own procedure.
#include <string>
#include <vector>

#include "classlib/cwnd.h"
#include "window_fixture.h"

namespace classlib_test {
namespace {

constexpr UINT kPing = WM_USER + 1;
constexpr UINT kFirstCommand = 100;
constexpr UINT kNotifyCode = 7;
constexpr UINT kNotifyingControl = 200;

class CBaseWnd : public CWnd {
 public:
  std::vector<std::string> log;

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point) {
    log.push_back("base down " + std::to_string(point.x) + "," + std::to_string(point.y));
    (void)flags;
  }
  afx_msg void OnTimer(UINT id) { log.push_back("base timer " + std::to_string(id)); }
  afx_msg void OnFirst() { log.push_back("first"); }
  afx_msg void OnChildNotify(NMHDR* header, LRESULT* result) {
    log.push_back("notify from " + std::to_string(header->idFrom));
    *result = 42;
  }
  afx_msg LRESULT OnPing(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w) + l; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_TIMER()
  ON_COMMAND(kFirstCommand, OnFirst)
  ON_NOTIFY(kNotifyCode, kNotifyingControl, OnChildNotify)
  ON_MESSAGE(kPing, OnPing)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point) {
    log.push_back("derived down " + std::to_string(point.x) + "," + std::to_string(point.y) + " flags " +
                  std::to_string(flags));
    // The default procedure sees the message too.
    Default();
  }
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags) {
    log.push_back("key " + std::to_string(key) + " x" + std::to_string(repeat) + " " + std::to_string(flags));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class MessageMapTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    hwnd_ = MakeWindow();
    ASSERT_TRUE(wnd_.SubclassWindow(hwnd_));
    Seen().clear();
  }
  void TearDown() override {
    wnd_.Detach();
    WindowTest::TearDown();
  }

  HWND hwnd_ = nullptr;
  CDerivedWnd wnd_;
};

TEST_F(MessageMapTest, TheDerivedEntryWinsAndTheBaseOneServesWhereTheDerivedHasNone) {
  SendMessageW(hwnd_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 7));
  SendMessageW(hwnd_, WM_TIMER, 5, 0);
  SendMessageW(hwnd_, WM_KEYDOWN, VK_RETURN, 0x001C0001);
  EXPECT_EQ(wnd_.log, (std::vector<std::string>{"derived down -3,7 flags 1", "base timer 5", "key 13 x1 28"}));
  // Only Default passed a handled message on to the window's own procedure.
  EXPECT_EQ(SeenBy(hwnd_), std::vector<UINT>{WM_LBUTTONDOWN});
}

TEST_F(MessageMapTest, CommandsAndNotificationsGoByCodeAndId) {
  SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(kFirstCommand, 0), 0);
  SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(kFirstCommand, 1), 0);  // another code
  SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(kFirstCommand + 1, 0), 0);
  NMHDR from_control{hwnd_, kNotifyingControl, kNotifyCode};
  NMHDR other_code{hwnd_, kNotifyingControl, kNotifyCode + 1};
  NMHDR other_control{hwnd_, kNotifyingControl + 1, kNotifyCode};
  EXPECT_EQ(SendMessageW(hwnd_, WM_NOTIFY, kNotifyingControl, reinterpret_cast<LPARAM>(&from_control)), 42);
  EXPECT_EQ(SendMessageW(hwnd_, WM_NOTIFY, kNotifyingControl, reinterpret_cast<LPARAM>(&other_code)), 0);
  EXPECT_EQ(SendMessageW(hwnd_, WM_NOTIFY, kNotifyingControl + 1, reinterpret_cast<LPARAM>(&other_control)), 0);
  EXPECT_EQ(SendMessageW(hwnd_, kPing, 40, 2), 42);
  EXPECT_EQ(wnd_.log, (std::vector<std::string>{"first", "notify from 200"}));
  // The ones no entry took went to the window's own procedure.
  EXPECT_EQ(SeenBy(hwnd_), (std::vector<UINT>{WM_COMMAND, WM_COMMAND, WM_NOTIFY, WM_NOTIFY}));
}

TEST_F(MessageMapTest, AMessageNoEntryTakesGetsTheDefaultProcedure) {
  // Through the window's own procedure to DefWindowProc, which keeps the text.
  SendMessageW(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"kept"));
  CString text;
  wnd_.GetWindowText(text);
  EXPECT_EQ(text, u"kept");
  // A window held without routing keeps its own procedure: the map sees nothing.
  CDerivedWnd held;
  HWND other = MakeWindow();
  ASSERT_TRUE(held.Attach(other));
  SendMessageW(other, WM_TIMER, 1, 0);
  EXPECT_TRUE(held.log.empty());
  held.Detach();
}

}  // namespace
}  // namespace classlib_test
