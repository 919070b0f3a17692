// Scale-and-shift warps: detection, covered rectangles, record sizes and
// builders, tile splitting and the cubic weights.
#include "image/warp/affine/simple.h"

#include <cmath>
#include <cstring>

#include "signal/frame/fpctl.h"

namespace ovk::image::warp {

namespace {

// Handles warps whose matrix only scales and shifts, so rows and columns can be tabulated
// separately. simpleApplies decides whether a matrix qualifies, simpleChooseRect finds the
// destination rectangle to cover, simpleGetSize measures the memory for it, and the linear or
// cubic Init fills a record with a source index and weights per row and column. simpleTiles later
// splits a requested tile against the rectangle stored in that record. The tables live behind the
// record in one block, so the size and the Init layout have to be changed together.
constexpr double kEps = 1e-10;

// Rounds up to a multiple of 32: 33 becomes 64 and 32 stays 32.
std::int64_t round32(std::int64_t n) { return (n + 31) & ~std::int64_t{31}; }

template <class P>
P* align32(void* p) {
  // Skips at most 31 bytes, so a block that is aligned this way needs that much slack.
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
  return reinterpret_cast<P*>((a + 31) & ~std::uintptr_t{31});
}

// Destination range [lo, hi] of the source interval [sA, sB] on one axis
// with the rule of the inside rectangles; false when it is empty after the
// clip to [boxLo, boxHi].
bool insideAxis(double c, double t, double sA, double sB, double boxLo, double boxHi,
                std::int64_t* lo, std::int64_t* hi) {
  // Source ends mapped forward. With c = 2, t = 0.5 and the source range 0 to 3 they land on 0.5
  // and 6.5, which leaves destination pixels 1 to 6.
  const double dA = std::fma(c, sA, t), dB = std::fma(c, sB, t);
  double l, h;
  if (c > 0) {
    // Rounding goes inward, and kEps keeps a pixel whose end misses an integer merely by rounding
    // error: 3.00000000001 still starts at 3.
    l = std::ceil(dA - kEps), h = std::floor(dB + kEps);
  } else {
    // A negative scale reverses the axis, so the two ends swap roles.
    l = std::ceil(dB - kEps), h = std::floor(dA + kEps);
  }
  if (boxLo > l) l = boxLo;
  if (boxHi < h) h = boxHi;
  // Written as a negation so that NaN ends count as empty too; the casts to integer come after
  // this test.
  if (!(l <= h)) return false;
  *lo = static_cast<std::int64_t>(l);
  *hi = static_cast<std::int64_t>(h);
  return true;
}

// Clips ends that the caller has already rounded, with the same empty and NaN rule as insideAxis.
bool clipOut(double l, double h, double boxLo, double boxHi, std::int64_t* lo, std::int64_t* hi) {
  if (boxLo > l) l = boxLo;
  if (boxHi < h) h = boxHi;
  if (!(l <= h)) return false;
  *lo = static_cast<std::int64_t>(l);
  *hi = static_cast<std::int64_t>(h);
  return true;
}

void fillAxis(WarpSimpleAxis* a, double scale, double shift, std::int64_t first, std::int64_t last,
              std::int64_t srcLength) {
  // The reciprocal is stored so that the table builders get a source position as (j - shift) *
  // invScale.
  a->invScale = 1.0 / scale;
  a->shift = shift;
  a->firstDst = static_cast<std::int32_t>(first);
  a->lastDst = static_cast<std::int32_t>(last);
  a->srcLength = static_cast<std::int32_t>(srcLength);
}

// Clears the record, fills both axes and places the index tables (rows,
// then columns) right after the record; returns the row table.
std::int32_t* startRecord(WarpSimpleSpec* rec, const double F[6], Rect64 r, std::int64_t srcW,
                          std::int64_t srcH) {
  // The clear must come before the axes are filled, since it wipes them as well.
  std::memset(rec, 0, sizeof(WarpSimpleSpec));
  fillAxis(&rec->rowAxis, F[4], F[5], r.y0, r.y1, srcH);
  fillAxis(&rec->colAxis, F[0], F[2], r.x0, r.x1, srcW);
  std::int32_t* rowIndex = reinterpret_cast<std::int32_t*>(rec + 1);
  rec->rowAxis.srcIndex = rowIndex;
  // The column table follows the ny row entries: for rows 5 to 14 it starts 10 entries after
  // rowIndex.
  rec->colAxis.srcIndex = rowIndex + (r.y1 - r.y0 + 1);
  return rowIndex;
}

// The clamped tap of a position: below lo it repeats lo with weight 0,
// past hi it takes hi with weight 1 (however far out), else the truncation.
void clampTap(double u, std::int32_t lo, std::int32_t hi, std::int32_t* index, float* w) {
  // With hi = 8, u = 8.7 gives index 8 and weight 0.7, while u = 9.2 gives index 8 and weight 1,
  // so the second tap stands on pixel 9.
  if (u < lo) {
    *index = lo, *w = 0.0f;
  } else if (std::trunc(u) > hi) {
    *index = hi, *w = 1.0f;
  } else {
    *index = static_cast<std::int32_t>(std::trunc(u));
    *w = static_cast<float>(u - *index);
  }
}

// Linear taps of one axis. Clamp mode (innerLo or innerHi -1): positions
// below lo repeat lo with weight 0, those past hi take hi with weight 1.
// Border mode: index floor(u), -1 and hi standing for a tap on the border
// value; positions whose taps leave [0, innerHi + 1] are counted as leading
// (before the first inside position) or trailing.
void buildLinearAxis(WarpSimpleAxis* a, std::int32_t lo, std::int32_t hi, std::int32_t innerLo,
                     std::int32_t innerHi) {
  // An inner limit of -1 selects clamp mode, in which the border counters stay untouched.
  const bool clamp = innerLo == -1 || innerHi == -1;
  bool seenInside = false;
  for (std::int64_t j = a->firstDst; j <= a->lastDst; ++j) {
    const std::int64_t k = j - a->firstDst;
    const double u = (static_cast<double>(j) - a->shift) * a->invScale;
    std::int32_t index;
    float w;
    if (clamp) {
      clampTap(u, lo, hi, &index, &w);
    } else {
      const double f = std::floor(u);
      // For a source of 5 (lo -1, hi 4, innerHi 3), u = -0.5 is a border position with index -1
      // and weight 0.5, and u = 4.25 is one with index 4 and weight 0.25. Both mix an image pixel
      // with the border value.
      if (u < 0 || f > innerHi) {
        // The split follows destination order, not source side: under a negative scale the
        // positions past the source's far end are the leading ones.
        if (seenInside)
          ++a->trailBorderCount;
        else
          ++a->leadBorderCount;
      } else {
        seenInside = true;
      }
      if (u < lo) {
        // Too far out to touch the image: weight 0 on index -1 and weight 1 on index hi both leave
        // just the border value.
        index = -1, w = 0.0f;
      } else if (f > hi) {
        index = hi, w = 1.0f;
      } else {
        index = static_cast<std::int32_t>(f);
        w = static_cast<float>(u - f);
      }
    }
    region::st(a->srcIndex, k, index);
    region::st(a->weights, k, w);
  }
}

// Cubic index and fraction of one axis, clamped to [lo, hi].
void buildCubicAxis(WarpSimpleAxis* a, std::int32_t lo, std::int32_t hi, float* frac) {
  // Stops at index and fraction; the fractions go to a separate array, from which cubicWeights32f
  // makes four weights each.
  for (std::int64_t j = a->firstDst; j <= a->lastDst; ++j) {
    const std::int64_t k = j - a->firstDst;
    const double u = (static_cast<double>(j) - a->shift) * a->invScale;
    std::int32_t index;
    float f;
    clampTap(u, lo, hi, &index, &f);
    region::st(frac, k, f);
    region::st(a->srcIndex, k, index);
  }
}

}  // namespace

bool simpleApplies(int dataType, const double F[6], int interpolation) {
  // Comparing for equality and negating rejects NaN as well as nonzero shear.
  if (!(F[1] == 0.0) || !(F[3] == 0.0)) return false;
  double t;
  if (interpolation == InterpCubicParam) {
    if (dataType == Type64f) return false;
    t = 0.6666666666666666;
  } else if (interpolation == InterpLinear) {
    // Linear is taken for these three types alone; others are refused here.
    if (dataType != Type16u && dataType != Type16s && dataType != Type32f) return false;
    t = 0;
  } else {
    return false;
  }
  const double a = std::fabs(F[0]), b = std::fabs(F[4]);
  // Needed because the minimum below would pick b when a is NaN and could then accept the matrix.
  if (a != a || b != b) return false;
  // The smaller scale decides: for cubic, scales -0.7 and 2 qualify, while 0.5 and 2 do not.
  return (a < b ? a : b) >= t;
}

bool simpleRectMem(std::int64_t srcW, std::int64_t srcH, const double F[6], int interpolation,
                   int borderWord, Rect64* out, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height) {
  double sx0 = 0, sy0 = 0, sx1 = static_cast<double>(srcW - 1), sy1 = static_cast<double>(srcH - 1);
  if (interpolation == InterpLinear) {
    // A linear tap also reads the next pixel, so positions stop one short: a width of 10 allows 0
    // to 8.
    sx1 = static_cast<double>(srcW - 2), sy1 = static_cast<double>(srcH - 2);
  } else if (interpolation == InterpCubicParam) {
    const int b = borderWord;
    // Cubic reads one pixel before and two after, so a width of 10 allows 1 to 7. An in-memory
    // flag opens its own side up to the image edge, here 0 or 9. A width of 3 without flags gives
    // 1 to 0, an empty range and a false result.
    sx0 = (b & BorderInMemLeft) ? 0 : 1;
    sx1 = static_cast<double>((b & BorderInMemRight) ? srcW - 1 : srcW - 3);
    sy0 = (b & BorderInMemTop) ? 0 : 1;
    sy1 = static_cast<double>((b & BorderInMemBottom) ? srcH - 1 : srcH - 3);
  }
  Rect64 r;
  // Both axes must be non-empty before *out is written, so a false result leaves it untouched.
  if (!insideAxis(F[0], F[2], sx0, sx1, static_cast<double>(x), static_cast<double>(x + width - 1),
                  &r.x0, &r.x1) ||
      !insideAxis(F[4], F[5], sy0, sy1, static_cast<double>(y),
                  static_cast<double>(y + height - 1), &r.y0, &r.y1))
    return false;
  *out = r;
  return true;
}

bool simpleRectInside(std::int64_t srcW, std::int64_t srcH, const double F[6], Rect64* out,
                      Rect64 box) {
  Rect64 r;
  // Uses the full pixel range 0 to size - 1 with no margin for the filter taps.
  if (!insideAxis(F[0], F[2], 0, static_cast<double>(srcW - 1), static_cast<double>(box.x0),
                  static_cast<double>(box.x1), &r.x0, &r.x1) ||
      !insideAxis(F[4], F[5], 0, static_cast<double>(srcH - 1), static_cast<double>(box.y0),
                  static_cast<double>(box.y1), &r.y0, &r.y1))
    return false;
  *out = r;
  return true;
}

bool simpleRectOutside(const double F[6], Rect64* out, const double srcBox[4], Rect64 box) {
  const double ax = std::fma(F[0], srcBox[0], F[2]), bx = std::fma(F[0], srcBox[2], F[2]);
  const double ay = std::fma(F[4], srcBox[1], F[5]), by = std::fma(F[4], srcBox[3], F[5]);
  double xl, xh, yl, yh;
  if (F[0] > 0) {
    // Rounding goes outward here, so that partly reached pixels are covered: ends at -1.75 and
    // 8.25 become -2 and 9 before the clip to box.
    xl = std::floor(ax + kEps), xh = std::ceil(bx - kEps);
  } else {
    xl = std::floor(bx - kEps), xh = std::ceil(ax + kEps);
  }
  if (F[4] > 0) {
    yl = std::floor(ay + kEps), yh = std::ceil(by - kEps);
  } else {
    yl = std::floor(by + kEps), yh = std::ceil(ay - kEps);
  }
  Rect64 r;
  if (!clipOut(xl, xh, static_cast<double>(box.x0), static_cast<double>(box.x1), &r.x0, &r.x1) ||
      !clipOut(yl, yh, static_cast<double>(box.y0), static_cast<double>(box.y1), &r.y0, &r.y1))
    return false;
  *out = r;
  return true;
}

bool simpleChooseRect(std::int64_t srcW, std::int64_t srcH, std::int64_t dstW, std::int64_t dstH,
                      const double F[6], int interpolation, int borderWord, bool forSize,
                      Rect64* out) {
  Rect64 gate;
  // First gate: unless some destination pixel passes the in-memory rule for this interpolation, no
  // rectangle is offered, whatever the border word.
  if (!simpleRectMem(srcW, srcH, F, interpolation, borderWord, &gate, 0, 0, dstW, dstH))
    return false;
  const Rect64 box{0, 0, dstW - 1, dstH - 1};
  const double W = static_cast<double>(srcW), H = static_cast<double>(srcH);
  if (interpolation == InterpLinear) {
    // Clamped taps give every position a value, so the whole destination is covered.
    if (borderWord == BorderReplicate) {
      *out = box;
      return true;
    }
    if (borderWord == BorderConstant) {
      // One pixel beyond the source on each side, as far as a linear tap can still blend image and
      // border.
      const double s[4] = {-1, -1, W, H};
      return simpleRectOutside(F, out, s, box);
    }
    // Constant words with in-memory flags keep an outer table wider than an
    // inside record: the per-pixel path serves them.
    if ((borderWord & 15) == BorderConstant) return false;
    return simpleRectInside(srcW, srcH, F, out, box);
  }
  // For cubic the wider rectangle is used just for sizing; when forSize is false the gate
  // rectangle is returned.
  if (forSize && borderWord == BorderConstant) {
    const double s[4] = {-2, -2, W + 1, H + 1};
    return simpleRectOutside(F, out, s, box);
  }
  *out = gate;
  return true;
}

StatusCode simpleGetSize(std::int64_t srcW, std::int64_t srcH, int interpolation, Rect64 r,
                         std::int64_t* specBytes, std::int64_t* initBytes) {
  if (srcW < 2 || srcH < 2) return StatusBadSize;
  const std::int64_t nx = r.x1 - r.x0 + 1, ny = r.y1 - r.y0 + 1;
  // Each axis is padded to whole groups of 32 entries: nx = 100 and ny = 50 give 128 + 64 = 192.
  const std::int64_t n32 = round32(nx) + round32(ny);
  std::int64_t spec, init;
  if (interpolation == InterpLinear) {
    // Eight bytes per entry, a 4-byte index and a 4-byte weight. With n32 = 192 the sum is 1776,
    // returned as 1840 after the 64 added below.
    spec = 8 * n32 + 240;
    init = 0;
  } else {
    // Four float weights take 16 bytes per position. For nx = 100 and ny = 50, X is 2048 and Y is
    // 1280, so spec is 768 + 240 + 2048 + 1280 = 4336.
    const std::int64_t X = (16 * nx + 508) & ~std::int64_t{127};
    const std::int64_t Y = (16 * ny + 508) & ~std::int64_t{127};
    spec = 4 * n32 + 240 + X + Y;
    init = 4 * n32;
  }
  // The bound leaves room for the 64 bytes added next: 0x7FFFFFBE + 64 is 0x7FFFFFFE, which still
  // fits an int.
  if (spec > 0x7FFFFFBE || init > 0x7FFFFFBE) return StatusSizeBeyondIntRange;
  *specBytes = spec + 64;
  *initBytes = init + 64;
  return StatusOk;
}

std::int64_t simpleBufferSize(std::int64_t width, std::int64_t height, int interpolation,
                              int numChannels) {
  // The factor equals the taps per axis. A linear tile of 100 by 50 with 3 channels needs 64 + 416
  // + 224 + 2 * 1216 = 3136 bytes.
  const std::int64_t k = interpolation == InterpLinear ? 2 : 4;
  return 64 + round32(4 * width) + round32(4 * height) + k * round32(4 * width * numChannels);
}

StatusCode simpleLinearInit(std::int64_t srcW, std::int64_t srcH, const double F[6], Rect64 r,
                            int borderWord, WarpSimpleSpec* rec) {
  if (srcW < 2 || srcH < 2) return StatusBadSize;
  // Cleared before the matrix test, so a refused matrix leaves a zeroed record.
  std::memset(rec, 0, sizeof(WarpSimpleSpec));
  if (!(F[1] == 0.0) || !(F[3] == 0.0)) return StatusGeneralFailure;
  const std::int64_t nx = r.x1 - r.x0 + 1, ny = r.y1 - r.y0 + 1;
  std::int32_t* rowIndex = startRecord(rec, F, r, srcW, srcH);
  // Weights follow both index tables, rows first again. Index and float are 4 bytes each, so no
  // padding is needed in between.
  rec->rowAxis.weights = reinterpret_cast<float*>(rowIndex + ny + nx);
  rec->colAxis.weights = rec->rowAxis.weights + ny;
  const std::int32_t h = static_cast<std::int32_t>(srcH), w = static_cast<std::int32_t>(srcW);
  if (borderWord == BorderConstant) {
    buildLinearAxis(&rec->rowAxis, -1, h - 1, 0, h - 2);
    buildLinearAxis(&rec->colAxis, -1, w - 1, 0, w - 2);
  } else {
    // The last index is h - 2 because a tap also reads its successor: with h = 5, position 6 gives
    // index 3 and weight 1, which is pixel 4, the replicated edge.
    buildLinearAxis(&rec->rowAxis, 0, h - 2, -1, -1);
    buildLinearAxis(&rec->colAxis, 0, w - 2, -1, -1);
  }
  rec->dstRect[0] = r.x0, rec->dstRect[1] = r.y0, rec->dstRect[2] = r.x1, rec->dstRect[3] = r.y1;
  return StatusOk;
}

StatusCode simpleCubicInit(std::int64_t srcW, std::int64_t srcH, const double F[6],
                           int borderWord, WarpSimpleSpec* rec, float B, float C, Rect64 r,
                           std::uint8_t* initBuf) {
  if (!(F[1] == 0.0) || !(F[3] == 0.0)) return StatusGeneralFailure;
  // The saved value is handed back after the weights are computed, so no return may be placed
  // between the two ps_set_ssx calls.
  const std::uint32_t saved = ps_set_ssx(0x8800, 0x8800);
  const std::int64_t nx = r.x1 - r.x0 + 1, ny = r.y1 - r.y0 + 1;
  std::int32_t* rowIndex = startRecord(rec, F, r, srcW, srcH);
  const int b = borderWord;
  // The init buffer holds ny row fractions, then nx column fractions. It is scratch: the record
  // keeps no pointer into it.
  float* rowFrac = reinterpret_cast<float*>(initBuf);
  float* colFrac = rowFrac + ny;
  // With h = 10 the index runs from 1 to 7, so taps reach rows 0 to 9. The bottom flag raises the
  // limit to 8, and position 9 then becomes index 8 with weight 1.
  buildCubicAxis(&rec->rowAxis, (b & BorderInMemTop) ? 0 : 1,
                 static_cast<std::int32_t>(srcH - 3 + ((b & BorderInMemBottom) ? 1 : 0)), rowFrac);
  buildCubicAxis(&rec->colAxis, (b & BorderInMemLeft) ? 0 : 1,
                 static_cast<std::int32_t>(srcW - 3 + ((b & BorderInMemRight) ? 1 : 0)), colFrac);
  // Both weight tables start on 32-byte boundaries, unlike the linear ones, so each start may move
  // up by as much as 31 bytes.
  rec->rowAxis.weights = align32<float>(rowIndex + ny + nx);
  rec->colAxis.weights = align32<float>(rec->rowAxis.weights + 4 * ny);
  cubicWeights32f(colFrac, nx, rec->colAxis.weights, B, C);
  cubicWeights32f(rowFrac, ny, rec->rowAxis.weights, B, C);
  ps_set_ssx(saved, 0x8810);
  rec->dstRect[0] = r.x0, rec->dstRect[1] = r.y0, rec->dstRect[2] = r.x1, rec->dstRect[3] = r.y1;
  return StatusOk;
}

int simpleTiles(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                const WarpSimpleSpec* rec, Rect64* inner, std::int64_t offsets[4][2],
                std::int64_t sizes[4][2]) {
  std::int64_t R[4];
  std::memcpy(R, rec->dstRect, sizeof R);
  const std::int64_t xl = x + width - 1, yl = y + height - 1;
  Rect64 in{x > R[0] ? x : R[0], y > R[1] ? y : R[1], xl < R[2] ? xl : R[2], yl < R[3] ? yl : R[3]};
  *inner = in;
  // The tile misses the covered rectangle; *inner then holds an empty rectangle, and offsets and
  // sizes are not written.
  if (in.x0 > in.x1 || in.y0 > in.y1) return 0;
  Rect64 t[4];
  int n = 0;
  // Top and bottom strips span the full tile width, and the side strips take just the inner rows.
  // For a tile of rows 0 to 9 and covered rows 2 to 7, the top strip has rows 0 to 1 and the
  // bottom strip rows 8 to 9.
  if (R[1] > y) t[n++] = Rect64{x, y, xl, in.y0 - 1};
  if (R[0] > x) t[n++] = Rect64{x, in.y0, in.x0, in.y1};
  if (R[2] < xl) t[n++] = Rect64{in.x1, in.y0, xl, in.y1};
  if (R[3] < yl) t[n++] = Rect64{x, in.y1 + 1, xl, yl};
  for (int k = 0; k < 4; ++k) {
    if (k < n) {
      offsets[k][0] = t[k].x0, offsets[k][1] = t[k].y0;
      sizes[k][0] = t[k].x1 - t[k].x0 + 1, sizes[k][1] = t[k].y1 - t[k].y0 + 1;
    } else {
      // Unused slots get offset 0 and size 1, so the return value must be used to tell how many
      // are real.
      offsets[k][0] = offsets[k][1] = 0;
      sizes[k][0] = sizes[k][1] = 1;
    }
  }
  // The inner rectangle plus n strips, from 1 to 5; 0 is kept for a miss.
  return 1 + n;
}

void cubicWeights32f(const float* frac, std::int64_t count, float* w, float B, float C) {
  // Inner piece a3 x^3 + a2 x^2 + a0 for |x| < 1, outer piece
  // b3 x^3 + b2 x^2 + b1 x + b0 for 1 <= |x| < 2.
  double a3, a2, a0, b3, b2, b1, b0;
  // The three named pairs give the same polynomials as the general formulas, with constants
  // written in double. For C = 0.3f this avoids carrying the float rounding of 0.3 into the
  // coefficients.
  if (B == 0.0f && C == 0.5f) {
    a3 = 1.5, a2 = -2.5, a0 = 1, b3 = -0.5, b2 = 2.5, b1 = -4, b0 = 2;
  } else if (B == 1.0f && C == 0.0f) {
    a3 = 0.5, a2 = -1, a0 = 2.0 / 3, b3 = -1.0 / 6, b2 = 1, b1 = -2, b0 = 4.0 / 3;
  } else if (B == 0.5f && C == 0.3f) {
    a3 = 0.95, a2 = -1.7, a0 = 5.0 / 6, b3 = -23.0 / 60, b2 = 2, b1 = -3.4, b0 = 28.0 / 15;
  } else {
    const double b = B, c = C;
    a3 = 2 - 1.5 * b - c, a2 = 2 * b - 3 + c, a0 = 1 - b / 3;
    b3 = -b / 6 - c, b2 = b + 5 * c, b1 = -(2 * b + 8 * c), b0 = 4 * b / 3 + 4 * c;
  }
  // The kernel is even, so the distance's sign is dropped; from 2 outward the weight is 0.
  const auto k = [&](float d) {
    const double x = std::fabs(static_cast<double>(d));
    const double x2 = x * x, x3 = x2 * x;
    if (x < 1) return static_cast<float>(a3 * x3 + a2 * x2 + a0);
    if (x < 2) return static_cast<float>(b3 * x3 + b2 * x2 + b1 * x + b0);
    return 0.0f;
  };
  for (std::int64_t i = 0; i < count; ++i) {
    const float t = region::ld(frac, i);  // fractions sit in the init buffer, at any address
    // Weights for the pixels at index - 1 to index + 2. With B = 0, C = 0.5 and t = 0.5 they are
    // -0.0625, 0.5625, 0.5625 and -0.0625, which sum to 1; t = 1 puts the full weight on index +
    // 1, as clampTap relies on.
    w[4 * i + 0] = k(-1.0f - t);
    w[4 * i + 1] = k(-t);
    w[4 * i + 2] = k(1.0f - t);
    w[4 * i + 3] = k(2.0f - t);
  }
}

}  // namespace ovk::image::warp
