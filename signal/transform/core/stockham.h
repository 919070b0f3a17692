// Radix-4 Stockham FFT passes over interleaved or split complex data.
//
// Pass of sub-length n with stride s (s*n = N) and m = n/4:
//   for p < m, q < s, with a_k = x[q + s*(p + k*m)]:
//     y[q + s*(4p + k)] = (DFT4 of a)_k * w^(k*p),   w = exp(-+2*pi*i/n)
// and a radix-2 pass y[q] = x[q] + x[q+s], y[q+s] = x[q] - x[q+s] when one
// bit of the order is left. The first pass (s = 1) is vectorised over p and
// transposes its four results in registers before storing; every later pass is
// vectorised over q with broadcast twiddles. The output is in natural order
// (the passes sort themselves), so no bit reversal is needed.
//
// A policy supplies the complex vector type for one data layout and width:
// interleaved ({re, im} lanes) or split (one vector of real parts and one of
// imaginary parts), and a scalar policy serves orders below 4.
#ifndef OVK_SIGNAL_TRANSFORM_CORE_STOCKHAM_H
#define OVK_SIGNAL_TRANSFORM_CORE_STOCKHAM_H

#include <hwy/highway.h>

#include "signal/frame/element_at.h"
#include "signal/transform/core/twiddle.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace ovk::fft {
namespace hn = hwy::HWY_NAMESPACE;

// Fused multiply with alternating add/subtract, which Highway lacks:
// mulAddSub gives a*b - c in even lanes and a*b + c in odd lanes, mulSubAdd
// the opposite. With interleaved {re, im} lanes, v*w is one shuffle, one
// multiply and one of these.
HWY_INLINE hn::Vec256<float> mulAddSub(hn::Vec256<float> a, hn::Vec256<float> b,
                                       hn::Vec256<float> c) {
  return hn::Vec256<float>{_mm256_fmaddsub_ps(a.raw, b.raw, c.raw)};
}
HWY_INLINE hn::Vec256<float> mulSubAdd(hn::Vec256<float> a, hn::Vec256<float> b,
                                       hn::Vec256<float> c) {
  return hn::Vec256<float>{_mm256_fmsubadd_ps(a.raw, b.raw, c.raw)};
}
HWY_INLINE hn::Vec256<double> mulAddSub(hn::Vec256<double> a, hn::Vec256<double> b,
                                        hn::Vec256<double> c) {
  return hn::Vec256<double>{_mm256_fmaddsub_pd(a.raw, b.raw, c.raw)};
}
HWY_INLINE hn::Vec256<double> mulSubAdd(hn::Vec256<double> a, hn::Vec256<double> b,
                                        hn::Vec256<double> c) {
  return hn::Vec256<double>{_mm256_fmsubadd_pd(a.raw, b.raw, c.raw)};
}

// Vector tag of the transform kernels: at most 256 bits. Their layouts (two
// or four interleaved complex values a vector, the 4 x 4 and 8 x 8 register
// transposes, 64-byte twiddle groups) and mulAddSub are written for that
// width; an AVX-512 build runs them on 256-bit vectors, the same operations
// as the AVX2 build and so the same bits.
template <class T>
using VecTag = hn::CappedTag<T, 32 / sizeof(T)>;

// Complex arrays as the cores see them.
template <class T>
struct IBuf {
  T* p;  // interleaved {re, im}
};
template <class T>
struct SBuf {
  T* re;
  T* im;
};

template <class T>
inline bool sameBuf(IBuf<T> a, IBuf<T> b) { return a.p == b.p; }
template <class T>
inline bool sameBuf(SBuf<T> a, SBuf<T> b) { return a.re == b.re; }
template <class T>
inline void copyBuf(IBuf<T> dst, IBuf<T> src, size_t n) {
  std::memcpy(dst.p, src.p, 2 * n * sizeof(T));
}
template <class T>
inline void copyBuf(SBuf<T> dst, SBuf<T> src, size_t n) {
  std::memcpy(dst.re, src.re, n * sizeof(T));
  std::memcpy(dst.im, src.im, n * sizeof(T));
}
template <class T>
inline IBuf<T> offsetBuf(IBuf<T> b, size_t i) { return {b.p + 2 * i}; }
template <class T>
inline SBuf<T> offsetBuf(SBuf<T> b, size_t i) { return {b.re + i, b.im + i}; }

// ---------------------------------------------------------------- policies

// Interleaved complex lanes: K = lanes/2 complex values per vector.
template <class D>
struct IlvPolicy {
  using T = hn::TFromD<D>;
  using V = hn::Vec<D>;
  using Buf = IBuf<T>;
  using CV = V;
  static constexpr size_t K = hn::MaxLanes(D()) / 2;
  struct Tw {
    V r, i;  // real and imaginary part in every lane
  };

  static HWY_INLINE V signEven() { return hn::OddEven(hn::Zero(D()), hn::Set(D(), T(-0.0))); }
  static HWY_INLINE V signOdd() { return hn::OddEven(hn::Set(D(), T(-0.0)), hn::Zero(D())); }

