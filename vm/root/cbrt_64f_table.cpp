// Double-precision cube roots. x = (-1)^s 2^(3(q - 341)) 2^rem m, rem in
// {0, 1, 2}; the top five fraction bits pick the midpoint c_j of a 32nd of
// [1, 2), r = (m - c_j)/c_j from the exact difference and the table value
// -1/c_j, and cbrt(x) = 2^(q - 341) T(rem, j) (1 + r p(r)) with T =
// cbrt(2^rem c_j) from the table (a pair at high accuracy) and the Taylor
// series of (cbrt(1 + r) - 1)/r cut after degree 7, 6 or 2. Zeros,
// subnormals, infinities and NaNs go to vdcbrt_cout_rare, a double-double
// cube root.
#include <cmath>
#include <cstdint>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/frame/quad.h"
#include "vm/frame/rows.h"
#include "vm/root/cbrt_core.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

using Q = quad::Q;
using quad::cbrtQ;

struct DCbrtTable {
  double r[32];    // -64/(65 + 2j)
  double hi[96];   // cbrt(2^rem c_j) toward zero, index 32 rem + j
  double lo[96];   // the remainder to nearest (never negative)
  double y[32];    // floor(256 (1 + j/32)^(-1/3))/256
};

constexpr DCbrtTable makeDCbrtTable() {
  DCbrtTable t{};
  for (int j = 0; j < 32; ++j) t.r[j] = static_cast<double>(Q(-64) / (65 + 2 * j));
  for (int rem = 0; rem < 3; ++rem) {
    for (int j = 0; j < 32; ++j) {
      const Q arg = Q((1 << rem) * (65 + 2 * j)) / 64;
      const Q v = cbrtQ(arg);
      double h = static_cast<double>(v);
      // The one exact cube (125/64) keeps its value; any other rounding up
      // steps down by one unit (all values lie in [1, 2)).
      if (!(Q(h) * h * h == arg) && Q(h) > v) h -= 0x1p-52;
      t.hi[32 * rem + j] = h;
      t.lo[32 * rem + j] = Q(h) * h * h == arg ? 0.0 : static_cast<double>(v - h);
    }
  }
  for (int j = 0; j < 32; ++j) {
    const Q w = 256 / cbrtQ(1 + Q(j) / 32);
    t.y[j] = static_cast<double>(static_cast<long long>(w + Q(1e-20))) / 256;
  }
  return t;
}

alignas(64) constexpr DCbrtTable vdcbrt_data = makeDCbrtTable();
static_assert(__builtin_bit_cast(std::uint64_t, vdcbrt_data.r[0]) == 0xBFEF81F81F81F820ull &&
                  __builtin_bit_cast(std::uint64_t, vdcbrt_data.r[31]) == 0xBFE0204081020408ull &&
                  __builtin_bit_cast(std::uint64_t, vdcbrt_data.hi[0]) == 0x3FF01539221D4C97ull &&
                  __builtin_bit_cast(std::uint64_t, vdcbrt_data.lo[0]) == 0x3C76EA1C3189CBD5ull &&
                  vdcbrt_data.hi[30] == 1.25 && vdcbrt_data.lo[30] == 0 &&
                  __builtin_bit_cast(std::uint64_t, vdcbrt_data.hi[32]) == 0x3FF443604B34D9B2ull &&
                  __builtin_bit_cast(std::uint64_t, vdcbrt_data.lo[32]) == 0x3C89F0C106CB298Full &&
                  __builtin_bit_cast(std::uint64_t, vdcbrt_data.hi[95]) == 0x3FFFEA9C61E47CD3ull &&
                  __builtin_bit_cast(std::uint64_t, vdcbrt_data.lo[95]) == 0x3C9F1C28650186E4ull &&
                  vdcbrt_data.y[0] == 1.0 && vdcbrt_data.y[1] == 0.98828125 && vdcbrt_data.y[2] == 0.9765625 &&
                  vdcbrt_data.y[31] == 0.796875,
              "defining rows of the double cube-root tables");

