// The program's application object: it runs the game's window modally and ends with it.
#pragma once

#include <classlib/afx.h>

class CFiveChessApp : public CWinApp {
 public:
  CFiveChessApp() = default;
  ~CFiveChessApp() override = default;
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};