  static HWY_INLINE CV load(Buf b, size_t i) { return hn::LoadU(D(), b.p + 2 * i); }
  static HWY_INLINE void store(Buf b, size_t i, CV v) { hn::StoreU(v, D(), b.p + 2 * i); }
  static HWY_INLINE CV add(CV a, CV b) { return hn::Add(a, b); }
  static HWY_INLINE CV sub(CV a, CV b) { return hn::Sub(a, b); }
  // times -i (forward) or +i (inverse)
  template <bool kInv>
  static HWY_INLINE CV rot(CV v) {
    return hn::Xor(hn::Reverse2(D(), v), kInv ? signEven() : signOdd());
  }
  template <bool kInv>
  static HWY_INLINE Tw twBroadcast(const T* w) {
    return {hn::Set(D(), w[0]), hn::Set(D(), w[1])};
  }
  // K consecutive twiddles from the doubled first-pass runs
  template <bool kInv>
  static HWY_INLINE Tw twDup(const T* re, const T* im) {
    return {hn::LoadU(D(), re), hn::LoadU(D(), im)};
  }
  static HWY_INLINE Tw twSquare(const Tw& a) {
    const V ri = hn::Mul(a.r, a.i);
    return {hn::MulSub(a.r, a.r, hn::Mul(a.i, a.i)), hn::Add(ri, ri)};
  }
  static HWY_INLINE Tw twMul(const Tw& a, const Tw& b) {
    return {hn::MulSub(a.r, b.r, hn::Mul(a.i, b.i)), hn::MulAdd(a.r, b.i, hn::Mul(a.i, b.r))};
  }
  // v*w forward, v*conj(w) inverse
  template <bool kInv>
  static HWY_INLINE CV mul(CV v, const Tw& w) {
    const V t = hn::Mul(hn::Reverse2(D(), v), w.i);
    return kInv ? mulSubAdd(v, w.r, t) : mulAddSub(v, w.r, t);
  }
  // Lane j of y_k goes to element 4j + k of the four vectors o.
  static HWY_INLINE void transposeT4(CV y0, CV y1, CV y2, CV y3, CV* o) {
    if constexpr (K == 4) {
      using DW = hn::Repartition<double, D>;
      const DW dw;
      const auto a0 = hn::BitCast(dw, y0), a1 = hn::BitCast(dw, y1);
      const auto a2 = hn::BitCast(dw, y2), a3 = hn::BitCast(dw, y3);
      const auto t0 = hn::InterleaveLower(dw, a0, a1), t1 = hn::InterleaveUpper(dw, a0, a1);
      const auto t2 = hn::InterleaveLower(dw, a2, a3), t3 = hn::InterleaveUpper(dw, a2, a3);
      o[0] = hn::BitCast(D(), hn::ConcatLowerLower(dw, t2, t0));
      o[1] = hn::BitCast(D(), hn::ConcatLowerLower(dw, t3, t1));
      o[2] = hn::BitCast(D(), hn::ConcatUpperUpper(dw, t2, t0));
      o[3] = hn::BitCast(D(), hn::ConcatUpperUpper(dw, t3, t1));
    } else {
      static_assert(K == 2, "interleaved transpose for 2 or 4 complex lanes");
      o[0] = hn::ConcatLowerLower(D(), y1, y0);
      o[1] = hn::ConcatLowerLower(D(), y3, y2);
      o[2] = hn::ConcatUpperUpper(D(), y1, y0);
      o[3] = hn::ConcatUpperUpper(D(), y3, y2);
    }
  }
  // Lane j of y_k goes to element 8j + k of the eight vectors o.
  static HWY_INLINE void transposeT8(const CV* y, CV* o) {
    if constexpr (K == 4) {
      using DW = hn::Repartition<double, D>;
      const DW dw;
      for (int h = 0; h < 2; ++h) {
        const auto a0 = hn::BitCast(dw, y[4 * h]), a1 = hn::BitCast(dw, y[4 * h + 1]);
        const auto a2 = hn::BitCast(dw, y[4 * h + 2]), a3 = hn::BitCast(dw, y[4 * h + 3]);
        const auto t0 = hn::InterleaveLower(dw, a0, a1), t1 = hn::InterleaveUpper(dw, a0, a1);
        const auto t2 = hn::InterleaveLower(dw, a2, a3), t3 = hn::InterleaveUpper(dw, a2, a3);
        o[h] = hn::BitCast(D(), hn::ConcatLowerLower(dw, t2, t0));
        o[2 + h] = hn::BitCast(D(), hn::ConcatLowerLower(dw, t3, t1));
        o[4 + h] = hn::BitCast(D(), hn::ConcatUpperUpper(dw, t2, t0));
        o[6 + h] = hn::BitCast(D(), hn::ConcatUpperUpper(dw, t3, t1));
      }
    } else {
      static_assert(K == 2, "interleaved transpose for 2 or 4 complex lanes");
      for (int h = 0; h < 4; ++h) {
        o[h] = hn::ConcatLowerLower(D(), y[2 * h + 1], y[2 * h]);
        o[4 + h] = hn::ConcatUpperUpper(D(), y[2 * h + 1], y[2 * h]);
      }
    }
  }
  // Lane j of y_k goes to element at + 4j + k.
  static HWY_INLINE void storeT4(Buf b, size_t at, CV y0, CV y1, CV y2, CV y3) {
    CV o[4];
    transposeT4(y0, y1, y2, y3, o);
    for (int i = 0; i < 4; ++i) store(b, at + K * i, o[i]);
  }
  // Lane j of y_k goes to element at + 8j + k.
  static HWY_INLINE void storeT8(Buf b, size_t at, const CV* y) {
    CV o[8];
    transposeT8(y, o);
    for (int i = 0; i < 8; ++i) store(b, at + K * i, o[i]);
  }
  static HWY_INLINE CV scale(CV v, T c) { return hn::Mul(v, hn::Set(D(), c)); }
};

