// Factor stages of the real prime-factor DFT: the dedicated radices with
// their built-in constants and twiddle layouts, the generic radix with the
// plan's direct table.
#include "signal/transform/dft_real/stages.h"

#include <hwy/highway.h>

#include "signal/transform/dft_small/real_pair.h"
#include "signal/transform/dft_small/real_factor.h"

namespace ovk {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Vector columns of the radix-3 and radix-5 stages: W = lanes / 2 complex
// columns per vector, vectors start at multiples of W (W divides the G
// columns of a twiddle row, so one unaligned load fetches a vector's
// twiddles of one p). Lanes outside columns 1..h load as zero and are not
// stored; column 0 is computed in scalar arithmetic. The conjugated
// frequencies q*m - j run downwards: those vectors are read or written with
// their complex lanes reversed.
template <class T, int R, bool kInv>
struct VecColumns {
  using D = hn::ScalableTag<T>;
  using V = hn::Vec<D>;
  using M = hn::Mask<D>;
  // Number of pairs (k, R - k) that the butterflies fold together: 1 for radix 3 and 2 for radix
  // 5.
  static constexpr int H = (R - 1) / 2;

  // Multiplies interleaved complex lanes by w, or by its conjugate. t holds (im * wi, re * wi),
  // and the choice of negated lanes decides which product is formed. For a = 1 + 2i and w = 3 + 4i
  // the plain result is -5 + 10i and the conjugated one 11 + 2i.
  static V cmul(D d, V a, V w, bool conj) {
    const V t = hn::Mul(hn::Reverse2(d, a), hn::DupOdd(w));
    return hn::MulAdd(a, hn::DupEven(w), conj ? hn::OddEven(hn::Neg(t), t) : hn::OddEven(t, hn::Neg(t)));
  }
  // Reverses the order of the complex values but keeps each as (re, im): r0 i0 r1 i1 becomes r1 i1
  // r0 i0.
  static V revPairs(D d, V v) { return hn::Reverse2(d, hn::Reverse(d, v)); }
  // times -i: (im, -re); times +i: (-im, re)
  static V timesMinusI(D d, V v) {
    const V s = hn::Reverse2(d, v);
    return hn::OddEven(hn::Neg(s), s);
  }
  static V conjV(V v) { return hn::OddEven(hn::Neg(v), v); }

