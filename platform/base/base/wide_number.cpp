#include <ce/wstr.h>

#include <cerrno>
#include <cstdint>

namespace {

bool IsBlank(WCHAR c) { return c == u' ' || (c >= 0x09 && c <= 0x0D); }

int DigitValue(WCHAR c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
  return 99;
}

struct Parsed {
  std::uint64_t magnitude = 0;  // saturates at `limit` + 1
  bool negative = false;
  bool overflow = false;
};

// The common part of wcstol and wcstoul: blanks, sign, base prefix and digits. Magnitudes
// above `limit` set overflow; *end goes behind the last digit, or to the start without one.
Parsed Parse(const WCHAR* text, WCHAR** end, int base, std::uint64_t limit) {
  Parsed r;
  const WCHAR* p = text;
  if (end) *end = const_cast<WCHAR*>(text);
  if (!text || base < 0 || base == 1 || base > 36) return r;
  while (IsBlank(*p)) ++p;
  if (*p == u'-' || *p == u'+') r.negative = (*p++ == u'-');
  if ((base == 0 || base == 16) && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') &&
      DigitValue(p[2]) < 16) {
    p += 2;
    base = 16;
  } else if (base == 0) {
    base = (p[0] == u'0') ? 8 : 10;
  }
  const WCHAR* digits = p;
  for (; DigitValue(*p) < base; ++p) {
    if (!r.overflow) {
      r.magnitude = r.magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(DigitValue(*p));
      if (r.magnitude > limit) r.overflow = true;
    }
  }
  if (p == digits) return Parsed{};
  if (end) *end = const_cast<WCHAR*>(p);
  return r;
}

}  // namespace

LONG wcstol(const WCHAR* text, WCHAR** end, int base) {
  // A negative number may reach one more than a positive one.
  Parsed r = Parse(text, end, base, 0x80000000u);
  if (!r.overflow && !r.negative && r.magnitude == 0x80000000u) r.overflow = true;
  if (r.overflow) {
    errno = ERANGE;
    return r.negative ? INT32_MIN : INT32_MAX;
  }
  return r.negative ? static_cast<LONG>(-static_cast<std::int64_t>(r.magnitude))
                    : static_cast<LONG>(r.magnitude);
}

ULONG wcstoul(const WCHAR* text, WCHAR** end, int base) {
  Parsed r = Parse(text, end, base, 0xFFFFFFFFu);
  if (r.overflow) {
    errno = ERANGE;
    return 0xFFFFFFFFu;
  }
  // As in C, a minus sign negates the value in unsigned arithmetic.
  ULONG value = static_cast<ULONG>(r.magnitude);
  return r.negative ? static_cast<ULONG>(0u - value) : value;
}

int _wtoi(const WCHAR* text) {
  int saved = errno;
  int value = static_cast<int>(wcstol(text, nullptr, 10));
  errno = saved;
  return value;
}
