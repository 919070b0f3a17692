// Single-precision power kernels: x^y of two vectors and x^c of a vector and
// one exponent. The vector cores finish every lane whose base is a positive
// normal float (below the largest one), whose exponent is finite and whose
// product with ln x lies in the class's range; every other lane goes to the
// scalar power, whose status is the lane's warning.
#include <cstring>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/pow/kernels.h"
#include "vm/pow/pow_core.h"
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
  static StatusCode rare(const float* a, const float* b, float* r) { return vspow_cout_rare(*a, *b, r); }
};

// General path of x^c: the exponent arrives broadcast in every lane.
template <int kAcc>
struct PowxK : KernelTraits<float> {
  static constexpr bool kScalarArg = true;
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V c, hn::Mask<D>& special) {
    hn::Mask<D> range;
    const V y = kAcc == kHigh ? powHaCore(d, x, c, range) : powxEpCore(d, x, c, range);
    special = hn::Or(range, powInputSpecial(d, x, c));
    return y;
  }
  static StatusCode rare(const float* x, const float* c, float* r) { return vspowx_cout_rare(*x, *c, r); }
};

// Direct paths: no special lanes, status 0.
template <int kN>
struct ChainK : KernelTraits<float> {
  static constexpr float kFill = 0.0f;
  static constexpr int kUnroll = 2;
  // x^n as n - 1 rounded products from the left: ((x * x) * x) ...
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D, V x, hn::Mask<D>&) {
    V p = hn::Mul(x, x);
    for (int i = 2; i < kN; ++i) p = hn::Mul(x, p);
    return p;
  }
};

struct OneK : KernelTraits<float> {
  static constexpr float kFill = 0.0f;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V, hn::Mask<D>&) {
    return hn::Set(d, 1.0f);
  }
};

// x^1: the elements move as bit patterns (signalling NaNs and -0 unchanged).
StatusCode copyPath(const float* src, float* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::Standard> guard;
  std::memmove(dst, src, sizeof(float) * static_cast<std::size_t>(len));
  return StatusOk;
}

template <int kN>
StatusCode chain(const float* s, float* d, int n) {
  return unaryKernel<ChainK<kN>>(s, d, n);
}

// x^-n: the product chain, then the fast reciprocal in place (a power that
// underflowed to zero becomes an infinity with the pole status, one that
// overflowed becomes zero).
template <int kN>
StatusCode chainInverse(const float* s, float* d, int n) {
  const StatusCode st = unaryKernel<ChainK<kN>>(s, d, n);
  if (st != StatusOk) return st;
  return own_ovks_sInv_D1EPnnn(d, d, n);
}

StatusCode fill(const float* s, float* d, int n) { return unaryKernel<OneK>(s, d, n); }

// Exponents with a path or kernel of their own, by bit pattern; the whole
// call (source, destination, length) goes there unchanged and its status is
// returned as it is.
using PowxRoute = StatusCode (*)(const float*, float*, int);
struct ExponentRoute {
  std::uint32_t bits;
  PowxRoute route;
};

constexpr ExponentRoute kHighRoutes[] = {
    {0x00000000u, fill},
    {0x80000000u, fill},
    {0x3F800000u, copyPath},
    {0x40000000u, chain<2>},
    {0xBF800000u, own_ovks_sInv_D1HAynn},
    {0x3F000000u, own_ovks_sSqrt_D1HAynn},
    {0xBF000000u, own_ovks_sInvSqrt_D1HAynn},
    {0x3FC00000u, own_ovks_sPow3o2_D1HAynn},
};

constexpr ExponentRoute kFastRoutes[] = {
    {0x00000000u, fill},
    {0x80000000u, fill},
    {0x3F800000u, copyPath},
    {0x40000000u, chain<2>},
    {0x40400000u, chain<3>},
    {0x40800000u, chain<4>},
    {0x40A00000u, chain<5>},
    {0x40C00000u, chain<6>},
    {0x40E00000u, chain<7>},
    {0x41000000u, chain<8>},
    {0x41100000u, chain<9>},
    {0xBF800000u, own_ovks_sInv_D1EPnnn},
    {0xC0000000u, chainInverse<2>},
    {0xC0400000u, chainInverse<3>},
    {0xC0800000u, chainInverse<4>},
    {0x3F000000u, own_ovks_sSqrt_D1EPnnn},
    {0xBF000000u, own_ovks_sInvSqrt_D1EPnnn},
    {0x3EAAAAABu, own_ovks_sCbrt_D1EPnnn},
    {0xBEAAAAABu, own_ovks_sInvCbrt_D1EPnnn},
    {0x3F2AAAABu, own_ovks_sPow2o3_D1EPnnn},
    {0x3FC00000u, own_ovks_sPow3o2_D1EPnnn},
};

template <std::size_t kN>
PowxRoute routeOf(const ExponentRoute (&routes)[kN], float c) {
  const std::uint32_t b = bitsOf(c);
  for (const ExponentRoute& r : routes) {
    if (r.bits == b) return r.route;
  }
  return nullptr;
}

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
  if (const PowxRoute r = routeOf(kHighRoutes, c)) return r(src, dst, len);
  return scalarArgKernel<PowxK<kHigh>>(src, c, dst, len);
}
StatusCode own_ovks_sPowx_D1EPnnn(const float* src, float c, float* dst, int len) {
  if (const PowxRoute r = routeOf(kFastRoutes, c)) return r(src, dst, len);
  return scalarArgKernel<PowxK<kFast>>(src, c, dst, len);
}

}  // namespace ovk::vm
