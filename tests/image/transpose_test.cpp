// Transposes (main diagonal, anti-diagonal, in place, streaming) and mirrors
// of every type and layout against a pixel model and OpenCV, with the
// routing between in-place and copying forms and every error path.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <vector>

#include "image/byte_image.h"
#include "ovkcore.h"
#include "ovki.h"

namespace {

using Img = ovktest::PixelImage;
using ovktest::at;

Img image(int w, int h, int P, int offset = 0, int pad = 5) { return ovktest::pixelImage(w, h, P, offset, pad); }

// Expected destination bytes: pixel (dx, dy) of a dw x dh destination takes
// source pixel from(dx, dy), `written` bytes of it.
template <class From>
std::vector<std::uint8_t> model(const Img& src, const Img& dst, int dw, int dh, int P, int written, From from) {
  // The expectation starts from the destination's current contents, so row padding and bytes
  // outside `written` must come out as they went in. For that reason the model has to be built
  // before the tested call runs.
  std::vector<std::uint8_t> want = dst.bytes();
  const std::vector<std::uint8_t> s = src.bytes();
  for (int dy = 0; dy < dh; ++dy)
    for (int dx = 0; dx < dw; ++dx) {
      // Both coordinates stay unset until `from` stores them through the pointers, so each mapping
      // must assign the two of them on every path.
      int sx, sy;
      from(dx, dy, &sx, &sy);
      // With `written` below P the tail of the pixel is left as it was: for an 8u AC4 image P is 4
      // and `written` is 3, so byte 3 keeps the destination's value.
      std::memcpy(&want[dst.pos(dy, dx * P)], &s[src.pos(sy, sx * P)], written);
    }
  return want;
}

// ---------------------------------------------------------------- transpose

template <class T>
using TrFn = StatusCode (*)(const T*, int, T*, int, ImageSize);
// There is one pointer and one step here, since the same memory is read and overwritten.
template <class T>
using TrIFn = StatusCode (*)(T*, int, ImageSize);

// P is the pixel size in bytes, not the channel count, while T only sets the pointer type. A null
// `inPlace` skips the in-place half, for a type without such a form. The ASSERT macros return from
// this helper alone, so after a failure the caller still goes on to its next type.
template <class T>
void checkTranspose(TrFn<T> fn, TrIFn<T> inPlace, int P, const char* name) {
  // The sizes sit on and around multiples of 8 and 16, so both whole blocks and leftover rows and
  // columns occur: 70 is four blocks of 16 and 6 more, 33 is two and 1 more.
  for (int w : {1, 3, 7, 8, 9, 15, 16, 17, 33, 70}) {
    for (int h : {1, 2, 15, 16, 17, 40}) {
      // The destination is h wide and w high, and the two images get different offsets so that
      // they do not share one alignment.
      Img src = image(w, h, P, 1), dst = image(h, w, P, 3);
      // Destination pixel (dx, dy) comes from source pixel (dy, dx). For a 3 x 2 source the
      // destination is 2 x 3, and its last pixel (1, 2) reads source (2, 1), again the last one.
      const auto want = model(src, dst, h, w, P, P, [](int dx, int dy, int* sx, int* sy) { *sx = dy, *sy = dx; });
      // The size passed is that of the source; the function swaps the sides for the destination
      // itself.
      ASSERT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{w, h}), StatusOk) << name;
      ASSERT_EQ(dst.bytes(), want) << name << " " << w << "x" << h;
    }
  }
  if (inPlace != nullptr) {
    for (int n : {1, 2, 16, 17, 33, 65, 100}) {
      // The call destroys its own input, so the model reads from `copy`. Both images are built
      // with the same arguments, which lets the whole buffer be copied in one go.
      Img a = image(n, n, P, 2), copy = image(n, n, P, 2);
      std::memcpy(copy.buf.data(), a.buf.data(), a.buf.size());
      const auto want = model(copy, a, n, n, P, P, [](int dx, int dy, int* sx, int* sy) { *sx = dy, *sy = dx; });
      ASSERT_EQ(inPlace(at<T>(a), a.step(), ImageSize{n, n}), StatusOk);
      ASSERT_EQ(a.bytes(), want) << name << " in place n=" << n;
    }
    Img a = image(5, 5, P);
    // The snapshot is taken before the failing calls, so the check after them shows that a refused
    // call wrote nothing.
    a.buf.snapshot();
    EXPECT_EQ(inPlace(nullptr, a.step(), ImageSize{5, 5}), StatusNullPointer);
    // In place the result has to fit the same rows, so unequal sides are refused, although the
    // copying form takes 3 x 5.
    EXPECT_EQ(inPlace(at<T>(a), a.step(), ImageSize{3, 5}), StatusBadSize);
    // Equal sides are not enough: an empty square is refused with the same code.
    EXPECT_EQ(inPlace(at<T>(a), a.step(), ImageSize{0, 0}), StatusBadSize);
    EXPECT_TRUE(a.buf.unchanged());
  }
  // Each call below has one bad argument and is otherwise valid, so the status can only come from
  // that argument.
  Img src = image(4, 3, P), dst = image(3, 4, P);
  dst.buf.snapshot();
  EXPECT_EQ(fn(nullptr, src.step(), at<T>(dst), dst.step(), ImageSize{4, 3}), StatusNullPointer);
  EXPECT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{0, 3}), StatusBadSize);
  EXPECT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{4, -3}), StatusBadSize);
  EXPECT_TRUE(dst.buf.unchanged()) << name;
}

