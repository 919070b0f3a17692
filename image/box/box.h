// Box filter and window sums over a rectangular mask with the anchor at the
// mask centre rounded down: ax = (mw - 1) / 2, ay = (mh - 1) / 2, reaching
// R = mw - 1 - ax right and B = mh - 1 - ay down.
//
// Running sums: every column of the bordered window keeps its sum over the
// mask height as a float (the initial sums once per call, then per output row
// the exact integer difference entering - leaving added in), and each output
// row forms its window sums from the column sums. While every partial sum of
// an integer image is an integer below 2^24 (the mask small enough for the
// type) the float sums are exact and the row sums are formed in whatever
// order vectorises; beyond that the row pass keeps its fixed order (the sum of
// the first mw columns, then add the entering column and subtract the leaving
// one), so results do not depend on the vector width.
//
// Border words: pixels beyond a side marked in memory are read from the
// caller's image; the region so widened is extended by replicate, mirror
// (edge not repeated) or a constant for the other sides, rows resolved first.
// BorderInMemAll reads every window pixel from memory.
//
// In place (source and destination the same pointer): output rows wait in a
// ring of ay + 1 rows until no later window reads the source row they replace.
//
// The float means and the one-, three- and four-channel float window sums
// keep their own single-precision orders and border drivers (box32f.h,
// box32f_ac4.h).
#ifndef OVK_IMAGE_BOX_BOX_H
#define OVK_IMAGE_BOX_BOX_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/box/box32f.h"
#include "image/box/box32f_ac4.h"
#include "image/filter/engine.h"
#include "ovktypes.h"

namespace ovk::image::box {

using window::mapIndex;
using window::rowPtr;

// How a window sum S becomes an output value.
enum Conv {
  kNearest,  // S * r to nearest (thread rounding mode), saturated
  kHalfUp,   // fma(r, S, 0.5) truncated, saturated: the mean rounded half up
  kBiased,   // 16s sums carrying 32768 per pixel: fma(r, S, 0.5) - 32768
  kSum,      // S itself (32f, or converted to int32)
};

struct Geometry {
  int w, h, mw, mh, ax, ay;
  int kind;
  bool allMem;
  int r0, r1, c0, c1;  // the readable region, relative to the ROI
  int jd0, jd1;        // bordered columns read straight from memory
};

inline Geometry geometry(ImageSize roi, ImageSize mask, int word) {
  Geometry g;
  g.w = roi.width;
  g.h = roi.height;
  g.mw = mask.width;
  g.mh = mask.height;
  g.ax = (g.mw - 1) >> 1;
  g.ay = (g.mh - 1) >> 1;
  g.kind = word & 0xF;
  g.allMem = (word & BorderInMemAll) == BorderInMemAll;
  const int right = g.mw - 1 - g.ax, bottom = g.mh - 1 - g.ay;
  g.r0 = (word & BorderInMemTop) ? -g.ay : 0;
  g.r1 = g.h + ((word & BorderInMemBottom) ? bottom : 0);
  g.c0 = (word & BorderInMemLeft) ? -g.ax : 0;
  g.c1 = g.w + ((word & BorderInMemRight) ? right : 0);
  const int wb = g.w + g.mw - 1;
  if (g.allMem) {
    g.jd0 = 0;
    g.jd1 = wb;
  } else {
    g.jd0 = g.c0 + g.ax > 0 ? g.c0 + g.ax : 0;
    g.jd1 = g.c1 + g.ax < wb ? g.c1 + g.ax : wb;
  }
  return g;
}

// d[i] = s[i] for i < m, in vectors (the last one overlapping its
// predecessor). A plain loop here becomes a string move, slow on rows this
// short.
template <class F>
inline void copyRow(const F* s, F* d, int m) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<F> df;
  const int L = static_cast<int>(hn::Lanes(df));
  if (m < L) {
    for (int i = 0; i < m; ++i) d[i] = s[i];
    return;
  }
  for (int i = 0; i < m; i += L) {
    if (i > m - L) i = m - L;
    hn::StoreU(hn::LoadU(df, s + i), df, d + i);
  }
}

template <class T>
using Acc = std::conditional_t<std::is_floating_point_v<T>, float, std::int32_t>;

// Largest magnitude a (biased) sample can have; 0 for float data.
template <class T, Conv kConv>
constexpr double sampleBound() {
  if constexpr (std::is_floating_point_v<T>) return 0;
  else if constexpr (kConv == kBiased || std::is_unsigned_v<T>) return static_cast<double>((1 << (8 * sizeof(T))) - 1);
  else return 32768.0;
}

template <class T, class D, Conv kConv, class F>
inline D convert(F sf, float r) {
  if constexpr (kConv == kSum) {
    if constexpr (std::is_same_v<D, float>) return static_cast<float>(sf);
    else if constexpr (std::is_integral_v<F>) return sf;
    else return sf >= 2147483648.0f ? INT32_MIN : static_cast<std::int32_t>(std::nearbyint(sf));
  } else {
    const float s = static_cast<float>(sf);
    constexpr float lo = static_cast<float>(std::numeric_limits<D>::min());
    constexpr float hi = static_cast<float>(std::numeric_limits<D>::max());
    float v;
    if constexpr (kConv == kNearest) {
      v = std::nearbyint(s * r);
    } else {
      v = std::trunc(std::fma(r, s, 0.5f));
      if constexpr (kConv == kBiased) v -= 32768.0f;
    }
    v = v < lo ? lo : v;
    v = v > hi ? hi : v;
    return static_cast<D>(v);
  }
}

