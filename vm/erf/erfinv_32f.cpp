// Single-precision erfinv, erfcinv and the normal quantile. The first two work on y = 1 - |x| (erfinv) or
// u = min(x, 2 - x) (erfcinv), whose binades from 2^-24 up to 1 are cut into
// 8 (HA, LA) or 16 (EP) equal pieces; the piece index comes straight from
// the exponent and top mantissa bits, and each piece holds a polynomial in
// the offset t from its centre for g = erfinv(a)/a, so the result is x g
// (erfinv) or (x - 1) g (erfcinv) with no logarithm or root. The erfcinv
// tables are the erfinv ones with every sign flipped and 8 (16) leading
// entries of zeros, the one selected by x = 1. Everything else (zeros and
// the smallest inputs, the poles, the outside of the domain, infinities,
// NaNs) is finished one element at a time; the erfcinv far tail below 2^-24
// goes through sqrt(-ln x) and a rational function in double. The normal
// quantile is d G(t) with d = 2x - 1, t = 1 - |d| on the same pieces of t,
// and its far lower tail is the erfcinv tail of 2x times -sqrt(2).
#include <cmath>
#include <cstdint>

#include "vm/erf/inv_kernels.h"
#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"

namespace ovk::vm {
namespace {

#include "vm/erf/erfinv_tables.inc"

// The erfcinv table of one class: `lead` entries of zeros, then the erfinv
// entries with their sign bits flipped.
template <int kEntries, int kWords, int kLead>
struct FlippedTable {
  alignas(64) std::uint32_t w[(kEntries + kLead) * kWords];
};

template <int kEntries, int kWords, int kLead>
constexpr FlippedTable<kEntries, kWords, kLead> flipped(const std::uint32_t* src) {
  FlippedTable<kEntries, kWords, kLead> t{};
  for (int i = 0; i < kEntries * kWords; ++i) t.w[kLead * kWords + i] = src[i] ^ 0x80000000u;
  return t;
}

constexpr auto kErfcInvHaTab = flipped<192, 8, 8>(kErfInvHaTab);
constexpr auto kErfcInvLaTab = flipped<192, 4, 8>(kErfInvLaTab);
constexpr auto kErfcInvEpTab = flipped<384, 2, 16>(kErfInvEpTab);

template <class D>
HWY_INLINE hn::Vec<D> fromBitsV(D d, std::uint32_t b) {
  return hn::BitCast(d, hn::Set(hn::RebindToUnsigned<D>(), b));
}

template <class D>
HWY_INLINE hn::Vec<hn::RebindToSigned<D>> intConst(D, std::int32_t v) {
  return hn::Set(hn::RebindToSigned<D>(), v);
}

// Word w of the entries at indices j (entries of kWords words).
template <int kWords, class D>
HWY_INLINE hn::Vec<D> gatherWord(D d, const std::uint32_t* tab, int w, hn::Vec<hn::RebindToSigned<D>> at) {
  return hn::BitCast(d, hn::GatherIndex(hn::RebindToUnsigned<D>(), tab + w, at));
}

// Piece index and offset of v (y or u) in (2^-24, 1]: kBase minus the
// biased exponent and the top mantissa bits of v (a logical shift by
// kShift), forced to 0 outside the fast lanes; m is 1 plus the mantissa bits
// below those, and t = m - (its centre) is exact.
template <int kShift, class D, class V = hn::Vec<D>>
HWY_INLINE hn::Vec<hn::RebindToSigned<D>> pieceIndex(D d, V v, std::int32_t base, hn::Mask<D> fast, V& m) {
  const hn::RebindToSigned<D> di;
  const hn::RebindToUnsigned<D> du;
  const auto vb = hn::BitCast(du, v);
  const auto j = hn::Sub(hn::Set(di, base), hn::BitCast(di, hn::ShiftRight<kShift>(vb)));
  constexpr std::uint32_t kLow = (1u << kShift) - 1u;
  m = hn::BitCast(d, hn::Or(hn::And(vb, hn::Set(du, kLow)), hn::Set(du, 0x3F800000u)));
  return hn::IfThenElseZero(hn::RebindMask(di, fast), j);
}

// All kWords words of the entries at j (the index times kWords).
template <int kWords, class D>
HWY_INLINE void gatherEntry(D d, const std::uint32_t* tab, hn::Vec<hn::RebindToSigned<D>> j, hn::Vec<D> (&c)[kWords]) {
  static_assert(kWords == 2 || kWords == 4 || kWords == 8, "entry size");
  const auto at = hn::ShiftLeft<kWords == 8 ? 3 : kWords == 4 ? 2 : 1>(j);
  for (int w = 0; w < kWords; ++w) c[w] = gatherWord<kWords>(d, tab, w, at);
}

// Horner steps c[0] + t (c[1] + t (... c[n-1])), fused.
template <class V, class... C>
HWY_INLINE V horner(V t, V c0, C... rest) {
  if constexpr (sizeof...(rest) == 0) {
    (void)t;
    return c0;
  } else {
    return hn::MulAdd(t, horner(t, rest...), c0);
  }
}

// Lanes with 2^-24 < |x| < 1 take the table formula; the rest the rare path.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> erfInvFast(D d, V x) {
  const hn::RebindToSigned<D> di;
  const auto a = hn::And(hn::BitCast(di, x), hn::Set(di, 0x7FFFFFFF));
  const auto fast = hn::And(hn::Gt(a, hn::Set(di, 0x33800000)), hn::Lt(a, hn::Set(di, 0x3F800000)));
  return hn::RebindMask(d, fast);
}

// Lanes with 2^-24 < x < 2 (the bits read as a signed integer).
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> erfcInvFast(D d, V x) {
  const hn::RebindToSigned<D> di;
  const auto v = hn::BitCast(di, x);
  const auto fast = hn::And(hn::Gt(v, hn::Set(di, 0x33800000)), hn::Lt(v, hn::Set(di, 0x40000000)));
  return hn::RebindMask(d, fast);
}

// The special lanes of erfinv. The result slot already holds the vector
// result, which |x| = 2^-24 keeps.
StatusCode erfInvRare(const float* px, float* r) {
  const float x = *px;
  const std::uint32_t a = bitsOf(x) & 0x7FFFFFFFu;
  if (a < 0x33800000u) {
    if (a != 0) *r = static_cast<float>(static_cast<double>(x) * fromBits<double>(0x3FEC5BF891B4EF6Bull));
    else *r = x;
    return StatusOk;
  }
  if (a < 0x3F800000u) return StatusOk;
  if (a == 0x3F800000u) {
    volatile float zero = 0.0f;
    *r = (x > 0 ? 1.0f : -1.0f) / zero;
    return StatusPoleMet;
  }
  if (a <= 0x7F800000u) {
    *r = fromBits<float>(0xFFC00000u);
    return StatusOutsideDomainMet;
  }
  volatile float v = x;
  *r = v + v;
  return StatusOk;
}

// The far tails below 2^-24 in double: ln X from a 16-piece reciprocal
// table, s = sqrt(-ln X) from a 32-piece table of [1, 4), then the two
// polynomials of a rational function of s (erfcinv(X) = s num/den).
struct TailTerms {
  double s, num, den;
};

TailTerms tailTerms(double X) {
  const std::uint64_t xb = bitsOf(X);
  const int E = static_cast<int>((xb >> 52) & 0x7FF) - 1023;
  const int j = static_cast<int>((xb >> 48) & 0xF);
  const double m = fromBits<double>((xb & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  const double r = std::fma(m, fromBits<double>(kErfcInvTailRecip[j]), -1.0);
  double p = fromBits<double>(0xBFC55B1E471DAADDull);
  p = std::fma(r, p, fromBits<double>(0x3FC99F951AAC2647ull));
  p = std::fma(r, p, fromBits<double>(0xBFCFFFFF815EEF03ull));
  p = std::fma(r, p, fromBits<double>(0x3FD555551DBFC1DDull));
  p = std::fma(r, p, -0.5);
  const double q = std::fma(r, r * p, r);
  const double lam = std::fma(static_cast<double>(E), fromBits<double>(0x3FE62E42FEFA39EFull),
                              fromBits<double>(kErfcInvTailLog[j])) + q;
  const double w = -lam;
  const std::uint64_t wb = bitsOf(w);
  const int e = static_cast<int>((wb >> 52) & 0x7FF) - 1023;
  const int h = e >> 1, p2 = e & 1;
  const int k = 16 * p2 + static_cast<int>((wb >> 48) & 0xF);
  const double M = fromBits<double>((wb & 0x000FFFFFFFFFFFFFull) | (static_cast<std::uint64_t>(1023 + p2) << 52));
  const double r2 = std::fma(M, fromBits<double>(kErfcInvTailRecip[k]), -1.0);
  double sg = fromBits<double>(0x3F9C07909E448B69ull);
  sg = std::fma(r2, sg, fromBits<double>(0xBFA4036CAD71ED67ull));
  sg = std::fma(r2, sg, fromBits<double>(0x3FAFFFFF941190D0ull));
  sg = std::fma(r2, sg, fromBits<double>(0xBFBFFFFFE05C4FFBull));
  sg = std::fma(r2, sg, 0.5);
  sg = std::fma(r2, sg, 1.0);
  const double s = (fromBits<double>(static_cast<std::uint64_t>(1023 + h) << 52) *
                    fromBits<double>(kErfcInvTailSqrt[k])) * sg;
  double num = fromBits<double>(0x3FF00030858A3E1Full);
  num = std::fma(s, num, fromBits<double>(0x4038E4D27C5EA7C2ull));
  num = std::fma(s, num, fromBits<double>(0x405FC271651A35CDull));
  num = std::fma(s, num, fromBits<double>(0x40648ACB938984EFull));
  num = std::fma(s, num, fromBits<double>(0x40573B9FA8902AACull));
  num = std::fma(s, num, fromBits<double>(0x4046587C5F919F2Cull));
  num = std::fma(s, num, fromBits<double>(0xBFE4A4387D25DBBAull));
  double den = fromBits<double>(0x4038E6F1DE947E93ull) + s;
  den = std::fma(s, den, fromBits<double>(0x40602DF4FF643849ull));
  den = std::fma(s, den, fromBits<double>(0x40691BC57A32A049ull));
  den = std::fma(s, den, fromBits<double>(0x40685A49E4B657D3ull));
  den = std::fma(s, den, fromBits<double>(0x405D1E6A5778B0D8ull));
  den = std::fma(s, den, fromBits<double>(0x4046F5A7FFFC17FBull));
  return {s, num, den};
}

// The special lanes of a function on [0, hi] with poles at both ends, whose
// pole values are the signs of (k x + c)/0; every lane is written. Infinities
// and finite x outside the domain give the quiet NaN 0xFFC00000 with 19,
// NaNs come back quiet with 0, and 0 < x < hi takes the far tail.
template <class Tail>
StatusCode boundedRare(float x, float* py, float hi, double k, double c, Tail tail) {
  const std::uint32_t b = bitsOf(x);
  if ((b & 0x7F800000u) == 0x7F800000u) {
    if ((b & 0x007FFFFFu) == 0) {
      *py = fromBits<float>(0xFFC00000u);
      return StatusOutsideDomainMet;
    }
    volatile float v = x;
    *py = v * v;
    return StatusOk;
  }
  if (x <= 0.0f || x >= hi) {
    if (x == 0.0f || x == hi) {
      volatile double zero = 0.0;
      *py = static_cast<float>((k * static_cast<double>(x) + c) / zero);
      return StatusPoleMet;
    }
    *py = fromBits<float>(0xFFC00000u);
    return StatusOutsideDomainMet;
  }
  *py = tail(static_cast<double>(x));
  return StatusOk;
}

StatusCode erfcInvRare(const float* px, float* py) {
  return boundedRare(*px, py, 2.0f, -1.0, 1.0, [](double X) {
    const TailTerms q = tailTerms(X);
    return static_cast<float>((q.num * q.s) / q.den);
  });
}

struct ErfInvBase : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static StatusCode rare(const float* x, float* r) { return erfInvRare(x, r); }
};

struct ErfInvHaK : ErfInvBase {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    const auto fast = erfInvFast(d, x);
    special = hn::Not(fast);
    const V one = hn::Set(d, 1.0f);
    const V a = hn::Abs(x);
    const V y = hn::Sub(one, a);
    const V e = hn::Sub(hn::Sub(one, y), a);  // 1 - a = y + e exactly
    V m;
    const auto j = pieceIndex<20>(d, y, 1015, fast, m);
    const V s = hn::BitCast(d, hn::Sub(hn::Set(du, 0x7F000000u), hn::And(hn::BitCast(du, y), hn::Set(du, 0x3F800000u))));
    const V t = hn::MulAdd(e, s, hn::Sub(m, fromBitsV(d, 0x3F880000u)));
    V c[8];
    gatherEntry<8>(d, kErfInvHaTab, j, c);
    const V P = horner(t, c[0], c[1], c[2], c[3], c[4], c[5]);
    const V H = hn::MulAdd(t, c[7], c[6]);
    const V L = hn::MulAdd(t, c[7], hn::Sub(c[6], H));
    return hn::MulAdd(x, H, hn::Mul(hn::Add(L, P), x));
  }
};

struct ErfcInvBase : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static StatusCode rare(const float* x, float* r) { return erfcInvRare(x, r); }
};

