// Processes, events, waits and modules.
#pragma once

#include <ce/base.h>

constexpr DWORD STILL_ACTIVE = 259;

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Events, shared between programs by name.
constexpr DWORD EVENT_PULSE = 1;
constexpr DWORD EVENT_RESET = 2;
constexpr DWORD EVENT_SET = 3;

// A second create of a name that exists gives a handle to the same event (its reset mode and
// state unchanged) with the last error ERROR_ALREADY_EXISTS.
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES security, BOOL manual_reset, BOOL initial_state, LPCWSTR name);
BOOL EventModify(HANDLE event, DWORD function);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
BOOL PulseEvent(HANDLE event);

// Waits on an event or a process, on the device clock. While it waits the program handles
// nothing; what arrives meanwhile waits in its queue.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

// Starting programs.
constexpr ULONG SEE_MASK_NOCLOSEPROCESS = 0x00000040;

struct SHELLEXECUTEINFOW {
  DWORD cbSize;
  ULONG fMask;
  HWND hwnd;
  LPCWSTR lpVerb;
  LPCWSTR lpFile;
  LPCWSTR lpParameters;
  LPCWSTR lpDirectory;
  int nShow;
  HINSTANCE hInstApp;
  LPVOID lpIDList;
  LPCWSTR lpClass;
  HKEY hkeyClass;
  DWORD dwHotKey;
  HANDLE hIcon;
  HANDLE hProcess;
};
using SHELLEXECUTEINFO = SHELLEXECUTEINFOW;
using LPSHELLEXECUTEINFOW = SHELLEXECUTEINFOW*;
using LPSHELLEXECUTEINFO = SHELLEXECUTEINFOW*;

// Runs the program at the device path lpFile (verb "open" or none) with lpParameters as its
// command line. cbSize is the structure's size on the device (60) or here. Fails with
// ERROR_FILE_NOT_FOUND when nothing is at the path and ERROR_BAD_EXE_FORMAT when it is not a
// program. With SEE_MASK_NOCLOSEPROCESS, hProcess receives a handle to wait on.
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);
#define ShellExecuteEx ShellExecuteExW

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exit_code);

// The platform's own modules: "coredll.dll" and "User32.DLL".
// An export's address, cast by the caller to the export's own type (a pointer to a function
// without parameters or result converts to any function pointer without a warning).
using FARPROC = void(WINAPI*)();
HMODULE LoadLibraryW(LPCWSTR name);
FARPROC GetProcAddressW(HMODULE module, LPCWSTR name);
FARPROC GetProcAddressA(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
// NULL gives the program's own module, the instance WinMain receives; a name gives NULL
// (ERROR_MOD_NOT_FOUND): the platform's modules are reached through LoadLibraryW.
HMODULE GetModuleHandleW(LPCWSTR name);
inline HMODULE LoadLibrary(LPCWSTR name) { return LoadLibraryW(name); }
inline FARPROC GetProcAddress(HMODULE module, LPCWSTR name) { return GetProcAddressW(module, name); }
inline FARPROC GetProcAddress(HMODULE module, LPCSTR name) { return GetProcAddressA(module, name); }
