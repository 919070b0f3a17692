// Gradient vectors: Gx and Gy of every type, layout and mask against a plain
// reference of the masks over the bordered source (and OpenCV's Sobel and
// Scharr with their signs), magnitude and angle against OpenCV and atan2
// (and bit for bit against the vector-math arctangent and signal magnitude),
// three-channel channel choice, optional outputs, buffer sizes, and errors in
// the entries' order that write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"
#include "ovks.h"
#include "ovkvm.h"

namespace {

using ovktest::Plane;

// Tests the gradient entries by recomputing their results pixel by pixel in double precision, and
// by running other routines on the same source. The main path goes from a typed test through
// checkOps and checkAll to checkGradient, which fills a source, asks for the buffer size, reaches
// the right entry through call and compares the outputs with sums over the masks from weights. G
// gives the output type: int16_t for 8u sources, float for the rest. The remaining tests pin
// single values, row ends, buffer sizes and the order of error checks.
template <class T>
using G = std::conditional_t<std::is_same_v<T, uint8_t>, int16_t, float>;

// kOp: 0 Sobel 3x3, 1 Sobel 5x5, 2 Scharr, 3 Prewitt (Sobel 5x5 calls the Sobel entry with Mask5x5).
template <class T, int CH, int kOp>
StatusCode call(const T* s, int ss, G<T>* gx, int gxs, G<T>* gy, int gys, G<T>* mg, int mgs, float* an, int ans,
                ImageSize roi, MaskSizeCode mask, NormKind norm, int b, const T* v, uint8_t* buf) {
  // The tests must be if constexpr: the branches not chosen are discarded at compile time, so an
  // entry whose pointer types do not match T is never compiled against these arguments.
  // One-channel entries take the constant border value as a scalar, v[0]; three-channel entries
  // take the pointer to all three.
  if constexpr (std::is_same_v<T, uint8_t> && CH == 1 && (kOp == 0 || kOp == 1)) return ovkiGradientVectorSobel_8u16s_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, uint8_t> && CH == 3 && (kOp == 0 || kOp == 1)) return ovkiGradientVectorSobel_8u16s_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && CH == 1 && (kOp == 0 || kOp == 1)) return ovkiGradientVectorSobel_16u32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, uint16_t> && CH == 3 && (kOp == 0 || kOp == 1)) return ovkiGradientVectorSobel_16u32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && CH == 1 && (kOp == 0 || kOp == 1)) return ovkiGradientVectorSobel_16s32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, int16_t> && CH == 3 && (kOp == 0 || kOp == 1)) return ovkiGradientVectorSobel_16s32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, float> && CH == 1 && (kOp == 0 || kOp == 1)) return ovkiGradientVectorSobel_32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, float> && CH == 3 && (kOp == 0 || kOp == 1)) return ovkiGradientVectorSobel_32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, uint8_t> && CH == 1 && kOp == 2) return ovkiGradientVectorScharr_8u16s_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, uint8_t> && CH == 3 && kOp == 2) return ovkiGradientVectorScharr_8u16s_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && CH == 1 && kOp == 2) return ovkiGradientVectorScharr_16u32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, uint16_t> && CH == 3 && kOp == 2) return ovkiGradientVectorScharr_16u32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && CH == 1 && kOp == 2) return ovkiGradientVectorScharr_16s32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, int16_t> && CH == 3 && kOp == 2) return ovkiGradientVectorScharr_16s32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, float> && CH == 1 && kOp == 2) return ovkiGradientVectorScharr_32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, float> && CH == 3 && kOp == 2) return ovkiGradientVectorScharr_32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, uint8_t> && CH == 1 && kOp == 3) return ovkiGradientVectorPrewitt_8u16s_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, uint8_t> && CH == 3 && kOp == 3) return ovkiGradientVectorPrewitt_8u16s_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && CH == 1 && kOp == 3) return ovkiGradientVectorPrewitt_16u32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, uint16_t> && CH == 3 && kOp == 3) return ovkiGradientVectorPrewitt_16u32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && CH == 1 && kOp == 3) return ovkiGradientVectorPrewitt_16s32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, int16_t> && CH == 3 && kOp == 3) return ovkiGradientVectorPrewitt_16s32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  if constexpr (std::is_same_v<T, float> && CH == 1 && kOp == 3) return ovkiGradientVectorPrewitt_32f_C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v[0], buf);
  if constexpr (std::is_same_v<T, float> && CH == 3 && kOp == 3) return ovkiGradientVectorPrewitt_32f_C3C1R(s, ss, gx, gxs, gy, gys, mg, mgs, an, ans, roi, mask, norm, b, v, buf);
  // For the four source types, 1 or 3 channels and kOp 0 to 3, one of the branches above has
  // already returned. A new type, channel count or operator needs its own branch, otherwise no
  // entry is called and the outputs keep their fill value.
  return StatusOk;
}

