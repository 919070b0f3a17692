// Kernels of the double-precision real and single-precision complex IIR
// filters: the vector path of AR orders 1 to 8 (four outputs as one product of
// the group's inputs and the outputs before it with the precomputed matrix),
// the x-parts of a block and the four-output recursion by the step records.
// The inputs x and outputs y are the caller's (any byte address: read and
// written through the element helpers, complex values by their parts in the
// hot loops); the x-parts v, the tables and matrices lie in the aligned record.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "signal/frame/element_at.h"
#include "signal/iir/wide.h"

namespace ovk::iir {
namespace hn = hwy::HWY_NAMESPACE;
namespace {
using D4d = hn::FixedTag<double, 4>;
using D8f = hn::FixedTag<float, 8>;

// Rows used per group: the inputs x[t-N..t+3] (rows 0..N+3), then the outputs
// y[t-N..t-1] (rows N+8..2N+7); use u goes to chain u mod C, each chain fused
// in increasing order from a plain product. Inputs past the l given ones of a
// partial group count as zero, with the same chains as a full group.
template <int N>
constexpr int kChains = 2 * N + 4 >= 8 ? 4 : 2;
template <int N>
constexpr int rowOf(int u) {
  return u < N + 4 ? u : u + 4;
}

template <int N, bool kFull>
HWY_INLINE hn::Vec<D4d> group64f(const double* xb, const double* yp, int64_t l, const double* m) {
  constexpr int kUsed = 2 * N + 4, C = kChains<N>;
  const D4d d;
  hn::Vec<D4d> c[C];
#pragma GCC unroll 32
  for (int u = 0; u < kUsed; ++u) {
    double in;
    if (u < N + 4) in = (kFull || u < N + l) ? loadAt(xb, u) : 0.0;
    else in = loadAt(yp, u - N - 4);
    const auto row = hn::Load(d, m + 8 * rowOf<N>(u));
    if (u < C) c[u] = hn::Mul(hn::Set(d, in), row);
    else c[u % C] = hn::MulAdd(hn::Set(d, in), row, c[u % C]);
  }
  if constexpr (C == 2) return hn::Add(c[0], c[1]);
  else return hn::Add(hn::Add(c[0], c[1]), hn::Add(c[2], c[3]));
}

// The N outputs before group b come from yPrev while b < N (yPrev need not lie
// before yOut), from yOut afterwards. Each vector holds G outputs; group(full,
// xb, yp, l) forms those of inputs xb and the N outputs yp before them, l of
// them given (full: all G); a partial last group is stored through a buffer.
template <int N, int G, class T, class D, class Group>
HWY_INLINE void applyGroups(D d, const T* x, const T* yPrev, T* yOut, int64_t len, Group group) {
  using S = hn::TFromD<D>;
  alignas(32) T head[2 * N + G];
  std::memcpy(static_cast<void*>(head), yPrev, sizeof(T) * N);
  int64_t b = 0;
  for (; b + G <= len; b += G) {
    const auto v = group(std::true_type{}, x + b, b >= N ? yOut + b - N : head + b, G);
    hn::StoreU(v, d, reinterpret_cast<S*>(yOut + b));
    if (b < N) hn::StoreU(v, d, reinterpret_cast<S*>(head + N + b));
  }
  if (b < len) {
    alignas(32) T tmp[G];
    hn::Store(group(std::false_type{}, x + b, b >= N ? yOut + b - N : head + b, len - b), d,
              reinterpret_cast<S*>(tmp));
    for (int64_t i = 0; i < len - b; ++i) storeAt(yOut, b + i, tmp[i]);
  }
}

template <int N>
void apply64f(const double* x, const double* yPrev, double* yOut, int64_t len, const double* m) {
  applyGroups<N, 4>(D4d(), x, yPrev, yOut, len, [m](auto full, const double* xb, const double* yp, int64_t l) {
    return group64f<N, decltype(full)::value>(xb, yp, l, m);
  });
}

inline hn::Vec<D8f> pairs(Cf v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  return hn::BitCast(D8f(), hn::Set(hn::FixedTag<uint64_t, 4>(), bits));
}

// Complex form: A sums x (re, im) times the rows, B times the rows with real
// and imaginary parts exchanged; output k is (A.re - A.im, B.re + B.im) of
// lane pair k.
template <int N, bool kFull>
HWY_INLINE hn::Vec<D8f> group32fc(const Cf* xb, const Cf* yp, int64_t l, const float* m, const float* mx) {
  constexpr int kUsed = 2 * N + 4, C = 2;
  const D8f d;
  hn::Vec<D8f> a[C], b[C];
#pragma GCC unroll 32
  for (int u = 0; u < kUsed; ++u) {
    Cf in;
    if (u < N + 4) in = (kFull || u < N + l) ? loadAt(xb, u) : Cf{0.0f, 0.0f};
    else in = loadAt(yp, u - N - 4);
    const auto v = pairs(in);
    const int r = rowOf<N>(u);
    const auto row = hn::Load(d, m + 16 * r), rowx = hn::Load(d, mx + 16 * r);
    if (u < C) {
      a[u] = hn::Mul(v, row);
      b[u] = hn::Mul(v, rowx);
    } else {
      a[u % C] = hn::MulAdd(v, row, a[u % C]);
      b[u % C] = hn::MulAdd(v, rowx, b[u % C]);
    }
  }
  const auto A = hn::Add(a[0], a[1]), B = hn::Add(b[0], b[1]);
  return hn::OddEven(hn::Add(B, hn::Reverse2(d, B)), hn::Sub(A, hn::Reverse2(d, A)));
}

template <int N>
void apply32fc(const Cf* x, const Cf* yPrev, Cf* yOut, int64_t len, const float* m) {
  const float* mx = m + 16 * (2 * N + 8);
  applyGroups<N, 4>(D8f(), x, yPrev, yOut, len, [m, mx](auto full, const Cf* xb, const Cf* yp, int64_t l) {
    return group32fc<N, decltype(full)::value>(xb, yp, l, m, mx);
  });
}

// Complex double, two outputs per vector: lanes (re, im) of output n, then
// of n + 1. P sums the matrix columns (re, im) times the input (re, im), Q
// the exchanged columns times the input; output = (P.re - P.im, Q.re + Q.im).
template <int N, bool kFull>
HWY_INLINE hn::Vec<D4d> pair64fc(const Cd* xb, const Cd* yp, const double* m, const double* mx) {
  constexpr int kUsed = 2 * N + 4;
  const D4d d;
  hn::Vec<D4d> p[2], q[2];
#pragma GCC unroll 32
  for (int u = 0; u < kUsed; ++u) {
    if (!kFull && u == N + 1) continue;  // the pair's second input: not read for a lone last output
    if (u >= N + 2 && u < N + 4) continue;
    const Cd* in = u < N + 2 ? xb + u : yp + (u - N - 4);
    const auto v = hn::LoadDup128(d, reinterpret_cast<const double*>(in));
    const int r = u < N + 4 ? u : u + 4;
    const auto row = hn::Load(d, m + 16 * r), rowx = hn::Load(d, mx + 16 * r);
    const int c = u & 1;
    if (u < 2) {
      p[c] = hn::Mul(row, v);
      q[c] = hn::Mul(rowx, v);
    } else {
      p[c] = hn::MulAdd(row, v, p[c]);
      q[c] = hn::MulAdd(rowx, v, q[c]);
    }
  }
  const auto P = hn::Add(p[0], p[1]), Q = hn::Add(q[0], q[1]);
  return hn::OddEven(hn::Add(Q, hn::Reverse2(d, Q)), hn::Sub(P, hn::Reverse2(d, P)));
}

// A lone last output takes the pair kernel's partial form.
template <int N>
void apply64fc(const Cd* x, const Cd* yPrev, Cd* yOut, int64_t len, const double* m) {
  const double* mx = m + 16 * (2 * N + 8);
  applyGroups<N, 2>(D4d(), x, yPrev, yOut, len, [m, mx](auto full, const Cd* xb, const Cd* yp, int64_t) {
    return pair64fc<N, decltype(full)::value>(xb, yp, m, mx);
  });
}

using Apply64fFn = void (*)(const double*, const double*, double*, int64_t, const double*);
constexpr Apply64fFn kApply64f[8] = {apply64f<1>, apply64f<2>, apply64f<3>, apply64f<4>,
                                     apply64f<5>, apply64f<6>, apply64f<7>, apply64f<8>};
using Apply64fcFn = void (*)(const Cd*, const Cd*, Cd*, int64_t, const double*);
constexpr Apply64fcFn kApply64fc[8] = {apply64fc<1>, apply64fc<2>, apply64fc<3>, apply64fc<4>,
                                       apply64fc<5>, apply64fc<6>, apply64fc<7>, apply64fc<8>};
using Apply32fcFn = void (*)(const Cf*, const Cf*, Cf*, int64_t, const float*);
constexpr Apply32fcFn kApply32fc[8] = {apply32fc<1>, apply32fc<2>, apply32fc<3>, apply32fc<4>,
                                       apply32fc<5>, apply32fc<6>, apply32fc<7>, apply32fc<8>};

}  // namespace

void applyMatrix64f(const double* x, const double* yPrev, double* yOut, int64_t len, int n, const double* mat) {
  if (n >= 1 && n <= 8 && len > 0) kApply64f[n - 1](x, yPrev, yOut, len, mat);
}

void applyMatrix64fc(const Cd* x, const Cd* yPrev, Cd* yOut, int64_t len, int n, const double* mat) {
  if (n >= 1 && n <= 8 && len > 0) kApply64fc[n - 1](x, yPrev, yOut, len, mat);
}

// Two outputs per vector: (x.re, x.re) times (c.re, c.im) and (x.im, x.im)
// times (c.im, c.re), then subtract in the real lanes, add in the imaginary.
void xPart64fc(const Cd* x, Cd* v, int64_t count, const double* rows, int n) {
  const D4d d;
  const double* xd = reinterpret_cast<const double*>(x);
  double* vd = reinterpret_cast<double*>(v);
  int64_t k = 0;
  for (; k + 2 <= count; k += 2) {
    auto a = hn::Zero(d), b = hn::Zero(d);
    for (int i = n; i >= 0; --i) {
      const auto s = hn::LoadU(d, xd + 2 * (k + n - i));
      a = hn::Add(a, hn::Mul(hn::DupEven(s), hn::LoadDup128(d, rows + 4 * i)));
      b = hn::Add(b, hn::Mul(hn::DupOdd(s), hn::LoadDup128(d, rows + 4 * i + 2)));
    }
    hn::StoreU(hn::OddEven(hn::Add(a, b), hn::Sub(a, b)), d, vd + 2 * k);
  }
  for (; k < count; ++k) {
    Cd acc{0.0, 0.0};
    for (int i = n; i >= 0; --i) acc = acc + Cd{rows[4 * i], rows[4 * i + 1]} * loadAt(x, k + n - i);
    v[k] = acc;
  }
}

// Two outputs per step from the same past outputs: the merged rows give
// sum c(k+1) y[n-1-k] and sum (c1 c(k+1) + c(k+2)) y[n-1-k] in one vector;
// y[n] = w[n] + the first, y[n+1] = w[n+1] + c1 w[n] + the second.
void yPart64fc(const Cd* v, Cd* y, int64_t count, const double* t, int n) {
  const D4d d;
  const Cd c1{t[0], t[1]};
  int64_t k = 0;
  for (; k + 2 <= count; k += 2) {
    Cd* yo = y + n + k;
    auto a = hn::Zero(d), b = hn::Zero(d);
    const double* yd = reinterpret_cast<const double*>(yo);  // parts as scalars
    for (int i = n - 1; i >= 0; --i) {
      const double* p = yd - 2 * (i + 1);
      const double pr = loadAt(p, 0), pi = loadAt(p, 1);
      a = hn::Add(a, hn::Mul(hn::Set(d, pr), hn::LoadU(d, t + 16 * i + 8)));
      b = hn::Add(b, hn::Mul(hn::Set(d, pi), hn::LoadU(d, t + 16 * i + 12)));
    }
    alignas(32) Cd acc[2];
    hn::Store(hn::OddEven(hn::Add(a, b), hn::Sub(a, b)), d, reinterpret_cast<double*>(acc));
    const Cd w0 = v[k], w1 = v[k + 1];
    const Cd o0 = w0 + acc[0], o1 = (w1 + c1 * w0) + acc[1];
    double* yw = reinterpret_cast<double*>(yo);
    storeAt(yw, 0, o0.re);
    storeAt(yw, 1, o0.im);
    storeAt(yw, 2, o1.re);
    storeAt(yw, 3, o1.im);
  }
  if (k < count) {
    Cd* yo = y + n + k;
    Cd acc{0.0, 0.0};
    for (int i = n - 1; i >= 0; --i) acc = acc + Cd{t[16 * i], t[16 * i + 1]} * loadAt(yo, -1 - i);
    storeAt(yo, 0, v[k] + acc);
  }
}

void applyMatrix32fc(const Cf* x, const Cf* yPrev, Cf* yOut, int64_t len, int n, const float* mat) {
  if (n >= 1 && n <= 8 && len > 0) kApply32fc[n - 1](x, yPrev, yOut, len, mat);
}

// v[k] = sum over i = N..0 of b_i x[k + N - i], oldest input first.
void xPart64f(const double* x, double* v, int64_t count, const double* xTaps, int n) {
  const D4d d;
  int64_t k = 0;
  for (; k + 4 <= count; k += 4) {
    auto acc = hn::Mul(hn::Set(d, xTaps[2 * n]), hn::LoadU(d, x + k));
    for (int i = n - 1; i >= 0; --i) acc = hn::Add(acc, hn::Mul(hn::Set(d, xTaps[2 * i]), hn::LoadU(d, x + k + n - i)));
    hn::StoreU(acc, d, v + k);
  }
  for (; k < count; ++k) {
    double acc = xTaps[2 * n] * loadAt(x, k);
    for (int i = n - 1; i >= 0; --i) acc = acc + xTaps[2 * i] * loadAt(x, k + n - i);
    v[k] = acc;
  }
}

// y[N+k..N+k+3] from the N outputs before them through the records R[i][0..3]
// (oldest output first), plus the weights of v[k..k+2] and v[k+3] itself.
void yPart64f(const double* v, double* y, int64_t count, const double* t, int n) {
  const D4d d;
  const auto w0 = hn::LoadU(d, t + 4 * n), w1 = hn::LoadU(d, t + 4 * n + 4), w2 = hn::LoadU(d, t + 4 * n + 8);
  int64_t k = 0;
  for (; k + 4 <= count; k += 4) {
    double* yo = y + n + k;
    auto acc = hn::Mul(hn::LoadU(d, t + 4 * (n - 1)), hn::Set(d, loadAt(yo, -n)));
    for (int i = n - 2; i >= 0; --i) acc = hn::MulAdd(hn::LoadU(d, t + 4 * i), hn::Set(d, loadAt(yo, -1 - i)), acc);
    const auto last = hn::InsertLane(hn::Zero(d), 3, v[k + 3]);
    const auto vx = hn::Add(hn::Add(hn::Mul(w0, hn::Set(d, v[k])), hn::Mul(w1, hn::Set(d, v[k + 1]))),
                            hn::Add(hn::Mul(w2, hn::Set(d, v[k + 2])), last));
    hn::StoreU(hn::Add(acc, vx), d, yo);
  }
  for (; k < count; ++k) {
    double* yo = y + n + k;
    double acc = t[4 * (n - 1)] * loadAt(yo, -n);
    for (int i = n - 2; i >= 0; --i) acc = acc + t[4 * i] * loadAt(yo, -1 - i);
    storeAt(yo, 0, acc + v[k]);
  }
}

// Complex x-part: s * b = (s.re, s.im) b.re + (s.im, s.re) (-b.im, b.im).
void xPart32fc(const Cf* x, Cf* v, int64_t count, const float* e, int n) {
  const D8f d;
  const float* xf = reinterpret_cast<const float*>(x);
  float* vf = reinterpret_cast<float*>(v);
  auto term = [&](int64_t k, int i) HWY_ATTR {
    const auto s = hn::LoadU(d, xf + 2 * (k + n - i));
    return hn::Add(hn::Mul(s, hn::Load(d, e + 16 * i)), hn::Mul(hn::Reverse2(d, s), hn::Load(d, e + 16 * i + 8)));
  };
  int64_t k = 0;
  for (; k + 4 <= count; k += 4) {
    auto acc = term(k, n);
    for (int i = n - 1; i >= 0; --i) acc = hn::Add(acc, term(k, i));
    hn::StoreU(acc, d, vf + 2 * k);
  }
  for (; k < count; ++k) {
    Cf acc{0.0f, 0.0f};
    for (int i = n; i >= 0; --i) {
      const float br = e[16 * i], bi = e[16 * i + 9];
      const Cf s = loadAt(x, k + n - i);
      acc = acc + Cf{s.re * br - s.im * bi, s.im * br + s.re * bi};
    }
    v[k] = acc;
  }
}

// Complex four-output recursion: each earlier output y enters as
// y.re (g.re, g.im) + y.im (-g.im, g.re) with the entry's halves.
void yPart32fc(const Cf* v, Cf* y, int64_t count, const float* t, int n) {
  const D8f d;
  const float* vf = reinterpret_cast<const float*>(v);
  auto weigh = [&](Cf s, const float* e) HWY_ATTR {
    return hn::Add(hn::Mul(hn::Set(d, s.re), hn::Load(d, e)), hn::Mul(hn::Set(d, s.im), hn::Load(d, e + 8)));
  };
  const float* tw = t + 16 * n;
  int64_t k = 0;
  for (; k + 4 <= count; k += 4) {
    Cf* yo = y + n + k;
    const float* yf = reinterpret_cast<const float*>(yo);  // parts as scalars
    auto past = [yf](int64_t j) { return Cf{loadAt(yf, 2 * j), loadAt(yf, 2 * j + 1)}; };
    auto acc = weigh(past(-n), t + 16 * (n - 1));
    for (int i = n - 2; i >= 0; --i) acc = hn::Add(acc, weigh(past(-1 - i), t + 16 * i));
    const auto vx = hn::Add(hn::Add(weigh(v[k], tw), weigh(v[k + 1], tw + 16)),
                            hn::Add(weigh(v[k + 2], tw + 32), hn::LoadU(d, vf + 2 * k)));
    hn::StoreU(hn::Add(acc, vx), d, reinterpret_cast<float*>(yo));
  }
  for (; k < count; ++k) {
    Cf* yo = y + n + k;
    Cf acc{0.0f, 0.0f};
    for (int i = n - 1; i >= 0; --i) acc = acc + Cf{t[16 * i], t[16 * i + 1]} * loadAt(yo, -1 - i);
    storeAt(yo, 0, acc + v[k]);
  }
}


// Biquad cascades group by group: in step g section k filters group g - k of
// its input (the group its predecessor finished one step earlier), so the
// recursions of the sections overlap. pin and pout hold per section the last
// input and output group (lanes 2 and 3 the latest two samples); on entry the
// section's first two samples of the block, on return its last two.
namespace {

constexpr int32_t kRe[4][8] = {{0, 0, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2, 2, 2}, {4, 4, 4, 4, 4, 4, 4, 4},
                               {6, 6, 6, 6, 6, 6, 6, 6}};
constexpr int32_t kIm[4][8] = {{1, 1, 1, 1, 1, 1, 1, 1}, {3, 3, 3, 3, 3, 3, 3, 3}, {5, 5, 5, 5, 5, 5, 5, 5},
                               {7, 7, 7, 7, 7, 7, 7, 7}};

// The previous group's last two samples followed by the new group's first
// two, and the three before each new sample's successor: (p2, p3, c0, c1)
// and (p3, c0, c1, c2), for four doubles or four complex values.
template <class D>
HWY_INLINE void shifted(D d, hn::Vec<D> prev, hn::Vec<D> cur, hn::Vec<D>& u2, hn::Vec<D>& u1) {
  u2 = hn::ConcatLowerUpper(d, cur, prev);
  u1 = hn::CombineShiftRightBytes<8>(d, cur, u2);
}

}  // namespace

namespace {

constexpr int64_t kLane2[4] = {2, 2, 2, 2}, kLane3[4] = {3, 3, 3, 3};

// The schedule of B sections over the groups of four doubles: in step g
// section k filters group g - k, section 0 from src, the others from their
// predecessor's latest output out[k - 1] (taken before that predecessor's
// step); the last section's outputs go to dst. step(k, in) leaves section
// k's output in out[k]. The steps in which every section has a group run
// without tests.
template <int B, class V, class Step>
HWY_INLINE void wavefront(const double* src, double* dst, int64_t groups, const V* out, Step step) {
  const D4d d;
  for (int64_t g = 0; g < groups + B - 1; ++g) {
    if (g >= B - 1 && g < groups) {
#pragma GCC unroll 8
      for (int k = B - 1; k >= 1; --k) step(k, out[k - 1]);
      step(0, hn::LoadU(d, src + 4 * g));
      hn::StoreU(out[B - 1], d, dst + 4 * (g - B + 1));
      continue;
    }
    for (int k = static_cast<int>(std::min<int64_t>(B - 1, g)); k >= 0; --k) {
      const int64_t j = g - k;
      if (j >= groups) continue;
      step(k, k == 0 ? hn::LoadU(d, src + 4 * j) : out[k - 1]);
      if (k == B - 1) hn::StoreU(out[k], d, dst + 4 * j);
    }
  }
}

// B sections with their last input and output groups in registers; the steps
// in which every section has a group run without tests.
template <int B>
void cascadeFixed64f(const double* src, double* dst, int64_t groups, const double* xTaps, const double* yTaps,
                     double* pin, double* pout) {
  const D4d d;
  const auto lane3 = hn::Not(hn::FirstN(d, 3));
  const auto s2 = hn::SetTableIndices(d, kLane2), s3 = hn::SetTableIndices(d, kLane3);
  hn::Vec<D4d> pi[B], po[B];
  for (int k = 0; k < B; ++k) {
    pi[k] = hn::Load(d, pin + 4 * k);
    po[k] = hn::Load(d, pout + 4 * k);
  }
  // Fused: the x-part, the weights of its values (lanes broadcast from
  // memory), then the two outputs before the group, the only terms on the
  // recursion's chain.
  auto step = [&](int k, hn::Vec<D4d> in) HWY_ATTR {
    const double* xt = xTaps + 6 * k;
    const double* yt = yTaps + 20 * k;
    hn::Vec<D4d> u2, u1;
    shifted(d, pi[k], in, u2, u1);
    const auto w = hn::MulAdd(hn::Set(d, xt[0]), in, hn::MulAdd(hn::Set(d, xt[2]), u1, hn::Mul(hn::Set(d, xt[4]), u2)));
    alignas(32) double wb[4];
    hn::Store(w, d, wb);
    auto y = hn::MulAdd(hn::LoadU(d, yt + 16), hn::Set(d, wb[2]), hn::IfThenElseZero(lane3, w));
    y = hn::MulAdd(hn::LoadU(d, yt + 12), hn::Set(d, wb[1]), y);
    y = hn::MulAdd(hn::LoadU(d, yt + 8), hn::Set(d, wb[0]), y);
    y = hn::MulAdd(hn::LoadU(d, yt + 4), hn::TableLookupLanes(po[k], s2), y);
    y = hn::MulAdd(hn::LoadU(d, yt), hn::TableLookupLanes(po[k], s3), y);
    pi[k] = in;
    po[k] = y;
  };
  wavefront<B>(src, dst, groups, po, step);
  for (int k = 0; k < B; ++k) {
    hn::Store(pi[k], d, pin + 4 * k);
    hn::Store(po[k], d, pout + 4 * k);
  }
}

using Cascade64fFn = void (*)(const double*, double*, int64_t, const double*, const double*, double*, double*);
constexpr Cascade64fFn kCascade64f[8] = {cascadeFixed64f<1>, cascadeFixed64f<2>, cascadeFixed64f<3>,
                                         cascadeFixed64f<4>, cascadeFixed64f<5>, cascadeFixed64f<6>,
                                         cascadeFixed64f<7>, cascadeFixed64f<8>};

}  // namespace

void cascade64f(const double* src, double* dst, int64_t groups, int sections, const double* xTaps,
                const double* yTaps, double* pin, double* pout) {
  for (int k0 = 0; k0 < sections; k0 += 8) {
    // Runs of up to eight sections, each run over the whole block.
    const int b = std::min(8, sections - k0);
    kCascade64f[b - 1](k0 == 0 ? src : dst, dst, groups, xTaps + 6 * k0, yTaps + 20 * k0, pin + 4 * k0, pout + 4 * k0);
  }
}

void cascade32fc(const Cf* src, Cf* dst, int64_t groups, int sections, const float* xTaps, const float* yTaps,
                 Cf* pin, Cf* pout) {
  const D8f d;
  const float* sf = reinterpret_cast<const float*>(src);
  float* df = reinterpret_cast<float*>(dst);
  float* pi = reinterpret_cast<float*>(pin);
  float* po = reinterpret_cast<float*>(pout);
  hn::Indices256<float> re[4], im[4];
  for (int i = 0; i < 4; ++i) {
    re[i] = hn::SetTableIndices(d, kRe[i]);
    im[i] = hn::SetTableIndices(d, kIm[i]);
  }
  auto mulEntry = [&](hn::Vec<D8f> v, const float* e) HWY_ATTR {
    return hn::Add(hn::Mul(v, hn::Load(d, e)), hn::Mul(hn::Reverse2(d, v), hn::Load(d, e + 8)));
  };
  auto weigh = [&](hn::Vec<D8f> v, int i, const float* e) HWY_ATTR {
    return hn::Add(hn::Mul(hn::TableLookupLanes(v, re[i]), hn::Load(d, e)),
                   hn::Mul(hn::TableLookupLanes(v, im[i]), hn::Load(d, e + 8)));
  };
  for (int64_t g = 0; g < groups + sections - 1; ++g) {
    for (int k = static_cast<int>(std::min<int64_t>(sections - 1, g)); k >= 0; --k) {
      const int64_t j = g - k;
      if (j >= groups) continue;
      const auto in = k == 0 ? hn::LoadU(d, sf + 8 * j) : hn::Load(d, po + 8 * (k - 1));
      const float* xt = xTaps + 48 * k;
      const float* yt = yTaps + 80 * k;
      hn::Vec<D8f> u2, u1;
      shifted(d, hn::Load(d, pi + 8 * k), in, u2, u1);
      const auto w = hn::Add(hn::Add(mulEntry(u2, xt + 32), mulEntry(u1, xt + 16)), mulEntry(in, xt));
      const auto vx = hn::Add(hn::Add(weigh(w, 0, yt + 32), weigh(w, 1, yt + 48)), hn::Add(weigh(w, 2, yt + 64), w));
      const auto prev = hn::Load(d, po + 8 * k);
      const auto y = hn::Add(hn::Add(weigh(prev, 2, yt + 16), weigh(prev, 3, yt)), vx);
      hn::Store(in, d, pi + 8 * k);
      hn::Store(y, d, po + 8 * k);
      if (k == sections - 1) hn::StoreU(y, d, df + 8 * j);
    }
  }
}

}  // namespace ovk::iir

