// x^(3/2) and x^(2/3) kernels of both precisions.
//
// x^(3/2) = x * sqrt(x) from the reciprocal-square-root estimate, refined by
// Newton-type steps (one more per class, HA adding the residual x - s^2);
// the double path reduces x to 2^(2k) m' with m' in [1, 4) first. Inputs
// outside [2^-68, 2^84] (float) or [2^-646, 2^681] (double, upper word only)
// go to the scalar path: NaNs come back quietened, +inf stays, +-0 give +0,
// other negative values the quiet NaN and 19; otherwise a table of
// (2^p c_j)^(3/2) about the midpoints c_j of 32 steps of the significand and
// a polynomial in (m - c_j)/c_j, prescaled by 2^60 near the bottom.
//
// x^(2/3) is the square of the real cube root, defined everywhere, without
// status. |x| = 2^(3q + r + bias) m; x^(2/3) = 2^(2q + bias') (2^r m)^(2/3).
// HA (and every double class) take (2^r c_j)^(2/3) from a table and a
// polynomial in t = (m - c_j)/c_j; the float LA and EP kernels one
// polynomial in m over [1, 2) and 2^(2r/3). Zeros, subnormals, infinities
// and NaNs go to the scalar path: x * x, or for subnormals the table
// evaluation after a prescale by 2^99.
#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/rows.h"
#include "vm/pow/kernels.h"
#include "vm/pow/tables.h"
#include "vm/root/estimate.h"

