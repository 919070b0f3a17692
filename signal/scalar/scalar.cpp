// Scalar math helpers. Each entry picks a kernel by the bit pattern of its
// argument: a table-driven kernel for the common range, and for the
// exponential and the power a second kernel that owns the special values and
// the extreme range. Range tests compare bit patterns, so every bound is
// exact; reductions use a fused multiply-add with a shifter constant instead
// of a rounding instruction.
#include "signal/scalar/scalar.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "signal/frame/fpctl.h"

namespace ovk {
namespace {

struct ExpEntry {
  std::uint64_t mantissa;  // mantissa bits of 2^(j/64) rounded to double
  double low;              // (2^(j/64) - rounded) / rounded
};

#include "signal/scalar/tables.inc"
#include "signal/scalar/pow_atan_tables.inc"

inline std::uint64_t bitsOf(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, 8);
  return b;
}
inline double fromBits(unsigned long long b) {
  double x;
  std::memcpy(&x, &b, 8);
  return x;
}
inline std::uint32_t bitsOfF(float x) {
  std::uint32_t b;
  std::memcpy(&b, &x, 4);
  return b;
}
inline float fromBitsF(std::uint32_t b) {
  float x;
  std::memcpy(&x, &b, 4);
  return x;
}
inline double fma(double a, double b, double c) { return __builtin_fma(a, b, c); }

// A value the compiler may not fold, so that special results are computed at
// run time and raise their IEEE flags (overflow, underflow, invalid, division
// by zero) in the caller's status.
template <class T>
inline T opaque(T v) {
  __asm__ volatile("" : "+x"(v));
  return v;
}

constexpr double kInf = __builtin_inf();
constexpr double kShifter = 6755399441055744.0;  // 1.5 * 2^52
constexpr std::uint64_t kSign = 0x8000000000000000ull;
constexpr std::uint64_t kMantissa = 0x000FFFFFFFFFFFFFull;

// 2^k for k in the normal range.
inline double pow2(int k) { return fromBits(static_cast<std::uint64_t>(k + 1023) << 52); }

// x87 precision control: 64-bit mantissas for the extended-precision steps.
constexpr std::uint32_t kX87Precision = 0x300;

}  // namespace

// ---- exponential, double ----

double ownsExpOne(double x) {
  const std::uint64_t ax = bitsOf(x) & ~kSign;
  if (ax < 0x3C80000000000000ull) return 1.0 + x;  // |x| < 2^-55
  if ((ax >> 48) >= (bitsOf(640.0) >> 48)) return ownsExpOne_m7(x);  // also infinities and NaNs
  // t holds N + 65472 in its low bits, N = round(64 x / ln 2); 65472 = 1023 * 64
  // carries the exponent bias, so the bits above the 6 index bits shifted to
  // the exponent field are 2^floor(N / 64).
  const double t = fma(x, 92.33248261689366, kShifter + 65472.0);
  const std::uint32_t low = static_cast<std::uint32_t>(bitsOf(t));
  const double k = t - (kShifter + 65472.0);
  double r = fma(-k, 0.010830424696223417, x);
  r = fma(-k, 2.572804622327669e-14, r);
  const double r2 = r * r;
  const double p = fma(r2, fma(r, 0.008333343515397208, 0.04166671757732759),
                       fma(r, 0.16666666666652805, 0.49999999999962674));
  const ExpEntry& e = kExp64[low & 63];
  const double s = fromBits((static_cast<std::uint64_t>(low & ~63u) << 46) | e.mantissa);
  return fma(fma(p, r2, r + e.low), s, s);
}

