// General linear filter with borders: the bordered entry body over element
// type and channel count, and the row kernel that sums a window of rows.
//
// Sums are formed in the working type (float; double for 64f) with fused
// multiply-adds in a fixed order: kernel rows top to bottom over the columns
// below kw rounded down to 8, then the remaining columns of every row, each
// row left to right. The first step is a plain product, except for the
// one-channel float kernels of general shape, whose sums start from +0.
//
// Integer results add the record's offset and convert with the calling
// thread's rounding mode, saturating. The reference scheme filters narrow
// pieces of a region (below 8 pixels, 9 for four-channel 8u) by a per-pixel
// loop that rounds by the record's rounding word instead; the same pieces are
// found here and rounded that way, so every rounding word gives the same
// results as that scheme.
#ifndef OVK_IMAGE_FILTER_FILTER_H
#define OVK_IMAGE_FILTER_FILTER_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include <hwy/highway.h>

#include "image/arith/pack.h"
#include "image/filter/engine.h"
#include "image/filter/spec.h"
#include "image/filter/square.h"
#include "ovktypes.h"

namespace ovk::image::filter {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
using AccOf = std::conditional_t<std::is_same_v<T, double>, double, float>;

// Rounding of the per-pixel loop by the record's word: 0 toward zero,
// 1 to nearest even, 2 to nearest away from zero; saturated, a NaN 0.
template <class T>
inline T roundByWord(float p, int word) {
  constexpr float lo = static_cast<float>(std::numeric_limits<T>::min());
  constexpr float hi = static_cast<float>(std::numeric_limits<T>::max());
  if (p >= hi) return std::numeric_limits<T>::max();
  if (p <= lo) return std::numeric_limits<T>::min();
  if (p != p) return 0;
  const double d = p;
  double r;
  if (word == 0) {
    r = std::trunc(d);
  } else if (word == 2) {
    r = d >= 0 ? std::trunc(d + 0.5) : std::trunc(d - 0.5);
  } else {
    // Ties to even whatever the thread's mode.
    const double t = d >= 0 ? std::trunc(d + 0.5) : std::trunc(d - 0.5);
    r = t;
    if (std::fabs(t - d) == 0.5 && std::fmod(t, 2.0) != 0) r = d >= 0 ? t - 1 : t + 1;
  }
  return static_cast<T>(r);
}

// Conversion of a sum under the thread's rounding mode (vector path).
template <class T>
inline T convertNear(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    constexpr float hi = static_cast<float>(std::numeric_limits<T>::max());
    // A NaN becomes the top of the range, or 0 for 16u.
    if (std::is_same_v<T, std::uint16_t> && !(v > 0.0f)) return 0;
    if (!(v < hi)) return std::numeric_limits<T>::max();
    const long r = std::lrint(v);
    if (r < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(r);
  }
}

template <class T, class D>
HWY_INLINE void storeNear(D d, hn::Vec<D> v, T* dst) {
  if constexpr (std::is_floating_point_v<T>) {
    hn::StoreU(v, d, dst);
  } else {
    constexpr float hi = static_cast<float>(std::numeric_limits<T>::max());
    const hn::Rebind<T, D> dt;
    // Min and Max yield their second operand for a NaN: the top of the range,
    // or 0 first for 16u.
    if constexpr (std::is_same_v<T, std::uint16_t>) v = hn::Max(v, hn::Zero(d));
    hn::StoreU(hn::DemoteTo(dt, hn::NearestInt(hn::Min(v, hn::Set(d, hi)))), dt, dst);
  }
}

// Stores U vectors of sums as storeNear does, four at a time through one
// ordered pack where the target has it (8u outputs): the bounded sums convert
// without the out-of-range fix-up, and saturating packs give the same bytes.
template <class T, int U, class D>
HWY_INLINE void storeNearBlock(D d, const hn::Vec<D>* v, T* dst) {
  const std::size_t N = hn::Lanes(d);
  if constexpr (std::is_same_v<T, std::uint8_t> && std::is_same_v<hn::TFromD<D>, float> && pack::kPack4 &&
                U % 4 == 0) {
    const hn::RebindToSigned<D> di;
    const auto hi = hn::Set(d, 255.0f);
    for (int u = 0; u < U; u += 4)
      simd::storeBytes4<false>(pack::nearestInRange(di, hn::Min(v[u], hi)), pack::nearestInRange(di, hn::Min(v[u + 1], hi)),
                          pack::nearestInRange(di, hn::Min(v[u + 2], hi)),
                          pack::nearestInRange(di, hn::Min(v[u + 3], hi)), dst + u * N);
  } else {
    for (int u = 0; u < U; ++u) storeNear(d, v[u], dst + u * N);
  }
}

struct Taps {
  const void* taps;  // the last of the reversed taps: row r, column c at -(r * kw + c)
  int kw, kh, C;
  int kwMain;        // columns summed before the rest
  bool product;      // first step a plain product (else the sum starts at +0)
};

// Loads N elements of a row as the working type.
template <class D, class S>
HWY_INLINE hn::Vec<D> loadAs(D d, const S* p) {
  using A = hn::TFromD<D>;
  if constexpr (std::is_same_v<S, A>) {
    return hn::LoadU(d, p);
  } else {
    const hn::RebindToSigned<D> di;
    return hn::ConvertTo(d, hn::PromoteTo(di, hn::LoadU(hn::Rebind<S, D>(), p)));
  }
}

// Element type of a row set: an array of row pointers or the engine's row
// set of a tall window (every kernel below takes either).
template <class Rows>
using RowElem = std::remove_cv_t<std::remove_pointer_t<std::decay_t<decltype(std::declval<const Rows&>()[0])>>>;

// Output elements [e0, e1) of one row: rows[r] is footprint row r at the
// footprint start of element 0; dst receives element e at dst[e]. The outputs in [rv0, rv1) sum each
// kernel row's columns below kw rounded down to a vector of outputs (16
// floats, 8 doubles) left to right and then its remaining columns right to
// left (one-channel sums from +0 only). Rows is an array of row pointers or
// the engine's row set of a tall window.
template <class A, class T, class Rows>
void firRow(const Rows& rows, const Taps& k, int e0, int e1, T* dst, float offset, int narrowWord, int rv0 = 0,
            int rv1 = 0) {
  using S = RowElem<Rows>;
  const A* taps = static_cast<const A*>(k.taps);
  const int kw = k.kw, kh = k.kh, C = k.C, km = k.kwMain;
  // Visits every tap in the summation order after the first.
  // Row 0 starts one tap late in the part that holds tap (0, 0), the first
  // step of the sum; plain loops keep the bounds in registers.
  auto order = [&](auto&& step) {
    for (int c = km > 0 ? 1 : 0; c < km; ++c) step(rows[0] + c * C, taps[-c]);
    for (int r = 1; r < kh; ++r)
      for (int c = 0; c < km; ++c) step(rows[r] + c * C, taps[-(r * kw + c)]);
    for (int c = km == 0 ? 1 : km; c < kw; ++c) step(rows[0] + c * C, taps[-c]);
    for (int r = 1; r < kh; ++r)
      for (int c = km; c < kw; ++c) step(rows[r] + c * C, taps[-(r * kw + c)]);
  };
  // The order with each kernel row's tail reversed; used only where kw
  // reaches a vector of outputs, so tap (0, 0) still comes first.
  constexpr int kVec = sizeof(A) == 8 ? 8 : 16;
  const int kq = kw - kw % kVec;
  auto orderRev = [&](auto&& step) {
    for (int r = 0; r < kh; ++r) {
      for (int c = r == 0 ? 1 : 0; c < kq; ++c) step(rows[r] + c * C, taps[-(r * kw + c)]);
      for (int c = kw - 1; c >= kq; --c) step(rows[r] + c * C, taps[-(r * kw + c)]);
    }
  };
  auto span = [&](int e, int e1, auto&& ord) {
    if (narrowWord < 0) {
      using D = hn::ScalableTag<A>;
      const D d;
      const std::size_t N = hn::Lanes(d);
      const auto zero = hn::Zero(d);
      const auto off = hn::Set(d, static_cast<A>(offset));
      // U vectors of outputs at once, each its own chain of fused
      // multiply-adds in tap order: eight chains cover the latency of two
      // pipelines.
      auto block = [&](auto unroll, int e) {
        constexpr int U = decltype(unroll)::value;
        const auto t0 = hn::Set(d, taps[0]);
        const S* p0 = rows[0] + e;
        hn::Vec<D> a[U];
        for (int u = 0; u < U; ++u)
          a[u] = k.product ? hn::Mul(t0, loadAs(d, p0 + u * N)) : hn::MulAdd(t0, loadAs(d, p0 + u * N), zero);
        ord([&](const S* p, A tap) {
          const auto t = hn::Set(d, tap);
          p += e;
          for (int u = 0; u < U; ++u) a[u] = hn::MulAdd(t, loadAs(d, p + u * N), a[u]);
        });
        for (int u = 0; u < U; ++u) {
          if constexpr (!std::is_floating_point_v<T>) a[u] = hn::Add(a[u], off);
          storeNear(d, a[u], dst + e + u * N);
        }
      };
      for (; e + 8 * static_cast<int>(N) <= e1; e += 8 * static_cast<int>(N))
        block(std::integral_constant<int, 8>{}, e);
      for (; e + 4 * static_cast<int>(N) <= e1; e += 4 * static_cast<int>(N))
        block(std::integral_constant<int, 4>{}, e);
      for (; e + static_cast<int>(N) <= e1; e += static_cast<int>(N)) {
        const auto t0 = hn::Set(d, taps[0]);
        auto a0 = k.product ? hn::Mul(t0, loadAs(d, rows[0] + e)) : hn::MulAdd(t0, loadAs(d, rows[0] + e), zero);
        ord([&](const S* p, A tap) { a0 = hn::MulAdd(hn::Set(d, tap), loadAs(d, p + e), a0); });
        if constexpr (!std::is_floating_point_v<T>) a0 = hn::Add(a0, off);
        storeNear(d, a0, dst + e);
      }
    }
    for (; e < e1; ++e) {
      A a = k.product ? taps[0] * A(region::ld(rows[0], e)) : std::fma(taps[0], A(region::ld(rows[0], e)), A(0));
      ord([&](const S* p, A tap) { a = std::fma(tap, A(region::ld(p, e)), a); });
      if constexpr (std::is_floating_point_v<T>) {
        region::st(dst, e, static_cast<T>(a));
      } else {
        const float v = static_cast<float>(a) + offset;
        region::st(dst, e, narrowWord < 0 ? convertNear<T>(v) : roundByWord<T>(v, narrowWord));
      }
    }
  };
  if constexpr (std::is_floating_point_v<T>) {
    const int a = rv0 > e0 ? rv0 : e0, b = rv1 < e1 ? rv1 : e1;
    if (a < b && kq > 0 && kq < kw - 1) {
      span(e0, a, order);
      span(a, b, orderRev);
      span(b, e1, order);
      return;
    }
  }
  span(e0, e1, order);
}

// Outputs of one direct kernel call (a sub-region of w x h outputs) that sum
// each kernel row's tail right to left: in the rows after the last group of
// four (every row when h < 4), when kw reaches a vector of V outputs and the
// call is at least two vectors wide, the columns before the last full vector.
// Returns the end of that column range, from column 0 of the call; 0 for
// none.
inline int reversedEnd(int V, int kw, int w, int h, int y) {
  if (kw < V || w < 2 * V || y < (h & ~3)) return 0;
  return w / V * V - V;
}

// Kernels summed in runs: a run is one group of eight taps of one kernel
// row, or the taps past the last group of one kernel row, formed on its own
// (a product, then fused multiply-adds). Runs enter the sum in the order
// groups of row 0, groups of row 1, ... , groups of row kh - 1, then the
// rest of row 0, row 1, ... ; the first run is the sum, every later one is
// added with one rounding, except that a rest of one tap in a kernel of two
// rows or more joins the sum in one fused multiply-add. A one-row kernel is
// thus its group sums added in order.
//
// KW, when positive, is the kernel width fixed at compile time (the loops
// over a run's taps unrolled); 0 takes it from k.
template <int KW, class A, class T, class Rows>
void firRunsK(const Rows& rows, const Taps& k, int e0, int e1, T* dst, float offset) {
  using S = RowElem<Rows>;
  const A* taps = static_cast<const A*>(k.taps);
  const int kw = KW > 0 ? KW : k.kw, kh = k.kh, C = k.C, km = kw & ~7;
  using D = hn::ScalableTag<A>;
  const D d;
  const int N = static_cast<int>(hn::Lanes(d));
  // Visits the runs in order: run(r, j0, j1).
  auto runs = [&](auto&& run) {
    for (int r = 0; r < kh; ++r)
      for (int g = 0; g < km; g += 8) run(r, g, g + 8);
    if (km < kw)
      for (int r = 0; r < kh; ++r) run(r, km, kw);
  };
  const bool fuseSingle = kh > 1;
  int e = e0;
  // One run of U vectors from element e: taps j0 to j1 - 1 of kernel row r.
  auto runOf = [&](auto units, int r, int j0, int j1, hn::Vec<D>* v) __attribute__((always_inline)) {
    constexpr int U = decltype(units)::value;
    const S* p = rows[r] + e + j0 * C;
    const A* tp = taps - (r * kw + j0);
    auto t = hn::Set(d, tp[0]);
    for (int u = 0; u < U; ++u) v[u] = hn::Mul(t, loadAs(d, p + u * N));
    for (int j = 1; j < j1 - j0; ++j) {
      p += C;
      t = hn::Set(d, tp[-j]);
      for (int u = 0; u < U; ++u) v[u] = hn::MulAdd(t, loadAs(d, p + u * N), v[u]);
    }
  };
  // Both lambdas are inlined: compiled as functions of their own, one call
  // per block of outputs (each with a vzeroupper) took a third of the 3x3
  // time.
  auto block = [&](auto units) __attribute__((always_inline)) {
    constexpr int U = decltype(units)::value;
    hn::Vec<D> acc[U], v[U];
    // The first run is the sum; loops in run order with plain bounds.
    runOf(units, 0, 0, km > 0 ? 8 : kw, acc);
    auto add = [&](int r, int j0, int j1) {
      runOf(units, r, j0, j1, v);
      for (int u = 0; u < U; ++u) acc[u] = hn::Add(acc[u], v[u]);
    };
    if (km > 0) {
      for (int g = 8; g < km; g += 8) add(0, g, g + 8);
      for (int r = 1; r < kh; ++r)
        for (int g = 0; g < km; g += 8) add(r, g, g + 8);
      if (km < kw) {
        if (fuseSingle && kw - km == 1) {
          for (int r = 0; r < kh; ++r) {
            const S* p = rows[r] + e + km * C;
            const auto t = hn::Set(d, taps[-(r * kw + km)]);
            for (int u = 0; u < U; ++u) acc[u] = hn::MulAdd(t, loadAs(d, p + u * N), acc[u]);
          }
        } else {
          for (int r = 0; r < kh; ++r) add(r, km, kw);
        }
      }
    } else {
      for (int r = 1; r < kh; ++r) add(r, 0, kw);
    }
    if constexpr (!std::is_floating_point_v<T>)
      for (int u = 0; u < U; ++u) acc[u] = hn::Add(acc[u], hn::Set(d, static_cast<A>(offset)));
    storeNearBlock<T, U>(d, acc, dst + e);
  };
  for (; e + 4 * N <= e1; e += 4 * N) block(std::integral_constant<int, 4>{});
  for (; e + N <= e1; e += N) block(std::integral_constant<int, 1>{});
  for (; e < e1; ++e) {
    A a = A(0);
    runs([&](int r, int j0, int j1) {
      if (fuseSingle && j1 - j0 == 1 && !(r == 0 && j0 == 0)) {
        a = std::fma(taps[-(r * kw + j0)], A(region::ld(rows[r], e + j0 * C)), a);
        return;
      }
      A v = taps[-(r * kw + j0)] * A(region::ld(rows[r], e + j0 * C));
      for (int j = j0 + 1; j < j1; ++j) v = std::fma(taps[-(r * kw + j)], A(region::ld(rows[r], e + j * C)), v);
      a = r == 0 && j0 == 0 ? v : a + v;
    });
    if constexpr (std::is_floating_point_v<T>)
      region::st(dst, e, static_cast<T>(a));
    else
      region::st(dst, e, convertNear<T>(static_cast<float>(a) + offset));
  }
}

template <class A, class T, class Rows>
void firRuns(const Rows& rows, const Taps& k, int e0, int e1, T* dst, float offset) {
  switch (k.kw) {
    case 3: return firRunsK<3, A, T>(rows, k, e0, e1, dst, offset);
    case 5: return firRunsK<5, A, T>(rows, k, e0, e1, dst, offset);
    case 7: return firRunsK<7, A, T>(rows, k, e0, e1, dst, offset);
    case 9: return firRunsK<9, A, T>(rows, k, e0, e1, dst, offset);
    default: return firRunsK<0, A, T>(rows, k, e0, e1, dst, offset);
  }
}

// One-column kernels: groups of eight rows in a fixed pairing (with
// P01 = fma(t0, x0, t1 x1), P23, P45 alike and Q = P01 + P23), group sums
// added in order and the rows past the last group added in their own form.
template <class V, class Fma, class Mul, class Add>
HWY_INLINE V columnForm(int n, const V* x, const V* t, bool first, V w, Fma&& fma, Mul&& mul, Add&& add) {
  if (n == 1) return first ? mul(t[0], x[0]) : fma(t[0], x[0], w);
  const V p01 = fma(t[0], x[0], mul(t[1], x[1]));
  V b;
  if (n == 2) {
    b = p01;
  } else if (n == 3) {
    b = fma(t[2], x[2], p01);
  } else {
    const V q = add(p01, fma(t[2], x[2], mul(t[3], x[3])));
    if (n == 4) {
      b = q;
    } else if (n == 5) {
      b = fma(t[4], x[4], q);
    } else {
      const V p45 = fma(t[4], x[4], mul(t[5], x[5]));
      if (n == 6)
        b = add(q, p45);
      else if (n == 7)
        b = add(p45, fma(t[6], x[6], q));
      else
        b = add(p45, fma(t[6], x[6], fma(t[7], x[7], q)));
    }
  }
  return first ? b : add(w, b);
}

template <class A, class T, class Rows>
void columnGroups(const Rows& rows, const Taps& k, int e0, int e1, T* dst) {
  using S = RowElem<Rows>;
  const A* taps = static_cast<const A*>(k.taps);
  const int kh = k.kh;
  using D = hn::ScalableTag<A>;
  const D d;
  const int N = static_cast<int>(hn::Lanes(d));
  auto sum = [&](auto zero, auto&& load, auto&& set, auto&& fma, auto&& mul, auto&& add, int e) {
    using V = decltype(zero);
    V x[8], t[8], a = zero;
    for (int r0 = 0; r0 < kh; r0 += 8) {
      const int n = kh - r0 < 8 ? kh - r0 : 8;
      for (int j = 0; j < n; ++j) {
        x[j] = load(rows[r0 + j] + e);
        t[j] = set(taps[-(r0 + j)]);
      }
      a = columnForm(n, x, t, r0 == 0, a, fma, mul, add);
    }
    return a;
  };
  int e = e0;
  for (; e + N <= e1; e += N)
    hn::StoreU(sum(hn::Zero(d), [&](const S* p) { return loadAs(d, p); }, [&](A v) { return hn::Set(d, v); },
                   [](auto a, auto b, auto c) { return hn::MulAdd(a, b, c); }, [](auto a, auto b) { return hn::Mul(a, b); },
                   [](auto a, auto b) { return hn::Add(a, b); }, e),
               d, dst + e);
  for (; e < e1; ++e)
    region::st(dst, e, sum(A(0), [](const S* p) { return A(region::ld(p, 0)); }, [](A v) { return v; },
                 [](A a, A b, A c) { return std::fma(a, b, c); }, [](A a, A b) { return a * b; },
                 [](A a, A b) { return a + b; }, e));
}

enum ColumnForm { kTable, kFive, kChain };

// One operation of the integer column kernels (below) over n rows and the
// partial sum w, with the count, the first-operation flag and the form fixed
// at compile time.
struct ColumnOp {
  template <class NC, class FirstC, class FormC, class X, class V, class Fma, class Mul, class Add>
  HWY_INLINE V operator()(NC, FirstC, FormC, const X* x, const X* t, V w, Fma&& fma, Mul&& mul, Add&& add) const {
    constexpr int n = NC::value;
    constexpr bool first = FirstC::value;
    constexpr ColumnForm form = FormC::value;
    if constexpr (form == kChain || n == 1) {
      V a = first ? mul(t[0], x[0]) : fma(t[0], x[0], w);
      for (int j = 1; j < n; ++j) a = fma(t[j], x[j], a);
      return a;
    } else if constexpr (n == 5 && form == kFive) {
      const V tail = fma(t[2], x[2], fma(t[3], x[3], mul(t[4], x[4])));
      if constexpr (first) return add(fma(t[0], x[0], mul(t[1], x[1])), tail);
      else return add(fma(t[1], x[1], fma(t[0], x[0], w)), tail);
    } else {
      const V p01 = fma(t[0], x[0], mul(t[1], x[1]));
      if constexpr (n == 2) {
        if constexpr (first) return p01; else return add(p01, w);
      } else if constexpr (n == 3) {
        const V b = fma(t[2], x[2], p01);
        if constexpr (first) return b; else return add(b, w);
      } else {
        V qw = add(p01, fma(t[2], x[2], mul(t[3], x[3])));
        if constexpr (!first) qw = add(qw, w);
        if constexpr (n == 4) {
          return qw;
        } else if constexpr (n == 5) {
          return fma(t[4], x[4], qw);
        } else {
          const V p45 = fma(t[4], x[4], mul(t[5], x[5]));
          if constexpr (n == 6) return add(qw, p45);
          else if constexpr (n == 7) return add(p45, fma(t[6], x[6], qw));
          else return add(p45, fma(t[6], x[6], fma(t[7], x[7], qw)));
        }
      }
    }
  }
};
constexpr ColumnOp columnOp{};

// Calls f(integral_constant<int, n>) for a row count n of 1 to 8.
template <class F>
HWY_INLINE void withRows(int n, F&& f) {
  switch (n) {
    case 1: f(std::integral_constant<int, 1>{}); break;
    case 2: f(std::integral_constant<int, 2>{}); break;
    case 3: f(std::integral_constant<int, 3>{}); break;
    case 4: f(std::integral_constant<int, 4>{}); break;
    case 5: f(std::integral_constant<int, 5>{}); break;
    case 6: f(std::integral_constant<int, 6>{}); break;
    case 7: f(std::integral_constant<int, 7>{}); break;
    default: f(std::integral_constant<int, 8>{}); break;
  }
}

// One-column kernels over integer pixels: groups of eight rows, then the
// kh mod 8 rest, each operation in its fixed form over the partial sum W
// (with Q = P01 + P23, and Qw = Q, or Q + W once a sum exists):
//   1: t0 x0 | fma(t0, x0, W)        2: P01 | P01 + W
//   3: fma(t2, x2, P01) (+ W)        4: Qw
//   5: fma(t4, x4, Qw)               6: Qw + P45
//   7: P45 + fma(t6, x6, Qw)         8: P45 + fma(t6, x6, fma(t7, x7, Qw))
// except that a five-row rest over the columns below the piece's width
// rounded down to 16 forms P01 + fma(t2, x2, fma(t3, x3, t4 x4)), or with a
// sum fma(t1, x1, fma(t0, x0, W)) + fma(t2, x2, fma(t3, x3, t4 x4)), and the
// last column of a piece of odd width adds every operation in tap order.
// [p0, p1) is the piece (the driver's region) in elements relative to rows.
template <class A, class T, class Rows>
void columnInt(const Rows& rows, const Taps& k, int e0, int e1, T* dst, float offset, int p0, int p1) {
  using S = RowElem<Rows>;
  const A* taps = static_cast<const A*>(k.taps);
  const int kh = k.kh;
  using D = hn::ScalableTag<A>;
  const D d;
  const int N = static_cast<int>(hn::Lanes(d));
  using Form = ColumnForm;
  const auto op = columnOp;
  const auto vfma = [](auto x, auto y, auto z) { return hn::MulAdd(x, y, z); };
  const auto vmul = [](auto x, auto y) { return hn::Mul(x, y); };
  const auto vadd = [](auto x, auto y) { return hn::Add(x, y); };
  const auto sfma = [](A x, A y, A z) { return std::fma(x, y, z); };
  const auto smul = [](A x, A y) { return x * y; };
  const auto sadd = [](A x, A y) { return x + y; };
  // Operation-major over chunks of a float row: the partial sums are kept
  // between operations (a float either way).
  constexpr int kChunk = 256;
  alignas(64) A wrow[kChunk];
  auto range = [&](int a, int b, Form form) {
    if (a < e0) a = e0;
    if (b > e1) b = e1;
    for (int c0 = a; c0 < b; c0 += kChunk) {
      const int m = b - c0 < kChunk ? b - c0 : kChunk;
      for (int r0 = 0; r0 < kh; r0 += 8) {
        const int n = kh - r0 < 8 ? kh - r0 : 8;
        auto sweep = [&](auto nc, auto firstC, auto formC) {
          constexpr int nn = decltype(nc)::value;
          const S* rp[nn];
          A ta[nn];
          hn::Vec<D> tv[nn];
          for (int j = 0; j < nn; ++j) {
            rp[j] = rows[r0 + j] + c0;
            ta[j] = taps[-(r0 + j)];
            tv[j] = hn::Set(d, ta[j]);
          }
          int i = 0;
          // A kernel of one group: the sums go straight to the outputs.
          if (decltype(firstC)::value && kh <= 8) {
            const auto off = hn::Set(d, static_cast<A>(offset));
            for (; i + 4 * N <= m; i += 4 * N) {
              hn::Vec<D> x[nn], a[4];
              for (int u = 0; u < 4; ++u) {
                for (int j = 0; j < nn; ++j) x[j] = loadAs(d, rp[j] + i + u * N);
                a[u] = hn::Add(op(nc, firstC, formC, x, tv, hn::Zero(d), vfma, vmul, vadd), off);
              }
              storeNearBlock<T, 4>(d, a, dst + c0 + i);
            }
            for (; i + N <= m; i += N) {
              hn::Vec<D> x[nn];
              for (int j = 0; j < nn; ++j) x[j] = loadAs(d, rp[j] + i);
              storeNear(d, hn::Add(op(nc, firstC, formC, x, tv, hn::Zero(d), vfma, vmul, vadd), off), dst + c0 + i);
            }
            for (; i < m; ++i) {
              A x[nn];
              for (int j = 0; j < nn; ++j) x[j] = A(region::ld(rp[j], i));
              const A v = op(nc, firstC, formC, x, ta, A(0), sfma, smul, sadd);
              region::st(dst, c0 + i, convertNear<T>(static_cast<float>(v) + offset));
            }
            return;
          }
          for (; i + N <= m; i += N) {
            hn::Vec<D> x[nn];
            for (int j = 0; j < nn; ++j) x[j] = loadAs(d, rp[j] + i);
            const auto w = decltype(firstC)::value ? hn::Zero(d) : hn::LoadU(d, wrow + i);
            hn::StoreU(op(nc, firstC, formC, x, tv, w, vfma, vmul, vadd), d, wrow + i);
          }
          for (; i < m; ++i) {
            A x[nn];
            for (int j = 0; j < nn; ++j) x[j] = A(region::ld(rp[j], i));
            wrow[i] = op(nc, firstC, formC, x, ta, decltype(firstC)::value ? A(0) : wrow[i], sfma, smul, sadd);
          }
        };
        auto byForm = [&](auto nc, auto firstC) {
          if (form == kFive)
            sweep(nc, firstC, std::integral_constant<Form, kFive>{});
          else if (form == kChain)
            sweep(nc, firstC, std::integral_constant<Form, kChain>{});
          else
            sweep(nc, firstC, std::integral_constant<Form, kTable>{});
        };
        auto byFirst = [&](auto nc) {
          if (r0 == 0)
            byForm(nc, std::true_type{});
          else
            byForm(nc, std::false_type{});
        };
        withRows(n, byFirst);
      }
      if (kh <= 8) continue;
      const auto off = hn::Set(d, static_cast<A>(offset));
      int i = 0;
      for (; i + N <= m; i += N) storeNear(d, hn::Add(hn::LoadU(d, wrow + i), off), dst + c0 + i);
      for (; i < m; ++i) region::st(dst, c0 + i, convertNear<T>(static_cast<float>(wrow[i]) + offset));
    }
  };
  const int width = p1 - p0;
  const int last = (width & 1) ? p1 - 1 : p1;
  range(p0, p0 + (width & ~15), kFive);
  range(p0 + (width & ~15), last, kTable);
  range(last, p1, kChain);
}

// One-column kernels of at most eight rows over integer pixels, two output
// rows a pass: every source vector loaded (and converted) once serves both
// outputs it meets. Each output is the operation columnInt forms for it,
// over the whole row as its piece: the columns below the row's elements
// rounded down to 16 here, the rest by columnInt. Rows beyond the region
// resolve through the border rule to rows of the caller's image or to a row
// of the constant. Returns false, having written nothing, where the work
// memory does not hold the constant row.
template <class T, int C>
bool columnPasses(const T* src, std::int64_t srcStep, T* dst, std::int64_t dstStep, const window::Frame& f,
                  const Taps& k, const T* value, float offset, void* work, std::size_t workBytes) {
  using A = float;
  const int W = f.width, H = f.height, kh = k.kh, ay = f.ay, E = W * C;
  if (workBytes < static_cast<std::size_t>(E) * sizeof(T) + 64) return false;
  T* constRow = reinterpret_cast<T*>(window::alignUp(reinterpret_cast<std::uintptr_t>(work), 64));
  if (f.kind == window::kConst)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < C; ++c) constRow[x * C + c] = value[c];
  const bool memTop = f.inMem & BorderInMemTop, memBottom = f.inMem & BorderInMemBottom;
  auto sourceRow = [&](std::int64_t i) -> const T* {
    if ((i < 0 && !memTop) || (i >= H && !memBottom)) {
      if (f.kind == window::kConst) return constRow;
      i = window::mapIndex(f.kind, i, H);
    }
    return window::rowPtr(src, srcStep, i);
  };
  const A* taps = static_cast<const A*>(k.taps);
  using D = hn::ScalableTag<A>;
  const D d;
  const int N = static_cast<int>(hn::Lanes(d));
  const int e16 = E & ~15;
  const auto vfma = [](auto x, auto y, auto z) { return hn::MulAdd(x, y, z); };
  const auto vmul = [](auto x, auto y) { return hn::Mul(x, y); };
  const auto vadd = [](auto x, auto y) { return hn::Add(x, y); };
  // R output rows from rows[0 .. R + n - 2], elements [0, e16).
  auto pass = [&](auto nc, auto rc, const T* const* rows, T* const* outs) {
    constexpr int n = decltype(nc)::value, R = decltype(rc)::value;
    using Five = std::integral_constant<ColumnForm, kFive>;
    hn::Vec<D> tv[n];
    for (int j = 0; j < n; ++j) tv[j] = hn::Set(d, taps[-j]);
    const auto off = hn::Set(d, offset);
    int i = 0;
    for (; i + 4 * N <= e16; i += 4 * N) {
      hn::Vec<D> a[R][4];
      for (int u = 0; u < 4; ++u) {
        hn::Vec<D> x[R + n - 1];
        for (int s = 0; s < R + n - 1; ++s) x[s] = loadAs(d, rows[s] + i + u * N);
        for (int o = 0; o < R; ++o)
          a[o][u] = hn::Add(columnOp(nc, std::true_type{}, Five{}, x + o, tv, hn::Zero(d), vfma, vmul, vadd), off);
      }
      for (int o = 0; o < R; ++o) storeNearBlock<T, 4>(d, a[o], outs[o] + i);
    }
    for (; i < e16; i += N) {
      hn::Vec<D> x[R + n - 1];
      for (int s = 0; s < R + n - 1; ++s) x[s] = loadAs(d, rows[s] + i);
      for (int o = 0; o < R; ++o)
        storeNear(d, hn::Add(columnOp(nc, std::true_type{}, Five{}, x + o, tv, hn::Zero(d), vfma, vmul, vadd), off),
                  outs[o] + i);
    }
  };
  auto run = [&](auto nc) {
    constexpr int n = decltype(nc)::value;
    const T* rows[n + 1];
    T* outs[2];
    int y = 0;
    for (; y < H; y += 2) {
      const int R = H - y >= 2 ? 2 : 1;
      for (int s = 0; s < R + n - 1; ++s) rows[s] = sourceRow(std::int64_t{y} - ay + s);
      for (int o = 0; o < R; ++o) outs[o] = window::rowPtr(dst, dstStep, std::int64_t{y} + o);
      if (R == 2)
        pass(nc, std::integral_constant<int, 2>{}, rows, outs);
      else
        pass(nc, std::integral_constant<int, 1>{}, rows, outs);
      for (int o = 0; o < R; ++o)
        if (e16 < E) columnInt<A, T>(rows + o, k, e16, E, outs[o], offset, 0, E);
    }
  };
  withRows(kh, run);
  return true;
}

