// The float rows of the fixed-mask filters (Laplace 3x3 and 5x5,
// sharpening, high-pass 5x5; C1, C3, C4 and AC4) against the per-element
// form they replace, bit for bit: widths around the vector length, random
// values with NaN, infinities, -0.0, denormals and huge magnitudes, rows at
// odd addresses, destinations at and off vector boundaries, with and
// without streaming stores; AC4 alpha elements left as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "image/fixed/fixed.h"

namespace {

namespace fx = ovk::image::fixed;

// The per-element form the vector rows replace.
template <class T, fx::Mask kMask, bool kAlpha>
void scalarRow(const T* const* rows, T* dst, int n, int C) {
  using V = fx::Wide<T>;
  // The radius in pixels: 1 for the 3x3 masks, 2 for the 5x5 ones. Each row pointer starts kR
  // pixels to the left of the first output.
  constexpr int kR = (kMask == fx::kLaplace3 || kMask == fx::kSharpen3) ? 1 : 2;
  constexpr int kBlock = 256;
  // The widest span is 256 + 2 * 2 * 4 = 272 elements (a full block, radius 2, four channels),
  // just what kBlock + 16 holds. A larger radius or channel count needs more.
  V a[kBlock + 16], b[kBlock + 16], c[kBlock + 16];
  V out[kBlock];
  for (int e0 = 0; e0 < n; e0 += kBlock) {
    const int m = n - e0 < kBlock ? n - e0 : kBlock;
    const int span = m + 2 * kR * C;
    if constexpr (kMask == fx::kLaplace5) {
      // Laplace 5x5 is symmetric from top to bottom, so rows 0 and 4 share one set of weights and
      // rows 1 and 3 another. Adding each pair first leaves three column arrays to combine.
      const T* r0 = rows[0] + e0;
      const T* r1 = rows[1] + e0;
      const T* r2 = rows[2] + e0;
      const T* r3 = rows[3] + e0;
      const T* r4 = rows[4] + e0;
      for (int i = 0; i < span; ++i) {
        a[i] = V(ovk::image::region::ld(r0, i)) + V(ovk::image::region::ld(r4, i));
        b[i] = V(ovk::image::region::ld(r1, i)) + V(ovk::image::region::ld(r3, i));
        c[i] = V(ovk::image::region::ld(r2, i));
      }
      for (int i = 0; i < m; ++i) {
        const int C2 = 2 * C;
        // Row weights are -1 -3 -4 -3 -1 for the outer pair, -3 0 6 0 -3 for the inner pair and -4
        // 6 20 6 -4 for the centre. On a plane of ones, a and b hold 2 and c holds 1, giving -24 +
        // 0 + 24 = 0. The grouping of the sums fixes the float rounding, so regrouping them
        // changes the expected bits.
        const V outer = -(a[i] + a[i + 4 * C]) - 3 * (a[i + C] + a[i + 3 * C]) - 4 * a[i + C2];
        const V inner = -3 * (b[i] + b[i + 4 * C]) + 6 * b[i + C2];
        const V centre = -4 * (c[i] + c[i + 4 * C]) + 6 * (c[i + C] + c[i + 3 * C]) + 20 * c[i + C2];
        out[i] = outer + inner + centre;
      }
    } else {
      for (int i = 0; i < span; ++i) {
        V s = V(ovk::image::region::ld(rows[0], e0 + i));
        for (int r = 1; r <= 2 * kR; ++r) s += V(ovk::image::region::ld(rows[r], e0 + i));
        a[i] = s;
      }
      // The pixel under the mask's centre: the middle row, kR pixels in from the left edge of the
      // window.
      const T* centre = rows[kR] + e0 + kR * C;
      for (int i = 0; i < m; ++i) {
        V s = a[i];
        // The box sum takes in the centre pixel too, so the factors below are one more than the
        // mask's centre weight: 9 for 8, 25 for 24, 17 for 16.
        for (int j = 1; j <= 2 * kR; ++j) s += a[i + j * C];
        const V ctr = V(ovk::image::region::ld(centre, i));
        if constexpr (kMask == fx::kLaplace3) {
          out[i] = 9 * ctr - s;
        } else if constexpr (kMask == fx::kHipass5) {
          out[i] = 25 * ctr - s;
        } else if constexpr (std::is_floating_point_v<T>) {
          out[i] = (17 * ctr - s) * 0.125f;
        } else {
          const V v = 17 * ctr - s;
          // Bit 3 of v is the lowest bit of the quotient, and it pushes a tie up only when that
          // quotient is odd. For v = 12 (1.5), (12 + 3 + 1) >> 3 = 2; for v = 20 (2.5), (20 + 3 +
          // 0) >> 3 = 2.
          out[i] = (v + 3 + ((v >> 3) & 1)) >> 3;  // half to even
        }
      }
    }
    T* d = dst + e0;
    if constexpr (kAlpha) {
      // The alpha position counts from the start of the row, not of the block, hence e0 + i.
      for (int i = 0; i < m; ++i)
        if (((e0 + i) & 3) != 3) ovk::image::region::st(d, i, fx::saturate<T>(out[i]));
    } else {
      for (int i = 0; i < m; ++i) ovk::image::region::st(d, i, fx::saturate<T>(out[i]));
    }
  }
}

// Any two NaNs match whatever their payload. Everything else is compared by its bits, so 0.0 and
// -0.0 differ, which == would hide.
bool same(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

template <fx::Mask kMask, bool kAlpha, int C>
void check(std::mt19937& rng) {
  constexpr int kR = (kMask == fx::kLaplace3 || kMask == fx::kSharpen3) ? 1 : 2;
  // 1e-40f and -3e-39f are denormal; 3e38f and -2.5e38f are near the limit of float, so weighting
  // or adding them can overflow to infinity.
  const float special[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), -0.0f, 1e-40f, -3e-39f, 3e38f, -2.5e38f};
  std::uniform_real_distribution<float> u(-300.0f, 300.0f);
  // For one channel, 257 pixels leave a single element for scalarRow's second block of 256.
  for (int pixels : {1, 2, 3, 5, 8, 15, 16, 17, 31, 33, 64, 100, 257, 300}) {
    const int n = pixels * C, span = n + 2 * kR * C;
    std::vector<std::vector<uint8_t>> mem(2 * kR + 1);
    const float* rows[5];
    for (int r = 0; r <= 2 * kR; ++r) {
      // One byte more than the floats need, so that the row can start at data() + 1, an odd
      // address. That is why the values go in through memcpy.
      mem[r].resize(std::size_t(span) * 4 + 1);
      for (int k = 0; k < span; ++k) {
        const float v = rng() % 23 == 0 ? special[rng() % 8] : u(rng);
        std::memcpy(mem[r].data() + 1 + 4 * k, &v, 4);
      }
      rows[r] = reinterpret_cast<const float*>(mem[r].data() + 1);
    }
    // Offset 1 puts the floats themselves off their natural alignment, 0 lies on the 64-byte
    // boundary, and 4 and 12 keep float alignment but miss the vector boundary.
    for (int off : {1, 0, 4, 12})
      for (bool stream : {false, true}) {
        // The 128 spare bytes cover the alignment shift (at most 63) and the offset (at most 12),
        // leaving at least 53 bytes after the row to check for overruns.
        std::vector<uint8_t> got(std::size_t(n) * 4 + 128), want(got.size());
        // Both buffers get the same random bytes, so alpha elements and the bytes around the row
        // must still agree afterwards.
        for (std::size_t k = 0; k < got.size(); ++k) got[k] = want[k] = uint8_t(rng());
        // The destination at `off` bytes past a 64-byte boundary.
        const std::size_t base = (64 - reinterpret_cast<std::uintptr_t>(got.data()) % 64) % 64;
        float* gd = reinterpret_cast<float*>(got.data() + base + off);
        float* wd = reinterpret_cast<float*>(want.data() + base + off);
        fx::fixedRow<float, kMask, kAlpha, C>(rows, gd, n, stream);
        scalarRow<float, kMask, kAlpha>(rows, wd, n, C);
        for (int k = 0; k < n; ++k) {
          float g, w;
          std::memcpy(&g, reinterpret_cast<uint8_t*>(gd) + 4 * k, 4);
          std::memcpy(&w, reinterpret_cast<uint8_t*>(wd) + 4 * k, 4);
          // Alpha is compared by bits, not with same(): the random fill may happen to be a NaN,
          // and a changed payload would then go unnoticed.
          if (kAlpha && k % 4 == 3) ASSERT_EQ(std::memcmp(&g, &w, 4), 0) << "alpha at " << k;
          else
            ASSERT_TRUE(same(g, w)) << "mask " << kMask << " C " << C << " n " << n << " off " << off << " stream "
                                    << stream << " at " << k << ": " << g << " vs " << w;
        }
        const std::size_t end = base + off + std::size_t(n) * 4;
        ASSERT_EQ(std::memcmp(got.data(), want.data(), base + off), 0);
        ASSERT_EQ(std::memcmp(got.data() + end, want.data() + end, got.size() - end), 0);
      }
  }
}

template <fx::Mask kMask>
void checkLayouts(std::mt19937& rng) {
  // The alpha form goes with four channels only, as the skip in scalarRow counts in fours.
  check<kMask, false, 1>(rng);
  check<kMask, false, 3>(rng);
  check<kMask, false, 4>(rng);
  check<kMask, true, 4>(rng);
}

TEST(FixedRowsInternal, FloatVectorRowsMatchScalar) {
  // One generator runs through all the masks and layouts, so adding or reordering calls changes
  // the data of those that follow.
  std::mt19937 rng(11);
  checkLayouts<fx::kLaplace3>(rng);
  checkLayouts<fx::kSharpen3>(rng);
  checkLayouts<fx::kLaplace5>(rng);
  checkLayouts<fx::kHipass5>(rng);
}

// The float filters reading the caller's rows in place against the window
// engine's bordered rows, bit for bit: each filter, mask, layout and border
// word (replicated, constant, readable sides alone and together) over
// regions just wider and taller than the mask and larger, inside a plane
// with readable margins; bytes past each destination row untouched.
template <int kLayout>
void checkDirect(std::mt19937& rng) {
  constexpr int C = kLayout == 9 ? 4 : kLayout;
  std::uniform_real_distribution<float> u(-100.0f, 100.0f);
  const float special[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -0.0f,
                           1e-40f, 3e38f};
  const int words[] = {BorderReplicate, BorderConstant, BorderInMemAll, BorderReplicate | BorderInMemTop,
                       BorderConstant | BorderInMemLeft | BorderInMemBottom, BorderReplicate | BorderInMemRight,
                       BorderConstant | BorderInMemTop | BorderInMemRight};
  const float value[4] = {3.5f, -7.0f, 1e30f, 2.0f};
  for (int filter : {0, 1, 2})
    for (int mask : {int(Mask3x3), int(Mask5x5)}) {
      if (filter == 1 && mask == Mask5x5) continue;
      const int side = mask == Mask3x3 ? 3 : 5;
      for (ImageSize r : {ImageSize{side + 1, side + 1}, ImageSize{37, side + 2}, ImageSize{side + 3, 29}})
        for (int word : words) {
          // The margin of 3 pixels exceeds the largest radius, 2, so sides marked as in memory
          // read inside the plane.
          const int m = 3, pw = r.width + 2 * m, ph = r.height + 2 * m;
          // The 3 extra bytes shift each row's address against the one before, so the source rows
          // run through all alignments within a float.
          const int sstep = pw * C * 4 + 3;
          std::vector<uint8_t> plane(std::size_t(sstep) * ph);
          for (int y = 0; y < ph; ++y)
            for (int e = 0; e < pw * C; ++e) {
              const float v = rng() % 97 == 0 ? special[rng() % 5] : u(rng);
              std::memcpy(plane.data() + std::size_t(y) * sstep + 4 * e, &v, 4);
            }
          const float* src = reinterpret_cast<const float*>(plane.data() + std::size_t(m) * sstep + m * C * 4);
          int size = 0;
          ASSERT_EQ(filter == 0   ? fx::laplaceSize(r, mask, Type32f, Type32f, C, &size)
                    : filter == 1 ? fx::sharpenSize(r, mask, Type32f, Type32f, C, &size)
                                  : fx::hipassSize(r, mask, Type32f, Type32f, C, &size),
                    StatusOk);
          std::vector<uint8_t> buf(size + 1);
          const int dstep = r.width * C * 4 + 5;
          std::vector<uint8_t> got(std::size_t(dstep) * r.height + 1), want(got.size());
          for (std::size_t k = 0; k < got.size(); ++k) got[k] = want[k] = uint8_t(rng());
          // Turns the run-time filter number into a template argument; the type of `direct`
          // carries the choice between the caller's rows in place (true) and the bordered rows
          // (false).
          auto run = [&](auto direct, std::vector<uint8_t>& out) {
            float* d = reinterpret_cast<float*>(out.data() + 1);
            auto go = [&](auto f) {
              constexpr int F = decltype(f)::value;
              return fx::fixedBorder<float, F, kLayout, decltype(direct)::value>(src, sstep, d, dstep, r, mask, word,
                                                                                   value, buf.data() + 1);
            };
            return filter == 0   ? go(std::integral_constant<int, 0>{})
                   : filter == 1 ? go(std::integral_constant<int, 1>{})
                                 : go(std::integral_constant<int, 2>{});
          };
          ASSERT_EQ(run(std::true_type{}, got), StatusOk);
          ASSERT_EQ(run(std::false_type{}, want), StatusOk);
          for (std::size_t k = 1; k < got.size(); ++k)
            if (got[k] != want[k]) {
              // Only a NaN may differ (in its payload), and only inside a row.
              const std::size_t row = (k - 1) / dstep, off = (k - 1) % dstep;
              ASSERT_LT(off, std::size_t(r.width) * C * 4) << "past row " << row;
              // Rounds the differing byte down to the start of its float. With one channel and
              // width 4, dstep is 21; byte k = 32 gives row 1, off 10, and the element starts at 1
              // + 21 + 8 = 30.
              const std::size_t at = 1 + row * dstep + off / 4 * 4;
              float g, w;
              std::memcpy(&g, got.data() + at, 4);
              std::memcpy(&w, want.data() + at, 4);
              ASSERT_TRUE(std::isnan(g) && std::isnan(w))
                  << "filter " << filter << " side " << side << " layout " << kLayout << " word " << word << " size "
                  << r.width << "x" << r.height << " row " << row << " element " << off / 4 << ": " << g << " vs "
                  << w;
            }
        }
    }
}

TEST(FixedRowsInternal, FloatInPlaceRowsMatchEngine) {
  std::mt19937 rng(5);
  checkDirect<1>(rng);
  checkDirect<3>(rng);
  checkDirect<4>(rng);
  checkDirect<9>(rng);
}

}  // namespace