double ownsExpOne_m7(double x) {
  const std::uint64_t b = bitsOf(x);
  if ((b & ~kSign) > 0x7FF0000000000000ull) return x + x;
  if (b == 0x7FF0000000000000ull) return x;
  if (b == 0xFFF0000000000000ull) return 0.0;
  if (x >= 1024.0) return opaque(1.7976931348623157e308) * 1.7976931348623157e308;
  if (x <= -1024.0) return opaque(2.2250738585072014e-308) * 2.2250738585072014e-308;
  const double t = fma(x, 92.33248261689366, kShifter);
  const double kd = t - kShifter;
  const std::int64_t n = static_cast<std::int64_t>(kd);
  double r = fma(-kd, 0.010830424696223417, x);
  r = fma(-kd, 2.572804622327669e-14, r);
  const double q =
      r + r * r *
              fma(r, fma(r, fma(r, fma(r, 0.001388874731341548, 0.008333368243348653), 0.04166666666952449),
                         0.16666666666523347),
                  0.4999999999999999);
  const ExpEntry& e = kExp64[n & 63];
  const double hi = fromBits(0x3FF0000000000000ull | e.mantissa);
  const int k = static_cast<int>(n >> 6);
  if (k <= 1022 && k >= -894) {
    const double s = hi * pow2(k);
    return fma(q + e.low, s, s);
  }
  // Beyond the double range or into the subnormals: scale by 2^floor(k/2) and
  // 2^(k - floor(k/2)) in extended precision and round to double once, so
  // overflow gives +inf and underflow a correctly rounded subnormal or +0.
  const std::uint32_t savedCw = ps_set_cw_fpu(kX87Precision, kX87Precision);
  const int k1 = k >> 1;
  volatile long double v = static_cast<long double>(hi) + static_cast<long double>(hi) * (static_cast<long double>(q) + e.low);
  v = v * static_cast<long double>(pow2(k1));
  v = v * static_cast<long double>(pow2(k - k1));
  volatile double result = static_cast<double>(v);
  ps_set_cw_fpu(savedCw, kX87Precision);
  return result;
}

double ovksExpOne(double x) { return ownsExpOne(x); }

// ---- exponential, single ----

const double* ownsExpOneFTable() { return kExp32; }

float ownsExpOneF(float x) {
  const std::uint32_t ax = bitsOfF(x) & 0x7FFFFFFFu;
  const double xd = x;
  if (ax < 0x31800000u) return static_cast<float>(xd + 1.0);  // |x| < 2^-28
  if (ax >= bitsOfF(86.64339447021484f)) return ownsExpOneF_m7(x);
  const double t = fma(xd, 46.16624130844683, kShifter);
  const double r = fma(-(t - kShifter), 0.02166084939249829, xd);
  const std::int32_t n = static_cast<std::int32_t>(static_cast<std::uint32_t>(bitsOf(t)));
  const double s = fromBits(bitsOf(kExp32[n & 31]) + (static_cast<std::uint64_t>(static_cast<std::int64_t>(n >> 5)) << 52));
  const double p = fma(r, fma(r, 0.16666813289786442, 0.5000048874384722), 0.9999999999426712);
  return static_cast<float>(fma(p, s * r, s));
}

float ownsExpOneF_m7(float x) {
  const std::uint32_t b = bitsOfF(x);
  if ((b & 0x7FFFFFFFu) > 0x7F800000u) return x + x;
  if (b == 0x7F800000u) return x;
  if (b == 0xFF800000u) return 0.0f;
  if (x >= 128.0f) return opaque(1.7014118e38f) * 1.7014118e38f;
  if (x <= -128.0f) return opaque(1.17549435e-38f) * 1.17549435e-38f;
  // 86.6 <= |x| < 128, in double: N = round(256 x / ln2), d = 256 x / ln2 - N,
  // e^x = 2^(N/256) (1 + d ln2/256 + (d ln2/256)^2 / 2), rounded to single
  // once (subnormal and zero results as rounded).
  const double xd = x;
  const double u = xd * 369.3299304675746;
  const double nd = (u + kShifter) - kShifter;
  const double d = u - nd;
  const std::int64_t n = static_cast<std::int64_t>(nd);
  const double s = kExp256[n & 255] * pow2(static_cast<int>(n >> 8));
  const float r = static_cast<float>(s * (1.0 + d * 0.0027076061740685963 + d * d * 3.665565596910106e-06));
  if (r == __builtin_inff()) return opaque(1.7014118e38f) * 1.7014118e38f;
  return r;
}

float ovksExpOneF(float x) { return ownsExpOneF(x); }

// ---- natural logarithm ----

