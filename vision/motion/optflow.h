// Pyramidal Lucas-Kanade tracking.
//
// Each point is searched from a top level of two pyramids down to level 0.
// Levels smaller than the state's region in both directions (the upper
// ones) get whole-level gradient images once per level, and the gradient
// windows are resampled from them; larger levels are handled point by
// point, the gradients taken from the first-image window by a small Scharr
// kernel. On a level, a first-image window P around the point, a second-
// image window Q around the estimate and the gradient windows give a 2x2
// system whose solution is the step; it is applied until it falls below the
// threshold, reverses the previous one or the iteration limit is reached.
//
// 8u windows and gradients are 16-bit fixed point with seven fraction bits;
// 16u and 32f work in single precision with double sums.
//
// The state record sits at the caller's pointer at any alignment: it is
// copied in and out. Its work area starts at the next multiple of 16 bytes.
#ifndef OVK_VISION_MOTION_OPTFLOW_H
#define OVK_VISION_MOTION_OPTFLOW_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovkcv.h"
#include "ovki.h"
#include "vision/motion/intersect.h"
#include "vision/motion/sampler.h"
#include "vision/motion/subpix.h"

// Tracks points between two image pyramids, with settings and scratch memory in one block owned by
// the caller. opticalFlowGetSize sizes the block, opticalFlowInit writes the record at its start,
// and opticalFlowPyrLK reads the record back and places an LkTracker on the memory behind it. The
// tracker's buffers are reused for each point, so a state can serve only one call at a time.
// Between levels, pStatus carries which points go on, and pNext or a local estimate carries where
// they are; a point that finishes level 0 ends with status 0.
struct OpticalFlowPyrLKState {
  std::int32_t width, height, type, hint, window;
  std::uint8_t* work;
};

