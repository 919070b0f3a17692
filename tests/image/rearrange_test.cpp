// Masked copies and sets, channel and plane copies, duplication and swaps:
// every export against a byte model at odd offsets and steps (no other byte
// changes), against OpenCV where its definition matches, and every error
// path writing nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/random.h"
#include "image/byte_image.h"
#include "ovki.h"

namespace {

using Img = ovktest::PixelImage;
using ovktest::at;

// Shorthand for a test image of P bytes per pixel; the default pad of 5 leaves bytes between rows
// that no call may touch.
Img image(int w, int h, int P, int offset = 0, int pad = 5) { return ovktest::pixelImage(w, h, P, offset, pad); }

// Mask bytes 0, 1, 0 and 255 in equal shares, rows padded by 3 bytes.
struct Mask : Img {
  // The base takes the row size in bytes, the number of rows and the step; a mask has one byte per
  // pixel.
  Mask(int w, int h, std::uint64_t seed) : Img(w, h, w + 3) { fill(*this, seed); }
  // Fills the whole buffer, padding included, so a routine that reads mask bytes beyond the width
  // selects pixels it should not.
  static void fill(Img& m, std::uint64_t seed) {
  std::vector<std::uint8_t> r = ovktest::uniform<std::uint8_t>(static_cast<std::size_t>(m.buf.size()), 0, 3, seed);
  // Both 1 and 255 occur as selecting values, so a routine that looks at the top bit or compares
  // with 255 fails.
  for (std::size_t i = 0; i < r.size(); ++i) m.buf.data()[i] = r[i] == 0 ? 0 : (r[i] == 1 ? 1 : (r[i] == 2 ? 0 : 255));
  }
};

// ---------------------------------------------------------------- masked

template <class T>
using MaskedCopyFn = StatusCode (*)(const T*, int, T*, int, ImageSize, const std::uint8_t*, int);

// Pixels of P bytes, W written; selected pixels take the source's W bytes.
template <class T>
void checkMaskedCopy(MaskedCopyFn<T> fn, int P, int W, const char* name) {
  // Widths lie around multiples of 16 and 32 bytes of mask, where a block loop hands over to its
  // tail.
  for (int w : {1, 15, 16, 17, 31, 32, 33, 70, 95}) {
    for (int offset : {0, 1, 3, 13, 31}) {
      const int h = 3;
      // The source offset is the destination offset modulo 7, so 13 pairs with 6 and 31 with 3,
      // and the two images are aligned differently.
      Img src = image(w, h, P, offset % 7), dst = image(w, h, P, offset);
      Mask m(w, h, 11u * w + offset);
      // The expectation starts as a full copy of the destination, so unselected pixels, row gaps
      // and bytes around the image must all stay the same.
      std::vector<std::uint8_t> want = dst.bytes();
      const std::vector<std::uint8_t> from = src.bytes();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (m.get(y, x) != 0) std::memcpy(&want[dst.pos(y, x * P)], &from[src.pos(y, x * P)], W);
      ASSERT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{w, h}, m.data(), m.step()), StatusOk);
      ASSERT_EQ(dst.bytes(), want) << name << " w=" << w << " offset=" << offset;
    }
  }
  // A contiguous region (one merged row) gives the bytes of row-by-row work.
  for (int w : {100, 32768}) {
    const int h = 2;
    // The step equals the row size, so the rows follow one another without a gap.
    Img src(w * P, h, w * P), dst(w * P, h, w * P);
    Mask m(w, h, 5);
    Img mc(w, h, w);
    // Mask rows are 3 bytes wider than the region, so each is copied separately into the tight
    // mask mc.
    std::memcpy(mc.buf.data(), m.buf.data(), static_cast<std::size_t>(w));
    std::memcpy(mc.buf.data() + w, m.buf.data() + m.step(), static_cast<std::size_t>(w));
    std::vector<std::uint8_t> want = dst.bytes();
    const std::vector<std::uint8_t> from = src.bytes();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (mc.get(y, x) != 0) std::memcpy(&want[dst.pos(y, x * P)], &from[src.pos(y, x * P)], W);
    ASSERT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{w, h}, mc.data(), w), StatusOk);
    ASSERT_EQ(dst.bytes(), want) << name << " contiguous w=" << w;
  }
  Img src = image(4, 2, P), dst = image(4, 2, P);
  Mask m(4, 2, 1);
  dst.buf.snapshot();
  // The region is empty too, so the null source must be reported before the size.
  EXPECT_EQ(fn(nullptr, 1, at<T>(dst), 1, ImageSize{0, 0}, m.data(), 4), StatusNullPointer);
  EXPECT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{4, 2}, nullptr, 4), StatusNullPointer);
  // A zero width and, next, a negative height are both refused, and the snapshot proves that the
  // destination stayed untouched.
  EXPECT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{0, 2}, m.data(), 4), StatusBadSize);
  EXPECT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{4, -1}, m.data(), 4), StatusBadSize);
  EXPECT_TRUE(dst.buf.unchanged()) << name;
}

