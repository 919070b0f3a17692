// Arctangent exports and their kernel tables.
#include "ovkvm.h"
#include "vm/atrig/kernels.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

// Entries are positional: the LA, HA and EP kernels must sit at the indexes AccuracyLow,
// AccuracyHigh and AccuracyFast that the exports below use. The three share one signature, so a
// swapped pair still compiles and silently changes the accuracy a caller gets. Being constexpr,
// the table needs no initialization at load time.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sAtan_D1_ttab = {
    {own_ovks_sAtan_D1LAynn, own_ovks_sAtan_D1HAynn, own_ovks_sAtan_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dAtan_D1_ttab = {
    {own_ovks_dAtan_D1LAynn, own_ovks_dAtan_D1HAynn, own_ovks_dAtan_D1EPnnn}};
// The two-input kernels take a second source pointer, so they need the BinaryKernel table type and
// cannot share a table with the one-input arctangents.
constexpr MathKernelTable<BinaryKernel<float>> own_ovks_sAtan2_D1_ttab = {
    {own_ovks_sAtan2_D1LAynn, own_ovks_sAtan2_D1HAynn, own_ovks_sAtan2_D1EPnnn}};
constexpr MathKernelTable<BinaryKernel<double>> own_ovks_dAtan2_D1_ttab = {
    {own_ovks_dAtan2_D1LAynn, own_ovks_dAtan2_D1HAynn, own_ovks_dAtan2_D1EPnnn}};

// Arcsine and arccosine kernels have the same type for a given precision, so the compiler cannot
// catch an entry placed in the wrong one of the two tables.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sAsin_D1_ttab = {
    {own_ovks_sAsin_D1LAynn, own_ovks_sAsin_D1HAynn, own_ovks_sAsin_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sAcos_D1_ttab = {
    {own_ovks_sAcos_D1LAynn, own_ovks_sAcos_D1HAynn, own_ovks_sAcos_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dAsin_D1_ttab = {
    {own_ovks_dAsin_D1LAynn, own_ovks_dAsin_D1HAynn, own_ovks_dAsin_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dAcos_D1_ttab = {
    {own_ovks_dAcos_D1LAynn, own_ovks_dAcos_D1HAynn, own_ovks_dAcos_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// The arguments go to the kernel unchanged and its status comes back as it is; no length or
// pointer check happens at this level, so each kernel must make its own. Among the float exports,
// A21 selects AccuracyLow, A24 AccuracyHigh and A11 AccuracyFast.
OVK_API StatusCode ovksAtan_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAtan_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAtan_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAtan_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAtan_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAtan_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAtan_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The order of the sources matters and both have the same type: pSrc1 holds y and pSrc2 holds x.
// With y = 1 and x = -1 the result is near 3pi/4; swapped, it would be near -pi/4.
OVK_API StatusCode ovksAtan2_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sAtan2_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksAtan2_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sAtan2_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksAtan2_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len) {
  return own_ovks_sAtan2_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len);
}
// The double exports pair their suffixes differently from the float ones: A50 selects AccuracyLow,
// A53 AccuracyHigh and A26 AccuracyFast.
OVK_API StatusCode ovksAtan2_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dAtan2_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksAtan2_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dAtan2_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksAtan2_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len) {
  return own_ovks_dAtan2_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len);
}
// Unlike the arctangents, this family can return a status other than StatusOk after passing the
// checks: an element of 2 yields NaN in pDst along with StatusOutsideDomainMet, so that status
// does not mean the output was left untouched.
OVK_API StatusCode ovksAsin_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAsin_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAsin_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAsin_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcos_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAcos_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcos_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAcos_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcos_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAcos_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// C linkage leaves the parameter types out of the symbol, so the function name alone must tell
// float from double and one accuracy from another.
OVK_API StatusCode ovksAsin_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAsin_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAsin_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAsin_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcos_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAcos_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcos_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAcos_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// For the same reason, a changed parameter list would still link with callers built against the
// old one, so signatures here must stay in step with their public declarations.
OVK_API StatusCode ovksAcos_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAcos_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

}  // extern "C"
