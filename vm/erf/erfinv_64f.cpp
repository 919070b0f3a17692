// Double-precision erfinv. From 2^-35 up to 1 the argument is taken to the
// grid point x0 at or below it (8 significant bits in HA, 7 in LA; the grid
// runs in |x| below 1/2 and in 1 - |x| from there on, so it crowds towards
// 1), and the result is the Taylor series of erfinv about x0 in
// t = (|x| - x0) exp(erfinv(x0)^2) to t^7, whose coefficients follow from
// y0 = erfinv(x0) by short polynomials. An entry holds y0 (HA: rounded
// toward zero, with 6 more bits packed on top) and exp(y0^2). Zeros keep
// their sign in vector code; the tiny inputs, the poles, the outside of
// the domain and NaNs are finished one element at a time. The fast kernel
// uses cubics of erfinv(1 - w)/(1 - w) on sixteenths of the binades of w.
#include <cstdint>

#include "vm/erf/inv_kernels.h"
#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/frame/rows.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace {

#include "vm/erf/erfinv64_tables.inc"

template <class D>
HWY_INLINE hn::Vec<D> fromBitsV(D d, std::uint64_t b) {
  return hn::BitCast(d, hn::Set(hn::RebindToUnsigned<D>(), b));
}

// x sqrt(pi)/2 for 0 < |x| < 2^-35, rounded once, also where the result is
// subnormal: the product is formed exactly as a sum of two doubles at a
// scale of 2^256, and a subnormal result is rounded by adding 2^-766 at that
// scale, splitting again and dropping the exponent.
double tinyErfInv(double x) {
  const double X = x * fromBits<double>(0x4FF0000000000000ull);  // 2^256
  const double kSplitHi = fromBits<double>(0x4238000000010000ull), kSplitLo = fromBits<double>(0xC238000000000000ull);
  const double H = X * kSplitHi + X * kSplitLo;
  const double L = X - H;
  const double hi = fromBits<double>(0x3FEC5C0000000000ull), lo = fromBits<double>(0xBECDB92C4255618Full);
  const double P1 = H * hi;
  const double P2 = L * hi + X * lo;
  const double R = P1 + P2;
  const double kB = fromBits<double>(0x1010000000000000ull);  // 2^-766
  if (R >= kB || R <= -kB) return R * fromBits<double>(0x2FF0000000000000ull);
  const double B = x > 0 ? kB : -kB;
  const double W = R + B;
  const double Hw = W * kSplitHi + W * kSplitLo;
  const double S = Hw + (P2 + (P1 - (Hw - B)));
  return fromBits<double>(bitsOf(S) & 0x800FFFFFFFFFFFFFull);
}

