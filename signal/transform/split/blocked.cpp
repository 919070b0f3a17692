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

// cos and sin of 2*pi*n/R, n < R, nearest single-precision values.
constexpr float kCos3[3] = {1.000000000e+00f, -5.000000000e-01f, -5.000000000e-01f};
constexpr float kSin3[3] = {0.000000000e+00f, 8.660254038e-01f, -8.660254038e-01f};
constexpr float kCos5[5] = {1.000000000e+00f, 3.090169944e-01f, -8.090169944e-01f,
                            -8.090169944e-01f, 3.090169944e-01f};
constexpr float kSin5[5] = {0.000000000e+00f, 9.510565163e-01f, 5.877852523e-01f,
                            -5.877852523e-01f, -9.510565163e-01f};
constexpr float kCos7[7] = {1.000000000e+00f,  6.234898019e-01f,  -2.225209340e-01f,
                            -9.009688679e-01f, -9.009688679e-01f, -2.225209340e-01f,
                            6.234898019e-01f};
constexpr float kSin7[7] = {0.000000000e+00f,  7.818314825e-01f,  9.749279122e-01f,
                            4.338837391e-01f,  -4.338837391e-01f, -9.749279122e-01f,
                            -7.818314825e-01f};
constexpr float kCos11[11] = {1.000000000e+00f,  8.412535328e-01f,  4.154150130e-01f,
                              -1.423148383e-01f, -6.548607339e-01f, -9.594929736e-01f,
                              -9.594929736e-01f, -6.548607339e-01f, -1.423148383e-01f,
                              4.154150130e-01f,  8.412535328e-01f};
constexpr float kSin11[11] = {0.000000000e+00f,  5.406408175e-01f,  9.096319954e-01f,
                              9.898214419e-01f,  7.557495744e-01f,  2.817325568e-01f,
                              -2.817325568e-01f, -7.557495744e-01f, -9.898214419e-01f,
                              -9.096319954e-01f, -5.406408175e-01f};
constexpr float kCos13[13] = {1.000000000e+00f,  8.854560257e-01f,  5.680647467e-01f,
                              1.205366803e-01f,  -3.546048870e-01f, -7.485107482e-01f,
                              -9.709418174e-01f, -9.709418174e-01f, -7.485107482e-01f,
                              -3.546048870e-01f, 1.205366803e-01f,  5.680647467e-01f,
                              8.854560257e-01f};
constexpr float kSin13[13] = {0.000000000e+00f,  4.647231720e-01f,  8.229838659e-01f,
                              9.927088741e-01f,  9.350162427e-01f,  6.631226582e-01f,
                              2.393156643e-01f,  -2.393156643e-01f, -6.631226582e-01f,
                              -9.350162427e-01f, -9.927088741e-01f, -8.229838659e-01f,
                              -4.647231720e-01f};

struct Roots {
  const float* c;  // cos(2 pi n / R)
  const float* s;  // sin(2 pi n / R)
  int stride;      // floats between entries
};