// Split complex: K = lanes complex values per pair of vectors.
template <class D>
struct SplitPolicy {
  using T = hn::TFromD<D>;
  using V = hn::Vec<D>;
  using Buf = SBuf<T>;
  struct CV {
    V r, i;
  };
  static constexpr size_t K = hn::MaxLanes(D());
  struct Tw {
    V r, i;
  };

  static HWY_INLINE CV load(Buf b, size_t i) {
    return {hn::LoadU(D(), b.re + i), hn::LoadU(D(), b.im + i)};
  }
  static HWY_INLINE void store(Buf b, size_t i, CV v) {
    hn::StoreU(v.r, D(), b.re + i);
    hn::StoreU(v.i, D(), b.im + i);
  }
  static HWY_INLINE CV add(CV a, CV b) { return {hn::Add(a.r, b.r), hn::Add(a.i, b.i)}; }
  static HWY_INLINE CV sub(CV a, CV b) { return {hn::Sub(a.r, b.r), hn::Sub(a.i, b.i)}; }
  template <bool kInv>
  static HWY_INLINE CV rot(CV v) {
    if constexpr (kInv) return {hn::Neg(v.i), v.r};
    return {v.i, hn::Neg(v.r)};
  }
  template <bool kInv>
  static HWY_INLINE Tw twBroadcast(const T* w) {
    return {hn::Set(D(), w[0]), hn::Set(D(), kInv ? -w[1] : w[1])};
  }
  template <bool kInv>
  static HWY_INLINE Tw twDup(const T* re, const T* im) {
    Tw t;
    V skip;
    hn::LoadInterleaved2(D(), re, t.r, skip);
    hn::LoadInterleaved2(D(), im, t.i, skip);
    if constexpr (kInv) t.i = hn::Neg(t.i);
    return t;
  }
  static HWY_INLINE Tw twSquare(const Tw& a) {
    const V ri = hn::Mul(a.r, a.i);
    return {hn::MulSub(a.r, a.r, hn::Mul(a.i, a.i)), hn::Add(ri, ri)};
  }
  static HWY_INLINE Tw twMul(const Tw& a, const Tw& b) {
    return {hn::MulSub(a.r, b.r, hn::Mul(a.i, b.i)), hn::MulAdd(a.r, b.i, hn::Mul(a.i, b.r))};
  }
  template <bool>
  static HWY_INLINE CV mul(CV v, const Tw& w) {
    return {hn::MulSub(v.r, w.r, hn::Mul(v.i, w.i)), hn::MulAdd(v.r, w.i, hn::Mul(v.i, w.r))};
  }
  static HWY_INLINE void transpose4(V& y0, V& y1, V& y2, V& y3) {
    const D d;
    const V t0 = hn::InterleaveLower(d, y0, y1), t1 = hn::InterleaveLower(d, y2, y3);
    const V t2 = hn::InterleaveUpper(d, y0, y1), t3 = hn::InterleaveUpper(d, y2, y3);
    if constexpr (sizeof(T) == 4) {  // 4 floats: one 128-bit block
      using DW = hn::Repartition<double, D>;
      const DW dw;
      y0 = hn::BitCast(d, hn::InterleaveLower(dw, hn::BitCast(dw, t0), hn::BitCast(dw, t1)));
      y1 = hn::BitCast(d, hn::InterleaveUpper(dw, hn::BitCast(dw, t0), hn::BitCast(dw, t1)));
      y2 = hn::BitCast(d, hn::InterleaveLower(dw, hn::BitCast(dw, t2), hn::BitCast(dw, t3)));
      y3 = hn::BitCast(d, hn::InterleaveUpper(dw, hn::BitCast(dw, t2), hn::BitCast(dw, t3)));
    } else {  // 4 doubles: two 128-bit blocks
      y0 = hn::ConcatLowerLower(d, t1, t0);
      y1 = hn::ConcatLowerLower(d, t3, t2);
      y2 = hn::ConcatUpperUpper(d, t1, t0);
      y3 = hn::ConcatUpperUpper(d, t3, t2);
    }
  }
  static HWY_INLINE void storeT4(Buf b, size_t at, CV y0, CV y1, CV y2, CV y3) {
    static_assert(K == 4, "split transpose for 4 lanes");
    transpose4(y0.r, y1.r, y2.r, y3.r);
    transpose4(y0.i, y1.i, y2.i, y3.i);
    store(b, at, y0);
    store(b, at + 4, y1);
    store(b, at + 8, y2);
    store(b, at + 12, y3);
  }
  // 8 x 8 transpose of single-precision lanes: lane j of y[k] to o[j][k].
  static HWY_INLINE void transpose8(const V* y, V* o) {
    const D d;
    using DW = hn::Repartition<double, D>;
    const DW dw;
    for (int h = 0; h < 2; ++h) {
      const V* x = y + 4 * h;
      const auto t0 = hn::BitCast(dw, hn::InterleaveLower(d, x[0], x[1]));
      const auto t1 = hn::BitCast(dw, hn::InterleaveUpper(d, x[0], x[1]));
      const auto t2 = hn::BitCast(dw, hn::InterleaveLower(d, x[2], x[3]));
      const auto t3 = hn::BitCast(dw, hn::InterleaveUpper(d, x[2], x[3]));
      // columns 4h' + c of rows 4h..4h+3 in block h' of u[c]
      V* u = o + 4 * h;
      u[0] = hn::BitCast(d, hn::InterleaveLower(dw, t0, t2));
      u[1] = hn::BitCast(d, hn::InterleaveUpper(dw, t0, t2));
      u[2] = hn::BitCast(d, hn::InterleaveLower(dw, t1, t3));
      u[3] = hn::BitCast(d, hn::InterleaveUpper(dw, t1, t3));
    }
    for (int c = 0; c < 4; ++c) {
      const V lo = o[c], hi = o[4 + c];
      o[c] = hn::ConcatLowerLower(d, hi, lo);
      o[4 + c] = hn::ConcatUpperUpper(d, hi, lo);
    }
  }
  static HWY_INLINE void storeT8(Buf b, size_t at, const CV* y) {
    if constexpr (K == 8) {
      V r[8], o[8];
      for (int k = 0; k < 8; ++k) r[k] = y[k].r;
      transpose8(r, o);
      for (int j = 0; j < 8; ++j) hn::StoreU(o[j], D(), b.re + at + 8 * j);
      for (int k = 0; k < 8; ++k) r[k] = y[k].i;
      transpose8(r, o);
      for (int j = 0; j < 8; ++j) hn::StoreU(o[j], D(), b.im + at + 8 * j);
    } else {
      static_assert(K == 4, "split transpose for 4 or 8 lanes");
      for (int h = 0; h < 2; ++h) {
        CV y0 = y[4 * h], y1 = y[4 * h + 1], y2 = y[4 * h + 2], y3 = y[4 * h + 3];
        transpose4(y0.r, y1.r, y2.r, y3.r);
        transpose4(y0.i, y1.i, y2.i, y3.i);
        store(b, at + 4 * h, y0);
        store(b, at + 8 + 4 * h, y1);
        store(b, at + 16 + 4 * h, y2);
        store(b, at + 24 + 4 * h, y3);
      }
    }
  }
  static HWY_INLINE CV scale(CV v, T c) {
    const V s = hn::Set(D(), c);
    return {hn::Mul(v.r, s), hn::Mul(v.i, s)};
  }
};

