// 8-bit RGB and BGR <-> BT.601 studio-range YCbCr 4:2:2 (packed pairs in
// three byte orders, or planes): every export bit-exact against the plain
// reference of its forms and row partition (block region, remaining pairs,
// half pair), widths 1 to 40 in guarded planes at odd addresses, the whole
// cube in uniform pairs, stated values, the smallest widths, errors, and
// libyuv's packed 4:2:2 conversions within the stated maxima.
#include <gtest/gtest.h>
#include <libyuv.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <functional>
#include <vector>

#include "ovkcc.h"
#include "sub_harness.h"

namespace {
using namespace subtest;

// Byte positions of the four samples inside a packed pair of pixels. The model and the source
// builder add them to 4 * k, so one code path serves the three orders.
struct Order {
  int y0, cb, y1, cr;
};
// kYCrCb{0, 3, 2, 1} reads as Y0 at 0, Cb at 3, Y1 at 2, Cr at 1. The first luma sits at 0 or 1 in
// all three, which lets y0 ^ 1 name the chroma byte beside it.
constexpr Order kYCbCr{0, 1, 2, 3}, kYCrCb{0, 3, 2, 1}, kCbYCr{1, 0, 3, 2};

// ---- reference forms ---------------------------------------------------------
long long chromaSum(long long r, long long g, long long b, bool cr) {
  // Both sets of weights add up to 0, so gray gives 0 and the offset that the callers add stands
  // alone.
  return cr ? 28770 * r - 24117 * g - 4653 * b : -9699 * r - 19071 * g + 28770 * b;
}
// Adds the two pixels first, then scales the chroma products one by one. 1024 * 128 is 2^17: 65536
// for the 16.16 weights, times 2 for the two pixels.
PairOut fc2Pair(Rgb a, Rgb b) {
  const long long r = a.r + b.r, g = a.g + b.g, bb = a.b + b.b;
  auto c = [&](bool cr) {
    // 16448 / 128 is 128.5, the chroma offset plus a rounding half.
    return int(cr ? fl(fl(28770 * r, 1024) + fl(-24117 * g, 1024) + fl(-4653 * bb, 1024) + 16448, 128)
                  : fl(fl(-9699 * r, 1024) + fl(-19071 * g, 1024) + fl(28770 * bb, 1024) + 16448, 128));
  };
  return {ref::fc2(a.r, a.g, a.b)[0], ref::fc2(b.r, b.g, b.b)[0], c(false), c(true)};
}
template <long long kBias>
PairOut fc1Pair(Rgb a, Rgb b) {
  // Divides one exact sum by 2^17. On that scale a kBias of 65536 is a rounding half and 16384 an
  // eighth, the two values fwdCases uses.
  const long long r = a.r + b.r, g = a.g + b.g, bb = a.b + b.b;
  return {sat(ref::fc1(a.r, a.g, a.b)[0]), sat(ref::fc1(b.r, b.g, b.b)[0]),
          sat(128 + fl(chromaSum(r, g, bb, false) + kBias, 1 << 17)), sat(128 + fl(chromaSum(r, g, bb, true) + kBias, 1 << 17))};
}
template <long long kBias>
LoneOut fc1Lone(Rgb p) {
  // One pixel has half the sum of an equal pair, so the divisor drops to 65536. The same fractions
  // become 32768 for a half and 8192 for an eighth.
  return {ref::fc1(p.r, p.g, p.b)[0], int(128 + fl(chromaSum(p.r, p.g, p.b, false) + kBias, 65536)),
          int(128 + fl(chromaSum(p.r, p.g, p.b, true) + kBias, 65536))};
}
// -1 stands for chroma that is not written. The plans with this form belong to planar exports,
// where runForward compares w / 2 chroma samples, so the -1 does not reach set().
LoneOut lumaOnly(Rgb p) { return {ref::fc1(p.r, p.g, p.b)[0], -1, -1}; }
// IC6 less 57, 14, 13, written on the raw bytes.
ref::Px ic6b(int Y, int Cb, int Cr) {
  // The offsets are folded in: 76284 * 16 + 104595 * 128 is 14608704, and 57 more makes 14608761.
  // The small surplus puts a result that would be exactly whole just below that value.
  return {sat(fl(76284LL * Y + 104595LL * Cr - 14608761, 65536)),
          sat(fl(76284LL * Y - 25690LL * Cb - 53281LL * Cr + 8887730, 65536)),
          sat(fl(76284LL * Y + 132186LL * Cb - 18140365, 65536))};
}

// ---- RGB to YCbCr 4:2:2 ---------------------------------------------------------

struct FwdCase {
  const char* name;
  Src src;
  bool planar;  // Y, Cb, Cr planes; else packed pairs in order o
  Order o;
  // A narrower image must be refused with StatusBadSize. Where this is 1, a single pixel goes
  // through the plan's form for an odd last pixel.
  int minW;
  Fwd422 plan;
  // Receives both kinds of destination, but runForward allocates one and leaves the other pointer
  // null, so a wrapper may touch just the kind its export writes.
  std::function<StatusCode(Rgb444&, Sub3*, Plane*, ImageSize)> call;
};

#define TO_C2(f) [](Rgb444& s, Sub3*, Plane* d, ImageSize z) { return f(s.ptr(), s.step(), d->p(), d->step, z); }
// One step is passed for the three source planes, whereas TO_P3 hands over an array with a step
// per destination plane.
#define P3_C2(f) [](Rgb444& s, Sub3*, Plane* d, ImageSize z) { return f(s.planes, s.step(), d->p(), d->step, z); }
#define TO_P3(f) [](Rgb444& s, Sub3* d, Plane*, ImageSize z) { return f(s.ptr(), s.step(), d->planes, d->steps, z); }

std::vector<FwdCase> fwdCases() {
  // full1 and full2 differ in the bias for an odd last pixel, an eighth against a half.
  const Fwd422 full1{fc2Pair, fc2Pair, fc1Lone<8192>, every}, full2{fc2Pair, fc2Pair, fc1Lone<32768>, every};
  // partC2 and partP3 differ in the bias for pairs after the split and in the odd last pixel:
  // packed output has a chroma byte to fill there, planar output has none.
  const Fwd422 partC2{fc2Pair, fc1Pair<65536>, fc1Lone<32768>, m2}, partP3{fc2Pair, fc1Pair<16384>, lumaOnly, m2};
  // The forms of partP3 with another column split.
  const Fwd422 sixP3{fc2Pair, fc1Pair<16384>, lumaOnly, m8};
  return {
      {"RGBToYCbCr422_C3C2R", Src::C3, false, kYCbCr, 1, full1, TO_C2(ovkiRGBToYCbCr422_8u_C3C2R)},
      {"RGBToYCrCb422_C3C2R", Src::C3, false, kYCrCb, 1, full1, TO_C2(ovkiRGBToYCrCb422_8u_C3C2R)},
      {"BGRToYCbCr422_C3C2R", Src::Bgr3, false, kYCbCr, 2, full1, TO_C2(ovkiBGRToYCbCr422_8u_C3C2R)},
      {"BGRToYCbCr422_AC4C2R", Src::Bgra, false, kYCbCr, 2, full2, TO_C2(ovkiBGRToYCbCr422_8u_AC4C2R)},
      {"BGRToCbYCr422_AC4C2R", Src::Bgra, false, kCbYCr, 1, full2, TO_C2(ovkiBGRToCbYCr422_8u_AC4C2R)},
      {"RGBToYCbCr422_P3C2R", Src::P3, false, kYCbCr, 1, partC2, P3_C2(ovkiRGBToYCbCr422_8u_P3C2R)},
      {"RGBToYCrCb422_P3C2R", Src::P3, false, kYCrCb, 1, partC2, P3_C2(ovkiRGBToYCrCb422_8u_P3C2R)},
      {"RGBToYCbCr422_C3P3R", Src::C3, true, {}, 2, partP3, TO_P3(ovkiRGBToYCbCr422_8u_C3P3R)},
      {"BGRToYCbCr422_C3P3R", Src::Bgr3, true, {}, 2, partP3, TO_P3(ovkiBGRToYCbCr422_8u_C3P3R)},
      {"BGRToYCbCr422_AC4P3R", Src::Bgra, true, {}, 2, sixP3, TO_P3(ovkiBGRToYCbCr422_8u_AC4P3R)},
  };
}

// Converts one image and compares the destination byte by byte with the model. row422 predicts a
// row at a time, as 4:2:2 subsamples columns alone, and the loops after it put y, u and v where
// the layout wants them. A given image must hold w * h pixels.
void runForward(const FwdCase& c, int w, int h, int pad, int mis, std::uint64_t seed, const std::vector<Rgb>* given = nullptr) {
  const std::vector<Rgb> img = given ? *given : randomImage(w, h, seed);
  Rgb444 s(c.src, w, h, pad, mis);
  s.put(img, w, h);
  // One of these two stays null and is passed to the call that way.
  std::unique_ptr<Sub3> d;
  std::unique_ptr<Plane> c2;
  std::vector<Expect> e;
  if (c.planar) {
    d = std::make_unique<Sub3>(w, h, false, pad, mis);
    for (auto& p : d->pl) e.emplace_back(p);
  } else {
    c2 = std::make_unique<Plane>(2 * w, h, 2 * w + pad, mis);
    e.emplace_back(*c2);
  }
  const StatusCode st = c.call(s, d.get(), c2.get(), {w, h});
  if (w < c.minW) {
    ASSERT_EQ(st, StatusBadSize) << c.name;
    // No byte has been set, so this demands that a refused width left the destination untouched.
    for (std::size_t p = 0; p < e.size(); ++p) ASSERT_EQ(c.planar ? d->pl[p].bytes() : c2->bytes(), e[p].b) << c.name;
    return;
  }
  ASSERT_EQ(st, StatusOk) << c.name << " " << w << "x" << h;
  // Rounded up, because an odd width ends in a half pair with a chroma entry of its own.
  std::vector<int> y(w), u((w + 1) / 2), v((w + 1) / 2);
  for (int r = 0; r < h; ++r) {
    row422(c.plan, &img[std::size_t(r) * w], w, y.data(), u.data(), v.data());
    if (c.planar) {
      for (int i = 0; i < w; ++i) e[0].set(r, i, y[i]);
      // An odd width writes its last luma but no chroma for it: width 5 has 5 luma and 2 chroma
      // samples per row.
      for (int k = 0; k < w / 2; ++k) e[1].set(r, k, u[k]), e[2].set(r, k, v[k]);
    } else {
      for (int k = 0; k < w / 2; ++k) {
        e[0].set(r, 4 * k + c.o.y0, y[2 * k]), e[0].set(r, 4 * k + c.o.y1, y[2 * k + 1]);
        e[0].set(r, 4 * k + c.o.cb, u[k]), e[0].set(r, 4 * k + c.o.cr, v[k]);
      }
      if (w & 1) {
        // The half pair has two bytes, one luma and the chroma byte beside it; for width 5 these
        // are bytes 8 and 9. That chroma is Cr in kYCrCb and Cb in the other two orders.
        const int own = c.o.y0 ^ 1;
        e[0].set(r, 2 * (w - 1) + c.o.y0, y[w - 1]);
        e[0].set(r, 2 * (w - 1) + own, c.o.cb == own ? u[w / 2] : v[w / 2]);
      }
    }
  }
  for (std::size_t p = 0; p < e.size(); ++p) {
    const auto got = c.planar ? d->pl[p].bytes() : c2->bytes();
    if (got == e[p].b) continue;
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_EQ(int(got[i]), int(e[p].b[i])) << c.name << " " << w << "x" << h << " plane " << p << " byte " << i;
  }
}

// Odd sizes are ordinary input here: rows are not paired, and an odd width at or above the minimum
// returns StatusOk without a warning.
TEST(Ycc422Forward, MatchesModelAtEveryWidth) {
  for (const FwdCase& c : fwdCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 3})
        for (int mis : {0, 1}) runForward(c, w, h, mis ? 3 : 0, mis, 100u * w + h);
}

