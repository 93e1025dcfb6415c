/*
 * Converts, masks and blends rows of pixels, and scans rows of window owners, in AVX2 blocks of
 * eight or more. Each exported function tests one flag taken from the processor, then either hands
 * the work to its AVX2 counterpart or reports with false or -1 that it did nothing, so that the
 * caller can run its own loop. The counterparts take whole blocks first and finish with a tail
 * that stays inside the row: an overlapping last block, a masked load and store, or a scalar loop.
 * On other architectures the functions only refuse.
 */
#include "gdi/pixel_rows_x86.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ce::gdi::simd {

#if defined(__x86_64__)
namespace {

// Must be tested before any function marked avx2 is entered, since those instructions fault on a
// processor without them. Before its initialiser has run it reads as false, which merely selects
// the plain loops.
const bool kAvx2 = __builtin_cpu_supports("avx2");

// Eight pixels from exactly 24 bytes: the low lane takes pixels 0-3 from bytes 0-11, the high
// lane pixels 4-7 from bytes 12-23 (loaded from byte 8, so nothing past the pixels is read).
__attribute__((target("avx2"))) inline __m256i EightBgr(const std::uint8_t* p, __m256i shuffle) {
  const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
  return _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1), shuffle);
}

__attribute__((target("avx2"))) inline __m256i BgrShuffle() {
  constexpr char Z = static_cast<char>(0x80);  // a zero byte
  // The shuffle picks bytes only within its own 128-bit lane, so the second row of indices counts
  // from the high lane's load at byte 8: pixel 4 starts at byte 12, which is index 4 there.
  return _mm256_setr_epi8(0, 1, 2, Z, 3, 4, 5, Z, 6, 7, 8, Z, 9, 10, 11, Z,  //
                          4, 5, 6, Z, 7, 8, 9, Z, 10, 11, 12, Z, 13, 14, 15, Z);
}

__attribute__((target("avx2"))) void Bgr24ToXrgbAvx2(const std::uint8_t* src, std::uint32_t* out, int n) {
  const __m256i shuffle = BgrShuffle();
  int i = 0;
  for (; i + 32 <= n; i += 32) {
    const std::uint8_t* p = src + 3 * i;
    __m256i a = EightBgr(p, shuffle), b = EightBgr(p + 24, shuffle);
    __m256i c = EightBgr(p + 48, shuffle), d = EightBgr(p + 72, shuffle);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), a);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), b);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 16), c);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 24), d);
  }
  for (; i + 8 <= n; i += 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), EightBgr(src + 3 * i, shuffle));
  }
  // With n = 13 the loop above did pixels 0 to 7 and this block stores 5 to 12. Pixels 5 to 7 are
  // converted again from src, so src must not have been overwritten through out. Rows under eight
  // pixels go to the scalar loop instead.
  if (i < n && n >= 8) {
    // The last few pixels with the eight that end the row; those before them come out the same.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n - 8), EightBgr(src + 3 * (n - 8), shuffle));
    return;
  }
  for (; i < n; ++i) {
    const std::uint8_t* p = src + 3 * i;
    out[i] = p[0] | (p[1] << 8) | (static_cast<std::uint32_t>(p[2]) << 16);
  }
}

__attribute__((target("avx2"))) void CopyXrgbMaskedAvx2(const std::uint8_t* src, std::uint32_t* out, int n) {
  const __m256i keep = _mm256_set1_epi32(0x00FFFFFF);
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i + 32));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_and_si256(a, keep));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), _mm256_and_si256(b, keep));
  }
  for (; i + 8 <= n; i += 8) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_and_si256(a, keep));
  }
  // The same overlapping finish as for 24-bit rows: with n = 20, pixels 0 to 15 are done and this
  // block covers 12 to 19.
  if (i < n && n >= 8) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * (n - 8)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n - 8), _mm256_and_si256(a, keep));
    return;
  }
  for (; i < n; ++i) {
    std::uint32_t v;
    std::memcpy(&v, src + 4 * i, 4);
    out[i] = v & 0x00FFFFFF;
  }
}

