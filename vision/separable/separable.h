// Separable filter through a spec: a row kernel along every row, then a
// column kernel down a ring of row-filtered float rows, converted to the
// destination type. Both are correlations (tap 0 meets the leftmost or
// topmost sample) anchored at (length - 1) / 2. 16-bit taps act as
// tap / divisor in each direction.
//
// Work buffer: room for kh slot pointers, then (aligned to 64 bytes) kh
// ring rows of C * (W + kw - 1) floats, then the work area. The row stage writes the bordered
// row (samples as floats, or as int32 for 16-bit taps) into its ring row and
// filters it in place: output element i reads only elements i and later,
// and a vector block loads all it needs before it stores. The inner pixels
// of 8u rows that take scaled taps read the source bytes instead, and the
// samples only they read are not written to the ring. Wide rows go in
// vertical strips whose ring rows (strip width + kw - 1 pixels each) take
// the start of that room.
//
// Summation orders. Row stage, float taps: s = t0 x0, then fused t_k x_k + s
// in tap order; from 8 taps on, the blocked tap sum (eight partial sums by
// tap index mod 8 over the full blocks, combined as ((p0 + p4) + (p2 + p6)) +
// ((p1 + p5) + (p3 + p7)), the remaining taps fused one by one); the
// fixed-length float and 16u rows and the edges of long one-channel float
// kernels take the orders the row plan assigns by position. 16-bit
// taps: each product exact in int32, rounded to float, summed by single
// additions in the same two orders, then times 1 / divisor. Column stage:
// c_k = tap_k (times 1 / divisor for 16-bit taps), acc = c0 w0, then fused
// in tap order (the float destination starts from tap 1 for 3 and 5 taps);
// integers clamp, then round by the thread's rounding mode.
#ifndef OVK_VISION_SEPARABLE_SEPARABLE_H
#define OVK_VISION_SEPARABLE_SEPARABLE_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "signal/frame/unaligned.h"
#include <limits>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "core/simd/narrow.h"
#include "vision/pipeline/forms.h"

#include "ovktypes.h"
#include "signal/frame/fpctl.h"

