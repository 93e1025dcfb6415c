// CWinApp: the program's one application object, a global of the program. The class
// library's entry runs its InitInstance; when that returns FALSE the program ends, else Run
// pumps messages until the quit. The exit code is ExitInstance's: the wParam of the last
// message the application's loops took (so the code a quit carries).
#pragma once

#include "classlib/cwnd.h"

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(LPCWSTR app_name = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int Run();
  virtual int ExitInstance();
  // Idle work when no message waits (the temporary objects go); TRUE for more of it.
  virtual BOOL OnIdle(LONG count);
  // The walk of CWnd::WalkPreTranslateTree up to the main window.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Takes the next message into m_msgCur and handles it; FALSE for the quit.
  BOOL PumpMessage();

  // Remembers the key's name; the class library stores nothing under it here.
  void SetRegistryKey(LPCWSTR key);
  HICON LoadIcon(UINT id) const;
  HICON LoadIcon(LPCWSTR name) const;

  HINSTANCE m_hInstance = nullptr;
  LPWSTR m_lpCmdLine = nullptr;
  int m_nCmdShow = 0;
  LPCWSTR m_pszAppName = nullptr;
  LPCWSTR m_pszRegistryKey = nullptr;
  // The main window: destroying its window ends the application (a quit with 0).
  CWnd* m_pMainWnd = nullptr;
  MSG m_msgCur{};

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  CString m_strAppName;
  CString m_strRegistryKey;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// Handles the next message as the application's loops do; FALSE for the quit.
BOOL AfxPumpMessage();
// The message the application's loops took last.
MSG* AfxGetCurrentMessage();
// The class library's WinMain.
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR command_line, int show_command);
