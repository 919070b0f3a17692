// Image copy and set: every type and layout against a plain reference,
// exact bytes, padding and alpha untouched, errors writing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include "image/byte_image.h"
#include "image/image_util.h"
#include "ovkcore.h"
#include "ovki.h"

namespace {

using ovktest::TestImage;

template <class T>
using CopyFn = StatusCode (*)(const T*, int, T*, int, ImageSize);
// Same call with 64-bit steps and sizes, so that checkCopy can run both forms over the same cases.
template <class T>
using CopyFnL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImageSizeL);

// Copies a w x h region with padded and with contiguous rows; elements
// outside the copied channels (alpha in AC4) and the padding keep their values.
template <class T>
void checkCopy(CopyFn<T> fn, CopyFnL<T> fnL, int elems, int copied, const char* name) {
  for (int w : {1, 3, 5, 63, 64, 65, 130, 700}) {
    for (int pad : {0, 7}) {
      for (int useL : {0, 1}) {
        const int h = 5;
        TestImage<T> src(w * elems, h, pad), dst(w * elems, h, pad);
        // Taken before the call, since it supplies the expected value of every element the copy
        // must leave alone.
        std::vector<T> before = dst.all();
        StatusCode st = useL ? fnL(src.data(), src.step(), dst.data(), dst.step(), ImageSizeL{w, h})
                             : fn(src.data(), src.step(), dst.data(), dst.step(), ImageSize{w, h});
        ASSERT_EQ(st, StatusOk) << name;
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < dst.stride; ++e) {
            // Element e is copied when it lies within the row and its channel is below copied. For
            // AC4, with 4 stored and 3 copied, element 7 is channel 3 and keeps its old value.
            const bool inside = e < w * elems && e % elems < copied;
            const T want = inside ? src.at(r, e) : before[static_cast<size_t>(r) * dst.stride + e];
            ASSERT_TRUE(ovktest::sameBits(dst.at(r, e), want)) << name << " w=" << w << " r=" << r << " e=" << e;
          }
      }
    }
  }
  // Errors: null before size; nothing written.
  TestImage<T> src(4 * elems, 2), dst(4 * elems, 2);
  dst.buf.snapshot();
  // The width is zero too, so the null pointer has to be reported first.
  EXPECT_EQ(fn(nullptr, src.step(), dst.data(), dst.step(), ImageSize{0, 2}), StatusNullPointer);
  EXPECT_EQ(fn(src.data(), src.step(), nullptr, dst.step(), ImageSize{4, 2}), StatusNullPointer);
  EXPECT_EQ(fn(src.data(), src.step(), dst.data(), dst.step(), ImageSize{0, 2}), StatusBadSize);
  EXPECT_EQ(fn(src.data(), src.step(), dst.data(), dst.step(), ImageSize{4, -1}), StatusBadSize);
  EXPECT_EQ(fnL(src.data(), src.step(), dst.data(), dst.step(), ImageSizeL{4, 0}), StatusBadSize);
  EXPECT_TRUE(dst.buf.unchanged());
}

