// Bordered bilateral filter: records (sizes, weight tables, errors), every
// border kind and in-memory flag combination, radii 1 to 4, regions narrower
// than 16 pixels, small regions and edge strips, 8u and 32f with one and
// three channels, against a plain reference over the record's weight tables
// on the image extended by the border rule; against cv::bilateralFilter;
// every error path with nothing written, in guarded buffers of exactly the
// reported sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

// Only two element sizes are told apart: one byte maps to Type8u, and any other size to Type32f.
template <class T>
constexpr DataTypeCode kType = sizeof(T) == 1 ? Type8u : Type32f;

// Holds one initialised record and its work buffer, each in guarded memory of the size the library
// reported for the same arguments. p and tables point into mem, so neither may be used once the
// Spec is gone.
struct Spec {
  std::unique_ptr<Guarded<uint8_t>> mem, buf;
  const BilateralBorderSpec* p = nullptr;
  const float* tables = nullptr;
  Spec(int w, int h, int r, DataTypeCode type, int ch, float vss, float pss) {
    int s = 0, b = 0;
    EXPECT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{w, h}, r, type, ch, NormL1, &s, &b),
              StatusOk);
    mem = std::make_unique<Guarded<uint8_t>>(s);
    // A reported work size of 0 still gets one byte, so the buffer is not created empty.
    buf = std::make_unique<Guarded<uint8_t>>(b > 0 ? b : 1);
    auto* sp = reinterpret_cast<BilateralBorderSpec*>(mem->data());
    EXPECT_EQ(ovkiFilterBilateralBorderInit(BilateralGauss, ImageSize{w, h}, r, type, ch, NormL1, vss, pss, sp),
              StatusOk);
    p = sp;
    // The first byte of the memory holds the distance to the record proper, and the weight tables
    // start 32 bytes into that. With a distance of 8 the tables begin at byte 40, the 40 that
    // appears in the size checks of the Record test.
    tables = reinterpret_cast<const float*>(mem->data() + mem->data()[0] + 32);
  }
};

// Source pixel (x, y) of the region extended by the border rule; flagged
// sides read the surrounding image, which holds the region at (ox, oy).
template <class T, int Ch>
struct Extended {
  // Held by reference, so the vector must outlive this object.
  const std::vector<T>& img;
  int iw, ih, ox, oy, w, h, word;
  const T* value;
  // x and y are relative to the region and may lie outside it. Each is mapped into the readable
  // range on its own, then shifted by (ox, oy) to index the whole image.
  T px(int x, int y, int k) const {
    const int flags = word & 0xF0, kind = word & 0x0F;
    const bool inL = flags & BorderInMemLeft, inR = flags & BorderInMemRight;
    const bool inT = flags & BorderInMemTop, inB = flags & BorderInMemBottom;
    // A flagged side extends the readable range to the image edge, an unflagged one stops at the
    // region edge. With iw = 28, ox = 4 and w = 20, x runs from -4 to 23 if left and right are
    // flagged, and from 0 to 19 if neither is.
    int lo_x = inL ? -ox : 0, hi_x = inR ? iw - ox - 1 : w - 1;
    int lo_y = inT ? -oy : 0, hi_y = inB ? ih - oy - 1 : h - 1;
    auto fix = [&](int v, int lo, int hi, bool& out) {
      if (v >= lo && v <= hi) return v;
      // With all four sides in memory the kind plays no part: checkCase surrounds the region with
      // r pixels, so every coordinate it asks for has already returned as in range.
      if (kind == BorderConstant && flags != BorderInMemAll) {
        out = true;
        return v;
      }
      if (kind == BorderReplicate) return v < lo ? lo : hi;
      // Mirroring does not repeat the edge pixel. For n = 5 the period is 8: lo - 2 gives t = 6
      // and lands on lo + 2, and hi + 1 gives t = 5 and lands on lo + 3.
      const int n = hi - lo + 1;
      // A range of one pixel would make the period 0, and the remainder below would divide by
      // zero.
      if (n == 1) return lo;
      const int period = 2 * n - 2;
      // The remainder of a negative number is negative in C++, so the period is added and the
      // remainder taken again: -2 becomes 6 for a period of 8.
      int t = ((v - lo) % period + period) % period;
      return lo + (t < n ? t : period - t);
    };
    bool out = false;
    const int xx = fix(x, lo_x, hi_x, out), yy = fix(y, lo_y, hi_y, out);
    // Being outside on one axis is enough. Without a value pointer the constant is 0 in each
    // channel, which sweep reaches through BorderConstant | BorderInMemRight.
    if (out) return value ? value[k] : T(0);
    return img[(size_t(yy + oy) * iw + (xx + ox)) * Ch + k];
  }
};

