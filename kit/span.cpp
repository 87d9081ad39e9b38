// The renderer's inner loops. Each exists as plain C++ and, on x86-64, as SSE2 and AVX2 (combining),
// SSSE3 (sampling stretched rows) and AVX2 and AVX-512 (sampling turned rows) versions chosen once by what
// the processor has; all give the same pixels. The present's row stores and 16-bit quantising are SSE2.
#include "kit/span.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "kit/platform.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define KIT_X86 1
#else
#define KIT_X86 0
#endif

namespace kit {
namespace {

// x / 255 rounded to nearest, exact for 0 <= x <= 65025.
constexpr uint32_t Div255(uint32_t x) { return ((x + 128) * 257) >> 16; }

void CombineScalar(uint32_t* dst, const uint32_t* src, int n, const Blend& b) {
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i], d = dst[i];
    const uint32_t a = b.useAlpha ? Div255((s >> 24) * static_cast<uint32_t>(b.opacity)) : b.opacity;
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
      const int shift = 16 - 8 * c;  // red, green, blue
      const uint32_t sc = Div255((s >> shift & 0xFF) * static_cast<uint32_t>(b.bright[c]));
      const uint32_t dc = d >> shift & 0xFF;
      const uint32_t oc = b.additive ? std::min<uint32_t>(255, dc + Div255(sc * a)) : Div255(sc * a + dc * (255 - a));
      out |= oc << shift;
    }
    dst[i] = out;
  }
}

#if KIT_X86
bool HasAvx2() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return has;
}

bool HasAvx512() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx2"));
  return has;
}

bool HasSsse3() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));
  return has;
}

// The vector versions work on pixels widened to 16-bit lanes ordered blue, green, red, unused; brightness
// 0 in the unused lane keeps the framebuffer's top byte 0. The templates drop the multiplies a draw does
// not need (no mask, full opacity, full brightness).
template <bool kAdditive, bool kUseAlpha, bool kScaleAlpha, bool kBright>
int CombineSse2(uint32_t* dst, const uint32_t* src, int n, const Blend& b) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(128);
  const __m128i m257 = _mm_set1_epi16(257);
  const __m128i opacity = _mm_set1_epi16(static_cast<short>(b.opacity));
  const short br = static_cast<short>(b.bright[0]), bg = static_cast<short>(b.bright[1]),
              bb = static_cast<short>(b.bright[2]);
  const __m128i bright = _mm_setr_epi16(bb, bg, br, 0, bb, bg, br, 0);
  const __m128i noAlpha = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  auto div255 = [&](__m128i x) { return _mm_mulhi_epu16(_mm_add_epi16(x, half), m257); };
  auto spread = [](__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
    __m128i aLo = opacity, aHi = opacity;
    if constexpr (kUseAlpha) {
      aLo = spread(sLo);
      aHi = spread(sHi);
      if constexpr (kScaleAlpha) {
        aLo = div255(_mm_mullo_epi16(aLo, opacity));
        aHi = div255(_mm_mullo_epi16(aHi, opacity));
      }
    }
    if constexpr (kBright) {
      sLo = div255(_mm_mullo_epi16(sLo, bright));
      sHi = div255(_mm_mullo_epi16(sHi, bright));
    } else {
      sLo = _mm_and_si128(sLo, noAlpha);
      sHi = _mm_and_si128(sHi, noAlpha);
    }
    __m128i oLo, oHi;
    if constexpr (kAdditive) {
      // The pack below saturates at 255, which is the additive clamp.
      oLo = _mm_add_epi16(dLo, div255(_mm_mullo_epi16(sLo, aLo)));
      oHi = _mm_add_epi16(dHi, div255(_mm_mullo_epi16(sHi, aHi)));
    } else {
      oLo = div255(_mm_add_epi16(_mm_mullo_epi16(sLo, aLo), _mm_mullo_epi16(dLo, _mm_sub_epi16(full, aLo))));
      oHi = div255(_mm_add_epi16(_mm_mullo_epi16(sHi, aHi), _mm_mullo_epi16(dHi, _mm_sub_epi16(full, aHi))));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(oLo, oHi));
  }
  return i;
}

