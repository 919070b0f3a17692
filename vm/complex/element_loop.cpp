// The complex element loops: one scalar complex function call per element,
// in element order. Single-precision elements are widened to double (under
// the caller's denormals-are-zero) and the results narrowed under the
// caller's rounding mode (the frame in element_loop.h).
#include "vm/complex/element_loop.h"
#include "vm/complex/kernels.h"

namespace ovk::vm {
namespace {

using namespace eloop;

// Each kernel checks its arguments, enters the x87 frame, then reads, widens, computes and stores
// one element at a time, so both element types get their results from the same double-precision
// scalar functions. One-operand functions are instances of unaryLoop with the overflow test off;
// the two power loops turn it on and return the status kept in their Loop object. The empty tag
// types carry no data: they select the function name that Loop passes to the hook.
template <class C>
struct PowTag {};

// An overflow is recorded without stopping: the remaining elements are still computed, and a later
// finite result leaves the status in place. In single precision a finite double can overflow too,
// as a result part of 1e60 becomes infinity when narrowed to nearest.
template <class C>
StatusCode powLoop(const C* src1, const C* src2, C* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src1 == nullptr || src2 == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::ExtendedX87> fp;
  Loop<C, true, PowTag<C>> loop{src1, src2, dst};
  for (int i = 0; i < len; ++i) {
    // Both operands are copied out before the store, so dst may equal src1 or src2.
    const C z = load<C>(src1 + i);
    const C w = load<C>(src2 + i);
    const Complex64f r = own_ovks_cpow_scalar(Io<C>::widen(z.re), Io<C>::widen(z.im), Io<C>::widen(w.re),
                                              Io<C>::widen(w.im));
    // One zero part is enough to exempt an element. In single precision with exponent (2, 1), the
    // base (1e30, 1) is reported as an overflow, while (1e30, 0) is not.
    loop.store(i, r, specialPair(z) || specialPair(w));
  }
  return loop.status;
}

template <class C>
struct PowxTag {};

// No shortcut for particular exponents: every element takes the general
// power; an exponent with a zero, infinite or NaN part exempts them all.
template <class C>
StatusCode powxLoop(const C* src, C value, C* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::ExtendedX87> fp;
  // There is one source array, so it fills both operand fields; the hook therefore receives src
  // twice and not the constant exponent.
  Loop<C, true, PowxTag<C>> loop{src, src, dst};
  const double wr = Io<C>::widen(value.re), wi = Io<C>::widen(value.im);
  const bool allExempt = specialPair(value);
  for (int i = 0; i < len; ++i) {
    const C z = load<C>(src + i);
    const Complex64f r = own_ovks_cpow_scalar(Io<C>::widen(z.re), Io<C>::widen(z.im), wr, wi);
    loop.store(i, r, allExempt || specialPair(z));
  }
  return loop.status;
}

using C32 = Complex32f;
using C64 = Complex64f;

}  // namespace

// With kWarn false, these return StatusOk for every call that passes the checks, even when a
// result part is infinite.
StatusCode own_ovks_cAcos_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_cacos_scalar>(s, d, n); }
StatusCode own_ovks_zAcos_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_cacos_scalar>(s, d, n); }
StatusCode own_ovks_cAcosh_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_cacosh_scalar>(s, d, n); }
StatusCode own_ovks_zAcosh_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_cacosh_scalar>(s, d, n); }
StatusCode own_ovks_cAsin_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_casin_scalar>(s, d, n); }
StatusCode own_ovks_zAsin_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_casin_scalar>(s, d, n); }
StatusCode own_ovks_cAsinh_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_casinh_scalar>(s, d, n); }
StatusCode own_ovks_zAsinh_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_casinh_scalar>(s, d, n); }
StatusCode own_ovks_cAtan_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_catan_scalar>(s, d, n); }
StatusCode own_ovks_zAtan_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_catan_scalar>(s, d, n); }
StatusCode own_ovks_cAtanh_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_catanh_scalar>(s, d, n); }
StatusCode own_ovks_zAtanh_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_catanh_scalar>(s, d, n); }
StatusCode own_ovks_cLog10_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_clog10_scalar>(s, d, n); }
StatusCode own_ovks_zLog10_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_clog10_scalar>(s, d, n); }
// This kernel fills the high-accuracy slot of the double-precision square root table.
StatusCode own_ovks_zSqrt_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_csqrt_scalar>(s, d, n); }
StatusCode own_ovks_cTan_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_ctan_scalar>(s, d, n); }
StatusCode own_ovks_zTan_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_ctan_scalar>(s, d, n); }
StatusCode own_ovks_cTanh_EXHAynn(const C32* s, C32* d, int n) { return unaryLoop<C32, false, own_ovks_ctanh_scalar>(s, d, n); }
StatusCode own_ovks_zTanh_EXHAynn(const C64* s, C64* d, int n) { return unaryLoop<C64, false, own_ovks_ctanh_scalar>(s, d, n); }

StatusCode own_ovks_cPow_EXHAynn(const C32* a, const C32* b, C32* d, int n) { return powLoop(a, b, d, n); }
StatusCode own_ovks_zPow_EXHAynn(const C64* a, const C64* b, C64* d, int n) { return powLoop(a, b, d, n); }
// The exponent arrives by value, so a destination that covers the caller's own copy cannot change
// it midway.
StatusCode own_ovks_cPowx_EXHAynn(const C32* a, C32 v, C32* d, int n) { return powxLoop(a, v, d, n); }
StatusCode own_ovks_zPowx_EXHAynn(const C64* a, C64 v, C64* d, int n) { return powxLoop(a, v, d, n); }

}  // namespace ovk::vm