namespace ovk::vm {
namespace {

using namespace powtab;

enum Acc { kLow, kHigh, kFast };

#include "vm/pow/powfrac_tables.inc"

template <class T>
constexpr BitsOfT<T> patternC(T x) {
  return __builtin_bit_cast(BitsOfT<T>, x);
}
static_assert(patternC(kFracRcpF[0]) == 0xBF7C0FC1u && patternC(kFracRcpTruncF[0]) == 0x3F7C0FC0u &&
              patternC(kFracRcpD[31]) == 0xBFE0204081020408ull);
static_assert(patternC(kPow3o2FHi[0]) == 0x3F8302FEu && patternC(kPow3o2DLo[0]) == 0xBC9CF0D581DCD522ull &&
              patternC(kPow3o2DLo[56]) == 0xBCBB570206A812D6ull && kPow3o2DLo[8] == 0 && kPow3o2DLo[28] == 0);
static_assert(patternC(kPow2o3FHi[32]) == 0x3FCD4C64u && patternC(kPow2o3FLo[32]) == 0xB33427D4u &&
              patternC(kPow2o3DHi[95]) == 0x400FD5470FBE9B1Bull && patternC(kPow2o3DLo[95]) == 0xBCAC51E8E73CD6D8ull &&
              patternC(kPow2o3T3F[2]) == 0x40214518u && kPow2o3DLo[30] == 0);

template <class D, class V = hn::Vec<D>, class T = hn::TFromD<D>>
HWY_INLINE V cb(D d, BitsOfT<T> bits) {
  return hn::Set(d, __builtin_bit_cast(T, bits));
}

// Horner from the highest coefficient, every step fused.
template <int kN, class D, class V = hn::Vec<D>, class T = hn::TFromD<D>>
HWY_INLINE V horner(D d, V x, const BitsOfT<T> (&c)[kN]) {
  V p = hn::MulAdd(cb(d, c[0]), x, cb(d, c[1]));
  for (int i = 2; i < kN; ++i) p = hn::MulAdd(p, x, cb(d, c[i]));
  return p;
}

template <int kN, class T>
T hornerScalar(T x, const BitsOfT<T> (&c)[kN]) {
  T p = std::fma(fromBits<T>(c[0]), x, fromBits<T>(c[1]));
  for (int i = 2; i < kN; ++i) p = std::fma(p, x, fromBits<T>(c[i]));
  return p;
}

// The bit layout the scalar paths read: the upper word (the whole pattern
// in float) carries exponent, the top five fraction bits and the midpoint.
template <class T>
struct Layout;
template <>
struct Layout<float> {
  static constexpr int kUpperShift = 0, kMant = 23;
  static constexpr std::uint32_t kFrac = 0x007FFFFFu, kOne = 0x3F800000u, kTop5 = 0x007C0000u, kMid = 0x3F820000u;
  static std::uint32_t upper(float x) { return bitsOf(x); }
};
template <>
struct Layout<double> {
  static constexpr int kUpperShift = 32, kMant = 20;
  static constexpr std::uint32_t kFrac = 0x000FFFFFu, kOne = 0x3FF00000u, kTop5 = 0x000F8000u, kMid = 0x3FF04000u;
  static std::uint32_t upper(double x) { return static_cast<std::uint32_t>(bitsOf(x) >> 32); }
};

// c_j - m for positive normal x (exact), with j the top five fraction bits.
template <class T>
T midpointDistance(T x, int& j) {
  using Lt = Layout<T>;
  using B = BitsOfT<T>;
  const B b = bitsOf(x);
  const std::uint32_t a = Lt::upper(x) & 0x7FFFFFFFu;
  j = static_cast<int>((a >> (Lt::kMant - 5)) & 31u);
  const B low = b & ((B{1} << Lt::kUpperShift) - 1);
  const T m = fromBits<T>((static_cast<B>((a & Lt::kFrac) | Lt::kOne) << Lt::kUpperShift) | low);
  const T c = fromBits<T>(static_cast<B>((a & Lt::kTop5) | Lt::kMid) << Lt::kUpperShift);
  return c - m;
}

// A power of two from the upper word of its pattern (modulo 2^32).
template <class T>
T fromUpper(std::uint32_t u) {
  return fromBits<T>(static_cast<BitsOfT<T>>(u) << Layout<T>::kUpperShift);
}

// ---- x^(3/2) ----

// (1 + u)^(3/2) ~ 1 + u q(u), |u| <= 1/64; coefficients from the highest.
constexpr std::uint32_t kP3o2F[5] = {0xBFC00465u, 0x3CC00366u, 0xBD800000u, 0x3EC00000u, 0x3FC00000u};
constexpr std::uint64_t kP3o2D[8] = {0x3F68C275DDE58DDEull, 0xBF720126FDB2336Dull, 0x3F7BFFFFED69DBFDull,
                                     0xBF87FFFFFA12D892ull, 0x3F980000000016F2ull, 0xBFB000000000024Eull,
                                     0x3FD8000000000000ull, 0x3FF8000000000000ull};

template <class T>
struct Frac3o2;
template <>
struct Frac3o2<float> {
  static constexpr std::uint32_t kTinyTop = 0x0CFFFFFFu, kScaledTop = 0x15FFFFFFu, kScale = 0xE1000000u;
  static constexpr std::uint64_t kOverflow = 0x6A214518u;
  static constexpr const float* kHi = kPow3o2FHi;
  static constexpr const float* kLo = kPow3o2FLo;
  static float poly(float u) { return hornerScalar(u, kP3o2F); }
};
template <>
struct Frac3o2<double> {
  static constexpr std::uint32_t kTinyTop = 0x132FEFFFu, kScaledTop = 0x156FFFFFu, kScale = 0xE0200000u;
  static constexpr std::uint64_t kOverflow = 0x6A9965FEA53D6E3Dull;
  static constexpr const double* kHi = kPow3o2DHi;
  static constexpr const double* kLo = kPow3o2DLo;
  static double poly(double u) { return hornerScalar(u, kP3o2D); }
};

template <class T>
const T* rcpNeg() {
  if constexpr (sizeof(T) == 4) {
    return kFracRcpF;
  } else {
    return kFracRcpD;
  }
}

// x^(3/2) for positive normal x: (2^(e&1) c_j)^(3/2) from the table times
// (1 + u)^(3/2), scaled by 2^(3 (e >> 1)) with the bias folded in.
template <class T>
T pow3o2Core(T x) {
  using F = Frac3o2<T>;
  int j;
  const T dm = midpointDistance(x, j);
  const T u = dm * rcpNeg<T>()[j];
  const T q = F::poly(u);
  const int e = static_cast<int>((Layout<T>::upper(x) >> Layout<T>::kMant) - 1);
  const int k = 32 * (e & 1) + j;
  T v = std::fma(u * q, F::kHi[k], F::kLo[k]);
  v = F::kHi[k] + v;
  const std::uint32_t s = (static_cast<std::uint32_t>(3 * (e >> 1)) << Layout<T>::kMant) + F::kScale;
  return v * fromUpper<T>(s);
}

template <class T>
StatusCode vpow3o2Rare(const T* px, T* r) {
  using F = Frac3o2<T>;
  const T x = *px;
  const std::uint32_t up = Layout<T>::upper(x);
  if (std::isnan(x)) {
    *r = 0 + x;
  } else if (std::isinf(x) && x > 0) {
    *r = x;
  } else if (x == 0) {
    *r = 0;
  } else if (x < 0) {
    *r = fromBits<T>(sizeof(T) == 4 ? BitsOfT<T>(0x7FC00000u) : BitsOfT<T>(0x7FF8000000000000ull));
    return StatusOutsideDomainMet;
  } else if (bitsOf(x) >= F::kOverflow || up <= F::kTinyTop) {
    *r = x * x;  // +inf or +0
  } else if (up <= F::kScaledTop) {
    // The 3/2 power of the prescale 2^60 is 2^90.
    *r = pow3o2Core(x * T(0x1p60)) * T(0x1p-90);
  } else {
    *r = pow3o2Core(x);
  }
  return StatusOk;
}

// From s ~ sqrt(x) and h ~ 1/(2 sqrt(x)): one more coupled step, then s x,
// or for high accuracy x s plus the residual x - s^2 times h x.
template <bool kHigh, class D, class V = hn::Vec<D>>
HWY_INLINE V threeHalvesTail(D d, V x, V s, V h) {
  const V e = hn::NegMulAdd(h, s, hn::Set(d, hn::TFromD<D>(0.5)));
  const V s1 = hn::MulAdd(e, s, s);
  if constexpr (!kHigh) return hn::Mul(s1, x);
  const V h1 = hn::MulAdd(e, h, h);
  return hn::MulAdd(x, s1, hn::Mul(hn::Mul(h1, x), hn::NegMulAdd(s1, s1, x)));
}

template <class T, int kAcc>
struct Pow3o2K;

template <int kAcc>
struct Pow3o2K<float, kAcc> : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = hn::Not(hn::And(hn::Ge(x, hn::Set(d, 0x1p-68f)), hn::Le(x, hn::Set(d, 0x1p84f))));
    const V r = rsqrtEstimate14(d, x);
    const V s = hn::Mul(x, r);
    if constexpr (kAcc == kFast) return hn::Mul(s, x);
    return threeHalvesTail<kAcc == kHigh>(d, x, s, hn::Mul(hn::Set(d, 0.5f), r));
  }
  static StatusCode rare(const float* x, float* r) { return vpow3o2Rare(x, r); }
};