// R-point DFT down four columns, in place; odd R by the symmetric pairs,
// every product-sum after the first product fused.
// kR = 0: any odd R (runtime).
template <class D, bool kInv, int kR>
HWY_INLINE void columnsDft(int rt, hn::Vec<D>* xr, hn::Vec<D>* xi, const Roots& w) {
  using V = hn::Vec<D>;
  const D d;
  const int R = kR ? kR : rt;
  if constexpr (kR == 2) {
    const V ar = xr[0], ai = xi[0];
    xr[0] = hn::Add(ar, xr[1]), xi[0] = hn::Add(ai, xi[1]);
    xr[1] = hn::Sub(ar, xr[1]), xi[1] = hn::Sub(ai, xi[1]);
  } else if constexpr (kR == 4) {
    const V s0r = hn::Add(xr[0], xr[2]), s0i = hn::Add(xi[0], xi[2]);
    const V d0r = hn::Sub(xr[0], xr[2]), d0i = hn::Sub(xi[0], xi[2]);
    const V s1r = hn::Add(xr[1], xr[3]), s1i = hn::Add(xi[1], xi[3]);
    const V d1r = hn::Sub(xr[1], xr[3]), d1i = hn::Sub(xi[1], xi[3]);
    xr[0] = hn::Add(s0r, s1r), xi[0] = hn::Add(s0i, s1i);
    xr[2] = hn::Sub(s0r, s1r), xi[2] = hn::Sub(s0i, s1i);
    // forward: y1 = d0 - i d1, y3 = d0 + i d1
    const V pr = hn::Add(d0r, d1i), pi = hn::Sub(d0i, d1r);
    const V mr = hn::Sub(d0r, d1i), mi = hn::Add(d0i, d1r);
    xr[kInv ? 3 : 1] = pr, xi[kInv ? 3 : 1] = pi;
    xr[kInv ? 1 : 3] = mr, xi[kInv ? 1 : 3] = mi;
  } else {
    constexpr int kMax = kR ? (kR - 1) / 2 : 74;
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

Roots rootsOf(int R, const void* dir) {
  switch (R) {
    case 3: return {kCos3, kSin3, 1};
    case 5: return {kCos5, kSin5, 1};
    case 7: return {kCos7, kSin7, 1};
    case 11: return {kCos11, kSin11, 1};
    case 13: return {kCos13, kSin13, 1};
    case 2:
    case 4: return {nullptr, nullptr, 1};
    default: break;
  }
  // the direct table holds (cos, -sin): the sine is read negated below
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
template <class D, bool kInv, int kR>
HWY_INLINE void butterfly(int R, hn::Vec<D>* xr, hn::Vec<D>* xi, const Roots& w, bool negSin) {
  if (negSin) {
    columnsDft<D, !kInv, kR>(R, xr, xi, w);
  } else {
    columnsDft<D, kInv, kR>(R, xr, xi, w);
  }
}

// One step of Io<D>::kGroups groups of four columns: loads their R rows,
// twiddles rows 1 .. R-1 and transforms in place in xr, xi.
template <class D, bool kInv, int kR>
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
  butterfly<D, kInv, kR>(R, xr, xi, w, negSin);
}

// What a stage's groups share.
struct Setup {
  int R, m, twStep;
  const float* tw;
  Roots w;
  bool negSin;
  int64_t rowStep;
};
template <int kR>
Setup setupOf(const engine::PrimeFactorStage& s) {
  const int R = kR ? kR : s.radix;
  const Roots w = rootsOf(R, s.directTable);
  return {R, s.columnCount, R <= 13 ? R - 1 : R, static_cast<const float*>(s.twiddleTable), w,
          w.stride == 2, 2 * int64_t(s.columnCount)};
}

// Steps of D over the groups g .. g1 - 1 of one block (or of stage 0, whose
// rows go to the split output when out is given).
template <class D, bool kInv, int kR>
HWY_INLINE int steps(float* blk, const Setup& u, int g, int g1, float* outRe, float* outIm) {
  using L = Io<D>;
  constexpr int kN = kR ? kR : 149;
  hn::Vec<D> xr[kN], xi[kN];
  for (; g + L::kGroups <= g1; g += L::kGroups) {
    float* base = blk + 8 * int64_t(g);
    group<D, kInv, kR>(base, u.rowStep, u.R, u.tw + 8 * int64_t(g) * u.twStep, u.twStep, u.w,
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

template <bool kInv, int kR>
void middleT(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  const Setup u = setupOf<kR>(s);
  const int groups = u.m / 4;
  for (int b = 0; b < count; ++b) {
    float* blk = reinterpret_cast<float*>(blocks + int64_t(b) * u.R * u.m);
    const int g = steps<D8, kInv, kR>(blk, u, 0, groups, nullptr, nullptr);
    steps<D4, kInv, kR>(blk, u, g, groups, nullptr, nullptr);
  }
}

template <bool kInv, int kR>
void lastT(const Complex32f* src, float* dr, float* di, const engine::PrimeFactorStage& s) {
  const Setup u = setupOf<kR>(s);
  const int groups = u.m / 4;
  // stage 0 reads the work buffer only
  auto* blk = const_cast<float*>(reinterpret_cast<const float*>(src));
  const int g = steps<D8, kInv, kR>(blk, u, 0, groups, dr, di);
  steps<D4, kInv, kR>(blk, u, g, groups, dr, di);
}

// Interleaved rows (m not a multiple of 4): four neighbouring columns per
// step, split into real and imaginary vectors on load and joined on store.
template <bool kInv, int kR>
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
  butterfly<D4, kInv, kR>(R, xr, xi, u.w, u.negSin);
}

// The vector columns of one block, in place or (outRe given) into the
// split output.
template <bool kInv, int kR>
void interSteps(float* blk, const Setup& u, float* outRe, float* outIm) {
  const D4 d;
  constexpr int kN = kR ? kR : 149;
  hn::Vec<D4> xr[kN], xi[kN];
  int j0, j1;
  splitVectorColumns(u.R, u.m, j0, j1);
  for (int j = j0; j < j1; j += 4) {
    interleavedStep<kInv, kR>(blk, u, j, xr, xi);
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

template <bool kInv, int kR>
void interMiddleT(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  const Setup u = setupOf<kR>(s);
  for (int b = 0; b < count; ++b)
    interSteps<kInv, kR>(reinterpret_cast<float*>(blocks + int64_t(b) * u.R * u.m), u, nullptr,
                         nullptr);
}

template <bool kInv, int kR>
void interLastT(const Complex32f* src, float* dr, float* di, const engine::PrimeFactorStage& s) {
  // stage 0 reads the work buffer only
  interSteps<kInv, kR>(const_cast<float*>(reinterpret_cast<const float*>(src)), setupOf<kR>(s), dr,
                       di);
}

template <bool kInv>
using InterMiddleFn = void (*)(Complex32f*, const engine::PrimeFactorStage&, int);
template <bool kInv>
using InterLastFn = void (*)(const Complex32f*, float*, float*, const engine::PrimeFactorStage&);
template <bool kInv>
constexpr InterMiddleFn<kInv> kInterMiddle[14] = {
    nullptr, nullptr, nullptr, interMiddleT<kInv, 3>, nullptr, interMiddleT<kInv, 5>, nullptr,
    interMiddleT<kInv, 7>, nullptr, nullptr, nullptr, interMiddleT<kInv, 11>, nullptr,
    interMiddleT<kInv, 13>};
template <bool kInv>
constexpr InterLastFn<kInv> kInterLast[14] = {
    nullptr, nullptr, nullptr, interLastT<kInv, 3>, nullptr, interLastT<kInv, 5>, nullptr,
    interLastT<kInv, 7>, nullptr, nullptr, nullptr, interLastT<kInv, 11>, nullptr,
    interLastT<kInv, 13>};

template <bool kInv>
using MiddleFn = void (*)(Complex32f*, const engine::PrimeFactorStage&, int);
template <bool kInv>
using LastFn = void (*)(const Complex32f*, float*, float*, const engine::PrimeFactorStage&);

// Kernels by radix 0 .. 13 (null: the runtime-radix kernel).
template <bool kInv>
constexpr MiddleFn<kInv> kMiddle[14] = {
    nullptr, nullptr, middleT<kInv, 2>, middleT<kInv, 3>, middleT<kInv, 4>, middleT<kInv, 5>,
    nullptr, middleT<kInv, 7>, nullptr,  nullptr, nullptr, middleT<kInv, 11>, nullptr,
    middleT<kInv, 13>};
template <bool kInv>
constexpr LastFn<kInv> kLast[14] = {
    nullptr, nullptr, lastT<kInv, 2>, lastT<kInv, 3>, lastT<kInv, 4>, lastT<kInv, 5>, nullptr,
    lastT<kInv, 7>, nullptr,  nullptr, nullptr, lastT<kInv, 11>, nullptr, lastT<kInv, 13>};

// Roots w_P^k = exp(-2 pi i k/P), k < P/2, of the power-of-two innermost
// lengths, nearest single-precision values.
template <int P>
struct Pow2Roots {
  float re[P / 2], im[P / 2];
};
// The eight sixteenth-turn roots: cos and -sin of 2 pi k/16 evaluated in
// double at the double angle, rounded to float (cos of the quarter turn is
// the double's 6.1e-17, not zero); P = 8 and 4 take every second and fourth.
constexpr float kRe16[8] = {0x1.0p+0f,   0x1.d906bcp-1f,  0x1.6a09e6p-1f,  0x1.87de2ap-2f,
                            0x1.1a6264p-54f, -0x1.87de2ap-2f, -0x1.6a09e6p-1f, -0x1.d906bcp-1f};
constexpr float kIm16[8] = {-0x0p+0f,        -0x1.87de2ap-2f, -0x1.6a09e6p-1f, -0x1.d906bcp-1f,
                            -0x1.0p+0f,      -0x1.d906bcp-1f, -0x1.6a09e6p-1f, -0x1.87de2ap-2f};
template <int P>
constexpr Pow2Roots<P> makePow2Roots() {
  Pow2Roots<P> r{};
  for (int k = 0; k < P / 2; ++k) {
    r.re[k] = kRe16[k * (16 / P)];
    r.im[k] = kIm16[k * (16 / P)];
  }
  return r;
}
template <int P>
constexpr Pow2Roots<P> kPow2Roots = makePow2Roots<P>();

// P-point transform (P = 4, 8, 16) of the lanes, from x (stride xs) into y:
// even and odd halves, then the butterflies with w_P^k.
template <class D, bool kInv, int P>
HWY_INLINE void pow2Dft(const hn::Vec<D>* xr, const hn::Vec<D>* xi, int xs, hn::Vec<D>* yr,
                        hn::Vec<D>* yi) {
  using V = hn::Vec<D>;
  const D d;
  if constexpr (P == 4) {
    V ar[4], ai[4];
    for (int k = 0; k < 4; ++k) ar[k] = xr[k * xs], ai[k] = xi[k * xs];
    columnsDft<D, kInv, 4>(4, ar, ai, Roots{nullptr, nullptr, 1});
    for (int k = 0; k < 4; ++k) yr[k] = ar[k], yi[k] = ai[k];
  } else {
    constexpr int H = P / 2;
    V er[H], ei[H], orr[H], oi[H];
    pow2Dft<D, kInv, H>(xr, xi, 2 * xs, er, ei);
    pow2Dft<D, kInv, H>(xr + xs, xi + xs, 2 * xs, orr, oi);
    for (int k = 0; k < H; ++k) {
      V tr = orr[k], ti = oi[k];
      if (k > 0) {
        const V wr = hn::Set(d, kPow2Roots<P>.re[k]);
        const V wi = hn::Set(d, kInv ? -kPow2Roots<P>.im[k] : kPow2Roots<P>.im[k]);
        tr = hn::Sub(hn::Mul(orr[k], wr), hn::Mul(oi[k], wi));
        ti = hn::Add(hn::Mul(oi[k], wr), hn::Mul(orr[k], wi));
      }
      yr[k] = hn::Add(er[k], tr), yi[k] = hn::Add(ei[k], ti);
      yr[k + H] = hn::Sub(er[k], tr), yi[k + H] = hn::Sub(ei[k], ti);
    }
  }
}

// Innermost pass of a power-of-two P over count groups of R transforms,
// eight transforms per step: gathered inputs, rows written blocked.
template <bool kInv, int P>
void innerPow2(const float* sr, const float* si, int S, Complex32f* dst, int R, int count,
               const int32_t* index) {
  using V = hn::Vec<D8>;
  const D8 d;
  const hn::RebindToSigned<D8> di;
  const int64_t total = int64_t(count) * R;
  const int64_t span = int64_t(R) * S;
  auto* out = reinterpret_cast<float*>(dst);
  HWY_ALIGN int32_t off[8];
  HWY_ALIGN float tr[P][8], ti[P][8];
  int g = 0, t = 0;
  for (int64_t i0 = 0; i0 < total; i0 += 8) {
    const int lanes = total - i0 < 8 ? int(total - i0) : 8;
    for (int l = 0; l < 8; ++l) {
      off[l] = l < lanes ? index[g] + t * S : 0;
      if (l < lanes && ++t == R) t = 0, ++g;
    }
    const auto ov = hn::Load(di, off);
    V xr[P], xi[P], yr[P], yi[P];
    for (int r = 0; r < P; ++r) {
      xr[r] = hn::GatherIndex(d, sr + r * span, ov);
      xi[r] = hn::GatherIndex(d, si + r * span, ov);
    }
    pow2Dft<D8, kInv, P>(xr, xi, 1, yr, yi);
    for (int q = 0; q < P; ++q) hn::Store(yr[q], d, tr[q]), hn::Store(yi[q], d, ti[q]);
    for (int l = 0; l < lanes; ++l) {
      float* row = out + (i0 + l) * 2 * P;
      for (int q = 0; q < P; ++q) {
        const int c = 8 * (q >> 2) + (q & 3);
        row[c] = tr[q][l];
        row[c + 4] = ti[q][l];
      }
    }
  }
}

}  // namespace

template <bool kInv>
void blockedMiddle(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  const MiddleFn<kInv> f = s.radix < 14 ? kMiddle<kInv>[s.radix] : nullptr;
  (f ? f : middleT<kInv, 0>)(blocks, s, count);
}

template <bool kInv>
void blockedLast(const Complex32f* src, float* dr, float* di, const engine::PrimeFactorStage& s) {
  const LastFn<kInv> f = s.radix < 14 ? kLast<kInv>[s.radix] : nullptr;
  (f ? f : lastT<kInv, 0>)(src, dr, di, s);
}

template <bool kInv>
bool blockedInner(const float* sr, const float* si, int S, Complex32f* dst, int R, int count,
                  const int32_t* index, int P) {
  switch (P) {
    case 4: innerPow2<kInv, 4>(sr, si, S, dst, R, count, index); return true;
    case 8: innerPow2<kInv, 8>(sr, si, S, dst, R, count, index); return true;
    case 16: innerPow2<kInv, 16>(sr, si, S, dst, R, count, index); return true;
    default: return false;
  }
}

template <bool kInv>
void interleavedMiddle(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  const InterMiddleFn<kInv> f = s.radix < 14 ? kInterMiddle<kInv>[s.radix] : nullptr;
  (f ? f : interMiddleT<kInv, 0>)(blocks, s, count);
}
template <bool kInv>
void interleavedLast(const Complex32f* src, float* dr, float* di,
                     const engine::PrimeFactorStage& s) {
  const InterLastFn<kInv> f = s.radix < 14 ? kInterLast<kInv>[s.radix] : nullptr;
  (f ? f : interLastT<kInv, 0>)(src, dr, di, s);
}

template void interleavedMiddle<false>(Complex32f*, const engine::PrimeFactorStage&, int);
template void interleavedMiddle<true>(Complex32f*, const engine::PrimeFactorStage&, int);
template void interleavedLast<false>(const Complex32f*, float*, float*,
                                     const engine::PrimeFactorStage&);
template void interleavedLast<true>(const Complex32f*, float*, float*,
                                    const engine::PrimeFactorStage&);
template bool blockedInner<false>(const float*, const float*, int, Complex32f*, int, int,
                                  const int32_t*, int);
template bool blockedInner<true>(const float*, const float*, int, Complex32f*, int, int,
                                 const int32_t*, int);
template void blockedMiddle<false>(Complex32f*, const engine::PrimeFactorStage&, int);
template void blockedMiddle<true>(Complex32f*, const engine::PrimeFactorStage&, int);
template void blockedLast<false>(const Complex32f*, float*, float*,
                                 const engine::PrimeFactorStage&);
template void blockedLast<true>(const Complex32f*, float*, float*,
                                const engine::PrimeFactorStage&);

}  // namespace ovk::split