// One complex value at a time, for either layout; the arrays may sit at any
// byte address.
template <class T, class B>
struct ScalarPolicy {
  using Buf = B;
  struct CV {
    T r, i;
  };
  static constexpr size_t K = 1;
  using Tw = CV;
  static CV load(IBuf<T> b, size_t i) { return {ovk::load<T>(b.p + 2 * i), ovk::load<T>(b.p + 2 * i + 1)}; }
  static CV load(SBuf<T> b, size_t i) { return {ovk::load<T>(b.re + i), ovk::load<T>(b.im + i)}; }
  static void store(IBuf<T> b, size_t i, CV v) {
    ovk::store<T>(b.p + 2 * i, v.r);
    ovk::store<T>(b.p + 2 * i + 1, v.i);
  }
  static void store(SBuf<T> b, size_t i, CV v) {
    ovk::store<T>(b.re + i, v.r);
    ovk::store<T>(b.im + i, v.i);
  }
  static CV add(CV a, CV b) { return {a.r + b.r, a.i + b.i}; }
  static CV sub(CV a, CV b) { return {a.r - b.r, a.i - b.i}; }
  template <bool kInv>
  static CV rot(CV v) {
    if constexpr (kInv) return {-v.i, v.r};
    return {v.i, -v.r};
  }
  template <bool kInv>
  static Tw twBroadcast(const T* w) { return {w[0], kInv ? -w[1] : w[1]}; }
  template <bool kInv>
  static Tw twDup(const T* re, const T* im) { return {re[0], kInv ? -im[0] : im[0]}; }
  static Tw twSquare(const Tw& a) {
    const T ri = a.r * a.i;
    return {std::fma(a.r, a.r, -(a.i * a.i)), ri + ri};
  }
  static Tw twMul(const Tw& a, const Tw& b) {
    return {std::fma(a.r, b.r, -(a.i * b.i)), std::fma(a.r, b.i, a.i * b.r)};
  }
  template <bool>
  static CV mul(CV v, const Tw& w) {
    return {std::fma(v.r, w.r, -(v.i * w.i)), std::fma(v.r, w.i, v.i * w.r)};
  }
  static void storeT4(Buf b, size_t at, CV y0, CV y1, CV y2, CV y3) {
    store(b, at, y0);
    store(b, at + 1, y1);
    store(b, at + 2, y2);
    store(b, at + 3, y3);
  }
  static void storeT8(Buf b, size_t at, const CV* y) {
    for (int k = 0; k < 8; ++k) store(b, at + k, y[k]);
  }
  static CV scale(CV v, T c) { return {v.r * c, v.i * c}; }
};