// Masks as they lie on the image, rows top to bottom.
void weights(int op, int k, std::vector<int>& wx, std::vector<int>& wy) {
  wx.assign(k * k, 0);
  wy.assign(k * k, 0);
  // The 5x5 masks are products of a smoothing vector s and a derivative vector d. Since d starts
  // positive, Gx is left minus right; the minus sign on wy turns Gy into bottom minus top. The
  // corner cells show it: wx[0] = 1 * 1 = 1 and wy[0] = -1 * 1 = -1.
  if (op == 1) {
    const int s[5] = {1, 4, 6, 4, 1}, d[5] = {1, 2, 0, -2, -1};
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        wx[i * 5 + j] = s[i] * d[j];
        wy[i * 5 + j] = -d[i] * s[j];
      }
    return;
  }
  // Smoothing weights across the derivative direction: 1 2 1 for Sobel, 3 10 3 for Scharr, 1 1 1
  // for Prewitt.
  const int s0 = op == 2 ? 3 : 1, s1 = op == 2 ? 10 : op == 0 ? 2 : 1;
  const int sm[3] = {s0, s1, s0};
  const int sign = op == 2 ? -1 : 1;  // Scharr Gx is right minus left
  // Only the outer columns of wx and the outer rows of wy are set; the middle ones keep the 0 from
  // assign, so the centre pixel has no effect on either derivative.
  for (int i = 0; i < 3; ++i) {
    wx[i * 3 + 0] = sign * sm[i];
    wx[i * 3 + 2] = -sign * sm[i];
    wy[0 * 3 + i] = -sm[i];
    wy[2 * 3 + i] = sm[i];
  }
}

// One region size with the border word handed to the entry. The word also steers the reference:
// with all bits of 0xF0 set, neighbours outside the region are read from the source plane itself,
// otherwise they come from ovktest::bordered.
struct GCase {
  int w, h, word;
};