// The two numbers are the bytes per pixel and the bytes written; they differ for AC4, for example
// 16 and 12 with 32-bit elements.
TEST(MaskedCopy, EveryTypeAndLayout) {
  checkMaskedCopy<std::uint8_t>(ovkiCopy_8u_C1MR, 1, 1, "8u C1");
  checkMaskedCopy<std::uint8_t>(ovkiCopy_8u_C3MR, 3, 3, "8u C3");
  checkMaskedCopy<std::uint8_t>(ovkiCopy_8u_C4MR, 4, 4, "8u C4");
  checkMaskedCopy<std::uint8_t>(ovkiCopy_8u_AC4MR, 4, 3, "8u AC4");
  checkMaskedCopy<std::uint16_t>(ovkiCopy_16u_C1MR, 2, 2, "16u C1");
  checkMaskedCopy<std::uint16_t>(ovkiCopy_16u_C3MR, 6, 6, "16u C3");
  checkMaskedCopy<std::uint16_t>(ovkiCopy_16u_C4MR, 8, 8, "16u C4");
  checkMaskedCopy<std::uint16_t>(ovkiCopy_16u_AC4MR, 8, 6, "16u AC4");
  checkMaskedCopy<std::int16_t>(ovkiCopy_16s_C1MR, 2, 2, "16s C1");
  checkMaskedCopy<std::int16_t>(ovkiCopy_16s_C3MR, 6, 6, "16s C3");
  checkMaskedCopy<std::int16_t>(ovkiCopy_16s_C4MR, 8, 8, "16s C4");
  checkMaskedCopy<std::int16_t>(ovkiCopy_16s_AC4MR, 8, 6, "16s AC4");
  checkMaskedCopy<std::int32_t>(ovkiCopy_32s_C1MR, 4, 4, "32s C1");
  checkMaskedCopy<std::int32_t>(ovkiCopy_32s_C3MR, 12, 12, "32s C3");
  checkMaskedCopy<std::int32_t>(ovkiCopy_32s_C4MR, 16, 16, "32s C4");
  checkMaskedCopy<std::int32_t>(ovkiCopy_32s_AC4MR, 16, 12, "32s AC4");
  checkMaskedCopy<float>(ovkiCopy_32f_C1MR, 4, 4, "32f C1");
  checkMaskedCopy<float>(ovkiCopy_32f_C3MR, 12, 12, "32f C3");
  checkMaskedCopy<float>(ovkiCopy_32f_C4MR, 16, 16, "32f C4");
  checkMaskedCopy<float>(ovkiCopy_32f_AC4MR, 16, 12, "32f AC4");
}

// The multi-channel forms take the value as an array, while the one-channel form takes it
// directly. The two adapters below hide this difference from the shared check.
template <class T>
using MaskedSetFn = StatusCode (*)(const T*, T*, int, ImageSize, const std::uint8_t*, int);
template <class T>
using MaskedSetC1Fn = StatusCode (*)(T, T*, int, ImageSize, const std::uint8_t*, int);

// `set` calls the export with the value bytes at `value`.
template <class Call>
void checkMaskedSet(Call set, int P, int W, const char* name) {
  std::uint8_t value[16];
  // Every value byte is different, so a swapped channel or byte order cannot go unseen. Sixteen
  // bytes hold the largest pixel, four 32-bit elements.
  for (int i = 0; i < 16; ++i) value[i] = static_cast<std::uint8_t>(0xA0 + i);
  // Takes every width from 1 to 34, then 43, 52, 61 and 70.
  for (int w = 1; w <= 70; w += (w < 34 ? 1 : 9)) {
    for (int offset : {0, 1, 6, 31}) {
      const int h = 2;
      Img dst = image(w, h, P, offset);
      Mask m(w, h, 7u * w + offset);
      // Built on the old bytes, so everything the mask does not select is compared as well.
      std::vector<std::uint8_t> want = dst.bytes();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (m.get(y, x) != 0) std::memcpy(&want[dst.pos(y, x * P)], value, W);
      ASSERT_EQ(set(value, dst.data(), dst.step(), ImageSize{w, h}, m.data(), m.step()), StatusOk);
      ASSERT_EQ(dst.bytes(), want) << name << " w=" << w << " offset=" << offset;
    }
  }
  // Zero steps: every row lands on the first, selected by the first mask row.
  Img dst = image(9, 1, P);
  Mask m(9, 1, 3);
  std::vector<std::uint8_t> want = dst.bytes();
  for (int x = 0; x < 9; ++x)
    if (m.get(0, x) != 0) std::memcpy(&want[dst.pos(0, x * P)], value, W);
  ASSERT_EQ(set(value, dst.data(), 0, ImageSize{9, 4}, m.data(), 0), StatusOk);
  EXPECT_EQ(dst.bytes(), want) << name;
  // The snapshot follows the successful call, so it protects the written state during the refused
  // ones.
  dst.buf.snapshot();
  // Again an empty region goes with the null pointer, which fixes the order of the checks.
  EXPECT_EQ(set(value, nullptr, 1, ImageSize{0, 0}, m.data(), 1), StatusNullPointer);
  EXPECT_EQ(set(value, dst.data(), dst.step(), ImageSize{9, 1}, nullptr, 9), StatusNullPointer);
  EXPECT_EQ(set(value, dst.data(), dst.step(), ImageSize{0, 1}, m.data(), 9), StatusBadSize);
  EXPECT_TRUE(dst.buf.unchanged()) << name;
}

// Adapts the by-value form: the element is rebuilt from the value bytes with memcpy, which works
// for float as well as for integers.
template <class T>
void checkMaskedSetC1(MaskedSetC1Fn<T> fn, const char* name) {
  checkMaskedSet(
      [fn](const std::uint8_t* v, std::uint8_t* d, int ds, ImageSize r, const std::uint8_t* m, int ms) {
        T value;
        std::memcpy(&value, v, sizeof(T));
        return fn(value, reinterpret_cast<T*>(d), ds, r, m, ms);
      },
      sizeof(T), sizeof(T), name);
}

// Adapts the array form. Channels and written elements are turned into bytes for the shared check,
// so AC4 passes 4 and 3.
template <class T>
void checkMaskedSetN(MaskedSetFn<T> fn, int channels, int written, const char* name) {
  checkMaskedSet(
      [fn](const std::uint8_t* v, std::uint8_t* d, int ds, ImageSize r, const std::uint8_t* m, int ms) {
        // Four elements are copied for three-channel forms too; the source holds 16 bytes, enough
        // for four of the widest type.
        T value[4];
        std::memcpy(value, v, sizeof(value));
        return fn(value, reinterpret_cast<T*>(d), ds, r, m, ms);
      },
      channels * sizeof(T), written * sizeof(T), name);
}

