// The serial number from the hardware's device ID: the DEVICE_ID structure that
// IOCTL_HAL_GET_DEVICEID fills, written out as "Length = N\n" and "XX " for each byte, of
// which the page shows the hex digits from character 120 on (byte 36 of the structure).
#pragma once

#include <ce/base.h>

#include <cstddef>

class CEditionDlg;

constexpr DWORD DEVICE_ID_BUFFER_BYTES = 1024;
constexpr int DEVICE_ID_TEXT_CHARS = 1024;  // the terminator included
// Where the serial text starts in the device-ID text.
constexpr int SERIAL_TEXT_START = 120;

extern BYTE g_deviceIdBuffer[DEVICE_ID_BUFFER_BYTES];
extern char g_szDeviceIdText[DEVICE_ID_TEXT_CHARS];

// Writes the text of the first `returned` bytes of `buffer` into `text`, terminated within
// `capacity` characters. A text too long for it ends after the last byte whose two digits fit.
void FormatDeviceIdText(const BYTE* buffer, DWORD returned, char* text, std::size_t capacity);

// The page's two buffers from a device-ID text: the text widened, cut after the last whole
// byte that fits, and the serial text, the widened text from SERIAL_TEXT_START on (empty when
// it is no longer).
void TakeDeviceIdText(const char* text, WCHAR (&deviceIdText)[260], WCHAR (&serialText)[260]);

// Asks the hardware for its device ID: g_szDeviceIdText, or "UNKNOW" when the structure has no
// ID bytes; NULL when the hardware refuses.
const char* QueryDeviceId();

// Fills the page's device-ID and serial texts; a refused query shows "Fail!" and changes
// nothing.
void ExtractSerialNumber(CEditionDlg& page);
