// 16s row pipelines. Every output is the window sum over 16-bit taps in a
// form fixed by the kernel and the output's place in the row. Outputs of
// the vector blocks of the interior are rounded by the thread's mode; the
// row ends and the rest of the interior are truncated toward zero. One
// channel: three taps sum the interior of rows of 17 pixels or more in
// 32-bit integers, shorter rows and the ends by a fused chain; five taps on
// rows of 256 pixels or more sum taps 0 to 3 in integers plus tap 4 in
// blocks of sixteen, the rest as a product tree; narrower five-tap rows
// sum the whole interior in integers (small taps) or from the taps scaled
// by the reciprocal in groups of four and singles (large taps), the ends by
// a fused chain; other lengths add 32-bit sums of four products in blocks
// of sixteen and lane sums elsewhere. Three channels: fused chains over
// the scaled taps in blocks of eight pixels (three taps: then one of four)
// while more than a block remains, fused chains over the plain taps (three
// and five taps) or lane sums of exact products (other lengths) elsewhere.
#ifndef OVK_VISION_PIPELINE_ROWS16S_H
#define OVK_VISION_PIPELINE_ROWS16S_H

#include <cmath>
#include <cstdint>

#include "ovktypes.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::pipeline {

namespace s16 {

// Per-call constants: float taps t, taps scaled by the reciprocal st.
struct Taps {
  const std::int16_t* k;
  const float* t;
  const float* st;
  int K;
  float r;
};

inline std::int16_t truncSat(float v) {
  v = v < -32768.0f ? -32768.0f : v;
  v = v > 32767.0f ? 32767.0f : v;
  return static_cast<std::int16_t>(static_cast<int>(v));
}
inline std::int16_t roundSat(float v) {
  v = v < -32768.0f ? -32768.0f : v;
  v = v > 32767.0f ? 32767.0f : v;
  return static_cast<std::int16_t>(static_cast<int>(std::nearbyint(v)));
}
// Wrapping 32-bit product and sum.
inline std::int32_t mul32(std::int32_t a, std::int32_t b) { return a * b; }
inline std::int32_t add32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Window value k of an output: w[C k].
template <int C>
float xf(const std::int16_t* w, int k) {
  return static_cast<float>(ovk::load<std::int16_t>(w + (C * k)));
}

// Product then fused steps over the plain taps, times the reciprocal,
// truncated.
template <int C>
std::int16_t chainTrunc(const std::int16_t* w, const Taps& T) {
  float s = xf<C>(w, 0) * T.t[0];
  for (int k = 1; k < T.K; ++k) s = std::fma(xf<C>(w, k), T.t[k], s);
  return truncSat(s * T.r);
}
// Product then fused steps over the scaled taps, rounded.
template <int C>
std::int16_t scaledChainRound(const std::int16_t* w, const Taps& T) {
  float s = xf<C>(w, 0) * T.st[0];
  for (int k = 1; k < T.K; ++k) s = std::fma(xf<C>(w, k), T.st[k], s);
  return roundSat(s);
}
// Integer sum of all taps (three, or five with small taps), rounded.
template <int C>
std::int16_t intRound(const std::int16_t* w, const Taps& T) {
  std::int32_t I = 0;
  for (int k = 0; k < T.K; ++k) I = add32(I, mul32(T.k[k], ovk::load<std::int16_t>(w + (C * k))));
  return roundSat(static_cast<float>(I) * T.r);
}
// Five taps: the rounded products as a tree, truncated.
inline std::int16_t tree5(const std::int16_t* w, const Taps& T) {
  float p[5];
  for (int k = 0; k < 5; ++k) p[k] = xf<1>(w, k) * T.t[k];
  return truncSat(((p[1] + p[3]) + ((p[0] + p[4]) + p[2])) * T.r);
}
// Five taps, right end: two pair sums then tap 4 fused, truncated.
inline std::int16_t right5(const std::int16_t* w, const Taps& T) {
  float p[4];
  for (int k = 0; k < 4; ++k) p[k] = xf<1>(w, k) * T.t[k];
  return truncSat(std::fma(xf<1>(w, 4), T.t[4], (p[1] + p[3]) + (p[0] + p[2])) * T.r);
}
// Five taps: taps 0 to 3 in integers plus tap 4's exact product, rounded.
inline std::int16_t int4plus(const std::int16_t* w, const Taps& T) {
  std::int32_t I = 0;
  for (int k = 0; k < 4; ++k) I = add32(I, mul32(T.k[k], ovk::load<std::int16_t>(w + k)));
  const float s = static_cast<float>(I) + static_cast<float>(mul32(T.k[4], ovk::load<std::int16_t>(w + 4)));
  return roundSat(s * T.r);
}
// Five scaled taps without fused steps: groups of four, the general and
// the symmetric group form, and the one-by-one form.
inline std::int16_t scaledGroup(const std::int16_t* w, const Taps& T) {
  const float* K = T.st;
  float x[5];
  for (int k = 0; k < 5; ++k) x[k] = xf<1>(w, k);
  return roundSat(((x[0] * K[0] + x[3] * K[3]) + x[4] * K[4]) + (x[1] * K[1] + x[2] * K[2]));
}
inline std::int16_t scaledSym(const std::int16_t* w, const Taps& T) {
  const float* K = T.st;
  const float a = static_cast<float>(std::int32_t{ovk::load<std::int16_t>(w)} + ovk::load<std::int16_t>(w + 4)),
              b = static_cast<float>(std::int32_t{ovk::load<std::int16_t>(w + 1)} + ovk::load<std::int16_t>(w + 3));
  return roundSat(a * K[4] + (b * K[3] + xf<1>(w, 2) * K[2]));
}
inline std::int16_t scaledSingle(const std::int16_t* w, const Taps& T) {
  const float* K = T.st;
  float x[5];
  for (int k = 0; k < 5; ++k) x[k] = xf<1>(w, k);
  return roundSat((x[3] * K[3] + x[2] * K[2]) + ((x[0] * K[0] + x[1] * K[1]) + x[4] * K[4]));
}

// Sixteen lanes added pairwise half on half down to one.
inline float fold16(float* v) {
  for (int n = 8; n >= 1; n /= 2)
    for (int i = 0; i < n; ++i) v[i] = v[i] + v[i + n];
  return v[0];
}
inline float fold4(const float* v) { return (v[0] + v[2]) + (v[1] + v[3]); }

// Other lengths, one channel, vector blocks: 32-bit sums of four products
// while a tap remains after the group, then single products, in float.
inline std::int16_t blockX(const std::int16_t* w, const Taps& T) {
  const int K = T.K, G = (K - 1) / 4;
  float acc = 0.0f;
  for (int g = 0; g < G; ++g) {
    const std::int16_t* q = w + 4 * g;
    const std::int16_t* t = T.k + 4 * g;
    const std::int32_t I = add32(add32(mul32(t[0], q[0]), mul32(t[1], q[1])), add32(mul32(t[2], q[2]), mul32(t[3], q[3])));
    acc = acc + static_cast<float>(I);
  }
  for (int k = 4 * G; k < K; ++k) acc = acc + static_cast<float>(mul32(T.k[k], ovk::load<std::int16_t>(w + k)));
  return roundSat(acc * T.r);
}
// Other lengths, one channel, left end and interior rest: runs of 64 taps
// in four vectors of sixteen lanes, then up to seven taps fused one by one
// or more in a fresh vector of sixteen lanes.
inline std::int16_t orderA(const std::int16_t* w, const Taps& T) {
  const int K = T.K, F = K / 64 * 64;
  float s = 0.0f;
  if (F > 0) {
    float V[4][16] = {};
    for (int b = 0; b < F; b += 64)
      for (int q = 0; q < 4; ++q)
        for (int l = 0; l < 16; ++l) V[q][l] = std::fma(xf<1>(w, b + 16 * q + l), T.t[b + 16 * q + l], V[q][l]);
    float u[16];
    for (int l = 0; l < 16; ++l) u[l] = (V[0][l] + V[1][l]) + (V[2][l] + V[3][l]);
    s = fold16(u);
  }
  const int m = K - F;
  if (m <= 7) {
    for (int k = F; k < K; ++k) s = std::fma(xf<1>(w, k), T.t[k], s);
  } else {
    float u[16] = {};
    for (int j = 0; j < m; ++j) u[j % 16] = std::fma(xf<1>(w, F + j), T.t[F + j], u[j % 16]);
    s = s + fold16(u);
  }
  return truncSat(s * T.r);
}
// Lanes of sixteen folded to four, lanes of four, then the last taps one
// by one; add(acc, k) adds tap k's term to a lane.
template <class Add>
float lanes16to4(int K, Add add) {
  float s = 0.0f;
  int k = 0;
  if (K >= 4) {
    float u[4] = {};
    if (K >= 16) {
      float v[16] = {};
      for (; k < K / 16 * 16; ++k) v[k % 16] = add(v[k % 16], k);
      for (int l = 0; l < 4; ++l) u[l] = (v[l] + v[l + 8]) + (v[l + 4] + v[l + 12]);
    }
    for (; k < K / 4 * 4; ++k) u[k % 4] = add(u[k % 4], k);
    s = fold4(u);
  }
  for (; k < K; ++k) s = add(s, k);
  return s;
}
// Other lengths, one channel, right end: fused steps.
inline std::int16_t orderB(const std::int16_t* w, const Taps& T) {
  return truncSat(lanes16to4(T.K, [&](float a, int k) { return std::fma(xf<1>(w, k), T.t[k], a); }) * T.r);
}
// Other lengths, three channels, one pixel at a time: exact products
// converted to float and added.
inline std::int16_t lanesX3(const std::int16_t* w, const Taps& T) {
  return truncSat(lanes16to4(T.K,
                             [&](float a, int k) {
                               return a + static_cast<float>(mul32(T.k[k], ovk::load<std::int16_t>(w + (3 * k))));
                             }) *
                  T.r);
}

using Form = std::int16_t (*)(const std::int16_t*, const Taps&);

// The forms of one kernel by zone, and the interior outputs of the blocks
// (the first V of n).
struct Plan {
  Form left, block, rest, right;
  std::int64_t (*blocks)(std::int64_t n);
  bool periodicMirror;  // a short mirrored row reflects within itself
  // Vector blocks: integer sums of taps [0, groupEnd) in groups of
  // groupSize, each added in float, then the single products (one
  // channel); or the scaled fused chain (three channels). Zero: none.
  int groupEnd, groupSize;
};

// The blocks of one-channel integer forms over whole vectors: outputs
// [0, n) from windows at s; returns how many were written. On the x86
// targets the pixels under taps k and k + 1 are interleaved within each
// 128-bit block, so that one pairwise 16-bit multiply-add forms both
// products of a vector of 16-bit outputs (lanes in block order; the
// block-wise saturating pack at the end restores the output order).
// Otherwise each product is a multiply-add against the tap and a zero.
inline std::int64_t intBlocks(const std::int16_t* s, std::int16_t* d, std::int64_t n, const Taps& T, const Plan& P) {
#if HWY_TARGET <= HWY_AVX2
  // Steps: first tap, tap pair word (first tap in the low half), whether a
  // group sum ends after the step.
  struct Step {
    int k;
    std::int32_t pair;
    bool two, ends;
  } steps[96];
  int ns = 0;
  auto word = [&](int k, bool two) {
    const std::uint32_t u = static_cast<std::uint16_t>(T.k[k]) |
                            (two ? std::uint32_t{static_cast<std::uint16_t>(T.k[k + 1])} << 16 : 0u);
    return static_cast<std::int32_t>(u);
  };
  if (T.K > 64) return 0;
  for (int g = 0; g < P.groupEnd; g += P.groupSize)
    for (int k = g; k < g + P.groupSize; k += 2) {
      const bool two = k + 1 < g + P.groupSize;
      steps[ns++] = {k, word(k, two), two, k + 2 >= g + P.groupSize};
    }
  for (int k = P.groupEnd; k < T.K; ++k) steps[ns++] = {k, word(k, false), false, true};
  std::int64_t i = 0;
  // Vectors of Lanes(d16) outputs; every lane sees the same operations at
  // any width.
  auto run = [&](auto d16) {
    const hn::Repartition<std::int32_t, decltype(d16)> di;
    const hn::Repartition<float, decltype(d16)> df;
    const std::int64_t N2 = static_cast<std::int64_t>(hn::Lanes(d16));
    const auto lo = hn::Set(df, -32768.0f), hi = hn::Set(df, 32767.0f), r = hn::Set(df, T.r);
    for (; i + N2 <= n; i += N2) {
      auto accL = hn::Zero(df), accH = hn::Zero(df);
      auto IL = hn::Zero(di), IH = hn::Zero(di), unused = hn::Zero(di);
      for (int j = 0; j < ns; ++j) {
        const Step& st = steps[j];
        const auto a = hn::LoadU(d16, s + i + st.k);
        const auto b = st.two ? hn::LoadU(d16, s + i + st.k + 1) : a;
        const auto t = hn::BitCast(d16, hn::Set(di, st.pair));
        IL = hn::ReorderWidenMulAccumulate(di, hn::InterleaveLower(d16, a, b), t, IL, unused);
        IH = hn::ReorderWidenMulAccumulate(di, hn::InterleaveUpper(d16, a, b), t, IH, unused);
        if (st.ends) {
          accL = hn::Add(accL, hn::ConvertTo(df, IL));
          accH = hn::Add(accH, hn::ConvertTo(df, IH));
          IL = hn::Zero(di);
          IH = hn::Zero(di);
        }
      }
      const auto qL = hn::NearestInt(hn::Min(hn::Max(hn::Mul(accL, r), lo), hi));
      const auto qH = hn::NearestInt(hn::Min(hn::Max(hn::Mul(accH, r), lo), hi));
      hn::StoreU(hn::ReorderDemote2To(d16, qL, qH), d16, d + i);
    }
  };
  run(hn::ScalableTag<std::int16_t>());
#if HWY_TARGET <= HWY_AVX3
  // A last vector of 16 outputs in 256 bits.
  run(hn::Full256<std::int16_t>());
#endif
  return i;
#else
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::int16_t, decltype(df)> d16;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  const auto lo = hn::Set(df, -32768.0f), hi = hn::Set(df, 32767.0f), r = hn::Set(df, T.r);
  const hn::Repartition<std::int16_t, decltype(di)> dp;
  auto prod = [&](std::int64_t i, int k) {
    const auto x = hn::PromoteTo(di, hn::LoadU(d16, s + i + k));
    const auto t = hn::Set(di, std::int32_t{static_cast<std::uint16_t>(T.k[k])});
    auto odd = hn::Zero(di);
    const auto even = hn::ReorderWidenMulAccumulate(di, hn::BitCast(dp, x), hn::BitCast(dp, t), hn::Zero(di), odd);
    return hn::RearrangeToOddPlusEven(even, odd);
  };
  std::int64_t i = 0;
  for (; i + N <= n; i += N) {
    auto acc = hn::Zero(df);
    int k = 0;
    for (; k < P.groupEnd; k += P.groupSize) {
      auto I = prod(i, k);
      for (int j = 1; j < P.groupSize; ++j) I = hn::Add(I, prod(i, k + j));
      acc = hn::Add(acc, hn::ConvertTo(df, I));
    }
    for (; k < T.K; ++k) acc = hn::Add(acc, hn::ConvertTo(df, prod(i, k)));
    const auto v = hn::Min(hn::Max(hn::Mul(acc, r), lo), hi);
    hn::StoreU(hn::DemoteTo(d16, hn::NearestInt(v)), d16, d + i);
  }
  return i;
#endif
}

// The three-channel blocks: fused chains over the scaled taps, element by
// element, windows of element e at s[e + 3 k].
inline std::int64_t scaledBlocks(const std::int16_t* s, std::int16_t* d, std::int64_t n, const Taps& T) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::int16_t, decltype(df)> d16;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  const auto lo = hn::Set(df, -32768.0f), hi = hn::Set(df, 32767.0f);
  auto x = [&](std::int64_t e, int k) { return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d16, s + e + 3 * k))); };
  std::int64_t e = 0;
  for (; e + N <= n; e += N) {
    auto acc = hn::Mul(x(e, 0), hn::Set(df, T.st[0]));
    for (int k = 1; k < T.K; ++k) acc = hn::MulAdd(x(e, k), hn::Set(df, T.st[k]), acc);
    hn::StoreU(hn::DemoteTo(d16, hn::NearestInt(hn::Min(hn::Max(acc, lo), hi))), d16, d + e);
  }
  return e;
}