// The two numbers are the channels stored per pixel and the channels copied; they differ only for
// AC4, with 4 and 3.
TEST(ImageCopy, EveryTypeAndLayout) {
  checkCopy<uint8_t>(ovkiCopy_8u_C1R, ovkiCopy_8u_C1R_L, 1, 1, "8u C1");
  checkCopy<uint8_t>(ovkiCopy_8u_C3R, ovkiCopy_8u_C3R_L, 3, 3, "8u C3");
  checkCopy<uint8_t>(ovkiCopy_8u_C4R, ovkiCopy_8u_C4R_L, 4, 4, "8u C4");
  checkCopy<uint8_t>(ovkiCopy_8u_AC4R, ovkiCopy_8u_AC4R_L, 4, 3, "8u AC4");
  checkCopy<uint16_t>(ovkiCopy_16u_C1R, ovkiCopy_16u_C1R_L, 1, 1, "16u C1");
  checkCopy<uint16_t>(ovkiCopy_16u_C3R, ovkiCopy_16u_C3R_L, 3, 3, "16u C3");
  checkCopy<uint16_t>(ovkiCopy_16u_C4R, ovkiCopy_16u_C4R_L, 4, 4, "16u C4");
  checkCopy<uint16_t>(ovkiCopy_16u_AC4R, ovkiCopy_16u_AC4R_L, 4, 3, "16u AC4");
  checkCopy<int16_t>(ovkiCopy_16s_C1R, ovkiCopy_16s_C1R_L, 1, 1, "16s C1");
  checkCopy<int16_t>(ovkiCopy_16s_C3R, ovkiCopy_16s_C3R_L, 3, 3, "16s C3");
  checkCopy<int16_t>(ovkiCopy_16s_C4R, ovkiCopy_16s_C4R_L, 4, 4, "16s C4");
  checkCopy<int16_t>(ovkiCopy_16s_AC4R, ovkiCopy_16s_AC4R_L, 4, 3, "16s AC4");
  checkCopy<int32_t>(ovkiCopy_32s_C1R, ovkiCopy_32s_C1R_L, 1, 1, "32s C1");
  checkCopy<int32_t>(ovkiCopy_32s_C3R, ovkiCopy_32s_C3R_L, 3, 3, "32s C3");
  checkCopy<int32_t>(ovkiCopy_32s_C4R, ovkiCopy_32s_C4R_L, 4, 4, "32s C4");
  checkCopy<int32_t>(ovkiCopy_32s_AC4R, ovkiCopy_32s_AC4R_L, 4, 3, "32s AC4");
  checkCopy<float>(ovkiCopy_32f_C1R, ovkiCopy_32f_C1R_L, 1, 1, "32f C1");
  checkCopy<float>(ovkiCopy_32f_C3R, ovkiCopy_32f_C3R_L, 3, 3, "32f C3");
  checkCopy<float>(ovkiCopy_32f_C4R, ovkiCopy_32f_C4R_L, 4, 4, "32f C4");
  checkCopy<float>(ovkiCopy_32f_AC4R, ovkiCopy_32f_AC4R_L, 4, 3, "32f AC4");
}

// A negative source step starting at the last row copies upside down.
// Alpha-keeping copies and sets at every byte offset of the destination and
// the source, odd steps, rows ending in every vector phase (contiguous and
// padded): channels 0-2 of every pixel from the source (or the value), every
// alpha and every byte around the rows as before.
TEST(ImageCopy, AlphaKeptAtEveryByteOffset) {
  using Img = ovktest::PixelImage;
  using Any = std::function<StatusCode(const void*, int, void*, int, ImageSize)>;
  // The void pointers hide the sample type, so one loop can drive copies and sets of every element
  // size. The set entries ignore the source arguments and take their values from the arrays below.
  struct Case {
    const char* name;
    int elem;
    bool set;
    Any fn;
  };
  // These are static so that the lambdas can use them without a capture. All bytes within a value
  // are equal, so the expected bytes do not depend on byte order.
  static const std::uint8_t v8[3] = {0x11, 0x22, 0x33};
  static const std::uint16_t v16[3] = {0x1111, 0x2222, 0x3333};
  static const std::int32_t v32[3] = {0x11111111, 0x22222222, 0x33333333};
  const Case cases[] = {
      {"8u", 1, false, [](const void* s, int ss, void* d, int ds, ImageSize z) {
         return ovkiCopy_8u_AC4R(static_cast<const uint8_t*>(s), ss, static_cast<uint8_t*>(d), ds, z);
       }},
      {"16u", 2, false, [](const void* s, int ss, void* d, int ds, ImageSize z) {
         return ovkiCopy_16u_AC4R(static_cast<const uint16_t*>(s), ss, static_cast<uint16_t*>(d), ds, z);
       }},
      {"32f", 4, false, [](const void* s, int ss, void* d, int ds, ImageSize z) {
         return ovkiCopy_32f_AC4R(static_cast<const float*>(s), ss, static_cast<float*>(d), ds, z);
       }},
      {"set 8u", 1, true, [](const void*, int, void* d, int ds, ImageSize z) {
         return ovkiSet_8u_AC4R(v8, static_cast<uint8_t*>(d), ds, z);
       }},
      {"set 16s", 2, true, [](const void*, int, void* d, int ds, ImageSize z) {
         return ovkiSet_16s_AC4R(reinterpret_cast<const int16_t*>(v16), static_cast<int16_t*>(d), ds, z);
       }},
      {"set 32s", 4, true, [](const void*, int, void* d, int ds, ImageSize z) {
         return ovkiSet_32s_AC4R(v32, static_cast<int32_t*>(d), ds, z);
       }},
  };
  for (const Case& c : cases) {
    // P is the size of a pixel in bytes and W the part that gets written: 8 and 6 for 16-bit
    // channels, which leaves the last 2 bytes as alpha.
    const int P = 4 * c.elem, W = 3 * c.elem;
    const std::uint8_t* value = c.elem == 1 ? v8 : c.elem == 2 ? reinterpret_cast<const std::uint8_t*>(v16)
                                                               : reinterpret_cast<const std::uint8_t*>(v32);
    for (int w : {1, 3, 7, 8, 9, 15, 16, 17, 33, 70}) {
      for (int offset = 0; offset < 4; ++offset) {
        for (int pad : {0, 5}) {
          const int h = 3;
          // The source offset is always one ahead of the destination's, wrapping from 3 to 0, so
          // the two are never equal.
          Img src = ovktest::pixelImage(w, h, P, (offset + 1) % 4, pad), dst = ovktest::pixelImage(w, h, P, offset, pad);
          // The expectation starts as the destination's full contents, and only W bytes per pixel
          // are replaced. The final comparison therefore covers alpha, padding and the bytes
          // around the rows in one go.
          std::vector<std::uint8_t> want = dst.bytes();
          const std::vector<std::uint8_t> from = src.bytes();
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
              std::memcpy(&want[dst.pos(y, x * P)], c.set ? value : &from[src.pos(y, x * P)], std::size_t(W));
          ASSERT_EQ(c.fn(src.data(), src.step(), dst.data(), dst.step(), ImageSize{w, h}), StatusOk) << c.name;
          ASSERT_EQ(dst.bytes(), want) << c.name << " w=" << w << " offset=" << offset << " pad=" << pad;
        }
      }
    }
  }
}

