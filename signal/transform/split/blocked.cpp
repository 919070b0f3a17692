// Blocked-row stages of the split-format DFT.
#include "signal/transform/split/blocked.h"

#include <hwy/highway.h>

#include "signal/transform/engine/dft_tables.h"

namespace ovk::split {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using D = hn::FixedTag<float, 4>;
using V = hn::Vec<D>;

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

// R-point DFT down four columns, in place; odd R by the symmetric pairs.
// kR = 0: any odd R (runtime).
template <bool kInv, int kR>
HWY_INLINE void columnsDft(int rt, V* xr, V* xi, const Roots& w) {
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
      V ar = x0r, ai = x0i, sr = hn::Zero(d), si = hn::Zero(d);
      int n = 0;
      for (int k = 1; k <= H; ++k) {
        n += q;
        if (n >= R) n -= R;
        const V c = hn::Set(d, w.c[n * w.stride]), s = hn::Set(d, w.s[n * w.stride]);
        ar = hn::Add(ar, hn::Mul(c, pr[k - 1])), ai = hn::Add(ai, hn::Mul(c, pi[k - 1]));
        sr = hn::Add(sr, hn::Mul(s, dr[k - 1])), si = hn::Add(si, hn::Mul(s, di[k - 1]));
      }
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

// One group of four columns: loads its R rows, twiddles rows 1 .. R-1 and
// transforms; sink(q, re, im) stores output row q.
template <bool kInv, int kR, class Sink>
HWY_INLINE void group(const float* base, int64_t rowStep, int R, const float* tw, int twStep,
                      const Roots& w, bool negSin, Sink&& sink) {
  const D d;
  constexpr int kN = kR ? kR : 149;
  V xr[kN], xi[kN];
  xr[0] = hn::LoadU(d, base), xi[0] = hn::LoadU(d, base + 4);
  for (int k = 1; k < R; ++k) {
    const V a = hn::LoadU(d, base + k * rowStep), b = hn::LoadU(d, base + k * rowStep + 4);
    const float* e = tw + (k - (twStep == R - 1 ? 1 : 0)) * 8;
    const V wr = hn::Load(d, e), wi = hn::Load(d, e + 4);
    if (kInv) {
      xr[k] = hn::Add(hn::Mul(a, wr), hn::Mul(b, wi));
      xi[k] = hn::Sub(hn::Mul(b, wr), hn::Mul(a, wi));
    } else {
      xr[k] = hn::Sub(hn::Mul(a, wr), hn::Mul(b, wi));
      xi[k] = hn::Add(hn::Mul(b, wr), hn::Mul(a, wi));
    }
  }
  if (negSin) {
    columnsDft<!kInv, kR>(R, xr, xi, w);
  } else {
    columnsDft<kInv, kR>(R, xr, xi, w);
  }
  for (int q = 0; q < R; ++q) sink(q, xr[q], xi[q]);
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

template <bool kInv, int kR>
void middleT(Complex32f* blocks, const engine::PrimeFactorStage& s, int count) {
  const D d;
  const Setup u = setupOf<kR>(s);
  const int R = u.R, m = u.m;
  for (int b = 0; b < count; ++b) {
    float* blk = reinterpret_cast<float*>(blocks + int64_t(b) * R * m);
    for (int g = 0; g < m / 4; ++g) {
      float* base = blk + 8 * int64_t(g);
      group<kInv, kR>(base, u.rowStep, R, u.tw + 8 * int64_t(g) * u.twStep, u.twStep, u.w,
                      u.negSin, [&](int q, V re, V im) {
                        hn::StoreU(re, d, base + q * u.rowStep);
                        hn::StoreU(im, d, base + q * u.rowStep + 4);
                      });
    }
  }
}

template <bool kInv, int kR>
void lastT(const Complex32f* src, float* dr, float* di, const engine::PrimeFactorStage& s) {
  const D d;
  const Setup u = setupOf<kR>(s);
  const int R = u.R, m = u.m;
  const auto* blk = reinterpret_cast<const float*>(src);
  for (int g = 0; g < m / 4; ++g) {
    group<kInv, kR>(blk + 8 * int64_t(g), u.rowStep, R, u.tw + 8 * int64_t(g) * u.twStep,
                    u.twStep, u.w, u.negSin, [&](int q, V re, V im) {
                      hn::StoreU(re, d, dr + int64_t(q) * m + 4 * g);
                      hn::StoreU(im, d, di + int64_t(q) * m + 4 * g);
                    });
  }
}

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

template void blockedMiddle<false>(Complex32f*, const engine::PrimeFactorStage&, int);
template void blockedMiddle<true>(Complex32f*, const engine::PrimeFactorStage&, int);
template void blockedLast<false>(const Complex32f*, float*, float*,
                                 const engine::PrimeFactorStage&);
template void blockedLast<true>(const Complex32f*, float*, float*,
                                const engine::PrimeFactorStage&);

}  // namespace ovk::split
