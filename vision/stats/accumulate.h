// Accumulation into a float image in place: the source value, its square,
// the product of two sources, or a running average (acc + alpha (x - acc)),
// all in single precision with the fused operations of each update. Masked
// forms update the selected pixels and keep every other accumulator value
// as it is, whatever the source holds (no 0 * infinity turning it to NaN).
//
// Pixels are updated one after another in row-major order, each reading its
// inputs just before its accumulator element is written, so sources that
// share memory with the accumulator see the values already updated.
#ifndef OVK_VISION_STATS_ACCUMULATE_H
#define OVK_VISION_STATS_ACCUMULATE_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::stats {

enum AccOp { kAdd, kAddSquare, kAddProduct, kAddWeighted };

// Step checks of the family. 16u: the source bounds, their element
// multiple, then the mask and accumulator bounds and the accumulator
// multiple. 8u and 32f: every bound in one test, then the float multiples.
template <class T>
inline StatusCode checkAccSteps(ImageSize roi, std::int32_t s1, std::int32_t s2, const std::int32_t* mask,
                                std::int32_t acc) {
  const std::int64_t w = roi.width, srcRow = w * std::int64_t(sizeof(T));
  const bool srcShort = s1 < srcRow || s2 < srcRow;
  const bool restShort = (mask && *mask < w) || acc < 4 * w;
  if constexpr (std::is_same_v<T, std::uint16_t>) {
    if (srcShort) return StatusBadStep;
    if (s1 % 2 || s2 % 2) return StatusStepNotElementMultiple;
    if (restShort) return StatusBadStep;
    if (acc % 4) return StatusStepNotElementMultiple;
  } else {
    if (srcShort || restShort) return StatusBadStep;
    const bool srcOdd = std::is_same_v<T, float> && (s1 % 4 || s2 % 4);
    if (srcOdd || acc % 4) return StatusStepNotElementMultiple;
  }
  return StatusOk;
}

template <AccOp Op, class T, bool Masked, bool FusedSquare>
inline float accUpdate(float acc, float a, float b, float alpha) {
  if constexpr (Op == kAdd) return acc + a;
  if constexpr (Op == kAddSquare) return FusedSquare ? std::fma(a, a, acc) : acc + a * a;
  if constexpr (Op == kAddProduct) return std::fma(a, b, acc);
  if constexpr (Op == kAddWeighted) return std::fma(alpha, a - acc, acc);
  (void)b;
  (void)alpha;
}

// Byte spans [first byte of the first row, last byte of the last row].
inline bool spansMeet(const void* a, std::int32_t aStep, std::int64_t aRow, const void* b, std::int32_t bStep,
                      std::int64_t bRow, std::int32_t h) {
  const auto a0 = reinterpret_cast<std::uintptr_t>(a), b0 = reinterpret_cast<std::uintptr_t>(b);
  const std::uintptr_t a1 = a0 + std::uintptr_t(std::int64_t(h - 1) * aStep + aRow);
  const std::uintptr_t b1 = b0 + std::uintptr_t(std::int64_t(h - 1) * bStep + bRow);
  return a0 < b1 && b0 < a1;
}

// One row of operands that share no memory with the accumulator row.
template <AccOp Op, class T, bool Masked, bool Fused>
void accRowApart(const std::uint8_t* __restrict ar, const std::uint8_t* __restrict br,
                 const std::uint8_t* __restrict mr, std::uint8_t* __restrict dr, std::int32_t w, float alpha) {
  for (std::int32_t x = 0; x < w; ++x) {
    const float va = float(load<T>(ar + sizeof(T) * x));
    const float vb = Op == kAddProduct ? float(load<T>(br + sizeof(T) * x)) : 0.0f;
    const float acc = load<float>(dr + 4 * x);
    const float next = accUpdate<Op, T, Masked, Fused>(acc, va, vb, alpha);
    store<float>(dr + 4 * x, !Masked || mr[x] ? next : acc);
  }
}

