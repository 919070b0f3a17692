// Float and complex Div, DivC and DivCRev, in place and with 64-bit lengths.
// Div divides the second source by the first; a zero divisor in the data
// gets a fixed value and the warning StatusZeroDivisorMet. DivC multiplies
// by the reciprocal of its constant through MulC; a zero constant is refused.
#include <cstdint>

#include "ovks.h"
#include "signal/arith/div_kernels.h"

namespace ovk::arith {
namespace {

// The kernel of each element type.
int divKernel(const float* a, const float* b, float* d, int len) { return ownovksDiv_32f(a, b, d, len); }
int divKernel(const double* a, const double* b, double* d, int len) { return ownovksDiv_64f(a, b, d, len); }
int divKernel(const Complex32f* a, const Complex32f* b, Complex32f* d, int len) { return ownovksDiv_32fc(a, b, d, len); }
int divKernel(const Complex64f* a, const Complex64f* b, Complex64f* d, int len) { return ownovksDiv_64fc(a, b, d, len); }

// Shared body of the two-source entries: a holds the divisors and b the dividends, so a = 4 and b
// = 10 store 2.5. Pointers are checked before the length, which means a null pointer with len 0
// reports StatusNullPointer. The kernels check nothing themselves, so both tests have to come
// first.
template <class T>
StatusCode div(const T* a, const T* b, T* d, int len) {
  if (!a || !b || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The kernel writes every element even when a divisor is zero, so StatusZeroDivisorMet comes
  // with a complete destination.
  return divKernel(a, b, d, len) ? StatusZeroDivisorMet : StatusOk;
}

// Here the data are the divisors and val is the dividend. A zero element therefore leads to a
// warning, not a refusal, and a zero val is accepted.
StatusCode divCRevEntry(const float* s, float val, float* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The kernel takes its constant by pointer; the address of the by-value parameter stays valid
  // for the whole call.
  return ownovksDivCRev_32f(s, &val, d, len) ? StatusZeroDivisorMet : StatusOk;
}

// The multiplication constant of DivC, or false for a zero constant.
bool reciprocal(float v, float& r) {
  // The division runs before the test, so r is infinite for a zero v. The caller must look at the
  // returned flag before it uses r. A NaN v compares unequal to zero and passes through as a NaN
  // reciprocal.
  r = 1.0f / v;
  return v != 0.0f;
}
bool reciprocal(double v, double& r) {
  r = 1.0 / v;
  return v != 0.0;
}
// Complex reciprocal as the conjugate over the squared magnitude: for v = 3 + 4i, m = 25 and inv =
// 0.04, giving r = 0.12 - 0.16i.
template <class C>
bool reciprocal(C v, C& r) {
  using T = decltype(C::re);
  const T m = v.re * v.re + v.im * v.im;
  const T inv = T(1) / m;
  r = C{v.re * inv, -v.im * inv};
  // The test is on m, not on the parts, so a constant whose two squares both underflow to zero is
  // reported like a zero one.
  return m != T(0);
}

// Equal pointers select the in-place MulC entry. The overloads let divC stay one template, and
// their status is handed back unchanged.
StatusCode mulC(const float* s, float v, float* d, int len) { return s == d ? ovksMulC_32f_I(v, d, len) : ovksMulC_32f(s, v, d, len); }
StatusCode mulC(const double* s, double v, double* d, int len) { return s == d ? ovksMulC_64f_I(v, d, len) : ovksMulC_64f(s, v, d, len); }
StatusCode mulC(const Complex32f* s, Complex32f v, Complex32f* d, int len) { return s == d ? ovksMulC_32fc_I(v, d, len) : ovksMulC_32fc(s, v, d, len); }
StatusCode mulC(const Complex64f* s, Complex64f v, Complex64f* d, int len) { return s == d ? ovksMulC_64fc_I(v, d, len) : ovksMulC_64fc(s, v, d, len); }

// Rounds twice, once for the reciprocal and once for the product, so a result can differ from the
// true quotient in the last bit: in double, 49 * (1 / 49) gives 1 - 2^-53 rather than 1.
template <class T>
StatusCode divC(const T* s, T val, T* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  T r;
  // A zero constant returns before anything is written, unlike a zero divisor in the data, which
  // still fills the destination.
  if (!reciprocal(val, r)) return StatusZeroDivision;
  return mulC(s, r, d, len);
}

// 64-bit lengths: pieces of the largest element count whose byte size stays
// below 2^31. The first negative status ends the call; a zero divisor met
// in any piece is reported once the whole vector is done.
template <class T, class Fn>
StatusCode inPiecesKeepWarning(std::int64_t len, Fn&& piece) {
  // The length is tested before any pointer is seen, so a 64-bit call with both a null pointer and
  // a bad length reports StatusBadSize, where the int forms report StatusNullPointer.
  if (len < 1) return StatusBadSize;
  // For float this is 2^29 - 1 = 536870911 elements, or 2147483644 bytes. The count also fits the
  // int length that each piece receives.
  constexpr std::int64_t kPiece = (std::int64_t{1} << 31) / sizeof(T) - 1;
  StatusCode kept = StatusOk;
  for (std::int64_t at = 0; at < len; at += kPiece) {
    // The last piece takes what is left: 536870912 floats run as 536870911 and then 1.
    const StatusCode st = piece(at, static_cast<int>(len - at < kPiece ? len - at : kPiece));
    // Pieces already finished stay written when a later one fails.
    if (st < 0) return st;
    // A later clean piece does not reset the kept warning.
    if (st != StatusOk) kept = st;
  }
  return kept;
}

// A null pointer stays null at every offset, so the pointer checks of the int-length forms still
// recognise it.
template <class T>
const T* adv(const T* p, std::int64_t at) { return p ? p + at : p; }
template <class T>
T* adv(T* p, std::int64_t at) { return p ? p + at : p; }

template <class T>
StatusCode divL(const T* a, const T* b, T* d, std::int64_t len) {
  return inPiecesKeepWarning<T>(len, [&](std::int64_t at, int n) { return div(adv(a, at), adv(b, at), adv(d, at), n); });
}
// The reciprocal is recomputed for each piece from the same val, so all pieces are multiplied by
// the same constant.
template <class T>
StatusCode divCL(const T* s, T val, T* d, std::int64_t len) {
  return inPiecesKeepWarning<T>(len, [&](std::int64_t at, int n) { return divC(adv(s, at), val, adv(d, at), n); });
}
StatusCode divCRevL(const float* s, float val, float* d, std::int64_t len) {
  return inPiecesKeepWarning<float>(len, [&](std::int64_t at, int n) { return divCRevEntry(adv(s, at), val, adv(d, at), n); });
}

// Read-only view of an in-place buffer, passed as the source beside the same pointer as
// destination.
template <class T>
const T* in(T* p) { return p; }

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

// The argument order follows the kernels: pDst = pSrc2 / pSrc1.
OVK_API StatusCode ovksDiv_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return div(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return div(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return div(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return div(pSrc1, pSrc2, pDst, len); }
// In place the buffer is the dividend: pSrcDst = pSrcDst / pSrc. This relies on the kernels
// loading elements before storing over them.
OVK_API StatusCode ovksDiv_32f_I(const float* pSrc, float* pSrcDst, int len) { return div(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksDiv_64f_I(const double* pSrc, double* pSrcDst, int len) { return div(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksDiv_32fc_I(const Complex32f* pSrc, Complex32f* pSrcDst, int len) { return div(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksDiv_64fc_I(const Complex64f* pSrc, Complex64f* pSrcDst, int len) { return div(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksDiv_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len) { return divL(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len) { return divL(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32fc_L(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int64_t len) { return divL(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_64fc_L(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int64_t len) { return divL(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksDiv_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len) { return divL(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksDiv_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len) { return divL(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksDiv_32fc_I_L(const Complex32f* pSrc, Complex32f* pSrcDst, int64_t len) { return divL(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksDiv_64fc_I_L(const Complex64f* pSrc, Complex64f* pSrcDst, int64_t len) { return divL(pSrc, in(pSrcDst), pSrcDst, len); }

OVK_API StatusCode ovksDivC_32f(const float* pSrc, float val, float* pDst, int len) { return divC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivC_64f(const double* pSrc, double val, double* pDst, int len) { return divC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len) { return divC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len) { return divC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivC_32f_I(float val, float* pSrcDst, int len) { return divC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksDivC_64f_I(double val, double* pSrcDst, int len) { return divC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksDivC_32fc_I(Complex32f val, Complex32f* pSrcDst, int len) { return divC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksDivC_64fc_I(Complex64f val, Complex64f* pSrcDst, int len) { return divC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksDivC_32f_L(const float* pSrc, float val, float* pDst, int64_t len) { return divCL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivC_64f_L(const double* pSrc, double val, double* pDst, int64_t len) { return divCL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivC_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len) { return divCL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivC_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len) { return divCL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivC_32f_I_L(float val, float* pSrcDst, int64_t len) { return divCL(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksDivC_64f_I_L(double val, double* pSrcDst, int64_t len) { return divCL(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksDivC_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len) { return divCL(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksDivC_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len) { return divCL(in(pSrcDst), val, pSrcDst, len); }

OVK_API StatusCode ovksDivCRev_32f(const float* pSrc, float val, float* pDst, int len) { return divCRevEntry(pSrc, val, pDst, len); }
// The buffer holds the divisors and receives val / pSrcDst. divCRevEntry is not a template, so the
// pointer converts to const without the helper.
OVK_API StatusCode ovksDivCRev_32f_I(float val, float* pSrcDst, int len) { return divCRevEntry(pSrcDst, val, pSrcDst, len); }
OVK_API StatusCode ovksDivCRev_32f_L(const float* pSrc, float val, float* pDst, int64_t len) { return divCRevL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivCRev_32f_I_L(float val, float* pSrcDst, int64_t len) { return divCRevL(pSrcDst, val, pSrcDst, len); }

}  // extern "C"
