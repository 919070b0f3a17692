// Exponential exports and their kernel tables (slots LA, HA, EP).
#include "ovkvm.h"
#include "vm/exp/kernels.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

// The position of each kernel is its accuracy index: LA first for AccuracyLow, HA second for
// AccuracyHigh, EP third for AccuracyFast. Kernels of one element type share a signature, so two
// swapped entries would still compile and only the accuracy of the results would change.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sExp_D1_ttab = {
    {own_ovks_sExp_D1LAynn, own_ovks_sExp_D1HAynn, own_ovks_sExp_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dExp_D1_ttab = {
    {own_ovks_dExp_D1LAynn, own_ovks_dExp_D1HAynn, own_ovks_dExp_D1EPnnn}};

// These kernels are separate because subtracting 1 from a finished exponential loses small inputs:
// in float, e^x for x = 1e-10 rounds to 1 and the difference would be 0 instead of about 1e-10.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sExpm1_D1_ttab = {
    {own_ovks_sExpm1_D1LAynn, own_ovks_sExpm1_D1HAynn, own_ovks_sExpm1_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dExpm1_D1_ttab = {
    {own_ovks_dExpm1_D1LAynn, own_ovks_dExpm1_D1HAynn, own_ovks_dExpm1_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// The suffix fixes the slot for both functions: for floats A21 takes LA, A24 HA and A11 EP, and
// for doubles A50, A53 and A26 do the same. Arguments are forwarded untouched and the kernel's
// status is returned as is, so length and pointer checks belong to the kernel.
OVK_API StatusCode ovksExp_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sExp_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sExp_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sExp_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dExp_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dExp_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dExp_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksExpm1_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sExpm1_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksExpm1_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sExpm1_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksExpm1_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sExpm1_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksExpm1_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dExpm1_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksExpm1_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dExpm1_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksExpm1_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dExpm1_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

}  // extern "C"