// ------------------------------------------------------------------ passes

template <class P, bool kInv>
HWY_INLINE void butterfly4(typename P::CV a, typename P::CV b, typename P::CV c, typename P::CV d,
                           typename P::CV& y0, typename P::CV& y1, typename P::CV& y2,
                           typename P::CV& y3) {
  const auto t0 = P::add(a, c), t1 = P::sub(a, c);
  const auto t2 = P::add(b, d), t3 = P::template rot<kInv>(P::sub(b, d));
  y0 = P::add(t0, t2);
  y1 = P::add(t1, t3);
  y2 = P::sub(t0, t2);
  y3 = P::sub(t1, t3);
}

// Twiddles of the first radix-4 pass on the outputs 1..3 of the butterflies
// p..p+K-1: w1 from the table, w2 = w1^2 and w3 = w1 w2 formed in registers.
template <class P, bool kInv, class T>
HWY_INLINE void firstTwiddles4(typename P::CV& y1, typename P::CV& y2, typename P::CV& y3,
                               const T* tw, size_t p, size_t m) {
  const auto w1 = P::template twDup<kInv>(tw + 2 * p, tw + 2 * m + 2 * p);
  const auto w2 = P::twSquare(w1);
  y1 = P::template mul<kInv>(y1, w1);
  y2 = P::template mul<kInv>(y2, w2);
  y3 = P::template mul<kInv>(y3, P::twMul(w1, w2));
}

// First pass (s = 1), vectorised over p; m is a multiple of P::K.
template <class P, bool kInv, class T>
HWY_INLINE void passFirst(typename P::Buf x, typename P::Buf y, size_t m, const T* tw) {
  for (size_t p = 0; p < m; p += P::K) {
    typename P::CV y0, y1, y2, y3;
    butterfly4<P, kInv>(P::load(x, p), P::load(x, p + m), P::load(x, p + 2 * m),
                        P::load(x, p + 3 * m), y0, y1, y2, y3);
    firstTwiddles4<P, kInv>(y1, y2, y3, tw, p, m);
    P::storeT4(y, 4 * p, y0, y1, y2, y3);
  }
}

// Stores a pass result; with kScaled multiplied by c first (one rounding of
// the final value, as a separate scaling pass over the output would do).
template <class P, bool kScaled, class T>
HWY_INLINE void storeOut(typename P::Buf y, size_t i, typename P::CV v, T c) {
  if constexpr (kScaled) P::store(y, i, P::scale(v, c));
  else P::store(y, i, v);
}

// A later radix-4 pass on a subset of the stride classes with separate
// input and output strides: for p < m and q < Q (a multiple of P::K) it reads
// x[q + sIn*(p + k*m)] and writes y[q + sOut*(4p + k)], each butterfly formed
// as in passStrided (which is sIn = sOut = Q = s). Blocked schedules run the
// classes q of a pass a few at a time in a compact copy this way. kScaled:
// the results are multiplied by c as they are stored (the last pass of a
// scaled transform).
template <class P, bool kInv, bool kScaled = false, class T>
HWY_INLINE void passStridedGen(typename P::Buf x, typename P::Buf y, size_t sIn, size_t sOut,
                               size_t Q, size_t m, const T* tw, T c = T(1)) {
  const size_t sm = sIn * m;
  {  // p = 0: every twiddle is 1
    for (size_t q = 0; q < Q; q += P::K) {
      typename P::CV y0, y1, y2, y3;
      butterfly4<P, kInv>(P::load(x, q), P::load(x, q + sm), P::load(x, q + 2 * sm),
                          P::load(x, q + 3 * sm), y0, y1, y2, y3);
      storeOut<P, kScaled>(y, q, y0, c);
      storeOut<P, kScaled>(y, q + sOut, y1, c);
      storeOut<P, kScaled>(y, q + 2 * sOut, y2, c);
      storeOut<P, kScaled>(y, q + 3 * sOut, y3, c);
    }
  }
  for (size_t p = 1; p < m; ++p) {
    const auto w1 = P::template twBroadcast<kInv>(tw + 6 * p);
    const auto w2 = P::template twBroadcast<kInv>(tw + 6 * p + 2);
    const auto w3 = P::template twBroadcast<kInv>(tw + 6 * p + 4);
    const size_t in = sIn * p, out = 4 * sOut * p;
    for (size_t q = 0; q < Q; q += P::K) {
      typename P::CV y0, y1, y2, y3;
      butterfly4<P, kInv>(P::load(x, in + q), P::load(x, in + q + sm),
                          P::load(x, in + q + 2 * sm), P::load(x, in + q + 3 * sm), y0, y1, y2,
                          y3);
      storeOut<P, kScaled>(y, out + q, y0, c);
      storeOut<P, kScaled>(y, out + q + sOut, P::template mul<kInv>(y1, w1), c);
      storeOut<P, kScaled>(y, out + q + 2 * sOut, P::template mul<kInv>(y2, w2), c);
      storeOut<P, kScaled>(y, out + q + 3 * sOut, P::template mul<kInv>(y3, w3), c);
    }
  }
}