namespace ovk::vision::separable {

namespace hn = hwy::HWY_NAMESPACE;

struct SepSpec {
  std::int32_t kind;  // 1 float taps, 0 16-bit taps
  std::int32_t kernelWidth;
  std::int32_t kernelHeight;
  std::int32_t divisor;
  std::int32_t extraParam;
  std::int16_t* pRowTaps16s;
  float* pRowTaps32f;
  std::int16_t* pColumnTaps16s;
  float* pColumnTaps32f;
  std::int32_t numChannels;
};
static_assert(offsetof(SepSpec, pRowTaps16s) == 24 && offsetof(SepSpec, pColumnTaps32f) == 48 &&
              offsetof(SepSpec, numChannels) == 56 && sizeof(SepSpec) <= 64);
constexpr std::int64_t kTapsOffset = 64;

inline SepSpec readSpec(const void* p) {
  SepSpec s;
  std::memcpy(&s, p, sizeof s);
  return s;
}

inline bool channelsOk(int c) { return c == 1 || c == 3 || c == 4; }

inline StatusCode getSpecSize(ImageSize kernel, int tapType, int channels, int* pSpecSize) {
  if (kernel.width < 1 || kernel.height < 1) return StatusBadSize;
  if (pSpecSize == nullptr) return StatusNullPointer;
  if (tapType != Type16s && tapType != Type32f) return StatusBadDataType;
  if (!channelsOk(channels)) return StatusBadChannelLayout;
  const std::int64_t bytes = (std::int64_t{kernel.width} + kernel.height) * (tapType == Type16s ? 2 : 4) + 127;
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(bytes);
  return StatusOk;
}

// Tap is float or int16.
template <class Tap>
StatusCode initSpec(const Tap* pRow, const Tap* pColumn, ImageSize kernel, int divisor, int extra, int dataType,
                    int channels, void* pSpec) {
  constexpr bool kFloat = std::is_same_v<Tap, float>;
  if (pRow == nullptr || pColumn == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (kernel.width < 1 || kernel.height < 1) return StatusBadSize;
  if (kFloat ? (dataType != Type8u && dataType != Type16u && dataType != Type32f)
             : (dataType != Type8u && dataType != Type16s))
    return StatusBadDataType;
  if (!channelsOk(channels)) return StatusBadChannelLayout;
  if (!kFloat && divisor == 0) return StatusZeroDivisor;
  std::uint8_t* base = static_cast<std::uint8_t*>(pSpec);
  Tap* row = reinterpret_cast<Tap*>(base + kTapsOffset);
  Tap* column = row + kernel.width;
  std::memcpy(row, pRow, sizeof(Tap) * static_cast<std::size_t>(kernel.width));
  std::memcpy(column, pColumn, sizeof(Tap) * static_cast<std::size_t>(kernel.height));
  SepSpec s{};
  s.kind = kFloat ? 1 : 0;
  s.kernelWidth = kernel.width;
  s.kernelHeight = kernel.height;
  s.divisor = kFloat ? 1 : divisor;
  s.extraParam = kFloat ? 0 : extra;
  if constexpr (kFloat) {
    s.pRowTaps32f = row;
    s.pColumnTaps32f = column;
  } else {
    s.pRowTaps16s = row;
    s.pColumnTaps16s = column;
  }
  s.numChannels = channels;
  std::memcpy(pSpec, &s, sizeof s);
  return StatusOk;
}

inline StatusCode getBufferSize(ImageSizeL roi, ImageSize kernel, int dataType, int tapType, int channels,
                                std::int64_t* pBufferSize) {
  if (roi.width < 1 || roi.height < 1 || kernel.width < 1 || kernel.height < 1) return StatusBadSize;
  if (pBufferSize == nullptr) return StatusNullPointer;
  if (dataType != Type8u && dataType != Type16u && dataType != Type16s && dataType != Type32f)
    return StatusBadDataType;
  if (tapType != Type16s && tapType != Type32f) return StatusBadDataType;
  if (!channelsOk(channels)) return StatusBadChannelLayout;
  const std::int64_t kw = kernel.width, kh = kernel.height, t = tapType == Type16s ? 2 : 4;
  *pBufferSize = 256 * kw + 8 * kh + 4 * channels * ((roi.width + kw - 1) * kh + t * kw);
  return StatusOk;
}

// V independent chains of n steps: acc[v] = tap(0) x(0, v), then tap(k)
// x(k, v) + acc[v] fused, k in order. Eight chains cover the latency of the
// fused steps and share each tap broadcast.
template <int V, class Vec, class X, class Tap>
HWY_INLINE void chains(int n, const X& x, const Tap& tap, Vec* acc) {
  const Vec t0 = tap(0);
  for (int v = 0; v < V; ++v) acc[v] = hn::Mul(t0, x(0, v));
  for (int k = 1; k < n; ++k) {
    const Vec tk = tap(k);
    for (int v = 0; v < V; ++v) acc[v] = hn::MulAdd(tk, x(k, v), acc[v]);
  }
}

// ---------------------------------------------------------------- row stage

// Where bordered position x (-a <= x < W + b) of a row reads: a position
// inside the row, a readable one beyond it, or kConstant.
constexpr std::int64_t kConstant = INT64_MIN;

struct RowBorder {
  std::int64_t W;
  int kind;
  bool left, right;  // in memory

  std::int64_t mirror(std::int64_t x) const {
    if (W == 1) return 0;
    const std::int64_t period = 2 * W - 2;
    std::int64_t p = x % period;
    if (p < 0) p += period;
    return p < W ? p : period - p;
  }

  std::int64_t at(std::int64_t x, std::int64_t a, std::int64_t b) const {
    if (x >= 0 && x < W) return x;
    if ((x < 0 && left) || (x >= W && right)) return x;
    const bool single = W == 1 && !left && !right;
    if (kind == BorderConstant) return kConstant;
    if (kind == BorderReplicate || single) return x < 0 ? 0 : W - 1;
    // Mirror: one reflection, taking the real pixel when it passes an end
    // that is in memory (within the reach the flags make readable), else
    // the full rule.
    const std::int64_t once = x < 0 ? -x : 2 * W - 2 - x;
    if (once >= 0 && once < W) return once;
    if ((once >= W && right && once < W + b) || (once < 0 && left && once >= -a)) return once;
    return mirror(x);
  }
};

// Lane type of the bordered row: int32 for 16s samples under 16-bit taps
// (products up to 2^30, exact only as integers); floats otherwise. 8u
// samples under 16-bit taps form products below 2^24, exact in float, so
// their fused sums equal the sums of the exact products.
template <class S, bool kIntTaps>
using Lane = std::conditional_t<kIntTaps && std::is_same_v<S, std::int16_t>, std::int32_t, float>;

// Bordered positions [x0, x1) of a row into dest.
template <class S, class L, int C>
void buildRange(const S* row, std::int64_t W, int kw, int border, const S* value, std::int64_t x0, std::int64_t x1,
                L* dest) {
  const std::int64_t a = (kw - 1) / 2, b = kw - 1 - a;
  const RowBorder rb{W, border & 0xF, (border & BorderInMemLeft) != 0, (border & BorderInMemRight) != 0};
  for (std::int64_t x = x0; x < x1; ++x) {
    const std::int64_t src = rb.at(x, a, b);
    L* o = dest + (x - x0) * C;
    for (int c = 0; c < C; ++c) o[c] = static_cast<L>(src == kConstant ? value[c] : ovk::load<S>(row + src * C + c));
  }
}

// The bordered samples that output pixels [x0, x1) of a row read, positions
// [x0 - a, x1 + b), into ext from its start; positions [skip0, skip1) inside
// the row are left out (their pixels' filter reads the source itself).
template <class S, class L, int C>
void buildRow(const S* row, std::int64_t W, int kw, int border, const S* value, L* ext, std::int64_t x0,
              std::int64_t x1, std::int64_t skip0 = 0, std::int64_t skip1 = 0) {
  const std::int64_t a = (kw - 1) / 2, b = kw - 1 - a;
  const RowBorder rb{W, border & 0xF, (border & BorderInMemLeft) != 0, (border & BorderInMemRight) != 0};
  const std::int64_t p0 = x0 - a, p1 = x1 + b;
  auto put = [&](std::int64_t x) {
    const std::int64_t src = rb.at(x, a, b);
    L* o = ext + (x - p0) * C;
    for (int c = 0; c < C; ++c) o[c] = static_cast<L>(src == kConstant ? value[c] : ovk::load<S>(row + src * C + c));
  };
  const std::int64_t m0 = p0 > 0 ? p0 : 0, m1 = p1 < W ? p1 : W;
  for (std::int64_t x = p0; x < m0 && x < p1; ++x) put(x);
  auto convert = [&](std::int64_t q0, std::int64_t q1) {
    L* mid = ext + (q0 - p0) * C;
    const S* in = row + q0 * C;
    const std::int64_t n = (q1 - q0) * C;
    for (std::int64_t i = 0; i < n; ++i) mid[i] = static_cast<L>(ovk::load<S>(in + i));
  };
  const std::int64_t k0 = skip0 > m0 ? skip0 : m0, k1 = skip1 < m1 ? skip1 : m1;
  if (k1 > k0) {
    convert(m0, k0);
    convert(k1, m1);
  } else if (m1 > m0) {
    convert(m0, m1);
  }
  for (std::int64_t x = m1 > m0 ? m1 : m0; x < p1; ++x) put(x);
}

// out[i] = sum_k taps[k] * in[i + k C], i < n; in may be out (in place:
// element i reads only elements i and later, and a vector block loads all
// it needs before it stores). Float lanes fuse each product into the sum;
// int32 lanes (16-bit taps on 16s samples) form each product exactly and
// round it to float before adding. kScale multiplies the sum by r.
//
// Orders (form): kSumChain, the chain s = t0 x0, then t_k x_k + s in tap
// order; kSumUsual, the chain below 8 taps and the blocked tap sum from 8
// taps on; kSumFromZero, as kSumUsual but the chain starts from +0 (which
// differs from the chain only in the sign of a zero); kSumChainFromZero,
// always that chain. kSumScaled (filterScaled): samples times taps already
// scaled by 1 / divisor, chained, with no final scaling.
// kSumPairs (filterPairs): one-channel 16s rows, exact integer sums of
// adjacent products.
enum SumForm : int {
  kSumUsual = 0,
  kSumChain = 1,
  kSumFromZero = 2,
  kSumChainFromZero = 3,
  kSumScaled = 4,
  kSumPairs = 5,
  kSumSecondFirst = 6,  // t1 x1, then t0 x0, then t2 ... fused
  kSumSplitPair = 7,    // five taps: (t1 x1 + t0 x0 + t4 x4) after (t3 x3 + t2 x2)
  kSumFourPlusOne = 8,  // five taps: ((p0 + p3) + (p2 + p4)) + t1 x1 fused
  kSumMixed0 = 9,       // channel 0 second-tap-first, the others chained
  kSumMixed1 = 10,      // channel 1 second-tap-first, the others chained
  kSumRoundedLast = 11, // three taps: (t0 x0 fused into t1 x1) + t2 x2
  kSumFourPlusLast = 12,  // five taps: ((p0 + p2) + (p1 + p3)), t4 x4 fused
  kSumPairLead0 = 13,   // pixels in pairs from the segment's start: channel 0
                        // of the first of each pair second-tap-first
  kSumBlocks32 = 14     // one channel, long kernels: blocks of 32 taps
};

template <class L, class T, bool kScale, int C>
void filterRow(const void* inRow, float* out, std::int64_t n, const T* taps, int kw, float r, int form = kSumUsual) {
  constexpr bool kInt = std::is_same_v<L, std::int32_t>;
  const L* in = static_cast<const L*>(inRow);
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  const int K = (form == kSumUsual || form == kSumFromZero) && kw >= 8 ? kw / 8 * 8 : 0;
  const bool fromZero = form == kSumFromZero || form == kSumChainFromZero;

  auto product = [&](int k, std::int64_t i) {
    if constexpr (kInt)
      return hn::ConvertTo(df, hn::Mul(hn::LoadU(di, in + i + std::int64_t{k} * C), hn::Set(di, taps[k])));
    else
      return hn::Mul(hn::Set(df, taps[k]), hn::LoadU(df, in + i + std::int64_t{k} * C));
  };
  auto term = [&](auto acc, int k, std::int64_t i) {
    if constexpr (kInt)
      return hn::Add(acc, product(k, i));
    else
      return hn::MulAdd(hn::Set(df, taps[k]), hn::LoadU(df, in + i + std::int64_t{k} * C), acc);
  };
  auto first = [&](std::int64_t i) { return fromZero ? term(hn::Zero(df), 0, i) : product(0, i); };
  std::int64_t i = 0;
  // Short kernels: four output vectors at once, so that four independent
  // chains hide the latency of the fused steps.
  if (K == 0) {
    for (; i + 4 * N <= n; i += 4 * N) {
      auto s0 = first(i), s1 = first(i + N), s2 = first(i + 2 * N), s3 = first(i + 3 * N);
      for (int k = 1; k < kw; ++k) {
        s0 = term(s0, k, i);
        s1 = term(s1, k, i + N);
        s2 = term(s2, k, i + 2 * N);
        s3 = term(s3, k, i + 3 * N);
      }
      if constexpr (kScale) {
        const auto vr = hn::Set(df, r);
        s0 = hn::Mul(s0, vr);
        s1 = hn::Mul(s1, vr);
        s2 = hn::Mul(s2, vr);
        s3 = hn::Mul(s3, vr);
      }
      hn::StoreU(s0, df, out + i);
      hn::StoreU(s1, df, out + i + N);
      hn::StoreU(s2, df, out + i + 2 * N);
      hn::StoreU(s3, df, out + i + 3 * N);
    }
  }
  // Long kernels: two output vectors at once, sixteen partial sums.
  auto blocked = [&](std::int64_t at) {
    auto p0 = hn::Zero(df), p1 = p0, p2 = p0, p3 = p0, p4 = p0, p5 = p0, p6 = p0, p7 = p0;
    for (int k = 0; k < K; k += 8) {
      p0 = term(p0, k, at);
      p1 = term(p1, k + 1, at);
      p2 = term(p2, k + 2, at);
      p3 = term(p3, k + 3, at);
      p4 = term(p4, k + 4, at);
      p5 = term(p5, k + 5, at);
      p6 = term(p6, k + 6, at);
      p7 = term(p7, k + 7, at);
    }
    return hn::Add(hn::Add(hn::Add(p0, p4), hn::Add(p2, p6)), hn::Add(hn::Add(p1, p5), hn::Add(p3, p7)));
  };
  if (K > 0) {
    for (; i + 2 * N <= n; i += 2 * N) {
      auto s0 = blocked(i), s1 = blocked(i + N);
      for (int k = K; k < kw; ++k) {
        s0 = term(s0, k, i);
        s1 = term(s1, k, i + N);
      }
      if constexpr (kScale) {
        s0 = hn::Mul(s0, hn::Set(df, r));
        s1 = hn::Mul(s1, hn::Set(df, r));
      }
      hn::StoreU(s0, df, out + i);
      hn::StoreU(s1, df, out + i + N);
    }
  }
  for (; i + N <= n; i += N) {
    hn::Vec<decltype(df)> s;
    if (K == 0) {
      s = first(i);
      for (int k = 1; k < kw; ++k) s = term(s, k, i);
    } else {
      auto p0 = hn::Zero(df), p1 = p0, p2 = p0, p3 = p0, p4 = p0, p5 = p0, p6 = p0, p7 = p0;
      for (int k = 0; k < K; k += 8) {
        p0 = term(p0, k, i);
        p1 = term(p1, k + 1, i);
        p2 = term(p2, k + 2, i);
        p3 = term(p3, k + 3, i);
        p4 = term(p4, k + 4, i);
        p5 = term(p5, k + 5, i);
        p6 = term(p6, k + 6, i);
        p7 = term(p7, k + 7, i);
      }
      s = hn::Add(hn::Add(hn::Add(p0, p4), hn::Add(p2, p6)), hn::Add(hn::Add(p1, p5), hn::Add(p3, p7)));
      for (int k = K; k < kw; ++k) s = term(s, k, i);
    }
    if constexpr (kScale) s = hn::Mul(s, hn::Set(df, r));
    hn::StoreU(s, df, out + i);
  }
  // The tail in the same order, one element at a time. In place the row
  // holds int32 or float lanes under one address, so it moves them with
  // memcpy.
  auto lane = [&](std::int64_t j) {
    L v;
    std::memcpy(&v, in + j, sizeof v);
    return v;
  };
  for (; i < n; ++i) {
    auto q = [&](int k) -> float {
      if constexpr (kInt)
        return static_cast<float>(lane(i + std::int64_t{k} * C) * std::int32_t{taps[k]});
      else
        return taps[k] * lane(i + std::int64_t{k} * C);
    };
    auto step = [&](float acc, int k) -> float {
      if constexpr (kInt)
        return acc + q(k);
      else
        return std::fma(taps[k], lane(i + std::int64_t{k} * C), acc);
    };
    float s;
    if (K == 0) {
      s = fromZero ? step(0.0f, 0) : q(0);
      for (int k = 1; k < kw; ++k) s = step(s, k);
    } else {
      float p[8] = {};
      for (int k = 0; k < K; ++k) p[k % 8] = step(p[k % 8], k);
      s = ((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7]));
      for (int k = K; k < kw; ++k) s = step(s, k);
    }
    if constexpr (kScale) s *= r;
    std::memcpy(out + i, &s, sizeof s);
  }
}

// 8u samples under 16-bit taps whose magnitudes sum to at most 2^24 / 255:
// every partial sum of the products, in any order, is an integer the float
// holds exactly, so the result equals that of every summation form (up to
// the sign of a zero sum, which the integer destinations drop) and this
// kernel takes the cheapest: one chain per output, eight output vectors
// sharing each tap, then times r. In place as filterRow.
template <int C>
void filterExact(const float* in, float* out, std::int64_t n, const float* taps, int kw, float r) {
  const hn::ScalableTag<float> df;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  const auto vr = hn::Set(df, r);
  std::int64_t i = 0;
  for (; i + 8 * N <= n; i += 8 * N) {
    hn::Vec<decltype(df)> a[8];
    chains<8>(
        kw, [&](int k, int v) { return hn::LoadU(df, in + i + std::int64_t{k} * C + v * N); },
        [&](int k) { return hn::Set(df, taps[k]); }, a);
    for (int v = 0; v < 8; ++v) hn::StoreU(hn::Mul(a[v], vr), df, out + i + v * N);
  }
  for (; i + N <= n; i += N) {
    auto a = hn::Mul(hn::Set(df, taps[0]), hn::LoadU(df, in + i));
    for (int k = 1; k < kw; ++k) a = hn::MulAdd(hn::Set(df, taps[k]), hn::LoadU(df, in + i + std::int64_t{k} * C), a);
    hn::StoreU(hn::Mul(a, vr), df, out + i);
  }
  for (; i < n; ++i) {
    float a = taps[0] * ovk::load<float>(in + i);
    for (int k = 1; k < kw; ++k) a = std::fma(taps[k], ovk::load<float>(in + i + std::int64_t{k} * C), a);
    a *= r;
    std::memcpy(out + i, &a, sizeof a);
  }
}

constexpr int kSmallTapsMax = 128;

#if HWY_TARGET <= HWY_AVX2
// Byte-pair multiply-adds on 256-bit vectors: groups of 32 outputs.
struct BytePairs256 {
  using V = __m256i;
  static constexpr int kGroup = 32;
  static V pair(int lo, int hi) {
    return _mm256_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>((hi & 0xFF) << 8 | (lo & 0xFF))));
  }
  static V zero() { return _mm256_setzero_si256(); }
  static V load(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static V madd(V acc, V bytes, V taps) { return _mm256_add_epi16(acc, _mm256_maddubs_epi16(bytes, taps)); }
  // Even and odd 16-bit sums to 32 floats times r: per 128-bit block the
  // interleave puts outputs 0-7 and 16-23 in lo, 8-15 and 24-31 in hi.
  static void store(V ev, V od, float r, float* out) {
    const __m256 vr = _mm256_set1_ps(r);
    auto widen = [&](__m128i v) { return _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(v)), vr); };
    const __m256i lo = _mm256_unpacklo_epi16(ev, od), hi = _mm256_unpackhi_epi16(ev, od);
    _mm256_storeu_ps(out, widen(_mm256_castsi256_si128(lo)));
    _mm256_storeu_ps(out + 8, widen(_mm256_castsi256_si128(hi)));
    _mm256_storeu_ps(out + 16, widen(_mm256_extracti128_si256(lo, 1)));
    _mm256_storeu_ps(out + 24, widen(_mm256_extracti128_si256(hi, 1)));
  }
};
#endif
#if HWY_TARGET <= HWY_AVX3
// The same on 512-bit vectors: groups of 64 outputs.
struct BytePairs512 {
  using V = __m512i;
  static constexpr int kGroup = 64;
  static V pair(int lo, int hi) {
    return _mm512_set1_epi16(static_cast<std::int16_t>(static_cast<std::uint16_t>((hi & 0xFF) << 8 | (lo & 0xFF))));
  }
  static V zero() { return _mm512_setzero_si512(); }
  static V load(const std::uint8_t* p) { return _mm512_loadu_si512(p); }
  static V madd(V acc, V bytes, V taps) { return _mm512_add_epi16(acc, _mm512_maddubs_epi16(bytes, taps)); }
  // Per 128-bit block b the interleave puts outputs 16 b ... 16 b + 7 in
  // lo and 16 b + 8 ... 16 b + 15 in hi; two qword permutations of lo
  // (0 ... 7) and hi (8 ... 15) put them in output order.
  static void store(V ev, V od, float r, float* out) {
    const __m512 vr = _mm512_set1_ps(r);
    auto widen = [&](__m256i v) { return _mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_cvtepi16_epi32(v)), vr); };
    const __m512i lo = _mm512_unpacklo_epi16(ev, od), hi = _mm512_unpackhi_epi16(ev, od);
    const __m512i f = _mm512_permutex2var_epi64(lo, _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11), hi);
    const __m512i g = _mm512_permutex2var_epi64(lo, _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15), hi);
    _mm512_storeu_ps(out, widen(_mm512_castsi512_si256(f)));
    _mm512_storeu_ps(out + 16, widen(_mm512_extracti64x4_epi64(f, 1)));
    _mm512_storeu_ps(out + 32, widen(_mm512_castsi512_si256(g)));
    _mm512_storeu_ps(out + 48, widen(_mm512_extracti64x4_epi64(g, 1)));
  }
};
#endif