// Pieces under eight pixels summed per pixel: from +0, kernel rows top to
// bottom; rows of eight taps or more first fill eight lane sums over the
// groups, folded as ((q0 + q4) + (q2 + q6)) + ((q1 + q5) + (q3 + q7)), then
// fuse the rest. Three-channel floats walk each row from its right end
// (kFromRight), four-channel 16-bit pixels from its left end; integer
// results add the offset and round by the record's word.
template <class A, class T, bool kFromRight, class Rows>
void narrowRows(const Rows& rows, const Taps& k, int e0, int e1, T* dst, float offset = 0, int word = 0) {
  const A* taps = static_cast<const A*>(k.taps);
  const int kw = k.kw, kh = k.kh, C = k.C, G = kw / 8;
  for (int e = e0; e < e1; ++e) {
    A a = A(0);
    for (int r = 0; r < kh; ++r) {
      // Visit j meets column col(j) of footprint row r.
      auto col = [&](int j) { return kFromRight ? kw - 1 - j : j; };
      auto U = [&](int j) { return taps[-(r * kw + col(j))]; };
      auto P = [&](int j) { return A(region::ld(rows[r], e + col(j) * C)); };
      if (G > 0) {
        A q[8] = {};
        for (int g = 0; g < G; ++g)
          for (int i = 0; i < 8; ++i) q[i] = std::fma(U(8 * g + i), P(8 * g + i), q[i]);
        a = a + (((q[0] + q[4]) + (q[2] + q[6])) + ((q[1] + q[5]) + (q[3] + q[7])));
      }
      for (int j = 8 * G; j < kw; ++j) a = std::fma(U(j), P(j), a);
    }
    if constexpr (std::is_floating_point_v<T>)
      region::st(dst, e, static_cast<T>(a));
    else
      region::st(dst, e, roundByWord<T>(static_cast<float>(a) + offset, word));
  }
}

