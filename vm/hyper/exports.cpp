// Hyperbolic exports and their kernel tables.
#include "ovkvm.h"
#include "vm/frame/table.h"
#include "vm/hyper/kernels.h"

namespace ovk::vm {
namespace {

// Entries are positional: the exports index slot by AccuracyLow, AccuracyHigh and AccuracyFast,
// and the kernels are listed in that order. All three share one function type, so swapping two of
// them still compiles and silently changes which accuracy a caller gets.
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sTanh_D1_ttab = {
    {own_ovks_sTanh_D1LAynn, own_ovks_sTanh_D1HAynn, own_ovks_sTanh_D1EPnnn}};

// The element type is part of the table type, so a float kernel listed here by mistake fails to
// compile, unlike a wrong order.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dTanh_D1_ttab = {
    {own_ovks_dTanh_D1LAynn, own_ovks_dTanh_D1HAynn, own_ovks_dTanh_D1EPnnn}};

constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sSinh_D1_ttab = {
    {own_ovks_sSinh_D1LAynn, own_ovks_sSinh_D1HAynn, own_ovks_sSinh_D1EPnnn}};

constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sCosh_D1_ttab = {
    {own_ovks_sCosh_D1LAynn, own_ovks_sCosh_D1HAynn, own_ovks_sCosh_D1EPnnn}};

// The sine's fast slot holds the lower-accuracy kernel.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dSinh_D1_ttab = {
    {own_ovks_dSinh_D1LAynn, own_ovks_dSinh_D1HAynn, own_ovks_dSinh_D1LAynn}};

// Unlike the double sine, the double cosine has a fast kernel of its own, so the fast calls of the
// pair do not match in accuracy class.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dCosh_D1_ttab = {
    {own_ovks_dCosh_D1LAynn, own_ovks_dCosh_D1HAynn, own_ovks_dCosh_D1EPnnn}};

constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sAtanh_D1_ttab = {
    {own_ovks_sAtanh_D1LAynn, own_ovks_sAtanh_D1HAynn, own_ovks_sAtanh_D1EPnnn}};

constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sAsinh_D1_ttab = {
    {own_ovks_sAsinh_D1LAynn, own_ovks_sAsinh_D1HAynn, own_ovks_sAsinh_D1EPnnn}};
constexpr MathKernelTable<UnaryKernel<float>> own_ovks_sAcosh_D1_ttab = {
    {own_ovks_sAcosh_D1LAynn, own_ovks_sAcosh_D1HAynn, own_ovks_sAcosh_D1EPnnn}};

// These kernels declare Special::None: infinities and NaN are blended in at the end of the vector
// code, so there is no scalar routine to keep in step.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dAsinh_D1_ttab = {
    {own_ovks_dAsinh_D1LAynn, own_ovks_dAsinh_D1HAynn, own_ovks_dAsinh_D1EPnnn}};
// The low slot runs the logarithm stage that carries the reduced argument's rounding error once,
// where the low slots of the double inverse sine and tangent use the plain stage.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dAcosh_D1_ttab = {
    {own_ovks_dAcosh_D1LAynn, own_ovks_dAcosh_D1HAynn, own_ovks_dAcosh_D1EPnnn}};
// Below 2^-970 (bits 0x0350000000000000, biased exponent 53) all three kernels return x + x * x
// from one fused step. The sign is then ORed back, because for x = -0 that sum is +0.
constexpr MathKernelTable<UnaryKernel<double>> own_ovks_dAtanh_D1_ttab = {
    {own_ovks_dAtanh_D1LAynn, own_ovks_dAtanh_D1HAynn, own_ovks_dAtanh_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// C linkage rules out overloading, so element type and accuracy are spelled in the name: for
// float, A21 picks the low slot, A24 the high and A11 the fast. Arguments pass through unchanged
// and the kernel's status is returned as it is.
OVK_API StatusCode ovksTanh_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sTanh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sTanh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sTanh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The double exports use other suffixes for the same three slots: A50 low, A53 high, A26 fast.
OVK_API StatusCode ovksTanh_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dTanh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dTanh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dTanh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSinh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSinh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sSinh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCosh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCosh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sCosh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSinh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSinh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// Runs the same kernel as ovksSinh_64f_A50, because the table repeats that entry in its fast slot.
OVK_API StatusCode ovksSinh_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dSinh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCosh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCosh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dCosh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The kernel works on |x| and puts the sign back last, so -0 gives -0.
OVK_API StatusCode ovksAtanh_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAtanh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAtanh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAtanh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// For x = 2^31 the kernel takes ln(2^31 * 2^-30) + 31 ln 2 = 32 ln 2, which avoids squaring a
// large x: x * x would overflow float from 2^64 on.
OVK_API StatusCode ovksAsinh_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAsinh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAsinh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAsinh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// An input of exactly 1 leaves the vector path, since x * x - 1 is 0 there and has no finite
// reciprocal root; the scalar routine gives +0 and StatusOk. An input of 0.5 gives NaN and
// StatusOutsideDomainMet.
OVK_API StatusCode ovksAcosh_32f_A21(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAcosh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_32f_A24(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAcosh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_32f_A11(const float* pSrc, float* pDst, int len) {
  return own_ovks_sAcosh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The result for -inf is -inf: its fraction bits are zero, so the kernel selects x itself, while a
// NaN, with nonzero fraction bits, becomes x * x.
OVK_API StatusCode ovksAsinh_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAsinh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAsinh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAsinh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAcosh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAcosh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// The fast kernel stops the root's series after the square of the residual, e/2 + 3e^2/8, where
// the other two go on to the fifth power.
OVK_API StatusCode ovksAcosh_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAcosh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// For x = 0.5 the quotient 2|x| / (1 - |x|) is 1 / 0.5 = 2, so the kernel returns ln(1 + 2) / 2,
// about 0.5493.
OVK_API StatusCode ovksAtanh_64f_A50(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAtanh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_64f_A53(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAtanh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_64f_A26(const double* pSrc, double* pDst, int len) {
  return own_ovks_dAtanh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

}  // extern "C"