#if HWY_TARGET <= HWY_AVX2
// filterBytesSmall's groups on the vectors of B from output i on; returns
// where they ended: n, or i when fewer than one group's outputs are left.
template <class B, int KW>
std::int64_t bytePairGroups(const std::uint8_t* x, float* out, std::int64_t i, std::int64_t n, const std::int16_t* t,
                            int kwr, float r) {
  const int kw = KW > 0 ? KW : kwr;
  constexpr std::int64_t G = B::kGroup;
  if (n - i < G) return i;
  const int full = kw / 2;
  typename B::V pk[kSmallTapsMax / 2];
  for (int j = 0; j < full; ++j) pk[j] = B::pair(t[2 * j], t[2 * j + 1]);
  const auto lastEven = kw % 2 != 0 ? B::pair(t[kw - 1], 0) : B::zero();
  const auto lastOdd = kw % 2 != 0 ? B::pair(0, t[kw - 1]) : B::zero();
  auto group = [&](std::int64_t at) {
    auto ev = B::zero(), od = B::zero();
    for (int j = 0; j < full; ++j) {
      ev = B::madd(ev, B::load(x + at + 2 * j), pk[j]);
      od = B::madd(od, B::load(x + at + 2 * j + 1), pk[j]);
    }
    if (kw % 2 != 0) {
      const auto a = B::load(x + at + kw - 1);
      ev = B::madd(ev, a, lastEven);
      od = B::madd(od, a, lastOdd);
    }
    B::store(ev, od, r, out + at);
  };
  for (; i + G <= n; i += G) group(i);
  // A last group overlapping the one before writes the same values again.
  if (i < n) {
    i = n;
    group(n - G);
  }
  return i;
}
#endif

// One-channel 8u rows under at most kSmallTapsMax taps whose magnitudes sum
// to at most 127, read as bytes: out[i] = float(sum_k t_k x[i + k]) x r in
// groups of 64 outputs on 512-bit vectors, then of 32 (the last one
// overlapping the one before), the sums exact in 16 bits (so equal to
// filterExact's); returns how many outputs it wrote, n or none. Byte pairs
// multiply-add as they lie in memory: from the window start for the even
// outputs of a group, from one byte on for the odd ones; an unpaired last
// tap reads one load for both, as (tap, 0) and (0, tap). Reads
// x[0 ... n' + kw - 2] for the n' outputs it writes. KW > 0 fixes the
// number of taps at compile time so the pair loop unrolls.
template <int KW = 0>
std::int64_t filterBytesSmall(const std::uint8_t* x, float* out, std::int64_t n, const std::int16_t* t, int kwr,
                              float r) {
  std::int64_t i = 0;
#if HWY_TARGET <= HWY_AVX3
  i = bytePairGroups<BytePairs512, KW>(x, out, i, n, t, kwr, r);
#endif
#if HWY_TARGET <= HWY_AVX2
  i = bytePairGroups<BytePairs256, KW>(x, out, i, n, t, kwr, r);
#else
  (void)x, (void)out, (void)n, (void)t, (void)kwr, (void)r;
#endif
  return i;
}

// filterBytesSmall with the common odd lengths unrolled.
inline std::int64_t filterBytesSmallAny(const std::uint8_t* x, float* out, std::int64_t n, const std::int16_t* t,
                                        int kw, float r) {
  using Fn = std::int64_t (*)(const std::uint8_t*, float*, std::int64_t, const std::int16_t*, int, float);
  constexpr Fn kFixed[8] = {filterBytesSmall<1>,  filterBytesSmall<3>,  filterBytesSmall<5>,  filterBytesSmall<7>,
                            filterBytesSmall<9>,  filterBytesSmall<11>, filterBytesSmall<13>, filterBytesSmall<15>};
  const Fn f = kw % 2 != 0 && kw <= 15 ? kFixed[kw / 2] : filterBytesSmall<0>;
  return f(x, out, n, t, kw, r);
}