// One box pass. T source element, D destination element, CH elements per
// pixel, NC of them written (3 for AC4, whose fourth element stays as it was).
template <class T, class D, int CH, int NC, Conv kConv, class F>
struct Runner {
  static constexpr F kBias = static_cast<F>(kConv == kBiased ? 32768 : 0);
  using A = Acc<T>;

  const T* src;
  std::int64_t sstep;
  Geometry g;
  T cval[4];

  // Source row of window row y (ROI coordinates), or null for a constant row.
  const T* row(int y) const {
    if (g.allMem || (y >= g.r0 && y < g.r1)) return rowPtr(src, sstep, y);
    if (g.kind == BorderConstant) return nullptr;
    return rowPtr(src, sstep, g.r0 + static_cast<int>(mapIndex(g.kind, y - g.r0, g.r1 - g.r0)));
  }
  // Source column of bordered column j outside the direct span, or -1 for
  // the constant.
  int col(int j) const {
    if (g.kind == BorderConstant) return INT32_MIN;
    return g.c0 + static_cast<int>(mapIndex(g.kind, j - g.ax - g.c0, g.c1 - g.c0));
  }
  A sample(const T* p, int j, int c) const {
    if (!p) return static_cast<A>(cval[c]);
    if (j >= g.jd0 && j < g.jd1) return static_cast<A>(region::ld(p, (j - g.ax) * CH + c));
    const int x = col(j);
    return x == INT32_MIN ? static_cast<A>(cval[c]) : static_cast<A>(region::ld(p, x * CH + c));
  }

  // acc[j] += e[j] - l[j] over the bordered row.
  void update(F* acc, const T* e, const T* l) const {
    const int wb = g.w + g.mw - 1;
    if (e && l) {
      const T* pe = e + (g.jd0 - g.ax) * CH;
      const T* pl = l + (g.jd0 - g.ax) * CH;
      F* pa = acc + g.jd0 * CH;
      const int n = (g.jd1 - g.jd0) * CH;
      for (int k = 0; k < n; ++k)
        pa[k] += static_cast<F>(static_cast<A>(region::ld(pe, k)) - static_cast<A>(region::ld(pl, k)));
    } else {
      for (int j = g.jd0; j < g.jd1; ++j)
        for (int c = 0; c < CH; ++c) acc[j * CH + c] += static_cast<F>(sample(e, j, c) - sample(l, j, c));
    }
    for (int j = 0; j < g.jd0; ++j)
      for (int c = 0; c < CH; ++c) acc[j * CH + c] += static_cast<F>(sample(e, j, c) - sample(l, j, c));
    for (int j = g.jd1; j < wb; ++j)
      for (int c = 0; c < CH; ++c) acc[j * CH + c] += static_cast<F>(sample(e, j, c) - sample(l, j, c));
  }

  // Column sums of the window rows of output row y0.
  void initial(F* acc, int y0) const {
    const int wb = g.w + g.mw - 1;
    for (int k = 0; k < (wb + 1) * CH; ++k) acc[k] = 0;
    for (int i = 0; i < g.mh; ++i) {
      const T* p = row(y0 + i - g.ay);
      if (p) {
        const T* pd = p + (g.jd0 - g.ax) * CH;
        F* pa = acc + g.jd0 * CH;
        const int n = (g.jd1 - g.jd0) * CH;
        for (int k = 0; k < n; ++k) pa[k] += static_cast<F>(region::ld(pd, k)) + kBias;
      } else {
        for (int j = g.jd0; j < g.jd1; ++j)
          for (int c = 0; c < CH; ++c) acc[j * CH + c] += static_cast<F>(cval[c]) + kBias;
      }
      for (int j = 0; j < g.jd0; ++j)
        for (int c = 0; c < CH; ++c) acc[j * CH + c] += static_cast<F>(sample(p, j, c)) + kBias;
      for (int j = g.jd1; j < wb; ++j)
        for (int c = 0; c < CH; ++c) acc[j * CH + c] += static_cast<F>(sample(p, j, c)) + kBias;
    }
  }

  // Widest mask (in elements) the doubling sums take: their scratch rows hold
  // a tile plus the mask.
  static constexpr int kSpan = 512;
  // Widest mask the fused 8u one-channel means take (wider ones take the
  // running totals): with eight-lane vectors the totals' two loads per eight
  // outputs beat the mask's loads from eight columns on, with sixteen-lane
  // ones the fused sums stay ahead up to 15 (the totals run on eight lanes).
  static constexpr int kFusedMax =
      hwy::HWY_NAMESPACE::MaxLanes(hwy::HWY_NAMESPACE::ScalableTag<std::int32_t>()) == 8 ? 7 : 15;
  // Narrowest mask the four-element running totals take.
  static constexpr int kPrefixMin4 = 2;

