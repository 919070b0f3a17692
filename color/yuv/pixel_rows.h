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
#include <utility>

#include <hwy/highway.h>

#include "color/yuv/bt601.h"
#include "ovkcore.h"
#include "ovktypes.h"

namespace ovk::color {

namespace hn = hwy::HWY_NAMESPACE;

// Eight (the build's vector of) 32-bit lanes with the integer operators the
// forms are written in, so one form serves single pixels and vectors.
using D32 = hn::ScalableTag<std::int32_t>;
using D8h = hn::Rebind<std::uint8_t, D32>;  // one byte per 32-bit lane
using D8 = hn::Twice<D8h>;                  // two such groups: a run of pixels
constexpr int kLanes = static_cast<int>(HWY_LANES(std::int32_t)) * 2;  // pixels per run
struct VI {
  hn::Vec<D32> v;
};
inline VI operator+(VI a, VI b) { return {hn::Add(a.v, b.v)}; }
inline VI operator-(VI a, VI b) { return {hn::Sub(a.v, b.v)}; }
inline VI operator+(VI a, std::int32_t k) { return {hn::Add(a.v, hn::Set(D32(), k))}; }
inline VI operator-(VI a, std::int32_t k) { return {hn::Sub(a.v, hn::Set(D32(), k))}; }
inline VI operator*(std::int32_t k, VI a) { return {hn::Mul(hn::Set(D32(), k), a.v)}; }
inline VI operator*(VI a, std::int32_t k) { return {hn::Mul(a.v, hn::Set(D32(), k))}; }
inline VI operator>>(VI a, int s) { return {hn::ShiftRightSame(a.v, s)}; }
inline VI operator<<(VI a, int s) { return {hn::ShiftLeftSame(a.v, s)}; }
inline VI sat8(VI a) { return a; }  // the stores narrow with saturation

inline VI widen(hn::Vec<D8h> v) { return {hn::PromoteTo(D32(), v)}; }
inline hn::Vec<D8> narrow(VI lo, VI hi) {
  return hn::Combine(D8(), hn::DemoteTo(D8h(), hi.v), hn::DemoteTo(D8h(), lo.v));
}
// A run of kLanes pixels as two vectors of pixels.
struct Run {
  PixT<VI> lo, hi;
};
inline Run split(hn::Vec<D8> a, hn::Vec<D8> b, hn::Vec<D8> c) {
  const D8h h;
  return {{widen(hn::LowerHalf(h, a)), widen(hn::LowerHalf(h, b)), widen(hn::LowerHalf(h, c))},
          {widen(hn::UpperHalf(h, a)), widen(hn::UpperHalf(h, b)), widen(hn::UpperHalf(h, c))}};
}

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
    Run load(int i) const {
      const D8 d;
      hn::Vec<D8> x, y, z, w;
      if constexpr (kStride == 3)
        hn::LoadInterleaved3(d, p + 3 * i, x, y, z);
      else
        hn::LoadInterleaved4(d, p + 4 * i, x, y, z, w);
      return kSwap ? split(z, y, x) : split(x, y, z);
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
    Run load(int i) const {
      const D8 d;
      return split(hn::LoadU(d, a + i), hn::LoadU(d, b + i), hn::LoadU(d, c + i));
    }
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
    // A run of pixels; a kept alpha is read back and stored unchanged.
    template <Alpha kA>
    void store(int i, const Run& r) const {
      const D8 d;
      auto x = narrow(r.lo.a, r.hi.a), y = narrow(r.lo.b, r.hi.b), z = narrow(r.lo.c, r.hi.c);
      if constexpr (kSwap) std::swap(x, z);
      std::uint8_t* q = p + kStride * i;
      if constexpr (kStride == 3) {
        hn::StoreInterleaved3(x, y, z, d, q);
      } else {
        hn::Vec<D8> w;
        if constexpr (kA == Alpha::kKeep) {
          hn::Vec<D8> t0, t1, t2;
          hn::LoadInterleaved4(d, q, t0, t1, t2, w);
        } else {
          w = hn::Set(d, kA == Alpha::kZero ? std::uint8_t{0} : alpha);
        }
        hn::StoreInterleaved4(x, y, z, w, d, q);
      }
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
    template <Alpha>
    void store(int i, const Run& r) const {
      const D8 d;
      hn::StoreU(narrow(r.lo.a, r.hi.a), d, a + i);
      hn::StoreU(narrow(r.lo.b, r.hi.b), d, b + i);
      hn::StoreU(narrow(r.lo.c, r.hi.c), d, c + i);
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

// Pixels i0 to i1 of a row by one form: runs of kLanes pixels in vectors of
// 32-bit lanes, the rest one at a time; both evaluate the same form exactly.
template <class Form, Alpha kA, class SR, class DR>
inline void convertRun(const SR& s, const DR& d, int i0, int i1) {
  int i = i0;
  for (; i + kLanes <= i1; i += kLanes) {
    const Run in = s.load(i);
    d.template store<kA>(i, Run{Form::apply(in.lo), Form::apply(in.hi)});
  }
  for (; i < i1; ++i) d.template put<kA>(i, Form::apply(s(i)));
}

template <class P, class SR, class DR>
inline void convertRow(const SR& s, const DR& d, int n, int w) {
  convertRun<typename P::Block, P::kBA>(s, d, 0, n);
  convertRun<typename P::Tail, P::kTA>(s, d, n, w);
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