// Pieces of one output row as the reference band scheme cuts it, with the
// pieces it filters by the per-pixel loop.
struct Pieces {
  bool bands;          // band mode
  bool top, bottom, left, right;  // bands built on these sides
  int ay, bBottom, ax, rRight;    // band depths
  int W, threshold;

  // Calls fn(x0, x1, narrow) for the pieces of row y.
  template <class Fn>
  void row(int y, int H, Fn&& fn) const {
    if (!bands || (top && y < ay) || (bottom && y >= H - bBottom)) {
      fn(0, W, W < threshold);
      return;
    }
    const int l = left ? ax : 0, r = right ? rRight : 0;
    if (l > 0) fn(0, l, l < threshold);
    fn(l, W - r, W - r - l < threshold);
    if (r > 0) fn(W - r, W, r < threshold);
  }

  // Rows [y0, y1) of the band that holds row y.
  void rowsOf(int y, int H, int& y0, int& y1) const {
    y0 = 0;
    y1 = H;
    if (!bands) return;
    if (top && y < ay) {
      y1 = ay;
    } else if (bottom && y >= H - bBottom) {
      y0 = H - bBottom;
    } else {
      if (top) y0 = ay;
      if (bottom) y1 = H - bBottom;
    }
  }
};

inline Pieces piecesOf(int W, int H, int kw, int kh, int border, int threshold) {
  Pieces p{};
  p.W = W;
  p.threshold = threshold;
  const int kind = border & 0xF;
  const int ax = (kw - 1) >> 1, ay = (kh - 1) >> 1;
  int R = kw - 1 - ax, B = kh - 1 - ay;
  p.bands = kw < W && kh < H;
  if (p.bands && kind == window::kMirror) {
    if (kw == 2) R = 2;
    if (kh == 2) B = 2;
  }
  unsigned s = static_cast<unsigned>(border) & 0xF0;
  if (kw <= 2) s |= BorderInMemLeft;
  if (R == 0) s |= BorderInMemRight;
  if (kh <= 2) s |= BorderInMemTop;
  if (B == 0) s |= BorderInMemBottom;
  if (s == 0xF0) p.bands = false;
  p.top = !(s & BorderInMemTop);
  p.bottom = !(s & BorderInMemBottom);
  p.left = !(s & BorderInMemLeft);
  p.right = !(s & BorderInMemRight);
  p.ay = ay;
  p.ax = ax;
  p.bBottom = B;
  p.rRight = R;
  return p;
}

