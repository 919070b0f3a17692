// Half-precision DFT front-end (Complex16f, spec identifier 12). With the
// half-precision vector feature and a length that has a native codelet the
// transform runs the codelet and scales in half precision; every other case
// wraps a single-precision complex DftSpec and converts in the work buffer.
//
// The record sits at the caller's pointer itself: identifier, length, the
// single-precision spec pointer, staging bytes and the two staging offsets
// (single-precision form), then the native form's scaling flags and scale,
// which the single-precision spec area (from byte 28) overlaps.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_DFT_HALF_H
#define OVK_SIGNAL_TRANSFORM_HALF_DFT_HALF_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include <hwy/highway.h>

#include "ovkcore.h"
#include "ovks.h"
#include "ovkvm.h"
#include "signal/scalar/scalar.h"
#include "signal/transform/descriptor/backend.h"
#include "signal/transform/front/dft_front.h"
#include "signal/transform/half/codelets.h"
#include "signal/transform/half/dft240.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/fft_pow2.h"
#include "signal/transform/half/half_ops.h"

namespace ovk::front {

struct HalfDftSpec {
  uint32_t id;  // 12
  int32_t length;
  uint8_t* inner;
  int32_t stagingBytes;
  int32_t inOffset;
  int32_t outOffset;
  int32_t fwdScaled;  // native form from here on
  int32_t invScaled;
  uint16_t scale;
};
static_assert(offsetof(HalfDftSpec, fwdScaled) == 28, "the single-precision area starts here");
static_assert(sizeof(HalfDftSpec) <= 48, "native record");

constexpr uint32_t kHalfDftId = 12;
constexpr int kHalfSpecBytes = 48;

using HalfKernel = void (*)(const Complex16f*, Complex16f*);
struct HalfNative {
  int32_t length;
  HalfKernel fwd, inv;
};
// The native codelets this build carries.
#define OVK_HALF_NATIVE(N) {N, ownsDftFwd_16fc<N>, ownsDftInv_16fc<N>}
constexpr HalfNative kHalfNative[] = {
    OVK_HALF_NATIVE(12),  OVK_HALF_NATIVE(24),  OVK_HALF_NATIVE(36),  OVK_HALF_NATIVE(48),
    OVK_HALF_NATIVE(60),  OVK_HALF_NATIVE(72),  OVK_HALF_NATIVE(96),  OVK_HALF_NATIVE(108),
    OVK_HALF_NATIVE(120), OVK_HALF_NATIVE(144), OVK_HALF_NATIVE(180), OVK_HALF_NATIVE(192),
    OVK_HALF_NATIVE(216), {240, ownsDftFwd240_16fc, ownsDftInv240_16fc},
    {288, ownsDftFwd288_16fc, ownsDftInv288_16fc},
    {300, ownsDftFwd300_16fc, ownsDftInv300_16fc},
    {324, ownsDftFwd324_16fc, ownsDftInv324_16fc}, {360, ownsDftFwd360_16fc, ownsDftInv360_16fc},
    {384, ownsDftFwd384_16fc, ownsDftInv384_16fc}, {432, ownsDftFwd432_16fc, ownsDftInv432_16fc},
    {480, ownsDftFwd480_16fc, ownsDftInv480_16fc}, {540, ownsDftFwd540_16fc, ownsDftInv540_16fc},
    {576, ownsDftFwd576_16fc, ownsDftInv576_16fc}, {600, ownsDftFwd600_16fc, ownsDftInv600_16fc},
    {648, ownsDftFwd648_16fc, ownsDftInv648_16fc},
    {720, ownsDftFwd720_16fc, ownsDftInv720_16fc},
    {768, ownsDftFwd768_16fc, ownsDftInv768_16fc},
    {864, ownsDftFwd864_16fc, ownsDftInv864_16fc},
    {900, ownsDftFwd900_16fc, ownsDftInv900_16fc},
    {960, ownsDftFwd960_16fc, ownsDftInv960_16fc},
    {972, ownsDftFwd972_16fc, ownsDftInv972_16fc},
    {1080, ownsDftFwd1080_16fc, ownsDftInv1080_16fc},
    {1152, ownsDftFwd1152_16fc, ownsDftInv1152_16fc},
    {1200, ownsDftFwd1200_16fc, ownsDftInv1200_16fc},
    {1296, ownsDftFwd1296_16fc, ownsDftInv1296_16fc},
    {1440, ownsDftFwd1440_16fc, ownsDftInv1440_16fc},
    {1500, ownsDftFwd1500_16fc, ownsDftInv1500_16fc},
    {1536, ownsDftFwd1536_16fc, ownsDftInv1536_16fc},
    {1620, ownsDftFwd1620_16fc, ownsDftInv1620_16fc},
    {1728, ownsDftFwd1728_16fc, ownsDftInv1728_16fc},
    {1800, ownsDftFwd1800_16fc, ownsDftInv1800_16fc},
    {1920, ownsDftFwd1920_16fc, ownsDftInv1920_16fc},
    {1944, ownsDftFwd1944_16fc, ownsDftInv1944_16fc},
    {2160, ownsDftFwd2160_16fc, ownsDftInv2160_16fc},
    {2304, ownsDftFwd2304_16fc, ownsDftInv2304_16fc},
    {2400, ownsDftFwd2400_16fc, ownsDftInv2400_16fc},
    {2592, ownsDftFwd2592_16fc, ownsDftInv2592_16fc},
    {2700, ownsDftFwd2700_16fc, ownsDftInv2700_16fc},
    {2880, ownsDftFwd2880_16fc, ownsDftInv2880_16fc},
    {2916, ownsDftFwd2916_16fc, ownsDftInv2916_16fc},
    {3000, ownsDftFwd3000_16fc, ownsDftInv3000_16fc},
    {3072, ownsDftFwd3072_16fc, ownsDftInv3072_16fc},
    {3240, ownsDftFwd3240_16fc, ownsDftInv3240_16fc}};
#undef OVK_HALF_NATIVE

inline const HalfNative* halfNative(int length) {
  if (!ownGetFeature(OVK_FEATURE_FP16)) return nullptr;
  for (const HalfNative& k : kHalfNative)
    if (k.length == length) return &k;
  return nullptr;
}

inline bool halfFlagOk(int flag) {
  return flag == FftDivFwdByN || flag == FftDivInvByN || flag == FftDivBySqrtN ||
         flag == FftNoDivision;
}

inline StatusCode dftHalfGetSize(int length, int flag, int hint, int* specBytes, int* initBytes,
                                 int* workBytes) {
  if (!specBytes || !initBytes || !workBytes) return StatusNullPointer;
  if (length < 1) return StatusBadSize;
  if (halfNative(length)) {
    *specBytes = kHalfSpecBytes;
    *initBytes = 0;
    *workBytes = 0;
    return StatusOk;
  }
  // 16 N staging bytes must fit the int32 sizes
  if (length > (0x7fffffff / 16)) return StatusBadSize;
  const StatusCode st = ovksDFTGetSize_C_32fc(length, flag, static_cast<AlgorithmHint>(hint),
                                              specBytes, initBytes, workBytes);
  if (st != StatusOk) return st;
  if (int64_t(*workBytes) + 16 * int64_t(length) > 0x7fffffff) return StatusBadSize;
  *workBytes += 16 * length;
  *specBytes += kHalfSpecBytes;
  return st;
}

inline StatusCode dftHalfInit(int length, int flag, int hint, DftSpec* specMem, uint8_t* initBuf) {
  if (!specMem) return StatusNullPointer;
  if (length < 1) return StatusBadSize;
  if (!halfFlagOk(flag)) return StatusBadNormalization;
  auto* p = reinterpret_cast<HalfDftSpec*>(specMem);
  if (halfNative(length)) {
    p->id = kHalfDftId;
    p->length = length;
    p->fwdScaled = flag == FftDivFwdByN || flag == FftDivBySqrtN;
    p->invScaled = flag == FftDivInvByN || flag == FftDivBySqrtN;
    float s = 1.0f;
    if (flag == FftDivBySqrtN) s = 1.0f / ovksSqrtOneF(static_cast<float>(length));
    else if (flag != FftNoDivision) s = 1.0f / static_cast<float>(length);
    p->scale = half::toBits(s);
    return StatusOk;
  }
  if (length > (0x7fffffff / 16)) return StatusBadSize;
  p->id = kHalfDftId;
  p->length = length;
  int s = 0, i = 0, w = 0;
  ovksDFTGetSize_C_32fc(length, flag, static_cast<AlgorithmHint>(hint), &s, &i, &w);
  p->inner = reinterpret_cast<uint8_t*>(p) + offsetof(HalfDftSpec, fwdScaled);
  const StatusCode st =
      ovksDFTInit_C_32fc(length, flag, static_cast<AlgorithmHint>(hint), p->inner, initBuf);
  p->stagingBytes = 16 * length;
  p->inOffset = w;
  p->outOffset = w + 8 * length;
  return st;
}

// Half to single precision and back (rounding to nearest even), in vectors
// of the same conversion instructions as half::toFloat and half::toBits;
// the half data may sit at any byte address.
template <bool kToFloat, class S, class D>
inline void convertHalf(const S* s, D* d, int64_t count) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<float> df;
  const hn::Rebind<hwy::float16_t, decltype(df)> dh;
  const int64_t L = static_cast<int64_t>(hn::Lanes(df));
  auto one = [&](int64_t j) {
    if constexpr (kToFloat)
      hn::StoreU(hn::PromoteTo(df, hn::LoadU(dh, reinterpret_cast<const hwy::float16_t*>(s) + j)), df, d + j);
    else
      hn::StoreU(hn::DemoteTo(dh, hn::LoadU(df, s + j)), dh, reinterpret_cast<hwy::float16_t*>(d) + j);
  };
  int64_t j = 0;
  for (; j + 4 * L <= count; j += 4 * L) one(j), one(j + L), one(j + 2 * L), one(j + 3 * L);
  for (; j + L <= count; j += L) one(j);
  for (; j < count; ++j) {
    S v;
    std::memcpy(&v, s + j, sizeof(S));
    D r;
    if constexpr (kToFloat) r = half::toFloat(v);
    else r = half::toBits(v);
    std::memcpy(d + j, &r, sizeof(D));
  }
}

