// Min/max kernels of erosion and dilation over rows that are all in memory.
//
// Row pass: out[i] = extreme of in[i + k * stride], k < taps (stride is the
// channel count, so channels never mix). Column pass: dst[i] = extreme of
// rows[r][i], r < count. Masked pass: the column pass over
// the rows of the set cells, each moved to the cell's column. Every
// kernel keeps its running extreme in a register and walks whole vectors;
// the last vector overlaps the one before it instead of a scalar tail
// (outputs never alias inputs). Float extremes take the running value when
// it compares strictly beyond the new one, else the new one (so a NaN or an
// equal zero on the new side wins), and every float reduction applies its
// operands in order: the neutral value (the lowest or highest finite float)
// first, then the taps, rows or cells in the order given. A NaN thus
// survives only as the last operand, and a window of infinities alone
// gives the finite bound.
#ifndef OVK_VISION_MORPH_KERNELS_H
#define OVK_VISION_MORPH_KERNELS_H

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "signal/frame/unaligned.h"

namespace ovk::vision::morph {

namespace hn = hwy::HWY_NAMESPACE;

template <bool kMax, class V>
HWY_INLINE V extreme(V acc, V v) {
  if constexpr (kMax)
    return hn::Max(acc, v);
  else
    return hn::Min(acc, v);
}

template <bool kMax, class T>
inline T extremeScalar(T acc, T v) {
  if constexpr (kMax)
    return acc > v ? acc : v;
  else
    return acc < v ? acc : v;
}

// The identity of the operation, the start of every running extreme (and
// the value a BorderNeutral side takes).
template <bool kMax, class T>
constexpr T neutral() {
  if constexpr (std::is_floating_point_v<T>)
    return kMax ? -FLT_MAX : FLT_MAX;
  else
    return kMax ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Asks for the bytes 4 KiB past p. A float row of an image spans pages,
// at whose boundaries the hardware stream prefetcher stops; the loops that
// first read a new source row in place (the float row pass, the masked
// pass's last cell, the 3 x 3 window's bottom row) call it once a vector
// so that the row's next page is on its way before the loads reach it.
// The address is formed as an integer: it may lie past the row.
template <class T>
HWY_INLINE void ahead(const T* p) {
  hwy::Prefetch(reinterpret_cast<const std::uint8_t*>(reinterpret_cast<std::uintptr_t>(p) + 4096));
}

// Walks i over [0, n) in vectors; body(i) computes and stores one vector.
// Short rows run the scalar body.
template <class T, class Vec, class Scalar>
inline void walk(int n, Vec&& body, Scalar&& scalar) {
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  if (n < L) {
    for (int i = 0; i < n; ++i) scalar(i);
    return;
  }
  int i = 0;
  for (; i + L <= n; i += L) body(i);
  if (i < n) body(n - L);
}

// Column pass over a fixed number of rows, with the destination row as one
// more operand when withDst is set. The row pointers live in registers:
// reloading them per vector from memory would let the stores alias them
// (byte stores) or stall on loads that alias the stores by address. With
// kCheck (floats) it also tells whether a value it stored may be NaN: a
// running sum of the stored vectors turns NaN for good once it meets one
// (and also when a lane meets infinities of both signs, which only costs
// the caller its faster path). The destination, when an operand, comes
// first (it holds the extreme of the operands before these rows), else the
// neutral value does for floats (an integer extreme over a nonempty set
// does not change with it), except for the outputs below firstEnd, which
// start from rows[0].
template <bool kMax, int N, class T, bool kCheck>
bool columnRun(const T* const* rows, T* dst, int n, bool withDst, int firstEnd = 0) {
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  const T* p[N];
  for (int r = 0; r < N; ++r) p[r] = rows[r];
  auto sum = hn::Zero(d);
  bool nan = false;
  walk<T>(
      n,
      [&](int i) {
        if constexpr (kCheck) ahead(p[N - 1] + i);
        auto acc = hn::LoadU(d, p[0] + i);
        if (withDst) {
          acc = extreme<kMax>(hn::LoadU(d, dst + i), acc);
        } else if constexpr (std::is_floating_point_v<T>) {
          const auto fromNeutral = extreme<kMax>(hn::Set(d, neutral<kMax, T>()), acc);
          if (i >= firstEnd)
            acc = fromNeutral;
          else if (i + L > firstEnd)
            acc = hn::IfThenElse(hn::FirstN(d, static_cast<std::size_t>(firstEnd - i)), acc, fromNeutral);
        }
        for (int r = 1; r < N; ++r) acc = extreme<kMax>(acc, hn::LoadU(d, p[r] + i));
        if constexpr (kCheck) sum = hn::Add(sum, acc);
        hn::StoreU(acc, d, dst + i);
      },
      [&](int i) {
        T acc = ovk::load<T>(p[0] + i);
        if (withDst)
          acc = extremeScalar<kMax>(ovk::load<T>(dst + i), acc);
        else if constexpr (std::is_floating_point_v<T>)
          acc = i >= firstEnd ? extremeScalar<kMax>(neutral<kMax, T>(), acc) : acc;
        for (int r = 1; r < N; ++r) acc = extremeScalar<kMax>(acc, ovk::load<T>(p[r] + i));
        if constexpr (kCheck) nan = nan || acc != acc;
        ovk::store<T>(dst + i, acc);
      });
  if constexpr (kCheck)
    return nan || !hn::AllFalse(d, hn::IsNaN(sum));
  else
    return false;
}

template <bool kMax, int N, class T>
void columnFixed(const T* const* rows, T* dst, int n, bool withDst) {
  columnRun<kMax, N, T, false>(rows, dst, n, withDst);
}

template <bool kMax, int N, class T>
bool columnFixedChecked(const T* const* rows, T* dst, int n, bool withDst) {
  return columnRun<kMax, N, T, true>(rows, dst, n, withDst);
}

template <bool kMax, class T>
using ColumnFixedFn = void (*)(const T* const*, T*, int, bool);

template <bool kMax, class T>
using ColumnCheckedFn = bool (*)(const T* const*, T*, int, bool);

template <bool kMax, class T>
constexpr ColumnCheckedFn<kMax, T> kColumnChecked[8] = {
    columnFixedChecked<kMax, 1, T>, columnFixedChecked<kMax, 2, T>, columnFixedChecked<kMax, 3, T>,
    columnFixedChecked<kMax, 4, T>, columnFixedChecked<kMax, 5, T>, columnFixedChecked<kMax, 6, T>,
    columnFixedChecked<kMax, 7, T>, columnFixedChecked<kMax, 8, T>};

template <bool kMax, class T>
constexpr ColumnFixedFn<kMax, T> kColumnFixed[8] = {
    columnFixed<kMax, 1, T>, columnFixed<kMax, 2, T>, columnFixed<kMax, 3, T>, columnFixed<kMax, 4, T>,
    columnFixed<kMax, 5, T>, columnFixed<kMax, 6, T>, columnFixed<kMax, 7, T>, columnFixed<kMax, 8, T>};

// Any number of rows: the first eight into the destination, then groups of
// up to seven more after it. Extremes are idempotent, also in float order
// (rerunning a group from its own result gives that result), so the
// overlapping last vector may reread what it wrote.
template <bool kMax, class T>
void columnPass(const T* const* rows, int count, T* dst, int n) {
  const int first = count < 8 ? count : 8;
  kColumnFixed<kMax, T>[first - 1](rows, dst, n, false);
  for (int r = first; r < count; r += 7) {
    const int g = count - r < 7 ? count - r : 7;
    kColumnFixed<kMax, T>[g - 1](rows + r, dst, n, true);
  }
}

// The column pass of N rows, 8 < N <= 15, in one sweep, without the
// second trip through the destination. Integer rows reduce the first eight
// and the others in two independent chains; float rows take the one chain
// of columnPass (the neutral value, then the rows in order), since a NaN
// makes any other bracketing differ.
template <bool kMax, int N, class T>
void columnFused(const T* const* rows, T* dst, int n) {
  static_assert(N > 8 && N <= 15);
  const hn::ScalableTag<T> d;
  const T* p[N];
  for (int r = 0; r < N; ++r) p[r] = rows[r];
  if constexpr (std::is_floating_point_v<T>) {
    walk<T>(
        n,
        [&](int i) {
          ahead(p[N - 1] + i);
          auto acc = extreme<kMax>(hn::Set(d, neutral<kMax, T>()), hn::LoadU(d, p[0] + i));
          for (int r = 1; r < N; ++r) acc = extreme<kMax>(acc, hn::LoadU(d, p[r] + i));
          hn::StoreU(acc, d, dst + i);
        },
        [&](int i) {
          T acc = extremeScalar<kMax>(neutral<kMax, T>(), ovk::load<T>(p[0] + i));
          for (int r = 1; r < N; ++r) acc = extremeScalar<kMax>(acc, ovk::load<T>(p[r] + i));
          ovk::store<T>(dst + i, acc);
        });
    return;
  }
  walk<T>(
      n,
      [&](int i) {
        auto head = hn::LoadU(d, p[0] + i);
        for (int r = 1; r < 8; ++r) head = extreme<kMax>(head, hn::LoadU(d, p[r] + i));
        auto acc = hn::LoadU(d, p[8] + i);
        for (int r = 9; r < N; ++r) acc = extreme<kMax>(acc, hn::LoadU(d, p[r] + i));
        hn::StoreU(extreme<kMax>(acc, head), d, dst + i);
      },
      [&](int i) {
        T head = ovk::load<T>(p[0] + i);
        for (int r = 1; r < 8; ++r) head = extremeScalar<kMax>(head, ovk::load<T>(p[r] + i));
        T acc = ovk::load<T>(p[8] + i);
        for (int r = 9; r < N; ++r) acc = extremeScalar<kMax>(acc, ovk::load<T>(p[r] + i));
        ovk::store<T>(dst + i, extremeScalar<kMax>(acc, head));
      });
}

// Two neighbouring column extremes at once: d0 over rows[0 .. N - 1], d1
// over rows[1 .. N], sharing the extreme of the N - 1 rows they have in
// common (integer rows, so the order of the operands does not matter). The
// row pointers live in registers (byte stores would otherwise make every
// vector reload them).
template <bool kMax, int N, class T>
void columnPairFixed(const T* const* rows, T* d0, T* d1, int n) {
  const hn::ScalableTag<T> d;
  const T* p[N + 1];
  for (int r = 0; r <= N; ++r) p[r] = rows[r];
  T* o0 = d0;
  T* o1 = d1;
  walk<T>(
      n,
      [&](int i) {
        auto m = hn::LoadU(d, p[1] + i);
        for (int r = 2; r < N; ++r) m = extreme<kMax>(m, hn::LoadU(d, p[r] + i));
        if constexpr (N == 1) {
          hn::StoreU(hn::LoadU(d, p[0] + i), d, o0 + i);
          hn::StoreU(m, d, o1 + i);
        } else {
          hn::StoreU(extreme<kMax>(m, hn::LoadU(d, p[0] + i)), d, o0 + i);
          hn::StoreU(extreme<kMax>(m, hn::LoadU(d, p[N] + i)), d, o1 + i);
        }
      },
      [&](int i) {
        T m = ovk::load<T>(p[1] + i);
        for (int r = 2; r < N; ++r) m = extremeScalar<kMax>(m, ovk::load<T>(p[r] + i));
        if constexpr (N == 1) {
          ovk::store<T>(o0 + i, ovk::load<T>(p[0] + i));
          ovk::store<T>(o1 + i, m);
        } else {
          ovk::store<T>(o0 + i, extremeScalar<kMax>(m, ovk::load<T>(p[0] + i)));
          ovk::store<T>(o1 + i, extremeScalar<kMax>(m, ovk::load<T>(p[N] + i)));
        }
      });
}

template <bool kMax, class T>
void columnPair(const T* const* rows, int H, T* d0, T* d1, int n) {
  static_assert(std::is_integral_v<T>);
  using Fn = void (*)(const T* const*, T*, T*, int);
  static constexpr Fn kFixed[8] = {columnPairFixed<kMax, 1, T>, columnPairFixed<kMax, 2, T>,
                                   columnPairFixed<kMax, 3, T>, columnPairFixed<kMax, 4, T>,
                                   columnPairFixed<kMax, 5, T>, columnPairFixed<kMax, 6, T>,
                                   columnPairFixed<kMax, 7, T>, columnPairFixed<kMax, 8, T>};
  if (H <= 8) {
    kFixed[H - 1](rows, d0, d1, n);
    return;
  }
  // Taller columns reduce the shared rows into d0, finish d1 from it, then
  // d0 (in that order: an overlapping last vector rereads d0).
  columnPass<kMax>(rows + 1, H - 1, d0, n);
  const T* last[2] = {d0, rows[H]};
  kColumnFixed<kMax, T>[1](last, d1, n, false);
  kColumnFixed<kMax, T>[0](rows, d0, n, true);
}

// Float rows without NaN: two neighbouring column extremes d0 over
// rows[0 .. N - 1] and d1 over rows[1 .. N], 2 <= N <= 8, sharing the
// extreme m of rows 1 .. N - 1 (taken in order): d0 = extreme(rows[0], m),
// d1 = extreme(m, rows[N]). Over operands without NaN the float extreme (the running value
// when it compares strictly beyond, else the new one) is associative: a
// chain of them gives the last operand among those that compare equal to
// the extreme, however it is bracketed, as long as the operands keep their
// order, so both equal the in-order chain of columnPass bit for bit, zeros
// of either sign and infinities included. A NaN makes the chain depend on
// the bracketing; the caller sends rows that may hold one to columnPass.
// The neutral value that columnPass applies first opens m here: without
// NaN its place in the chain does not matter either, since no other float
// compares equal to it.
template <bool kMax, int N, class T>
void columnPairOrdered(const T* const* rows, T* d0, T* d1, int n) {
  static_assert(N >= 2 && N <= 8);
  const hn::ScalableTag<T> d;
  const T* p[N + 1];
  for (int r = 0; r <= N; ++r) p[r] = rows[r];
  walk<T>(
      n,
      [&](int i) {
        auto m = extreme<kMax>(hn::Set(d, neutral<kMax, T>()), hn::LoadU(d, p[1] + i));
        for (int r = 2; r < N; ++r) m = extreme<kMax>(m, hn::LoadU(d, p[r] + i));
        hn::StoreU(extreme<kMax>(hn::LoadU(d, p[0] + i), m), d, d0 + i);
        hn::StoreU(extreme<kMax>(m, hn::LoadU(d, p[N] + i)), d, d1 + i);
      },
      [&](int i) {
        T m = extremeScalar<kMax>(neutral<kMax, T>(), ovk::load<T>(p[1] + i));
        for (int r = 2; r < N; ++r) m = extremeScalar<kMax>(m, ovk::load<T>(p[r] + i));
        ovk::store<T>(d0 + i, extremeScalar<kMax>(ovk::load<T>(p[0] + i), m));
        ovk::store<T>(d1 + i, extremeScalar<kMax>(m, ovk::load<T>(p[N] + i)));
      });
}

template <bool kMax, class T>
void columnPairNoNaN(const T* const* rows, int H, T* d0, T* d1, int n) {
  using Fn = void (*)(const T* const*, T*, T*, int);
  static constexpr Fn kFixed[7] = {columnPairOrdered<kMax, 2, T>, columnPairOrdered<kMax, 3, T>,
                                   columnPairOrdered<kMax, 4, T>, columnPairOrdered<kMax, 5, T>,
                                   columnPairOrdered<kMax, 6, T>, columnPairOrdered<kMax, 7, T>,
                                   columnPairOrdered<kMax, 8, T>};
  kFixed[H - 2](rows, d0, d1, n);
}

// Float rows of three taps start the outputs below the last multiple of 32
// from tap 0, the rest from the neutral value (which only a window of
// infinities alone tells apart).
template <class T>
int threeTapFirstEnd(int n, int taps) {
  return std::is_floating_point_v<T> && taps == 3 ? n & ~31 : 0;
}

// Row pass: the column pass over the row seen at the taps' offsets.
template <bool kMax, class T>
void rowPassLoads(const T* in, T* out, int n, int taps, int stride) {
  const T* p[8];
  if (const int firstEnd = threeTapFirstEnd<T>(n, taps); firstEnd > 0) {
    for (int j = 0; j < 3; ++j) p[j] = in + static_cast<std::int64_t>(j) * stride;
    columnRun<kMax, 3, T, false>(p, out, n, false, firstEnd);
    return;
  }
  bool withDst = false;
  for (int k = 0; k < taps;) {
    const int g = taps - k < (withDst ? 7 : 8) ? taps - k : (withDst ? 7 : 8);
    for (int j = 0; j < g; ++j) p[j] = in + static_cast<std::int64_t>(k + j) * stride;
    kColumnFixed<kMax, T>[g - 1](p, out, n, withDst);
    k += g;
    withDst = true;
  }
}

// The float row pass of rowPassLoads (the same groups of taps) that also
// tells whether an output may be NaN: the last group's stores are the
// outputs.
template <bool kMax, class T>
bool rowPassChecked(const T* in, T* out, int n, int taps, int stride) {
  const T* p[8];
  if (const int firstEnd = threeTapFirstEnd<T>(n, taps); firstEnd > 0) {
    for (int j = 0; j < 3; ++j) p[j] = in + static_cast<std::int64_t>(j) * stride;
    return columnRun<kMax, 3, T, true>(p, out, n, false, firstEnd);
  }
  bool withDst = false, nan = false;
  for (int k = 0; k < taps;) {
    const int g = taps - k < (withDst ? 7 : 8) ? taps - k : (withDst ? 7 : 8);
    for (int j = 0; j < g; ++j) p[j] = in + static_cast<std::int64_t>(k + j) * stride;
    if (k + g < taps)
      kColumnFixed<kMax, T>[g - 1](p, out, n, withDst);
    else
      nan = kColumnChecked<kMax, T>[g - 1](p, out, n, withDst);
    k += g;
    withDst = true;
  }
  return nan;
}

// Integer row pass: one vector at the pixel and one 16 bytes on give every
// neighbour vector up to 16 bytes on by a byte alignment within each
// 128-bit block (block j of the second load continues block j of the
// first), so those taps cost two loads in place of one each; taps further
// on (up to 32 bytes, for elements of two bytes or more) take a load each.
// Integer extremes do not depend on the order of the operands. Vectors
// whose second load would pass the end of the input take their loads from
// a stack copy of the input's last bytes; rows shorter than a vector run
// the loads form.
template <bool kMax, int kO, int kK, int kTaps, class D8, class D, class V8, class V>
HWY_INLINE V shiftedTaps(D8 d8, D d, V8 lo, V8 hi, V acc) {
  if constexpr (kK >= kTaps || kK * kO > 16) {
    return acc;
  } else {
    if constexpr (kK * kO == 16)
      acc = extreme<kMax>(acc, hn::BitCast(d, hi));
    else
      acc = extreme<kMax>(acc, hn::BitCast(d, hn::CombineShiftRightBytes<kK * kO>(d8, hi, lo)));
    return shiftedTaps<kMax, kO, kK + 1, kTaps>(d8, d, lo, hi, acc);
  }
}

// Taps whose offset passes 16 bytes (kK * kO > 16), loaded one by one.
template <bool kMax, int kO, int kK, int kTaps, class D8, class D, class V>
HWY_INLINE V loadedTaps(D8 d8, D d, const std::uint8_t* p, V acc) {
  if constexpr (kK >= kTaps) {
    return acc;
  } else {
    if constexpr (kK * kO > 16) acc = extreme<kMax>(acc, hn::BitCast(d, hn::LoadU(d8, p + kK * kO)));
    return loadedTaps<kMax, kO, kK + 1, kTaps>(d8, d, p, acc);
  }
}

template <bool kMax, class T, int kO, int kTaps>
void rowPassShifted(const T* in, T* out, int n, int stride) {
  const hn::ScalableTag<std::uint8_t> d8;
  const hn::ScalableTag<T> d;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(d8));
  const std::uint8_t* src = reinterpret_cast<const std::uint8_t*>(in);
  std::uint8_t* dst = reinterpret_cast<std::uint8_t*>(out);
  const std::int64_t bytes = std::int64_t{n} * static_cast<std::int64_t>(sizeof(T));
  const std::int64_t spanBytes = bytes + std::int64_t{kTaps - 1} * kO;
  std::int64_t i = 0;
  // One bound for both conditions: the vector within the output and its
  // second load within the span.
  const std::int64_t last = bytes - L < spanBytes - 16 - L ? bytes - L : spanBytes - 16 - L;
  for (; i <= last; i += L) {
    const auto lo = hn::LoadU(d8, src + i);
    const auto hi = hn::LoadU(d8, src + i + 16);
    auto acc = hn::BitCast(d, lo);
    acc = shiftedTaps<kMax, kO, 1, kTaps>(d8, d, lo, hi, acc);
    acc = loadedTaps<kMax, kO, 1, kTaps>(d8, d, src + i, acc);
    hn::StoreU(hn::BitCast(d8, acc), d8, dst + i);
  }
  if (i < bytes && bytes >= L) {
    // The last vectors (the final one overlapping the one before it) from
    // a stack copy of the span's remaining bytes, fewer than 32 + L.
    alignas(64) std::uint8_t tail[96] = {};
    for (; i < bytes; i += L) {
      const std::int64_t j = i + L <= bytes ? i : bytes - L;
      std::memcpy(tail, src + j, static_cast<std::size_t>(spanBytes - j));
      const auto lo = hn::Load(d8, tail);
      const auto hi = hn::LoadU(d8, tail + 16);
      auto acc = hn::BitCast(d, lo);
      acc = shiftedTaps<kMax, kO, 1, kTaps>(d8, d, lo, hi, acc);
      acc = loadedTaps<kMax, kO, 1, kTaps>(d8, d, tail, acc);
      hn::StoreU(hn::BitCast(d8, acc), d8, dst + j);
    }
  }
  if (i < bytes) {
    // Rows shorter than a vector (the few outputs at a row's ends) in
    // place: integer extremes in any order.
    for (int e = 0; e < n; ++e) {
      T acc = ovk::load<T>(in + e);
      for (int k = 1; k < kTaps; ++k) acc = extremeScalar<kMax>(acc, ovk::load<T>(in + e + k * stride));
      ovk::store<T>(out + e, acc);
    }
  }
}

template <bool kMax, class T, int kO, int kTaps = 2>
bool rowPassShiftedFor(const T* in, T* out, int n, int taps, int stride) {
  // Offsets up to 16 bytes, and for elements of two bytes or more up to 32
  // (the taps past 16 bytes loaded: a 7-tap row of four channels).
  if constexpr ((kTaps - 1) * kO > (kO >= 2 ? 32 : 16)) {
    return false;
  } else {
    if (taps == kTaps) {
      rowPassShifted<kMax, T, kO, kTaps>(in, out, n, stride);
      return true;
    }
    return rowPassShiftedFor<kMax, T, kO, kTaps + 1>(in, out, n, taps, stride);
  }
}

template <bool kMax, class T>
void rowPass(const T* in, T* out, int n, int taps, int stride) {
  if constexpr (std::is_integral_v<T>) {
    const int o = stride * static_cast<int>(sizeof(T));
    const bool done = o == 1   ? rowPassShiftedFor<kMax, T, 1>(in, out, n, taps, stride)
                      : o == 2 ? rowPassShiftedFor<kMax, T, 2>(in, out, n, taps, stride)
                      : o == 3 ? rowPassShiftedFor<kMax, T, 3>(in, out, n, taps, stride)
                      : o == 4 ? rowPassShiftedFor<kMax, T, 4>(in, out, n, taps, stride)
                               : false;
    if (done) return;
  }
  rowPassLoads<kMax>(in, out, n, taps, stride);
}

// Full rectangle of bytes, at most 3 x 3, in one pass per output row
// straight from the source rows: the column extreme of the kH rows is made
// once per vector and the row taps are taken from it and the next column
// vector by byte alignment, as in the row pass above; nothing goes through
// a ring. Neighbours along a row are kO bytes apart (the channel count).
// rows[r] points at footprint column 0 of row r, each holding
// n + (kTaps - 1) * kO bytes; n counts output bytes. Byte extremes do not
// depend on the order of the operands, so the result is the separable one.
template <bool kMax, int kTaps, int kH, int kO = 1>
void rectShifted(const std::uint8_t* const* rows, std::uint8_t* dst, int n) {
  static_assert((kTaps - 1) * kO <= 16);
  const hn::ScalableTag<std::uint8_t> d8;
  constexpr std::int64_t L = static_cast<std::int64_t>(hn::MaxLanes(d8));
  const std::uint8_t* p[kH];
  for (int r = 0; r < kH; ++r) p[r] = rows[r];
  const std::int64_t bytes = n;
  const std::int64_t spanBytes = bytes + (kTaps - 1) * kO;
  auto column = [&](std::int64_t i) {
    auto acc = hn::LoadU(d8, p[0] + i);
    for (int r = 1; r < kH; ++r) acc = extreme<kMax>(acc, hn::LoadU(d8, p[r] + i));
    return acc;
  };
  if (bytes < L) {
    for (int e = 0; e < n; ++e) {
      std::uint8_t acc = p[0][e];
      for (int r = 0; r < kH; ++r)
        for (int k = 0; k < kTaps; ++k) acc = extremeScalar<kMax>(acc, p[r][e + k * kO]);
      dst[e] = acc;
    }
    return;
  }
  std::int64_t i = 0;
  if (2 * L <= spanBytes) {
    auto lo = column(0);
    const std::int64_t last = bytes - L < spanBytes - 2 * L ? bytes - L : spanBytes - 2 * L;
    for (; i <= last; i += L) {
      const auto next = column(i + L);
      hn::Vec<decltype(d8)> hi;
      if constexpr (L == 32)
        hi = hn::ConcatLowerUpper(d8, next, lo);  // bytes i + 16 .. i + 47
      else if constexpr (L == 16)
        hi = next;
      else
        hi = column(i + 16);
      hn::StoreU(shiftedTaps<kMax, kO, 1, kTaps>(d8, d8, lo, hi, lo), d8, dst + i);
      lo = next;
    }
  }
  // The last vectors reduce the column extremes at every tap offset; the
  // final one overlaps the one before it.
  for (; i < bytes; i += L) {
    const std::int64_t j = i + L <= bytes ? i : bytes - L;
    auto acc = column(j);
    for (int k = 1; k < kTaps; ++k) acc = extreme<kMax>(acc, column(j + k * kO));
    hn::StoreU(acc, d8, dst + j);
  }
}

// Full 3 x 3 window of floats, the vertical extreme first: v[i] =
// extreme(extreme(rows[0][i], rows[1][i]), rows[2][i]), then dst[i] =
// extreme(v[i + 2 * stride], extreme(v[i + stride], v[i])); neither step
// starts from the neutral value. rows[r] points at footprint column 0 of
// row r, each holding n + 2 * stride elements. v lives on the stack, one
// piece of the row at a time. The form for any vector width and stride;
// window3x3 below takes the vectors of eight floats in registers.
template <bool kMax, class T>
void window3x3Staged(const T* const* rows, T* dst, int n, int stride) {
  static_assert(std::is_floating_point_v<T>);
  const hn::ScalableTag<T> d;
  constexpr int kPiece = 1024;
  alignas(64) T v[kPiece + 8];
  const T* r0 = rows[0];
  const T* r1 = rows[1];
  const T* r2 = rows[2];
  for (int c0 = 0; c0 < n; c0 += kPiece) {
    const int m = n - c0 < kPiece ? n - c0 : kPiece;
    const T* a = r0 + c0;
    const T* b = r1 + c0;
    const T* c = r2 + c0;
    walk<T>(
        m + 2 * stride,
        [&](int i) {
          hn::StoreU(extreme<kMax>(extreme<kMax>(hn::LoadU(d, a + i), hn::LoadU(d, b + i)), hn::LoadU(d, c + i)), d,
                     v + i);
        },
        [&](int i) {
          v[i] = extremeScalar<kMax>(extremeScalar<kMax>(ovk::load<T>(a + i), ovk::load<T>(b + i)),
                                     ovk::load<T>(c + i));
        });
    T* o = dst + c0;
    walk<T>(
        m,
        [&](int i) {
          const auto near = extreme<kMax>(hn::LoadU(d, v + i + stride), hn::LoadU(d, v + i));
          hn::StoreU(extreme<kMax>(hn::LoadU(d, v + i + 2 * stride), near), d, o + i);
        },
        [&](int i) {
          ovk::store<T>(o + i, extremeScalar<kMax>(v[i + 2 * stride], extremeScalar<kMax>(v[i + stride], v[i])));
        });
  }
}

// The vector of eight vertical extremes kS lanes on from cur, out of cur
// (lanes 0-7), mid (lanes 4-11) and next (lanes 8-15), by byte alignment
// within each 128-bit block.
template <int kS, class D, class V>
HWY_INLINE V lanesOn(D d, V cur, V mid, V next) {
  static_assert(kS >= 1 && kS <= 8);
  const hn::Repartition<std::uint8_t, D> d8;
  if constexpr (kS == 4)
    return mid;
  else if constexpr (kS == 8)
    return next;
  else if constexpr (kS < 4)
    return hn::BitCast(d, hn::CombineShiftRightBytes<4 * kS>(d8, hn::BitCast(d8, mid), hn::BitCast(d8, cur)));
  else
    return hn::BitCast(d, hn::CombineShiftRightBytes<4 * (kS - 4)>(d8, hn::BitCast(d8, next), hn::BitCast(d8, mid)));
}

// Vectors of eight elements at most: on AVX-512 the eight floats take
// 256-bit registers, where lane alignment stays within 128-bit blocks and
// the three row loads split fewer cache lines than 512-bit ones would.
template <class T>
using Lanes8 = hn::CappedTag<T, 8>;

// window3x3 for vectors of eight elements and neighbours kS elements apart:
// the vertical extremes stay in registers and the two neighbours come from
// the next vector by lane alignment; each output takes the operations of
// window3x3Staged in its order (lane by lane, so the vector width does not
// matter). Returns the outputs made, a multiple of 8; the caller makes the
// rest.
template <bool kMax, int kS, class T>
int window3x3Lanes(const T* const* rows, T* dst, int n) {
  const Lanes8<T> d;
  const T* a = rows[0];
  const T* b = rows[1];
  const T* c = rows[2];
  auto vertical = [&](std::int64_t i) {
    return extreme<kMax>(extreme<kMax>(hn::LoadU(d, a + i), hn::LoadU(d, b + i)), hn::LoadU(d, c + i));
  };
  // Vector i reads vertical extremes i .. i + 15, present below n + 2 * kS.
  const std::int64_t last = n - 8 < n + 2 * kS - 16 ? n - 8 : n + 2 * kS - 16;
  if (last < 0) return 0;
  auto cur = vertical(0);
  std::int64_t i = 0;
  for (; i <= last; i += 8) {
    ahead(c + i);
    const auto next = vertical(i + 8);
    const auto mid = hn::ConcatLowerUpper(d, next, cur);
    const auto near = extreme<kMax>(lanesOn<kS>(d, cur, mid, next), cur);
    hn::StoreU(extreme<kMax>(lanesOn<2 * kS>(d, cur, mid, next), near), d, dst + i);
    cur = next;
  }
  return static_cast<int>(i);
}

template <bool kMax, class T>
void window3x3(const T* const* rows, T* dst, int n, int stride) {
  int done = 0;
  if constexpr (hn::MaxLanes(Lanes8<T>()) == 8) {
    if (stride == 1)
      done = window3x3Lanes<kMax, 1>(rows, dst, n);
    else if (stride == 3)
      done = window3x3Lanes<kMax, 3>(rows, dst, n);
    else if (stride == 4)
      done = window3x3Lanes<kMax, 4>(rows, dst, n);
  }
  if (done == n) return;
  const T* rest[3] = {rows[0] + done, rows[1] + done, rows[2] + done};
  window3x3Staged<kMax>(rest, dst + done, n - done, stride);
}

template <bool kMax, int kTaps, int kO>
using RectFn = void (*)(const std::uint8_t* const*, std::uint8_t*, int);

template <bool kMax, int kTaps, int kO>
constexpr RectFn<kMax, kTaps, kO> kRectRows[3] = {rectShifted<kMax, kTaps, 1, kO>, rectShifted<kMax, kTaps, 2, kO>,
                                                  rectShifted<kMax, kTaps, 3, kO>};

// Whether rectPass handles a rectangle of taps x h over C channels of T.
template <class T>
constexpr bool rectFused(int taps, int h, int channels) {
  // Wider masks run faster separable: the taps' serial extremes on top of
  // the column's outweigh the ring's stores.
  return sizeof(T) == 1 && (channels == 1 || channels == 4) && taps >= 2 && taps <= 3 && h >= 1 && h <= 3;
}

// n counts elements (pixels times C).
template <bool kMax, class T, int C, int kTaps = 2>
void rectPass(const T* const* rows, int h, T* out, int n, int taps) {
  if constexpr (sizeof(T) == 1 && kTaps <= 3) {
    if (taps != kTaps) return rectPass<kMax, T, C, kTaps + 1>(rows, h, out, n, taps);
    kRectRows<kMax, kTaps, C>[h - 1](reinterpret_cast<const std::uint8_t* const*>(rows),
                                     reinterpret_cast<std::uint8_t*>(out), n);
  }
}

// Mask of bytes, one channel, with one row whose cells form a run of
// kTaps adjacent columns (a cross's bar) and up to 16 other cells: the run
// costs two loads and byte alignments per vector, the other cells a load
// each. run points at the run's first column for output 0 and holds
// n + kTaps - 1 bytes; others[c] at cell c's column, each holding n bytes.
// Vectors whose second run load would pass the run's end load the run from
// a stack copy of its last bytes; rows shorter than a vector run the loads
// form.
// kCount, when not negative, fixes count at compile time (a cross's bar
// with the column cells of a square mask), so the cell loop unrolls and
// its pointers stay in registers.
template <bool kMax, int kTaps, int kCount = -1>
void runPass(const std::uint8_t* run, const std::uint8_t* const* others, int count, std::uint8_t* dst, int n) {
  const hn::ScalableTag<std::uint8_t> d8;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(d8));
  if constexpr (kCount >= 0) count = kCount;
  const std::uint8_t* p[16] = {};
  for (int c = 0; c < count; ++c) p[c] = others[c];
  const std::int64_t spanBytes = std::int64_t{n} + kTaps - 1;
  std::int64_t i = 0;
  const std::int64_t last = n - L < spanBytes - 16 - L ? n - L : spanBytes - 16 - L;
  for (; i <= last; i += L) {
    const auto lo = hn::LoadU(d8, run + i);
    const auto hi = hn::LoadU(d8, run + i + 16);
    auto acc = shiftedTaps<kMax, 1, 1, kTaps>(d8, d8, lo, hi, lo);
    for (int c = 0; c < count; ++c) acc = extreme<kMax>(acc, hn::LoadU(d8, p[c] + i));
    hn::StoreU(acc, d8, dst + i);
  }
  if (i < n && n >= L) {
    // The last vectors as in rowPassShifted, the run from a stack copy.
    alignas(64) std::uint8_t tail[96] = {};
    for (; i < n; i += L) {
      const std::int64_t j = i + L <= n ? i : n - L;
      std::memcpy(tail, run + j, static_cast<std::size_t>(spanBytes - j));
      const auto lo = hn::Load(d8, tail);
      auto acc = shiftedTaps<kMax, 1, 1, kTaps>(d8, d8, lo, hn::LoadU(d8, tail + 16), lo);
      for (int c = 0; c < count; ++c) acc = extreme<kMax>(acc, hn::LoadU(d8, p[c] + j));
      hn::StoreU(acc, d8, dst + j);
    }
  }
  if (i < n) {
    const std::uint8_t* taps[16 + 17];
    for (int k = 0; k < kTaps; ++k) taps[k] = run + k;
    for (int c = 0; c < count; ++c) taps[kTaps + c] = p[c];
    columnPass<kMax>(taps, kTaps + count, dst, n);
  }
}

