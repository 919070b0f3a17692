// Single-precision norm kernels of 32f regions. The result of a float sum or
// maximum depends on the order in which elements meet, so the lanes and
// their fold are fixed: accumulators of 16 and 8 lanes that run over the
// whole region (never reset per row), each row walked in blocks of 32, 16 and
// 8 floats (48 and 24 for three channels) and a tail read as masked 8-lane
// vectors whose disabled lanes count as +0. Rows are addressed in whole
// floats (the byte step rounded down to a multiple of 4).
//
// m(a, b) is a when a > b and b otherwise, the packed maximum's rule: a NaN
// left operand gives way, a NaN right operand wins.
#ifndef OVK_IMAGE_NORM_NORM_32F_H
#define OVK_IMAGE_NORM_NORM_32F_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ovk::image::norm {

inline float absf(float x) {
  std::uint32_t u;
  std::memcpy(&u, &x, 4);
  u &= 0x7FFFFFFFu;
  std::memcpy(&x, &u, 4);
  return x;
}

// Element rules: how a value x enters a lane, and how two lanes combine in
// the fold.
struct OpMax {
  static float elem(float acc, float x) {
    const float v = absf(x);
    return acc > v ? acc : v;
  }
  static float comb(float a, float b) { return a > b ? a : b; }
};
struct OpAbsSum {
  static float elem(float acc, float x) { return acc + absf(x); }
  static float comb(float a, float b) { return a + b; }
};
struct OpSqSum {
  static float elem(float acc, float x) { return std::fma(x, x, acc); }
  static float comb(float a, float b) { return a + b; }
};

inline const float* rowF(const float* p, int step, int y) {
  return p + static_cast<std::int64_t>(step / 4) * y;
}

// Row walks of one- and four-channel rows (n floats).
//  kPairs: 32-float blocks into Z0 (0-15) and Z1 (16-31), one 16-float
//          block into Y0 (0-7) and Y1 (8-15), one 8-float block and the
//          masked rest into Y0.
//  kOne:   as kPairs with Z1 = Z0 and Y1 = Y0 (each half in turn).
//  kSixteen: 16-float blocks into Z0, one 8-float block and the rest into Y0.
enum Walk { kPairs, kOne, kSixteen };

template <class Op>
struct Lanes14 {
  float z0[16], z1[16], y0[8], y1[8];
  Lanes14() {
    for (int k = 0; k < 16; ++k) z0[k] = z1[k] = 0.0f;
    for (int k = 0; k < 8; ++k) y0[k] = y1[k] = 0.0f;
  }
  template <Walk W, class Get>
  void row(const Get& g, std::int64_t n) {
    float* zb = W == kPairs ? z1 : z0;
    float* yb = W == kPairs ? y1 : y0;
    std::int64_t i = 0;
    if constexpr (W == kSixteen) {
      for (; n - i >= 16; i += 16)
        for (int k = 0; k < 16; ++k) z0[k] = Op::elem(z0[k], g(i + k));
    } else {
      for (; n - i >= 32; i += 32) {
        for (int k = 0; k < 16; ++k) z0[k] = Op::elem(z0[k], g(i + k));
        for (int k = 0; k < 16; ++k) zb[k] = Op::elem(zb[k], g(i + 16 + k));
      }
      if (n - i >= 16) {
        for (int k = 0; k < 8; ++k) y0[k] = Op::elem(y0[k], g(i + k));
        for (int k = 0; k < 8; ++k) yb[k] = Op::elem(yb[k], g(i + 8 + k));
        i += 16;
      }
    }
    if (n - i >= 8) {
      for (int k = 0; k < 8; ++k) y0[k] = Op::elem(y0[k], g(i + k));
      i += 8;
    }
    const std::int64_t r = n - i;
    if (r > 0)
      for (int k = 0; k < 8; ++k) y0[k] = Op::elem(y0[k], k < r ? g(i + k) : 0.0f);
  }
  // The 8-lane vector V of the fold.
  template <Walk W>
  void fold8(float* v) const {
    for (int k = 0; k < 8; ++k) {
      const float p = Op::comb(Op::comb(y0[k], z0[k]), z0[k + 8]);
      if constexpr (W == kPairs) {
        const float q = Op::comb(Op::comb(y1[k], z1[k]), z1[k + 8]);
        v[k] = Op::comb(p, q);
      } else {
        v[k] = p;
      }
    }
  }
};

