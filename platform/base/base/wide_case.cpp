/*
 * Maps case one UTF-16 unit at a time with fixed ranges and no locale, so a string keeps its
 * length and can be converted in place. Both directions share the Latin Extended-A pairing; units
 * outside the listed ranges come back unchanged.
 */
#include <ce/wstr.h>

namespace {

// Latin Extended-A pairs an upper-case letter with the next code unit, starting on an even
// unit in two runs and on an odd one in between; U+0130 and U+0131 have no partner.
bool LatinAUpper(WCHAR c) {
  if ((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) ||
      (c >= 0x014A && c <= 0x0177)) {
    // Here the even unit is the capital: 0x0100 pairs with 0x0101.
    return (c & 1) == 0;
  }
  // Here it is the odd one: 0x0139 pairs with 0x013A.
  if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c & 1) == 1;
  return false;
}

bool LatinALower(WCHAR c) { return c > 0x0100 && LatinAUpper(static_cast<WCHAR>(c - 1)); }

}  // namespace

WCHAR towlower(WCHAR c) {
  if (c >= u'A' && c <= u'Z') return static_cast<WCHAR>(c + 0x20);
  if (c < 0x80) return c;
  if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return static_cast<WCHAR>(c + 0x20);
  // The partner lies outside Latin Extended-A, so the neighbour rule cannot find it.
  if (c == 0x0178) return 0x00FF;
  if (LatinAUpper(c)) return static_cast<WCHAR>(c + 1);
  // 0x03A2 is unassigned in Unicode, so it is left out here, as is 0x03C2 in towupper.
  if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return static_cast<WCHAR>(c + 0x20);
  if (c >= 0x0410 && c <= 0x042F) return static_cast<WCHAR>(c + 0x20);
  if (c >= 0x0400 && c <= 0x040F) return static_cast<WCHAR>(c + 0x50);
  if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<WCHAR>(c + 0x20);
  return c;
}

WCHAR towupper(WCHAR c) {
  if (c >= u'a' && c <= u'z') return static_cast<WCHAR>(c - 0x20);
  if (c < 0x80) return c;
  if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return static_cast<WCHAR>(c - 0x20);
  if (c == 0x00FF) return 0x0178;
  if (LatinALower(c)) return static_cast<WCHAR>(c - 1);
  if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return static_cast<WCHAR>(c - 0x20);
  if (c >= 0x0430 && c <= 0x044F) return static_cast<WCHAR>(c - 0x20);
  if (c >= 0x0450 && c <= 0x045F) return static_cast<WCHAR>(c - 0x50);
  if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<WCHAR>(c - 0x20);
  return c;
}

// Overwrites `text`, which must be writable; null is returned as it came.
WCHAR* _wcslwr(WCHAR* text) {
  for (WCHAR* p = text; p && *p; ++p) *p = towlower(*p);
  return text;
}

WCHAR* _wcsupr(WCHAR* text) {
  for (WCHAR* p = text; p && *p; ++p) *p = towupper(*p);
  return text;
}
