// The scalar power: a case table for the special pairs, then, for finite
// nonzero x and y, 2^(y * log2|x|) in double with extra precision carried as
// unevaluated pairs. log2|x| comes from a three-stage table reduction of the
// significand (x * T1 * T2 * T3 close to C = 1.4426949...) and a cubic in the
// remainder; the product with y is split exactly; the exponential takes
// 2^(j/128) from a table and a quintic. The general float power runs the
// same steps in float with its own smaller tables; the constant-exponent
// float power widens its inputs exactly and rounds the double result to
// float once.
#include "vm/pow/scalar.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/pow/tables.h"

namespace ovk::vm {
namespace {

using namespace powtab;

// 0: not an integer (NaN, infinite, fractional); 1: odd; 2: even. Every
// magnitude from 2^digits up is even.
template <class T>
int integerClass(T y) {
  if (!std::isfinite(y)) return 0;
  const double a = std::fabs(static_cast<double>(y));
  if (a < 1) return 0;
  if (a >= static_cast<double>(std::uint64_t{1} << std::numeric_limits<T>::digits)) return 2;
  const auto n = static_cast<std::int64_t>(a);
  if (static_cast<double>(n) != a) return 0;
  return (n & 1) ? 1 : 2;
}

// Constants and tables of the main computation in its working precision W:
// double (the double routines and the constant-exponent float routine) or
// float (the general float routine, with its smaller tables).
template <class W>
struct PowForm;

template <>
struct PowForm<double> {
  using Bits = std::uint64_t;
  static constexpr int kMantBits = 52, kBias = 1023, kPreExp = 200;
  static constexpr int kHugeScreen = 2056, kTinyScreen = 1985, kMaxExp = 2046, kBand2 = -61;
  static constexpr double kC = fromBitsC(0x3FF7154740000000ull);
  static constexpr double kSplit = 134217729.0;  // 2^27 + 1
  static constexpr double kC1 = fromBitsC(0x3E79C3A6966457E8ull);
  static constexpr double kC2 = fromBitsC(0xBFD62E4346694107ull);
  static constexpr double kC3 = fromBitsC(0x3FC47FD462B6DEE1ull);
  static constexpr double kC4 = fromBitsC(0xBFB550472A9012D8ull);
  static constexpr double kShifter = fromBitsC(0x42C8000000000000ull);  // 1.5 * 2^45
  static constexpr double kHuge = 0x1p1023, kTiny = 0x1p-1022;
  static constexpr const double* kT1 = kCoutT1;
  static constexpr const double* kT2 = kCoutT2;
  static constexpr const double* kT3 = kCoutT3;
  static constexpr const double (*kL1)[2] = kCoutL1;
  static constexpr const double (*kL2)[2] = kCoutL2;
  static constexpr const double (*kL3)[2] = kCoutL3;
  static constexpr const double (*kX)[2] = kCoutX;

  // Unbiased exponent of a, one higher when the first stage index is 16 or
  // more (the L1 entries there carry the matching -1).
  static int exponent(double a) {
    return static_cast<std::int32_t>((hi(a) & 0x7FFFC000u) - 0x3FE7C000u) >> 20;
  }
  static int index1(double m) { return static_cast<int>(((hi(m) & 0xFC000u) + 0x4000u) >> 15); }
  static int index2(double t) { return static_cast<int>(((hi(t) & 0xFC00u) + 0x400u) >> 11); }
  static int index3(double t) { return static_cast<int>(((hi(t) & 0xFF0u) + 0x10u) >> 5); }
  // The exponent and the three hi words sum exactly (hi words are
  // multiples of 2^-42).
  static double tablePart(int E, int i1, int i2, int i3, double& w) {
    w = (kL2[i2][1] + kL3[i3][1]) + kL1[i1][1];
    return ((E + kL1[i1][0]) + kL2[i2][0]) + kL3[i3][0];
  }
  // y * (Q + l) as T + V, the head product Qh * yh exact.
  static double product(double Qh, double Ql, double yh, double yl, double y, double l, double& V) {
    V = std::fma(yl, Qh, std::fma(yh, Ql, Ql * yl)) + y * l;
    return Qh * yh;
  }
  static int scaleOf(double U) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bitsOf(U))) >> 7; }
  // (2^r - 1) as r times a quintic.
  static double expPoly(double r) {
    constexpr double e1 = fromBitsC(0x3FE62E42FEFA39EFull), e2 = fromBitsC(0x3FCEBFBDFF82C58Full),
                     e3 = fromBitsC(0x3FAC6B08D704A0C0ull), e4 = fromBitsC(0x3F83B2AB6FBA4E77ull),
                     e5 = fromBitsC(0x3F55D87FE78A6731ull);
    return r * std::fma(std::fma(std::fma(std::fma(e5, r, e4), r, e3), r, e2), r, e1);
  }
  static std::uint32_t hi(double v) { return static_cast<std::uint32_t>(bitsOf(v) >> 32); }
};

