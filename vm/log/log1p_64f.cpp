// Double-precision ln(1 + x). Every class forms s = max(1, x) + min(1, x),
// takes r = 512 ... 1024 near 1024/significand(s') and R = r M - 1 (M the
// significand of s' times 2^-10), and carries what s' does not hold as
// c = (a - s') + b scaled by G = r 2^(1013 - E). High accuracy: s shortened
// to 43 bits, the two-part table with the biased exponent and compensated
// sums. Lower: shortened s, the balanced one-part table with k = E - 1022
// (r <= 724) or E - 1023. Fast: as lower on the whole s with a quadratic.
// Lanes off the vector range go to vdlog1p_cout_rare.
#include <cmath>
#include <cstdint>

#include "vm/exp/lanes.h"
#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/frame/quad.h"
#include "vm/frame/rows.h"
#include "vm/log/kernels.h"
#include "vm/log/log1p_rare.h"
#include "vm/log/log_table_64f.h"
#include "vm/root/estimate.h"

namespace ovk::vm {
namespace {

using quad::Q;
using quad::lnQ;
using quad::roundTo;

using log_tables_64::kL2hi;
using log_tables_64::kL2lo;

// The scalar routine's table: rcp(j) = nearest(131072/(64 + j))/2048 and
// -ln rcp(j) = hi + lo, hi the nearest multiple of 2^-42.
struct Log1pCout64 {
  double rcp[65], hi[65], lo[65];
};

constexpr Log1pCout64 makeLog1pCout64() {
  Log1pCout64 t{};
  for (int j = 0; j <= 64; ++j) {
    const long long q = (2 * 131072 + (64 + j)) / (2 * (64 + j));
    const Q rcp = Q(q) / 2048;
    const Q v = lnQ(1 / rcp);
    const Q h = roundTo(v, 42);
    t.rcp[j] = static_cast<double>(rcp);
    t.hi[j] = static_cast<double>(h);
    t.lo[j] = static_cast<double>(v - h);
  }
  return t;
}

alignas(64) constexpr Log1pCout64 vdlog1p_cout_tab = makeLog1pCout64();
static_assert(__builtin_bit_cast(std::uint64_t, vdlog1p_cout_tab.rcp[2]) == 0x3FEF080000000000ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_cout_tab.rcp[32]) == 0x3FE5540000000000ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_cout_tab.hi[64]) == 0x3FE62E42FEFA3800ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_cout_tab.lo[64]) == 0x3D2EF35793C76730ull,
              "defining rows of the scalar table");

double f64(std::uint64_t b) { return __builtin_bit_cast(double, b); }