TEST(MaskedSet, EveryTypeAndLayout) {
  checkMaskedSetC1<std::uint8_t>(ovkiSet_8u_C1MR, "8u C1");
  checkMaskedSetN<std::uint8_t>(ovkiSet_8u_C3MR, 3, 3, "8u C3");
  checkMaskedSetN<std::uint8_t>(ovkiSet_8u_C4MR, 4, 4, "8u C4");
  checkMaskedSetN<std::uint8_t>(ovkiSet_8u_AC4MR, 4, 3, "8u AC4");
  checkMaskedSetC1<std::uint16_t>(ovkiSet_16u_C1MR, "16u C1");
  checkMaskedSetN<std::uint16_t>(ovkiSet_16u_C3MR, 3, 3, "16u C3");
  checkMaskedSetN<std::uint16_t>(ovkiSet_16u_C4MR, 4, 4, "16u C4");
  checkMaskedSetN<std::uint16_t>(ovkiSet_16u_AC4MR, 4, 3, "16u AC4");
  checkMaskedSetC1<std::int16_t>(ovkiSet_16s_C1MR, "16s C1");
  checkMaskedSetN<std::int16_t>(ovkiSet_16s_C3MR, 3, 3, "16s C3");
  checkMaskedSetN<std::int16_t>(ovkiSet_16s_C4MR, 4, 4, "16s C4");
  checkMaskedSetN<std::int16_t>(ovkiSet_16s_AC4MR, 4, 3, "16s AC4");
  checkMaskedSetC1<std::int32_t>(ovkiSet_32s_C1MR, "32s C1");
  checkMaskedSetN<std::int32_t>(ovkiSet_32s_C3MR, 3, 3, "32s C3");
  checkMaskedSetN<std::int32_t>(ovkiSet_32s_C4MR, 4, 4, "32s C4");
  checkMaskedSetN<std::int32_t>(ovkiSet_32s_AC4MR, 4, 3, "32s AC4");
  checkMaskedSetC1<float>(ovkiSet_32f_C1MR, "32f C1");
  checkMaskedSetN<float>(ovkiSet_32f_C3MR, 3, 3, "32f C3");
  checkMaskedSetN<float>(ovkiSet_32f_C4MR, 4, 4, "32f C4");
  checkMaskedSetN<float>(ovkiSet_32f_AC4MR, 4, 3, "32f AC4");
  // A null value array is refused with the other pointers.
  std::uint8_t d[3] = {}, mk[1] = {1};
  EXPECT_EQ(ovkiSet_16s_C3MR(nullptr, reinterpret_cast<std::int16_t*>(d), 6, ImageSize{1, 1}, mk, 1),
            StatusNullPointer);
}

// OpenCV's masked copyTo and setTo on the same images.
TEST(MaskedCopy, MatchesOpenCv) {
  cv::RNG rng(7);
  // One type per pixel size of 1, 3, 8 and 4 bytes.
  for (int type : {CV_8UC1, CV_8UC3, CV_16UC4, CV_32FC1}) {
    cv::Mat src(37, 61, type), dst(37, 61, type), m(37, 61, CV_8UC1);
    rng.fill(src, cv::RNG::UNIFORM, 0, 255);
    rng.fill(dst, cv::RNG::UNIFORM, 0, 255);
    // The upper bound is exclusive, so the mask holds 0 and 1.
    rng.fill(m, cv::RNG::UNIFORM, 0, 2);
    // Both results start from the same destination; copyTo keeps the unselected pixels because
    // want already has the right size and type.
    cv::Mat want = dst.clone(), got = dst.clone();
    src.copyTo(want, m);
    const int s = static_cast<int>(src.step), ds = static_cast<int>(got.step), ms = static_cast<int>(m.step);
    const ImageSize r{61, 37};
    StatusCode st = type == CV_8UC1   ? ovkiCopy_8u_C1MR(src.data, s, got.data, ds, r, m.data, ms)
                    : type == CV_8UC3 ? ovkiCopy_8u_C3MR(src.data, s, got.data, ds, r, m.data, ms)
                    : type == CV_16UC4
                        ? ovkiCopy_16u_C4MR(src.ptr<std::uint16_t>(), s, got.ptr<std::uint16_t>(), ds, r, m.data, ms)
                        : ovkiCopy_32f_C1MR(src.ptr<float>(), s, got.ptr<float>(), ds, r, m.data, ms);
    ASSERT_EQ(st, StatusOk);
    // A maximum difference of 0 means every element is equal.
    EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0) << type;
    cv::Mat setWant = dst.clone(), setGot = dst.clone();
    // The scalar supplies as many of its values as the type has channels, so the arrays below
    // repeat its first three or four.
    setWant.setTo(cv::Scalar(9, 8, 7, 6), m);
    const std::uint8_t v8[3] = {9, 8, 7};
    const std::uint16_t v16[4] = {9, 8, 7, 6};
    st = type == CV_8UC1   ? ovkiSet_8u_C1MR(9, setGot.data, ds, r, m.data, ms)
         : type == CV_8UC3 ? ovkiSet_8u_C3MR(v8, setGot.data, ds, r, m.data, ms)
         : type == CV_16UC4 ? ovkiSet_16u_C4MR(v16, setGot.ptr<std::uint16_t>(), ds, r, m.data, ms)
                            : ovkiSet_32f_C1MR(9.0f, setGot.ptr<float>(), ds, r, m.data, ms);
    ASSERT_EQ(st, StatusOk);
    EXPECT_EQ(cv::norm(setWant, setGot, cv::NORM_INF), 0.0) << type;
  }
}

// ---------------------------------------------------------------- channels

constexpr int K = -1;  // destination channel kept
// Markers are negative because values from 0 up are source channel numbers in a map.
constexpr int V = -2;  // destination channel takes the constant

// Plain copy signature. Exports that need more arguments, such as a channel order, are wrapped in
// a lambda of this shape.
template <class T>
using ChanFn = StatusCode (*)(const T*, int, T*, int, ImageSize);