// Every RGB value as a uniform pair, in the block region (32-wide rows, run
// in vectors) and,
// for the exports with a pair tail, after it (2-wide rows, no block region).
TEST(Ycc422Forward, WholeCubeInUniformPairs) {
  constexpr int kColors = 1 << 24, kChunk = 1 << 18;
  const std::vector<FwdCase> all = fwdCases();
  eachCase(all, [&](const FwdCase& c) {
    for (const int w : {32, 2}) {
      // perRow is 16 or 1, so a batch holds exactly 2^18 colours and 64 batches meet each colour
      // once, with no wrap.
      const int perRow = w / 2, rows = kChunk / perRow;
      for (int base = 0; base < kColors; base += rows * perRow) {
        std::vector<Rgb> img(std::size_t(w) * rows);
        for (int r = 0; r < rows; ++r)
          for (int k = 0; k < perRow; ++k) {
            const int col = base + r * perRow + k;
            // Red is in bits 16 to 23 of col, then green, then blue. With two equal pixels the
            // pair's chroma is that of the single colour.
            img[std::size_t(r) * w + 2 * k] = img[std::size_t(r) * w + 2 * k + 1] = {col >> 16, (col >> 8) & 255, col & 255};
          }
        runForward(c, w, rows, 0, 1, 0, &img);
        // A failed assertion ends runForward alone, so this loop has to stop itself.
        if (::testing::Test::HasFailure()) return;
      }
    }
  });
}