// The plain weighted mean of one pixel with the record's tables.
template <class T, int Ch>
void refPixel(const Extended<T, Ch>& e, int x, int y, int r, bool narrow, const float* tab, T* out) {
  // The 8-bit results are compared exactly and float sums depend on their order, so the sequence
  // of additions, products and fused steps in each branch below is part of the expected result.
  // Regrouping terms that are equal on paper can change the last bit and so move a pixel by one
  // level.
  constexpr bool k8u = sizeof(T) == 1;
  // The value weights come first and the spatial weights follow. For 8u there are 256 entries per
  // channel, enough for the largest summed difference (765 of 768 with three channels); for 32f
  // there is a single factor for the exponent.
  const float* s = tab + (k8u ? 256 * Ch : 1);
  float c[Ch];
  for (int k = 0; k < Ch; ++k) c[k] = float(e.px(x, y, k));
  // Returns the value weight of one neighbour and, as a side effect, loads its channels into q.
  // The add step reads q, so each call must be followed by its own accumulation before the next
  // call.
  auto value = [&](int dx, int dy, float* q) {
    float d = 0;
    for (int k = 0; k < Ch; ++k) q[k] = float(e.px(x + dx, y + dy, k));
    // With one channel the difference keeps its sign here, since it is squared or made absolute
    // below; with three channels the absolute differences are summed.
    if (Ch == 1) d = q[0] - c[0];
    else
      for (int k = 0; k < Ch; ++k) d += std::fabs(q[k] - c[k]);
    if (k8u) return tab[int(std::fabs(d))];
    // Exponents at or below -25 give a weight of exactly 0 rather than a tiny one. A NaN exponent
    // fails the comparison too and also gives 0.
    const float a = (d * d) * tab[0];
    return a > -25.0f ? float(std::exp(double(a))) : 0.0f;
  };
  // The neighbours of radius 1 and 2, grouped by squared distance 1, 2 and 4. The centre is left
  // out, so radius 2 has 12 neighbours.
  const int ring1[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}}, ring2[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
            ring4[4][2] = {{0, -2}, {-2, 0}, {2, 0}, {0, 2}};
  // Outermost ring first, matching the record: s[0] weighs distance 2, s[1] the diagonals and s[2]
  // the nearest four.
  const int(*rings[3])[2] = {ring4, ring2, ring1};
  float D = 0, N[Ch] = {};
  float q[Ch];
  // The numerators use a fused step, rounded once, while the denominator is a plain sum.
  auto add = [&](float w) {
    D += w;
    for (int k = 0; k < Ch; ++k) N[k] = std::fma(w, q[k], N[k]);
  };
  // Stays true where the centre is still to be added with weight 1 at the end; branches that
  // account for it themselves clear it.
  bool centreLast = true;
  if (r == 1) {
    // All four neighbours are equally far away. For 8u the table entry is the whole weight,
    // three-channel 32f multiplies each weight by s[0], and one-channel 32f delays that factor
    // until after the loop.
    for (auto& o : ring1) {
      const float v = value(o[0], o[1], q);
      add(k8u || Ch == 1 ? v : v * s[0]);
    }
    // The shared spatial weight is applied once to the finished sums, and the centre enters in the
    // same fused step, so it must not be added again.
    if (!k8u && Ch == 1) {
      N[0] = std::fma(s[0], N[0], c[0]);
      D = std::fma(s[0], D, 1.0f);
      centreLast = false;
    }
  } else if (r == 2 && ((k8u && !narrow) || (!k8u && Ch == 1))) {
    // Each ring is summed with value weights alone, then scaled once by its spatial weight. This
    // saves no terms but rounds differently from weighting each neighbour, which the narrow 8-bit
    // form does further down.
    float cd[3] = {}, cn[3][Ch] = {};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) {
        const float v = value(rings[i][j][0], rings[i][j][1], q);
        cd[i] += v;
        for (int k = 0; k < Ch; ++k) cn[i][k] = std::fma(v, q[k], cn[i][k]);
      }
    // For 8u the centre starts the sums and the rings are folded onto it. For 32f the outermost
    // ring starts them with a plain product, and the centre comes last.
    if (k8u) {
      D = 1;
      for (int k = 0; k < Ch; ++k) N[k] = c[k];
      for (int i = 0; i < 3; ++i) {
        D = std::fma(s[i], cd[i], D);
        for (int k = 0; k < Ch; ++k) N[k] = std::fma(s[i], cn[i][k], N[k]);
      }
      centreLast = false;
    } else {
      D = s[0] * cd[0];
      N[0] = s[0] * cn[0][0];
      for (int i = 1; i < 3; ++i) {
        D = std::fma(s[i], cd[i], D);
        N[0] = std::fma(s[i], cn[i][0], N[0]);
      }
    }
  } else if (r == 2) {
    // Reached by narrow 8u and by three-channel 32f: the two weights of a neighbour are multiplied
    // before it is accumulated.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) add(value(rings[i][j][0], rings[i][j][1], q) * s[i]);
  } else if (!k8u && Ch == 3) {
    // Four mirrored offsets share one spatial weight here. Radius 3 uses 3 weights on the axes and
    // 4 in the quadrant, the 7 that the Record test counts, and 4 * 7 + 1 gives the 29 points of
    // the disk.
    int idx = 0;
    for (int j = 0; j < r; ++j) {
      // Axis distances run from r down to 1, so the farthest points are accumulated first.
      const int kk = r - j, off[4][2] = {{-kk, 0}, {kk, 0}, {0, -kk}, {0, kk}};
      for (auto& o : off) add(value(o[0], o[1], q) * s[idx]);
      ++idx;
    }
    for (int dy = r - 1; dy >= 1; --dy)
      for (int dx = r - 1; dx >= 1; --dx)
        if (dx * dx + dy * dy <= r * r) {
          const int off[4][2] = {{-dx, -dy}, {dx, -dy}, {-dx, dy}, {dx, dy}};
          for (auto& o : off) add(value(o[0], o[1], q) * s[idx]);
          ++idx;
        }
  } else {
    // Row by row over the whole disk, with one spatial weight per point and the centre weighted
    // like its neighbours. If all weights are 0, D stays 0 and the division gives NaN.
    int idx = 0;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (dx * dx + dy * dy <= r * r) add(value(dx, dy, q) * s[idx++]);
    centreLast = false;
  }
  // The fixed centre weight of 1 keeps D above 0 when every neighbour weight is 0, and the source
  // value then comes out unchanged.
  if (centreLast) {
    D += 1.0f;
    for (int k = 0; k < Ch; ++k) N[k] += c[k];
  }
  for (int k = 0; k < Ch; ++k) {
    if (!k8u) {
      out[k] = T(N[k] / D);
      continue;
    }
    // Multiplying by the reciprocal rounds twice, so the narrow three-channel form can differ in
    // the last bit from a direct division.
    const float Q = narrow && Ch == 3 ? N[k] * (1.0f / D) : N[k] / D;
    // A NaN from 0 / 0 is stored as 0. The two roundings part at halves: 2.5 becomes 3 in the
    // narrow form, and 2 with nearbyint in the default rounding mode.
    out[k] = Q != Q ? T(0) : narrow ? T(int(Q + 0.5f)) : T(std::nearbyint(Q));
  }
}

