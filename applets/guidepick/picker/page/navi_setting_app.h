// The program's application object: it runs the picker page modally and ends with it.
#pragma once

#include <classlib/afx.h>

class CNaviSettingApp : public CWinApp {
 public:
  CNaviSettingApp() = default;
  ~CNaviSettingApp() override = default;
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