TEST(Ycc422Forward, StatedValues) {
  // Gray gives Cb = Cr = 128 in every form; white Y 235, black Y 16.
  for (const FwdCase& c : fwdCases())
    for (const int v : {0, 77, 255})
      for (const int w : {16, 7}) {
        // Width 16 consists of whole pairs, while 7 ends in a half pair.
        const std::vector<Rgb> img(std::size_t(w), Rgb{v, v, v});
        Rgb444 s(c.src, w, 1, 0, 1);
        s.put(img, w, 1);
        // Both destinations are built and passed; the wrapper uses the one its export writes.
        Sub3 d(w, 1, false, 0, 1);
        Plane c2(2 * w, 1, 2 * w, 1);
        ASSERT_EQ(c.call(s, &d, &c2, {w, 1}), StatusOk) << c.name;
        const std::uint8_t* y = c.planar ? d.planes[0] : c2.p();
        const int y0 = y[c.planar ? 0 : c.o.y0];
        // Gray 77 is there for its chroma; the luma values are stated for black and white.
        EXPECT_EQ(y0, v == 255 ? 235 : v == 0 ? 16 : y0) << c.name;
        if (c.planar) {
          EXPECT_EQ(d.planes[1][0], 128);
          // w / 2 - 1 is the last chroma sample written. For width 7 that is index 2, since the
          // half pair has no chroma in planar output.
          EXPECT_EQ(d.planes[2][w / 2 - 1], 128);
        } else {
          EXPECT_EQ(c2.p()[c.o.cb], 128) << c.name;
          EXPECT_EQ(c2.p()[c.o.cr], 128) << c.name;
          // The chroma byte beside the last luma. For width 7 it is the half pair's own, at byte
          // 13, or at byte 12 when chroma comes first.
          EXPECT_EQ(c2.p()[2 * (w - 1) + (c.o.y0 ^ 1)], 128) << c.name;
        }
      }
}

// ---- YCbCr 4:2:2 to RGB ---------------------------------------------------------

enum class Out { C3, C4, Planes };

// One inverse export with the layout facts the model needs: planar and o describe the source, out
// and swap the destination.
struct InvCase {
  const char* name;
  bool planar;  // Y, Cb, Cr planes with a step array; else packed pairs
  Order o;
  Out out;
  // ownBoth settles the chroma missing from an odd last pixel of packed input. When true, the
  // pixel's own chroma byte serves as both Cb and Cr; when false, the other component comes from
  // the pair before it.
  bool swap, ownBoth;
  int minW;
  Inv plan;  // lone: nullptr when an odd last pixel is left unwritten
  // One signature covers packed and planar data on both sides. The wrappers pick the arguments
  // their export takes and ignore the rest.
  std::function<StatusCode(const std::uint8_t*, int, const std::uint8_t* const*, const int*, std::uint8_t*, int,
                           std::uint8_t* const*, ImageSize, std::uint8_t)>
      call;
};

#define C2_C3(f) [](const std::uint8_t* s, int ss, const std::uint8_t* const*, const int*, std::uint8_t* d, int ds, std::uint8_t* const*, ImageSize z, std::uint8_t) { return f(s, ss, d, ds, z); }
#define C2_C4(f) [](const std::uint8_t* s, int ss, const std::uint8_t* const*, const int*, std::uint8_t* d, int ds, std::uint8_t* const*, ImageSize z, std::uint8_t a) { return f(s, ss, d, ds, z, a); }
#define P3_C3(f) [](const std::uint8_t*, int, const std::uint8_t* const* s, const int* ss, std::uint8_t* d, int ds, std::uint8_t* const*, ImageSize z, std::uint8_t) { return f(s, ss, d, ds, z); }
// ds is a single step shared by the three destination planes.
#define C2_P3(f) [](const std::uint8_t* s, int ss, const std::uint8_t* const*, const int*, std::uint8_t*, int ds, std::uint8_t* const* d, ImageSize z, std::uint8_t) { return f(s, ss, d, ds, z); }

