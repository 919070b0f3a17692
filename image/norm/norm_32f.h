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

#include <hwy/highway.h>

#include "signal/frame/element_at.h"

namespace ovk::image::norm {

namespace hn = hwy::HWY_NAMESPACE;
// The lanes are modelled in vectors of eight floats at every build level.
using D8 = hn::FixedTag<float, 8>;
using V8 = hn::Vec<D8>;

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
  static V8 elemV(V8 acc, V8 x) {
    const V8 v = hn::Abs(x);
    return hn::IfThenElse(hn::Gt(acc, v), acc, v);
  }
  static float comb(float a, float b) { return a > b ? a : b; }
};
struct OpAbsSum {
  static float elem(float acc, float x) { return acc + absf(x); }
  static V8 elemV(V8 acc, V8 x) { return hn::Add(acc, hn::Abs(x)); }
  static float comb(float a, float b) { return a + b; }
};
struct OpSqSum {
  static float elem(float acc, float x) { return std::fma(x, x, acc); }
  static V8 elemV(V8 acc, V8 x) { return hn::MulAdd(x, x, acc); }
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
  // One row of n floats from the element source g (g.at(i) the eight
  // floats from i, g.first(i, r) the first r of them and zeros).
  template <Walk W, class Get>
  void row(const Get& g, std::int64_t n) {
    const D8 d;
    V8 z0l = hn::LoadU(d, z0), z0h = hn::LoadU(d, z0 + 8), y0v = hn::LoadU(d, y0);
    V8 z1l = hn::LoadU(d, z1), z1h = hn::LoadU(d, z1 + 8), y1v = hn::LoadU(d, y1);
    std::int64_t i = 0;
    if constexpr (W == kSixteen) {
      for (; n - i >= 16; i += 16) {
        z0l = Op::elemV(z0l, g.at(i));
        z0h = Op::elemV(z0h, g.at(i + 8));
      }
    } else {
      for (; n - i >= 32; i += 32) {
        z0l = Op::elemV(z0l, g.at(i));
        z0h = Op::elemV(z0h, g.at(i + 8));
        if constexpr (W == kPairs) {
          z1l = Op::elemV(z1l, g.at(i + 16));
          z1h = Op::elemV(z1h, g.at(i + 24));
        } else {
          z0l = Op::elemV(z0l, g.at(i + 16));
          z0h = Op::elemV(z0h, g.at(i + 24));
        }
      }
      if (n - i >= 16) {
        y0v = Op::elemV(y0v, g.at(i));
        if constexpr (W == kPairs) {
          y1v = Op::elemV(y1v, g.at(i + 8));
        } else {
          y0v = Op::elemV(y0v, g.at(i + 8));
        }
        i += 16;
      }
    }
    if (n - i >= 8) {
      y0v = Op::elemV(y0v, g.at(i));
      i += 8;
    }
    const std::int64_t r = n - i;
    if (r > 0) y0v = Op::elemV(y0v, g.first(i, static_cast<int>(r)));
    hn::StoreU(z0l, d, z0);
    hn::StoreU(z0h, d, z0 + 8);
    hn::StoreU(y0v, d, y0);
    hn::StoreU(z1l, d, z1);
    hn::StoreU(z1h, d, z1 + 8);
    hn::StoreU(y1v, d, y1);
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
    const D8 d;
    V8 al = hn::LoadU(d, a), ah = hn::LoadU(d, a + 8), bl = hn::LoadU(d, b), bh = hn::LoadU(d, b + 8);
    V8 cl = hn::LoadU(d, c), ch = hn::LoadU(d, c + 8), dv = hn::LoadU(d, this->d), ev = hn::LoadU(d, e),
       fv = hn::LoadU(d, f);
    std::int64_t i = 0;
    int px = 0;
    for (; w - px >= 16; px += 16, i += 48) {
      al = Op::elemV(al, g.at(i));
      ah = Op::elemV(ah, g.at(i + 8));
      bl = Op::elemV(bl, g.at(i + 16));
      bh = Op::elemV(bh, g.at(i + 24));
      cl = Op::elemV(cl, g.at(i + 32));
      ch = Op::elemV(ch, g.at(i + 40));
    }
    if (w - px >= 8) {
      dv = Op::elemV(dv, g.at(i));
      ev = Op::elemV(ev, g.at(i + 8));
      fv = Op::elemV(fv, g.at(i + 16));
      px += 8;
      i += 24;
    }
    const int r = 3 * (w - px);
    if (r > 0) {
      dv = Op::elemV(dv, g.first(i, r < 8 ? r : 8));
      ev = Op::elemV(ev, r > 8 ? g.first(i + 8, r < 16 ? r - 8 : 8) : hn::Zero(d));
      fv = Op::elemV(fv, r > 16 ? g.first(i + 16, r - 16) : hn::Zero(d));
    }
    hn::StoreU(al, d, a);
    hn::StoreU(ah, d, a + 8);
    hn::StoreU(bl, d, b);
    hn::StoreU(bh, d, b + 8);
    hn::StoreU(cl, d, c);
    hn::StoreU(ch, d, c + 8);
    hn::StoreU(dv, d, this->d);
    hn::StoreU(ev, d, e);
    hn::StoreU(fv, d, f);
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
// first(i, r) reads only the first r floats (masked) and yields zeros after
// them.
struct OneRow {
  const float* p;
  V8 at(std::int64_t i) const { return hn::LoadU(D8(), p + i); }
  V8 first(std::int64_t i, int r) const { return hn::MaskedLoad(hn::FirstN(D8(), r), D8(), p + i); }
};
struct DiffRow {
  const float* p;
  const float* q;
  V8 at(std::int64_t i) const { return hn::Sub(hn::LoadU(D8(), p + i), hn::LoadU(D8(), q + i)); }
  V8 first(std::int64_t i, int r) const {
    const auto m = hn::FirstN(D8(), r);
    return hn::Sub(hn::MaskedLoad(m, D8(), p + i), hn::MaskedLoad(m, D8(), q + i));
  }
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
          const float pv = loadAt(p, i), qv = loadAt(q, i);
          ad[c] = pairStep(ad[c], pv - qv);
          ar[c] = pairStep(ar[c], qv);
        }
    if (x < w)
      for (int c = 0; c < 4; ++c) {
        const std::int64_t i = 4 * static_cast<std::int64_t>(x) + c;
        const float pv = loadAt(p, i), qv = loadAt(q, i);
        ad[c] = Op::elem(ad[c], pv - qv);
        ar[c] = Op::elem(ar[c], qv);
      }
  }
  for (int c = 0; c < 4; ++c) {
    dOut[c] = ad[c];
    rOut[c] = ar[c];
  }
}

// Double-precision sums of the accurate path, rows addressed in bytes.
// One float of a row at any byte address.
inline float ldAny(const float* p, std::int64_t i) {
  float v;
  std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(p) + 4 * i, sizeof v);
  return v;
}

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
        const double d = static_cast<double>(ldAny(p, i)) - static_cast<double>(ldAny(q, i));
        return d * d;
      } else {
        return static_cast<double>(absf(ldAny(p, i) - ldAny(q, i)));
      }
    } else {
      (void)q;
      const double v = ldAny(p, i);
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
