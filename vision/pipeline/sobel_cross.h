// Fused 3x3 Sobel-cross stage: one sweep down the image forms the row
// difference D(y, x) = s(y, x - 1) - s(y, x + 1) of every source row and
// writes destination row y - 1 as D(y) - D(y - 2) as soon as D(y) is known.
// The differences of the last rows live in a ring of three rows: entry 0
// the oldest, entry 1 the previous one, entry 2 the free row that receives
// the next. 8u sources give exact 16-bit differences and results; float
// sources round each subtraction once.
//
// Each row takes one border pixel on either side, left L and right R:
//   in memory on that side (or all four in-memory bits): the real pixel;
//   constant: the border value; replicate: s(0) / s(W - 1);
//   wrap: s(W - 1) / s(0); mirror: s(1) / s(W - 2).
// A one-pixel row with no side in memory takes s(0) on both sides unless
// the kind is constant; mirror with one side in memory then reads the real
// pixel beyond that side for the other one too.
//
// Rows of 33 pixels or more take a kernel per border kind (the kinds differ
// only in L and R); narrower rows copy their ends into a six-element
// buffer. Both give the same values.
#ifndef OVK_VISION_PIPELINE_SOBEL_CROSS_H
#define OVK_VISION_PIPELINE_SOBEL_CROSS_H

#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::pipeline {

// Difference and result element of a source element type.
template <class S>
using CrossElem = std::conditional_t<std::is_same_v<S, float>, float, std::int16_t>;

template <class S>
inline CrossElem<S> crossSub(S a, S b) {
  using D = CrossElem<S>;
  if constexpr (std::is_same_v<S, float>) return a - b;
  else return static_cast<D>(static_cast<D>(a) - static_cast<D>(b));
}
template <class D>
inline D crossSubD(D a, D b) {
  if constexpr (std::is_same_v<D, float>) return a - b;
  else return static_cast<D>(a - b);
}

// Row-end copy of row s for one border pixel on each side, into e:
// [L, s0, s1, s(W-2), s(W-1), R] for W >= 3, [L, s0, s1, R] for W = 2 and
// [L, s0, R] for W = 1. Returns the index of s(W - 2) for W >= 2 (3 or 1;
// 1 also for W = 1), or 0 with nothing written for a border word without a
// rule (a kind other than replicate, wrap, mirror and constant, short of
// all four in-memory bits).
template <class S>
int crossRowEnds(const S* s, S* e, std::int64_t W, int border, S value) {
  const int kind = border & 0xF;
  const bool all = (border & 0xF0) == 0xF0;
  if (!all && kind != BorderReplicate && kind != BorderWrap && kind != BorderMirror && kind != BorderConstant) return 0;
  const bool memL = all || (border & BorderInMemLeft) != 0, memR = all || (border & BorderInMemRight) != 0;
  const bool single = W == 1 && kind != BorderConstant && !memL && !memR;
  auto side = [&](bool left) -> S {
    if (left ? memL : memR) return left ? ovk::load<S>(s + (-1)) : ovk::load<S>(s + W);
    if (single) return ovk::load<S>(s + 0);
    if (kind == BorderConstant) return value;
    if (kind == BorderReplicate) return left ? ovk::load<S>(s + 0) : ovk::load<S>(s + (W - 1));
    if (kind == BorderWrap) return left ? ovk::load<S>(s + (W - 1)) : ovk::load<S>(s + 0);
    return left ? ovk::load<S>(s + 1) : ovk::load<S>(s + (W - 2));
  };
  int o = 0;
  e[o++] = side(true);
  e[o++] = ovk::load<S>(s + 0);
  if (W >= 2) e[o++] = ovk::load<S>(s + 1);
  if (W >= 3) {
    e[o++] = ovk::load<S>(s + (W - 2));
    e[o++] = ovk::load<S>(s + (W - 1));
  }
  e[o] = side(false);
  return W >= 3 ? 3 : 1;
}

// d = D of row s for pixels 1 ... W - 2 straight from the row; with out,
// also out = D - old there.
template <class S>
inline void crossInner(const S* s, std::int64_t W, CrossElem<S>* d, const CrossElem<S>* old, CrossElem<S>* out) {
  using D = CrossElem<S>;
  if (out) {
    for (std::int64_t x = 1; x < W - 1; ++x) {
      const D v = crossSub(ovk::load<S>(s + (x - 1)), ovk::load<S>(s + (x + 1)));
      ovk::store<CrossElem<S>>(d + x, v);
      ovk::store<CrossElem<S>>(out + x, crossSubD(v, old[x]));
    }
  } else {
    for (std::int64_t x = 1; x < W - 1; ++x)
      ovk::store<CrossElem<S>>(d + x, crossSub(ovk::load<S>(s + (x - 1)), ovk::load<S>(s + (x + 1))));
  }
}