// u = x below 1, 2 - x from 1 on (exact there).
template <class D, class V = hn::Vec<D>>
HWY_INLINE V erfcFold(D d, V x) {
  const V one = hn::Set(d, 1.0f);
  return hn::IfThenElse(hn::Lt(x, one), x, hn::Sub(hn::Set(d, 2.0f), x));
}

struct ErfcInvHaK : ErfcInvBase {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    const auto fast = erfcInvFast(d, x);
    special = hn::Not(fast);
    const V one = hn::Set(d, 1.0f);
    const V u = erfcFold(d, x);
    V m;
    const auto j = pieceIndex<20>(d, u, 1023, fast, m);
    const V t = hn::Sub(m, fromBitsV(d, 0x3F880000u));
    V c[8];
    gatherEntry<8>(d, kErfcInvHaTab.w, j, c);
    const V P = horner(t, c[0], c[1], c[2], c[3], c[4], c[5]);
    const V H = hn::MulAdd(c[7], t, c[6]);
    const V L = hn::MulAdd(t, c[7], hn::Sub(c[6], H));
    const V G = hn::Add(L, P);
    const V dd = hn::Sub(x, one);
    const V dh = hn::BitCast(d, hn::And(hn::BitCast(du, dd), hn::Set(du, 0xFFFFF000u)));
    const V dl = hn::Sub(x, hn::Add(dh, one));
    return hn::MulAdd(dh, H, hn::MulAdd(dd, G, hn::Mul(H, dl)));
  }
};

