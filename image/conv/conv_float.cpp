// Direct float convolution: the one-channel full shape with its sums held
// in registers across all steps of a block of results, the three- and
// four-channel shapes with the destination row as accumulator, one step at a
// time. Columns whose steps meet the zeros around the image are computed one
// element at a time in the same order.
#include "image/conv/conv_float.h"

namespace ovk::image::conv {

namespace {

struct Group {
  int i0;   // kernel column of tap 0
  int dir;  // +1: tap t at column i0 + t; -1: at column i0 - t
  int n;
};

// Group b of phase 0 (the eight-column groups, or the whole narrow row) or
// the remaining columns (phase 1).
inline Group groupOf(int kw, bool valid, int phase, int b) {
  if (kw < 8) return {valid ? kw - 1 : 0, valid ? -1 : 1, kw};
  if (phase == 0) return {valid ? kw - 1 - 8 * b : 8 * b, valid ? -1 : 1, 8};
  const int r = kw % 8;
  return {valid ? r - 1 : kw - r, valid ? -1 : 1, r};
}
inline int groupsIn(int kw, int phase) { return kw < 8 ? (phase == 0 ? 1 : 0) : phase == 0 ? kw / 8 : (kw % 8 ? 1 : 0); }

inline int maxI(int a, int b) { return a > b ? a : b; }
inline int minI(int a, int b) { return a < b ? a : b; }

// Calls step(g, write, sourceRow, kernelRow) for every step of result row Y
// in order: the groups of phase 0 for the source rows in increasing order,
// then the remaining columns likewise.
template <class Fn>
inline void forEachStep(const Operands<float>& o, int Y, bool valid, const Fn& step) {
  const int H = o.srcSize.height, kw = o.kerSize.width, kh = o.kerSize.height;
  const int rlo = maxI(0, Y - kh + 1), rhi = minI(Y, H - 1);
  for (int phase = 0; phase < 2; ++phase) {
    const int ng = groupsIn(kw, phase);
    for (int r = rlo; r <= rhi && ng > 0; ++r) {
      const float* s = rowOf(o.src, o.srcStep, r);
      const float* k = rowOf(o.ker, o.kerStep, Y - r);
      for (int b = 0; b < ng; ++b)
        step(groupOf(kw, valid, phase, b), r == rlo && (valid || r == 0) && phase == 0 && b == 0, s, k);
    }
  }
}

// One-channel full results X0 .. X1 - 1 of row Y, whatever zeros their
// taps meet, one element at a time in each step.
void c1FullEdge(const Operands<float>& o, int Y, int X0, int X1, float* out) {
  const int W = o.srcSize.width, b16 = W & ~15;
  constexpr int kSpan = 64;
  for (int c0 = X0; c0 < X1; c0 += kSpan) {
    const int c1 = minI(X1, c0 + kSpan);
    float a[kSpan];
    for (int X = c0; X < c1; ++X) a[X - c0] = 0.0f;
    forEachStep(o, Y, false, [&](const Group& g, bool write, const float* s, const float* k) {
      const float* kg = k + g.i0;
      // Source value of column sc, zero outside the row (read clamped, then
      // selected, so no branch depends on the column).
      auto at = [&](int sc) {
        const float raw = ovk::loadAt(s, sc < 0 ? 0 : sc >= W ? W - 1 : sc);
        return static_cast<unsigned>(sc) < static_cast<unsigned>(W) ? raw : 0.0f;
      };
      for (int X = maxI(c0, g.i0); X < c1 && X - g.i0 <= W + g.n - 2; ++X) {
        const int x = X - g.i0, t0 = x >= W ? 1 : 0;
        float v = a[X - c0];
        int t = t0;
        if (write) {
          const float sv = at(x - t0);
          v = x < b16 ? ovk::loadAt(kg, t0) * sv : std::fma(ovk::loadAt(kg, t0), sv, 0.0f);
          ++t;
        }
        for (; t < g.n; ++t) v = std::fma(ovk::loadAt(kg, t), at(x - t), v);
        a[X - c0] = v;
      }
    });
    for (int X = c0; X < c1; ++X) ovk::storeAt(out, X, a[X - c0]);
  }
}

// NV vectors of one-channel full results of rows Y and, with kTwo, Y + 1 from
// column X on, all of whose taps read inside the image; each source vector
// loaded serves both rows. The sums start at -0 where a write's first term
// is a plain product (a multiply-add onto -0 rounds like the product, zeros
// keeping their sign) and at +0 elsewhere, so every term is one fused
// multiply-add.
template <int NV, bool kTwo>
inline void c1Block(const Operands<float>& o, int Y, int split, int X, int b16, float* out0, float* out1) {
  const hn::ScalableTag<float> d;
  using V = hn::Vec<decltype(d)>;
  const int N = static_cast<int>(hn::Lanes(d));
  const int H = o.srcSize.height, kw = o.kerSize.width, kh = o.kerSize.height;
  const int rlo0 = maxI(0, Y - kh + 1), rhi0 = minI(Y, H - 1);
  const int rlo1 = maxI(0, Y + 2 - kh), rhi1 = kTwo ? minI(Y + 1, H - 1) : rhi0;
  V a0[NV], a1[NV];
  auto init = [&](V* acc, int rlo) {
#pragma GCC unroll 8
    for (int v = 0; v < NV; ++v) {
      const int cnt = rlo == 0 ? maxI(0, minI(N, b16 - (X + v * N))) : 0;
      acc[v] = hn::IfThenElse(hn::FirstN(d, static_cast<std::size_t>(cnt)), hn::Set(d, -0.0f), hn::Zero(d));
    }
  };
  init(a0, rlo0);
  if constexpr (kTwo) init(a1, rlo1);
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 && split == 0) break;
    const int iLo = pass == 0 ? 0 : split, iHi = pass == 0 && split > 0 ? split : kw;
    for (int r = rlo0; r <= rhi1; ++r) {
      const float* s0 = rowOf(o.src, o.srcStep, r) + X;
      const bool in0 = r <= rhi0, in1 = kTwo && r >= rlo1;
      if (kTwo && in0 && in1) {
        const float* k0 = rowOf(o.ker, o.kerStep, Y - r);
        const float* k1 = rowOf(o.ker, o.kerStep, Y + 1 - r);
#pragma GCC unroll 4
        for (int i = iLo; i < iHi; ++i) {
          const V c0 = hn::Set(d, k0[i]), c1 = hn::Set(d, k1[i]);
          const float* s = s0 - i;
#pragma GCC unroll 8
          for (int v = 0; v < NV; ++v) {
            V sv = hn::LoadU(d, s + v * N);
            // One load for both rows: keep the vector in a register.
            asm("" : "+x"(sv.raw));
            a0[v] = hn::MulAdd(c0, sv, a0[v]);
            a1[v] = hn::MulAdd(c1, sv, a1[v]);
          }
        }
      } else {
        V* acc = in0 ? a0 : a1;
        const float* kr = rowOf(o.ker, o.kerStep, (in0 ? Y : Y + 1) - r);
        for (int i = iLo; i < iHi; ++i) {
          const V c = hn::Set(d, kr[i]);
          const float* s = s0 - i;
#pragma GCC unroll 8
          for (int v = 0; v < NV; ++v) acc[v] = hn::MulAdd(c, hn::LoadU(d, s + v * N), acc[v]);
        }
      }
    }
  }
#pragma GCC unroll 8
  for (int v = 0; v < NV; ++v) hn::StoreU(a0[v], d, out0 + v * N);
  if constexpr (kTwo) {
#pragma GCC unroll 8
    for (int v = 0; v < NV; ++v) hn::StoreU(a1[v], d, out1 + v * N);
  }
}