// Destination channel i of pixel x (elements counted from the pointers,
// which may address a channel of interest: srcCoi, dstCoi channels in) gets
// source channel map[i], the constant, or keeps its value. `call` runs the
// export on (src, srcStep, dst, dstStep, size).
template <class T, class Call>
void checkMap(Call call, int CS, int CD, std::vector<int> map, bool srcCoi, bool dstCoi, const std::uint8_t* value,
              const char* name) {
  const int E = sizeof(T);
  // Small widths are dense because the vector part of a copy may leave a tail of any length.
  for (int w : {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 33, 70}) {
    for (int offset : {0, 1, 6}) {
      // With a channel of interest the test repeats for each source channel; otherwise the single
      // pass uses offset 0.
      for (int coi = 0; coi < (srcCoi || dstCoi ? CS : 1); ++coi) {
        const int h = 3;
        // The destination offsets are 3, 4 and 1 for source offsets 0, 1 and 6, so the pair is not
        // aligned alike.
        Img src = image(w, h, CS * E, offset), dst = image(w, h, CD * E, (offset + 3) % 8);
        // The channel of interest is a byte shift of the pointer. With one-byte elements and coi
        // 2, both the model and the call start two bytes in.
        const int sc = srcCoi ? coi * E : 0, dc = dstCoi ? coi * E : 0;
        std::vector<std::uint8_t> want = dst.bytes();
        const std::vector<std::uint8_t> from = src.bytes();
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int i = 0; i < CD; ++i) {
              // Position and channel are counted from the shifted start. For C4CR with coi 2 and
              // map {0, K, K, K}, channel 2 of each pixel takes source channel 2 and the other
              // three stay.
              std::uint8_t* d = &want[dst.pos(y, dc + (x * CD + i) * E)];
              // A K entry falls through both tests and leaves the old byte in want, which the
              // final comparison then demands.
              if (map[i] >= 0) std::memcpy(d, &from[src.pos(y, sc + (x * CS + map[i]) * E)], E);
              else if (map[i] == V) std::memcpy(d, value, E);
            }
        ASSERT_EQ(call(reinterpret_cast<const T*>(src.data() + sc), src.step(), reinterpret_cast<T*>(dst.data() + dc),
                       dst.step(), ImageSize{w, h}),
                  StatusOk)
            << name;
        ASSERT_EQ(dst.bytes(), want) << name << " w=" << w << " offset=" << offset << " coi=" << coi;
      }
    }
  }
}

template <class T>
void checkChannelCopy(ChanFn<T> fn, int CS, int CD, std::vector<int> map, bool srcCoi, bool dstCoi,
                      const char* name) {
  // These maps hold no V entry, so no constant is needed and the value pointer stays null.
  checkMap<T>(fn, CS, CD, map, srcCoi, dstCoi, nullptr, name);
  Img src = image(4, 2, CS * sizeof(T)), dst = image(4, 2, CD * sizeof(T));
  dst.buf.snapshot();
  // Null pointer and empty region together: the pointer status wins.
  EXPECT_EQ(fn(nullptr, 1, reinterpret_cast<T*>(dst.data()), 1, ImageSize{0, 0}), StatusNullPointer);
  EXPECT_EQ(fn(reinterpret_cast<T*>(src.data()), src.step(), nullptr, 1, ImageSize{4, 2}), StatusNullPointer);
  EXPECT_EQ(fn(reinterpret_cast<T*>(src.data()), src.step(), reinterpret_cast<T*>(dst.data()), dst.step(),
               ImageSize{0, 2}),
            StatusBadSize);
  EXPECT_EQ(fn(reinterpret_cast<T*>(src.data()), src.step(), reinterpret_cast<T*>(dst.data()), dst.step(),
               ImageSize{4, -2}),
            StatusBadSize);
  EXPECT_TRUE(dst.buf.unchanged()) << name;
}

// Turns one element type's eight exports into maps. The two flags say which side's pointer is
// moved to a channel of interest.
template <class T>
void checkChannelCopies(ChanFn<T> c3c1, ChanFn<T> c4c1, ChanFn<T> c1c3, ChanFn<T> c1c4, ChanFn<T> c3cr,
                        ChanFn<T> c4cr, ChanFn<T> c3ac4, ChanFn<T> ac4c3, const char* name) {
  SCOPED_TRACE(name);
  checkChannelCopy<T>(c3c1, 3, 1, {0}, true, false, "C3C1");
  checkChannelCopy<T>(c4c1, 4, 1, {0}, true, false, "C4C1");
  // The destination pointer addresses the channel to write, so the map fills its element 0 and
  // keeps the rest.
  checkChannelCopy<T>(c1c3, 1, 3, {0, K, K}, false, true, "C1C3");
  checkChannelCopy<T>(c1c4, 1, 4, {0, K, K, K}, false, true, "C1C4");
  // Both pointers move by the same number of channels, and one channel per pixel is copied.
  checkChannelCopy<T>(c3cr, 3, 3, {0, K, K}, true, true, "C3CR");
  checkChannelCopy<T>(c4cr, 4, 4, {0, K, K, K}, true, true, "C4CR");
  // Three colours are copied and the destination's alpha is kept; the reverse form drops the
  // source alpha.
  checkChannelCopy<T>(c3ac4, 3, 4, {0, 1, 2, K}, false, false, "C3AC4");
  checkChannelCopy<T>(ac4c3, 4, 3, {0, 1, 2}, false, false, "AC4C3");
}

TEST(ChannelCopy, EveryTypeAndLayout) {
  checkChannelCopies<std::uint8_t>(ovkiCopy_8u_C3C1R, ovkiCopy_8u_C4C1R, ovkiCopy_8u_C1C3R, ovkiCopy_8u_C1C4R,
                                   ovkiCopy_8u_C3CR, ovkiCopy_8u_C4CR, ovkiCopy_8u_C3AC4R, ovkiCopy_8u_AC4C3R, "8u");
  checkChannelCopies<std::uint16_t>(ovkiCopy_16u_C3C1R, ovkiCopy_16u_C4C1R, ovkiCopy_16u_C1C3R, ovkiCopy_16u_C1C4R,
                                    ovkiCopy_16u_C3CR, ovkiCopy_16u_C4CR, ovkiCopy_16u_C3AC4R, ovkiCopy_16u_AC4C3R,
                                    "16u");
  checkChannelCopies<std::int16_t>(ovkiCopy_16s_C3C1R, ovkiCopy_16s_C4C1R, ovkiCopy_16s_C1C3R, ovkiCopy_16s_C1C4R,
                                   ovkiCopy_16s_C3CR, ovkiCopy_16s_C4CR, ovkiCopy_16s_C3AC4R, ovkiCopy_16s_AC4C3R,
                                   "16s");
  checkChannelCopies<std::int32_t>(ovkiCopy_32s_C3C1R, ovkiCopy_32s_C4C1R, ovkiCopy_32s_C1C3R, ovkiCopy_32s_C1C4R,
                                   ovkiCopy_32s_C3CR, ovkiCopy_32s_C4CR, ovkiCopy_32s_C3AC4R, ovkiCopy_32s_AC4C3R,
                                   "32s");
  checkChannelCopies<float>(ovkiCopy_32f_C3C1R, ovkiCopy_32f_C4C1R, ovkiCopy_32f_C1C3R, ovkiCopy_32f_C1C4R,
                            ovkiCopy_32f_C3CR, ovkiCopy_32f_C4CR, ovkiCopy_32f_C3AC4R, ovkiCopy_32f_AC4C3R, "32f");
}