// ln(s), s = x + 1 rounded, with the statuses of the special lanes.
StatusCode vdlog1p_cout_rare(double x, double* out) {
  const double s = x + 1.0;
  const std::uint64_t sb = __builtin_bit_cast(std::uint64_t, s);
  const auto poly = [](double d) {
    double p = f64(0xBFC000B405A2836Dull);
    for (std::uint64_t c : {0x3FC249C02481059Dull, 0xBFC555555228B38Full, 0x3FC9999997B36C81ull, 0xBFD0000000000262ull,
                            0x3FD5555555555613ull, 0xBFE0000000000000ull}) {
      p = std::fma(p, d, f64(c));
    }
    return p;
  };
  StatusCode st;
  if (log1pRareHead(s, out, st, poly)) return st;
  const double k = static_cast<double>(static_cast<int>((sb >> 52) & 0x7FF) - 1023);
  const double m = f64((sb & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  const int j = static_cast<int>(__builtin_bit_cast(std::uint64_t, m + 70368744177665.0) & 0x7F);
  const double rcp = vdlog1p_cout_tab.rcp[j], hi = vdlog1p_cout_tab.hi[j], lo = vdlog1p_cout_tab.lo[j];
  const double mHi = (m + 2097152.0) - 2097152.0;
  const double mLo = m - mHi;
  const double rHi = std::fma(rcp, mHi, -1.0);
  const double rLo = rcp * mLo;
  const double r = rHi + rLo;
  const double q = r * (r * poly(r));
  const double L2hi = f64(0x3FE62E42FEFA3800ull), L2lo = f64(0x3D2EF35793C76730ull);
  const double kh = k * L2hi, kl = k * L2lo;
  *out = ((kh + hi) + rHi) + (((kl + lo) + rLo) + q);
  return StatusOk;
}

template <int C>
struct Log1p64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = C == AccuracyHigh ? 2 : 4;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const IntTag<D> di;
    const V one = hn::Set(d, 1.0);
    const V a = hn::Max(one, x), b = hn::Min(one, x);
    const V s = hn::Add(a, b);
    V sp = s;
    if constexpr (C != AccuracyFast) {
      const auto small = hn::Lt(hn::Abs(x), hn::Set(d, 0x1p-31));
      sp = hn::IfThenElse(small, s, hn::BitCast(d, hn::And(hn::BitCast(di, s), hn::Set(di, static_cast<std::int64_t>(0xFFFFFFFFFFFFFC00ull)))));
    }
    const V c = hn::Add(hn::Sub(a, sp), b);
    const auto spb = hn::BitCast(di, sp);
    const auto ebits = hn::And(spb, hn::Set(di, 0x7FF0000000000000ll));
    // Integers to and from doubles through the bits of 2^52 + n (the 64-bit
    // conversions have no instruction at this level).
    const V two52 = hn::Set(d, 0x1p52);
    const V E = hn::Sub(hn::BitCast(d, hn::Or(shiftedBits<52>(di, ebits), hn::BitCast(di, two52))), two52);
    const V M = hn::BitCast(d, hn::Or(hn::And(spb, hn::Set(di, 0x000FFFFFFFFFFFFFll)), hn::Set(di, 0x3F50000000000000ll)));
    // The float estimate of 1/M after one Newton step, good to about 2^-22.
    const hn::Rebind<float, D> df;
    const V r = hn::Round(hn::PromoteTo(d, rcpEstimate14(df, hn::DemoteTo(df, M))));
    const V Rhi = hn::MulAdd(r, M, hn::Set(d, -1.0));
    const V G = hn::Mul(r, hn::BitCast(d, hn::Sub(hn::Set(di, 0x7F40000000000000ll), ebits)));
    special = hn::Or(hn::Lt(x, setBits(d, 0xBFEFFFFFFFFFFFFFull)), notLessEq(d, x, setBits(d, 0x7F3FFFFFFFFFF000ull)));
    const auto rn = hn::Sub(hn::BitCast(di, hn::Add(r, two52)), hn::Set(di, 0x4330000000000000ll + 512));
    const auto n = hn::IfThenZeroElse(hn::RebindMask(di, special), rn);
    const V c2 = setBits(d, 0xBFDFFFFFFFFFF81Full), c3 = setBits(d, 0x3FD55555555543C5ull);
    V y;
    if constexpr (C == AccuracyHigh) {
      const V Rlo = hn::Mul(c, G);
      const V R = hn::Add(Rhi, Rlo);
      const V eR = hn::Sub(Rlo, hn::Sub(R, Rhi));
      const auto n2 = hn::ShiftLeft<1>(n);
      V Thi, Tlo;
      loadPairs(d, vdlog1p_data.pair, n2, Thi, Tlo);
      const V H0 = hn::MulAdd(E, hn::Set(d, kL2hi), Thi);
      const V L0 = hn::MulAdd(E, hn::Set(d, kL2lo), Tlo);
      const V H = hn::Add(H0, R);
      const V eH = hn::Sub(R, hn::Sub(H, H0));
      const V R2 = hn::Mul(R, R);
      const V P = hn::MulAdd(hn::MulAdd(setBits(d, 0x3FC9999CACDB4D0Aull), R, setBits(d, 0xBFD0000148058EE1ull)), R2,
                             hn::MulAdd(c3, R, c2));
      y = hn::Add(hn::Add(eH, hn::MulAdd(R2, P, hn::Add(L0, eR))), H);
    } else {
      const V R = hn::MulAdd(c, G, Rhi);
      const V k = hn::Sub(E, hn::IfThenElse(hn::Gt(r, hn::Set(d, 724.0)), hn::Set(d, 1023.0), hn::Set(d, 1022.0)));
      const V T = loadLanes(d, vdlog1p_data.bal, n);
      const V kl = hn::Mul(k, setBits(d, 0x3FE62E42FEFA39EFull));
      const V R2 = hn::Mul(R, R);
      if constexpr (C == AccuracyLow) {
        const V P = hn::MulAdd(hn::MulAdd(setBits(d, 0x3FC9999CACDB4D0Aull), R, setBits(d, 0xBFD0000148058EE1ull)), R2,
                               hn::MulAdd(c3, R, c2));
        y = hn::Add(hn::Add(hn::MulAdd(R2, P, R), T), kl);
      } else {
        y = hn::MulAdd(R2, hn::MulAdd(c3, R, c2), hn::Add(hn::Add(R, T), kl));
      }
    }
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0)));
  }

  static StatusCode rare(const double* x, double* r) { return vdlog1p_cout_rare(*x, r); }
};

}  // namespace

StatusCode own_ovks_dLog1p_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Log1p64K<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_dLog1p_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Log1p64K<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_dLog1p_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Log1p64K<AccuracyFast>>(s, d, n); }

}  // namespace ovk::vm