inline bool validBorder(int border) {
  if (static_cast<unsigned>(border) >= 256) return false;
  if (border == BorderInMemAll) return true;
  const int kind = border & 0xF;
  return kind == BorderReplicate || kind == BorderMirror || kind == BorderConstant;
}

template <class T>
constexpr DataTypeCode kTypeOf = std::is_same_v<T, std::uint8_t>    ? Type8u
                                 : std::is_same_v<T, std::uint16_t> ? Type16u
                                 : std::is_same_v<T, std::int16_t>  ? Type16s
                                 : std::is_same_v<T, float>         ? Type32f
                                                                    : Type64f;

// Argument checks of the bordered entries, in their order.
template <class T>
StatusCode borderArgs(const T* pSrc, int srcStep, const T* pDst, int dstStep, ImageSize roi, int border,
                      const T* pValue, const FilterBorderSpec* pSpec, const std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if ((border & 0xF) == BorderConstant && pValue == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < 1 || std::int64_t{dstStep} < std::int64_t{roi.width} * static_cast<int>(sizeof(T)))
    return StatusBadStep;
  if (!validBorder(border)) return StatusBadBorderType;
  return StatusOk;
}

// The bordered filter of one element type and channel count.
template <class T, int C>
StatusCode filterBorder(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border,
                        const T* pValue, const FilterBorderSpec* pSpec, std::uint8_t* pBuffer) {
  const StatusCode st = borderArgs(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
  if (st != StatusOk) return st;

  using A = AccOf<T>;
  constexpr DataTypeCode type = kTypeOf<T>;
  const FilterBorderSpec* s = specAt(pSpec);
  const int kw = s->kernelWidth, kh = s->kernelHeight;
  const int W = roi.width, H = roi.height;
  const ImageSize ks{kw, kh};
  const std::int64_t total =
      bordersBytes(ks, roi, type, C) + (type == Type64f ? 64 * std::int64_t{kw} * kh + 128 + 126
                                                        : driverBytes(kw, kh, W, type, Type32f, C) + 63);
  const std::size_t workBytes = static_cast<std::size_t>(total - 32);

  window::Frame f{W, H, C, kw, kh, (kw - 1) >> 1, (kh - 1) >> 1, border & 0xF,
                  static_cast<unsigned>(border) & 0xF0u};
  Taps k{};
  k.taps = type == Type64f ? static_cast<const void*>(s->pTaps64f) : s->pFlippedTaps;
  k.kw = kw;
  k.kh = kh;
  k.C = C;
  const bool oneChannelDirect = (type == Type32f || type == Type64f) && C == 1;
  const bool fixedShape = (kw == 3 && kh == 3) || (kw == 5 && kh == 5) || (kh == 1 && (kw == 3 || kw == 5)) ||
                          (kw == 1 && (kh == 3 || kh == 5));
  // One-channel 16s sums every shape from +0 in tap order, row after row.
  constexpr bool strict16s = std::is_same_v<T, std::int16_t> && C == 1;
  k.kwMain = oneChannelDirect ? 0 : strict16s ? kw : kw & ~7;
  k.product = (!oneChannelDirect || fixedShape) && !strict16s;

  // Read backwards from the last stored tap, the taps come in caller order.
  k.taps = static_cast<const A*>(k.taps) + (static_cast<std::size_t>(kw) * kh - 1);
  const std::size_t engineBytes = workBytes;

  // Narrow pieces, for integer data under a rounding word other than nearest.
  constexpr int threshold = (std::is_same_v<T, std::uint8_t> && C == 4) ? 9 : 8;
  constexpr bool ints = !std::is_floating_point_v<T>;
  constexpr bool oneCh16s = std::is_same_v<T, std::int16_t> && C == 1;
  const int word = s->roundWord & 3;
  // Four-channel 16-bit pieces under eight pixels round by the record's word
  // under every word, in their own order.
  constexpr bool narrow16C4 = (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t>) && C == 4;
  const bool pieces = ints && !oneCh16s && (word != RoundNearestEven || narrow16C4);
  const Pieces pc = piecesOf(W, H, kw, kh, border, threshold);
  const float offset = (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t>) ? s->offsetFloat : 0.0f;

  // Three- and four-channel floats: one-row kernels in groups of eight taps,
  // one-column kernels in their fixed pairing, three-channel pieces under
  // eight pixels in their own order.
  // Three- and four-channel floats and integer pixels (not one-channel
  // 16s) sum their 2-D kernels and one-row kernels in runs.
  constexpr bool floatShapes = std::is_same_v<T, float> && (C == 3 || C == 4);
  constexpr bool intRows = !std::is_floating_point_v<T> && !(std::is_same_v<T, std::int16_t> && C == 1);
  const bool byRow = (floatShapes || intRows) && kh == 1, byColumn = floatShapes && kh > 1 && kw == 1;
  const bool byRuns = byRow || ((floatShapes || intRows) && kw > 1 && kh > 1);
  constexpr bool narrowFloat = std::is_same_v<T, float> && C == 3;
  // One-column kernels over integer pixels (not one-channel 16s, whose
  // driver sends every shape to its two-dimensional kernel).
  constexpr bool intColumns = ints && !oneCh16s;
  const bool intColumn = intColumns && kw == 1 && kh > 1;
  auto wide = [&](const auto& rows, int a, int b, T* drow) {
    if constexpr (floatShapes || intRows)
      if (byRuns) return firRuns<A, T>(rows, k, a, b, drow, offset);
    if constexpr (floatShapes)
      if (byColumn) return columnGroups<A, T>(rows, k, a, b, drow);
    firRow<A, T>(rows, k, a, b, drow, offset, -1);
  };
  auto rowFn = [&](std::int64_t y, std::int64_t x0, int cnt, const auto& rows) {
    T* drow = window::rowPtr(pDst, dstStep, y) + x0 * C;
    if constexpr (narrowFloat) {
      pc.row(static_cast<int>(y), H, [&](int a, int b, bool narrow) {
        const std::int64_t lo = a > x0 ? a : x0, hi = b < x0 + cnt ? b : x0 + cnt;
        if (lo >= hi) return;
        const int ea = static_cast<int>((lo - x0) * C), eb = static_cast<int>((hi - x0) * C);
        if (narrow)
          narrowRows<A, T, true>(rows, k, ea, eb, drow);
        else
          wide(rows, ea, eb, drow);
      });
      return;
    }
    // Narrow pieces keep the per-pixel order of the reference scheme; they
    // differ from the wide ones only under kernels summed in runs or another
    // rounding word.
    if constexpr (C == 1 && std::is_floating_point_v<T>) {
      // The band scheme filters each band and the interior as a call of its
      // own; the outputs that sum kernel-row tails right to left are found
      // per call.
      constexpr int V = std::is_same_v<T, double> ? 8 : 16;
      if (kw >= V) {
        int y0, y1;
        pc.rowsOf(static_cast<int>(y), H, y0, y1);
        pc.row(static_cast<int>(y), H, [&](int a, int b, bool) {
          const std::int64_t lo = a > x0 ? a : x0, hi = b < x0 + cnt ? b : x0 + cnt;
          if (lo >= hi) return;
          const int end = a + reversedEnd(V, kw, b - a, y1 - y0, static_cast<int>(y) - y0);
          firRow<A, T>(rows, k, static_cast<int>(lo - x0), static_cast<int>(hi - x0), drow, offset, -1,
                       static_cast<int>(a - x0), static_cast<int>(end - x0));
        });
        return;
      }
    }
    if (!pieces && !(intRows && byRuns) && !intColumn) {
      wide(rows, 0, cnt * C, drow);
      return;
    }
    pc.row(static_cast<int>(y), H, [&](int a, int b, bool narrow) {
      const std::int64_t lo = a > x0 ? a : x0, hi = b < x0 + cnt ? b : x0 + cnt;
      if (lo >= hi) return;
      const int ea = static_cast<int>((lo - x0) * C), eb = static_cast<int>((hi - x0) * C);
      if (narrow && narrow16C4)
        narrowRows<A, T, false>(rows, k, ea, eb, drow, offset, word);
      else if (narrow)
        firRow<A, T>(rows, k, ea, eb, drow, offset, pieces ? word : -1);
      else if (intColumn)
        columnInt<A, T>(rows, k, ea, eb, drow, offset, static_cast<int>((a - x0) * C), static_cast<int>((b - x0) * C));
      else
        wide(rows, ea, eb, drow);
    });
  };
  // Rows converted once into a ring of the working type where the work
  // memory holds it; otherwise the kernel converts as it loads. One-column
  // kernels over integer pixels convert as they load: each row meets every
  // tap once, and the ring stays in the source type's width.
  const std::int64_t probe = W < 256 ? W : 256;
  if constexpr (std::is_same_v<T, float> && C == 1) {
    // Square kernels of 3 to 11 taps a side: six output rows a pass, the
    // columns whose footprints lie in memory from the caller's rows.
    if (kw == kh && (kw == 3 || kw == 5 || kw == 7 || kw == 9 || kw == 11)) {
      const SquareFrame sf{pSrc, srcStep, pDst, dstStep, W, H, kw, f.kind, f.inMem,
                           f.kind == window::kConst ? region::ld(pValue, 0) : 0.0f, static_cast<const float*>(k.taps)};
      if (squareFilter(sf, pBuffer, engineBytes)) return StatusOk;
    }
  }
  if constexpr (intColumns) {
    // Wide enough for no piece under the per-pixel threshold: two output
    // rows a pass from the caller's rows.
    if (intColumn && kh <= 8 && W >= threshold &&
        columnPasses<T, C>(pSrc, srcStep, pDst, dstStep, f, k, pValue, offset, pBuffer, engineBytes))
      return StatusOk;
  }
  // Every kernel takes the row set of a tall window, so the work memory
  // holds no row pointers; a region whose one pixel column does not fit
  // the memory it is given is not filtered.
  bool done;
  if (std::is_same_v<T, A> || intColumn || window::tileBytes<T, A, window::kConvert>(f, probe) > engineBytes) {
    done = window::slide<T, T, window::kCopy, true>(pSrc, srcStep, f, pValue, pBuffer, engineBytes,
                                                    [](const T*, T*, int) {}, rowFn);
  } else {
    done = window::slide<T, A, window::kConvert, true>(
        pSrc, srcStep, f, pValue, pBuffer, engineBytes,
        [](const T* in, A* out, int pixels) {
          for (int i = 0; i < pixels * C; ++i) out[i] = static_cast<A>(region::ld(in, i));
        },
        rowFn);
  }
  return done ? StatusOk : StatusNoRoom;
}

// The float entries are instantiated in units of their own (border32f.cpp,
// border64f.cpp), so they compile in parallel with the integer ones.
extern template StatusCode filterBorder<float, 1>(const float*, int, float*, int, ImageSize, int, const float*,
                                                  const FilterBorderSpec*, std::uint8_t*);
extern template StatusCode filterBorder<float, 3>(const float*, int, float*, int, ImageSize, int, const float*,
                                                  const FilterBorderSpec*, std::uint8_t*);
extern template StatusCode filterBorder<float, 4>(const float*, int, float*, int, ImageSize, int, const float*,
                                                  const FilterBorderSpec*, std::uint8_t*);
extern template StatusCode filterBorder<double, 1>(const double*, int, double*, int, ImageSize, int, const double*,
                                                   const FilterBorderSpec*, std::uint8_t*);

}  // namespace ovk::image::filter

#endif  // OVK_IMAGE_FILTER_FILTER_H