template <int kAcc>
struct Pow3o2K<double, kAcc> : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    // Upper word from 0x17900000 to 0x6A800000 (any lower word).
    special = hn::Not(hn::And(hn::Ge(x, hn::Set(d, 0x1p-646)), hn::Lt(x, cb(d, 0x6A80000100000000ull))));
    const auto b = hn::BitCast(du, x);
    // x = 2^(2k) m', m' in [1, 4): P is 2^52 for an even biased exponent.
    const auto P = hn::AndNot(b, hn::Set(du, 0x0010000000000000ull));
    const auto M = hn::Or(hn::Add(P, hn::Set(du, 0x07F0000000000000ull)), hn::And(b, hn::Set(du, 0x001FFFFFFFFFFFFFull)));
    // m' as a float (fraction truncated), its estimate, and 2^-k.
    const hn::Rebind<float, D> df;
    const hn::Rebind<std::uint32_t, D> du32;
    const auto f = hn::BitCast(df, hn::TruncateTo(du32, hn::ShiftRight<29>(M)));
    const V r = hn::PromoteTo(d, rsqrtEstimate14(df, f));
    const auto scale = hn::ShiftRight<1>(
        hn::Add(hn::Sub(P, hn::And(b, hn::Set(du, 0x7FF0000000000000ull))), hn::Set(du, 0xBFD0000000000000ull)));
    const V y0 = hn::Mul(r, hn::BitCast(d, scale));
    const V half = hn::Set(d, 0.5);
    const V s0 = hn::Mul(y0, x);
    const V h0 = hn::Mul(half, y0);
    const V e1 = hn::NegMulAdd(h0, s0, half);
    const V w = hn::Mul(e1, hn::MulAdd(hn::Set(d, 1.5), e1, hn::Set(d, 1.0)));
    const V s1 = hn::MulAdd(w, s0, s0);
    if constexpr (kAcc == kFast) return hn::Mul(s1, x);
    return threeHalvesTail<kAcc == kHigh>(d, x, s1, hn::MulAdd(w, h0, h0));
  }
  static StatusCode rare(const double* x, double* r) { return vpow3o2Rare(x, r); }
};