// The lower-accuracy and fast kernels of both functions: a polynomial of
// the piece (degree 3 or 1, no split terms) times x (erfinv) or x - 1
// (erfcinv). 8 pieces per binade take base 1015 (1023) and shift 20, 16
// pieces 2031 (2047) and 19.
struct ErfInvSide : ErfInvBase {
  static constexpr std::int32_t kBase8 = 1015;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE hn::Mask<D> fast(D d, V x) { return erfInvFast(d, x); }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V var(D d, V x) { return hn::Sub(hn::Set(d, 1.0f), hn::Abs(x)); }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V factor(D, V x) { return x; }
};

struct ErfcInvSide : ErfcInvBase {
  static constexpr std::int32_t kBase8 = 1023;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE hn::Mask<D> fast(D d, V x) { return erfcInvFast(d, x); }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V var(D d, V x) { return erfcFold(d, x); }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V factor(D d, V x) { return hn::Sub(x, hn::Set(d, 1.0f)); }
};

template <class Side, int kWords, class Tab>
struct PieceK : Side {
  static constexpr bool kFine = kWords == 2;  // 16 pieces per binade
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const auto fast = Side::fast(d, x);
    special = hn::Not(fast);
    V m;
    const auto j = pieceIndex<kFine ? 19 : 20>(d, Side::var(d, x), kFine ? 2 * Side::kBase8 + 1 : Side::kBase8, fast, m);
    const V t = hn::Sub(m, fromBitsV(d, kFine ? 0x3F840000u : 0x3F880000u));
    V c[kWords];
    gatherEntry<kWords>(d, Tab::kWords, j, c);
    V p;
    if constexpr (kFine) {
      p = hn::MulAdd(t, c[1], c[0]);
    } else {
      p = horner(t, c[0], c[1], c[2], c[3]);
    }
    return hn::Mul(p, Side::factor(d, x));
  }
};

