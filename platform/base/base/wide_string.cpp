/*
 * Supplies the wide string functions for 16-bit characters, working on code units without a
 * locale. The copying functions are not told the size of `out`, so the caller must provide room
 * for the terminator too. The lstr functions mostly pass on to the wcs ones; the length and
 * comparison ones among them also take null as an empty string.
 */
#include <ce/wstr.h>

std::size_t wcslen(const WCHAR* text) {
  const WCHAR* p = text;
  while (*p) ++p;
  return static_cast<std::size_t>(p - text);
}

WCHAR* wcscpy(WCHAR* out, const WCHAR* text) {
  WCHAR* p = out;
  while ((*p++ = *text++) != 0) {
  }
  return out;
}

// Fills exactly `count` units: short text is padded with zeros, but text of `count` units or more
// leaves no terminator.
WCHAR* wcsncpy(WCHAR* out, const WCHAR* text, std::size_t count) {
  std::size_t i = 0;
  for (; i < count && text[i]; ++i) out[i] = text[i];
  for (; i < count; ++i) out[i] = 0;
  return out;
}

WCHAR* wcscat(WCHAR* out, const WCHAR* text) {
  wcscpy(out + wcslen(out), text);
  return out;
}

int wcscmp(const WCHAR* a, const WCHAR* b) {
  while (*a && *a == *b) {
    ++a;
    ++b;
  }
  return (*a > *b) - (*a < *b);
}

int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (a[i] != b[i]) return (a[i] > b[i]) - (a[i] < b[i]);
    if (!a[i]) break;
  }
  return 0;
}

// Compares in lower case, which also decides the order: '_' (0x5F) sorts before 'A' (taken as
// 0x61), though wcscmp puts it after.
int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    WCHAR x = towlower(a[i]);
    WCHAR y = towlower(b[i]);
    if (x != y) return (x > y) - (x < y);
    if (!x) break;
  }
  return 0;
}

// The largest size_t as count leaves only a difference or the terminator to end the loop.
int _wcsicmp(const WCHAR* a, const WCHAR* b) { return _wcsnicmp(a, b, static_cast<std::size_t>(-1)); }

const WCHAR* wcschr(const WCHAR* text, WCHAR c) {
  for (;; ++text) {
    // Tested before the end check, so searching for 0 finds the terminator.
    if (*text == c) return text;
    if (!*text) return nullptr;
  }
}
WCHAR* wcschr(WCHAR* text, WCHAR c) {
  return const_cast<WCHAR*>(wcschr(static_cast<const WCHAR*>(text), c));
}

const WCHAR* wcsrchr(const WCHAR* text, WCHAR c) {
  const WCHAR* found = nullptr;
  for (;; ++text) {
    if (*text == c) found = text;
    if (!*text) return found;
  }
}
WCHAR* wcsrchr(WCHAR* text, WCHAR c) {
  return const_cast<WCHAR*>(wcsrchr(static_cast<const WCHAR*>(text), c));
}

const WCHAR* wcsstr(const WCHAR* text, const WCHAR* part) {
  if (!*part) return text;
  for (; *text; ++text) {
    std::size_t i = 0;
    while (part[i] && text[i] == part[i]) ++i;
    if (!part[i]) return text;
  }
  return nullptr;
}
WCHAR* wcsstr(WCHAR* text, const WCHAR* part) {
  return const_cast<WCHAR*>(wcsstr(static_cast<const WCHAR*>(text), part));
}

int lstrlenW(LPCWSTR text) { return text ? static_cast<int>(wcslen(text)) : 0; }

LPWSTR lstrcpyW(LPWSTR out, LPCWSTR text) { return wcscpy(out, text); }

// `count` includes the terminator: 4 copies "hel" from "hello". Unlike wcsncpy, it terminates for
// any positive count and does not pad.
LPWSTR lstrcpynW(LPWSTR out, LPCWSTR text, int count) {
  if (count <= 0) return out;
  int i = 0;
  for (; i < count - 1 && text[i]; ++i) out[i] = text[i];
  out[i] = 0;
  return out;
}

LPWSTR lstrcatW(LPWSTR out, LPCWSTR text) { return wcscat(out, text); }

int lstrcmpW(LPCWSTR a, LPCWSTR b) { return wcscmp(a ? a : u"", b ? b : u""); }

int lstrcmpiW(LPCWSTR a, LPCWSTR b) { return _wcsicmp(a ? a : u"", b ? b : u""); }