// In the packed rows the second and third forms are the same, so an odd last pixel is computed
// like the pairs after the split. The planar rows hold nullptr as the third, which tells
// runInverse not to model that pixel.
std::vector<InvCase> invCases() {
  // r32 and r64 share their forms and differ in where the block region ends.
  const Inv r32{ref::ic1, ref::ic4, ref::ic4, m8}, r64{ref::ic1, ref::ic4, ref::ic4, [](int n) { return n / 16 * 16; }};
  const Inv r16{ref::ic2, ref::ic4, ref::ic4, m4};
  return {
      {"YCbCr422ToRGB_C2C3R", false, kYCbCr, Out::C3, false, false, 1, r32, C2_C3(ovkiYCbCr422ToRGB_8u_C2C3R)},
      {"YCbCr422ToBGR_C2C3R", false, kYCbCr, Out::C3, true, false, 2, r32, C2_C3(ovkiYCbCr422ToBGR_8u_C2C3R)},
      {"YCrCb422ToRGB_C2C3R", false, kYCrCb, Out::C3, false, false, 1, r32, C2_C3(ovkiYCrCb422ToRGB_8u_C2C3R)},
      {"YCrCb422ToBGR_C2C3R", false, kYCrCb, Out::C3, true, false, 1, r32, C2_C3(ovkiYCrCb422ToBGR_8u_C2C3R)},
      {"YCbCr422ToRGB_C2C4R", false, kYCbCr, Out::C4, false, true, 1, r32, C2_C4(ovkiYCbCr422ToRGB_8u_C2C4R)},
      {"YCbCr422ToBGR_C2C4R", false, kYCbCr, Out::C4, true, true, 1, r32, C2_C4(ovkiYCbCr422ToBGR_8u_C2C4R)},
      {"YCrCb422ToRGB_C2C4R", false, kYCrCb, Out::C4, false, false, 1, r32, C2_C4(ovkiYCrCb422ToRGB_8u_C2C4R)},
      {"YCrCb422ToBGR_C2C4R", false, kYCrCb, Out::C4, true, false, 1, r32, C2_C4(ovkiYCrCb422ToBGR_8u_C2C4R)},
      {"CbYCr422ToRGB_C2C3R", false, kCbYCr, Out::C3, false, false, 1, r64, C2_C3(ovkiCbYCr422ToRGB_8u_C2C3R)},
      {"CbYCr422ToBGR_C2C4R", false, kCbYCr, Out::C4, true, false, 1, r16, C2_C4(ovkiCbYCr422ToBGR_8u_C2C4R)},
      {"YCbCr422ToRGB_P3C3R", true, {}, Out::C3, false, false, 2, {ref::ic1, ic6b, nullptr, [](int n) { return n / 16 * 16; }},
       P3_C3(ovkiYCbCr422ToRGB_8u_P3C3R)},
      {"YCbCr422ToBGR_P3C3R", true, {}, Out::C3, true, false, 2, {ref::ic1, ic6b, nullptr, m8}, P3_C3(ovkiYCbCr422ToBGR_8u_P3C3R)},
      {"YCbCr422ToRGB_C2P3R", false, kYCbCr, Out::Planes, false, false, 1, {ref::ic3, ic6b, ic6b, m2},
       C2_P3(ovkiYCbCr422ToRGB_8u_C2P3R)},
      {"YCrCb422ToRGB_C2P3R", false, kYCrCb, Out::Planes, false, false, 1, {ref::ic3, ic6b, ic6b, m2},
       C2_P3(ovkiYCrCb422ToRGB_8u_C2P3R)},
  };
}

// Source pixels: luma per pixel, Cb and Cr per pair ((w + 1) / 2 samples;
// sample k of an odd row's half pair holds the half pair's chroma byte).
struct Ycc {
  std::vector<std::uint8_t> y, cb, cr;
};

// Spreads one image over a planar and a packed source, lets the wrapper choose between them and
// models the output from the same image. A given image needs w * h luma samples and cw * h of each
// chroma, with cw rounded up.
void runInverse(const InvCase& c, int w, int h, int pad, int mis, std::uint64_t seed, const Ycc* given = nullptr) {
  const int cw = (w + 1) / 2;
  Ycc img;
  if (given) {
    img = *given;
  } else {
    img.y = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 0, 255, seed);
    img.cb = ovktest::uniform<std::uint8_t>(std::size_t(cw) * h, 0, 255, seed + 1);
    img.cr = ovktest::uniform<std::uint8_t>(std::size_t(cw) * h, 0, 255, seed + 2);
  }
  // Both sources are filled for each case, so the call below needs no branch on the layout.
  Sub3 s(w, h, false, pad, mis);
  Plane packed(2 * w, h, 2 * w + pad, mis);
  for (int r = 0; r < h; ++r) {
    for (int i = 0; i < w; ++i) s.pl[0].row(r)[i] = img.y[std::size_t(r) * w + i];
    for (int k = 0; k < cw; ++k) s.pl[1].row(r)[k] = img.cb[std::size_t(r) * cw + k], s.pl[2].row(r)[k] = img.cr[std::size_t(r) * cw + k];
    std::uint8_t* q = packed.row(r);
    for (int k = 0; k < w / 2; ++k) {
      q[4 * k + c.o.y0] = img.y[std::size_t(r) * w + 2 * k], q[4 * k + c.o.y1] = img.y[std::size_t(r) * w + 2 * k + 1];
      q[4 * k + c.o.cb] = img.cb[std::size_t(r) * cw + k], q[4 * k + c.o.cr] = img.cr[std::size_t(r) * cw + k];
    }
    if (w & 1) {
      // The half pair has room for one chroma byte, so the other component of img at k = w / 2
      // does not reach the packed source. The model has to find a substitute for it.
      const int own = c.o.y0 ^ 1;
      q[2 * (w - 1) + c.o.y0] = img.y[std::size_t(r) * w + w - 1];
      q[2 * (w - 1) + own] = c.o.cb == own ? img.cb[std::size_t(r) * cw + w / 2] : img.cr[std::size_t(r) * cw + w / 2];
    }
  }
  const int bpp = c.out == Out::C4 ? 4 : 3;
  std::vector<Plane> dp;
  if (c.out == Out::Planes)
    for (int k = 0; k < 3; ++k) dp.emplace_back(w, h, w + pad, mis);
  else
    dp.emplace_back(bpp * w, h, bpp * w + pad, mis);
  // dp has a single element for packed output, and indexing 1 or 2 would run past the vector, so
  // the three entries then repeat dp[0].
  std::uint8_t* dpl[3] = {dp[0].p(), dp[c.out == Out::Planes ? 1 : 0].p(), dp[c.out == Out::Planes ? 2 : 0].p()};
  const std::uint8_t* sp[3] = {s.planes[0], s.planes[1], s.planes[2]};
  const std::uint8_t alpha = 201;
  const StatusCode st = c.call(packed.p(), packed.step, sp, s.steps, dp[0].p(), dp[0].step, dpl, {w, h}, alpha);
  std::vector<Expect> e;
  for (auto& p : dp) e.emplace_back(p);
  if (w < c.minW) {
    ASSERT_EQ(st, StatusBadSize) << c.name;
  } else {
    ASSERT_EQ(st, StatusOk) << c.name << " " << w << "x" << h;
    for (int r = 0; r < h; ++r)
      for (int i = 0; i < w; ++i) {
        const bool lone = (w & 1) && i == w - 1;
        // A null form means that the export leaves this pixel out, so the model predicts nothing
        // for it.
        if (lone && !c.plan.lone) continue;
        const InvF f = invForm(c.plan, i, w);
        const int k = i / 2;
        int cb = img.cb[std::size_t(r) * cw + k], cr = img.cr[std::size_t(r) * cw + k];
        if (lone && !c.planar) {
          // The half pair's own component, the other from the preceding pair.
          const bool cbOwn = c.o.cb == (c.o.y0 ^ 1);
          // At width 1 there is no pair before, and k - 1 would index outside the row, so the
          // pixel's own byte has to serve for both.
          const bool both = c.ownBoth || w == 1;
          // Width 5 in kYCbCr order: column 4 has k = 2 and its own Cb, and takes Cr from sample
          // 1, the pair of columns 2 and 3.
          if (cbOwn) cr = both ? cb : img.cr[std::size_t(r) * cw + k - 1];
          else cb = both ? cr : img.cb[std::size_t(r) * cw + k - 1];
        }
        const ref::Px px = f(img.y[std::size_t(r) * w + i], cb, cr);
        if (c.out == Out::Planes) {
          for (int ch = 0; ch < 3; ++ch) e[ch].set(r, i, px[ch]);
        } else {
          // px is in R, G, B order; swap exchanges the ends for BGR output.
          e[0].set(r, bpp * i, px[c.swap ? 2 : 0]), e[0].set(r, bpp * i + 1, px[1]), e[0].set(r, bpp * i + 2, px[c.swap ? 0 : 2]);
          if (bpp == 4) e[0].set(r, 4 * i + 3, alpha);
        }
      }
  }
  for (std::size_t p = 0; p < e.size(); ++p) {
    const auto got = dp[p].bytes();
    if (got == e[p].b) continue;
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_EQ(int(got[i]), int(e[p].b[i])) << c.name << " " << w << "x" << h << " plane " << p << " byte " << i;
  }
}