struct ErfInvLaTab { static constexpr const std::uint32_t* kWords = kErfInvLaTab; };
struct ErfInvEpTab { static constexpr const std::uint32_t* kWords = kErfInvEpTab; };
struct ErfcInvLaTab { static constexpr const std::uint32_t* kWords = kErfcInvLaTab.w; };
struct ErfcInvEpTab { static constexpr const std::uint32_t* kWords = kErfcInvEpTab.w; };

using ErfInvLaK = PieceK<ErfInvSide, 4, ErfInvLaTab>;
using ErfInvEpK = PieceK<ErfInvSide, 2, ErfInvEpTab>;
using ErfcInvLaK = PieceK<ErfcInvSide, 4, ErfcInvLaTab>;
using ErfcInvEpK = PieceK<ErfcInvSide, 2, ErfcInvEpTab>;

// The special lanes of the normal quantile; the tail is that of erfcinv at
// 2x times -sqrt(2).
StatusCode cdfNormInvRare(const float* px, float* py) {
  return boundedRare(*px, py, 1.0f, 2.0, -1.0, [](double X) {
    const TailTerms q = tailTerms(2.0 * X);
    return static_cast<float>(((q.num * -q.s) * fromBits<double>(0x3FF6A09E667F3BCDull)) / q.den);
  });
}

