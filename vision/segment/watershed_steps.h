// Row-sweep passes of the propagation watershed. Every pass relaxes the keys
// of one row at a time against the row just completed (above when going
// down, below when going up) and against the pixel just written in the same
// row, once left to right and once right to left. The first pass fills rows
// 1.. after the first-row pass; the marking pass sweeps every row once,
// corrects labels along the parent links and marks the pixels and rows that
// a change may affect; the re-check pass visits only marked pixels of marked
// rows. The scans are scalar: every pixel depends on the one just written.
#ifndef OVK_VISION_SEGMENT_WATERSHED_STEPS_H
#define OVK_VISION_SEGMENT_WATERSHED_STEPS_H
#include <cstdint>
#include <cstring>

#include "signal/frame/unaligned.h"
#include "vision/segment/watershed.h"

namespace ovk::vision::segment {

enum class WsNeighbours { Four, Eight, FastMarch };
enum class WsPass { First, Mark, Check };

// 64 - (d + sqrt(2 x 64^2 - d^2)) / 2 rounded: min(a, b) + 64 - kFmmSub[|a - b|]
// is the two-neighbour eikonal update for the axial step cost 64.
inline constexpr std::int32_t kFmmSub[65] = {19, 18, 18, 17, 17, 16, 16, 15, 15, 14, 14, 14, 13, 13, 12, 12, 11,
                                             11, 11, 10, 10, 9,  9,  9,  8,  8,  8,  7,  7,  7,  6,  6,  6,
                                             5,  5,  5,  4,  4,  4,  4,  3,  3,  3,  3,  2,  2,  2,  2,  2,
                                             1,  1,  1,  1,  1,  1,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0};

// Keys add without overflow checks (a row's path cost stays below 2^22 for
// the widths the buffer query allows); wrap in unsigned arithmetic.
inline std::int32_t wsAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::uint64_t load8(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline bool clean32(const std::uint8_t* p) {
  return (load8(p) | load8(p + 8) | load8(p + 16) | load8(p + 24)) == 0;
}

template <class T>
struct WsPick {
  std::int32_t v;  // neighbour key plus the extra of the step
  std::uint8_t code;
  T label;
};

template <class T, WsNeighbours F, WsPass P>
struct WsRowPass {
  const std::uint8_t* src;
  std::int64_t srcStep;
  T* marker;
  std::int64_t markerStep;
  std::uint8_t* dir;
  std::uint8_t* dirty;  // spare mask row above row 0
  WatershedKey* key;
  std::int64_t stride;
  int w;
  std::int32_t ae, de;
  std::uint8_t* rowFlags;  // flag of row 0
  const std::int32_t* offs;

  static WsPick<T> plain(std::int32_t k, std::int32_t e, std::uint8_t code, T label) {
    return {wsAdd(k, e), code, label};
  }
  static void better(WsPick<T>& cur, const WsPick<T>& n) {
    if (n.v < cur.v) cur = n;
  }
  // a: key of the same-row neighbour, b: key of the vertical one.
  WsPick<T> eikonal(std::int32_t a, std::uint8_t codeA, T labA, std::int32_t b, std::uint8_t codeB, T labB) const {
    const bool vert = b < a;
    std::int32_t m = wsAdd(vert ? b : a, ae);
    const std::uint32_t d =
        a > b ? static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b) : static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a);
    if (d <= static_cast<std::uint32_t>(ae)) m -= kFmmSub[d];
    return vert ? WsPick<T>{m, codeB, labB} : WsPick<T>{m, codeA, labA};
  }

