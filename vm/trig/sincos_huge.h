// Huge-argument evaluation of sine and cosine: exact reduction of any finite
// argument modulo 2*pi through a window of the bits of 1/(2*pi) chosen by the
// argument's exponent (Payne-Hanek), then a table of the function and its
// derivative at multiples of 2*pi/256 (single) or 2*pi/512 (double) and short
// polynomials. The kernels call it for vectors holding a lane beyond their
// main-path bound (or a NaN) and keep its results only in those lanes;
// infinite and NaN lanes get meaningless values here and are finished by the
// kernels' special routines.
#ifndef OVK_VM_TRIG_SINCOS_HUGE_H
#define OVK_VM_TRIG_SINCOS_HUGE_H

#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

#include "vm/trig/multi_vec.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm::trig {

namespace hn = hwy::HWY_NAMESPACE;

enum class Fn { Sin, Cos };

// Turn-fraction reduction of floats of any finite magnitude, on whole
// vectors: with b the bits of x, the 24 x 96-bit product of the significand
// and the exponent's window of 1/(2*pi) (16-bit pieces so that each partial
// product fits a 32-bit lane multiply; three contributions below bit 32 left
// out) gives the fraction of a turn as three exact floats, signed like x;
// x = 2*pi*(whole turns + j/256) + rhi + rlo, and the result holds j in its
// low bits (bits of the index float, to be masked by the caller). Infinite
// and NaN lanes give meaningless values and read inside the table.
template <class D, class V, class VU>
HWY_INLINE VU turnReduce32(D d, const VU& b, V& rhi, V& rlo) {
  const hn::RebindToUnsigned<D> du;
  const auto m16 = hn::Set(du, 0xFFFF);
  // Four words from one before the row (rows 0 and 1 are zero, so row 0 may
  // start at word 0): never past the end of the table.
  const VU row = mv::Mul(mv::And(mv::ShiftRight<23>(b), hn::Set(du, 0xFF)), hn::Set(du, 3));
  VU words[4];
  const auto one = hn::Set(du, 1);
  mv::rows4(du, &kReduction32[0][0], mv::IfThenElse(mv::Lt(row, one), row, mv::Sub(row, one)), words);
  const VU t0 = words[1], t1 = words[2], t2 = words[3];
  const VU mh = mv::Or(hn::Set(du, 0x80), mv::And(mv::ShiftRight<16>(b), hn::Set(du, 0x7F)));
  const VU ml = mv::And(b, m16);
  const VU t0h = mv::ShiftRight<16>(t0), t0l = mv::And(t0, m16);
  const VU t1h = mv::ShiftRight<16>(t1), t1l = mv::And(t1, m16);
  const VU t2h = mv::ShiftRight<16>(t2), t2l = mv::And(t2, m16);
  auto hi = [](VU p) { return mv::ShiftRight<16>(p); };
  auto lo = [m16](VU p) { return mv::And(p, m16); };
  const VU mlT1l = mv::Mul(ml, t1l), mlT1h = mv::Mul(ml, t1h), mlT0l = mv::Mul(ml, t0l);
  const VU c2 = mv::Add(mv::Add(lo(mlT1l), mv::Mul(mh, t2h)), mv::Add(hi(mv::Mul(ml, t2h)), hi(mv::Mul(mh, t2l))));
  const VU c3 = mv::Add(mv::Add(hi(mlT1l), mv::Mul(mh, t1l)), mv::Add(lo(mlT1h), mv::ShiftRight<16>(c2)));
  const VU c4 = mv::Add(mv::Add(hi(mlT1h), lo(mlT0l)), mv::Add(mv::Mul(mh, t1h), mv::ShiftRight<16>(c3)));
  const VU w0 =
      mv::Add(mv::ShiftLeft<16>(mv::Add(mv::Add(mv::Mul(mh, t0l), mv::Mul(ml, t0h)), hi(mlT0l))), c4);
  const VU w1 = mv::Or(mv::ShiftLeft<16>(lo(c3)), lo(c2));

  const VU sgn = mv::And(b, hn::Set(du, 0x80000000u));
  const VU eb = mv::Or(sgn, hn::Set(du, 0x34000000u)), ec = mv::Or(sgn, hn::Set(du, 0x28800000u));
  const V a = mv::BitCast(d, mv::Or(mv::Or(sgn, hn::Set(du, 0x3F800000u)), mv::ShiftRight<9>(w0)));
  const V pb = mv::Sub(
      mv::BitCast(d, mv::Or(eb, mv::Or(mv::ShiftLeft<14>(mv::And(w0, hn::Set(du, 0x1FF))), mv::ShiftRight<18>(w1)))),
      mv::BitCast(d, eb));
  const V pc = mv::Sub(mv::BitCast(d, mv::Or(ec, mv::ShiftLeft<5>(mv::And(w1, hn::Set(du, 0x3FFFF))))),
                       mv::BitCast(d, ec));

  const auto shifter = hn::Set(d, 49152.0f);
  const V q = mv::Add(a, shifter);
  const V sh = mv::Sub(a, mv::Sub(q, shifter));
  const V s = mv::Add(sh, pb);
  const V eps = mv::Add(pb, mv::Sub(sh, s));
  const V tt = mv::Add(eps, pc);
  const auto twoPiHi = hn::BitCast(d, hn::Set(du, 0x40C90FDBu)), twoPiLo = hn::BitCast(d, hn::Set(du, 0xB43BBD2Eu));
  rhi = mv::Mul(s, twoPiHi);
  rlo = mv::MulSub(s, twoPiHi, rhi);
  rlo = mv::MulAdd(s, twoPiLo, rlo);
  rlo = mv::MulAdd(tt, twoPiHi, rlo);
  return mv::BitCast(du, q);
}

// n lanes of x to n results; no state, no status, reads only the tables.
void own_ovks_sHugeArgEval(const float* x, float* r, std::size_t n, Fn fn);
void own_ovks_dHugeArgEval(const double* x, double* r, std::size_t n, Fn fn);
// The same where only finite lanes beyond 2^20 matter (others: meaningless).
void own_ovks_dHugeArgEvalLarge(const double* x, double* r, std::size_t n, Fn fn);

// For the kernels, which keep the results of lanes beyond their bounds
// (2^23 or more) only and send infinities and NaNs to scalar code.
inline void hugeArgEval(const float* x, float* r, std::size_t n, Fn fn) { own_ovks_sHugeArgEval(x, r, n, fn); }
inline void hugeArgEval(const double* x, double* r, std::size_t n, Fn fn) { own_ovks_dHugeArgEvalLarge(x, r, n, fn); }

// The huge-argument result in the lanes of `huge`, `main` elsewhere.
template <Fn kFn, class D, class V = hn::Vec<D>>
HWY_NOINLINE V hugeBlend(D d, V x, V main, hn::Mask<D> huge) {
  using T = hn::TFromD<D>;
  constexpr std::size_t kMax = HWY_MAX_BYTES / sizeof(T);
  alignas(64) T xs[kMax];
  alignas(64) T rs[kMax];
  hn::Store(x, d, xs);
  hugeArgEval(xs, rs, hn::Lanes(d), kFn);
  return hn::IfThenElse(huge, hn::Load(d, rs), main);
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_SINCOS_HUGE_H
