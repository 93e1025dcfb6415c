#include "shell/serial_port.h"

#include <ce/file.h>
#include <ce/wstr.h>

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