namespace ovk::vision::motion {

using FlowHeader = OpticalFlowPyrLKState;
// The record is copied as raw bytes and the work area starts behind it, so its layout is pinned:
// five 32-bit fields, four bytes of padding, then an 8-byte pointer.
static_assert(offsetof(FlowHeader, window) == 16 && offsetof(FlowHeader, work) == 24 && sizeof(FlowHeader) == 32);

// Moves up by 0 to 15 bytes: an address ending in 3 moves by 13, an aligned one by 0 thanks to the
// outer mask. opticalFlowGetSize reserves these 15 bytes.
inline std::uint8_t* alignUp16(std::uint8_t* p) {
  return p + ((16 - (reinterpret_cast<std::uintptr_t>(p) & 15)) & 15);
}
inline std::int64_t roundUp16(std::int64_t n) { return (n + 15) & ~std::int64_t{15}; }

// Window rows are read a whole vector at a time and the lanes past the
// row's end masked off; each window buffer is padded for the reads past
// its last row.
constexpr std::int64_t kWindowPad = 64;

template <class T>
struct FlowTraits {
  static constexpr bool kFixed = std::is_same_v<T, std::uint8_t>;
  // Window and gradient element; the 8u windows come out of the sampler as
  // unsigned 16-bit values of at most 32640 and are read as signed.
  using Win = std::conditional_t<kFixed, std::int16_t, float>;
  using WinOut = std::conditional_t<kFixed, std::uint16_t, float>;
  // 16u needs a third image because levelGradients first converts the level to float and filters
  // that copy; the other two images hold the x- and y-gradients.
  static constexpr int kImages = std::is_same_v<T, std::uint16_t> ? 3 : 2;
  static constexpr int kImageElem = kFixed ? 2 : 4;
  static constexpr DataTypeCode kType = kFixed ? Type8u : std::is_same_v<T, std::uint16_t> ? Type16u : Type32f;
};

// Scharr work-buffer size for a region (W+5) x (H+5).
inline StatusCode scharrBuffer(std::int32_t w, std::int32_t h, bool fixedPoint, int* size) {
  const ImageSize r{w + 5, h + 5};
  const DataTypeCode s = fixedPoint ? Type8u : Type32f, d = fixedPoint ? Type16s : Type32f;
  // levelGradients runs the two filters one after the other on the same scratch memory, so the
  // larger of the two needs is enough.
  int a = 0, b = 0;
  StatusCode st = ovkiFilterScharrHorizMaskBorderGetBufferSize(r, Mask3x3, s, d, 1, &a);
  if (st != StatusOk) return st;
  st = ovkiFilterScharrVertMaskBorderGetBufferSize(r, Mask3x3, s, d, 1, &b);
  if (st != StatusOk) return st;
  *size = a > b ? a : b;
  return StatusOk;
}

// Bytes of the work area for window n and whole-level images of w x h.
inline std::int64_t flowWorkBytes(std::int64_t n, std::int64_t w, std::int64_t h, bool fixedPoint, int images,
                                  std::int64_t scharr) {
  // Must match the layout made by the LkTracker constructor: four padded windows, two float planes
  // for windowGradients, the level images, then the Scharr scratch. For 8u and n 10, side is 12, a
  // window takes 288 + 64 bytes and a float plane 576, so windows and planes come to 2560 bytes.
  const std::int64_t e = fixedPoint ? 2 : 4, side = n + 2;
  std::int64_t bytes = 4 * (roundUp16(side * side * e) + kWindowPad);
  bytes += 2 * roundUp16(side * side * 4);
  bytes += images * roundUp16((w + 5) * (h + 5) * e);
  return bytes + scharr;
}

inline StatusCode opticalFlowGetSize(int n, ImageSize roi, int dataType, int* pSize) {
  if (n < 1 || roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (dataType != Type8u && dataType != Type16u && dataType != Type32f) return StatusBadDataType;
  if (pSize == nullptr) return StatusNullPointer;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Keeps the w + 5 and h + 5 in scharrBuffer from overflowing an int.
  if (roi.width > kMax - 5 || roi.height > kMax - 5) return StatusSizeBeyondIntRange;
  const bool fixedPoint = dataType == Type8u;
  int b = 0;
  const StatusCode st = scharrBuffer(roi.width, roi.height, fixedPoint, &b);
  if (st != StatusOk) return StatusSizeBeyondIntRange;
  const std::int64_t a = (static_cast<std::int64_t>(roi.width) + 5) * (static_cast<std::int64_t>(roi.height) + 5);
  const std::int64_t n3 = (static_cast<std::int64_t>(n) + 3) * (static_cast<std::int64_t>(n) + 3);
  // For 8u, n 10 and a 100 x 100 region this gives 50982 + 2b, while the layout sum below gives
  // 46735 + b, so the formula stands.
  std::int64_t size = dataType == Type8u    ? 4 * a + 40 * n3 + 2 * std::int64_t{b} + 122
                      : dataType == Type16u ? 12 * a + 48 * n3 + 4 * std::int64_t{b} + 116
                                            : 8 * a + 48 * n3 + 4 * std::int64_t{b} + 116;
  // The work area's own layout, with the header and the alignment slack,
  // can exceed the formula for tiny windows and regions.
  const std::int64_t need = static_cast<std::int64_t>(sizeof(FlowHeader)) + 15 +
                            flowWorkBytes(n, roi.width, roi.height, fixedPoint, dataType == Type16u ? 3 : 2, b);
  if (need > size) size = need;
  if (size > kMax) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

template <class T>
StatusCode opticalFlowInit(OpticalFlowPyrLKState** ppState, ImageSize roi, int n, AlgorithmHint hint,
                           std::uint8_t* pMem) {
  if (n < 1 || roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (ppState == nullptr || pMem == nullptr) return StatusNullPointer;
  // The work area is aligned from the end of the record, not from pMem, because pMem itself may
  // have any alignment. The state lives inside the caller's memory, which must therefore outlast
  // it.
  FlowHeader head{roi.width, roi.height, FlowTraits<T>::kType, hint, n, alignUp16(pMem + sizeof(FlowHeader))};
  std::memcpy(pMem, &head, sizeof head);
  *ppState = reinterpret_cast<OpticalFlowPyrLKState*>(pMem);
  return StatusOk;
}

// Rounds to nearest (ties to even in the default mode) and saturates.
inline std::int16_t saturate16(float v) {
  // Rounding comes before the limits, so 32767.6 becomes 32768 and is then held at 32767. Limiting
  // before the cast matters, since converting a float outside the int16 range is undefined.
  const float r = std::nearbyint(v);
  return static_cast<std::int16_t>(r < -32768.0f ? -32768.0f : r > 32767.0f ? 32767.0f : r);
}

// Gradient kernel over a block of rows x cols window pixels (strides in
// elements): writes (rows - 2) x (cols - 2) x- and y-gradients. The first
// pass forms central differences and 3-10-3 smoothing along each row in a
// and b, the second smooths the differences down the columns and
// differentiates the smoothed rows.
template <class W>
void windowGradients(const W* src, std::int64_t stride, std::int64_t rows, std::int64_t cols, W* gx, W* gy,
                     std::int64_t gstride, float* a, float* b) {
  // A gradient needs a neighbour on each side, so smaller blocks yield none and gx and gy stay
  // untouched. level relies on this when its step window is empty.
  if (rows < 3 || cols < 3) return;
  // 3/32 and 10/32: the three weights sum to 1/2, which cancels the two-pixel span of the central
  // difference. A ramp rising by 1 per pixel gives differences of 2 and a gradient of exactly 1.
  constexpr float k3 = 0.09375f, k10 = 0.3125f;
  const std::int64_t cw = cols - 2;
  for (std::int64_t r = 0; r < rows; ++r) {
    const W* s = src + r * stride;
    float* ar = a + r * cw;
    float* br = b + r * cw;
    for (std::int64_t x = 0; x < cw; ++x) {
      const float s0 = static_cast<float>(s[x]), s1 = static_cast<float>(s[x + 1]), s2 = static_cast<float>(s[x + 2]);
      ar[x] = s2 - s0;
      br[x] = k3 * s0 + k10 * s1 + k3 * s2;
    }
  }
  // Output row r - 1 belongs to block row r, so the gradients start one row and one column inside
  // the block. The first pass must have finished row r + 1 before this reads it.
  for (std::int64_t r = 1; r + 1 < rows; ++r) {
    const float *a0 = a + (r - 1) * cw, *a1 = a0 + cw, *a2 = a1 + cw;
    const float *b0 = b + (r - 1) * cw, *b2 = b0 + 2 * cw;
    W* dx = gx + (r - 1) * gstride;
    W* dy = gy + (r - 1) * gstride;
    for (std::int64_t x = 0; x < cw; ++x) {
      const float vx = k3 * a0[x] + k10 * a1[x] + k3 * a2[x];
      const float vy = b2[x] - b0[x];
      if constexpr (std::is_same_v<W, float>) {
        dx[x] = vx;
        dy[x] = vy;
      } else {
        dx[x] = saturate16(vx);
        dy[x] = saturate16(vy);
      }
    }
  }
}

// Bilinear resampling of a 16-bit gradient block (strides in elements) as
// the paired sum, rounded and saturated.
inline void resample16(const std::int16_t* src, std::int64_t stride, std::int16_t* dst, std::int64_t dstride,
                       std::int64_t w, std::int64_t h, float fx, float fy) {
  const float nx = 1.0f - fx, ny = 1.0f - fy;
  // The four weights sum to 1. With fx 0.25 and fy 0.5 they are 0.375, 0.125, 0.375 and 0.125.
  // Each output reads one column and one row beyond its own position.
  const float w00 = nx * ny, w01 = fx * ny, w10 = nx * fy, w11 = fx * fy;
  // Groups of eight need a row of at least eight pixels; narrower blocks take the scalar loop
  // below, which adds the products in the same paired order and rounds and saturates the same way.
  if (w >= 8) {
    const hn::Full256<float> df;
    const hn::Full256<std::int32_t> d32;
    const hn::Full128<std::int16_t> d16;
    const auto v00 = hn::Set(df, w00), v01 = hn::Set(df, w01), v10 = hn::Set(df, w10), v11 = hn::Set(df, w11);
    auto load = [&](const std::int16_t* p) { return hn::ConvertTo(df, hn::PromoteTo(d32, hn::LoadU(d16, p))); };
    for (std::int64_t y = 0; y < h; ++y) {
      const std::int16_t* s0 = src + y * stride;
      const std::int16_t* s1 = s0 + stride;
      std::int16_t* d = dst + y * dstride;
      overlappingGroups(w, 8, [&](std::int64_t x) {
        const auto v = hn::Add(hn::Add(hn::Mul(v00, load(s0 + x)), hn::Mul(v01, load(s0 + x + 1))),
                               hn::Add(hn::Mul(v10, load(s1 + x)), hn::Mul(v11, load(s1 + x + 1))));
        // NearestInt rounds ties to even in the default mode and DemoteTo saturates, which matches
        // saturate16 in the scalar path.
        hn::StoreU(hn::DemoteTo(d16, hn::NearestInt(v)), d16, d + x);
      });
    }
    return;
  }
  for (std::int64_t y = 0; y < h; ++y) {
    const std::int16_t* s0 = src + y * stride;
    const std::int16_t* s1 = s0 + stride;
    std::int16_t* d = dst + y * dstride;
    for (std::int64_t x = 0; x < w; ++x) {
      const float v = (w00 * static_cast<float>(s0[x]) + w01 * static_cast<float>(s0[x + 1])) +
                      (w10 * static_cast<float>(s1[x]) + w11 * static_cast<float>(s1[x + 1]));
      d[x] = saturate16(v);
    }
  }
}

// Inclusive bounds in interior coordinates, where (0, 0) is the first of the n x n window pixels.
// x1 < x0 or y1 < y0 means empty. level compares two of these to see whether the gradient matrix
// can be kept.
struct StepWindow {
  std::int32_t x0, x1, y0, y1;
  bool operator==(const StepWindow& o) const { return x0 == o.x0 && x1 == o.x1 && y0 == o.y0 && y1 == o.y1; }
};

// The symmetric 2x2 matrix of gradient products summed over a step window; the mixed term is
// stored once.
struct Moments {
  double gxx, gxy, gyy;
};

// Gradient matrix over a step window (interior coordinates, stride s).
template <class W>
Moments gradientMoments(const W* gx, const W* gy, std::int64_t s, const StepWindow& r) {
  Moments m{0.0, 0.0, 0.0};
  if constexpr (std::is_same_v<W, float>) {
    const hn::Full256<float> df;
    const hn::Full128<float> dh;
    const hn::Full256<double> dd;
    auto xx = hn::Zero(dd), xy = hn::Zero(dd), yy = hn::Zero(dd);
    auto add = [&](decltype(xx)& acc, hn::Vec256<float> v) {
      acc = hn::Add(acc, hn::PromoteTo(dd, hn::LowerHalf(dh, v)));
      acc = hn::Add(acc, hn::PromoteTo(dd, hn::UpperHalf(dh, v)));
    };
    for (std::int64_t y = r.y0; y <= r.y1; ++y) {
      for (std::int64_t x = r.x0; x <= r.x1; x += 8) {
        // Drops the lanes past x1. For ten columns the first step keeps all eight lanes and the
        // second keeps two.
        const auto keep = hn::FirstN(df, static_cast<std::size_t>(r.x1 - x + 1));
        const auto a = hn::IfThenElseZero(keep, hn::LoadU(df, gx + y * s + x));
        const auto b = hn::IfThenElseZero(keep, hn::LoadU(df, gy + y * s + x));
        // Products are formed in single precision and widened only for the sum, unlike in
        // mismatch, which widens before multiplying.
        add(xx, hn::Mul(a, a));
        add(xy, hn::Mul(a, b));
        add(yy, hn::Mul(b, b));
      }
    }
    m.gxx = hn::GetLane(hn::SumOfLanes(dd, xx));
    m.gxy = hn::GetLane(hn::SumOfLanes(dd, xy));
    m.gyy = hn::GetLane(hn::SumOfLanes(dd, yy));
  } else {
    // 32-bit row sums (squares unsigned), wrapping like the registers do.
    const hn::Full256<std::int16_t> d16;
    const hn::Full256<std::int32_t> d32;
    for (std::int64_t y = r.y0; y <= r.y1; ++y) {
      auto xx = hn::Zero(d32), xy = hn::Zero(d32), yy = hn::Zero(d32), unused = hn::Zero(d32);
      for (std::int64_t x = r.x0; x <= r.x1; x += 16) {
        const auto keep = hn::FirstN(d16, static_cast<std::size_t>(r.x1 - x + 1));
        const auto a = hn::IfThenElseZero(keep, hn::LoadU(d16, gx + y * s + x));
        const auto b = hn::IfThenElseZero(keep, hn::LoadU(d16, gy + y * s + x));
        xx = hn::ReorderWidenMulAccumulate(d32, a, a, xx, unused);
        xy = hn::ReorderWidenMulAccumulate(d32, a, b, xy, unused);
        yy = hn::ReorderWidenMulAccumulate(d32, b, b, yy, unused);
      }
      // Reading the square sums as unsigned doubles their range. The largest 8u gradient is 16320,
      // and sixteen such columns sum to 4261478400, still below 2^32. The mixed sum can be
      // negative and so stays signed.
      m.gxx += static_cast<double>(static_cast<std::uint32_t>(hn::GetLane(hn::SumOfLanes(d32, xx))));
      m.gxy += static_cast<double>(hn::GetLane(hn::SumOfLanes(d32, xy)));
      m.gyy += static_cast<double>(static_cast<std::uint32_t>(hn::GetLane(hn::SumOfLanes(d32, yy))));
    }
  }
  return m;
}

// Mismatch vector over a step window.
template <class W>
void mismatch(const W* p, const W* q, const W* gx, const W* gy, std::int64_t s, const StepWindow& r, double& bx,
              double& by) {
  if constexpr (std::is_same_v<W, float>) {
    const hn::Full256<float> df;
    const hn::Full128<float> dh;
    const hn::Full256<double> dd;
    auto ax = hn::Zero(dd), ay = hn::Zero(dd);
    for (std::int64_t y = r.y0; y <= r.y1; ++y) {
      const std::int64_t o = y * s;
      for (std::int64_t x = r.x0; x <= r.x1; x += 8) {
        const auto keep = hn::FirstN(df, static_cast<std::size_t>(r.x1 - x + 1));
        const auto d = hn::IfThenElseZero(keep, hn::Sub(hn::LoadU(df, p + o + x), hn::LoadU(df, q + o + x)));
        // The gradients are masked as well as the difference, because a leftover lane holding NaN
        // or infinity would turn even a zero difference into NaN.
        const auto a = hn::IfThenElseZero(keep, hn::LoadU(df, gx + o + x));
        const auto b = hn::IfThenElseZero(keep, hn::LoadU(df, gy + o + x));
        const auto dl = hn::PromoteTo(dd, hn::LowerHalf(dh, d)), du = hn::PromoteTo(dd, hn::UpperHalf(dh, d));
        ax = hn::Add(ax, hn::Mul(dl, hn::PromoteTo(dd, hn::LowerHalf(dh, a))));
        ax = hn::Add(ax, hn::Mul(du, hn::PromoteTo(dd, hn::UpperHalf(dh, a))));
        ay = hn::Add(ay, hn::Mul(dl, hn::PromoteTo(dd, hn::LowerHalf(dh, b))));
        ay = hn::Add(ay, hn::Mul(du, hn::PromoteTo(dd, hn::UpperHalf(dh, b))));
      }
    }
    bx = hn::GetLane(hn::SumOfLanes(dd, ax));
    by = hn::GetLane(hn::SumOfLanes(dd, ay));
  } else {
    const hn::Full256<std::int16_t> d16;
    const hn::Full256<std::int32_t> d32;
    bx = 0.0;
    by = 0.0;
    for (std::int64_t y = r.y0; y <= r.y1; ++y) {
      const std::int64_t o = y * s;
      auto ax = hn::Zero(d32), ay = hn::Zero(d32), unused = hn::Zero(d32);
      for (std::int64_t x = r.x0; x <= r.x1; x += 16) {
        const auto keep = hn::FirstN(d16, static_cast<std::size_t>(r.x1 - x + 1));
        // Both windows hold values from 0 to 32640, so the difference fits 16 bits. Masking d
        // alone is enough here: an integer product with zero is zero whatever the gradient lane
        // holds.
        const auto d = hn::IfThenElseZero(keep, hn::Sub(hn::LoadU(d16, p + o + x), hn::LoadU(d16, q + o + x)));
        ax = hn::ReorderWidenMulAccumulate(d32, d, hn::LoadU(d16, gx + o + x), ax, unused);
        ay = hn::ReorderWidenMulAccumulate(d32, d, hn::LoadU(d16, gy + o + x), ay, unused);
      }
      bx += static_cast<double>(hn::GetLane(hn::SumOfLanes(d32, ax)));
      by += static_cast<double>(hn::GetLane(hn::SumOfLanes(d32, ay)));
    }
  }
}

// Root mean square of P - Q over the step window without its last row and
// column.
template <class W>
float windowError(const W* p, const W* q, std::int64_t s, const StepWindow& r) {
  // The missing + 1 leaves out the last row and column: bounds 0 to 9 give nine columns. A step
  // window of a single row or column therefore reports an error of 0.
  const std::int64_t rows = r.y1 - r.y0, cols = r.x1 - r.x0;
  if (rows <= 0 || cols <= 0) return 0.0f;
  double sum = 0.0;
  for (std::int64_t y = r.y0; y < r.y1; ++y) {
    const W* pp = p + y * s;
    const W* pq = q + y * s;
    if constexpr (std::is_same_v<W, float>) {
      for (std::int64_t x = r.x0; x < r.x1; ++x) {
        const double d = static_cast<double>(pp[x] - pq[x]);
        sum += d * d;
      }
    } else {
      // The integer path sums each row exactly in 64 bits and rounds only when adding it to the
      // double total.
      std::int64_t row = 0;
      for (std::int64_t x = r.x0; x < r.x1; ++x) {
        const std::int64_t d = pp[x] - pq[x];
        row += d * d;
      }
      sum += static_cast<double>(row);
    }
  }
  if (sum == 0.0) return 0.0f;
  const float e = static_cast<float>(std::sqrt(sum / static_cast<double>(rows * cols)));
  // 0.0078125 is 1/128 and removes the seven fraction bits of the 8u windows: a constant
  // difference of 256 is reported as 2 grey levels.
  return std::is_same_v<W, float> ? e : e * 0.0078125f;
}

// Multiplies in double and rounds to float once, so moving a point between levels costs a single
// rounding.
inline float scaled(float v, double k) { return static_cast<float>(static_cast<double>(v) * k); }

// Runs the search for one point on one level at a time. It owns no memory: the windows and images
// lie in the caller's work area, and each call to level overwrites the windows of the one before.
// For small levels, levelGradients must have run for the same level first.
template <class T>
class LkTracker {
 public:
  using Tr = FlowTraits<T>;
  using Win = typename Tr::Win;
  using WinOut = typename Tr::WinOut;

  // Lost means that the sampler refused the window or the gradient matrix was singular, Left that
  // no usable pixels remained, and CopyFailed that the first-image window could not be cut.
  enum class Outcome { Done, Lost, Left, CopyFailed };

  LkTracker(const PyramidRecord& a, const PyramidRecord& b, int n, int iterations, float threshold, std::uint8_t* work,
            std::int64_t imgW, std::int64_t imgH)
      : a_(a), b_(b), n_(n), side_(n + 2), k_(iterations), t2_(threshold * threshold) {
    // The offsets from here on must stay in step with flowWorkBytes, which sized the memory.
    const std::int64_t win = roundUp16(side_ * side_ * static_cast<std::int64_t>(sizeof(Win))) + kWindowPad;
    Win* bufs[4];
    for (int i = 0; i < 4; ++i) bufs[i] = reinterpret_cast<Win*>(work + i * win);
    // pBase_ covers the full side x side window with its one-pixel margin. The other three start
    // one row and one column in, so that index y * side + x means the same pixel in each of them
    // and in pBase_ + side + 1. For n 10 that offset is 13 elements.
    pBase_ = bufs[0];
    q_ = bufs[1] + side_ + 1;
    gx_ = bufs[2] + side_ + 1;
    gy_ = bufs[3] + side_ + 1;
    std::uint8_t* s = work + 4 * win;
    const std::int64_t scratch = roundUp16(side_ * side_ * 4);
    sa_ = reinterpret_cast<float*>(s);
    sb_ = reinterpret_cast<float*>(s + scratch);
    s += 2 * scratch;
    // One stride serves all whole-level images, taken from the widest such level. The caller
    // passes sizes below the state's region, so the images fit the space reserved for it.
    imgStride_ = imgW + 5;
    const std::int64_t img = roundUp16(imgStride_ * (imgH + 5) * Tr::kImageElem);
    for (int i = 0; i < Tr::kImages; ++i) images_[i] = s + i * img;
    scharr_ = s + Tr::kImages * img;
  }

  // Whole-level gradient images of level l of the first pyramid.
  StatusCode levelGradients(int l) {
    const ImageSize r = a_.levelSizes[l];
    const int step = static_cast<int>(imgStride_ * Tr::kImageElem);
    const T* src = static_cast<const T*>(a_.levelImages[l]);
    if constexpr (Tr::kFixed) {
      // The filter for changes down the rows fills gy and the one for changes along the rows fills
      // gx, hence the crossed order of the calls below.
      auto* gx = reinterpret_cast<std::int16_t*>(images_[0]);
      auto* gy = reinterpret_cast<std::int16_t*>(images_[1]);
      StatusCode st = ovkiFilterScharrHorizMaskBorder_8u16s_C1R(src, a_.levelSteps[l], gy, step, r, Mask3x3,
                                                                BorderReplicate, 0, scharr_);
      if (st == StatusOk)
        st = ovkiFilterScharrVertMaskBorder_8u16s_C1R(src, a_.levelSteps[l], gx, step, r, Mask3x3, BorderReplicate, 0,
                                                      scharr_);
      // The raw Scharr sums weigh a slope of 1 as 32; times 4 that is 128, the same seven fraction
      // bits windowGradients produces. The largest sum, 16 * 255 = 4080, becomes 16320 and stays
      // within 16 bits.
      if (st == StatusOk) st = ovkiMulC_16s_C1RSfs(gy, step, 4, gy, step, r, 0);
      if (st == StatusOk) st = ovkiMulC_16s_C1RSfs(gx, step, 4, gx, step, r, 0);
      return st;
    } else {
      auto* gx = reinterpret_cast<float*>(images_[0]);
      auto* gy = reinterpret_cast<float*>(images_[1]);
      if constexpr (std::is_same_v<T, float>) {
        ovkiFilterScharrHorizMaskBorder_32f_C1R(src, a_.levelSteps[l], gy, step, r, Mask3x3, BorderReplicate, 0.0f,
                                                scharr_);
        ovkiFilterScharrVertMaskBorder_32f_C1R(src, a_.levelSteps[l], gx, step, r, Mask3x3, BorderReplicate, 0.0f,
                                               scharr_);
        // 0.03125 is 1/32, the inverse of the Scharr gain, so a slope of 1 per pixel becomes a
        // gradient of 1, as in windowGradients.
        ovkiMulC_32f_C1R(gy, step, 0.03125f, gy, step, r);
        ovkiMulC_32f_C1R(gx, step, 0.03125f, gx, step, r);
      } else {
        auto* lv = reinterpret_cast<float*>(images_[2]);
        ovkiConvert_16u32f_C1R(src, a_.levelSteps[l], lv, step, r);
        // For 16u the scaling is applied to the converted copy before filtering; the filters are
        // linear, so the gradients get the same scale as for 32f.
        ovkiMulC_32f_C1R(lv, step, 0.03125f, lv, step, r);
        ovkiFilterScharrHorizMaskBorder_32f_C1R(lv, step, gy, step, r, Mask3x3, BorderReplicate, 0.0f, scharr_);
        ovkiFilterScharrVertMaskBorder_32f_C1R(lv, step, gx, step, r, Mask3x3, BorderReplicate, 0.0f, scharr_);
      }
      return StatusOk;
    }
  }

  // One level for one point: p on the first image, c the estimate. On Done
  // r holds the result and err the error; on Left r holds the estimate
  // whose window left the image.
  Outcome level(int l, ImagePoint32f p, ImagePoint32f c, bool wholeLevel, ImagePoint32f& r, float& err, bool wantError) {
    const ImageSize sz = a_.levelSizes[l];
    const std::int64_t s = side_;
    ImagePoint pMin, pMax;
    const int winStep = static_cast<int>(s * static_cast<std::int64_t>(sizeof(Win)));
    // P is cut with a one-pixel margin so that windowGradients can reach the neighbours of the
    // outermost pixels. The scale of -7 affects 8u only, where it keeps seven fraction bits.
    const StatusCode st = copySubpixIntersect(static_cast<const T*>(a_.levelImages[l]), a_.levelSteps[l], sz,
                                              reinterpret_cast<WinOut*>(pBase_), winStep, ImageSize{side_, side_}, p,
                                              &pMin, &pMax, -7);
    if (st != StatusOk) return Outcome::CopyFailed;
    const std::int32_t n = n_;
    // Keeps the interior pixels that are inner pixels of P. Interior x is column x + 1 of P, so
    // for n 10, pMin.x 3 and pMax.x 11 give x0 = 2 and x1 = 9.
    StepWindow lo{pMin.x > 0 ? pMin.x - 1 : 0, pMax.x <= n ? pMax.x - 1 : n - 1, pMin.y > 0 ? pMin.y - 1 : 0,
                  pMax.y <= n ? pMax.y - 1 : n - 1};
    const std::int64_t ew = lo.x1 - lo.x0 + 1, eh = lo.y1 - lo.y0 + 1;
    const Win* pIn = pBase_ + s + 1;
    if (wholeLevel) {
      if (ew >= 1 && eh >= 1) {
        // p - h is the origin of the n + 2 wide window, the same one copySubpixIntersect works out
        // from its centre.
        const float h = static_cast<float>(n + 1) * 0.5f;
        const float vx = p.x - h, vy = p.y - h;
        // Source column of interior pixel lo.x0. For n 10 and p.x 20.25, vx is 14.75 and the
        // column is 15; for p.x 3.25, vx is -2.25, lo.x0 is 2 and that pixel lies at column 0.
        const std::int64_t sx = vx < 0.0f ? 0 : static_cast<std::int64_t>(std::trunc(vx)) + 1;
        const std::int64_t sy = vy < 0.0f ? 0 : static_cast<std::int64_t>(std::trunc(vy)) + 1;
        const std::int64_t off = sy * imgStride_ + sx, dOff = lo.y0 * s + lo.x0;
        if constexpr (Tr::kFixed) {
          float fx = vx - std::trunc(vx), fy = vy - std::trunc(vy);
          // Truncation leaves a negative fraction left of the image: -2.25 gives -0.25, and adding
          // 1 gives 0.75, the fraction the P window was blended with.
          if (fx < 0.0f) fx += 1.0f;
          if (fy < 0.0f) fy += 1.0f;
          resample16(reinterpret_cast<const std::int16_t*>(images_[0]) + off, imgStride_, gx_ + dOff, s, ew, eh, fx, fy);
          resample16(reinterpret_cast<const std::int16_t*>(images_[1]) + off, imgStride_, gy_ + dOff, s, ew, eh, fx, fy);
        } else {
          const int gStep = static_cast<int>(imgStride_ * 4), wStep = static_cast<int>(s * 4);
          const ImageSize e{static_cast<int>(ew), static_cast<int>(eh)};
          copySubpix(reinterpret_cast<const float*>(images_[0]) + off, gStep, gx_ + dOff, wStep, e, vx, vy);
          copySubpix(reinterpret_cast<const float*>(images_[1]) + off, gStep, gy_ + dOff, wStep, e, vx, vy);
        }
      }
    } else {
      // The block starts one pixel up and left of the step window, because pBase_ includes the
      // margin; its eh + 2 by ew + 2 pixels yield the eh by ew gradients that are needed.
      windowGradients(pBase_ + lo.y0 * s + lo.x0, s, eh + 2, ew + 2, gx_ + lo.y0 * s + lo.x0,
                      gy_ + lo.y0 * s + lo.x0, s, sa_, sb_);
    }

    const double rate = a_.levelRates[l];
    // Starting value for the previous step, larger than a plausible step, so that the reversal
    // test cannot mistake the first step for a turn back.
    double qx = static_cast<double>(sz.width) + static_cast<double>(sz.height), qy = qx;
    StepWindow prevWin{0, -1, 0, -1};
    Moments m{0.0, 0.0, 0.0};
    constexpr double kReverse = static_cast<double>(0.0003452669770922512f);
    // The loop ends only through the returns inside it; the iteration test needs k_ to be at least
    // 1, which opticalFlowPyrLK checks.
    for (int k = 0;; ++k) {
      ImagePoint q0, q1;
      if (sampleWindow(static_cast<const T*>(b_.levelImages[l]), b_.levelSteps[l], sz, reinterpret_cast<WinOut*>(q_),
                       winStep, ImageSize{n, n}, c, &q0, &q1, -7) != StatusOk)
        return Outcome::Lost;
      // Only pixels usable in both P and Q count, and this overlap can change as the estimate
      // moves.
      const StepWindow w{lo.x0 > q0.x ? lo.x0 : q0.x, lo.x1 < q1.x ? lo.x1 : q1.x, lo.y0 > q0.y ? lo.y0 : q0.y,
                         lo.y1 < q1.y ? lo.y1 : q1.y};
      if (w.x1 < w.x0 || w.y1 < w.y0) {
        const double inv = 1.0 / rate;
        // Here r is already divided by the level's rate, ready to be stored in pNext, whereas on
        // Done it stays in the coordinates of this level.
        r = ImagePoint32f{scaled(c.x, inv), scaled(c.y, inv)};
        return Outcome::Left;
      }
      // The matrix depends only on the gradients and the step window, not on Q, so it is kept
      // while the window stays the same.
      if (k == 0 || !(w == prevWin)) m = gradientMoments(gx_, gy_, s, w);
      prevWin = w;
      double bx, by;
      mismatch(pIn, q_, gx_, gy_, s, w, bx, by);
      const double d = m.gxx * m.gyy - m.gxy * m.gxy;
      // A flat window, or one whose gradients all point along one line, gives a determinant near
      // 0, and the step could not be determined.
      if (d < 0x1p-52) return Outcome::Lost;
      const double inv = 1.0 / d;
      // Solves the 2x2 system by Cramer's rule. With gxx 4, gxy 0, gyy 2, bx 2 and by 1, d is 8
      // and both steps are 0.5. The fixed-point scale cancels out, as it is in the matrix and the
      // mismatch alike, so the step is in pixels.
      const double dx = (m.gyy * bx - m.gxy * by) * inv, dy = (m.gxx * by - m.gxy * bx) * inv;
      const ImagePoint32f nx{static_cast<float>(static_cast<double>(c.x) + dx),
                             static_cast<float>(static_cast<double>(c.y) + dy)};
      bool done = false;
      ImagePoint32f res = nx;
      if (dx * dx + dy * dy < static_cast<double>(t2_)) {
        // The step undoes the previous one, so the estimate swings between two positions; taking
        // back half of it lands midway. After 0.25 and then -0.25 the result is 0.125 from either
        // end.
        done = true;
      } else if (std::fabs(dx + qx) < kReverse && std::fabs(dy + qy) < kReverse) {
        res = ImagePoint32f{static_cast<float>(static_cast<double>(nx.x) - dx * 0.5),
                            static_cast<float>(static_cast<double>(nx.y) - dy * 0.5)};
        done = true;
      } else if (k + 1 == k_) {
        done = true;
      }
      if (done) {
        r = res;
        // Q still holds the window sampled before this last step, so the error belongs to that
        // position rather than to r.
        err = wantError ? windowError(pIn, q_, s, w) : 0.0f;
        return Outcome::Done;
      }
      qx = dx;
      qy = dy;
      c = nx;
    }
  }

 private:
  // References, not copies: the records must outlive the tracker. opticalFlowPyrLK passes its own
  // local copies.
  const PyramidRecord& a_;
  const PyramidRecord& b_;
  std::int32_t n_, side_;
  int k_;
  // Squared threshold, compared with the squared step length to avoid a square root.
  float t2_;
  Win* pBase_;
  Win *q_, *gx_, *gy_;
  float *sa_, *sb_;
  std::int64_t imgStride_;
  std::uint8_t* images_[3] = {nullptr, nullptr, nullptr};
  std::uint8_t* scharr_;
};

template <class T>
StatusCode opticalFlowPyrLK(const PyramidRecord* pPyr1, const PyramidRecord* pPyr2, const ImagePoint32f* pPrev,
                            ImagePoint32f* pNext, std::int8_t* pStatus, float* pError, int count, int n, int top,
                            int iterations, float threshold, OpticalFlowPyrLKState* pState) {
  if (pPyr1 == nullptr || pPyr2 == nullptr || pState == nullptr) return StatusNullPointer;
  if (pPrev == nullptr || pNext == nullptr) return StatusNullPointer;
  if (pStatus == nullptr || pError == nullptr) return StatusNullPointer;
  FlowHeader head;
  std::memcpy(&head, pState, sizeof head);
  if (count < 1 || n < 1 || n != head.window) return StatusBadSize;
  if (top < 0 || iterations < 1 || threshold < 0.0f) return StatusBadArgument;
  // A status is one signed byte: levels beyond 126 could not be told apart.
  // A state built for another type has its work area sized for that type.
  if (top > 126 || head.type != FlowTraits<T>::kType) return StatusBadArgument;
  PyramidRecord a, b;
  std::memcpy(&a, pPyr1, sizeof a);
  std::memcpy(&b, pPyr2, sizeof b);

  // Factor that takes an estimate one level down, 2 for a rate of 0.5 at level 1. It is applied at
  // each step down, so the rates are expected to keep a constant ratio. With top 0 no second level
  // is read.
  const double f = top >= 1 ? 1.0 / a.levelRates[1] : 1.0;
  int split = -1;
  for (int l = top; l >= 0; --l) {
    // Finds the highest level that reaches the state's region in either direction. For a region of
    // 100 x 80 and levels of 320 x 240, 160 x 120 and 80 x 60, split is 1 and only level 2 gets
    // whole-level gradients. -1 means that all levels do.
    if (a.levelSizes[l].width >= head.width || a.levelSizes[l].height >= head.height) {
      split = l;
      break;
    }
  }
  // Whole-level images are laid out for the largest level that gets them.
  std::int64_t imgW = 0, imgH = 0;
  for (int l = top; l > split; --l) {
    if (a.levelSizes[l].width > imgW) imgW = a.levelSizes[l].width;
    if (a.levelSizes[l].height > imgH) imgH = a.levelSizes[l].height;
  }
  // A status of l + 1 means that the point is waiting for level l. The limit of 126 on top keeps
  // this first value within a signed byte.
  std::memset(pStatus, static_cast<std::uint8_t>(top + 1), static_cast<std::size_t>(count));
  // Must be the same expression as in opticalFlowInit, so that the work area starts where the size
  // calculation expects it.
  std::uint8_t* work = alignUp16(reinterpret_cast<std::uint8_t*>(pState) + sizeof(FlowHeader));
  LkTracker<T> tracker(a, b, n, iterations, threshold, work, imgW, imgH);
  using Outcome = typename LkTracker<T>::Outcome;

  for (int l = top; l > split; --l) {
    const StatusCode st = tracker.levelGradients(l);
    if (st != StatusOk) return st;
    const double rate = a.levelRates[l];
    for (int i = 0; i < count; ++i) {
      // Skips points that failed on a higher level: they kept that level's higher number and never
      // match again.
      if (pStatus[i] != l + 1) continue;
      // Counts the point as through this level in advance; on success the value is already what
      // level l - 1 looks for.
      pStatus[i] = static_cast<std::int8_t>(l);
      const ImagePoint32f p{scaled(pPrev[i].x, rate), scaled(pPrev[i].y, rate)};
      const ImagePoint32f c{scaled(pNext[i].x, rate), scaled(pNext[i].y, rate)};
      ImagePoint32f r;
      float err = 0.0f;
      const Outcome o = tracker.level(l, p, c, true, r, err, true);
      if (o == Outcome::CopyFailed) break;
      if (o == Outcome::Done) {
        if (l > 0) {
          // Between whole levels pNext is kept in full-image coordinates, so the next level only
          // has to multiply by its own rate.
          pNext[i] = ImagePoint32f{static_cast<float>(static_cast<double>(r.x) / rate),
                                   static_cast<float>(static_cast<double>(r.y) / rate)};
        } else {
          pNext[i] = r;
          pStatus[i] = 0;
        }
        pError[i] = err;
      } else {
        if (o == Outcome::Left) pNext[i] = r;
        // The point stays at the number of the level it failed on, which stops it there and tells
        // the caller how far it came.
        pStatus[i] = static_cast<std::int8_t>(l + 1);
        pError[i] = 0.0f;
      }
    }
  }

  if (split < 0) return StatusOk;
  // The remaining levels are taken point by point, since their gradients come from each point's
  // own window and share nothing between points.
  for (int i = 0; i < count; ++i) {
    if (pStatus[i] != split + 1) continue;
    ImagePoint32f c{scaled(pNext[i].x, a.levelRates[split]), scaled(pNext[i].y, a.levelRates[split])};
    for (int l = split; l >= 0; --l) {
      pStatus[i] = static_cast<std::int8_t>(l);
      const double rate = a.levelRates[l];
      const ImagePoint32f p{scaled(pPrev[i].x, rate), scaled(pPrev[i].y, rate)};
      ImagePoint32f r;
      float err = 0.0f;
      // The error is worked out only on level 0, the one level whose value is stored here.
      const Outcome o = tracker.level(l, p, c, false, r, err, l == 0);
      if (o == Outcome::CopyFailed) {
        pError[i] = 0.0f;
        break;
      }
      if (o != Outcome::Done) {
        // Left brings back the last estimate in full-image coordinates. After Lost, pNext keeps
        // the value it had before this loop, either the caller's guess or the last whole-level
        // result.
        if (o == Outcome::Left) pNext[i] = r;
        pStatus[i] = static_cast<std::int8_t>(l + 1);
        pError[i] = 0.0f;
        break;
      }
      if (l > 0) {
        // Moves the estimate straight into the coordinates of the level below, without the detour
        // through pNext that the whole-level loop takes.
        c = ImagePoint32f{scaled(r.x, f), scaled(r.y, f)};
      } else {
        pNext[i] = r;
        pStatus[i] = 0;
        pError[i] = err;
      }
    }
  }
  return StatusOk;
}

}  // namespace ovk::vision::motion

#endif  // OVK_VISION_MOTION_OPTFLOW_H
