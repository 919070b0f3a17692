// Single-precision power kernels: x^y of two vectors and x^c of a vector and
// one exponent. The vector cores finish every lane whose base is a positive
// normal float (below the largest one), whose exponent is finite and whose
// product with ln x lies in the class's range; every other lane goes to the
// scalar power, whose status is the lane's warning.
#include <cmath>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/pow/kernels.h"
#include "vm/pow/pow_core.h"
#include "vm/pow/powx_direct.h"
#include "vm/pow/scalar.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

enum Acc { kLow, kHigh, kFast };

template <int kAcc>
struct PowK : KernelTraits<float, 2, 1> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    hn::Mask<D> range;
    V y;
    if constexpr (kAcc == kHigh) {
      y = powHaCore(d, a, b, range);
    } else if constexpr (kAcc == kLow) {
      y = powLaCore(d, a, b, range);
    } else {
      y = powEpCore(d, a, b, range);
    }
    special = hn::Or(range, powInputSpecial(d, a, b));
    return y;
  }
  // The high-accuracy core in blocks of kUnroll vectors side by side.
  static constexpr bool kBlock = kAcc == kHigh;
  template <int K, class D, class V = hn::Vec<D>>
  static HWY_INLINE void computeBlock(D d, const V* a, const V* b, V* y, hn::Mask<D>* special) {
    powHaBlock<K>(d, a, b, y, special);
    for (int k = 0; k < K; ++k) special[k] = hn::Or(special[k], powInputSpecial(d, a[k], b[k]));
  }
  static StatusCode rare(const float* a, const float* b, float* r) { return vspow_cout_rare(*a, *b, r); }
};

// General path of x^c: the exponent arrives broadcast in every lane. With
// kSmall (high accuracy) |c| <= 1.125, so that |z| = |c ln x| stays below
// 99.9 for every positive normal x and no lane leaves the range.
template <int kAcc, bool kSmall = false>
struct PowxK : KernelTraits<float> {
  static constexpr bool kScalarArg = true;
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V c, hn::Mask<D>& special) {
    hn::Mask<D> range;
    const V y = kAcc == kHigh ? powHaCore<!kSmall>(d, x, c, range) : powxEpCore(d, x, c, range);
    special = hn::Or(range, powInputSpecial(d, x, c));
    return y;
  }
  static constexpr bool kBlock = kAcc == kHigh;
  template <int K, class D, class V = hn::Vec<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, const V* c, V* y, hn::Mask<D>* special) {
    powHaBlock<K, !kSmall>(d, x, c, y, special);
    for (int k = 0; k < K; ++k) special[k] = hn::Or(special[k], powInputSpecial(d, x[k], c[k]));
  }
  static StatusCode rare(const float* x, const float* c, float* r) { return vspowx_cout_rare(*x, *c, r); }
};

using namespace powx;

// Exponents with a path or kernel of their own, by bit pattern; the whole
// call (source, destination, length) goes there unchanged and its status is
// returned as it is.
constexpr ExponentRoute<float> kHighRoutes[] = {
    {0xBF800000u, own_ovks_sInv_D1HAynn},
    {0x3F000000u, own_ovks_sSqrt_D1HAynn},
    {0xBF000000u, own_ovks_sInvSqrt_D1HAynn},
    {0x3FC00000u, own_ovks_sPow3o2_D1HAynn},
};

// With kIntegerRoutes: small integers by products.
constexpr ExponentRoute<float> kFastRoutes[] = {
    {0x3F000000u, own_ovks_sSqrt_D1EPnnn},
    {0xBF000000u, own_ovks_sInvSqrt_D1EPnnn},
    {0x3EAAAAABu, own_ovks_sCbrt_D1EPnnn},
    {0xBEAAAAABu, own_ovks_sInvCbrt_D1EPnnn},
    {0x3F2AAAABu, own_ovks_sPow2o3_D1EPnnn},
    {0x3FC00000u, own_ovks_sPow3o2_D1EPnnn},
};

}  // namespace

StatusCode own_ovks_sPow_D1LAynn(const float* a, const float* b, float* y, int n) {
  return binaryKernel<PowK<kLow>>(a, b, y, n);
}
StatusCode own_ovks_sPow_D1HAynn(const float* a, const float* b, float* y, int n) {
  return binaryKernel<PowK<kHigh>>(a, b, y, n);
}
StatusCode own_ovks_sPow_D1EPnnn(const float* a, const float* b, float* y, int n) {
  return binaryKernel<PowK<kFast>>(a, b, y, n);
}

StatusCode own_ovks_sPowx_D1HAynn(const float* src, float c, float* dst, int len) {
  if (const Route<float> r = routeOf(c, kBasicRoutes<float>, kHighRoutes)) return r(src, dst, len);
  if (std::fabs(c) <= 1.125f) return scalarArgKernel<PowxK<kHigh, true>>(src, c, dst, len);
  return scalarArgKernel<PowxK<kHigh>>(src, c, dst, len);
}
StatusCode own_ovks_sPowx_D1EPnnn(const float* src, float c, float* dst, int len) {
  if (const Route<float> r = routeOf(c, kBasicRoutes<float>, kIntegerRoutes<float, own_ovks_sInv_D1EPnnn>, kFastRoutes)) {
    return r(src, dst, len);
  }
  return scalarArgKernel<PowxK<kFast>>(src, c, dst, len);
}

}  // namespace ovk::vm