// The number is channels times element size, for example 3 * 2 = 6 for 16u C3 and 4 * 4 = 16 for
// 32f C4. It must agree with the function, since the model moves whole pixels of that many bytes.
TEST(Transpose, EveryTypeAndLayout) {
  checkTranspose<std::uint8_t>(ovkiTranspose_8u_C1R, ovkiTranspose_8u_C1IR, 1, "8u C1");
  checkTranspose<std::uint8_t>(ovkiTranspose_8u_C3R, ovkiTranspose_8u_C3IR, 3, "8u C3");
  checkTranspose<std::uint8_t>(ovkiTranspose_8u_C4R, ovkiTranspose_8u_C4IR, 4, "8u C4");
  checkTranspose<std::uint16_t>(ovkiTranspose_16u_C1R, ovkiTranspose_16u_C1IR, 2, "16u C1");
  checkTranspose<std::uint16_t>(ovkiTranspose_16u_C3R, ovkiTranspose_16u_C3IR, 6, "16u C3");
  checkTranspose<std::uint16_t>(ovkiTranspose_16u_C4R, ovkiTranspose_16u_C4IR, 8, "16u C4");
  checkTranspose<std::int16_t>(ovkiTranspose_16s_C1R, ovkiTranspose_16s_C1IR, 2, "16s C1");
  checkTranspose<std::int16_t>(ovkiTranspose_16s_C3R, ovkiTranspose_16s_C3IR, 6, "16s C3");
  checkTranspose<std::int16_t>(ovkiTranspose_16s_C4R, ovkiTranspose_16s_C4IR, 8, "16s C4");
  checkTranspose<std::int32_t>(ovkiTranspose_32s_C1R, ovkiTranspose_32s_C1IR, 4, "32s C1");
  checkTranspose<std::int32_t>(ovkiTranspose_32s_C3R, ovkiTranspose_32s_C3IR, 12, "32s C3");
  checkTranspose<std::int32_t>(ovkiTranspose_32s_C4R, ovkiTranspose_32s_C4IR, 16, "32s C4");
  checkTranspose<float>(ovkiTranspose_32f_C1R, ovkiTranspose_32f_C1IR, 4, "32f C1");
  checkTranspose<float>(ovkiTranspose_32f_C3R, ovkiTranspose_32f_C3IR, 12, "32f C3");
  checkTranspose<float>(ovkiTranspose_32f_C4R, ovkiTranspose_32f_C4IR, 16, "32f C4");
  checkTranspose<Complex32f>(ovkiTranspose_32fc_C1R, nullptr, 8, "32fc C1");
}