  // Works on one block of R * m reals, m odd. A packed half spectrum holds its real term at index
  // 0 and column j at 2j - 1 and 2j, which explains the - 1 in the addresses below.
  static void run(const T* src, T* dst, int m, const Cplx<T>* tw) {
    const D d;
    const int L = int(hn::Lanes(d)), W = L / 2, h = (m - 1) / 2;
    constexpr int G = kTwRowCols<T>;
    const dft::FixedRoots<T, R> rt;
    for (int j0 = 0; j0 <= h; j0 += W) {
      // Active lanes are lo to hi - 1. With W = 4 and h = 5 the first vector uses lanes 2 to 7 for
      // columns 1 to 3, and the second lanes 0 to 3 for columns 4 and 5. For m = 1 the range is
      // empty and nothing is stored.
      const int lo = j0 == 0 ? 2 : 0, hi = 2 * (h - j0 + 1 < W ? h - j0 + 1 : W);
      const bool full = lo == 0 && hi == L;
      const M up = hn::AndNot(hn::FirstN(d, lo), hn::FirstN(d, hi));
      // The mirror image of up, for vectors whose complex lanes run backwards: lanes 0 to 3 of 8
      // become lanes 4 to 7.
      const M down = hn::AndNot(hn::FirstN(d, L - hi), hn::FirstN(d, L - lo));
      const auto load = [&](const T* p, const M& mk) {
        return full ? hn::LoadU(d, p) : hn::MaskedLoad(mk, d, p);
      };
      const auto store = [&](V v, T* p, const M& mk) {
        if (full)
          hn::StoreU(v, d, p);
        else
          hn::BlendedStore(v, mk, d, p);
      };
      // Each group of G columns holds R - 1 rows, one per p from 1. If G were 4, radix 3 at j0 = 4
      // would start at entry 8, with its p = 2 row at entry 12.
      const Cplx<T>* twg = tw + (R - 1) * G * (j0 / G) + j0 % G;
      const auto twid = [&](int p) {
        // This load is not masked, so the table must hold full rows of G columns even where the
        // last columns are unused.
        return hn::LoadU(d, reinterpret_cast<const T*>(twg + (p - 1) * G));
      };
      V a[H + 1], b[H + 1];
      if constexpr (!kInv) {
        // Forward: input k is twiddled first, then k and R - k are folded into a sum and a
        // difference, so that each pair of outputs shares one C and one S. Input 0 has no twiddle.
        const V z0 = load(src + 2 * j0 - 1, up);
        V x = z0;
        for (int k = 1; k <= H; ++k) {
          const V zk = cmul(d, load(src + int64_t(k) * m + 2 * j0 - 1, up), twid(k), false);
          const V zr = cmul(d, load(src + int64_t(R - k) * m + 2 * j0 - 1, up), twid(R - k), false);
          a[k] = hn::Add(zk, zr);
          b[k] = hn::Sub(zk, zr);
          x = hn::Add(x, a[k]);
        }
        store(x, dst + 2 * j0 - 1, up);
        for (int q = 1; q <= H; ++q) {
          V C = z0, S = hn::Zero(d);
          int idx = 0;
          for (int k = 1; k <= H; ++k) {
            idx = dft::stepMod(idx, q, R);
            C = hn::MulAdd(hn::Set(d, rt.c(idx)), a[k], C);
            S = hn::MulAdd(hn::Set(d, rt.s(idx)), b[k], S);
          }
          // iS holds -i times S, so adding it gives C - iS and subtracting it gives C + iS.
          const V iS = timesMinusI(d, S);
          store(hn::Add(C, iS), dst + 2 * (int64_t(q) * m + j0) - 1, up);  // C - iS
          // Output R - q lies in the upper half of a real signal's spectrum, so its conjugate is
          // stored at frequency q * m - j. The address is that of the lowest frequency in the
          // vector: for m = 9, q = 1, j0 = 2 and W = 2 that is 6, at dst[11].
          store(revPairs(d, conjV(hn::Sub(C, iS))), dst + 2 * (int64_t(q) * m - j0 - W + 1) - 1,
                down);  // conj(C + iS), downwards
        }
      } else {
        // Inverse: the forward steps in reverse order. Input R - k is rebuilt as the conjugate of
        // frequency k * m - j, and the conjugated twiddles are applied after the butterfly. The
        // sums are not scaled.
        const V v0 = load(src + 2 * j0 - 1, up);
        V u0 = v0;
        for (int k = 1; k <= H; ++k) {
          const V vk = load(src + 2 * (int64_t(k) * m + j0) - 1, up);
          const V vr = conjV(revPairs(d, load(src + 2 * (int64_t(k) * m - j0 - W + 1) - 1, down)));
          a[k] = hn::Add(vk, vr);
          b[k] = hn::Sub(vk, vr);
          u0 = hn::Add(u0, a[k]);
        }
        store(u0, dst + 2 * j0 - 1, up);
        for (int p = 1; p <= H; ++p) {
          V C = v0, S = hn::Zero(d);
          int idx = 0;
          for (int k = 1; k <= H; ++k) {
            idx = dft::stepMod(idx, p, R);
            C = hn::MulAdd(hn::Set(d, rt.c(idx)), a[k], C);
            S = hn::MulAdd(hn::Set(d, rt.s(idx)), b[k], S);
          }
          const V iS = timesMinusI(d, S);
          store(cmul(d, hn::Sub(C, iS), twid(p), true), dst + int64_t(p) * m + 2 * j0 - 1, up);
          store(cmul(d, hn::Add(C, iS), twid(R - p), true), dst + int64_t(R - p) * m + 2 * j0 - 1,
                up);
        }
      }
    }
  }
};

// Twiddle lookup of the dedicated radices: row-grouped for 3 and 5,
// column-major for 7, 11 and 13.
template <class T, int R>
struct DedicatedTw {
  // For radix 3 and 5 the index must match the one in VecColumns::run, since both read the same
  // table. p starts at 1 because p = 0 needs no twiddle: radix 7 with j = 2 and p = 3 reads entry
  // 6 * 2 + 2 = 14.
  const Cplx<T>* tw;
  Cplx<T> operator()(int j, int p) const {
    if constexpr (R == 3 || R == 5) {
      constexpr int G = kTwRowCols<T>;
      return tw[(R - 1) * G * (j / G) + (p - 1) * G + j % G];
    } else {
      return tw[(R - 1) * j + (p - 1)];
    }
  }
};

}  // namespace

