// Blocked-row stages of the split-format DFT.
#include "signal/transform/split/blocked.h"

#include <hwy/highway.h>

#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/split/split.h"

namespace ovk::split {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using D4 = hn::FixedTag<float, 4>;
using D8 = hn::FixedTag<float, 8>;

// Loads and stores of one group of four columns (D4) or of two neighbouring
// groups (D8: the halves 32 bytes apart in the row, contiguous in the split
// output).
template <class D>
struct Io;
template <>
struct Io<D4> {
  static constexpr int kGroups = 1;
  static hn::Vec<D4> load(const float* p) { return hn::LoadU(D4(), p); }
  static hn::Vec<D4> loadA(const float* p) { return hn::Load(D4(), p); }
  static void store(hn::Vec<D4> v, float* p) { hn::StoreU(v, D4(), p); }
  static void storeOut(hn::Vec<D4> v, float* p) { hn::StoreU(v, D4(), p); }
};
template <>
struct Io<D8> {
  static constexpr int kGroups = 2;
  static hn::Vec<D8> load(const float* p) {
    return hn::Combine(D8(), hn::LoadU(D4(), p + 8), hn::LoadU(D4(), p));
  }
  static hn::Vec<D8> loadA(const float* p) {
    return hn::Combine(D8(), hn::Load(D4(), p + 8), hn::Load(D4(), p));
  }
  static void store(hn::Vec<D8> v, float* p) {
    hn::StoreU(hn::LowerHalf(D4(), v), D4(), p);
    hn::StoreU(hn::UpperHalf(D4(), v), D4(), p + 8);
  }
  static void storeOut(hn::Vec<D8> v, float* p) { hn::StoreU(v, D8(), p); }
};

struct Roots {
  const float* c;  // cos(2 pi n / R)
  const float* s;  // sin(2 pi n / R)
  int stride;      // floats between entries
};

// R-point DFT down four columns, in place; odd R by the symmetric pairs,
// every product-sum after the first product fused.
template <class D, bool kInv>
HWY_INLINE void columnsDft(int rt, hn::Vec<D>* xr, hn::Vec<D>* xi, const Roots& w) {
  using V = hn::Vec<D>;
  const D d;
  const int R = rt;
  {
    constexpr int kMax = 74;
    const int H = (R - 1) / 2;
    V pr[kMax], pi[kMax], dr[kMax], di[kMax];
    const V x0r = xr[0], x0i = xi[0];
    V y0r = x0r, y0i = x0i;
    for (int k = 1; k <= H; ++k) {
      pr[k - 1] = hn::Add(xr[k], xr[R - k]), pi[k - 1] = hn::Add(xi[k], xi[R - k]);
      dr[k - 1] = hn::Sub(xr[k], xr[R - k]), di[k - 1] = hn::Sub(xi[k], xi[R - k]);
      y0r = hn::Add(y0r, pr[k - 1]), y0i = hn::Add(y0i, pi[k - 1]);
    }
    xr[0] = y0r, xi[0] = y0i;
    for (int q = 1; q <= H; ++q) {
      // cosine and sine parts: the k = 1 product, fused steps for the other
      // k, the centre added to the finished cosine sum
      V ar, ai, sr, si;
      int n = 0;
      for (int k = 1; k <= H; ++k) {
        n += q;
        if (n >= R) n -= R;
        const V c = hn::Set(d, w.c[n * w.stride]), s = hn::Set(d, w.s[n * w.stride]);
        if (k == 1) {
          ar = hn::Mul(c, pr[0]), ai = hn::Mul(c, pi[0]);
          sr = hn::Mul(s, dr[0]), si = hn::Mul(s, di[0]);
        } else {
          ar = hn::MulAdd(c, pr[k - 1], ar), ai = hn::MulAdd(c, pi[k - 1], ai);
          sr = hn::MulAdd(s, dr[k - 1], sr), si = hn::MulAdd(s, di[k - 1], si);
        }
      }
      ar = hn::Add(x0r, ar), ai = hn::Add(x0i, ai);
      // forward: y_q = A - i S, y_(R-q) = A + i S
      const V mr = hn::Add(ar, si), mi = hn::Sub(ai, sr);
      const V pr2 = hn::Sub(ar, si), pi2 = hn::Add(ai, sr);
      xr[kInv ? R - q : q] = mr, xi[kInv ? R - q : q] = mi;
      xr[kInv ? q : R - q] = pr2, xi[kInv ? q : R - q] = pi2;
    }
  }
}

// The direct table's roots, (cos, -sin): the sine is read negated below.
Roots rootsOf(const void* dir) {
  const auto* t = static_cast<const float*>(dir);
  return {t, t + 1, 2};
}

// x * w (forward) or x * conj(w) (inverse): per part one product (the one
// with the twiddle's imaginary part) and one fused multiply-add.
template <bool kInv, class V>
HWY_INLINE void twiddle(V a, V b, V wr, V wi, V& re, V& im) {
  if (kInv) {
    re = hn::MulAdd(a, wr, hn::Mul(b, wi));
    im = hn::MulSub(b, wr, hn::Mul(a, wi));
  } else {
    re = hn::MulSub(a, wr, hn::Mul(b, wi));
    im = hn::MulAdd(b, wr, hn::Mul(a, wi));
  }
}

// The column transform; roots read as (cos, -sin) from a direct table turn
// the direction.
template <class D, bool kInv>
HWY_INLINE void butterfly(int R, hn::Vec<D>* xr, hn::Vec<D>* xi, const Roots& w, bool negSin) {
  if (negSin) {
    columnsDft<D, !kInv>(R, xr, xi, w);
  } else {
    columnsDft<D, kInv>(R, xr, xi, w);
  }
}

// One step of Io<D>::kGroups groups of four columns: loads their R rows,
// twiddles rows 1 .. R-1 and transforms in place in xr, xi.
template <class D, bool kInv>
HWY_INLINE void group(const float* base, int64_t rowStep, int R, const float* tw, int twStep,
                      const Roots& w, bool negSin, hn::Vec<D>* xr, hn::Vec<D>* xi) {
  using V = hn::Vec<D>;
  using L = Io<D>;
  // the second group's twiddles follow the first group's
  xr[0] = L::load(base), xi[0] = L::load(base + 4);
  const int skip = twStep == R - 1 ? 1 : 0;
  for (int k = 1; k < R; ++k) {
    const V a = L::load(base + k * rowStep), b = L::load(base + k * rowStep + 4);
    const float* e = tw + (k - skip) * 8;
    V wr, wi;
    if constexpr (L::kGroups == 1) {
      wr = L::loadA(e), wi = L::loadA(e + 4);
    } else {
      const float* e2 = e + 8 * twStep;
      wr = hn::Combine(D(), hn::Load(D4(), e2), hn::Load(D4(), e));
      wi = hn::Combine(D(), hn::Load(D4(), e2 + 4), hn::Load(D4(), e + 4));
    }
    twiddle<kInv>(a, b, wr, wi, xr[k], xi[k]);
  }
  butterfly<D, kInv>(R, xr, xi, w, negSin);
}

// What a stage's groups share.
struct Setup {
  int R, m, twStep;
  const float* tw;
  Roots w;
  bool negSin;
  int64_t rowStep;
};
Setup setupOf(const engine::PrimeFactorStage& s) {
  const int R = s.radix;
  const Roots w = rootsOf(s.directTable);
  return {R, s.columnCount, R <= 13 ? R - 1 : R, static_cast<const float*>(s.twiddleTable), w,
          w.stride == 2, 2 * int64_t(s.columnCount)};
}

// Steps of D over the groups g .. g1 - 1 of one block (or of stage 0, whose
// rows go to the split output when out is given).
template <class D, bool kInv>
HWY_INLINE int steps(float* blk, const Setup& u, int g, int g1, float* outRe, float* outIm) {
  using L = Io<D>;
  constexpr int kN = 149;
  hn::Vec<D> xr[kN], xi[kN];
  for (; g + L::kGroups <= g1; g += L::kGroups) {
    float* base = blk + 8 * int64_t(g);
    group<D, kInv>(base, u.rowStep, u.R, u.tw + 8 * int64_t(g) * u.twStep, u.twStep, u.w,
                       u.negSin, xr, xi);
    for (int q = 0; q < u.R; ++q) {
      if (outRe) {
        L::storeOut(xr[q], outRe + int64_t(q) * u.m + 4 * g);
        L::storeOut(xi[q], outIm + int64_t(q) * u.m + 4 * g);
      } else {
        L::store(xr[q], base + q * u.rowStep);
        L::store(xi[q], base + q * u.rowStep + 4);
      }
    }
  }
  return g;
}

template <bool kInv>
void middleT(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  const Setup u = setupOf(s);
  const int groups = u.m / 4;
  for (int b = 0; b < count; ++b) {
    float* blk = reinterpret_cast<float*>(blocks + int64_t(b) * u.R * u.m);
    const int g = steps<D8, kInv>(blk, u, 0, groups, nullptr, nullptr);
    steps<D4, kInv>(blk, u, g, groups, nullptr, nullptr);
  }
}

template <bool kInv>
void lastT(const Complex32f* src, float* dr, float* di, const engine::PrimeFactorStage& s) {
  const Setup u = setupOf(s);
  const int groups = u.m / 4;
  // stage 0 reads the work buffer only
  auto* blk = const_cast<float*>(reinterpret_cast<const float*>(src));
  const int g = steps<D8, kInv>(blk, u, 0, groups, dr, di);
  steps<D4, kInv>(blk, u, g, groups, dr, di);
}

// Interleaved rows (m not a multiple of 4): four neighbouring columns per
// step, split into real and imaginary vectors on load and joined on store.
template <bool kInv>
HWY_INLINE void interleavedStep(const float* blk, const Setup& u, int j, hn::Vec<D4>* xr,
                                hn::Vec<D4>* xi) {
  using V = hn::Vec<D4>;
  const D4 d;
  const int R = u.R;
  hn::LoadInterleaved2(d, blk + 2 * int64_t(j), xr[0], xi[0]);
  HWY_ALIGN float wre[4], wim[4];
  for (int k = 1; k < R; ++k) {
    V a, b;
    hn::LoadInterleaved2(d, blk + k * u.rowStep + 2 * int64_t(j), a, b);
    V wr, wi;
    if (R <= 13) {
      // pairs (j, j + 1) and (j + 2, j + 3), each w(c), w(c + 1) per row
      const V p0 = hn::LoadU(d, u.tw + splitTwiddleAt(R, u.m, k, j));
      const V p1 = hn::LoadU(d, u.tw + splitTwiddleAt(R, u.m, k, j + 2));
      wr = hn::ConcatEven(d, p1, p0);
      wi = hn::ConcatOdd(d, p1, p0);
    } else {
      for (int l = 0; l < 4; ++l) {
        const int64_t at = splitTwiddleAt(R, u.m, k, j + l);
        wre[l] = u.tw[at], wim[l] = u.tw[at + 1];
      }
      wr = hn::Load(d, wre), wi = hn::Load(d, wim);
    }
    twiddle<kInv>(a, b, wr, wi, xr[k], xi[k]);
  }
  butterfly<D4, kInv>(R, xr, xi, u.w, u.negSin);
}

// The vector columns of one block, in place or (outRe given) into the
// split output.
template <bool kInv>
void interSteps(float* blk, const Setup& u, float* outRe, float* outIm) {
  const D4 d;
  constexpr int kN = 149;
  hn::Vec<D4> xr[kN], xi[kN];
  int j0, j1;
  splitVectorColumns(u.R, u.m, j0, j1);
  for (int j = j0; j < j1; j += 4) {
    interleavedStep<kInv>(blk, u, j, xr, xi);
    for (int q = 0; q < u.R; ++q) {
      if (outRe) {
        hn::StoreU(xr[q], d, outRe + int64_t(q) * u.m + j);
        hn::StoreU(xi[q], d, outIm + int64_t(q) * u.m + j);
      } else {
        hn::StoreInterleaved2(xr[q], xi[q], d, blk + q * u.rowStep + 2 * int64_t(j));
      }
    }
  }
}

template <bool kInv>
void interMiddleT(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  const Setup u = setupOf(s);
  for (int b = 0; b < count; ++b)
    interSteps<kInv>(reinterpret_cast<float*>(blocks + int64_t(b) * u.R * u.m), u, nullptr,
                         nullptr);
}

template <bool kInv>
void interLastT(const Complex32f* src, float* dr, float* di, const engine::PrimeFactorStage& s) {
  // stage 0 reads the work buffer only
  interSteps<kInv>(const_cast<float*>(reinterpret_cast<const float*>(src)), setupOf(s), dr,
                       di);
}

}  // namespace