template <bool kAdditive, bool kUseAlpha, bool kScaleAlpha, bool kBright>
__attribute__((target("avx2"))) int CombineAvx2(uint32_t* dst, const uint32_t* src, int n, const Blend& b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i half = _mm256_set1_epi16(128);
  const __m256i m257 = _mm256_set1_epi16(257);
  const __m256i opacity = _mm256_set1_epi16(static_cast<short>(b.opacity));
  const short br = static_cast<short>(b.bright[0]), bg = static_cast<short>(b.bright[1]),
              bb = static_cast<short>(b.bright[2]);
  const __m256i bright = _mm256_setr_epi16(bb, bg, br, 0, bb, bg, br, 0, bb, bg, br, 0, bb, bg, br, 0);
  const __m256i noAlpha = _mm256_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0);
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if constexpr (kUseAlpha) {
      // Sprites are mostly transparent surround: eight see-through pixels change nothing, and eight solid
      // ones drawn plainly are a store.
      if (_mm256_testz_si256(s, alphaBits)) continue;
      if constexpr (!kAdditive && !kScaleAlpha && !kBright) {
        if (_mm256_testc_si256(s, alphaBits)) {
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_andnot_si256(alphaBits, s));
          continue;
        }
      }
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    // Unpacking works within each 128-bit half and the pack undoes it the same way, so pixels keep order.
    __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
    const __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
    __m256i aLo = opacity, aHi = opacity;
    if constexpr (kUseAlpha) {
      aLo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLo, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      aHi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHi, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      if constexpr (kScaleAlpha) {
        aLo = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(aLo, opacity), half), m257);
        aHi = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(aHi, opacity), half), m257);
      }
    }
    if constexpr (kBright) {
      sLo = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(sLo, bright), half), m257);
      sHi = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(sHi, bright), half), m257);
    } else {
      sLo = _mm256_and_si256(sLo, noAlpha);
      sHi = _mm256_and_si256(sHi, noAlpha);
    }
    __m256i oLo, oHi;
    if constexpr (kAdditive) {
      oLo = _mm256_add_epi16(dLo, _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(sLo, aLo), half), m257));
      oHi = _mm256_add_epi16(dHi, _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(sHi, aHi), half), m257));
    } else {
      const __m256i tLo = _mm256_add_epi16(_mm256_mullo_epi16(sLo, aLo), _mm256_mullo_epi16(dLo, _mm256_sub_epi16(full, aLo)));
      const __m256i tHi = _mm256_add_epi16(_mm256_mullo_epi16(sHi, aHi), _mm256_mullo_epi16(dHi, _mm256_sub_epi16(full, aHi)));
      oLo = _mm256_mulhi_epu16(_mm256_add_epi16(tLo, half), m257);
      oHi = _mm256_mulhi_epu16(_mm256_add_epi16(tHi, half), m257);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(oLo, oHi));
  }
  return i;
}

template <bool kAdditive, bool kUseAlpha, bool kScaleAlpha, bool kBright>
void CombineVector(uint32_t* dst, const uint32_t* src, int n, const Blend& b) {
  int done = HasAvx2() ? CombineAvx2<kAdditive, kUseAlpha, kScaleAlpha, kBright>(dst, src, n, b) : 0;
  done += CombineSse2<kAdditive, kUseAlpha, kScaleAlpha, kBright>(dst + done, src + done, n - done, b);
  CombineScalar(dst + done, src + done, n - done, b);
}

using CombineFn = void (*)(uint32_t*, const uint32_t*, int, const Blend&);

template <int kIndex>
constexpr CombineFn CombineFor() {
  return CombineVector<(kIndex & 8) != 0, (kIndex & 4) != 0, (kIndex & 2) != 0, (kIndex & 1) != 0>;
}

template <int... kIndexes>
constexpr auto CombineTable(std::integer_sequence<int, kIndexes...>) {
  return std::array<CombineFn, sizeof...(kIndexes)>{CombineFor<kIndexes>()...};
}

constexpr auto kCombine = CombineTable(std::make_integer_sequence<int, 16>{});

__attribute__((target("ssse3"))) void SampleRowSsse3(uint32_t* out, const uint32_t* row, const ColumnPlan& plan) {
  const uint32_t keep = plan.dropAlpha ? 0xFFFFFFu : 0xFFFFFFFFu;
  const int groups = plan.count / 4;
  for (int g = 0; g < groups; ++g) {
    uint32_t* o = out + 4 * g;
    const int base = plan.groupBase[g];
    if (base >= 0) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + base));
      const __m128i order = _mm_load_si128(reinterpret_cast<const __m128i*>(plan.groupShuffle[g]));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_shuffle_epi8(v, order));
    } else {
      const int* c = plan.columns + 4 * g;
      o[0] = row[c[0]] & keep;
      o[1] = row[c[1]] & keep;
      o[2] = row[c[2]] & keep;
      o[3] = row[c[3]] & keep;
    }
  }
  for (int i = groups * 4; i < plan.count; ++i) out[i] = row[plan.columns[i]] & keep;
}

