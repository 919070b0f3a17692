// Root and reciprocal exports and their kernel tables.
#include "ovkvm.h"
#include "vm/frame/table.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

// Binds the public root, reciprocal and hypotenuse entry points to vector kernels at three
// accuracy levels. Each function and precision has one constant table holding the low, high and
// fast kernels in that order, and each exported function picks one slot with an Accuracy index,
// passes its arguments on unchanged and returns the kernel's StatusCode. The slots are filled by
// position, so a row must keep the order the Accuracy indices expect; a swapped pair has the same
// type and would still compile. The tables are constexpr, so they need no set-up call before the
// first use.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sSqrt_D1_ttab = {
    {own_ovks_sSqrt_D1LAynn, own_ovks_sSqrt_D1HAynn, own_ovks_sSqrt_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dSqrt_D1_ttab = {
    {own_ovks_dSqrt_D1LAynn, own_ovks_dSqrt_D1HAynn, own_ovks_dSqrt_D1EPnnn}};

// The lower-accuracy reciprocal runs the high-accuracy kernel; the fast
// one is the plain 12-bit estimate.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sInv_D1_ttab = {
    {own_ovks_sInv_D1HAynn, own_ovks_sInv_D1HAynn, own_ovks_sInv_L9EPnnn}};
// As in the float row, the low slot repeats the high-accuracy kernel, so the A50 and A53
// reciprocals run the same code. The fast slot has a double kernel of its own.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dInv_D1_ttab = {
    {own_ovks_dInv_D1HAynn, own_ovks_dInv_D1HAynn, own_ovks_dInv_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sInvSqrt_D1_ttab = {
    {own_ovks_sInvSqrt_D1LAynn, own_ovks_sInvSqrt_D1HAynn, own_ovks_sInvSqrt_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dInvSqrt_D1_ttab = {
    {own_ovks_dInvSqrt_D1LAynn, own_ovks_dInvSqrt_D1HAynn, own_ovks_dInvSqrt_D1EPnnn}};
// The three slots are one table-driven template cut at different polynomial degrees: 6 for low, 7
// for high and 2 for fast.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dCbrt_D1_ttab = {
    {own_ovks_dCbrt_D1LAynn, own_ovks_dCbrt_D1HAynn, own_ovks_dCbrt_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dInvCbrt_D1_ttab = {
    {own_ovks_dInvCbrt_D1LAynn, own_ovks_dInvCbrt_D1HAynn, own_ovks_dInvCbrt_D1EPnnn}};
// This row mixes kernel families: low and high are L9 kernels and only fast is a D1 kernel, so the
// D1 in the table's name does not tell which one runs.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sCbrt_D1_ttab = {
    {own_ovks_sCbrt_L9LAynn, own_ovks_sCbrt_L9HAynn, own_ovks_sCbrt_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sInvCbrt_D1_ttab = {
    {own_ovks_sInvCbrt_D1LAynn, own_ovks_sInvCbrt_D1HAynn, own_ovks_sInvCbrt_D1EPnnn}};

// Binary kernels take two sources before the destination, hence the separate table type. Here the
// fast slot is the L9 kernel.
constexpr MathKernelTable<BinaryKernel<float>> own_ovks_sHypot_D1_ttab = {
    {own_ovks_sHypot_D1LAynn, own_ovks_sHypot_D1HAynn, own_ovks_sHypot_L9EPnnn}};
constexpr MathKernelTable<BinaryKernel<double>> own_ovks_dHypot_D1_ttab = {
    {own_ovks_dHypot_D1LAynn, own_ovks_dHypot_D1HAynn, own_ovks_dHypot_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// The suffix fixes the slot throughout: for float A21 is low, A24 high and A11 fast; for double
// A50 is low, A53 high and A26 fast. With C linkage there is no overloading, so precision and
// accuracy must both be part of the name.
OVK_API StatusCode ovksSqrt_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSqrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSqrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSqrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSqrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSqrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSqrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

OVK_API StatusCode ovksInv_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInv_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksInv_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInv_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksInv_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInv_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksInv_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInv_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksInv_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInv_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksInv_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInv_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvSqrt_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInvSqrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvSqrt_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInvSqrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvSqrt_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInvSqrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCbrt_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCbrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCbrt_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCbrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCbrt_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCbrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvCbrt_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInvCbrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvCbrt_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInvCbrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvCbrt_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sInvCbrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvSqrt_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInvSqrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvSqrt_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInvSqrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksInvSqrt_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInvSqrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// For x = 8 the biased exponent 1026 gives q = 342 and rem = 0, so the scale is 2^(342 - 341) = 2;
// the significand 1 has r = -1/65 against the midpoint 65/64, and table value times series brings
// the factor back to 1, giving 2.
OVK_API StatusCode ovksCbrt_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCbrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
// Adds the low table word to the series correction before the high word, so that the last addition
// dominates the rounding error.
OVK_API StatusCode ovksCbrt_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCbrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// Stops after the r^2 coefficient; as |r| is at most 1/65, the first dropped term is about 0.041 /
// 65^4, or 2.3e-9 relative.
OVK_API StatusCode ovksCbrt_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCbrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Two Newton steps, then one division. For x = 0.5 the exponent -1 splits into q = -1 and rem = 2,
// so the core takes the cube root of 4, about 1.587, and 1 / (1.587 * 0.5) gives 1.26. A zero
// element yields an infinity of its own sign, and the scalar path reports StatusPoleMet.
OVK_API StatusCode ovksInvCbrt_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInvCbrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
// Same two steps as the low variant, plus a final correction of the reciprocal from an error term
// built out of exact product pieces.
OVK_API StatusCode ovksInvCbrt_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInvCbrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// Takes a single Newton step after the float seed, which is good to about 2^-21, and has no final
// correction.
OVK_API StatusCode ovksInvCbrt_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dInvCbrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksHypot_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sHypot_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksHypot_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sHypot_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksHypot_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sHypot_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksHypot_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dHypot_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksHypot_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dHypot_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksHypot_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dHypot_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len);
}

}  // extern "C"
