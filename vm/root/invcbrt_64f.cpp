// Double-precision inverse cube roots. x = (-1)^s 2^(3q - 1023) 2^rem m with
// q = floor(e/3) of the biased exponent e and rem = e - 3q; the top five
// fraction bits pick the midpoint c_j of a 32nd of [1, 2), t = (m - c_j)/c_j
// from the exact difference and the table value -1/c_j (|t| <= 1/65), and
// x^(-1/3) = S T(rem, j) (1 + t P(t)) with S = +-2^(341 - q) built from the
// integer fields (it carries the sign), T = (2^rem c_j)^(-1/3) from the table
// (a pair at high accuracy) and P of degree 7, 6 or 3. Zeros, subnormals,
// infinities and NaNs go to vdinvcbrt_cout_rare: an 8-bit table seed T of
// w^(-1/3), eps = 1 - T^3 w from exact pieces and the series of
// (1 - eps)^(-1/3), summed as a double-double.
#include <cmath>
#include <cstdint>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/frame/quad.h"
#include "vm/frame/rows.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

using Q = quad::Q;
using quad::cbrtQ;

// The largest double not above v, for v in (0.5, 1].
constexpr double towardZero(Q v) {
  const double h = static_cast<double>(v);
  return Q(h) > v ? __builtin_bit_cast(double, __builtin_bit_cast(std::uint64_t, h) - 1) : h;
}

struct vdinvcbrt_data {
  double r[32];   // -64/(65 + 2j) = -1/c_j
  double hi[96];  // (2^rem c_j)^(-1/3) toward zero, index 32 rem + j
  double lo[96];  // the remainder to nearest (never negative)
};

constexpr vdinvcbrt_data makeInvCbrtData() {
  vdinvcbrt_data t{};
  for (int j = 0; j < 32; ++j) t.r[j] = static_cast<double>(Q(-64) / (65 + 2 * j));
  for (int rem = 0; rem < 3; ++rem) {
    for (int j = 0; j < 32; ++j) {
      const Q v = 1 / cbrtQ(Q((1 << rem) * (65 + 2 * j)) / 64);
      t.hi[32 * rem + j] = towardZero(v);
      t.lo[32 * rem + j] = static_cast<double>(v - t.hi[32 * rem + j]);
    }
  }
  return t;
}

alignas(64) constexpr vdinvcbrt_data kInvCbrtData = makeInvCbrtData();
static_assert(kInvCbrtData.r[0] == -0.9846153846153847 && kInvCbrtData.r[31] == -0.5039370078740157);
static_assert(kInvCbrtData.hi[0] == 0.994845269278865 && kInvCbrtData.lo[0] == 4.163484819169657e-18);
static_assert(kInvCbrtData.hi[30] == 0.7999999999999999 && kInvCbrtData.lo[30] == 6.661338147750939e-17);
static_assert(kInvCbrtData.hi[95] == 0.501308906495622 && kInvCbrtData.lo[95] == 2.0700886261589685e-17);

// (2^rem (1 + n/32))^(-1/3) to 8 significant bits, index 32 rem + n; entry 96
// closes the last group (m = 2 of rem = 2). Cubes of the entries are exact.
struct InvCbrtSeeds {
  double v[97];
};

constexpr InvCbrtSeeds makeInvCbrtSeeds() {
  InvCbrtSeeds t{};
  for (int k = 0; k <= 96; ++k) {
    const Q w = Q(1 << (k / 32)) * (1 + Q(k % 32) / 32);
    t.v[k] = static_cast<double>(static_cast<long long>(256 / cbrtQ(w) + Q(0.5))) / 256;
  }
  return t;
}

constexpr InvCbrtSeeds _gzvdInvCbrtHATab = makeInvCbrtSeeds();
static_assert(_gzvdInvCbrtHATab.v[0] == 1.0 && _gzvdInvCbrtHATab.v[1] == 0.98828125 &&
              _gzvdInvCbrtHATab.v[32] == 0.79296875 && _gzvdInvCbrtHATab.v[64] == 0.62890625 &&
              _gzvdInvCbrtHATab.v[95] == 0.50390625 && _gzvdInvCbrtHATab.v[96] == 0.5);

// P coefficients a0 .. a7 of (1 + t)^(-1/3) = 1 + t P(t).
constexpr std::uint64_t kA[8] = {0xBFD5555555555555ull, 0x3FCC71C71C71C71Cull, 0xBFC61F9ADD3C0CA3ull,
                                 0x3FC26FABB85D0196ull, 0xBFBFF4C33F90EF5Full, 0x3FBC67C9DD3D11BBull,
                                 0xBFB9B33CA7A65562ull, 0x3FB791D4F50A7B47ull};

enum Acc { kLow, kHigh, kFast };