template <class T, int Ch>
using Filter = StatusCode (*)(const T*, int, T*, int, ImageSize, BorderType, const T*, const BilateralBorderSpec*,
                              uint8_t*);
// Declared without a general body, so only the four specialisations below can be used.
template <class T, int Ch>
Filter<T, Ch> filterOf();
template <>
Filter<uint8_t, 1> filterOf<uint8_t, 1>() { return ovkiFilterBilateralBorder_8u_C1R; }
template <>
Filter<uint8_t, 3> filterOf<uint8_t, 3>() { return ovkiFilterBilateralBorder_8u_C3R; }
template <>
Filter<float, 1> filterOf<float, 1>() { return ovkiFilterBilateralBorder_32f_C1R; }
template <>
Filter<float, 3> filterOf<float, 3>() { return ovkiFilterBilateralBorder_32f_C3R; }

// Filters a w x h region held at (m, m) of an image with an m-pixel margin
// and compares with the reference pixel by pixel (8u exact, 32f to a few
// units in the last place: the exponential may differ in its last bit).
template <class T, int Ch>
void checkCase(int w, int h, int r, int word, float vss, float pss, bool withValue) {
  // Failures raised further down, including those in the Spec constructor, then name the case.
  SCOPED_TRACE(testing::Message() << w << "x" << h << " r" << r << " word 0x" << std::hex << word << std::dec
                                  << " ch" << Ch << (sizeof(T) == 1 ? " 8u" : " 32f"));
  // The margin equals the radius, so a side flagged as in memory has just the pixels the kernel
  // can reach.
  const int m = r, iw = w + 2 * m, ih = h + 2 * m;
  std::vector<T> img(size_t(iw) * ih * Ch);
  // The seed depends on size and radius but not on the border word, so every word of one size
  // filters the same image.
  const auto rnd = ovktest::uniform<int>(img.size(), 0, 255, 11 + w * 7 + h * 13 + r);
  for (size_t i = 0; i < img.size(); ++i) img[i] = T(sizeof(T) == 1 ? rnd[i] : rnd[i] / 255.0f);
  // Smooth areas too, so that many weights are non-trivial.
  for (int y = 0; y < ih / 2; ++y)
    for (int x = 0; x < iw; ++x)
      for (int k = 0; k < Ch; ++k) img[(size_t(y) * iw + x) * Ch + k] = T(sizeof(T) == 1 ? 100 + (x + y) % 7 : 0.4f + 0.01f * ((x + y) % 7));
  // The record is made for the region alone; the margin is not counted in its size.
  Spec sp(w, h, r, kType<T>, Ch, vss, pss);
  // Each channel has its own constant, so a mix-up between channels shows in the result.
  const T val[3] = {T(sizeof(T) == 1 ? 200 : 0.8f), T(sizeof(T) == 1 ? 30 : 0.1f), T(sizeof(T) == 1 ? 90 : 0.35f)};
  const T* value = withValue ? val : nullptr;
  Guarded<T> src(img.size()), dst(size_t(w) * h * Ch);
  src.assign(img);
  dst.fill(T(7));
  const int srcStep = iw * Ch * sizeof(T), dstStep = w * Ch * sizeof(T);
  // First pixel of the region; the margin lies before it in memory.
  const T* s0 = src.data() + (size_t(m) * iw + m) * Ch;
  const Filter<T, Ch> fn = filterOf<T, Ch>();
  ASSERT_EQ(fn(s0, srcStep, dst.data(), dstStep, ImageSize{w, h}, word, value, sp.p, sp.buf->data()),
            StatusOk);
  ASSERT_TRUE(sp.buf->canariesIntact());
  const Extended<T, Ch> e{img, iw, ih, m, m, w, h, word, value};
  const int flags = word & 0xF0;
  // Small means that the region is narrower or lower than the kernel, below 5 pixels for radius 2.
  const bool all = flags == BorderInMemAll, small = w < 2 * r + 1 || h < 2 * r + 1;
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Picks the arithmetic refPixel must follow for this pixel. It depends on the width of the
      // piece the pixel is computed in, not only on the region: below 16 pixels the narrow form
      // applies.
      bool narrow = w < 16;
      if (!all && small) narrow = true;
      else if (!all) {
        // Top and bottom strips span the full width and keep the rule of the region's width,
        // corners included; side strips are only r wide and so are narrow. For 20x17, radius 2 and
        // BorderReplicate, pixel (0, 5) is narrow while (0, 1) and (10, 5) are not.
        const bool topStrip = !(flags & BorderInMemTop) && y < r, botStrip = !(flags & BorderInMemBottom) && y >= h - r;
        if (!topStrip && !botStrip &&
            ((!(flags & BorderInMemLeft) && x < r) || (!(flags & BorderInMemRight) && x >= w - r)))
          narrow = true;
      }
      T want[Ch];
      refPixel<T, Ch>(e, x, y, r, narrow, sp.tables, want);
      for (int k = 0; k < Ch; ++k) {
        const T got = dst[(size_t(y) * w + x) * Ch + k];
        // The relative bound of 4e-7 is a little over three float epsilons, the small absolute
        // term covers values around 0, and NaN must meet NaN.
        const bool ok = sizeof(T) == 1 ? got == want[k]
                                       : (std::fabs(double(got) - double(want[k])) <= 4e-7 * std::fabs(double(want[k])) + 1e-30 ||
                                          (got != got && want[k] != want[k]));
        // At most five mismatches are reported for a case, though all pixels are compared.
        if (!ok && bad++ < 5) ADD_FAILURE() << "pixel " << x << "," << y << " ch " << k << ": " << double(got) << " vs " << double(want[k]);
      }
    }
}