// How many steps from its start every one of n rows (u[r], v[r]) can take and still lie strictly inside
// (-1, w) x (-1, h), where truncating a coordinate gives what truncating it limited to the picture gives
// (toward zero, -0.5 gives 0 as 0 does); -1 when one does not start inside. The margin is far wider than
// what a screen's width of additions can round away, so the bound holds for the sums as added.
int UnlimitedSteps(const double* u, const double* v, int n, double du, double dv, int w, int h) {
  constexpr double kMargin = 1.0 / 1024;
  double steps = kScreenWidth + 4;
  auto bound = [&](double start, double step, int size) {
    const double lo = -1 + kMargin, hi = size - kMargin;
    if (!(start > lo && start < hi)) {
      steps = -1;  // outside already, or not a number
    } else if (step > 0) {
      steps = std::min(steps, (hi - start) / step);
    } else if (step < 0) {
      steps = std::min(steps, (lo - start) / step);
    } else if (step != 0) {
      steps = -1;  // not a number
    }
  };
  for (int r = 0; r < n; ++r) {
    bound(u[r], du, w);
    bound(v[r], dv, h);
  }
  return steps < 0 ? -1 : static_cast<int>(steps) - 1;
}

// The vector samplers step rows side by side, one row in each lane, with the very additions the scalar
// loop makes, the same limits and truncation. Pixels are made four steps at a time; a lane past its row's
// end, or standing in for a row the batch does not have, goes on stepping and its pixels are not stored
// past out's width or used. While every lane is sure to lie inside the picture for the next four steps,
// the limits are left out: they change nothing there.

// One step of four rows (AVX2): the pixel of each lane.
template <bool kLimit>
__attribute__((target("avx2"))) inline __m128i SampleFour(__m256d u, __m256d v, __m256d maxU, __m256d maxV,
                                                          __m128i width, const int* base) {
  if constexpr (kLimit) {
    // max and min keep a coordinate where it lies inside, as the scalar comparisons do.
    const __m256d zero = _mm256_setzero_pd();
    u = _mm256_min_pd(_mm256_max_pd(u, zero), maxU);
    v = _mm256_min_pd(_mm256_max_pd(v, zero), maxV);
  }
  const __m128i tu = _mm256_cvttpd_epi32(u), tv = _mm256_cvttpd_epi32(v);
  return _mm_i32gather_epi32(base, _mm_add_epi32(_mm_mullo_epi32(tv, width), tu), 4);
}

// px[j] holds step i + j of rows first .. first + 3; turned around, each row gets its four pixels in a row.
__attribute__((target("avx2"))) inline void StoreFourRows(const __m128i* px, uint32_t (*out)[kScreenWidth], int first,
                                                          int count, int i) {
  const __m128i t0 = _mm_unpacklo_epi32(px[0], px[1]), t1 = _mm_unpacklo_epi32(px[2], px[3]);
  const __m128i t2 = _mm_unpackhi_epi32(px[0], px[1]), t3 = _mm_unpackhi_epi32(px[2], px[3]);
  const __m128i rows[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1), _mm_unpacklo_epi64(t2, t3),
                           _mm_unpackhi_epi64(t2, t3)};
  for (int r = 0; r < 4 && first + r < count; ++r) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out[first + r] + i), rows[r]);
  }
}

// Eight rows as two vectors of four, stepped together so that neither waits on its own last addition.
template <bool kLimit>
__attribute__((target("avx2"))) inline void StepEightRowsAvx2(__m256d* u, __m256d* v, __m256d stepU, __m256d stepV,
                                                              __m256d maxU, __m256d maxV, __m128i width,
                                                              const int* base, uint32_t (*out)[kScreenWidth],
                                                              int count, int i) {
  __m128i px[2][4];
#pragma GCC unroll 4
  for (int j = 0; j < 4; ++j) {
#pragma GCC unroll 2
    for (int g = 0; g < 2; ++g) {
      px[g][j] = SampleFour<kLimit>(u[g], v[g], maxU, maxV, width, base);
      u[g] = _mm256_add_pd(u[g], stepU);
      v[g] = _mm256_add_pd(v[g], stepV);
    }
  }
  StoreFourRows(px[0], out, 0, count, i);
  StoreFourRows(px[1], out, 4, count, i);
}

