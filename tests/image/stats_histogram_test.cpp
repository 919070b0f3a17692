// Histograms: records sized, built and read back; counts of 8u, 16u and 16s
// images in every layout against a plain bin rule and cv::calcHist; every
// error without a write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "image/region.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;
using ovktest::GuardedBytes;
using ovktest::Region;

// A record in guarded memory, one byte off alignment.
struct Spec {
  // Asks the library for both sizes and allocates accordingly; the record itself is built later by
  // init or uniform. A negative bufferBytes means the reported size. Float records report 0, which
  // is raised to 1 so that there is still a pointer to pass.
  Spec(DataTypeCode t, const std::vector<int>& n, int bufferBytes = -1) : type(t), nLevels(n) {
    int specSize = 0, bufSize = 0;
    EXPECT_GE(ovkiHistogramGetBufferSize(t, {8, 8}, n.data(), static_cast<int>(n.size()), 0, &specSize, &bufSize), 0);
    mem = std::make_unique<GuardedBytes>(static_cast<std::size_t>(specSize), 1);
    buf = std::make_unique<GuardedBytes>(bufferBytes >= 0 ? bufferBytes : (bufSize > 0 ? bufSize : 1), 1);
  }
  HistogramSpec* spec() { return reinterpret_cast<HistogramSpec*>(mem->data()); }
  // lv needs one vector per channel with as many values as nLevels says, because the counts passed
  // on come from nLevels and not from lv.
  StatusCode init(const std::vector<std::vector<float>>& lv) {
    std::vector<const float*> p;
    for (const auto& v : lv) p.push_back(v.data());
    return ovkiHistogramInit(type, p.data(), nLevels.data(), static_cast<int>(nLevels.size()), spec());
  }
  StatusCode uniform(const std::vector<float>& lo, const std::vector<float>& hi) {
    return ovkiHistogramUniformInit(type, lo.data(), hi.data(), nLevels.data(), static_cast<int>(nLevels.size()),
                                    spec());
  }
  // Reads the levels back from the record. For integer types they can differ from the values
  // given, so tests compare counts against these.
  std::vector<std::vector<float>> levels() {
    std::vector<std::vector<float>> out;
    std::vector<float*> p;
    for (int n : nLevels) out.emplace_back(n);
    // The pointers are taken in a second loop, once out has stopped growing.
    for (auto& v : out) p.push_back(v.data());
    EXPECT_EQ(ovkiHistogramGetLevels(spec(), p.data()), StatusOk);
    return out;
  }
  DataTypeCode type;
  std::vector<int> nLevels;
  std::unique_ptr<GuardedBytes> mem, buf;
};

// A test image of ch interleaved channels in guarded memory. stride is counted in elements and
// includes the padding, and step() gives it in bytes.
template <class T>
struct Img {
  Img(int w, int h, int ch, int pad, std::uint64_t seed, int lo, int hi)
      : w(w), h(h), ch(ch), stride(w * ch + pad), buf(static_cast<std::size_t>(stride) * h) {
    // Fills the padding as well, so pixels counted from there would disturb the bins. Callers that
    // set their own pixels pass lo and hi as 0.
    buf.assign(ovktest::uniform<T>(buf.size(), static_cast<T>(lo), static_cast<T>(hi), seed));
  }
  int step() const { return stride * static_cast<int>(sizeof(T)); }
  T at(int y, int x, int c) const { return buf[static_cast<std::size_t>(y) * stride + x * ch + c]; }
  // stride must stay declared ahead of buf, since members are initialised in this order and the
  // size of buf depends on it.
  int w, h, ch, stride;
  Guarded<T> buf;
};

// One channel takes a single bin array; the layouts below take an array of pointers, one per
// channel.
template <class T>
using HistC1 = StatusCode (*)(const T*, int, ImageSize, int32_t*, const HistogramSpec*, uint8_t*);
template <class T>
using HistCn = StatusCode (*)(const T*, int, ImageSize, int32_t* const*, const HistogramSpec*, uint8_t*);

// Groups the entries for one pixel type with its type code. lo and hi are the limits of the pixel
// type, used to draw images and place levels.
template <class T>
struct Fns {
  HistC1<T> c1;
  HistCn<T> c3, c4;
  DataTypeCode type;
  int lo, hi;
};
const Fns<uint8_t> k8u{ovkiHistogram_8u_C1R, ovkiHistogram_8u_C3R, ovkiHistogram_8u_C4R, Type8u, 0, 255};
const Fns<uint16_t> k16u{ovkiHistogram_16u_C1R, ovkiHistogram_16u_C3R, ovkiHistogram_16u_C4R, Type16u, 0, 65535};
const Fns<int16_t> k16s{ovkiHistogram_16s_C1R, ovkiHistogram_16s_C3R, ovkiHistogram_16s_C4R, Type16s, -32768, 32767};