// Where only some sides are in memory the word also carries a kind, since the other sides still
// need a rule. BorderInMemAll can stand alone.
const int kWords[] = {BorderReplicate, BorderMirror, BorderConstant, BorderInMemAll, BorderInMemAll | BorderConstant,
                      BorderMirror | BorderInMemTop, BorderReplicate | BorderInMemLeft | BorderInMemBottom,
                      BorderConstant | BorderInMemRight, BorderMirror | BorderInMemTop | BorderInMemBottom | BorderInMemLeft};

template <class T, int Ch>
void sweep() {
  // The last two are wider than the strips the 8-bit walks take (radius 4,
  // and radii 1 and 3).
  const int sizes[][2] = {{20, 17}, {9, 12}, {3, 2}, {1, 9}, {16, 5}, {5, 5}, {4, 9}, {33, 11}, {213, 4}, {1100, 3}};
  // The two widest sizes run for 8u only, giving 4 * 10 * 9 = 360 cases there and 288 for 32f.
  // Only the plain constant border gets a value pointer.
  for (int r = 1; r <= 4; ++r)
    for (const auto& s : sizes)
      for (int word : kWords)
        if (sizeof(T) == 1 || s[0] < 100)
          checkCase<T, Ch>(s[0], s[1], r, word, sizeof(T) == 1 ? 400.0f : 0.05f, 4.0f, word == BorderConstant);
}

