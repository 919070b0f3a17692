// Exported adaptive thresholds of 8u images: the size queries, the Gaussian
// record and the operations, which settle the trivial cases (|delta| beyond
// the pixel range, a 1 x 1 mask) with a fill and hand the rest to the engine.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "image/point/adaptive.h"
#include "ovki.h"
#include "signal/scalar/scalar.h"

// The Gaussian record, 8-byte aligned inside the caller's block (byte 0 of
// the block holds the offset); it points at its own weights, so it must not
// move after Init.
struct ThresholdAdaptiveSpec {
  // Written by gaussInit and compared by gauss, so a block that was not initialised is refused.
  std::uint32_t specId;
  // The Gaussian operations take no mask argument; maskSize here is what they use.
  std::int32_t dataType, channels, maskSize;
  float sigma;
  // Fills bytes 20 to 23 so that the pointer starts at offset 24.
  std::uint8_t unused[4];
  const float* weights;  // this record + 32
};
// The weights are stored right behind the record, at sizeof, so its size is part of the block
// layout and of the reported spec size. The figures assume 8-byte pointers.
static_assert(offsetof(ThresholdAdaptiveSpec, sigma) == 16 && offsetof(ThresholdAdaptiveSpec, weights) == 24 &&
              sizeof(ThresholdAdaptiveSpec) == 32);

