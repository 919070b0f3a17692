// Double-precision erfcinv and normal quantile. The quantile is
// -sqrt(2) erfcinv(2x) and runs the same scheme on v = 2x with its own
// tables of (2x - 1) Phi^-1 factors. For erfcinv, from 2^-53 (1 + 2^-20) up to 2 the argument is
// folded to u = min(x, 2 - x), every binade of u from 2^-53 to 1 is cut into
// 4 (HA, LA) or 16 (EP) pieces, and a polynomial per piece gives
// g(u) = erfcinv(u)/(u - 1) in the offset t from the piece's centre in units
// of the binade; the result is (x - 1) g(u), so x - 1 supplies the sign and
// the symmetry about 1. The high-accuracy tables carry the constant and
// linear terms as a 26-bit head and a tail, and x - 1 is split the same way
// for the last products. The far tail below the table, the zeros and 2,
// the outside of [0, 2] and NaNs are finished one element at a time; the
// tail there is s N(s)/D(s), s = sqrt(-ln x), all in double-double.
#include <cmath>
#include <cstdint>

#include "vm/erf/dd_rows.h"
#include "vm/erf/inv_kernels.h"
#include "vm/erf/nodes.h"
#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace {

#include "vm/erf/erfcinv64_tables.inc"

using ddrows::Dd;

constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000ull;

// Coefficients of the tail's rational functions, {hi, lo} per power 0..11:
// set A for x from 2^-53 on, set B below.
constexpr std::uint64_t kTailNumA[24] = {
    0xBF0E9DF727076458ull, 0x3BA075D772633765ull, 0x3FEC60B4F8979C4Aull, 0xBC854C64E65B6F43ull,
    0x40077125D12DE13Full, 0x3C9021F0FCCB250Bull, 0x4019CB8F06E9A7A8ull, 0x3C91BD5FFD094401ull,
    0x4022B982C827626Dull, 0x3CC7DF94E551FC71ull, 0x4023CAD7D88B5CCEull, 0xBC7AB58CABD6363Cull,
    0x401DB83ABF2D81EAull, 0xBCA65F2A6AAEA9F4ull, 0x400BEDD7C9EBAB85ull, 0x3CA27AE7F3091423ull,
    0x3FEE58A70A020D00ull, 0x3C8C3F5E3BFCDC64ull, 0x3FBFE96D9CC13F03ull, 0xBC43CB9E99BB1704ull,
    0x3F7A69D304A09743ull, 0x3BFF22CBCE8B2E33ull, 0x3F185A88631245AAull, 0x3BBD343D095CB420ull,
};
constexpr std::uint64_t kTailDenA[24] = {
    0x3FF0000000000000ull, 0x0000000000000000ull, 0x400A790EE25A6E1Full, 0x3C857C7A81D17A90ull,
    0x401F165F88BBA81Dull, 0xBCAD8FC2D428A0B6ull, 0x40286EA6761610A4ull, 0x3CAE32222D8432E4ull,
    0x402D526947462F0Dull, 0xBCC5A673D4B8CE23ull, 0x4029F44D6CD0D55Bull, 0x3CC2B7BE1FEA94D0ull,
    0x4021042667701152ull, 0x3CA1E132CA9916D6ull, 0x400D7298975D1746ull, 0x3CA81630233B8BE2ull,
    0x3FEEC4A1AF2183CCull, 0xBC817DA7AD7CE606ull, 0x3FBFFACC19215280ull, 0x3C5A3E35D165B14Full,
    0x3F7A6A2E5DBB77FCull, 0xBC178F6956954BD7ull, 0x3F185A779415902Full, 0xBBBFE79364EE40AFull,
};
constexpr std::uint64_t kTailNumB[24] = {
    0x3FA6FEC0DEBA867Cull, 0x3C1AC4CEA0800167ull, 0x3FE4EFCB81460FC8ull, 0xBC76540BCE80373Full,
    0x4000844CC42AD1EAull, 0xBCAD5E280EABADF3ull, 0x3FFC3B308FF808E3ull, 0xBC8510C9DB1A6A99ull,
    0x4001C5C5D81C7356ull, 0x3CA72EFD3660CF88ull, 0x3FF2EADF0B381C13ull, 0x3C9E7A2EDFCD2F84ull,
    0x3FCFF7B19E659227ull, 0x3C31B3C85315E2FCull, 0x3F9815C69F31E81Cull, 0x3C2EF5ADD81FA1E3ull,
    0x3F50E46733EBF0DFull, 0x3BF7ADFBFFC1AF8Dull, 0x3EF5815169BDA132ull, 0x3B81BAB488B03898ull,
    0x3E8635A431AC927Aull, 0xBB22FE83290F0847ull, 0x3DFB10C87A0A52E7ull, 0x3A90204619908499ull,
};
constexpr std::uint64_t kTailDenB[24] = {
    0x3FF0000000000000ull, 0xA704A8729FC3DDB7ull, 0x3FFB7CE1ABC5EA36ull, 0xBC8F60A112EBDCCFull,
    0x400A4BCAA6403512ull, 0x3CA8B080E1734A57ull, 0x4006BA10B93E2D8Dull, 0x3CA652B0BC24DA6Bull,
    0x40045B6A4C356B83ull, 0x3C83D97E15DD5488ull, 0x3FF38B626FBEB1C4ull, 0x3C8CD63913CDCE0Aull,
    0x3FD01E60A4BCBE6Full, 0xBC7A4E7BC5C5AA7Aull, 0x3F9822FB97924BFCull, 0xBC34C93CDB6551AEull,
    0x3F50E674E8AD644Aull, 0xBBE28697EB13B5DDull, 0x3EF581B6988036C9ull, 0xBB9A41394AF420DBull,
    0x3E8635A669A66E3Cull, 0xBAFDF99F2015B4B1ull, 0x3DFB10C7E0A055FCull, 0xBA775F53FC14DC3Dull,
};