// Overlapping channel-of-interest copies run forward: pDst one row below
// pSrc carries the first row's channel down every row; pSrc = pDst changes
// nothing. A zero source step repeats the first row.
TEST(ChannelCopy, OverlapCopiesForward) {
  const int w = 40, h = 5;
  Img a = image(w, h, 4);
  std::vector<std::uint8_t> first(w);
  // Channel 2 of the first row is saved before anything is copied, since it is what every later
  // row must end up with.
  for (int x = 0; x < w; ++x) first[x] = a.get(0, 4 * x + 2);
  std::vector<std::uint8_t> before = a.bytes();
  // Source and destination are the same address, so each element is copied onto itself.
  ASSERT_EQ(ovkiCopy_8u_C4CR(a.data() + 2, a.step(), a.data() + 2, a.step(), ImageSize{w, h}), StatusOk);
  EXPECT_EQ(a.bytes(), before);
  // Row 0 goes to row 1, and the changed row 1 then goes to row 2, and so on. A copy through a
  // temporary image or from the bottom up would move each row down by just one.
  ASSERT_EQ(ovkiCopy_8u_C4CR(a.data() + 2, a.step(), a.data() + a.step() + 2, a.step(), ImageSize{w, h - 1}),
            StatusOk);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      ASSERT_EQ(a.get(y, 4 * x + 2), first[x]) << y << " " << x;
      // A neighbouring channel must keep its original bytes throughout.
      ASSERT_EQ(a.get(y, 4 * x + 1), before[a.pos(y, 4 * x + 1)]);
    }
  // The source has one row; with a step of 0 all three destination rows read it again.
  Img src = image(w, 1, 1), dst = image(w, 3, 3);
  ASSERT_EQ(ovkiCopy_8u_C1C3R(src.data(), 0, dst.data(), dst.step(), ImageSize{w, 3}), StatusOk);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < w; ++x) ASSERT_EQ(dst.get(y, 3 * x), src.get(0, x));
}

TEST(ChannelCopy, MatchesOpenCv) {
  cv::RNG rng(3);
  cv::Mat c3(29, 53, CV_8UC3), c4(29, 53, CV_16UC4), plane(29, 53, CV_8UC1);
  rng.fill(c3, cv::RNG::UNIFORM, 0, 256);
  rng.fill(c4, cv::RNG::UNIFORM, 0, 65536);
  rng.fill(plane, cv::RNG::UNIFORM, 0, 256);
  const ImageSize r{53, 29};
  cv::Mat want, got(29, 53, CV_8UC1);
  // Channel 1 is picked by moving the source pointer one element, which stands for the index that
  // OpenCV takes.
  cv::extractChannel(c3, want, 1);
  ASSERT_EQ(ovkiCopy_8u_C3C1R(c3.data + 1, static_cast<int>(c3.step), got.data, static_cast<int>(got.step), r),
            StatusOk);
  EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0);
  cv::Mat ins = c4.clone(), insGot = c4.clone(), plane16;
  // The scale of 200 spreads 8-bit values over 16 bits without overflow, as 255 * 200 is 51000.
  plane.convertTo(plane16, CV_16U, 200);
  cv::insertChannel(plane16, ins, 3);
  // The destination pointer starts three elements in, at the fourth channel.
  ASSERT_EQ(ovkiCopy_16u_C1C4R(plane16.ptr<std::uint16_t>(), static_cast<int>(plane16.step),
                               insGot.ptr<std::uint16_t>() + 3, static_cast<int>(insGot.step), r),
            StatusOk);
  EXPECT_EQ(cv::norm(ins, insGot, cv::NORM_INF), 0.0);
  // Duplication is the merge of one plane into every channel.
  cv::Mat dup3, dup4, got3(29, 53, CV_8UC3), got4(29, 53, CV_8UC4);
  // The vector holds the same plane several times, so merge repeats it in each channel.
  cv::merge(std::vector<cv::Mat>(3, plane), dup3);
  cv::merge(std::vector<cv::Mat>(4, plane), dup4);
  ASSERT_EQ(ovkiDup_8u_C1C3R(plane.data, static_cast<int>(plane.step), got3.data, static_cast<int>(got3.step), r),
            StatusOk);
  ASSERT_EQ(ovkiDup_8u_C1C4R(plane.data, static_cast<int>(plane.step), got4.data, static_cast<int>(got4.step), r),
            StatusOk);
  EXPECT_EQ(cv::norm(dup3, got3, cv::NORM_INF), 0.0);
  EXPECT_EQ(cv::norm(dup4, got4, cv::NORM_INF), 0.0);
}

TEST(ChannelDup, EveryByteAndErrors) {
  // Duplication is a map in which every destination channel reads source channel 0, so the channel
  // copy check covers it, errors included.
  checkChannelCopy<std::uint8_t>(ovkiDup_8u_C1C3R, 1, 3, {0, 0, 0}, false, false, "Dup C3");
  checkChannelCopy<std::uint8_t>(ovkiDup_8u_C1C4R, 1, 4, {0, 0, 0, 0}, false, false, "Dup C4");
}

// ---------------------------------------------------------------- planes

template <class T>
using SplitFn = StatusCode (*)(const T*, int, T* const*, int, ImageSize);
template <class T>
using MergeFn = StatusCode (*)(const T* const*, int, T*, int, ImageSize);

