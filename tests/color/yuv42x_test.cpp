// 8-bit RGB <-> BT.601 YUV 4:2:2 and 4:2:0: every export bit-exact against
// the plain reference of its forms and of which form converts which group
// (block part, remaining pairs or blocks, lone pixel; aligned or general
// kernel; a whole image as one long row), widths 1 to 40 in guarded planes
// with padded rows, the whole RGB cube in uniform pairs and blocks, the
// untouched odd column and row of 4:2:0 with its warning, argument errors.
#include <gtest/gtest.h>

#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ovkcc.h"
#include "sub_harness.h"
#include "yuv42x_ref.h"

using namespace ref42;
using ovktest::Guarded;

namespace {
using namespace subtest;

// ---- RGB to YUV ------------------------------------------------------------

using FwdCall = std::function<StatusCode(Rgb444&, Sub3*, Plane*, ImageSize)>;

// One forward export with the model of its forms. The call receives both kinds of destination and
// uses the one that fits its layout; runForward passes null for the other.
struct FwdCase {
  const char* name;
  Src src;
  bool is420, c2;
  FwdCall call;
  // The first plan of each pair holds for general addresses, the second when source, planes and
  // steps are all multiples of 16. An export with no separate aligned kernel has the same plan
  // twice and hasAligned false.
  Fwd422 plan422, aligned422;
  Fwd420 plan420, aligned420;
  bool hasAligned;
};

const Fwd422 kC3General{l1k1<false>, l4k4<false, 65535>, l5k5<16383, 32767>, m8};
// The aligned kernel uses the finer l2k2 in its block part and falls back on the general block
// form for the remaining pairs, so alignment changes both parts of a row.
const Fwd422 kC3Aligned{l2k2, l1k1<false>, l5k5<16383, 32767>, m8};
// Zero offsets in the lone form distinguish planar from interleaved sources: a lone white pixel
// gets chroma 127 here and 128 with the offsets 16383 and 32767.
const Fwd422 kP3{l3k3, l4k4<false, 65535>, l5k5<0, 0>, m8};
const Fwd422 kC2{l1k1<true>, l4k4<true, 32768>, l4k4Lone, m8};
// The split none leaves the block part empty. Both members hold the same form anyway, so the split
// has no effect on the result.
const Fwd420 k420P3{l4k4Block, l4k4Block, none};
const Fwd420 k420General{b2k2, l6k6<2>, m4};
// Only the luma offset of the remaining blocks differs from the general plan, 0 instead of 2. It
// matters just where the weighted sum lies within 2 of the next multiple of 16384.
const Fwd420 k420Aligned{b2k2, l6k6<0>, m4};
const Fwd420 k420Bgra{l3k7, l4k4Block, m8};

// The order of the entries is part of the contract: WholeImages picks 0 and 1 for 4:2:2 and 4 and
// 3 for 4:2:0 by index, so a new case belongs at the end.
std::vector<FwdCase> fwdCases() {
  return {
      {"RGBToYUV422_C3P3R", Src::C3, false, false,
       [](Rgb444& s, Sub3* d, Plane*, ImageSize z) {
         return ovkiRGBToYUV422_8u_C3P3R(s.ptr(), s.step(), d->planes, d->steps, z);
       },
       kC3General, kC3Aligned, {}, {}, true},
      {"RGBToYUV422_P3R", Src::P3, false, false,
       [](Rgb444& s, Sub3* d, Plane*, ImageSize z) {
         return ovkiRGBToYUV422_8u_P3R(s.planes, s.step(), d->planes, d->steps, z);
       },
       kP3, kP3, {}, {}, false},
      {"RGBToYUV422_C3C2R", Src::C3, false, true,
       [](Rgb444& s, Sub3*, Plane* d, ImageSize z) { return ovkiRGBToYUV422_8u_C3C2R(s.ptr(), s.step(), d->p(), d->step, z); },
       kC2, kC2, {}, {}, false},
      {"RGBToYUV420_P3R", Src::P3, true, false,
       [](Rgb444& s, Sub3* d, Plane*, ImageSize z) {
         return ovkiRGBToYUV420_8u_P3R(s.planes, s.step(), d->planes, d->steps, z);
       },
       {}, {}, k420P3, k420P3, false},
      {"RGBToYUV420_C3P3R", Src::C3, true, false,
       [](Rgb444& s, Sub3* d, Plane*, ImageSize z) {
         return ovkiRGBToYUV420_8u_C3P3R(s.ptr(), s.step(), d->planes, d->steps, z);
       },
       {}, {}, k420General, k420Aligned, true},
      {"BGRToYUV420_AC4P3R", Src::Bgra, true, false,
       [](Rgb444& s, Sub3* d, Plane*, ImageSize z) {
         return ovkiBGRToYUV420_8u_AC4P3R(s.ptr(), s.step(), d->planes, d->steps, z);
       },
       {}, {}, k420Bgra, k420Bgra, false},
  };
}

// Expected planes of a forward conversion of img (w x h) taken row by row,
// or (oneRow) as one row of w h pixels over contiguous planes.
void expectForward(const FwdCase& c, bool aligned, const std::vector<Rgb>& img, int w, int h, std::vector<Expect>& e,
                   bool oneRow = false) {
  if (c.is420) {
    const Fwd420& f = aligned ? c.aligned420 : c.plan420;
    // Halving rounds down, so an odd last column or row is never set and stays at the value Expect
    // starts with. A width of 1 gives n = 0 and sets nothing.
    const int n = w / 2;
    std::vector<int> y0(2 * n), y1(2 * n), u(n), v(n);
    for (int j = 0; j < h / 2; ++j) {
      rows420(f, &img[std::size_t(2 * j) * w], &img[std::size_t(2 * j + 1) * w], n, y0.data(), y1.data(), u.data(),
              v.data());
      for (int i = 0; i < 2 * n; ++i) e[0].set(2 * j, i, y0[i]), e[0].set(2 * j + 1, i, y1[i]);
      for (int k = 0; k < n; ++k) e[1].set(j, k, u[k]), e[2].set(j, k, v[k]);
    }
    return;
  }
  const Fwd422& f = aligned ? c.aligned422 : c.plan422;
  // As one row the block part runs on across image rows. For 30x9 the 135 pairs split into 128 and
  // 7, whereas row by row each 15 pairs split into 8 and 7.
  const int rw = oneRow ? w * h : w, rows = oneRow ? 1 : h;
  std::vector<int> y(rw), u((rw + 1) / 2), v((rw + 1) / 2);
  for (int r = 0; r < rows; ++r) {
    row422(f, &img[std::size_t(r) * rw], rw, y.data(), u.data(), v.data());
    if (c.c2) {
      for (int k = 0; k < rw / 2; ++k) {
        // The packed order is Y0 U Y1 V, four bytes to a pair.
        e[0].set(r, 4 * k, y[2 * k]), e[0].set(r, 4 * k + 1, u[k]);
        e[0].set(r, 4 * k + 2, y[2 * k + 1]), e[0].set(r, 4 * k + 3, v[k]);
      }
      // An odd last pixel has just two bytes, Y and U. For width 3 these are bytes 4 and 5, and
      // its V has no place, which is why the model returns -1 for it.
      if (rw & 1) e[0].set(r, 2 * rw - 2, y[rw - 1]), e[0].set(r, 2 * rw - 1, u[rw / 2]);
    } else {
      for (int i = 0; i < rw; ++i) e[0].set(r, i, y[i]);
      for (int k = 0; k < (rw + 1) / 2; ++k) e[1].set(r, k, u[k]), e[2].set(r, k, v[k]);
    }
  }
}

void runForward(const FwdCase& c, int w, int h, int pad, int mis, std::uint64_t seed,
                const std::vector<Rgb>* given = nullptr, bool al16 = false) {
  // A given image replaces the random one, and the seed is then ignored.
  const std::vector<Rgb> img = given ? *given : randomImage(w, h, seed);
  Rgb444 s(c.src, w, h, pad, mis, al16);
  s.put(img, w, h);
  std::unique_ptr<Sub3> d;
  std::unique_ptr<Plane> c2;
  std::vector<Expect> e;
  bool aligned = false;
  if (c.c2) {
    c2 = std::make_unique<Plane>(2 * w, h, stepOf(2 * w + pad, al16), mis);
    e.emplace_back(*c2);
  } else {
    d = std::make_unique<Sub3>(w, h, c.is420, pad, mis, al16);
    for (auto& p : d->pl) e.emplace_back(p);
    // Which kernel ran is worked out from the real addresses and steps, not from mis and al16.
    // Or-ing the steps tests them together: 48, 16, 8 and 8 give 56, and 56 & 15 is 8, so one
    // short chroma step is enough for the general kernel.
    aligned = c.hasAligned && isAligned(s.ptr()) && isAligned(d->planes[0]) && isAligned(d->planes[1]) &&
              isAligned(d->planes[2]) && ((s.step() | d->steps[0] | d->steps[1] | d->steps[2]) & 15) == 0;
  }
  const StatusCode st = c.call(s, d.get(), c2.get(), {w, h});
  // An odd width or height in 4:2:0 returns a warning, not a refusal. The even part is still
  // converted, so the comparison below runs in that case too.
  const StatusCode want = c.is420 && ((w | h) & 1) ? StatusSizeNotSubsamplingMultiple : StatusOk;
  ASSERT_EQ(st, want) << c.name << " " << w << "x" << h;
  expectForward(c, aligned, img, w, h, e);
  for (std::size_t p = 0; p < e.size(); ++p) {
    const auto got = c.c2 ? c2->bytes() : d->pl[p].bytes();
    // Whole buffers are compared first, and the byte loop runs only on a difference, to name the
    // first wrong byte. This keeps the runs over the full colour cube fast.
    if (got == e[p].b) continue;
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_EQ(int(got[i]), int(e[p].b[i]))
          << c.name << " " << w << "x" << h << " aligned " << aligned << " plane " << p << " byte " << i;
  }
}

TEST(Yuv42xForward, MatchesModelAtEveryWidth) {
  // Widths up to 40 cover rows with no block part, with one or two groups of eight pairs, and with
  // every number of remaining pairs, each with and without a lone pixel. Heights 1 and 3 add the
  // odd row of 4:2:0.
  for (const FwdCase& c : fwdCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 2, 3, 4})
        for (int mis : {0, 1}) runForward(c, w, h, mis ? 3 : 0, mis, 1000u * w + h);
}