  // s[i] = sum of a[i + k * CH] over k < mw for i < m (m at most 480), exact
  // integer column sums only. Sums of 2^p consecutive columns are built by
  // doubling, w[p+1](j) = w[p](j) + w[p](j + 2^p); the window sum adds the
  // w[p] of mw's set bits at increasing offsets. About 2 log2(mw) vector adds
  // per output in place of mw; integers make every order give the same sum.
  static void doublingSums(const F* a, F* s, int m, int mw) {
    F buf[2][480 + kSpan];
    const F* w = a;
    int off = 0, k = 1;
    bool first = true;
    for (int p = 0; k <= mw; ++p, k <<= 1) {
      if (mw & k) {
        const F* wo = w + off * CH;
        if (first) {
          copyRow(wo, s, m);
        } else {
          for (int i = 0; i < m; ++i) s[i] += wo[i];
        }
        first = false;
        off += k;
      }
      if (2 * k > mw) break;
      // w[p+1] on [0, m + (mw - 2k) * CH) from w[p] on [0, m + (mw - k) * CH).
      F* nx = buf[p & 1];
      const int n = m + (mw - 2 * k) * CH;
      const F* wk = w + k * CH;
      for (int j = 0; j < n; ++j) nx[j] = w[j] + wk[j];
      w = nx;
    }
  }

  // As doublingSums for masks of 16 columns and more: sums of 16 columns
  // (two passes of four-column sums) let the window slide 16 pixels at a
  // time, s[i] = s[i - 16] + W16(i - 16 + mw) - W16(i - 16), a recurrence of
  // distance 16 pixels that runs in full vectors. The first 16 pixels come
  // from doublingSums.
  static void slidingSums(const F* a, F* s, int m, int mw) {
    constexpr int kL = 16 * CH;
    F w4[480 + kSpan], w16[480 + kSpan];
    const int n4 = m + (mw - 4) * CH, n16 = m - kL + mw * CH;
    for (int j = 0; j < n4; ++j) w4[j] = (a[j] + a[j + CH]) + (a[j + 2 * CH] + a[j + 3 * CH]);
    for (int j = 0; j < n16; ++j) w16[j] = (w4[j] + w4[j + 4 * CH]) + (w4[j + 8 * CH] + w4[j + 12 * CH]);
    doublingSums(a, s, kL, mw);
    const F* e = w16 + mw * CH;
    for (int i = kL; i < m; ++i) s[i] = s[i - kL] + (e[i - kL] - w16[i - kL]);
  }

  // As doublingSums for pixels of four elements: the window moves
  // two pixels at a time, s[i] = s[i - 2 CH] + (a[i + (mw - 2) CH] +
  // a[i + (mw - 1) CH]) - (a[i - 2 CH] + a[i - CH]), a recurrence of distance
  // 2 CH elements that fills a vector of eight sums; the first two pixels are
  // summed in full. Four loads per output element whatever the mask width.
  static void pairSums(const F* a, F* s, int m, int mw) {
    constexpr int kD = 2 * CH;
    const int head = m < kD ? m : kD;
    for (int i = 0; i < head; ++i) {
      F v = 0;
      for (int k = 0; k < mw; ++k) v += a[i + k * CH];
      s[i] = v;
    }
    const F* e0 = a + (mw - 2) * CH;
    const F* e1 = a + (mw - 1) * CH;
    for (int i = kD; i < m; ++i) s[i] = s[i - kD] + ((e0[i] + e1[i]) - (a[i - kD] + a[i - CH]));
  }

  // s[i] = a[i] + a[i + CH] + ... + a[i + (mw - 1) CH], added left to right,
  // for i < m: the order the float sums fix. Eight vectors of outputs stay in
  // registers over the whole window (one load and one add per vector and
  // column, eight independent chains to cover the add latency).
  static void directSums(const F* a, F* s, int m, int mw) {
    namespace hn = hwy::HWY_NAMESPACE;
    const hn::ScalableTag<F> df;
    constexpr int kV = 8;
    const int L = static_cast<int>(hn::Lanes(df));
    int i = 0;
    for (; i + kV * L <= m; i += kV * L) {
      const F* p = a + i;
      auto v0 = hn::LoadU(df, p), v1 = hn::LoadU(df, p + L), v2 = hn::LoadU(df, p + 2 * L),
           v3 = hn::LoadU(df, p + 3 * L), v4 = hn::LoadU(df, p + 4 * L), v5 = hn::LoadU(df, p + 5 * L),
           v6 = hn::LoadU(df, p + 6 * L), v7 = hn::LoadU(df, p + 7 * L);
      for (int k = 1; k < mw; ++k) {
        const F* q = p + k * CH;
        v0 = hn::Add(v0, hn::LoadU(df, q));
        v1 = hn::Add(v1, hn::LoadU(df, q + L));
        v2 = hn::Add(v2, hn::LoadU(df, q + 2 * L));
        v3 = hn::Add(v3, hn::LoadU(df, q + 3 * L));
        v4 = hn::Add(v4, hn::LoadU(df, q + 4 * L));
        v5 = hn::Add(v5, hn::LoadU(df, q + 5 * L));
        v6 = hn::Add(v6, hn::LoadU(df, q + 6 * L));
        v7 = hn::Add(v7, hn::LoadU(df, q + 7 * L));
      }
      hn::StoreU(v0, df, s + i);
      hn::StoreU(v1, df, s + i + L);
      hn::StoreU(v2, df, s + i + 2 * L);
      hn::StoreU(v3, df, s + i + 3 * L);
      hn::StoreU(v4, df, s + i + 4 * L);
      hn::StoreU(v5, df, s + i + 5 * L);
      hn::StoreU(v6, df, s + i + 6 * L);
      hn::StoreU(v7, df, s + i + 7 * L);
    }
    for (; i + L <= m; i += L) {
      auto v = hn::LoadU(df, a + i);
      for (int k = 1; k < mw; ++k) v = hn::Add(v, hn::LoadU(df, a + i + k * CH));
      hn::StoreU(v, df, s + i);
    }
    for (; i < m; ++i) {
      F v = a[i];
      for (int k = 1; k < mw; ++k) v += a[i + k * CH];
      s[i] = v;
    }
  }