// The back-end state of the wrapped single-precision spec when its entry
// for the direction is the engine DFT's; null otherwise.
template <bool kInv>
const desc::CplxState<float>* engineStateOf(const DftSpec* inner) {
  const DftSpec* f = nullptr;
  if (dftSpecOf<Domain::sc1d>(inner, &f) != StatusOk) return nullptr;
  const auto* s = dftStateOf<Domain::sc1d, desc::CplxState<float>>(f);
  if (!s) return nullptr;
  const auto fn = kInv ? s->dftInv : s->dftFwd;
  return fn == engine::dftComplex<float, kInv> || fn == engine::dftStraight<float, kInv> ? s : nullptr;
}

// The native codelet's result scaled in half precision.
[[gnu::noinline]] inline void scaleHalfInPlace(Complex16f* dst, int n, uint16_t scale) {
  const float s = half::toFloat(scale);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int j = 0; j < 2 * n; ++j) d[j] = half::toBits(half::toFloat(d[j]) * s);
}

// The wrapped transform where the engine plan did not write dst: from the
// half values in src (r none) or from its single-precision result in the
// work buffer (r single), rounded to half in dst.
template <bool kInv>
[[gnu::noinline]] StatusCode dftHalfWidened(const Complex16f* src, Complex16f* dst, const HalfDftSpec* p,
                                            uint8_t* work, const desc::CplxState<float>* s,
                                            engine::HalfRun r) {
  const int n = p->length;
  auto* in = reinterpret_cast<float*>(work + p->inOffset);
  auto* out = reinterpret_cast<float*>(work + p->outOffset);
  const auto* inner = reinterpret_cast<const DftSpec*>(p->inner);
  auto* co = reinterpret_cast<Complex32f*>(out);
  const EngineDftSpec* e = s ? s->dftSpec : nullptr;
  StatusCode st = StatusOk;
  if (r == engine::HalfRun::none) {
    convertHalf<true>(reinterpret_cast<const uint16_t*>(src), in, 2 * int64_t(n));
    const auto* ci = reinterpret_cast<const Complex32f*>(in);
    if (e) st = (kInv ? s->dftInv : s->dftFwd)(ci, co, e, work);
    else st = kInv ? ovksDFTInv_CToC_32fc(ci, co, inner, work) : ovksDFTFwd_CToC_32fc(ci, co, inner, work);
  }
  convertHalf<false>(out, reinterpret_cast<uint16_t*>(dst), 2 * int64_t(n));
  return st;
}