// Planes and steps that are multiples of 16 select the aligned kernels.
TEST(Yuv42xForward, AlignedKernels) {
  // Height 5 adds an odd last row behind two full row pairs. Cases with hasAligned false run here
  // as well and must still match their only plan.
  for (const FwdCase& c : fwdCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {2, 5}) runForward(c, w, h, 0, 0, 77u * w + h, nullptr, true);
}

// Every RGB value as a uniform pair or block, once in the block part and
// once in the remaining groups.
TEST(Yuv42xForward, WholeCubeInUniformGroups) {
  // The cube is fed in images of about 2^18 colours, which bounds the memory of one run.
  constexpr int kColors = 1 << 24, kChunk = 1 << 18;
  const std::vector<FwdCase> all = fwdCases();
  eachCase(all, [&](const FwdCase& c) {
    // 4:2:2: a 32-wide row is all block part (and vector runs), a 14-wide
    // row all remaining pairs; 4:2:0 likewise with 32 or 6 columns.
    const int widths[2] = {32, c.is420 ? 6 : 14};
    for (const int w : widths) {
      // When perRow does not divide the chunk, an image holds slightly fewer colours: 7 per row
      // gives 37449 rows and 262143 colours. The outer loop therefore advances by rows * perRow,
      // not by kChunk.
      const int perRow = w / 2, rows = kChunk / perRow;
      for (int base = 0; base < kColors; base += rows * perRow) {
        const int hh = c.is420 ? 2 * rows : rows;
        std::vector<Rgb> img(std::size_t(w) * hh);
        for (int r = 0; r < rows; ++r)
          for (int k = 0; k < perRow; ++k) {
            // The remainder wraps the last image round to the first colours, so that it is full
            // even when the cube ends inside it.
            const int col = (base + r * perRow + k) % kColors;
            const Rgb p{col >> 16, (col >> 8) & 255, col & 255};
            // In 4:2:0 the colour must fill both rows of the block; otherwise the chroma would
            // average two colours and the group would not be uniform.
            for (int dr = 0; dr < (c.is420 ? 2 : 1); ++dr) {
              Rgb* row = &img[std::size_t(c.is420 ? 2 * r + dr : r) * w];
              row[2 * k] = row[2 * k + 1] = p;
            }
          }
        runForward(c, w, hh, 0, 1, 0, &img);
        // A failed ASSERT leaves only runForward, so the loop has to check for it and stop here,
        // or it would go on through the remaining images.
        if (::testing::Test::HasFailure()) return;
      }
    }
  });
}

// ---- whole-image forms ---------------------------------------------------------