// Up to eight rows, from rows[0] into out[0].
__attribute__((target("avx2"))) void SampleEightRowsAvx2(const AffineRow* rows, int count, double du, double dv,
                                                         const uint32_t* pixels, int w, int h,
                                                         uint32_t (*out)[kScreenWidth], int first, int end) {
  alignas(32) double u0[8], v0[8];
  int longest = 0;
  for (int r = 0; r < 8; ++r) {
    const AffineRow& row = rows[r < count ? r : 0];
    u0[r] = row.u;
    v0[r] = row.v;
    longest = std::max(longest, row.n);
  }
  __m256d u[2] = {_mm256_load_pd(u0), _mm256_load_pd(u0 + 4)};
  __m256d v[2] = {_mm256_load_pd(v0), _mm256_load_pd(v0 + 4)};
  const __m256d stepU = _mm256_set1_pd(du), stepV = _mm256_set1_pd(dv);
  const __m256d maxU = _mm256_set1_pd(w - 1), maxV = _mm256_set1_pd(h - 1);
  const __m128i width = _mm_set1_epi32(w);
  const int* base = reinterpret_cast<const int*>(pixels);
  const int inside = UnlimitedSteps(u0, v0, 8, du, dv, w, h);
  end = std::min(end, longest);
  int i = 0;
  for (; i < first - 3; i += 4) {
    for (int g = 0; g < 2; ++g) {
      for (int j = 0; j < 4; ++j) {
        u[g] = _mm256_add_pd(u[g], stepU);
        v[g] = _mm256_add_pd(v[g], stepV);
      }
    }
  }
  for (; i < end && i + 3 <= inside; i += 4) {
    StepEightRowsAvx2<false>(u, v, stepU, stepV, maxU, maxV, width, base, out, count, i);
  }
  for (; i < end; i += 4) StepEightRowsAvx2<true>(u, v, stepU, stepV, maxU, maxV, width, base, out, count, i);
}

__attribute__((target("avx2"))) void SampleAffineRowsAvx2(const AffineRow* rows, int count, double du, double dv,
                                                          const uint32_t* pixels, int w, int h,
                                                          uint32_t (*out)[kScreenWidth], int first, int end) {
  for (int r = 0; r < count; r += 8) {
    SampleEightRowsAvx2(rows + r, count - r, du, dv, pixels, w, h, out + r, first, end);
  }
}

// One step of eight rows (512-bit lanes). The masked forms with every lane set are the plain operations.
template <bool kLimit>
__attribute__((target("avx512f,avx2"))) inline __m256i SampleEight(__m512d u, __m512d v, __m512d maxU, __m512d maxV,
                                                                   __m256i width, const int* base) {
  if constexpr (kLimit) {
    const __m512d zero = _mm512_setzero_pd();
    u = _mm512_maskz_min_pd(0xFF, _mm512_maskz_max_pd(0xFF, u, zero), maxU);
    v = _mm512_maskz_min_pd(0xFF, _mm512_maskz_max_pd(0xFF, v, zero), maxV);
  }
  const __m256i tu = _mm512_maskz_cvttpd_epi32(0xFF, u), tv = _mm512_maskz_cvttpd_epi32(0xFF, v);
  return _mm256_i32gather_epi32(base, _mm256_add_epi32(_mm256_mullo_epi32(tv, width), tu), 4);
}

// px[j] holds step i + j of rows first .. first + 7, row first + r in lane r. Each unpack works within a
// 128-bit half, so the low halves end with rows first .. first + 3 and the high halves with the four after.
__attribute__((target("avx512f,avx2"))) inline void StoreEightRows(const __m256i* px, uint32_t (*out)[kScreenWidth],
                                                                   int first, int count, int i) {
  const __m256i t0 = _mm256_unpacklo_epi32(px[0], px[1]), t1 = _mm256_unpacklo_epi32(px[2], px[3]);
  const __m256i t2 = _mm256_unpackhi_epi32(px[0], px[1]), t3 = _mm256_unpackhi_epi32(px[2], px[3]);
  const __m256i rows[4] = {_mm256_unpacklo_epi64(t0, t1), _mm256_unpackhi_epi64(t0, t1), _mm256_unpacklo_epi64(t2, t3),
                           _mm256_unpackhi_epi64(t2, t3)};
  for (int r = 0; r < 4; ++r) {
    if (first + r < count) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out[first + r] + i), _mm256_castsi256_si128(rows[r]));
    }
    if (first + 4 + r < count) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out[first + 4 + r] + i), _mm256_extracti128_si256(rows[r], 1));
    }
  }
}