// out[i] = chain of samples in[i + k C] (converted to float) times the
// scaled taps f[k]: acc = x0 f0, then fused in tap order.
template <class L, int C>
void filterScaled(const void* inRow, float* out, std::int64_t n, const float* f, int kw) {
  const L* in = static_cast<const L*>(inRow);
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  auto sample = [&](std::int64_t j) {
    if constexpr (std::is_same_v<L, std::int32_t>)
      return hn::ConvertTo(df, hn::LoadU(di, in + j));
    else if constexpr (std::is_same_v<L, std::uint8_t>)
      return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(hn::Rebind<std::uint8_t, decltype(df)>(), in + j)));
    else
      return hn::LoadU(df, in + j);
  };
  std::int64_t i = 0;
  using Vec = hn::Vec<decltype(df)>;
  auto tap = [&](int k) { return hn::Set(df, f[k]); };
  auto block = [&](auto V) {
    constexpr int kV = decltype(V)::value;
    Vec a[kV];
    chains<kV>(kw, [&](int k, int v) { return sample(i + std::int64_t{k} * C + v * N); }, tap, a);
    for (int v = 0; v < kV; ++v) hn::StoreU(a[v], df, out + i + v * N);
  };
  for (; i + 8 * N <= n; i += 8 * N) block(std::integral_constant<int, 8>{});
  for (; i + 4 * N <= n; i += 4 * N) block(std::integral_constant<int, 4>{});
  for (; i + N <= n; i += N) {
    auto acc = hn::Mul(sample(i), hn::Set(df, f[0]));
    for (int k = 1; k < kw; ++k) acc = hn::MulAdd(sample(i + std::int64_t{k} * C), hn::Set(df, f[k]), acc);
    hn::StoreU(acc, df, out + i);
  }
  for (; i < n; ++i) {
    auto x = [&](int k) {
      L v;
      std::memcpy(&v, in + i + std::int64_t{k} * C, sizeof v);
      return static_cast<float>(v);
    };
    float acc = x(0) * f[0];
    for (int k = 1; k < kw; ++k) acc = std::fma(x(k), f[k], acc);
    std::memcpy(out + i, &acc, sizeof acc);
  }
}

// One-channel 16s rows: products of adjacent taps summed in pairs as exact
// integers, each pair (and each product left alone) rounded to float once,
// then added in single precision and scaled by r. Three taps group by the
// parity of the output pixel x0 + i: odd (q0 + q1) + q2, even q0 + (q1 + q2).
// Longer kernels take groups of four taps while more than four remain,
// ((q0 + q1) + (q2 + q3)), added in order, then the last one to four taps
// singly. A pair sum reaches 2^31 only as the sum of two products of 2^30,
// which wraps to the int32 minimum and is read back as +2^31.
inline void filterPairs(const void* inRow, float* out, std::int64_t n, const std::int16_t* taps, int kw, float r,
                        std::int64_t x0) {
  const std::int32_t* in = static_cast<const std::int32_t*>(inRow);
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::RebindToUnsigned<decltype(df)> du;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  const int groups = kw >= 5 ? (kw - 4 + 3) / 4 : 0;
  auto prod = [&](int k, std::int64_t i) {
    // Wrapping int32 arithmetic through unsigned lanes.
    return hn::Mul(hn::BitCast(du, hn::LoadU(di, in + i + k)), hn::BitCast(du, hn::Set(di, taps[k])));
  };
  auto toFloat = [&](hn::Vec<decltype(du)> v) {
    const auto s = hn::BitCast(di, v);
    const auto f = hn::ConvertTo(df, s);
    return hn::IfThenElse(hn::RebindMask(df, hn::Eq(s, hn::Set(di, INT32_MIN))), hn::Set(df, 2147483648.0f), f);
  };
  auto pair = [&](int k, std::int64_t i) { return toFloat(hn::Add(prod(k, i), prod(k + 1, i))); };
  std::int64_t i = 0;
  for (; i + N <= n; i += N) {
    hn::Vec<decltype(df)> acc;
    if (kw == 3) {
      const auto odd = hn::Add(pair(0, i), toFloat(prod(2, i)));
      const auto even = hn::Add(toFloat(prod(0, i)), pair(1, i));
      const auto lane = hn::Add(hn::Iota(di, 0), hn::Set(di, static_cast<std::int32_t>((x0 + i) & 1)));
      const auto isOdd = hn::RebindMask(df, hn::Eq(hn::And(lane, hn::Set(di, 1)), hn::Set(di, 1)));
      acc = hn::IfThenElse(isOdd, odd, even);
    } else {
      int k = 0;
      for (int g = 0; g < groups; ++g, k += 4) {
        const auto q = hn::Add(pair(k, i), pair(k + 2, i));
        acc = g == 0 ? q : hn::Add(acc, q);
      }
      for (; k < kw; ++k) acc = k == 0 ? toFloat(prod(0, i)) : hn::Add(acc, toFloat(prod(k, i)));
    }
    hn::StoreU(hn::Mul(acc, hn::Set(df, r)), df, out + i);
  }
  for (; i < n; ++i) {
    auto q = [&](int k) {
      std::int32_t v;
      std::memcpy(&v, in + i + k, sizeof v);
      return std::int64_t{v} * taps[k];
    };
    float acc;
    if (kw == 3) {
      acc = ((x0 + i) & 1) != 0 ? static_cast<float>(q(0) + q(1)) + static_cast<float>(q(2))
                                : static_cast<float>(q(0)) + static_cast<float>(q(1) + q(2));
    } else {
      int k = 0;
      acc = 0.0f;
      for (int g = 0; g < groups; ++g, k += 4) {
        const float qg = static_cast<float>(q(k) + q(k + 1)) + static_cast<float>(q(k + 2) + q(k + 3));
        acc = g == 0 ? qg : acc + qg;
      }
      for (; k < kw; ++k) acc = k == 0 ? static_cast<float>(q(0)) : acc + static_cast<float>(q(k));
    }
    acc *= r;
    std::memcpy(out + i, &acc, sizeof acc);
  }
}

// The fixed-length orders of float rows (kSumSecondFirst, kSumSplitPair,
// kSumFourPlusOne; the mixed forms choose by channel, element by element).
// lead: the pixels between the segment's start and in's first output, so a
// segment filtered in pieces keeps its pairs.
template <int C>
void filterFixed(const float* in, float* out, std::int64_t n, const float* t, int kw, int form,
                 std::int64_t lead = 0) {
  const hn::ScalableTag<float> df;
  using Vec = hn::Vec<decltype(df)>;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  // tap(k): tap k as a float or as a vector of it; nk taps.
  auto one = [](auto x, auto tap, auto mul, auto fma, auto add, int f, int nk) {
    if (f == kSumSplitPair) {
      auto A = mul(tap(1), x(1));
      auto B = mul(tap(3), x(3));
      A = fma(tap(0), x(0), A);
      B = fma(tap(2), x(2), B);
      A = fma(tap(4), x(4), A);
      return add(B, A);
    }
    if (f == kSumFourPlusOne) {
      const auto tt = add(add(mul(tap(0), x(0)), mul(tap(3), x(3))), add(mul(tap(2), x(2)), mul(tap(4), x(4))));
      return fma(tap(1), x(1), tt);
    }
    if (f == kSumFourPlusLast) {
      const auto tt = add(add(mul(tap(0), x(0)), mul(tap(2), x(2))), add(mul(tap(1), x(1)), mul(tap(3), x(3))));
      return fma(tap(4), x(4), tt);
    }
    if (f == kSumRoundedLast) return add(fma(tap(0), x(0), mul(tap(1), x(1))), mul(tap(2), x(2)));
    // Second tap first, or the chain.
    auto acc = f == kSumSecondFirst ? fma(tap(0), x(0), mul(tap(1), x(1))) : fma(tap(1), x(1), mul(tap(0), x(0)));
    for (int k = 2; k < nk; ++k) acc = fma(tap(k), x(k), acc);
    return acc;
  };
  std::int64_t i = 0;
  const bool byElement = form == kSumMixed0 || form == kSumMixed1 || form == kSumPairLead0;
  // The vector blocks for form F and KW taps (KW 0: kw), the first five taps
  // broadcast once.
  auto vectors = [&](auto F, auto KW) {
    constexpr int kF = decltype(F)::value, kKW = decltype(KW)::value;
    const int nk = kKW > 0 ? kKW : kw;
    Vec tv[5];
    for (int k = 0; k < 5; ++k) tv[k] = hn::Set(df, k < nk ? t[k] : 0.0f);
    auto tap = [&](int k) { return k < 5 ? tv[k] : hn::Set(df, t[k]); };
    auto mul = [](Vec a, Vec b) { return hn::Mul(a, b); };
    auto fma = [](Vec a, Vec b, Vec c) { return hn::MulAdd(a, b, c); };
    auto add = [](Vec a, Vec b) { return hn::Add(a, b); };
    // Two vectors a step: independent chains (a block loads before it
    // stores, so rows filtered in place stay correct).
    for (; i + 2 * N <= n; i += 2 * N) {
      auto x0 = [&](int k) { return hn::LoadU(df, in + i + std::int64_t{k} * C); };
      auto x1 = [&](int k) { return hn::LoadU(df, in + i + N + std::int64_t{k} * C); };
      const auto v0 = one(x0, tap, mul, fma, add, kF, nk);
      const auto v1 = one(x1, tap, mul, fma, add, kF, nk);
      hn::StoreU(v0, df, out + i);
      hn::StoreU(v1, df, out + i + N);
    }
    for (; i + N <= n; i += N) {
      auto x = [&](int k) { return hn::LoadU(df, in + i + std::int64_t{k} * C); };
      hn::StoreU(one(x, tap, mul, fma, add, kF, nk), df, out + i);
    }
  };
  if (!byElement) {
    using I = std::integral_constant<int, 0>;
    using I3 = std::integral_constant<int, 3>;
    using I5 = std::integral_constant<int, 5>;
    if (form == kSumSplitPair)
      vectors(std::integral_constant<int, kSumSplitPair>{}, I5{});
    else if (form == kSumFourPlusOne)
      vectors(std::integral_constant<int, kSumFourPlusOne>{}, I5{});
    else if (form == kSumFourPlusLast)
      vectors(std::integral_constant<int, kSumFourPlusLast>{}, I5{});
    else if (form == kSumRoundedLast)
      vectors(std::integral_constant<int, kSumRoundedLast>{}, I3{});
    else if (form == kSumSecondFirst && kw == 3)
      vectors(std::integral_constant<int, kSumSecondFirst>{}, I3{});
    else if (form == kSumSecondFirst && kw == 5)
      vectors(std::integral_constant<int, kSumSecondFirst>{}, I5{});
    else if (form == kSumSecondFirst)
      vectors(std::integral_constant<int, kSumSecondFirst>{}, I{});
    else
      vectors(std::integral_constant<int, kSumChain>{}, I{});
  }
  for (; i < n; ++i) {
    auto x = [&](int k) { return ovk::load<float>(in + (i + std::int64_t{k} * C)); };
    auto tap = [&](int k) { return t[k]; };
    auto mul = [](float a, float b) { return a * b; };
    auto fma = [](float a, float b, float c) { return std::fma(a, b, c); };
    auto add = [](float a, float b) { return a + b; };
    int f = form;
    if (form == kSumMixed0 || form == kSumMixed1)
      f = static_cast<int>(i % C) == (form == kSumMixed0 ? 0 : 1) ? kSumSecondFirst : kSumChain;
    else if (form == kSumPairLead0)
      f = i % C == 0 && (i / C + lead) % 2 == 0 ? kSumSecondFirst : kSumChain;
    ovk::store<float>(out + i, one(x, tap, mul, fma, add, f, kw));
  }
}