// From V: four channel values W[j] = V[j] o V[j+4], or one value
// (W0 o W2) o (W1 o W3).
template <class Op>
inline void tail4(const float* v, float* w) {
  for (int j = 0; j < 4; ++j) w[j] = Op::comb(v[j], v[j + 4]);
}
template <class Op>
inline float tail1(const float* v) {
  float w[4];
  tail4<Op>(v, w);
  return Op::comb(Op::comb(w[0], w[2]), Op::comb(w[1], w[3]));
}

// Three-channel rows: 48-float blocks into A, B, C while 16 pixels remain,
// one 24-float block into D, E, F, then the rest (3 * (width mod 8) floats)
// as three masked vectors into D, E, F.
template <class Op>
struct Lanes3 {
  float a[16], b[16], c[16], d[8], e[8], f[8];
  Lanes3() {
    for (int k = 0; k < 16; ++k) a[k] = b[k] = c[k] = 0.0f;
    for (int k = 0; k < 8; ++k) d[k] = e[k] = f[k] = 0.0f;
  }
  template <class Get>
  void row(const Get& g, int w) {
    std::int64_t i = 0;
    int px = 0;
    for (; w - px >= 16; px += 16, i += 48) {
      for (int k = 0; k < 16; ++k) a[k] = Op::elem(a[k], g(i + k));
      for (int k = 0; k < 16; ++k) b[k] = Op::elem(b[k], g(i + 16 + k));
      for (int k = 0; k < 16; ++k) c[k] = Op::elem(c[k], g(i + 32 + k));
    }
    if (w - px >= 8) {
      for (int k = 0; k < 8; ++k) d[k] = Op::elem(d[k], g(i + k));
      for (int k = 0; k < 8; ++k) e[k] = Op::elem(e[k], g(i + 8 + k));
      for (int k = 0; k < 8; ++k) f[k] = Op::elem(f[k], g(i + 16 + k));
      px += 8;
      i += 24;
    }
    const int r = 3 * (w - px);
    if (r > 0) {
      for (int k = 0; k < 8; ++k) d[k] = Op::elem(d[k], k < r ? g(i + k) : 0.0f);
      for (int k = 0; k < 8; ++k) e[k] = Op::elem(e[k], k + 8 < r ? g(i + 8 + k) : 0.0f);
      for (int k = 0; k < 8; ++k) f[k] = Op::elem(f[k], k + 16 < r ? g(i + 16 + k) : 0.0f);
    }
  }
  // Fold of the one-region kernels (and of the difference maxima).
  void foldNorm(float* out) const {
    float p[24];
    for (int k = 0; k < 8; ++k) {
      p[k] = Op::comb(Op::comb(d[k], a[k]), b[k + 8]);
      p[k + 8] = Op::comb(Op::comb(e[k], c[k]), a[k + 8]);
      p[k + 16] = Op::comb(Op::comb(f[k], b[k]), c[k + 8]);
    }
    for (int ch = 0; ch < 3; ++ch)
      out[ch] = Op::comb(Op::comb(Op::comb(p[ch], p[ch + 12]), Op::comb(p[ch + 6], p[ch + 18])),
                         Op::comb(Op::comb(p[ch + 3], p[ch + 15]), Op::comb(p[ch + 9], p[ch + 21])));
  }
  // Fold of the difference sums.
  void foldDiff(float* out) const {
    float x0[8], x1[8], x2[8], y0[8], y2[4], z[6];
    for (int k = 0; k < 8; ++k) {
      x0[k] = Op::comb(Op::comb(d[k], a[k]), b[k + 8]);
      x1[k] = Op::comb(Op::comb(f[k], b[k]), c[k + 8]);
      x2[k] = Op::comb(Op::comb(e[k], c[k]), a[k + 8]);
    }
    for (int j = 0; j < 4; ++j) y0[j] = Op::comb(x0[j], x2[j + 4]);
    for (int j = 4; j < 8; ++j) y0[j] = Op::comb(x0[j], x1[j - 4]);
    for (int j = 0; j < 4; ++j) y2[j] = Op::comb(x2[j], x1[j + 4]);
    for (int j = 0; j < 2; ++j) z[j] = Op::comb(y0[j], y0[j + 6]);
    for (int j = 2; j < 6; ++j) z[j] = Op::comb(y0[j], y2[j - 2]);
    for (int ch = 0; ch < 3; ++ch) out[ch] = Op::comb(z[ch], z[ch + 3]);
  }
};

