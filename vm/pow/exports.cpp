// Power exports and their kernel tables.
#include "ovkvm.h"
#include "vm/frame/table.h"
#include "vm/pow/kernels.h"

namespace ovk::vm {
namespace {

// Each exported function forwards its arguments unchanged to one kernel and returns that kernel's
// status as it is. The kernel comes from a constant table, one per operation and element type,
// indexed by the accuracy class that the function's suffix fixes: A21, A24 and A11 mean low, high
// and fast for float, A50, A53 and A26 the same for double. Nothing is chosen at run time here;
// special elements and special exponents are dealt with inside the kernels.
template <class T>
using PowxKernel = StatusCode (*)(const T* pSrc, T value, T* pDst, int len);

// The rows run low, high, fast and must agree with the Accuracy constants used as indices. All
// three kernels share one type, so a swapped pair would still compile.
constexpr MathKernelTable<BinaryKernel<float>> own_ovks_sPow_D1_ttab = {
    {own_ovks_sPow_D1LAynn, own_ovks_sPow_D1HAynn, own_ovks_sPow_D1EPnnn}};
constexpr MathKernelTable<BinaryKernel<double>> own_ovks_dPow_D1_ttab = {
    {own_ovks_dPow_D1LAynn, own_ovks_dPow_D1HAynn, own_ovks_dPow_D1EPnnn}};
// These kernels may hand the whole call on by the exponent's bit pattern: 1.5 runs the Pow3o2
// kernel of the same class, so a change there shows here too.
constexpr MathKernelTable<PowxKernel<double>> own_ovks_dPowx_D1_ttab = {
    {own_ovks_dPowx_D1LAynn, own_ovks_dPowx_D1HAynn, own_ovks_dPowx_D1EPnnn}};
// No lower-accuracy kernel of its own: the high-accuracy one serves both.
constexpr MathKernelTable<PowxKernel<float>> own_ovks_sPowx_D1_ttab = {
    {own_ovks_sPowx_D1HAynn, own_ovks_sPowx_D1HAynn, own_ovks_sPowx_D1EPnnn}};

constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sPow3o2_D1_ttab = {
    {own_ovks_sPow3o2_D1LAynn, own_ovks_sPow3o2_D1HAynn, own_ovks_sPow3o2_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dPow3o2_D1_ttab = {
    {own_ovks_dPow3o2_D1LAynn, own_ovks_dPow3o2_D1HAynn, own_ovks_dPow3o2_D1EPnnn}};
// Negative elements are valid for these kernels: -8 has the cube root -2 and gives 4.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sPow2o3_D1_ttab = {
    {own_ovks_sPow2o3_D1LAynn, own_ovks_sPow2o3_D1HAynn, own_ovks_sPow2o3_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dPow2o3_D1_ttab = {
    {own_ovks_dPow2o3_D1LAynn, own_ovks_dPow2o3_D1HAynn, own_ovks_dPow2o3_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

OVK_API StatusCode ovksPow_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sPow_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksPow_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sPow_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksPow_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sPow_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len);
}
// Runs the same kernel as the A24 function. An exponent of 1.5 therefore takes the high-accuracy
// Pow3o2 kernel, not the one behind ovksPow3o2_32f_A21.
OVK_API StatusCode ovksPowx_32f_A21(const float* pSrc, float value, float* pDst, int len) {
  return own_ovks_sPowx_D1_ttab.slot[AccuracyLow](pSrc, value, pDst, len);
}
OVK_API StatusCode ovksPowx_32f_A24(const float* pSrc, float value, float* pDst, int len) {
  return own_ovks_sPowx_D1_ttab.slot[AccuracyHigh](pSrc, value, pDst, len);
}
// Only this float class routes the exponents nearest 1/3, -1/3 and 2/3 to root kernels; in the
// other two a negative base with such an exponent goes to the scalar power.
OVK_API StatusCode ovksPowx_32f_A11(const float* pSrc, float value, float* pDst, int len) {
  return own_ovks_sPowx_D1_ttab.slot[AccuracyFast](pSrc, value, pDst, len);
}
OVK_API StatusCode ovksPow_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dPow_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len);
}
// Elements with |y log2 x| from about 999.9995 up leave the vector code: 2^1000.5 is computed by
// the scalar power.
OVK_API StatusCode ovksPow_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dPow_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksPow_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dPow_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksPowx_64f_A50(const double* pSrc, double value, double* pDst, int len) {
  return own_ovks_dPowx_D1_ttab.slot[AccuracyLow](pSrc, value, pDst, len);
}
// The bound is wider here, about 1021.9995, so 2^1000.5 stays in the vector code.
OVK_API StatusCode ovksPowx_64f_A53(const double* pSrc, double value, double* pDst, int len) {
  return own_ovks_dPowx_D1_ttab.slot[AccuracyHigh](pSrc, value, pDst, len);
}
OVK_API StatusCode ovksPowx_64f_A26(const double* pSrc, double value, double* pDst, int len) {
  return own_ovks_dPowx_D1_ttab.slot[AccuracyFast](pSrc, value, pDst, len);
}

OVK_API StatusCode ovksPow3o2_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sPow3o2_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow3o2_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sPow3o2_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow3o2_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sPow3o2_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow3o2_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dPow3o2_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
// A negative element other than -0 gives NaN and status 19.
OVK_API StatusCode ovksPow3o2_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dPow3o2_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow3o2_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dPow3o2_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow2o3_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sPow2o3_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow2o3_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sPow2o3_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow2o3_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sPow2o3_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow2o3_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dPow2o3_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksPow2o3_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dPow2o3_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// ovksPowx_64f_A26 reaches this same kernel when its exponent is exactly the double nearest 2/3.
OVK_API StatusCode ovksPow2o3_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dPow2o3_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

}  // extern "C"