TEST(ImageCopy, NegativeAndZeroSteps) {
  TestImage<uint8_t> src(600, 4), dst(600, 4), one(600, 4);
  // Destination row r receives source row 3 - r, because the pointer starts at the last row and
  // each step moves one row up.
  ASSERT_EQ(ovkiCopy_8u_C1R(&src.at(3, 0), -src.step(), dst.data(), dst.step(), ImageSize{600, 4}),
            StatusOk);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(std::memcmp(&dst.at(r, 0), &src.at(3 - r, 0), 600), 0);
  // With a zero source step every output row is read from the same place, so row 0 is repeated
  // four times.
  ASSERT_EQ(ovkiCopy_8u_C1R(src.data(), 0, one.data(), one.step(), ImageSize{600, 4}), StatusOk);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(std::memcmp(&one.at(r, 0), &src.at(0, 0), 600), 0);
}

// Large copies: the streaming path (small forced cache) and the cached path
// (failed query) give the same bytes.
TEST(ImageCopy, StreamingAndCachedAgree) {
  // About 4.5 million bytes, well over the 1 << 20 bytes forced as cache size below.
  const int w = 1500, h = 3000;
  TestImage<uint8_t> src(w, h, 36), a(w, h, 36), b(w, h, 36);
  ovkCoreOverrideCacheSize(1, 1 << 20, StatusOk);
  ASSERT_EQ(ovkiCopy_8u_C1R(src.data(), src.step(), a.data(), a.step(), ImageSize{w, h}), StatusOk);
  ovkCoreOverrideCacheSize(1, 0, StatusNullPointer);
  ASSERT_EQ(ovkiCopy_8u_C1R(src.data(), src.step(), b.data(), b.step(), ImageSize{w, h}), StatusOk);
  // Ends the forced setting once both copies are done, so that later tests do not run under it.
  ovkCoreOverrideCacheSize(0, 0, StatusOk);
  // A stride of 97 samples 31 of the 3000 rows, from 0 to 2910, and compares only their first w
  // bytes, not the padding.
  for (int r = 0; r < h; r += 97) {
    EXPECT_EQ(std::memcmp(&a.at(r, 0), &src.at(r, 0), w), 0);
    EXPECT_EQ(std::memcmp(&b.at(r, 0), &src.at(r, 0), w), 0);
  }
  // Contiguous, streamed as one run.
  TestImage<uint8_t> s2(w, h), d2(w, h);
  ovkCoreOverrideCacheSize(1, 1 << 20, StatusOk);
  ASSERT_EQ(ovkiCopy_8u_C1R(s2.data(), w, d2.data(), w, ImageSize{w, h}), StatusOk);
  ovkCoreOverrideCacheSize(0, 0, StatusOk);
  EXPECT_EQ(s2.all(), d2.all());
}