  // One row y; `up` says the adjacent row is y + 1. Returns the row's change
  // flag f (for the marking pass of 4 neighbours and fast marching, f comes
  // in from the previous row and is never cleared).
  int row(std::int32_t y, bool up, int f) const {
    const std::int64_t ya = up ? y + 1 : y - 1;
    WatershedKey* K = key + y * stride;
    const WatershedKey* Ka = key + ya * stride;
    T* M = marker + y * markerStep;
    const T* Ma = marker + ya * markerStep;
    std::uint8_t* D = dir + y * stride;
    const std::uint8_t* S = src + y * srcStep;
    std::uint8_t* dm = dirty + (y + 1) * stride;
    const std::uint8_t cV = up ? WsDown : WsUp;
    const std::uint8_t cDL = up ? WsDownLeft : WsUpLeft;
    const std::uint8_t cDR = up ? WsDownRight : WsUpRight;

    if constexpr (P == WsPass::First) {
      for (int x = 0; x < w; ++x) {
        if (ovk::load<T>(M + x) != 0) {
          K[x] = static_cast<std::int32_t>(S[x]) << 23;
          D[x] = WsSeed;
        } else {
          K[x] = kWatershedUnreachedKey;
        }
      }
    }

    // Left-to-right candidate at x.
    const auto forward = [&](int x) {
      WsPick<T> p;
      if (x == 0) {
        p = plain(Ka[0], ae, cV, ovk::load<T>(Ma + 0));
      } else if constexpr (F == WsNeighbours::FastMarch) {
        p = eikonal(K[x - 1], WsLeft, ovk::load<T>(M + (x - 1)), Ka[x], cV, ovk::load<T>(Ma + x));
      } else if constexpr (F == WsNeighbours::Four) {
        p = plain(K[x - 1], ae, WsLeft, ovk::load<T>(M + (x - 1)));
        better(p, plain(Ka[x], ae, cV, ovk::load<T>(Ma + x)));
      } else {
        p = plain(K[x - 1], ae, WsLeft, ovk::load<T>(M + (x - 1)));
        if (x == w - 1) {
          better(p, plain(Ka[x - 1], de, cDL, ovk::load<T>(Ma + (x - 1))));
          better(p, plain(Ka[x], ae, cV, ovk::load<T>(Ma + x)));
        } else if (P == WsPass::Check && up) {
          better(p, plain(Ka[x + 1], de, cDR, ovk::load<T>(Ma + (x + 1))));
          better(p, plain(Ka[x], ae, cV, ovk::load<T>(Ma + x)));
          better(p, plain(Ka[x - 1], de, cDL, ovk::load<T>(Ma + (x - 1))));
        } else {
          better(p, plain(Ka[x - 1], de, cDL, ovk::load<T>(Ma + (x - 1))));
          better(p, plain(Ka[x], ae, cV, ovk::load<T>(Ma + x)));
          better(p, plain(Ka[x + 1], de, cDR, ovk::load<T>(Ma + (x + 1))));
        }
      }
      return p;
    };
    // Right-to-left candidate at x (x <= w - 2).
    const auto backward = [&](int x) {
      WsPick<T> p;
      if constexpr (F == WsNeighbours::FastMarch) {
        p = eikonal(K[x + 1], WsRight, ovk::load<T>(M + (x + 1)), Ka[x], cV, ovk::load<T>(Ma + x));
      } else {
        p = plain(K[x + 1], ae, WsRight, ovk::load<T>(M + (x + 1)));
        if constexpr (F == WsNeighbours::Eight && P == WsPass::First)
          better(p, plain(Ka[x], ae, cV, ovk::load<T>(Ma + x)));
      }
      return p;
    };
    const auto level = [&](int x) { return static_cast<std::int32_t>(S[x]) << 23; };
    const auto cand = [&](int x, const WsPick<T>& p) {
      const std::int32_t c = wsAdd(p.v, 1), l = level(x);
      return c > l ? c : l;
    };
    const auto take = [&](int x, const WsPick<T>& p, std::int32_t c) {
      K[x] = c;
      ovk::store<T>(M + x, p.label);
      D[x] = p.code;
    };

    if constexpr (P == WsPass::First) {
      for (int x = 0; x < w; ++x)
        if (D[x] != WsSeed) {
          const WsPick<T> p = forward(x);
          take(x, p, cand(x, p));
        }
      for (int x = w - 2; x >= 0; --x)
        if (D[x] != WsSeed) {
          const WsPick<T> p = backward(x);
          const std::int32_t c = cand(x, p);
          if (c < K[x]) take(x, p, c);
        }
      return 0;
    } else {
      // True when the pixel changed.
      const auto visit = [&](int x, const WsPick<T>& p) {
        const std::int32_t c = cand(x, p);
        bool changed = false;
        if (c < K[x]) {
          take(x, p, c);
          changed = true;
        } else {
          const T q = ovk::load<T>(M + x + offs[D[x]]);
          if (q != ovk::load<T>(M + x)) {
            ovk::store<T>(M + x, q);
            changed = true;
          }
        }
        if (changed) {
          std::uint8_t* above = dm - stride;
          std::uint8_t* below = dm + stride;
          above[x] = 1;
          below[x] = 1;
          if (x > 0) {
            dm[x - 1] = 1;
            if constexpr (F == WsNeighbours::Eight) above[x - 1] = below[x - 1] = 1;
          }
          if (x + 1 < w) {
            dm[x + 1] = 1;
            if constexpr (F == WsNeighbours::Eight) above[x + 1] = below[x + 1] = 1;
          }
          f = 1;
        }
        dm[x] = 0;
        return changed;
      };
      const auto visited = [&](int x) { return D[x] != WsSeed; };
      if constexpr (P == WsPass::Check) {
        // Dirty pixels are sparse: skip clean runs 32 or 8 mask bytes at a
        // time. A visit may dirty the next pixel of the scan, so the mask is
        // read again after every visit. The left-to-right scan clears every
        // dirty pixel of the row and leaves only the left neighbours of its
        // changes dirty, so the right-to-left scan starts at the rightmost of
        // those and ends below the leftmost mark it knows of.
        int lo = w, hi = -1;
        for (int x = 0; x < w;) {
          if (x + 32 <= w && clean32(dm + x)) {
            x += 32;
            continue;
          }
          if (x + 8 <= w && load8(dm + x) == 0) {
            x += 8;
            continue;
          }
          if (dm[x] != 0 && visit(x, forward(x)) && x > 0) {
            lo = lo < x - 1 ? lo : x - 1;
            hi = x - 1;
          }
          ++x;
        }
        for (int x = hi; x >= lo;) {
          if (x >= 31 && clean32(dm + x - 31)) {
            x -= 32;
            continue;
          }
          if (x >= 7 && load8(dm + x - 7) == 0) {
            x -= 8;
            continue;
          }
          if (dm[x] != 0 && visit(x, backward(x)) && x > 0 && x - 1 < lo) lo = x - 1;
          --x;
        }
      } else {
        for (int x = 0; x < w; ++x)
          if (visited(x)) visit(x, forward(x));
        for (int x = w - 2; x >= 0; --x)
          if (visited(x)) visit(x, backward(x));
      }
      return f;
    }
  }
};