template <int C>
void rows(const std::int16_t* src, std::int64_t step, std::int16_t* const* dstRows, ImageSize roi, const Taps& T,
          int A, int border, const std::int16_t* value, std::int16_t* strip, const Plan& P) {
  const std::int64_t W = roi.width;
  const int K = T.K, R = K - 1 - A;
  const bool all = border == BorderInMemAll;
  const bool inL = all || (border & BorderInMemLeft) != 0, inR = all || (border & BorderInMemRight) != 0;
  const bool periodic = P.periodicMirror && W < K && (border & 0xF) == BorderMirror && !all;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const std::int16_t* s = src + y * step;
    std::int16_t* d = dstRows[y];
    auto ext = [&](std::int64_t p, int c) {
      if (periodic && !(p < 0 ? inL : inR)) {
        if (W == 1) return ovk::load<std::int16_t>(s + c);
        const std::int64_t per = 2 * W - 2;
        std::int64_t m = p % per;
        if (m < 0) m += per;
        return ovk::load<std::int16_t>(s + (C * (m < W ? m : per - m) + c));
      }
      return borderPixel<std::int16_t, C>(s, W, border, value, p, c);
    };
    const std::int64_t r0 = buildEndsC<C>(ext, W, K, A, strip);
    const std::int64_t L = A < W ? A : W;
    for (std::int64_t x = 0; x < L; ++x)
      for (int c = 0; c < C; ++c) ovk::store<std::int16_t>(d + (C * x + c), P.left(strip + C * x + c, T));
    std::int64_t at = A;
    if (W >= K) {
      const std::int64_t n = W - K + 1, V = P.blocks(n);
      std::int64_t e = 0;
      if (P.groupSize > 0) {
        if constexpr (C == 1)
          e = intBlocks(s, d + A, V, T, P);
        else
          e = scaledBlocks(s, d + C * A, C * V, T);
      }
      for (; e < C * V; ++e) ovk::store<std::int16_t>(d + (C * A + e), P.block(s + e, T));
      for (; e < C * n; ++e) ovk::store<std::int16_t>(d + (C * A + e), P.rest(s + e, T));
      at = A + n;
    }
    const std::int64_t room = W - A > 0 ? W - A : 0;
    const std::int64_t nR = R < room ? R : room;
    for (std::int64_t j = 0; j < nR; ++j)
      for (int c = 0; c < C; ++c)
        ovk::store<std::int16_t>(d + (C * (at + j) + c), P.right(strip + C * (r0 + j) + c, T));
  }
}

