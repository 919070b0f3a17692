// Sub-pixel copy: every destination pixel is the bilinear blend of the 2x2
// source neighbourhood at the fractional part of an offset; the caller
// points the source at the floor of the offset, so the region read is one
// column wider and one row taller than the destination.
//
// 8u and 8u16u outputs use 14-bit fixed-point weights corrected to an exact
// sum of 16384; the others use single-precision weights with lower limits
// on the fractions. Float results are formed as a paired sum per row, or
// in row pairs whose second row reuses the first row's bottom term scaled
// by (1 - b) / b; which form a region takes follows its width and height.
#ifndef OVK_VISION_MOTION_SUBPIX_H
#define OVK_VISION_MOTION_SUBPIX_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::motion {

namespace hn = hwy::HWY_NAMESPACE;

enum class SubpixKind { Q8u, Q16u, F32, F16u };

struct FloatWeights {
  float c00, c01, c10, c11, q;
};

inline FloatWeights floatWeights(float a, float b) {
  const float na = 1.0f - a, nb = 1.0f - b;
  return {na * nb, a * nb, na * b, a * b, nb / b};
}

inline float raiseTo(float f, float limit) { return f > limit ? f : limit; }

// Fractional part in [0, 1]; the fixed-point exports refold negative ones
// from the offset itself.
inline float fraction(float v, bool fixedPoint) {
  const float t = std::trunc(v);
  const float f = v - t;
  if (!(f < 0.0f)) return f;
  return fixedPoint ? (v + 1.0f) - t : f + 1.0f;
}

struct FixedWeights {
  std::int32_t w00, w01, w10, w11;
};

// A fraction in 14-bit fixed point, rounded, limited to 16 bits.
inline std::int32_t q14(float f) {
  const float v = std::trunc(std::fma(f, 16384.0f, 0.5f));
  return static_cast<std::int32_t>(v < 0.0f ? 0.0f : v > 65535.0f ? 65535.0f : v);
}

inline FixedWeights fixedWeights(float fx, float fy) {
  const std::int32_t wx = q14(fx), wy = q14(fy), a = 16384 - wx, b = 16384 - wy;
  FixedWeights w{(a * b + 16384) >> 14, (wx * b + 16384) >> 14, (a * wy + 16384) >> 14, (wx * wy + 16384) >> 14};
  const std::int32_t excess = w.w00 + w.w01 + w.w10 + w.w11 - 16384;
  if (excess > 0) {
    // The largest weight takes the excess; ties go to top left, bottom
    // left, top right, bottom right in that order.
    std::int32_t* order[] = {&w.w00, &w.w10, &w.w01, &w.w11};
    std::int32_t* big = order[0];
    for (std::int32_t* p : order)
      if (*p > *big) big = p;
    *big -= excess;
  }
  return w;
}

template <class T>
inline const T* srcRow(const T* p, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p) + y * step);
}
template <class T>
inline T* dstRow(T* p, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(p) + y * step);
}

template <class S, class D>
inline void storeFloat(D* out, float v) {
  if constexpr (std::is_same_v<D, float>) {
    ovk::store<D>(out, v);
  } else {
    ovk::store<D>(out, static_cast<D>(std::nearbyint(v)));
  }
}

// Runs f over a row of w >= lanes pixels in groups of lanes, the last group
// overlapping the one before, so that no access passes the row's end.
template <class F>
inline void overlappingGroups(std::int64_t w, std::int64_t lanes, F&& f) {
  for (std::int64_t x = 0;; x += lanes) {
    if (x > w - lanes) x = w - lanes;
    f(x);
    if (x == w - lanes) break;
  }
}

// Row order of the float blends: pairs from the top while two rows remain
// (when asked for), then single rows. pair gets source rows y, y + 1, y + 2
// and destination rows y, y + 1; row gets source rows y, y + 1 and
// destination row y.
template <class S, class D, class P, class R>
inline void walkBlendRows(const S* src, std::int64_t srcStep, D* dst, std::int64_t dstStep, std::int64_t h, bool pairs,
                          P&& pair, R&& row) {
  std::int64_t y = 0;
  if (pairs)
    for (; y + 1 < h; y += 2)
      pair(srcRow(src, srcStep, y), srcRow(src, srcStep, y + 1), srcRow(src, srcStep, y + 2), dstRow(dst, dstStep, y),
           dstRow(dst, dstStep, y + 1));
  for (; y < h; ++y) row(srcRow(src, srcStep, y), srcRow(src, srcStep, y + 1), dstRow(dst, dstStep, y));
}