// Splits an image, compares each plane, merges the planes again and compares the whole image, then
// checks the refusals.
template <class T>
void checkPlanes(SplitFn<T> split, MergeFn<T> merge, int C, const char* name) {
  const int E = sizeof(T);
  for (int w : {1, 5, 31, 32, 33, 64, 70, 129}) {
    // The contiguous pass has no gaps between rows, so an implementation may treat the region as
    // one long row; the other pass has them.
    for (int contiguous : {0, 1}) {
      const int h = 4, pad = contiguous ? 0 : 3;
      Img src = image(w, h, C * E, contiguous ? 0 : 1, pad * C);
      std::vector<std::unique_ptr<Img>> planes;
      // Plane c starts c bytes in, so with the padded and the tight layout alike the planes are
      // aligned differently from each other.
      for (int c = 0; c < C; ++c) planes.push_back(std::make_unique<Img>(w * E, h, w * E + pad, c));
      // Pointers beyond C stay null, so in the three-plane case the fourth entry is null.
      T* p[4] = {};
      for (int c = 0; c < C; ++c) p[c] = reinterpret_cast<T*>(planes[c]->data());
      ASSERT_EQ(split(reinterpret_cast<const T*>(src.data()), src.step(), p, planes[0]->step(), ImageSize{w, h}),
                StatusOk);
      for (int c = 0; c < C; ++c)
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int b = 0; b < E; ++b)
              ASSERT_EQ(planes[c]->get(y, x * E + b), src.get(y, (x * C + c) * E + b)) << name << " w=" << w;
      // And back into a fresh interleaved image with every byte accounted for.
      Img back = image(w, h, C * E, 2, pad * C);
      // Just the row bytes are replaced in the expectation, so the padding and the bytes around
      // the image must survive the merge.
      std::vector<std::uint8_t> want = back.bytes();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * C * E; ++x) want[back.pos(y, x)] = src.get(y, x);
      // The merge reads the planes that the split has just written, which were already found to be
      // right.
      const T* q[4] = {p[0], p[1], p[2], p[3]};
      ASSERT_EQ(merge(q, planes[0]->step(), reinterpret_cast<T*>(back.data()), back.step(), ImageSize{w, h}), StatusOk);
      ASSERT_EQ(back.bytes(), want) << name << " w=" << w;
    }
  }
  // Errors: pointers (planes included, before the size), then the size.
  Img src = image(2, 2, C * E), pl(2 * E, 2, 2 * E);
  // For three planes the fourth pointer is null. The calls that expect StatusBadSize therefore
  // also show that it is not examined.
  T* p[4] = {reinterpret_cast<T*>(pl.data()), reinterpret_cast<T*>(pl.data()), reinterpret_cast<T*>(pl.data()),
             C == 3 ? nullptr : reinterpret_cast<T*>(pl.data())};
  const T* q[4] = {p[0], p[1], p[2], p[3]};
  pl.buf.snapshot();
  src.buf.snapshot();
  // The null sits at a different index for split and merge, and not at the first, so the check has
  // to look through the array.
  T* withNull[4] = {p[0], nullptr, p[2], p[3]};
  const T* withNullQ[4] = {p[0], p[1], nullptr, p[3]};
  // The region is empty as well, so the planes are checked before the size.
  EXPECT_EQ(split(reinterpret_cast<const T*>(src.data()), 1, withNull, 1, ImageSize{0, 0}), StatusNullPointer);
  EXPECT_EQ(split(nullptr, 1, p, 1, ImageSize{2, 2}), StatusNullPointer);
  EXPECT_EQ(split(reinterpret_cast<const T*>(src.data()), src.step(), p, pl.step(), ImageSize{2, 0}), StatusBadSize);
  EXPECT_EQ(merge(withNullQ, 1, reinterpret_cast<T*>(src.data()), 1, ImageSize{0, 0}), StatusNullPointer);
  EXPECT_EQ(merge(nullptr, 1, reinterpret_cast<T*>(src.data()), 1, ImageSize{2, 2}), StatusNullPointer);
  EXPECT_EQ(merge(q, pl.step(), reinterpret_cast<T*>(src.data()), src.step(), ImageSize{-1, 2}), StatusBadSize);
  EXPECT_TRUE(pl.buf.unchanged() && src.buf.unchanged()) << name;
}

TEST(PlaneCopy, EveryTypeBothWays) {
  checkPlanes<std::uint8_t>(ovkiCopy_8u_C3P3R, ovkiCopy_8u_P3C3R, 3, "8u 3");
  checkPlanes<std::uint8_t>(ovkiCopy_8u_C4P4R, ovkiCopy_8u_P4C4R, 4, "8u 4");
  checkPlanes<std::uint16_t>(ovkiCopy_16u_C3P3R, ovkiCopy_16u_P3C3R, 3, "16u 3");
  checkPlanes<std::uint16_t>(ovkiCopy_16u_C4P4R, ovkiCopy_16u_P4C4R, 4, "16u 4");
  checkPlanes<std::int16_t>(ovkiCopy_16s_C3P3R, ovkiCopy_16s_P3C3R, 3, "16s 3");
  checkPlanes<std::int16_t>(ovkiCopy_16s_C4P4R, ovkiCopy_16s_P4C4R, 4, "16s 4");
  checkPlanes<std::int32_t>(ovkiCopy_32s_C3P3R, ovkiCopy_32s_P3C3R, 3, "32s 3");
  checkPlanes<std::int32_t>(ovkiCopy_32s_C4P4R, ovkiCopy_32s_P4C4R, 4, "32s 4");
  checkPlanes<float>(ovkiCopy_32f_C3P3R, ovkiCopy_32f_P3C3R, 3, "32f 3");
  checkPlanes<float>(ovkiCopy_32f_C4P4R, ovkiCopy_32f_P4C4R, 4, "32f 4");
}

TEST(PlaneCopy, MatchesOpenCvSplitMerge) {
  cv::RNG rng(5);
  cv::Mat img(33, 71, CV_32FC4);
  rng.fill(img, cv::RNG::UNIFORM, -1e6, 1e6);
  std::vector<cv::Mat> want;
  cv::split(img, want);
  std::vector<cv::Mat> got(4);
  // The planes are created with one size and type, so the step of the first is valid for all four.
  float* p[4];
  for (int c = 0; c < 4; ++c) {
    got[c].create(33, 71, CV_32FC1);
    p[c] = got[c].ptr<float>();
  }
  ASSERT_EQ(ovkiCopy_32f_C4P4R(img.ptr<float>(), static_cast<int>(img.step), p, static_cast<int>(got[0].step),
                               ImageSize{71, 33}),
            StatusOk);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(cv::norm(want[c], got[c], cv::NORM_INF), 0.0);
  cv::Mat c3(33, 71, CV_8UC3), merged, back(33, 71, CV_8UC3);
  rng.fill(c3, cv::RNG::UNIFORM, 0, 256);
  std::vector<cv::Mat> planes;
  cv::split(c3, planes);
  cv::merge(planes, merged);
  // The array holds exactly three pointers, which is all that a three-plane merge may read.
  const std::uint8_t* q[3] = {planes[0].data, planes[1].data, planes[2].data};
  ASSERT_EQ(ovkiCopy_8u_P3C3R(q, static_cast<int>(planes[0].step), back.data, static_cast<int>(back.step),
                              ImageSize{71, 33}),
            StatusOk);
  EXPECT_EQ(cv::norm(merged, back, cv::NORM_INF), 0.0);
}