// Counts of every channel through the function of the layout.
template <class T>
StatusCode run(const Fns<T>& f, const Img<T>& im, Spec& s, std::vector<std::vector<int32_t>>& out) {
  out.assign(im.ch, {});
  std::vector<int32_t*> p;
  for (int c = 0; c < im.ch; ++c) {
    // n levels make n - 1 bins. The -7 cannot be a count, and it also exposes a function that adds
    // to the bins rather than setting them.
    out[c].assign(s.nLevels[c] - 1, -7);
    p.push_back(out[c].data());
  }
  const ImageSize roi{im.w, im.h};
  uint8_t* b = s.buf->data();
  if (im.ch == 1) return f.c1(im.buf.data(), im.step(), roi, p[0], s.spec(), b);
  // A channel count other than 1 or 3 goes to the C4 entry.
  return (im.ch == 3 ? f.c3 : f.c4)(im.buf.data(), im.step(), roi, p.data(), s.spec(), b);
}

// The plain rule: bin k counts level[k] <= v < level[k+1].
template <class T>
std::vector<int32_t> plainBins(const Img<T>& im, int c, const std::vector<float>& lv) {
  std::vector<int32_t> bins(lv.size() - 1, 0);
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      // A double holds 16-bit pixels and float levels exactly, so the comparisons below involve no
      // rounding.
      const double v = im.at(y, x, c);
      // There is no early exit: with ascending levels the half-open bins do not overlap, so a
      // value matches one at most. Values below the first level or at the last one and above match
      // none.
      for (std::size_t k = 0; k + 1 < lv.size(); ++k)
        if (lv[k] <= v && v < lv[k + 1]) ++bins[k];
    }
  return bins;
}

template <class T>
void checkRandom(const Fns<T>& f, int ch, int w, int h, int pad, bool uniform, int nLev) {
  SCOPED_TRACE(testing::Message() << "ch " << ch << " " << w << "x" << h << (uniform ? " uniform" : " levels")
                                  << " n " << nLev);
  Img<T> im(w, h, ch, pad, 11 + w * 7 + h * 3 + ch, f.lo, f.hi);
  Spec s(f.type, std::vector<int>(ch, nLev));
  if (uniform) {
    std::vector<float> lo, hi;
    for (int c = 0; c < ch; ++c) {
      // Spans that divide exactly (even path on small images) and ones that
      // do not.
      lo.push_back(static_cast<float>(f.lo + 3 * c));
      // Channel 0 with 5 levels on 8u runs from 0 to 20 in steps of 5, and channel 2 from 6 to 66
      // in steps of 15. Channel 1 ends one past the largest pixel value, so that value is counted
      // too.
      hi.push_back(c == 1 ? static_cast<float>(f.hi) + 1.0f : static_cast<float>(f.lo + 3 * c + (nLev - 1) * (c + 1) * 5));
    }
    // Accepts any non-negative status, as uniform levels may be stored with a notice instead of
    // StatusOk.
    ASSERT_GE(s.uniform(lo, hi), 0);
  } else {
    std::vector<std::vector<float>> lv(ch);
    for (int c = 0; c < ch; ++c) {
      // Levels reach up to 100 beyond both ends of the pixel range, so outer bins can lie partly
      // or wholly outside it.
      std::vector<double> r = ovktest::uniform<double>(nLev, f.lo - 100.0, f.hi + 100.0, 5 + c);
      // Levels must ascend. The 0.01 * k added below keeps equal draws apart, since Init refuses
      // repeated levels.
      std::sort(r.begin(), r.end());
      for (int k = 0; k < nLev; ++k) lv[c].push_back(static_cast<float>(r[k]) + 0.01f * k);
    }
    ASSERT_EQ(s.init(lv), StatusOk);
  }
  // The reference needs the levels as stored, because Init rounds fractional ones for integer
  // types.
  const auto levels = s.levels();
  std::vector<std::vector<int32_t>> out;
  ASSERT_EQ(run(f, im, s, out), StatusOk);
  for (int c = 0; c < ch; ++c) {
    // The even path bins by first level and spacing; it matches the stored
    // levels whenever those are f + k * s, which these spans give.
    EXPECT_EQ(out[c], plainBins(im, c, levels[c])) << "c" << c;
  }
  // The work buffer has just the size the library asked for, so this shows that counting stayed
  // within it.
  EXPECT_TRUE(s.buf->canariesIntact());
}

TEST(StatsHistogram, RandomAgainstBinRule) {
  // The last size has 90000 pixels, above the 65536 at which uniform levels change from the even
  // path to the table path; the others are well below.
  const int sizes[][3] = {{1, 1, 0}, {7, 3, 1}, {33, 5, 2}, {255, 4, 0}, {300, 300, 3}};
  for (const auto& sz : sizes)
    for (int ch : {1, 3, 4})
      for (bool uni : {true, false})
        for (int n : {2, 5, 40}) {
          // Leaves out one level count for the large image to limit the number of pixels the slow
          // reference has to visit.
          if (sz[0] * sz[1] > 10000 && n == 5) continue;
          checkRandom(k8u, ch, sz[0], sz[1], sz[2], uni, n);
          checkRandom(k16u, ch, sz[0], sz[1], sz[2], uni, n);
          checkRandom(k16s, ch, sz[0], sz[1], sz[2], uni, n);
        }
}

