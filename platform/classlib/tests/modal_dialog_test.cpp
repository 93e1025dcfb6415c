// DoModal and its loop, driven by messages the dialogs post themselves: the dialog keys as
// the platform handles them, PreTranslateMessage first, a nested dialog with its owner
// disabled and the owner's timer still ticking, and the ways a loop ends.
#include <string>
#include <vector>

#include "classlib/cdialog.h"
#include "window_fixture.h"

namespace classlib_test {
namespace {

constexpr UINT kTemplate = 210;  // a visible popup without controls
constexpr UINT kStart = WM_USER + 10;

// Posts its keys to itself once it runs, then waits for them.
class CKeyedDlg : public CDialog {
 public:
  explicit CKeyedDlg(std::vector<UINT> keys, CWnd* parent = nullptr) : CDialog(kTemplate, parent), keys_(keys) {}
  std::vector<std::string> log;
  bool swallow_enter = false;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    for (UINT key : keys_) PostMessage(WM_KEYDOWN, key, 1);
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    // As a page of the device does: Enter never reaches the dialog manager.
    if (swallow_enter && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) return FALSE;
    return CDialog::PreTranslateMessage(msg);
  }
  void OnOK() override {
    log.push_back("ok");
    CDialog::OnOK();
  }
  void OnCancel() override {
    log.push_back("cancel");
    CDialog::OnCancel();
  }

 protected:
  afx_msg void OnKeyDown(UINT key, UINT, UINT) { log.push_back("key " + std::to_string(key)); }
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<UINT> keys_;
};

BEGIN_MESSAGE_MAP(CKeyedDlg, CDialog)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class ModalDialogTest : public WindowTest {};

TEST_F(ModalDialogTest, EscapeCancelsAndEnterConfirms) {
  CKeyedDlg escape({VK_ESCAPE});
  EXPECT_EQ(escape.DoModal(), IDCANCEL);
  EXPECT_EQ(escape.log, std::vector<std::string>{"cancel"});
  EXPECT_EQ(escape.m_hWnd, nullptr);

  CKeyedDlg enter({VK_RETURN});
  EXPECT_EQ(enter.DoModal(), IDOK);
  EXPECT_EQ(enter.log, std::vector<std::string>{"ok"});
}

TEST_F(ModalDialogTest, PreTranslateMessageComesFirst) {
  CKeyedDlg dialog({VK_RETURN, VK_ESCAPE});
  dialog.swallow_enter = true;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // Enter went on as an ordinary key.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"key 13", "cancel"}));
}

// The owner: opens the nested dialog when it starts, counting its own timer's ticks.
class COwnerDlg : public CDialog {
 public:
  COwnerDlg() : CDialog(kTemplate) {}
  int ticks = 0;
  int ticks_when_nested_opened = -1;
  int nested_result = 0;
  BOOL owner_enabled_while_nested = TRUE;
  BOOL owner_enabled_after = FALSE;
  bool nested_quits = false;
  CDialog* nested = nullptr;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetTimer(1, 5, nullptr);
    PostMessage(kStart);
    return TRUE;
  }

 protected:
  afx_msg LRESULT OnStart(WPARAM, LPARAM);
  afx_msg void OnTimer(UINT) {
    ++ticks;
    // Three ticks under the nested dialog end it.
    if (nested && ticks == ticks_when_nested_opened + 3) {
      owner_enabled_while_nested = IsWindowEnabled();
      if (nested_quits) {
        PostQuitMessage(9);
      } else {
        nested->EndDialog(7);
      }
    }
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerDlg, CDialog)
  ON_MESSAGE(kStart, OnStart)
  ON_WM_TIMER()
END_MESSAGE_MAP()

LRESULT COwnerDlg::OnStart(WPARAM, LPARAM) {
  CDialog inner(kTemplate, this);
  nested = &inner;
  ticks_when_nested_opened = ticks;
  nested_result = inner.DoModal();
  nested = nullptr;
  owner_enabled_after = IsWindowEnabled();
  if (!nested_quits) EndDialog(IDOK);
  return 0;
}

TEST_F(ModalDialogTest, ANestedDialogDisablesItsOwnerWhoseTimerStillTicks) {
  COwnerDlg owner;
  EXPECT_EQ(owner.DoModal(), IDOK);
  EXPECT_EQ(owner.nested_result, 7);
  EXPECT_FALSE(owner.owner_enabled_while_nested);
  EXPECT_TRUE(owner.owner_enabled_after);
  EXPECT_GE(owner.ticks, owner.ticks_when_nested_opened + 3);
}

TEST_F(ModalDialogTest, TheOwnersFocusComesBackWhenTheDialogEnds) {
  CDialog owner;
  ASSERT_TRUE(owner.Create(200));
  HWND second = ::GetDlgItem(owner.m_hWnd, 202);
  ::SetFocus(second);
  CKeyedDlg nested({VK_ESCAPE}, &owner);
  EXPECT_EQ(nested.DoModal(), IDCANCEL);
  EXPECT_EQ(::GetFocus(), second);
  owner.DestroyWindow();
}

TEST_F(ModalDialogTest, AQuitEndsEveryLoopAndGoesOnOutside) {
  COwnerDlg owner;
  owner.nested_quits = true;
  EXPECT_EQ(owner.DoModal(), -1);
  EXPECT_EQ(owner.nested_result, -1);
  EXPECT_EQ(owner.m_hWnd, nullptr);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 9u);
}

// Ends in a handler, in one of the ways a program does.
class CEndingDlg : public CDialog {
 public:
  enum class Way { kDestroyWindow, kEndTwice };
  explicit CEndingDlg(Way way) : CDialog(kTemplate), way_(way) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    PostMessage(kStart);
    return TRUE;
  }

 protected:
  afx_msg LRESULT OnStart(WPARAM, LPARAM) {
    if (way_ == Way::kDestroyWindow) {
      DestroyWindow();
    } else {
      EndDialog(IDOK);
      EndDialog(IDCANCEL);
    }
    Default();
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  Way way_;
};

BEGIN_MESSAGE_MAP(CEndingDlg, CDialog)
  ON_MESSAGE(kStart, OnStart)
END_MESSAGE_MAP()

TEST_F(ModalDialogTest, DestroyingTheDialogOrEndingItTwiceEndsTheLoopSafely) {
  CEndingDlg destroyed(CEndingDlg::Way::kDestroyWindow);
  EXPECT_EQ(destroyed.DoModal(), -1);
  EXPECT_EQ(destroyed.m_hWnd, nullptr);

  CEndingDlg twice(CEndingDlg::Way::kEndTwice);
  EXPECT_EQ(twice.DoModal(), IDCANCEL);
  twice.EndDialog(IDOK);  // after the dialog is gone: nothing happens
  EXPECT_EQ(twice.m_hWnd, nullptr);
}

TEST_F(ModalDialogTest, AMissingTemplateGivesMinusOneAndTheOwnerBack) {
  HWND owner_window = MakeWindow();
  CWnd owner;
  ASSERT_TRUE(owner.Attach(owner_window));
  CDialog missing(999, &owner);
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_TRUE(IsWindowEnabled(owner_window));
  owner.Detach();
}

}  // namespace
}  // namespace classlib_test