// ---------------------------------------------------------------- swaps

template <class T>
using SwapFn = StatusCode (*)(const T*, int, T*, int, ImageSize, const int*);
template <class T>
using SwapValFn = StatusCode (*)(const T*, int, T*, int, ImageSize, const int*, T);

// Runs the five forms over several orders through checkMap, with lambdas supplying the order
// argument, then checks the refused orders and the order of the checks.
template <class T>
void checkSwaps(SwapFn<T> c3, SwapFn<T> c4, SwapFn<T> ac4, SwapFn<T> c4c3, SwapValFn<T> c3c4, const char* name) {
  SCOPED_TRACE(name);
  // Reversal, identity, one channel repeated, and a rotation. The rotation is not its own inverse,
  // so mixing up source and destination channels shows.
  for (std::vector<int> o : {std::vector<int>{2, 1, 0}, {0, 1, 2}, {0, 0, 0}, {1, 2, 0}}) {
    checkMap<T>([&](const T* s, int ss, T* d, int ds, ImageSize r) { return c3(s, ss, d, ds, r, o.data()); }, 3, 3, o,
                false, false, nullptr, "C3");
    // AC4 takes an order of three entries; its fourth channel is kept.
    checkMap<T>([&](const T* s, int ss, T* d, int ds, ImageSize r) { return ac4(s, ss, d, ds, r, o.data()); }, 4, 4,
                {o[0], o[1], o[2], K}, false, false, nullptr, "AC4");
  }
  // {3, 3, 0, 1} repeats a channel and leaves one out, so an order need not be a permutation.
  for (std::vector<int> o : {std::vector<int>{3, 2, 1, 0}, {0, 1, 2, 3}, {3, 3, 0, 1}}) {
    checkMap<T>([&](const T* s, int ss, T* d, int ds, ImageSize r) { return c4(s, ss, d, ds, r, o.data()); }, 4, 4, o,
                false, false, nullptr, "C4");
    // The same four-entry order is passed, though just its first three entries have a destination
    // channel.
    checkMap<T>([&](const T* s, int ss, T* d, int ds, ImageSize r) { return c4c3(s, ss, d, ds, r, o.data()); }, 4, 3,
                {o[0], o[1], o[2]}, false, false, nullptr, "C4C3");
  }
  T val;
  // The constant is built from a byte pattern, which works for every T and is later compared as
  // bytes.
  std::memset(&val, 0x5C, sizeof(T));
  for (std::vector<int> o : {std::vector<int>{2, 1, 0, 3}, {2, 1, 0, 4}, {0, 100, 3, 1000}, {1, 1, 2, 0}}) {
    std::vector<int> map(4);
    // For C3C4, 0 to 2 choose a source channel, 3 the constant, and anything larger keeps the
    // destination. {0, 100, 3, 1000} therefore becomes {0, K, V, K}.
    for (int i = 0; i < 4; ++i) map[i] = o[i] < 3 ? o[i] : (o[i] == 3 ? V : K);
    checkMap<T>([&](const T* s, int ss, T* d, int ds, ImageSize r) { return c3c4(s, ss, d, ds, r, o.data(), val); }, 3,
                4, map, false, false, reinterpret_cast<const std::uint8_t*>(&val), "C3C4");
  }
  // Bad entries: 3 in three-channel orders, 4 in four-channel ones, and
  // negative entries everywhere; nothing written.
  Img src = image(4, 2, 4 * sizeof(T)), dst = image(4, 2, 4 * sizeof(T));
  const T* s = reinterpret_cast<const T*>(src.data());
  T* d = reinterpret_cast<T*>(dst.data());
  const ImageSize r{4, 2};
  dst.buf.snapshot();
  // The invalid entry is not the first one, so the whole order has to be checked before any pixel
  // is written.
  const int bad3[3] = {0, 3, 1}, bad4[4] = {0, 1, 4, 2}, neg[4] = {0, -1, 1, 2};
  EXPECT_EQ(c3(s, src.step(), d, dst.step(), r, bad3), StatusBadChannelOrder);
  EXPECT_EQ(ac4(s, src.step(), d, dst.step(), r, bad3), StatusBadChannelOrder);
  EXPECT_EQ(c4(s, src.step(), d, dst.step(), r, bad4), StatusBadChannelOrder);
  EXPECT_EQ(c4c3(s, src.step(), d, dst.step(), r, bad4), StatusBadChannelOrder);
  // Large entries are valid in this form, so a negative one is what it refuses.
  EXPECT_EQ(c3c4(s, src.step(), d, dst.step(), r, neg, val), StatusBadChannelOrder);
  EXPECT_EQ(c3(s, src.step(), d, dst.step(), r, neg), StatusBadChannelOrder);
  // The order is bad too, so the step is checked before it.
  EXPECT_EQ(c4(s, 0, d, dst.step(), r, bad4), StatusBadStep);
  EXPECT_EQ(c4c3(s, src.step(), d, 0, r, bad4), StatusBadStep);
  EXPECT_EQ(c4(s, src.step(), d, dst.step(), r, nullptr), StatusNullPointer);
  // A null source is reported ahead of the negative entry.
  EXPECT_EQ(c3c4(nullptr, src.step(), d, dst.step(), r, neg, val), StatusNullPointer);
  EXPECT_TRUE(dst.buf.unchanged());
}