TEST(StatsHistogram, Uniform8uAgainstCalcHist) {
  for (int ch : {1, 3, 4})
    for (int bins : {256, 16, 5}) {
      Img<uint8_t> im(97, 61, ch, 3, 99 + bins, 0, 255);
      // Five bins up to 250 are 50 wide each, so the pixel values 250 to 255 fall outside and must
      // be left out by both sides.
      const float upper = bins == 5 ? 250.0f : 256.0f;
      Spec s(Type8u, std::vector<int>(ch, bins + 1));
      ASSERT_EQ(s.uniform(std::vector<float>(ch, 0.0f), std::vector<float>(ch, upper)), StatusOk);
      std::vector<std::vector<int32_t>> out;
      ASSERT_EQ(run(k8u, im, s, out), StatusOk);
      // Passing the step makes the view skip the three padding elements of each row.
      cv::Mat mat(im.h, im.w, CV_8UC(ch), im.buf.data(), static_cast<std::size_t>(im.step()));
      for (int c = 0; c < ch; ++c) {
        cv::Mat hist;
        const int histSize[] = {bins};
        const float range[] = {0.0f, upper};
        const float* ranges[] = {range};
        // The upper end of a calcHist range is exclusive, the same rule as for the last level
        // here. The two flags select uniform bins and a cleared histogram.
        cv::calcHist(&mat, 1, &c, cv::Mat(), hist, 1, histSize, ranges, true, false);
        for (int k = 0; k < bins; ++k)
          EXPECT_EQ(out[c][k], static_cast<int32_t>(hist.at<float>(k))) << "ch " << ch << " bins " << bins << " c" << c;
      }
    }
}

// One-channel image of given values, counted with given levels.
template <class T>
std::vector<int32_t> countValues(const Fns<T>& f, const std::vector<T>& vals, const std::vector<float>& levels,
                                 bool uniform = false, int reps = 1) {
  // Makes an image of reps identical rows, so reps multiplies each count and can also lift the
  // image over the size limit for the table path.
  Img<T> im(static_cast<int>(vals.size()), reps, 1, 0, 1, 0, 0);
  for (int y = 0; y < reps; ++y)
    for (std::size_t i = 0; i < vals.size(); ++i) im.buf[y * vals.size() + i] = vals[i];
  // In uniform mode the first and last level set the range and the number of levels sets the
  // spacing; the inner values of the list are not passed on.
  Spec s(f.type, {static_cast<int>(levels.size())});
  if (uniform) {
    EXPECT_GE(s.uniform({levels.front()}, {levels.back()}), 0);
  } else {
    EXPECT_EQ(s.init({levels}), StatusOk);
  }
  std::vector<std::vector<int32_t>> out;
  EXPECT_EQ(run(f, im, s, out), StatusOk);
  return out[0];
}