  // float(S) * r as 8 bits, rounded in the thread's rounding mode: the means
  // lie in [0, 256), where adding 1.5 * 2^23 rounds to an integer in that
  // mode exactly as the conversion instruction does, and leaves it in the
  // low mantissa bits (no out-of-range fix-up needed).
  template <class DI, class DF, class V, class VF>
  static HWY_INLINE V meanInts(DI di, DF df, V sums, VF vr) {
    namespace hn = hwy::HWY_NAMESPACE;
    const auto m = hn::Add(hn::Mul(hn::ConvertTo(df, sums), vr), hn::Set(df, 12582912.0f));
    return hn::Sub(hn::BitCast(di, m), hn::Set(di, 0x4B400000));
  }
  template <class DI, class DF, class V, class VF>
  static HWY_INLINE auto meanBytes(DI di, DF df, V sums, VF vr) {
    return hwy::HWY_NAMESPACE::DemoteTo(hwy::HWY_NAMESPACE::Rebind<std::uint8_t, DI>(), meanInts(di, df, sums, vr));
  }

#if HWY_TARGET == HWY_AVX2
  // Bytes of two int16 vectors of values in [0, 255], packed within each
  // 128-bit block (lo's eight, then hi's, per block).
  template <class DI, class V16>
  static HWY_INLINE auto packBytes(DI, V16 lo, V16 hi) {
    return hwy::HWY_NAMESPACE::Vec<DI>{_mm256_packus_epi16(lo.raw, hi.raw)};
  }
  // Dword order that undoes the two in-block packings of four vectors.
  static constexpr std::int32_t kPackOrder[8] = {0, 4, 1, 5, 2, 6, 3, 7};
#endif

  // 8u means of one row straight from exact integer column sums: per block
  // of 32 pixels four vectors of window sums stay in registers over the mask
  // (one load and one add per vector and column, no intermediate row stored),
  // then float(S) * r is rounded in the thread's rounding mode (the
  // conversion instruction reads it, as nearbyint does) and saturated to 8
  // bits. Returns the number of pixels written; the rest are left to the
  // caller.
  static int fusedMeans8u(const std::int32_t* a, std::uint8_t* out, int w, int mw, float r) {
    namespace hn = hwy::HWY_NAMESPACE;
    const hn::ScalableTag<std::int32_t> di;
    const hn::Rebind<float, decltype(di)> df;
    const hn::Rebind<std::uint8_t, decltype(di)> du8;
    const int L = static_cast<int>(hn::Lanes(di));
    const int B = 4 * L;
    const auto vr = hn::Set(df, r);
    int i = 0;
    for (; i + B <= w; i += B) {
      const std::int32_t* p = a + i;
      auto v0 = hn::LoadU(di, p), v1 = hn::LoadU(di, p + L), v2 = hn::LoadU(di, p + 2 * L),
           v3 = hn::LoadU(di, p + 3 * L);
      for (int k = 1; k < mw; ++k) {
        const std::int32_t* q = p + k;
        v0 = hn::Add(v0, hn::LoadU(di, q));
        v1 = hn::Add(v1, hn::LoadU(di, q + L));
        v2 = hn::Add(v2, hn::LoadU(di, q + 2 * L));
        v3 = hn::Add(v3, hn::LoadU(di, q + 3 * L));
      }
      auto put = [&](decltype(v0) v, int j) {
        hn::StoreU(meanBytes(di, df, v, vr), du8, out + i + j * L);
      };
      put(v0, 0), put(v1, 1), put(v2, 2), put(v3, 3);
    }
    return i;
  }

