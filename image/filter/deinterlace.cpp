// Content-adaptive vertical-temporal deinterlacing of one-channel 8u frames.
// Even rows are kept as they are; every odd row r is rebuilt from rows
// r - 3 ... r + 3 with weights 1, -4, 7, 8, 7, -4, 1 (sum 16, plus 8, shifted
// right by 4). Where the odd field's vertical detail D = |8 p(r) - 4 (p(r-2) +
// p(r+2))| is below the threshold, the value is clamped into the range of its
// two kept neighbours p(r-1), p(r+1); elsewhere it saturates to 0 ... 255.
// At the top and bottom a missing row is the nearest row of the same parity,
// which folds into the weights of the three boundary kernels. Every
// intermediate value lies in -2040 ... 6128, so 16-bit lanes suffice.
#include <cstdint>

#include "image/filter/periphery.h"
#include "ovks.h"

namespace ovk::image::filter {

namespace {

enum CavtKind { kFirst, kMiddle, kPreLast, kLast };

// Weights of rows r - 3 ... r + 3 per kernel.
constexpr int kCavtWeights[4][7] = {
    {0, 0, 8, 4, 7, -4, 1},
    {1, -4, 7, 8, 7, -4, 1},
    {1, -4, 7, 8, 8, -4, 0},
    {1, -4, 15, 4, 0, 0, 0},
};

inline int absInt(int v) { return v < 0 ? -v : v; }

// One output row from rows[i] = source row r - 3 + i (unused rows may be
// null). The loop is plain integer code the compiler vectorises; a pixel's
// result never depends on its column.
template <int K>
void owniDeinterlaceFilterCAVT(const std::uint8_t* const* rows, std::uint8_t* d, unsigned threshold, int width) {
  constexpr const int* wt = kCavtWeights[K];
  for (int x = 0; x < width; ++x) {
    int p[7];
    for (int i = 0; i < 7; ++i) p[i] = wt[i] != 0 ? rows[i][x] : 0;
    int sum = 8;
    for (int i = 0; i < 7; ++i) sum += wt[i] * p[i];
    int v = sum >> 4;
    int detail;
    if constexpr (K == kFirst) detail = 4 * absInt(p[3] - p[5]);
    else if constexpr (K == kLast) detail = 4 * absInt(p[3] - p[1]);
    else detail = absInt(8 * p[3] - 4 * (p[1] + p[5]));
    int out;
    if (static_cast<unsigned>(detail) < threshold) {
      if constexpr (K == kLast) {
        out = p[2];
      } else {
        const int lo = p[2] < p[4] ? p[2] : p[4];
        const int hi = p[2] < p[4] ? p[4] : p[2];
        out = v < lo ? lo : (v > hi ? hi : v);
      }
    } else {
      out = v < 0 ? 0 : (v > 255 ? 255 : v);
    }
    d[x] = static_cast<std::uint8_t>(out);
  }
}

}  // namespace

StatusCode deinterlaceCavt(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                           unsigned threshold, ImageSize roi) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  const int w = roi.width, h = roi.height;
  if (h < 8 || (h & 1) != 0 || w < 1) return StatusBadSize;
  auto src = [&](std::int64_t r) { return pSrc + r * srcStep; };
  auto dst = [&](std::int64_t r) { return pDst + r * dstStep; };
  auto copy = [&](std::int64_t r) { ovksCopy_8u(src(r), dst(r), w); };
  // rows[i] = source row r - 3 + i where it exists.
  auto rowsAround = [&](std::int64_t r, const std::uint8_t** rows) {
    for (int i = 0; i < 7; ++i) {
      const std::int64_t k = r - 3 + i;
      rows[i] = k >= 0 && k < h ? src(k) : nullptr;
    }
  };
  const std::uint8_t* rows[7];
  copy(0);
  rowsAround(1, rows);
  owniDeinterlaceFilterCAVT<kFirst>(rows, dst(1), threshold, w);
  copy(2);
  for (std::int64_t r = 3; r <= h - 5; r += 2) {
    rowsAround(r, rows);
    owniDeinterlaceFilterCAVT<kMiddle>(rows, dst(r), threshold, w);
    copy(r + 1);
  }
  rowsAround(h - 3, rows);
  owniDeinterlaceFilterCAVT<kPreLast>(rows, dst(h - 3), threshold, w);
  copy(h - 2);
  rowsAround(h - 1, rows);
  owniDeinterlaceFilterCAVT<kLast>(rows, dst(h - 1), threshold, w);
  return StatusOk;
}

}  // namespace ovk::image::filter