TEST(StatsHistogram, LevelEdges) {
  using V = std::vector<int32_t>;
  // 9 is below the range and 20 equals the upper level, which is exclusive; 10, 15 and 19 remain.
  EXPECT_EQ(countValues<uint8_t>(k8u, {9, 10, 15, 19, 20}, {10, 20}), V({3}));
  // The first bin covers just negative values, which 8u cannot have, so it stays 0, and the last
  // level may lie beyond the type.
  EXPECT_EQ(countValues<uint8_t>(k8u, {0, 1, 255, 7}, {-10, 0, 300}), V({0, 4}));
  // With 255 as the last level both 255 pixels drop out. The next line raises it to 256 and they
  // count.
  EXPECT_EQ(countValues<uint8_t>(k8u, {0, 255, 255}, {0, 255}), V({1}));
  EXPECT_EQ(countValues<uint8_t>(k8u, {0, 255, 255}, {0, 256}), V({3}));
  EXPECT_EQ(countValues<int16_t>(k16s, {-32768, -1, 0, 32767}, {-40000, 0, 40000}), V({2, 2}));
  // The same edge for 16u: 65535 is counted only when the last level is 65536.
  EXPECT_EQ(countValues<uint16_t>(k16u, {0, 65535}, {0, 65535}), V({1}));
  EXPECT_EQ(countValues<uint16_t>(k16u, {0, 65535}, {0, 65536}), V({2}));
  // Ceilings 5, 5, 9: the repeated level gives an empty bin.
  EXPECT_EQ(countValues<uint8_t>(k8u, {4, 5, 8, 9}, {4.2f, 4.7f, 9.0f}), V({0, 2}));
  // 4 lies below the first stored level and 9 equals the last, so 5 and 8 are left for the second
  // bin.
  EXPECT_EQ(countValues<uint16_t>(k16u, {4, 5, 8, 9}, {4.2f, 4.7f, 9.0f}), V({0, 2}));
  // Even path (small uniform image): spacing 10 from 100.
  const std::vector<uint16_t> ev = {99, 100, 109, 110, 199, 200};
  // 99 and 200 fall outside, 100 and 109 share bin 0, 110 opens bin 1 and 199 goes to bin 9.
  EXPECT_EQ(countValues<uint16_t>(k16u, ev, {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}, true),
            V({2, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
  // Table path on the same levels (image of 65536 pixels or more).
  {
    // 6 values times 11000 rows are 66000 pixels, just over the limit. Each expected count is
    // 11000 times the one above.
    const auto t = countValues<uint16_t>(k16u, ev, {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}, true, 11000);
    EXPECT_EQ(t, V({22000, 11000, 0, 0, 0, 0, 0, 0, 0, 11000}));
  }
  // One bin spanning 2^30 + 32767: the quotient stays 0.
  EXPECT_EQ(countValues<int16_t>(k16s, {32766, -32768, 32767}, {-1073741824.0f, 32767.0f}, true), V({2}));
}

TEST(StatsHistogram, EvenPathDiffersFromLevelsOnTruncatedLevels) {
  // Levels -2, 2, 8 stored; the even path spaces them by 5 from -2.
  for (int side : {100, 300}) {
    Img<int16_t> im(side, side, 1, 0, 3, 0, 0);
    // All pixels are 2, which is the stored middle level. By levels 2 belongs to bin 1, while the
    // even path computes (2 + 2) / 5 = 0 and puts it in bin 0.
    im.buf.fill(2);
    Spec s(Type16s, {3});
    // Both ends lose their fraction, -2.9 to -2 and 8.1 to 8. The middle level comes from the
    // unrounded range, -2.9 + 5.5 = 2.6, stored as 2.
    ASSERT_EQ(s.uniform({-2.9f}, {8.1f}), StatusOk);
    EXPECT_EQ(s.levels()[0], std::vector<float>({-2, 2, 8}));
    std::vector<std::vector<int32_t>> out;
    ASSERT_EQ(run(k16s, im, s, out), StatusOk);
    const int32_t n = side * side;
    // 100 x 100 pixels take the even path and 300 x 300 the other one, so the same record gives
    // two different answers depending on the image size.
    EXPECT_EQ(out[0], side == 100 ? std::vector<int32_t>({n, 0}) : std::vector<int32_t>({0, n}));
  }
}

TEST(StatsHistogram, RecordSizesAndLevels) {
  int spec = -1, buf = -1;
  const int n3[] = {256, 256, 256};
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type16s, {1, 1}, n3, 3, 0, &spec, &buf), StatusOk);
  // 80 bytes plus 4 per level: 80 + 3 * 256 * 4 = 3152.
  EXPECT_EQ(spec, 3152);
  // Three times the 0x40000 that a single 16-bit channel needs further down.
  EXPECT_EQ(buf, 0xC0000);
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type32f, {1, 1}, n3, 3, 1, &spec, &buf), StatusOk);
  // Float counting needs no work buffer, which is why count32f can pass null.
  EXPECT_EQ(buf, 0);
  const int n4[] = {2, 3, 4, 5};
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type8u, {1, 1}, n4, 4, 0, &spec, &buf), StatusOk);
  // The level counts add up to 14, and 14 * 4 = 56.
  EXPECT_EQ(spec, 80 + 56);
  EXPECT_EQ(buf, 4096);
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type16u, {1, 1}, n4, 1, 0, &spec, &buf), StatusOk);
  EXPECT_EQ(buf, 0x40000);
  // Reset so that the next checks prove the sizes are written even though the call returns an
  // error.
  spec = buf = -1;
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type64f, {1, 1}, n3, 1, 0, &spec, &buf), StatusBadDataType);
  // A type that is refused still gets its record size, 256 levels of 4 bytes after the first 80,
  // and a buffer size of 0.
  EXPECT_EQ(spec, 80 + 1024);
  EXPECT_EQ(buf, 0);

  Spec a(Type8u, {3});
  ASSERT_EQ(a.init({{0.5f, 1.5f, 2.5f}}), StatusOk);
  // Init rounds fractional levels up for integer types. For whole pixel values v >= 0.5 and v >= 1
  // mean the same, so the bins are unchanged.
  EXPECT_EQ(a.levels()[0], std::vector<float>({1, 2, 3}));
  Spec b(Type16s, {4});
  ASSERT_EQ(b.init({{-0.5f, 3.0f, 1e10f, std::nanf("")}}), StatusOk);
  // 1e10 and NaN do not fit a 32-bit integer and are stored as its lowest value, so the stored
  // levels need not ascend even though Init returned StatusOk.
  EXPECT_EQ(b.levels()[0], std::vector<float>({0, 3, -2147483648.0f, -2147483648.0f}));
  Spec c(Type8u, {20});
  // 20 levels over a span of 10 leave a spacing of 10 / 19, below 1, so levels repeat. The status
  // says so, but the record is built and can be read.
  ASSERT_EQ(c.uniform({0}, {10}), StatusRegionReduced);
  EXPECT_EQ(c.levels()[0], std::vector<float>({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10}));
  Spec d(Type8u, {11});
  ASSERT_EQ(d.uniform({0.5f}, {10.5f}), StatusOk);
  // Uniform levels are cut down, 0.5 to 0 and 1.5 to 1, whereas Init would round them up.
  EXPECT_EQ(d.levels()[0], std::vector<float>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Float levels: ends exact, inner levels rounded from one fused step.
  Spec e(Type32f, {7, 2, 5});
  const std::vector<float> lo = {0.1f, -3.3f, 1e-3f}, hi = {0.7f, 1e6f, 1.0f};
  ASSERT_EQ(e.uniform(lo, hi), StatusOk);
  const auto lv = e.levels();
  for (int ch = 0; ch < 3; ++ch) {
    const int n = e.nLevels[ch];
    // The spacing is worked out in double from the float ends; doing the subtraction in float
    // could change the last bit of inner levels.
    const double st = (static_cast<double>(hi[ch]) - lo[ch]) / (n - 1);
    EXPECT_EQ(lv[ch].front(), lo[ch]);
    EXPECT_EQ(lv[ch].back(), hi[ch]);
    // std::fma rounds once, so a separate multiply and add may differ in the last bit. The exact
    // comparison depends on the same formula being used on both sides.
    for (int k = 1; k < n - 1; ++k) EXPECT_EQ(lv[ch][k], static_cast<float>(std::fma(k, st, static_cast<double>(lo[ch]))));
  }
  Spec f(Type32f, {3});
  const float nan = std::nanf("");
  // Float levels are stored as given, and a NaN among them is not refused.
  ASSERT_EQ(f.init({{-1.0f, nan, 0.25f}}), StatusOk);
  const auto fl = f.levels()[0];
  EXPECT_EQ(fl[0], -1.0f);
  EXPECT_TRUE(std::isnan(fl[1]));
  EXPECT_EQ(fl[2], 0.25f);
}