  // As fusedMeans8u for wider masks and for four-element pixels, from running
  // totals of the column sums: per tile P[j + CH] = P[j] + a[j] (in vectors:
  // for one element a prefix inside each 128-bit block, then the lower
  // block's total carried into the upper one, and the previous vector's total
  // added), then S(i) = P[i + mw CH] - P[i], two loads per eight elements
  // whatever the mask width. The totals wrap modulo 2^32, the differences are
  // still the exact window sums (each below 2^24). The 8u32s window sums
  // store S itself (int32 out). Eight-lane vectors (256 bits also where wider
  // ones exist: the in-block prefix steps are written for two 128-bit
  // blocks); returns the number of elements written (0 otherwise).
  // Whether prefixMeans8u runs at this build's vector width.
  static bool totalsRun() {
    namespace hn = hwy::HWY_NAMESPACE;
    return hn::Lanes(hn::CappedTag<std::int32_t, 8>()) == 8;
  }
  template <class O>
  static int prefixMeans8u(const std::int32_t* a, O* out, int w, int mw, float r) {
    static_assert(CH == 1 || CH == 4, "one- or four-element pixels");
    namespace hn = hwy::HWY_NAMESPACE;
    const hn::CappedTag<std::int32_t, 8> di;
    const hn::Rebind<float, decltype(di)> df;
    const hn::Rebind<std::uint8_t, decltype(di)> du8;
    constexpr int kT = 480;
    const int span = mw * CH, ne = w * CH;
    if (!totalsRun() || span > kSpan) return 0;
    alignas(32) std::int32_t P[kT + kSpan + 16];
    const auto vr = hn::Set(df, r);
    const auto zero = hn::Zero(di);
    int x0 = 0;
    for (; x0 + 8 <= ne; x0 += kT) {
      const int m = (ne - x0 < kT ? ne - x0 : kT) & ~7;
      const int n = m + span;  // P[0 .. n] needed
      for (int c = 0; c < CH; ++c) P[c] = 0;
      auto tot = zero;
      for (int j = 0; j < n; j += 8) {
        hn::Vec<decltype(di)> v;
        if (j + 8 <= n) {
          v = hn::LoadU(di, a + x0 + j);
        } else {  // the last columns only: the sums end there
          v = hn::MaskedLoad(hn::FirstN(di, static_cast<std::size_t>(n - j)), di, a + x0 + j);
        }
        // The vector's own prefix first, off the carried chain: the chain is
        // one add per vector.
        hn::Vec<decltype(di)> last;
        if constexpr (CH == 1) {
          v = hn::Add(v, hn::ShiftLeftLanes<1>(di, v));
          v = hn::Add(v, hn::ShiftLeftLanes<2>(di, v));
          v = hn::Add(v, hn::ConcatLowerLower(di, hn::Broadcast<3>(v), zero));
          const auto b = hn::Broadcast<3>(v);
          last = hn::ConcatUpperUpper(di, b, b);
        } else {
          v = hn::Add(v, hn::ConcatLowerLower(di, v, zero));
          last = hn::ConcatUpperUpper(di, v, v);
        }
        hn::StoreU(hn::Add(v, tot), di, P + CH + j);
        tot = hn::Add(tot, last);
      }
      int i = 0;
#if HWY_TARGET == HWY_AVX2
      if constexpr (!std::is_same_v<O, std::int32_t>) {
        // Four vectors of means narrowed together (256-bit vectors): three
        // packing steps per 32 bytes in place of three per 8.
        const hn::Repartition<std::int16_t, decltype(di)> d16;
        const hn::Repartition<std::uint8_t, decltype(di)> dq8;
        auto mean = [&](int k) {
          return meanInts(di, df, hn::Sub(hn::LoadU(di, P + k + span), hn::LoadU(di, P + k)), vr);
        };
        const auto order = hn::SetTableIndices(di, kPackOrder);
        for (; i + 32 <= m; i += 32) {
          const auto lo = hn::ReorderDemote2To(d16, mean(i), mean(i + 8));
          const auto hi = hn::ReorderDemote2To(d16, mean(i + 16), mean(i + 24));
          hn::StoreU(hn::BitCast(dq8, hn::TableLookupLanes(packBytes(di, lo, hi), order)), dq8, out + x0 + i);
        }
      }
#endif
      for (; i < m; i += 8) {
        const auto sv = hn::Sub(hn::LoadU(di, P + i + span), hn::LoadU(di, P + i));
        if constexpr (std::is_same_v<O, std::int32_t>) hn::StoreU(sv, di, out + x0 + i);
        else hn::StoreU(meanBytes(di, df, sv, vr), du8, out + x0 + i);
      }
      if (m < kT) return x0 + m;
    }
    return x0 < ne ? x0 : ne;
  }