TEST(Bilateral, Reference8uC1) { sweep<uint8_t, 1>(); }
TEST(Bilateral, Reference8uC3) { sweep<uint8_t, 3>(); }
TEST(Bilateral, Reference32fC1) { sweep<float, 1>(); }
TEST(Bilateral, Reference32fC3) { sweep<float, 3>(); }

TEST(Bilateral, DegenerateSigmas) {
  // Position square sigma 0: every spatial weight is 0; radius 1 and 2 keep
  // the source, the 8-bit disk kernels write 0, the float one-channel disk
  // gives NaN, the float three-channel disk keeps the source.
  for (int r : {1, 2, 3}) {
    checkCase<uint8_t, 1>(20, 9, r, BorderReplicate, 100.0f, 0.0f, false);
    checkCase<uint8_t, 3>(20, 9, r, BorderMirror, 100.0f, 0.0f, false);
    checkCase<float, 1>(20, 9, r, BorderReplicate, 1.0f, 0.0f, false);
    checkCase<float, 3>(20, 9, r, BorderReplicate, 1.0f, 0.0f, false);
    // The reverse case: a value square sigma of 0 with a normal spatial one.
    checkCase<uint8_t, 1>(20, 9, r, BorderReplicate, 0.0f, 2.0f, false);
  }
  Spec z(8, 8, 3, Type8u, 1, 0.0f, 1.0f);
  // Even difference 0 has weight 0, so equal neighbours do not count either.
  for (int d = 0; d < 256; ++d) ASSERT_EQ(z.tables[d], 0.0f);
  // A constant image is returned unchanged.
  for (int r : {1, 2, 3, 5}) {
    // The weighted mean of equal values is that value up to float error, which the final rounding
    // removes.
    Spec sp(24, 20, r, Type8u, 3, 50.0f, 3.0f);
    std::vector<uint8_t> a(24 * 20 * 3, 77), b(a.size());
    ASSERT_EQ(ovkiFilterBilateralBorder_8u_C3R(a.data(), 72, b.data(), 72, ImageSize{24, 20}, BorderReplicate, nullptr,
                                               sp.p, sp.buf->data()),
              StatusOk);
    for (auto v : b) ASSERT_EQ(v, 77);
  }
}