// Runs one entry on a w x h region and checks every pixel of every output. The bits of outputs
// select what is requested: 1 for Gx, 2 for Gy, 4 for the magnitude, 8 for the angle. An output
// whose bit is clear is passed as null, and its array must come back untouched. Fatal assertions
// return from this function only, so callers have to test HasFatalFailure themselves.
template <class T, int CH, int kOp>
void checkGradient(const GCase& k, int norm, unsigned outputs) {
  const int K = kOp == 1 ? 5 : 3, r = K / 2;
  const MaskSizeCode mask = kOp == 1 ? Mask5x5 : Mask3x3;
  // The range of the generated pixels: the full range for integer types, and -10 to 10 for float.
  const double hi = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, float> ? 10 : 65535;
  const double lo = std::is_same_v<T, int16_t> ? -32768 : std::is_same_v<T, float> ? -10 : 0;
  Plane<T> src(k.w, k.h, CH, 4, 17 + k.w + 3 * k.h + kOp, lo, hi);
  const T value[3] = {T(3), T(100), T(250)};
  int size = 0;
  ASSERT_EQ(ovkiGradientVectorGetBufferSize({k.w, k.h}, mask, std::is_same_v<T, uint8_t> ? Type8u
                                                              : std::is_same_v<T, uint16_t> ? Type16u
                                                              : std::is_same_v<T, int16_t>  ? Type16s
                                                                                            : Type32f,
                                            CH, &size),
            StatusOk);
  // The work buffer ends at the guard page and starts element-aligned, as an
  // allocated buffer does (a few canary bytes after it).
  ovktest::Guarded<uint8_t> buf(size, static_cast<std::size_t>((8 - size % 8) % 8));
  const std::size_t n = static_cast<std::size_t>(k.w) * k.h;
  // The fill value -7 marks pixels that were not written. For the angle it cannot be a real
  // result, since an arctangent lies within -pi to pi.
  std::vector<G<T>> gx(n, G<T>(-7)), gy(n, G<T>(-7)), mg(n, G<T>(-7));
  std::vector<float> an(n, -7.0f);
  const int gs = k.w * static_cast<int>(sizeof(G<T>));
  // The extra parentheses around the call are needed: without them the preprocessor would split
  // the macro's arguments at the commas of call<T, CH, kOp>. Output rows are packed without
  // padding, which lets the checks below treat a whole image as one row of n values.
  ASSERT_EQ((call<T, CH, kOp>(src.roi(), src.step(), outputs & 1 ? gx.data() : nullptr, gs,
                              outputs & 2 ? gy.data() : nullptr, gs, outputs & 4 ? mg.data() : nullptr, gs,
                              outputs & 8 ? an.data() : nullptr, k.w * 4, {k.w, k.h}, mask, norm, k.word, value,
                              buf.data())),
            StatusOk);
  // 11 is 1 + 2 + 8: this check needs Gx, Gy and the angle together, because the reference angle
  // is computed from the Gx and Gy just returned. It compares bits, so it is stricter than the
  // tolerance test further down.
  if ((outputs & 11) == 11) {
    // The angle row is the vector-math arctangent of the row's Gy over its
    // Gx, and the float L2 magnitude the signal library's magnitude.
    std::vector<float> fx(n), fy(n), ref(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Converting the 16-bit derivatives to float loses nothing, so one path serves both output
      // types.
      fx[i] = static_cast<float>(gx[i]);
      fy[i] = static_cast<float>(gy[i]);
    }
    ovksAtan2_32f_A21(fy.data(), fx.data(), ref.data(), static_cast<int>(n));
    ASSERT_EQ(std::memcmp(ref.data(), an.data(), n * sizeof(float)), 0);
    // Only float magnitudes can be compared with the signal library bit for bit. The int16_t ones
    // are rounded to whole numbers and are held to a tolerance in the pixel loop.
    if constexpr (std::is_floating_point_v<G<T>>) {
      if ((outputs & 4) && norm == NormL2) {
        ovksMagnitude_32f(fx.data(), fy.data(), ref.data(), static_cast<int>(n));
        ASSERT_EQ(std::memcmp(ref.data(), mg.data(), n * sizeof(float)), 0);
      }
    }
  }
  std::vector<int> wx, wy;
  weights(kOp, K, wx, wy);
  for (int y = 0; y < k.h; ++y)
    for (int x = 0; x < k.w; ++x) {
      // bestE starts below any possible energy, so channel 0 is taken even where the image is flat
      // and its energy is 0.
      double bx = 0, by = 0, bestE = -1, bound = 0;
      for (int c = 0; c < CH; ++c) {
        double sx = 0, sy = 0, ab = 0;
        for (int i = 0; i < K; ++i)
          for (int j = 0; j < K; ++j) {
            // Mask cell (i, j) lies over the pixel j - r columns and i - r rows away, so
            // coordinates run from -r up to r past the last row or column. With the 5x5 mask r is
            // 2.
            const int px = x + j - r, py = y + i - r;
            const double p = (k.word & 0xF0) == 0xF0 ? src.at(px, py, c)
                                                     : ovktest::bordered(src, px, py, c, k.word, value);
            sx += wx[i * K + j] * p;
            sy += wy[i * K + j] * p;
            // ab adds up the sizes of all terms without letting them cancel. It measures how large
            // the rounding error of a float sum may be, even when sx and sy themselves end up near
            // 0.
            ab += (std::abs(wx[i * K + j]) + std::abs(wy[i * K + j])) * std::fabs(p);
          }
        // Channels are ranked by the squared L2 length whichever norm the magnitude uses, so
        // NormL1 does not change which channel is chosen.
        const double e = sx * sx + sy * sy;
        // The strict comparison keeps the earlier channel on a tie. Gx and Gy are taken from the
        // same channel; they are not chosen separately.
        if (e > bestE) {
          bestE = e;
          bx = sx;
          by = sy;
          bound = ab;
        }
      }
      const std::size_t i = static_cast<std::size_t>(y) * k.w + x;
      // Integer sources must match exactly. This holds for float outputs too: the largest
      // derivative from 16-bit pixels is 16 * 3 * 65535 = 3145680 under the 5x5 mask, below 2^24,
      // so a float represents it without error. For float sources the tolerance grows with the
      // size of the summed terms.
      const double tol = std::is_floating_point_v<T> ? 1e-5 * std::max(1.0, bound) : 0;
      const std::string where = "x " + std::to_string(x) + " y " + std::to_string(y) + " op " + std::to_string(kOp) +
                                " word " + std::to_string(k.word);
      if (outputs & 1) ASSERT_LE(std::fabs(gx[i] - bx), tol) << where;
      else ASSERT_EQ(gx[i], G<T>(-7));
      if (outputs & 2) ASSERT_LE(std::fabs(gy[i] - by), tol) << where;
      else ASSERT_EQ(gy[i], G<T>(-7));
      if (outputs & 4) {
        const double m = norm == NormL1 ? std::fabs(bx) + std::fabs(by) : std::sqrt(bx * bx + by * by);
        // For 8u sources the L1 magnitude is a sum of integers and must be exact, while the L2
        // root is rounded to an integer and may be off by up to 0.5. The other types get a
        // relative tolerance, plus the error already allowed in the derivatives.
        const double mt = std::is_same_v<T, uint8_t> ? (norm == NormL1 ? 0 : 0.5) : 1e-5 * std::max(1.0, m) + tol;
        ASSERT_LE(std::fabs(mg[i] - m), mt) << where;
      } else {
        ASSERT_EQ(mg[i], G<T>(-7));
      }
      if (outputs & 8) {
        // The angle is checked only where the gradient is longer than 100 times tol, as below that
        // a small error in Gx or Gy can turn it a long way. For integer sources tol is 0, so just
        // the pixels with zero gradient are skipped.
        if (bx * bx + by * by > tol * tol * 1e4) {
          ASSERT_NEAR(an[i], std::atan2(by, bx), 1e-5) << where;
        }
      } else {
        ASSERT_EQ(an[i], -7.0f);
      }
    }
}

