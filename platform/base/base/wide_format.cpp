/*
 * Formats wide text in the manner of printf, with one engine for two destinations. Format walks
 * the format string and takes the arguments; PutNumber and PutText lay out each field; Writer
 * passes the characters to a string or a fixed buffer and drops what exceeds its limit. FormatWide
 * appends to a string, while wvsprintfW fills a local buffer and copies it out. The argument list
 * travels by pointer, so that each helper continues where the last one stopped.
 */
#include "base/wide_format.h"

#include <ce/wstr.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ce {
namespace {

constexpr std::size_t kWsprintfLimit = 1024;  // characters, terminator included

struct Conversion {
  bool left = false;
  bool zero = false;
  bool alternate = false;
  int width = 0;
  // -1 means none was given, which differs from 0: for the value 0, "%d" prints "0" but "%.0d"
  // prints nothing.
  int precision = -1;
  char size = 0;  // 'h', 'l' or 0
};

// Where the characters go: a growing string, or a fixed buffer (wsprintfW's, which needs no
// allocation).
struct ToString {
  std::u16string& out;
  void operator()(WCHAR c) const { out += c; }
};

// The count is held by pointer because Writer keeps its own copy of this object; the caller still
// reads the total afterwards.
struct ToBuffer {
  WCHAR* out;
  std::size_t* count;
  void operator()(WCHAR c) const { out[(*count)++] = c; }
};

template <class Out>
class Writer {
 public:
  Writer(Out out, std::size_t limit) : out_(out), room_(limit) {}
  void Put(WCHAR c) {
    if (room_ == 0) return;
    out_(c);
    --room_;
  }
  // Stops once the room is used up, so a huge width costs no extra loops. Zero or negative `n`
  // writes nothing, which callers rely on when they pass width - 1.
  void Pad(int n, WCHAR c) {
    for (; n > 0 && room_ > 0; --n) Put(c);
  }
  bool Full() const { return room_ == 0; }

