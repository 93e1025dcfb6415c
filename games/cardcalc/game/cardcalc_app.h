// The game's application object: it runs the game's dialog modally and ends with it.
#pragma once

#include <classlib/afx.h>

class CCardcalcApp : public CWinApp {
 public:
  CCardcalcApp() = default;
  ~CCardcalcApp() override = default;
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