enum Fold3 { kFoldNorm, kFoldDiff };

// One kernel: C channels, element source `get(row)` giving a functor of the
// element index, walk W (one- and four-channel rows), fold F (three-channel
// rows). zeroFold1 folds every lane of V with +0 before the one-channel tail.
template <class Op, int C, Walk W, Fold3 F, bool kZeroFold1, class RowGet>
void kernel32f(int w, int h, const RowGet& rowGet, double* out) {
  if constexpr (C == 3) {
    Lanes3<Op> l;
    for (int y = 0; y < h; ++y) l.row(rowGet(y), w);
    float r[3];
    if constexpr (F == kFoldNorm) {
      l.foldNorm(r);
    } else {
      l.foldDiff(r);
    }
    for (int c = 0; c < 3; ++c) out[c] = r[c];
  } else {
    Lanes14<Op> l;
    const std::int64_t n = static_cast<std::int64_t>(w) * C;
    for (int y = 0; y < h; ++y) l.template row<W>(rowGet(y), n);
    float v[8];
    l.template fold8<W>(v);
    if constexpr (C == 1) {
      if constexpr (kZeroFold1)
        for (int k = 0; k < 8; ++k) v[k] = Op::comb(v[k], 0.0f);
      out[0] = tail1<Op>(v);
    } else {
      float r[4];
      tail4<Op>(v, r);
      for (int c = 0; c < 4; ++c) out[c] = r[c];
    }
  }
}

// Element sources: one region, or the single-precision difference a - b.
struct OneRow {
  const float* p;
  float operator()(std::int64_t i) const { return p[i]; }
};
struct DiffRow {
  const float* p;
  const float* q;
  float operator()(std::int64_t i) const { return p[i] - q[i]; }
};

// Norm kernels: walk and fold per norm (maxima and squares in lane pairs,
// absolute sums in one lane set).
template <class Op, int C>
void norm32fKernel(const float* p, int step, int w, int h, double* out) {
  constexpr Walk W = std::is_same_v<Op, OpAbsSum> ? kOne : kPairs;
  kernel32f<Op, C, W, kFoldNorm, false>(w, h, [&](int y) { return OneRow{rowF(p, step, y)}; }, out);
}

// Difference kernels: maxima and absolute sums in lane pairs, squares in
// 16-float blocks; the one-channel maximum folds its lanes with +0 (never
// NaN).
template <class Op, int C>
void diff32fKernel(const float* a, int aStep, const float* b, int bStep, int w, int h, double* out) {
  constexpr bool kMax = std::is_same_v<Op, OpMax>;
  constexpr Walk W = std::is_same_v<Op, OpSqSum> ? kSixteen : kPairs;
  kernel32f<Op, C, W, kMax ? kFoldNorm : kFoldDiff, kMax>(
      w, h, [&](int y) { return DiffRow{rowF(a, aStep, y), rowF(b, bStep, y)}; }, out);
}