template <bool kInv>
void blockedMiddle(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  middleT<kInv>(blocks, s, count);
}
template <bool kInv>
void blockedLast(const Complex32f* src, float* dr, float* di, const engine::PrimeFactorStage& s) {
  lastT<kInv>(src, dr, di, s);
}
template <bool kInv>
void interleavedMiddle(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  interMiddleT<kInv>(blocks, s, count);
}
template <bool kInv>
void interleavedLast(const Complex32f* src, float* dr, float* di,
                     const engine::PrimeFactorStage& s) {
  interLastT<kInv>(src, dr, di, s);
}

template void interleavedMiddle<false>(Complex32f*, const engine::PrimeFactorStage&, int);
template void interleavedMiddle<true>(Complex32f*, const engine::PrimeFactorStage&, int);
template void interleavedLast<false>(const Complex32f*, float*, float*,
                                     const engine::PrimeFactorStage&);
template void interleavedLast<true>(const Complex32f*, float*, float*,
                                    const engine::PrimeFactorStage&);
template void blockedMiddle<false>(Complex32f*, const engine::PrimeFactorStage&, int);
template void blockedMiddle<true>(Complex32f*, const engine::PrimeFactorStage&, int);
template void blockedLast<false>(const Complex32f*, float*, float*,
                                 const engine::PrimeFactorStage&);
template void blockedLast<true>(const Complex32f*, float*, float*,
                                const engine::PrimeFactorStage&);

}  // namespace ovk::split