TEST(Yuv42xForward, WholeImages) {
  const FwdCase cases[] = {fwdCases()[0], fwdCases()[1]};
  for (int k = 0; k < 2; ++k) {
    const FwdCase& c = cases[k];
    // The sizes lie on both sides of the one-row rule: 16x16 and 2x128 have exactly 256 pixels,
    // 16x15 has 240, and 7x40 has 280 but an odd width.
    for (const ImageSize z : {ImageSize{16, 16}, ImageSize{16, 15}, ImageSize{24, 16}, ImageSize{7, 40}, ImageSize{2, 128},
                              ImageSize{30, 9}, ImageSize{32, 8}, ImageSize{1, 1}}) {
      const int w = z.width, h = z.height, cw = (w + 1) / 2;
      const std::vector<Rgb> img = randomImage(w, h, 5u * w + h);
      Rgb444 s(c.src, w, h, 0, 0);
      s.put(img, w, h);
      // Each plane's step equals its width, as the whole-image call takes no steps and the model
      // needs contiguous planes for its single row.
      Plane y(w, h, w, 0), u(cw, h, cw, 0), v(cw, h, cw, 0);
      std::uint8_t* planes[3] = {y.p(), u.p(), v.p()};
      const StatusCode st = k == 0 ? ovkiRGBToYUV422_8u_C3P3(s.ptr(), planes, z) : ovkiRGBToYUV422_8u_P3(s.planes, planes, z);
      ASSERT_EQ(st, StatusOk);
      std::vector<Expect> e = {Expect(y), Expect(u), Expect(v)};
      // An even width leaves no lone pixel at the end of a row, so the rows can be joined and the
      // pairs still fall on the same pixels. Smaller images are converted row by row.
      const bool one = w % 2 == 0 && w * h >= 256;
      // The implied steps are 3 * w, w and cw. All three are multiples of 16 only if w is a
      // multiple of 32, since cw is half of it.
      const bool aligned = k == 0 && !one && isAligned(s.ptr()) && isAligned(y.p()) && isAligned(u.p()) &&
                           isAligned(v.p()) && ((3 * w | w | cw) & 15) == 0;
      expectForward(c, aligned, img, w, h, e, one);
      EXPECT_EQ(y.bytes(), e[0].b) << c.name << " " << w << "x" << h;
      EXPECT_EQ(u.bytes(), e[1].b) << c.name << " " << w << "x" << h;
      EXPECT_EQ(v.bytes(), e[2].b) << c.name << " " << w << "x" << h;
    }
  }
  // The 4:2:0 whole-image forms run their region form with implied steps.
  for (const ImageSize z : {ImageSize{16, 16}, ImageSize{5, 3}, ImageSize{40, 7}}) {
    // 4:2:0 rounds the chroma size down, so a 5x3 image has 2x1 chroma and an implied chroma step
    // of 2, where 4:2:2 rounds up and would use 3.
    const int w = z.width, h = z.height, cw = w / 2, ch = h / 2;
    const std::vector<Rgb> img = randomImage(w, h, 9u * w + h);
    for (int k = 0; k < 2; ++k) {
      // Entry 4 is the interleaved source and entry 3 the planar one, matching the order of the
      // calls below.
      const FwdCase c = fwdCases()[k == 0 ? 4 : 3];
      Rgb444 s(c.src, w, h, 0, 0);
      s.put(img, w, h);
      Plane y(w, h, w, 0), u(std::max(cw, 1), std::max(ch, 1), std::max(cw, 1), 0), v(std::max(cw, 1), std::max(ch, 1), std::max(cw, 1), 0);
      std::uint8_t* planes[3] = {y.p(), u.p(), v.p()};
      const StatusCode st =
          k == 0 ? ovkiRGBToYUV420_8u_C3P3(s.ptr(), planes, z) : ovkiRGBToYUV420_8u_P3(s.planes, planes, z);
      // For 5x3 and 40x7 the call warns and the last row, or the last row and column, stays unset
      // in the expected planes.
      ASSERT_EQ(st, (w | h) & 1 ? StatusSizeNotSubsamplingMultiple : StatusOk);
      std::vector<Expect> e = {Expect(y), Expect(u), Expect(v)};
      const bool aligned = k == 0 && isAligned(s.ptr()) && isAligned(y.p()) && isAligned(u.p()) && isAligned(v.p()) &&
                           ((3 * w | w | cw) & 15) == 0;
      expectForward(c, aligned, img, w, h, e);
      EXPECT_EQ(y.bytes(), e[0].b) << c.name << " " << w << "x" << h;
      EXPECT_EQ(u.bytes(), e[1].b) << c.name;
      EXPECT_EQ(v.bytes(), e[2].b) << c.name;
    }
  }
}

// ---- stated values ----------------------------------------------------------------

TEST(Yuv42xForward, StatedValues) {
  // 16 white pixels: Y 254 in the general kernel, 255 in the aligned one.
  for (const int mis : {0, 1}) {
    Rgb444 s(Src::C3, 16, 1, 0, mis);
    s.put(std::vector<Rgb>(16, Rgb{255, 255, 255}), 16, 1);
    Sub3 d(16, 1, false, 0, mis);
    ASSERT_EQ(ovkiRGBToYUV422_8u_C3P3R(s.ptr(), 48, d.planes, d.steps, {16, 1}), StatusOk);
    // The test asks which kernel applies instead of assuming it, because an offset of 0 alone does
    // not prove that the steps qualify.
    const bool al = isAligned(s.ptr()) && isAligned(d.planes[0]) && isAligned(d.planes[1]) && isAligned(d.planes[2]) &&
                    ((d.steps[0] | d.steps[1] | d.steps[2]) & 15) == 0;
    // The general kernel gets 451 + 58 = 509 half units, truncated to 254. The aligned one gets
    // 16320 / 64 = 255.
    EXPECT_EQ(d.planes[0][0], al ? 255 : 254);
    EXPECT_EQ(d.planes[1][0], 128);
    EXPECT_EQ(d.planes[2][0], 128);
  }
  {
    // Aligned: 16-byte steps everywhere.
    Plane src(48, 1, 48, 0), y(16, 1, 16, 0), u(16, 1, 16, 0), v(16, 1, 16, 0);
    std::memset(src.p(), 255, 48);
    std::uint8_t* planes[3] = {y.p(), u.p(), v.p()};
    // Only 8 chroma samples are written, but the chroma planes are 16 wide so that their steps are
    // multiples of 16 as well.
    const int steps[3] = {16, 16, 16};
    ASSERT_EQ(ovkiRGBToYUV422_8u_C3P3R(src.p(), 48, planes, steps, {16, 1}), StatusOk);
    EXPECT_EQ(y.p()[0], 255);
    EXPECT_EQ(u.p()[0], 128);
  }
  // Black through the packed kernel: 127 in the block part, 128 after.
  for (const int w : {16, 2}) {
    std::vector<std::uint8_t> src(3 * w, 0), dst(2 * w);
    ASSERT_EQ(ovkiRGBToYUV422_8u_C3C2R(src.data(), 3 * w, dst.data(), 2 * w, {w, 1}), StatusOk);
    EXPECT_EQ(dst[0], 0);
    // 16 pixels are 8 pairs, all block part, where rounding makes the luma sum of black 1 and the
    // chroma floors to 127. With 2 pixels the single pair takes the rest form, whose difference
    // rounds to 0 and gives 128.
    EXPECT_EQ(dst[1], w == 16 ? 127 : 128);
    EXPECT_EQ(dst[3], w == 16 ? 127 : 128);
  }
  // A single white pixel: U = V = 127 from planes, 128 from interleaved.
  {
    const std::uint8_t r = 255, g = 255, b = 255;
    const std::uint8_t* src[3] = {&r, &g, &b};
    std::uint8_t y = 0, u = 0, v = 0;
    std::uint8_t* dst[3] = {&y, &u, &v};
    const int steps[3] = {1, 1, 1};
    ASSERT_EQ(ovkiRGBToYUV422_8u_P3R(src, 1, dst, steps, {1, 1}), StatusOk);
    EXPECT_EQ(y, 255);
    // The luma weights add up to 32769, so white lies 255 / 32768 above its own blue and red.
    // Without an offset the difference floors to -1, and the chroma to 127.
    EXPECT_EQ(u, 127);
    EXPECT_EQ(v, 127);
    const std::uint8_t px[3] = {255, 255, 255};
    ASSERT_EQ(ovkiRGBToYUV422_8u_C3P3R(px, 3, dst, steps, {1, 1}), StatusOk);
    // The same pixel from interleaved bytes has 16383 or 32767 added before the floor, which
    // brings the difference to 0 and the chroma to 128.
    EXPECT_EQ(u, 128);
    EXPECT_EQ(v, 128);
  }
}