// Normal quantile d G(t), d = 2x - 1, t = 2 min(x, 1 - x) = 1 - |d|, G on the
// pieces of t (the erfinv factor times sqrt(2)); lanes 2^-24 < x < 1 only.
struct CdfNormInvBase : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static StatusCode rare(const float* x, float* r) { return cdfNormInvRare(x, r); }
  // Everything before the polynomial: v = 2x, t, d = v - 1 and the entry.
  template <int kShift, class D, class V = hn::Vec<D>>
  static HWY_INLINE hn::Vec<hn::RebindToSigned<D>> prepare(D d, V x, hn::Mask<D>& special, V& v, V& dd, V& r) {
    const hn::RebindToSigned<D> di;
    const auto xb = hn::BitCast(di, x);
    const auto fast = hn::And(hn::Gt(xb, hn::Set(di, 0x33800000)), hn::Lt(xb, hn::Set(di, 0x3F800000)));
    special = hn::RebindMask(d, hn::Not(fast));
    v = hn::Add(x, x);
    const V t = hn::IfThenElse(hn::RebindMask(d, hn::Lt(xb, hn::Set(di, 0x3F000000))), v,
                               hn::Sub(hn::Set(d, 2.0f), v));
    // t = 1 (x = 0.5) would index -1: entry 0 with d = 0 gives +0.
    const auto inTable = hn::And(fast, hn::Ne(hn::BitCast(di, t), hn::Set(di, 0x3F800000)));
    V m;
    const auto j = pieceIndex<kShift>(d, t, kShift == 19 ? 2031 : 1015, hn::RebindMask(d, inTable), m);
    r = hn::Sub(m, fromBitsV(d, kShift == 19 ? 0x3F840000u : 0x3F880000u));
    dd = hn::Sub(v, hn::Set(d, 1.0f));
    return j;
  }
};

