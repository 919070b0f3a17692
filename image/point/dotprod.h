// Dot products of two images, per channel, written as doubles.
//
// The results are fixed to the last bit by three accumulation schemes, each
// kept exactly:
//  - 8u, 16u, 16s in C1, C3, C4: exact integer sums over blocks of at most
//    kBlock pixels (so the integer accumulator cannot overflow), each block
//    sum converted to double once and added to the total, blocks taken band
//    by band from the top and left to right within a band;
//  - 32u, 32s, 32f in C1, C3, C4: every product is added to one of a fixed
//    set of double partial sums by a fused multiply-add; which one depends
//    only on the pixel's column and the width; the partial sums are combined
//    in a fixed bracketing at the end;
//  - AC4: one running double sum per colour channel in row order.
// Rows are never merged. The 16- and 32-bit C1, C3, C4 kernels advance by the
// step cut down (toward minus infinity) to whole samples; the 8u kernels and
// AC4 advance by the step in bytes. All arithmetic runs in the caller's
// rounding mode. The fourth sample of an AC4 pixel is never read.
#ifndef OVK_IMAGE_POINT_DOTPROD_H
#define OVK_IMAGE_POINT_DOTPROD_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::image::point {

template <class T>
inline StatusCode checkDotProd(const T* a, int aStep, const T* b, int bStep, ImageSize roi, const double* dp) {
  if (!a || !b || !dp) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || aStep == 0 || bStep == 0) return StatusBadSize;
  return StatusOk;
}

// Largest pixel count of one integer block: the block sum of one channel
// stays inside the accumulator (signed 32-bit for 8u, signed 64-bit else).
template <class T>
constexpr std::int64_t kBlock = std::is_same_v<T, std::uint8_t>    ? 33025
                                : std::is_same_v<T, std::uint16_t> ? 2147549185LL
                                                                   : 8590458904LL;

// Row advance in bytes: 8u as passed, wider types cut down to whole samples.
template <class T>
inline std::int64_t rowAdvance(int step) {
  const std::int64_t s = step, e = sizeof(T);
  const std::int64_t q = s >= 0 ? s / e : -((-s + e - 1) / e);
  return q * e;
}

// Integer scheme. The block sum is formed in 64-bit lanes: it is exact,
// so the order inside a block does not matter.
template <class T, int kCh>
void dotProdInt(const T* a, int aStep, const T* b, int bStep, std::int64_t w, std::int64_t h, double* dp) {
  const std::int64_t as = rowAdvance<T>(aStep), bs = rowAdvance<T>(bStep);
  const auto* pa = reinterpret_cast<const std::uint8_t*>(a);
  const auto* pb = reinterpret_cast<const std::uint8_t*>(b);
  constexpr std::int64_t K = kBlock<T>;
  const std::int64_t fr = K / w;
  const std::int64_t R = h < (fr > 1 ? fr : 1) ? h : (fr > 1 ? fr : 1);
  const std::int64_t fw = K / R;
  const std::int64_t W = w < (fw > 1 ? fw : 1) ? w : (fw > 1 ? fw : 1);
  double tot[kCh] = {};
  for (std::int64_t y0 = 0; y0 < h; y0 += R) {
    const std::int64_t rows = h - y0 < R ? h - y0 : R;
    for (std::int64_t x0 = 0; x0 < w; x0 += W) {
      const std::int64_t n = (w - x0 < W ? w - x0 : W) * kCh;
      std::uint64_t acc[kCh] = {};
      for (std::int64_t y = y0; y < y0 + rows; ++y) {
        const auto* ra = pa + y * as + x0 * kCh * std::int64_t(sizeof(T));
        const auto* rb = pb + y * bs + x0 * kCh * std::int64_t(sizeof(T));
        if constexpr (kCh == 1) {
          // 8u: a row of one block stays below 2^31 in 32-bit lanes.
          using Acc = std::conditional_t<sizeof(T) == 1, std::int32_t, std::int64_t>;
          Acc s = 0;
          for (std::int64_t i = 0; i < n; ++i) s += Acc(ovk::load<T>(ra + i * sizeof(T))) * Acc(ovk::load<T>(rb + i * sizeof(T)));
          acc[0] += std::uint64_t(std::int64_t(s));
        } else {
          for (std::int64_t i = 0; i < n; i += kCh)
            for (int c = 0; c < kCh; ++c)
              acc[c] += std::uint64_t(std::int64_t(ovk::load<T>(ra + (i + c) * sizeof(T))) *
                                      std::int64_t(ovk::load<T>(rb + (i + c) * sizeof(T))));
        }
      }
      for (int c = 0; c < kCh; ++c) tot[c] += static_cast<double>(static_cast<std::int64_t>(acc[c]));
    }
  }
  std::memcpy(dp, tot, sizeof(double) * kCh);  // pDp may sit at any byte address
}

