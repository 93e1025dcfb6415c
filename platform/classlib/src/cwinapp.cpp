// The application object and the class library's entry.
#include "classlib/cwinapp.h"

namespace {

// Set by the constructor and cleared by the destructor of the object it points to, without owning
// it.
CWinApp* g_app = nullptr;
// What the loops took last when the program has no application object.
MSG g_loose_message{};

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCWSTR app_name) {
  if (app_name) {
    m_strAppName = app_name;
    // Points at the member's copy, so the caller's text need not outlive the call, but changing
    // m_strAppName later can leave this pointer stale.
    m_pszAppName = m_strAppName;
  }
  // The first object made stays the application; a later one doesn't replace it.
  if (!g_app) g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

// The last message taken is WM_QUIT when Run ends, so this is the code given to PostQuitMessage.
int CWinApp::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

// Temporary objects from FromHandle last only until the program is idle, so such pointers must not
// be kept across messages. FALSE tells Run that no more idle work is wanted.
BOOL CWinApp::OnIdle(LONG) {
  CWnd::DeleteTempMap();
  return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
  return CWnd::WalkPreTranslateTree(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, msg);
}

BOOL CWinApp::PumpMessage() {
  MSG msg;
  BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
  // Copied before the quit test so that ExitInstance finds WM_QUIT's wParam, and before
  // PreTranslateMessage, which may alter msg.
  m_msgCur = msg;
  if (!got) return FALSE;
  if (!PreTranslateMessage(&msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return TRUE;
}

int CWinApp::Run() {
  // Without a main window nothing could ever end the loop.
  if (!m_pMainWnd) ::PostQuitMessage(0);
  for (;;) {
    MSG waiting;
    // OnIdle gets 0, 1, 2 and so on until a message is waiting or it returns FALSE; PumpMessage
    // then blocks for the next message. The count starts over at 0 on each round.
    for (LONG count = 0; !::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE);) {
      if (!OnIdle(count++)) break;
    }
    if (!PumpMessage()) return ExitInstance();
  }
}

void CWinApp::SetRegistryKey(LPCWSTR key) {
  m_strRegistryKey = key;
  m_pszRegistryKey = m_strRegistryKey;
}

HICON CWinApp::LoadIcon(UINT id) const { return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id)); }
HICON CWinApp::LoadIcon(LPCWSTR name) const { return ::LoadIconW(AfxGetResourceHandle(), name); }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle() {
  // Falls back to the program's own module while AfxWinMain has not stored an instance yet.
  return g_app && g_app->m_hInstance ? g_app->m_hInstance : GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

MSG* AfxGetCurrentMessage() { return g_app ? &g_app->m_msgCur : &g_loose_message; }

BOOL AfxPumpMessage() {
  if (g_app) return g_app->PumpMessage();
  // Without an application object the same steps run here, and the walk through the parents has no
  // main window to stop at.
  MSG msg;
  BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
  g_loose_message = msg;
  if (!got) return FALSE;
  if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return TRUE;
}

int AfxWinMain(HINSTANCE instance, HINSTANCE, LPWSTR command_line, int show_command) {
  CWinApp* app = AfxGetApp();
  if (!app) {
    OutputDebugStringW(u"AfxWinMain: the program has no application object\r\n");
    return -1;
  }
  app->m_hInstance = instance;
  app->m_lpCmdLine = command_line;
  app->m_nCmdShow = show_command;
  int code;
  if (!app->InitInstance()) {
    // Run is skipped when InitInstance fails, so a main window it had already made is destroyed
    // here, before ExitInstance.
    if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
    code = app->ExitInstance();
  } else {
    code = app->Run();
  }
  CWnd::DeleteTempMap();
  return code;
}