// Regions of 1x1, 2x3 and 3x100 are narrower than the 5x5 mask, so there every window crosses a
// border. The words 0x16, 0xA3, 0x51 and 0x81 set some but not all bits of 0xF0, which mixes
// border handling with bits of the in-memory kind.
const GCase kCases[] = {
    {40, 23, BorderReplicate}, {40, 23, BorderMirror}, {40, 23, BorderConstant}, {40, 23, 0xF0},
    {40, 23, 0x16},            {33, 20, 0xA3},         {30, 19, 0x51},           {3, 100, BorderMirror},
    {8, 8, BorderReplicate},   {1, 1, BorderReplicate}, {2, 3, BorderMirror},    {7, 7, 0x81},
};

// Runs the whole case table with all four outputs, then a 17x9 region with partial sets of outputs
// under both norms. Set 12 asks for magnitude and angle without either derivative, so the entry
// has to produce them with no place given for Gx and Gy.
template <class T, int CH, int kOp>
void checkAll() {
  for (const GCase& k : kCases) {
    checkGradient<T, CH, kOp>(k, NormL2, 15);
    // Stops at the first failing case, which keeps one defect from filling the log with the same
    // message for the cases after it.
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (unsigned outputs : {1u, 2u, 4u, 8u, 12u, 3u})
    for (int norm : {NormL1, NormL2}) {
      checkGradient<T, CH, kOp>({17, 9, BorderMirror}, norm, outputs);
      if (::testing::Test::HasFatalFailure()) return;
    }
}

// The operator is a template argument, so each one needs its own call. HasFatalFailure stays true
// for the rest of the test: after a failure, each later checkAll runs its first case and returns.
template <class T, int CH>
void checkOps() {
  checkAll<T, CH, 0>();
  checkAll<T, CH, 1>();
  checkAll<T, CH, 2>();
  checkAll<T, CH, 3>();
}

TEST(GradientVector, Reference8u) {
  checkOps<uint8_t, 1>();
  checkOps<uint8_t, 3>();
}
TEST(GradientVector, Reference16u) {
  checkOps<uint16_t, 1>();
  checkOps<uint16_t, 3>();
}
TEST(GradientVector, Reference16s) {
  checkOps<int16_t, 1>();
  checkOps<int16_t, 3>();
}
TEST(GradientVector, Reference32f) {
  checkOps<float, 1>();
  checkOps<float, 3>();
}

// Row tails of the one-channel drivers: every width 1 to 15 against the
// reference, and the same widths on a source that ends at an inaccessible
// page (replicated sides read nothing beyond the region).
template <class T, int kOp>
void tails() {
  for (int n = 1; n <= 15; ++n) {
    for (int word : {static_cast<int>(BorderReplicate), 0xF0}) {
      checkGradient<T, 1, kOp>({n, 11, word}, NormL1, 15);
      if (::testing::Test::HasFatalFailure()) return;
    }
    const int h = 11;
    // The block holds exactly n * h pixels and the rows are packed, so the last pixel of the last
    // row is the last element before the inaccessible page. A vector load reaching past the row
    // end there would fault.
    ovktest::Guarded<T> src(static_cast<std::size_t>(n) * h);
    // i * 37 % 200 stays below 200, so the same fill fits every source type.
    for (int i = 0; i < n * h; ++i) src[i] = static_cast<T>((i * 37) % 200);
    int size = 0;
    ASSERT_EQ(ovkiGradientVectorGetBufferSize({n, h}, kOp == 1 ? Mask5x5 : Mask3x3,
                                              std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, uint16_t> ? Type16u
                                              : std::is_same_v<T, int16_t> ? Type16s : Type32f, 1, &size),
              StatusOk);
    std::vector<uint8_t> buf(size);
    std::vector<G<T>> gx(static_cast<std::size_t>(n) * h);
    const T v[1] = {T(0)};
    // Only the status is checked here; the Gx values for these widths were compared by
    // checkGradient above. Gx alone is requested, and the null outputs still get a step of 4.
    ASSERT_EQ((call<T, 1, kOp>(src.data(), n * static_cast<int>(sizeof(T)), gx.data(), n * static_cast<int>(sizeof(G<T>)),
                               nullptr, 4, nullptr, 4, nullptr, 4, {n, h}, kOp == 1 ? Mask5x5 : Mask3x3, NormL1,
                               BorderReplicate, v, buf.data())),
              StatusOk);
  }
}

TEST(GradientVector, RowTails) {
  tails<uint8_t, 0>();
  tails<uint8_t, 1>();
  tails<uint16_t, 0>();
  tails<uint16_t, 1>();
  tails<uint16_t, 2>();
  tails<int16_t, 1>();
  tails<int16_t, 3>();
  tails<float, 0>();
  tails<float, 2>();
  tails<float, 3>();
  // 16u columns 0, 0, 65535: Gx of the middle pixel is -4 * 65535 exactly.
  const uint16_t img[9] = {0, 0, 65535, 0, 0, 65535, 0, 0, 65535};
  float gx = 0;
  uint8_t buf[256];
  // img + 4 is the centre of the 3x3 block, and the step of 6 bytes is three 16-bit pixels.
  // BorderInMemAll makes the entry read the eight neighbours around the 1x1 region from img. The
  // expected value is far outside the int16_t range, which the float output has to carry.
  ASSERT_EQ(ovkiGradientVectorSobel_16u32f_C1R(img + 4, 6, &gx, 4, nullptr, 4, nullptr, 4, nullptr, 4, {1, 1}, Mask3x3,
                                               NormL1, BorderInMemAll, 0, buf),
            StatusOk);
  EXPECT_EQ(gx, -262140.0f);
}

// Against OpenCV: Sobel (dx negated), Scharr, magnitude and phase.
TEST(GradientVector, OpenCv) {
  const int w = 61, h = 37;
  Plane<uint8_t> src(w, h, 1, 0, 5);
  // Prewitt, operator 3, is not in this loop, as neither cv::Sobel nor cv::Scharr computes it.
  for (int border : {int(BorderReplicate), int(BorderMirror)})
    for (int op : {0, 1, 2}) {
      const MaskSizeCode mask = op == 1 ? Mask5x5 : Mask3x3;
      int size = 0;
      ASSERT_EQ(ovkiGradientVectorGetBufferSize({w, h}, mask, Type8u, 1, &size), StatusOk);
      std::vector<uint8_t> buf(size);
      std::vector<int16_t> gx(w * h), gy(w * h), mg(w * h);
      std::vector<float> an(w * h);
      const StatusCode st =
          op == 2 ? ovkiGradientVectorScharr_8u16s_C1R(src.roi(), w, gx.data(), 2 * w, gy.data(), 2 * w, mg.data(),
                                                       2 * w, an.data(), 4 * w, {w, h}, mask, NormL2, border, 0,
                                                       buf.data())
                  : ovkiGradientVectorSobel_8u16s_C1R(src.roi(), w, gx.data(), 2 * w, gy.data(), 2 * w, mg.data(),
                                                      2 * w, an.data(), 4 * w, {w, h}, mask, NormL2, border, 0,
                                                      buf.data());
      ASSERT_EQ(st, StatusOk);
      cv::Mat dx, dy;
      const int cb = ovktest::cvBorder(border);
      if (op == 2) {
        cv::Scharr(src.isolated(), dx, CV_16S, 1, 0, 1, 0, cb);
        cv::Scharr(src.isolated(), dy, CV_16S, 0, 1, 1, 0, cb);
      } else {
        cv::Sobel(src.isolated(), dx, CV_16S, 1, 0, op == 1 ? 5 : 3, 1, 0, cb);
        cv::Sobel(src.isolated(), dy, CV_16S, 0, 1, op == 1 ? 5 : 3, 1, 0, cb);
        // cv::Sobel gives right minus left, the opposite of the Sobel entries here. Scharr already
        // agrees in sign, so only this branch negates dx. It must happen before cv::phase,
        // otherwise the reference angles would be mirrored too.
        dx = -dx;
      }
      cv::Mat fx, fy, mag, ph;
      dx.convertTo(fx, CV_32F);
      dy.convertTo(fy, CV_32F);
      cv::magnitude(fx, fy, mag);
      cv::phase(fx, fy, ph);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int i = y * w + x;
          ASSERT_EQ(gx[i], dx.at<int16_t>(y, x)) << op << " " << x << "," << y;
          ASSERT_EQ(gy[i], dy.at<int16_t>(y, x)) << op << " " << x << "," << y;
          // 0.5 covers rounding the root to an integer, and the relative part covers the float
          // arithmetic of cv::magnitude.
          ASSERT_LE(std::fabs(mg[i] - mag.at<float>(y, x)), 0.5 + 1e-5 * mag.at<float>(y, x));
          float p = ph.at<float>(y, x);
          // cv::phase returns angles from 0 to 2 pi, while the entry returns -pi to pi, so the
          // upper half is shifted down by a full turn.
          if (p > static_cast<float>(M_PI)) p -= static_cast<float>(2 * M_PI);
          if (gx[i] != 0 || gy[i] != 0) {
            // The remainder makes angles a full turn apart equal, so -pi on one side and pi on the
            // other do not count as a difference of 2 pi. Pixels with zero gradient have no
            // direction and are left out.
            ASSERT_NEAR(std::remainder(an[i] - p, 2 * M_PI), 0, 1e-3);
          }
        }
    }
}

