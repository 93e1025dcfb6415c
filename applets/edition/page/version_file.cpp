/*
 * Extracts the product and version lines from the text between two markers and puts them on the
 * page with the serial number. ReadEditionFile first checks the byte-order mark, then reopens the
 * file to read it from the start, and ParseVersionFile works on the bytes alone. The serial text
 * must already be in the page, because it is copied here and not fetched.
 */
#include "page/version_file.h"

#include <classlib/cfile.h>

#include <vector>

#include "page/edition_dlg.h"

namespace {

constexpr WCHAR kMarker[] = u"edition";
// The marker's 7 characters and the CR LF behind it.
constexpr int kSkipped = 9;
constexpr int kMostLines = 5;

}  // namespace

bool ParseVersionFile(const BYTE* data, std::size_t size, CString* product, CString* version) {
  if (size < 2 || data[0] != 0xFF || data[1] != 0xFE) return false;
  // An odd last byte is no character; the byte-order mark is character 0.
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  const std::size_t first = units.find(kMarker);
  if (first == std::u16string::npos) return false;
  const std::size_t second = units.find(kMarker, first + 1);
  if (second == std::u16string::npos) return false;
  std::u16string block;
  // The test keeps the unsigned subtraction from wrapping when the markers are close together.
  // With markers at 1 and 14, the block starts at 10 and has 14 - 1 - 9 = 4 characters, such as
  // "AB" and its CR LF.
  if (second > first + kSkipped) block = units.substr(first + kSkipped, second - first - kSkipped);

  std::u16string lines[kMostLines];
  int count = 0;
  while (count < kMostLines && !block.empty()) {
    const std::size_t end = block.find(u"\r\n");
    // Text without a closing CR LF is not taken as a line, so an unfinished last line is dropped.
    if (end == std::u16string::npos) break;
    lines[count++] = block.substr(0, end);
    block.erase(0, end + 2);
  }
  *product = CString(lines[0].data(), static_cast<int>(lines[0].size()));
  *version = CString(lines[1].data(), static_cast<int>(lines[1].size()));
  return true;
}

void ReadEditionFile(CEditionDlg& page) {
  CFile file;
  if (!file.Open(EDITION_FILE_PATH, CFile::modeRead)) return;
  BYTE head[2] = {0, 0};
  const bool unicode = file.Read(head, sizeof head) == sizeof head && head[0] == 0xFF && head[1] == 0xFE;
  file.Close();
  if (!file.Open(EDITION_FILE_PATH, CFile::modeRead)) {
    page.MessageBox(u"Can't open the file:", u" ", MB_OK);
    return;
  }
  std::vector<BYTE> bytes(unicode ? file.GetLength() : 0);
  // The count actually read, not the file length, limits the parsing.
  const std::size_t got = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Close();
  if (!unicode || !ParseVersionFile(bytes.data(), got, &page.m_strProductValue, &page.m_strVersionValue)) return;
  // Reached after a successful parse only; "24 25 " becomes "2425".
  CString serial(page.m_szSerialText);
  serial.Remove(u' ');
  page.m_strSerialValue = serial;
}