// Samples span the full byte range, and the odd widths reach both rules for the missing chroma as
// well as the case of width 1.
TEST(Ycc422Inverse, MatchesModelAtEveryWidth) {
  for (const InvCase& c : invCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 3})
        for (int mis : {0, 1}) runInverse(c, w, h, mis ? 5 : 0, mis, 300u * w + h);
  // Past the widest block (64 pixels) and its halves.
  for (const InvCase& c : invCases())
    for (int w : {63, 64, 65, 95, 96, 97, 130}) runInverse(c, w, 2, 1, 1, 7u * w);
}

// Runs all 2^24 triples of Y, Cb and Cr, those outside the studio range included, at a width of 32
// and again at 2.
TEST(Ycc422Inverse, WholeCubeInUniformPairs) {
  constexpr int kAll = 1 << 24, kChunk = 1 << 18;
  const std::vector<InvCase> all = invCases();
  eachCase(all, [&](const InvCase& c) {
    for (const int w : {32, 2}) {
      const int perRow = w / 2, rows = kChunk / perRow;
      for (int base = 0; base < kAll; base += rows * perRow) {
        Ycc img;
        img.y.resize(std::size_t(w) * rows);
        // Both widths are even, so perRow equals the cw that runInverse works out and the image
        // has the size it indexes.
        img.cb.resize(std::size_t(perRow) * rows);
        img.cr.resize(img.cb.size());
        for (int r = 0; r < rows; ++r)
          for (int k = 0; k < perRow; ++k) {
            const int x = base + r * perRow + k;
            // x carries Y in bits 16 to 23, Cb in 8 to 15 and Cr in 0 to 7; the casts keep the low
            // byte.
            img.cb[std::size_t(r) * perRow + k] = std::uint8_t(x >> 8), img.cr[std::size_t(r) * perRow + k] = std::uint8_t(x);
            img.y[std::size_t(r) * w + 2 * k] = img.y[std::size_t(r) * w + 2 * k + 1] = std::uint8_t(x >> 16);
          }
        runInverse(c, w, rows, 0, 1, 0, &img);
        if (::testing::Test::HasFailure()) return;
      }
    }
  });
}

TEST(Ycc422Inverse, StatedValues) {
  // (16, 16, 56): G 103 by IC1 in the block region (width 32), 102 by IC4
  // (width 2).
  for (const int w : {32, 2}) {
    std::vector<std::uint8_t> src(2 * w), dst(3 * w);
    // A pair is Y 16, Cb 16, Y 16, Cr 56. Luma 16 adds nothing and both chroma samples lie below
    // 128, which pushes red and blue under 0, so green alone shows which form ran.
    for (int k = 0; k < w / 2; ++k) src[4 * k] = src[4 * k + 2] = 16, src[4 * k + 1] = 16, src[4 * k + 3] = 56;
    ASSERT_EQ(ovkiYCbCr422ToRGB_8u_C2C3R(src.data(), 2 * w, dst.data(), 3 * w, {w, 1}), StatusOk);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[1], w == 32 ? 103 : 102);
    EXPECT_EQ(dst[2], 0);
  }
  // Nominal white: 254 by IC3 and the biased tail of the packed-to-planar
  // exports.
  {
    const std::uint8_t src[8] = {235, 128, 235, 128, 235, 128, 235, 128};
    std::uint8_t r[4], g[4], b[4];
    std::uint8_t* d[3] = {r, g, b};
    ASSERT_EQ(ovkiYCbCr422ToRGB_8u_C2P3R(src, 8, d, 4, {4, 1}), StatusOk);
    // Red by ic6b is 76284 * 235 + 104595 * 128 - 14608761 = 16706139, or 254.92 after division by
    // 65536. No rounding half is added, so it ends at 254.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r[i], 254);
  }
}

