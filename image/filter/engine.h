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
// The tile width is the widest the work memory holds; the engine never uses
// more than it is given, and a family's size query reserves at least one
// pixel column.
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

// Windows up to this height keep their row pointers on the stack; taller
// ones keep them in the work memory, or (families whose row function takes
// any row set) reach their rows through a RowsAt that computes each pointer.
constexpr int kStackRows = 64;
constexpr std::size_t kStackWork = 4096;
// Windows of up to this many rows whose pointers the work memory cannot hold
// keep them in a larger block on the stack, set up only then.
constexpr int kStackRowsMax = 1024;
// Fewest pixels a reduced row reads in place between its edge pieces.
constexpr std::int64_t kSplitMin = 32;
// Ring alignment used when the memory allows it.
constexpr std::size_t kRingAlign = 8;
// Pixels a tile narrowed by the memory is a multiple of.
constexpr std::int64_t kTileBlock = 64;

// The rows of one output row's window for windows taller than kStackRows:
// rows[j] is the row of source row top + j. Rows come from ring slots
// (a tile with built columns, or every row of a converting or reducing
// stage), or straight from the caller's image (rows the rule maps there),
// or from the one slot that holds the constant row.
template <class Src, class Buf>
struct RowsAt {
  const std::uint8_t* ring;
  std::size_t slotBytes;
  int kh, first;  // slot of row j is (first + j) mod kh
  bool inRing;
  const Src* src;
  std::int64_t srcStep, top, H, col;  // col: element offset of footprint column 0
  int kind;
  bool memTop, memBottom;
  const Buf* operator[](int j) const {
    if (inRing) {
      int s = first + j;
      if (s >= kh) s -= kh;
      return reinterpret_cast<const Buf*>(ring + static_cast<std::size_t>(s) * slotBytes);
    }
    std::int64_t i = top + j;
    if ((i < 0 && !memTop) || (i >= H && !memBottom)) {
      if (kind == kConst) return reinterpret_cast<const Buf*>(ring);
      i = mapIndex(kind, i, H);
    }
    return reinterpret_cast<const Buf*>(rowPtr(src, srcStep, i) + col);
  }
};

// Where the work memory goes for tiles of t pixels: the row pointers (when
// kept there), the ring slots, the scratch row. Offsets from the (possibly
// unaligned) start of the work memory; `end` is the bytes used.
struct Plan {
  std::size_t ptrs, ring, scratch, end, slotBytes;
  int slots;
};

// Ring slots the tiles need: every row has a slot when a tile builds
// columns by the rule or the stage writes every row; otherwise (kCopy)
// rows are the caller's, and only a constant row takes a slot (one for
// all of them).
template <StageKind kStage>
inline int ringSlots(const Frame& f, std::int64_t xBegin, std::int64_t xEnd) {
  const int R = f.kw - 1 - f.ax, B = f.kh - 1 - f.ay;
  if (kStage != kCopy) return f.kh;
  const bool edges = (xBegin - f.ax < 0 && !(f.inMem & BorderInMemLeft)) ||
                     (xEnd + R > f.width && !(f.inMem & BorderInMemRight));
  if (edges) return f.kh;
  const bool constRows = f.kind == kConst && ((f.ay > 0 && !(f.inMem & BorderInMemTop)) ||
                                              (B > 0 && !(f.inMem & BorderInMemBottom)));
  return constRows ? 1 : 0;
}

// Runs f with a pointer block of 2 kStackRowsMax rows on the stack, in a
// frame of its own so that other calls never reserve it.
template <class Buf, class F>
__attribute__((noinline)) bool withPointerBlock(F& f) {
  const Buf* block[2 * kStackRowsMax];
  return f(block);
}

