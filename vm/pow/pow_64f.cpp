// Double-precision power kernels: x^y of two vectors and x^c of a vector and
// one exponent.
//   HA, LA: log2 x from a 1025-entry table of scaled reciprocals
//       RT[i] = C / (1 + i/1024) (C = 1/ln 2 to 23 bits) and split
//       logarithms, the exact rounding error of m * RT[i] carried, a degree-6
//       polynomial, the result a two-double sum G + g; the product with y
//       from 26-bit heads (the head product exact); 2^(n/128) from a table of
//       value and correction and a quintic in the remainder. LA drops the
//       correction words and folds the quintic onto the scaled table value.
//   EP: ln x from the rounded reciprocal of the significand (a 513-entry
//       table and a quartic), one plain product, and 2^(n/2048) interpolated
//       linearly in a 2048-entry table.
// The vector code finishes every lane whose base is a positive normal
// double, whose exponent is below 2^1017 in magnitude and whose product lies
// within the class's bound; the other lanes go to the scalar power, whose
// status is the lane's warning. With x = 1 every class gives exactly 1.
// The constant-exponent kernels first route their exponent by its bit
// pattern to a direct path or to a kernel of its own.
#include <cstdint>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/frame/rows.h"
#include "vm/pow/kernels.h"
#include "vm/pow/pow_core.h"
#include "vm/pow/powx_direct.h"
#include "vm/pow/scalar.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

using namespace powtab;

enum Acc { kLow, kHigh, kFast };

constexpr std::uint64_t bitsC(double x) { return __builtin_bit_cast(std::uint64_t, x); }

static_assert(bitsC(kPowRcpTab[1]) == 0x3FF70F8340000000ull && bitsC(kPowRcpTab[512]) == 0x3FEEC709C0000000ull &&
              bitsC(kPowRcpTab[1024]) == 0x3FE7154740000000ull);
static_assert(bitsC(kPowLog2Hi[1]) == 0x3F5712E100000000ull && bitsC(kPowLog2Lo[1]) == 0x3E0EE8A22F7C5987ull &&
              bitsC(kPowLog2Hi[512]) == 0xBFDA8FF900000000ull && bitsC(kPowLog2Lo[512]) == 0xBE86302155DF0DE3ull &&
              bitsC(kPowLog2Hi[1023]) == 0xBF47168E00000000ull && bitsC(kPowLog2Lo[1023]) == 0xBDF30D6F34EBFA1Cull);

template <class D, class V = hn::Vec<D>>
HWY_INLINE V cd(D d, std::uint64_t bits) {
  return hn::Set(d, fromBitsC(bits));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V keepBits(D d, V x, std::uint64_t mask) {
  const hn::RebindToUnsigned<D> du;
  return hn::BitCast(d, hn::And(hn::BitCast(du, x), hn::Set(du, mask)));
}

// Lanes whose base is a positive normal finite double and whose exponent is
// below 2^1017 in magnitude.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> ordinaryInputs(D d, V x, V y) {
  return hn::And(hn::And(hn::Ge(x, hn::Set(d, 0x1p-1022)), hn::Le(x, cd(d, 0x7FEFFFFFFFFFFFFFull))),
                 hn::Lt(hn::Abs(y), hn::Set(d, 0x1p1017)));
}