// 32-bit scheme: the partial sum fed by column x of a row of width w, and
// the final bracketing. P holds the partial sums of one channel.
template <class T, int kCh>
struct Lanes;

// C1 32u/32s: C0..C3 (P[0..3]) for x mod 8 < 4, D0..D3 (P[4..7]) otherwise.
// C1 32f adds A0..A7 (P[8..15]) and B0..B7 (P[16..23]) for the columns below
// 16 floor(w/16).
template <class T>
struct Lanes<T, 1> {
  static constexpr int kN = std::is_same_v<T, float> ? 24 : 8;
  static int slot(std::int64_t x, std::int64_t w) {
    if (std::is_same_v<T, float> && x < (w & ~std::int64_t(15))) return (x & 15) < 8 ? 8 + int(x & 7) : 16 + int(x & 7);
    return (x & 7) < 4 ? int(x & 3) : 4 + int(x & 3);
  }
  static double combine(const double* P) {
    double t[4];
    if constexpr (std::is_same_v<T, float>) {
      double s[8];
      for (int k = 0; k < 8; ++k) s[k] = P[8 + k] + P[16 + k];
      for (int k = 0; k < 4; ++k) t[k] = P[4 + k] + (s[k + 4] + (P[k] + s[k]));
    } else {
      for (int k = 0; k < 4; ++k) t[k] = P[k] + P[4 + k];
    }
    return (t[0] + t[2]) + (t[1] + t[3]);
  }
};

// C3 32u/32s: S0..S3 (P[0..3]) by x mod 4. 32f adds B0..B7 (P[4..11]) for
// the pixels below 8 floor(w/8).
template <class T>
struct Lanes<T, 3> {
  static constexpr int kN = std::is_same_v<T, float> ? 12 : 4;
  static int slot(std::int64_t x, std::int64_t w) {
    if (std::is_same_v<T, float> && x < (w & ~std::int64_t(7))) return 4 + int(x & 7);
    return int(x & 3);
  }
  static double combine(const double* P) {
    double p[4];
    for (int k = 0; k < 4; ++k) {
      if constexpr (std::is_same_v<T, float>) p[k] = (P[k] + P[4 + k]) + P[8 + k];
      else p[k] = P[k];
    }
    return (p[1] + p[3]) + (p[0] + p[2]);
  }
};

// C4 32u/32s: even columns P[0], odd P[1]. 32f: A0, A1, B0, B1 (P[0..3]) by
// x mod 4 below 4 floor(w/4); the rest of the row feeds C, D, C (P[4], P[5]).
template <class T>
struct Lanes<T, 4> {
  static constexpr int kN = std::is_same_v<T, float> ? 6 : 2;
  static int slot(std::int64_t x, std::int64_t w) {
    if constexpr (std::is_same_v<T, float>) {
      const std::int64_t body = w & ~std::int64_t(3);
      return x < body ? int(x & 3) : 4 + int((x - body) & 1);
    } else {
      return int(x & 1);
    }
  }
  static double combine(const double* P) {
    if constexpr (std::is_same_v<T, float>) return P[5] + ((P[1] + P[3]) + (P[4] + (P[0] + P[2])));
    else return P[0] + P[1];
  }
};

template <class T>
inline double toDouble(T v) {
  return static_cast<double>(v);
}

// Generic form of the 32-bit scheme, one pixel at a time.
template <class T, int kCh>
void dotProdWideRows(const std::uint8_t* pa, std::int64_t as, const std::uint8_t* pb, std::int64_t bs, std::int64_t x0,
                     std::int64_t w, std::int64_t h, double (*P)[Lanes<T, kCh>::kN]) {
  for (std::int64_t y = 0; y < h; ++y) {
    const auto* ra = pa + y * as;
    const auto* rb = pb + y * bs;
    for (std::int64_t x = x0; x < w; ++x) {
      const int k = Lanes<T, kCh>::slot(x, w);
      for (int c = 0; c < kCh; ++c) {
        const std::int64_t o = (x * kCh + c) * std::int64_t(sizeof(T));
        P[c][k] = std::fma(toDouble(ovk::load<T>(ra + o)), toDouble(ovk::load<T>(rb + o)), P[c][k]);
      }
    }
  }
}

