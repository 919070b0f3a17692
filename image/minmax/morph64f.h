// 3x3 erosion (minimum) and dilation (maximum) of 64f images without border
// handling: the source holds one readable pixel on every side of the region.
//
// Separable, with the destination as the only work area: the triple H(y) of
// each source frame row (y = -1 .. h) is formed once and combined into the
// up to three destination rows whose windows hold it. Every pairwise step
// is op(a, b) = a < b ? a : b (> for dilation), so a NaN operand or an equal
// pair (+0 with -0) gives b; the operand orders below fix the result where
// NaN or zeros of both signs meet:
// - vector form (h >= 2, w >= 3): H = op(c, op(l, r)); the last column of an
//   odd width op(c, op(r, l)); the bottom frame row from column
//   max(0, 4 floor(w / 4) - 4) on op(op(l, r), c). Rows: D(0) = H(-1),
//   D(0) = op(D(0), H(0)), D(1) = H(0); for each next row t the row below
//   is set to t and the two above become op(t, D); the last two rows take
//   op(D, H(h - 1)) and the last op(D, H(h)).
// - scalar form (all other sizes): H = op(op(l, c), r), and every update is
//   op(t, D), so a NaN candidate never replaces a stored value.
// Rows are addressed in whole elements: a step not a multiple of 8 acts as
// the next lower multiple.
#ifndef OVK_IMAGE_MINMAX_MORPH64F_H
#define OVK_IMAGE_MINMAX_MORPH64F_H

#include <hwy/highway.h>

#include <cstdint>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::morph64f {

namespace hn = hwy::HWY_NAMESPACE;

template <bool kMax>
inline double op(double a, double b) {
  return kMax ? (a > b ? a : b) : (a < b ? a : b);
}
template <bool kMax, class D, class V>
HWY_INLINE V opV(D, V a, V b) {
  return hn::IfThenElse(kMax ? hn::Gt(a, b) : hn::Lt(a, b), a, b);
}

enum Act { kSet, kDT, kTD };  // D = t, D = op(D, t), D = op(t, D)

// frame: S(-1)[-1]; stride: bytes between frame rows (a multiple of 8).
template <bool kMax, bool kVec>
void run(const std::uint8_t* frame, std::int64_t stride, std::uint8_t* dst, std::int64_t dstStep, int w, int h) {
  const hn::ScalableTag<double> d;
  const int L = static_cast<int>(hn::Lanes(d));
  constexpr int kChunk = 512;
  alignas(64) double t[kChunk];
  const int bottomFrom = 4 * (w / 4) - 4 > 0 ? 4 * (w / 4) - 4 : 0;
  auto srow = [&](int y) { return reinterpret_cast<const double*>(frame + (y + 1) * stride) + 1; };
  auto drow = [&](int y) { return reinterpret_cast<double*>(dst + y * dstStep); };
  auto tri = [&](const double* s, int y, int x) {
    const double l = region::ld(s, x - 1), c = region::ld(s, x), r = region::ld(s, x + 1);
    if constexpr (!kVec) return op<kMax>(op<kMax>(l, c), r);
    if (y == h && x >= bottomFrom) return op<kMax>(op<kMax>(l, r), c);
    if ((w & 1) && x == w - 1) return op<kMax>(c, op<kMax>(r, l));
    return op<kMax>(c, op<kMax>(l, r));
  };
  struct Step {
    int row;
    Act act;
  };
  for (int y = -1; y <= h; ++y) {
    Step s[3];
    int ns = 0;
    const Act upd = kVec ? kDT : kTD;
    if (y == -1) {
      s[ns++] = {0, kSet};
    } else if (h == 1) {
      s[ns++] = {0, kTD};
    } else if (y == 0) {
      s[ns++] = {0, upd};
      s[ns++] = {1, kSet};
    } else if (y < h - 1) {
      s[ns++] = {y - 1, kTD};
      s[ns++] = {y, kTD};
      s[ns++] = {y + 1, kSet};
    } else if (y == h - 1) {
      s[ns++] = {h - 2, upd};
      s[ns++] = {h - 1, upd};
    } else {
      s[ns++] = {h - 1, upd};
    }
    const double* src = srow(y);
    for (int x0 = 0; x0 < w; x0 += kChunk) {
      const int n = w - x0 < kChunk ? w - x0 : kChunk;
      // Columns whose triple takes another order, formed one by one.
      int vecEnd = n;
      if constexpr (kVec) {
        if (y == h && bottomFrom - x0 < vecEnd) vecEnd = bottomFrom - x0 > 0 ? bottomFrom - x0 : 0;
        if ((w & 1) && x0 + n == w && n - 1 < vecEnd) vecEnd = n - 1;
      }
      int i = 0;
      for (; i + L <= vecEnd; i += L) {
        const double* p = src + x0 + i;
        const auto l = hn::LoadU(d, p - 1), c = hn::LoadU(d, p), r = hn::LoadU(d, p + 1);
        const auto v = kVec ? opV<kMax>(d, c, opV<kMax>(d, l, r)) : opV<kMax>(d, opV<kMax>(d, l, c), r);
        hn::Store(v, d, t + i);
      }
      for (; i < n; ++i) t[i] = tri(src, y, x0 + i);
      for (int k = 0; k < ns; ++k) {
        double* o = drow(s[k].row) + x0;
        const Act a = s[k].act;
        int j = 0;
        for (; j + L <= n; j += L) {
          const auto tv = hn::Load(d, t + j);
          if (a == kSet) {
            hn::StoreU(tv, d, o + j);
          } else {
            const auto dv = hn::LoadU(d, o + j);
            hn::StoreU(a == kDT ? opV<kMax>(d, dv, tv) : opV<kMax>(d, tv, dv), d, o + j);
          }
        }
        for (; j < n; ++j) {
          const double tv = t[j];
          region::st(o, j, a == kSet ? tv : a == kDT ? op<kMax>(region::ld(o, j), tv) : op<kMax>(tv, region::ld(o, j)));
        }
      }
    }
  }
}

template <bool kMax>
StatusCode morph3x3(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roi) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const int w = roi.width, h = roi.height;
  if (w < 1 || h < 1) return StatusBadSize;
  if (srcStep < std::int64_t{8} * w + 16 || dstStep < std::int64_t{8} * w) return StatusStepBelowRow;
  const std::int64_t stride = std::int64_t{srcStep} / 8 * 8, dStride = std::int64_t{dstStep} / 8 * 8;
  const auto* frame = reinterpret_cast<const std::uint8_t*>(pSrc) - stride - 8;
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  if (h >= 2 && w >= 3)
    run<kMax, true>(frame, stride, dst, dStride, w, h);
  else
    run<kMax, false>(frame, stride, dst, dStride, w, h);
  return StatusOk;
}

}  // namespace ovk::image::morph64f

#endif  // OVK_IMAGE_MINMAX_MORPH64F_H