namespace {

constexpr double kLn2High = 0.6931471805601177;  // 14 low mantissa bits zero
constexpr double kLn2Low = -1.7239444525614835e-13;
// ln(1 + r) - r = r^2 (c0 + c1 r + r^2 (c2 + c3 r + r^2 (c4 + c5 r))).
constexpr double kLogC[6] = {-0.5000000000000001, 0.3333333333333336, -0.2499999999635547,
                             0.19999999993983653, -0.1666706597871615, 0.14286170642368742};

// ln of a positive normal double with e2 added to its exponent.
inline double logPositive(std::uint64_t b, int e2) {
  const double e = static_cast<double>(static_cast<int>(b >> 52) - 1023 + e2);
  const double m = fromBits((b & kMantissa) | 0x3FF0000000000000ull);
  // c: the reciprocal estimate of m rounded to 8 significant bits, in [0.5, 1];
  // m * c - 1 is then exact and small.
  const float est = _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(static_cast<float>(m))));
  std::uint32_t cb = (bitsOfF(est) + 0x8000u) & 0xFFFF0000u;
  if (cb > 0x3F800000u) cb = 0x3F800000u;
  if (cb < 0x3F000000u) cb = 0x3F000000u;
  const int i = (cb >> 23) == 127 ? 128 : static_cast<int>((cb >> 16) & 0x7F);
  const double r = fma(m, static_cast<double>(fromBitsF(cb)), -1.0);
  const double hi = fma(e, kLn2High, kLogTable[i][0]);
  const double lo = fma(e, kLn2Low, kLogTable[i][1]);
  const double s = hi + r;
  const double err = r - (s - hi);
  const double r2 = r * r;
  const double q = fma(r2, fma(r2, fma(r, kLogC[5], kLogC[4]), fma(r, kLogC[3], kLogC[2])), fma(r, kLogC[1], kLogC[0]));
  return s + (r2 * q + (lo + err));
}

}  // namespace

double ownsLogOne(double x) {
  const std::uint64_t b = bitsOf(x);
  if (b - 0x0010000000000000ull < 0x7FE0000000000000ull) return logPositive(b, 0);
  if ((b & ~kSign) == 0) return -1.0 / opaque(0.0);
  if (b < 0x0010000000000000ull) return logPositive(bitsOf(x * 18446744073709551616.0), -64);
  if (b == 0x7FF0000000000000ull) return x;
  if ((b & ~kSign) > 0x7FF0000000000000ull) return x + 1.0;
  return opaque(0.0) * kInf;  // negative: invalid
}

double ovksLogOne(double x) { return ownsLogOne(x); }

// The steps of logPositive lane by lane: the reciprocal estimate is the
// packed form of the same instruction (one table in the processor for both),
// the table entries read lane by lane (quicker than a gather here), every
// rounding and fused step as there.
void ownsLogOnePositive(const double* x, double* y, int n) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<double> dd;
  const hn::RebindToUnsigned<decltype(dd)> du;
  const hn::Rebind<float, decltype(dd)> df;
  const hn::RebindToUnsigned<decltype(df)> du32;
  const int lanes = static_cast<int>(hn::Lanes(dd));
  // 2^52 + E as a double minus 2^52 + 1023 is the unbiased exponent, exactly.
  const auto eBias = hn::Set(du, 0x4330000000000000ull), mMask = hn::Set(du, kMantissa);
  const auto one = hn::Set(du, 0x3FF0000000000000ull);
  const auto eOff = hn::Set(dd, 4503599627371519.0);
  const auto half = hn::Set(du32, 0x8000u), keep = hn::Set(du32, 0xFFFF0000u);
  const auto cMax = hn::Set(du32, 0x3F800000u), cMin = hn::Set(du32, 0x3F000000u);
  int i = 0;
  for (; i + lanes <= n; i += lanes) {
    const auto b = hn::BitCast(du, hn::LoadU(dd, x + i));
    const auto e = hn::Sub(hn::BitCast(dd, hn::Or(hn::ShiftRight<52>(b), eBias)), eOff);
    const auto m = hn::BitCast(dd, hn::Or(hn::And(b, mMask), one));
    const auto est = hn::ApproximateReciprocal(hn::DemoteTo(df, m));
    const auto cb = hn::Max(hn::Min(hn::And(hn::Add(hn::BitCast(du32, est), half), keep), cMax), cMin);
    const auto j = hn::IfThenElse(hn::Eq(cb, cMax), hn::Set(du32, 128u), hn::And(hn::ShiftRight<16>(cb), hn::Set(du32, 0x7Fu)));
    alignas(64) std::uint32_t jj[16];
    alignas(64) double th[16], tl[16];
    hn::Store(j, du32, jj);
    for (int l = 0; l < lanes; ++l) th[l] = kLogTable[jj[l]][0], tl[l] = kLogTable[jj[l]][1];
    const auto r = hn::MulAdd(m, hn::PromoteTo(dd, hn::BitCast(df, cb)), hn::Set(dd, -1.0));
    const auto hi = hn::MulAdd(e, hn::Set(dd, kLn2High), hn::Load(dd, th));
    const auto lo = hn::MulAdd(e, hn::Set(dd, kLn2Low), hn::Load(dd, tl));
    const auto s = hn::Add(hi, r);
    const auto err = hn::Sub(r, hn::Sub(s, hi));
    const auto r2 = hn::Mul(r, r);
    auto c = [&](int k) { return hn::Set(dd, kLogC[k]); };
    const auto q = hn::MulAdd(r2, hn::MulAdd(r2, hn::MulAdd(r, c(5), c(4)), hn::MulAdd(r, c(3), c(2))), hn::MulAdd(r, c(1), c(0)));
    hn::StoreU(hn::Add(s, hn::Add(hn::Mul(r2, q), hn::Add(lo, err))), dd, y + i);
  }
  for (; i < n; ++i) y[i] = logPositive(bitsOf(x[i]), 0);
}