TEST(Bilateral, Record) {
  int s, b;
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{20, 20}, 3, Type8u, 1, NormL1, &s, &b), StatusOk);
  // 40 bytes ahead of the tables plus 256 value weights and 29 disk weights of 4 bytes each: 40 +
  // 4 * 285 = 1180.
  EXPECT_EQ(s, 1180);
  int64_t sl, bl;
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize_L(BilateralGauss, ImageSizeL{20, 20}, 3, Type8u, 1, NormL1, &sl, &bl), StatusOk);
  // The record of the 64-bit form is 8 bytes longer, while the work buffer is the same.
  EXPECT_EQ(sl, 1188);
  EXPECT_EQ(bl, b);
  // 5x5 radius 2: strips; 4x5: one bordered copy of the region.
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{5, 5}, 2, Type8u, 1, NormL1, &s, &b), StatusOk);
  EXPECT_EQ(b, 2 * 32 + 2 * 32 + 64);
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{4, 5}, 2, Type8u, 1, NormL1, &s, &b), StatusOk);
  // The region grows by 2 pixels on each side to 8 x 9 = 72 bytes, rounded up to a multiple of 32.
  EXPECT_EQ(b, 96);
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{4, 5}, 2, Type32f, 3, NormL1, &s, &b), StatusOk);
  EXPECT_EQ(s, 40 + 4 * (1 + 3));
  // The bordered copy takes 8 * 9 * 12 = 864 bytes, already a multiple of 32, and the second term
  // comes to 64.
  EXPECT_EQ(b, (8 * 9 * 12 + 31) / 32 * 32 + ((8 * 4 + 70) & ~63));
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{9, 9}, 3, Type32f, 3, NormL1, &s, &b), StatusOk);
  EXPECT_EQ(s, 40 + 4 * (1 + 7));
  // Record placement: an 8-aligned pointer puts the record 8 bytes above.
  alignas(8) uint8_t mem[2048];
  ASSERT_EQ(ovkiFilterBilateralBorderInit(BilateralGauss, ImageSize{8, 8}, 1, Type8u, 1, NormL1, 10.0f, 1.0f,
                                          reinterpret_cast<BilateralBorderSpec*>(mem)), StatusOk);
  EXPECT_EQ(mem[0], 8);
  ASSERT_EQ(ovkiFilterBilateralBorderInit(BilateralGauss, ImageSize{8, 8}, 1, Type8u, 1, NormL1, 10.0f, 1.0f,
                                          reinterpret_cast<BilateralBorderSpec*>(mem + 3)), StatusOk);
  // The record starts at the next multiple of 8 strictly above the pointer: mem + 3 needs 5 bytes
  // to reach mem + 8. The distance is therefore 1 to 8 and leaves room for the byte that stores
  // it.
  EXPECT_EQ(mem[3], 5);
  // Small value sigma: the table tail is exactly 0, never denormal.
  Spec t(8, 8, 3, Type8u, 1, 2.0f, 1.0f);
  bool zero = false;
  for (int d = 0; d < 256; ++d) {
    // After the first 0 every later entry must be 0 as well.
    if (zero) ASSERT_EQ(t.tables[d], 0.0f);
    else if (t.tables[d] == 0.0f) zero = true;
    else ASSERT_GE(t.tables[d], 1e-10f);
  }
  EXPECT_TRUE(zero);
  // Errors, in order, nothing written.
  Guarded<uint8_t> g(2048);
  g.snapshot();
  auto* gp = reinterpret_cast<BilateralBorderSpec*>(g.data());
  // Each row spoils one argument and names the status it must give; the height stays at 8.
  struct E {
    int kind, w, r, type, ch, dist;
    StatusCode st;
  } errs[] = {{BilateralGauss, 0, 1, Type8u, 1, NormL1, StatusBadSize},
              {BilateralGauss, 8, 0, Type8u, 1, NormL1, StatusBadMaskSize},
              {101, 8, 1, Type8u, 1, NormL1, StatusUnsupportedMode},
              {BilateralGauss, 8, 1, Type8u, 1, NormL2, StatusUnsupportedMode},
              {BilateralGauss, 8, 1, Type16u, 1, NormL1, StatusBadDataType},
              {BilateralGauss, 8, 1, Type8u, 4, NormL1, StatusBadChannelNumber}};
  for (const auto& e : errs) {
    EXPECT_EQ(ovkiFilterBilateralBorderInit(e.kind, ImageSize{e.w, 8}, e.r, e.type, e.ch, e.dist, 1.0f, 1.0f, gp), e.st);
    // The -1 shows whether a rejected call wrote the size. Sizes beyond the int range behave
    // differently: the checks below expect 0 there.
    int s2 = -1, b2 = -1;
    EXPECT_EQ(ovkiFilterBilateralBorderGetBufferSize(e.kind, ImageSize{e.w, 8}, e.r, e.type, e.ch, e.dist, &s2, &b2), e.st);
    EXPECT_EQ(s2, -1);
  }
  EXPECT_EQ(ovkiFilterBilateralBorderInit(BilateralGauss, ImageSize{8, 8}, 1, Type8u, 1, NormL1, 1.0f, 1.0f, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{8, 8}, 1, Type8u, 1, NormL1, nullptr, &b), StatusNullPointer);
  EXPECT_TRUE(g.unchanged());
  // A buffer beyond the int32 range.
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{40000, 40000}, 1, Type32f, 3, NormL1, &s, &b),
            StatusOk);
  EXPECT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{40000, 40000}, 20000, Type32f, 3, NormL1, &s, &b),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(b, 0);
  // A radius whose record does not fit in 32 bits: no sizes.
  EXPECT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{8, 8}, 20000, Type8u, 1, NormL1, &s, &b),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(s, 0);
  // Disk sizes: radius 3 has 29 points, 10 has 317.
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{30, 30}, 10, Type32f, 1, NormL1, &s, &b), StatusOk);
  // One-channel 32f stores a weight for each disk point, centre included, plus the exponent
  // factor.
  EXPECT_EQ(s, 40 + 4 * (1 + 317));
}

