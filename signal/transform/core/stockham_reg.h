// The Stockham passes of stockham.h on a transform held whole in an array of
// vectors indexed by compile-time constants, for the small fixed orders: the
// same butterflies, twiddle products and pass order, so the same bits, with
// no stores and reloads between passes (what does not fit the registers the compiler
// spills, without the loop and address arithmetic of the memory passes).
// Interleaved layout; every pass needs whole vectors, so N/R is a multiple
// of the vector's complex lanes at the first pass.
#ifndef OVK_SIGNAL_TRANSFORM_CORE_STOCKHAM_REG_H
#define OVK_SIGNAL_TRANSFORM_CORE_STOCKHAM_REG_H

#include <hwy/highway.h>

#include <cstddef>

#include "signal/transform/core/stockham.h"
#include "signal/transform/core/twiddle.h"

namespace ovk::fft {

// Vector i (of P::K complex values) of a transform held in registers or in
// memory.
template <class P>
struct RegView {
  typename P::CV* v;
  HWY_INLINE typename P::CV get(size_t i) const { return v[i]; }
  HWY_INLINE void set(size_t i, typename P::CV x) const { v[i] = x; }
};
template <class P>
struct MemView {
  typename P::T* p;
  HWY_INLINE typename P::CV get(size_t i) const { return P::load(IBuf<typename P::T>{p}, i * P::K); }
  HWY_INLINE void set(size_t i, typename P::CV x) const {
    P::store(IBuf<typename P::T>{p}, i * P::K, x);
  }
};

// Vectors g, g + kStep, g + 2 kStep, ... of a view as one view. After a first
// pass of radix R the stride classes gK .. gK + K - 1 (K = P::K) are K
// independent transforms of N/R points, one in each complex lane of the
// vectors g + (R/K) j: the later passes run on each such column of vectors
// in turn, one element per vector.
template <class P, size_t kStep, class X>
struct ColumnView {
  X x;
  size_t g;
  HWY_INLINE typename P::CV get(size_t j) const { return x.get(g + kStep * j); }
  HWY_INLINE void set(size_t j, typename P::CV v) const { x.set(g + kStep * j, v); }
};

// One pass of radix kR, sub-length kN and stride kS from x to y (views);
// tw is the pass's part of the core table; full, when not null, the
// buildFirstPass8 table of a first radix-8 pass. kK: the elements a vector
// of the views holds along the stride, P::K, or 1 on a ColumnView (where
// kS is the stride within the column and may be 1 for a later pass).
template <class P, bool kInv, int kR, size_t kN, size_t kS, size_t kK = P::K, class T, class X,
          class Y>
HWY_INLINE void regPass(X x, Y y, const T* tw, const T* full) {
  using CV = typename P::CV;
  constexpr size_t K = P::K, m = kN / kR;
  if constexpr (kS == 1 && kK == K) {
    static_assert(m % K == 0, "the first pass runs on whole vectors");
#pragma GCC unroll 64
    for (size_t p = 0; p < m; p += K) {
      if constexpr (kR == 4) {
        CV y0, y1, y2, y3;
        butterfly4<P, kInv>(x.get(p / K), x.get((p + m) / K), x.get((p + 2 * m) / K),
                            x.get((p + 3 * m) / K), y0, y1, y2, y3);
        firstTwiddles4<P, kInv>(y1, y2, y3, tw, p, m);
        CV o[4];
        P::transposeT4(y0, y1, y2, y3, o);
        for (int k = 0; k < 4; ++k) y.set(4 * p / K + k, o[k]);
      } else {
        CV a[8];
        for (int k = 0; k < 8; ++k) a[k] = x.get((p + k * m) / K);
        butterfly8<P, kInv, T>(a);
        if (full) {
          using D = hn::DFromV<typename P::V>;
          for (int j = 1; j < 8; ++j) {
            const T* run = full + 28 * p + 4 * K * (j - 1);
            a[j] = P::template mul<kInv>(a[j], typename P::Tw{hn::LoadU(D(), run),
                                                              hn::LoadU(D(), run + 2 * K)});
          }
        } else {
          firstTwiddles8<P, kInv>(a, tw, p, m);
        }
        CV o[8];
        P::transposeT8(a, o);
        for (int k = 0; k < 8; ++k) y.set(8 * p / K + k, o[k]);
      }
    }
  } else {
    static_assert(kS % kK == 0, "later passes run on whole vectors");
    constexpr size_t sm = kS * m;
#pragma GCC unroll 64
    for (size_t p = 0; p < m; ++p) {
#pragma GCC unroll 64
      for (size_t q = 0; q < kS; q += kK) {
        const size_t in = kS * p + q, out = kR * kS * p + q;
        CV a[kR];
        for (int k = 0; k < kR; ++k) a[k] = x.get((in + k * sm) / kK);
        if constexpr (kR == 4) {
          butterfly4<P, kInv>(a[0], a[1], a[2], a[3], a[0], a[1], a[2], a[3]);
        } else {
          butterfly8<P, kInv, T>(a);
        }
        y.set(out / kK, a[0]);
        for (int k = 1; k < kR; ++k) {
          y.set((out + k * kS) / kK,
                p == 0 ? a[k]
                       : P::template mul<kInv>(a[k], P::template twBroadcast<kInv>(
                                                         tw + 2 * (kR - 1) * p + 2 * (k - 1))));
        }
      }
    }
  }
}

// Pass kPass and every later one on column g of kStep (ColumnView): sub-length
// kN, stride kS within the column; the column stays in registers (what does
// not fit them the compiler spills) and the last pass writes it to dst.
template <class P, bool kInv, int kOrder, int kPass, size_t kN, size_t kS, size_t kStep, class T,
          class X>
HWY_INLINE void regColumnPasses(X x, const T* tw, T* dst, size_t g) {
  constexpr int R = passRadix(kOrder, kPass);
  constexpr size_t m = kN / R;
  if constexpr (m > 1) {
    typename P::CV y[kN * kS];
    regPass<P, kInv, R, kN, kS, 1>(x, RegView<P>{y}, tw, static_cast<const T*>(nullptr));
    regColumnPasses<P, kInv, kOrder, kPass + 1, m, kS * R, kStep>(
        RegView<P>{y}, tw + laterPassValues(R, m), dst, g);
  } else {
    regPass<P, kInv, R, kN, kS, 1>(x, ColumnView<P, kStep, MemView<P>>{MemView<P>{dst}, g}, tw,
                                   static_cast<const T*>(nullptr));
  }
}

// Pass kPass of the order and every later one from x to dst. Between passes
// the transform stays in registers when it fits them (16 vectors); else the
// first pass goes to a stack buffer and, when the columns it leaves are 32
// vectors (256 points in double precision), the later passes run column by
// column in registers, or else each pass goes through a stack buffer
// (columns of 16 vectors ran no faster by column, those of 64 slower, from
// the spills).
template <class P, bool kInv, int kOrder, int kPass, size_t kN, size_t kS, class T, class X>
HWY_INLINE void regPasses(X x, const T* tw, T* dst, const T* full) {
  constexpr int R = passRadix(kOrder, kPass);
  constexpr size_t m = kN / R, V = (size_t(1) << kOrder) / P::K;
  if constexpr (m > 1) {
    constexpr size_t used = kS == 1 ? firstPassValues(R, m) : laterPassValues(R, m);
    if constexpr (V > 16 && kS == 1 && m > 16 && m <= 32) {
      alignas(64) T y[2 * V * P::K];
      regPass<P, kInv, R, kN, kS>(x, MemView<P>{y}, tw, full);
      constexpr size_t kStep = R / P::K;
      for (size_t g = 0; g < kStep; ++g) {
        regColumnPasses<P, kInv, kOrder, kPass + 1, m, 1, kStep>(
            ColumnView<P, kStep, MemView<P>>{MemView<P>{y}, g}, tw + used, dst, g);
      }
    } else if constexpr (V <= 16) {
      typename P::CV y[V];
      regPass<P, kInv, R, kN, kS>(x, RegView<P>{y}, tw, full);
      regPasses<P, kInv, kOrder, kPass + 1, m, kS * R>(RegView<P>{y}, tw + used, dst,
                                                       static_cast<const T*>(nullptr));
    } else {
      alignas(64) T y[2 * V * P::K];
      regPass<P, kInv, R, kN, kS>(x, MemView<P>{y}, tw, full);
      regPasses<P, kInv, kOrder, kPass + 1, m, kS * R>(MemView<P>{y}, tw + used, dst,
                                                       static_cast<const T*>(nullptr));
    }
  } else if constexpr (V <= 16) {
    typename P::CV y[V];
    regPass<P, kInv, R, kN, kS>(x, RegView<P>{y}, tw, full);
    // The empty asm pins each vector to a register; without it the compiler
    // may copy the array out through the stack in 16-byte pieces.
    for (size_t i = 0; i < V; ++i) {
      asm("" : "+x"(y[i].raw));
      P::store(IBuf<T>{dst}, i * P::K, y[i]);
    }
  } else {
    regPass<P, kInv, R, kN, kS>(x, MemView<P>{dst}, tw, full);
  }
}

// Unnormalised FFT of 2^kOrder points (kOrder >= 2) from src to dst (src may
// equal dst: the first pass reads all of src before the last writes dst),
// bit for bit stockham<T, IBuf<T>, kInv> with the same table. full: null, or
// when the first pass is radix 8 the buildFirstPass8 table of tw's first
// pass.
template <class P, bool kInv, int kOrder, class T>
HWY_INLINE void regStockham(const T* src, T* dst, const T* tw, const T* full = nullptr) {
  constexpr size_t V = (size_t(1) << kOrder) / P::K;
  if constexpr (V <= 16) {
    typename P::CV a[V];
    for (size_t i = 0; i < V; ++i) {
      a[i] = P::load(IBuf<T>{const_cast<T*>(src)}, i * P::K);
      asm("" : "+x"(a[i].raw));
    }
    regPasses<P, kInv, kOrder, 0, size_t(1) << kOrder, 1>(RegView<P>{a}, tw, dst, full);
  } else {
    regPasses<P, kInv, kOrder, 0, size_t(1) << kOrder, 1>(MemView<P>{const_cast<T*>(src)}, tw,
                                                          dst, full);
  }
}

}  // namespace ovk::fft

#endif  // OVK_SIGNAL_TRANSFORM_CORE_STOCKHAM_REG_H
