#include "swap_red_blue.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

#if defined(__x86_64__)
// The wide steps below write one byte more than the pixels they swap: that byte belongs to the
// next pixel, which the next step or the last loop writes whole. Each returns the pixels done,
// stopping while a whole vector still lies within the row.

// Twenty-one pixels at a time through 64 bytes.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) int SwapRedAndBlue64(const BYTE* from, BYTE* to, int n) {
  alignas(64) static const unsigned char kOrder[64] = {
      2,  1,  0,  5,  4,  3,  8,  7,  6,  11, 10, 9,  14, 13, 12, 17, 16, 15, 20, 19, 18, 23,
      22, 21, 26, 25, 24, 29, 28, 27, 32, 31, 30, 35, 34, 33, 38, 37, 36, 41, 40, 39, 44, 43,
      42, 47, 46, 45, 50, 49, 48, 53, 52, 51, 56, 55, 54, 59, 58, 57, 62, 61, 60, 63};
  const __m512i order = _mm512_load_si512(kOrder);
  int i = 0;
  for (; i + 22 <= n; i += 21) {
    // The zero-masked form with every byte selected: GCC 12 takes the plain one's undefined
    // pass-through for an uninitialized read.
    const __m512i px = _mm512_maskz_permutexvar_epi8(~__mmask64{0}, order, _mm512_loadu_si512(from + 3 * i));
    _mm512_storeu_si512(to + 3 * i, px);
  }
  return i;
}

// Five pixels at a time through 16 bytes.
__attribute__((target("ssse3"))) int SwapRedAndBlue16(const BYTE* from, BYTE* to, int n) {
  const __m128i swap = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
  int i = 0;
  for (; i + 6 <= n; i += 5) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 3 * i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 3 * i), _mm_shuffle_epi8(px, swap));
  }
  return i;
}
#endif

}  // namespace

void SwapRedAndBlue(const BYTE* from, BYTE* to, int n) {
  int i = 0;
#if defined(__x86_64__)
  static const bool kVbmi = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
  static const bool kSsse3 = __builtin_cpu_supports("ssse3");
  if (kVbmi) i = SwapRedAndBlue64(from, to, n);
  if (kSsse3) i += SwapRedAndBlue16(from + 3 * i, to + 3 * i, n - i);
#endif
  for (; i < n; ++i) {
    to[3 * i] = from[3 * i + 2];
    to[3 * i + 1] = from[3 * i + 1];
    to[3 * i + 2] = from[3 * i];
  }
}
