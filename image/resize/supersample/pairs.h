// Super-sampling of two interleaved 8-bit channels (the chroma pairs of a
// two-plane 4:2:0 image) at the fixed horizontal ratios.
//
// The band loop and the vertical sums are those of kernels.h. Each whole
// horizontal period takes its ratio's own expression below (S k: the
// channel's value at the period's k-th source pixel; parenthesised sums go
// left to right, fma rounds once); the partial periods at a tile's edges
// take the table columns (a product, then a fused chain), except that the
// K:2 ratios have an expression for their edge column too. The 7:2 edge
// columns are truncated to an integral value before they are scaled. The
// general ratio and the height-keeping kernel are general<2> and
// keepHeight<2> of kernels.h.
#ifndef OVK_IMAGE_RESIZE_SUPERSAMPLE_PAIRS_H
#define OVK_IMAGE_RESIZE_SUPERSAMPLE_PAIRS_H

#include <cmath>
#include <cstdint>

#include "image/resize/supersample/fixed.h"
#include "image/resize/supersample/kernels.h"

namespace ovk::image::resize::super {

// One whole period of K source pixels at p (two floats a pixel) into the N
// column sums D[2c + ch].
template <int K, int N>
inline void pairPeriod(const float* p, float* D) {
  using std::fma;
  constexpr float t1 = kThird, t2 = kTwoThirds;
  for (int ch = 0; ch < 2; ++ch) {
    auto S = [&](int k) { return p[2 * k + ch]; };
    float* o = D + ch;
    if constexpr (K == 2 && N == 1) {
      o[0] = S(0) + S(1);
    } else if constexpr (K == 3 && N == 1) {
      o[0] = (S(0) + S(1)) + S(2);
    } else if constexpr (K == 4 && N == 1) {
      o[0] = (S(0) + S(2)) + (S(1) + S(3));
    } else if constexpr (K == 3 && N == 2) {
      o[0] = S(0) + 0.5f * S(1);
      o[2] = 0.5f * S(1) + S(2);
    } else if constexpr (K == 5 && N == 2) {
      o[0] = (S(0) + S(1)) + 0.5f * S(2);
      o[2] = (S(3) + S(4)) + 0.5f * S(2);
    } else if constexpr (K == 7 && N == 2) {
      o[0] = (S(1) + 0.5f * S(3)) + (S(0) + S(2));
      o[2] = (S(5) + 0.5f * S(3)) + (S(4) + S(6));
    } else if constexpr (K == 4 && N == 3) {
      o[0] = S(0) + t1 * S(1);
      o[2] = fma(t2, S(1), t2 * S(2));
      o[4] = t1 * S(2) + S(3);
    } else if constexpr (K == 5 && N == 3) {
      o[0] = fma(t2, S(1), S(0));
      o[2] = fma(t1, S(1), S(2)) + t1 * S(3);
      o[4] = fma(t2, S(3), S(4));
    } else if constexpr (K == 7 && N == 3) {
      o[0] = fma(t1, S(2), S(0) + S(1));
      o[2] = fma(t2, S(4), fma(t2, S(2), S(3)));
      o[4] = fma(t1, S(4), S(6)) + S(5);
    } else if constexpr (K == 8 && N == 3) {
      o[0] = fma(t2, S(2), S(0) + S(1));
      o[2] = fma(t1, S(2), fma(t1, S(5), S(3) + S(4)));
      o[4] = S(6) + fma(t2, S(5), S(7));
    } else if constexpr (K == 5 && N == 4) {
      o[0] = S(0) + 0.25f * S(1);
      o[2] = fma(0.75f, S(1), 0.5f * S(2));
      o[4] = fma(0.5f, S(2), 0.75f * S(3));
      o[6] = 0.25f * S(3) + S(4);
    } else if constexpr (K == 9 && N == 4) {
      o[0] = fma(0.25f, S(2), S(0) + S(1));
      o[2] = fma(0.5f, S(4), fma(0.75f, S(2), S(3)));
      o[4] = fma(0.75f, S(6), fma(0.5f, S(4), S(5)));
      o[6] = fma(0.25f, S(6), S(7)) + S(8);
    } else if constexpr (K == 6 && N == 5) {
      o[0] = S(0) + 0.2f * S(1);
      o[2] = fma(0.8f, S(1), 0.4f * S(2));
      o[4] = fma(0.6f, S(2), 0.6f * S(3));
      o[6] = fma(0.4f, S(3), 0.8f * S(4));
      o[8] = 0.2f * S(4) + S(5);
    } else if constexpr (K == 10 && N == 7) {
      o[0] = S(0) + k7[3] * S(1);
      o[2] = fma(k7[4], S(1), k7[6] * S(2));
      o[4] = fma(k7[2], S(4), fma(k7[1], S(2), S(3)));
      o[6] = fma(k7[5], S(5), k7[5] * S(4));
      o[8] = fma(k7[1], S(7), fma(k7[2], S(5), S(6)));
      o[10] = fma(k7[4], S(8), k7[6] * S(7));
      o[12] = fma(k7[3], S(8), S(9));
    } else {
      static_assert(K == 9 && N == 8, "no such ratio");
      o[0] = S(0) + 0.125f * S(1);
      o[2] = fma(0.875f, S(1), 0.25f * S(2));
      o[4] = fma(0.75f, S(2), 0.375f * S(3));
      o[6] = fma(0.625f, S(3), 0.5f * S(4));
      o[8] = fma(0.5f, S(4), 0.625f * S(5));
      o[10] = fma(0.375f, S(5), 0.75f * S(6));
      o[12] = fma(0.25f, S(6), 0.875f * S(7));
      o[14] = 0.125f * S(7) + S(8);
    }
  }
}

// The K:2 edge columns: column 1 of the period a tile starts inside, and
// column 0 of the period it ends inside.
template <int K>
inline void pairEdge(const float* p, float* D, bool head) {
  for (int ch = 0; ch < 2; ++ch) {
    auto S = [&](int k) { return p[2 * k + ch]; };
    if constexpr (K == 3) {
      D[ch] = head ? 0.5f * S(1) + S(2) : S(0) + 0.5f * S(1);
    } else if constexpr (K == 5) {
      D[ch] = head ? (0.5f * S(2) + S(3)) + S(4) : (S(0) + S(1)) + 0.5f * S(2);
    } else {
      static_assert(K == 7, "no such ratio");
      D[ch] = std::trunc(head ? ((0.5f * S(3) + S(4)) + S(5)) + S(6) : ((S(0) + S(1)) + S(2)) + 0.5f * S(3));
    }
  }
}

// A tile at a fixed ratio K:N. pSrc addresses column 0 of row 0 of the
// period grids; srcX and srcWidth (the span the tile reads) count pixels;
// the columns of a K:1 tile are exactly its span's periods.
template <int K, int N>
void pairFixed(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint32_t srcX, std::uint32_t srcWidth,
               std::uint8_t* pDst, std::int64_t dstStep, float scale, std::uint32_t dstX, std::uint32_t dstY,
               std::uint32_t dstWidth, std::uint32_t dstHeight, const Rows& rows, const Cols& cols) {
  const Segments g = segments(cols, srcX, srcWidth, dstX, dstWidth);
  bands(pSrc + 2 * static_cast<std::size_t>(srcX), srcStep, 2 * srcWidth, pDst, dstStep, dstY, dstHeight, rows,
        [&](const float* acc, std::uint8_t* dst) {
          float D[2 * N];
          auto out = [&](int count) {
            for (int i = 0; i < count; ++i) region::st(dst++, 0, toPixel<std::uint8_t>(scale * D[i]));
          };
          if constexpr (N == 1) {
            for (std::uint32_t p = 0; p < dstWidth; ++p) {
              pairPeriod<K, 1>(acc + 2 * K * static_cast<std::size_t>(p), D);
              out(2);
            }
          } else {
            const float* base = acc - 2 * static_cast<std::int64_t>(g.ph);
            if (g.lead) {
              if constexpr (N == 2) {
                pairEdge<K>(base, D, true);
                out(2);
              } else {
                dst = phases<Order::kFour, 2>(dst, base, cols.index, cols.weight, cols.taps, g.r0, g.rF, scale, true);
              }
              base += 2 * K;
            }
            for (std::uint32_t p = 0; p < g.wholeCount; ++p, base += 2 * K) {
              pairPeriod<K, N>(base, D);
              out(2 * N);
            }
            if (g.trail) {
              if constexpr (N == 2) {
                pairEdge<K>(base, D, false);
                out(2);
              } else {
                phases<Order::kFour, 2>(dst, base, cols.index, cols.weight, cols.taps, 0, g.rE, scale, false);
              }
            }
          }
        });
}

// The two-channel kernel of a reduced horizontal ratio, or null for the
// general one (8:1 among them).
using PairKernel = void (*)(const std::uint8_t*, std::int64_t, std::uint32_t, std::uint32_t, std::uint8_t*,
                            std::int64_t, float, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                            const Rows&, const Cols&);

inline PairKernel pairKernelOf(std::uint32_t s, std::uint32_t d) {
  switch (s * 16 + d) {
    case 2 * 16 + 1: return pairFixed<2, 1>;
    case 3 * 16 + 1: return pairFixed<3, 1>;
    case 4 * 16 + 1: return pairFixed<4, 1>;
    case 3 * 16 + 2: return pairFixed<3, 2>;
    case 5 * 16 + 2: return pairFixed<5, 2>;
    case 7 * 16 + 2: return pairFixed<7, 2>;
    case 4 * 16 + 3: return pairFixed<4, 3>;
    case 5 * 16 + 3: return pairFixed<5, 3>;
    case 7 * 16 + 3: return pairFixed<7, 3>;
    case 8 * 16 + 3: return pairFixed<8, 3>;
    case 5 * 16 + 4: return pairFixed<5, 4>;
    case 9 * 16 + 4: return pairFixed<9, 4>;
    case 6 * 16 + 5: return pairFixed<6, 5>;
    case 10 * 16 + 7: return pairFixed<10, 7>;
    case 9 * 16 + 8: return pairFixed<9, 8>;
    default: return nullptr;
  }
}

}  // namespace ovk::image::resize::super

#endif  // OVK_IMAGE_RESIZE_SUPERSAMPLE_PAIRS_H