// ---- argument errors ------------------------------------------------------------

TEST(Yuv42x, ErrorsWriteNothing) {
  std::uint8_t buf[64] = {};
  const std::uint8_t* src3[3] = {buf, buf, buf};
  const std::uint8_t* srcNull[3] = {buf, nullptr, buf};
  Guarded<std::uint8_t> y(64), u(64), v(64);
  y.fill(1), u.fill(1), v.fill(1);
  // The snapshots must be taken before the table below is built, because its initialisers already
  // make the calls.
  y.snapshot(), u.snapshot(), v.snapshot();
  std::uint8_t* dst3[3] = {y.data(), u.data(), v.data()};
  // Only the middle plane is null, so the exports have to look at each entry of the array and not
  // just at the array pointer or the first plane.
  std::uint8_t* dstNull[3] = {y.data(), nullptr, v.data()};
  const int steps[3] = {8, 8, 8};
  const ImageSize ok{4, 2}, bad{0, 2};
  struct E {
    StatusCode got, want;
  };
  // The calls run in the order of the entries while the array is initialised. Where a null plane
  // and a bad size meet, StatusBadSize is expected, which fixes the order of the two checks.
  const E cases[] = {
      {ovkiRGBToYUV422_8u_C3P3R(nullptr, 12, dst3, steps, ok), StatusNullPointer},
      {ovkiRGBToYUV422_8u_C3P3R(buf, 12, nullptr, steps, ok), StatusNullPointer},
      {ovkiRGBToYUV422_8u_C3P3R(buf, 12, dst3, steps, bad), StatusBadSize},
      {ovkiRGBToYUV422_8u_C3P3R(buf, 12, dstNull, steps, ok), StatusNullPointer},
      // The size is tested before the planes.
      {ovkiRGBToYUV422_8u_C3P3R(buf, 12, dstNull, steps, bad), StatusBadSize},
      {ovkiRGBToYUV422_8u_C3P3(buf, dstNull, ok), StatusNullPointer},
      {ovkiRGBToYUV422_8u_C3P3(buf, dst3, {4, -1}), StatusBadSize},
      {ovkiRGBToYUV422_8u_P3R(srcNull, 4, dst3, steps, ok), StatusNullPointer},
      {ovkiRGBToYUV422_8u_P3R(srcNull, 4, dst3, steps, bad), StatusBadSize},
      {ovkiRGBToYUV422_8u_P3(src3, dstNull, ok), StatusNullPointer},
      {ovkiRGBToYUV422_8u_C3C2R(buf, 12, nullptr, 8, ok), StatusNullPointer},
      {ovkiRGBToYUV422_8u_C3C2R(buf, 12, y.data(), 8, {4, 0}), StatusBadSize},
      {ovkiRGBToYUV420_8u_P3R(nullptr, 4, dst3, steps, ok), StatusNullPointer},
      {ovkiRGBToYUV420_8u_P3R(src3, 4, dstNull, steps, ok), StatusNullPointer},
      {ovkiRGBToYUV420_8u_P3(src3, dst3, bad), StatusBadSize},
      {ovkiRGBToYUV420_8u_C3P3R(buf, 12, dstNull, steps, bad), StatusBadSize},
      {ovkiRGBToYUV420_8u_C3P3(nullptr, dst3, ok), StatusNullPointer},
      {ovkiBGRToYUV420_8u_AC4P3R(buf, 16, dstNull, steps, ok), StatusNullPointer},
      {ovkiBGRToYUV420_8u_AC4P3R(buf, 16, dst3, steps, {-1, 2}), StatusBadSize},
      {ovkiYUV422ToRGB_8u_P3R(srcNull, steps, dst3, 8, ok), StatusNullPointer},
      {ovkiYUV422ToRGB_8u_P3R(src3, steps, dstNull, 8, ok), StatusNullPointer},
      {ovkiYUV422ToRGB_8u_P3R(srcNull, steps, dst3, 8, bad), StatusBadSize},
      {ovkiYUV422ToRGB_8u_P3(src3, nullptr, ok), StatusNullPointer},
      {ovkiYUV422ToRGB_8u_P3C3R(src3, steps, nullptr, 12, ok), StatusNullPointer},
      {ovkiYUV422ToRGB_8u_P3C3(srcNull, y.data(), bad), StatusBadSize},
      {ovkiYUV422ToRGB_8u_P3AC4R(srcNull, steps, y.data(), 16, ok), StatusNullPointer},
      {ovkiYUV422ToRGB_8u_C2C3R(nullptr, 8, y.data(), 12, ok), StatusNullPointer},
      {ovkiYUV422ToRGB_8u_C2C3R(buf, 8, y.data(), 12, bad), StatusBadSize},
      {ovkiYUV420ToRGB_8u_P3R(src3, steps, dstNull, 8, ok), StatusNullPointer},
      {ovkiYUV420ToRGB_8u_P3(nullptr, dst3, ok), StatusNullPointer},
      {ovkiYUV420ToRGB_8u_P3C3R(srcNull, steps, y.data(), 12, bad), StatusBadSize},
      {ovkiYUV420ToRGB_8u_P3C3(srcNull, y.data(), ok), StatusNullPointer},
      {ovkiYUV420ToRGB_8u_P3AC4R(src3, steps, nullptr, 16, ok), StatusNullPointer},
      // The BGR form refuses a single column or row.
      {ovkiYUV420ToBGR_8u_P3C3R(src3, steps, y.data(), 12, {1, 4}), StatusBadSize},
      {ovkiYUV420ToBGR_8u_P3C3R(src3, steps, y.data(), 12, {4, 1}), StatusBadSize},
      {ovkiYUV420ToBGR_8u_P3C3R(srcNull, steps, y.data(), 12, ok), StatusNullPointer},
  };
  for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << i;
  // Each refused call must leave its destinations alone, so a single comparison after all of them
  // is enough.
  EXPECT_TRUE(y.unchanged());
  EXPECT_TRUE(u.unchanged());
  EXPECT_TRUE(v.unchanged());
}