template <int kAcc>
struct InvCbrtDK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static constexpr int kDegree = kAcc == kHigh ? 7 : kAcc == kLow ? 6 : 3;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    using VI = hn::Vec<decltype(di)>;
    const VI b = hn::BitCast(di, x);
    // Masked fields: logical shifts (one instruction at every width).
    const VI j = hn::And(shiftedBits<47>(di, b), hn::Set(di, 31));
    const VI s = hn::And(shiftedBits<52>(di, b), hn::Set(di, 0xFFF));
    const VI e = hn::And(s, hn::Set(di, 0x7FF));
    const hn::Repartition<std::uint32_t, D> d32;
    // floor(e/3) for every e below 8192, from a 32 x 32-bit product.
    const VI q = hn::BitCast(di, hn::ShiftRight<14>(hn::MulEven(hn::BitCast(d32, e), hn::Set(d32, 5462u))));
    const VI rem = hn::Sub(e, hn::Add(hn::Add(q, q), q));
    // S = +-2^(341 - q): exponent field 1364 - q under the sign of x.
    const V S = hn::BitCast(d, hn::ShiftLeft<52>(hn::Sub(hn::Or(hn::And(s, hn::Set(di, 0x800)), hn::Set(di, 0x554)), q)));
    // t = (c_j - m) * (-1/c_j); the difference of the two negated values is exact.
    const V negM = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(di, 0x000FFFFFFFFFFFFFll)),
                                         hn::Set(di, static_cast<std::int64_t>(0xBFF0000000000000ull))));
    const V negMid = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(di, 0x000FC00000000000ll)),
                                           hn::Set(di, static_cast<std::int64_t>(0xBFF0400000000000ull))));
    const V t = hn::Mul(hn::Sub(negM, negMid), loadLanes(d, kInvCbrtData.r, j));
    V p = hn::Set(d, fromBits<double>(kA[kDegree]));
    for (int k = kDegree - 1; k >= 0; --k) p = hn::MulAdd(p, t, hn::Set(d, fromBits<double>(kA[k])));
    const VI idx = hn::Add(hn::ShiftLeft<5>(rem), j);
    const V A = hn::Mul(loadLanes(d, kInvCbrtData.hi, idx), S);
    const V Dt = hn::Mul(p, hn::Mul(A, t));
    // Exponent field 0 or all ones: zeros, subnormals, infinities, NaNs.
    special = hn::RebindMask(d, hn::Or(hn::Eq(e, hn::Zero(di)), hn::Eq(e, hn::Set(di, 0x7FF))));
    if constexpr (kAcc == kHigh) {
      const V B = hn::Mul(loadLanes(d, kInvCbrtData.lo, idx), S);
      return hn::Add(hn::Add(Dt, B), A);
    } else {
      return hn::Add(Dt, A);
    }
  }
  static StatusCode rare(const double* x, double* r) { return vdinvcbrt_cout_rare(x, r); }
};

}  // namespace

StatusCode vdinvcbrt_cout_rare(const double* a, double* out) {
  const double x = *a;
  const std::uint64_t bx = bitsOf(x);
  const int ex = static_cast<int>((bx >> 52) & 0x7FF);
  if (ex == 0x7FF) {
    // +0 / -inf is -0: the sign of x. A NaN comes back quiet.
    *out = (bx & 0x000FFFFFFFFFFFFFull) == 0 ? 0.0 / x : x / x;
    return StatusOk;
  }
  double v = std::fabs(x);
  if (ex == 0) v = v * 0x1p90;
  if (!(v > 0)) {
    *out = 1.0 / x;
    return StatusPoleMet;
  }
  const int E = static_cast<int>(bitsOf(v) >> 52) - 1023;
  int k = E / 3, r = E - 3 * k;
  if (r < 0) {
    r += 3;
    k -= 1;
  }
  const double m = fromBits<double>((bitsOf(v) & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  const double w = m * static_cast<double>(1 << r);
  const int n = static_cast<int>(bitsOf(m + fromBits<double>(0x42E0000000000020ull)) & 63);
  const double T = _gzvdInvCbrtHATab.v[32 * r + n];
  const double split = 0x1p37;
  const double uw = w * split;
  const double wHi = uw - (uw - w);
  const double wLo = w - wHi;
  const double T3 = T * (T * T);
  const double A = std::fma(-T3, wHi, 1.0);
  const double L = T3 * wLo;
  const double eps = A - L;
  double Qp = std::fma(fromBits<double>(0x3FB76E1B29541C7Aull), eps, fromBits<double>(0x3FB9B8DCFA1CBB4Bull));
  for (std::uint64_t c : {0x3FBC67D1021ABD48ull, 0x3FBFF4C2CAD96DC0ull, 0x3FC26FABB82A92C1ull,
                          0x3FC61F9ADD3D926Eull, 0x3FCC71C71C71C7C6ull})
    Qp = std::fma(Qp, eps, fromBits<double>(c));
  const double Q2 = eps * (eps * Qp);
  const double ua = A * split;
  const double aHi = ua - (ua - A);
  const double aLo = A - aHi;
  const double cHi = fromBits<double>(0x3FD5556000000000ull), cLo = fromBits<double>(0xBEC555555556EEB1ull);
  double acc = std::fma(eps, cLo, Q2);
  acc = std::fma(L, -cHi, acc);
  acc = std::fma(aLo, cHi, acc);
  acc = T * acc;
  const double z = (T * aHi) * cHi;
  const double sum = T + z;
  const double err = z + (T - sum);
  const double y0 = sum + (acc + err);
  const std::uint64_t bias = ex == 0 ? 1053 : 1023;
  const double F = fromBits<double>((bx & 0x8000000000000000ull) | ((bias - static_cast<std::uint64_t>(k)) << 52));
  *out = y0 * F;
  return StatusOk;
}

StatusCode own_ovks_dInvCbrt_D1LAynn(const double* s, double* d, int n) { return unaryKernel<InvCbrtDK<kLow>>(s, d, n); }
StatusCode own_ovks_dInvCbrt_D1HAynn(const double* s, double* d, int n) { return unaryKernel<InvCbrtDK<kHigh>>(s, d, n); }
StatusCode own_ovks_dInvCbrt_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<InvCbrtDK<kFast>>(s, d, n); }

}  // namespace ovk::vm