// ---- power ----

namespace {

// 1.5 * 2^45 + 1023: its ulp is 1/128, so w + kPowShifter rounds w to the
// 1/128 grid and holds N + 1023 * 128 (N = round(128 w)) in its low bits.
constexpr double kPowShifter = 52776558134271.0;

// Double-double helpers: exact sums of two doubles.
struct DD {
  double hi, lo;
};
inline DD twoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}
inline DD fastTwoSum(double a, double b) {  // |a| >= |b|
  const double s = a + b;
  return {s, b - (s - a)};
}

// log2 of a positive finite double x = 2^E m, m in [0.998046875, 1.99609375),
// as a double-double: E + (-log2 c_i) + L(v) with v = m c_i - 1 (exact,
// |v| < 2^-6) and L(v) = v/ln2 - v^2/(2 ln2) + v^3 P(v), the two leading terms
// kept in double-double. eAdd is added to E (subnormal x arrive scaled).
inline DD log2DD(std::uint64_t b, int eAdd) {
  const std::int64_t t = static_cast<std::int64_t>(b - 0x3FEFF00000000000ull) >> 52;
  const double m = fromBits(b - (static_cast<std::uint64_t>(t) << 52));
  const int e = static_cast<int>(t) + eAdd;
  const double f = (m - 1.0) * 128.0;
  const int i = f < 0 ? 0 : static_cast<int>(f + 0.5);
  const double v = fma(m, kPowLog[i][0], -1.0);
  constexpr double kInvLn2Hi = 1.4426950408889634, kInvLn2Lo = 2.035527417494173e-17;
  constexpr double kHalfInvLn2Hi = -0.7213475204444817, kHalfInvLn2Lo = -1.0107240334000139e-17;
  // v / ln2 and -v^2 / (2 ln2) with their rounding errors.
  const double a1 = v * kInvLn2Hi;
  const double a1e = fma(v, kInvLn2Hi, -a1) + v * kInvLn2Lo;
  const double v2 = v * v;
  const double v2e = fma(v, v, -v2);
  const double a2 = v2 * kHalfInvLn2Hi;
  const double a2e = fma(v2, kHalfInvLn2Hi, -a2) + (v2e * kHalfInvLn2Hi + v2 * kHalfInvLn2Lo);
  double p = 0.16032146466245167;
  p = fma(v, p, -0.18035669405180624);
  p = fma(v, p, 0.20609929024234264);
  p = fma(v, p, -0.2404491725744602);
  p = fma(v, p, 0.2885390081778253);
  p = fma(v, p, -0.3606737602222562);
  p = fma(v, p, 0.4808983469629878);
  const double a3 = v2 * v * p;
  // E, the table high part and the two leading terms summed exactly, the
  // low parts gathered.
  const DD s0 = twoSum(static_cast<double>(e), kPowLog[i][1]);
  const DD s1 = twoSum(s0.hi, a1);
  const DD s2 = twoSum(s1.hi, a2);
  const double low = s0.lo + s1.lo + s2.lo + kPowLog[i][2] + a1e + a2e + a3;
  return fastTwoSum(s2.hi, low);
}