// Fixed cases: a vertical edge, ties of the three-channel choice.
TEST(GradientVector, Edges) {
  uint8_t img[9] = {0, 9, 255, 0, 9, 255, 0, 9, 255};
  int16_t gx, gy, mg;
  float an;
  uint8_t buf[256];
  // The three rows are equal, so Gx is (1 + 2 + 1) * (0 - 255) = -1020 and Gy is 0; the 9 in the
  // middle column has weight 0. The angle of (-1020, 0) is pi.
  ASSERT_EQ(ovkiGradientVectorSobel_8u16s_C1R(img + 4, 3, &gx, 2, &gy, 2, &mg, 2, &an, 4, {1, 1}, Mask3x3, NormL1,
                                              BorderInMemAll, 0, buf),
            StatusOk);
  EXPECT_EQ(gx, -1020);
  EXPECT_EQ(gy, 0);
  EXPECT_EQ(mg, 1020);
  EXPECT_FLOAT_EQ(an, static_cast<float>(M_PI));
  // Scharr is right minus left, so the same edge gives (3 + 10 + 3) * 255 = 4080 and the angle 0.
  // The norm 3 is not a valid one, but it is accepted because no magnitude is requested.
  ASSERT_EQ(ovkiGradientVectorScharr_8u16s_C1R(img + 4, 3, &gx, 2, nullptr, 2, nullptr, 2, &an, 4, {1, 1}, Mask3x3, 3,
                                               BorderInMemAll, 0, buf),
            StatusOk);
  EXPECT_EQ(gx, 4080);
  EXPECT_EQ(an, 0.0f);
  ASSERT_EQ(ovkiGradientVectorPrewitt_8u16s_C1R(img + 4, 3, &gx, 2, nullptr, 2, nullptr, 2, nullptr, 4, {1, 1},
                                                Mask3x3, 3, BorderInMemAll, 0, buf),
            StatusOk);
  EXPECT_EQ(gx, -765);
  // Three channels with equal energy (Gx = -8 in channel 0, Gy = 8 in channel 1... all equal): channel 0 wins.
  uint8_t c3[27];
  // Traced at the centre: channel 0 gives Gx = 4 * (0 - 4) = -16, channel 1 gives Gy = 4 * (4 - 0)
  // = 16, and both have energy 256. Channel 2 gives Gx = 4 * (0 - 2) = -8 and energy 64.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      c3[(y * 3 + x) * 3 + 0] = static_cast<uint8_t>(x * 2);  // horizontal ramp: Gx = -16
      c3[(y * 3 + x) * 3 + 1] = static_cast<uint8_t>(y * 2);  // vertical ramp: Gy = 16
      c3[(y * 3 + x) * 3 + 2] = static_cast<uint8_t>(x);      // weaker ramp
    }
  const uint8_t v3[3] = {0, 0, 0};
  // c3 + 12 is the centre pixel, (1 * 3 + 1) * 3 bytes in, and a row is 9 bytes. Had channel 1 won
  // the tie, the result would be Gx = 0 and Gy = 16.
  ASSERT_EQ(ovkiGradientVectorSobel_8u16s_C3C1R(c3 + 12, 9, &gx, 2, &gy, 2, nullptr, 2, nullptr, 4, {1, 1}, Mask3x3,
                                                NormL2, BorderInMemAll, v3, buf),
            StatusOk);
  EXPECT_EQ(gx, -16);
  EXPECT_EQ(gy, 0);
  // A 1x1 region with replicate border is flat.
  ASSERT_EQ(ovkiGradientVectorSobel_8u16s_C1R(img, 3, &gx, 2, &gy, 2, &mg, 2, &an, 4, {1, 1}, Mask5x5, NormL2,
                                              BorderReplicate, 0, buf),
            StatusOk);
  EXPECT_EQ(gx, 0);
  EXPECT_EQ(gy, 0);
  EXPECT_EQ(mg, 0);
  EXPECT_EQ(an, 0.0f);
}

