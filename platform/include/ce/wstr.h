// The wide-string helpers of the platform's C library, for WCHAR (char16_t) text.
//
// The names are the platform's. They take char16_t, so they overload the host's wchar_t
// functions of the same name instead of replacing them.
//
// Numbers follow the platform, whose long is 32 bits: wcstol clamps to -2147483648 and
// 2147483647, wcstoul to 4294967295, and _wtoi (base 10) clamps the same way as wcstol. White
// space before a number is U+0009 to U+000D and U+0020; with no digits the result is 0 and
// *end is the start of the text.
//
// Comparisons are by code unit; the case-insensitive ones fold with towlower below.
#pragma once

#include <ce/base.h>

// The host's headers come first, so that their std:: using-declarations see only the host's
// functions and leave these overloads out of namespace std.
#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

int _wtoi(const WCHAR* text);
LONG wcstol(const WCHAR* text, WCHAR** end, int base);
ULONG wcstoul(const WCHAR* text, WCHAR** end, int base);

// Formats like the platform's wsprintfW: at most 1024 characters are written, terminator
// included; returns the number written without the terminator. Conversions: %d %i %u %x %X
// %c %C %s %S with the modifiers h and l (%hs and %S take char text, %s and %ls WCHAR text;
// %hc and %C a char, %c and %lc a WCHAR), the flags - 0 #, a width and a precision.
int wsprintfW(LPWSTR out, LPCWSTR format, ...);
int wvsprintfW(LPWSTR out, LPCWSTR format, va_list args);

// Null counts as the empty text for lstrlenW.
int lstrlenW(LPCWSTR text);
LPWSTR lstrcpyW(LPWSTR out, LPCWSTR text);
// Copies at most count - 1 characters and always terminates (when count is above 0).
LPWSTR lstrcpynW(LPWSTR out, LPCWSTR text, int count);
LPWSTR lstrcatW(LPWSTR out, LPCWSTR text);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);

std::size_t wcslen(const WCHAR* text);
WCHAR* wcscpy(WCHAR* out, const WCHAR* text);
// Pads with terminators up to count, and does not terminate a text of count or more.
WCHAR* wcsncpy(WCHAR* out, const WCHAR* text, std::size_t count);
WCHAR* wcscat(WCHAR* out, const WCHAR* text);
int wcscmp(const WCHAR* a, const WCHAR* b);
int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count);
int _wcsicmp(const WCHAR* a, const WCHAR* b);
int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count);
const WCHAR* wcschr(const WCHAR* text, WCHAR c);
WCHAR* wcschr(WCHAR* text, WCHAR c);
const WCHAR* wcsrchr(const WCHAR* text, WCHAR c);
WCHAR* wcsrchr(WCHAR* text, WCHAR c);
const WCHAR* wcsstr(const WCHAR* text, const WCHAR* part);
WCHAR* wcsstr(WCHAR* text, const WCHAR* part);

// Case mapping of the Latin, Greek and Cyrillic letters; other characters stay as they are.
WCHAR towlower(WCHAR c);
WCHAR towupper(WCHAR c);
WCHAR* _wcslwr(WCHAR* text);
WCHAR* _wcsupr(WCHAR* text);
