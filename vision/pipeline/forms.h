// Summation orders of the float pipeline stages. Each output is a weighted
// sum of K window values x[k] under taps t[k]; the order in which products
// are rounded, fused and added is fixed per output position, so a form is a
// template parameter and the same code runs on single floats (row ends,
// remainders) and on vectors (interiors), giving the same bits.
//
// Notation: mul rounds a product, fma fuses a product into an addend, add
// rounds a sum; "+0" starts a running sum.
#ifndef OVK_VISION_PIPELINE_FORMS_H
#define OVK_VISION_PIPELINE_FORMS_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "signal/frame/unaligned.h"

namespace ovk::vision::pipeline {

namespace hn = hwy::HWY_NAMESPACE;

inline float mulF(float a, float b) { return a * b; }
inline float fmaF(float a, float b, float c) { return std::fma(a, b, c); }
inline float addF(float a, float b) { return a + b; }
template <class V>
V mulF(V a, V b) {
  return hn::Mul(a, b);
}
template <class V>
V fmaF(V a, V b, V c) {
  return hn::MulAdd(a, b, c);
}
template <class V>
V addF(V a, V b) {
  return hn::Add(a, b);
}

// Four vectors of adjacent outputs stepped through a form together: each
// vector sees exactly the operations it would alone, but the four
// dependency chains interleave and share one broadcast tap per step.
template <class V>
struct Quad {
  V v[4];
};
template <class V>
HWY_INLINE Quad<V> mulF(V t, const Quad<V>& x) {
  return {{hn::Mul(t, x.v[0]), hn::Mul(t, x.v[1]), hn::Mul(t, x.v[2]), hn::Mul(t, x.v[3])}};
}
template <class V>
HWY_INLINE Quad<V> fmaF(V t, const Quad<V>& x, const Quad<V>& s) {
  return {{hn::MulAdd(t, x.v[0], s.v[0]), hn::MulAdd(t, x.v[1], s.v[1]), hn::MulAdd(t, x.v[2], s.v[2]),
           hn::MulAdd(t, x.v[3], s.v[3])}};
}
template <class V>
HWY_INLINE Quad<V> addF(const Quad<V>& a, const Quad<V>& b) {
  return {{hn::Add(a.v[0], b.v[0]), hn::Add(a.v[1], b.v[1]), hn::Add(a.v[2], b.v[2]), hn::Add(a.v[3], b.v[3])}};
}

enum Form : int {
  kChain,        // s = +0, then fma in tap order
  kPair,         // even and odd taps in two chains from +0, added; an odd last tap fused
  kBlock,        // chain below 9 taps; sixteen lane sums by tap index mod 16 and a tree above
  kGroup5,       // groups of five taps, then the chain for the last 1 to 5
  kGroup6,       // groups of six taps, then the chain for the last 1 to 6
  kGroup3,       // groups of three taps, then the chain for the last 1 to 3
  kProdChain,    // s = t0 x0, then fma in tap order
  kSecondFirst,  // s = t1 x1, then fma of t0 x0, then t2 ... in order
  kTree5,        // fma(t2, x2, t3 x3) + fma(t4, x4, fma(t0, x0, t1 x1))
  kSplit5,       // a = t1 x1 + t0 x0 + t4 x4 and b = t3 x3 + t2 x2 fused, b + a
  kSplit5Alt,    // a = t0 x0 + t1 x1 + t4 x4 and b = t2 x2 + t3 x3 fused, b + a
  kPairThen3,    // fma(t2, x2, t0 x0 + t1 x1)
  kQuadThen5,    // fma(t4, x4, (t0 x0 + t2 x2) + (t1 x1 + t3 x3))
  kSixes,        // groups of six (t1 x1, then fma of t0 x0, t2 x2 ... t5 x5) added to +0, then the chain
  kLanes16,      // sixteen lane chains over whole blocks of 16 taps, folded; the rest products folded (5 or more) or a chain
  kLanes8,       // as kLanes16 with the rest folded from 8 taps
  kLanes7,       // as kLanes16 with the rest folded from 7 taps
  kLanes4        // sixteen lane chains folded to four, four lane chains over blocks of 4 taps, folded, then the chain
};

// Tree of sixteen values: (v_i + v_i+8) + (v_i+4 + v_i+12) for i < 4,
// then (0 + 2) + (1 + 3).
template <class V>
V tree16(const V* v) {
  V w[4];
  for (int i = 0; i < 4; ++i) w[i] = addF(addF(v[i], v[i + 8]), addF(v[i + 4], v[i + 12]));
  return addF(addF(w[0], w[2]), addF(w[1], w[3]));
}

// Sixteen lane chains over the whole blocks of sixteen taps below M: lane
// i sums taps i, i + 16 ... from +0.
template <class V, class X, class T>
void laneChains(int M, const X& x, const T& t, V zero, V* a) {
  for (int i = 0; i < 16; ++i) a[i] = zero;
  for (int m = 0; m < M; m += 16)
    for (int i = 0; i < 16; ++i) a[i] = fmaF(t(m + i), x(m + i), a[i]);
}

// x(k) and t(k) give the window value and the tap of tap index k.
template <int F, class V, class X, class T>
HWY_INLINE V evalForm(int K, const X& x, const T& t, V zero) {
  auto chainFrom = [&](V s, int k0) {
    for (int k = k0; k < K; ++k) s = fmaF(t(k), x(k), s);
    return s;
  };
  // Lane chains over the whole blocks of sixteen taps, as a tree; the
  // remaining r taps as a tree of products when r >= minTree, else chained.
  auto laneTree = [&](int minTree) {
    const int M = K / 16 * 16;
    V s = zero;
    if (M > 0) {
      V a[16];
      laneChains(M, x, t, zero, a);
      s = tree16(a);
    }
    if (K - M < minTree) return chainFrom(s, M);
    V q[16];
    for (int i = 0; i < 16; ++i) q[i] = i < K - M ? mulF(t(M + i), x(M + i)) : zero;
    return addF(s, tree16(q));
  };
  if constexpr (F == kChain) {
    return chainFrom(zero, 0);
  } else if constexpr (F == kPair) {
    if (K == 1) return chainFrom(zero, 0);
    V e = zero, o = zero;
    for (int j = 0; j < K / 2; ++j) {
      e = fmaF(t(2 * j), x(2 * j), e);
      o = fmaF(t(2 * j + 1), x(2 * j + 1), o);
    }
    V s = addF(e, o);
    if (K & 1) s = fmaF(t(K - 1), x(K - 1), s);
    return s;
  } else if constexpr (F == kBlock) {
    return K <= 8 ? chainFrom(zero, 0) : laneTree(9);
  } else if constexpr (F == kGroup5) {
    const int G = (K - 1) / 5;
    V s = zero;
    for (int b = 0; b < 5 * G; b += 5)
      s = addF(addF(fmaF(t(b + 4), x(b + 4), s), fmaF(t(b), x(b), mulF(t(b + 1), x(b + 1)))),
               fmaF(t(b + 2), x(b + 2), mulF(t(b + 3), x(b + 3))));
    return chainFrom(s, 5 * G);
  } else if constexpr (F == kGroup6) {
    const int G = (K - 1) / 6;
    V s = zero;
    for (int b = 0; b < 6 * G; b += 6)
      s = addF(addF(fmaF(t(b), x(b), mulF(t(b + 1), x(b + 1))), fmaF(t(b + 2), x(b + 2), mulF(t(b + 3), x(b + 3)))),
               addF(s, fmaF(t(b + 4), x(b + 4), mulF(t(b + 5), x(b + 5)))));
    return chainFrom(s, 6 * G);
  } else if constexpr (F == kGroup3) {
    const int G = (K - 1) / 3;
    V s = zero;
    for (int b = 0; b < 3 * G; b += 3)
      s = addF(fmaF(t(b), x(b), mulF(t(b + 1), x(b + 1))), addF(s, mulF(t(b + 2), x(b + 2))));
    return chainFrom(s, 3 * G);
  } else if constexpr (F == kProdChain) {
    return chainFrom(mulF(t(0), x(0)), 1);
  } else if constexpr (F == kSecondFirst) {
    return chainFrom(fmaF(t(0), x(0), mulF(t(1), x(1))), 2);
  } else if constexpr (F == kTree5) {
    return addF(fmaF(t(2), x(2), mulF(t(3), x(3))), fmaF(t(4), x(4), fmaF(t(0), x(0), mulF(t(1), x(1)))));
  } else if constexpr (F == kSplit5) {
    V a = fmaF(t(0), x(0), mulF(t(1), x(1)));
    const V b = fmaF(t(2), x(2), mulF(t(3), x(3)));
    a = fmaF(t(4), x(4), a);
    return addF(b, a);
  } else if constexpr (F == kPairThen3) {
    return fmaF(t(2), x(2), addF(mulF(t(0), x(0)), mulF(t(1), x(1))));
  } else if constexpr (F == kQuadThen5) {
    return fmaF(t(4), x(4),
                addF(addF(mulF(t(0), x(0)), mulF(t(2), x(2))), addF(mulF(t(1), x(1)), mulF(t(3), x(3)))));
  } else if constexpr (F == kSixes) {
    const int G = K >= 7 ? (K - 1) / 6 : 0;
    V s = zero;
    for (int b = 0; b < 6 * G; b += 6) {
      V g = fmaF(t(b), x(b), mulF(t(b + 1), x(b + 1)));
      for (int m = 2; m < 6; ++m) g = fmaF(t(b + m), x(b + m), g);
      s = addF(s, g);
    }
    return chainFrom(s, 6 * G);
  } else if constexpr (F == kLanes16) {
    return laneTree(5);
  } else if constexpr (F == kLanes8) {
    return laneTree(8);
  } else if constexpr (F == kLanes7) {
    return laneTree(7);
  } else if constexpr (F == kLanes4) {
    const int M = K / 16 * 16;
    V u[4];
    for (int i = 0; i < 4; ++i) u[i] = zero;
    if (M > 0) {
      V a[16];
      laneChains(M, x, t, zero, a);
      for (int i = 0; i < 4; ++i) u[i] = addF(addF(a[i], a[i + 8]), addF(a[i + 4], a[i + 12]));
    }
    const int Q = K / 4 * 4;
    for (int g = M; g < Q; g += 4)
      for (int i = 0; i < 4; ++i) u[i] = fmaF(t(g + i), x(g + i), u[i]);
    const V s = K >= 4 ? addF(addF(u[0], u[2]), addF(u[1], u[3])) : zero;
    return chainFrom(s, Q);
  } else {
    static_assert(F == kSplit5Alt);
    V a = fmaF(t(1), x(1), mulF(t(0), x(0)));
    const V b = fmaF(t(3), x(3), mulF(t(2), x(2)));
    a = fmaF(t(4), x(4), a);
    return addF(b, a);
  }
}

// Forms whose vectors step as a Quad; the lane-sum forms keep sixteen
// partial sums per vector and step one vector at a time.
constexpr bool quadForm(int F) { return F != kBlock && F != kLanes16 && F != kLanes8 && F != kLanes7 && F != kLanes4; }

// out[i] for i in [i0, i1) in form F, the value under tap k of output i at
// base(k)[i], tap k in lane 0 of entry k of a table of eight-float entries:
// vectors over whole lanes, single floats for the rest. KC > 0 fixes the
// kernel length at compile time so the tap loops unroll (same operations).
// PD > 0 prefetches base(0) PD floats ahead of each block of four vectors,
// PW > 0 the output PW floats ahead for writing.
template <int F, int KC = 0, int PD = 0, int PW = 0, class Base>
void runForm(const Base& base, float* out, std::int64_t i0, std::int64_t i1, const float* taps, int Kr) {
  const int K = KC > 0 ? KC : Kr;
  const hn::ScalableTag<float> df;
  using V = hn::Vec<decltype(df)>;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  const auto zero = hn::Zero(df);
  auto tv = [&](int k) { return hn::Set(df, taps[8 * k]); };
  std::int64_t i = i0;
  // Four vectors at once: four independent chains hide the latency of the
  // fused steps.
  for (; i + 4 * N <= i1; i += 4 * N) {
    if constexpr (PD > 0) {
      hwy::Prefetch(base(0) + i + PD);
      hwy::Prefetch(base(0) + i + PD + 16);
    }
    if constexpr (PW > 0) {
      __builtin_prefetch(out + i + PW, 1);
      __builtin_prefetch(out + i + PW + 16, 1);
    }
    if constexpr (quadForm(F)) {
      const Quad<V> s = evalForm<F>(
          K,
          [&](int k) {
            const float* p = base(k) + i;
            return Quad<V>{{hn::LoadU(df, p), hn::LoadU(df, p + N), hn::LoadU(df, p + 2 * N), hn::LoadU(df, p + 3 * N)}};
          },
          tv, Quad<V>{{zero, zero, zero, zero}});
      for (int j = 0; j < 4; ++j) hn::StoreU(s.v[j], df, out + i + j * N);
    } else {
      const auto s0 = evalForm<F>(K, [&](int k) { return hn::LoadU(df, base(k) + i); }, tv, zero);
      const auto s1 = evalForm<F>(K, [&](int k) { return hn::LoadU(df, base(k) + i + N); }, tv, zero);
      const auto s2 = evalForm<F>(K, [&](int k) { return hn::LoadU(df, base(k) + i + 2 * N); }, tv, zero);
      const auto s3 = evalForm<F>(K, [&](int k) { return hn::LoadU(df, base(k) + i + 3 * N); }, tv, zero);
      hn::StoreU(s0, df, out + i);
      hn::StoreU(s1, df, out + i + N);
      hn::StoreU(s2, df, out + i + 2 * N);
      hn::StoreU(s3, df, out + i + 3 * N);
    }
  }
  for (; i + N <= i1; i += N)
    hn::StoreU(evalForm<F>(K, [&](int k) { return hn::LoadU(df, base(k) + i); }, tv, zero), df, out + i);
  auto ts = [&](int k) { return taps[8 * k]; };
  for (; i < i1; ++i)
    ovk::store<float>(out + i, evalForm<F>(
                                   K, [&](int k) { return ovk::load<float>(base(k) + i); }, ts, 0.0f));
}

// runForm with the common odd kernel lengths fixed at compile time.
template <int F, int PD = 0, int PW = 0, class Base>
void runFormFixed(const Base& base, float* out, std::int64_t i0, std::int64_t i1, const float* taps, int K) {
  switch (K) {
    case 3: return runForm<F, 3, PD, PW>(base, out, i0, i1, taps, K);
    case 5: return runForm<F, 5, PD, PW>(base, out, i0, i1, taps, K);
    case 7: return runForm<F, 7, PD, PW>(base, out, i0, i1, taps, K);
    case 9: return runForm<F, 9, PD, PW>(base, out, i0, i1, taps, K);
    case 11: return runForm<F, 11, PD, PW>(base, out, i0, i1, taps, K);
    default: return runForm<F, 0, PD, PW>(base, out, i0, i1, taps, K);
  }
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_FORMS_H
