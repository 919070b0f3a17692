// Rounding kernels: one round-to-integral operation per vector with all
// exceptions suppressed; Round adds one to the lanes whose magnitude lies
// exactly half-way after rounding the magnitude to even, then puts the sign
// back. Integral values, infinities and zeros pass unchanged.
#include "ovkvm.h"
#include "vm/frame/kernel.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

// Chosen at compile time. HalfAway has no test of its own in compute but takes the final else, so
// a new enumerator without its own branch would silently round like HalfAway.
enum class Mode { Ceil, Floor, Trunc, Nearest, HalfAway };

template <class T, Mode kMode>
struct RoundK : KernelTraits<T> {
  // The mask parameter is unnamed and never written: no lane is marked for a scalar routine, and
  // each input is finished in the vector code.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    if constexpr (kMode == Mode::Ceil) {
      // Rounds towards +inf: 2.1 gives 3, -2.1 gives -2, and -0.5 gives -0.
      return hn::Ceil(x);
    } else if constexpr (kMode == Mode::Floor) {
      // Rounds towards -inf: 2.1 gives 2 and -2.1 gives -3.
      return hn::Floor(x);
    } else if constexpr (kMode == Mode::Trunc) {
      // Rounds towards zero: 2.1 gives 2 and -2.1 gives -2.
      return hn::Trunc(x);
    } else if constexpr (kMode == Mode::Nearest) {
      // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
      return hn::Round(x);
    } else {
      // Only the sign bit is set in this constant; it serves both to strip the sign here and to
      // pick it out of x at the end.
      const V sign = hn::Set(d, static_cast<T>(-0.0));
      const V a = hn::AndNot(sign, x);
      // Working on the magnitude leaves one tie case to repair, the one where the even neighbour
      // lies below. Adding 0.5 and taking the floor would not do: for the float just under 0.5 the
      // sum rounds up to 1, while this path gives 0.
      V r = hn::Round(a);
      // The difference is exact, so comparing it with 0.5 is reliable. For 2.5, r is 2 and frac is
      // 0.5, so one is added and the result is 3; for 3.5, r is already 4 and frac is -0.5, so
      // nothing is added. An infinity gives inf - inf = NaN, which fails the comparison and leaves
      // r infinite.
      const V frac = hn::Sub(a, r);
      const V t = hn::IfThenElseZero(hn::Eq(frac, hn::Set(d, static_cast<T>(0.5))), hn::Set(d, static_cast<T>(1)));
      r = hn::Add(r, t);
      // Restores the sign even on a zero result: -2.5 becomes -3 and -0.3 becomes -0.
      return hn::Or(r, hn::And(x, sign));
    }
  }
};

// Binds the mode to the element loop, so the functions below differ only in type and mode, and a
// change here reaches every one of them.
template <class T, Mode kMode>
StatusCode roundKernel(const T* s, T* r, int n) {
  return unaryKernel<RoundK<T, kMode>>(s, r, n);
}

// Plain functions rather than template calls in the tables give each operation and type a named
// kernel with the UnaryKernel signature.
StatusCode own_ovks_sCeil_D1HAynn(const float* s, float* r, int n) { return roundKernel<float, Mode::Ceil>(s, r, n); }
StatusCode own_ovks_dCeil_D1HAynn(const double* s, double* r, int n) { return roundKernel<double, Mode::Ceil>(s, r, n); }
StatusCode own_ovks_sFloor_D1HAynn(const float* s, float* r, int n) { return roundKernel<float, Mode::Floor>(s, r, n); }
StatusCode own_ovks_dFloor_D1HAynn(const double* s, double* r, int n) { return roundKernel<double, Mode::Floor>(s, r, n); }
StatusCode own_ovks_sTrunc_D1HAynn(const float* s, float* r, int n) { return roundKernel<float, Mode::Trunc>(s, r, n); }
StatusCode own_ovks_dTrunc_D1HAynn(const double* s, double* r, int n) { return roundKernel<double, Mode::Trunc>(s, r, n); }
// Rint follows the rounding field, which the frame has set to nearest; the
// nearest-even operation never signals inexact, so NearbyInt is the same.
StatusCode own_ovks_sRint_D1HAynn(const float* s, float* r, int n) { return roundKernel<float, Mode::Nearest>(s, r, n); }
StatusCode own_ovks_dRint_D1HAynn(const double* s, double* r, int n) { return roundKernel<double, Mode::Nearest>(s, r, n); }
// Uses the same instantiation as Rint, so editing the Nearest branch changes both operations.
StatusCode own_ovks_sNearbyInt_D1HAynn(const float* s, float* r, int n) { return roundKernel<float, Mode::Nearest>(s, r, n); }
StatusCode own_ovks_dNearbyInt_D1HAynn(const double* s, double* r, int n) { return roundKernel<double, Mode::Nearest>(s, r, n); }
// Differs from Rint only at ties whose even neighbour is nearer zero: 2.5 gives 3 here and 2
// there.
StatusCode own_ovks_sRound_D1HAynn(const float* s, float* r, int n) { return roundKernel<float, Mode::HalfAway>(s, r, n); }
StatusCode own_ovks_dRound_D1HAynn(const double* s, double* r, int n) { return roundKernel<double, Mode::HalfAway>(s, r, n); }