namespace ovk::iir {

// Pairs of complex doubles: the x-part of a pair from it and the pair before
// (rows (re, im, im, re) of B0, B1, B2), then the pair's outputs from the
// section's previous pair: y[n] = w[n] + c1 y[n-1] + c2 y[n-2], y[n+1] =
// w[n+1] + c1 w[n] + (c1^2 + c2) y[n-1] + c1 c2 y[n-2] by the merged rows.
// B sections keep their last input and output pairs in registers; in step g
// section k filters pair g - k.
namespace {

// Per section, the x-part weights of the pair as (re, re) and (-im, im) lane
// pairs: lower lane B0, B1, B2 on u[n], u[n-1], u[n-2], upper lane B0, B1 +
// c1 B0, B2 + c1 B1, c1 B2 on u[n+1], u[n], u[n-1], u[n-2] (the upper x-part
// then holds w[n+1] + c1 w[n]); the recursion weights of y[n-1] and y[n-2]
// as (re, im) and (-im, re) of both lanes.
struct Pair64fc {
  double kr[4][4], ki[4][4], ra[2][4], rb[2][4];
};

inline void reIm(double* r, double* i, Cd lo, Cd hi) {
  const double a[4] = {lo.re, lo.re, hi.re, hi.re}, b[4] = {-lo.im, lo.im, -hi.im, hi.im};
  std::memcpy(r, a, sizeof a);
  std::memcpy(i, b, sizeof b);
}
inline void weights(double* r, double* i, Cd lo, Cd hi) {
  const double a[4] = {lo.re, lo.im, hi.re, hi.im}, b[4] = {-lo.im, lo.re, -hi.im, hi.re};
  std::memcpy(r, a, sizeof a);
  std::memcpy(i, b, sizeof b);
}

template <int B>
void cascadeFixed64fc(const double* sd, double* dd, int64_t groups, const double* xTaps, const double* yTaps,
                      double* pi, double* po) {
  const D4d d;
  alignas(32) Pair64fc w8[B];
  for (int k = 0; k < B; ++k) {
    const double* xt = xTaps + 12 * k;
    const double* yt = yTaps + 32 * k;
    const Cd b0{xt[0], xt[1]}, b1{xt[4], xt[5]}, b2{xt[8], xt[9]}, c1{yt[0], yt[1]}, c2{yt[16], yt[17]};
    Pair64fc& q = w8[k];
    reIm(q.kr[0], q.ki[0], b0, b0);
    reIm(q.kr[1], q.ki[1], b1, b1 + c1 * b0);
    reIm(q.kr[2], q.ki[2], b2, b2 + c1 * b1);
    reIm(q.kr[3], q.ki[3], Cd{0, 0}, c1 * b2);
    weights(q.ra[0], q.rb[0], c1, c1 * c1 + c2);
    weights(q.ra[1], q.rb[1], c2, c1 * c2);
  }
  hn::Vec<D4d> vi[B], vs[B], vo[B];
  alignas(32) double yb[B][4];  // the last output pair of each section, for lane broadcasts
  for (int k = 0; k < B; ++k) {
    vi[k] = hn::Load(d, pi + 4 * k);
    vs[k] = hn::Reverse2(d, vi[k]);
    vo[k] = hn::Load(d, po + 4 * k);
    hn::Store(vo[k], d, yb[k]);
  }
  auto step = [&](int k, hn::Vec<D4d> in) HWY_ATTR {
    const Pair64fc& q = w8[k];
    const auto sin = hn::Reverse2(d, in);
    const auto prev = vi[k], sprev = vs[k];
    const auto u1 = hn::ConcatLowerUpper(d, in, prev), su1 = hn::ConcatLowerUpper(d, sin, sprev);
    const auto u3 = hn::ConcatLowerLower(d, prev, prev), su3 = hn::ConcatLowerLower(d, sprev, sprev);
    auto a = hn::MulAdd(hn::Load(d, q.ki[0]), sin, hn::Mul(hn::Load(d, q.kr[0]), in));
    auto b = hn::MulAdd(hn::Load(d, q.ki[1]), su1, hn::Mul(hn::Load(d, q.kr[1]), u1));
    auto c = hn::MulAdd(hn::Load(d, q.ki[2]), sprev, hn::Mul(hn::Load(d, q.kr[2]), prev));
    auto e = hn::MulAdd(hn::Load(d, q.ki[3]), su3, hn::Mul(hn::Load(d, q.kr[3]), u3));
    const auto w = hn::Add(hn::Add(a, b), hn::Add(c, e));
    const double* y = yb[k];
    auto r1 = hn::MulAdd(hn::Load(d, q.rb[0]), hn::Set(d, y[3]), hn::Mul(hn::Load(d, q.ra[0]), hn::Set(d, y[2])));
    auto r2 = hn::MulAdd(hn::Load(d, q.rb[1]), hn::Set(d, y[1]), hn::Mul(hn::Load(d, q.ra[1]), hn::Set(d, y[0])));
    vi[k] = in;
    vs[k] = sin;
    vo[k] = hn::Add(w, hn::Add(r1, r2));
    hn::Store(vo[k], d, yb[k]);
  };
  wavefront<B>(sd, dd, groups, vo, step);
  for (int k = 0; k < B; ++k) {
    hn::Store(vi[k], d, pi + 4 * k);
    hn::Store(vo[k], d, po + 4 * k);
  }
}

using Cascade64fcFn = void (*)(const double*, double*, int64_t, const double*, const double*, double*, double*);
constexpr Cascade64fcFn kCascade64fc[8] = {cascadeFixed64fc<1>, cascadeFixed64fc<2>, cascadeFixed64fc<3>,
                                           cascadeFixed64fc<4>, cascadeFixed64fc<5>, cascadeFixed64fc<6>,
                                           cascadeFixed64fc<7>, cascadeFixed64fc<8>};

}  // namespace

void cascade64fc(const Cd* src, Cd* dst, int64_t groups, int sections, const double* xTaps, const double* yTaps,
                 Cd* pin, Cd* pout) {
  const double* sd = reinterpret_cast<const double*>(src);
  double* dd = reinterpret_cast<double*>(dst);
  for (int k0 = 0; k0 < sections; k0 += 8) {
    // Runs of up to eight sections, each run over the whole block.
    const int b = std::min(8, sections - k0);
    kCascade64fc[b - 1](k0 == 0 ? sd : dd, dd, groups, xTaps + 12 * k0, yTaps + 32 * k0,
                        reinterpret_cast<double*>(pin + 2 * k0), reinterpret_cast<double*>(pout + 2 * k0));
  }
}

}  // namespace ovk::iir
