// Half-precision power-of-two FFT front-end (Complex16f, FftSpec identifier
// 4), orders 0 to 30 checked, 0 to 27 served.
//
// Native form (half-precision vector feature, orders 2 to 12): a record at
// the caller's memory rounded up to 64 bytes with the order, the two scaling
// flags and the half-precision scale; the transform runs the half kernels on
// the caller's arrays and needs no work buffer. Orders 2 to 7 scale the input
// inside the kernel, orders 8 to 12 scale the output in a separate pass.
//
// Single-precision form (every other case): a header at the caller's memory
// itself with the pointer to a C_32fc FftSpec built after the header in the
// same memory (the 32fc Init rounds it up to 64 bytes past the header's
// last field, so the two never overlap); the transform converts the input
// into the work buffer behind the 32fc work area, transforms it there in
// place and rounds back to half, nearest even.
//
// The feature is asked again on every call; Init turns flush-to-zero and
// denormals-are-zero on for the calling thread and leaves them on.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_FFT_HALF_H
#define OVK_SIGNAL_TRANSFORM_HALF_FFT_HALF_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovkcore.h"
#include "ovks.h"
#include "signal/transform/half/fft_pow2.h"
#include "signal/transform/half/half_ops.h"

namespace ovk::front {

struct HalfFftSpec {
  uint32_t id;  // 4
  uint8_t* inner;
  int32_t convBytes;
  int32_t innerWorkBytes;
  int32_t order;
  int32_t fwdScaled;  // native form only from here on
  int32_t invScaled;
  uint16_t scale;
  uint32_t reserved;
};

constexpr uint32_t kHalfFftId = 4;
constexpr int kHalfFftNativeBytes = 136;
// The single-precision spec starts past the header's last used field.
constexpr int64_t kHalfFftHeaderBytes = offsetof(HalfFftSpec, fwdScaled);
static_assert(sizeof(HalfFftSpec) + 63 <= kHalfFftNativeBytes, "native record with its slack");

inline bool halfFftNative(int order) {
  return order >= 2 && order <= 12 && ownGetFeature(OVK_FEATURE_FP16);
}

inline bool halfFftFlagOk(int flag) {
  return flag == FftDivFwdByN || flag == FftDivInvByN || flag == FftDivBySqrtN ||
         flag == FftNoDivision;
}

// 1/sqrt(2^k), k = 0 to 12, in single precision.
constexpr float kHalfRcpSqrt[13] = {
    1.0f,           0.70710678f,  0.5f,          0.35355339f,  0.25f,
    0.17677670f,    0.125f,       0.088388348f,  0.0625f,      0.044194174f,
    0.03125f,       0.022097087f, 0.015625f};

inline StatusCode fftHalfGetSize(int order, int flag, int hint, int* specBytes, int* initBytes,
                                 int* workBytes) {
  if (!specBytes || !initBytes || !workBytes) return StatusNullPointer;
  if (static_cast<unsigned>(order) > 30u) return StatusBadFftOrder;
  if (!halfFftFlagOk(flag)) return StatusBadNormalization;
  if (halfFftNative(order)) {
    *specBytes = kHalfFftNativeBytes;
    *initBytes = 0;
    *workBytes = 0;
    return StatusOk;
  }
  int s = 0, i = 0, w = 0;
  const StatusCode st =
      ovksFFTGetSize_C_32fc(order, flag, static_cast<AlgorithmHint>(hint), &s, &i, &w);
  if (st != StatusOk) return st;
  const int64_t spec = int64_t(s) + kHalfFftHeaderBytes;
  const int64_t work = int64_t(w) + (int64_t(8) << order);
  if (spec > INT32_MAX || work > INT32_MAX) return StatusBadSize;
  *specBytes = static_cast<int>(spec);
  *initBytes = i;
  *workBytes = static_cast<int>(work);
  return StatusOk;
}

inline StatusCode fftHalfInit(FftSpec** specOut, int order, int flag, int hint, uint8_t* specMem,
                              uint8_t* initBuf) {
  if (!specOut || !specMem) return StatusNullPointer;
  if (static_cast<unsigned>(order) > 30u) return StatusBadFftOrder;
  if (!halfFftFlagOk(flag)) return StatusBadNormalization;
  ovkSetFlushToZero(1, nullptr);
  ovkSetDenormAreZeros(1);
  if (halfFftNative(order)) {
    auto* rec = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(specMem) + 63) &
                                           ~uintptr_t(63));
    ovksZero_8u(rec, static_cast<int>(sizeof(HalfFftSpec)));
    auto* p = reinterpret_cast<HalfFftSpec*>(rec);
    p->id = kHalfFftId;
    p->order = order;
    p->fwdScaled = flag == FftDivFwdByN || flag == FftDivBySqrtN;
    p->invScaled = flag == FftDivInvByN || flag == FftDivBySqrtN;
    float s = 1.0f;
    if (flag == FftDivBySqrtN) s = kHalfRcpSqrt[order];
    else if (flag != FftNoDivision) s = 1.0f / static_cast<float>(1 << order);
    p->scale = half::toBits(s);
    p->reserved = 0;
    *specOut = reinterpret_cast<FftSpec*>(p);
    return StatusOk;
  }
  FftSpec* inner = nullptr;
  StatusCode st = ovksFFTInit_C_32fc(&inner, order, flag, static_cast<AlgorithmHint>(hint),
                                     specMem + kHalfFftHeaderBytes, initBuf);
  if (st != StatusOk) return st;
  int s = 0, i = 0, w = 0;
  st = ovksFFTGetSize_C_32fc(order, flag, static_cast<AlgorithmHint>(hint), &s, &i, &w);
  if (st != StatusOk) return st;
  // The header sits at the caller's pointer (any alignment): built here,
  // copied there.
  HalfFftSpec h{};
  h.id = kHalfFftId;
  h.inner = reinterpret_cast<uint8_t*>(inner);
  h.convBytes = static_cast<int32_t>(int64_t(8) << order);
  h.innerWorkBytes = w;
  h.order = order;
  std::memcpy(specMem, &h, static_cast<size_t>(kHalfFftHeaderBytes));
  *specOut = reinterpret_cast<FftSpec*>(specMem);
  return StatusOk;
}