TEST(SwapChannels, EveryTypeAndLayout) {
  checkSwaps<std::uint8_t>(ovkiSwapChannels_8u_C3R, ovkiSwapChannels_8u_C4R, ovkiSwapChannels_8u_AC4R,
                           ovkiSwapChannels_8u_C4C3R, ovkiSwapChannels_8u_C3C4R, "8u");
  checkSwaps<std::uint16_t>(ovkiSwapChannels_16u_C3R, ovkiSwapChannels_16u_C4R, ovkiSwapChannels_16u_AC4R,
                            ovkiSwapChannels_16u_C4C3R, ovkiSwapChannels_16u_C3C4R, "16u");
  checkSwaps<std::int16_t>(ovkiSwapChannels_16s_C3R, ovkiSwapChannels_16s_C4R, ovkiSwapChannels_16s_AC4R,
                           ovkiSwapChannels_16s_C4C3R, ovkiSwapChannels_16s_C3C4R, "16s");
  checkSwaps<std::int32_t>(ovkiSwapChannels_32s_C3R, ovkiSwapChannels_32s_C4R, ovkiSwapChannels_32s_AC4R,
                           ovkiSwapChannels_32s_C4C3R, ovkiSwapChannels_32s_C3C4R, "32s");
  checkSwaps<float>(ovkiSwapChannels_32f_C3R, ovkiSwapChannels_32f_C4R, ovkiSwapChannels_32f_AC4R,
                    ovkiSwapChannels_32f_C4C3R, ovkiSwapChannels_32f_C3C4R, "32f");
}

// In place (and the 8u C3R form with equal pointers) equals the copy.
TEST(SwapChannels, InPlace) {
  for (int w : {1, 4, 5, 6, 7, 15, 16, 17, 33, 100}) {
    for (int C : {3, 4}) {
      const int h = 3;
      Img a = image(w, h, C, 1), b = image(w, h, C, 1), ref = image(w, h, C, 2);
      // b gets the same bytes as a, so two in-place routes can be compared with one reference.
      std::memcpy(b.buf.data(), a.buf.data(), a.buf.size());
      // These orders are not their own inverse, and the second repeats a channel. A swap that
      // overwrites an element before its last use gives a wrong result.
      const int o3[3] = {2, 0, 1}, o4[4] = {3, 0, 0, 1};
      const ImageSize r{w, h};
      if (C == 3) {
        // The reference has to be made before the next call overwrites a.
        ASSERT_EQ(ovkiSwapChannels_8u_C3R(a.data(), a.step(), ref.data(), ref.step(), r, o3), StatusOk);
        ASSERT_EQ(ovkiSwapChannels_8u_C3IR(a.data(), a.step(), r, o3), StatusOk);
        // With equal pointers the source step of 77 must not matter; the expected result follows
        // b's own step.
        ASSERT_EQ(ovkiSwapChannels_8u_C3R(b.data(), 77, b.data(), b.step(), r, o3), StatusOk);
      } else {
        ASSERT_EQ(ovkiSwapChannels_8u_C4R(a.data(), a.step(), ref.data(), ref.step(), r, o4), StatusOk);
        ASSERT_EQ(ovkiSwapChannels_8u_C4IR(a.data(), a.step(), r, o4), StatusOk);
        ASSERT_EQ(ovkiSwapChannels_8u_C4IR(b.data(), b.step(), r, o4), StatusOk);
      }
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * C; ++x) {
          ASSERT_EQ(a.get(y, x), ref.get(y, x)) << w << " " << C;
          ASSERT_EQ(b.get(y, x), ref.get(y, x)) << w << " " << C;
        }
    }
  }
}

// The orders of the checks differ by form.
TEST(SwapChannels, CheckOrders) {
  std::uint8_t buf[64] = {};
  const int o3[3] = {0, 1, 2}, o4[4] = {0, 1, 2, 3};
  // For 8u C3 the zero width is reported although the source step is 0 too; the 16u form below
  // reports the step first.
  EXPECT_EQ(ovkiSwapChannels_8u_C3R(buf, 0, buf + 32, 3, ImageSize{0, 1}, o3), StatusBadSize);
  EXPECT_EQ(ovkiSwapChannels_16u_C3R(reinterpret_cast<std::uint16_t*>(buf), 0, reinterpret_cast<std::uint16_t*>(buf + 32),
                                     6, ImageSize{0, 1}, o3),
            StatusBadStep);
  // With C4C3 a missing order outranks the empty region, while the C4 call on the next line
  // reports the region.
  EXPECT_EQ(ovkiSwapChannels_8u_C4C3R(buf, 4, buf + 32, 3, ImageSize{0, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSwapChannels_8u_C4R(buf, 4, buf + 32, 4, ImageSize{0, 1}, nullptr), StatusBadSize);
  // In place, the null order comes before the step; with a valid order the same step of 0 is
  // reported.
  EXPECT_EQ(ovkiSwapChannels_8u_C4IR(buf, 0, ImageSize{1, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSwapChannels_8u_C4IR(buf, 0, ImageSize{1, 1}, o4), StatusBadStep);
  EXPECT_EQ(ovkiSwapChannels_8u_C3IR(buf, 3, ImageSize{1, 0}, o3), StatusBadSize);
}

TEST(SwapChannels, MatchesOpenCv) {
  cv::RNG rng(9);
  cv::Mat bgr(31, 67, CV_8UC3);
  rng.fill(bgr, cv::RNG::UNIFORM, 0, 256);
  cv::Mat rgb, rgba, got(31, 67, CV_8UC3), got4(31, 67, CV_8UC4);
  cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
  cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
  // Entry 3 in the four-channel order selects the constant, passed as 255 to match the opaque
  // alpha that cvtColor adds.
  const int o3[3] = {2, 1, 0}, o4[4] = {2, 1, 0, 3};
  ASSERT_EQ(ovkiSwapChannels_8u_C3R(bgr.data, static_cast<int>(bgr.step), got.data, static_cast<int>(got.step),
                                    ImageSize{67, 31}, o3),
            StatusOk);
  ASSERT_EQ(ovkiSwapChannels_8u_C3C4R(bgr.data, static_cast<int>(bgr.step), got4.data, static_cast<int>(got4.step),
                                      ImageSize{67, 31}, o4, 255),
            StatusOk);
  EXPECT_EQ(cv::norm(rgb, got, cv::NORM_INF), 0.0);
  EXPECT_EQ(cv::norm(rgba, got4, cv::NORM_INF), 0.0);
}

}  // namespace