// a b c / d e f: a d, b e, c f; the anti-diagonal mirror gives f c, e b, d a.
TEST(Transpose, SmallExample) {
  // The rows are packed without padding: "abc" and "def" with a step of 3.
  const std::uint8_t src[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
  std::uint8_t dst[6] = {};
  ASSERT_EQ(ovkiTranspose_8u_C1R(src, 3, dst, 2, ImageSize{3, 2}), StatusOk);
  EXPECT_EQ(std::memcmp(dst, "adbecf", 6), 0);
  // The mirror takes the size of the destination, 2 x 3, where the transpose above took that of
  // the source, 3 x 2. The first destination pixel reads source column 2 of row 1, which is 'f'.
  ASSERT_EQ(ovkiMirror_8u_C1R(src, 3, dst, 2, ImageSize{2, 3}, MirrorAntiDiagonal), StatusOk);
  EXPECT_EQ(std::memcmp(dst, "fcebda", 6), 0);
  // `dst` still holds "fcebda", which differs from "adbecf" in all six places, so a call that
  // wrote nothing would be noticed.
  ASSERT_EQ(ovkiMirror_8u_C1R(src, 3, dst, 2, ImageSize{2, 3}, MirrorMainDiagonal), StatusOk);
  EXPECT_EQ(std::memcmp(dst, "adbecf", 6), 0);
}

// Equal pointers: one-channel forms go in place with the destination step
// (-6 when not square); multi-channel forms only with equal steps; the
// complex form never.
TEST(Transpose, InPlaceRouting) {
  Img a = image(6, 6, 2), ref = image(6, 6, 2);
  std::memcpy(ref.buf.data(), a.buf.data(), a.buf.size());
  // The in-place form run on an identical image supplies the expected bytes for the equal-pointer
  // call.
  ASSERT_EQ(ovkiTranspose_16u_C1IR(at<std::uint16_t>(ref), ref.step(), ImageSize{6, 6}), StatusOk);
  // The source step of 1 is too short for six 16-bit pixels. The call must succeed all the same,
  // which shows that with equal pointers the destination step is the one that counts.
  ASSERT_EQ(ovkiTranspose_16u_C1R(at<std::uint16_t>(a), 1, at<std::uint16_t>(a), a.step(), ImageSize{6, 6}), StatusOk);
  EXPECT_EQ(a.bytes(), ref.bytes());
  // 6 x 5 is a valid size for separate buffers; it fails here because equal pointers select the
  // in-place form, which needs a square.
  EXPECT_EQ(ovkiTranspose_16u_C1R(at<std::uint16_t>(a), a.step(), at<std::uint16_t>(a), a.step(), ImageSize{6, 5}),
            StatusBadSize);
  // Two null pointers are equal as well, yet the null check still decides the result.
  EXPECT_EQ(ovkiTranspose_8u_C1R(nullptr, 1, nullptr, 1, ImageSize{3, 3}), StatusNullPointer);
  // Different steps on shared memory run the copy (a 1 x 1 region here).
  Img b = image(8, 8, 8);
  // With a single pixel, source and destination coincide whatever the steps are, so the copy is
  // harmless on shared memory. The steps differ by 8 bytes, one whole pixel of four 16-bit
  // channels.
  EXPECT_EQ(ovkiTranspose_16u_C4R(at<std::uint16_t>(b), b.step(), at<std::uint16_t>(b), b.step() + 8, ImageSize{1, 1}),
            StatusOk);
}

// The streaming path (the source and destination larger than the reported
// cache) gives the bytes of the tiled path (query failing: cache 0 streams,
// so a huge cache keeps it tiled).
TEST(Transpose, StreamingEqualsTiled) {
  // P is again the pixel size in bytes, and it also selects the function to call in `run`.
  struct Case {
    int P, w, h;
  };
  // The destination rows are 72 * 8 = 576, 68 * 16 = 1088 and 80 * 12 = 960 bytes, all multiples
  // of 64 already, so the destination has no padding between rows.
  for (Case c : {Case{8, 392, 72}, Case{16, 260, 68}, Case{12, 260, 80}}) {
    Img src = image(c.w, c.h, c.P, 0, 0);
    // Rows of 64-byte multiples and 64-byte aligned starts for both.
    const int dstStep = (c.h * c.P + 63) / 64 * 64;
    // The 64 extra bytes leave room to move the start forward by up to 63 bytes without running
    // past the end.
    std::vector<std::uint8_t> mem1(static_cast<std::size_t>(dstStep) * c.w + 64), mem2(mem1.size());
    // An address with remainder 16 moves on by 48. The outer remainder turns 64 into 0 when the
    // address is aligned from the start.
    std::uint8_t* d1 = mem1.data() + (64 - reinterpret_cast<std::uintptr_t>(mem1.data()) % 64) % 64;
    std::uint8_t* d2 = mem2.data() + (64 - reinterpret_cast<std::uintptr_t>(mem2.data()) % 64) % 64;
    // The row length is given in bytes here. The 12-byte case has rows of 260 * 12 = 3120 bytes,
    // rounded up to a step of 3136.
    Img srcAligned(c.w * c.P, c.h, (c.w * c.P + 63) / 64 * 64, 0);
    // Rows are copied one by one because the two images need not have the same step.
    for (int y = 0; y < c.h; ++y) std::memcpy(srcAligned.data() + y * srcAligned.step(), src.data() + y * src.step(), c.w * c.P);
    auto run = [&](std::uint8_t* d) {
      const ImageSize r{c.w, c.h};
      if (c.P == 8)
        return ovkiTranspose_16u_C4R(at<std::uint16_t>(srcAligned), srcAligned.step(), reinterpret_cast<std::uint16_t*>(d), dstStep, r);
      if (c.P == 16)
        return ovkiTranspose_32s_C4R(at<std::int32_t>(srcAligned), srcAligned.step(), reinterpret_cast<std::int32_t*>(d), dstStep, r);
      return ovkiTranspose_32f_C3R(at<float>(srcAligned), srcAligned.step(), reinterpret_cast<float*>(d), dstStep, r);
    };
    // The cache query is made to fail for the first run and to report 1 GiB for the second, so the
    // same input takes both paths.
    ovkCoreOverrideCacheSize(1, 0, StatusNullPointer);
    ASSERT_EQ(run(d1), StatusOk);
    ovkCoreOverrideCacheSize(1, 1 << 30, StatusOk);
    ASSERT_EQ(run(d2), StatusOk);
    // The override is ended before the comparisons, because a failing ASSERT there returns from
    // the test at once.
    ovkCoreOverrideCacheSize(0, 0, StatusOk);
    // The streamed result is checked against the source pixel by pixel: row x of the destination
    // holds column x of the source. The tiled result then only has to equal the streamed one.
    for (int x = 0; x < c.w; ++x)
      for (int y = 0; y < c.h; ++y)
        ASSERT_EQ(std::memcmp(d1 + x * dstStep + y * c.P, srcAligned.data() + y * srcAligned.step() + x * c.P, c.P), 0);
    EXPECT_EQ(std::memcmp(d1, d2, static_cast<std::size_t>(dstStep) * c.w), 0);
  }
}

// The seed is fixed, so each run sees the same pixels. cv::Mat takes rows first and ImageSize
// takes the width first, hence 37, 91 for the matrix and {91, 37} for the region.
TEST(Transpose, MatchesOpenCv) {
  cv::RNG rng(1);
  for (int type : {CV_8UC1, CV_8UC3, CV_16UC1, CV_32FC4}) {
    cv::Mat src(37, 91, type), want, got(91, 37, type);
    rng.fill(src, cv::RNG::UNIFORM, 0, 255);
    cv::transpose(src, want);
    const int s = static_cast<int>(src.step), d = static_cast<int>(got.step);
    const ImageSize r{91, 37};
    const StatusCode st = type == CV_8UC1   ? ovkiTranspose_8u_C1R(src.data, s, got.data, d, r)
                          : type == CV_8UC3 ? ovkiTranspose_8u_C3R(src.data, s, got.data, d, r)
                          : type == CV_16UC1
                              ? ovkiTranspose_16u_C1R(src.ptr<std::uint16_t>(), s, got.ptr<std::uint16_t>(), d, r)
                              : ovkiTranspose_32f_C4R(src.ptr<float>(), s, got.ptr<float>(), d, r);
    ASSERT_EQ(st, StatusOk);
    // The infinity norm is the largest absolute difference of any element, so zero means that the
    // two images are equal.
    EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0) << type;
  }
}