  // Window sums of one output row from the column sums, converted into out
  // (W pixels of CH elements, NC written).
  void rowPass(const F* acc, D* out, float r, bool exact) const {
    const int w = g.w, mw = g.mw;
    if (exact) {
      int from = 0;  // pixels already written
      if constexpr (std::is_same_v<F, std::int32_t> && std::is_same_v<D, std::uint8_t> && CH == 1 && NC == 1 &&
                    kConv == kNearest) {
        if (mw >= 2 && mw <= kFusedMax) from = fusedMeans8u(acc, out, w, mw, r);
        else if (mw > kFusedMax) from = prefixMeans8u(acc, out, w, mw, r);
      } else if constexpr (std::is_same_v<F, std::int32_t> && std::is_same_v<D, std::uint8_t> && CH == 4 &&
                           NC == 4 && kConv == kNearest) {
        if (mw >= kPrefixMin4) from = prefixMeans8u(acc, out, w, mw, r) / CH;
      } else if constexpr (std::is_same_v<T, std::uint8_t> && std::is_same_v<F, std::int32_t> &&
                           std::is_same_v<D, std::int32_t> && CH == 1 && NC == 1 && kConv == kSum) {
        // With 256-bit vectors the totals beat the doubling sums from four
        // columns on (not measured with wider ones).
        if (HWY_MAX_BYTES < 64 && mw >= 4) from = prefixMeans8u(acc, out, w, mw, r);
      }
      constexpr int kTile = 480;  // a multiple of 3 and 4
      F s[kTile];
      const int n = w * CH;
      for (int i0 = from * CH; i0 < n; i0 += kTile) {
        const int m = n - i0 < kTile ? n - i0 : kTile;
        const F* a = acc + i0;
        if (std::is_integral_v<F> && CH == 4 && mw >= 4) {
          pairSums(a, s, m, mw);
        } else if (std::is_integral_v<F> && mw >= 16 && mw * CH <= kSpan && m > 16 * CH) {
          slidingSums(a, s, m, mw);
        } else if (std::is_integral_v<F> && mw >= 4 && mw * CH <= kSpan) {
          doublingSums(a, s, m, mw);
        } else if (std::is_integral_v<F> && mw > (CH == 1 ? 20 : 8)) {
          // Exact integers: slide each lane along the row.
          for (int i = 0; i < CH && i < m; ++i) {
            F v = 0;
            for (int k = 0; k < mw; ++k) v += a[i + k * CH];
            s[i] = v;
          }
          for (int i = CH; i < m; ++i) s[i] = s[i - CH] + a[i + (mw - 1) * CH] - a[i - CH];
        } else {
          directSums(a, s, m, mw);
        }
        if constexpr (NC == CH && kConv == kSum && std::is_same_v<D, F>) {
          copyRow(s, out + i0, m);
        } else if constexpr (NC == CH) {
          for (int i = 0; i < m; ++i) region::st(out, i0 + i, convert<T, D, kConv, F>(s[i], r));
        } else {
          for (int i = 0; i < m; ++i)
            if (((i0 + i) & 3) != 3) region::st(out, i0 + i, convert<T, D, kConv, F>(s[i], r));
        }
      }
      return;
    }
    // Fixed order: first mw columns left to right, then add entering and
    // subtract leaving (the guard column after the last one holds zero).
    for (int c = 0; c < NC; ++c) {
      F s = 0;
      for (int k = 0; k < mw; ++k) s += acc[k * CH + c];
      for (int x = 0; x < w; ++x) {
        region::st(out, x * CH + c, convert<T, D, kConv, F>(s, r));
        s = (s + acc[(x + mw) * CH + c]) - acc[x * CH + c];
      }
    }
  }
};

template <class T, Conv kConv>
inline bool exactSums(int mw, int mh) {
  if constexpr (std::is_floating_point_v<T>) return true;
  else return sampleBound<T, kConv>() * (static_cast<double>(mw) + 1) * mh <= 16777216.0;
}

// Filters the ROI; work holds (w + mw) * CH floats and, in place, a ring of
// ay + 1 rows of w * CH elements.
// F is the type of the column sums: int32 while the sums are exact, float
// beyond.
template <class T, class D, int CH, int NC, Conv kConv, class F>
void run(const T* src, int sstep, D* dst, int dstep, ImageSize roi, ImageSize mask, int word, const T* value,
         float r, std::uint8_t* work, std::int64_t ringOffset) {
  Runner<T, D, CH, NC, kConv, F> k;
  k.src = src;
  k.sstep = sstep;
  k.g = geometry(roi, mask, word);
  for (int c = 0; c < 4; ++c) k.cval[c] = value && c < NC ? value[c] : T(0);
  const Geometry& g = k.g;
  F* acc = reinterpret_cast<F*>(window::alignUp(reinterpret_cast<std::uintptr_t>(work), sizeof(F)));
  const bool inPlace = static_cast<const void*>(src) == static_cast<const void*>(dst);
  const std::int64_t ringRow = static_cast<std::int64_t>(g.w) * CH;
  D* ring = reinterpret_cast<D*>(window::alignUp(reinterpret_cast<std::uintptr_t>(work + ringOffset), 32));
  const int slots = g.ay + 1;
  const bool exact = exactSums<T, kConv>(g.mw, g.mh);

  auto flush = [&](int y) {
    const D* from = ring + (y % slots) * ringRow;
    D* to = rowPtr(dst, dstep, y);
    if constexpr (NC == CH) {
      std::memcpy(to, from, sizeof(D) * ringRow);
    } else {
      for (int x = 0; x < g.w; ++x)
        for (int c = 0; c < NC; ++c) region::st(to, x * CH + c, from[x * CH + c]);
    }
  };

  k.initial(acc, 0);
  for (int y = 0; y < g.h; ++y) {
    D* out = inPlace ? ring + (y % slots) * ringRow : rowPtr(dst, dstep, y);
    // The row entering the window one step later, toward the second-level
    // cache: each row is a stream of its own, too short for the hardware
    // prefetchers to reach it in time.
    if (y + 2 < g.h && g.mh > 1) {
      const T* nx = k.row(y + 2 + g.mh - 1 - g.ay);
      if (nx) {
        const char* p = reinterpret_cast<const char*>(nx + (g.jd0 - g.ax) * CH);
        const std::int64_t bytes = static_cast<std::int64_t>(g.jd1 - g.jd0) * CH * sizeof(T);
        for (std::int64_t o = 0; o < bytes; o += 64) __builtin_prefetch(p + o, 0, 2);
      }
    }
    k.rowPass(acc, out, r, exact);
    // A one-row mask takes its column sums afresh from every row.
    if (y + 1 < g.h) {
      if (g.mh == 1) k.initial(acc, y + 1);
      else k.update(acc, k.row(y + 1 + g.mh - 1 - g.ay), k.row(y - g.ay));
    }
    if (inPlace && y >= g.ay) flush(y - g.ay);
  }
  if (inPlace)
    for (int y = g.h - g.ay > 0 ? g.h - g.ay : 0; y < g.h; ++y) flush(y);
}

