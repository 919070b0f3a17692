// Complex-function exports and their kernel tables. The element-loop
// kernels serve all three accuracy classes of their function.
#include "ovkvm.h"
#include "vm/complex/kernels.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

// Binds the exported C functions to their kernels. Each export picks one entry from a constant
// table by its accuracy class and returns that kernel's status unchanged, adding no argument check
// of its own. There is one table per function and element type, so the export's name settles both,
// and nothing is chosen at run time. In most tables one kernel fills all three slots; the last
// eight differ by class. The alias is needed because power with a constant exponent takes that
// exponent by value between source and destination.
template <class C>
using PowxKernel = StatusCode (*)(const C* pSrc, C value, C* pDst, int len);

// The entries are positional, and the exports index them with AccuracyLow, AccuracyHigh and
// AccuracyFast, so the order in a row must agree with the values of those constants. Here the
// order has no effect because the three entries are the same; it starts to matter as soon as one
// of them is replaced.
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cAcos_D1_ttab = {{own_ovks_cAcos_EXHAynn, own_ovks_cAcos_EXHAynn, own_ovks_cAcos_EXHAynn}};
// The kernel type carries the element type, so putting a single-precision kernel in this row fails
// to compile.
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zAcos_D1_ttab = {{own_ovks_zAcos_EXHAynn, own_ovks_zAcos_EXHAynn, own_ovks_zAcos_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cAcosh_D1_ttab = {{own_ovks_cAcosh_EXHAynn, own_ovks_cAcosh_EXHAynn, own_ovks_cAcosh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zAcosh_D1_ttab = {{own_ovks_zAcosh_EXHAynn, own_ovks_zAcosh_EXHAynn, own_ovks_zAcosh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cAsin_D1_ttab = {{own_ovks_cAsin_EXHAynn, own_ovks_cAsin_EXHAynn, own_ovks_cAsin_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zAsin_D1_ttab = {{own_ovks_zAsin_EXHAynn, own_ovks_zAsin_EXHAynn, own_ovks_zAsin_EXHAynn}};
// The inverse sine and inverse hyperbolic sine kernels have the same signature, so the compiler
// cannot tell a mixed-up pair of rows apart. When copying a row, change the table name and all
// three entries together.
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cAsinh_D1_ttab = {{own_ovks_cAsinh_EXHAynn, own_ovks_cAsinh_EXHAynn, own_ovks_cAsinh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zAsinh_D1_ttab = {{own_ovks_zAsinh_EXHAynn, own_ovks_zAsinh_EXHAynn, own_ovks_zAsinh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cAtan_D1_ttab = {{own_ovks_cAtan_EXHAynn, own_ovks_cAtan_EXHAynn, own_ovks_cAtan_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zAtan_D1_ttab = {{own_ovks_zAtan_EXHAynn, own_ovks_zAtan_EXHAynn, own_ovks_zAtan_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cAtanh_D1_ttab = {{own_ovks_cAtanh_EXHAynn, own_ovks_cAtanh_EXHAynn, own_ovks_cAtanh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zAtanh_D1_ttab = {{own_ovks_zAtanh_EXHAynn, own_ovks_zAtanh_EXHAynn, own_ovks_zAtanh_EXHAynn}};
// The accuracy class makes no difference for the cosine: results, status and speed are the same
// through each of its three exports.
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cCos_D1_ttab = {{own_ovks_cCos_EXHAynn, own_ovks_cCos_EXHAynn, own_ovks_cCos_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zCos_D1_ttab = {{own_ovks_zCos_EXHAynn, own_ovks_zCos_EXHAynn, own_ovks_zCos_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cCosh_D1_ttab = {{own_ovks_cCosh_EXHAynn, own_ovks_cCosh_EXHAynn, own_ovks_cCosh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zCosh_D1_ttab = {{own_ovks_zCosh_EXHAynn, own_ovks_zCosh_EXHAynn, own_ovks_zCosh_EXHAynn}};
// A faster variant for one class can be added by replacing a single entry here; the exports need
// no change, since they name the slot and not the kernel.
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cLog10_D1_ttab = {{own_ovks_cLog10_EXHAynn, own_ovks_cLog10_EXHAynn, own_ovks_cLog10_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zLog10_D1_ttab = {{own_ovks_zLog10_EXHAynn, own_ovks_zLog10_EXHAynn, own_ovks_zLog10_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cSin_D1_ttab = {{own_ovks_cSin_EXHAynn, own_ovks_cSin_EXHAynn, own_ovks_cSin_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zSin_D1_ttab = {{own_ovks_zSin_EXHAynn, own_ovks_zSin_EXHAynn, own_ovks_zSin_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cSinh_D1_ttab = {{own_ovks_cSinh_EXHAynn, own_ovks_cSinh_EXHAynn, own_ovks_cSinh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zSinh_D1_ttab = {{own_ovks_zSinh_EXHAynn, own_ovks_zSinh_EXHAynn, own_ovks_zSinh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cTan_D1_ttab = {{own_ovks_cTan_EXHAynn, own_ovks_cTan_EXHAynn, own_ovks_cTan_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zTan_D1_ttab = {{own_ovks_zTan_EXHAynn, own_ovks_zTan_EXHAynn, own_ovks_zTan_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cTanh_D1_ttab = {{own_ovks_cTanh_EXHAynn, own_ovks_cTanh_EXHAynn, own_ovks_cTanh_EXHAynn}};
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zTanh_D1_ttab = {{own_ovks_zTanh_EXHAynn, own_ovks_zTanh_EXHAynn, own_ovks_zTanh_EXHAynn}};
// The power kernels take two source arrays and so use the binary kernel type. They can return
// StatusOverflowMet, which the one-operand element loops do not.
constexpr MathKernelTable<BinaryKernel<Complex32f>> own_ovks_cPow_D1_ttab = {{own_ovks_cPow_EXHAynn, own_ovks_cPow_EXHAynn, own_ovks_cPow_EXHAynn}};
constexpr MathKernelTable<BinaryKernel<Complex64f>> own_ovks_zPow_D1_ttab = {{own_ovks_zPow_EXHAynn, own_ovks_zPow_EXHAynn, own_ovks_zPow_EXHAynn}};
// The signature differs from the binary one in its second parameter, a value in place of a
// pointer, so the kernels of the two power forms cannot be exchanged by accident.
constexpr MathKernelTable<PowxKernel<Complex32f>> own_ovks_cPowx_D1_ttab = {{own_ovks_cPowx_EXHAynn, own_ovks_cPowx_EXHAynn, own_ovks_cPowx_EXHAynn}};
constexpr MathKernelTable<PowxKernel<Complex64f>> own_ovks_zPowx_D1_ttab = {{own_ovks_zPowx_EXHAynn, own_ovks_zPowx_EXHAynn, own_ovks_zPowx_EXHAynn}};
// The first and third slots share a kernel, so two accuracy classes give the same results and only
// the middle one has code of its own. A change to the D1LA kernel therefore reaches two exports.
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cSqrt_D1_ttab = {
    {own_ovks_cSqrt_D1LAynn, own_ovks_cSqrt_D1HAynn, own_ovks_cSqrt_D1LAynn}};
// The middle entry is the element loop, which makes one scalar square root call per element; the
// other two slots share the D1LA kernel. The single-precision table above has a D1HA kernel in
// that place instead.
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zSqrt_D1_ttab = {
    {own_ovks_zSqrt_D1LAynn, own_ovks_zSqrt_EXHAynn, own_ovks_zSqrt_D1LAynn}};
// Same layout as the square root: the outer slots share one kernel, and the middle one stands
// alone.
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cExp_D1_ttab = {
    {own_ovks_cExp_D1LAynn, own_ovks_cExp_D1HAynn, own_ovks_cExp_D1LAynn}};
// The middle kernel's name has L9 where its neighbours have D1. A bulk rename or a search by the
// D1 pattern would pass over this entry.
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zExp_D1_ttab = {
    {own_ovks_zExp_D1LAynn, own_ovks_zExp_L9HAynn, own_ovks_zExp_D1LAynn}};
// The source elements are real and the results complex, so the function type is written out with
// two element types. For len = 4 the kernel is given 4 floats to read and 4 complex values, or 8
// floats, to fill.
constexpr MathKernelTable<StatusCode (*)(const float*, Complex32f*, int)> own_ovks_cCIS_D1_ttab = {
    {own_ovks_cCIS_D1LAynn, own_ovks_cCIS_D1HAynn, own_ovks_cCIS_D1LAynn}};
// The double-precision row has a third kernel of its own, whereas the single-precision row above
// reuses its first entry there. The two element types therefore differ in how many distinct
// accuracy levels they offer: three here, two above.
constexpr MathKernelTable<StatusCode (*)(const double*, Complex64f*, int)> own_ovks_zCIS_D1_ttab = {
    {own_ovks_zCIS_D1LAynn, own_ovks_zCIS_D1HAynn, own_ovks_zCIS_D1EPnnn}};
// Three different kernels, so the order of the entries decides what each export computes with; a
// swap would still compile and would only show as changed accuracy or speed.
constexpr MathKernelTable<UnaryKernel<Complex32f>> own_ovks_cLn_D1_ttab = {
    {own_ovks_cLn_D1LAynn, own_ovks_cLn_D1HAynn, own_ovks_cLn_D1EPnnn}};
// Also three separate kernels, which means that a change in behaviour meant for all classes has to
// be made in each of them.
constexpr MathKernelTable<UnaryKernel<Complex64f>> own_ovks_zLn_D1_ttab = {
    {own_ovks_zLn_D1LAynn, own_ovks_zLn_D1HAynn, own_ovks_zLn_D1EPnnn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// The suffix selects the slot: for 32fc functions A21 is AccuracyLow, A24 is AccuracyHigh and A11
// is AccuracyFast. C linkage rules out overloading, so element type and accuracy both have to be
// part of the name, and that name is what callers link against.
OVK_API StatusCode ovksAcos_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAcos_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
// Reaches the same kernel as the A21 export above, because the table repeats it; separate exports
// keep the choice open to the table.
OVK_API StatusCode ovksAcos_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAcos_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcos_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAcos_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The 64fc functions use other suffixes for the same classes: A50 is AccuracyLow, A53 is
// AccuracyHigh and A26 is AccuracyFast. The number in a name is not an index into the table.
OVK_API StatusCode ovksAcos_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAcos_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcos_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAcos_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcos_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAcos_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The arguments are checked in the kernel, length first: a call with len = 0 and null pointers
// returns StatusBadSize, and the same call with len = 1 returns StatusNullPointer. Neither call
// writes to the destination.
OVK_API StatusCode ovksAcosh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAcosh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAcosh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAcosh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAcosh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAcosh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAcosh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAcosh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Working in place is allowed, as the kernel reads an element whole before storing its result at
// the same index.
OVK_API StatusCode ovksAsin_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAsin_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAsin_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAsin_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAsin_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAsin_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsin_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAsin_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// A destination shifted against the source is processed strictly in element order. With pDst =
// pSrc + 1 and len = 3, the first store replaces pSrc[1] before it is read, so the second result
// is the function applied twice to pSrc[0]. With pDst = pSrc - 1 each element is read before it is
// overwritten.
OVK_API StatusCode ovksAsinh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAsinh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAsinh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAsinh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAsinh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAsinh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAsinh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAsinh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// An infinite result part is stored like any other and the call still returns StatusOk, so a
// caller who cares about infinities has to look at the output.
OVK_API StatusCode ovksAtan_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAtan_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAtan_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAtan_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAtan_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAtan_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtan_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAtan_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The single-precision form computes in double and rounds each part to float when storing, under
// the caller's rounding mode. The double-precision form stores the scalar function's result as it
// is.
OVK_API StatusCode ovksAtanh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAtanh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAtanh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cAtanh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAtanh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAtanh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksAtanh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zAtanh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The three single-precision cosine exports are interchangeable for the caller, as their slots
// hold the same pointer.
OVK_API StatusCode ovksCos_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCos_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCos_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCos_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCos_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCos_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCos_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCos_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCosh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCosh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCosh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCosh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCosh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCosh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCosh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The scalar logarithm runs once per element for every accuracy class, so asking for the fast
// class here does not shorten the call.
OVK_API StatusCode ovksLog10_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cLog10_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cLog10_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cLog10_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zLog10_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zLog10_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksLog10_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zLog10_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Sine and hyperbolic sine exports differ by one letter in both the function and the table name;
// each body must use the table that matches its own name, since both tables have the same type.
OVK_API StatusCode ovksSin_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSin_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSin_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSin_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSin_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSin_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSin_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSin_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSinh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSinh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSinh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSinh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSinh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSinh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSinh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Served by the element loop in all three classes, with the overflow test compiled out.
OVK_API StatusCode ovksTan_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cTan_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksTan_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cTan_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksTan_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cTan_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksTan_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zTan_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksTan_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zTan_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksTan_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zTan_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// The return value reports argument errors only: once length and pointers pass, the kernel runs
// through all len elements and returns StatusOk.
OVK_API StatusCode ovksTanh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cTanh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cTanh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cTanh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zTanh_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zTanh_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksTanh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zTanh_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// pSrc1 holds the bases and pSrc2 the exponents, paired by index, and both need len elements. The
// destination may be either of them. StatusOverflowMet does not mean that the work was cut short:
// all len results have been written by then.
OVK_API StatusCode ovksPow_32fc_A21(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) {
  return own_ovks_cPow_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksPow_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) {
  return own_ovks_cPow_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksPow_32fc_A11(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) {
  return own_ovks_cPow_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len);
}
// No narrowing takes place for doubles, so overflow is reported only when the scalar power itself
// returns an infinite part. A part of 1e60, which would overflow in the 32fc form, is an ordinary
// result here.
OVK_API StatusCode ovksPow_64fc_A50(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) {
  return own_ovks_zPow_D1_ttab.slot[AccuracyLow](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksPow_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) {
  return own_ovks_zPow_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len);
}
OVK_API StatusCode ovksPow_64fc_A26(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) {
  return own_ovks_zPow_D1_ttab.slot[AccuracyFast](pSrc1, pSrc2, pDst, len);
}
// One exponent serves the whole array. If either of its parts is zero, infinite or NaN, the
// overflow test is off for the entire call: with value = (2, 0), the element (1e30, 1e30) has a
// square near (0, 2e60), whose imaginary part is stored as infinity under round to nearest while
// the status stays StatusOk.
OVK_API StatusCode ovksPowx_32fc_A21(const Complex32f* pSrc, Complex32f value, Complex32f* pDst, int len) {
  return own_ovks_cPowx_D1_ttab.slot[AccuracyLow](pSrc, value, pDst, len);
}
OVK_API StatusCode ovksPowx_32fc_A24(const Complex32f* pSrc, Complex32f value, Complex32f* pDst, int len) {
  return own_ovks_cPowx_D1_ttab.slot[AccuracyHigh](pSrc, value, pDst, len);
}
OVK_API StatusCode ovksPowx_32fc_A11(const Complex32f* pSrc, Complex32f value, Complex32f* pDst, int len) {
  return own_ovks_cPowx_D1_ttab.slot[AccuracyFast](pSrc, value, pDst, len);
}
// A real exponent such as (0.5, 0) takes the general power like any other; there is no shorter
// route for it.
OVK_API StatusCode ovksPowx_64fc_A50(const Complex64f* pSrc, Complex64f value, Complex64f* pDst, int len) {
  return own_ovks_zPowx_D1_ttab.slot[AccuracyLow](pSrc, value, pDst, len);
}
OVK_API StatusCode ovksPowx_64fc_A53(const Complex64f* pSrc, Complex64f value, Complex64f* pDst, int len) {
  return own_ovks_zPowx_D1_ttab.slot[AccuracyHigh](pSrc, value, pDst, len);
}
OVK_API StatusCode ovksPowx_64fc_A26(const Complex64f* pSrc, Complex64f value, Complex64f* pDst, int len) {
  return own_ovks_zPowx_D1_ttab.slot[AccuracyFast](pSrc, value, pDst, len);
}
// From here on the accuracy class can change which kernel runs. This export and the A11 one share
// a kernel, so their results agree.
OVK_API StatusCode ovksSqrt_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSqrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSqrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cSqrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSqrt_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
// The one square root export that goes through the element loop; it therefore checks length before
// pointers and returns StatusOk even for infinite results.
OVK_API StatusCode ovksSqrt_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSqrt_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksSqrt_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zSqrt_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// A21 and A11 lead to the same kernel here as well; A24 is the one with a different kernel.
OVK_API StatusCode ovksExp_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cExp_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cExp_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cExp_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zExp_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
// Runs the L9HA kernel, so a problem seen through this export alone points there and not to the
// D1LA kernel behind A50 and A26.
OVK_API StatusCode ovksExp_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zExp_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksExp_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zExp_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// pSrc is a real array while pDst is complex, so the two differ in element size and a buffer sized
// for the source is too small for the results.
OVK_API StatusCode ovksCIS_32fc_A21(const float* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCIS_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCIS_32fc_A24(const float* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCIS_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksCIS_32fc_A11(const float* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cCIS_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksCIS_64fc_A50(const double* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCIS_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksCIS_64fc_A53(const double* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCIS_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// Has its own kernel, unlike the single-precision A11 export, which shares the one behind A21.
OVK_API StatusCode ovksCIS_64fc_A26(const double* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zCIS_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
// Each of the six logarithm exports reaches a different kernel, so a result checked through one of
// them says nothing about the others.
OVK_API StatusCode ovksLn_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cLn_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLn_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cLn_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
OVK_API StatusCode ovksLn_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len) {
  return own_ovks_cLn_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}
OVK_API StatusCode ovksLn_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zLn_D1_ttab.slot[AccuracyLow](pSrc, pDst, len);
}
OVK_API StatusCode ovksLn_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zLn_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len);
}
// AccuracyFast selects the D1EP kernel, the third entry of the row; callers who need the closer
// variants use A50 or A53.
OVK_API StatusCode ovksLn_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len) {
  return own_ovks_zLn_D1_ttab.slot[AccuracyFast](pSrc, pDst, len);
}

}  // extern "C"