// Eight source pixels converted exactly to float.
template <class S>
inline hn::Vec256<float> loadFloats(const S* p) {
  const hn::Full256<float> df;
  const hn::Full256<std::int32_t> d32;
  if constexpr (std::is_same_v<S, float>) {
    return hn::LoadU(df, p);
  } else if constexpr (std::is_same_v<S, std::uint16_t>) {
    return hn::ConvertTo(df, hn::PromoteTo(d32, hn::LoadU(hn::Full128<std::uint16_t>(), p)));
  } else {
    return hn::ConvertTo(df, hn::PromoteTo(d32, hn::LoadU(hn::Full64<std::uint8_t>(), p)));
  }
}

// Float blends of rows into float rows, eight pixels a step, with the same
// roundings as the scalar forms; fused selects the chain of fused
// multiply-adds in place of the paired sum (rows alone, no pairs).
template <class S>
void blendFloatVec(const S* src, std::int64_t srcStep, float* dst, std::int64_t dstStep, std::int64_t w,
                   std::int64_t h, const FloatWeights& c, bool pairs, bool fused) {
  const hn::Full256<float> df;
  const auto c00 = hn::Set(df, c.c00), c01 = hn::Set(df, c.c01), c10 = hn::Set(df, c.c10), c11 = hn::Set(df, c.c11),
             q = hn::Set(df, c.q);
  auto top = [&](const S* r) { return hn::Add(hn::Mul(c00, loadFloats(r)), hn::Mul(c01, loadFloats(r + 1))); };
  auto bottom = [&](const S* r) { return hn::Add(hn::Mul(c10, loadFloats(r)), hn::Mul(c11, loadFloats(r + 1))); };
  walkBlendRows(
      src, srcStep, dst, dstStep, h, pairs,
      [&](const S* r0, const S* r1, const S* r2, float* d0, float* d1) {
        overlappingGroups(w, 8, [&](std::int64_t x) {
          const auto t = bottom(r1 + x);
          hn::StoreU(hn::Add(top(r0 + x), t), df, d0 + x);
          hn::StoreU(hn::Add(hn::Mul(q, t), bottom(r2 + x)), df, d1 + x);
        });
      },
      [&](const S* r0, const S* r1, float* d) {
        if (fused) {
          overlappingGroups(w, 8, [&](std::int64_t x) {
            auto v = hn::MulAdd(c01, loadFloats(r0 + x + 1), hn::Mul(c00, loadFloats(r0 + x)));
            v = hn::MulAdd(c11, loadFloats(r1 + x + 1), hn::MulAdd(c10, loadFloats(r1 + x), v));
            hn::StoreU(v, df, d + x);
          });
        } else {
          overlappingGroups(w, 8,
                            [&](std::int64_t x) { hn::StoreU(hn::Add(top(r0 + x), bottom(r1 + x)), df, d + x); });
        }
      });
}

// Float blends of rows; pairs selects the row-pair form.
template <class S, class D>
void blendFloat(const S* src, std::int64_t srcStep, D* dst, std::int64_t dstStep, std::int64_t w, std::int64_t h,
                const FloatWeights& c, bool pairs) {
  if constexpr (std::is_same_v<D, float>) {
    if (w >= 8) {
      blendFloatVec(src, srcStep, dst, dstStep, w, h, c, pairs, false);
      return;
    }
  }
  auto top = [&](const S* r, std::int64_t x) {
    return c.c00 * static_cast<float>(ovk::load<S>(r + x)) + c.c01 * static_cast<float>(ovk::load<S>(r + x + 1));
  };
  auto bottom = [&](const S* r, std::int64_t x) {
    return c.c10 * static_cast<float>(ovk::load<S>(r + x)) + c.c11 * static_cast<float>(ovk::load<S>(r + x + 1));
  };
  walkBlendRows(
      src, srcStep, dst, dstStep, h, pairs,
      [&](const S* r0, const S* r1, const S* r2, D* d0, D* d1) {
        for (std::int64_t x = 0; x < w; ++x) {
          const float t = bottom(r1, x);
          storeFloat<S>(d0 + x, top(r0, x) + t);
          storeFloat<S>(d1 + x, c.q * t + bottom(r2, x));
        }
      },
      [&](const S* r0, const S* r1, D* d) {
        for (std::int64_t x = 0; x < w; ++x) storeFloat<S>(d + x, top(r0, x) + bottom(r1, x));
      });
}

// Eight fixed-point blends of one row pair; the sums are at most 255 * 2^14
// and the shift is one that keeps the result within D.
template <class D, class V>
inline void blendFixed8(const std::uint8_t* r0, const std::uint8_t* r1, D* d, V w00, V w01, V w10, V w11, V round,
                        int shift) {
  const hn::Full256<std::int32_t> d32;
  const hn::Full64<std::uint8_t> d8;
  auto s = hn::Mul(w00, hn::PromoteTo(d32, hn::LoadU(d8, r0)));
  s = hn::Add(s, hn::Mul(w01, hn::PromoteTo(d32, hn::LoadU(d8, r0 + 1))));
  s = hn::Add(s, hn::Mul(w10, hn::PromoteTo(d32, hn::LoadU(d8, r1))));
  s = hn::Add(s, hn::Mul(w11, hn::PromoteTo(d32, hn::LoadU(d8, r1 + 1))));
  s = hn::ShiftRightSame(hn::Add(s, round), shift);
  if constexpr (std::is_same_v<D, std::uint8_t>) {
    hn::StoreU(hn::DemoteTo(hn::Full64<std::uint8_t>(), s), hn::Full64<std::uint8_t>(), d);
  } else {
    hn::StoreU(hn::DemoteTo(hn::Full128<std::uint16_t>(), s), hn::Full128<std::uint16_t>(), d);
  }
}

