// Logarithm exports (Ln, Log10, Log1p) and their kernel tables (slots LA,
// HA, EP).
#include "ovkvm.h"
#include "vm/frame/table.h"
#include "vm/log/kernels.h"

namespace ovk::vm {
namespace {

// Publishes natural, base-10 and one-plus-x logarithms over float and double arrays as C entry
// points. Each entry point forwards its pointers and length unchanged to one kernel, picked from a
// constant table by a fixed accuracy index, and returns that kernel's status as it stands. The
// initialiser order must agree with the values of AccuracyLow, AccuracyHigh and AccuracyFast: the
// three kernels in a table share one type, so a swapped pair would still compile and serve the
// wrong accuracy.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sLn_D1_ttab = {
    {own_ovks_sLn_D1LAynn, own_ovks_sLn_D1HAynn, own_ovks_sLn_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dLn_D1_ttab = {
    {own_ovks_dLn_D1LAynn, own_ovks_dLn_D1HAynn, own_ovks_dLn_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sLog10_D1_ttab = {
    {own_ovks_sLog10_D1LAynn, own_ovks_sLog10_D1HAynn, own_ovks_sLog10_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dLog10_D1_ttab = {
    {own_ovks_dLog10_D1LAynn, own_ovks_dLog10_D1HAynn, own_ovks_dLog10_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sLog1p_D1_ttab = {
    {own_ovks_sLog1p_D1LAynn, own_ovks_sLog1p_D1HAynn, own_ovks_sLog1p_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dLog1p_D1_ttab = {
    {own_ovks_dLog1p_D1LAynn, own_ovks_dLog1p_D1HAynn, own_ovks_dLog1p_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// Float suffixes map A21 to low, A24 to high and A11 to fast. For x = 2 the kernel splits off k =
// 1 and m = 1, so the cubic term vanishes and the result is ln 2.
OVK_API StatusCode ovksLn_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLn_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLn_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLn_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// Uses the same reduction as A21 but starts at the second coefficient column, giving a quadratic
// instead of a cubic.
OVK_API StatusCode ovksLn_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLn_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Double suffixes map A50 to low, A53 to high and A26 to fast.
OVK_API StatusCode ovksLn_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLn_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLn_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLn_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// Differs from A50 only in the shorter polynomial; the table entry and the multiple of ln 2 are
// identical.
OVK_API StatusCode ovksLn_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLn_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLog10_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLog10_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLog10_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLog10_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLog10_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLog10_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Not interchangeable with Ln of a precomputed 1 + x: for x = 2^-25 that float sum rounds to 1,
// and its logarithm would be 0 instead of about 2^-25.
OVK_API StatusCode ovksLog1p_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLog1p_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog1p_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLog1p_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog1p_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sLog1p_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog1p_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLog1p_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog1p_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLog1p_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog1p_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dLog1p_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

}  // extern "C"
