// A gallery of the platform's controls, one of each kind in one dialog of the class library,
// for the device scenarios in tests/controls/tests. Esc ends it; "gallery: ended RESULT" is its
// last line.
#include "gallery/gallery_dialog.h"
#include "probe/probe_log.h"

namespace {

class CGalleryApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    probe::SetLogName(u"gallery");
    gallery::CGalleryDlg page;
    m_pMainWnd = &page;
    probe::Log(u"ended %d", page.DoModal());
    return FALSE;
  }
};

CGalleryApp theApp;

}  // namespace