// 2^(wh + wl) for |wh| < 1088, t = wh + kPowShifter: N = round(128 wh),
// j = N mod 128, f = w - N/128, 2^f - 1 by a quintic, times 2^floor(N/128)
// and the table entry; beyond the normal range overflow gives +inf and
// underflow a once-rounded subnormal or +0.
inline double exp2DD(double wh, double wl, double t) {
  const double kq = t - kPowShifter;
  const double f = (wh - kq) + wl;
  const std::uint32_t low = static_cast<std::uint32_t>(bitsOf(t));
  const ExpEntry& e = kExp128[low & 127];
  const double p =
      f * fma(f, fma(f, fma(f, fma(f, 0.0013333562801027398, 0.009618132633217303), 0.055504108664817364),
                     0.24022650695908054),
              0.6931471805599453);
  const int k = static_cast<int>(static_cast<std::int32_t>(low) >> 7) - 1023;
  if (k >= -1022 && k <= 1023) {
    const double s = fromBits((static_cast<std::uint64_t>(k + 1023) << 52) | e.mantissa);
    return fma(s, p + e.low, s);
  }
  const double q = p + e.low;
  if (k > 0) {  // beyond the double range: +inf and overflow from the last step
    const double s = fromBits((static_cast<std::uint64_t>(1023) << 52) | e.mantissa);
    return opaque(fma(s, q, s) * pow2(k / 2)) * pow2(k - k / 2);
  }
  // Subnormal range: the result is formed at 2^1022 times its size and rounded
  // to its final precision before the exact scaling, so it is rounded once.
  const double s = fromBits((static_cast<std::uint64_t>(k + 1022 + 1023) << 52) | e.mantissa);
  double v = fma(s, q, s);
  if (v < 1.0) {
    double lo = (s - v) + s * q;
    const double hi = 1.0 + v;
    lo = ((1.0 - hi) + v) + lo;
    v = opaque(hi + lo) - 1.0;
  }
  return opaque(v) * 2.2250738585072014e-308;
}

constexpr std::uint32_t kMxcsrPowMode = 0x9F80;  // round to nearest, all masked, flush to zero

// |x|^y for finite nonzero x and finite nonzero y: w = y log2|x| in
// double-double, then 2^w. The product and its rounding to the 1/128 grid run
// in the fixed SIMD mode; the caller's register (flags included) is put back
// right after, the rest runs in the caller's mode.
double powMagnitude(double x, double y) {
  std::uint64_t b = bitsOf(x) & ~kSign;
  int eAdd = 0;
  if (b < 0x0010000000000000ull) {  // subnormal: scaled by 2^128
    b = bitsOf(fromBits(b) * 3.402823669209385e38);
    eAdd = -128;
  }
  DD l = log2DD(b, eAdd);
  const std::uint32_t saved = ps_get_ssx();
  loadMxcsr((saved & 0x3Fu) | kMxcsrPowMode);
  __asm__ volatile("" : "+x"(l.hi), "+x"(l.lo), "+x"(y));
  const double wh0 = y * l.hi;
  const double wl0 = fma(y, l.hi, -wh0) + y * l.lo;
  const DD w = fastTwoSum(wh0, wl0);
  double t = w.hi + kPowShifter;
  double wh = w.hi, wl = w.lo;
  __asm__ volatile("" : "+x"(wh), "+x"(wl), "+x"(t));
  loadMxcsr(saved);
  const double aw = wh < 0 ? -wh : wh;
  if (aw < 1.3877787807814457e-17) return 1.0 + wh;  // |w| < 2^-56
  if (wh >= 1088.0) return opaque(1.7976931348623157e308) * 1.7976931348623157e308;
  if (wh <= -1088.0) return opaque(2.2250738585072014e-308) * 2.2250738585072014e-308;
  return exp2DD(wh, wl, t);
}

// 0: not an integer, 1: odd integer, 2: even integer (every |y| >= 2^53).
inline int integerClass(double y) {
  const double ay = y < 0 ? -y : y;
  if (ay >= 9007199254740992.0) return 2;
  const double t = (ay + kShifter) - kShifter;
  if (t != ay) return 0;
  return (static_cast<std::int64_t>(t) & 1) ? 1 : 2;
}

}  // namespace