// First pass: rows rowFrom .. rowTo downward.
template <class T, WsNeighbours F>
void ownWSNextFirst(int, const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStepElems,
                    std::uint8_t* pDirection, WatershedKey* pKey, int planeStride, ImageSize roi, int rowFrom,
                    int rowTo, int axialExtra, int diagonalExtra) {
  const WsRowPass<T, F, WsPass::First> r{pSrc,     srcStep,       pMarker,    markerStepElems, pDirection,
                                         nullptr,  pKey,          planeStride, roi.width,      axialExtra,
                                         diagonalExtra, nullptr,  nullptr};
  for (int y = rowFrom; y <= rowTo; ++y) r.row(y, false, 0);
}

// Marking and re-check passes share one driver over the flagged rows.
template <class T, WsNeighbours F, WsPass P>
void wsSweep(int counterIndex, const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStepElems,
             std::uint8_t* pDirection, std::uint8_t* pDirtyMask, WatershedKey* pKey, int planeStride, ImageSize roi,
             int rowFrom, int rowTo, int axialExtra, int diagonalExtra, std::uint8_t* pRowFlags,
             const std::int32_t* pOffsets, std::int32_t* pChangeCount, bool up) {
  const WsRowPass<T, F, P> r{pSrc,          srcStep,   pMarker,  markerStepElems, pDirection,
                             pDirtyMask,    pKey,      planeStride, roi.width,    axialExtra,
                             diagonalExtra, pRowFlags, pOffsets};
  // The marking pass of 4 neighbours and fast marching never clears f.
  constexpr bool kSticky = P == WsPass::Mark && F != WsNeighbours::Eight;
  std::int32_t count = pChangeCount[counterIndex];
  int f = 0;
  const int step = up ? -1 : 1;
  for (int y = rowFrom;; y += step) {
    if (P == WsPass::Mark || pRowFlags[y] != 0) {
      f = r.row(y, up, kSticky ? f : 0);
      pRowFlags[y - 1] |= static_cast<std::uint8_t>(f);
      pRowFlags[y] = 0;
      pRowFlags[y + 1] |= static_cast<std::uint8_t>(f);
      count += f;
    }
    if (y == rowTo) break;
  }
  pChangeCount[counterIndex] = count;
}