// Sixteen rows as two vectors of eight.
template <bool kLimit>
__attribute__((target("avx512f,avx2"))) inline void StepSixteenRows(__m512d* u, __m512d* v, __m512d stepU,
                                                                    __m512d stepV, __m512d maxU, __m512d maxV,
                                                                    __m256i width, const int* base,
                                                                    uint32_t (*out)[kScreenWidth], int count, int i) {
  __m256i px[2][4];
#pragma GCC unroll 4
  for (int j = 0; j < 4; ++j) {
#pragma GCC unroll 2
    for (int g = 0; g < 2; ++g) {
      px[g][j] = SampleEight<kLimit>(u[g], v[g], maxU, maxV, width, base);
      u[g] = _mm512_add_pd(u[g], stepU);
      v[g] = _mm512_add_pd(v[g], stepV);
    }
  }
  StoreEightRows(px[0], out, 0, count, i);
  StoreEightRows(px[1], out, 8, count, i);
}

static_assert(kAffineBatch == 16, "the 512-bit sampler steps sixteen rows");

__attribute__((target("avx512f,avx2"))) void SampleAffineRowsAvx512(const AffineRow* rows, int count, double du,
                                                                    double dv, const uint32_t* pixels, int w, int h,
                                                                    uint32_t (*out)[kScreenWidth], int first,
                                                                    int end) {
  alignas(64) double u0[kAffineBatch], v0[kAffineBatch];
  int longest = 0;
  for (int r = 0; r < kAffineBatch; ++r) {
    const AffineRow& row = rows[r < count ? r : 0];
    u0[r] = row.u;
    v0[r] = row.v;
    longest = std::max(longest, row.n);
  }
  __m512d u[2] = {_mm512_load_pd(u0), _mm512_load_pd(u0 + 8)};
  __m512d v[2] = {_mm512_load_pd(v0), _mm512_load_pd(v0 + 8)};
  const __m512d stepU = _mm512_set1_pd(du), stepV = _mm512_set1_pd(dv);
  const __m512d maxU = _mm512_set1_pd(w - 1), maxV = _mm512_set1_pd(h - 1);
  const __m256i width = _mm256_set1_epi32(w);
  const int* base = reinterpret_cast<const int*>(pixels);
  const int inside = UnlimitedSteps(u0, v0, kAffineBatch, du, dv, w, h);
  end = std::min(end, longest);
  int i = 0;
  // Up to first the steps are only taken, four at a time while a whole four lies before it.
  for (; i < first - 3; i += 4) {
    for (int g = 0; g < 2; ++g) {
      for (int j = 0; j < 4; ++j) {
        u[g] = _mm512_add_pd(u[g], stepU);
        v[g] = _mm512_add_pd(v[g], stepV);
      }
    }
  }
  for (; i < end && i + 3 <= inside; i += 4) {
    StepSixteenRows<false>(u, v, stepU, stepV, maxU, maxV, width, base, out, count, i);
  }
  for (; i < end; i += 4) StepSixteenRows<true>(u, v, stepU, stepV, maxU, maxV, width, base, out, count, i);
}

__attribute__((target("avx2"))) int AddAvx2(uint32_t* dst, const uint32_t* src, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if (_mm256_testz_si256(s, s)) continue;  // nothing to add: the dark surround of a glow
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_adds_epu8(d, s));
  }
  return i;
}

int AddSse2(uint32_t* dst, const uint32_t* src, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, s));
  }
  return i;
}

// The negative in 16-bit lanes: c * (255 - d) is at most 65025, so it and the rounding fit; the unused
// lane's tint of 0 keeps the framebuffer's top byte 0.
int NegativeSse2(uint32_t* dst, int n, const int tint[3]) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(128);
  const __m128i m257 = _mm_set1_epi16(257);
  const short r = static_cast<short>(tint[0]), g = static_cast<short>(tint[1]), b = static_cast<short>(tint[2]);
  const __m128i colour = _mm_setr_epi16(b, g, r, 0, b, g, r, 0);
  auto negate = [&](__m128i d) {
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(colour, _mm_sub_epi16(full, d)), half), m257);
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = negate(_mm_unpacklo_epi8(d, zero)), hi = negate(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  return i;
}