// Later passes, vectorised over q; s is a multiple of P::K; kScaled as for
// passStridedGen.
template <class P, bool kInv, bool kScaled = false, class T>
HWY_INLINE void passStrided(typename P::Buf x, typename P::Buf y, size_t s, size_t m,
                              const T* tw, T c = T(1)) {
  passStridedGen<P, kInv, kScaled>(x, y, s, s, s, m, tw, c);
}

// Radix-2 pass over the last bit (n = 2); s is a multiple of P::K.
template <class P>
HWY_INLINE void passRadix2(typename P::Buf x, typename P::Buf y, size_t s) {
  for (size_t q = 0; q < s; q += P::K) {
    const auto a = P::load(x, q), b = P::load(x, q + s);
    P::store(y, q, P::add(a, b));
    P::store(y, q + s, P::sub(a, b));
  }
}

// Radix-8 butterfly in place on a[0..7]: output k in a[k].
template <class P, bool kInv, class T>
HWY_INLINE void butterfly8(typename P::CV* a) {
  constexpr T kHalfSqrt2 = T(0.70710678118654752440084436210485);
  typename P::CV u[4], v[4];
  for (int k = 0; k < 4; ++k) {
    u[k] = P::add(a[k], a[k + 4]);
    v[k] = P::sub(a[k], a[k + 4]);
  }
  // v_k times exp(-+2*pi*i*k/8)
  {
    const auto r1 = P::template rot<kInv>(v[1]);
    v[1] = P::scale(P::add(v[1], r1), kHalfSqrt2);
    v[2] = P::template rot<kInv>(v[2]);
    const auto r3 = P::template rot<kInv>(v[3]);
    v[3] = P::scale(P::sub(r3, v[3]), kHalfSqrt2);
  }
  butterfly4<P, kInv>(u[0], u[1], u[2], u[3], a[0], a[2], a[4], a[6]);
  butterfly4<P, kInv>(v[0], v[1], v[2], v[3], a[1], a[3], a[5], a[7]);
}

// Twiddles of the first radix-8 pass on a[1..7]: w1 and w3 from the table,
// the other powers formed in registers.
template <class P, bool kInv, class T>
HWY_INLINE void firstTwiddles8(typename P::CV* a, const T* tw, size_t p, size_t m) {
  const auto w1 = P::template twDup<kInv>(tw + 2 * p, tw + 2 * m + 2 * p);
  const auto w3 = P::template twDup<kInv>(tw + 4 * m + 2 * p, tw + 6 * m + 2 * p);
  const auto w2 = P::twSquare(w1), w4 = P::twMul(w1, w3);
  a[1] = P::template mul<kInv>(a[1], w1);
  a[2] = P::template mul<kInv>(a[2], w2);
  a[3] = P::template mul<kInv>(a[3], w3);
  a[4] = P::template mul<kInv>(a[4], w4);
  a[5] = P::template mul<kInv>(a[5], P::twMul(w2, w3));
  a[6] = P::template mul<kInv>(a[6], P::twSquare(w3));
  a[7] = P::template mul<kInv>(a[7], P::twMul(w3, w4));
}

// Radix-8 first pass (s = 1), vectorised over p; m is a multiple of P::K.
template <class P, bool kInv, class T>
HWY_INLINE void passFirst8(typename P::Buf x, typename P::Buf y, size_t m, const T* tw) {
  for (size_t p = 0; p < m; p += P::K) {
    typename P::CV a[8];
    for (int k = 0; k < 8; ++k) a[k] = P::load(x, p + k * m);
    butterfly8<P, kInv, T>(a);
    firstTwiddles8<P, kInv>(a, tw, p, m);
    P::storeT8(y, 8 * p, a);
  }
}

// passFirst8 with the table of buildFirstPass8 for the policy.
template <class P, bool kInv, class T>
HWY_INLINE void passFirst8Read(typename P::Buf x, typename P::Buf y, size_t m, const T* full) {
  using D = hn::DFromV<typename P::V>;
  constexpr size_t K = P::K;
  constexpr size_t kDup = std::is_same_v<typename P::Buf, IBuf<T>> ? 2 : 1;
  for (size_t p = 0; p < m; p += K) {
    typename P::CV a[8];
    for (int k = 0; k < 8; ++k) a[k] = P::load(x, p + k * m);
    butterfly8<P, kInv, T>(a);
    const T* block = full + 14 * kDup * p;
    for (int j = 1; j < 8; ++j) {
      const T* run = block + 2 * kDup * K * (j - 1);
      const typename P::Tw w{hn::LoadU(D(), run), hn::LoadU(D(), run + kDup * K)};
      a[j] = P::template mul<kInv>(a[j], w);
    }
    P::storeT8(y, 8 * p, a);
  }
}

