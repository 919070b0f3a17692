// Erosion (minimum under the mask) and dilation (maximum under the mask)
// of 8u, 16u, 16s and 32f images with one, three or four channels, through
// a spec built once per mask.
//
// The driver runs on the image library's window engine, which builds the
// rows that reach beyond the region by the border rule (or reads them from
// memory on the sides the border word marks) and keeps the mask height of
// rows in a ring. A full rectangle reduces every source row along the mask
// width once into the ring and then reduces the ring down each column; any
// other mask reads the rows in place and reduces, per output row, the
// source runs that its set cells select (the record's row index lists).
// Channels never mix: neighbours along a row are C elements apart.
#ifndef OVK_VISION_MORPH_MORPH_H
#define OVK_VISION_MORPH_MORPH_H

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "image/filter/engine.h"
#include "image/frame/move.h"
#include "image/minmax/fused.h"
#include "ovktypes.h"
#include "vision/morph/kernels.h"
#include "vision/morph/spec.h"

namespace ovk::vision::morph {

namespace window = ovk::image::window;

inline std::int16_t get16(const std::uint8_t* p, int index) {
  std::int16_t v;
  std::memcpy(&v, p + 2 * index, 2);
  return v;
}

// Entry policies: which entries refuse a source equal to the destination,
// and which fold the second group of in-memory flags into the first.
enum Policy : unsigned { kPlain = 0, kRefuseInPlace = 1, kFoldSecondGroup = 2 };

// The checks every bordered morphology entry makes first, in their order:
// null pointers, the value pointer of a constant border (C3, C4), sizes,
// steps, the step multiple, words of 4096 or more.
template <class T, int C>
StatusCode checkImages(const T* pSrc, int srcStep, const T* pDst, int dstStep, ImageSize roi, int border,
                       const T* pValue, const void* pSpec, const std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (C > 1 && (border & 0xF) == BorderConstant && pValue == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row = static_cast<std::int64_t>(roi.width) * C * sizeof(T);
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (sizeof(T) > 1 && (srcStep % sizeof(T) != 0 || dstStep % sizeof(T) != 0)) return StatusStepNotElementMultiple;
  if (static_cast<unsigned>(border) > 0xFFFu) return StatusBadBorderType;
  return StatusOk;
}

inline bool acceptedKind(int kind) {
  return kind == BorderReplicate || kind == BorderMirror || kind == BorderNeutral || kind == BorderConstant;
}

// Erosion or dilation once the entry has checked its arguments. border:
// the kind in the low four bits (BorderReplicate, BorderMirror,
// BorderNeutral, BorderConstant) with the in-memory flags of bits 4-7, or
// BorderInMemAll alone; pValue points at C border elements and is read only
// for BorderConstant.
template <bool kMax, class T, int C>
StatusCode runMorph(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImageSize roi, int border,
                    const T* pValue, const MaskView& m, std::uint8_t* pBuffer) {
  const int kind = border & 0xF;
  T value[4] = {};
  int rule = kind;
  if (border == BorderInMemAll) {
    rule = BorderReplicate;  // never used: every side is in memory
  } else if (kind == BorderNeutral) {
    rule = BorderConstant;
    for (int c = 0; c < C; ++c) value[c] = neutral<kMax, T>();
  } else if (kind == BorderConstant) {
    for (int c = 0; c < C; ++c) value[c] = pValue[c];
  }

  const int W = m.W, H = m.H;
  if ((W == 1 && H == 1) || (m.maskClass & MaskClassEmpty) != 0)
    return image::copyImage<T, C>(pSrc, srcStep, pDst, dstStep, roi.width, roi.height);

  std::int64_t bufferBytes = 0;
  getSizes(roi, ImageSize{W, H}, sizeof(T) == 1 ? Type8u : sizeof(T) == 2 ? Type16s : Type32f, C, nullptr,
           &bufferBytes);
  std::uint8_t* work = reinterpret_cast<std::uint8_t*>(window::alignUp(reinterpret_cast<std::uintptr_t>(pBuffer), 32));
  const std::size_t workBytes = static_cast<std::size_t>(bufferBytes - (work - pBuffer));
  const window::Frame f{roi.width, roi.height, C, W, H, (W - 1) / 2, (H - 1) / 2, rule,
                        static_cast<unsigned>(border) & 0xF0u};
  // The size query holds the row pointers of every mask height, so the
  // engine fails only on a buffer smaller than the query's; no destination
  // is reported filtered that was not.
  bool done = true;

  // The region runs whole when the engine's bordered copies of its rows
  // are cheap: one scratch row reduced into the ring (kReduce), or ring
  // copies that fit the first-level cache together (kCopy). Otherwise it
  // runs in up to three column pieces: the interior, whose neighbour
  // columns all lie in the image and are read in place, and a left and a
  // right piece, wide enough that the border rule maps every outside
  // column as it would for the whole region. The pieces save the copies
  // but cost two more passes over the rows, each with its own per-row
  // work, which outweighs a copy of a short row. Narrow regions run whole.
  const std::int64_t copiesBytes = std::int64_t{H} * (roi.width + W - 1) * C * static_cast<std::int64_t>(sizeof(T));
  auto inPiecesOf = [&](const window::Frame& base, bool whole, auto&& runOne) {
    const int reach = base.ax + 2;
    const int xl = (base.inMem & BorderInMemLeft) != 0 ? 0 : reach;
    const int xr = (base.inMem & BorderInMemRight) != 0 ? roi.width : roi.width - reach;
    if (whole || xr - xl < 1 || (xl == 0 && xr == roi.width)) {
      runOne(pSrc, pDst, base);
      return;
    }
    auto piece = [&](int x0, int x1, unsigned sides) {
      if (x1 <= x0) return;
      window::Frame g = base;
      g.width = x1 - x0;
      g.inMem |= sides;
      runOne(pSrc + std::int64_t{x0} * C, pDst + std::int64_t{x0} * C, g);
    };
    piece(0, xl, BorderInMemRight);
    piece(xl, xr, BorderInMemLeft | BorderInMemRight);
    piece(xr, roi.width, BorderInMemLeft);
  };
  constexpr std::int64_t kCopiesWhole = 32768;
  auto inPieces = [&](window::StageKind stage, auto&& runOne) {
    inPiecesOf(f, stage == window::kReduce || copiesBytes <= kCopiesWhole, runOne);
  };

  if constexpr (std::is_integral_v<T>) {
    // Integer rectangles run column first, reading the source rows in place
    // (the image library's min/max schedule), where the destination stays
    // clear of the source and the work memory holds its rows, and where that
    // schedule pays (tall masks on narrow pixels keep the paired rows below).
    if ((m.maskClass & MaskClassFull) != 0 && image::minmax::fused::pays<T, C>(f) &&
        image::minmax::fused::fits<T>(pSrc, srcStep, pDst, dstStep, f, workBytes)) {
      image::minmax::fused::run<kMax, T, C>(pSrc, srcStep, pDst, dstStep, f, value, work);
      return StatusOk;
    }
  }
  if ((m.maskClass & MaskClassFull) != 0 && rectFused<T>(W, H, C)) {
    inPieces(window::kCopy, [&](const T* src, T* dst, const window::Frame& g) {
      done &= window::slide<T, T, window::kCopy>(
          src, srcStep, g, value, work, workBytes, [](const T*, T*, int) {},
          [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
            rectPass<kMax, T, C>(rows, H, window::rowPtr(dst, dstStep, y) + x0 * C, n * C, W);
          });
    });
    return done ? StatusOk : StatusNoRoom;
  }
  {
    // Integer rectangles make output rows in pairs: the window runs one row
    // taller (the extra row below), so each even call holds the rows of
    // outputs y and y + 1. A bottom read from memory has no row to spare
    // below the last, so there the window runs over one row less and the
    // last odd call makes the final row alone. Short regions, where a
    // mirror at the top would see the shortened height, run unpaired.
    // Float rectangles 4 to 8 rows high pair the rows when no ring row of
    // the pair holds a NaN (each ring row carries that flag from its row
    // pass); the others make each row alone, in the order of the unpaired
    // pass. The row pass itself keeps its order, so only the column chain,
    // over the ring's values, is bracketed anew. Three rows save too little
    // to pay for the second output stream.
    constexpr bool flt = std::is_floating_point_v<T>;
    constexpr int kFlags = 9;
    const T* flagRow[kFlags] = {};
    bool flagNaN[kFlags] = {};
    auto noteRow = [&](const T* row, bool nan) {
      for (int s = 0; s < kFlags; ++s)
        if (flagRow[s] == row || flagRow[s] == nullptr) {
          flagRow[s] = row;
          flagNaN[s] = nan;
          return;
        }
    };
    auto clean = [&](const T* const* rows, int count) {
      for (int j = 0; j < count; ++j) {
        int s = 0;
        while (s < kFlags && flagRow[s] != rows[j]) ++s;
        if (s == kFlags || flagNaN[s]) return false;
      }
      return true;
    };
    if ((m.maskClass & MaskClassFull) != 0 && H >= 2 && roi.height >= H + 2 && (!flt || (H >= 4 && H + 1 <= kFlags))) {
      const int outRows = roi.height;
      window::Frame fp = f;
      fp.kh = H + 1;
      if ((fp.inMem & BorderInMemBottom) != 0) fp.height = outRows - 1;
      const int calls = fp.height;
      // Float rows run in column pieces, so that the interior's row passes
      // read the caller's rows in place rather than a bordered copy of each
      // (three-tap rows start from tap 0 below a bound set by the row's
      // length, so they run whole). Integer rows run faster whole.
      inPiecesOf(fp, !flt || W == 3, [&](const T* src, T* dst, const window::Frame& g) {
        // The ring rows of one piece are not those of another.
        for (int s = 0; s < kFlags; ++s) flagRow[s] = nullptr;
        done &= window::slide<T, T, window::kReduce>(
            src, srcStep, g, value, work, workBytes,
            [&](const T* in, T* out, int pixels) {
              if constexpr (flt)
                noteRow(out, rowPassChecked<kMax>(in, out, pixels * C, W, C));
              else
                rowPass<kMax>(in, out, pixels * C, W, C);
            },
            [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
              if ((y & 1) != 0) {
                if (y + 1 == calls && y + 1 < outRows)
                  columnPass<kMax>(rows + 1, H, window::rowPtr(dst, dstStep, y + 1) + x0 * C, n * C);
                return;
              }
              T* d0 = window::rowPtr(dst, dstStep, y) + x0 * C;
              if (y + 1 < outRows) {
                T* d1 = window::rowPtr(dst, dstStep, y + 1) + x0 * C;
                if constexpr (flt) {
                  if (clean(rows, H + 1)) {
                    columnPairNoNaN<kMax>(rows, H, d0, d1, n * C);
                  } else {
                    columnPass<kMax>(rows, H, d0, n * C);
                    columnPass<kMax>(rows + 1, H, d1, n * C);
                  }
                } else {
                  columnPair<kMax>(rows, H, d0, d1, n * C);
                }
              } else {
                columnPass<kMax>(rows, H, d0, n * C);
              }
            });
      });
      return done ? StatusOk : StatusNoRoom;
    }
  }
  if constexpr (std::is_floating_point_v<T>) {
    // The full 3 x 3 window of floats takes its own order (vertical first)
    // and no neutral start, so a window of infinities alone gives the
    // infinity.
    if ((m.maskClass & MaskClassFull) != 0 && W == 3 && H == 3) {
      // In pieces at any width: the interior reads the caller's rows in
      // place, asking for each bottom row's next page ahead.
      inPiecesOf(f, false, [&](const T* src, T* dst, const window::Frame& g) {
        done &= window::slide<T, T, window::kCopy>(
            src, srcStep, g, value, work, workBytes, [](const T*, T*, int) {},
            [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
              window3x3<kMax>(rows, window::rowPtr(dst, dstStep, y) + x0 * C, n * C, C);
            });
      });
      return done ? StatusOk : StatusNoRoom;
    }
  }
  if ((m.maskClass & MaskClassFull) != 0) {
    inPieces(window::kReduce, [&](const T* src, T* dst, const window::Frame& g) {
      done &= window::slide<T, T, window::kReduce>(
          src, srcStep, g, value, work, workBytes,
          [&](const T* in, T* out, int pixels) { rowPass<kMax>(in, out, pixels * C, W, C); },
          [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
            columnPass<kMax>(rows, H, window::rowPtr(dst, dstStep, y) + x0 * C, n * C);
          });
    });
    return done ? StatusOk : StatusNoRoom;
  }

  // The set cells as (ring row, element offset), from the row index lists.
  // Masks of more cells than the stack list holds reduce cell by cell into
  // the destination row.
  const std::uint8_t* lists = m.lists;
  constexpr int kMaxCells = 1024;
  Cell cells[kMaxCells];
  int count = 0;
  for (int i = 0; i < H; ++i) {
    const int n = get16(lists, i * (W + 1));
    for (int k = 0; k < n; ++k) {
      if (count < kMaxCells) cells[count] = Cell{i, get16(lists, i * (W + 1) + 1 + k) * C};
      ++count;
    }
  }
  // Bytes of one channel: the row holding the longest run of adjacent
  // cells (a cross's bar) reduces by byte alignment when the other cells
  // are few.
  int runRow = -1, runOff = 0, runLen = 0;
  Cell others[16];
  int otherCount = 0;
  if constexpr (sizeof(T) == 1 && C == 1) {
    if (count <= kMaxCells) {
      for (int i = 0; i < H; ++i) {
        int lo = W, hi = -1, cnt = 0;
        for (int c = 0; c < count; ++c)
          if (cells[c].row == i) {
            lo = cells[c].offset < lo ? cells[c].offset : lo;
            hi = cells[c].offset > hi ? cells[c].offset : hi;
            ++cnt;
          }
        if (cnt >= 3 && cnt <= 17 && hi - lo + 1 == cnt && cnt > runLen) {
          runRow = i;
          runOff = lo;
          runLen = cnt;
        }
      }
      if (runRow >= 0 && count - runLen <= 16) {
        for (int c = 0; c < count; ++c)
          if (cells[c].row != runRow) others[otherCount++] = cells[c];
      } else {
        runRow = -1;
      }
    }
  }
  inPieces(window::kCopy, [&](const T* src, T* dst, const window::Frame& g) {
    done &= window::slide<T, T, window::kCopy>(
        src, srcStep, g, value, work, workBytes, [](const T*, T*, int) {},
        [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
          T* d = window::rowPtr(dst, dstStep, y) + x0 * C;
          const int len = n * C;
          if constexpr (sizeof(T) == 1 && C == 1) {
            if (runRow >= 0) {
              const std::uint8_t* ptrs[16];
              for (int c = 0; c < otherCount; ++c)
                ptrs[c] = reinterpret_cast<const std::uint8_t*>(rows[others[c].row] + others[c].offset);
              runPassFor<kMax>(reinterpret_cast<const std::uint8_t*>(rows[runRow] + runOff), ptrs, otherCount,
                               reinterpret_cast<std::uint8_t*>(d), len, runLen);
              return;
            }
          }
          if (count <= kMaxCells) {
            const T* taps[kMaxCells];
            for (int c = 0; c < count; ++c) taps[c] = rows[cells[c].row] + cells[c].offset;
            maskedPass<kMax>(taps, count, d, len);
            return;
          }
          bool first = true;
          for (int i = 0; i < H; ++i) {
            const int cnt = get16(lists, i * (W + 1));
            for (int k = 0; k < cnt; ++k) {
              const T* taps[2] = {d, rows[i] + get16(lists, i * (W + 1) + 1 + k) * C};
              // Extremes are idempotent, so the overlapping last vector
              // may read values it already wrote.
              maskedPass<kMax>(first ? taps + 1 : taps, first ? 1 : 2, d, len);
              first = false;
            }
          }
        });
  });
  return done ? StatusOk : StatusNoRoom;
}

// The checked operation of the 32-bit entries. pValue points at C border
// elements (for C1 at the entry's by-value copy).
template <bool kMax, class T, int C, unsigned kPolicy>
StatusCode erodeDilate(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border, const T* pValue,
                       const void* pSpec, std::uint8_t* pBuffer) {
  if (const StatusCode st = checkImages<T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
      st != StatusOk)
    return st;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && !acceptedKind(kind)) return StatusBadBorderType;
  if ((kPolicy & kRefuseInPlace) && static_cast<const void*>(pSrc) == static_cast<const void*>(pDst))
    return StatusInPlaceRefused;
  if (kPolicy & kFoldSecondGroup) border = ((border >> 4) & 0xF0) | (border & 0xFF);
  return runMorph<kMax, T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, viewOf(pSpec), pBuffer);
}

// Size query and Init of the exported families.
inline StatusCode getSize(ImageSize roi, ImageSize mask, int type, int channels, int* pSpecSize, int* pBufferSize) {
  if (pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  std::int64_t spec = 0, buffer = 0;
  getSizes(roi, mask, type, channels, &spec, &buffer);
  if (spec > INT32_MAX || buffer > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(spec);
  *pBufferSize = static_cast<int>(buffer);
  return StatusOk;
}

inline StatusCode init(ImageSize roi, const std::uint8_t* pMask, ImageSize mask, void* pSpec, std::uint8_t* pBuffer) {
  if (pMask == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  buildSpec(pMask, mask, pSpec, 0);
  return StatusOk;
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_MORPH_H
