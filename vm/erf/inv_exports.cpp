// Inverse error-function and normal-quantile exports and their kernel tables.
#include "ovkvm.h"
#include "vm/erf/inv_kernels.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

// Exposes inverse erf, inverse erfc and the normal quantile as C functions over float and double
// arrays. Each function and element type has a constant table of three kernels, and each export
// calls one slot of its table, chosen by a fixed accuracy constant. Pointers and length pass
// through unchanged, and the kernel's status is returned as is, so argument handling and special
// values are up to the kernels. The initialisers are positional: their order (LA, HA, EP) must
// agree with the constants that index slot, or an export would silently run at another accuracy.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sErfInv_D1_ttab = {
    {own_ovks_sErfInv_D1LAynn, own_ovks_sErfInv_D1HAynn, own_ovks_sErfInv_D1EPnnn}};
// Not derived from erfinv(1 - x): for x = 1e-10f, 1 - x rounds to 1 and the finite result would
// become infinite.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sErfcInv_D1_ttab = {
    {own_ovks_sErfcInv_D1LAynn, own_ovks_sErfcInv_D1HAynn, own_ovks_sErfcInv_D1EPnnn}};
// The fast entry is the L9 kernel, the only EP variant the header declares for double erfinv.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dErfInv_D1_ttab = {
    {own_ovks_dErfInv_D1LAynn, own_ovks_dErfInv_D1HAynn, own_ovks_dErfInv_L9EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dErfcInv_D1_ttab = {
    {own_ovks_dErfcInv_D1LAynn, own_ovks_dErfcInv_D1HAynn, own_ovks_dErfcInv_D1EPnnn}};
// The quantile is -sqrt(2) erfcinv(2x), so x = 0.5 maps to erfcinv(1) = 0 and the infinities at
// the ends have the opposite sign to erfcinv.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dCdfNormInv_D1_ttab = {
    {own_ovks_dCdfNormInv_D1LAynn, own_ovks_dCdfNormInv_D1HAynn, own_ovks_dCdfNormInv_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sCdfNormInv_D1_ttab = {
    {own_ovks_sCdfNormInv_D1LAynn, own_ovks_sCdfNormInv_D1HAynn, own_ovks_sCdfNormInv_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// One status covers the whole array: for {2, 1} the kernel writes {NaN, +inf} and returns 18, the
// later nonzero code, hiding the 19.
OVK_API StatusCode ovksErfInv_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfInv_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfInv_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfInv_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfInv_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfInv_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The double suffixes A50, A53 and A26 select the low, high and fast slots, as A21, A24 and A11 do
// for float.
OVK_API StatusCode ovksErfInv_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfInv_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfInv_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfInv_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfInv_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfInv_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfcInv_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfcInv_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfcInv_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfcInv_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfcInv_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfcInv_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfcInv_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfcInv_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfcInv_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfcInv_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfcInv_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfcInv_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCdfNormInv_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCdfNormInv_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCdfNormInv_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCdfNormInv_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCdfNormInv_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCdfNormInv_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

// C linkage rules out overloading, so the element type has to be part of the exported name.
OVK_API StatusCode ovksCdfNormInv_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCdfNormInv_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCdfNormInv_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCdfNormInv_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCdfNormInv_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCdfNormInv_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

}  // extern "C"