template <bool kMax, int kTaps = 2>
bool runPassFor(const std::uint8_t* run, const std::uint8_t* const* others, int count, std::uint8_t* dst, int n,
                int taps) {
  if constexpr (kTaps > 17) {
    return false;
  } else {
    if (taps == kTaps) {
      if (count == kTaps - 1)
        runPass<kMax, kTaps, kTaps - 1>(run, others, count, dst, n);
      else
        runPass<kMax, kTaps>(run, others, count, dst, n);
      return true;
    }
    return runPassFor<kMax, kTaps + 1>(run, others, count, dst, n, taps);
  }
}

struct Cell {
  std::int32_t row, offset;  // ring row, element offset within it
};

// dst[i] = extreme of taps[c][i], c < count: the rows of the set cells,
// each already moved to its cell's offset.
template <bool kMax, class T>
void maskedPass(const T* const* taps, int count, T* dst, int n) {
  using Fn = void (*)(const T* const*, T*, int);
  static constexpr Fn kFused[7] = {columnFused<kMax, 9, T>,  columnFused<kMax, 10, T>, columnFused<kMax, 11, T>,
                                   columnFused<kMax, 12, T>, columnFused<kMax, 13, T>, columnFused<kMax, 14, T>,
                                   columnFused<kMax, 15, T>};
  if (count > 8 && count <= 15)
    kFused[count - 9](taps, dst, n);
  else
    columnPass<kMax>(taps, count, dst, n);
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_KERNELS_H