StatusCode erfInvRare(const double* px, double* py) {
  volatile double one = 1.0;
  const double x = *px * one;  // a signalling NaN becomes quiet
  const std::uint64_t b = bitsOf(x);
  const std::uint64_t a = b & 0x7FFFFFFFFFFFFFFFull;
  if ((b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
    if ((b & 0x000FFFFFFFFFFFFFull) == 0) {
      *py = fromBits<double>(0x7FF8000000000000ull);
      return StatusOutsideDomainMet;
    }
    *py = x + x;
    return StatusOk;
  }
  if (a < 0x3DC0000000000000ull) {
    *py = a == 0 ? x : tinyErfInv(x);
    return StatusOk;
  }
  if (a == 0x3FF0000000000000ull) {
    volatile double zero = 0.0;
    *py = x / zero;
    return StatusPoleMet;
  }
  if (a > 0x3FF0000000000000ull) {
    *py = fromBits<double>(0x7FF8000000000000ull);
    return StatusOutsideDomainMet;
  }
  return StatusOk;  // 2^-35 <= |x| < 1: never passed by the kernels
}

// The grid of one class: kFrac fraction bits of x0 (7 in HA, 6 in LA).
template <int kFrac>
struct Grid {
  static constexpr std::uint64_t kMask = 0x7FF0000000000000ull | (((1ull << kFrac) - 1) << (52 - kFrac));
  static constexpr std::uint64_t kStep = 1ull << (52 - kFrac);
  static constexpr int kShift = 48 - kFrac;  // to the byte offset of 16-byte entries
  // Byte offset of the reflection: the lower half has 34 binades.
  static constexpr std::int64_t kReflect = 68ll << (kFrac + 4);
};

template <int kFrac, bool kPacked>
struct ErfInv64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static StatusCode rare(const double* x, double* r) { return erfInvRare(x, r); }
  static constexpr const std::uint64_t* kTab = kPacked ? kErfInv64HaTab : kErfInv64LaTab;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    using G = Grid<kFrac>;
    const hn::RebindToUnsigned<D> du;
    const hn::RebindToSigned<D> di;
    const V a0 = hn::Abs(x);
    const V lowBound = fromBitsV(d, 0x3DC0000000000000ull);  // 2^-35
    const V one = hn::Set(d, 1.0);
    const auto fast = hn::And(hn::Ge(a0, lowBound), hn::Lt(a0, one));
    const auto tiny = hn::Lt(a0, lowBound);
    // Zeros are finished here; NaNs (unequal to zero) are special.
    special = hn::Not(hn::Or(fast, hn::Eq(a0, hn::Zero(d))));
    const V a = hn::IfThenElse(fast, a0, lowBound);
    const auto big = hn::Ge(a, hn::Set(d, 0.5));
    const V v = hn::IfThenElse(big, hn::Sub(one, a), a);
    const auto vb = hn::BitCast(du, v);
    auto b = hn::And(vb, hn::Set(du, G::kMask));
    const auto inexact = hn::Ne(hn::And(vb, hn::Set(du, G::kStep - 1)), hn::Zero(du));
    b = hn::IfThenElse(hn::And(hn::RebindMask(du, big), inexact), hn::Add(b, hn::Set(du, G::kStep)), b);
    auto o = hn::ShiftRight<G::kShift>(hn::BitCast(di, hn::Sub(b, hn::Set(du, 0x3DC0000000000000ull))));
    // Entries of the upper half count down from the reflection point.
    o = hn::IfThenElse(hn::RebindMask(di, big), hn::Sub(hn::Set(di, G::kReflect), o), o);
    const V gb = hn::BitCast(d, b);
    const V x0 = hn::IfThenElse(big, hn::Sub(one, gb), gb);
    const V dd = hn::Sub(a, x0);
    const auto at = hn::ShiftRight<3>(o);  // word index of the entry
    hn::Vec<decltype(du)> w0, w1;
    loadPairs(du, kTab, at, w0, w1);
    const V e0 = hn::BitCast(d, w1);
    const V t = hn::Mul(dd, e0);
    V y0, ylo;
    if constexpr (kPacked) {
      y0 = hn::BitCast(d, hn::Add(hn::And(w0, hn::Set(du, 0x03FFFFFFFFFFFFFFull)), hn::Set(du, 0x3DBC000000000000ull)));
      const auto ue = hn::And(hn::BitCast(du, y0), hn::Set(du, 0x7FF0000000000000ull));
      const V U = hn::Mul(hn::BitCast(d, ue), fromBitsV(d, 0x3CB0000000000000ull));
      const auto top = hn::ShiftRight<12>(hn::And(w0, hn::Set(du, 0xFC00000000000000ull)));
      ylo = hn::Sub(hn::BitCast(d, hn::Or(top, hn::BitCast(du, U))), U);
    } else {
      y0 = hn::BitCast(d, w0);
      ylo = hn::Zero(d);
    }
    const V s = hn::Mul(y0, y0);
    const V c3 = hn::MulAdd(fromBitsV(d, 0x3FEDB29FB2FEE5E4ull), s, fromBitsV(d, 0x3FCDB29FB2FEE5E4ull));
    const V c5 = hn::MulAdd(hn::MulAdd(fromBitsV(d, 0x3FFBFD4DDC93D552ull), s, fromBitsV(d, 0x3FFAD2BFF36301C4ull)), s,
                            fromBitsV(d, 0x3FC053C2C0AB91C5ull));
    const V c7 = hn::MulAdd(
        hn::MulAdd(hn::MulAdd(fromBitsV(d, 0x400F6773D3F8ECCEull), s, fromBitsV(d, 0x401BDF0398ECEBC4ull)), s,
                   fromBitsV(d, 0x4002F92B50110F12ull)),
        s, fromBitsV(d, 0x3FB62847C47DDA48ull));
    const V c4 = hn::Mul(y0, hn::MulAdd(fromBitsV(d, 0x3FF3BD3CC9BE45DEull), s, fromBitsV(d, 0x3FE707719608A6D9ull)));
    const V c6 = hn::Mul(
        y0, hn::MulAdd(hn::MulAdd(fromBitsV(d, 0x4004ABBCE625BE53ull), s, fromBitsV(d, 0x400C13F1A78CDE41ull)), s,
                       fromBitsV(d, 0x3FE5E06C2F4E585Cull)));
    const V c2 = hn::Mul(y0, fromBitsV(d, 0x3FE921FB54442D18ull));
    V r = hn::MulAdd(c7, t, c6);
    r = hn::MulAdd(r, t, c5);
    r = hn::MulAdd(r, t, c4);
    r = hn::MulAdd(r, t, c3);
    r = hn::MulAdd(r, t, c2);
    r = hn::MulAdd(r, t, fromBitsV(d, 0x3FEC5BF891B4EF6Bull));
    V y;
    if constexpr (kPacked) {
      r = hn::MulAdd(r, t, ylo);
      y = hn::Add(r, y0);
    } else {
      (void)ylo;
      y = hn::MulAdd(r, t, y0);
    }
    y = hn::IfThenZeroElse(tiny, y);
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0)));
  }
};