// One-channel float rows under kernels longer than ten taps, one output at
// a time: whole blocks of 32 taps into four accumulators of eight lanes
// (tap 32 b + 8 q + l into lane l of accumulator q), combined as
// (Q0 + Q1) + (Q2 + Q3) and reduced as ((l0 + l4) + (l2 + l6)) + ((l1 +
// l5) + (l3 + l7)); up to ten taps after the last block are fused in tap
// order; more are summed as lanes by tap index mod 8 (reduced alike, the
// last ones fused) and added to the blocks' sum once. In place, element i
// reads only elements i and later.
inline void filterBlocks32(const float* in, float* out, std::int64_t n, const float* t, int kw) {
  auto reduce = [](const float* v) { return ((v[0] + v[4]) + (v[2] + v[6])) + ((v[1] + v[5]) + (v[3] + v[7])); };
  const int nb = kw / 32, j0 = 32 * nb, m = kw - j0;
  for (std::int64_t i = 0; i < n; ++i) {
    const float* e = in + i;
    float s = 0.0f;
    if (nb > 0) {
      float Q[4][8] = {};
      for (int b = 0; b < nb; ++b)
        for (int q = 0; q < 4; ++q)
          for (int l = 0; l < 8; ++l) {
            const int j = 32 * b + 8 * q + l;
            Q[q][l] = std::fma(t[j], ovk::load<float>(e + j), Q[q][l]);
          }
      float v[8];
      for (int l = 0; l < 8; ++l) v[l] = (Q[0][l] + Q[1][l]) + (Q[2][l] + Q[3][l]);
      s = reduce(v);
    }
    if (nb > 0 && m <= 10) {
      for (int j = j0; j < kw; ++j) s = std::fma(t[j], ovk::load<float>(e + j), s);
    } else {
      const int g = m / 8 * 8;
      float p[8] = {};
      for (int j = 0; j < g; ++j) p[j % 8] = std::fma(t[j0 + j], ovk::load<float>(e + (j0 + j)), p[j % 8]);
      float u = reduce(p);
      for (int j = j0 + g; j < kw; ++j) u = std::fma(t[j], ovk::load<float>(e + j), u);
      s = nb > 0 ? s + u : u;
    }
    ovk::store<float>(out + i, s);
  }
}

// ------------------------------------------------------------- column stage

// Stores four vectors of clamped sums (or sums inside the int32 range,
// which the saturating packs clamp) as 4N integers, rounded by the thread's
// rounding mode. On x86 the packing instructions take the four at once
// (this Highway version has no ordered two-vector demote); elsewhere each
// vector is demoted alone.
template <class D, class V>
HWY_INLINE void storeRounded4(V a0, V a1, V a2, V a3, D* dst) {
#if HWY_TARGET == HWY_AVX2
  const hn::Vec256<std::int32_t> i0{_mm256_cvtps_epi32(a0.raw)}, i1{_mm256_cvtps_epi32(a1.raw)};
  const hn::Vec256<std::int32_t> i2{_mm256_cvtps_epi32(a2.raw)}, i3{_mm256_cvtps_epi32(a3.raw)};
  if constexpr (std::is_same_v<D, std::uint8_t>) {
    simd::storeBytes4<false>(i0, i1, i2, i3, dst);
  } else {
    const __m256i p01 =
        std::is_same_v<D, std::int16_t> ? _mm256_packs_epi32(i0.raw, i1.raw) : _mm256_packus_epi32(i0.raw, i1.raw);
    const __m256i p23 =
        std::is_same_v<D, std::int16_t> ? _mm256_packs_epi32(i2.raw, i3.raw) : _mm256_packus_epi32(i2.raw, i3.raw);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_permute4x64_epi64(p01, 0xD8));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst) + 1, _mm256_permute4x64_epi64(p23, 0xD8));
  }
#elif HWY_TARGET <= HWY_AVX3
  const hn::Vec512<std::int32_t> i0{_mm512_cvtps_epi32(a0.raw)}, i1{_mm512_cvtps_epi32(a1.raw)};
  const hn::Vec512<std::int32_t> i2{_mm512_cvtps_epi32(a2.raw)}, i3{_mm512_cvtps_epi32(a3.raw)};
  if constexpr (std::is_same_v<D, std::uint8_t>) {
    simd::storeBytes4<false>(i0, i1, i2, i3, dst);
  } else {
    // Per 128-bit block the pack holds that block of the first vector,
    // then of the second: one qword permutation puts the first vector's
    // blocks before the second's.
    const __m512i p01 =
        std::is_same_v<D, std::int16_t> ? _mm512_packs_epi32(i0.raw, i1.raw) : _mm512_packus_epi32(i0.raw, i1.raw);
    const __m512i p23 =
        std::is_same_v<D, std::int16_t> ? _mm512_packs_epi32(i2.raw, i3.raw) : _mm512_packus_epi32(i2.raw, i3.raw);
    const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
    _mm512_storeu_si512(dst, _mm512_permutexvar_epi64(order, p01));
    _mm512_storeu_si512(dst + 32, _mm512_permutexvar_epi64(order, p23));
  }
#else
  const hn::ScalableTag<float> df;
  const hn::Rebind<D, decltype(df)> dt;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  hn::StoreU(hn::DemoteTo(dt, hn::NearestInt(a0)), dt, dst);
  hn::StoreU(hn::DemoteTo(dt, hn::NearestInt(a1)), dt, dst + N);
  hn::StoreU(hn::DemoteTo(dt, hn::NearestInt(a2)), dt, dst + 2 * N);
  hn::StoreU(hn::DemoteTo(dt, hn::NearestInt(a3)), dt, dst + 3 * N);
#endif
}

template <class D>
inline D convertSum(float v) {
  if constexpr (std::is_floating_point_v<D>) {
    return v;
  } else {
    const float lo = static_cast<float>(std::numeric_limits<D>::min());
    const float hi = static_cast<float>(std::numeric_limits<D>::max());
    v = v < lo ? lo : v;
    v = v > hi ? hi : v;
    return static_cast<D>(std::nearbyint(v));
  }
}

// dst[i] = convert(sum_k c_k * rows[(start + k) mod n][i]), i < count, with
// c_k = taps[k] (times r for 16-bit taps).
// dst[i] = convert(chain over step k of c(k) x row(k)[i]), i < count: a
// product, then fused steps in order; eight vectors at once, then four,
// one, single values. Everything arrives by value, so that the byte stores
// cannot make the compiler reload it. inRange: every sum lies inside the
// int32 range, where rounding and the saturating packs give the clamped
// value without the clamp.
// kN > 0 fixes n at compile time, so that the steps unroll with their
// coefficients and rows in registers.
template <class D, int kN = 0, class Row, class Coef>
void columnChains(const Row row, const Coef c, const int nr, D* const dst, const std::int64_t count,
                  const bool inRange) {
  const int n = kN > 0 ? kN : nr;
  const hn::ScalableTag<float> df;
  using Vec = hn::Vec<decltype(df)>;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  const Vec lo = hn::Set(df, std::is_floating_point_v<D> ? 0.0f : static_cast<float>(std::numeric_limits<D>::min()));
  const Vec hi = hn::Set(df, std::is_floating_point_v<D> ? 0.0f : static_cast<float>(std::numeric_limits<D>::max()));
  auto store = [&](Vec acc, std::int64_t at) {
    if constexpr (std::is_floating_point_v<D>) {
      hn::StoreU(acc, df, dst + at);
    } else {
      const hn::Rebind<D, decltype(df)> dt;
      hn::StoreU(hn::DemoteTo(dt, hn::NearestInt(hn::Min(hn::Max(acc, lo), hi))), dt, dst + at);
    }
  };
  auto block = [&](auto V, std::int64_t i) {
    constexpr int kV = decltype(V)::value;
    Vec a[kV];
    chains<kV>(
        n, [&](int k, int v) { return hn::LoadU(df, row(k) + i + v * N); }, [&](int k) { return hn::Set(df, c(k)); },
        a);
    if constexpr (std::is_floating_point_v<D> || kV % 4 != 0) {
      for (int v = 0; v < kV; ++v) store(a[v], i + v * N);
    } else {
      if (!inRange)
        for (int v = 0; v < kV; ++v) a[v] = hn::Min(hn::Max(a[v], lo), hi);
      for (int v = 0; v < kV; v += 4) storeRounded4(a[v], a[v + 1], a[v + 2], a[v + 3], dst + i + v * N);
    }
  };
  std::int64_t i = 0;
  for (; i + 8 * N <= count; i += 8 * N) block(std::integral_constant<int, 8>{}, i);
  for (; i + 4 * N <= count; i += 4 * N) block(std::integral_constant<int, 4>{}, i);
  for (; i + N <= count; i += N) block(std::integral_constant<int, 1>{}, i);
  for (; i < count; ++i) {
    float acc = c(0) * row(0)[i];
    for (int k = 1; k < n; ++k) acc = std::fma(c(k), row(k)[i], acc);
    ovk::store<D>(dst + i, convertSum<D>(acc));
  }
}