// ---- x^(2/3) ----

// t P(t) ~ (1 + t)^(2/3) - 1, coefficients from the highest.
constexpr std::uint32_t kA2o3F[3] = {0x3D4A4F63u, 0xBDE39149u, 0x3F2AAAABu};                // float HA
constexpr std::uint32_t kB2o3F[4] = {0xBCEBFBC9u, 0x3D4A4588u, 0xBDE38E39u, 0x3F2AAAABu};   // float scalar
constexpr std::uint32_t kD2o3F[8] = {0x3A83F4C2u, 0xBBAF8E6Du, 0x3C663641u, 0xBCDC0785u,    // float LA, in m - 1
                                     0x3D488A6Du, 0xBDE37609u, 0x3F2AAA8Au, 0x3F800000u};
constexpr std::uint32_t kG2o3F[4] = {0x3CABC866u, 0xBE24E4CEu, 0x3F6C7964u, 0x3E5D93B4u};   // float EP, in m
constexpr std::uint64_t kCH2o3[7] = {0x3F85A6EAA3EFFAF7ull, 0xBF8C69D9BF1D426Full, 0x3F93AA50B1954E55ull,
                                     0xBF9D7F791D664B46ull, 0x3FA948B0FCD71F02ull, 0xBFBC71C71C71CD70ull,
                                     0x3FE5555555555555ull};
constexpr std::uint64_t kCS2o3[8] = {0xBF812228920CE4B8ull, 0x3F85A46924462E61ull, 0xBF8C67C9FF9C1CE0ull,
                                     0x3F93AA50C4A727AFull, 0xBF9D7F7926FABB86ull, 0x3FA948B0FCD6E9E0ull,
                                     0xBFBC71C71C71C71Cull, 0x3FE5555555555555ull};
constexpr std::uint64_t kCL2o3[6] = {0xBF8C6A85E62359ABull, 0x3F93AB53150873BCull, 0xBF9D7F79165BAFAFull,
                                     0x3FA948B0FA0AC59Dull, 0xBFBC71C71C71D521ull, 0x3FE5555555555555ull};
constexpr std::uint64_t kCE2o3[3] = {0x3FA948B0FCD6E9E0ull, 0xBFBC71C71C71C71Cull, 0x3FE5555555555555ull};