namespace ovk::image::point {
namespace {

constexpr std::uint32_t kAdaptiveId = 0x4B61738E;

inline std::int32_t align32(std::int64_t v) { return static_cast<std::int32_t>((v + 31) & ~std::int64_t(31)); }
inline std::int32_t align64(std::int64_t v) { return static_cast<std::int32_t>((v + 63) & ~std::int64_t(63)); }

// The mask must be square, odd and at least 1; a 1 x 1 mask passes and is settled in run.
inline bool badMask(ImageSize m) { return m.width != m.height || m.width < 1 || m.width % 2 == 0; }

// The unsigned cast turns negative values into large ones, so one comparison refuses both ends.
// 0xF0 needs no kind; 0x11 (top in memory, replicate) passes, while 0x13 (mirror) is refused.
inline bool badBorder(BorderType b) {
  const auto u = static_cast<std::uint32_t>(b);
  return u >= 256 || (u != BorderInMemAll && (u & 0xF) != BorderReplicate && (u & 0xF) != BorderConstant);
}

StatusCode boxSize(ImageSize roi, ImageSize mask, int type, int ch, int* size) {
  if (!size) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (badMask(mask)) return StatusBadMaskSize;
  if (type != Type8u) return StatusBadDataType;
  if (ch != 1) return StatusBadChannelNumber;
  const std::int64_t w = roi.width, h = roi.height, m = mask.width, r = (m - 1) / 2;
  // Picks the same layout the engine will pick, by the same test, rather than the larger of both.
  // For a 100 x 50 region and m = 5 the tiled layout takes 640 + 448 + 256 = 1344 bytes, and 3200
  // bytes of kernel scratch bring the result to 4544.
  const std::int32_t a = m > w || m > h ? align32((w + m - 1) * (h + m - 1))
                                        : align32(3 * r * ((w > h ? w : h) + 2 * r)) + align64(2 * w * r) +
                                              align64(2 * h * r);
  const std::int32_t c = align32(m * (align32(w + m - 1) + 8) + (m + 1) * align32(4 * w));
  *size = a + c;
  return StatusOk;
}

// Byte 0 of the block is the distance to the record, so this works only after gaussInit has
// written it.
ThresholdAdaptiveSpec* recordAt(void* block) {
  auto* b = static_cast<std::uint8_t*>(block);
  return reinterpret_cast<ThresholdAdaptiveSpec*>(b + b[0]);
}

StatusCode gaussInit(ImageSize roi, ImageSize mask, int type, int ch, float sigma, ThresholdAdaptiveSpec* block) {
  if (!block) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (badMask(mask)) return StatusBadMaskSize;
  if (type != Type8u) return StatusBadDataType;
  if (ch != 1) return StatusBadChannelNumber;
  auto* b = reinterpret_cast<std::uint8_t*>(block);
  // The distance is 1 to 8 and never 0, so the record cannot overlap the byte that holds it. An
  // address with remainder 3 gives 5; an aligned one gives 8.
  b[0] = static_cast<std::uint8_t>(8 - reinterpret_cast<std::uintptr_t>(b) % 8);
  ThresholdAdaptiveSpec* rec = recordAt(b);
  const int m = mask.width, r = (m - 1) / 2;
  // A sigma of zero or less asks for a default that grows with the mask: m = 5 gives 4 * 0.15 +
  // 0.5 = 1.1.
  if (sigma <= 0.0f) sigma = std::fma(static_cast<float>(m - 1), 0.15f, 0.5f);
  float* w = reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(rec) + sizeof(ThresholdAdaptiveSpec));
  rec->specId = kAdaptiveId;
  rec->dataType = Type8u;
  rec->channels = 1;
  rec->maskSize = m;
  rec->sigma = sigma;
  rec->weights = w;
  const float k = 1.0f / (sigma * sigma);
  float s = 0.0f;
  for (int j = 0; j < m; ++j) {
    const float x = static_cast<float>(j - r);
    w[j] = ovksExpOneF(-0.5f * (x * x) * k);
    s += w[j];
  }
  // Scaling to a sum of 1 keeps the weighted mean within the pixel range, which the delta
  // shortcuts in run rely on. For m = 3 and sigma 0.8 the weights come to about 0.239, 0.522,
  // 0.239.
  const float inv = 1.0f / s;
  for (int j = 0; j < m; ++j) w[j] *= inv;
  return StatusOk;
}

// Fill, or the engine. weights null: box.
StatusCode run(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize roi, int m, float delta,
               std::uint8_t gt, std::uint8_t le, BorderType border, const std::uint8_t* value, const float* weights,
               std::uint8_t* buf, bool separate) {
  // A mean is at most 255, so a larger delta puts the threshold below 0 and every pixel is above
  // it. At exactly 255 the threshold can be 0, which a zero pixel does not exceed, so that case
  // goes to the engine.
  if (delta > 255.0f) return ovkiSet_8u_C1R(gt, dst, dstStep, roi);
  // Here the threshold is at least 255, which no 8-bit pixel exceeds.
  if (delta <= -255.0f) return ovkiSet_8u_C1R(le, dst, dstStep, roi);
  // The mean of a 1 x 1 mask is the pixel itself, and p > p - delta holds only for positive delta.
  // The engine must not see this case: r = 0 would give a radius class of -1.
  if (m == 1) return ovkiSet_8u_C1R(delta > 0.0f ? gt : le, dst, dstStep, roi);
  const int mode = (weights ? 2 : 0) + (separate ? 1 : 0);
  owniThresholdAdaptive(src, srcStep, dst, dstStep, roi, m, delta, gt, le, border, value, weights, buf, mode);
  return StatusOk;
}

StatusCode box(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize roi, ImageSize mask,
               float delta, std::uint8_t gt, std::uint8_t le, BorderType border, std::uint8_t value, std::uint8_t* buf,
               bool separate) {
  // buf is required even when run ends in a fill and does not touch it.
  if (!src || !dst || !buf) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (badMask(mask)) return StatusBadMaskSize;
  if (badBorder(border)) return StatusBadBorderType;
  // The border value is passed by address; it points at this call's own parameter, which outlives
  // the engine's work.
  return run(src, srcStep, dst, dstStep, roi, mask.width, delta, gt, le, border, &value, nullptr, buf, separate);
}

StatusCode gauss(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize roi, float delta,
                 std::uint8_t gt, std::uint8_t le, BorderType border, std::uint8_t value,
                 const ThresholdAdaptiveSpec* block, std::uint8_t* buf, bool separate) {
  if (!src || !dst || !block || !buf) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (badBorder(border)) return StatusBadBorderType;
  // The cast only lets recordAt serve both callers; the record is not modified here.
  const auto* rec = recordAt(const_cast<ThresholdAdaptiveSpec*>(block));
  if (rec->specId != kAdaptiveId || rec->dataType != Type8u || rec->channels != 1 || rec->maskSize % 2 == 0 ||
      !rec->weights)
    return StatusSpecMismatch;
  return run(src, srcStep, dst, dstStep, roi, rec->maskSize, delta, gt, le, border, &value, rec->weights, buf,
             separate);
}

}  // namespace
}  // namespace ovk::image::point