TEST(ImageCopy, ManagedFlagsGiveTheSameBytes) {
  // The flags must not affect the result. The values cover every setting of the two low bits, and
  // 0x7C sets others while leaving those two clear.
  for (int flags : {0, 1, 2, 3, 0x7C}) {
    for (int w : {5, 64, 333}) {
      TestImage<uint8_t> src(w, 9, 3), dst(w, 9, 3);
      std::vector<uint8_t> before = dst.all();
      ASSERT_EQ(ovkiCopyManaged_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), ImageSize{w, 9}, flags),
                StatusOk);
      for (int r = 0; r < 9; ++r)
        for (int e = 0; e < dst.stride; ++e)
          ASSERT_EQ(dst.at(r, e), e < w ? src.at(r, e) : before[r * dst.stride + e]) << flags;
    }
  }
  // Null pointers and an empty size together report the pointer.
  EXPECT_EQ(ovkiCopyManaged_8u_C1R(nullptr, 1, nullptr, 1, ImageSize{0, 0}, 0), StatusNullPointer);
}

template <class T>
using SetFn = StatusCode (*)(const T*, T*, int, ImageSize);
template <class T>
using SetValFn = StatusCode (*)(T, T*, int, ImageSize);

// Fills a region at every start offset; written channels hold the values,
// all others and the padding are unchanged.
template <class T>
void checkSet(const T* values, int elems, const int* written, int nWritten, int offset,
              std::function<StatusCode(T*, int, ImageSize)> call, const char* name) {
  for (int w : {1, 2, 5, 17, 64, 100}) {
    for (int pad : {0, 5}) {
      const int h = 4;
      // The row is widened by offset, so the shifted region still fits and the elements in front
      // of it belong to the image and are checked as well.
      TestImage<T> dst(w * elems + offset, h, pad);
      std::vector<T> before = dst.all();
      ASSERT_EQ(call(&dst.at(0, offset), dst.step(), ImageSize{w, h}), StatusOk) << name;
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < dst.stride; ++e) {
          T want = before[static_cast<size_t>(r) * dst.stride + e];
          // Position relative to the region: negative in front of it, w * elems or more in the
          // padding, and both must stay unchanged.
          const int k = e - offset;
          // values is indexed by channel, not by position in written, so a caller setting only
          // channel 2 must place its value at values[2].
          if (k >= 0 && k < w * elems)
            for (int i = 0; i < nWritten; ++i)
              if (k % elems == written[i]) want = values[written[i]];
          ASSERT_TRUE(ovktest::sameBits(dst.at(r, e), want)) << name << " w=" << w << " e=" << e;
        }
    }
  }
  TestImage<T> dst(8 * elems, 2);
  dst.buf.snapshot();
  // The width is zero here too, so the pointer check must come first.
  EXPECT_EQ(call(nullptr, dst.step(), ImageSize{0, 2}), StatusNullPointer);
  EXPECT_EQ(call(dst.data(), dst.step(), ImageSize{0, 2}), StatusBadSize);
  EXPECT_EQ(call(dst.data(), dst.step(), ImageSize{3, 0}), StatusBadSize);
  EXPECT_TRUE(dst.buf.unchanged());
}