// The rounded value is exactly defined in each mode, so the accuracy classes have nothing to trade
// and share one pointer. The outer braces build the table, the inner ones its slot array.
template <class T>
constexpr MathKernelTable<UnaryKernel<T>> allSlots(UnaryKernel<T> k) {
  return {{k, k, k}};
}

// Built at compile time from constant function addresses. The type is given explicitly and must
// agree with the kernel's, or the call does not compile.
constexpr auto own_ovks_sCeil_D1_ttab = allSlots<float>(own_ovks_sCeil_D1HAynn);
constexpr auto own_ovks_dCeil_D1_ttab = allSlots<double>(own_ovks_dCeil_D1HAynn);
constexpr auto own_ovks_sFloor_D1_ttab = allSlots<float>(own_ovks_sFloor_D1HAynn);
constexpr auto own_ovks_dFloor_D1_ttab = allSlots<double>(own_ovks_dFloor_D1HAynn);
constexpr auto own_ovks_sTrunc_D1_ttab = allSlots<float>(own_ovks_sTrunc_D1HAynn);
constexpr auto own_ovks_dTrunc_D1_ttab = allSlots<double>(own_ovks_dTrunc_D1HAynn);
constexpr auto own_ovks_sRint_D1_ttab = allSlots<float>(own_ovks_sRint_D1HAynn);
constexpr auto own_ovks_dRint_D1_ttab = allSlots<double>(own_ovks_dRint_D1HAynn);
constexpr auto own_ovks_sNearbyInt_D1_ttab = allSlots<float>(own_ovks_sNearbyInt_D1HAynn);
constexpr auto own_ovks_dNearbyInt_D1_ttab = allSlots<double>(own_ovks_dNearbyInt_D1HAynn);
constexpr auto own_ovks_sRound_D1_ttab = allSlots<float>(own_ovks_sRound_D1HAynn);
constexpr auto own_ovks_dRound_D1_ttab = allSlots<double>(own_ovks_dRound_D1HAynn);

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// With the same kernel in each slot, the AccuracyHigh index does not affect the result. Arguments
// are not checked at this level, and the kernel's status is returned unchanged, as in the exports
// that follow.
OVK_API StatusCode ovksCeil_32f(const float* pSrc, float* pDst, int len) { return own_ovks_sCeil_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksCeil_64f(const double* pSrc, double* pDst, int len) { return own_ovks_dCeil_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksFloor_32f(const float* pSrc, float* pDst, int len) { return own_ovks_sFloor_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksFloor_64f(const double* pSrc, double* pDst, int len) { return own_ovks_dFloor_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksTrunc_32f(const float* pSrc, float* pDst, int len) { return own_ovks_sTrunc_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksTrunc_64f(const double* pSrc, double* pDst, int len) { return own_ovks_dTrunc_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksRint_32f(const float* pSrc, float* pDst, int len) { return own_ovks_sRint_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksRint_64f(const double* pSrc, double* pDst, int len) { return own_ovks_dRint_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksNearbyInt_32f(const float* pSrc, float* pDst, int len) { return own_ovks_sNearbyInt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksNearbyInt_64f(const double* pSrc, double* pDst, int len) { return own_ovks_dNearbyInt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksRound_32f(const float* pSrc, float* pDst, int len) { return own_ovks_sRound_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksRound_64f(const double* pSrc, double* pDst, int len) { return own_ovks_dRound_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }

}  // extern "C"
