// IIR block kernels: the matrix of the vector path for AR orders 1 to 8 (eight
// outputs as one matrix-vector product of the block's inputs and the outputs
// before it), the x-parts of AR filters and biquads, and the four-step
// recursions driven by the precomputed tables.
#include <algorithm>
#include <cfloat>

#include <hwy/highway.h>

#include "signal/iir/iir.h"

namespace ovk::iir {
namespace hn = hwy::HWY_NAMESPACE;
namespace {
using D8 = hn::FixedTag<float, 8>;
using D4 = hn::FixedTag<float, 4>;

// Eight outputs per block from rows 0..N+7 (inputs x[T-N..T+7]) and rows
// N+8..2N+7 (outputs y[T-N..T-1]); row r goes to chain r mod C, each chain
// fused in increasing row order from a plain product.
template <int N>
void applyN(const float* x, const float* yPrev, float* yOut, int64_t len, const float* m) {
  constexpr int kRows = 2 * N + 8, kChains = (N == 1 || N == 4) ? 2 : 4;
  const D8 d;
  for (int64_t b = 0; b < len; b += 8) {
    const int64_t l = std::min<int64_t>(8, len - b);
    const float* xb = x + b;
    const float* yp = b == 0 ? yPrev : yOut + b - N;
    hn::Vec<D8> c[kChains];
    for (int r = 0; r < kRows; ++r) {
      float in;
      if (r < N + 8) in = r < N + l ? xb[r] : 0.0f;
      else in = yp[r - N - 8];
      const auto row = hn::Load(d, m + 8 * r);
      if (r < kChains) c[r] = hn::Mul(hn::Set(d, in), row);
      else c[r % kChains] = hn::MulAdd(hn::Set(d, in), row, c[r % kChains]);
    }
    hn::Vec<D8> y;
    if constexpr (kChains == 2) y = hn::Add(c[0], c[1]);
    else y = hn::Add(hn::Add(c[0], c[1]), hn::Add(c[2], c[3]));
    if (l == 8) hn::StoreU(y, d, yOut + b);
    else {
      alignas(32) float tmp[8];
      hn::Store(y, d, tmp);
      for (int64_t i = 0; i < l; ++i) yOut[b + i] = tmp[i];
    }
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
    for (int i = n; i >= 0; --i) acc = acc + t[i] * x[k + n - i];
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
    for (int i = n - 1; i >= 0; --i) acc = hn::Add(acc, hn::Mul(hn::Load(d, table + 4 * i), hn::Set(d, yo[-1 - i])));
    const auto last = hn::InsertLane(hn::Zero(d), 3, v[k + 3]);
    const auto vx = hn::Add(hn::Add(hn::Mul(w0, hn::Set(d, v[k])), hn::Mul(w1, hn::Set(d, v[k + 1]))),
                            hn::Add(hn::Mul(w2, hn::Set(d, v[k + 2])), last));
    hn::StoreU(hn::Add(acc, vx), d, yo);
  }
  for (; k < count; ++k) {
    float* yo = y + n + k;
    float acc = 0.0f;
    for (int i = n - 1; i >= 0; --i) acc = acc + table[4 * i] * yo[-1 - i];
    yo[0] = acc + v[k];
  }
}

void xPartBq(const float* u, float* v, int64_t count, const float* p) {
  const float b0 = p[0], b1 = p[1], b2 = p[2];
  for (int64_t m = 0; m < count; ++m) v[m] = (b2 * u[m] + b1 * u[m + 1]) + b0 * u[m + 2];
}

// y[m+2..m+5] = (y[m] t4..7 + y[m+1] t0..3) + ((v[m] t8..11 + v[m+1] t12..15)
// + (v[m+2] t16..19 + (0, 0, 0, v[m+3]))).
void yPartBq(const float* v, float* y, int64_t count, const float* t) {
  const D4 d;
  const auto t0 = hn::LoadU(d, t), t4 = hn::LoadU(d, t + 4), t8 = hn::LoadU(d, t + 8),
             t12 = hn::LoadU(d, t + 12), t16 = hn::LoadU(d, t + 16);
  int64_t m = 0;
  for (; m + 4 <= count; m += 4) {
    const auto hist = hn::Add(hn::Mul(hn::Set(d, y[m]), t4), hn::Mul(hn::Set(d, y[m + 1]), t0));
    const auto last = hn::InsertLane(hn::Zero(d), 3, v[m + 3]);
    const auto vx = hn::Add(hn::Add(hn::Mul(hn::Set(d, v[m]), t8), hn::Mul(hn::Set(d, v[m + 1]), t12)),
                            hn::Add(hn::Mul(hn::Set(d, v[m + 2]), t16), last));
    hn::StoreU(hn::Add(hist, vx), d, y + m + 2);
  }
  const float a1 = t[0], a2 = t[4];
  for (; m < count; ++m) y[m + 2] = (v[m] + a2 * y[m]) + a1 * y[m + 1];
}

}  // namespace ovk::iir