struct VecOps {
  using D = hn::ScalableTag<float>;
  using V = hn::Vec<D>;
  V mul(V a, V b) const { return hn::Mul(a, b); }
  V fma(V a, V b, V c) const { return hn::MulAdd(a, b, c); }
  V add(V a, V b) const { return hn::Add(a, b); }
};

// Pixel (X, Y) of the full result (full coordinates in both shapes), all
// channels, in the grouped form.
template <int C>
void groupedPixel(const Operands<float>& o, int X, int Y, bool valid, float* out) {
  const int W = o.srcSize.width;
  float a[C] = {};
  forEachStep(o, Y, valid, [&](const Group& g, bool write, const float* s, const float* k) {
    if (!valid && (X < g.i0 || X > g.i0 + W + g.n - 2)) return;
    float kv[C][8], sv[C][8];
    for (int t = 0; t < g.n; ++t) {
      const int kc = g.i0 + g.dir * t, sc = X - kc;
      const bool inside = static_cast<unsigned>(sc) < static_cast<unsigned>(W);
      const float* sx = s + static_cast<std::int64_t>(sc < 0 ? 0 : sc >= W ? W - 1 : sc) * C;
      for (int ch = 0; ch < C; ++ch) {
        kv[ch][t] = ovk::loadAt(k, static_cast<std::int64_t>(kc) * C + ch);
        sv[ch][t] = inside ? ovk::loadAt(sx, ch) : 0.0f;
      }
    }
    for (int ch = 0; ch < C; ++ch) a[ch] = groupStepN(ScalarOps{}, g.n, write, a[ch], kv[ch], sv[ch]);
  });
  for (int ch = 0; ch < C; ++ch) ovk::storeAt(out, ch, a[ch]);
}