// Fixed-point blend with rounding addend and shift. Rows of at least eight
// pixels go eight at a time, the last group overlapping the one before so
// that no read passes the row's last source column.
template <class D>
void blendFixed(const std::uint8_t* src, std::int64_t srcStep, D* dst, std::int64_t dstStep, std::int64_t w,
                std::int64_t h, const FixedWeights& c, std::int32_t shift) {
  const std::int32_t round = static_cast<std::int32_t>(1u << ((shift - 1) & 31));
  if (w >= 8 && shift >= 6 && shift <= 31) {
    const hn::Full256<std::int32_t> d32;
    const auto w00 = hn::Set(d32, c.w00), w01 = hn::Set(d32, c.w01), w10 = hn::Set(d32, c.w10),
               w11 = hn::Set(d32, c.w11), r = hn::Set(d32, round);
    for (std::int64_t y = 0; y < h; ++y) {
      const std::uint8_t* r0 = srcRow(src, srcStep, y);
      const std::uint8_t* r1 = srcRow(src, srcStep, y + 1);
      D* d = dstRow(dst, dstStep, y);
      overlappingGroups(w, 8, [&](std::int64_t x) { blendFixed8(r0 + x, r1 + x, d + x, w00, w01, w10, w11, r, shift); });
    }
    return;
  }
  for (std::int64_t y = 0; y < h; ++y) {
    const std::uint8_t* r0 = srcRow(src, srcStep, y);
    const std::uint8_t* r1 = srcRow(src, srcStep, y + 1);
    D* d = dstRow(dst, dstStep, y);
    for (std::int64_t x = 0; x < w; ++x) {
      const std::int32_t s = c.w00 * r0[x] + c.w01 * r0[x + 1] + c.w10 * r1[x] + c.w11 * r1[x + 1];
      ovk::store<D>(d + x, static_cast<D>(static_cast<std::int32_t>(static_cast<std::uint32_t>(s) +
                                                                    static_cast<std::uint32_t>(round)) >>
                                          (shift & 31)));
    }
  }
}

template <class S, class D>
StatusCode copySubpix(const S* src, int srcStep, D* dst, int dstStep, ImageSize roi, float dx, float dy,
                      int scaleFactor = 0) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (roi.height < 1 || roi.width < 1) return StatusBadSize;
  const std::int64_t w = roi.width, h = roi.height;
  if (srcStep < w * static_cast<std::int64_t>(sizeof(S)) || dstStep < w * static_cast<std::int64_t>(sizeof(D)))
    return StatusBadStep;
  if (srcStep % static_cast<int>(sizeof(S)) != 0 || dstStep % static_cast<int>(sizeof(D)) != 0)
    return StatusStepNotElementMultiple;
  constexpr bool kFixed = std::is_same_v<S, std::uint8_t> && !std::is_same_v<D, float>;
  const float fx = fraction(dx, kFixed), fy = fraction(dy, kFixed);
  if constexpr (kFixed) {
    const FixedWeights c = fixedWeights(fx, fy);
    blendFixed<D>(src, srcStep, dst, dstStep, w, h, c, std::is_same_v<D, std::uint8_t> ? 14 : 14 + scaleFactor);
  } else if constexpr (std::is_same_v<S, std::uint16_t> && std::is_same_v<D, std::uint16_t>) {
    blendFloat(src, srcStep, dst, dstStep, w, h, floatWeights(fx, fy), false);
  } else {
    const float limitB = std::is_same_v<S, float> ? 1.0e-6f : 1.0e-9f;
    const FloatWeights c = floatWeights(raiseTo(fx, 1.0e-6f), raiseTo(fy, limitB));
    bool pairs;
    if constexpr (std::is_same_v<S, float>) {
      pairs = w <= 64 && h <= 64;
    } else if constexpr (std::is_same_v<S, std::uint8_t>) {
      pairs = w > 128 || h >= 4;
    } else {
      pairs = w <= 128 && h >= 4;
    }
    blendFloat(src, srcStep, dst, dstStep, w, h, c, pairs);
  }
  return StatusOk;
}

}  // namespace ovk::vision::motion

#endif  // OVK_VISION_MOTION_SUBPIX_H