// Work-buffer areas of the box filter and the window sums.
struct Areas {
  std::int64_t a0, a1, a2, a3;
};

inline std::int64_t roundUp(std::int64_t v, std::int64_t n) { return (v + n - 1) / n * n; }

inline Areas areas(ImageSize roi, ImageSize mask, DataTypeCode type, int ch) {
  const std::int64_t w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
  const std::int64_t ax = (mw - 1) >> 1, ay = (mh - 1) >> 1, r = mw - 1 - ax, b = mh - 1 - ay;
  const std::int64_t es = (type == Type16u || type == Type16s) ? 2 : type == Type32f ? 4 : 1;
  Areas a;
  a.a0 = 4 * ch *
         (2 * ((mh - 1 + b) * (w + mw - 1) + (h + mh - 1) * (mw - 1 + r)) + (mh == 2 ? w + mw - 1 : 0) +
          (mw == 2 ? h + mh - 1 : 0));
  if (ch >= 2) {
    a.a1 = 16 * (w + mw + 3);
  } else if (type == Type16u || type == Type16s) {
    if (mw == 3 && mh == 3) a.a1 = roundUp(8 * w, 64) + 64;
    else if (mw == 5 && mh == 5) a.a1 = roundUp(16 * w, 128) + 64;
    else a.a1 = 8 * (w + mw + 3) + 128;
  } else {
    a.a1 = 4 * (w + mw + 3);
  }
  const std::int64_t t = (ay + 1) * roundUp(es * ch * w, 32) + 64;
  const bool big = w - mw + 1 > mw && h - mh + 1 > mh;
  const bool flat = type == Type32f && ch == 1;
  if (big) {
    a.a2 = flat ? 4 * mh * roundUp(w, 8) + 64 : t;
  } else {
    const std::int64_t full = es * ch * (w + mw - 1) * (h + mh - 1);
    a.a2 = t > full ? t : full;
  }
  a.a3 = big && flat ? 0 : 8 * (ay + 1);
  return a;
}

inline StatusCode bufferSize(ImageSize roi, ImageSize mask, DataTypeCode type, int ch, int* size) {
  if (!size) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask.width < 1 || mask.height < 1) return StatusBadMaskSize;
  if (type != Type8u && type != Type16u && type != Type16s && type != Type32f) return StatusBadDataType;
  if (ch != 1 && ch != 3 && ch != 4) return StatusBadChannelNumber;
  const std::int64_t f = flt::layoutBytes(roi, mask, ch);
  if (f < 0) return StatusSizeBeyondIntRange;
  const Areas a = areas(roi, mask, type, ch);
  const std::int64_t sum = a.a0 + a.a1 + a.a2 + a.a3;
  const std::int64_t v = sum > f ? sum : f;
  if (v < 0 || v > INT32_MAX) return StatusSizeBeyondIntRange;
  *size = static_cast<int>(v);
  return StatusOk;
}

// Argument orders of the entries.
enum Order { kWordFirst, kPointersFirst, kNoWordCheck };

inline bool kindOk(int word) { return (word & 0xF) == BorderConstant || (word & 0xD) == 1; }

template <Order kOrder, class T>
inline StatusCode check(const void* src, int sstep, const void* dst, int dstep, ImageSize roi, ImageSize mask,
                        int word, const T* value, const void* work) {
  const unsigned uw = static_cast<unsigned>(word);
  if constexpr (kOrder == kWordFirst) {
    if (uw > 255) return StatusBadBorderType;
    if (uw != BorderInMemAll && !kindOk(word)) return StatusBadBorderType;
  }
  if (!src || !dst || !work) return StatusNullPointer;
  if (sstep < 1 || dstep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask.width < 1 || mask.height < 1) return StatusBadMaskSize;
  if constexpr (kOrder == kPointersFirst) {
    if (uw > 255) return StatusBadBorderType;
    if (uw == BorderInMemAll) return StatusOk;
    if (!kindOk(word)) return StatusBadBorderType;
  }
  if ((word & 0xF) == BorderConstant && !value) return StatusNullPointer;
  return StatusOk;
}