struct CdfNormInvHaK : CdfNormInvBase {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    V v, dd, r;
    const auto j = prepare<20>(d, x, special, v, dd, r);
    V c[8];
    gatherEntry<8>(d, kCdfNormInvHaTab, j, c);
    const V P = horner(r, c[0], c[1], c[2], c[3], c[4], c[5]);
    const V A = hn::MulAdd(c[7], r, c[6]);
    const V Alo = hn::MulAdd(c[7], r, hn::Sub(c[6], A));
    const V dh = hn::BitCast(d, hn::And(hn::BitCast(du, dd), hn::Set(du, 0xFFFFF000u)));
    const V dl = hn::Sub(v, hn::Add(dh, hn::Set(d, 1.0f)));
    const V q = hn::MulAdd(hn::Add(P, Alo), dd, hn::Mul(A, dl));
    return hn::MulAdd(dh, A, q);
  }
};

template <int kWords, class Tab>
struct CdfNormInvPieceK : CdfNormInvBase {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    V v, dd, r;
    const auto j = prepare<kWords == 2 ? 19 : 20>(d, x, special, v, dd, r);
    V c[kWords];
    gatherEntry<kWords>(d, Tab::kWords, j, c);
    V p;
    if constexpr (kWords == 2) {
      p = hn::MulAdd(c[1], r, c[0]);
    } else {
      p = horner(r, c[0], c[1], c[2], c[3]);
    }
    return hn::Mul(p, dd);
  }
};

struct CdfNormInvLaTab { static constexpr const std::uint32_t* kWords = kCdfNormInvLaTab; };
struct CdfNormInvEpTab { static constexpr const std::uint32_t* kWords = kCdfNormInvEpTab; };
using CdfNormInvLaK = CdfNormInvPieceK<4, CdfNormInvLaTab>;
using CdfNormInvEpK = CdfNormInvPieceK<2, CdfNormInvEpTab>;

}  // namespace

StatusCode own_ovks_sErfInv_D1LAynn(const float* s, float* d, int n) { return unaryKernel<ErfInvLaK>(s, d, n); }
StatusCode own_ovks_sErfInv_D1HAynn(const float* s, float* d, int n) { return unaryKernel<ErfInvHaK>(s, d, n); }
StatusCode own_ovks_sErfInv_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<ErfInvEpK>(s, d, n); }
StatusCode own_ovks_sErfcInv_D1LAynn(const float* s, float* d, int n) { return unaryKernel<ErfcInvLaK>(s, d, n); }
StatusCode own_ovks_sErfcInv_D1HAynn(const float* s, float* d, int n) { return unaryKernel<ErfcInvHaK>(s, d, n); }
StatusCode own_ovks_sErfcInv_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<ErfcInvEpK>(s, d, n); }
StatusCode own_ovks_sCdfNormInv_D1LAynn(const float* s, float* d, int n) { return unaryKernel<CdfNormInvLaK>(s, d, n); }
StatusCode own_ovks_sCdfNormInv_D1HAynn(const float* s, float* d, int n) { return unaryKernel<CdfNormInvHaK>(s, d, n); }
StatusCode own_ovks_sCdfNormInv_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<CdfNormInvEpK>(s, d, n); }

}  // namespace ovk::vm