TEST(Ycc422, ErrorsWriteNothing) {
  std::uint8_t buf[64] = {};
  const std::uint8_t* src3[3] = {buf, buf, buf};
  const std::uint8_t* srcNull[3] = {buf, nullptr, buf};
  Guarded<std::uint8_t> y(64), u(64), v(64);
  y.fill(1), u.fill(1), v.fill(1);
  y.snapshot(), u.snapshot(), v.snapshot();
  std::uint8_t* dst3[3] = {y.data(), u.data(), v.data()};
  std::uint8_t* dstNull[3] = {y.data(), u.data(), nullptr};
  const int steps[3] = {8, 8, 8};
  // A width of 1 is an error for the exports whose minimum is 2; a width of 0 is refused whatever
  // the minimum.
  const ImageSize ok{4, 2}, bad{0, 2}, one{1, 2};
  // Calls with two errors fix the order of the checks. Among the inverse exports,
  // ovkiYCbCr422ToRGB_8u_P3C3R reports the null plane before the zero width, while
  // ovkiYCbCr422ToRGB_8u_C2P3R reports the width first.
  const StatusCode got[] = {
      ovkiRGBToYCbCr422_8u_C3C2R(nullptr, 12, y.data(), 8, ok), ovkiRGBToYCbCr422_8u_C3C2R(buf, 12, y.data(), 8, bad),
      ovkiBGRToYCbCr422_8u_C3C2R(buf, 12, y.data(), 8, one), ovkiBGRToYCbCr422_8u_AC4C2R(buf, 16, nullptr, 8, ok),
      ovkiBGRToCbYCr422_8u_AC4C2R(buf, 16, y.data(), 8, {1, 0}),
      // Planar sources: the size before the planes.
      ovkiRGBToYCbCr422_8u_P3C2R(srcNull, 4, y.data(), 8, bad), ovkiRGBToYCbCr422_8u_P3C2R(srcNull, 4, y.data(), 8, ok),
      ovkiRGBToYCrCb422_8u_P3C2R(nullptr, 4, y.data(), 8, ok),
      // Planar destinations: the planes before the size.
      ovkiRGBToYCbCr422_8u_C3P3R(buf, 12, dstNull, steps, bad), ovkiBGRToYCbCr422_8u_C3P3R(buf, 12, dst3, steps, one),
      ovkiBGRToYCbCr422_8u_AC4P3R(buf, 16, nullptr, steps, ok),
      ovkiYCbCr422ToRGB_8u_C2C3R(nullptr, 8, y.data(), 12, ok), ovkiYCbCr422ToBGR_8u_C2C3R(buf, 8, y.data(), 12, one),
      ovkiYCrCb422ToBGR_8u_C2C4R(buf, 8, y.data(), 16, bad, 0), ovkiCbYCr422ToBGR_8u_C2C4R(buf, 8, nullptr, 16, ok, 0),
      ovkiYCbCr422ToRGB_8u_P3C3R(srcNull, steps, y.data(), 12, bad), ovkiYCbCr422ToBGR_8u_P3C3R(src3, steps, y.data(), 12, one),
      ovkiYCbCr422ToRGB_8u_C2P3R(buf, 8, dstNull, 4, bad), ovkiYCrCb422ToRGB_8u_C2P3R(buf, 8, dstNull, 4, ok),
  };
  const StatusCode want[] = {
      StatusNullPointer, StatusBadSize, StatusBadSize, StatusNullPointer, StatusBadSize, StatusBadSize, StatusNullPointer,
      StatusNullPointer, StatusNullPointer, StatusBadSize, StatusNullPointer, StatusNullPointer, StatusBadSize, StatusBadSize,
      StatusNullPointer, StatusNullPointer, StatusBadSize, StatusBadSize, StatusNullPointer,
  };
  // Catches a missing entry but not a shifted one, as statuses and calls are matched by position.
  static_assert(sizeof(got) == sizeof(want));
  for (std::size_t i = 0; i < sizeof(got) / sizeof(got[0]); ++i) EXPECT_EQ(got[i], want[i]) << i;
  EXPECT_TRUE(y.unchanged());
  EXPECT_TRUE(u.unchanged());
  EXPECT_TRUE(v.unchanged());
}

// ---- independent reference -------------------------------------------------------