// The fast kernel: x R(w), w = 1 - min(|x|, 1 - 2^-53), R(w) =
// erfinv(1 - w)/(1 - w) a cubic in the offset from the middle of the
// sixteenth of w's binade; w = 1 (|x| <= 2^-54, zeros and denormals
// included) takes the entry sqrt(pi)/2. Only |x| >= 1 is special; a NaN
// passes through the clamp's blend and the product.
struct ErfInv64EpK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static StatusCode rare(const double* x, double* r) { return erfInvRare(x, r); }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    const hn::RebindToSigned<D> di;
    const V ax = hn::Abs(x);
    const V one = hn::Set(d, 1.0);
    special = hn::Ge(ax, one);
    const V clamp = fromBitsV(d, 0x3FEFFFFFFFFFFFFFull);
    const V a = hn::IfThenElse(hn::IsNaN(ax), clamp, hn::Min(ax, clamp));
    const V w = hn::Sub(one, a);
    const auto b = hn::And(hn::BitCast(du, w), hn::Set(du, 0x3FFF000000000000ull));
    const auto k = hn::Sub(shiftedBits<48>(di, b), hn::Set(di, 15520));
    const V c = hn::BitCast(d, hn::Or(b, hn::Set(du, 0x0000800000000000ull)));
    const V dd = hn::Sub(w, c);
    const auto at = hn::ShiftLeft<2>(k);
    hn::Vec<decltype(du)> row[4];
    if constexpr (sizeof(V) == 32) {
      trig::loadRows4(du, kErfInv64EpTab, hn::BitCast(du, at), row);
    } else {
      for (int k = 0; k < 4; ++k) row[k] = hn::GatherIndex(du, kErfInv64EpTab + k, at);
    }
    const V c0 = hn::BitCast(d, row[0]), c1 = hn::BitCast(d, row[1]), c2 = hn::BitCast(d, row[2]),
            c3 = hn::BitCast(d, row[3]);
    V p = hn::MulAdd(dd, c0, c1);
    p = hn::MulAdd(dd, p, c2);
    p = hn::MulAdd(dd, p, c3);
    return hn::Mul(p, x);
  }
};

}  // namespace

StatusCode own_ovks_dErfInv_D1HAynn(const double* s, double* d, int n) { return unaryKernel<ErfInv64K<7, true>>(s, d, n); }
StatusCode own_ovks_dErfInv_D1LAynn(const double* s, double* d, int n) { return unaryKernel<ErfInv64K<6, false>>(s, d, n); }
StatusCode own_ovks_dErfInv_L9EPnnn(const double* s, double* d, int n) { return unaryKernel<ErfInv64EpK>(s, d, n); }

}  // namespace ovk::vm