// ---- YUV to RGB -------------------------------------------------------------------

enum class Dst { P3, C3, AC4, Bgr };

// One inverse export with its forms. The shared call signature carries planar and packed pointers
// for source and destination, and each entry uses those of its own layout.
struct InvCase {
  const char* name;
  bool is420, c2;
  Dst dst;
  Inv plan;
  StatusCode (*call)(const std::uint8_t* const*, const int*, const std::uint8_t*, int, std::uint8_t* const*, std::uint8_t*,
                     int, ImageSize);
};

// The macros wrap an export in a lambda without captures, which converts to the plain function
// pointer in InvCase. INV_P3 forwards the array of destination planes, INV_PK the single packed
// pointer.
#define INV_P3(f) [](const std::uint8_t* const* s, const int* ss, const std::uint8_t*, int, std::uint8_t* const* d, std::uint8_t*, int ds, ImageSize z) { return f(s, ss, d, ds, z); }
#define INV_PK(f) [](const std::uint8_t* const* s, const int* ss, const std::uint8_t*, int, std::uint8_t* const*, std::uint8_t* d, int ds, ImageSize z) { return f(s, ss, d, ds, z); }

// The forms differ in rounding and in single coefficients, so entries cannot be merged: the 4:2:0
// BGR form has 9339, 3228, 4760 and 16646 where the RGB form has each one lower. A split of every
// gives all pairs the block form.
std::vector<InvCase> invCases() {
  return {
      {"YUV422ToRGB_P3R", false, false, Dst::P3, {m1<9338, 3227, 4759, 16645>, m3<0>, m4, m8}, INV_P3(ovkiYUV422ToRGB_8u_P3R)},
      {"YUV422ToRGB_P3C3R", false, false, Dst::C3, {m1<9338, 3227, 4759, 16645>, m3<0>, m3<0>, m8}, INV_PK(ovkiYUV422ToRGB_8u_P3C3R)},
      {"YUV422ToRGB_P3AC4R", false, false, Dst::AC4, {m2, m3<0>, m3<0>, m2}, INV_PK(ovkiYUV422ToRGB_8u_P3AC4R)},
      {"YUV422ToRGB_C2C3R", false, true, Dst::C3, {m1<9338, 3227, 4759, 16645>, m3<32768>, m3<32768>, m8},
       [](const std::uint8_t* const*, const int*, const std::uint8_t* s, int ss, std::uint8_t* const*, std::uint8_t* d, int ds,
          ImageSize z) { return ovkiYUV422ToRGB_8u_C2C3R(s, ss, d, ds, z); }},
      {"YUV420ToRGB_P3R", true, false, Dst::P3, {m3<0>, m3<0>, m3<0>, every}, INV_P3(ovkiYUV420ToRGB_8u_P3R)},
      {"YUV420ToRGB_P3C3R", true, false, Dst::C3, {m1<9338, 3227, 4759, 16645>, m1<9338, 3227, 4759, 16645>, nullptr, every},
       INV_PK(ovkiYUV420ToRGB_8u_P3C3R)},
      {"YUV420ToRGB_P3AC4R", true, false, Dst::AC4, {m2, m3<32768>, nullptr, m2}, INV_PK(ovkiYUV420ToRGB_8u_P3AC4R)},
      {"YUV420ToBGR_P3C3R", true, false, Dst::Bgr, {m1<9339, 3228, 4760, 16646>, m1<9339, 3228, 4760, 16646>, nullptr, every},
       INV_PK(ovkiYUV420ToBGR_8u_P3C3R)},
  };
}

struct YuvImage {
  std::vector<std::uint8_t> y, u, v;  // y w x h, u, v cw x ch (packed: per pixel pair)
};

