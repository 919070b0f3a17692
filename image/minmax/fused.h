// Minimum and maximum of integer rectangles, column first. Each output row
// is made from the column extremes of its mask height of source rows, read
// in place (rows beyond the region by the rule, or a row of the constant),
// into a row of work memory one footprint wide; the columns beyond a side
// built by the rule are then set from that row (an outside column repeats
// the same inside column in every source row, so its column extreme is that
// column's; under the constant rule it is the value), and the row is reduced
// along the mask width into the destination. Output rows come in pairs that
// share the extreme of the mask height less one rows they have in common.
// Integer extremes do not depend on the order of the operands, so the result
// is the row-first one; nothing but the destination rows is written outside
// the work memory, and no source byte outside the footprints is read.
#ifndef OVK_IMAGE_MINMAX_FUSED_H
#define OVK_IMAGE_MINMAX_FUSED_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "image/filter/engine.h"
#include "image/minmax/pick.h"

namespace ovk::image::minmax::fused {

namespace hn = hwy::HWY_NAMESPACE;

// Paired (t1 set): t0[i] = extreme of rows[0 .. kh - 1][i] and t1[i] of
// rows[1 .. kh][i], through the extreme of rows[1 .. kh - 1]. Alone (t1
// null): t0 over rows[0 .. kh - 1]. Rows are caller memory at any address;
// t0 and t1 are work memory (the overlapping last vector rewrites values).
// pf0 and pf1 (when set) are rows of n elements the next call reads first,
// and pw0 and pw1 rows the caller writes next; they are fetched into the
// cache alongside. kN, when positive, is kh fixed at compile time, so that
// the row pointers stay in registers and the rows' loop unrolls.
template <bool kMax, class T, int kN>
void columnPair(const T* const* rows, int kh, T* t0, T* t1, int n, const T* pf0, const T* pf1, const T* pw0,
                const T* pw1) {
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  const int h = kN > 0 ? kN : kh;
  const int first = t1 != nullptr ? 1 : 0;  // first shared row
  if (t1 != nullptr && h == 1) {
    columnPair<kMax, T, 1>(rows, 1, t0, nullptr, n, nullptr, nullptr, nullptr, nullptr);
    columnPair<kMax, T, 1>(rows + 1, 1, t1, nullptr, n, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  const T* fixed[kN > 0 ? kN + 1 : 1];
  const T* const* p = rows;
  if constexpr (kN > 0) {
    for (int r = 0; r < kN + (t1 != nullptr ? 1 : 0); ++r) fixed[r] = rows[r];
    p = fixed;
  }
  if (n < L) {
    for (int i = 0; i < n; ++i) {
      T m = region::ld(p[first], i);
      for (int r = first + 1; r < h; ++r) m = pick<kMax>(m, region::ld(p[r], i));
      if (t1 == nullptr) {
        t0[i] = m;
      } else {
        t0[i] = pick<kMax>(m, region::ld(p[0], i));
        t1[i] = pick<kMax>(m, region::ld(p[h], i));
      }
    }
    return;
  }
  int i = 0;
  for (; i + 4 * L <= n; i += 4 * L) {
    if (pf0 != nullptr) {
      for (int k = 0; k < 4 * L; k += 64 / static_cast<int>(sizeof(T))) {
        __builtin_prefetch(pf0 + i + k);
        __builtin_prefetch(pf1 + i + k);
        __builtin_prefetch(pw0 + i + k, 1);
        __builtin_prefetch(pw1 + i + k, 1);
      }
    }
    auto m0 = hn::LoadU(d, p[first] + i), m1 = hn::LoadU(d, p[first] + i + L);
    auto m2 = hn::LoadU(d, p[first] + i + 2 * L), m3 = hn::LoadU(d, p[first] + i + 3 * L);
#pragma GCC unroll 16
    for (int r = first + 1; r < h; ++r) {
      m0 = pickV<kMax>(d, m0, hn::LoadU(d, p[r] + i));
      m1 = pickV<kMax>(d, m1, hn::LoadU(d, p[r] + i + L));
      m2 = pickV<kMax>(d, m2, hn::LoadU(d, p[r] + i + 2 * L));
      m3 = pickV<kMax>(d, m3, hn::LoadU(d, p[r] + i + 3 * L));
    }
    if (t1 == nullptr) {
      hn::StoreU(m0, d, t0 + i);
      hn::StoreU(m1, d, t0 + i + L);
      hn::StoreU(m2, d, t0 + i + 2 * L);
      hn::StoreU(m3, d, t0 + i + 3 * L);
    } else {
      hn::StoreU(pickV<kMax>(d, m0, hn::LoadU(d, p[0] + i)), d, t0 + i);
      hn::StoreU(pickV<kMax>(d, m1, hn::LoadU(d, p[0] + i + L)), d, t0 + i + L);
      hn::StoreU(pickV<kMax>(d, m2, hn::LoadU(d, p[0] + i + 2 * L)), d, t0 + i + 2 * L);
      hn::StoreU(pickV<kMax>(d, m3, hn::LoadU(d, p[0] + i + 3 * L)), d, t0 + i + 3 * L);
      hn::StoreU(pickV<kMax>(d, m0, hn::LoadU(d, p[h] + i)), d, t1 + i);
      hn::StoreU(pickV<kMax>(d, m1, hn::LoadU(d, p[h] + i + L)), d, t1 + i + L);
      hn::StoreU(pickV<kMax>(d, m2, hn::LoadU(d, p[h] + i + 2 * L)), d, t1 + i + 2 * L);
      hn::StoreU(pickV<kMax>(d, m3, hn::LoadU(d, p[h] + i + 3 * L)), d, t1 + i + 3 * L);
    }
  }
  for (; i + 2 * L <= n; i += 2 * L) {
    if (pf0 != nullptr) {
      __builtin_prefetch(pf0 + i);
      __builtin_prefetch(pf1 + i);
      __builtin_prefetch(pw0 + i, 1);
      __builtin_prefetch(pw1 + i, 1);
    }
    auto m0 = hn::LoadU(d, p[first] + i), m1 = hn::LoadU(d, p[first] + i + L);
#pragma GCC unroll 16
    for (int r = first + 1; r < h; ++r) {
      m0 = pickV<kMax>(d, m0, hn::LoadU(d, p[r] + i));
      m1 = pickV<kMax>(d, m1, hn::LoadU(d, p[r] + i + L));
    }
    if (t1 == nullptr) {
      hn::StoreU(m0, d, t0 + i);
      hn::StoreU(m1, d, t0 + i + L);
    } else {
      hn::StoreU(pickV<kMax>(d, m0, hn::LoadU(d, p[0] + i)), d, t0 + i);
      hn::StoreU(pickV<kMax>(d, m1, hn::LoadU(d, p[0] + i + L)), d, t0 + i + L);
      hn::StoreU(pickV<kMax>(d, m0, hn::LoadU(d, p[h] + i)), d, t1 + i);
      hn::StoreU(pickV<kMax>(d, m1, hn::LoadU(d, p[h] + i + L)), d, t1 + i + L);
    }
  }
  for (; i < n; i += L) {
    if (i > n - L) i = n - L;
    auto m = hn::LoadU(d, p[first] + i);
    for (int r = first + 1; r < h; ++r) m = pickV<kMax>(d, m, hn::LoadU(d, p[r] + i));
    if (t1 == nullptr) {
      hn::StoreU(m, d, t0 + i);
    } else {
      hn::StoreU(pickV<kMax>(d, m, hn::LoadU(d, p[0] + i)), d, t0 + i);
      hn::StoreU(pickV<kMax>(d, m, hn::LoadU(d, p[h] + i)), d, t1 + i);
    }
  }
}

// Heights up to this run the fixed-height column kernels.
constexpr int kFixedHeights = 16;

template <bool kMax, class T>
using ColumnFn = void (*)(const T* const*, int, T*, T*, int, const T*, const T*, const T*, const T*);

template <bool kMax, class T, int... kN>
constexpr ColumnFn<kMax, T> columnFor(int kh, std::integer_sequence<int, kN...>) {
  ColumnFn<kMax, T> fn = columnPair<kMax, T, 0>;
  ((fn = kh == kN + 1 ? columnPair<kMax, T, kN + 1> : fn), ...);
  return fn;
}

// out[i] = extreme of a[i + offs[j]], j < kQ, for i < n (out caller memory,
// the overlapping last vector rewrites values).
template <bool kMax, class T, int kQ>
void rowTaps(const T* a, T* out, int n, const int* offs) {
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  const T* p[kQ];
  for (int j = 0; j < kQ; ++j) p[j] = a + offs[j];
  if (n < L) {
    for (int i = 0; i < n; ++i) {
      T v = p[0][i];
      for (int j = 1; j < kQ; ++j) v = pick<kMax>(v, p[j][i]);
      region::st(out, i, v);
    }
    return;
  }
  int i = 0;
  for (; i + 2 * L <= n; i += 2 * L) {
    auto v0 = hn::LoadU(d, p[0] + i), v1 = hn::LoadU(d, p[0] + i + L);
    for (int j = 1; j < kQ; ++j) {
      v0 = pickV<kMax>(d, v0, hn::LoadU(d, p[j] + i));
      v1 = pickV<kMax>(d, v1, hn::LoadU(d, p[j] + i + L));
    }
    hn::StoreU(v0, d, out + i);
    hn::StoreU(v1, d, out + i + L);
  }
  for (; i < n; i += L) {
    if (i > n - L) i = n - L;
    auto v = hn::LoadU(d, p[0] + i);
    for (int j = 1; j < kQ; ++j) v = pickV<kMax>(d, v, hn::LoadU(d, p[j] + i));
    hn::StoreU(v, d, out + i);
  }
}

// Byte rows whose taps reach at most 16 bytes: one vector at the output and
// one 16 bytes on give every tap by a byte alignment within each 128-bit
// block (block j of the second load continues block j of the first), so the
// row costs two loads per vector whatever the mask width. The loads reach
// 16 bytes past the last output vector, into the work row's slack.
template <bool kMax, int kO, int kK, int kTaps, class D, class V>
HWY_INLINE V shiftedTaps(D d, V lo, V hi, V acc) {
  if constexpr (kK >= kTaps) {
    return acc;
  } else {
    if constexpr (kK * kO == 16)
      acc = pickV<kMax>(d, acc, hi);
    else
      acc = pickV<kMax>(d, acc, hn::CombineShiftRightBytes<kK * kO>(d, hi, lo));
    return shiftedTaps<kMax, kO, kK + 1, kTaps>(d, lo, hi, acc);
  }
}

// Byte rows of ten to sixteen taps one byte apart, from the same two
// loads: windows of 2, 4 and 8 taps are built by byte alignment in
// registers, and the mask is the extreme of two overlapping 8-tap windows.
// Within each 128-bit block lo holds the starts 0 to 15 and hi 16 to 31;
// hi's windows shift in zeros at the top, which reach only starts past 24,
// and the last step reads starts up to 15 + kTaps - 8 <= 24.
template <bool kMax, int kTaps, class D, class V>
HWY_INLINE V doubledTaps(D d, V lo, V hi) {
  static_assert(kTaps >= 10 && kTaps <= 16, "two overlapping 8-tap windows");
  const V w2l = pickV<kMax>(d, lo, hn::CombineShiftRightBytes<1>(d, hi, lo));
  const V w2h = pickV<kMax>(d, hi, hn::ShiftRightBytes<1>(d, hi));
  const V w4l = pickV<kMax>(d, w2l, hn::CombineShiftRightBytes<2>(d, w2h, w2l));
  const V w4h = pickV<kMax>(d, w2h, hn::ShiftRightBytes<2>(d, w2h));
  const V w8l = pickV<kMax>(d, w4l, hn::CombineShiftRightBytes<4>(d, w4h, w4l));
  const V w8h = pickV<kMax>(d, w4h, hn::ShiftRightBytes<4>(d, w4h));
  return pickV<kMax>(d, w8l, hn::CombineShiftRightBytes<kTaps - 8>(d, w8h, w8l));
}

// Four-element byte pixels under masks six or seven wide reach 40 bytes from
// each block: a third load 32 bytes on gives the starts 32 to 47, windows of
// 2 and 4 taps are built by alignment, and the mask is the extreme of two
// overlapping 4-tap windows (the last step reads starts up to 27). The
// third load reaches 32 bytes past the last output vector, within the work
// row's slack of two vectors.
template <bool kMax, int kTaps, class D, class V>
HWY_INLINE V doubledQuads(D d, V lo, V hi, V top) {
  static_assert(kTaps >= 6 && kTaps <= 7, "two overlapping 4-tap windows");
  const V w2l = pickV<kMax>(d, lo, hn::CombineShiftRightBytes<4>(d, hi, lo));
  const V w2h = pickV<kMax>(d, hi, hn::CombineShiftRightBytes<4>(d, top, hi));
  const V w2t = pickV<kMax>(d, top, hn::ShiftRightBytes<4>(d, top));
  const V w4l = pickV<kMax>(d, w2l, hn::CombineShiftRightBytes<8>(d, w2h, w2l));
  const V w4h = pickV<kMax>(d, w2h, hn::CombineShiftRightBytes<8>(d, w2t, w2h));
  return pickV<kMax>(d, w4l, hn::CombineShiftRightBytes<4 * (kTaps - 4)>(d, w4h, w4l));
}

// Taps one byte apart from ten on, and four bytes apart from six on, take
// the doubling forms at 256 bits.
template <int kO, int kTaps>
constexpr bool kDoubledBytes = kO == 1 && kTaps >= 10 && kTaps <= 16 && HWY_MAX_BYTES < 64;
template <int kO, int kTaps>
constexpr bool kDoubledQuads = kO == 4 && kTaps >= 6 && kTaps <= 7 && HWY_MAX_BYTES < 64;

// One output vector at p; reads at most 32 bytes past that vector.
template <bool kMax, int kO, int kTaps, class D>
HWY_INLINE hn::VFromD<D> rowVector(D d, const std::uint8_t* p) {
  const auto lo = hn::LoadU(d, p), hi = hn::LoadU(d, p + 16);
  if constexpr (kDoubledBytes<kO, kTaps>)
    return doubledTaps<kMax, kTaps>(d, lo, hi);
  else if constexpr (kDoubledQuads<kO, kTaps>)
    return doubledQuads<kMax, kTaps>(d, lo, hi, hn::LoadU(d, p + 32));
  else
    return shiftedTaps<kMax, kO, 1, kTaps>(d, lo, hi, lo);
}

template <bool kMax, int kO, int kTaps>
void rowShifted(const std::uint8_t* a, std::uint8_t* out, int n) {
  const hn::ScalableTag<std::uint8_t> d;
  const int L = static_cast<int>(hn::Lanes(d));
  int i = 0;
  for (; i + 2 * L <= n; i += 2 * L) {
    const auto v0 = rowVector<kMax, kO, kTaps>(d, a + i);
    const auto v1 = rowVector<kMax, kO, kTaps>(d, a + i + L);
    hn::StoreU(v0, d, out + i);
    hn::StoreU(v1, d, out + i + L);
  }
  for (; i < n; i += L) {
    if (i > n - L) i = n - L;
    hn::StoreU(rowVector<kMax, kO, kTaps>(d, a + i), d, out + i);
  }
}

// Runs rowShifted for taps of kO bytes apart when it applies (rows of at
// least one vector, taps within 16 bytes or a doubling form).
template <bool kMax, int kO, int kTaps = 2>
bool rowShiftedFor(const std::uint8_t* a, std::uint8_t* out, int n, int taps) {
  if constexpr ((kTaps - 1) * kO > 16 && !kDoubledQuads<kO, kTaps>) {
    return false;
  } else {
    if (taps != kTaps) return rowShiftedFor<kMax, kO, kTaps + 1>(a, out, n, taps);
    // Narrower masks run faster by loads, wider ones by alignment. With
    // 256-bit vectors the alignments beat the loads from four taps on, with
    // 512-bit ones from six; for wider masks of one or four bytes apart
    // (the doubling forms), 256-bit vectors build the windows in registers,
    // 512-bit ones in memory.
    constexpr int kFewest = HWY_MAX_BYTES >= 64 ? 6 : 4;
    if (kTaps < kFewest || (kTaps > 9 && !kDoubledBytes<kO, kTaps>)) return false;
    if (n < static_cast<int>(hn::Lanes(hn::ScalableTag<std::uint8_t>()))) return false;
    rowShifted<kMax, kO, kTaps>(a, out, n);
    return true;
  }
}

// Longest list of offsets the last row step loads.
constexpr int kMaxLoads = 8;

// Four-channel byte rows whose row taps the alignment forms above take,
// with 256-bit vectors: every output vector straight from two column
// extremes in registers, the one at its own footprint start and the one a
// vector on (which the next output vector starts from), so the column
// extremes never pass through a work row. Taps within kMaxLoads, so the
// work-row path of the edge outputs never doubles in place. One-channel
// rows run faster on the work rows: their row pass is cheap, and the fused
// loop, which streams four source rows and two destination rows at once,
// waits longer on memory than the two passes do.
template <int kO, int kTaps>
constexpr bool kFusedRow = HWY_MAX_BYTES == 32 && kTaps >= 2 && kTaps <= kMaxLoads &&
                           ((kTaps - 1) * kO <= 16 || kDoubledQuads<kO, kTaps>);

// One output vector from the column extremes c0 (footprint bytes 0 to 31 of
// the vector) and c1 (32 to 63), as rowVector makes it from a work row.
template <bool kMax, int kO, int kTaps, class D, class V>
HWY_INLINE V rowFromColumns(D d, V c0, V c1) {
  const V hi = hn::ConcatLowerUpper(d, c1, c0);  // bytes 16 .. 47
  if constexpr (kDoubledQuads<kO, kTaps>)
    return doubledQuads<kMax, kTaps>(d, c0, hi, c1);
  else
    return shiftedTaps<kMax, kO, 1, kTaps>(d, c0, hi, c0);
}

// count output vectors of the rows d0 (from rows[0 .. kh - 1]) and d1 (from
// rows[1 .. kh], when set), output vector v at bytes 32 v: rows point at
// footprint byte 0 of output 0 and hold 32 (count + 1) bytes. The extremes
// of the rows the two share are taken once. kN, when positive, fixes kh.
// pf0, pf1, pw0 and pw1 as for columnPair.
template <bool kMax, int kO, int kTaps, int kN>
void columnRowPair(const std::uint8_t* const* rows, int kh, std::uint8_t* d0, std::uint8_t* d1, int count,
                   const std::uint8_t* pf0, const std::uint8_t* pf1, const std::uint8_t* pw0,
                   const std::uint8_t* pw1) {
  const hn::ScalableTag<std::uint8_t> d;
  using V = hn::Vec<decltype(d)>;
  const int h = kN > 0 ? kN : kh;
  const bool pair = d1 != nullptr;
  const std::uint8_t* fixed[kN > 0 ? kN + 1 : 1];
  const std::uint8_t* const* p = rows;
  if constexpr (kN > 0) {
    for (int r = 0; r < kN + (pair ? 1 : 0); ++r) fixed[r] = rows[r];
    p = fixed;
  }
  // Column extremes at byte i: of rows 0 .. h - 1 into c0, of rows
  // 1 .. h into c1 (paired).
  auto columns = [&](int i, V& c0, V& c1) {
    if (!pair) {
      V m = hn::LoadU(d, p[0] + i);
#pragma GCC unroll 16
      for (int r = 1; r < h; ++r) m = pickV<kMax>(d, m, hn::LoadU(d, p[r] + i));
      c0 = m;
      return;
    }
    V m = hn::LoadU(d, p[1] + i);
#pragma GCC unroll 16
    for (int r = 2; r < h; ++r) m = pickV<kMax>(d, m, hn::LoadU(d, p[r] + i));
    c0 = h > 1 ? pickV<kMax>(d, m, hn::LoadU(d, p[0] + i)) : hn::LoadU(d, p[0] + i);
    c1 = pickV<kMax>(d, m, hn::LoadU(d, p[h] + i));
  };
  V a0, a1 = hn::Zero(d);
  columns(0, a0, a1);
  for (int v = 0; v < count; ++v) {
    const int i = 32 * v;
    if (pf0 != nullptr && (v & 1) == 0) {
      __builtin_prefetch(pf0 + i);
      __builtin_prefetch(pf1 + i);
      __builtin_prefetch(pw0 + i, 1);
      __builtin_prefetch(pw1 + i, 1);
    }
    V b0, b1 = hn::Zero(d);
    columns(i + 32, b0, b1);
    hn::StoreU(rowFromColumns<kMax, kO, kTaps>(d, a0, b0), d, d0 + i);
    if (pair) hn::StoreU(rowFromColumns<kMax, kO, kTaps>(d, a1, b1), d, d1 + i);
    a0 = b0;
    a1 = b1;
  }
}

template <bool kMax>
using ColumnRowFn = void (*)(const std::uint8_t* const*, int, std::uint8_t*, std::uint8_t*, int, const std::uint8_t*,
                             const std::uint8_t*, const std::uint8_t*, const std::uint8_t*);

// The fused kernel for kTaps taps kO bytes apart and mask height kh, or null
// where the work-row schedule runs.
template <bool kMax, int kO, int kTaps = 2>
ColumnRowFn<kMax> columnRowFor(int taps, int kh) {
  if constexpr (kTaps > kMaxLoads) {
    return nullptr;
  } else {
    if (taps != kTaps) return columnRowFor<kMax, kO, kTaps + 1>(taps, kh);
    if constexpr (!kFusedRow<kO, kTaps>) {
      return nullptr;
    } else {
      ColumnRowFn<kMax> fn = columnRowPair<kMax, kO, kTaps, 0>;
      if (kh == 2) fn = columnRowPair<kMax, kO, kTaps, 2>;
      if (kh == 3) fn = columnRowPair<kMax, kO, kTaps, 3>;
      if (kh == 5) fn = columnRowPair<kMax, kO, kTaps, 5>;
      if (kh == 7) fn = columnRowPair<kMax, kO, kTaps, 7>;
      return fn;
    }
  }
}

// Row reduction of a work row a of n + (taps - 1) * stride elements into n
// elements of out (caller memory). Byte rows whose taps lie within 16 bytes
// take them by byte alignment where rowShiftedFor says it pays; otherwise
// wide masks first build windows of 2, 4, 8 ... taps in place by doubling,
// until at most kMaxLoads windows cover the mask; the last step loads those
// windows (the final one overlapping its predecessor) at each output. Every in-place pass runs in whole vectors
// and may read up to two vectors past the row: a holds that much slack,
// whose values reach only elements no later step reads.
template <bool kMax, class T>
inline void rowReduce(T* a, T* out, int n, int taps, int stride) {
  if constexpr (sizeof(T) == 1) {
    const bool done = stride == 1   ? rowShiftedFor<kMax, 1>(a, out, n, taps)
                      : stride == 3 ? rowShiftedFor<kMax, 3>(a, out, n, taps)
                      : stride == 4 ? rowShiftedFor<kMax, 4>(a, out, n, taps)
                                    : false;
    if (done) return;
  }
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  int w = 1, m = n + (taps - 1) * stride;
  for (; (taps + w - 1) / w > kMaxLoads; w *= 2) {
    const int k = w * stride;
    m -= k;
    for (int i = 0; i < m; i += L) hn::Store(pickV<kMax>(d, hn::Load(d, a + i), hn::LoadU(d, a + i + k)), d, a + i);
  }
  const int q = (taps + w - 1) / w;
  int offs[kMaxLoads];
  for (int j = 0; j + 1 < q; ++j) offs[j] = j * w * stride;
  offs[q - 1] = (taps - w) * stride;
  using Fn = void (*)(const T*, T*, int, const int*);
  static constexpr Fn kTaps[kMaxLoads] = {rowTaps<kMax, T, 1>, rowTaps<kMax, T, 2>, rowTaps<kMax, T, 3>,
                                          rowTaps<kMax, T, 4>, rowTaps<kMax, T, 5>, rowTaps<kMax, T, 6>,
                                          rowTaps<kMax, T, 7>, rowTaps<kMax, T, 8>};
  kTaps[q - 1](a, out, n, offs);
}

// Bytes of work memory the schedule needs for a region width, mask width and
// C elements of T per pixel.
template <class T>
inline std::size_t rowBytes(std::int64_t width, int kw, int C) {
  const hn::ScalableTag<T> d;
  const std::size_t elems = static_cast<std::size_t>(width + kw - 1) * C + 2 * hn::Lanes(d);
  return window::alignUp(elems * sizeof(T), 64);
}
template <class T>
inline std::size_t workBytes(std::int64_t width, int kw, int C) {
  return 3 * rowBytes<T>(width, kw, C) + 64;
}

// Tallest mask the schedule takes (its row pointers live on the stack).
constexpr int kMaxHeight = 128;

// Whether run is the faster schedule for f: paired columns cost half the
// mask height per output, and past about 25 rows narrow pixels run faster
// through the block column pass.
template <class T, int C>
constexpr bool pays(const window::Frame& f) {
  return !(f.kh > 25 && C * sizeof(T) < 4);
}

// Whether run takes the region f: a mask of at most kMaxHeight rows, work
// memory of workBytes, and a destination clear of the source bytes the
// window reads. Column-first output pairs reread source rows that an
// earlier pair's destination rows may have overwritten, so a destination
// that overlaps them keeps a row-first schedule, which has read every
// source row it needs before the output row over it.
template <class T>
inline bool fits(const void* src, std::int64_t srcStep, const void* dst, std::int64_t dstStep, const window::Frame& f,
                 std::size_t work) {
  if (f.kh > kMaxHeight || workBytes<T>(f.width, f.kw, f.channels) > work) return false;
  if (srcStep <= 0 || dstStep <= 0) return false;
  const auto at = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
  const std::uintptr_t px = sizeof(T) * f.channels, s = static_cast<std::uintptr_t>(srcStep),
                       d = static_cast<std::uintptr_t>(dstStep), h = static_cast<std::uintptr_t>(f.height),
                       w = static_cast<std::uintptr_t>(f.width);
  // The window reaches past the region only on its in-memory sides.
  const std::uintptr_t ay = static_cast<std::uintptr_t>(f.ay), ax = static_cast<std::uintptr_t>(f.ax);
  const std::uintptr_t kh = static_cast<std::uintptr_t>(f.kh), kw = static_cast<std::uintptr_t>(f.kw);
  const std::uintptr_t top = f.inMem & BorderInMemTop ? ay : 0, bottom = f.inMem & BorderInMemBottom ? kh - 1 - ay : 0;
  const std::uintptr_t left = f.inMem & BorderInMemLeft ? ax : 0, right = f.inMem & BorderInMemRight ? kw - 1 - ax : 0;
  const std::uintptr_t srcLo = at(src) - s * top - px * left;
  const std::uintptr_t srcHi = at(src) + s * (h - 1 + bottom) + px * (w + right);
  const std::uintptr_t dstLo = at(dst), dstHi = at(dst) + d * (h - 1) + px * w;
  return !(dstLo < srcHi && srcLo < dstHi);
}

// The region f under its mask (f.kh <= kMaxHeight), with value the constant
// pixel, in work memory of at least workBytes(f.width, f.kw, C) bytes.
template <bool kMax, class T, int C>
void run(const T* src, std::int64_t srcStep, T* dst, std::int64_t dstStep, const window::Frame& f, const T* value,
         std::uint8_t* work) {
  const std::int64_t W = f.width, H = f.height;
  const int kw = f.kw, kh = f.kh;
  const bool memTop = f.inMem & BorderInMemTop, memBottom = f.inMem & BorderInMemBottom;
  const bool memLeft = f.inMem & BorderInMemLeft, memRight = f.inMem & BorderInMemRight;
  const bool isConst = f.kind == window::kConst;
  const std::int64_t px0 = -f.ax, px1 = W + (kw - 1 - f.ax);  // footprint columns
  const std::int64_t lo = memLeft ? px0 : 0, hi = memRight ? px1 : W;
  const int m = static_cast<int>((hi - lo) * C);
  const std::int64_t off = (lo - px0) * C;
  const std::size_t rb = rowBytes<T>(W, kw, C);
  std::uint8_t* base = reinterpret_cast<std::uint8_t*>(window::alignUp(reinterpret_cast<std::uintptr_t>(work), 64));
  T* t0 = reinterpret_cast<T*>(base);
  T* t1 = reinterpret_cast<T*>(base + rb);
  T* constRow = reinterpret_cast<T*>(base + 2 * rb);
  // The slack past each row is read by whole-vector passes; give it values.
  std::memset(base, 0, 2 * rb);
  if (isConst)
    for (int i = 0; i < m; ++i) constRow[i] = value[i % C];
  auto rowAt = [&](std::int64_t i) -> const T* {
    if ((i < 0 && !memTop) || (i >= H && !memBottom)) {
      if (isConst) return constRow;
      i = window::mapIndex(f.kind, i, H);
    }
    return window::rowPtr(src, srcStep, i) + lo * C;
  };
  // Columns of the work row beyond a side built by the rule.
  auto border = [&](T* t) {
    for (std::int64_t x = px0; x < lo; ++x)
      for (int c = 0; c < C; ++c)
        t[(x - px0) * C + c] = isConst ? value[c] : t[(window::mapIndex(f.kind, x, W) - px0) * C + c];
    for (std::int64_t x = hi; x < px1; ++x)
      for (int c = 0; c < C; ++c)
        t[(x - px0) * C + c] = isConst ? value[c] : t[(window::mapIndex(f.kind, x, W) - px0) * C + c];
  };
  const int outs = static_cast<int>(W * C);
  const T* rows[kMaxHeight + 1];
  const ColumnFn<kMax, T> column = columnFor<kMax, T>(kh, std::make_integer_sequence<int, kFixedHeights>());
  // Byte rows under the fused kernel: the output vectors whose footprints
  // lie in the columns in memory come straight from the column extremes in
  // registers; the outputs before them (their footprints reach the left
  // side built by the rule) and after them run on the work rows, whose
  // column extremes are made only over the two ends of the footprint: each
  // end as far as the edge outputs' footprints reach and the columns the
  // rule maps the outside ones to (within twice the mask width of the
  // side). Rows too short for two whole ends run on the work rows alone.
  ColumnRowFn<kMax> fusedFn = nullptr;
  int vectors = 0, leftEnd = 0, rightBegin = 0;
  constexpr int kV = 32;
  if constexpr (sizeof(T) == 1) {
    const int reach = 2 * kw * C + 2 * kV;
    if (m >= 2 * reach + 4 * kV) {
      fusedFn = C == 4 ? columnRowFor<kMax, 4>(kw, kh) : nullptr;
      // Output vector v reads footprint bytes off + 32 v .. off + 32 v + 63;
      // at least one vector of outputs is left to the right end, so that its
      // row reduction runs in vectors too.
      vectors = std::min((m - kV) / kV, (outs - static_cast<int>(off) - kV) / kV);
      leftEnd = static_cast<int>(off) + reach;
      rightBegin = std::min(static_cast<int>(off) + vectors * kV, static_cast<int>(off) + m - reach);
    }
  }
  for (std::int64_t y = 0; y < H; y += 2) {
    const bool pair = y + 1 < H;
    for (int r = 0; r < kh + (pair ? 1 : 0); ++r) rows[r] = rowAt(y - f.ay + r);
    // The rows new to the next pair are fetched ahead, those past the
    // region's last footprint row replaced by one already read.
    const std::int64_t next = y + 2 - f.ay + kh - 1, lastRow = H - 1 + (kh - 1 - f.ay);
    const T* pf0 = next <= lastRow ? rowAt(next) : rows[0];
    const T* pf1 = next + 1 <= lastRow ? rowAt(next + 1) : rows[0];
    const T* pw0 = window::rowPtr(dst, dstStep, y + 2 < H ? y + 2 : y);
    const T* pw1 = window::rowPtr(dst, dstStep, y + 3 < H ? y + 3 : y);
    T* o0 = window::rowPtr(dst, dstStep, y);
    T* o1 = pair ? window::rowPtr(dst, dstStep, y + 1) : nullptr;
    if constexpr (sizeof(T) == 1) {
      if (fusedFn != nullptr) {
        fusedFn(reinterpret_cast<const std::uint8_t* const*>(rows), kh, o0 + off, pair ? o1 + off : nullptr, vectors,
                pf0, pf1, pw0, pw1);
        // The two ends of the footprint into the work rows.
        column(rows, kh, t0 + off, pair ? t1 + off : nullptr, leftEnd - static_cast<int>(off), nullptr, nullptr,
               nullptr, nullptr);
        const T* ends[kMaxHeight + 1];
        for (int r = 0; r < kh + (pair ? 1 : 0); ++r) ends[r] = rows[r] + (rightBegin - off);
        column(ends, kh, t0 + rightBegin, pair ? t1 + rightBegin : nullptr, static_cast<int>(off) + m - rightBegin,
               nullptr, nullptr, nullptr, nullptr);
        const int done = static_cast<int>(off) + vectors * kV;
        for (int k = 0; k < (pair ? 2 : 1); ++k) {
          T* t = k == 0 ? t0 : t1;
          T* out = k == 0 ? o0 : o1;
          border(t);
          // The left end as one vector (rewriting fused outputs with their
          // own values), which the work row's left end holds.
          if (off > 0) rowReduce<kMax>(t, out, std::max(static_cast<int>(off), kV), kw, C);
          rowReduce<kMax>(t + done, out + done, outs - done, kw, C);
        }
        continue;
      }
    }
    column(rows, kh, t0 + off, pair ? t1 + off : nullptr, m, pf0, pf1, pw0, pw1);
    for (int k = 0; k < (pair ? 2 : 1); ++k) {
      T* t = k == 0 ? t0 : t1;
      border(t);
      rowReduce<kMax>(t, k == 0 ? o0 : o1, outs, kw, C);
    }
  }
}

}  // namespace ovk::image::minmax::fused

#endif  // OVK_IMAGE_MINMAX_FUSED_H