template <>
struct PowForm<float> {
  using Bits = std::uint32_t;
  static constexpr int kMantBits = 23, kBias = 127, kPreExp = 64;
  static constexpr int kHugeScreen = 264, kTinyScreen = 193, kMaxExp = 254, kBand2 = -32;
  static constexpr float kC = fromBitsCF(0x3FB88000u);  // 1.44140625
  static constexpr float kSplit = 4097.0f;             // 2^12 + 1
  static constexpr float kC1 = fromBitsCF(0x3A6A6369u);
  static constexpr float kC2 = fromBitsCF(0xBEB1C35Du);
  static constexpr float kC3 = fromBitsCF(0x3E246F69u);
  static constexpr float kC4 = fromBitsCF(0xBDAB1EA1u);
  static constexpr float kShifter = fromBitsCF(0x47C00000u);  // 1.5 * 2^16
  static constexpr float kHuge = 0x1p127f, kTiny = 0x1p-126f;
  static constexpr const float* kT1 = kCoutFT1;
  static constexpr const float* kT2 = kCoutFT2;
  static constexpr const float* kT3 = kCoutFT3;
  static constexpr const float (*kL1)[2] = kCoutFL1;
  static constexpr const float (*kL2)[2] = kCoutFL2;
  static constexpr const float (*kL3)[2] = kCoutFL3;
  static constexpr const float (*kX)[2] = kCoutFX;

  // Unbiased exponent of a, one higher when the first stage index is 4 or
  // more.
  static int exponent(float a) { return static_cast<std::int32_t>(bitsOf(a) - 0x3F380000u) >> 23; }
  static int index1(float m) { return static_cast<int>(((bitsOf(m) & 0x780000u) + 0x80000u) >> 20); }
  static int index2(float t) { return static_cast<int>(((bitsOf(t) & 0x1E0000u) + 0x20000u) >> 18); }
  static int index3(float t) { return static_cast<int>(((bitsOf(t) & 0x7C000u) + 0x4000u) >> 15); }
  // Hi words are not exact to sum in float: a chain of two-sums, each sum
  // formed as hi word plus running sum, collects the errors into w.
  static float tablePart(int E, int i1, int i2, int i3, float& w) {
    float d1, d2, d3;
    const float s1 = twoSum(static_cast<float>(E), kL1[i1][0], d1);
    const float s2 = twoSum(s1, kL2[i2][0], d2);
    const float H = twoSum(s2, kL3[i3][0], d3);
    w = (((d1 + d2) + d3) + kL1[i1][1] + kL2[i2][1]) + kL3[i3][1];
    return H;
  }
  static float product(float Qh, float Ql, float yh, float yl, float y, float l, float& V) {
    const float aI = Qh * yh;
    const float aJ = std::fma(Ql, yh, Qh * yl);
    const float T = aI + aJ;
    V = y * l + std::fma(yl, Ql, aJ + (aI - T));
    return T;
  }
  // The signed 15-bit field of bits 7..21.
  static int scaleOf(float U) { return static_cast<std::int32_t>(bitsOf(U) << 10) >> 17; }
  static float expPoly(float r) {
    constexpr float e1 = fromBitsCF(0x3F317218u), e2 = fromBitsCF(0x3E75FDF0u), e3 = fromBitsCF(0x3D635847u);
    return r * std::fma(std::fma(e3, r, e2), r, e1);
  }
  static float twoSum(float a, float b, float& err) {
    const float s = b + a;
    err = b + (a - s);
    return s;
  }
};

template <class W>
inline int expField(W v) {
  using F = PowForm<W>;
  return static_cast<int>((bitsOf(v) >> F::kMantBits) & (2 * F::kBias + 1));
}

template <class W>
inline void split(W v, W& hi, W& lo) {
  const W p = v * PowForm<W>::kSplit;
  hi = p - (p - v);
  lo = v - hi;
}

template <class W>
inline W withExponent(W v, int e) {
  using F = PowForm<W>;
  using B = typename F::Bits;
  const B mant = (B{1} << F::kMantBits) - 1;
  const B sign = B{1} << (sizeof(B) * 8 - 1);
  return fromBits<W>((bitsOf(v) & (sign | mant)) | (static_cast<B>(e) << F::kMantBits));
}

