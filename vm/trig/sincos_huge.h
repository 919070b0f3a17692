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
// and the exponent's window of 1/(2*pi) (the lowest 16-bit partial products,
// those below bit 32, left out) gives the fraction of a turn as three exact floats, signed like x;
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
  // With m the 24-bit significand, the 64 bits w0:w1 are
  // m * t1 + y + (m * t0 mod 2^32) * 2^32 (mod 2^64), y the bits of m * t2
  // from bit 32 up of the three 16 x 16-bit products that reach it
  // (each cut below 2^16). m * t1 comes whole from the 32 x 32 -> 64-bit
  // multiply of the even lanes and of the odd lanes moved down.
  const hn::Repartition<std::uint64_t, decltype(du)> d64;
  const VU m = mv::Or(mv::And(b, hn::Set(du, 0x7FFFFF)), hn::Set(du, 0x800000));
  const VU mh = mv::ShiftRight<16>(m), ml = mv::And(b, m16), t2h = mv::ShiftRight<16>(t2);
  const VU y = mv::Add(mv::Add(mv::Mul(mh, t2h), mv::ShiftRight<16>(mv::Mul(mh, mv::And(t2, m16)))),
                       mv::ShiftRight<16>(mv::Mul(ml, t2h)));
  const auto m64 = mv::BitCast(d64, m), t164 = mv::BitCast(d64, t1), y64 = mv::BitCast(d64, y);
  const auto xe = mv::Add(mv::MulLow32(d64, m64, t164), mv::And(y64, hn::Set(d64, 0xFFFFFFFFull)));
  const auto xo =
      mv::Add(mv::MulLow32(d64, mv::ShiftRight<32>(m64), mv::ShiftRight<32>(t164)), mv::ShiftRight<32>(y64));
  auto oddEven = [du](const auto& odd, const auto& even) {
    return mv::map([du](const auto& o, const auto& e) { return hn::OddEven(hn::BitCast(du, o), hn::BitCast(du, e)); },
                   odd, even);
  };
  const VU w1 = oddEven(mv::ShiftLeft<32>(xo), xe);
  const VU w0 = mv::Add(oddEven(xo, mv::ShiftRight<32>(xe)), mv::Mul(m, t0));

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