using HalfFftKernel = void (*)(const Complex16f*, Complex16f*);
using HalfFftNormKernel = void (*)(const Complex16f*, Complex16f*, Real16f);

template <bool kInv>
struct HalfFftKernels {
  static constexpr HalfFftKernel kPlain[5] = {
      kInv ? cFFTinv_16fc<4> : cFFTfwd_16fc<4>, kInv ? cFFTinv_16fc<8> : cFFTfwd_16fc<8>,
      kInv ? cFFTinv_16fc<16> : cFFTfwd_16fc<16>, kInv ? cFFTinv_16fc<32> : cFFTfwd_16fc<32>,
      kInv ? cFFTinv_16fc<64> : cFFTfwd_16fc<64>};
  static constexpr HalfFftNormKernel kNorm[5] = {
      kInv ? cFFTinv_16fc_norm<4> : cFFTfwd_16fc_norm<4>,
      kInv ? cFFTinv_16fc_norm<8> : cFFTfwd_16fc_norm<8>,
      kInv ? cFFTinv_16fc_norm<16> : cFFTfwd_16fc_norm<16>,
      kInv ? cFFTinv_16fc_norm<32> : cFFTfwd_16fc_norm<32>,
      kInv ? cFFTinv_16fc_norm<64> : cFFTfwd_16fc_norm<64>};
};

template <bool kInv>
void fftHalfNative(const Complex16f* src, Complex16f* dst, const HalfFftSpec* p) {
  using K = HalfFftKernels<kInv>;
  const int order = p->order;
  const bool scaled = (kInv ? p->invScaled : p->fwdScaled) != 0;
  if (order <= 6) {
    if (scaled) K::kNorm[order - 2](src, dst, p->scale);
    else K::kPlain[order - 2](src, dst);
    return;
  }
  if (order == 7) {
    (kInv ? cFFTinv_128_fp16 : cFFTfwd_128_fp16)(src, dst, scaled ? 1 : 0,
                                                 scaled ? p->scale : half::toBits(1.0f));
    return;
  }
  const int n = 1 << order;
  (kInv ? cFftInvCoreNorm_16fc : cFftFwdCoreNorm_16fc)(src, dst, n);
  if (scaled) {
    // a product of two halves is exact in float: one rounding to half
    const float s = half::toFloat(p->scale);
    auto* d = reinterpret_cast<uint16_t*>(dst);
    for (int j = 0; j < 2 * n; ++j) d[j] = half::toBits(half::toFloat(d[j]) * s);
  }
}

template <bool kInv>
StatusCode fftHalf(const Complex16f* src, Complex16f* dst, const FftSpec* spec, uint8_t* work) {
  if (!spec) return StatusNullPointer;
  HalfFftSpec h{};
  std::memcpy(&h, spec, static_cast<size_t>(kHalfFftHeaderBytes));
  const HalfFftSpec* p = &h;
  if (p->id != kHalfFftId) return StatusSpecMismatch;
  if (!src || !dst) return StatusNullPointer;
  if (halfFftNative(p->order)) {
    // The native record was placed at a 64-byte boundary.
    fftHalfNative<kInv>(src, dst, reinterpret_cast<const HalfFftSpec*>(spec));
    return StatusOk;
  }
  if (!work) return StatusNullPointer;
  auto* area = reinterpret_cast<float*>(work + p->innerWorkBytes);
  const int len = p->convBytes / 4;
  ovksConvert_16f32f(reinterpret_cast<const Real16f*>(src), area, len);
  auto* c = reinterpret_cast<Complex32f*>(area);
  const auto* inner = reinterpret_cast<const FftSpec*>(p->inner);
  const StatusCode st = kInv ? ovksFFTInv_CToC_32fc_I(c, inner, work)
                             : ovksFFTFwd_CToC_32fc_I(c, inner, work);
  ovksConvert_32f16f(area, reinterpret_cast<Real16f*>(dst), len, RoundNearestEven);
  return st;
}

}  // namespace ovk::front

#endif  // OVK_SIGNAL_TRANSFORM_HALF_FFT_HALF_H