TEST(Bilateral, FilterErrors) {
  Spec s1(20, 10, 2, Type8u, 1, 10.0f, 2.0f), s3(20, 10, 2, Type8u, 3, 10.0f, 2.0f), sf(20, 10, 2, Type32f, 1, 1.0f, 2.0f);
  Guarded<uint8_t> src(20 * 10), dst(20 * 10);
  dst.snapshot();
  // The buffer of s1 also goes to the calls with other records, which must be refused.
  uint8_t* b = s1.buf->data();
  const ImageSize roi{20, 10};
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R(nullptr, 20, dst.data(), 20, roi, BorderReplicate, nullptr, s1.p, b), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R(src.data(), 20, nullptr, 20, roi, BorderReplicate, nullptr, s1.p, b), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R(src.data(), 20, dst.data(), 20, roi, BorderReplicate, nullptr, nullptr, b), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R(src.data(), 20, dst.data(), 20, roi, BorderReplicate, nullptr, s1.p, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R(src.data(), 20, dst.data(), 20, ImageSize{0, 10}, BorderReplicate, nullptr, s1.p, b), StatusBadSize);
  // Covers words without a kind (0, 0x10), refused kinds alone or with all flags (0xF2), and a bit
  // above the low byte (0x100).
  for (int word : {0, 2, 4, 5, 7, 0x10, 0xF2, 0x100})
    EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R(src.data(), 20, dst.data(), 20, roi, word, nullptr, s1.p, b), StatusBadBorderType) << word;
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R(src.data(), 20, dst.data(), 20, roi, BorderReplicate, nullptr, s3.p, b), StatusSpecMismatch);
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R(src.data(), 20, dst.data(), 20, roi, BorderReplicate, nullptr, sf.p, b), StatusSpecMismatch);
  // s1 is a record of the 32-bit form, so this status also shows that the border word is checked
  // before the record.
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C1R_L(src.data(), 20, dst.data(), 20, ImageSizeL{20, 10}, 0x10, nullptr, s1.p, b), StatusBadBorderType);
  EXPECT_TRUE(dst.unchanged());
}