// 32f body: body floats of every row in runs of kN, float position p of a
// run feeding lanes[p] (kN 16 for C1 and C4, 24 for C3).
template <int kN>
void dotProd32fBody(const std::uint8_t* pa, std::int64_t as, const std::uint8_t* pb, std::int64_t bs,
                    std::int64_t body, std::int64_t h, double* lanes);

template <class T, int kCh>
void dotProdWide(const T* a, int aStep, const T* b, int bStep, std::int64_t w, std::int64_t h, double* dp) {
  using L = Lanes<T, kCh>;
  const std::int64_t as = rowAdvance<T>(aStep), bs = rowAdvance<T>(bStep);
  const auto* pa = reinterpret_cast<const std::uint8_t*>(a);
  const auto* pb = reinterpret_cast<const std::uint8_t*>(b);
  double P[kCh][L::kN] = {};
  std::int64_t x0 = 0;
  if constexpr (std::is_same_v<T, float>) {
    // Whole runs of 16 C1 columns (A0..A7, B0..B7), 8 C3 pixels (B(c, x mod
    // 8)) or 4 C4 pixels (A0, A1, B0, B1 per channel) go through the vector
    // body; position p of a run is pixel p / kCh, channel p mod kCh.
    constexpr int kRun = kCh == 1 ? 16 : kCh == 3 ? 24 : 16;
    constexpr int kPix = kRun / kCh;
    x0 = w / kPix * kPix;
    if (x0) {
      double lanes[kRun] = {};
      dotProd32fBody<kRun>(pa, as, pb, bs, x0 * kCh, h, lanes);
      for (int p = 0; p < kRun; ++p) P[p % kCh][Lanes<T, kCh>::slot(p / kCh, w)] = lanes[p];
    }
  }
  dotProdWideRows<T, kCh>(pa, as, pb, bs, x0, w, h, P);
  double out[kCh];
  for (int c = 0; c < kCh; ++c) out[c] = L::combine(P[c]);
  std::memcpy(dp, out, sizeof out);
}

// AC4: running sums of channels 0..2, rows from the top, pixels left to
// right. 32-bit types fuse every product into its sum; the 8- and 16-bit
// types add exact products, channel 2 by groups of eight pixels.
template <class T>
void dotProdAc4(const T* a, int aStep, const T* b, int bStep, std::int64_t w, std::int64_t h, double* dp) {
  const auto* pa = reinterpret_cast<const std::uint8_t*>(a);
  const auto* pb = reinterpret_cast<const std::uint8_t*>(b);
  constexpr std::int64_t e = sizeof(T);
  double s[3] = {0.0, 0.0, 0.0};
  std::memcpy(dp, s, sizeof(s));
  auto at = [&](const std::uint8_t* r, std::int64_t x, int c) { return ovk::load<T>(r + (x * 4 + c) * e); };
  for (std::int64_t y = 0; y < h; ++y) {
    const auto* ra = pa + y * std::int64_t(aStep);
    const auto* rb = pb + y * std::int64_t(bStep);
    if constexpr (sizeof(T) == 4) {
      for (std::int64_t x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) s[c] = std::fma(toDouble(at(ra, x, c)), toDouble(at(rb, x, c)), s[c]);
    } else {
      auto prod = [&](std::int64_t x, int c) { return std::int64_t(at(ra, x, c)) * std::int64_t(at(rb, x, c)); };
      for (std::int64_t x = 0; x < w; ++x)
        for (int c = 0; c < 2; ++c) s[c] += static_cast<double>(prod(x, c));
      std::int64_t x = 0;
      for (; x + 8 <= w; x += 8) {
        std::int64_t g = 0;
        for (int i = 0; i < 8; ++i) g += prod(x + i, 2);
        s[2] += static_cast<double>(g);
      }
      for (; x < w; ++x) s[2] += static_cast<double>(prod(x, 2));
    }
    std::memcpy(dp, s, sizeof(s));
  }
}

// kCh: 1, 3, 4 channels, or 5 for AC4.
template <class T, int kCh>
StatusCode dotProd(const T* a, int aStep, const T* b, int bStep, ImageSize roi, double* dp) {
  if (StatusCode st = checkDotProd(a, aStep, b, bStep, roi, dp)) return st;
  if constexpr (kCh == 5) dotProdAc4(a, aStep, b, bStep, roi.width, roi.height, dp);
  else if constexpr (sizeof(T) == 4) dotProdWide<T, kCh>(a, aStep, b, bStep, roi.width, roi.height, dp);
  else dotProdInt<T, kCh>(a, aStep, b, bStep, roi.width, roi.height, dp);
  return StatusOk;
}

}  // namespace ovk::image::point

#endif  // OVK_IMAGE_POINT_DOTPROD_H
