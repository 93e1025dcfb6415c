#include "shell/message_table.h"

#include <ce/file.h>
#include <ce/window.h>
#include <ce/wstr.h>

#include "shell/key_input.h"
#include "shell/page_drawing.h"
#include "shell/shell_messages.h"
#include "shell/touch_input.h"

namespace {

constexpr int SHELL_SERIAL_PORT = 4;

// Single bytes to a serial port, for the two port messages of the shell.
void WritePortByte(int port, BYTE value) {
  WCHAR name[16];
  wsprintfW(name, u"COM%d:", port);
  HANDLE handle = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  // The port keeps the driver's own settings; one that does not open gets nothing.
  if (handle == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(handle, &value, 1, &written, nullptr);
  CloseHandle(handle);
}

}  // namespace

const ShellMessage ShellMessageTable[SHELL_MESSAGE_COUNT] = {
    {WM_PAINT, OnPaint},
    {WM_DESTROY, OnDestroy},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_LBUTTONUP, OnLButtonUp},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_KEYDOWN, OnKeyDown},
    {WM_CREATE, OnCreate},
    {WM_PORT_BYTE_AA, OnPortByteAA},
    {WM_PORT_BYTE_55, OnPortByte55},
    {WM_TIMER, OnTimer},
    {WM_SHELL_HOME, OnShellHome},
};

LRESULT CALLBACK ShellWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  for (const ShellMessage& row : ShellMessageTable) {
    if (row.message == message) return row.handler(window, message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT OnDestroy(HWND, UINT, WPARAM, LPARAM) {
  PostQuitMessage(0);
  return 0;
}

LRESULT OnCreate(HWND, UINT, WPARAM, LPARAM) { return 0; }

// The sender lies outside the system; the parameters carry nothing.
LRESULT OnPortByteAA(HWND, UINT, WPARAM, LPARAM) {
  WritePortByte(SHELL_SERIAL_PORT, 0xAA);
  return 0;
}

LRESULT OnPortByte55(HWND, UINT, WPARAM, LPARAM) {
  WritePortByte(SHELL_SERIAL_PORT, 0x55);
  return 0;
}
