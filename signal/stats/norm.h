// Norms of one vector and of the difference of two vectors. The kernels fix
// which element term enters which lane and the order in which lanes combine,
// so results are reproducible to the bit, not merely close to the true norm.
#ifndef OVK_SIGNAL_STATS_NORM_H
#define OVK_SIGNAL_STATS_NORM_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {

// Elements of sources that need not be aligned to their type: ovk::loadAt.

// The running value m meets v: it becomes v unless m > v (a NaN in the lane is
// replaced by the next element of that lane).
struct MaxRule {
  template <class T>
  static T step(T m, T v) {
    return m > v ? m : v;
  }
  template <class V>
  static HWY_INLINE V vstep(V m, V v) {
    return hwy::HWY_NAMESPACE::IfThenElse(hwy::HWY_NAMESPACE::Gt(m, v), m, v);
  }
};
struct AddRule {
  template <class T>
  static T step(T m, T v) {
    return m + v;
  }
  template <class V>
  static HWY_INLINE V vstep(V m, V v) {
    return hwy::HWY_NAMESPACE::Add(m, v);
  }
};

// Streaming layout: two accumulators A and B of 16 bytes each; a prologue up
// to the 16-byte boundary of `base` for element-aligned sources, groups of 2w
// elements into A then B, a tail into the low lanes of A, then A with B and
// the lanes folded. term(i) gives the term of element i; a Term with
// kVector also gives the terms of w elements from i by vec(d, i).
template <class T, class Rule, class Term>
T streamingNorm(const void* base, int64_t len, Term term) {
  constexpr int w = 16 / sizeof(T);
  T a[w] = {}, b[w] = {};
  const auto addr = reinterpret_cast<std::uintptr_t>(base);
  int64_t i = 0;
  if constexpr (w == 4) {
    if (addr % 4 == 0 && addr % 16 != 0) {
      const int64_t k = static_cast<int64_t>((16 - addr % 16) / 4);
      if (len > k) {
        for (; k - i >= 2; i += 2) {
          a[0] = Rule::step(a[0], term(i));
          a[1] = Rule::step(a[1], term(i + 1));
        }
        if (i < k) a[0] = Rule::step(a[0], term(i++));
      }
    }
  } else {
    if (addr % 16 == 8) a[0] = Rule::step(a[0], term(i++));
  }
  // A and B as 16-byte vectors (the lanes step exactly as the scalar ones)
  // for terms with a vector form. Where two NaNs meet in a sum, the one kept
  // follows the operand order the compiler picks, as in the element loop.
  if constexpr (Term::kVector) {
    namespace hn = hwy::HWY_NAMESPACE;
    const hn::CappedTag<T, w> d;
    auto va = hn::LoadU(d, a), vb = hn::LoadU(d, b);
    for (; len - i >= 2 * w; i += 2 * w) {
      va = Rule::vstep(va, term.vec(d, i));
      vb = Rule::vstep(vb, term.vec(d, i + w));
    }
    hn::StoreU(va, d, a);
    hn::StoreU(vb, d, b);
  }
  for (; len - i >= 2 * w; i += 2 * w) {
    for (int j = 0; j < w; ++j) a[j] = Rule::step(a[j], term(i + j));
    for (int j = 0; j < w; ++j) b[j] = Rule::step(b[j], term(i + w + j));
  }
  for (int step = w; step >= 1; step /= 2) {
    if (len - i >= step) {
      for (int j = 0; j < step; ++j) a[j] = Rule::step(a[j], term(i + j));
      i += step;
    }
  }
  for (int j = 0; j < w; ++j) a[j] = Rule::step(a[j], b[j]);
  if constexpr (w == 4) {
    const T d0 = Rule::step(a[0], a[2]), d1 = Rule::step(a[1], a[3]);
    return Rule::step(d1, d0);
  } else {
    return Rule::step(a[0], a[1]);
  }
}

enum class NormShape { Inf, L1, L2 };

// Complex group layout over len complex elements. comp(k) gives component k
// of the interleaved data (a difference for the norms of differences); the
// components past the end read as 0. Groups of 8 (float) or 4 (double)
// elements, two vectors of interleaved components each.
template <class T, NormShape K, class Comp>
double complexGroupNorm(int64_t len, Comp comp) {
  constexpr int g = 32 / sizeof(T);  // complex elements per group
  constexpr int lanes = g;           // lanes of U (squared moduli), or components per vector
  // Lane order of the squared moduli within one vector.
  constexpr int permF[8] = {0, 1, 4, 5, 2, 3, 6, 7};
  constexpr int permD[4] = {0, 2, 1, 3};
  T u[lanes] = {}, v[lanes] = {};
  const int64_t n = 2 * len;
  auto at = [&](int64_t k) -> T { return k < n ? comp(k) : T(0); };
  for (int64_t e0 = 0; e0 < len; e0 += g) {
    const int64_t c0 = 2 * e0;
    if constexpr (K == NormShape::L2) {
      for (int l = 0; l < lanes; ++l) {
        const T x = at(c0 + l), y = at(c0 + lanes + l);
        u[l] = std::fma(x, x, u[l]);
        v[l] = std::fma(y, y, v[l]);
      }
    } else {
      for (int l = 0; l < lanes; ++l) {
        const int z = (sizeof(T) == 4) ? permF[l] : permD[l];
        const T re = at(c0 + 2 * z), im = at(c0 + 2 * z + 1);
        const T rr = re * re, ii = im * im;
        const T q = rr + ii;
        if constexpr (K == NormShape::L1)
          u[l] = u[l] + std::sqrt(q);
        else
          u[l] = MaxRule::step(u[l], q);
      }
    }
  }
  if constexpr (sizeof(T) == 4) {
    if constexpr (K == NormShape::Inf) {
      T m[4];
      for (int j = 0; j < 4; ++j) m[j] = MaxRule::step(u[j], u[j + 4]);
      const T p0 = MaxRule::step(m[0], m[2]), p1 = MaxRule::step(m[1], m[3]);
      return std::sqrt(MaxRule::step(p0, p1));
    } else {
      T wv[8];
      for (int j = 0; j < 8; ++j) wv[j] = (K == NormShape::L2) ? v[j] + u[j] : u[j];
      double e[4];
      for (int j = 0; j < 4; ++j) e[j] = static_cast<double>(wv[j]) + static_cast<double>(wv[j + 4]);
      const double s = (e[0] + e[2]) + (e[1] + e[3]);
      return K == NormShape::L2 ? std::sqrt(s) : s;
    }
  } else {
    if constexpr (K == NormShape::Inf) {
      const T p0 = MaxRule::step(u[0], u[2]), p1 = MaxRule::step(u[1], u[3]);
      return std::sqrt(MaxRule::step(p0, p1));
    } else if constexpr (K == NormShape::L1) {
      return (u[0] + u[2]) + (u[1] + u[3]);
    } else {
      T wv[4];
      for (int j = 0; j < 4; ++j) wv[j] = u[j] + v[j];
      return std::sqrt((wv[0] + wv[2]) + (wv[1] + wv[3]));
    }
  }
}

// Wide L2 layout: the double sum of squares of n float or double values.
double wideSumSquares(const float* x, int64_t n);
double wideSumSquares(const double* x, int64_t n);

}  // namespace ovk::stats

#endif  // OVK_SIGNAL_STATS_NORM_H