// Eight pixels blended; exact, as (x * 0x8081) >> 23 is x / 255 for every 16-bit x.
__attribute__((target("avx2"))) inline __m256i BlendEight(__m256i d, __m256i a, __m256i colour) {
  const __m256i zero = _mm256_setzero_si256();
  // -32639 is 0x8081 as a signed 16-bit value. The high-half multiply shifts right by 16 and the
  // later shift by 7 more, which makes the 23.
  const __m256i full = _mm256_set1_epi16(255), round = _mm256_set1_epi16(127), div = _mm256_set1_epi16(-32639);
  auto half = [&](__m256i dh, __m256i ah, __m256i ch) __attribute__((target("avx2"))) {
    // The sum cannot overflow its unsigned 16 bits: it is at most 255 * 255 + 127 = 65152. For c =
    // 200, a = 128 and d = 100 it is 25600 + 12700 + 127 = 38427, which gives 150.
    __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(ch, ah), _mm256_mullo_epi16(dh, _mm256_sub_epi16(full, ah)));
    x = _mm256_add_epi16(x, round);
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, div), 7);
  };
  // Unpacking and packing both work within 128-bit lanes, so packing the low and high halves again
  // restores the original pixel order.
  const __m256i lo = half(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(colour, zero));
  const __m256i hi = half(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(colour, zero));
  const __m256i blended = _mm256_and_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(0x00FFFFFF));
  // Uncovered pixels stay as they were, top byte and all.
  return _mm256_blendv_epi8(blended, d, _mm256_cmpeq_epi32(a, zero));
}

__attribute__((target("avx2"))) inline void BlendRowAvx2(std::uint8_t* dst, const std::uint8_t* coverage,
                                                         __m256i colour, int n) {
  // Each pixel's coverage in all four of its bytes.
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,  //
                                          4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
  for (int i = 0; i < n; i += 8) {
    const int m = n - i < 8 ? n - i : 8;
    std::uint64_t a8 = 0;
    if (m == 8) {
      std::memcpy(&a8, coverage + i, 8);
    } else {
      // Gathers a short tail byte by byte so that coverage past the row is not read. Coverage k
      // lands in byte k, as the memcpy puts it, and the unused bytes stay zero.
      for (int k = 0; k < m; ++k) a8 |= static_cast<std::uint64_t>(coverage[i + k]) << (8 * k);
    }
    // Most of a line's pixels are left as they are, and the inside of its strokes is solid.
    if (a8 == 0) continue;
    auto* d = reinterpret_cast<int*>(dst + 4 * i);
    // Eight fully covered pixels simply become the colour, so the destination need not be read.
    if (m == 8 && a8 == ~std::uint64_t{0}) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_and_si256(colour, _mm256_set1_epi32(0x00FFFFFF)));
      continue;
    }
    // All eight coverage bytes are copied into both lanes, because the high lane of the shuffle
    // needs bytes 4 to 7 and can only reach its own.
    const __m256i a = _mm256_shuffle_epi8(_mm256_set1_epi64x(static_cast<long long>(a8)), spread);
    if (m == 8) {
      const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), BlendEight(px, a, colour));
      continue;
    }
    // The last few pixels only: the lanes past them are neither read nor written.
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(m), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    // With m = 3, lanes 0 to 2 are on. The masked load gives zero in the others and the masked
    // store leaves their memory alone, so the row may end right at the edge of a buffer.
    _mm256_maskstore_epi32(d, lanes, BlendEight(_mm256_maskload_epi32(d, lanes), a, colour));
  }
}

__attribute__((target("avx2"))) void BlendXrgbAvx2(std::uint8_t* dst, std::ptrdiff_t stride,
                                                   const std::uint8_t* coverage, std::ptrdiff_t coverage_stride,
                                                   std::uint32_t xrgb, int n, int rows) {
  const __m256i colour = _mm256_set1_epi32(static_cast<int>(xrgb));
  for (int r = 0; r < rows; ++r, dst += stride, coverage += coverage_stride) BlendRowAvx2(dst, coverage, colour, n);
}