template <bool kInv>
StatusCode dftHalf(const Complex16f* src, Complex16f* dst, const DftSpec* spec, uint8_t* work) {
  if (!spec) return StatusNullPointer;
  const auto* p = reinterpret_cast<const HalfDftSpec*>(spec);
  if (p->id != kHalfDftId) return StatusSpecMismatch;
  if (!src || !dst) return StatusNullPointer;
  const int n = p->length;
  if (const HalfNative* k = halfNative(n)) {
    (kInv ? k->inv : k->fwd)(src, dst);
    if (kInv ? p->invScaled : p->fwdScaled) scaleHalfInPlace(dst, n, p->scale);
    return StatusOk;
  }
  if (!work) return StatusNullPointer;
  const auto* inner = reinterpret_cast<const DftSpec*>(p->inner);
  // The engine plan reads half values in its first stage where it can (the
  // same bits as widening first), its result in the work buffer or, where
  // the plan's last stage rounds to half itself, in dst; else the input is
  // widened. (The widening and rounding passes sit in dftHalfWidened, so that
  // the plans that write dst themselves run without their frame.)
  const desc::CplxState<float>* s = engineStateOf<kInv>(inner);
  const EngineDftSpec* e = s ? s->dftSpec : nullptr;
  auto* co = reinterpret_cast<Complex32f*>(work + p->outOffset);
  const engine::HalfRun r = e ? engine::dftComplexHalfIn<kInv>(src, co, e, work, dst) : engine::HalfRun::none;
  if (r == engine::HalfRun::half) return StatusOk;
  return dftHalfWidened<kInv>(src, dst, p, work, s, r);
}

