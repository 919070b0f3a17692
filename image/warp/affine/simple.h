// Scale-and-shift warps: a matrix without rotation or shear is a separable
// resize. Destination column j samples the source column u = (j - c02) (1/c00)
// and row i the source row v = (i - c12) (1/c11) of the forward matrix, with
// no half-pixel offset; the record holds one source index and its weights per
// covered destination column and row.
#ifndef OVK_IMAGE_WARP_AFFINE_SIMPLE_H
#define OVK_IMAGE_WARP_AFFINE_SIMPLE_H

#include <cstdint>

#include "image/warp/spec.h"

namespace ovk::image::warp {

// The record sits in the tail of the caller's warp record, at any byte
// address: packed (the padding spelled out), so that every access to it is an
// unaligned one. Its tables (srcIndex, the linear weights) are read and
// written through region::ld and st.
struct __attribute__((packed)) WarpSimpleAxis {
  double invScale;
  double shift;
  std::int32_t firstDst, lastDst;
  std::int32_t srcLength;
  std::int32_t reserved;
  std::int32_t* srcIndex;
  float* weights;  // linear: weight of tap index + 1; cubic: four per position
  std::int32_t leadBorderCount, trailBorderCount;
};
static_assert(sizeof(WarpSimpleAxis) == 56, "scale-and-shift axis layout");

struct __attribute__((packed)) WarpSimpleSpec {
  WarpSimpleAxis rowAxis;
  WarpSimpleAxis colAxis;
  std::int64_t dstRect[4];  // x0, y0, x1, y1, inclusive
};
static_assert(sizeof(WarpSimpleSpec) == 144, "scale-and-shift record layout");

// Inclusive corner rectangle.
struct Rect64 {
  std::int64_t x0, y0, x1, y1;
};

// True when the forward matrix F (c00 .. c12) can take the separable path.
bool simpleApplies(int dataType, const double F[6], int interpolation);

// Destination positions whose interpolation taps lie inside the source
// (border word matters for cubic), clipped to {x, y, width, height}.
bool simpleRectMem(std::int64_t srcW, std::int64_t srcH, const double F[6], int interpolation,
                   int borderWord, Rect64* out, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height);
// Destination positions that map into the source image, clipped to box.
bool simpleRectInside(std::int64_t srcW, std::int64_t srcH, const double F[6], Rect64* out,
                      Rect64 box);
// Destination positions that touch the source box, rounded outward.
bool simpleRectOutside(const double F[6], Rect64* out, const double srcBox[4], Rect64 box);

// The destination rectangle that the record of a spec covers, or false when
// the path is not taken (forSize: the size query's choice, never smaller).
bool simpleChooseRect(std::int64_t srcW, std::int64_t srcH, std::int64_t dstW, std::int64_t dstH,
                      const double F[6], int interpolation, int borderWord, bool forSize,
                      Rect64* out);

StatusCode simpleGetSize(std::int64_t srcW, std::int64_t srcH, int interpolation, Rect64 r,
                         std::int64_t* specBytes, std::int64_t* initBytes);
std::int64_t simpleBufferSize(std::int64_t width, std::int64_t height, int interpolation,
                              int numChannels);

StatusCode simpleLinearInit(std::int64_t srcW, std::int64_t srcH, const double F[6], Rect64 r,
                            int borderWord, WarpSimpleSpec* rec);
StatusCode simpleCubicInit(std::int64_t srcW, std::int64_t srcH, const double F[6],
                           int borderWord, WarpSimpleSpec* rec, float B, float C, Rect64 r,
                           std::uint8_t* initBuf);

// Splits tile {x, y, width, height} into the part inside the record's
// rectangle and up to four surrounding tiles (top, left, right, bottom);
// returns 0 when the inner part is empty, else 1 + the number of tiles.
int simpleTiles(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                const WarpSimpleSpec* rec, Rect64* inner, std::int64_t offsets[4][2],
                std::int64_t sizes[4][2]);

// Four cubic weights per fraction for the taps at -1 .. 2.
void cubicWeights32f(const float* frac, std::int64_t count, float* w, float B, float C);

}  // namespace ovk::image::warp

#endif