// ---------------------------------------------------------------- mirror

template <class T>
using MirFn = StatusCode (*)(const T*, int, T*, int, ImageSize, MirrorAxis);
template <class T>
using MirIFn = StatusCode (*)(T*, int, ImageSize, MirrorAxis);

// `written` is how many bytes of each P-byte pixel change, and `diagonal` tells whether the
// copying form also accepts axes 3 and 4. The in-place form is expected to refuse those two in
// either case.
template <class T>
void checkMirror(MirFn<T> fn, MirIFn<T> inPlace, int P, int written, bool diagonal, const char* name) {
  for (int w : {1, 2, 3, 17, 31, 32, 33, 70}) {
    for (int h : {1, 2, 5}) {
      for (int flip = 0; flip < (diagonal ? 5 : 3); ++flip) {
        const bool diag = flip >= 3;
        // The region is the destination's, w x h, so for a diagonal axis the source has its sides
        // swapped.
        const int sw = diag ? h : w, sh = diag ? w : h;
        // The diagonal axes need steps of whole elements.
        Img src = image(sw, sh, P, 1, diag ? 2 * P : 5), dst = image(w, h, P, 2, diag ? 3 * P : 5);
        // The cases restate each axis as a coordinate formula, independent of the library. For
        // axis 4 with w = 3 and h = 2 the source is 2 x 3, and destination (0, 0) reads source (1,
        // 2), its last pixel.
        const auto want = model(src, dst, w, h, P, diag ? P : written, [&](int dx, int dy, int* sx, int* sy) {
          switch (flip) {
            case 0: *sx = dx, *sy = h - 1 - dy; break;
            case 1: *sx = w - 1 - dx, *sy = dy; break;
            case 2: *sx = w - 1 - dx, *sy = h - 1 - dy; break;
            case 3: *sx = dy, *sy = dx; break;
            default: *sx = h - 1 - dy, *sy = w - 1 - dx; break;
          }
        });
        ASSERT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{w, h}, flip), StatusOk) << name;
        ASSERT_EQ(dst.bytes(), want) << name << " " << w << "x" << h << " flip " << flip;
        // The diagonal axes have no in-place form, so the rest of the loop body is for axes 0 to
        // 2.
        if (diag) continue;
        // In place, through the in-place form and through equal pointers.
        Img a = image(w, h, P, 3), b = image(w, h, P, 3), copy = image(w, h, P, 3);
        // `copy` keeps the original pixels for the model; `a` and `b` start out equal to it, so
        // one expectation serves both calls.
        std::memcpy(copy.buf.data(), a.buf.data(), a.buf.size());
        std::memcpy(b.buf.data(), a.buf.data(), a.buf.size());
        const auto wantIn = model(copy, a, w, h, P, written, [&](int dx, int dy, int* sx, int* sy) {
          *sx = flip == 0 ? dx : w - 1 - dx;
          *sy = flip == 1 ? dy : h - 1 - dy;
        });
        ASSERT_EQ(inPlace(at<T>(a), a.step(), ImageSize{w, h}, flip), StatusOk);
        ASSERT_EQ(a.bytes(), wantIn) << name << " in place " << w << "x" << h << " flip " << flip;
        ASSERT_EQ(fn(at<T>(b), b.step(), at<T>(b), b.step(), ImageSize{w, h}, flip), StatusOk);
        ASSERT_EQ(b.bytes(), wantIn) << name << " equal pointers " << w << "x" << h << " flip " << flip;
      }
    }
  }
  Img src = image(4, 4, P), dst = image(4, 4, P);
  dst.buf.snapshot();
  // -1 and 5 are bad for each form. The other two values are 3 and 4 where the diagonals are not
  // supported, and 6 and 7 where they are.
  for (int flip : {-1, 5, diagonal ? 6 : 3, diagonal ? 7 : 4}) {
    EXPECT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{4, 4}, flip), StatusBadMirrorAxis) << name;
    EXPECT_EQ(inPlace(at<T>(dst), dst.step(), ImageSize{4, 4}, flip), StatusBadMirrorAxis) << name;
  }
  // Axis 3 must be refused in place even for the one-channel types whose copying form takes it.
  EXPECT_EQ(inPlace(at<T>(dst), dst.step(), ImageSize{4, 4}, 3), StatusBadMirrorAxis);
  // For forms without diagonals this call has two errors, and the null pointer has to win over the
  // axis.
  EXPECT_EQ(fn(nullptr, src.step(), at<T>(dst), dst.step(), ImageSize{4, 4}, 3), StatusNullPointer);
  EXPECT_EQ(fn(at<T>(src), src.step(), at<T>(dst), dst.step(), ImageSize{0, 4}, 1), StatusBadSize);
  EXPECT_EQ(inPlace(nullptr, dst.step(), ImageSize{4, 4}, 0), StatusNullPointer);
  EXPECT_EQ(inPlace(at<T>(dst), dst.step(), ImageSize{4, 0}, 0), StatusBadSize);
  EXPECT_TRUE(dst.buf.unchanged()) << name;
}