// One step of an n-tap group, written or added, over E elements of a row.
template <int C, int n, bool kWrite>
void groupSweepAs(const float* const* kp, const float* const* spIn, std::int64_t E, float* dst) {
  const hn::ScalableTag<float> d;
  using V = hn::Vec<decltype(d)>;
  constexpr int kMaxN = static_cast<int>(hn::MaxLanes(hn::ScalableTag<float>()));
  const int N = static_cast<int>(hn::Lanes(d));
  // Tap t for a vector whose first element is channel ph: pat[t][ph].
  alignas(64) float pat[n][C][kMaxN];
  for (int t = 0; t < n; ++t)
    for (int ph = 0; ph < C; ++ph)
      for (int l = 0; l < N; ++l) pat[t][ph][l] = ovk::loadAt(kp[t], (ph + l) % C);
  const float* sp[n];
  for (int t = 0; t < n; ++t) sp[t] = spIn[t];
  const int step = N % C;
  std::int64_t e = 0;
  for (int ph = 0; e + N <= E; e += N, ph = ph + step >= C ? ph + step - C : ph + step) {
    V kv[n], sv[n];
    for (int t = 0; t < n; ++t) {
      kv[t] = hn::Load(d, pat[t][ph]);
      sv[t] = hn::LoadU(d, sp[t] + e);
    }
    const V dv = kWrite ? hn::Zero(d) : hn::LoadU(d, dst + e);
    hn::StoreU(groupStep<n>(VecOps{}, kWrite, dv, kv, sv), d, dst + e);
  }
  for (; e < E; ++e) {
    const int ch = static_cast<int>(e % C);
    float kv[n], sv[n];
    for (int t = 0; t < n; ++t) {
      kv[t] = ovk::loadAt(kp[t], ch);
      sv[t] = ovk::loadAt(sp[t], e);
    }
    ovk::storeAt(dst, e, groupStep<n>(ScalarOps{}, kWrite, kWrite ? 0.0f : ovk::loadAt(dst, e), kv, sv));
  }
}

// One step of an n-tap group over E elements of a row: kp[t] the kernel
// pixel of tap t, sp[t] the source element that tap t reads for element 0.
template <int C, int n>
void groupSweep(const float* const* kp, const float* const* sp, std::int64_t E, bool write, float* dst) {
  if (write) {
    groupSweepAs<C, n, true>(kp, sp, E, dst);
  } else {
    groupSweepAs<C, n, false>(kp, sp, E, dst);
  }
}