double ownsPowOne_m7(double x, double y) {
  if (y == 0.0 || x == 1.0) return 1.0;
  const std::uint64_t bx = bitsOf(x), by = bitsOf(y);
  if ((bx & ~kSign) > 0x7FF0000000000000ull || (by & ~kSign) > 0x7FF0000000000000ull) return x + y;
  const double ax = fromBits(bx & ~kSign);
  if ((by & ~kSign) == 0x7FF0000000000000ull) {
    if (ax == 1.0) return 1.0;
    return (ax < 1.0) == (y > 0) ? 0.0 : kInf;
  }
  const int cls = integerClass(y);
  if (ax == 0.0) {
    if (y < 0) return cls == 1 ? 1.0 / x : 1.0 / opaque(0.0);
    return cls == 1 ? x : 0.0;
  }
  if (ax == kInf) {
    if (x > 0) return y > 0 ? kInf : 0.0;
    if (y > 0) return cls == 1 ? -kInf : kInf;
    return cls == 1 ? -0.0 : 0.0;
  }
  if (x < 0) {
    if (cls == 0) return opaque(0.0) * kInf;  // negative base, non-integral exponent: invalid
    const double m = y == 1.0 ? ax : powMagnitude(ax, y);
    return cls == 1 ? -m : m;
  }
  if (y == 1.0) return x;  // positive subnormal x
  return powMagnitude(x, y);
}

double ownsPowOne(double x, double y) {
  const std::uint64_t bx = bitsOf(x), ay = bitsOf(y) & ~kSign;
  if (bx - 0x0010000000000000ull >= 0x7FE0000000000000ull || ay == 0 || ay >= 0x7FF0000000000000ull || x == 1.0) {
    return ownsPowOne_m7(x, y);
  }
  return powMagnitude(x, y);
}

double ovksPowOne(double x, double y) { return ownsPowOne(x, y); }

// ---- square roots, rounding, absolute value ----

double ownsSqrtOne(double x) {
  const std::uint64_t b = bitsOf(x);
  if (b <= 0x7FF0000000000000ull) return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_setzero_pd(), _mm_set_sd(x)));
  if (b == kSign) return x;
  if ((b & ~kSign) > 0x7FF0000000000000ull) return x + x;
  return opaque(0.0) * kInf;
}

float ownsSqrtOneF(float x) {
  const std::uint32_t b = bitsOfF(x);
  if (b <= 0x7F800000u) return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(x)));
  if (b == 0x80000000u) return x;
  if ((b & 0x7FFFFFFFu) > 0x7F800000u) return x + x;
  return opaque(0.0f) * __builtin_inff();
}

// The round-to-integer instruction in the mode of its immediate, without
// suppressing inexact.
double ownsFloorOne(double x) { return _mm_cvtsd_f64(_mm_round_sd(_mm_set_sd(x), _mm_set_sd(x), _MM_FROUND_FLOOR)); }
float ownsFloorOneF(float x) { return _mm_cvtss_f32(_mm_round_ss(_mm_set_ss(x), _mm_set_ss(x), _MM_FROUND_FLOOR)); }
double ownsCeilOne(double x) { return _mm_cvtsd_f64(_mm_round_sd(_mm_set_sd(x), _mm_set_sd(x), _MM_FROUND_CEIL)); }

double ovksSqrtOne(double x) { return ownsSqrtOne(x); }
float ovksSqrtOneF(float x) { return ownsSqrtOneF(x); }
double ovksFloorOne(double x) { return ownsFloorOne(x); }
float ovksFloorOneF(float x) { return ownsFloorOneF(x); }
double ovksCeilOne(double x) { return ownsCeilOne(x); }
double ovksFabsOne(double x) { return fromBits(bitsOf(x) & ~kSign); }

// ---- two-argument arctangent ----