// dst[i] = convert(sum_k c_k * rows[(start + k) mod n][i]), i < count, with
// c_k = taps[k] (times r for 16-bit taps), 0 <= start < n.
template <class D, class Tap>
void columnStage(const float* ring, std::int64_t ringRow, int n, int start, const Tap* taps, float r, D* dst,
                 std::int64_t count, bool inRange = false) {
  // Step k of the chain reads tap order(k): the float destination's fixed
  // lengths start from tap 1.
  const bool tapOneFirst = std::is_floating_point_v<D> && (n == 3 || n == 5);
  auto order = [tapOneFirst](int k) { return tapOneFirst && k < 2 ? 1 - k : k; };
  auto coef = [=](int k) {
    if constexpr (std::is_same_v<Tap, float>)
      return taps[order(k)];
    else
      return static_cast<float>(taps[order(k)]) * r;
  };
  auto slot = [=](int k) {
    int j = start + order(k);
    j = j >= n ? j - n : j;
    return ring + j * ringRow;
  };
  constexpr int kMax = 64;
  if (n <= kMax) {
    float cs[kMax];
    const float* rp[kMax];
    for (int k = 0; k < n; ++k) {
      cs[k] = coef(k);
      rp[k] = slot(k);
    }
    auto rows = [&rp](int k) { return rp[k]; };
    auto coefs = [&cs](int k) { return cs[k]; };
    if (n == 3)
      columnChains<D, 3>(rows, coefs, n, dst, count, inRange);
    else if (n == 5)
      columnChains<D, 5>(rows, coefs, n, dst, count, inRange);
    else
      columnChains<D>(rows, coefs, n, dst, count, inRange);
  } else {
    columnChains<D>(slot, coef, n, dst, count, inRange);
  }
}

// ------------------------------------------------------------------- driver

// Strip width in pixels: the widest multiple of 64 (whole blocks of eight
// vectors for the kernels) whose ring of kh rows, with the kw - 1 bordered
// samples each, fits in kRingBytes, at least 64, then evened out over the
// strips a row needs; the whole row when it fits. Source rows longer than
// a page take whole rows while their ring stays within kWholeBytes (held in
// the second-level cache): strips of them would read a short piece of a new
// page for every row.
inline std::int64_t stripPixels(std::int64_t W, int kw, int kh, int C, std::int64_t rowBytes = 0) {
  constexpr std::int64_t kRingBytes = 32 * 1024, kWholeBytes = 256 * 1024;
  if (rowBytes > 4096 && 4 * std::int64_t{C} * kh * (W + kw - 1) <= kWholeBytes) return W;
  std::int64_t ws = kRingBytes / (4 * std::int64_t{C} * kh) - (kw - 1);
  ws = ws < 64 ? 64 : ws / 64 * 64;
  if (ws >= W) return W;
  const std::int64_t n = (W + ws - 1) / ws;
  return ((W + n - 1) / n + 63) / 64 * 64;
}