TEST(GradientVector, BufferSize) {
  int n = 0;
  ASSERT_EQ(ovkiGradientVectorGetBufferSize({100, 50}, Mask3x3, Type8u, 1, &n), StatusOk);
  // This is (100 + 2) x 3 + 4 x 100, the row formula given near the end of this test. For the
  // 2x100 region below it would yield only 20, not 416, so such narrow regions follow another
  // rule.
  EXPECT_EQ(n, 706);
  ASSERT_EQ(ovkiGradientVectorGetBufferSize({100, 50}, Mask5x5, Type32f, 3, &n), StatusOk);
  EXPECT_EQ(n, 8288);
  ASSERT_EQ(ovkiGradientVectorGetBufferSize({2, 100}, Mask3x3, Type8u, 1, &n), StatusOk);
  EXPECT_EQ(n, 416);
  ASSERT_EQ(ovkiGradientVectorGetBufferSize({7, 7}, Mask5x5, Type16u, 1, &n), StatusOk);
  // The 7x7 region needs 298 bytes but the 8x8 one only 208. The size does not simply grow with
  // the region, so a buffer measured for one region must not be reused for a smaller one without
  // asking again.
  EXPECT_EQ(n, 298);
  ASSERT_EQ(ovkiGradientVectorGetBufferSize({8, 8}, Mask5x5, Type16u, 1, &n), StatusOk);
  EXPECT_EQ(n, 208);
  // None of the failing calls that follow may write the size; n is checked to be still -3 after
  // them. Several of them pass two bad arguments, which fixes the order of the checks: region
  // size, then mask, then data type, then channels.
  n = -3;
  EXPECT_EQ(ovkiGradientVectorGetBufferSize({8, 8}, Mask5x5, Type16u, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiGradientVectorGetBufferSize({0, 8}, 7, Type16u, 1, &n), StatusBadSize);
  EXPECT_EQ(ovkiGradientVectorGetBufferSize({8, 8}, 7, Type64f, 1, &n), StatusBadMaskSize);
  EXPECT_EQ(ovkiGradientVectorGetBufferSize({8, 8}, Mask3x3, Type64f, 4, &n), StatusBadDataType);
  EXPECT_EQ(ovkiGradientVectorGetBufferSize({8, 8}, Mask3x3, Type16s, 4, &n), StatusBadChannelNumber);
  // A size past the int range is reported, not wrapped: one row of 10^8
  // pixels, 3 channels of 32f under the 5x5 mask, needs about 6e9 bytes.
  EXPECT_EQ(ovkiGradientVectorGetBufferSize({100000000, 1}, Mask5x5, Type32f, 3, &n), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({100000000, 1}, Mask5x5, NormL1, Type32f, Type32f, 1, &n),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(n, -3);
  // The largest 8u one-channel 3x3 row that still fits: (W + 2) x 3 + 4W bytes.
  ASSERT_EQ(ovkiGradientVectorGetBufferSize({306783377, 1}, Mask3x3, Type8u, 1, &n), StatusOk);
  // (306783377 + 2) x 3 + 4 x 306783377 = 2147483645. One more pixel adds 7 bytes and gives
  // 2147483652, past INT32_MAX = 2147483647.
  EXPECT_EQ(n, 2147483645);
  EXPECT_EQ(ovkiGradientVectorGetBufferSize({306783378, 1}, Mask3x3, Type8u, 1, &n), StatusSizeBeyondIntRange);
}

TEST(GradientVector, Errors) {
  const int w = 8, h = 6;
  ovktest::Guarded<uint16_t> src(w * h * 3);
  ovktest::Guarded<float> gx(w * h), gy(w * h), mg(w * h), an(w * h);
  ovktest::Guarded<uint8_t> buf(4096);
  const uint16_t v3[3] = {1, 2, 3};
  // One call with its expected status. The fields from ss to ans are byte steps. Valid ones are 48
  // for the source, 8 pixels of three 16-bit channels, and 32 for each output, 8 floats.
  struct E {
    int word, ss, gxs, gys, mgs, ans, w, norm;
    bool nullSrc, nullBuf, nullValue;
    MaskSizeCode mask;
    StatusCode want;
  };
  // Early rows leave several arguments wrong at once, so the status shows which check comes first:
  // the border word before the null source, the source pointer before its step, and that step
  // before the null buffer or value. Rows for output steps and the norm spoil one argument each.
  // The size and null value rows keep the bad mask 7, which shows that the mask is checked after
  // them.
  const E es[] = {
      {0x100, 0, 0, 0, 0, 0, 0, 3, true, true, true, 7, StatusBadBorderType},
      {0x10, 48, 32, 32, 32, 32, w, NormL2, false, false, false, Mask3x3, StatusBadBorderType},
      {0x05, 48, 32, 32, 32, 32, w, NormL2, false, false, false, Mask3x3, StatusBadBorderType},
      {1, 0, 0, 0, 0, 0, 0, 3, true, true, true, 7, StatusNullPointer},
      {1, 0, 0, 0, 0, 0, 0, 3, false, true, true, 7, StatusBadStep},
      {1, 47, 0, 0, 0, 0, 0, 3, false, true, true, 7, StatusStepNotElementMultiple},
      {1, 48, 0, 0, 0, 0, 0, 3, false, true, true, 7, StatusNullPointer},
      {1, 48, 0, 32, 32, 32, w, NormL2, false, false, false, Mask3x3, StatusBadStep},
      {1, 48, 30, 32, 32, 32, w, NormL2, false, false, false, Mask3x3, StatusStepNotElementMultiple},
      {1, 48, 32, -4, 32, 32, w, NormL2, false, false, false, Mask3x3, StatusBadStep},
      {1, 48, 32, 32, 34, 32, w, NormL2, false, false, false, Mask3x3, StatusStepNotElementMultiple},
      {1, 48, 32, 32, 32, 32, w, 3, false, false, false, Mask3x3, StatusBadArgument},
      {1, 48, 32, 32, 32, 0, w, NormL2, false, false, false, Mask3x3, StatusBadStep},
      {1, 48, 32, 32, 32, 33, w, NormL2, false, false, false, Mask3x3, StatusStepNotElementMultiple},
      {1, 48, 32, 32, 32, 32, 0, NormL2, false, false, false, 7, StatusBadSize},
      {1, 48, 32, 32, 32, 32, w, NormL2, false, false, true, 7, StatusNullPointer},
      {1, 48, 32, 32, 32, 32, w, NormL2, false, false, false, 7, StatusBadMaskSize},
  };
  for (const E& e : es) {
    // The snapshots are taken anew for each row, so a write by a refused call is blamed on the row
    // that caused it.
    gx.snapshot();
    gy.snapshot();
    mg.snapshot();
    an.snapshot();
    const uint16_t* s = e.nullSrc ? nullptr : src.data();
    uint8_t* b = e.nullBuf ? nullptr : buf.data();
    EXPECT_EQ(ovkiGradientVectorSobel_16u32f_C3C1R(s, e.ss, gx.data(), e.gxs, gy.data(), e.gys, mg.data(), e.mgs,
                                                   an.data(), e.ans, {e.w, h}, e.mask, e.norm, e.word,
                                                   e.nullValue ? nullptr : v3, b),
              e.want);
    EXPECT_TRUE(gx.unchanged() && gy.unchanged() && mg.unchanged() && an.unchanged());
  }
  // Scharr and Prewitt refuse Mask5x5 last; the norm is not read without a magnitude.
  EXPECT_EQ(ovkiGradientVectorScharr_16u32f_C1R(src.data(), 16, gx.data(), 32, nullptr, 0, nullptr, 0, nullptr, 0,
                                                {w, h}, Mask5x5, 3, BorderReplicate, 0, buf.data()),
            StatusBadMaskSize);
  // Both the buffer and the mask are wrong here, and the null buffer is the one reported. The
  // steps of 0 raise no error, as they belong to outputs passed as null.
  EXPECT_EQ(ovkiGradientVectorPrewitt_16u32f_C1R(src.data(), 16, gx.data(), 32, nullptr, 0, nullptr, 0, nullptr, 0,
                                                 {w, h}, Mask5x5, 3, BorderReplicate, 0, nullptr),
            StatusNullPointer);
  EXPECT_EQ(ovkiGradientVectorPrewitt_16u32f_C1R(src.data(), 16, gx.data(), 32, nullptr, 0, nullptr, 0, nullptr, 0,
                                                 {w, h}, Mask3x3, 3, BorderReplicate, 0, buf.data()),
            StatusOk);
  // Every output null: nothing to do.
  EXPECT_EQ(ovkiGradientVectorSobel_16u32f_C1R(src.data(), 16, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, {w, h},
                                               Mask3x3, 3, BorderReplicate, 0, buf.data()),
            StatusOk);
}

}  // namespace