// x^y for the high- and lower-accuracy classes. Yh is the exact head product
// y * log2 x that the caller tests against its bound; within it the scale
// 2^K below stays a normal double.
template <int kAcc, class D, class V = hn::Vec<D>>
HWY_INLINE V powLog2Exp2(D d, V x, V y, V& Yh) {
  const hn::RebindToSigned<D> di;
  const hn::RebindToUnsigned<D> du;
  const auto xb = hn::BitCast(di, x);
  const auto hx = shiftedBits<32>(di, x);
  // The top ten fraction bits, rounded by the eleventh: 0 .. 1024.
  const auto i = hn::ShiftRight<10>(hn::Add(hn::And(hx, hn::Set(di, 0x000FFE00)), hn::Set(di, 0x200)));
  const V m = hn::BitCast(d, hn::Or(hn::And(xb, hn::Set(di, 0x000FFFFFFFFFFFFFll)), hn::Set(di, 0x3FF0000000000000ll)));
  // E = (hx - 0x3FE7FE00) >> 20: the unbiased exponent, one higher from
  // i = 512 (whose table entries carry the matching -1); formed as the upper
  // word 0x41380000 + E of a double, minus 1.5 * 2^20.
  const auto eb = hn::ShiftRight<20>(hn::BitCast(du, hn::Add(hx, hn::Set(di, (0x41380000ll << 20) - 0x3FE7FE00ll))));
  const V E = hn::Sub(hn::BitCast(d, hn::ShiftLeft<32>(eb)), hn::Set(d, 1572864.0));
  const V R = loadLanes(d, kPowRcpTab, i);
  const V Th = loadLanes(d, kPowLog2Hi, i);
  const V Tl = loadLanes(d, kPowLog2Lo, i);
  const V mh = keepBits(d, m, 0xFFFFFFFFF8000000ull);
  const V ml = hn::Sub(m, mh);
  // m * R - C exactly as u + err.
  const V p = hn::Mul(m, R);
  const V u = hn::Add(p, cd(d, 0xBFF7154740000000ull));
  const V err = hn::MulAdd(R, ml, hn::MulSub(R, mh, p));
  const V A = hn::Add(E, Th);
  const V B = hn::Add(A, u);
  const V b1 = hn::Add(hn::Sub(A, B), u);
  const V H = hn::Add(B, err);
  const V b2 = hn::Add(hn::Sub(B, H), err);
  const V lo = hn::Add(hn::Add(b2, b1), Tl);
  const V v = hn::Add(u, err);
  V q = hn::MulAdd(cd(d, 0xBF9B4EA0E9419F52ull), v, cd(d, 0x3FA7A334DDFC9F86ull));
  q = hn::MulAdd(v, q, cd(d, 0xBFB550472A8BB463ull));
  q = hn::MulAdd(v, q, cd(d, 0x3FC47FD462B3B816ull));
  q = hn::MulAdd(v, q, cd(d, 0xBFD62E4346694107ull));
  q = hn::MulAdd(v, q, cd(d, 0x3E79C3A6966457EEull));
  const V Q = hn::MulAdd(v, q, lo);
  const V G = hn::Add(H, Q);
  const V g = hn::Sub(Q, hn::Sub(G, H));
  // y * (G + g) = Yh + X, Yh exact.
  const V Gh = keepBits(d, G, 0xFFFFFFFFF8000000ull);
  const V Gl = hn::Sub(G, Gh);
  const V yh = keepBits(d, y, 0xFFFFFFFFF8000000ull);
  const V yl = hn::Sub(y, yh);
  Yh = hn::Mul(yh, Gh);
  const V X = hn::Add(hn::MulAdd(yl, Gh, hn::MulAdd(yh, Gl, hn::Mul(yl, Gl))), hn::Mul(y, g));
  // n = round(128 Yh) in the low bits of U; r the remainder.
  const V sh = cd(d, 0x42C8000000000000ull);
  const V U = hn::Add(Yh, sh);
  const V r = hn::Add(X, hn::Sub(Yh, hn::Sub(U, sh)));
  const auto n = hn::Sub(hn::BitCast(di, U), hn::BitCast(di, sh));
  const auto j2 = hn::ShiftLeft<1>(hn::And(n, hn::Set(di, 127)));
  // 2^(n >> 7): the exponent field of 128 (K + 1023) + j shifted into place.
  const V F = hn::BitCast(d, hn::And(hn::ShiftLeft<45>(hn::Add(n, hn::Set(di, 1023 * 128))),
                                     hn::Set(di, 0x7FF0000000000000ll)));
  V Xh, Xl;
  if constexpr (kAcc == kHigh) {
    loadPairs(d, &kCoutX[0][0], j2, Xh, Xl);
  } else {
    Xh = loadLanes(d, &kCoutX[0][0], j2);
  }
  const V e4 = cd(d, 0x3F83B2AB6FBA4E77ull), e5 = cd(d, 0x3F55D87FE78A6731ull);
  const V e1 = cd(d, 0x3FE62E42FEFA39EFull), e2 = cd(d, 0x3FCEBFBDFF82C58Eull), e3 = cd(d, 0x3FAC6B08D704A0BFull);
  if constexpr (kAcc == kHigh) {
    const V r2 = hn::Mul(r, r);
    const V r4 = hn::Mul(r2, r2);
    V s = hn::Add(hn::Mul(hn::Mul(hn::MulAdd(e5, r, e4), r4), Xh), Xl);
    s = hn::Add(s, hn::Mul(hn::Mul(hn::MulAdd(e3, r, e2), r2), Xh));
    s = hn::Add(s, hn::Mul(hn::Mul(e1, r), Xh));
    return hn::Mul(hn::Add(Xh, s), F);
  } else {
    const V S = hn::Mul(F, Xh);
    V t = hn::MulAdd(e5, r, e4);
    t = hn::MulAdd(r, t, e3);
    t = hn::MulAdd(r, t, e2);
    t = hn::MulAdd(r, t, e1);
    return hn::MulAdd(hn::Mul(S, r), t, S);
  }
}

