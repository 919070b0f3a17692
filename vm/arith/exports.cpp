// Real element-wise arithmetic exports and their kernel tables.
#include "ovkvm.h"
#include "vm/arith/kernels.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

// The three slots are indexed by accuracy constants such as AccuracyHigh, so their order is part
// of the contract: moving an entry changes which kernel an export runs. Being constexpr, the
// tables need no start-up initialisation and can be used by early callers.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sAbs_D1_ttab = {
    {own_ovks_sAbs_D1HAynn, own_ovks_sAbs_D1HAynn, own_ovks_sAbs_D1HAynn}};
// The one table here with two different functions. Both run AbsK<double>, so the choice of slot
// cannot change a result.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dAbs_D1_ttab = {
    {own_ovks_dAbs_D1HAynn, own_ovks_dAbs_D1HAynn, own_ovks_dAbs_D1EPnnn}};
constexpr MathKernelTable<BinaryKernel<float>> own_ovks_sAdd_D1_ttab = {
    {own_ovks_sAdd_D1HAynn, own_ovks_sAdd_D1HAynn, own_ovks_sAdd_D1HAynn}};
constexpr MathKernelTable<BinaryKernel<double>> own_ovks_dAdd_D1_ttab = {
    {own_ovks_dAdd_D1HAynn, own_ovks_dAdd_D1HAynn, own_ovks_dAdd_D1HAynn}};
// Operand order matters from here on: the kernel behind each slot subtracts the second source from
// the first.
constexpr MathKernelTable<BinaryKernel<float>> own_ovks_sSub_D1_ttab = {
    {own_ovks_sSub_D1HAynn, own_ovks_sSub_D1HAynn, own_ovks_sSub_D1HAynn}};
constexpr MathKernelTable<BinaryKernel<double>> own_ovks_dSub_D1_ttab = {
    {own_ovks_dSub_D1HAynn, own_ovks_dSub_D1HAynn, own_ovks_dSub_D1HAynn}};
constexpr MathKernelTable<BinaryKernel<float>> own_ovks_sMul_D1_ttab = {
    {own_ovks_sMul_D1HAynn, own_ovks_sMul_D1HAynn, own_ovks_sMul_D1HAynn}};
constexpr MathKernelTable<BinaryKernel<double>> own_ovks_dMul_D1_ttab = {
    {own_ovks_dMul_D1HAynn, own_ovks_dMul_D1HAynn, own_ovks_dMul_D1HAynn}};
// Squaring takes one source and so uses the unary signature, although its kernel multiplies x by
// itself.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sSqr_D1_ttab = {
    {own_ovks_sSqr_D1HAynn, own_ovks_sSqr_D1HAynn, own_ovks_sSqr_D1HAynn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dSqr_D1_ttab = {
    {own_ovks_dSqr_D1HAynn, own_ovks_dSqr_D1HAynn, own_ovks_dSqr_D1HAynn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// Neither pointers nor length are tested at this level; they go unchanged to the kernel, and its
// status comes back as it is. The other exports below work the same way.
OVK_API StatusCode ovksAbs_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAbs_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAbs_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAbs_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAdd_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sAdd_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksAdd_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dAdd_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
// Computes pSrc1 - pSrc2, so sources 1 and 3 give -2, and swapping them gives 2.
OVK_API StatusCode ovksSub_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sSub_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksSub_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dSub_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
// Overflow is not treated as a special element: 1e30 times 1e30 exceeds the float range and is
// stored as infinity.
OVK_API StatusCode ovksMul_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sMul_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksMul_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dMul_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksSqr_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSqr_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// Gives the values of ovksMul_64f_A53 with the same array passed twice; 1e200 overflows to
// infinity.
OVK_API StatusCode ovksSqr_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSqr_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}

}  // extern "C"