template <class T>
void checkSetFamily(const T v[4], SetValFn<T> c1, SetFn<T> c3, SetFn<T> c4, SetFn<T> ac4, SetValFn<T> c3c,
                    SetValFn<T> c4c, const char* name) {
  // One list serves all layouts, as nWritten cuts it short: AC4 stores four channels per pixel and
  // writes the first three.
  const int all[4] = {0, 1, 2, 3};
  for (int offset : {0, 1}) {
    checkSet<T>(v, 1, all, 1, offset, [&](T* p, int s, ImageSize r) { return c1(v[0], p, s, r); }, name);
    checkSet<T>(v, 3, all, 3, offset, [&](T* p, int s, ImageSize r) { return c3(v, p, s, r); }, name);
    checkSet<T>(v, 4, all, 4, offset, [&](T* p, int s, ImageSize r) { return c4(v, p, s, r); }, name);
    checkSet<T>(v, 4, all, 3, offset, [&](T* p, int s, ImageSize r) { return ac4(v, p, s, r); }, name);
  }
  // Channel of interest: pDst at channel c of the first pixel.
  for (int c = 0; c < 3; ++c) {
    const int ch[1] = {c};
    // The value goes to index c because checkSet looks it up by channel; the other entries are not
    // read.
    T vals[4] = {};
    vals[c] = v[0];
    // checkSet passes the pixel's start, and the function expects the address of channel c in it.
    // A null pointer has to stay null: adding c to it would hide it from the null check being
    // tested.
    checkSet<T>(vals, 3, ch, 1, 0, [&](T* p, int s, ImageSize r) { return c3c(v[0], p ? p + c : nullptr, s, r); }, name);
  }
  for (int c = 0; c < 4; ++c) {
    const int ch[1] = {c};
    T vals[4] = {};
    vals[c] = v[0];
    checkSet<T>(vals, 4, ch, 1, 0, [&](T* p, int s, ImageSize r) { return c4c(v[0], p ? p + c : nullptr, s, r); }, name);
  }
  T dst[16];
  // Only the value pointer is null here, a case checkSet cannot reach because its callable fills
  // in the values itself.
  EXPECT_EQ(c3(nullptr, dst, 48, ImageSize{1, 1}), StatusNullPointer);
}

TEST(ImageSet, EveryTypeAndLayout) {
  const uint8_t v8[4] = {7, 200, 33, 91};
  checkSetFamily<uint8_t>(v8, ovkiSet_8u_C1R, ovkiSet_8u_C3R, ovkiSet_8u_C4R, ovkiSet_8u_AC4R, ovkiSet_8u_C3CR,
                          ovkiSet_8u_C4CR, "8u");
  const uint16_t v16u[4] = {65535, 2, 40000, 9};
  checkSetFamily<uint16_t>(v16u, ovkiSet_16u_C1R, ovkiSet_16u_C3R, ovkiSet_16u_C4R, ovkiSet_16u_AC4R,
                           ovkiSet_16u_C3CR, ovkiSet_16u_C4CR, "16u");
  const int16_t v16s[4] = {-1, 300, -32768, 5};
  checkSetFamily<int16_t>(v16s, ovkiSet_16s_C1R, ovkiSet_16s_C3R, ovkiSet_16s_C4R, ovkiSet_16s_AC4R,
                          ovkiSet_16s_C3CR, ovkiSet_16s_C4CR, "16s");
  // 0x12345678 has four different bytes, so a fill that puts the bytes of a value in the wrong
  // order is noticed.
  const int32_t v32s[4] = {-5, 0x12345678, 77, -2000000000};
  checkSetFamily<int32_t>(v32s, ovkiSet_32s_C1R, ovkiSet_32s_C3R, ovkiSet_32s_C4R, ovkiSet_32s_AC4R,
                          ovkiSet_32s_C3CR, ovkiSet_32s_C4CR, "32s");
  // These values have to arrive bit for bit: == would not tell -0 from +0, and arithmetic on a
  // signaling NaN would turn it into a quiet one. The first entry also feeds the single-channel
  // sets, so those run with -0.
  float v32f[4] = {-0.0f, 1.5f, std::numeric_limits<float>::signaling_NaN(), 3e38f};
  checkSetFamily<float>(v32f, ovkiSet_32f_C1R, ovkiSet_32f_C3R, ovkiSet_32f_C4R, ovkiSet_32f_AC4R,
                        ovkiSet_32f_C3CR, ovkiSet_32f_C4CR, "32f");
}

TEST(ImageSet, ZeroAndNegativeSteps) {
  TestImage<uint8_t> img(10, 4);
  std::vector<uint8_t> before = img.all();
  // With a zero step all four passes write row 0, and row 1 must keep its old contents.
  ASSERT_EQ(ovkiSet_8u_C1R(9, img.data(), 0, ImageSize{10, 4}), StatusOk);
  for (int e = 0; e < 10; ++e) EXPECT_EQ(img.at(0, e), 9);
  for (int e = 0; e < 10; ++e) EXPECT_EQ(img.at(1, e), before[10 + e]);
  // Starts at the last row and moves up, so all four rows are filled, including row 0, which held
  // 9 from the call before.
  ASSERT_EQ(ovkiSet_8u_C1R(4, &img.at(3, 0), -img.step(), ImageSize{10, 4}), StatusOk);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(img.at(r, 9), 4);
}

}  // namespace
