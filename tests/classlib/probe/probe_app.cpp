// The class library probe: a dialog application of the class library, run on a booted device
// by the scenarios in tests/classlib/tests. With "--one-window" it only shows one window,
// painted once, and ends: the program start the benchmarks compare a dialog with.
#include "classlib/afx.h"
#include "probe/probe_dialogs.h"
#include "probe/probe_key.h"
#include "probe/probe_log.h"

namespace {

class CProbeApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    probe::SetLogName(u"classlib_probe");
    if (CString(m_lpCmdLine) == u"--one-window") {
      probe::ShowOneWindow();
      return FALSE;
    }
    probe::RegisterProbeKey();
    probe::CProbeDlg page;
    m_pMainWnd = &page;
    probe::Log(u"main returned %d", page.DoModal());
    return FALSE;
  }
  int ExitInstance() override {
    int code = CWinApp::ExitInstance();
    probe::Log(u"exit %d", code);
    return code;
  }
};

CProbeApp theApp;

}  // namespace
