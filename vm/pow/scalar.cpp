// The scalar power: a case table for the special pairs, then, for finite
// nonzero x and y, 2^(y * log2|x|) in double with extra precision carried as
// unevaluated pairs. log2|x| comes from a three-stage table reduction of the
// significand (x * T1 * T2 * T3 close to C = 1.4426949...) and a cubic in the
// remainder; the product with y is split exactly; the exponential takes
// 2^(j/128) from a table and a quintic. The float routines widen their
// inputs exactly and round the double result to float once.
#include "vm/pow/scalar.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/pow/tables.h"

namespace ovk::vm {
namespace {

using namespace powtab;

constexpr double kC = fromBitsC(0x3FF7154740000000ull);
constexpr double kSplit = 134217729.0;
constexpr double kC1 = fromBitsC(0x3E79C3A6966457E8ull);
constexpr double kC2 = fromBitsC(0xBFD62E4346694107ull);
constexpr double kC3 = fromBitsC(0x3FC47FD462B6DEE1ull);
constexpr double kC4 = fromBitsC(0xBFB550472A9012D8ull);
constexpr double kShifter = fromBitsC(0x42C8000000000000ull);  // 1.5 * 2^45
constexpr double kE1 = fromBitsC(0x3FE62E42FEFA39EFull);
constexpr double kE2 = fromBitsC(0x3FCEBFBDFF82C58Full);
constexpr double kE3 = fromBitsC(0x3FAC6B08D704A0C0ull);
constexpr double kE4 = fromBitsC(0x3F83B2AB6FBA4E77ull);
constexpr double kE5 = fromBitsC(0x3F55D87FE78A6731ull);
constexpr double kHuge = fromBitsC(0x7FE0000000000000ull);   // 2^1023
constexpr double kTiny = fromBitsC(0x0010000000000000ull);   // 2^-1022
constexpr double kPre = fromBitsC(0x4C70000000000000ull);    // 2^200
constexpr double kPost = fromBitsC(0x3370000000000000ull);   // 2^-200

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

inline int expField(double v) { return static_cast<int>((bitsOf(v) >> 52) & 0x7FF); }
inline std::uint32_t hiWord(double v) { return static_cast<std::uint32_t>(bitsOf(v) >> 32); }

inline void split(double v, double& hi, double& lo) {
  const double p = v * kSplit;
  hi = p - (p - v);
  lo = v - hi;
}

// S * 2^(y * log2 a) for finite nonzero x and y; S is +-1. kTwoProducts
// selects how the first underflow band rounds (the constant-exponent form
// rounds its two partial products separately).
template <bool kTwoProducts>
double powCore(double x, double y, double S) {
  double a = std::fabs(x);
  int corr = 0;
  if (expField(a) == 0) {
    a *= kPre;
    corr = -200;
  }
  const std::uint64_t ab = bitsOf(a);
  const double m = fromBits<double>((ab & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  // Unbiased exponent, one higher when the first stage index is 16 or more
  // (the L1 entries there carry the matching -1).
  const int E = (static_cast<std::int32_t>((hiWord(a) & 0x7FFFC000u) - 0x3FE7C000u) >> 20) + corr;
  const int i1 = static_cast<int>(((hiWord(m) & 0xFC000u) + 0x4000u) >> 15);
  const double t1 = m * kCoutT1[i1];
  const int i2 = static_cast<int>(((hiWord(t1) & 0xFC00u) + 0x400u) >> 11);
  const double t2 = t1 * kCoutT2[i2];
  const int i3 = static_cast<int>(((hiWord(t2) & 0xFF0u) + 0x10u) >> 5);
  const double t3 = t2 * kCoutT3[i3];
  const double H = ((E + kCoutL1[i1][0]) + kCoutL2[i2][0]) + kCoutL3[i3][0];
  const double w = (kCoutL2[i2][1] + kCoutL3[i3][1]) + kCoutL1[i1][1];
  const double u = t3 - kC;
  const double J = (kCoutT1[i1] * kCoutT2[i2]) * kCoutT3[i3];
  double mh, ml, Jh, Jl;
  split(m, mh, ml);
  split(J, Jh, Jl);
  const double z = (((Jh * mh - t3) + Jh * ml) + Jl * mh) + Jl * ml;
  const double M = H + u;
  const double at = (H - M) + u;
  const int k = expField(y) + expField(M);
  if (k > 2056) {
    const double V = (std::signbit(y) == std::signbit(M)) ? kHuge : kTiny;
    return S * V * V;
  }
  if (k < 1985) return S * (1 + kTiny);
  const double O = u + z;
  const double p = O * std::fma(std::fma(std::fma(kC4, O, kC3), O, kC2), O, kC1);
  const double P = M + p;
  const double pl = p + (M - P);
  const double D = w + (at + z);
  const double Q = D + P;
  const double ql = D + (P - Q);
  const double l = pl + ql;
  double Qh, Ql, yh, yl;
  split(Q, Qh, Ql);
  split(y, yh, yl);
  const double T = Qh * yh;
  const double V = std::fma(yl, Qh, std::fma(yh, Ql, Ql * yl)) + y * l;
  const double U = T + kShifter;
  const double Tr = U - kShifter;
  const double r = V + (T - Tr);
  const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(bitsOf(U)));
  const int K = n >> 7;
  const int j = n & 127;
  const double q = r * std::fma(std::fma(std::fma(std::fma(kE5, r, kE4), r, kE3), r, kE2), r, kE1);
  const double xh = kCoutX[j][0], xl = kCoutX[j][1];
  const double R = xh + (xh * q + xl);
  const int N = K + expField(R);
  if (N > 2046) return S * (kHuge * kHuge);
  if (N >= 1) return S * fromBits<double>((bitsOf(R) & 0x800FFFFFFFFFFFFFull) | (static_cast<std::uint64_t>(N) << 52));
  const double B = fromBits<double>(static_cast<std::uint64_t>(K + 200 + 1023) << 52);
  if (N >= -9) {
    const double rl = (xh * q + xl) + (xh - R);
    double Rh, Rl;
    split(R, Rh, Rl);
    if constexpr (kTwoProducts) {
      return (S * kPost) * (Rh * B) + (S * kPost) * ((rl + Rl) * B);
    } else {
      return ((Rh * B + (rl + Rl) * B) * kPost) * S;
    }
  }
  if (N >= -61) return (S * kPost) * (R * B) - kTiny * kTiny;
  return S * (kTiny * kTiny);
}

// The case table, in its order; W is the working precision (double), T the
// element type. The NaN of row 2 is formed in T from the inputs as passed.
template <class T, bool kTwoProducts>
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
  *res = static_cast<T>(powCore<kTwoProducts>(X, Y, S));
  return StatusOk;
}

}  // namespace

StatusCode vspow_cout_rare(float x, float y, float* r) { return powRare<float, false>(x, y, r); }
StatusCode vspowx_cout_rare(float x, float y, float* r) { return powRare<float, true>(x, y, r); }
StatusCode vdpow_cout_rare(double x, double y, double* r) { return powRare<double, false>(x, y, r); }
StatusCode vdpowx_cout_rare(double x, double y, double* r) { return powRare<double, true>(x, y, r); }

}  // namespace ovk::vm