template <class T, WsNeighbours F>
void ownWSNextSet(int counterIndex, const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStepElems,
                  std::uint8_t* pDirection, std::uint8_t* pDirtyMask, WatershedKey* pKey, int planeStride,
                  ImageSize roi, int rowFrom, int rowTo, int axialExtra, int diagonalExtra, std::uint8_t* pRowFlags,
                  const std::int32_t* pOffsets, std::int32_t* pChangeCount, int passDirection) {
  const bool up = rowFrom > rowTo || (rowFrom == rowTo && passDirection <= 0);
  wsSweep<T, F, WsPass::Mark>(counterIndex, pSrc, srcStep, pMarker, markerStepElems, pDirection, pDirtyMask, pKey,
                              planeStride, roi, rowFrom, rowTo, axialExtra, diagonalExtra, pRowFlags, pOffsets,
                              pChangeCount, up);
}

template <class T, WsNeighbours F>
void ownWSNextCheck(int counterIndex, const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStepElems,
                    std::uint8_t* pDirection, std::uint8_t* pDirtyMask, WatershedKey* pKey, int planeStride,
                    ImageSize roi, int rowFrom, int rowTo, int axialExtra, int diagonalExtra, std::uint8_t* pRowFlags,
                    const std::int32_t* pOffsets, std::int32_t* pChangeCount) {
  const bool up = rowFrom > rowTo || (rowFrom == rowTo && rowFrom == 0);
  wsSweep<T, F, WsPass::Check>(counterIndex, pSrc, srcStep, pMarker, markerStepElems, pDirection, pDirtyMask, pKey,
                               planeStride, roi, rowFrom, rowTo, axialExtra, diagonalExtra, pRowFlags, pOffsets,
                               pChangeCount, up);
}

// First-row pass of the front: seeds get level << 23, every other pixel takes
// its left neighbour's label unconditionally (a leading run of unlabelled
// pixels keeps 0 with keys growing from the unreached key), then the right
// neighbour's when strictly better.
template <class T>
void ownWSLineFirst(const std::uint8_t* pSrc, T* pMarker, std::uint8_t* pDirection, WatershedKey* pKey,
                    ImageSize roi, int axialExtra) {
  const int w = roi.width;
  const std::int32_t cost = axialExtra + 1;
  for (int x = 0; x < w; ++x) {
    if (ovk::load<T>(pMarker + x) != 0) {
      pKey[x] = static_cast<std::int32_t>(pSrc[x]) << 23;
      pDirection[x] = WsSeed;
    } else {
      pKey[x] = kWatershedUnreachedKey;
    }
  }
  if (w == 1) return;
  for (int x = 1; x < w; ++x)
    if (pDirection[x] != WsSeed) {
      const std::int32_t l = static_cast<std::int32_t>(pSrc[x]) << 23, c = wsAdd(pKey[x - 1], cost);
      pKey[x] = c > l ? c : l;
      ovk::store<T>(pMarker + x, ovk::load<T>(pMarker + (x - 1)));
      pDirection[x] = WsLeft;
    }
  for (int x = w - 2; x >= 0; --x)
    if (pDirection[x] != WsSeed) {
      const std::int32_t l = static_cast<std::int32_t>(pSrc[x]) << 23, c0 = wsAdd(pKey[x + 1], cost);
      const std::int32_t c = c0 > l ? c0 : l;
      if (pKey[x] > c) {
        pKey[x] = c;
        ovk::store<T>(pMarker + x, ovk::load<T>(pMarker + (x + 1)));
        pDirection[x] = WsRight;
      }
    }
}

}  // namespace ovk::vision::segment
#endif  // OVK_VISION_SEGMENT_WATERSHED_STEPS_H