Dd ddAdd(Dd a, Dd b) {
  Dd s = ddrows::twoSum(a.h, b.h);
  s.l += a.l + b.l;
  return ddrows::fastTwoSum(s.h, s.l);
}

// Horner's scheme in double-double on s for the coefficients c[0..11].
Dd ddPoly(const std::uint64_t* c, Dd s) {
  Dd acc = {fromBits<double>(c[22]), fromBits<double>(c[23])};
  for (int k = 10; k >= 0; --k) acc = ddAdd(ddrows::mul(acc, s), {fromBits<double>(c[2 * k]), fromBits<double>(c[2 * k + 1])});
  return acc;
}

// The 21-bit head of v (split by 2^32 + 1).
double head21(double v) {
  const double c = v * 4294967297.0;
  return c - (c - v);
}

// -ln x as a double-double for 0 < x < 1: x = 2^E m, m in [1, 2), and
// ln m = -ln RECIP[j] + ln(1 + u), u = m RECIP[j] - 1 exact, |u| < 2^-8.
Dd negLog(double x) {
  std::uint64_t b = bitsOf(x);
  int E;
  if ((b >> 52) == 0) {
    const double xs = fromBits<double>(0x3FF0000000000000ull | b) - 1.0;  // x 2^1022
    b = bitsOf(xs);
    E = static_cast<int>(b >> 52) - 1023 - 1022;
  } else {
    E = static_cast<int>(b >> 52) - 1023;
  }
  const int j = static_cast<int>((b >> 44) & 0xFF);
  const double m = fromBits<double>((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  const double R = fromBits<double>(kErfcInvRecip[j]);
  const double mh = head21(m);
  const Dd u = ddrows::twoSum(std::fma(mh, R, -1.0), (m - mh) * R);
  const double uh = head21(u.h);
  const double ul = (u.h - uh) + u.l;
  const double uu = u.h * u.h;
  const double p = std::fma(uu, std::fma(std::fma(fromBits<double>(0xBFC5555B76AD7FA4ull), u.h,
                                                  fromBits<double>(0x3FC9999FF151CD6Bull)),
                                         u.h, fromBits<double>(0xBFCFFFFFFFFF71ABull)),
                            std::fma(fromBits<double>(0x3FD55555555516C2ull), u.h, -0.5));
  const double e = static_cast<double>(E);
  const double H = std::fma(e, fromBits<double>(0x3FE62E4300000000ull), fromBits<double>(kErfcInvLogT[2 * j]));
  const Dd S = ddrows::twoSum(H, uh);
  const double T = S.l + (std::fma(uu, p, ul) + std::fma(e, fromBits<double>(0xBE205C610CA86C39ull),
                                                         fromBits<double>(kErfcInvLogT[2 * j + 1])));
  return ddrows::fastTwoSum(-S.h, -T);
}

// erfcinv(x) as a double-double for 0 < x < 2^-52 (1 + 2^-20), subnormals
// included: s N(s)/D(s), s = sqrt(-ln x), the set of coefficients chosen
// at 2^-53.
Dd erfcInvTail(double x) {
  const Dd L = negLog(x);
  // sqrt(L) by one Newton step on the rounded root.
  const double s0 = std::sqrt(L.h);
  const double r = std::fma(-s0, s0, L.h) + L.l;
  const Dd s = ddrows::fastTwoSum(s0, r / (2.0 * s0));
  const bool setA = (bitsOf(x) >> 52) >= 970;
  const Dd num = ddrows::mul(ddPoly(setA ? kTailNumA : kTailNumB, s), s);
  const Dd den = ddPoly(setA ? kTailDenA : kTailDenB, s);
  const double q0 = num.h / den.h;
  const double rem = (std::fma(-q0, den.h, num.h) + num.l) - q0 * den.l;
  return ddrows::fastTwoSum(q0, rem / den.h);
}

// The special values shared by both routines: NaN quietened (0); +-inf the
// default NaN (19); the two poles lo and hi give infinities (18) and
// the rest outside [lo, hi] the default NaN (19). True when x lies inside.
// sense (+-1) orients the poles: sense (x - mid)/(+0).
bool inverseSpecial(double x, double lo, double hi, double sense, double* py, StatusCode* st) {
  const std::uint64_t b = bitsOf(x);
  if ((b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
    const bool nan = (b & 0x000FFFFFFFFFFFFFull) != 0;
    *py = nan ? x * x : fromBits<double>(kDefaultNaN);
    *st = nan ? StatusOk : StatusOutsideDomainMet;
    return false;
  }
  if (x <= lo || x >= hi) {
    if (x == lo || x == hi) {
      volatile double zero = 0.0;
      *py = sense * (x - 0.5 * (lo + hi)) / zero;
      *st = StatusPoleMet;
    } else {
      *py = fromBits<double>(kDefaultNaN);
      *st = StatusOutsideDomainMet;
    }
    return false;
  }
  return true;
}

}  // namespace

// NaN: quietened (0); +-0: +inf, 2: -inf (18); outside [0, 2] and +-inf: the
// default NaN (19); inside, the far-tail formula.
StatusCode vderfcinv_cout_rare(const double* px, double* py) {
  StatusCode st = StatusOk;
  if (inverseSpecial(*px, 0.0, 2.0, -1.0, py, &st)) {
    const Dd q = erfcInvTail(*px);
    *py = q.h + q.l;
  }
  return st;
}

// The normal quantile's special values (+-0: -inf, 1: +inf with 18) and its
// far tail below 2^-53 (1 + 2^-20): -sqrt(2) erfcinv(2x), the quotient kept
// as a double-double into the product and rounded once.
StatusCode vdcdfnorminv_cout_rare(const double* px, double* py) {
  StatusCode st = StatusOk;
  if (inverseSpecial(*px, 0.0, 1.0, 1.0, py, &st)) {
    const Dd q = erfcInvTail(*px + *px);
    const double s2 = fromBits<double>(0x3FF6A09E667F3BCDull);
    const double p = q.h * s2;
    const double e = std::fma(q.h, s2, -p);
    *py = -(p + (e + (q.l * s2 + q.h * fromBits<double>(0xBC9BDD3413B26456ull))));
  }
  return st;
}

namespace {

using namespace erfnodes;

// Lane classes, fold and piece of one kernel. erfcinv works on v = x, the
// normal quantile on v = 2x (exact); the fast lanes are those with
// 2^-53 (1 + 2^-20) <= x < 2 (erfcinv) or < 1 (the quantile), told from the
// upper 32 bits of x as a signed integer, and u = v below the fold, 2 - v
// from there on. kShift keeps the exponent and the piece bits of u,
// kBase - (bits(u) >> kShift) is the entry (0 for the special lanes and, in
// the quantile, at the fold itself, where u = 1 has no piece), and t the
// offset from the piece's centre kCentre within [1, 2).
template <bool kQuantile, int kShift, std::int64_t kBase, std::uint64_t kCentre, int kWords>
struct Inverse64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static StatusCode rare(const double* x, double* r) {
    return kQuantile ? vdcdfnorminv_cout_rare(x, r) : vderfcinv_cout_rare(x, r);
  }

  struct Piece {
    hn::Vec<hn::ScalableTag<double>> v, t;
    hn::Vec<hn::ScalableTag<std::int64_t>> at;  // first word of the entry
  };

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE Piece piece(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const hn::RebindToUnsigned<D> du;
    constexpr std::int64_t kTop = kQuantile ? 0x3FF00000 : 0x40000000;
    constexpr std::int64_t kFold = kQuantile ? 0x3FE00000 : 0x3FF00000;
    const auto hi = hn::ShiftRight<32>(hn::BitCast(di, x));
    const auto fast = hn::And(hn::Gt(hi, hn::Set(di, 0x3CA00000)), hn::Lt(hi, hn::Set(di, kTop)));
    special = hn::RebindMask(d, hn::Not(fast));
    const V v = kQuantile ? hn::Add(x, x) : x;
    const V u = hn::IfThenElse(hn::RebindMask(d, hn::Lt(hi, hn::Set(di, kFold))), v, hn::Sub(hn::Set(d, 2.0), v));
    const auto ub = hn::BitCast(du, u);
    auto w = hn::Sub(hn::Set(du, static_cast<std::uint64_t>(kBase)), hn::ShiftRight<kShift>(ub));
    auto keep = fast;
    if constexpr (kQuantile) keep = hn::AndNot(hn::Eq(hi, hn::Set(di, kFold)), keep);
    w = hn::IfThenElseZero(hn::RebindMask(du, keep), w);
    auto at = hn::ShiftLeft<2>(w);  // 4 words
    if constexpr (kWords == 17) at = hn::Add(hn::ShiftLeft<4>(w), w);
    if constexpr (kWords == 12) at = hn::ShiftLeft<2>(hn::Add(hn::Add(w, w), w));
    const V m = hn::BitCast(d, hn::Or(hn::And(ub, hn::Set(du, (1ull << kShift) - 1)), hn::Set(du, 0x3FF0000000000000ull)));
    return {v, hn::Sub(m, dBits(d, kCentre)), hn::BitCast(di, at)};
  }
};

// Words kW .. kN - 1 of every lane's row, four at a time (the last four of
// the row for a remainder, so that no read passes the row's end).
template <int kW, int kN, class D, class DU, class V = hn::Vec<D>>
HWY_INLINE void rowWordsFrom(D d, DU du, const trig::TableRows<DU>& rows, V* out) {
  if constexpr (kW < kN) {
    constexpr int kAt = kW + 4 <= kN ? kW : kN - 4;
    hn::Vec<DU> w[4];
    rows.template read<kAt>(du, w);
    for (int j = kW - kAt; j < 4; ++j) out[kAt + j] = hn::BitCast(d, w[j]);
    rowWordsFrom<kAt + 4, kN>(d, du, rows, out);
  }
}

// The kN words of every lane's row from its first word at: by the row
// reader on 256-bit vectors, one gather per word otherwise.
template <int kN, class D, class V = hn::Vec<D>>
HWY_INLINE void rowWords(D d, const std::uint64_t* tab, hn::Vec<hn::RebindToSigned<D>> at, V* out) {
  static_assert(kN >= 4, "rows of four words or more");
  using DU = hn::RebindToUnsigned<D>;
  const DU du;
  if constexpr (sizeof(V) == 32) {
    const trig::TableRows<DU> rows(du, tab, hn::BitCast(du, at));
    rowWordsFrom<0, kN>(d, du, rows, out);
  } else {
    for (int k = 0; k < kN; ++k) out[k] = hn::BitCast(d, hn::GatherIndex(du, tab + k, at));
  }
}

// High accuracy: the constant and linear terms as a 26-bit head H plus the
// rest, and v - 1 split the same way for the last products.
template <class P, const std::uint64_t* kTab>
struct InverseHaK : P {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    const auto pc = P::piece(d, x, special);
    const V t = pc.t;
    V w[17];
    rowWords<17>(d, kTab, pc.at, w);
    V Q = w[14];
    for (int k = 13; k >= 0; --k) Q = hn::MulAdd(Q, t, w[k]);
    const V H0 = w[15];
    const V H1 = w[16];
    const auto cut = hn::Set(du, 0xFFFFFFFFF8000000ull);
    const V H = hn::BitCast(d, hn::And(hn::BitCast(du, hn::MulAdd(t, H1, H0)), cut));
    const V G = hn::Add(hn::MulAdd(t, H1, hn::Sub(H0, H)), Q);
    const V one = hn::Set(d, 1.0);
    const V dv = hn::Sub(pc.v, one);
    const V dh = hn::BitCast(d, hn::And(hn::BitCast(du, dv), cut));
    const V dl = hn::Sub(pc.v, hn::Add(dh, one));
    return hn::MulAdd(dh, H, hn::MulAdd(dv, G, hn::Mul(H, dl)));
  }
};

template <class P, const std::uint64_t* kTab, int kDeg>
struct InversePlainK : P {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const auto pc = P::piece(d, x, special);
    V w[kDeg + 1];
    rowWords<kDeg + 1>(d, kTab, pc.at, w);
    V p = w[kDeg];
    for (int k = kDeg - 1; k >= 0; --k) p = hn::MulAdd(p, pc.t, w[k]);
    return hn::Mul(p, hn::Sub(pc.v, hn::Set(d, 1.0)));
  }
};