// Columns X0 .. X1 - 1 (full coordinates) of result row Y, all of whose taps
// read inside the image, into dst (the element of X0), step by step.
template <int C>
void groupedRow(const Operands<float>& o, int Y, int X0, int X1, float* dst, bool valid) {
  using Sweep = void (*)(const float* const*, const float* const*, std::int64_t, bool, float*);
  static constexpr Sweep kSweep[8] = {groupSweep<C, 1>, groupSweep<C, 2>, groupSweep<C, 3>, groupSweep<C, 4>,
                                      groupSweep<C, 5>, groupSweep<C, 6>, groupSweep<C, 7>, groupSweep<C, 8>};
  const std::int64_t E = static_cast<std::int64_t>(X1 - X0) * C;
  if (!valid && Y - o.kerSize.height + 1 > 0)
    for (std::int64_t e = 0; e < E; ++e) ovk::storeAt(dst, e, 0.0f);
  forEachStep(o, Y, valid, [&](const Group& g, bool write, const float* s, const float* k) {
    const float* kp[8];
    const float* sp[8];
    for (int t = 0; t < g.n; ++t) {
      const int kc = g.i0 + g.dir * t;
      kp[t] = k + static_cast<std::int64_t>(kc) * C;
      sp[t] = s + static_cast<std::int64_t>(X0 - kc) * C;
    }
    kSweep[g.n - 1](kp, sp, E, write, dst);
  });
}

}  // namespace

void convFull32fC1(const Operands<float>& o) {
  const hn::ScalableTag<float> d;
  const int N = static_cast<int>(hn::Lanes(d));
  const int W = o.srcSize.width, kw = o.kerSize.width, kh = o.kerSize.height;
  const int dW = W + kw - 1, dH = o.srcSize.height + kh - 1, b16 = W & ~15;
  const int kw8 = kw - kw % 8, split = kw8 > 0 && kw8 < kw ? kw8 : 0;
  // Result rows in pairs sharing their source rows.
  for (int Y = 0; Y < dH; Y += 2) {
    float* r0 = rowOf(o.dst, o.dstStep, Y);
    float* r1 = Y + 1 < dH ? rowOf(o.dst, o.dstStep, Y + 1) : nullptr;
    int X = kw - 1;
    if (r1 != nullptr) {
      for (; X + 6 * N <= W; X += 6 * N) c1Block<6, true>(o, Y, split, X, b16, r0 + X, r1 + X);
      for (; X + N <= W; X += N) c1Block<1, true>(o, Y, split, X, b16, r0 + X, r1 + X);
    } else {
      for (; X + 8 * N <= W; X += 8 * N) c1Block<8, false>(o, Y, split, X, b16, r0 + X, r0 + X);
      for (; X + N <= W; X += N) c1Block<1, false>(o, Y, split, X, b16, r0 + X, r0 + X);
    }
    for (int y = Y; y < Y + 2 && y < dH; ++y) {
      float* dr = y == Y ? r0 : r1;
      c1FullEdge(o, y, 0, kw - 1, dr);
      c1FullEdge(o, y, X, dW, dr);
    }
  }
}

template <int C>
void convFull32f(const Operands<float>& o) {
  const int W = o.srcSize.width, H = o.srcSize.height, kw = o.kerSize.width, kh = o.kerSize.height;
  const int dW = W + kw - 1, dH = H + kh - 1;
  for (int Y = 0; Y < dH; ++Y) {
    float* drow = rowOf(o.dst, o.dstStep, Y);
    auto border = [&](int X) { groupedPixel<C>(o, X, Y, false, drow + static_cast<std::int64_t>(X) * C); };
    for (int X = 0; X < kw - 1; ++X) border(X);
    for (int X = W; X < dW; ++X) border(X);
    groupedRow<C>(o, Y, kw - 1, W, drow + static_cast<std::int64_t>(kw - 1) * C, false);
  }
}

template <int C>
void convValid32f(const Operands<float>& o) {
  const int W = o.srcSize.width, H = o.srcSize.height, kw = o.kerSize.width, kh = o.kerSize.height;
  for (int y = 0; y + kh - 1 < H; ++y) groupedRow<C>(o, y + kh - 1, kw - 1, W, rowOf(o.dst, o.dstStep, y), true);
}

template void convFull32f<3>(const Operands<float>&);
template void convFull32f<4>(const Operands<float>&);
template void convValid32f<3>(const Operands<float>&);
template void convValid32f<4>(const Operands<float>&);

}  // namespace ovk::image::conv
