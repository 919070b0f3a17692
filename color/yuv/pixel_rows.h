// Pixel layouts and the row driver of the 8-bit 4:4:4 conversions.
//
// A conversion is a plan: the form that computes the first N pixels of every
// row (the block form), the form for the rest (the tail form), the rule that
// gives N from the width, and what a four-byte destination's alpha byte gets
// in each region. The driver walks the rows; the layouts only move samples,
// so one row body serves every interleaved and planar pairing.
#ifndef OVK_COLOR_YUV_PIXEL_ROWS_H
#define OVK_COLOR_YUV_PIXEL_ROWS_H

#include <cstdint>

#include "color/yuv/bt601.h"
#include "ovkcore.h"
#include "ovktypes.h"

namespace ovk::color {

// Interleaved source of kStride bytes per pixel; kSwap reads the three
// channels in reverse (BGR as RGB).
template <int kStride, bool kSwap = false>
struct PackedIn {
  const std::uint8_t* base;
  std::int64_t step;
  struct Row {
    const std::uint8_t* p;
    Pix operator()(int i) const {
      const std::uint8_t* q = p + kStride * i;
      return kSwap ? Pix{q[2], q[1], q[0]} : Pix{q[0], q[1], q[2]};
    }
  };
  Row row(std::int64_t y) const { return {base + y * step}; }
};

// Three planes sharing one step.
struct PlanarIn {
  const std::uint8_t* p0;
  const std::uint8_t* p1;
  const std::uint8_t* p2;
  std::int64_t step;
  struct Row {
    const std::uint8_t *a, *b, *c;
    Pix operator()(int i) const { return {a[i], b[i], c[i]}; }
  };
  Row row(std::int64_t y) const { return {p0 + y * step, p1 + y * step, p2 + y * step}; }
};

// What a four-byte destination's fourth byte receives.
enum class Alpha { kKeep, kZero, kValue };

// Interleaved destination; the fourth byte of a four-byte pixel follows the
// region's Alpha rule, kSwap writes the channels in reverse.
template <int kStride, bool kSwap = false>
struct PackedOut {
  std::uint8_t* base;
  std::int64_t step;
  std::uint8_t alpha = 0;
  struct Row {
    std::uint8_t* p;
    std::uint8_t alpha;
    template <Alpha kA>
    void put(int i, Pix v) const {
      std::uint8_t* q = p + kStride * i;
      q[0] = static_cast<std::uint8_t>(kSwap ? v.c : v.a);
      q[1] = static_cast<std::uint8_t>(v.b);
      q[2] = static_cast<std::uint8_t>(kSwap ? v.a : v.c);
      if constexpr (kStride == 4 && kA != Alpha::kKeep) q[3] = kA == Alpha::kZero ? 0 : alpha;
    }
  };
  Row row(std::int64_t y) const { return {base + y * step, alpha}; }
};

struct PlanarOut {
  std::uint8_t* p0;
  std::uint8_t* p1;
  std::uint8_t* p2;
  std::int64_t step;
  struct Row {
    std::uint8_t *a, *b, *c;
    template <Alpha>
    void put(int i, Pix v) const {
      a[i] = static_cast<std::uint8_t>(v.a);
      b[i] = static_cast<std::uint8_t>(v.b);
      c[i] = static_cast<std::uint8_t>(v.c);
    }
  };
  Row row(std::int64_t y) const { return {p0 + y * step, p1 + y * step, p2 + y * step}; }
};

// Block counts: N as a function of the width w.
enum class Split {
  kNone,    // N = 0
  kAll,     // N = w
  k4,       // w rounded down to a multiple of 4
  k8,       // ... of 8
  k16,      // ... of 16
  kStep4or8 // 16 fl(w / 16), plus 4 when w mod 16 is 4..7 or 12..15, plus 8 when 8..11
};

template <Split kS>
constexpr int blockCount(int w) {
  if constexpr (kS == Split::kNone) return 0;
  else if constexpr (kS == Split::kAll) return w;
  else if constexpr (kS == Split::k4) return w & ~3;
  else if constexpr (kS == Split::k8) return w & ~7;
  else if constexpr (kS == Split::k16) return w & ~15;
  else return (w & ~15) + ((w & 4) ? 4 : ((w & 8) ? 8 : 0));
}

template <class BlockForm, class TailForm, Split kSplit, Alpha kBlockAlpha = Alpha::kKeep,
          Alpha kTailAlpha = kBlockAlpha>
struct Plan {
  using Block = BlockForm;
  using Tail = TailForm;
  static constexpr Split kS = kSplit;
  static constexpr Alpha kBA = kBlockAlpha, kTA = kTailAlpha;
};

// One form over the whole row.
template <class Form, Alpha kA = Alpha::kKeep>
using Whole = Plan<Form, Form, Split::kAll, kA, kA>;

template <class P, class SR, class DR>
inline void convertRow(const SR& s, const DR& d, int n, int w) {
  for (int i = 0; i < n; ++i) d.template put<P::kBA>(i, P::Block::apply(s(i)));
  for (int i = n; i < w; ++i) d.template put<P::kTA>(i, P::Tail::apply(s(i)));
}

template <class P, class S, class D>
void convertImage(const S& s, const D& d, ImageSize size) {
  const int n = blockCount<P::kS>(size.width);
  for (std::int64_t y = 0; y < size.height; ++y) convertRow<P>(s.row(y), d.row(y), n, size.width);
}

// The byte-product kernels run where the processor reports the feature.
inline bool hasVnni() { return ownGetFeature(OVK_FEATURE_VNNI) != 0; }

// Picks the byte-product plan or the plain one, per call.
template <class PVnni, class PPlain, class S, class D>
void dispatchImage(const S& s, const D& d, ImageSize size) {
  if (hasVnni())
    convertImage<PVnni>(s, d, size);
  else
    convertImage<PPlain>(s, d, size);
}

// ---- argument tests -------------------------------------------------------

inline bool badSize(ImageSize s) { return s.width < 1 || s.height < 1; }

template <class T>
inline bool anyPlaneNull(T* const* planes, int n) {
  for (int i = 0; i < n; ++i)
    if (planes[i] == nullptr) return true;
  return false;
}

// Order 1: both pointers, then the size.
inline StatusCode checkPacked(const void* src, const void* dst, ImageSize size) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  return badSize(size) ? StatusBadSize : StatusOk;
}

// Plane arrays: the outer pointers first, then (planesAfterSize) the size and
// then the planes, or (!planesAfterSize) the planes and then the size.
// Either array may be absent (nPlanes 0) for an interleaved operand.
template <class A, class B>
inline StatusCode checkPlanes(bool planesAfterSize, const void* srcOuter, A* const* srcPlanes, int nSrc,
                              const void* dstOuter, B* const* dstPlanes, int nDst, ImageSize size) {
  if (srcOuter == nullptr || dstOuter == nullptr) return StatusNullPointer;
  const bool planeNull = (nSrc > 0 && anyPlaneNull(srcPlanes, nSrc)) || (nDst > 0 && anyPlaneNull(dstPlanes, nDst));
  if (!planesAfterSize && planeNull) return StatusNullPointer;
  if (badSize(size)) return StatusBadSize;
  return planeNull ? StatusNullPointer : StatusOk;
}

}  // namespace ovk::color

#endif  // OVK_COLOR_YUV_PIXEL_ROWS_H