// The two end differences from L and R; with out, the two end results.
template <class S>
inline void crossEnds(const S* s, std::int64_t W, S L, S R, CrossElem<S>* d, const CrossElem<S>* old,
                      CrossElem<S>* out) {
  ovk::store<CrossElem<S>>(d + 0, crossSub(L, W >= 2 ? ovk::load<S>(s + 1) : R));
  if (W >= 2) ovk::store<CrossElem<S>>(d + (W - 1), crossSub(ovk::load<S>(s + (W - 2)), R));
  if (out) {
    ovk::store<CrossElem<S>>(out + 0, crossSubD(ovk::load<CrossElem<S>>(d + 0), old[0]));
    if (W >= 2) ovk::store<CrossElem<S>>(out + (W - 1), crossSubD(ovk::load<CrossElem<S>>(d + (W - 1)), old[W - 1]));
  }
}

// Walks source rows 0 ... rows - 1 (rows >= 1): D(0) into ring entry 1,
// then for y >= 1 D(y) into the free row and destination row y - 1. ends(s,
// L, R) gives row s's border pixels. On return entry 0 names D(rows - 2)
// and entry 1 D(rows - 1) (rows = 1: entry 0 as it was).
template <class S, class Ends>
void crossSweep(const S* src, std::int64_t srcStep, CrossElem<S>* dst, std::int64_t dstStep, CrossElem<S>** ring,
                std::int64_t W, std::int64_t rows, const Ends& ends) {
  using D = CrossElem<S>;
  D *oldest = ring[0], *prev = ring[1], *spare = ring[2];
  auto rowAt = [&](std::int64_t y) {
    return reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(src) + y * srcStep);
  };
  S L, R;
  const S* s = rowAt(0);
  ends(s, L, R);
  crossInner(s, W, prev, nullptr, nullptr);
  crossEnds(s, W, L, R, prev, nullptr, nullptr);
  for (std::int64_t y = 1; y < rows; ++y) {
    s = rowAt(y);
    D* out = reinterpret_cast<D*>(reinterpret_cast<std::uint8_t*>(dst) + (y - 1) * dstStep);
    ends(s, L, R);
    crossInner(s, W, spare, oldest, out);
    crossEnds(s, W, L, R, spare, oldest, out);
    D* const freed = oldest;
    oldest = prev;
    prev = spare;
    spare = freed;
  }
  ring[0] = oldest;
  ring[1] = prev;
}

// Border kinds of the wide kernels, in table order.
enum class CrossKind { kConst, kRepl, kWrap, kMirr };

// Wide rows (W >= 33) of one border kind: the in-memory flags of the left
// and right sides replace the kind's pixel on their side.
template <class S, CrossKind K>
void crossWide(const S* src, std::int64_t srcStep, CrossElem<S>* dst, std::int64_t dstStep, CrossElem<S>** ring,
               std::int64_t W, std::int64_t rows, S value, int border) {
  const bool memL = (border & BorderInMemLeft) != 0, memR = (border & BorderInMemRight) != 0;
  crossSweep(src, srcStep, dst, dstStep, ring, W, rows, [&](const S* s, S& L, S& R) {
    if constexpr (K == CrossKind::kConst) {
      L = value;
      R = value;
    } else if constexpr (K == CrossKind::kRepl) {
      L = ovk::load<S>(s + 0);
      R = ovk::load<S>(s + (W - 1));
    } else if constexpr (K == CrossKind::kWrap) {
      L = ovk::load<S>(s + (W - 1));
      R = ovk::load<S>(s + 0);
    } else {
      L = ovk::load<S>(s + 1);
      R = ovk::load<S>(s + (W - 2));
    }
    if (memL) L = ovk::load<S>(s + (-1));
    if (memR) R = ovk::load<S>(s + W);
  });
}

template <class S>
using CrossWideFn = void (*)(const S*, std::int64_t, CrossElem<S>*, std::int64_t, CrossElem<S>**, std::int64_t,
                             std::int64_t, S, int);

// Slot k for kinds 1 ... 4, slot 0 otherwise (constant, and all four
// in-memory bits, which the flags then cover on both sides).
template <class S>
constexpr CrossWideFn<S> kCrossWide[5] = {crossWide<S, CrossKind::kConst>, crossWide<S, CrossKind::kRepl>,
                                          crossWide<S, CrossKind::kWrap>, crossWide<S, CrossKind::kMirr>,
                                          crossWide<S, CrossKind::kRepl>};

// The stage: source rows 0 ... N (N + 1 rows, steps in bytes) give
// destination rows 0 ... N - 1. ring[0] holds D(-1) on entry; on return
// ring[0] names D(N - 1) and ring[1] D(N); ring rows hold W elements.
// `ends` is scratch for six source elements.
template <class S>
void sobelCrossStage(const S* src, std::int64_t srcStep, CrossElem<S>* dst, std::int64_t dstStep, CrossElem<S>** ring,
                     S* ends, std::int64_t W, std::int64_t N, int border, S value) {
  if (W - 1 >= 32 && N >= 1) {
    const int kind = border & 0xF;
    kCrossWide<S>[kind >= 1 && kind <= 4 ? kind : 0](src, srcStep, dst, dstStep, ring, W, N + 1, value, border);
    return;
  }
  crossSweep(src, srcStep, dst, dstStep, ring, W, N + 1, [&](const S* s, S& L, S& R) {
    const int p = crossRowEnds(s, ends, W, border, value);
    L = ends[0];
    R = ends[W >= 2 ? p + 2 : 2];
  });
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_SOBEL_CROSS_H