using namespace ovk::image::point;

extern "C" {

OVK_API StatusCode ovkiThresholdAdaptiveBoxGetBufferSize(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize) { return boxSize(roiSize, maskSize, dataType, numChannels, pBufferSize); }
// A failing query leaves *pSpecSize unwritten, since boxSize is checked first. The spec size is
// the 32-byte record, 4 bytes per weight and up to 8 bytes for alignment: 60 for m = 5.
OVK_API StatusCode ovkiThresholdAdaptiveGaussGetBufferSize(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pSpecSize, int* pBufferSize) {
  if (!pSpecSize) return StatusNullPointer;
  if (StatusCode st = boxSize(roiSize, maskSize, dataType, numChannels, pBufferSize)) return st;
  *pSpecSize = 4 * maskSize.width + 40;
  return StatusOk;
}
// pSpec is the caller's raw block of any alignment, not the record itself, and should be handed on
// unchanged to the Gaussian operations.
OVK_API StatusCode ovkiThresholdAdaptiveGaussInit(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, float sigma, ThresholdAdaptiveSpec* pSpec) { return gaussInit(roiSize, maskSize, dataType, numChannels, sigma, pSpec); }
OVK_API StatusCode ovkiThresholdAdaptiveBox_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, ImageSize maskSize, float delta, uint8_t valGT, uint8_t valLE, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) { return box(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, maskSize, delta, valGT, valLE, borderType, borderValue, pBuffer, false); }
OVK_API StatusCode ovkiThresholdAdaptiveBox_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, float delta, uint8_t valGT, uint8_t valLE, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  // With the same pointer and step the call is really in place, so it must not reach a kernel
  // chosen for a separate destination.
  if (pSrc == pDst && srcStep == dstStep) return ovkiThresholdAdaptiveBox_8u_C1IR(pDst, dstStep, roiSize, maskSize, delta, valGT, valLE, borderType, borderValue, pBuffer);
  return box(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, delta, valGT, valLE, borderType, borderValue, pBuffer, true);
}
OVK_API StatusCode ovkiThresholdAdaptiveGauss_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, float delta, uint8_t valGT, uint8_t valLE, BorderType borderType, uint8_t borderValue, const ThresholdAdaptiveSpec* pSpec, uint8_t* pBuffer) { return gauss(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, delta, valGT, valLE, borderType, borderValue, pSpec, pBuffer, false); }
OVK_API StatusCode ovkiThresholdAdaptiveGauss_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float delta, uint8_t valGT, uint8_t valLE, BorderType borderType, uint8_t borderValue, const ThresholdAdaptiveSpec* pSpec, uint8_t* pBuffer) {
  // Same redirection as for the box; pSpec goes along unchanged, since the record does not depend
  // on whether the call is in place.
  if (pSrc == pDst && srcStep == dstStep) return ovkiThresholdAdaptiveGauss_8u_C1IR(pDst, dstStep, roiSize, delta, valGT, valLE, borderType, borderValue, pSpec, pBuffer);
  return gauss(pSrc, srcStep, pDst, dstStep, roiSize, delta, valGT, valLE, borderType, borderValue, pSpec, pBuffer, true);
}

}  // extern "C"