__attribute__((target("avx2"))) int NegativeAvx2(uint32_t* dst, int n, const int tint[3]) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i half = _mm256_set1_epi16(128);
  const __m256i m257 = _mm256_set1_epi16(257);
  const short r = static_cast<short>(tint[0]), g = static_cast<short>(tint[1]), b = static_cast<short>(tint[2]);
  const __m256i colour = _mm256_setr_epi16(b, g, r, 0, b, g, r, 0, b, g, r, 0, b, g, r, 0);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    // Unpacking and packing both work within each 128-bit half, so pixels keep their order.
    const __m256i tLo = _mm256_mullo_epi16(colour, _mm256_sub_epi16(full, _mm256_unpacklo_epi8(d, zero)));
    const __m256i tHi = _mm256_mullo_epi16(colour, _mm256_sub_epi16(full, _mm256_unpackhi_epi8(d, zero)));
    const __m256i lo = _mm256_mulhi_epu16(_mm256_add_epi16(tLo, half), m257);
    const __m256i hi = _mm256_mulhi_epu16(_mm256_add_epi16(tHi, half), m257);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
  }
  return i;
}
#endif

void SampleAffineRowScalar(const AffineRow& row, double du, double dv, const uint32_t* pixels, int w, int h,
                           uint32_t* out, int first, int end) {
  const double maxU = w - 1, maxV = h - 1;
  double u = row.u, v = row.v;
  end = std::min(end, row.n);
  for (int i = 0; i < end; ++i, u += du, v += dv) {
    if (i < first) continue;
    const int tu = static_cast<int>(u < 0 ? 0 : (u > maxU ? maxU : u));
    const int tv = static_cast<int>(v < 0 ? 0 : (v > maxV ? maxV : v));
    out[i] = pixels[static_cast<size_t>(tv) * w + tu];
  }
}

}  // namespace

void AddSpan(uint32_t* dst, const uint32_t* src, int n) {
  int done = 0;
#if KIT_X86
  if (HasAvx2()) done = AddAvx2(dst, src, n);
  done += AddSse2(dst + done, src + done, n - done);
#endif
  for (int i = done; i < n; ++i) {
    const uint32_t s = src[i], d = dst[i];
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      out |= std::min<uint32_t>(255, (d >> shift & 0xFF) + (s >> shift & 0xFF)) << shift;
    }
    dst[i] = out;
  }
}

void BlendSpan(uint32_t* dst, const uint32_t* src, int n, const Blend& b) {
  if (b.premultiplied) {
    AddSpan(dst, src, n);
    return;
  }
  if (b.plainCopy) {
    for (int i = 0; i < n; ++i) dst[i] = src[i] & 0xFFFFFF;
    return;
  }
#if KIT_X86
  const bool bright = b.bright[0] != 255 || b.bright[1] != 255 || b.bright[2] != 255;
  const int index = (b.additive ? 8 : 0) | (b.useAlpha ? 4 : 0) | (b.useAlpha && b.opacity != 255 ? 2 : 0) |
                    (bright ? 1 : 0);
  kCombine[index](dst, src, n, b);
#else
  CombineScalar(dst, src, n, b);
#endif
}

void NegativeSpanScalar(uint32_t* dst, int n, const int tint[3]) {
  for (int i = 0; i < n; ++i) {
    const uint32_t d = dst[i];
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
      const int shift = 16 - 8 * c;  // red, green, blue
      out |= Div255(static_cast<uint32_t>(tint[c]) * (255 - (d >> shift & 0xFF))) << shift;
    }
    dst[i] = out;
  }
}

void NegativeSpan(uint32_t* dst, int n, const int tint[3]) {
  int done = 0;
#if KIT_X86
  if (HasAvx2()) done = NegativeAvx2(dst, n, tint);
  done += NegativeSse2(dst + done, n - done, tint);
#endif
  NegativeSpanScalar(dst + done, n - done, tint);
}

