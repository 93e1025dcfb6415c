/*
 * Reads the hardware's device ID and writes it as hex text for the page. ExtractSerialNumber
 * drives it: QueryDeviceId asks once with room for the head alone to learn the size, asks again
 * for the whole structure and has it formatted; TakeDeviceIdText then widens the text and cuts the
 * serial from it. Each query that succeeds overwrites g_szDeviceIdText, so a returned pointer
 * shows the newest text.
 */
#include "page/device_id.h"

#include <ce/device.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "page/edition_dlg.h"

BYTE g_deviceIdBuffer[DEVICE_ID_BUFFER_BYTES];
char g_szDeviceIdText[DEVICE_ID_TEXT_CHARS];

namespace {

constexpr DWORD kHeadBytes = 20;
// A size below the serial's first byte is taken as a request for this much.
constexpr DWORD kSmallestAsked = 36;
constexpr DWORD kAskedForSmall = 64;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// How many characters of `text` (of length `length`) fit into `room`, less a digit whose
// partner would be cut off.
std::size_t WholeBytes(const char* text, std::size_t length, std::size_t room) {
  if (length <= room) return length;
  std::size_t kept = room;
  // For "AB CD " and room 4 the cut falls between C and D, so 3 characters stay. With room 5 the
  // pair is whole and all 5 stay.
  if (kept > 0 && IsHexDigit(text[kept - 1]) && IsHexDigit(text[kept]) && (kept < 2 || !IsHexDigit(text[kept - 2]))) {
    --kept;
  }
  return kept;
}

}  // namespace

void FormatDeviceIdText(const BYTE* buffer, DWORD returned, char* text, std::size_t capacity) {
  if (capacity == 0) return;
  char piece[32];
  std::snprintf(piece, sizeof piece, "Length = %d\n", static_cast<int>(returned));
  std::string whole = piece;
  for (DWORD i = 0; i < returned; ++i) {
    std::snprintf(piece, sizeof piece, "%.2X ", buffer[i]);
    whole += piece;
    if (whole.size() > capacity) break;  // the rest cannot fit anyway
  }
  const std::size_t kept = WholeBytes(whole.data(), whole.size(), capacity - 1);
  std::memcpy(text, whole.data(), kept);
  text[kept] = '\0';
}

void TakeDeviceIdText(const char* text, WCHAR (&deviceIdText)[260], WCHAR (&serialText)[260]) {
  // With 99 bytes the text has 12 + 3 * 99 = 309 characters. Of the 259 that fit, the last is the
  // first digit of a pair, so 258 are kept.
  const std::size_t length = WholeBytes(text, std::strlen(text), std::size(deviceIdText) - 1);
  for (std::size_t i = 0; i < length; ++i) deviceIdText[i] = static_cast<unsigned char>(text[i]);
  deviceIdText[length] = u'\0';
  serialText[0] = u'\0';
  if (length <= SERIAL_TEXT_START) return;
  std::copy(deviceIdText + SERIAL_TEXT_START, deviceIdText + length + 1, serialText);
}

const char* QueryDeviceId() {
  std::memset(g_deviceIdBuffer, 0xFF, sizeof g_deviceIdBuffer);
  const DWORD head[5] = {kHeadBytes, 0, 0, 0, 0};
  std::memcpy(g_deviceIdBuffer, head, sizeof head);
  DWORD returned = 0;
  if (KernelIoControl(IOCTL_HAL_GET_DEVICEID, nullptr, 0, g_deviceIdBuffer, kHeadBytes, &returned)) {
    std::strcpy(g_szDeviceIdText, "UNKNOW");
    return g_szDeviceIdText;
  }
  // Only this error leads on to the second call, which takes the needed size from the structure's
  // first DWORD.
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return nullptr;
  DWORD size = 0;
  std::memcpy(&size, g_deviceIdBuffer, sizeof size);
  if (size < kSmallestAsked) size = kAskedForSmall;
  // A device that needs more than the buffer holds is asked for the buffer's size.
  size = std::min(size, DEVICE_ID_BUFFER_BYTES);
  if (!KernelIoControl(IOCTL_HAL_GET_DEVICEID, nullptr, 0, g_deviceIdBuffer, size, &returned)) return nullptr;
  // The reported count is capped so that formatting never reads past what was asked for.
  FormatDeviceIdText(g_deviceIdBuffer, std::min(returned, size), g_szDeviceIdText, sizeof g_szDeviceIdText);
  return g_szDeviceIdText;
}

void ExtractSerialNumber(CEditionDlg& page) {
  const char* text = QueryDeviceId();
  if (text == nullptr) {
    page.MessageBox(u"Fail!", u"DEVID TEST", MB_OK);
    return;
  }
  TakeDeviceIdText(text, page.m_szDeviceIdText, page.m_szSerialText);
}