// The radix-8 form of passStridedGen: reads x[q + sIn*(p + k*m)], writes
// y[q + sOut*(8p + k)] for q < Q, as passStrided8 forms them; kScaled as for
// passStridedGen.
template <class P, bool kInv, bool kScaled = false, class T>
HWY_INLINE void passStrided8Gen(typename P::Buf x, typename P::Buf y, size_t sIn, size_t sOut,
                                size_t Q, size_t m, const T* tw, T c = T(1)) {
  const size_t sm = sIn * m;
  for (size_t p = 0; p < m; ++p) {
    const size_t in = sIn * p, out = 8 * sOut * p;
    const T* w = tw + 14 * p;
    for (size_t q = 0; q < Q; q += P::K) {
      typename P::CV a[8];
      for (int k = 0; k < 8; ++k) a[k] = P::load(x, in + q + k * sm);
      butterfly8<P, kInv, T>(a);
      storeOut<P, kScaled>(y, out + q, a[0], c);
      if (p == 0) {
        for (int k = 1; k < 8; ++k) storeOut<P, kScaled>(y, out + q + k * sOut, a[k], c);
      } else {
        for (int k = 1; k < 8; ++k)
          storeOut<P, kScaled>(
              y, out + q + k * sOut,
              P::template mul<kInv>(a[k], P::template twBroadcast<kInv>(w + 2 * (k - 1))), c);
      }
    }
  }
}

// Later radix-8 passes, vectorised over q; s is a multiple of P::K; kScaled
// as for passStridedGen.
template <class P, bool kInv, bool kScaled = false, class T>
HWY_INLINE void passStrided8(typename P::Buf x, typename P::Buf y, size_t s, size_t m,
                             const T* tw, T c = T(1)) {
  passStrided8Gen<P, kInv, kScaled>(x, y, s, s, s, m, tw, c);
}

// Policies per layout: first pass, strided passes with small stride, strided
// passes with large stride (at least PWide::K).
template <class T, class Buf>
struct Policies;
template <class T>
struct Policies<T, IBuf<T>> {
  using First = IlvPolicy<VecTag<T>>;
  using Narrow = First;
  using Wide = First;
};
template <class T>
struct Policies<T, SBuf<T>> {
  using First = SplitPolicy<hn::CappedTag<T, 4>>;
  using Narrow = First;
  using Wide = SplitPolicy<VecTag<T>>;
};

// Split data with the first pass on whole vectors too (8 lanes in single
// precision): the same operations lane for lane, so the same bits.
template <class T>
struct FullWidthPolicies {
  using First = SplitPolicy<VecTag<T>>;
  using Narrow = SplitPolicy<hn::CappedTag<T, 4>>;
  using Wide = First;
};

// dst[i] *= c for i < n, one value at a time (orders whose last pass is the
// first one, which stores through its transpose).
template <class T, class Buf>
inline void scaleAfter(Buf dst, size_t n, T c) {
  using S = ScalarPolicy<T, Buf>;
  for (size_t i = 0; i < n; ++i) S::store(dst, i, S::scale(S::load(dst, i), c));
}

// Where the passes start when src is dst or work and the first pass would
// write src: a copy of src in the other buffer.
template <class T, class Buf>
inline Buf startOf(Buf src, Buf dst, Buf work, size_t n, int alternating) {
  const bool firstToWork = alternating >= 1 && !(alternating & 1);
  if (sameBuf(src, dst) && (alternating & 1)) {
    copyBuf(work, src, n);
    return work;
  }
  if (sameBuf(src, work) && firstToWork) {
    copyBuf(dst, src, n);
    return dst;
  }
  return src;
}

// Unnormalised FFT of 2^order points from src to dst. src may equal dst or
// work (a caller that builds its input in the work buffer saves the copy the
// in-place schedule makes wherever the first pass writes dst); otherwise work
// holds 2^order complex values and may not overlap src or dst; tw is the
// core table of the order (twiddle.h). The passes alternate between dst and
// work so that the last ends in dst; with kLastInPlace the last pass (one
// butterfly per stride class, reading and writing the same elements) runs in
// place on dst and the ones before it end there, so that no pass reads one
// buffer at the offsets it writes in the other (buffers a multiple of 4 KiB
// apart make every such load wait for the store before it). The arithmetic
// is the same either way. kScaled: every result is multiplied by c as the
// last pass stores it.
template <class T, class Buf, bool kInv, bool kLastInPlace = false, bool kScaled = false>
HWY_INLINE void stockham(Buf src, Buf dst, Buf work, int order, const T* tw, T c = T(1)) {
  const size_t N = size_t(1) << order;
  using S = ScalarPolicy<T, Buf>;
  if (order <= 1) {
    if (order == 0) S::store(dst, 0, S::load(src, 0));
    else passRadix2<S>(src, dst, 1);
    if constexpr (kScaled) scaleAfter(dst, N, c);
    return;
  }
  const int passes = passCount(order);
  const int alternating = kLastInPlace ? passes - 1 : passes;
  Buf a = startOf<T>(src, dst, work, N, alternating);
  using Pol = Policies<T, Buf>;
  const size_t firstM = N / passRadix(order, 0);
  const bool vec = firstM % Pol::First::K == 0;
  size_t n = N, s = 1;
  for (int k = 1; k <= passes; ++k) {
    const bool r8 = passRadix(order, k - 1) == 8;
    const size_t m = n / (r8 ? 8 : 4);
    const Buf out = k > alternating ? dst : ((alternating - k) & 1) ? work : dst;
    const bool scaleHere = kScaled && k == passes && s > 1;
    if (!vec) {
      if (s == 1) r8 ? passFirst8<S, kInv>(a, out, m, tw) : passFirst<S, kInv>(a, out, m, tw);
      else if (scaleHere)
        r8 ? passStrided8<S, kInv, kScaled>(a, out, s, m, tw, c)
           : passStrided<S, kInv, kScaled>(a, out, s, m, tw, c);
      else r8 ? passStrided8<S, kInv>(a, out, s, m, tw) : passStrided<S, kInv>(a, out, s, m, tw);
    } else if (s == 1) {
      if (r8) passFirst8<typename Pol::First, kInv>(a, out, m, tw);
      else passFirst<typename Pol::First, kInv>(a, out, m, tw);
    } else if (s < Pol::Wide::K) {
      using W = typename Pol::Narrow;
      if (scaleHere)
        r8 ? passStrided8<W, kInv, kScaled>(a, out, s, m, tw, c)
           : passStrided<W, kInv, kScaled>(a, out, s, m, tw, c);
      else r8 ? passStrided8<W, kInv>(a, out, s, m, tw) : passStrided<W, kInv>(a, out, s, m, tw);
    } else {
      using W = typename Pol::Wide;
      if (scaleHere)
        r8 ? passStrided8<W, kInv, kScaled>(a, out, s, m, tw, c)
           : passStrided<W, kInv, kScaled>(a, out, s, m, tw, c);
      else r8 ? passStrided8<W, kInv>(a, out, s, m, tw) : passStrided<W, kInv>(a, out, s, m, tw);
    }
    if (kScaled && k == passes && s == 1) scaleAfter(dst, N, c);
    tw += s == 1 ? firstPassValues(r8 ? 8 : 4, m) : laterPassValues(r8 ? 8 : 4, m);
    a = out;
    n = m;
    s *= r8 ? 8 : 4;
  }
}

