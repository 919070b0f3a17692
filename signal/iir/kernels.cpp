// IIR block kernels: the matrix of the vector path for AR orders 1 to 8 (eight
// outputs as one matrix-vector product of the block's inputs and the outputs
// before it), the x-parts of AR filters and biquads, and the four-step
// recursions driven by the precomputed tables.
// The inputs x and outputs y are the caller's (any byte address: read and
// written through the element helpers, complex values by their parts in the
// hot loops); the x-parts v, the tables and matrices lie in the aligned record.
#include <algorithm>
#include <cfloat>

#include <hwy/highway.h>

#include "signal/frame/element_at.h"
#include "signal/iir/iir.h"

namespace ovk::iir {
namespace hn = hwy::HWY_NAMESPACE;
namespace {
using D8 = hn::FixedTag<float, 8>;
using D4 = hn::FixedTag<float, 4>;

// Eight outputs per block from rows 0..N+7 (inputs x[T-N..T+7]) and rows
// N+8..2N+7 (outputs y[T-N..T-1]); row r goes to chain r mod C, each chain
// fused in increasing row order from a plain product.
template <int N, bool kFull>
HWY_INLINE hn::Vec<D8> blockN(const float* xb, const float* yp, int64_t l, const float* m) {
  constexpr int kRows = 2 * N + 8, kChains = (N == 1 || N == 4) ? 2 : 4;
  const D8 d;
  hn::Vec<D8> c[kChains];
#pragma GCC unroll 32
  for (int r = 0; r < kRows; ++r) {
    float in;
    if (r < N + 8) in = (kFull || r < N + l) ? loadAt(xb, r) : 0.0f;
    else in = loadAt(yp, r - N - 8);
    const auto row = hn::Load(d, m + 8 * r);
    if (r < kChains) c[r] = hn::Mul(hn::Set(d, in), row);
    else c[r % kChains] = hn::MulAdd(hn::Set(d, in), row, c[r % kChains]);
  }
  if constexpr (kChains == 2) return hn::Add(c[0], c[1]);
  else return hn::Add(hn::Add(c[0], c[1]), hn::Add(c[2], c[3]));
}

template <int N>
void applyN(const float* x, const float* yPrev, float* yOut, int64_t len, const float* m) {
  const D8 d;
  int64_t b = 0;
  for (; b + 8 <= len; b += 8)
    hn::StoreU(blockN<N, true>(x + b, b == 0 ? yPrev : yOut + b - N, 8, m), d, yOut + b);
  if (b < len) {
    const int64_t l = len - b;
    alignas(32) float tmp[8];
    hn::Store(blockN<N, false>(x + b, b == 0 ? yPrev : yOut + b - N, l, m), d, tmp);
    for (int64_t i = 0; i < l; ++i) storeAt(yOut, b + i, tmp[i]);
  }
}

using ApplyFn = void (*)(const float*, const float*, float*, int64_t, const float*);
constexpr ApplyFn kApply[8] = {applyN<1>, applyN<2>, applyN<3>, applyN<4>,
                               applyN<5>, applyN<6>, applyN<7>, applyN<8>};

}  // namespace

void buildArMatrix(int n, const float* t, float* yTaps) {
  double* md = reinterpret_cast<double*>(align64f(yTaps));
  const int rows = 2 * n + 8;
  auto M = [&](int r, int c) -> double& { return md[8 * r + c]; };
  for (int i = 0; i < rows * 8; ++i) md[i] = 0.0;
  double a[9] = {0};
  for (int k = 1; k <= n; ++k) a[k] = -static_cast<double>(t[n + k]);
  for (int c = 0; c < 8; ++c)
    for (int i = 0; i <= n; ++i) M(c + i, c) = static_cast<double>(t[n - i]);
  for (int c = 0; c < n; ++c)
    for (int m = c; m < n; ++m) M(n + 8 + m, c) = a[n - m + c];
  for (int c = 1; c < 8; ++c)
    for (int r = 0; r < rows; ++r) {
      double acc = M(r, c);
      for (int k = 1; k <= std::min(c, n); ++k) acc = acc + a[k] * M(r, c - k);
      M(r, c) = acc;
    }
  float* mf = reinterpret_cast<float*>(md);
  for (int i = 0; i < rows * 8; ++i) {
    const double v = md[i];
    mf[i] = static_cast<float>(v > FLT_MAX ? FLT_MAX : v < -FLT_MAX ? -FLT_MAX : v);
  }
}

void applyArMatrix(const float* x, const float* yPrev, float* yOut, int64_t len, int n, const float* matrix) {
  if (n >= 1 && n <= 8 && len > 0) kApply[n - 1](x, yPrev, yOut, len, matrix);
}

// v[k] = sum over i = N..0 of b_i * x[k + N - i], products rounded, added from
// zero with the oldest input first.
void xPartAr(const float* x, float* v, int64_t count, const float* t, int n) {
  const D8 d;
  int64_t k = 0;
  for (; k + 8 <= count; k += 8) {
    auto acc = hn::Zero(d);
    for (int i = n; i >= 0; --i) acc = hn::Add(acc, hn::Mul(hn::Set(d, t[i]), hn::LoadU(d, x + k + n - i)));
    hn::StoreU(acc, d, v + k);
  }
  for (; k < count; ++k) {
    float acc = 0.0f;
    for (int i = n; i >= 0; --i) acc = acc + t[i] * loadAt(x, k + n - i);
    v[k] = acc;
  }
}

// y[N+k..N+k+3] from the N outputs before them through the rows c(i, 0..3) of
// the table, oldest output first, plus the weights of v[k..k+3].
void yPartAr(const float* v, float* y, int64_t count, const float* table, int n) {
  const D4 d;
  const auto w0 = hn::Load(d, table + 4 * n), w1 = hn::Load(d, table + 4 * n + 4),
             w2 = hn::Load(d, table + 4 * n + 8);
  int64_t k = 0;
  for (; k + 4 <= count; k += 4) {
    float* yo = y + n + k;
    auto acc = hn::Zero(d);
    for (int i = n - 1; i >= 0; --i)
      acc = hn::Add(acc, hn::Mul(hn::Load(d, table + 4 * i), hn::Set(d, loadAt(yo, -1 - i))));
    const auto last = hn::InsertLane(hn::Zero(d), 3, v[k + 3]);
    const auto vx = hn::Add(hn::Add(hn::Mul(w0, hn::Set(d, v[k])), hn::Mul(w1, hn::Set(d, v[k + 1]))),
                            hn::Add(hn::Mul(w2, hn::Set(d, v[k + 2])), last));
    hn::StoreU(hn::Add(acc, vx), d, yo);
  }
  for (; k < count; ++k) {
    float* yo = y + n + k;
    float acc = 0.0f;
    for (int i = n - 1; i >= 0; --i) acc = acc + table[4 * i] * loadAt(yo, -1 - i);
    storeAt(yo, 0, acc + v[k]);
  }
}

void xPartBq(const float* u, float* v, int64_t count, const float* p) {
  const float b0 = p[0], b1 = p[1], b2 = p[2];
  for (int64_t m = 0; m < count; ++m)
    v[m] = (b2 * loadAt(u, m) + b1 * loadAt(u, m + 1)) + b0 * loadAt(u, m + 2);
}

// y[m+2..m+5] = (y[m] t4..7 + y[m+1] t0..3) + ((v[m] t8..11 + v[m+1] t12..15)
// + (v[m+2] t16..19 + (0, 0, 0, v[m+3]))).
void yPartBq(const float* v, float* y, int64_t count, const float* t) {
  const D4 d;
  const auto t0 = hn::LoadU(d, t), t4 = hn::LoadU(d, t + 4), t8 = hn::LoadU(d, t + 8),
             t12 = hn::LoadU(d, t + 12), t16 = hn::LoadU(d, t + 16);
  int64_t m = 0;
  for (; m + 4 <= count; m += 4) {
    const auto hist = hn::Add(hn::Mul(hn::Set(d, loadAt(y, m)), t4), hn::Mul(hn::Set(d, loadAt(y, m + 1)), t0));
    const auto last = hn::InsertLane(hn::Zero(d), 3, v[m + 3]);
    const auto vx = hn::Add(hn::Add(hn::Mul(hn::Set(d, v[m]), t8), hn::Mul(hn::Set(d, v[m + 1]), t12)),
                            hn::Add(hn::Mul(hn::Set(d, v[m + 2]), t16), last));
    hn::StoreU(hn::Add(hist, vx), d, y + m + 2);
  }
  const float a1 = t[0], a2 = t[4];
  for (; m < count; ++m) storeAt(y, m + 2, (v[m] + a2 * loadAt(y, m)) + a1 * loadAt(y, m + 1));
}

// All sections of a cascade over one block, group of four outputs after group:
// section k filters group g while section k+1 waits only for that group, so
// the sections' recursions overlap. Per section and output the arithmetic is
// that of xPartBq and yPartBq. `p` the prepared taps (5 per section), `tab`
// the 20-value tables, `dly` the delay pairs; n >= 4 samples.
void cascadeBq(const float* src, float* dst, int64_t n, int sections, const float* p, const float* tab,
               float* dly) {
  const D4 d;
  constexpr int kMax = kCascadeMax;
  alignas(32) float prevIn[4 * (kMax + 1)], prevOut[4 * (kMax + 1)];
  // The first two outputs of every section from its delay line.
  float u0 = loadAt(src, 0), u1 = loadAt(src, 1);
  for (int k = 0; k < sections; ++k) {
    const float* q = p + 5 * k;
    const float* dd = dly + 2 * k;
    const float y0 = q[0] * u0 + dd[0];
    const float y1 = ((dd[1] - q[3] * y0) + q[1] * u0) + q[0] * u1;
    const float in[4] = {0, 0, u0, u1}, out[4] = {0, 0, y0, y1};
    std::copy(in, in + 4, prevIn + 4 * k);
    std::copy(out, out + 4, prevOut + 4 * k);
    u0 = y0;
    u1 = y1;
  }
  storeAt(dst, 0, u0);
  storeAt(dst, 1, u1);
  // Section k handles group g - k in step g: within a step the sections are
  // independent, each taking the group its predecessor finished one step
  // earlier, so two sections share a 256-bit vector (section 2j in the lower
  // half, 2j + 1 in the upper; an odd cascade has an idle upper half at the
  // end).
  const D8 d8;
  const int64_t groups = (n - 2) / 4;
  const int pairs = (sections + 1) / 2;
  alignas(32) float pairTab[64 * (kMax / 2)];
  for (int j = 0; j < pairs; ++j)
    for (int h = 0; h < 2; ++h) {
      const int k = std::min(2 * j + h, sections - 1);
      const float* q = p + 5 * k;
      const float* t = tab + 20 * k;
      float* o = pairTab + 64 * j + 4 * h;
      for (int c = 0; c < 4; ++c) {
        o[c] = q[0];
        o[8 + c] = q[1];
        o[16 + c] = q[2];
        o[24 + c] = t[c];
        o[32 + c] = t[4 + c];
        o[40 + c] = t[8 + c];
        o[48 + c] = t[12 + c];
        o[56 + c] = t[16 + c];
      }
    }
  alignas(32) float pending[8 * (kMax / 2)];  // the last output of every pair
  const auto lane8 = hn::Iota(hn::RebindToSigned<D8>(), 0);
  const auto last8 = hn::RebindMask(d8, hn::Eq(hn::And(lane8, hn::Set(hn::RebindToSigned<D8>(), 3)),
                                              hn::Set(hn::RebindToSigned<D8>(), 3)));
  const auto upper8 = hn::RebindMask(d8, hn::Gt(lane8, hn::Set(hn::RebindToSigned<D8>(), 3)));
  // The four new outputs of both sections of a pair: the x-parts v of the
  // inputs u[m..m+5] (the previous and the new group), then the recursion by
  // the 20-value tables; the arithmetic of xPartBq and yPartBq.
  auto pairOutputs = [&](hn::Vec<D8> in8, hn::Vec<D8> pin, hn::Vec<D8> pout, const float* pt) HWY_ATTR {
    const auto u0v = hn::CombineShiftRightBytes<8>(d8, in8, pin);
    const auto u1v = hn::CombineShiftRightBytes<12>(d8, in8, pin);
    const auto v = hn::Add(hn::Add(hn::Mul(hn::Load(d8, pt + 16), u0v), hn::Mul(hn::Load(d8, pt + 8), u1v)),
                           hn::Mul(hn::Load(d8, pt), in8));
    const auto vx = hn::Add(hn::Add(hn::Mul(hn::Broadcast<0>(v), hn::Load(d8, pt + 40)),
                                    hn::Mul(hn::Broadcast<1>(v), hn::Load(d8, pt + 48))),
                            hn::Add(hn::Mul(hn::Broadcast<2>(v), hn::Load(d8, pt + 56)), hn::IfThenElseZero(last8, v)));
    const auto hist = hn::Add(hn::Mul(hn::Broadcast<2>(pout), hn::Load(d8, pt + 32)),
                              hn::Mul(hn::Broadcast<3>(pout), hn::Load(d8, pt + 24)));
    const auto y = hn::Add(hist, vx);
    return y;
  };
  // One pair in one of the first and last sections - 1 steps, which keep the
  // state of a half whose section has no group in the step.
  auto pairStep = [&](int64_t g, int j, const float* fresh) HWY_ATTR {
    const int k = 2 * j;
    const bool lo = g - k < groups, hi = k + 1 < sections && g - k - 1 >= 0 && g - k - 1 < groups;
    if (!lo && !hi) return;
    const float* pt = pairTab + 64 * j;
    // Inputs: the upper half of the pair below (or the fresh source group)
    // and the lower half of this pair, each read whole from one earlier store.
    const auto in8 = hn::Combine(d8, hn::Load(d, pending + 8 * j), hn::Load(d, j == 0 ? fresh : pending + 8 * j - 4));
    const auto pin = hn::Load(d8, prevIn + 4 * k), pout = hn::Load(d8, prevOut + 4 * k);
    const auto y = pairOutputs(in8, pin, pout, pt);
    const auto active = hn::Or(hn::FirstN(d8, lo ? (hi ? 8 : 4) : 0), hi && !lo ? upper8 : hn::FirstN(d8, 0));
    hn::Store(hn::IfThenElse(active, in8, pin), d8, prevIn + 4 * k);
    hn::Store(hn::IfThenElse(active, y, pout), d8, prevOut + 4 * k);
    hn::Store(y, d8, pending + 8 * j);
    if (k + 1 == sections && lo) hn::StoreU(hn::LowerHalf(d, y), d, dst + 4 * (g - k) + 2);
    if (k + 2 == sections && hi) hn::StoreU(hn::UpperHalf(d, y), d, dst + 4 * (g - k - 1) + 2);
  };
  // Steady steps, where every section has a group, as a tight loop (an idle
  // upper half runs a copy of the last section, whose state nobody reads).
  auto steady = [&](int64_t g) HWY_ATTR {
    auto below = hn::LoadU(d, src + 4 * g + 2);  // input of the pair's lower half
    for (int j = 0; j < pairs; ++j) {
      const float* pt = pairTab + 64 * j;
      float* pi = prevIn + 8 * j;
      float* po = prevOut + 8 * j;
      const auto own = hn::Load(d, pending + 8 * j);  // this pair's lower output, one step old
      const auto nextBelow = hn::Load(d, pending + 8 * j + 4);
      const auto in8 = hn::Combine(d8, own, below);
      const auto pin = hn::Load(d8, pi), pout = hn::Load(d8, po);
      const auto y = pairOutputs(in8, pin, pout, pt);
      hn::Store(in8, d8, pi);
      hn::Store(y, d8, po);
      hn::Store(y, d8, pending + 8 * j);
      below = nextBelow;
    }
    const int k = 2 * (pairs - 1);
    if (k + 1 == sections) hn::StoreU(hn::Load(d, pending + 8 * (pairs - 1)), d, dst + 4 * (g - k) + 2);
    else hn::StoreU(hn::Load(d, pending + 8 * (pairs - 1) + 4), d, dst + 4 * (g - k - 1) + 2);
  };
  for (int64_t g = 0; g < groups + sections - 1; ++g) {
    if (g >= sections - 1 && g < groups) {
      steady(g);
      continue;
    }
    alignas(16) float fresh[4];
    if (g < groups) hn::Store(hn::LoadU(d, src + 4 * g + 2), d, fresh);
    for (int j = static_cast<int>(std::min<int64_t>(pairs - 1, g / 2)); j >= 0; --j) pairStep(g, j, fresh);
  }
  const int64_t m = 4 * groups;
  // The last (n - 2) mod 4 outputs one at a time, then the delay lines.
  const int64_t rem = n - 2 - m;
  float uu[6], yy[6];
  for (int64_t j = 0; j < rem; ++j) uu[2 + j] = loadAt(src, m + 2 + j);
  for (int k = 0; k < sections; ++k) {
    const float* q = p + 5 * k;
    const float* t = tab + 20 * k;
    uu[0] = prevIn[4 * k + 2];
    uu[1] = prevIn[4 * k + 3];
    yy[0] = prevOut[4 * k + 2];
    yy[1] = prevOut[4 * k + 3];
    const float a1 = t[0], a2 = t[4];
    for (int64_t j = 0; j < rem; ++j) {
      const float v = (q[2] * uu[j] + q[1] * uu[j + 1]) + q[0] * uu[j + 2];
      yy[j + 2] = (v + a2 * yy[j]) + a1 * yy[j + 1];
    }
    float* dd = dly + 2 * k;
    const float un2 = uu[rem], un1 = uu[rem + 1], yn2 = yy[rem], yn1 = yy[rem + 1];
    float d0 = q[2] * un2 + q[1] * un1, d1 = q[2] * un1;
    d0 = (a2 * yn2 + a1 * yn1) + d0;
    d1 = a2 * yn1 + d1;
    dd[0] = d0;
    dd[1] = d1;
    for (int64_t j = 0; j < rem; ++j) uu[2 + j] = yy[2 + j];
  }
  for (int64_t j = 0; j < rem; ++j) storeAt(dst, m + 2 + j, uu[2 + j]);
}

}  // namespace ovk::iir