void runInverse(const InvCase& c, int w, int h, int pad, int mis, std::uint64_t seed, const YuvImage* given = nullptr) {
  // The source chroma is sized upward even for 4:2:0, so that an odd image has chroma for its last
  // column and row, although the model does not use it there.
  const int cw = (w + 1) / 2, ch = c.is420 ? (h + 1) / 2 : h;
  YuvImage img;
  if (given) {
    img = *given;
  } else {
    // Consecutive seeds give the three planes different samples, so swapped planes would show up.
    img.y = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 0, 255, seed);
    img.u = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, seed + 1);
    img.v = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, seed + 2);
  }
  // Sources.
  Sub3 s(w, h, c.is420, pad, mis);
  Plane packed(2 * w, h, 2 * w + pad, mis);
  for (int r = 0; r < h; ++r) {
    for (int i = 0; i < w; ++i) s.pl[0].row(r)[i] = img.y[std::size_t(r) * w + i];
    // In 4:2:0 the chroma planes have fewer rows than the luma plane, hence the test of r against
    // ch.
    for (int k = 0; k < cw && r < ch; ++k)
      s.pl[1].row(r)[k] = img.u[std::size_t(r) * cw + k], s.pl[2].row(r)[k] = img.v[std::size_t(r) * cw + k];
    if (c.c2) {
      std::uint8_t* q = packed.row(r);
      for (int i = 0; i < w; ++i) q[2 * i] = img.y[std::size_t(r) * w + i];
      for (int k = 0; k < cw; ++k) {
        q[4 * k + 1] = img.u[std::size_t(r) * cw + k];
        // A packed row has 2 * w bytes. For width 3 the second pair has its U at byte 5, but its V
        // would be byte 7, past the end, and is left out.
        if (4 * k + 3 < 2 * w) q[4 * k + 3] = img.v[std::size_t(r) * cw + k];
      }
    }
  }
  const std::uint8_t* sp[3] = {s.planes[0], s.planes[1], s.planes[2]};
  // Destinations.
  const int bpp = c.dst == Dst::AC4 ? 4 : 3;
  std::vector<Plane> dp;
  if (c.dst == Dst::P3)
    for (int k = 0; k < 3; ++k) dp.emplace_back(w, h, w + pad, mis);
  else
    dp.emplace_back(bpp * w, h, bpp * w + pad, mis);
  // The pointers are taken once dp is complete, because a growing vector may move its elements.
  // For packed output all three entries point to the one plane, so that none is null.
  std::uint8_t* dpl[3] = {dp[0].p(), dp[c.dst == Dst::P3 ? 1 : 0].p(), dp[c.dst == Dst::P3 ? 2 : 0].p()};
  const StatusCode st = c.call(sp, s.steps, packed.p(), packed.step, dpl, dp[0].p(), dp[0].step, {w, h});
  const bool bgrSmall = c.dst == Dst::Bgr && (w < 2 || h < 2);
  // The BGR form refuses a single column or row, and this comes before the warning: 1x4 is odd as
  // well but gives StatusBadSize.
  const StatusCode want = bgrSmall ? StatusBadSize
                          : c.is420 && ((w | h) & 1) ? StatusSizeNotSubsamplingMultiple
                                                     : StatusOk;
  ASSERT_EQ(st, want) << c.name << " " << w << "x" << h;
  std::vector<Expect> e;
  for (auto& p : dp) e.emplace_back(p);
  // For 4:2:0 only the even part is expected to be written. The bytes beyond it are compared with
  // the untouched value.
  const int rows = c.is420 ? h & ~1 : h, cols = c.is420 ? w & ~1 : w;
  for (int r = 0; r < rows && !bgrSmall; ++r)
    for (int i = 0; i < cols; ++i) {
      const int cr = c.is420 ? r / 2 : r, k = i / 2;
      int U = img.u[std::size_t(cr) * cw + k], V = img.v[std::size_t(cr) * cw + k];
      // The form is chosen by the number of converted columns, not by w. In 4:2:0 this is even, so
      // the null lone form is never called.
      InvF f = invForm(c.plan, i, cols);
      // Width 1 is special twice over: the only chroma byte serves as U and V, and the form
      // truncates instead of rounding as the plan's lone form does.
      if (c.c2 && w == 1) f = m3<0>, V = U;  // the single column: its U for both
      else if (c.c2 && (w & 1) && i == w - 1) V = img.v[std::size_t(cr) * cw + k - 1];
      const ref::Px px = f(img.y[std::size_t(r) * w + i], U, V);
      if (c.dst == Dst::P3) {
        for (int ch3 = 0; ch3 < 3; ++ch3) e[ch3].set(r, i, px[ch3]);
      } else {
        const bool swap = c.dst == Dst::Bgr;
        // Only the order of the samples changes for BGR; G stays in the middle.
        e[0].set(r, bpp * i, px[swap ? 2 : 0]), e[0].set(r, bpp * i + 1, px[1]), e[0].set(r, bpp * i + 2, px[swap ? 0 : 2]);
        // The fourth byte is expected to be written as 0, not left as it was.
        if (bpp == 4) e[0].set(r, 4 * i + 3, 0);
      }
    }
  for (std::size_t p = 0; p < e.size(); ++p) {
    const auto got = dp[p].bytes();
    if (got == e[p].b) continue;
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_EQ(int(got[i]), int(e[p].b[i])) << c.name << " " << w << "x" << h << " plane " << p << " byte " << i;
  }
}

TEST(Yuv42xInverse, MatchesModelAtEveryWidth) {
  // A padding of 5 together with the offset of 1 makes the steps and addresses irregular, and the
  // padding bytes are compared along with the pixels.
  for (const InvCase& c : invCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 2, 3, 4})
        for (int mis : {0, 1}) runInverse(c, w, h, mis ? 5 : 0, mis, 3000u * w + h);
}

// Every (Y, U, V) in uniform pairs, in the block part and after it.
TEST(Yuv42xInverse, WholeCubeInUniformPairs) {
  constexpr int kAll = 1 << 24, kChunk = 1 << 18;
  const std::vector<InvCase> all = invCases();
  eachCase(all, [&](const InvCase& c) {
    // With an m8 split, 32 columns are 16 pairs in the block part and 14 columns are 7 pairs
    // behind it.
    for (const int w : {32, 14}) {
      const int perRow = w / 2, rows = kChunk / perRow, hh = c.is420 ? 2 * rows : rows;
      for (int base = 0; base < kAll; base += rows * perRow) {
        YuvImage img;
        img.y.resize(std::size_t(w) * hh);
        // The width is even, so perRow equals the cw that runInverse computes, and its chroma
        // indexing fits these planes.
        img.u.resize(std::size_t(perRow) * rows);
        img.v.resize(img.u.size());
        for (int r = 0; r < rows; ++r)
          for (int k = 0; k < perRow; ++k) {
            // One number carries the sample triple, with Y in bits 16 to 23, U in bits 8 to 15 and
            // V in the low byte. The remainder fills up the last image from the start of the
            // range.
            const int x = (base + r * perRow + k) % kAll;
            img.u[std::size_t(r) * perRow + k] = std::uint8_t(x >> 8);
            img.v[std::size_t(r) * perRow + k] = std::uint8_t(x);
            for (int dr = 0; dr < (c.is420 ? 2 : 1); ++dr) {
              std::uint8_t* row = &img.y[std::size_t(c.is420 ? 2 * r + dr : r) * w];
              row[2 * k] = row[2 * k + 1] = std::uint8_t(x >> 16);
            }
          }
        runInverse(c, w, hh, 0, 1, 0, &img);
        if (::testing::Test::HasFailure()) return;
      }
    }
  });
}

