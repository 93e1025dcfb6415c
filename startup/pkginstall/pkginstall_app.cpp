// The updater's application: one modal page, and the program ends when it closes.
#include "classlib/afx.h"
#include "pkginstall_dlg.h"

namespace {

class CPkginstallApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    CPkginstallDlg page;
    m_pMainWnd = &page;
    page.DoModal();
    return FALSE;
  }
};

CPkginstallApp theApp;

}  // namespace
