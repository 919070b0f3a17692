// The window engine shared by every family that slides a rectangular window
// over image rows (linear filters, fixed masks, min/max, derivatives).
//
// A region of W x H pixels of C elements is filtered with a window of
// kw x kh pixels anchored at (ax, ay). The engine walks the region in column
// tiles and, inside a tile, row by row. Every source row a tile needs is
// made once: read straight from the caller's image when its whole span lies
// in memory, otherwise built into a scratch row with the border rule
// (replicate, mirror without repeating the edge, or a constant pixel) on the
// sides the border word does not mark as readable. A stage turns that row
// into a ring slot (a conversion to the working type, or a reduction along
// the row); the ring keeps the kh slots of the current window, and the
// family's row function receives them in image order, all in memory.
//
// Pixels beyond a side marked readable are read from the caller's image;
// rows are resolved first (a row above or below the region comes from memory
// or from the rule), columns second, so corners follow both rules.
//
// The tile width is the widest the work memory holds; the memory a family's
// size query reserves always holds at least one pixel column.
#ifndef OVK_IMAGE_FILTER_ENGINE_H
#define OVK_IMAGE_FILTER_ENGINE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::window {

enum Kind { kReplicate = 1, kMirror = 3, kConst = 6 };

struct Frame {
  int width, height;  // region, pixels
  int channels;       // elements per pixel
  int kw, kh;         // window
  int ax, ay;         // anchor inside the window
  int kind;           // border rule for the sides not in memory
  unsigned inMem;     // BorderInMemTop | Bottom | Left | Right
};

inline std::uintptr_t alignUp(std::uintptr_t p, std::uintptr_t a) { return (p + a - 1) & ~(a - 1); }

// Index of position s along an extent n under a rule (not the constant).
inline std::int64_t mapIndex(int kind, std::int64_t s, std::int64_t n) {
  if (s >= 0 && s < n) return s;
  if (kind == kReplicate || n == 1) return s < 0 ? 0 : n - 1;
  const std::int64_t period = 2 * n - 2;
  std::int64_t m = (s < 0 ? -s : s) % period;
  return m < n ? m : period - m;
}

template <class T>
inline const T* rowPtr(const T* p, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p) + step * y);
}
template <class T>
inline T* rowPtr(T* p, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(p) + step * y);
}

// Stage kinds. kCopy keeps the source type and lets rows in memory be used
// in place; kConvert writes the whole bordered row in the working type;
// kReduce writes T pixels reduced over the window width.
enum StageKind { kCopy, kConvert, kReduce };

// Windows up to this height keep their row pointers on the stack.
constexpr int kStackRows = 64;
constexpr std::size_t kStackWork = 4096;
// Fewest pixels a reduced row reads in place between its edge pieces.
constexpr std::int64_t kSplitMin = 32;

// Bytes of work memory one tile of t pixels needs.
template <class Src, class Buf, StageKind kStage>
inline std::size_t tileBytes(const Frame& f, std::int64_t t) {
  const std::size_t span = static_cast<std::size_t>(t + f.kw - 1) * f.channels;
  const std::size_t slotElems = kStage == kReduce ? static_cast<std::size_t>(t) * f.channels : span;
  const std::size_t slot = alignUp(slotElems * sizeof(Buf), 8);
  const std::size_t scratch = kStage == kCopy ? 0 : alignUp(span * sizeof(Src), 8);
  const std::size_t ptrs = f.kh > kStackRows ? alignUp(2 * static_cast<std::size_t>(f.kh) * sizeof(void*), 16) : 0;
  return ptrs + 7 + f.kh * slot + scratch;
}