// x^y for the fast class; z = y * ln x is returned for the range test.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V powFast(D d, V x, V y, V& z) {
  const hn::RebindToSigned<D> di;
  const hn::RebindToUnsigned<D> du;
  const auto xb = hn::BitCast(di, x);
  // m' = m * 2^-10 and r, its reciprocal rounded to an integer in 512 .. 1024
  // (from an estimate within 2^-14), so that |r m' - 1| < 2^-9.
  const V mp = hn::BitCast(d, hn::Or(hn::And(xb, hn::Set(di, 0x000FFFFFFFFFFFFFll)), hn::Set(di, 0x3F50000000000000ll)));
  const hn::Rebind<float, D> df;
  const V r = hn::Round(hn::PromoteTo(d, rcpEstimate14(df, hn::DemoteTo(df, mp))));
  const V t = hn::MulSub(r, mp, hn::Set(d, 1.0));
  const V two52 = hn::Set(d, 4503599627370496.0);
  const auto k = hn::And(hn::BitCast(di, hn::Add(r, hn::Set(d, 4503599627370496.0 - 512.0))), hn::Set(di, 0x3FF));
  const V eb = hn::Sub(hn::BitCast(d, hn::Or(hn::ShiftRight<52>(hn::BitCast(du, x)), hn::BitCast(du, two52))), two52);
  const V E = hn::Sub(eb, hn::IfThenElse(hn::Gt(r, hn::Set(d, 724.0)), hn::Set(d, 1023.0), hn::Set(d, 1022.0)));
  const V q = hn::MulAdd(hn::MulAdd(cd(d, 0xBFD0000148058EE1ull), t, cd(d, 0x3FD55555555543C5ull)), t,
                         cd(d, 0xBFDFFFFFFFFFF81Full));
  V L = hn::Add(t, hn::Mul(q, hn::Mul(t, t)));
  L = hn::Add(L, loadLanes(d, kPowLnTab, k));
  L = hn::Add(L, hn::Mul(E, cd(d, 0x3FE62E42FEFA39EFull)));
  z = hn::Mul(L, y);
  return expByTable(d, z, kPowExpTabOne);
}

// The general path of both powers; kBound is the upper word of the first
// product magnitude that leaves the vector code (HA, LA: the head product
// y * log2 x; EP: y * ln x).
template <int kAcc, std::uint64_t kBound, class D, class V = hn::Vec<D>>
HWY_INLINE V powGeneral(D d, V x, V y, hn::Mask<D>& special) {
  V w;
  const V res = kAcc == kFast ? powFast(d, x, y, w) : powLog2Exp2<kAcc>(d, x, y, w);
  special = hn::Not(hn::And(ordinaryInputs(d, x, y), hn::Lt(hn::Abs(w), cd(d, kBound << 32))));
  return res;
}

constexpr std::uint64_t kFastBound = 0x4086232Bull;  // 708.39599609375