// The lengths of the record-less forms: the native lengths 12 * m (m a product
// of 2, 3 and 5 up to 270) and the powers of two from 4 to 4096.
inline bool halfDirectLength(int n) {
  if (n >= 4 && n <= 4096 && (n & (n - 1)) == 0) return true;
  if (n < 12 || n % 12 != 0 || n / 12 > 270) return false;
  int m = n / 12;
  for (int f : {2, 3, 5})
    while (m % f == 0) m /= f;
  return m == 1;
}

// Spec-less DFT. With the feature, the powers of two run the half-precision
// FFT kernels and the lengths that have a native codelet run it; every other case evaluates the sum in single precision: for each
// output the angles 2*pi*k*n/N (the product unreduced, in double, rounded to
// single) in blocks of 64, their sines and cosines, products rounded before
// they are added in increasing n, the sum rounded to half.
template <bool kInv>
StatusCode dftHalfDirect(const Complex16f* src, Complex16f* dst, int n) {
  if (!src || !dst) return StatusNullPointer;
  const bool feature = ownGetFeature(OVK_FEATURE_FP16) != 0;
  if (!halfDirectLength(n)) return StatusBadSize;
  if (feature && (n & (n - 1)) == 0) {
    halfFftPow2(src, dst, n, kInv);
    return StatusOk;
  }
  if (const HalfNative* k = feature ? halfNative(n) : nullptr) {
    (kInv ? k->inv : k->fwd)(src, dst);
    return StatusOk;
  }
  const auto* x = reinterpret_cast<const uint16_t*>(src);
  auto* y = reinterpret_cast<uint16_t*>(dst);
  constexpr int kBlock = 64;
  float ang[kBlock], sn[kBlock], cs[kBlock];
  for (int64_t f = 0; f < n; ++f) {
    float re = 0, im = 0;
    for (int n0 = 0; n0 < n; n0 += kBlock) {
      const int cnt = n - n0 < kBlock ? n - n0 : kBlock;
      for (int j = 0; j < cnt; ++j)
        ang[j] = static_cast<float>(6.283185307179586 * static_cast<double>(f * (n0 + j)) / n);
      ovksSinCos_32f_A11(ang, sn, cs, cnt);
      for (int j = 0; j < cnt; ++j) {
        const float xr = half::toFloat(x[2 * (n0 + j)]), xi = half::toFloat(x[2 * (n0 + j) + 1]);
        const float s = kInv ? sn[j] : -sn[j];
        // (xr + i xi)(c + i s)
        const float pr = xr * cs[j], qr = xi * s, pi = xr * s, qi = xi * cs[j];
        re += pr - qr;
        im += pi + qi;
      }
    }
    y[2 * f] = half::toBits(re);
    y[2 * f + 1] = half::toBits(im);
  }
  return StatusOk;
}

}  // namespace ovk::front

#endif  // OVK_SIGNAL_TRANSFORM_HALF_DFT_HALF_H