template <class S, class D, bool kIntTaps, int C>
void drive(const S* pSrc, std::int64_t srcStep, D* pDst, std::int64_t dstStep, ImageSizeL roi, int border,
           const S* value, const SepSpec& spec, std::uint8_t* pBuffer, std::int64_t stripWidth = 0) {
  using Tap = std::conditional_t<kIntTaps, std::int16_t, float>;
  const int kw = spec.kernelWidth, kh = spec.kernelHeight;
  const std::int64_t W = roi.width, H = roi.height, A = (kh - 1) / 2;
  const std::int64_t ringRow = C * (W + kw - 1);
  // Ring rows behind room for kh slot pointers, aligned to 64 bytes (the
  // caller's buffer may have any alignment; the work area's slack takes the
  // shift). Ring row i is slot i, at ring + i * ringRow.
  float* ring = reinterpret_cast<float*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 8 * std::uintptr_t(kh) + 63) &
                                         ~std::uintptr_t{63});
  const float r = kIntTaps ? 1.0f / static_cast<float>(spec.divisor) : 1.0f;
  // The record may lie at any address, so its taps are copied to aligned
  // places first: the column taps into the room before the ring (8 kh
  // bytes hold kh taps after aligning to 4), the row taps at the start of
  // the work area behind the ring rows.
  const void* rowSrc = kIntTaps ? static_cast<const void*>(spec.pRowTaps16s) : static_cast<const void*>(spec.pRowTaps32f);
  const void* colSrc =
      kIntTaps ? static_cast<const void*>(spec.pColumnTaps16s) : static_cast<const void*>(spec.pColumnTaps32f);
  Tap* colCopy = reinterpret_cast<Tap*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 3) & ~std::uintptr_t{3});
  std::memcpy(colCopy, colSrc, sizeof(Tap) * static_cast<std::size_t>(kh));
  Tap* rowCopy = reinterpret_cast<Tap*>(ring + kh * ringRow);
  std::memcpy(rowCopy, rowSrc, sizeof(Tap) * static_cast<std::size_t>(kw));
  const Tap* rowTaps = rowCopy;
  const Tap* colTaps = colCopy;
  // Work area after the row taps: the row taps as floats (16-bit taps on
  // 8u samples), or the bordered ends of float rows.
  float* work = ring + kh * ringRow + kw;
  const float* floatTaps;
  const float* scaledTaps = work + kw;
  if constexpr (kIntTaps) {
    for (int k = 0; k < kw; ++k) {
      work[k] = static_cast<float>(rowTaps[k]);
      work[kw + k] = static_cast<float>(rowTaps[k]) * r;
    }
    floatTaps = work;
  } else {
    floatTaps = rowTaps;
  }

  // The row plan: consecutive output pixel ranges [previous end, end) of a
  // row and the summation form of each, by type, layout, width and length.
  // Edge pixels (windows leaving the row) are [0, a) and [W - b, W), or the
  // whole of a row narrower than the kernel.
  struct Segment {
    std::int64_t end;
    int form;
  };
  Segment plan[8];
  int nPlan = 0;
  auto add = [&](std::int64_t end, int form) {
    if (end > (nPlan > 0 ? plan[nPlan - 1].end : 0)) plan[nPlan++] = Segment{end, form};
  };
  {
    const std::int64_t a = (kw - 1) / 2, b = kw - 1 - a;
    const bool wide = W >= kw;
    const bool general = kw != 3 && kw != 5;
    if constexpr (std::is_same_v<S, std::uint8_t>) {
      // Exact sums, except the leading inner blocks of several channels:
      // 16 pixels, then 8 (none of 8 for four channels and 3 taps), each
      // block ending before the last pixel, with scaled taps.
      if (C > 1 && wide) {
        std::int64_t n = 0;
        while (n + 16 + kw - 1 < W) n += 16;
        if (!(C == 4 && kw == 3))
          while (n + 8 + kw - 1 < W) n += 8;
        add(a, kSumUsual);
        add(a + n, kSumScaled);
      }
    } else if constexpr (std::is_same_v<S, std::int16_t>) {
      if (C == 3 && wide) {
        // Blocks of 8 pixels (then one of 4 for 3 taps) with scaled taps.
        std::int64_t n = 0;
        while (n + 8 + kw - 1 < W) n += 8;
        if (kw == 3 && n + 4 + 2 < W) n += 4;
        add(a, kSumUsual);
        add(a + n, kSumScaled);
      } else if (C == 4) {
        // The leading groups of four left-edge pixels chain.
        const std::int64_t nL = W < a ? W : a;
        if (nL >= 4) add(nL / 4 * 4, kSumChain);
      } else if (C == 1 && wide) {
        // Pair sums: every inner pixel for 3 taps on rows of 17 or more,
        // else the leading whole blocks of 16 inner pixels.
        add(a, kSumUsual);
        if (kw == 3)
          add(W >= 17 ? W - b : a, kSumPairs);
        else if (kw >= 5)
          add(a + (W - kw + 1) / 16 * 16, kSumPairs);
      }
    } else if constexpr (std::is_same_v<S, std::uint16_t>) {
      if (C == 4) {
        add(W, kSumFromZero);
      } else if (kw == 3 && C == 1) {
        // Ends rounded last; blocks of eight inner pixels from rows of 11
        // on second tap first; of the rest, whole fours chained and the
        // last ones rounded last.
        const std::int64_t M = W >= 11 ? (W - 3) / 8 * 8 : 0;
        const std::int64_t rest = W >= 2 ? W - 2 - M : 0;
        add(1, kSumRoundedLast);
        add(1 + M, kSumSecondFirst);
        add(1 + M + rest / 4 * 4, kSumChain);
        add(W, kSumRoundedLast);
      } else if (kw == 5 && C == 1) {
        // Two chained pixels, blocks of eight split in pairs, the rest
        // chained in pairs with a lone last one four plus last; at the
        // right end the last but one four plus last, the last chained.
        if (W == 1) {
          add(1, kSumFourPlusLast);
        } else {
          const std::int64_t K8 = W >= 13 ? (W - 5) / 8 * 8 : 0;
          const std::int64_t rest = W - 4 - K8 > 0 ? W - 4 - K8 : 0;
          add(2, kSumChain);
          add(2 + K8, kSumSplitPair);
          add(2 + K8 + rest / 2 * 2, kSumChain);
          add(2 + K8 + rest, kSumFourPlusLast);
          if (W >= 4) {
            add(W - 1, kSumFourPlusLast);
            add(W, kSumChain);
          } else {
            add(W, kSumFourPlusLast);
          }
        }
      } else if (kw == 3 && C == 3) {
        // Ends with channel 0 second tap first; inner blocks of eight and,
        // when more than four remain, one of four, chained; the rest in
        // pairs, channel 0 of each pair's first pixel second tap first.
        const std::int64_t M = W >= 11 ? (W - 3) / 8 * 8 : 0;
        const std::int64_t rest = W >= 2 ? W - 2 - M : 0;
        add(1, kSumMixed0);
        add(1 + M + (rest > 4 ? 4 : 0), kSumChain);
        add(W - 1, kSumPairLead0);
        add(W, kSumMixed0);
      } else if (kw == 5 && C == 3) {
        // Pixel 0 with channel 0 second tap first, pixel 1 chained; inner
        // blocks of eight chained, the rest in pairs as for three taps; the
        // last but one with channel 1 and the last with channel 0 second
        // tap first (a row of three: its last with channel 1).
        const std::int64_t K8 = W >= 13 ? (W - 5) / 8 * 8 : 0;
        add(1, kSumMixed0);
        add(2 + K8, kSumChain);
        add(W - 2, kSumPairLead0);
        if (W >= 4) {
          add(W - 1, kSumMixed1);
          add(W, kSumMixed0);
        } else {
          add(W, kSumMixed1);
        }
      } else if (general) {
        // Whole inner blocks of eight: the chain from +0 (one channel) or
        // the chain (three channels).
        if (wide) {
          add(a, kSumFromZero);
          add(a + (W - kw) / 8 * 8, C == 1 ? kSumChainFromZero : kSumChain);
        }
        add(W, kSumFromZero);
      }
    } else {
      if (C == 4) {
        add(W, kSumFromZero);
      } else if (C == 3 && general) {
        // Whole inner blocks of eight chain, everything else blocked.
        if (wide) {
          add(a, kSumFromZero);
          add(a + (W - kw + 1) / 8 * 8, kSumChain);
        }
        add(W, kSumFromZero);
      } else if (kw == 3 && C <= 3) {
        // Three taps: whole blocks of eight inner pixels from rows of 11
        // on second tap first; the rest chained (three channels: channel 1
        // of the inner rest second tap first).
        const std::int64_t M = W >= 11 ? (W - 3) / 8 * 8 : 0;
        add(1, kSumChain);
        add(1 + M, kSumSecondFirst);
        add(W - 1, C == 3 ? kSumMixed1 : kSumChain);
        add(W, kSumChain);
      } else if (kw == 5 && C == 1) {
        // Five taps: two chained pixels, blocks of eight split in pairs,
        // the rest chained in pairs (a lone last one and the last two
        // pixels four plus one).
        if (W == 1) {
          add(1, kSumFourPlusOne);
        } else {
          const std::int64_t K8 = W >= 13 ? (W - 5) / 8 * 8 : 0;
          const std::int64_t restEnd = W - 2 > 2 + K8 ? W - 2 : 2 + K8;
          const std::int64_t rest = restEnd - (2 + K8);
          add(2, kSumChain);
          add(2 + K8, kSumSplitPair);
          add(2 + K8 + rest / 2 * 2, kSumChain);
          add(restEnd, kSumFourPlusOne);
          add(W, kSumFourPlusOne);
        }
      } else if (kw == 5 && C == 3) {
        // Five taps, three channels: two chained pixels, blocks of eight
        // second tap first, the rest with channel 0 so, the last two chained.
        const std::int64_t K8 = W >= 13 ? (W - 5) / 8 * 8 : 0;
        add(2, kSumChain);
        add(2 + K8, kSumSecondFirst);
        add(W - 2, kSumMixed0);
        add(W, kSumChain);
      } else if (C == 1 && general) {
        // Inner outputs in groups of eight in the usual order, the inner
        // rest chained; edges chained up to 10 taps, by blocks of 32 taps
        // beyond.
        const int edge = kw <= 10 ? kSumChain : kSumBlocks32;
        if (wide) {
          add(a, edge);
          add(a + (W - kw + 1) / 8 * 8, kSumUsual);
          add(W - b, kSumChain);
        }
        add(W, edge);
      }
    }
    add(W, kSumUsual);
  }

  // The pixels [scaled0, scaled1) whose row sums take scaled taps.
  std::int64_t scaled0 = 0, scaled1 = 0;
  for (int g = 0; g < nPlan; ++g)
    if (plan[g].form == kSumScaled) {
      scaled0 = g > 0 ? plan[g - 1].end : 0;
      scaled1 = plan[g].end;
    }

  // 8u samples under 16-bit taps: whether every partial sum of a row
  // output's products is exact (see filterExact).
  bool exact = false, small = false;
  if constexpr (std::is_same_v<S, std::uint8_t> && kIntTaps) {
    std::int64_t gain = 0;
    for (int k = 0; k < kw; ++k) gain += rowTaps[k] < 0 ? -std::int64_t{rowTaps[k]} : rowTaps[k];
    exact = gain * 255 <= (std::int64_t{1} << 24);
    // The byte kernel is written for x86 vectors; other targets take the
    // float rows.
    small = HWY_TARGET <= HWY_AVX2 && C == 1 && gain <= 127 && kw <= kSmallTapsMax;
  }

  // Whether every column sum stays inside the int32 range: the largest
  // sample magnitude times both tap gains (each |tap| x |r|) bounds the
  // exact sums by 2^30, and the roundings of the stages add far less than
  // as much again. Float samples have no bound.
  bool inRange = false;
  if constexpr (!std::is_same_v<S, float>) {
    double gr = 0.0, gc = 0.0;
    for (int k = 0; k < kw; ++k) gr += std::fabs(static_cast<double>(rowTaps[k]));
    for (int k = 0; k < kh; ++k) gc += std::fabs(static_cast<double>(colTaps[k]));
    const double rr = std::fabs(static_cast<double>(r));
    const double top = std::is_same_v<S, std::int16_t> ? 32768.0 : static_cast<double>(std::numeric_limits<S>::max());
    inRange = top * gr * rr * gc * rr <= 1073741824.0;
  }

  // Constant row values: the row taps' sum times the value.
  float K[4] = {};
  if ((border & 0xF) == BorderConstant) {
    float sum = 0.0f;
    for (int k = 0; k < kw; ++k) sum += static_cast<float>(rowTaps[k]);
    for (int c = 0; c < C; ++c) {
      const float v = static_cast<float>(value[c]);
      if constexpr (!kIntTaps)
        K[c] = sum * v;
      else if (C == 1)
        K[c] = (sum * v) / static_cast<float>(spec.divisor);
      else
        K[c] = (sum * v) * r;
    }
  }

  const bool top = (border & BorderInMemTop) != 0, bottom = (border & BorderInMemBottom) != 0;
  const int kind = border & 0xF;
  // The image is filtered in vertical strips of pixels [s0, s1), each down
  // its full height, so that the ring of the strip's rows stays in the
  // first-level cache while the column stage reads it kh times. The row
  // plan's forms go by absolute position, so the outputs do not depend on
  // the strips.
  std::int64_t s0 = 0, s1 = W, ringStride = ringRow;
  // Source row rr (any row the window reaches) into ring slot (rr + A) mod kh.
  auto enter = [&](std::int64_t rr, std::int64_t slotIndex) {
    float* out = ring + slotIndex * ringStride;
    std::int64_t src = rr;
    if ((rr < 0 && !top) || (rr >= H && !bottom)) {
      if (kind == BorderConstant) {
        for (std::int64_t x = 0; x < s1 - s0; ++x)
          for (int c = 0; c < C; ++c) out[x * C + c] = K[c];
        return;
      }
      if (kind == BorderMirror && H > 1) {
        const std::int64_t period = 2 * H - 2;
        std::int64_t p = rr % period;
        if (p < 0) p += period;
        src = p < H ? p : period - p;
      } else {
        src = rr < 0 ? 0 : H - 1;
      }
    }
    const S* row = reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(pSrc) + src * srcStep);
    const std::int64_t a = (kw - 1) / 2, b = kw - 1 - a;
    // Filters output pixels [x0, x1) of the strip from bordered samples at
    // in (pixel x0's window start), by the forms of the row plan; the
    // filter learns each piece's pixel offset from its segment's start.
    auto span = [&](auto filterFn, const void* in, std::int64_t x0, std::int64_t x1) {
      const std::int64_t inSkip = x0;
      x0 = x0 > s0 ? x0 : s0;
      x1 = x1 < s1 ? x1 : s1;
      std::int64_t start = 0;
      for (int g = 0; g < nPlan; ++g) {
        const std::int64_t lo = start > x0 ? start : x0, hi = plan[g].end < x1 ? plan[g].end : x1;
        if (hi > lo)
          filterFn(static_cast<const std::uint8_t*>(in) + (lo - inSkip) * C * 4, out + (lo - s0) * C, (hi - lo) * C,
                   plan[g].form, lo, lo - start);
        start = plan[g].end;
      }
    };
    if constexpr (std::is_same_v<S, float>) {
      if (W >= kw && kw >= 2) {
        // Float rows: the interior straight from the source, the two ends
        // from bordered copies in the work area.
        auto fl = [&](const void* in, float* o, std::int64_t n, int form, std::int64_t, std::int64_t lead) {
          if constexpr (C == 1) {
            if (form == kSumBlocks32) {
              filterBlocks32(static_cast<const float*>(in), o, n, rowTaps, kw);
              return;
            }
          }
          if (form >= kSumSecondFirst)
            filterFixed<C>(static_cast<const float*>(in), o, n, rowTaps, kw, form, lead);
          else
            filterRow<float, float, false, C>(in, o, n, rowTaps, kw, r, form);
        };
        // Each piece's in is the window start of its first pixel.
        if (s0 < a) {
          buildRange<S, float, C>(row, W, kw, border, value, s0 - a, kw - 1, work);
          span(fl, work, s0, a);
        }
        const std::int64_t m0 = a > s0 ? a : s0;
        if (m0 < W - b && m0 < s1) span(fl, row + (m0 - a) * C, m0, W - b);
        if (s1 > W - b) {
          const std::int64_t e0 = W - b > s0 ? W - b : s0;
          buildRange<S, float, C>(row, W, kw, border, value, e0 - a, W + b, work);
          span(fl, work, e0, W);
        }
        return;
      }
    }
    if constexpr (std::is_same_v<S, std::uint8_t> && kIntTaps && C == 1) {
      if (small && W >= kw) {
        // The interior straight from the source bytes in whole groups, the
        // ends and the rest from bordered float copies behind the taps in
        // the work area.
        auto flExact = [&](const void* in, float* o, std::int64_t n, int, std::int64_t, std::int64_t) {
          filterExact<1>(static_cast<const float*>(in), o, n, floatTaps, kw, r);
        };
        float* ends = work + 2 * kw;
        const std::int64_t m0 = a > s0 ? a : s0, m1 = W - b < s1 ? W - b : s1;
        const std::int64_t done = m1 > m0 ? filterBytesSmallAny(row + (m0 - a), out + (m0 - s0), m1 - m0, rowTaps, kw, r) : 0;
        // Each end takes at least one whole vector of outputs where the strip
        // has them (both kernels give the same values).
        constexpr std::int64_t kVec = 8;
        if (s0 < m0) {
          const std::int64_t e = m0 > s0 + kVec ? m0 : (s0 + kVec < s1 ? s0 + kVec : s1);
          buildRange<S, float, 1>(row, W, kw, border, value, s0 - a, e + b, ends);
          span(flExact, ends, s0, e);
        }
        if (m0 + done < s1) {
          const std::int64_t e = m0 + done < s1 - kVec ? m0 + done : (s1 - kVec > s0 ? s1 - kVec : s0);
          buildRange<S, float, 1>(row, W, kw, border, value, e - a, s1 + b, ends);
          span(flExact, ends, e, s1);
        }
        return;
      }
    }
    using L = Lane<S, kIntTaps>;
    // 8u samples: the pixels of scaled sums read the source bytes, so their
    // bordered samples that no other pixel reads are not converted.
    constexpr bool kBytes = std::is_same_v<S, std::uint8_t> && kIntTaps;
    if constexpr (kBytes)
      buildRow<S, L, C>(row, W, kw, border, value, reinterpret_cast<L*>(out), s0, s1, scaled0 + b, scaled1 - a);
    else
      buildRow<S, L, C>(row, W, kw, border, value, reinterpret_cast<L*>(out), s0, s1);
    auto fl = [&](const void* in, float* o, std::int64_t n, int form, [[maybe_unused]] std::int64_t x0,
                  [[maybe_unused]] std::int64_t lead) {
      if (form == kSumScaled) {
        if constexpr (kBytes)
          filterScaled<std::uint8_t, C>(row + (x0 - a) * C, o, n, scaledTaps, kw);
        else
          filterScaled<L, C>(in, o, n, scaledTaps, kw);
        return;
      }
      if constexpr (std::is_same_v<L, float> && !kIntTaps) {
        if (C == 1 && form == kSumBlocks32) {
          filterBlocks32(static_cast<const float*>(in), o, n, floatTaps, kw);
          return;
        }
        if (form >= kSumSecondFirst) {
          filterFixed<C>(static_cast<const float*>(in), o, n, floatTaps, kw, form, lead);
          return;
        }
      }
      if constexpr (std::is_same_v<L, std::int32_t> && C == 1) {
        if (form == kSumPairs) {
          filterPairs(in, o, n, rowTaps, kw, r, x0);
          return;
        }
      }
      if constexpr (std::is_same_v<S, std::uint8_t> && kIntTaps) {
        if (exact) {
          filterExact<C>(static_cast<const float*>(in), o, n, floatTaps, kw, r);
          return;
        }
      }
      if constexpr (std::is_same_v<L, std::int32_t>)
        filterRow<L, Tap, true, C>(in, o, n, rowTaps, kw, r, form);
      else
        filterRow<L, float, kIntTaps, C>(in, o, n, floatTaps, kw, r, form);
    };
    span(fl, out, s0, s1);
  };

  const std::int64_t rowBytes = W * C * static_cast<std::int64_t>(sizeof(S));
  const std::int64_t strip = stripWidth > 0 ? stripWidth : stripPixels(W, kw, kh, C, rowBytes);
  const std::int64_t nStrips = (W + strip - 1) / strip;
  for (std::int64_t s = 0; s < nStrips; ++s) {
    s0 = s * strip;
    s1 = s0 + strip < W ? s0 + strip : W;
    // Strip rows start on 64-byte boundaries where the room allows, so that
    // the column stage's loads do not straddle cache lines.
    ringStride = C * (s1 - s0 + kw - 1);
    if ((ringStride + 15) / 16 * 16 <= ringRow) ringStride = (ringStride + 15) / 16 * 16;
    for (std::int64_t rr = -A; rr < kh - A; ++rr) enter(rr, rr + A);
    // first: y mod kh, the ring slot of the window's first row.
    for (std::int64_t y = 0, first = 0; y < H; ++y, first = first + 1 == kh ? 0 : first + 1) {
      if (y > 0) enter(y - 1 + kh - A, first == 0 ? kh - 1 : first - 1);
      // The part of the source row that enters next is requested from
      // memory while the column stage runs.
      if (y + kh - A < H) {
        const std::int64_t e = static_cast<std::int64_t>(sizeof(S)) * C;
        const std::int64_t p0 = s0 > kw ? s0 - kw : 0, p1 = s1 + kw < W ? s1 + kw : W;
        const auto* next = reinterpret_cast<const std::uint8_t*>(pSrc) + (y + kh - A) * srcStep + p0 * e;
        for (std::int64_t o = 0; o < (p1 - p0) * e; o += 64) hwy::Prefetch(next + o);
      }
      // Integer destinations under tall kernels request their next row for
      // writing; float rows and short kernels run faster without (measured:
      // a short column stage leaves the request no time to pay off).
      if (!std::is_floating_point_v<D> && kh >= 8 && y + 1 < H) {
        const std::int64_t e = static_cast<std::int64_t>(sizeof(D)) * C;
        auto* nd = reinterpret_cast<std::uint8_t*>(pDst) + (y + 1) * dstStep + s0 * e;
        for (std::int64_t o = 0; o < (s1 - s0) * e; o += 64) __builtin_prefetch(nd + o, 1);
      }
      D* d = reinterpret_cast<D*>(reinterpret_cast<std::uint8_t*>(pDst) + y * dstStep) + s0 * C;
      columnStage<D>(ring, ringStride, kh, static_cast<int>(first), colTaps, r, d, (s1 - s0) * C, inRange);
    }
  }
}