template <class T>
constexpr DataTypeCode typeCode() {
  return std::is_same_v<T, std::uint8_t>    ? Type8u
         : std::is_same_v<T, std::uint16_t> ? Type16u
         : std::is_same_v<T, std::int16_t>  ? Type16s
                                            : Type32f;
}

// The word the kernels see.
inline int kernelWord(int word) { return word & 0xFF; }

// The box filter (kSum false: T in and out) and the window sums (kSum true:
// D is int32 for 8u, float otherwise); CH elements per pixel, NC filtered.
template <Order kOrder, bool kSumOnly, class T, class D, int CH, int NC>
StatusCode boxEntry(const T* src, int sstep, D* dst, int dstep, ImageSize roi, ImageSize mask, int word,
                    const T* value, std::uint8_t* work) {
  const StatusCode st = check<kOrder>(src, sstep, dst, dstep, roi, mask, word, value, work);
  if (st != StatusOk) return st;
  const Areas a = areas(roi, mask, typeCode<T>(), CH);
  const std::int64_t ring = a.a0 + a.a1;
  const std::int64_t area = static_cast<std::int64_t>(mask.width) * mask.height;
  const int kw = kernelWord(word);
  const T* v = ((kw & 0xF) == BorderConstant) ? value : nullptr;
  if constexpr (std::is_same_v<T, float> && NC == CH) {
    // The one-, three- and four-channel float forms: the separable
    // single-precision path and its own border driver.
    static_assert(kOrder == kNoWordCheck, "the float forms take any word");
    return flt::filter<CH, !kSumOnly>(src, sstep, dst, dstep, roi, mask, word, value, work);
  } else if constexpr (std::is_same_v<T, float>) {
    // AC4 means and window sums: straight from the image (or in place) when
    // the region is larger than the mask or everything around it is
    // readable, else from a bordered copy of the whole region behind the
    // column sums. In place the window sums take the means' in-place form
    // with their own row order: running in place over aliased rows would
    // read sums where it needs pixels.
    float val[4] = {0, 0, 0, 0};
    if ((word & 0xF) == BorderConstant) std::memcpy(val, value, 3 * sizeof(float));
    // A one-pixel mask is the identity: the running sums along a row would
    // carry the rounding of every step into values they merely reproduce.
    if (mask.width == 1 && mask.height == 1) {
      if (static_cast<const void*>(src) != static_cast<const void*>(dst)) ovkiCopy_32f_AC4R(src, sstep, dst, dstep, roi);
      return StatusOk;
    }
    using flt::Byte;
    const Byte* s = reinterpret_cast<const Byte*>(src);
    Byte* d = reinterpret_cast<Byte*>(dst);
    if ((roi.width > mask.width && roi.height > mask.height) || (word & BorderInMemAll) == BorderInMemAll) {
      if (s == d) return ac4::filterInPlace<kSumOnly>(d, dstep, roi, mask, word, val, work, a.a0, a.a1);
      return ac4::filter<kSumOnly>(s, sstep, d, dstep, roi, mask, word, val, work, a.a0);
    }
    const Geometry g = geometry(roi, mask, word);
    const int wb = roi.width + mask.width - 1, hb = roi.height + mask.height - 1;
    const int l = (word & BorderInMemLeft) ? g.ax : 0, t = (word & BorderInMemTop) ? g.ay : 0;
    const ImageSize from{roi.width + l + ((word & BorderInMemRight) ? mask.width - 1 - g.ax : 0),
                         roi.height + t + ((word & BorderInMemBottom) ? mask.height - 1 - g.ay : 0)};
    Byte* copy = work + a.a0 + a.a1;
    const std::int64_t cstep = std::int64_t{16} * wb;
    ac4::borderCopy(word & 0xF, s - t * std::int64_t{sstep} - 16 * l, sstep, from, copy, cstep, {wb, hb},
                    t ? 0 : g.ay, l ? 0 : g.ax, val);
    return ac4::filter<kSumOnly>(copy + g.ay * cstep + 16 * g.ax, cstep, d, dstep, roi, mask, BorderInMemAll, val,
                                 work, a.a0);
  } else {
    // Integer data: while every partial sum is an integer below 2^24 the
    // float sums are exact, and int32 column sums give the same values.
    const float r = kSumOnly ? 1.0f : 1.0f / static_cast<float>(static_cast<std::int32_t>(area));
    constexpr Conv conv = kSumOnly ? kSum
                          : (std::is_same_v<T, std::uint8_t> || CH == 1 || CH == 3) ? kNearest
                          : std::is_same_v<T, std::int16_t>                       ? kBiased
                                                                                  : kHalfUp;
    if (exactSums<T, conv>(mask.width, mask.height))
      run<T, D, CH, NC, conv, std::int32_t>(src, sstep, dst, dstep, roi, mask, kw, v, r, work, ring);
    else
      run<T, D, CH, NC, conv, float>(src, sstep, dst, dstep, roi, mask, kw, v, r, work, ring);
  }
  return StatusOk;
}

}  // namespace ovk::image::box

#endif  // OVK_IMAGE_BOX_BOX_H