// libyuv's BT.601 packed 4:2:2 conversions, on BGRA bytes: its weights
// differ slightly (B by 2.0 where ours is 2.017), so the bound is loose.
TEST(Ycc422, AgreesWithLibyuv) {
  constexpr int w = 64, h = 16;
  const auto bgra = ovktest::uniform<std::uint8_t>(std::size_t(4) * w * h, 0, 255, 5);
  std::vector<std::uint8_t> ours(2 * w * h), theirs(2 * w * h);
  ASSERT_EQ(ovkiBGRToYCbCr422_8u_AC4C2R(bgra.data(), 4 * w, ours.data(), 2 * w, {w, h}), StatusOk);
  libyuv::ARGBToYUY2(bgra.data(), 4 * w, theirs.data(), 2 * w, w, h);
  // Carried through all forward comparisons, so the final bound covers them together, while the
  // checks in between show at which call it was first exceeded.
  int maxFwd = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) maxFwd = std::max(maxFwd, std::abs(int(ours[i]) - int(theirs[i])));
  EXPECT_LE(maxFwd, 2);
  ASSERT_EQ(ovkiBGRToCbYCr422_8u_AC4C2R(bgra.data(), 4 * w, ours.data(), 2 * w, {w, h}), StatusOk);
  libyuv::ARGBToUYVY(bgra.data(), 4 * w, theirs.data(), 2 * w, w, h);
  for (std::size_t i = 0; i < ours.size(); ++i) maxFwd = std::max(maxFwd, std::abs(int(ours[i]) - int(theirs[i])));
  EXPECT_LE(maxFwd, 2);
  // Inverse: studio-range input so that neither side clamps far.
  auto yuy2 = ovktest::uniform<std::uint8_t>(std::size_t(2) * w * h, 16, 235, 6);
  std::vector<std::uint8_t> a(4 * w * h), b(4 * w * h);
  ASSERT_EQ(ovkiYCbCr422ToBGR_8u_C2C4R(yuy2.data(), 2 * w, a.data(), 4 * w, {w, h}, 255), StatusOk);
  libyuv::YUY2ToARGB(yuy2.data(), 2 * w, b.data(), 4 * w, w, h);
  int maxInv = 0;
  for (std::size_t i = 0; i < a.size(); ++i) maxInv = std::max(maxInv, std::abs(int(a[i]) - int(b[i])));
  // The same random bytes serve as CbYCr input, since values from 16 to 235 fit luma and chroma
  // alike.
  ASSERT_EQ(ovkiCbYCr422ToBGR_8u_C2C4R(yuy2.data(), 2 * w, a.data(), 4 * w, {w, h}, 255), StatusOk);
  libyuv::UYVYToARGB(yuy2.data(), 2 * w, b.data(), 4 * w, w, h);
  for (std::size_t i = 0; i < a.size(); ++i) maxInv = std::max(maxInv, std::abs(int(a[i]) - int(b[i])));
  // Planar 4:2:2 both ways (I422), and OpenCV's YVYU (our YCrCb422).
  {
    std::vector<std::uint8_t> y(w * h), u(w * h / 2), v(w * h / 2), ty(w * h), tu(w * h / 2), tv(w * h / 2);
    std::uint8_t* p[3] = {y.data(), u.data(), v.data()};
    // Used for the destination here and again as the source steps of the planar inverse below.
    const int st[3] = {w, w / 2, w / 2};
    ASSERT_EQ(ovkiBGRToYCbCr422_8u_AC4P3R(bgra.data(), 4 * w, p, st, {w, h}), StatusOk);
    libyuv::ARGBToI422(bgra.data(), 4 * w, ty.data(), w, tu.data(), w / 2, tv.data(), w / 2, w, h);
    for (std::size_t i = 0; i < y.size(); ++i) maxFwd = std::max(maxFwd, std::abs(int(y[i]) - int(ty[i])));
    for (std::size_t i = 0; i < u.size(); ++i)
      maxFwd = std::max({maxFwd, std::abs(int(u[i]) - int(tu[i])), std::abs(int(v[i]) - int(tv[i]))});
    // Cuts the packed buffer into three planes: luma from 0, Cb from w * h / 2 and Cr from w * h.
    // Cb overlaps the second half of luma, which does no harm as the planes are just read. The
    // last one ends at 3 * w * h / 2, inside the 2 * w * h bytes.
    const std::uint8_t* sp[3] = {yuy2.data(), yuy2.data() + w * h / 2, yuy2.data() + w * h};
    std::vector<std::uint8_t> bgr(3 * w * h);
    ASSERT_EQ(ovkiYCbCr422ToBGR_8u_P3C3R(sp, st, bgr.data(), 3 * w, {w, h}), StatusOk);
    libyuv::I422ToARGB(sp[0], w, sp[1], w / 2, sp[2], w / 2, b.data(), 4 * w, w, h);
    // Three bytes per pixel against four, so libyuv's alpha byte is left out.
    for (int i = 0; i < w * h; ++i)
      for (int c = 0; c < 3; ++c) maxInv = std::max(maxInv, std::abs(int(bgr[3 * i + c]) - int(b[4 * i + c])));
    // The Mat wraps yuy2 without a copy, so the vector must not be const and has to outlive the
    // Mat.
    cv::Mat yvyu(h, w, CV_8UC2, yuy2.data()), cvBgr;
    cv::cvtColor(yvyu, cvBgr, cv::COLOR_YUV2BGR_YVYU);
    ASSERT_EQ(ovkiYCrCb422ToBGR_8u_C2C3R(yuy2.data(), 2 * w, bgr.data(), 3 * w, {w, h}), StatusOk);
    // cvtColor allocated cvBgr itself, so its rows lie without gaps and one flat index works.
    for (int i = 0; i < 3 * w * h; ++i) maxInv = std::max(maxInv, std::abs(int(bgr[i]) - int(cvBgr.data[i])));
  }
  std::printf("libyuv and OpenCV 4:2:2: forward max %d, inverse max %d\n", maxFwd, maxInv);
  EXPECT_LE(maxFwd, 2);
  EXPECT_LE(maxInv, 3);
}

}  // namespace

// ---- three-tap chroma ---------------------------------------------------------------