template <bool kQ>
using Quarters = Inverse64K<kQ, 50, kQ ? 4091 : 4095, 0x3FF2000000000000ull, 17>;
template <bool kQ>
using QuartersLa = Inverse64K<kQ, 50, kQ ? 4091 : 4095, 0x3FF2000000000000ull, 12>;
template <bool kQ>
using Sixteenths = Inverse64K<kQ, 48, kQ ? 16367 : 16383, 0x3FF0800000000000ull, 4>;

using ErfcInv64HaK = InverseHaK<Quarters<false>, kErfcInv64Ha>;
using ErfcInv64LaK = InversePlainK<QuartersLa<false>, kErfcInv64La, 11>;
using ErfcInv64EpK = InversePlainK<Sixteenths<false>, kErfcInv64Ep, 3>;
using CdfNormInv64HaK = InverseHaK<Quarters<true>, kCdfNormInv64Ha>;
using CdfNormInv64LaK = InversePlainK<QuartersLa<true>, kCdfNormInv64La, 11>;
using CdfNormInv64EpK = InversePlainK<Sixteenths<true>, kCdfNormInv64Ep, 3>;

}  // namespace

StatusCode own_ovks_dErfcInv_D1LAynn(const double* s, double* d, int n) { return unaryKernel<ErfcInv64LaK>(s, d, n); }
StatusCode own_ovks_dErfcInv_D1HAynn(const double* s, double* d, int n) { return unaryKernel<ErfcInv64HaK>(s, d, n); }
StatusCode own_ovks_dErfcInv_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<ErfcInv64EpK>(s, d, n); }
StatusCode own_ovks_dCdfNormInv_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<CdfNormInv64LaK>(s, d, n);
}
StatusCode own_ovks_dCdfNormInv_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<CdfNormInv64HaK>(s, d, n);
}
StatusCode own_ovks_dCdfNormInv_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<CdfNormInv64EpK>(s, d, n);
}

}  // namespace ovk::vm
