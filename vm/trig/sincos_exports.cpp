// Sine, cosine and sine-cosine exports and their kernel tables (slots: lower
// accuracy, high accuracy, fast). The double cosine has no fast kernel of its
// own: its fast slot holds the lower-accuracy kernel.
#include "ovkvm.h"
#include "vm/frame/table.h"
#include "vm/trig/sincos_kernels.h"

namespace ovk::vm {
namespace {

// Each exported function forwards its arguments unchanged to one kernel and returns that kernel's
// status. Function, element type and number of outputs choose the table; the accuracy constant in
// the wrapper chooses the slot. A21 and A50 read the low slot, A24 and A53 the high one, A11 and
// A26 the fast one. The initialisers are positional, so their order must agree with the Accuracy
// constants. Nothing is checked here, so a status for any argument can come only from the kernel.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sSin_D1_ttab = {
    {own_ovks_sSin_D1LAynn, own_ovks_sSin_D1HAynn, own_ovks_sSin_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sCos_D1_ttab = {
    {own_ovks_sCos_D1LAynn, own_ovks_sCos_D1HAynn, own_ovks_sCos_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dSin_D1_ttab = {
    {own_ovks_dSin_D1LAynn, own_ovks_dSin_D1HAynn, own_ovks_dSin_D1EPnnn}};
// The repeated kernel keeps the fast index usable; a change to own_ovks_dCos_D1LAynn shows in both
// slots.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dCos_D1_ttab = {
    {own_ovks_dCos_D1LAynn, own_ovks_dCos_D1HAynn, own_ovks_dCos_D1LAynn}};
// Kernels in these two tables take the sine destination before the cosine one.
constexpr MathKernelTable<TwoDstKernel<float>> own_ovks_sSinCos_D1_ttab = {
    {own_ovks_sSinCos_D1LAynn, own_ovks_sSinCos_D1HAynn, own_ovks_sSinCos_D1EPnnn}};
constexpr MathKernelTable<TwoDstKernel<double>> own_ovks_dSinCos_D1_ttab = {
    {own_ovks_dSinCos_D1LAynn, own_ovks_dSinCos_D1HAynn, own_ovks_dSinCos_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

OVK_API StatusCode ovksSin_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSin_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSin_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSin_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSin_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
// Example for x = 1: 16/pi rounds to n = 5, leaving r = 1 - 5*pi/16, about 0.01825, to add to
// table row 5. An input of -0 keeps its sign.
OVK_API StatusCode ovksSin_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSin_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSin_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCos_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCos_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCos_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Example for x = 4: m = floor(4/pi) = 1, r = 1.5*pi - 4, about 0.7124, and odd m negates sin r,
// giving about -0.6536. Below 2^-27 in magnitude the result is exactly 1.
OVK_API StatusCode ovksCos_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCos_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCos_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// Gives the same results as ovksCos_64f_A50, bit for bit.
OVK_API StatusCode ovksCos_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCos_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Both destinations have the same pointer type, so swapping them would still compile and exchange
// the results.
OVK_API StatusCode ovksSinCos_32f_A21(const float* pSrc, float* pDstSin, float* pDstCos, int len) {
  return own_ovks_sSinCos_D1_ttab.slot[AccuracyLow](pSrc, pDstSin, pDstCos, len);
}
OVK_API StatusCode ovksSinCos_32f_A24(const float* pSrc, float* pDstSin, float* pDstCos, int len) {
  return own_ovks_sSinCos_D1_ttab.slot[AccuracyHigh](pSrc, pDstSin, pDstCos, len);
}
OVK_API StatusCode ovksSinCos_32f_A11(const float* pSrc, float* pDstSin, float* pDstCos, int len) {
  return own_ovks_sSinCos_D1_ttab.slot[AccuracyFast](pSrc, pDstSin, pDstCos, len);
}
OVK_API StatusCode ovksSinCos_64f_A50(const double* pSrc, double* pDstSin, double* pDstCos, int len) {
  return own_ovks_dSinCos_D1_ttab.slot[AccuracyLow](pSrc, pDstSin, pDstCos, len);
}
OVK_API StatusCode ovksSinCos_64f_A53(const double* pSrc, double* pDstSin, double* pDstCos, int len) {
  return own_ovks_dSinCos_D1_ttab.slot[AccuracyHigh](pSrc, pDstSin, pDstCos, len);
}
// Unlike the cosine alone, this slot has its own fast kernel, so its cosines need not equal those
// of ovksCos_64f_A26 bit for bit.
OVK_API StatusCode ovksSinCos_64f_A26(const double* pSrc, double* pDstSin, double* pDstCos, int len) {
  return own_ovks_dSinCos_D1_ttab.slot[AccuracyFast](pSrc, pDstSin, pDstCos, len);
}

}  // extern "C"