// Only the C1 rows pass true for the diagonal axes. In the AC4 rows `written` is three quarters of
// the pixel size, such as 6 of 8 for 16u, so the model demands that the fourth channel survives.
TEST(Mirror, EveryTypeAndLayout) {
  checkMirror<std::uint8_t>(ovkiMirror_8u_C1R, ovkiMirror_8u_C1IR, 1, 1, true, "8u C1");
  checkMirror<std::uint8_t>(ovkiMirror_8u_C3R, ovkiMirror_8u_C3IR, 3, 3, false, "8u C3");
  checkMirror<std::uint8_t>(ovkiMirror_8u_C4R, ovkiMirror_8u_C4IR, 4, 4, false, "8u C4");
  checkMirror<std::uint8_t>(ovkiMirror_8u_AC4R, ovkiMirror_8u_AC4IR, 4, 3, false, "8u AC4");
  checkMirror<std::uint16_t>(ovkiMirror_16u_C1R, ovkiMirror_16u_C1IR, 2, 2, true, "16u C1");
  checkMirror<std::uint16_t>(ovkiMirror_16u_C3R, ovkiMirror_16u_C3IR, 6, 6, false, "16u C3");
  checkMirror<std::uint16_t>(ovkiMirror_16u_C4R, ovkiMirror_16u_C4IR, 8, 8, false, "16u C4");
  checkMirror<std::uint16_t>(ovkiMirror_16u_AC4R, ovkiMirror_16u_AC4IR, 8, 6, false, "16u AC4");
  checkMirror<std::int16_t>(ovkiMirror_16s_C1R, ovkiMirror_16s_C1IR, 2, 2, true, "16s C1");
  checkMirror<std::int16_t>(ovkiMirror_16s_C3R, ovkiMirror_16s_C3IR, 6, 6, false, "16s C3");
  checkMirror<std::int16_t>(ovkiMirror_16s_C4R, ovkiMirror_16s_C4IR, 8, 8, false, "16s C4");
  checkMirror<std::int16_t>(ovkiMirror_16s_AC4R, ovkiMirror_16s_AC4IR, 8, 6, false, "16s AC4");
  checkMirror<std::int32_t>(ovkiMirror_32s_C1R, ovkiMirror_32s_C1IR, 4, 4, true, "32s C1");
  checkMirror<std::int32_t>(ovkiMirror_32s_C3R, ovkiMirror_32s_C3IR, 12, 12, false, "32s C3");
  checkMirror<std::int32_t>(ovkiMirror_32s_C4R, ovkiMirror_32s_C4IR, 16, 16, false, "32s C4");
  checkMirror<std::int32_t>(ovkiMirror_32s_AC4R, ovkiMirror_32s_AC4IR, 16, 12, false, "32s AC4");
  checkMirror<float>(ovkiMirror_32f_C1R, ovkiMirror_32f_C1IR, 4, 4, true, "32f C1");
  checkMirror<float>(ovkiMirror_32f_C3R, ovkiMirror_32f_C3IR, 12, 12, false, "32f C3");
  checkMirror<float>(ovkiMirror_32f_C4R, ovkiMirror_32f_C4IR, 16, 16, false, "32f C4");
  checkMirror<float>(ovkiMirror_32f_AC4R, ovkiMirror_32f_AC4IR, 16, 12, false, "32f AC4");
}

