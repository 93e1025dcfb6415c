// Dialog data exchange both ways: texts and numbers between members and controls, a control
// bound to its object, and the exchanges that fail.
#include "classlib/cdialog.h"
#include "classlib/data_exchange.h"
#include "window_fixture.h"

namespace classlib_test {
namespace {

constexpr int kTextId = 201, kNumberId = 202, kBoundId = 203, kMissingId = 299;
constexpr UINT kAsk = WM_USER + 5;

// A control's object with a message map of its own.
class CAnswering : public CWnd {
 protected:
  afx_msg LRESULT OnAsk(WPARAM, LPARAM) { return 55; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnswering, CWnd)
  ON_MESSAGE(kAsk, OnAsk)
END_MESSAGE_MAP()

class CDataDlg : public CDialog {
 public:
  CDataDlg() : CDialog(200) {}
  CString m_text = u"first";
  int m_number = -12;
  CAnswering m_bound;
  bool ask_for_missing = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kTextId, m_text);
    DDX_Text(pDX, kNumberId, m_number);
    DDX_Control(pDX, kBoundId, m_bound);
    if (ask_for_missing) DDX_Text(pDX, kMissingId, m_text);
  }
};

class DataExchangeTest : public WindowTest {
 protected:
  CString TextOf(int id) {
    WCHAR buffer[64];
    GetDlgItemTextW(dialog_.m_hWnd, id, buffer, 64);
    return CString(buffer);
  }
  CDataDlg dialog_;
};

TEST_F(DataExchangeTest, InitFillsTheControlsAndSavingReadsThemBack) {
  ASSERT_TRUE(dialog_.Create(200));
  EXPECT_EQ(TextOf(kTextId), u"first");
  EXPECT_EQ(TextOf(kNumberId), u"-12");

  SetDlgItemTextW(dialog_.m_hWnd, kTextId, u"second");
  SetDlgItemTextW(dialog_.m_hWnd, kNumberId, u"  +77 ");
  ASSERT_TRUE(dialog_.UpdateData(TRUE));
  EXPECT_EQ(dialog_.m_text, u"second");
  EXPECT_EQ(dialog_.m_number, 77);

  dialog_.m_text = u"third";
  dialog_.m_number = 2147483647;
  ASSERT_TRUE(dialog_.UpdateData(FALSE));
  EXPECT_EQ(TextOf(kTextId), u"third");
  EXPECT_EQ(TextOf(kNumberId), u"2147483647");
}

TEST_F(DataExchangeTest, TheDialogsFontIsItsTemplatesAtTheScreensResolution) {
  ASSERT_TRUE(dialog_.Create(200));
  CFont* font = dialog_.GetFont();
  ASSERT_NE(font, nullptr);
  LOGFONTW lf{};
  ASSERT_TRUE(font->GetLogFont(&lf));
  // "System" 8: 8 points at 96 pixels per inch are 10.67, a character height of 11.
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_EQ(std::u16string(lf.lfFaceName), u"System");
}

TEST_F(DataExchangeTest, ABoundControlsMessagesGoThroughItsObjectFirst) {
  ASSERT_TRUE(dialog_.Create(200));
  HWND control = GetDlgItem(dialog_.m_hWnd, kBoundId);
  EXPECT_EQ(dialog_.m_bound.m_hWnd, control);
  EXPECT_EQ(CWnd::FromHandlePermanent(control), &dialog_.m_bound);
  EXPECT_EQ(SendMessageW(control, kAsk, 0, 0), 55);
  // The rest still reaches the control's own procedure.
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"own"));
  EXPECT_EQ(TextOf(kBoundId), u"own");
  // Exchanging again leaves the binding as it is.
  EXPECT_TRUE(dialog_.UpdateData(FALSE));
  EXPECT_EQ(dialog_.m_bound.m_hWnd, control);
  // The dialog's end lets the control's object go.
  dialog_.DestroyWindow();
  EXPECT_EQ(dialog_.m_bound.m_hWnd, nullptr);
}

TEST_F(DataExchangeTest, ANumberThatDoesNotParseFailsAndKeepsTheMember) {
  ASSERT_TRUE(dialog_.Create(200));
  const char16_t* bad[] = {u"", u"12a", u"- 3", u"2147483648", u"1 2"};
  for (const char16_t* text : bad) {
    SetDlgItemTextW(dialog_.m_hWnd, kNumberId, text);
    dialog_.m_number = 5;
    SetFocus(dialog_.m_hWnd);
    EXPECT_FALSE(dialog_.UpdateData(TRUE)) << static_cast<int>(text[0]);
    EXPECT_EQ(dialog_.m_number, 5);
    // The focus goes to the control at fault.
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_.m_hWnd, kNumberId));
  }
}

TEST_F(DataExchangeTest, AMissingControlFailsTheExchangeAndTheDialogsStart) {
  dialog_.ask_for_missing = true;
  // Its OnInitDialog fails, so run modally it ends at once.
  EXPECT_EQ(dialog_.DoModal(), -1);
  EXPECT_EQ(dialog_.m_hWnd, nullptr);
}

}  // namespace
}  // namespace classlib_test