// Runs the window over the region. stage(in, slot, pixels) makes a ring slot
// from a bordered source row of pixels + kw - 1 pixels; rowFn(y, x0, n, rows)
// produces output row y, pixels x0 .. x0 + n - 1, from rows[0 .. kh - 1],
// each pointing at the element of footprint column 0 for pixel x0 (for
// kReduce, at the reduced value of pixel x0). maxTile, when positive, caps
// the tile width so that a family whose row function reads every ring slot
// keeps the ring in the first-level cache. [xBegin, xEnd) limits the output
// columns (xEnd < 0: to the region's width); border rules still refer to the
// whole region, so a range whose footprints stay inside it reads its rows in
// place. inPlaceMiddle lets an exact integer kReduce stage reduce the pixels
// whose footprints stay in memory straight from the caller's row, with only
// the edge pixels from a bordered copy; a stage that runs faster from the
// copy of the whole row leaves it off. A kConvert stage converts element by
// element: it converts the columns in memory in place and only the edge
// columns from a bordered copy.
template <class Src, class Buf, StageKind kStage, class Stage, class RowFn>
void slide(const Src* src, std::int64_t srcStep, const Frame& f, const Src* value, void* work,
           std::size_t workBytes, Stage&& stage, RowFn&& rowFn, std::int64_t maxTile = 0, std::int64_t xBegin = 0,
           std::int64_t xEnd = -1, bool inPlaceMiddle = false) {
  const int C = f.channels;
  const std::int64_t W = f.width, H = f.height;
  const int R = f.kw - 1 - f.ax, B = f.kh - 1 - f.ay;
  if (xEnd < 0 || xEnd > W) xEnd = W;
  if (xBegin >= xEnd) return;
  const std::int64_t span0 = xEnd - xBegin;
  // Widest tile that fits: the need grows linearly with the width.
  std::int64_t t = maxTile > 0 && maxTile < span0 ? maxTile : span0;
  const bool direct = kStage == kCopy && (f.inMem & BorderInMemAll) == BorderInMemAll;
  const std::size_t need1 = tileBytes<Src, Buf, kStage>(f, 1);
  if (!direct && tileBytes<Src, Buf, kStage>(f, t) > workBytes) {
    const std::size_t per = tileBytes<Src, Buf, kStage>(f, 65) - tileBytes<Src, Buf, kStage>(f, 1);
    t = workBytes > need1 ? static_cast<std::int64_t>((workBytes - need1) * 64 / (per + 64)) : 1;
    if (t < 1) t = 1;
    while (t > 1 && tileBytes<Src, Buf, kStage>(f, t) > workBytes) --t;
  }
  // A region too small for the caller's memory to hold one column (tiny
  // regions under tall windows) runs in a block on the stack.
  alignas(64) std::uint8_t stackWork[kStackWork];
  if (!direct && need1 > workBytes && need1 <= kStackWork) {
    work = stackWork;
    workBytes = kStackWork;
    t = maxTile > 0 && maxTile < span0 ? maxTile : span0;
    while (t > 1 && tileBytes<Src, Buf, kStage>(f, t) > workBytes) --t;
  }
  std::uint8_t* base = reinterpret_cast<std::uint8_t*>(alignUp(reinterpret_cast<std::uintptr_t>(work), 8));
  const Buf* stackPtrs[2 * kStackRows];
  const Buf** ptrs = stackPtrs;
  std::uint8_t* p = base;
  if (f.kh > kStackRows) {
    ptrs = reinterpret_cast<const Buf**>(base);
    p += alignUp(2 * static_cast<std::size_t>(f.kh) * sizeof(void*), 16);
  }
  const std::size_t spanMax = static_cast<std::size_t>(t + f.kw - 1) * C;
  const std::size_t slotBytes =
      alignUp((kStage == kReduce ? static_cast<std::size_t>(t) * C : spanMax) * sizeof(Buf), 8);
  Buf* ring = reinterpret_cast<Buf*>(p);
  Src* scratch = reinterpret_cast<Src*>(p + f.kh * slotBytes);

  const bool memTop = f.inMem & BorderInMemTop, memBottom = f.inMem & BorderInMemBottom;
  const bool memLeft = f.inMem & BorderInMemLeft, memRight = f.inMem & BorderInMemRight;

  for (std::int64_t x0 = xBegin; x0 < xEnd; x0 += t) {
    const std::int64_t n = x0 + t <= xEnd ? t : xEnd - x0;
    const std::int64_t px0 = x0 - f.ax, px1 = x0 + n + R;  // footprint columns [px0, px1)
    const bool edgeL = px0 < 0 && !memLeft, edgeR = px1 > W && !memRight;
    const std::int64_t span = px1 - px0;
    // Source columns [a, b) of row s into out: those in memory copied, the
    // rest by the rule.
    auto fillCols = [&](Src* out, const Src* s, std::int64_t a, std::int64_t b) {
      const std::int64_t lo = edgeL && a < 0 ? 0 : a, hi = edgeR && b > W ? W : b;
      if (hi > lo) std::memcpy(out + (lo - a) * C, s + lo * C, static_cast<std::size_t>(hi - lo) * C * sizeof(Src));
      for (std::int64_t x = a; x < lo; ++x)
        for (int c = 0; c < C; ++c)
          out[(x - a) * C + c] = f.kind == kConst ? value[c] : region::ld(s, mapIndex(f.kind, x, W) * C + c);
      for (std::int64_t x = hi > lo ? hi : lo; x < b; ++x)
        for (int c = 0; c < C; ++c)
          out[(x - a) * C + c] = f.kind == kConst ? value[c] : region::ld(s, mapIndex(f.kind, x, W) * C + c);
    };
    // Edge pixels of the tile: those whose footprints reach past a side
    // built by the rule.
    const std::int64_t nL = edgeL ? (f.ax - x0 < n ? f.ax - x0 : n) : 0;
    const std::int64_t nR = edgeR ? (x0 + n - (W - R) < n ? x0 + n - (W - R) : n) : 0;
    const bool splitRow = inPlaceMiddle && (edgeL || edgeR) && n - nL - nR >= kSplitMin;
    // Makes the slot of source row i (rows -ay .. H - 1 + B).
    auto build = [&](std::int64_t i) {
      const int slot = static_cast<int>((i + f.ay) % f.kh);
      Buf* dst = reinterpret_cast<Buf*>(reinterpret_cast<std::uint8_t*>(ring) + slot * slotBytes);
      bool constRow = false;
      std::int64_t row = i;
      if ((i < 0 && !memTop) || (i >= H && !memBottom)) {
        if (f.kind == kConst)
          constRow = true;
        else
          row = mapIndex(f.kind, i, H);
      }
      const Src* in;
      if constexpr (kStage == kReduce && std::is_integral_v<Src>) {
        // An exact integer reduction makes each pixel from its own footprint
        // alone: the pixels whose footprints stay in memory reduce straight
        // from the caller's row, and only the edge pixels take a bordered
        // copy, instead of the whole row being copied first.
        if (!constRow && splitRow) {
          const Src* s = rowPtr(src, srcStep, row);
          if (nL > 0) {
            fillCols(scratch, s, px0, px0 + nL + f.kw - 1);
            stage(scratch, dst, static_cast<int>(nL));
          }
          stage(s + (x0 + nL - f.ax) * C, dst + nL * C, static_cast<int>(n - nL - nR));
          if (nR > 0) {
            fillCols(scratch, s, px1 - nR - f.kw + 1, px1);
            stage(scratch, dst + (n - nR) * C, static_cast<int>(nR));
          }
          ptrs[slot] = ptrs[slot + f.kh] = dst;
          return;
        }
      }
      if constexpr (kStage == kConvert) {
        // An element-wise conversion converts the columns in memory straight
        // from the caller's row; only the edge columns take a bordered copy.
        const std::int64_t lo = edgeL ? 0 : px0, hi = edgeR ? W : px1;
        if (!constRow && (edgeL || edgeR) && hi > lo) {
          const Src* s = rowPtr(src, srcStep, row);
          if (lo > px0) {
            fillCols(scratch, s, px0, lo);
            stage(scratch, dst, static_cast<int>(lo - px0));
          }
          stage(s + lo * C, dst + (lo - px0) * C, static_cast<int>(hi - lo));
          if (px1 > hi) {
            fillCols(scratch, s, hi, px1);
            stage(scratch, dst + (hi - px0) * C, static_cast<int>(px1 - hi));
          }
          ptrs[slot] = ptrs[slot + f.kh] = dst;
          return;
        }
      }
      if (!constRow && !edgeL && !edgeR) {
        in = rowPtr(src, srcStep, row) + px0 * C;
        if constexpr (kStage == kCopy) {
          ptrs[slot] = ptrs[slot + f.kh] = in;
          return;
        }
      } else {
        Src* out = kStage == kCopy ? reinterpret_cast<Src*>(dst) : scratch;
        if (constRow) {
          for (std::int64_t x = 0; x < span; ++x)
            for (int c = 0; c < C; ++c) out[x * C + c] = value[c];
        } else {
          fillCols(out, rowPtr(src, srcStep, row), px0, px1);
        }
        in = out;
        if constexpr (kStage == kCopy) {
          ptrs[slot] = ptrs[slot + f.kh] = reinterpret_cast<const Buf*>(out);
          return;
        }
      }
      stage(in, dst, static_cast<int>(kStage == kReduce ? n : span));
      ptrs[slot] = ptrs[slot + f.kh] = dst;
    };
    for (std::int64_t i = -f.ay; i < -f.ay + f.kh - 1; ++i) build(i);
    for (std::int64_t y = 0; y < H; ++y) {
      build(y + B);
      rowFn(y, x0, static_cast<int>(n), ptrs + y % f.kh);
    }
  }
}

}  // namespace ovk::image::window

#endif  // OVK_IMAGE_FILTER_ENGINE_H