// Diagonal axes: -8, -16 (steps below 1, or not whole elements), -6, then
// -14 for regions one of whose corners lies within a row of the other.
TEST(Mirror, DiagonalChecks) {
  // Pixels of 4 bytes make the same buffers large enough for 6 x 6 regions of 8u, 16u and 32s.
  Img src = image(6, 6, 4), dst = image(6, 6, 4);
  dst.buf.snapshot();
  const ImageSize r{6, 6};
  auto* s16 = at<std::uint16_t>(src);
  auto* d16 = at<std::uint16_t>(dst);
  // These calls carry several errors at once to pin down the order of the checks: here the null
  // pointer is reported ahead of zero steps and an empty size.
  EXPECT_EQ(ovkiMirror_16u_C1R(nullptr, 0, d16, 0, ImageSize{0, 0}, MirrorMainDiagonal), StatusNullPointer);
  EXPECT_EQ(ovkiMirror_16u_C1R(s16, 0, d16, dst.step(), ImageSize{0, 0}, MirrorMainDiagonal), StatusBadStep);
  // 13 bytes would cover a row of 12, but it is not a whole number of 16-bit elements.
  EXPECT_EQ(ovkiMirror_16u_C1R(s16, 13, d16, dst.step(), r, MirrorAntiDiagonal), StatusBadStep);
  // 26 is even and longer than the 24-byte row, yet not a multiple of 4, so the element size
  // decides and not mere evenness.
  EXPECT_EQ(ovkiMirror_32s_C1R(at<std::int32_t>(src), 26, at<std::int32_t>(dst), 28, r, MirrorAntiDiagonal),
            StatusBadStep);
  // Taking 1 off the odd steps makes them whole elements, which leaves the zero width as the only
  // error.
  EXPECT_EQ(ovkiMirror_16u_C1R(s16, src.step() - 1, d16, dst.step() - 1, ImageSize{0, 6}, MirrorMainDiagonal),
            StatusBadSize);
  EXPECT_EQ(ovkiMirror_8u_C1R(src.data(), src.step(), src.data(), src.step(), r, MirrorMainDiagonal),
            StatusUnsupportedMode);
  // Two bytes further on the regions still overlap, so unequal pointers alone do not make a
  // diagonal mirror acceptable.
  EXPECT_EQ(ovkiMirror_8u_C1R(src.data(), src.step(), src.data() + 2, src.step(), r, MirrorAntiDiagonal),
            StatusUnsupportedMode);
  EXPECT_EQ(ovkiMirror_32s_C3R(nullptr, 12, at<std::int32_t>(dst), 12, r, MirrorMainDiagonal), StatusNullPointer);
  EXPECT_TRUE(dst.buf.unchanged());
  // Odd steps are used as passed for the other axes.
  Img a = image(5, 3, 2, 0, 1), b = image(5, 3, 2, 1, 1);
  // Makes sure that the images really have odd steps; without that the call below would prove
  // nothing about them.
  EXPECT_EQ(a.step() % 2, 1);
  ASSERT_EQ(ovkiMirror_16u_C1R(at<std::uint16_t>(a), a.step(), at<std::uint16_t>(b), b.step(), ImageSize{5, 3},
                               MirrorColumns),
            StatusOk);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      // The two bytes of a pixel are compared separately, as with an odd step it may lie at an odd
      // address. Column 0 must hold source column 4, and column 2 stays where it is.
      ASSERT_EQ(b.get(y, 2 * x), a.get(y, 2 * (4 - x)));
      ASSERT_EQ(b.get(y, 2 * x + 1), a.get(y, 2 * (4 - x) + 1));
    }
}