// Fused relative kernels, one channel: the difference and the reference in
// 16-float blocks into A16, one 8-float block and the masked rest into A8;
// fold T = (A8 o A16.lo) o A16.hi, then as the one-channel tail.
template <class Op>
void rel32fC1(const float* a, int aStep, const float* b, int bStep, int w, int h, double* dOut, double* rOut) {
  constexpr bool kSq = std::is_same_v<Op, OpSqSum>;
  Lanes14<Op> ld, lr;
  for (int y = 0; y < h; ++y) {
    const float* p = rowF(a, aStep, y);
    const float* q = rowF(b, bStep, y);
    // The squares take b - a, which squares to the same value as a - b.
    if constexpr (kSq) {
      ld.template row<kSixteen>(DiffRow{q, p}, w);
    } else {
      ld.template row<kSixteen>(DiffRow{p, q}, w);
    }
    lr.template row<kSixteen>(OneRow{q}, w);
  }
  float v[8];
  ld.template fold8<kSixteen>(v);
  *dOut = tail1<Op>(v);
  lr.template fold8<kSixteen>(v);
  *rOut = tail1<Op>(v);
}

// Fused relative kernels, four channels: one lane per channel, pixels taken
// in pairs (the squares of a pair rounded before they are added), an odd last
// pixel of a row by the element rule (fused for squares).
template <class Op>
void rel32fC4(const float* a, int aStep, const float* b, int bStep, int w, int h, double* dOut, double* rOut) {
  constexpr bool kSq = std::is_same_v<Op, OpSqSum>;
  float ad[4] = {0, 0, 0, 0}, ar[4] = {0, 0, 0, 0};
  auto pairStep = [](float acc, float x) {
    if constexpr (kSq) {
      const float s = x * x;
      return acc + s;
    } else {
      return Op::elem(acc, x);
    }
  };
  for (int y = 0; y < h; ++y) {
    const float* p = rowF(a, aStep, y);
    const float* q = rowF(b, bStep, y);
    int x = 0;
    for (; x + 2 <= w; x += 2)
      for (int px = 0; px < 2; ++px)
        for (int c = 0; c < 4; ++c) {
          const std::int64_t i = 4 * static_cast<std::int64_t>(x + px) + c;
          ad[c] = pairStep(ad[c], p[i] - q[i]);
          ar[c] = pairStep(ar[c], q[i]);
        }
    if (x < w)
      for (int c = 0; c < 4; ++c) {
        const std::int64_t i = 4 * static_cast<std::int64_t>(x) + c;
        ad[c] = Op::elem(ad[c], p[i] - q[i]);
        ar[c] = Op::elem(ar[c], q[i]);
      }
  }
  for (int c = 0; c < 4; ++c) {
    dOut[c] = ad[c];
    rOut[c] = ar[c];
  }
}

// Double-precision sums of the accurate path, rows addressed in bytes.
inline const float* rowB(const float* p, int step, int y) {
  return reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(p) + static_cast<std::int64_t>(step) * y);
}

// Per channel: sum of |x| (kSq false) or x^2 of one region (b null), of
// |fl(a - b)| or (a - b)^2 formed in double for two.
template <int C, bool kSq, bool kDiff>
void accurate32f(const float* a, int aStep, const float* b, int bStep, int w, int h, double* out) {
  constexpr int kL = 48;
  alignas(64) double acc[kL] = {};
  const std::int64_t n = static_cast<std::int64_t>(w) * C;
  auto term = [](const float* p, const float* q, std::int64_t i) {
    if constexpr (kDiff) {
      if constexpr (kSq) {
        const double d = static_cast<double>(p[i]) - static_cast<double>(q[i]);
        return d * d;
      } else {
        return static_cast<double>(absf(p[i] - q[i]));
      }
    } else {
      (void)q;
      const double v = p[i];
      if constexpr (kSq) {
        return v * v;
      } else {
        return std::fabs(v);
      }
    }
  };
  for (int y = 0; y < h; ++y) {
    const float* p = rowB(a, aStep, y);
    const float* q = kDiff ? rowB(b, bStep, y) : nullptr;
    std::int64_t i = 0;
    for (; i + kL <= n; i += kL)
      for (int j = 0; j < kL; ++j) acc[j] += term(p, q, i + j);
    for (int j = 0; i + j < n; ++j) acc[j] += term(p, q, i + j);
  }
  double s[C] = {};
  for (int j = 0; j < kL; ++j) s[j % C] += acc[j];
  for (int c = 0; c < C; ++c) out[c] = s[c];
}

}  // namespace ovk::image::norm

#endif  // OVK_IMAGE_NORM_NORM_32F_H