void PlanGroups(ColumnPlan* plan, int sourceWidth, bool dropAlpha) {
  plan->dropAlpha = dropAlpha;
  for (int g = 0; g < plan->count / 4; ++g) {
    const int* c = plan->columns + 4 * g;
    const int lo = std::min({c[0], c[1], c[2], c[3]}), hi = std::max({c[0], c[1], c[2], c[3]});
    // The four source pixels are loaded together, so they must all lie inside the row.
    const int base = std::min(lo, sourceWidth - 4);
    if (base < 0 || hi - base > 3) {
      plan->groupBase[g] = -1;
      continue;
    }
    plan->groupBase[g] = base;
    for (int j = 0; j < 4; ++j) {
      for (int k = 0; k < 4; ++k) {
        const bool dropped = dropAlpha && k == 3;
        plan->groupShuffle[g][4 * j + k] = dropped ? 0x80 : static_cast<uint8_t>(4 * (c[j] - base) + k);
      }
    }
  }
}

void SampleRow(uint32_t* out, const uint32_t* sourceRow, const ColumnPlan& plan) {
#if KIT_X86
  if (HasSsse3()) {
    SampleRowSsse3(out, sourceRow, plan);
    return;
  }
#endif
  const uint32_t keep = plan.dropAlpha ? 0xFFFFFFu : 0xFFFFFFFFu;
  for (int i = 0; i < plan.count; ++i) out[i] = sourceRow[plan.columns[i]] & keep;
}

namespace {

#if KIT_X86
// QuantizeRgb565's masks and shifts, on four pixels at once.
__m128i Quantise4(__m128i c) {
  const __m128i keep = _mm_set1_epi32(0xF8FCF8), low5 = _mm_set1_epi32(0x070007),
                low6 = _mm_set1_epi32(0x000300);
  return _mm_or_si128(_mm_and_si128(c, keep), _mm_or_si128(_mm_and_si128(_mm_srli_epi32(c, 5), low5),
                                                           _mm_and_si128(_mm_srli_epi32(c, 6), low6)));
}
#endif

template <bool kQuantise>
void Stream(uint32_t* dst, const uint32_t* src, int n) {
  int i = 0;
#if KIT_X86
  // Up to the first 16-byte boundary one by one (pixels are 4-byte aligned), then four at a time.
  for (; i < n && (reinterpret_cast<uintptr_t>(dst + i) & 15) != 0; ++i)
    dst[i] = kQuantise ? QuantizeRgb565(src[i]) : src[i];
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), kQuantise ? Quantise4(v) : v);
  }
#endif
  for (; i < n; ++i) dst[i] = kQuantise ? QuantizeRgb565(src[i]) : src[i];
}

}  // namespace

void StreamPixels(uint32_t* dst, const uint32_t* src, int n) { Stream<false>(dst, src, n); }

void StreamQuantisedPixels(uint32_t* dst, const uint32_t* src, int n) { Stream<true>(dst, src, n); }

void QuantiseRow(uint32_t* out, const uint32_t* row, int n) {
  int i = 0;
#if KIT_X86
  for (; i + 4 <= n; i += 4) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Quantise4(c));
  }
#endif
  for (; i < n; ++i) out[i] = QuantizeRgb565(row[i]);
}

void EndStreaming() {
#if KIT_X86
  _mm_sfence();
#endif
}

void SampleAffineRows(const AffineRow* rows, int count, double du, double dv, const uint32_t* pixels, int w, int h,
                      uint32_t (*out)[kScreenWidth], int first, int end) {
  count = std::clamp(count, 0, kAffineBatch);
  first = std::max(first, 0);
#if KIT_X86
  // Rows are at most a screen wide, so the four-pixel steps stay inside out.
  if (count > 0 && HasAvx512()) {
    SampleAffineRowsAvx512(rows, count, du, dv, pixels, w, h, out, first, end);
    return;
  }
  if (count > 0 && HasAvx2()) {
    SampleAffineRowsAvx2(rows, count, du, dv, pixels, w, h, out, first, end);
    return;
  }
#endif
  for (int r = 0; r < count; ++r) SampleAffineRowScalar(rows[r], du, dv, pixels, w, h, out[r], first, end);
}

void SampleAffineRowsScalar(const AffineRow* rows, int count, double du, double dv, const uint32_t* pixels, int w,
                            int h, uint32_t (*out)[kScreenWidth], int first, int end) {
  count = std::clamp(count, 0, kAffineBatch);
  for (int r = 0; r < count; ++r) SampleAffineRowScalar(rows[r], du, dv, pixels, w, h, out[r], first, end);
}

}  // namespace kit