TEST(StatsHistogram, RecordErrors) {
  int spec = -1, buf = -1;
  // The 1 in the middle is reached only when three channels are passed. With one channel just the
  // 4 is used, and two channels are refused as a number.
  const int n[] = {4, 1, 4};
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type8u, {1, 1}, nullptr, 1, 0, &spec, &buf), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type8u, {1, 1}, n, 1, 0, nullptr, &buf), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type8u, {1, 1}, n, 1, 0, &spec, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type8u, {0, 1}, n, 1, 0, &spec, &buf), StatusBadSize);
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type8u, {1, 0}, n, 1, 0, &spec, &buf), StatusBadSize);
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type8u, {1, 1}, n, 2, 0, &spec, &buf), StatusBadChannelNumber);
  EXPECT_EQ(ovkiHistogramGetBufferSize(Type8u, {1, 1}, n, 3, 0, &spec, &buf), StatusTooFewHistogramLevels);
  // None of the failing calls wrote a size, unlike the call with Type64f in the test above.
  EXPECT_EQ(spec, -1);
  EXPECT_EQ(buf, -1);

  Spec s(Type8u, {3});
  const float good[] = {1, 2, 3}, rep[] = {1, 1, 2};
  const float* pg[] = {good};
  const float* pr[] = {rep};
  const float* pn[] = {nullptr};
  const int three[] = {3}, one[] = {1};
  // Taken before the record is built, so the failing calls below have to leave the raw memory as
  // it was.
  s.mem->snapshot();
  // The pointers are null as well, yet the type error must come first.
  EXPECT_EQ(ovkiHistogramInit(3, nullptr, nullptr, 1, nullptr), StatusBadDataType);
  EXPECT_EQ(ovkiHistogramInit(Type8u, nullptr, three, 1, s.spec()), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramInit(Type8u, pg, nullptr, 1, s.spec()), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramInit(Type8u, pg, three, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramInit(Type8u, pg, three, 0, s.spec()), StatusBadChannelNumber);
  // The list of levels is present but its entry for channel 0 is null, which must be found before
  // it is read.
  EXPECT_EQ(ovkiHistogramInit(Type8u, pn, three, 1, s.spec()), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramInit(Type8u, pg, one, 1, s.spec()), StatusTooFewHistogramLevels);
  // 1, 1, 2 is refused because the given levels repeat. The levels 4.2 and 4.7 in LevelEdges pass
  // although both become 5, so the check looks at the values before rounding.
  EXPECT_EQ(ovkiHistogramInit(Type8u, pr, three, 1, s.spec()), StatusBadRange);
  const float lo[] = {5}, hi[] = {5}, hi2[] = {9};
  EXPECT_EQ(ovkiHistogramUniformInit(Type64f, lo, hi2, three, 1, s.spec()), StatusBadDataType);
  EXPECT_EQ(ovkiHistogramUniformInit(Type8u, nullptr, hi2, three, 1, s.spec()), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramUniformInit(Type8u, lo, nullptr, three, 1, s.spec()), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramUniformInit(Type8u, lo, hi2, nullptr, 1, s.spec()), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramUniformInit(Type8u, lo, hi2, three, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHistogramUniformInit(Type8u, lo, hi2, three, 5, s.spec()), StatusBadChannelNumber);
  EXPECT_EQ(ovkiHistogramUniformInit(Type8u, lo, hi2, one, 1, s.spec()), StatusTooFewHistogramLevels);
  // Equal ends leave an empty range, which is refused.
  EXPECT_EQ(ovkiHistogramUniformInit(Type8u, lo, hi, three, 1, s.spec()), StatusBadRange);
  EXPECT_TRUE(s.mem->unchanged());
  // A record never built.
  float out[3];
  float* po[] = {out};
  // The Init calls above all failed, so the memory does not hold a valid record and reading levels
  // from it must be refused.
  EXPECT_EQ(ovkiHistogramGetLevels(s.spec(), po), StatusBadArgument);
  EXPECT_EQ(ovkiHistogramGetLevels(nullptr, po), StatusNullPointer);
  ASSERT_EQ(s.init({{1, 2, 3}}), StatusOk);
  EXPECT_EQ(ovkiHistogramGetLevels(s.spec(), nullptr), StatusNullPointer);
}

template <class T>
void checkCountErrors(const Fns<T>& f) {
  SCOPED_TRACE(f.type);
  // One four-channel image serves all three layouts; the entries with fewer channels simply read
  // part of each row.
  Img<T> im(5, 4, 4, 0, 1, 0, 9);
  Spec s(f.type, {3, 3, 3, 3});
  ASSERT_EQ(s.init({{0, 4, 9}, {0, 4, 9}, {0, 4, 9}, {0, 4, 9}}), StatusOk);
  Guarded<int32_t> h0(2), h1(2), h2(2), h3(2);
  int32_t* hp[] = {h0.data(), h1.data(), h2.data(), h3.data()};
  // Null in the third place, which both the C3 and the C4 entry have to look at.
  int32_t* hn[] = {h0.data(), h1.data(), nullptr, h3.data()};
  for (auto* g : {&h0, &h1, &h2, &h3}) g->snapshot();
  const T* src = im.buf.data();
  const int step = 4 * 5 * static_cast<int>(sizeof(T));
  uint8_t* b = s.buf->data();
  const HistogramSpec* sp = s.spec();
  for (int ch : {1, 3, 4}) {
    SCOPED_TRACE(ch);
    // Hides the difference between the signatures: for one channel the first bin array is passed,
    // and a null list turns into a null bin pointer.
    auto call = [&](const T* p, int st, ImageSize r, int32_t* const* hh, const HistogramSpec* spc, uint8_t* bb) {
      if (ch == 1) return f.c1(p, st, r, hh ? hh[0] : nullptr, spc, bb);
      return (ch == 3 ? f.c3 : f.c4)(p, st, r, hh, spc, bb);
    };
    // The bytes of one row of 5 pixels: 15 for three 8u channels, so a step of 14 is refused
    // below.
    const int minStep = ch * 5 * static_cast<int>(sizeof(T));
    EXPECT_EQ(call(nullptr, step, {5, 4}, hp, sp, b), StatusNullPointer);
    EXPECT_EQ(call(src, step, {5, 4}, nullptr, sp, b), StatusNullPointer);
    EXPECT_EQ(call(src, step, {5, 4}, hp, nullptr, b), StatusNullPointer);
    EXPECT_EQ(call(src, step, {5, 4}, hp, sp, nullptr), StatusNullPointer);
    if (ch > 1) {
      EXPECT_EQ(call(src, step, {5, 4}, hn, sp, b), StatusNullPointer);
    }
    EXPECT_EQ(call(src, step, {0, 4}, hp, sp, b), StatusBadSize);
    EXPECT_EQ(call(src, step, {5, -1}, hp, sp, b), StatusBadSize);
    EXPECT_EQ(call(src, minStep - 1, {5, 4}, hp, sp, b), StatusBadStep);
    EXPECT_EQ(call(src, 0, {5, 4}, hp, sp, b), StatusBadStep);
    // A width whose row bytes pass 2^31.
    EXPECT_EQ(call(src, step, {0x40000000, 1}, hp, sp, b), StatusBadStep);
    // Records of another type, with fewer channels, moved, or cleared.
    Spec other(f.type == Type8u ? Type16u : Type8u, {3, 3, 3, 3});
    ASSERT_EQ(other.init({{0, 4, 9}, {0, 4, 9}, {0, 4, 9}, {0, 4, 9}}), StatusOk);
    // The levels are the same and only the type differs, so the record must be checked against the
    // entry that is called.
    EXPECT_EQ(call(src, step, {5, 4}, hp, other.spec(), b), StatusBadArgument);
    Spec fewer(f.type, {3});
    ASSERT_EQ(fewer.init({{0, 4, 9}}), StatusOk);
    // Skipped for one channel, where a one-channel record is the right one.
    if (ch > 1) {
      EXPECT_EQ(call(src, step, {5, 4}, hp, fewer.spec(), b), StatusBadArgument);
    }
    Spec moved(f.type, {3, 3, 3, 3});
    // A byte copy of a valid record at another address is refused. A record must be built where it
    // is used and cannot be moved with memcpy.
    std::memcpy(moved.mem->data(), s.mem->data(), s.mem->size());
    EXPECT_EQ(call(src, step, {5, 4}, hp, moved.spec(), b), StatusBadArgument);
    std::memset(moved.mem->data() + 12, 0, 4);
    EXPECT_EQ(call(src, step, {5, 4}, hp, moved.spec(), b), StatusBadArgument);
    for (auto* g : {&h0, &h1, &h2, &h3}) EXPECT_TRUE(g->unchanged());
    // The same arguments without a fault succeed, so the errors above came from the one thing
    // changed each time. It also shows that a four-channel record is accepted by entries with
    // fewer channels.
    ASSERT_EQ(call(src, step, {5, 4}, hp, sp, b), StatusOk);
    // The successful call changed the bins, so the next layout needs a new starting point.
    for (auto* g : {&h0, &h1, &h2, &h3}) g->snapshot();
  }
}

// 32f: counts of every layout through the public entries, null work buffer.
std::vector<std::vector<int32_t>> count32f(const Region<float>& im, Spec& s) {
  std::vector<std::vector<int32_t>> out(im.ch);
  std::vector<int32_t*> p;
  for (int c = 0; c < im.ch; ++c) {
    // As in run, -7 stands for a bin that was not written.
    out[c].assign(s.nLevels[c] - 1, -7);
    p.push_back(out[c].data());
  }
  const ImageSize roi{im.w, im.h};
  StatusCode st;
  if (im.ch == 1) {
    st = ovkiHistogram_32f_C1R(im.buf.data(), im.step(), roi, p[0], s.spec(), nullptr);
  } else if (im.ch == 3) {
    st = ovkiHistogram_32f_C3R(im.buf.data(), im.step(), roi, p.data(), s.spec(), nullptr);
  } else {
    st = ovkiHistogram_32f_C4R(im.buf.data(), im.step(), roi, p.data(), s.spec(), nullptr);
  }
  EXPECT_EQ(st, StatusOk);
  return out;
}

std::vector<int32_t> plainBins32f(const Region<float>& im, int c, const std::vector<float>& lv) {
  std::vector<int32_t> bins(lv.size() - 1, 0);
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float v = im.at(y, x, c);
      // Compares float with float, with no conversion. A NaN pixel fails each comparison and lands
      // in no bin, and -0.0 compares equal to 0.0.
      for (std::size_t k = 0; k + 1 < lv.size(); ++k)
        if (lv[k] <= v && v < lv[k + 1]) {
          ++bins[k];
          break;
        }
    }
  return bins;
}