TEST(Bilateral, SizeForms) {
  // The 64-bit form gives the same pixels with its own record.
  const int w = 30, h = 12, r = 3;
  std::vector<uint8_t> a(w * h * 3);
  const auto rnd = ovktest::uniform<int>(a.size(), 0, 255, 3);
  for (size_t i = 0; i < a.size(); ++i) a[i] = uint8_t(rnd[i]);
  Spec s(w, h, r, Type8u, 3, 900.0f, 4.0f);
  int64_t sl, bl;
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize_L(BilateralGauss, ImageSizeL{w, h}, r, Type8u, 3, NormL1, &sl, &bl), StatusOk);
  // Sized by the 64-bit query, since a 32-bit record size would be too small here.
  Guarded<uint8_t> m(sl), bufL(bl);
  auto* sp = reinterpret_cast<BilateralBorderSpec*>(m.data());
  ASSERT_EQ(ovkiFilterBilateralBorderInit_L(BilateralGauss, ImageSizeL{w, h}, r, Type8u, 3, NormL1, 900.0f, 4.0f, sp), StatusOk);
  std::vector<uint8_t> o1(a.size()), o2(a.size());
  ASSERT_EQ(ovkiFilterBilateralBorder_8u_C3R(a.data(), w * 3, o1.data(), w * 3, ImageSize{w, h}, BorderMirror, nullptr, s.p, s.buf->data()), StatusOk);
  ASSERT_EQ(ovkiFilterBilateralBorder_8u_C3R_L(a.data(), w * 3, o2.data(), w * 3, ImageSizeL{w, h}, BorderMirror, nullptr, sp, bufL.data()), StatusOk);
  EXPECT_EQ(o1, o2);
  // A record of the other size form is refused where it cannot be read.
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C3R(a.data(), w * 3, o1.data(), w * 3, ImageSize{w, h}, BorderMirror, nullptr, sp, s.buf->data()), StatusSpecMismatch);
  EXPECT_EQ(ovkiFilterBilateralBorder_8u_C3R_L(a.data(), w * 3, o2.data(), w * 3, ImageSizeL{w, h}, BorderMirror, nullptr, s.p, bufL.data()), StatusSpecMismatch);
  EXPECT_EQ(o1, o2);
}

// OpenCV weighs the same disk with the same Gaussians (its d = 2r + 1) but
// rounds its weights differently: 8-bit results differ by at most one level.
TEST(Bilateral, AgainstOpenCv) {
  const int w = 64, h = 40;
  for (int ch : {1, 3})
    for (int r : {1, 2, 3, 5}) {
      cv::Mat src(h, w, ch == 1 ? CV_8UC1 : CV_8UC3), want;
      cv::randu(src, 0, 256);
      // Blurring the noise brings neighbours closer in value, so more of them get a weight that
      // matters.
      cv::GaussianBlur(src, src, cv::Size(3, 3), 0.8);
      const double sc = 25.0, ss = 2.0;
      cv::bilateralFilter(src, want, 2 * r + 1, sc, ss, cv::BORDER_REFLECT_101);
      // OpenCV takes plain sigmas and the record takes their squares, here 625 and 4.
      Spec sp(w, h, r, Type8u, ch, float(sc * sc), float(ss * ss));
      cv::Mat got(h, w, src.type());
      auto fn = ch == 1 ? ovkiFilterBilateralBorder_8u_C1R : ovkiFilterBilateralBorder_8u_C3R;
      ASSERT_EQ(fn(src.ptr(), int(src.step), got.ptr(), int(got.step), ImageSize{w, h}, BorderMirror, nullptr, sp.p,
                   sp.buf->data()),
                StatusOk);
      double maxDiff = cv::norm(got, want, cv::NORM_INF);
      EXPECT_LE(maxDiff, 1.0) << "ch " << ch << " r " << r;
      std::printf("8u C%d r%d: max |ours - cv| %.0f\n", ch, r, maxDiff);
      cv::Mat fs, fw, fg(h, w, ch == 1 ? CV_32FC1 : CV_32FC3);
      src.convertTo(fs, ch == 1 ? CV_32FC1 : CV_32FC3, 1.0 / 255);
      cv::bilateralFilter(fs, fw, 2 * r + 1, sc / 255, ss, cv::BORDER_REPLICATE);
      // The value sigma is divided by 255 like the pixels; the spatial sigma is in pixels and
      // stays as it is.
      Spec spf(w, h, r, Type32f, ch, float((sc / 255) * (sc / 255)), float(ss * ss));
      auto ff = ch == 1 ? ovkiFilterBilateralBorder_32f_C1R : ovkiFilterBilateralBorder_32f_C3R;
      ASSERT_EQ(ff(fs.ptr<float>(), int(fs.step), fg.ptr<float>(), int(fg.step), ImageSize{w, h}, BorderReplicate, nullptr,
                   spf.p, spf.buf->data()),
                StatusOk);
      const double fd = cv::norm(fg, fw, cv::NORM_INF);
      // An absolute bound on data between 0 and 1, about 0.0026 of an 8-bit level.
      EXPECT_LE(fd, 1e-5) << "32f ch " << ch << " r " << r;
      std::printf("32f C%d r%d: max |ours - cv| %.2g\n", ch, r, fd);
    }
}

}  // namespace