// One accumulation over the region; src2 is read by AddProduct only, mask
// by the masked forms only.
template <AccOp Op, class T, bool Masked>
StatusCode accumulate(const T* pSrc1, std::int32_t s1Step, const T* pSrc2, std::int32_t s2Step,
                      const std::uint8_t* pMask, std::int32_t maskStep, float* pAcc, std::int32_t accStep,
                      ImageSize roi, float alpha) {
  constexpr bool kTwo = Op == kAddProduct;
  if (!pSrc1 || (kTwo && !pSrc2) || (Masked && !pMask) || !pAcc) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const StatusCode st =
      checkAccSteps<T>(roi, s1Step, kTwo ? s2Step : s1Step, Masked ? &maskStep : nullptr, accStep);
  if (st != StatusOk) return st;
  // The masked float square is rounded before it is added.
  constexpr bool kFused = !(Masked && std::is_same_v<T, float>);
  const auto* a = reinterpret_cast<const std::uint8_t*>(pSrc1);
  const auto* b = reinterpret_cast<const std::uint8_t*>(kTwo ? pSrc2 : pSrc1);
  auto* d = reinterpret_cast<std::uint8_t*>(pAcc);
  const std::int64_t srcRow = std::int64_t(roi.width) * sizeof(T), accRow = 4ll * roi.width;
  const bool meet = spansMeet(a, s1Step, srcRow, d, accStep, accRow, roi.height) ||
                    (kTwo && spansMeet(b, s2Step, srcRow, d, accStep, accRow, roi.height)) ||
                    (Masked && spansMeet(pMask, maskStep, roi.width, d, accStep, accRow, roi.height));
  for (std::int32_t y = 0; y < roi.height; ++y) {
    const std::uint8_t* ar = a + std::int64_t(y) * s1Step;
    const std::uint8_t* br = b + std::int64_t(y) * (kTwo ? s2Step : s1Step);
    const std::uint8_t* mr = Masked ? pMask + std::int64_t(y) * maskStep : nullptr;
    std::uint8_t* dr = d + std::int64_t(y) * accStep;
    if (!meet) {
      accRowApart<Op, T, Masked, kFused>(ar, br, mr, dr, roi.width, alpha);
      continue;
    }
    for (std::int32_t x = 0; x < roi.width; ++x) {
      const float va = float(load<T>(ar + sizeof(T) * x));
      const float vb = kTwo ? float(load<T>(br + sizeof(T) * x)) : 0.0f;
      const float acc = load<float>(dr + 4 * x);
      const float next = accUpdate<Op, T, Masked, kFused>(acc, va, vb, alpha);
      store<float>(dr + 4 * x, !Masked || mr[x] ? next : acc);
    }
  }
  return StatusOk;
}

// dst = b + alpha (a - b) with three images.
inline StatusCode addWeighted3(const float* pSrc1, std::int32_t s1Step, const float* pSrc2, std::int32_t s2Step,
                               float* pDst, std::int32_t dstStep, ImageSize roi, float alpha) {
  if (!pSrc1 || !pSrc2 || !pDst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row = 4ll * roi.width;
  if (s1Step < row || s2Step < row || dstStep < row) return StatusBadStep;
  if (s1Step % 4 || s2Step % 4 || dstStep % 4) return StatusStepNotElementMultiple;
  const auto* a = reinterpret_cast<const std::uint8_t*>(pSrc1);
  const auto* b = reinterpret_cast<const std::uint8_t*>(pSrc2);
  auto* d = reinterpret_cast<std::uint8_t*>(pDst);
  for (std::int32_t y = 0; y < roi.height; ++y) {
    const std::uint8_t* ar = a + std::int64_t(y) * s1Step;
    const std::uint8_t* br = b + std::int64_t(y) * s2Step;
    std::uint8_t* dr = d + std::int64_t(y) * dstStep;
    for (std::int32_t x = 0; x < roi.width; ++x) {
      const float vb = load<float>(br + 4 * x);
      store<float>(dr + 4 * x, accUpdate<kAddWeighted, float, false, true>(vb, load<float>(ar + 4 * x), 0.0f, alpha));
    }
  }
  return StatusOk;
}

}  // namespace ovk::vision::stats

#endif
