// Error-function exports and their kernel tables.
#include "ovkvm.h"
#include "vm/erf/kernels.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

// Slots are filled by position, LA, HA, EP, and the exports below index them with AccuracyLow,
// AccuracyHigh and AccuracyFast, so this order has to agree with the values of those constants.
// The three kernels share one signature, so swapping two still compiles and only shows up as wrong
// accuracy.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sErf_D1_ttab = {
    {own_ovks_sErf_D1LAynn, own_ovks_sErf_D1HAynn, own_ovks_sErf_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dErf_D1_ttab = {
    {own_ovks_dErf_D1LAynn, own_ovks_dErf_D1HAynn, own_ovks_dErf_D1EPnnn}};
// Erfc has kernels of its own because 1 - erf(x) cancels: in float erf(4) rounds to 1, which would
// leave 0, while erfc(4) is about 1.5e-8.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sErfc_D1_ttab = {
    {own_ovks_sErfc_D1LAynn, own_ovks_sErfc_D1HAynn, own_ovks_sErfc_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dErfc_D1_ttab = {
    {own_ovks_dErfc_D1LAynn, own_ovks_dErfc_D1HAynn, own_ovks_dErfc_D1EPnnn}};

// The normal distribution function equals erfc(-x / sqrt(2)) / 2; a separate table spares callers
// that scaling, whose rounding error would grow in the far lower tail.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sCdfNorm_D1_ttab = {
    {own_ovks_sCdfNorm_D1LAynn, own_ovks_sCdfNorm_D1HAynn, own_ovks_sCdfNorm_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dCdfNorm_D1_ttab = {
    {own_ovks_dCdfNorm_D1LAynn, own_ovks_dCdfNorm_D1HAynn, own_ovks_dCdfNorm_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// Pointers and length go to the kernel as they come and its status is returned unchanged, so any
// handling of odd arguments or special values belongs in the kernel.
OVK_API StatusCode ovksErf_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErf_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksErf_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErf_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// The A11 suffix selects the third slot, the EP kernel; the suffixes do not follow slot order.
OVK_API StatusCode ovksErf_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErf_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

// C linkage rules out overloading, so the element type is part of the name. In double the suffixes
// A50, A53 and A26 select LA, HA and EP.
OVK_API StatusCode ovksErf_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErf_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksErf_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErf_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksErf_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErf_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

OVK_API StatusCode ovksErfc_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfc_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfc_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfc_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfc_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sErfc_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

// The cancellation reaches double too: erf(6) already rounds to 1, while erfc(6) is about 2.2e-17.
OVK_API StatusCode ovksErfc_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfc_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfc_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfc_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksErfc_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dErfc_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

OVK_API StatusCode ovksCdfNorm_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCdfNorm_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCdfNorm_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCdfNorm_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCdfNorm_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCdfNorm_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

OVK_API StatusCode ovksCdfNorm_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCdfNorm_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCdfNorm_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCdfNorm_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// As in the other double families, A26 has to stay on the fast slot, since callers choose accuracy
// only through the function name.
OVK_API StatusCode ovksCdfNorm_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCdfNorm_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

}  // extern "C"