TEST(StatsHistogram, FloatAgainstBinRule) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
  for (int ch : {1, 3, 4})
    for (int n : {2, 3, 5, 11, 60, 150})
      for (bool uniform : {true, false}) {
        SCOPED_TRACE(testing::Message() << "ch " << ch << " levels " << n << (uniform ? " uniform" : " arbitrary"));
        // The pixels span -1.5 to 2.5, wider than the uniform levels, so some values fall below
        // the first level or above the last.
        Region<float> im(37, 11, ch, 2, 5 + n + ch, -1.5, 2.5);
        Spec s(Type32f, std::vector<int>(ch, n));
        if (uniform) {
          std::vector<float> lo, hi;
          for (int c = 0; c < ch; ++c) {
            // Each channel gets its own range, -1 to 2 for channel 0 and -0.8 to 1.4 for channel
            // 2, so levels taken from the wrong channel give other counts.
            lo.push_back(-1.0f + 0.1f * c);
            hi.push_back(2.0f - 0.3f * c);
          }
          ASSERT_EQ(s.uniform(lo, hi), StatusOk);
        } else {
          std::vector<std::vector<float>> lv(ch);
          for (int c = 0; c < ch; ++c) {
            auto r = ovktest::uniform<double>(n, -1.2, 2.2, 3 + c);
            std::sort(r.begin(), r.end());
            // Separates equal draws after sorting, because repeated levels are refused.
            for (int k = 0; k < n; ++k) lv[c].push_back(static_cast<float>(r[k]) + 1e-4f * k);
          }
          ASSERT_EQ(s.init(lv), StatusOk);
        }
        // Must be read before the loop below, which writes these levels into the image.
        const auto levels = s.levels();
        // Values exactly on levels, the neighbours of levels, and specials.
        for (int c = 0; c < ch; ++c)
          for (int k = 0; k < n && k < im.w; ++k) {
            // A value on level k belongs to bin k and the float just below it to bin k - 1, so
            // rounding in the search for a bin would show. With 60 or 150 levels just the first 37
            // fit in the row.
            im.at(0, k, c) = levels[c][k];
            im.at(1, k, c) = std::nextafter(levels[c][k], -inf);
            im.at(2, k, c) = std::nextafter(levels[c][k], inf);
          }
        im.at(3, 0, 0) = nan;
        im.at(3, 1, 0) = inf;
        im.at(3, 2, 0) = -inf;
        im.at(3, 3, 0) = -0.0f;
        const auto out = count32f(im, s);
        for (int c = 0; c < ch; ++c) EXPECT_EQ(out[c], plainBins32f(im, c, levels[c])) << "c" << c;
      }
}

