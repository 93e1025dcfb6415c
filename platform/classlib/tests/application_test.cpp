// The application object through the class library's entry: InitInstance, the program's end
// when it returns FALSE, Run with its idle time, and the exit code the platform gives.
#include <string>

#include "classlib/cdialog.h"
#include "classlib/cwinapp.h"
#include "handle_maps.h"
#include "window_fixture.h"

namespace classlib_test {
namespace {

constexpr UINT kTemplate = 210;

class CEscapedDlg : public CDialog {
 public:
  CEscapedDlg() : CDialog(kTemplate) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    return TRUE;
  }
};

// A dialog program: its page runs modally and the program ends with it.
class CDialogApp : public CWinApp {
 public:
  int result = 0;
  BOOL InitInstance() override {
    CEscapedDlg page;
    m_pMainWnd = &page;
    result = page.DoModal();
    return FALSE;
  }
};

// A program with a loop: its main window quits with a code after the first idle time.
class CLoopApp : public CWinApp {
 public:
  CWnd main;
  LONG idle_calls = 0;
  std::size_t temporaries_at_first_idle = 0;
  BOOL InitInstance() override {
    HWND hwnd = CreateWindowExW(0, u"Plain", u"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    main.SubclassWindow(hwnd);
    m_pMainWnd = &main;
    CWnd::FromHandle(CreateWindowExW(0, u"Plain", u"other", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    return TRUE;
  }
  BOOL OnIdle(LONG count) override {
    if (idle_calls++ == 0) {
      temporaries_at_first_idle = afx_detail::WindowMap().TemporaryCount();
      PostQuitMessage(3);
    }
    return CWinApp::OnIdle(count);
  }
};

class ApplicationTest : public WindowTest {};

TEST_F(ApplicationTest, ADialogProgramEndsWithItsPageAndTheLastMessagesCode) {
  CDialogApp app;
  // The exit code is the wParam of the last message the loops took: here the Esc key's.
  EXPECT_EQ(AfxWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(u"args"), SW_SHOWNORMAL), VK_ESCAPE);
  EXPECT_EQ(app.result, IDCANCEL);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(std::u16string(app.m_lpCmdLine), u"args");
  EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleW(nullptr));
}

TEST_F(ApplicationTest, RunPumpsUntilTheQuitWhoseCodeTheProgramReturns) {
  CLoopApp app;
  EXPECT_EQ(AfxWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(u""), SW_SHOWNORMAL), 3);
  EXPECT_EQ(app.temporaries_at_first_idle, 1u);
  EXPECT_GE(app.idle_calls, 1);
  EXPECT_EQ(afx_detail::WindowMap().TemporaryCount(), 0u);
  app.main.DestroyWindow();
}

TEST_F(ApplicationTest, WithoutAnApplicationObjectTheEntryFails) {
  EXPECT_EQ(AfxGetApp(), nullptr);
  EXPECT_EQ(AfxWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(u""), SW_SHOWNORMAL), -1);
}

TEST_F(ApplicationTest, RegistryKeyAndIconsOfTheApplication) {
  CWinApp app(u"Named");
  EXPECT_EQ(std::u16string(app.m_pszAppName), u"Named");
  app.SetRegistryKey(u"Local AppWizard-Generated Applications");
  EXPECT_EQ(std::u16string(app.m_pszRegistryKey), u"Local AppWizard-Generated Applications");
  // The tests' resources have no icons.
  SetLastError(0);
  EXPECT_EQ(app.LoadIcon(128), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
}

}  // namespace
}  // namespace classlib_test
