// The program's application object: it runs the page modally and ends with it.
#pragma once

#include <classlib/afx.h>

class CEditionApp : public CWinApp {
 public:
  CEditionApp() = default;
  ~CEditionApp() override = default;
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