// The scalar evaluation for a normal x' (a prescaled subnormal has kShift
// 33): S = 2^(2q - bias') with q = floor(n/3) - kShift and k = 32 (n mod 3) + j.
template <class T>
T pow2o3Core(T x, int shift) {
  int j;
  const T dm = midpointDistance(x, j);
  const std::uint32_t a = Layout<T>::upper(x) & 0x7FFFFFFFu;
  T t, P, H, L;
  if constexpr (sizeof(T) == 4) {
    const int n = static_cast<int>(a >> 23) - 1;
    const int q0 = n / 3;
    const int k = 32 * (n - 3 * q0) + j;
    const float S = fromBits<float>((static_cast<std::uint32_t>(q0 - shift) << 24) + 0x15800000u);
    H = S * kPow2o3FHi[k];
    L = S * kPow2o3FLo[k];
    t = -dm * kFracRcpTruncF[j];
    P = hornerScalar(t, kB2o3F);
  } else {
    const int e = static_cast<int>(a >> 20);
    const int q0 = e / 3;
    const int k = 32 * (e - 3 * q0) + j;
    const double S = fromUpper<double>((static_cast<std::uint32_t>(q0 - shift) << 21) + 0x15500000u);
    H = S * kPow2o3DHi[k];
    L = S * kPow2o3DLo[k];
    t = dm * kFracRcpD[j];  // (m - c_j) / c_j
    P = hornerScalar(t, kCS2o3);
  }
  const T v = std::fma(t * P, H, L);
  return H + v;
}

template <class T>
void vpow2o3Rare(T x, T* r) {
  if (x == 0 || !std::isfinite(x)) {
    *r = x * x;
  } else if (std::fabs(x) >= std::numeric_limits<T>::min()) {
    *r = pow2o3Core(x, 0);
  } else {
    // 2^99 lowers the result's exponent by 66, which q - 33 undoes.
    *r = pow2o3Core(x * T(0x1p99), 33);
  }
}

// Lanes whose exponent field is zero or all ones.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> notNormal(D d, V x) {
  using T = hn::TFromD<D>;
  const V a = hn::Abs(x);
  return hn::Not(hn::And(hn::Ge(a, hn::Set(d, std::numeric_limits<T>::min())),
                         hn::Le(a, hn::Set(d, std::numeric_limits<T>::max()))));
}

template <class T, int kAcc>
struct Pow2o3K;

template <int kAcc>
struct Pow2o3K<float, kAcc> : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    special = notNormal(d, x);
    const auto b = hn::BitCast(di, x);
    const auto n = hn::And(hn::Sub(hn::ShiftRight<23>(b), hn::Set(di, 1)), hn::Set(di, 255));
    const auto q = hn::ShiftRight<14>(hn::Mul(n, hn::Set(di, 5462)));
    const auto r = hn::Sub(n, hn::Add(hn::Add(q, q), q));
    const V S = hn::BitCast(d, hn::Add(hn::ShiftLeft<24>(q), hn::Set(di, 0x15800000)));
    if constexpr (kAcc == kHigh) {
      const auto j = hn::And(hn::ShiftRight<18>(b), hn::Set(di, 31));
      const auto k = hn::Add(hn::ShiftLeft<5>(r), j);
      const V mneg = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(di, 0x007FFFFF)), hn::Set(di, static_cast<int32_t>(0xBF800000u))));
      const V cneg = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(di, 0x007E0000)), hn::Set(di, static_cast<int32_t>(0xBF820000u))));
      const V t = hn::Mul(hn::Sub(mneg, cneg), hn::GatherIndex(d, kFracRcpF, j));
      const V H = hn::Mul(hn::GatherIndex(d, kPow2o3FHi, k), S);
      const V L = hn::Mul(hn::GatherIndex(d, kPow2o3FLo, k), S);
      const V p = horner(d, t, kA2o3F);
      return hn::Add(hn::MulAdd(hn::Mul(H, t), p, L), H);
    } else {
      const V m = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F800000)));
      const V P = kAcc == kLow ? horner(d, hn::Sub(m, hn::Set(d, 1.0f)), kD2o3F) : horner(d, m, kG2o3F);
      return hn::Mul(P, hn::Mul(hn::GatherIndex(d, kPow2o3T3F, r), S));
    }
  }
  static StatusCode rare(const float* x, float* r) {
    vpow2o3Rare(*x, r);
    return StatusOk;
  }
};