inline std::int64_t every(std::int64_t n) { return n; }
inline std::int64_t from17(std::int64_t n) { return n >= 15 ? n : 0; }
inline std::int64_t sixteens(std::int64_t n) { return n / 16 * 16; }
inline std::int64_t foursLeavingFour(std::int64_t n) { return n >= 8 ? (n - 4) / 4 * 4 : 0; }
inline std::int64_t eightsLeavingOne(std::int64_t n) { return n >= 1 ? (n - 1) / 8 * 8 : 0; }
inline std::int64_t foursLeavingOne(std::int64_t n) { return n >= 1 ? (n - 1) / 4 * 4 : 0; }

}  // namespace s16

template <int C, class V>
StatusCode rowPipeline16s(const std::int16_t* src, int srcStep, std::int16_t* const* dstRows, ImageSize roi,
                          const std::int16_t* kernel, int K, int A, int border, V value, int divisor,
                          std::uint8_t* buffer) {
  const std::int16_t* values;
  if constexpr (C == 1)
    values = &value;
  else
    values = value;
  if (const StatusCode st =
          checkRow<std::int16_t, C>(src, srcStep, dstRows, roi, kernel, K, A, border, values, divisor,
                                    C == 1 ? DivisorTest::kNonZeroBefore : DivisorTest::kNonZeroAfter, buffer);
      st != StatusOk)
    return st;
  using namespace s16;
  // The row ends at the buffer start (at most 3 C (K - 1) elements), the
  // float taps and the scaled taps after them.
  auto* strip = reinterpret_cast<std::int16_t*>(buffer);
  const auto at = reinterpret_cast<std::uintptr_t>(buffer) + 6 * C * std::uintptr_t(K);
  float* t = reinterpret_cast<float*>(at + ((16 - (at & 15)) & 15));
  float* st = t + K;
  const float r = 1.0f / static_cast<float>(divisor);
  float sumAbs = 0.0f;
  for (int k = 0; k < K; ++k) {
    t[k] = static_cast<float>(kernel[k]);
    st[k] = t[k] * r;
    sumAbs += std::fabs(t[k]);
  }
  const Taps T{kernel, t, st, K, r};
  Plan P{};
  if constexpr (C == 1) {
    if (K == 3) {
      P = {chainTrunc<1>, intRound<1>, chainTrunc<1>, chainTrunc<1>, from17, false, 3, 3};
    } else if (K == 5 && roi.width >= 256) {
      P = {tree5, int4plus, tree5, right5, sixteens, false, 4, 4};
    } else if (K == 5) {
      if (sumAbs < 65535.0f)
        P = {chainTrunc<1>, intRound<1>, intRound<1>, chainTrunc<1>, every, true, 5, 5};
      else if (kernel[0] == kernel[4] && kernel[1] == kernel[3])
        P = {chainTrunc<1>, scaledSym, scaledSingle, chainTrunc<1>, foursLeavingFour, true, 0, 0};
      else
        P = {chainTrunc<1>, scaledGroup, scaledSingle, chainTrunc<1>, foursLeavingFour, true, 0, 0};
    } else {
      P = {orderA, blockX, orderA, orderB, sixteens, false, 4 * ((K - 1) / 4), 4};
    }
  } else {
    if (K == 3)
      P = {chainTrunc<3>, scaledChainRound<3>, chainTrunc<3>, chainTrunc<3>, foursLeavingOne, false, 1, 1};
    else if (K == 5)
      P = {chainTrunc<3>, scaledChainRound<3>, chainTrunc<3>, chainTrunc<3>, eightsLeavingOne, true, 1, 1};
    else
      P = {lanesX3, scaledChainRound<3>, lanesX3, lanesX3, eightsLeavingOne, false, 1, 1};
  }
  rows<C>(src, srcStep / 2, dstRows, roi, T, A, border, values, strip, P);
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_ROWS16S_H