TEST(Yuv42xInverse, StatedValues) {
  // (100, 255, 0): G 123 in the block part (16 wide), 124 after it (2 wide).
  for (const int w : {16, 2}) {
    std::vector<std::uint8_t> y(w, 100), u(w / 2, 255), v(w / 2, 0), r(w), g(w), b(w);
    const std::uint8_t* src[3] = {y.data(), u.data(), v.data()};
    std::uint8_t* dst[3] = {r.data(), g.data(), b.data()};
    const int steps[3] = {w, w / 2, w / 2};
    ASSERT_EQ(ovkiYUV422ToRGB_8u_P3R(src, steps, dst, w, {w, 1}), StatusOk);
    for (int i = 0; i < w; ++i) {
      EXPECT_EQ(r[i], 0);
      // In half units the block form gets 200 + 148 - 101 = 247, halved to 123. The rest form
      // floors just once, at 124.33.
      EXPECT_EQ(g[i], w == 16 ? 123 : 124);
      EXPECT_EQ(b[i], 255);
    }
  }
  // The packed source of width 3: the third pixel takes byte 5 as U, byte 3
  // (the V of the first pair) as V; width 1: byte 1 for both.
  {
    const std::uint8_t src[6] = {100, 128, 100, 255, 100, 0};
    std::uint8_t dst[9];
    ASSERT_EQ(ovkiYUV422ToRGB_8u_C2C3R(src, 6, dst, 9, {3, 1}), StatusOk);
    // With U = 0 and V = 255 the rounding form gives (245, 77, 0). R shows the rounding, since its
    // value of 244.78 would truncate to 244.
    const ref::Px want = m3<32768>(100, 0, 255);
    EXPECT_EQ(dst[6], want[0]);
    EXPECT_EQ(dst[7], want[1]);
    EXPECT_EQ(dst[8], want[2]);
    const std::uint8_t one[2] = {100, 0};
    ASSERT_EQ(ovkiYUV422ToRGB_8u_C2C3R(one, 2, dst, 3, {1, 1}), StatusOk);
    // Both chroma samples are 0, which gives (0, 224, 0). G is 224.8 before the floor, so a
    // rounding form would return 225 instead.
    const ref::Px w1 = m3<0>(100, 0, 0);
    EXPECT_EQ(dst[0], w1[0]);
    EXPECT_EQ(dst[1], w1[1]);
    EXPECT_EQ(dst[2], w1[2]);
  }
}

// ---- whole-image inverse forms -----------------------------------------------------

TEST(Yuv42xInverse, WholeImages) {
  for (const ImageSize z : {ImageSize{16, 16}, ImageSize{16, 15}, ImageSize{24, 16}, ImageSize{7, 40}, ImageSize{30, 9}}) {
    const int w = z.width, h = z.height, cw = (w + 1) / 2;
    const auto y = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 0, 255, 11);
    const auto u = ovktest::uniform<std::uint8_t>(std::size_t(cw) * h, 0, 255, 12);
    const auto v = ovktest::uniform<std::uint8_t>(std::size_t(cw) * h, 0, 255, 13);
    const std::uint8_t* src[3] = {y.data(), u.data(), v.data()};
    // The destinations start one byte off while their steps equal the row width, so the images
    // stay contiguous.
    Plane r(w, h, w, 1), g(w, h, w, 1), b(w, h, w, 1), c3(3 * w, h, 3 * w, 1);
    std::uint8_t* dst[3] = {r.p(), g.p(), b.p()};
    ASSERT_EQ(ovkiYUV422ToRGB_8u_P3(src, dst, z), StatusOk);
    ASSERT_EQ(ovkiYUV422ToRGB_8u_P3C3(src, c3.p(), z), StatusOk);
    // The inverse follows the same joining rule as the forward whole-image forms: an even width
    // and at least 256 pixels.
    const bool one = w % 2 == 0 && w * h >= 256;
    const Inv p3{m1<9338, 3227, 4759, 16645>, m3<0>, m4, m8}, pc3{m1<9338, 3227, 4759, 16645>, m3<0>, m3<0>, m8};
    for (int row = 0; row < h; ++row)
      for (int i = 0; i < w; ++i) {
        const int idx = row * w + i;
        const int U = u[std::size_t(row) * cw + i / 2], V = v[std::size_t(row) * cw + i / 2];
        // When the rows are joined, the form depends on the position in the whole image. For 30x9,
        // pixels 0 to 255 are block part and the last 14 take the rest form.
        const InvF f3 = one ? invForm(p3, idx, w * h) : invForm(p3, i, w);
        const InvF fc = one ? invForm(pc3, idx, w * h) : invForm(pc3, i, w);
        const ref::Px a = f3(y[idx], U, V), c = fc(y[idx], U, V);
        ASSERT_EQ(r.p()[idx], a[0]) << w << "x" << h << " " << idx;
        ASSERT_EQ(g.p()[idx], a[1]) << w << "x" << h << " " << idx;
        ASSERT_EQ(b.p()[idx], a[2]) << w << "x" << h << " " << idx;
        for (int k = 0; k < 3; ++k) ASSERT_EQ(c3.p()[3 * idx + k], c[k]) << w << "x" << h << " " << idx;
      }
  }
  // 4:2:0 whole images: the region form with implied steps.
  for (const ImageSize z : {ImageSize{16, 16}, ImageSize{5, 3}}) {
    const int w = z.width, h = z.height, cw = w / 2, ch = h / 2;
    const auto y = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 0, 255, 21);
    const auto u = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, 22);
    const auto v = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, 23);
    const std::uint8_t* src[3] = {y.data(), u.data(), v.data()};
    // The value 35 marks bytes that no call has written.
    std::vector<std::uint8_t> r(w * h, 35), g(w * h, 35), b(w * h, 35), c3(3 * w * h, 35);
    std::uint8_t* dst[3] = {r.data(), g.data(), b.data()};
    const StatusCode want = (w | h) & 1 ? StatusSizeNotSubsamplingMultiple : StatusOk;
    ASSERT_EQ(ovkiYUV420ToRGB_8u_P3(src, dst, z), want);
    ASSERT_EQ(ovkiYUV420ToRGB_8u_P3C3(src, c3.data(), z), want);
    for (int row = 0; row < h; ++row)
      for (int i = 0; i < w; ++i) {
        const int idx = row * w + i;
        // In the 5x3 image column 4 and row 2 lie outside the 2x2 blocks and must keep the mark,
        // even though the call has converted the rest.
        if (row >= (h & ~1) || i >= (w & ~1)) {
          EXPECT_EQ(r[idx], 35);
          EXPECT_EQ(c3[3 * idx], 35);
          continue;
        }
        const int U = u[std::size_t(row / 2) * cw + i / 2], V = v[std::size_t(row / 2) * cw + i / 2];
        // The planar and the packed export use different forms, so the same samples may differ by
        // one level between the two outputs.
        const ref::Px a = m3<0>(y[idx], U, V), c = m1<9338, 3227, 4759, 16645>(y[idx], U, V);
        ASSERT_EQ(r[idx], a[0]);
        ASSERT_EQ(b[idx], a[2]);
        for (int k = 0; k < 3; ++k) ASSERT_EQ(c3[3 * idx + k], c[k]);
      }
  }
}

}  // namespace

// ---- independent reference ----------------------------------------------------