template <int kAcc>
struct PowK : KernelTraits<double, 2, 1> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    return powGeneral<kAcc, kAcc == kFast ? kFastBound : 0x408F3FFFull>(d, a, b, special);  // 999.99951171875
  }
  static StatusCode rare(const double* a, const double* b, double* r) { return vdpow_cout_rare(*a, *b, r); }
};

// The constant exponent arrives broadcast in every lane; an exponent of
// 2^1017 or more in magnitude, an infinity or a NaN sends every lane to the
// scalar routine.
template <int kAcc>
struct PowxK : KernelTraits<double> {
  static constexpr bool kScalarArg = true;
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V c, hn::Mask<D>& special) {
    return powGeneral<kAcc, kAcc == kFast ? kFastBound : 0x408FEFFFull>(d, x, c, special);  // 1021.99951171875
  }
  static StatusCode rare(const double* x, const double* c, double* r) { return vdpowx_cout_rare(*x, *c, r); }
};

using namespace powx;

// Exponents with a path or kernel of their own, by bit pattern (a value one
// unit away takes the general path); the whole call goes there unchanged and
// its status is returned as it is.
constexpr ExponentRoute<double> kHighRoutes[] = {
    {0x3FE0000000000000ull, own_ovks_dSqrt_D1HAynn},
    {0xBFE0000000000000ull, own_ovks_dInvSqrt_D1HAynn},
    {0xBFF0000000000000ull, own_ovks_dInv_D1HAynn},
    {0x3FF8000000000000ull, own_ovks_dPow3o2_D1HAynn},
};

// With kIntegerRoutes: small integers by products.
constexpr ExponentRoute<double> kLowRoutes[] = {
    {0x3FE0000000000000ull, own_ovks_dSqrt_D1LAynn},
    {0xBFE0000000000000ull, own_ovks_dInvSqrt_D1LAynn},
    {0x3FF8000000000000ull, own_ovks_dPow3o2_D1LAynn},
};

constexpr ExponentRoute<double> kFastRoutes[] = {
    {0x3FE0000000000000ull, own_ovks_dSqrt_D1EPnnn},
    {0xBFE0000000000000ull, own_ovks_dInvSqrt_D1EPnnn},
    {0x3FD5555555555555ull, own_ovks_dCbrt_D1EPnnn},
    {0xBFD5555555555555ull, own_ovks_dInvCbrt_D1EPnnn},
    {0x3FE5555555555555ull, own_ovks_dPow2o3_D1EPnnn},
    {0x3FF8000000000000ull, own_ovks_dPow3o2_D1EPnnn},
};

}  // namespace

StatusCode own_ovks_dPow_D1LAynn(const double* a, const double* b, double* y, int n) {
  return binaryKernel<PowK<kLow>>(a, b, y, n);
}
StatusCode own_ovks_dPow_D1HAynn(const double* a, const double* b, double* y, int n) {
  return binaryKernel<PowK<kHigh>>(a, b, y, n);
}
StatusCode own_ovks_dPow_D1EPnnn(const double* a, const double* b, double* y, int n) {
  return binaryKernel<PowK<kFast>>(a, b, y, n);
}

StatusCode own_ovks_dPowx_D1LAynn(const double* src, double c, double* dst, int len) {
  if (const Route<double> r = routeOf(c, kBasicRoutes<double>, kIntegerRoutes<double, own_ovks_dInv_D1LAynn>, kLowRoutes)) {
    return r(src, dst, len);
  }
  return scalarArgKernel<PowxK<kLow>>(src, c, dst, len);
}
StatusCode own_ovks_dPowx_D1HAynn(const double* src, double c, double* dst, int len) {
  if (const Route<double> r = routeOf(c, kBasicRoutes<double>, kHighRoutes)) return r(src, dst, len);
  return scalarArgKernel<PowxK<kHigh>>(src, c, dst, len);
}
StatusCode own_ovks_dPowx_D1EPnnn(const double* src, double c, double* dst, int len) {
  if (const Route<double> r = routeOf(c, kBasicRoutes<double>, kIntegerRoutes<double, own_ovks_dInv_D1EPnnn>, kFastRoutes)) {
    return r(src, dst, len);
  }
  return scalarArgKernel<PowxK<kFast>>(src, c, dst, len);
}

}  // namespace ovk::vm