// Bit i set: owner i of the 16 at o ends the run, differing from the window (flip all ones) or
// equal to it (flip 0).
__attribute__((target("avx2"))) inline unsigned RunEnds(const std::uint32_t* o, __m256i window, unsigned flip) {
  // A set bit first means equal to the window, with the second eight owners in bits 8 to 15.
  // Flipping all sixteen turns that into a mask of the owners that differ.
  const __m256i a = _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(o)), window);
  const __m256i b = _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(o + 8)), window);
  return (static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(a))) |
          static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(b))) << 8) ^
         (flip & 0xFFFFu);
}

__attribute__((target("avx2"))) int SkipOwnersAvx2(const std::uint32_t* o, int x, int end, std::uint32_t window,
                                                   bool ours) {
  const __m256i w = _mm256_set1_epi32(static_cast<int>(window));
  const unsigned flip = ours ? 0xFFFFFFFFu : 0u;
  for (; x + 16 <= end; x += 16) {
    // The lowest set bit is the first owner that ends the run. Counting trailing zeros is
    // undefined for zero, so a block without an end must go on to the next.
    if (const unsigned mask = RunEnds(o + x, w, flip)) return x + __builtin_ctz(mask);
  }
  if (x < end && end >= 16) {
    // The last few owners through the block that ends with them; lanes before x do not count.
    const int base = end - 16;
    // Here x - base is between 1 and 15. With x = 20 and end = 30 the block starts at 14, and the
    // six low bits, for owners 14 to 19, are cleared. Needing end >= 16 keeps the load from
    // starting before the row.
    const unsigned mask = RunEnds(o + base, w, flip) & ~((1u << (x - base)) - 1);
    return mask ? base + __builtin_ctz(mask) : end;
  }
  while (x < end && (o[x] == window) == ours) ++x;
  return x;
}

}  // namespace

bool Bgr24ToXrgb(const std::uint8_t* src, std::uint32_t* out, int n) {
  if (!kAvx2) return false;
  Bgr24ToXrgbAvx2(src, out, n);
  return true;
}

bool CopyXrgbMasked(const std::uint8_t* src, std::uint32_t* out, int n) {
  if (!kAvx2) return false;
  CopyXrgbMaskedAvx2(src, out, n);
  return true;
}

bool BlendXrgb(std::uint8_t* dst, const std::uint8_t* coverage, std::uint32_t xrgb, int n) {
  // With a single row the strides are never used to reach another pixel, so zero will do.
  return BlendXrgbRows(dst, 0, coverage, 0, xrgb, n, 1);
}

bool BlendXrgbRows(std::uint8_t* dst, std::ptrdiff_t stride, const std::uint8_t* coverage,
                   std::ptrdiff_t coverage_stride, std::uint32_t xrgb, int n, int rows) {
  if (!kAvx2) return false;
  BlendXrgbAvx2(dst, stride, coverage, coverage_stride, xrgb, n, rows);
  return true;
}

int SkipOwners(const std::uint32_t* owners, int x, int end, std::uint32_t window, bool ours) {
  // -1 cannot be mistaken for a position so long as x is not negative.
  return kAvx2 ? SkipOwnersAvx2(owners, x, end, window, ours) : -1;
}

#else

// Without x86-64 each function refuses at once, and the caller's plain loops do the work.
bool Bgr24ToXrgb(const std::uint8_t*, std::uint32_t*, int) { return false; }
bool CopyXrgbMasked(const std::uint8_t*, std::uint32_t*, int) { return false; }
bool BlendXrgb(std::uint8_t*, const std::uint8_t*, std::uint32_t, int) { return false; }
bool BlendXrgbRows(std::uint8_t*, std::ptrdiff_t, const std::uint8_t*, std::ptrdiff_t, std::uint32_t, int, int) {
  return false;
}
int SkipOwners(const std::uint32_t*, int, int, std::uint32_t, bool) { return -1; }

#endif

}  // namespace ce::gdi::simd