TEST(StatsHistogram, FloatEdges) {
  using V = std::vector<int32_t>;
  // 11 uniform levels from 0 to 1: level 3 goes to bin 3.
  {
    Spec s(Type32f, {11});
    ASSERT_EQ(s.uniform({0.0f}, {1.0f}), StatusOk);
    // Takes the stored level rather than the literal 0.3f, since the pixel must equal the edge bit
    // for bit.
    const float l3 = s.levels()[0][3];
    Region<float> im(4, 1, 1, 0, 1, 0, 0);
    im.at(0, 0, 0) = l3;
    im.at(0, 1, 0) = l3;
    im.at(0, 2, 0) = l3;
    im.at(0, 3, 0) = l3;
    EXPECT_EQ(count32f(im, s)[0][3], 4);
  }
  // 5 levels from 0 to 1: 1.0 not counted, the float below it in bin 3, 0
  // and -0 in bin 0; the same levels from Init give the same bins.
  {
    Spec u(Type32f, {5}), a(Type32f, {5});
    ASSERT_EQ(u.uniform({0.0f}, {1.0f}), StatusOk);
    // Built from the levels read back, so both records hold the same levels but were set up by
    // different calls.
    ASSERT_EQ(a.init(u.levels()), StatusOk);
    Region<float> im(4, 1, 1, 0, 1, 0, 0);
    im.at(0, 0, 0) = 1.0f;
    im.at(0, 1, 0) = std::nextafter(1.0f, 0.0f);
    im.at(0, 2, 0) = 0.0f;
    im.at(0, 3, 0) = -0.0f;
    // 0.0 and -0.0 both meet the first level, the float below 1 falls in the bin from 0.75 to 1,
    // and 1.0 is left out.
    EXPECT_EQ(count32f(im, u)[0], V({2, 0, 0, 1}));
    EXPECT_EQ(count32f(im, a)[0], V({2, 0, 0, 1}));
  }
  // 150 levels: a value on level 77 goes to bin 77 by binary search, and by
  // linear scan with three channels of 100 levels.
  {
    std::vector<float> lv(150);
    // Multiples of 0.5 are exact in float: level 77 is 38.5 - 7 = 31.5, so the pixel below equals
    // its level without rounding.
    for (int k = 0; k < 150; ++k) lv[k] = 0.5f * k - 7.0f;
    Spec s(Type32f, {150});
    ASSERT_EQ(s.init({lv}), StatusOk);
    Region<float> im(1, 1, 1, 0, 1, 0, 0);
    im.at(0, 0, 0) = lv[77];
    EXPECT_EQ(count32f(im, s)[0][77], 1);
    std::vector<float> l100(lv.begin(), lv.begin() + 100);
    Spec s3(Type32f, {100, 100, 100});
    ASSERT_EQ(s3.init({l100, l100, l100}), StatusOk);
    Region<float> im3(1, 1, 3, 0, 1, 0, 0);
    for (int c = 0; c < 3; ++c) im3.at(0, 0, c) = lv[77];
    const auto o3 = count32f(im3, s3);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(o3[c][77], 1);
  }
  // Padded rows are counted row by row, contiguous ones as one row: the same
  // counts.
  {
    Spec s(Type32f, {9});
    ASSERT_EQ(s.uniform({-1.0f}, {1.0f}), StatusOk);
    // padded has 40 pixels and 120 padding elements per row, a stride of 160. dense starts out as
    // zeros and receives the same pixels.
    Region<float> padded(40, 9, 1, 120, 7, -1.2, 1.2), dense(40, 9, 1, 0, 7, 0, 0);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 40; ++x) dense.at(y, x, 0) = padded.at(y, x, 0);
    // Zero lies inside the levels from -1 to 1. Counting the padding would add up to 1080 to one
    // bin, which the comparison could not miss.
    for (std::size_t i = 0; i < padded.buf.size(); ++i)
      if (i % padded.stride >= 40) padded.buf[i] = 0.0f;
    EXPECT_EQ(count32f(padded, s), count32f(dense, s));
  }
}