template <class Src, class Buf, StageKind kStage>
inline Plan plan(const Frame& f, std::int64_t t, std::uintptr_t at, int slots, bool ptrsInWork, std::size_t align) {
  Plan p{};
  const std::size_t span = static_cast<std::size_t>(t + f.kw - 1) * f.channels;
  const std::size_t slotElems = kStage == kReduce ? static_cast<std::size_t>(t) * f.channels : span;
  std::uintptr_t q = at;
  if (ptrsInWork) {
    q = alignUp(q, alignof(void*));
    p.ptrs = q - at;
    q += 2 * static_cast<std::size_t>(f.kh) * sizeof(void*);
  }
  if (slots > 0) q = alignUp(q, align < alignof(Buf) ? alignof(Buf) : align);
  p.ring = q - at;
  p.slotBytes = slotElems * sizeof(Buf);
  p.slots = slots;
  q += static_cast<std::size_t>(slots) * p.slotBytes;
  if (kStage != kCopy) {
    q = alignUp(q, alignof(Src));
    p.scratch = q - at;
    q += span * sizeof(Src);
  }
  p.end = q - at;
  return p;
}

// Bytes of work memory one tile of t pixels needs over the whole region, at
// the worst alignment of the memory. anyRows: the family's row function
// takes a RowsAt, so tall windows keep no row pointers.
template <class Src, class Buf, StageKind kStage>
inline std::size_t tileBytes(const Frame& f, std::int64_t t, bool anyRows = false) {
  const bool ptrsInWork = f.kh > kStackRows && !anyRows;
  const int slots = ringSlots<kStage>(f, 0, f.width);
  std::size_t a = alignof(Buf) > alignof(Src) ? alignof(Buf) : alignof(Src);
  if (ptrsInWork && a < alignof(void*)) a = alignof(void*);
  return plan<Src, Buf, kStage>(f, t, 0, slots, ptrsInWork, 1).end + a - 1;
}