// Transforms count consecutive blocks of R * m values. src and dst must not overlap, because
// outputs land on inputs still to be read: for R = 3 and m = 5, frequency 4 goes to dst[7] and
// dst[8], while src[8] belongs to column 2.
template <class T, int R>
void ownsrDftFwd_FactR(const T* src, T* dst, int m, int count, const Cplx<T>* tw) {
  const dft::FixedRoots<T, R> rt;
  const int64_t len = int64_t(R) * m;
  T scratch[2 * (R - 1)];
  constexpr bool kVec = R == 3 || R == 5;
  for (int b = 0; b < count; ++b) {
    dft::factFwd(rt, src + b * len, dst + b * len, m, DedicatedTw<T, R>{tw}, scratch, !kVec);
    // run never stores column 0, so radix 3 and 5 need the factFwd call as well for a complete
    // block.
    if constexpr (kVec) VecColumns<T, R, false>::run(src + b * len, dst + b * len, m, tw);
  }
}

// The inverse counterpart, with the same block layout, twiddle table and split of work between
// scalar and vector code.
template <class T, int R>
void ownsrDftInv_FactR(const T* src, T* dst, int m, int count, const Cplx<T>* tw) {
  const dft::FixedRoots<T, R> rt;
  const int64_t len = int64_t(R) * m;
  T scratch[2 * (R - 1)];
  constexpr bool kVec = R == 3 || R == 5;
  for (int b = 0; b < count; ++b) {
    dft::factInv(rt, src + b * len, dst + b * len, m, DedicatedTw<T, R>{tw}, scratch, !kVec);
    if constexpr (kVec) VecColumns<T, R, true>::run(src + b * len, dst + b * len, m, tw);
  }
}

// Handles one block with a radix known only at run time, so the caller supplies the scratch. W has
// r entries per column, including one for p = 0, unlike the dedicated tables: r = 17, j = 2 and p
// = 3 read entry 37.
template <class T>
void ownsrDftFwd_Fact(const T* src, T* dst, int r, int M, const Cplx<T>* D, const Cplx<T>* W,
                      T* scratch) {
  dft::factFwd(dft::TableRoots<T>{D, r}, src, dst, M,
          [W, r](int j, int p) { return W[int64_t(j) * r + p]; }, scratch);
}

template <class T>
void ownsrDftInv_Fact(const T* src, T* dst, int r, int M, const Cplx<T>* D, const Cplx<T>* W,
                      T* scratch) {
  dft::factInv(dft::TableRoots<T>{D, r}, src, dst, M,
          [W, r](int j, int p) { return W[int64_t(j) * r + p]; }, scratch);
}

// A further dedicated radix needs its own pair of lines here and a twiddle table in one of the two
// layouts DedicatedTw reads.
#define OVK_FACTOR_STAGES(T)                                                                       \
  template void ownsrDftFwd_Fact<T>(const T*, T*, int, int, const Cplx<T>*, const Cplx<T>*, T*); \
  template void ownsrDftInv_Fact<T>(const T*, T*, int, int, const Cplx<T>*, const Cplx<T>*, T*); \
  template void ownsrDftFwd_FactR<T, 3>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftInv_FactR<T, 3>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftFwd_FactR<T, 5>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftInv_FactR<T, 5>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftFwd_FactR<T, 7>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftInv_FactR<T, 7>(const T*, T*, int, int, const Cplx<T>*);                 \
  template void ownsrDftFwd_FactR<T, 11>(const T*, T*, int, int, const Cplx<T>*);                \
  template void ownsrDftInv_FactR<T, 11>(const T*, T*, int, int, const Cplx<T>*);                \
  template void ownsrDftFwd_FactR<T, 13>(const T*, T*, int, int, const Cplx<T>*);                \
  template void ownsrDftInv_FactR<T, 13>(const T*, T*, int, int, const Cplx<T>*);
OVK_FACTOR_STAGES(float)
OVK_FACTOR_STAGES(double)
#undef OVK_FACTOR_STAGES

}  // namespace ovk
