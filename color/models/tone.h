// Tone maps of one-channel float images onto bytes: the linear map scales
// the region's maximum to 255, the mean map twice the region's mean. One
// statistic pass, then one conversion pass; a statistic that leaves nothing
// to scale clears the destination, a negative one leaves it alone.
#ifndef OVK_COLOR_MODELS_TONE_H
#define OVK_COLOR_MODELS_TONE_H

#include <cstdint>

#include <hwy/highway.h>

#include "color/models/frame.h"
#include "ovki.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::models::tone {

namespace hn = hwy::HWY_NAMESPACE;

constexpr float kMinNormal = 1.17549435e-38f;

// One row: v = (x a) b (a = 1 for the mean map), truncated; NaN and values
// below 0 give 0, values of 255 or more give 255. A destination row that
// overlaps its source row converts one sample at a time in order.
template <bool kLinear>
void toneRow(const float* s, std::uint8_t* d, int w, float a, float b) {
  const auto* sb = reinterpret_cast<const std::uint8_t*>(s);
  const bool overlap = !(d + w <= sb || sb + 4 * std::int64_t(w) <= d);
  int i = 0;
  if (!overlap) {
    const hn::CappedTag<float, 8> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::Rebind<std::uint8_t, decltype(df)> d8;
    const int n = static_cast<int>(hn::Lanes(df));
    const auto va = hn::Set(df, a), vb = hn::Set(df, b), zero = hn::Zero(df), top = hn::Set(df, 255.0f);
    for (; i + n <= w; i += n) {
      auto v = hn::LoadU(df, s + i);
      v = kLinear ? hn::Mul(hn::Mul(v, va), vb) : hn::Mul(v, vb);
      v = hn::IfThenElseZero(hn::Gt(v, zero), hn::Min(v, top));
      hn::StoreU(hn::DemoteTo(d8, hn::ConvertTo(di, v)), d8, d + i);
    }
  }
  for (; i < w; ++i) {
    const float x = ovk::load<float>(s + i);
    const float v = kLinear ? (x * a) * b : x * b;
    d[i] = static_cast<std::uint8_t>(v > 0.0f ? truncate(v < 255.0f ? v : 255.0f) : 0);
  }
}

template <bool kLinear>
void toneRows(const float* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size, float a, float b) {
  for (std::int64_t y = 0; y < size.height; ++y) {
    // Rows at whole elements: the byte offset rounded down to a multiple of 4.
    const std::int64_t e = (y * srcStep) >> 2;
    toneRow<kLinear>(pSrc + e, pDst + y * dstStep, size.width, a, b);
  }
}

inline StatusCode toneLinear(const float* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  float m = 0.0f;
  ovkiMax_32f_C1R(pSrc, srcStep, size, &m);
  if (m < 0.0f) return StatusNothingToDo;
  if (!(m > kMinNormal)) return ovkiSet_8u_C1R(0, pDst, dstStep, size);
  toneRows<true>(pSrc, srcStep, pDst, dstStep, size, 255.0f, 1.0f / m);
  return StatusOk;
}

inline StatusCode toneMean(const float* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  double m = 0.0;
  ovkiMean_32f_C1R(pSrc, srcStep, size, &m, HintFast);
  const double t = 2.0 * m;
  if (t < 0.0) return StatusNothingToDo;
  if (!(t > double(kMinNormal))) return ovkiSet_8u_C1R(0, pDst, dstStep, size);
  toneRows<false>(pSrc, srcStep, pDst, dstStep, size, 1.0f, static_cast<float>(127.5 / m));
  return StatusOk;
}

}  // namespace ovk::color::models::tone

#endif  // OVK_COLOR_MODELS_TONE_H