namespace {

// atan(r) - r for |r| up to about 2^-6: r^3 (-1/3 + r^2 (1/5 - r^2 / 7)).
inline double atanTail(double r) {
  const double r2 = r * r;
  return r * r2 * fma(r2, fma(r2, -0.14280290495935058, 0.19999999172480074), -0.3333333333329293);
}

constexpr double kPiHi = 3.141592653589793, kPiLo = 1.2246467991473532e-16;
constexpr double kHalfPiHi = 1.5707963267948966, kHalfPiLo = 6.123233995736766e-17;

// atan2(|y|, x) for |x|, |y| in [2^-124, 2^124); the caller applies the sign of y.
inline double atan2Main(double ay, double x) {
  const double ax = x < 0 ? -x : x;
  // The ratio estimate from the single-precision reciprocal picks the method;
  // the result does not depend on its last bits.
  const float rcp = _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(static_cast<float>(ax))));
  const double qe = ay * static_cast<double>(rcp);
  const std::uint64_t bq = bitsOf(qe);
  if (bq >= 0x3F90000000000000ull && bq < 0x4050000000000000ull) {  // 2^-6 <= q < 2^6
    // c: q with its mantissa cut to 5 bits and the next bit set; atan(|y|/|x|)
    // = atan(c) + atan(r), r = (|y| - c |x|) / (|x| + c |y|).
    const std::uint64_t bc = (bq & 0xFFFF800000000000ull) | 0x0000400000000000ull;
    const double c = fromBits(bc);
    const double num = fma(-c, ax, ay), den = fma(c, ay, ax);
    const double r = num / den;
    const double residue = fma(-r, den, num) / den;
    const int i = static_cast<int>(((bc >> 52) - 1017) * 32 + ((bc >> 47) & 31));
    const double* t = kAtanTable[x < 0 ? 1 : 0][i];
    // |table high| > |r|: the sum's rounding error joins the low parts.
    const DD s = fastTwoSum(t[0], r);
    const double v = s.hi + (t[1] + (s.lo + residue) + atanTail(r));
    return x < 0 ? -v : v;
  }
  if (bq < 0x3F90000000000000ull) {  // q < 2^-6: atan(|y| / x), plus pi for x < 0
    const double q = ay / x;
    if (bq < 0x3E30000000000000ull) {  // q < 2^-28
      const double v = q - q * 3.0824133034579303e-18;
      return x < 0 ? (v + kPiLo) + kPiHi : v;
    }
    const double e = fma(-q, x, ay) / x;
    if (x < 0) return kPiHi + (q + (kPiLo + e + atanTail(q)));
    return q + (e + atanTail(q));
  }
  if (bq >= 0x4370000000000000ull) return kHalfPiHi;  // q >= 2^56
  // 2^6 <= q < 2^56: pi/2 - atan(x / |y|).
  const double q = x / ay;
  const double e = fma(-q, ay, x) / ay;
  return kHalfPiHi + ((kHalfPiLo - (e + atanTail(q))) - q);
}

}  // namespace

double ownsAtan2One(double y, double x) {
  const std::uint64_t by = bitsOf(y), bx = bitsOf(x);
  const std::uint64_t ay = by & ~kSign, ax = bx & ~kSign;
  // Main range: both magnitudes in [2^-124, 2^124).
  if (ay - 0x3830000000000000ull < 0x0F80000000000000ull && ax - 0x3830000000000000ull < 0x0F80000000000000ull) {
    return fromBits(bitsOf(atan2Main(fromBits(ay), x)) ^ (by & kSign));
  }
  if ((ay | ax) == 0) {
    // Both zero: +-0 for x = +0; +-pi for x = -0, computed so that inexact is
    // raised.
    if (!(bx & kSign)) return y;
    const double pi = fromBits(bitsOf(3.141592653589793) | (by & kSign));
    return pi + opaque(fromBits(bitsOf(9.332636185032189e-302) | (by & kSign)));
  }
  // Zeros against nonzeros, subnormals, huge values, infinities and NaNs: the
  // x87 two-argument arctangent in extended precision, rounded to double once
  // (+-pi/2, +-0 or +-pi, +-pi/4, +-3pi/4 for infinities, NaN for NaNs).
  long double r;
  __asm__("fpatan" : "=t"(r) : "0"(static_cast<long double>(x)), "u"(static_cast<long double>(y)) : "st(1)");
  volatile double result = static_cast<double>(r);
  return result;
}

double ovksAtan2One(double y, double x) { return ownsAtan2One(y, x); }

}  // namespace ovk