// stockham<T, Buf, kInv, true> at a fixed order: the same passes and buffer
// schedule with every stride and count a constant, so that each pass
// addresses its eight (or four) streams from one base register instead of
// keeping a register (or a stack slot) per stream.
template <class T, class Buf, bool kInv, int kOrder, int kPass, size_t kN, size_t kS,
          class Pol = Policies<T, Buf>, bool kScaled = false>
HWY_INLINE void stockhamFixedPasses(Buf a, Buf dst, Buf work, const T* tw, const T* full,
                                    T c = T(1)) {
  constexpr int passes = passCount(kOrder);
  constexpr int alternating = passes - 1;
  constexpr int k = kPass + 1;
  constexpr bool r8 = passRadix(kOrder, kPass) == 8;
  constexpr size_t m = kN / (r8 ? 8 : 4);
  static_assert((size_t(1) << kOrder) / passRadix(kOrder, 0) % Pol::First::K == 0,
                "the first pass runs on whole vectors");
  static_assert(!kScaled || passes > 1, "the scaled pass is a later pass");
  constexpr bool kScaleHere = kScaled && k == passes;
  const Buf out = k > alternating ? dst : ((alternating - k) & 1) ? work : dst;
  if constexpr (kS == 1) {
    if constexpr (r8) {
      if (full) passFirst8Read<typename Pol::First, kInv>(a, out, m, full);
      else passFirst8<typename Pol::First, kInv>(a, out, m, tw);
    } else {
      passFirst<typename Pol::First, kInv>(a, out, m, tw);
    }
  } else {
    using W = std::conditional_t<(kS < Pol::Wide::K), typename Pol::Narrow, typename Pol::Wide>;
    if constexpr (r8) passStrided8<W, kInv, kScaleHere>(a, out, kS, m, tw, c);
    else passStrided<W, kInv, kScaleHere>(a, out, kS, m, tw, c);
  }
  if constexpr (k < passes) {
    constexpr size_t used = kS == 1 ? firstPassValues(r8 ? 8 : 4, m) : laterPassValues(r8 ? 8 : 4, m);
    stockhamFixedPasses<T, Buf, kInv, kOrder, kPass + 1, m, kS*(r8 ? 8 : 4), Pol, kScaled>(
        out, dst, work, tw + used, nullptr, c);
  }
}
// Pol: the policies per pass kind (Policies<T, Buf> or FullWidthPolicies).
// full: null, or when the first pass is radix 8 the buildFirstPass8 table of
// tw's first pass for Pol::First. src may equal dst or work, and kScaled
// multiplies the results by c, as for stockham.
template <class T, class Buf, bool kInv, int kOrder, class Pol = Policies<T, Buf>,
          bool kScaled = false>
HWY_INLINE void stockhamFixed(Buf src, Buf dst, Buf work, const T* tw,
                              const T* full = nullptr, T c = T(1)) {
  constexpr int passes = passCount(kOrder);
  const Buf a = startOf<T>(src, dst, work, size_t(1) << kOrder, passes - 1);
  stockhamFixedPasses<T, Buf, kInv, kOrder, 0, size_t(1) << kOrder, 1, Pol, kScaled>(
      a, dst, work, tw, full, c);
}

}  // namespace ovk::fft

#endif  // OVK_SIGNAL_TRANSFORM_CORE_STOCKHAM_H