// ------------------------------------------------------------------- entries

template <class S, class D, bool kIntTaps, int C>
StatusCode filter(const S* pSrc, std::int64_t srcStep, D* pDst, std::int64_t dstStep, ImageSizeL roi, int border,
                  const S* pValue, const void* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (roi.height < 1 || roi.width < 1) return StatusBadSize;
  if (C > 1 && pValue == nullptr) return StatusNullPointer;
  const std::int64_t rowS = roi.width * C * static_cast<std::int64_t>(sizeof(S));
  const std::int64_t rowD = roi.width * C * static_cast<std::int64_t>(sizeof(D));
  if (srcStep < rowS || dstStep < rowD) return StatusBadStep;
  if ((sizeof(S) > 1 && srcStep % static_cast<std::int64_t>(sizeof(S)) != 0) ||
      (sizeof(D) > 1 && dstStep % static_cast<std::int64_t>(sizeof(D)) != 0))
    return StatusStepNotElementMultiple;
  const SepSpec spec = readSpec(pSpec);
  if (kIntTaps ? spec.pRowTaps16s == nullptr : spec.pRowTaps32f == nullptr) return StatusNullPointer;
  if (kIntTaps ? spec.pColumnTaps16s == nullptr : spec.pColumnTaps32f == nullptr) return StatusNullPointer;
  const unsigned b = static_cast<unsigned>(border);
  const unsigned kind = b & 0xF;
  if (b > 0xFF || (b != BorderInMemAll && kind != BorderReplicate && kind != BorderMirror && kind != BorderConstant))
    return StatusBadBorderType;

  // Denormal operands raise no exception while the filter runs; the
  // caller's register comes back whole when the mask or the denormal flag
  // changed.
  constexpr std::uint32_t kDenormalMask = 0x100, kDenormalFlag = 0x2;
  const std::uint32_t saved = ps_get_ssx();
  if ((saved & kDenormalMask) == 0) loadMxcsr(saved | kDenormalMask);
  drive<S, D, kIntTaps, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, spec, pBuffer);
  if (((ps_get_ssx() ^ saved) & (kDenormalMask | kDenormalFlag)) != 0) loadMxcsr(saved);
  return StatusOk;
}

}  // namespace ovk::vision::separable

#endif  // OVK_VISION_SEPARABLE_SEPARABLE_H