constexpr std::uint64_t kCoef[8] = {0x3FD5555555555555ull, 0xBFBC71C71C71C71Cull, 0x3FAF9ADD3C0CA458ull,
                                    0xBFA511E8D2B3183Bull, 0x3F9EE7113506AC12ull, 0xBF98090D6221A247ull,
                                    0x3F93750AD588F115ull, 0xBF9036DE5C9CC8E7ull};

void split(double v, double f, double& hi, double& lo) {
  const double t = v * f;
  hi = t - (t - v);
  lo = v - hi;
}

void twoSum(double a, double b, double& s, double& err) {
  s = a + b;
  const double d = a - s;
  const double b2 = s + d;
  err = (b + d) + (a - b2);
}

// Cube root of a zero, subnormal, infinite or NaN double: x + x for
// infinities and NaNs, zeros themselves; otherwise (subnormals scaled by
// 2^300) y = Y[j] near m^(-1/3), eps = 1 - y^3 m as a pair, and
// cbrt(m) = y^2 m (1 - eps)^(-2/3) in double-double, times 2^(rem/3).
__attribute__((optimize("no-tree-vectorize"))) double vdcbrt_cout_rare(double x) {
  const std::uint64_t u = bitsOf(x);
  const int e = static_cast<int>((u >> 52) & 0x7FF);
  if (e == 0x7FF) return x + x;
  if (x == 0) return x;
  double a = std::fabs(x);
  const bool sub = e == 0;
  if (sub) a *= 0x1p300;
  const std::uint64_t ab = bitsOf(a);
  const int ea = static_cast<int>(ab >> 52);
  const int q = (ea * 21846) >> 16, rem = ea - 3 * q;
  const int E = q + (sub ? 582 : 682);
  const double m = fromBits<double>((ab & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  const double y = vdcbrt_data.y[(ab >> 47) & 31];
  double mHi, mLo;
  split(m, 8796093022209.0, mHi, mLo);
  const double yy = y * y;
  const double A = yy * mHi, B = yy * mLo;
  const double e1 = std::fma(-A, y, 1.0);
  double eh, et;
  split(e1, 134217729.0, eh, et);
  const double el = et - y * B;
  const double es = eh + el;
  static constexpr std::uint64_t kA[11] = {0x3FE1C71C71C71C72ull, 0x3FDF9ADD3C0CA458ull, 0x3FDCF8A021B64151ull,
                                           0x3FDB0A2F0E65D690ull, 0x3FD9899E3843BC6Cull, 0x3FD8524D8AEB2D5Aull,
                                           0x3FD74EDFA52160CCull, 0x3FD671E0D7E740C4ull, 0x3FD5B259593D6946ull,
                                           0x3FD50A0910B7ABE7ull, 0x3FD4746C5E79AE3Dull};  // a2 .. a12
  double P = fromBits<double>(kA[10]);
  for (int k = 9; k >= 0; --k) P = std::fma(P, es, fromBits<double>(kA[k]));
  P = es * P;
  const double a1h = fromBits<double>(0x3FE5555555555555ull), a1l = fromBits<double>(0x3C85555555555555ull);
  double S, err;
  twoSum(a1h, P, S, err);
  double Sl = err + a1l, Sh, St;
  split(S, 134217729.0, Sh, St);
  Sl = Sl + St;
  const double Dh = eh * Sh;
  double Dl = std::fma(Sl, eh, std::fma(Sh, el, el * Sl));
  double Dhh, Dt;
  split(Dh, 134217729.0, Dhh, Dt);
  Dl = Dl + Dt;
  const double Qh = A * Dhh;
  const double Ql = std::fma(A, Dl, std::fma(B, Dhh, B * Dl));
  double s2, err2;
  twoSum(A, Qh, s2, err2);
  double Ch, Ct;
  split(s2, 134217729.0, Ch, Ct);
  const double Cl = B + (Ql + (err2 + Ct));
  static constexpr std::uint64_t kK[3][2] = {{0x3FF0000000000000ull, 0},
                                             {0x3FF428A2F8000000ull, 0x3E38D728AE223DDBull},
                                             {0x3FF965FEA0000000ull, 0x3E54F5B8F20AC166ull}};
  const double Kh = fromBits<double>(kK[rem][0]), Kl = fromBits<double>(kK[rem][1]);
  const double t = std::fma(Cl, Kh, std::fma(Ch, Kl, Kl * Cl));
  const double R = Ch * Kh + t;
  return R * fromBits<double>(static_cast<std::uint64_t>(E) << 52) * (u >> 63 ? -1.0 : 1.0);
}

// kDegree 7: high accuracy (table pair), 6: lower, 2: fast.
template <int kDegree>
struct CbrtTableDK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const hn::Repartition<std::int32_t, D> d32;
    special = exponentZeroOrMax(d, x);
    const auto u = hn::BitCast(di, x);
    const auto e = hn::And(shiftedBits<52>(di, u), hn::Set(di, 0x7FF));
    // floor(e/3) by (e * 5462) >> 14 on the low 32-bit halves (the high
    // halves are zero).
    const auto q = hn::ShiftRight<14>(hn::BitCast(di, hn::Mul(hn::BitCast(d32, e), hn::Set(d32, 5462))));
    const auto rem = hn::Sub(e, hn::Add(hn::Add(q, q), q));
    const auto sign = hn::And(u, hn::Set(di, static_cast<std::int64_t>(0x8000000000000000ull)));
    const V s = hn::BitCast(d, hn::Or(sign, hn::ShiftLeft<52>(hn::Add(q, hn::Set(di, 682)))));
    const V negM = hn::BitCast(d, hn::Or(hn::And(u, hn::Set(di, 0x000FFFFFFFFFFFFFll)), hn::Set(di, static_cast<std::int64_t>(0xBFF0000000000000ull))));
    const V negC = hn::BitCast(d, hn::Or(hn::And(u, hn::Set(di, 0x000FC00000000000ll)), hn::Set(di, static_cast<std::int64_t>(0xBFF0400000000000ull))));
    const auto j = hn::And(shiftedBits<47>(di, u), hn::Set(di, 31));
    const V r = hn::Mul(hn::Sub(negM, negC), loadLanes(d, vdcbrt_data.r, j));
    const auto idx = hn::IfThenZeroElse(hn::RebindMask(di, special), hn::Add(hn::ShiftLeft<5>(rem), j));
    V p = setCoef(d, kDegree);
    for (int k = kDegree - 1; k >= 0; --k) p = hn::MulAdd(p, r, setCoef(d, k));
    const V A = hn::Mul(loadLanes(d, vdcbrt_data.hi, idx), s);
    if constexpr (kDegree == 7) {
      const V B = hn::Mul(loadLanes(d, vdcbrt_data.lo, idx), s);
      return hn::Add(A, hn::MulAdd(p, hn::Mul(r, A), B));
    } else {
      return hn::MulAdd(p, hn::Mul(r, A), A);
    }
  }
  template <class D>
  static HWY_INLINE hn::Vec<D> setCoef(D d, int k) {
    return hn::Set(d, fromBits<double>(kCoef[k]));
  }
  static StatusCode rare(const double* px, double* r) {
    *r = vdcbrt_cout_rare(*px);
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_dCbrt_D1LAynn(const double* s, double* d, int n) { return unaryKernel<CbrtTableDK<6>>(s, d, n); }
StatusCode own_ovks_dCbrt_D1HAynn(const double* s, double* d, int n) { return unaryKernel<CbrtTableDK<7>>(s, d, n); }
StatusCode own_ovks_dCbrt_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<CbrtTableDK<2>>(s, d, n); }

}  // namespace ovk::vm