 private:
  Out out_;
  std::size_t room_;
};

// Reads a width or precision: digits, or '*' for an int argument.
int ReadCount(const WCHAR*& p, va_list* args) {
  if (*p == u'*') {
    ++p;
    return va_arg(*args, int);
  }
  int n = 0;
  while (*p >= u'0' && *p <= u'9') {
    // Further digits are skipped but no longer added, so the number stays below 1000000 and cannot
    // overflow.
    if (n < 100000) n = n * 10 + (*p - u'0');
    ++p;
  }
  return n;
}

// Lays a number out as spaces, prefix, zeros, digits, spaces. For -42, "%6.3d" has two digits, one
// zero and a sign, so two spaces go first: "  -042". With "%06d" the three missing places become
// zeros behind the sign: "-00042".
template <class W>
void PutNumber(W& w, const Conversion& conv, std::uint64_t magnitude, bool negative, unsigned base,
               bool upper) {
  char digits[24];
  int n = 0;
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  // Digits come out lowest first and are written backwards below. Zero yields none; the default
  // precision of 1 then supplies the "0".
  while (magnitude) {
    digits[n++] = set[magnitude % base];
    magnitude /= base;
  }
  int precision = conv.precision < 0 ? 1 : conv.precision;
  int zeros = precision > n ? precision - n : 0;
  const char* prefix = negative ? "-" : "";
  if (conv.alternate && base == 16 && n > 0) prefix = upper ? "0X" : "0x";
  int prefix_len = static_cast<int>(std::strlen(prefix));
  int body = prefix_len + zeros + n;
  int pad = conv.width > body ? conv.width - body : 0;
  // The 0 flag pads with zeros behind the sign, unless a precision is given.
  if (conv.zero && !conv.left && conv.precision < 0) {
    zeros += pad;
    pad = 0;
  }
  if (!conv.left) w.Pad(pad, u' ');
  for (int i = 0; i < prefix_len; ++i) w.Put(static_cast<WCHAR>(prefix[i]));
  w.Pad(zeros, u'0');
  while (n > 0) w.Put(static_cast<WCHAR>(digits[--n]));
  if (conv.left) w.Pad(pad, u' ');
}

template <class W, class Char>
void PutText(W& w, const Conversion& conv, const Char* text) {
  static constexpr Char kNull[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
  if (!text) text = kNull;
  int n = 0;
  while (text[n] && (conv.precision < 0 || n < conv.precision)) ++n;
  int pad = conv.width > n ? conv.width - n : 0;
  if (!conv.left) w.Pad(pad, conv.zero ? u'0' : u' ');
  // char text widens byte by byte (Latin-1).
  for (int i = 0; i < n; ++i) w.Put(static_cast<WCHAR>(static_cast<std::make_unsigned_t<Char>>(text[i])));
  if (conv.left) w.Pad(pad, u' ');
}

template <class Out>
void Format(Writer<Out>& w, LPCWSTR format, va_list* args) {
  const WCHAR* p = format;
  while (*p && !w.Full()) {
    if (*p != u'%') {
      w.Put(*p++);
      continue;
    }
    ++p;
    Conversion conv;
    // Flags come in any order and may repeat. A leading 0 is taken here, so "%08x" reads as the
    // zero flag and width 8.
    for (;; ++p) {
      if (*p == u'-') conv.left = true;
      else if (*p == u'0') conv.zero = true;
      else if (*p == u'#') conv.alternate = true;
      else break;
    }
    conv.width = ReadCount(p, args);
    // Only a '*' argument can be negative; it means left-aligned, so -5 acts like "%-5".
    if (conv.width < 0) {
      conv.left = true;
      conv.width = -conv.width;
    }
    if (*p == u'.') {
      ++p;
      conv.precision = ReadCount(p, args);
    }
    if (*p == u'h' || *p == u'l') conv.size = static_cast<char>(*p++);
    WCHAR type = *p;
    // The format ended inside a conversion: "50%" writes "50" and stops.
    if (!type) break;
    ++p;
    switch (type) {
      case u'd':
      case u'i': {
        // Held in 64 bits so that the lowest int, -2147483648, can be negated.
        std::int64_t v = va_arg(*args, int);
        if (conv.size == 'h') v = static_cast<short>(v);
        PutNumber(w, conv, v < 0 ? static_cast<std::uint64_t>(-v) : static_cast<std::uint64_t>(v), v < 0,
                  10, false);
        break;
      }
      case u'u':
      case u'x':
      case u'X': {
        std::uint64_t v = va_arg(*args, unsigned int);
        if (conv.size == 'h') v = static_cast<unsigned short>(v);
        PutNumber(w, conv, v, false, type == u'u' ? 10 : 16, type == u'X');
        break;
      }
      case u'c':
      case u'C': {
        int v = va_arg(*args, int);
        // An 'h' or 'l' decides the character width; without one, the lower-case letter means wide
        // and the upper-case one means char. The same rule serves 's' and 'S'.
        bool narrow = conv.size == 'h' || (type == u'C' && conv.size != 'l');
        WCHAR c = narrow ? static_cast<WCHAR>(static_cast<unsigned char>(v)) : static_cast<WCHAR>(v);
        if (!conv.left) w.Pad(conv.width - 1, u' ');
        w.Put(c);
        if (conv.left) w.Pad(conv.width - 1, u' ');
        break;
      }
      case u's':
      case u'S': {
        bool narrow = conv.size == 'h' || (type == u'S' && conv.size != 'l');
        if (narrow) {
          PutText(w, conv, va_arg(*args, const char*));
        } else {
          PutText(w, conv, va_arg(*args, const WCHAR*));
        }
        break;
      }
      default:
        // Unknown conversions, "%%" among them, stand for their own character.
        w.Put(type);
        break;
    }
  }
}

}  // namespace

// `limit` counts only what is added, not what `out` already holds. `format` must not be null:
// Format reads it at once.
void FormatWide(std::u16string& out, std::size_t limit, LPCWSTR format, va_list* args) {
  Writer<ToString> w(ToString{out}, limit);
  Format(w, format, args);
}

}  // namespace ce

int wvsprintfW(LPWSTR out, LPCWSTR format, va_list args) {
  if (!out) return 0;
  // Formatted aside first: the arguments may point into `out` itself.
  WCHAR text[ce::kWsprintfLimit];
  std::size_t count = 0;
  // On some ABIs a va_list parameter is really a pointer, so its address would have the wrong type
  // for Format; a local copy has the right one.
  va_list copy;
  va_copy(copy, args);
  if (format) {
    // One place is held back for the terminator, so at most 1023 characters are written.
    ce::Writer<ce::ToBuffer> w(ce::ToBuffer{text, &count}, ce::kWsprintfLimit - 1);
    ce::Format(w, format, &copy);
  }
  va_end(copy);
  std::memcpy(out, text, count * sizeof(WCHAR));
  out[count] = 0;
  return static_cast<int>(count);
}

int wsprintfW(LPWSTR out, LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  int n = wvsprintfW(out, format, args);
  va_end(args);
  return n;
}