TEST(Mirror, MatchesOpenCvFlip) {
  cv::RNG rng(4);
  for (int type : {CV_8UC1, CV_8UC3, CV_16UC4, CV_32FC1}) {
    for (int flip : {0, 1, 2}) {
      cv::Mat src(45, 77, type), want, got(45, 77, type);
      rng.fill(src, cv::RNG::UNIFORM, 0, 255);
      // OpenCV reads the sign of its flip code: 0 flips top to bottom, a positive value left to
      // right, a negative one both. Axis 2 therefore has to become -1, since 2 would flip left to
      // right only.
      cv::flip(src, want, flip == 0 ? 0 : (flip == 1 ? 1 : -1));
      const int s = static_cast<int>(src.step), d = static_cast<int>(got.step);
      const ImageSize r{77, 45};
      const StatusCode st =
          type == CV_8UC1   ? ovkiMirror_8u_C1R(src.data, s, got.data, d, r, flip)
          : type == CV_8UC3 ? ovkiMirror_8u_C3R(src.data, s, got.data, d, r, flip)
          : type == CV_16UC4 ? ovkiMirror_16u_C4R(src.ptr<std::uint16_t>(), s, got.ptr<std::uint16_t>(), d, r, flip)
                             : ovkiMirror_32f_C1R(src.ptr<float>(), s, got.ptr<float>(), d, r, flip);
      ASSERT_EQ(st, StatusOk);
      EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0) << type << " " << flip;
    }
  }
}

}  // namespace
