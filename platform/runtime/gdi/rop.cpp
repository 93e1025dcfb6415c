/*
 * Applies raster operations of source, pattern and destination to rows of pixels. DecodeRop takes
 * the eight-bit truth table out of the operation code and finds which of the three inputs affect
 * the result. ApplyRop chooses the unit size and unused bits for the format and passes the row to
 * Run, which has a direct loop for each named table and a slower general path for the rest.
 */
#include "gdi/rop.h"

#include <cstring>

namespace ce::gdi {
namespace {

// Truth tables of the named operations (P = 0xF0, S = 0xCC, D = 0xAA).
constexpr std::uint8_t kSrcCopy = 0xCC;
constexpr std::uint8_t kSrcPaint = 0xEE;
constexpr std::uint8_t kSrcAnd = 0x88;
constexpr std::uint8_t kSrcInvert = 0x66;
constexpr std::uint8_t kMergePaint = 0xBB;
constexpr std::uint8_t kNotSrcCopy = 0x33;
constexpr std::uint8_t kPatCopy = 0xF0;
constexpr std::uint8_t kBlackness = 0x00;
constexpr std::uint8_t kWhiteness = 0xFF;

template <class T>
T Generic(std::uint8_t code, T d, T s, T p) {
  // Bit number 4p + 2s + d of the code is the result for those input bits. Each set bit adds the
  // term that is one just where the inputs match: 0x66 sets bits 1, 2, 5 and 6, which is d ^ s
  // whatever p is.
  T result = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (!(code & (1 << bit))) continue;
    T term = static_cast<T>(((bit & 4) ? p : static_cast<T>(~p)) & ((bit & 2) ? s : static_cast<T>(~s)) &
                            ((bit & 1) ? d : static_cast<T>(~d)));
    result = static_cast<T>(result | term);
  }
  return result;
}

// One unit is a byte for 24-bit rows (the operations are bitwise, so bytes need no pixel
// boundaries), a 16-bit word or a 32-bit word otherwise.
template <class T>
void Run(std::uint8_t code, std::uint8_t* dst8, const std::uint8_t* src8, const std::uint8_t* pat8,
         int units, T unused_bits) {
  T* d = reinterpret_cast<T*>(dst8);
  const T* s = reinterpret_cast<const T*>(src8);
  const T* p = reinterpret_cast<const T*>(pat8);
  // Unused bits are cleared in every result, or an inverting operation would set them.
  const T keep = static_cast<T>(~unused_bits);
  switch (code) {
    case kSrcCopy:
      for (int i = 0; i < units; ++i) d[i] = static_cast<T>(s[i] & keep);
      return;
    case kSrcPaint:
      for (int i = 0; i < units; ++i) d[i] = static_cast<T>((d[i] | s[i]) & keep);
      return;
    case kSrcAnd:
      for (int i = 0; i < units; ++i) d[i] = static_cast<T>(d[i] & s[i] & keep);
      return;
    case kSrcInvert:
      for (int i = 0; i < units; ++i) d[i] = static_cast<T>((d[i] ^ s[i]) & keep);
      return;
    case kMergePaint:
      for (int i = 0; i < units; ++i) d[i] = static_cast<T>((d[i] | static_cast<T>(~s[i])) & keep);
      return;
    case kNotSrcCopy:
      for (int i = 0; i < units; ++i) d[i] = static_cast<T>(~s[i] & keep);
      return;
    case kPatCopy:
      for (int i = 0; i < units; ++i) d[i] = static_cast<T>(p[i] & keep);
      return;
    case kBlackness:
      for (int i = 0; i < units; ++i) d[i] = 0;
      return;
    case kWhiteness:
      for (int i = 0; i < units; ++i) d[i] = keep;
      return;
  }
  for (int i = 0; i < units; ++i) {
    // A missing source or pattern counts as zero, which changes nothing when the code does not
    // depend on it. The named loops above have no such check and need their row present.
    d[i] = static_cast<T>(Generic<T>(code, d[i], s ? s[i] : T{0}, p ? p[i] : T{0}) & keep);
  }
}

}  // namespace

Rop DecodeRop(DWORD rop) {
  Rop r;
  r.code = static_cast<std::uint8_t>((rop >> 16) & 0xFF);
  // An input matters if flipping it changes the table, so the halves where it is 1 and 0 are
  // compared. For 0xCC the source halves are 0x33 and 0x00, so it is used; the pattern halves are
  // both 0x0C, so it is not.
  r.uses_source = ((r.code >> 2) & 0x33) != (r.code & 0x33);
  r.uses_pattern = ((r.code >> 4) & 0x0F) != (r.code & 0x0F);
  r.uses_dest = ((r.code >> 1) & 0x55) != (r.code & 0x55);
  return r;
}

void ApplyRop(const Rop& rop, PixelFormat format, std::uint8_t* dst, const std::uint8_t* src,
              const std::uint8_t* pat, int n) {
  switch (format) {
    case PixelFormat::kBgr24:
      Run<std::uint8_t>(rop.code, dst, src, pat, n * 3, 0);
      return;
    case PixelFormat::kRgb555:
      // 0x8000 is the spare top bit of x1 r5 g5 b5, so whiteness writes 0x7FFF.
      Run<std::uint16_t>(rop.code, dst, src, pat, n, 0x8000);
      return;
    case PixelFormat::kRgb565:
      Run<std::uint16_t>(rop.code, dst, src, pat, n, 0);
      return;
    case PixelFormat::kXrgb32:
      Run<std::uint32_t>(rop.code, dst, src, pat, n, 0xFF000000u);
      return;
  }
}

}  // namespace ce::gdi