namespace {

// The filtered CbYCr rows written from their definitions.
std::vector<int> filteredModel(const std::vector<Rgb>& px, bool gamma) {
  static const int kT[256] = {
#include "gamma709_table.inc"
  };
  const int w = int(px.size()), n = w / 2;
  std::vector<int> out(2 * w);
  auto rr = [](long long x) { return fl(x + 128, 256); };
  // The table is applied to the components before any weighting, so with gamma it affects luma as
  // well as chroma.
  auto at = [&](int i) { return gamma ? Rgb{kT[px[i].r], kT[px[i].g], kT[px[i].b]} : px[i]; };
  auto sb = [](Rgb p) { return -9699LL * p.r - 19071LL * p.g + 28770LL * p.b; };
  auto sr = [](Rgb p) { return 28770LL * p.r - 24117LL * p.g - 4653LL * p.b; };
  auto fc1y = [](Rgb p) { return int(fl(16843LL * p.r + 33030LL * p.g + 6423LL * p.b + 1081344, 65536)); };
  // Carried from pair to pair: the quarter share of the previous pair's second pixel. hb and hr
  // are in the scale of the gamma and block forms, tb and tr in 16.16 for the tail. Starting at 0
  // makes the missing left neighbour of the first pair count as neutral.
  long long hb = 0, hr = 0, tb = 0, tr = 0;
  // Without gamma the block form covers whole groups of 16 pixels, counted in pairs: width 40
  // gives 40 / 16 * 8 = 16 pairs and leaves 4 to the tail. With gamma one form covers all pairs.
  const int nb = gamma ? n : w / 16 * 8;
  for (int k = 0; k < n; ++k) {
    const Rgb a = at(2 * k), b = at(2 * k + 1);
    int cb, y0, cr, y1;
    if (gamma) {
      // 540672 / 32768 is 16.5, the luma offset plus a rounding half.
      y0 = int(fl(8422LL * a.r + 16515LL * a.g + 3212LL * a.b + 540672, 32768));
      y1 = int(fl(8422LL * b.r + 16515LL * b.g + 3212LL * b.b + 540672, 32768));
      // Over 32768 these weights give the pair's first pixel one half. Those of the second pixel,
      // about half as large, give it one quarter, and the carry adds a quarter from the left,
      // which makes a 1-2-1 filter.
      const long long fb = 7193LL * a.b - 2426LL * a.r - 4769LL * a.g, fr = 7193LL * a.r - 6030LL * a.g - 1164LL * a.b;
      const long long nhb = 3596LL * b.b - 1213LL * b.r - 2385LL * b.g, nhr = 3596LL * b.r - 3015LL * b.g - 582LL * b.b;
      // 4210687 is 128.5 * 32768 - 1, so a sum that lies exactly on a half does not reach the next
      // value.
      cb = int(fl(hb + fb + nhb + 4210687, 32768)), cr = int(fl(hr + fr + nhr + 4210687, 32768));
      // Has to follow cb and cr, which still need the share of the pair before.
      hb = nhb, hr = nhr;
    } else if (k < nb) {
      auto y = [&](Rgb p) { return int(fl(rr(4211LL * p.r) + rr(8258LL * p.g) + rr(1606LL * p.b) + 1056, 64)); };
      y0 = y(a), y1 = y(b);
      const long long fb = rr(7193LL * a.b) - (rr(4768LL * a.g) + rr(2425LL * a.r)), fr = rr(7193LL * a.r) - (rr(6029LL * a.g) + rr(1163LL * a.b));
      const long long nhb = rr(3596LL * b.b) - (rr(2384LL * b.g) + rr(1212LL * b.r)), nhr = rr(3596LL * b.r) - (rr(3015LL * b.g) + rr(582LL * b.b));
      cb = int(fl(hb + fb + nhb + 16448, 128)), cr = int(fl(hr + fr + nhr + 16448, 128));
      // Also hands the carry to the tail in its scale, 128 * 512 being 65536. Otherwise the first
      // tail pair would lose its left neighbour.
      hb = nhb, hr = nhr, tb = 512 * nhb, tr = 512 * nhr;
    } else {
      y0 = fc1y(a), y1 = fc1y(b);
      // The tail sums in 16.16 and divides once; 32767 is one short of half of 65536.
      cb = int(128 + fl(tb + fl(sb(a), 2) + fl(sb(b), 4) + 32767, 65536));
      cr = int(128 + fl(tr + fl(sr(a), 2) + fl(sr(b), 4) + 32767, 65536));
      tb = fl(sb(b), 4), tr = fl(sr(b), 4);
    }
    out[4 * k] = cb, out[4 * k + 1] = y0, out[4 * k + 2] = cr, out[4 * k + 3] = y1;
  }
  // An odd last pixel fills two bytes, Cb and Y. Its Cb comes from that pixel alone, without the
  // filter or the carry.
  if (w & 1) {
    const Rgb p = at(w - 1);
    out[2 * w - 2] = int(128 + fl(sb(p) + 32768, 65536)), out[2 * w - 1] = fc1y(p);
  }
  return out;
}

// Widths up to 70 give from zero to four groups of 16 pixels, with tails of different lengths
// after them.
TEST(CbYCrFiltered, MatchesModelAtEveryWidth) {
  for (const bool gamma : {false, true})
    for (int w = 1; w <= 70; ++w) {
      const int h = 2;
      const std::vector<Rgb> img = randomImage(w, h, 13u * w + gamma);
      Rgb444 s(Src::C3, w, h, 1, 1);
      s.put(img, w, h);
      Plane d(2 * w, h, 2 * w + 1, 1);
      Expect e(d);
      ASSERT_EQ(gamma ? ovkiRGBToCbYCr422Gamma_8u_C3C2R(s.ptr(), s.step(), d.p(), d.step, {w, h})
                      : ovkiRGBToCbYCr422_8u_C3C2R(s.ptr(), s.step(), d.p(), d.step, {w, h}),
                StatusOk);
      for (int r = 0; r < h; ++r) {
        const std::vector<Rgb> row(img.begin() + r * w, img.begin() + (r + 1) * w);
        // Modelled row by row, because the carry starts again at 0 with each row.
        const std::vector<int> m = filteredModel(row, gamma);
        for (int i = 0; i < 2 * w; ++i) e.set(r, i, m[i]);
      }
      ASSERT_EQ(d.bytes(), e.b) << gamma << " " << w;
    }
  // Uniform red: the first pair (Cb, Cr) (100, 212), later pairs (90, 240).
  for (const int w : {48, 6}) {
    // Width 48 is three whole groups without a tail and 6 is all tail, so the block and tail forms
    // must both give the values below.
    std::vector<std::uint8_t> src(3 * w, 0), dst(2 * w);
    for (int i = 0; i < w; ++i) src[3 * i] = 255;
    ASSERT_EQ(ovkiRGBToCbYCr422_8u_C3C2R(src.data(), 3 * w, dst.data(), 2 * w, {w, 1}), StatusOk);
    EXPECT_EQ(dst[0], 100);
    // Full red moves Cr by 112, to 240. The first pair lacks the left quarter and gets three
    // quarters of that, 84, hence 212.
    EXPECT_EQ(dst[2], 212);
    // This is the Cb byte of the last pair, whose left neighbour is red as well, so the filter has
    // its full weight.
    EXPECT_EQ(dst[4 * (w / 2 - 1)], 90);
    EXPECT_EQ(dst[4 * (w / 2 - 1) + 2], 240);
  }
  // Gamma: black Y 16, white Y 235.
  std::uint8_t px[6] = {0, 0, 0, 255, 255, 255}, out[4];
  ASSERT_EQ(ovkiRGBToCbYCr422Gamma_8u_C3C2R(px, 6, out, 4, {2, 1}), StatusOk);
  // Luma sits in bytes 1 and 3 of a Cb, Y, Cr, Y group.
  EXPECT_EQ(out[1], 16);
  EXPECT_EQ(out[3], 235);
  EXPECT_EQ(ovkiRGBToCbYCr422Gamma_8u_C3C2R(px, 6, nullptr, 4, {2, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiRGBToCbYCr422_8u_C3C2R(px, 6, out, 4, {2, 0}), StatusBadSize);
}

}  // namespace