TEST(StatsHistogram, FloatErrors) {
  // 5 pixels of four floats make rows of 80 bytes, the step used below.
  Region<float> im(5, 4, 4, 0, 1, 0, 1);
  Spec s(Type32f, {3, 3, 3, 3});
  ASSERT_EQ(s.init({{0, 0.5f, 1}, {0, 0.5f, 1}, {0, 0.5f, 1}, {0, 0.5f, 1}}), StatusOk);
  Spec i8(Type8u, {3, 3, 3, 3});
  ASSERT_EQ(i8.init({{0, 4, 9}, {0, 4, 9}, {0, 4, 9}, {0, 4, 9}}), StatusOk);
  Guarded<int32_t> h0(2), h1(2), h2(2), h3(2);
  int32_t* hp[] = {h0.data(), h1.data(), h2.data(), h3.data()};
  for (auto* g : {&h0, &h1, &h2, &h3}) g->snapshot();
  const float* p = im.buf.data();
  EXPECT_EQ(ovkiHistogram_32f_C1R(nullptr, 80, {5, 4}, hp[0], s.spec(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHistogram_32f_C3R(p, 80, {5, 4}, nullptr, s.spec(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHistogram_32f_C4R(p, 80, {5, 4}, hp, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHistogram_32f_C4R(p, 80, {0, 4}, hp, s.spec(), nullptr), StatusBadSize);
  // One byte less than a row: 79 against 80 for four channels, and 59 against 60 for three in the
  // next call.
  EXPECT_EQ(ovkiHistogram_32f_C4R(p, 79, {5, 4}, hp, s.spec(), nullptr), StatusBadStep);
  EXPECT_EQ(ovkiHistogram_32f_C3R(p, 59, {5, 4}, hp, s.spec(), nullptr), StatusBadStep);
  // The record is valid but was built for 8u, so the float entry must refuse it.
  EXPECT_EQ(ovkiHistogram_32f_C4R(p, 80, {5, 4}, hp, i8.spec(), nullptr), StatusBadArgument);
  // Clears four bytes inside the record without moving it, so the refusal cannot be due to a
  // changed address. It spoils s, so it has to come after the checks that need a valid record.
  std::memset(s.mem->data() + 12, 0, 4);
  EXPECT_EQ(ovkiHistogram_32f_C1R(p, 80, {5, 4}, hp[0], s.spec(), nullptr), StatusBadArgument);
  for (auto* g : {&h0, &h1, &h2, &h3}) EXPECT_TRUE(g->unchanged());
}

TEST(StatsHistogram, CountErrors) {
  checkCountErrors(k8u);
  checkCountErrors(k16u);
  checkCountErrors(k16s);
}

}  // namespace