// Runs the window over the region. stage(in, slot, pixels) makes a ring slot
// from a bordered source row of pixels + kw - 1 pixels; rowFn(y, x0, n, rows)
// produces output row y, pixels x0 .. x0 + n - 1, from rows[0 .. kh - 1],
// each pointing at the element of footprint column 0 for pixel x0 (for
// kReduce, at the reduced value of pixel x0). rows is an array of pointers;
// with kAnyRows and a window taller than kStackRows it is a RowsAt. maxTile,
// when positive, caps the tile width so that a family whose row function
// reads every ring slot keeps the ring in the first-level cache. [xBegin,
// xEnd) limits the output columns (xEnd < 0: to the region's width); border
// rules still refer to the whole region, so a range whose footprints stay
// inside it reads its rows in place. inPlaceMiddle lets an exact integer
// kReduce stage reduce the pixels whose footprints stay in memory straight
// from the caller's row, with only the edge pixels from a bordered copy; a
// stage that runs faster from the copy of the whole row leaves it off. A
// kConvert stage converts element by element: it converts the columns in
// memory in place and only the edge columns from a bordered copy.
//
// The engine uses at most workBytes bytes from work: the tile is the widest
// that fits; when not even one pixel column fits there (nor in a block on
// the stack) it computes nothing and returns false.
template <class Src, class Buf, StageKind kStage, bool kAnyRows = false, class Stage, class RowFn>
bool slide(const Src* src, std::int64_t srcStep, const Frame& f, const Src* value, void* work,
           std::size_t workBytes, Stage&& stage, RowFn&& rowFn, std::int64_t maxTile = 0, std::int64_t xBegin = 0,
           std::int64_t xEnd = -1, bool inPlaceMiddle = false) {
  const int C = f.channels;
  const std::int64_t W = f.width, H = f.height;
  const int R = f.kw - 1 - f.ax, B = f.kh - 1 - f.ay;
  if (xEnd < 0 || xEnd > W) xEnd = W;
  if (xBegin >= xEnd) return true;
  const std::int64_t span0 = xEnd - xBegin;
  const std::int64_t tMax = maxTile > 0 && maxTile < span0 ? maxTile : span0;
  const bool tall = f.kh > kStackRows;
  const bool useRowsAt = kAnyRows && tall;
  bool ptrsInWork = tall && !kAnyRows;
  bool ptrBlock = false;
  const int slots = ringSlots<kStage>(f, xBegin, xEnd);
  // Widest tile that fits (the need grows with the width); the ring aligned
  // to kRingAlign when that still gives the widest tile, else as its type
  // needs.
  alignas(64) std::uint8_t stackWork[kStackWork];
  std::uintptr_t at = reinterpret_cast<std::uintptr_t>(work);
  auto fits = [&](std::int64_t tt, std::size_t align) {
    return plan<Src, Buf, kStage>(f, tt, at, slots, ptrsInWork, align).end <= workBytes;
  };
  auto widest = [&](std::size_t align) -> std::int64_t {
    if (fits(tMax, align)) return tMax;
    if (!fits(1, align)) return 0;
    std::int64_t lo = 1, hi = tMax;  // fits(lo), !fits(hi)
    while (hi - lo > 1) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      (fits(mid, align) ? lo : hi) = mid;
    }
    return lo;
  };
  std::size_t align = kRingAlign;
  auto choose = [&]() -> std::int64_t {
    align = kRingAlign;
    std::int64_t tt = widest(align);
    if (tt < tMax) {
      const std::int64_t t1 = widest(1);
      if (t1 > tt) {
        tt = t1;
        align = 1;
      }
    }
    return tt;
  };
  std::int64_t t = choose();
  if (t == 0 && ptrsInWork && f.kh <= kStackRowsMax) {
    // Pointers of a tall window that the caller's memory cannot hold go to
    // the stack block; the ring stays in the caller's memory.
    ptrsInWork = false;
    ptrBlock = true;
    t = choose();
  }
  if (t == 0) {
    // A region too small for the caller's memory to hold one column (tiny
    // regions under tall windows) runs in a block on the stack.
    work = stackWork;
    workBytes = kStackWork;
    at = reinterpret_cast<std::uintptr_t>(work);
    t = choose();
    if (t == 0) return false;
  }
  // A tile the memory narrows is cut to whole blocks of 64 pixels, so the
  // row kernels run whole vectors and their tails stay at the row's end
  // (a tile of 1407 pixels ran 1.2 times the time of one of 1344).
  if (t < tMax && t > kTileBlock) t -= t % kTileBlock;
  const Plan pl = plan<Src, Buf, kStage>(f, t, at, slots, ptrsInWork, align);
  std::uint8_t* base = static_cast<std::uint8_t*>(work);
  const std::size_t slotBytes = pl.slotBytes;
  std::uint8_t* ring = base + pl.ring;
  Src* scratch = reinterpret_cast<Src*>(base + pl.scratch);

  const bool memTop = f.inMem & BorderInMemTop, memBottom = f.inMem & BorderInMemBottom;
  const bool memLeft = f.inMem & BorderInMemLeft, memRight = f.inMem & BorderInMemRight;

  auto tiles = [&](const Buf** ptrs) {
    for (std::int64_t x0 = xBegin; x0 < xEnd; x0 += t) {
      const std::int64_t n = x0 + t <= xEnd ? t : xEnd - x0;
      const std::int64_t px0 = x0 - f.ax, px1 = x0 + n + R;  // footprint columns [px0, px1)
      const bool edgeL = px0 < 0 && !memLeft, edgeR = px1 > W && !memRight;
      const std::int64_t span = px1 - px0;
      // Rows of a copying stage in a tile that builds no column are the
      // caller's; a constant row has the ring's first slot.
      const bool callerRows = kStage == kCopy && !edgeL && !edgeR;
      // Source columns [a, b) of row s into out: those in memory copied, the
      // rest by the rule.
      auto fillCols = [&](Src* out, const Src* s, std::int64_t a, std::int64_t b) {
        const std::int64_t lo = edgeL && a < 0 ? 0 : a, hi = edgeR && b > W ? W : b;
        if (hi > lo) std::memcpy(out + (lo - a) * C, s + lo * C, static_cast<std::size_t>(hi - lo) * C * sizeof(Src));
        for (std::int64_t x = a; x < lo; ++x)
          for (int c = 0; c < C; ++c)
            region::st(out, (x - a) * C + c,
                       f.kind == kConst ? value[c] : region::ld(s, mapIndex(f.kind, x, W) * C + c));
        for (std::int64_t x = hi > lo ? hi : lo; x < b; ++x)
          for (int c = 0; c < C; ++c)
            region::st(out, (x - a) * C + c,
                       f.kind == kConst ? value[c] : region::ld(s, mapIndex(f.kind, x, W) * C + c));
      };
      // The constant row of the tile's footprint.
      auto fillConst = [&](Src* out) {
        for (std::int64_t x = 0; x < span; ++x)
          for (int c = 0; c < C; ++c) region::st(out, x * C + c, value[c]);
      };
      if (callerRows && pl.slots > 0 && f.kind == kConst) fillConst(reinterpret_cast<Src*>(ring));
      // Edge pixels of the tile: those whose footprints reach past a side
      // built by the rule.
      const std::int64_t nL = edgeL ? (f.ax - x0 < n ? f.ax - x0 : n) : 0;
      const std::int64_t nR = edgeR ? (x0 + n - (W - R) < n ? x0 + n - (W - R) : n) : 0;
      const bool splitRow = inPlaceMiddle && (edgeL || edgeR) && n - nL - nR >= kSplitMin;
      auto keep = [&](int slot, const Buf* p) {
        if (!useRowsAt) ptrs[slot] = ptrs[slot + f.kh] = p;
      };
      // Makes the slot of source row i (rows -ay .. H - 1 + B).
      auto build = [&](std::int64_t i) {
        const int slot = static_cast<int>((i + f.ay) % f.kh);
        Buf* dst = reinterpret_cast<Buf*>(ring + slot * slotBytes);
        bool constRow = false;
        std::int64_t row = i;
        if ((i < 0 && !memTop) || (i >= H && !memBottom)) {
          if (f.kind == kConst)
            constRow = true;
          else
            row = mapIndex(f.kind, i, H);
        }
        if (callerRows) {
          if (!useRowsAt)
            keep(slot, constRow ? reinterpret_cast<const Buf*>(ring)
                                : reinterpret_cast<const Buf*>(rowPtr(src, srcStep, row) + px0 * C));
          return;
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
            keep(slot, dst);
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
            keep(slot, dst);
            return;
          }
        }
        if (!constRow && !edgeL && !edgeR) {
          in = rowPtr(src, srcStep, row) + px0 * C;
        } else {
          Src* out = kStage == kCopy ? reinterpret_cast<Src*>(dst) : scratch;
          if (constRow)
            fillConst(out);
          else
            fillCols(out, rowPtr(src, srcStep, row), px0, px1);
          in = out;
          if constexpr (kStage == kCopy) {
            keep(slot, reinterpret_cast<const Buf*>(out));
            return;
          }
        }
        stage(in, dst, static_cast<int>(kStage == kReduce ? n : span));
        keep(slot, dst);
      };
      const bool inRing = !callerRows;
      for (std::int64_t i = -f.ay; i < -f.ay + f.kh - 1; ++i) build(i);
      for (std::int64_t y = 0; y < H; ++y) {
        build(y + B);
        if constexpr (kAnyRows) {
          if (useRowsAt) {
            const RowsAt<Src, Buf> rows{ring, slotBytes, f.kh, static_cast<int>(y % f.kh), inRing, src, srcStep,
                                        y - f.ay, H, px0 * C, f.kind, memTop, memBottom};
            rowFn(y, x0, static_cast<int>(n), rows);
            continue;
          }
        }
        rowFn(y, x0, static_cast<int>(n), ptrs + y % f.kh);
      }
    }
    return true;
  };
  if (ptrsInWork) return tiles(reinterpret_cast<const Buf**>(base + pl.ptrs));
  if (ptrBlock) return withPointerBlock<Buf>(tiles);
  const Buf* stackPtrs[2 * kStackRows];
  return tiles(stackPtrs);
}

}  // namespace ovk::image::window

#endif  // OVK_IMAGE_FILTER_ENGINE_H