namespace {

// OpenCV's floating-point BT.601 YUV on samples scaled to 0..1: chroma of a
// pair or block is the average of its pixels' chroma (the model is linear),
// V clamped like ours; every export, both directions.
TEST(Yuv42x, AgreesWithOpenCv) {
  constexpr int w = 64, h = 16;
  const std::vector<Rgb> img = randomImage(w, h, 8);
  cv::Mat rgb(h, w, CV_32FC3), yuv;
  for (int r = 0; r < h; ++r)
    for (int i = 0; i < w; ++i) {
      const Rgb p = img[std::size_t(r) * w + i];
      rgb.at<cv::Vec3f>(r, i) = cv::Vec3f(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f);
    }
  cv::cvtColor(rgb, yuv, cv::COLOR_RGB2YUV);
  // For float images OpenCV centres chroma on 0.5, which is 127.5 after scaling, while the library
  // centres it on 128. Half a level of the tolerance goes to this.
  auto at = [&](int r, int i, int c) { return 255.0 * yuv.at<cv::Vec3f>(r, i)[c]; };
  // V can leave the byte range: for pure red it is about 128 + 157 = 285, which the library
  // saturates to 255.
  auto clip = [](double x) { return std::min(255.0, std::max(0.0, x)); };
  double maxFwd = 0;
  for (const FwdCase& c : fwdCases()) {
    Rgb444 s(c.src, w, h, 0, 1);
    s.put(img, w, h);
    Sub3 d(w, h, c.is420, 0, 1);
    Plane c2(2 * w, h, 2 * w, 1);
    // Here both destinations exist for each case, so the unused one is simply ignored.
    ASSERT_EQ(c.call(s, &d, &c2, {w, h}), StatusOk) << c.name;
    for (int r = 0; r < h; ++r)
      for (int i = 0; i < w; ++i) {
        const int y = c.c2 ? c2.row(r)[2 * i] : d.pl[0].row(r)[i];
        maxFwd = std::max(maxFwd, std::fabs(y - at(r, i, 0)));
      }
    const int rows = c.is420 ? h / 2 : h;
    for (int j = 0; j < rows; ++j)
      for (int k = 0; k < w / 2; ++k) {
        double u = 0, v = 0;
        const int n = c.is420 ? 4 : 2;
        for (int q = 0; q < n; ++q) {
          // q walks the group in reading order. In 4:2:0 it covers two rows of two pixels, in
          // 4:2:2 only the two pixels of row j.
          const int r = c.is420 ? 2 * j + q / 2 : j, i = 2 * k + q % 2;
          u += at(r, i, 1) / n, v += at(r, i, 2) / n;
        }
        const int ou = c.c2 ? c2.row(j)[4 * k + 1] : d.pl[1].row(j)[k];
        const int ov = c.c2 ? c2.row(j)[4 * k + 3] : d.pl[2].row(j)[k];
        // The clamp is applied to the averaged chroma and not to each pixel, because the library
        // too saturates only after summing the group.
        maxFwd = std::max({maxFwd, std::fabs(ou - clip(u)), std::fabs(ov - clip(v))});
      }
  }
  // Inverse: per-pixel YUV with the chroma of the pair or block.
  double maxInv = 0;
  for (const InvCase& c : invCases()) {
    const int cw = w / 2, ch = c.is420 ? h / 2 : h;
    YuvImage img2;
    img2.y = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 0, 255, 21);
    img2.u = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, 22);
    img2.v = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, 23);
    cv::Mat yuvIn(h, w, CV_32FC3), out;
    for (int r = 0; r < h; ++r)
      for (int i = 0; i < w; ++i) {
        const int cr = c.is420 ? r / 2 : r;
        // Each pixel gets the chroma of its pair or block unchanged, as the library's inverse
        // repeats chroma and does not interpolate it.
        yuvIn.at<cv::Vec3f>(r, i) = cv::Vec3f(img2.y[std::size_t(r) * w + i] / 255.0f, img2.u[std::size_t(cr) * cw + i / 2] / 255.0f,
                                              img2.v[std::size_t(cr) * cw + i / 2] / 255.0f);
      }
    cv::cvtColor(yuvIn, out, cv::COLOR_YUV2RGB);
    Sub3 s(w, h, c.is420, 0, 1);
    Plane packed(2 * w, h, 2 * w, 1);
    for (int r = 0; r < h; ++r) {
      for (int i = 0; i < w; ++i) s.pl[0].row(r)[i] = img2.y[std::size_t(r) * w + i], packed.row(r)[2 * i] = img2.y[std::size_t(r) * w + i];
      if (r < ch)
        for (int k = 0; k < cw; ++k) s.pl[1].row(r)[k] = img2.u[std::size_t(r) * cw + k], s.pl[2].row(r)[k] = img2.v[std::size_t(r) * cw + k];
      // The chroma row is halved for 4:2:0 here too, which keeps the filling of the packed plane
      // inside img2.u and img2.v.
      const std::size_t cr = std::size_t(c.is420 ? r / 2 : r) * cw;
      for (int k = 0; k < cw; ++k) packed.row(r)[4 * k + 1] = img2.u[cr + k], packed.row(r)[4 * k + 3] = img2.v[cr + k];
    }
    const int bpp = c.dst == Dst::AC4 ? 4 : 3;
    std::vector<Plane> dp;
    if (c.dst == Dst::P3)
      for (int k = 0; k < 3; ++k) dp.emplace_back(w, h, w, 1);
    else
      dp.emplace_back(bpp * w, h, bpp * w, 1);
    std::uint8_t* dpl[3] = {dp[0].p(), dp[c.dst == Dst::P3 ? 1 : 0].p(), dp[c.dst == Dst::P3 ? 2 : 0].p()};
    const std::uint8_t* sp[3] = {s.planes[0], s.planes[1], s.planes[2]};
    ASSERT_EQ(c.call(sp, s.steps, packed.p(), packed.step, dpl, dp[0].p(), dp[0].step, {w, h}), StatusOk) << c.name;
    for (int r = 0; r < h; ++r)
      for (int i = 0; i < w; ++i)
        for (int k = 0; k < 3; ++k) {
          const double want = clip(255.0 * out.at<cv::Vec3f>(r, i)[k]);
          // k counts R, G, B as OpenCV returns them, so for BGR output the byte position is
          // mirrored.
          const int ch3 = c.dst == Dst::Bgr ? 2 - k : k;
          const int got = c.dst == Dst::P3 ? dp[k].row(r)[i] : dp[0].row(r)[bpp * i + ch3];
          maxInv = std::max(maxInv, std::fabs(got - want));
        }
  }
  std::printf("OpenCV BT.601 YUV: forward max %.3f, inverse max %.3f\n", maxFwd, maxInv);
  // Truncation accounts for up to one level, and the coarser integer steps and the different
  // chroma centre for part of the second.
  EXPECT_LE(maxFwd, 2.0);
  // OpenCV weights G by 0.395 u where the model has 0.394; with the
  // truncating forms the gap reaches just over 2.
  EXPECT_LE(maxInv, 2.1);
}

}  // namespace