template <int kAcc>
struct Pow2o3K<double, kAcc> : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    const hn::Repartition<std::uint32_t, D> du32;
    special = notNormal(d, x);
    const auto b = hn::BitCast(du, x);
    const auto e = hn::And(hn::ShiftRight<52>(b), hn::Set(du, 2047));
    const auto q = hn::ShiftRight<14>(hn::MulEven(hn::BitCast(du32, e), hn::Set(du32, 5462)));
    const auto r = hn::Sub(e, hn::Add(hn::Add(q, q), q));
    const auto j = hn::And(hn::ShiftRight<47>(b), hn::Set(du, 31));
    const hn::RebindToSigned<D> di;
    const auto k = hn::BitCast(di, hn::Add(hn::ShiftLeft<5>(r), j));
    // 2^(2q - 682): exponent field 2q + 341.
    const V S = hn::BitCast(d, hn::ShiftLeft<52>(hn::Add(hn::Add(q, q), hn::Set(du, 341))));
    const V mneg = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(du, 0x000FFFFFFFFFFFFFull)), hn::Set(du, 0xBFF0000000000000ull)));
    const V cneg = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(du, 0x000FC00000000000ull)), hn::Set(du, 0xBFF0400000000000ull)));
    const V t = hn::Mul(hn::Sub(mneg, cneg), loadLanes(d, kFracRcpD, j));
    const V H = hn::Mul(loadLanes(d, kPow2o3DHi, k), S);
    const V u = hn::Mul(H, t);
    if constexpr (kAcc == kHigh) {
      const V L = hn::Mul(loadLanes(d, kPow2o3DLo, k), S);
      return hn::Add(hn::Add(hn::Mul(horner(d, t, kCH2o3), u), L), H);
    } else {
      const V P = kAcc == kLow ? horner(d, t, kCL2o3) : horner(d, t, kCE2o3);
      return hn::Add(hn::Mul(P, u), H);
    }
  }
  static StatusCode rare(const double* x, double* r) {
    vpow2o3Rare(*x, r);
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_sPow3o2_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Pow3o2K<float, kLow>>(s, d, n); }
StatusCode own_ovks_sPow3o2_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Pow3o2K<float, kHigh>>(s, d, n); }
StatusCode own_ovks_sPow3o2_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Pow3o2K<float, kFast>>(s, d, n); }
StatusCode own_ovks_dPow3o2_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<Pow3o2K<double, kLow>>(s, d, n);
}
StatusCode own_ovks_dPow3o2_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<Pow3o2K<double, kHigh>>(s, d, n);
}
StatusCode own_ovks_dPow3o2_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<Pow3o2K<double, kFast>>(s, d, n);
}
StatusCode own_ovks_sPow2o3_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Pow2o3K<float, kLow>>(s, d, n); }
StatusCode own_ovks_sPow2o3_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Pow2o3K<float, kHigh>>(s, d, n); }
StatusCode own_ovks_sPow2o3_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Pow2o3K<float, kFast>>(s, d, n); }
StatusCode own_ovks_dPow2o3_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<Pow2o3K<double, kLow>>(s, d, n);
}
StatusCode own_ovks_dPow2o3_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<Pow2o3K<double, kHigh>>(s, d, n);
}
StatusCode own_ovks_dPow2o3_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<Pow2o3K<double, kFast>>(s, d, n);
}

}  // namespace ovk::vm