// S * 2^(y * log2 a) for finite nonzero x and y in working precision W; S
// is +-1. kTwoProducts selects how the first underflow band rounds (the
// constant-exponent form rounds its two partial products separately).
template <class W, bool kTwoProducts>
W powCore(W x, W y, W S) {
  using F = PowForm<W>;
  W a = std::fabs(x);
  int corr = 0;
  if (expField(a) == 0) {
    a *= withExponent(W(1), F::kBias + F::kPreExp);
    corr = -F::kPreExp;
  }
  const W m = withExponent(a, F::kBias);
  const int E = F::exponent(a) + corr;
  // Three reductions bring m * T1 * T2 * T3 close to C.
  const int i1 = F::index1(m);
  const W t1 = m * F::kT1[i1];
  const int i2 = F::index2(t1);
  const W t2 = t1 * F::kT2[i2];
  const int i3 = F::index3(t2);
  const W t3 = t2 * F::kT3[i3];
  W w;
  const W H = F::tablePart(E, i1, i2, i3, w);
  const W u = t3 - F::kC;
  // z: the rounding error of t3 against m * T1 * T2 * T3.
  const W J = (F::kT1[i1] * F::kT2[i2]) * F::kT3[i3];
  W mh, ml, Jh, Jl;
  split(m, mh, ml);
  split(J, Jh, Jl);
  const W z = (((Jh * mh - t3) + Jh * ml) + Jl * mh) + Jl * ml;
  const W M = H + u;
  const W at = (H - M) + u;
  const int k = expField(y) + expField(M);
  if (k > F::kHugeScreen) {
    const W V = (std::signbit(y) == std::signbit(M)) ? F::kHuge : F::kTiny;
    return S * V * V;
  }
  if (k < F::kTinyScreen) return S * (1 + F::kTiny);
  const W O = u + z;
  const W p = O * std::fma(std::fma(std::fma(F::kC4, O, F::kC3), O, F::kC2), O, F::kC1);
  const W P = M + p;
  const W pl = p + (M - P);
  const W D = w + (at + z);
  const W Q = D + P;
  const W ql = D + (P - Q);
  const W l = pl + ql;
  W Qh, Ql, yh, yl;
  split(Q, Qh, Ql);
  split(y, yh, yl);
  W V;
  const W T = F::product(Qh, Ql, yh, yl, y, l, V);
  // round(128 T) sits in the low bits of U: K its integer part, j the
  // index of 2^(j/128).
  const W U = T + F::kShifter;
  const W Tr = U - F::kShifter;
  const W r = V + (T - Tr);
  const int K = F::scaleOf(U);
  const int j = static_cast<int>(bitsOf(U) & 127u);
  const W q = F::expPoly(r);
  const W xh = F::kX[j][0], xl = F::kX[j][1];
  const W R = xh + (xh * q + xl);
  const int N = K + expField(R);
  if (N > F::kMaxExp) return S * (F::kHuge * F::kHuge);
  if (N >= 1) return S * withExponent(R, N);
  const W B = withExponent(W(1), K + F::kPreExp + F::kBias);
  const W post = withExponent(W(1), F::kBias - F::kPreExp);
  if (N >= -9) {
    const W rl = (xh * q + xl) + (xh - R);
    W Rh, Rl;
    split(R, Rh, Rl);
    if constexpr (kTwoProducts) {
      return (S * post) * (Rh * B) + (S * post) * ((rl + Rl) * B);
    } else {
      return ((Rh * B + (rl + Rl) * B) * post) * S;
    }
  }
  if (N >= F::kBand2) return (S * post) * (R * B) - F::kTiny * F::kTiny;
  return S * (F::kTiny * F::kTiny);
}

// kFloatCore selects the single-precision routine's float computation for
// row 10 (the constant-exponent float routine works in double).
template <class T, bool kTwoProducts, bool kFloatCore = false>
StatusCode powRare(T x, T y, T* res) {
  using L = std::numeric_limits<double>;
  if (bitsOf(x) == bitsOf(T(1)) || y == 0) {
    *res = 1;
    return StatusOk;
  }
  if (std::isnan(x) || std::isnan(y)) {
    *res = x + y;
    return StatusOk;
  }
  const int cls = integerClass(y);
  const double S = (std::signbit(x) && cls == 1) ? -1.0 : 1.0;
  const double X = x, Y = y;
  if (x == 0) {
    if (!(y < 0)) {
      *res = static_cast<T>(S * 0.0);
      return StatusOk;
    }
    *res = static_cast<T>(S * L::infinity());
    return StatusOutsideDomainMet;
  }
  if (X == -1 && (cls != 0 || std::isinf(y))) {
    *res = cls == 1 ? T(-1) : T(1);
    return StatusOk;
  }
  if (std::isinf(x) || std::isinf(y)) {
    if (std::fabs(X) < 1) {
      *res = Y > 0 ? T(0) : static_cast<T>(L::infinity());
    } else if (Y < 0) {
      *res = static_cast<T>(S * 0.0);
    } else {
      *res = static_cast<T>(S * L::infinity());
    }
    return StatusOk;
  }
  if (x < 0 && cls == 0) {
    // The processor's default NaN, as 0/0 gives it.
    *res = -std::numeric_limits<T>::quiet_NaN();
    return StatusOutsideDomainMet;
  }
  if constexpr (kFloatCore) {
    *res = powCore<float, false>(x, y, static_cast<float>(S));
  } else {
    *res = static_cast<T>(powCore<double, kTwoProducts>(X, Y, S));
  }
  return StatusOk;
}

}  // namespace

StatusCode vspow_cout_rare(float x, float y, float* r) { return powRare<float, false, true>(x, y, r); }
StatusCode vspowx_cout_rare(float x, float y, float* r) { return powRare<float, true>(x, y, r); }
StatusCode vdpow_cout_rare(double x, double y, double* r) { return powRare<double, false>(x, y, r); }
StatusCode vdpowx_cout_rare(double x, double y, double* r) { return powRare<double, true>(x, y, r); }

}  // namespace ovk::vm
