// 8-bit RGB and BGR <-> BT.601 studio-range YCbCr 4:2:0 (three planes, or
// luma plus chroma pairs) and 4:1:1: every export bit-exact against the plain
// reference of its forms and column regions, widths 1 to 40 in guarded
// planes at odd addresses, the whole cube in uniform blocks, the untouched
// odd column and row with the warning, errors, and libyuv within the
// stated maxima.
#include <gtest/gtest.h>
#include <libyuv.h>

#include <cstring>
#include <functional>
#include <vector>

#include "ovkcc.h"
#include "sub_harness.h"

namespace {
using namespace subtest;

// ---- reference forms -----------------------------------------------------------
long long sr(const Rgb* p) { return p[0].r + p[1].r + p[2].r + p[3].r; }
// The sums stay undivided, at most 4 * 255 = 1020. The block forms fold the division by 4 into
// their divisor: for 16.16 weights 2^18 is 4 * 65536.
long long sg(const Rgb* p) { return p[0].g + p[1].g + p[2].g + p[3].g; }
long long sb(const Rgb* p) { return p[0].b + p[1].b + p[2].b + p[3].b; }
// Chroma of four pixels with 16.16 weights, scaled in two stages. Products are scaled one by one
// before they are added, so the last bit can differ from q16Block, which scales the whole sum
// once. Merging the terms would change the expected bytes.
BlockOut mulHigh(const Rgb* p) {
  BlockOut o{};
  for (int i = 0; i < 4; ++i) o.y[i] = ref::fc2(p[i].r, p[i].g, p[i].b)[0];
  // 2048 here and 128 below multiply to 2^18, the total scale of q16Block.
  auto t = [](long long s, long long c) { return fl(s * c, 2048); };
  // 16448 / 128 is 128.5, the chroma offset plus a rounding half. The three weights add up to 0,
  // so gray input leaves the offset alone.
  o.u = int(fl(t(sb(p), 28770) + t(sg(p), -19071) + t(sr(p), -9699) + 16448, 128));
  o.v = int(fl(t(sr(p), 28770) + t(sg(p), -24117) + t(sb(p), -4653) + 16448, 128));
  return o;
}
BlockOut q16Block(const Rgb* p) {
  BlockOut o{};
  for (int i = 0; i < 4; ++i) o.y[i] = ref::fc1(p[i].r, p[i].g, p[i].b)[0];
  // 33587200 / 2^18 is 128.125, so this form adds an eighth where mulHigh adds a half. For 8-bit
  // input the quotient stays between about 16.18 and 240.07, so the mask with 255 leaves it as it
  // is.
  o.u = int(fl(28770 * sb(p) - 19071 * sg(p) - 9699 * sr(p) + 33587200, 1 << 18)) & 255;
  o.v = int(fl(28770 * sr(p) - 24117 * sg(p) - 4653 * sb(p) + 33587200, 1 << 18)) & 255;
  return o;
}
// A 14-bit form: luma is divided by 16384 and chroma by 65536, which is 4 * 16384 because the
// chroma sums cover four pixels.
BlockOut q14Block(const Rgb* p) {
  BlockOut o{};
  // 262144 / 16384 is exactly 16, without a rounding half. Pure red gives 4211 * 255 + 262144 =
  // 1335949, or 81.54 after the division, hence luma 81.
  for (int i = 0; i < 4; ++i) o.y[i] = int(fl(4211LL * p[i].r + 8258LL * p[i].g + 1606LL * p[i].b + 262144, 16384));
  o.u = int(fl(7193 * sb(p) - 2425 * sr(p) - 4768 * sg(p) + 8388608, 65536));
  // These weights add up to 1, not 0. White leaves 1020 on top of 8388608, far below one step of
  // 65536, so neutral input still ends at 128.
  o.v = int(fl(7193 * sr(p) - 6029 * sg(p) - 1163 * sb(p) + 8388608, 65536));
  return o;
}
// Uses the weights of q14Block but rounds the products to an intermediate scale before adding
// them: 256 then 64 for luma, 1024 then 64 for chroma. The total scales are again 16384 and 65536.
BlockOut roundedBlock(const Rgb* p) {
  auto rnd = [](long long x, long long d) { return fl(x + d / 2, d); };
  BlockOut o{};
  for (int i = 0; i < 4; ++i)
    o.y[i] = int(fl(rnd(4211LL * p[i].r, 256) + rnd(8258LL * p[i].g, 256) + rnd(1606LL * p[i].b, 256) + 1026, 64));
  // 8194 is 128 * 64 + 2, and 1026 in the luma line is 16 * 64 + 2, so the offsets carry a small
  // bias and not the half step of 32.
  o.u = sat(fl(rnd(7193 * sb(p), 1024) - (rnd(4768 * sg(p), 1024) + rnd(2425 * sr(p), 1024)) + 8194, 64));
  o.v = sat(fl(rnd(7193 * sr(p), 1024) - (rnd(1163 * sb(p), 1024) + rnd(6029 * sg(p), 1024)) + 8194, 64));
  return o;
}
// Inverse form on raw sample values. The offsets 16 and 128 are folded into the constants along
// with a rounding half of 4. For red, 4769 * 16 / 512 + 6537 * 128 / 512 is about 1783.3, and 4
// less gives 1779.
ref::Px absMh(int Y, int Cb, int Cr) {
  const long long yq = fl(4769LL * Y, 512);
  return {sat(fl(yq + fl(6537LL * Cr, 512) - 1779, 8)), sat(fl(yq - (fl(1605LL * Cb, 512) + fl(3330LL * Cr, 512) - 1089), 8)),
          sat(fl(yq + fl(8263LL * Cb, 512) - 2211, 8))};
}
// Subtracts the offsets first and adds 32768, half a unit of 65536, before one division. The 4:1:1
// inverse cases use it for the columns after the last whole group of four.
ref::Px ic5Wide(int Y, int Cb, int Cr) {
  const long long y = Y - 16, cb = Cb - 128, cr = Cr - 128;
  return {sat(fl(76294 * y + 104595 * cr + 32768, 65536)), sat(fl(76294 * y - 25625 * cb - 53281 * cr + 32768, 65536)),
          sat(fl(76294 * y + 132186 * cb + 32768, 65536))};
}

// ---- RGB to YCbCr 4:2:0 and 4:1:1 -------------------------------------------------

enum class Dst { P3, P3Swap, Pairs, P411 };

// One forward export with what runForward needs to call it and to predict its bytes. dst decides
// how many planes are allocated and where Cb and Cr are expected.
struct FwdCase {
  const char* name;
  Src src;
  Dst dst;
  // A size below either minimum must return StatusBadSize. The 4:2:0 cases with 1, 1 accept a
  // single pixel, convert no block and return the odd-size warning.
  int minW, minH;
  // n counts the whole blocks in a row; block predicts those before split(n) and rest the ones
  // from there on.
  Fwd420 plan;
  // Three planes with steps, or luma (plane 0) and chroma pairs (plane 1).
  std::function<StatusCode(Rgb444&, std::vector<Plane>&, ImageSize)> call;
};

// Packs the planes into the pointer and step arrays in the order they were allocated. It knows
// nothing of a Cb and Cr exchange, which is left to the expectations, so YCbCr and YCrCb exports
// share it.
#define TO_P3(f) [](Rgb444& s, std::vector<Plane>& d, ImageSize z) { std::uint8_t* p[3] = {d[0].p(), d[1].p(), d[2].p()}; const int st[3] = {d[0].step, d[1].step, d[2].step}; return f(s.ptr(), s.step(), p, st, z); }
#define TO_P2(f) [](Rgb444& s, std::vector<Plane>& d, ImageSize z) { return f(s.ptr(), s.step(), d[0].p(), d[0].step, d[1].p(), d[1].step, z); }

// The planar 4:2:0 and the 4:1:1 rows share two forms and differ in the column split; the paired
// rows choose forms per export. If an export moves the boundary between its forms, the split here
// has to move with it.
std::vector<FwdCase> fwdCases() {
  const Fwd420 planes{mulHigh, q16Block, m8}, p411{mulHigh, q16Block, m4};
  return {
      {"BGRToYCbCr420_C3P3R", Src::Bgr3, Dst::P3, 2, 2, planes, TO_P3(ovkiBGRToYCbCr420_8u_C3P3R)},
      {"BGRToYCrCb420_C3P3R", Src::Bgr3, Dst::P3Swap, 2, 2, planes, TO_P3(ovkiBGRToYCrCb420_8u_C3P3R)},
      {"RGBToYCbCr420_C3P3R", Src::C3, Dst::P3, 1, 1, planes, TO_P3(ovkiRGBToYCbCr420_8u_C3P3R)},
      {"BGRToYCbCr420_AC4P3R", Src::Bgra, Dst::P3, 2, 2, planes, TO_P3(ovkiBGRToYCbCr420_8u_AC4P3R)},
      {"BGRToYCrCb420_AC4P3R", Src::Bgra, Dst::P3Swap, 2, 2, planes, TO_P3(ovkiBGRToYCrCb420_8u_AC4P3R)},
      {"RGBToYCrCb420_AC4P3R", Src::Rgba, Dst::P3Swap, 2, 2, planes, TO_P3(ovkiRGBToYCrCb420_8u_AC4P3R)},
      {"BGRToYCbCr411_C3P3R", Src::Bgr3, Dst::P411, 4, 1, p411, TO_P3(ovkiBGRToYCbCr411_8u_C3P3R)},
      {"BGRToYCbCr411_AC4P3R", Src::Bgra, Dst::P411, 4, 1, p411, TO_P3(ovkiBGRToYCbCr411_8u_AC4P3R)},
      {"RGBToYCbCr420_C3P2R", Src::C3, Dst::Pairs, 1, 1, {q14Block, q14Block, every}, TO_P2(ovkiRGBToYCbCr420_8u_C3P2R)},
      {"RGBToYCbCr420_C4P2R", Src::Rgba, Dst::Pairs, 1, 1, {roundedBlock, q16Block, m4}, TO_P2(ovkiRGBToYCbCr420_8u_C4P2R)},
      {"BGRToYCbCr420_C3P2R", Src::Bgr3, Dst::Pairs, 1, 1, {roundedBlock, q16Block, m8}, TO_P2(ovkiBGRToYCbCr420_8u_C3P2R)},
      {"BGRToYCbCr420_AC4P2R", Src::Bgra, Dst::Pairs, 1, 1, {roundedBlock, q16Block, m4}, TO_P2(ovkiBGRToYCbCr420_8u_AC4P2R)},
  };
}

// Runs one export on one image: the export writes to d, the model fills e, and the last loop
// compares them. A given image replaces the random one and must hold w * h pixels. A fatal
// assertion leaves just this function, so a caller that wants to stop has to ask HasFailure.
void runForward(const FwdCase& c, int w, int h, int pad, int mis, std::uint64_t seed, const std::vector<Rgb>* given = nullptr) {
  const std::vector<Rgb> img = given ? *given : randomImage(w, h, seed);
  Rgb444 s(c.src, w, h, pad, mis);
  s.put(img, w, h);
  const bool q = c.dst == Dst::P411;
  // The floor of 1 keeps the chroma planes non-empty for sizes without a whole block, such as 1x1,
  // which are still passed to the export.
  const int cw = q ? std::max(1, w / 4) : std::max(1, w / 2), ch = q ? h : std::max(1, h / 2);
  std::vector<Plane> d;
  d.emplace_back(w, h, w + pad, mis);
  if (c.dst == Dst::Pairs) {
    d.emplace_back(2 * cw, ch, 2 * cw + pad, mis);
  } else {
    // The two chroma steps differ by one, so an export that mixes them up writes wrong bytes as
    // soon as there is a second chroma row.
    d.emplace_back(cw, ch, cw + pad + 1, mis);
    d.emplace_back(cw, ch, cw + pad + 2, mis);
  }
  std::vector<Expect> e;
  // Taken before the call, so that bytes no set() names, such as the odd column and row, are
  // expected as they stood.
  for (auto& p : d) e.emplace_back(p);
  const StatusCode st = c.call(s, d, {w, h});
  const bool small = w < c.minW || h < c.minH;
  // Nothing is set in this branch, so the comparison at the end demands that a refused size wrote
  // nothing.
  if (small) {
    ASSERT_EQ(st, StatusBadSize) << c.name << " " << w << "x" << h;
  } else {
    // 4:1:1 does not subsample rows, so the width alone counts there. Otherwise w | h has its low
    // bit set when either one is odd, as with 5x4.
    const bool odd = q ? (w & 3) != 0 : ((w | h) & 1) != 0;
    // The warning is not a refusal, as whole blocks are still converted. For 5x3 in 4:2:0 that
    // means columns 0 to 3 of rows 0 and 1.
    ASSERT_EQ(st, odd ? StatusSizeNotSubsamplingMultiple : StatusOk) << c.name << " " << w << "x" << h;
    // Chroma sample k of chroma row j: planes 1 and 2 (exchanged for YCrCb),
    // or bytes 2k, 2k + 1 of the pair plane.
    auto chroma = [&](int j, int k, int u, int v) {
      if (c.dst == Dst::Pairs) {
        e[1].set(j, 2 * k, u), e[1].set(j, 2 * k + 1, v);
      } else {
        const bool sw = c.dst == Dst::P3Swap;
        e[sw ? 2 : 1].set(j, k, u), e[sw ? 1 : 2].set(j, k, v);
      }
    };
    if (q) {
      const int n = w / 4, nb = c.plan.split(n);
      for (int r = 0; r < h; ++r)
        for (int k = 0; k < n; ++k) {
          // A 4:1:1 block is four neighbours in one row, so a pointer into the image can serve as
          // the block.
          const BlockOut o = (k < nb ? c.plan.block : c.plan.rest)(&img[std::size_t(r) * w + 4 * k]);
          for (int i = 0; i < 4; ++i) e[0].set(r, 4 * k + i, o.y[i]);
          chroma(r, k, o.u, o.v);
        }
    } else {
      const int n = w / 2;
      // The extra element keeps the buffers non-empty when n is 0, as for width 1.
      std::vector<int> y0(2 * n + 1), y1(2 * n + 1), u(n + 1), v(n + 1);
      for (int j = 0; j < h / 2; ++j) {
        rows420(c.plan, &img[std::size_t(2 * j) * w], &img[std::size_t(2 * j + 1) * w], n, y0.data(), y1.data(), u.data(),
                v.data());
        // A pair of image rows yields two luma rows but one chroma row, hence 2 * j here and j for
        // the chroma.
        for (int i = 0; i < 2 * n; ++i) e[0].set(2 * j, i, y0[i]), e[0].set(2 * j + 1, i, y1[i]);
        for (int k = 0; k < n; ++k) chroma(j, k, u[k], v[k]);
      }
    }
  }
  for (std::size_t p = 0; p < e.size(); ++p) {
    const auto got = d[p].bytes();
    // Equal planes are settled by one comparison; the byte loop runs after a mismatch, to name the
    // first wrong index.
    if (got == e[p].b) continue;
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_EQ(int(got[i]), int(e[p].b[i])) << c.name << " " << w << "x" << h << " plane " << p << " byte " << i;
  }
}

// The widths put the split at many positions, with and without leftover columns. Height 1 is below
// the minimum of some cases and 3 leaves an odd row in 4:2:0. The seed differs for each size, so
// sizes do not share an image.
TEST(Ycc420Forward, MatchesModelAtEveryWidth) {
  for (const FwdCase& c : fwdCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 2, 3, 4})
        for (int mis : {0, 1}) runForward(c, w, h, mis ? 3 : 0, mis, 100u * w + h);
}

// Every RGB value as a uniform block (or run of four): 32 columns are all
// in the vector region (and run in vectors), 6 (4:1:1: 12) all after it.
TEST(Ycc420Forward, WholeCubeInUniformBlocks) {
  constexpr int kColors = 1 << 24, kChunk = 1 << 18;
  const std::vector<FwdCase> all = fwdCases();
  eachCase(all, [&](const FwdCase& c) {
    const bool q = c.dst == Dst::P411;
    for (const int w : {32, q ? 12 : 6}) {
      // Three blocks per row do not divide 2^18: rows is 87381 and a batch covers 262143 colours.
      // That is why base advances by rows * per; steps of kChunk would skip colours.
      const int per = q ? w / 4 : w / 2, rows = kChunk / per, hh = q ? rows : 2 * rows;
      for (int base = 0; base < kColors; base += rows * per) {
        std::vector<Rgb> img(std::size_t(w) * hh);
        for (int r = 0; r < rows; ++r)
          for (int k = 0; k < per; ++k) {
            // With three blocks per row the last batch runs past 2^24 and wraps round to the first
            // colours, which are checked twice.
            const int col = (base + r * per + k) % kColors;
            const Rgb p{col >> 16, (col >> 8) & 255, col & 255};
            if (q) {
              for (int i = 0; i < 4; ++i) img[std::size_t(r) * w + 4 * k + i] = p;
            } else {
              for (int dr = 0; dr < 2; ++dr)
                img[std::size_t(2 * r + dr) * w + 2 * k] = img[std::size_t(2 * r + dr) * w + 2 * k + 1] = p;
            }
          }
        // The width is a multiple of the block width, and hh is even for 4:2:0, so runForward
        // expects plain StatusOk.
        runForward(c, w, hh, 0, 1, 0, &img);
        // Without this the remaining batches would go on after a failed assertion in runForward.
        if (::testing::Test::HasFailure()) return;
      }
    }
  });
}

TEST(Ycc420Forward, StatedValues) {
  // Pure red: Y 81 in the Q14 and rounding forms, 82 in the 16.16 form;
  // (Cb, Cr) (90, 239) and (90, 240).
  for (const int w : {16, 2}) {
    std::vector<std::uint8_t> bgra(4 * w * 2), y(w * 2), c(w);
    // Byte 2 of a BGRA pixel is red.
    for (int i = 0; i < 2 * w; ++i) bgra[4 * i + 2] = 255;
    ASSERT_EQ(ovkiBGRToYCbCr420_8u_AC4P2R(bgra.data(), 4 * w, y.data(), w, c.data(), w, {w, 2}), StatusOk);
    // Width 16 runs roundedBlock: 4211 * 255 / 256 rounds to 4195, and (4195 + 1026) / 64 is
    // 81.58. Width 2 runs q16Block.
    EXPECT_EQ(y[0], w == 16 ? 81 : 82);
    EXPECT_EQ(c[0], 90);
    // By roundedBlock 7193 * 1020 / 1024 rounds to 7165, and (7165 + 8194) / 64 is 239.98. By
    // q16Block (28770 * 1020 + 33587200) / 2^18 is 240.07.
    EXPECT_EQ(c[1], w == 16 ? 239 : 240);
  }
  // White through a 2x2 BGR image: 16.16 throughout, Y 235, Cb Cr 128.
  {
    std::vector<std::uint8_t> bgr(12, 255), y(4), cb(1), cr(1);
    std::uint8_t* p[3] = {y.data(), cb.data(), cr.data()};
    const int st[3] = {2, 1, 1};
    ASSERT_EQ(ovkiBGRToYCbCr420_8u_C3P3R(bgr.data(), 6, p, st, {2, 2}), StatusOk);
    EXPECT_EQ(y[3], 235);
    // The chroma weights cancel for white, which leaves 33587200 / 2^18 = 128.125.
    EXPECT_EQ(cb[0], 128);
    EXPECT_EQ(cr[0], 128);
  }
}

// ---- YCbCr 4:2:0 and 4:1:1 to RGB ---------------------------------------------------

enum class SrcKind { P3, P3Swap, Pairs, PairsSwap, P411 };

// One inverse export. src tells runInverse how to lay out Cb and Cr, while bpp and swapOut tell it
// how an output pixel is built.
struct InvCase {
  const char* name;
  SrcKind src;
  int bpp;
  bool swapOut;
  // The lone form matters to the 4:1:1 cases, for columns after the last whole group. The 4:2:0
  // cases hold nullptr there, since runInverse models an even number of columns for them.
  Inv plan;
  std::function<StatusCode(std::vector<Plane>&, Plane&, ImageSize, std::uint8_t)> call;
  bool sizeFirst = false;
};

// The unnamed last parameter drops the alpha value, which gives three-byte exports the same call
// type as four-byte ones.
#define P3_PK(f) [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t) { const std::uint8_t* p[3] = {s[0].p(), s[1].p(), s[2].p()}; const int st[3] = {s[0].step, s[1].step, s[2].step}; return f(p, st, d.p(), d.step, z); }
#define P3_PKA(f) [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t a) { const std::uint8_t* p[3] = {s[0].p(), s[1].p(), s[2].p()}; const int st[3] = {s[0].step, s[1].step, s[2].step}; return f(p, st, d.p(), d.step, z, a); }
#define P2_PK(f) [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t) { return f(s[0].p(), s[0].step, s[1].p(), s[1].step, d.p(), d.step, z); }
#define P2_PKA(f) [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t a) { return f(s[0].p(), s[0].step, s[1].p(), s[1].step, d.p(), d.step, z, a); }

std::vector<InvCase> invCases() {
  // Shared by the eight rows with chroma pairs, so a change here moves the expectations of them
  // all.
  const Inv nv{ref::ic1, ref::ic5, nullptr, m8};
  return {
      {"YCbCr420ToRGB_P3C3R", SrcKind::P3, 3, false, {ref::ic1, ref::ic5, nullptr, [](int n) { return n / 16 * 16; }},
       P3_PK(ovkiYCbCr420ToRGB_8u_P3C3R)},
      {"YCbCr420ToBGR_P3C3R", SrcKind::P3, 3, true, {ref::ic1, ref::ic5, nullptr, m8}, P3_PK(ovkiYCbCr420ToBGR_8u_P3C3R)},
      {"YCbCr420ToBGR_P3C4R", SrcKind::P3, 4, true, {absMh, absMh, nullptr, every}, P3_PKA(ovkiYCbCr420ToBGR_8u_P3C4R)},
      {"YCrCb420ToRGB_P3C4R", SrcKind::P3Swap, 4, false, {ref::ic2, ref::ic5, nullptr, m4}, P3_PKA(ovkiYCrCb420ToRGB_8u_P3C4R)},
      {"YCbCr411ToBGR_P3C3R", SrcKind::P411, 3, true, {ref::ic1, ref::ic1, ic5Wide, every}, P3_PK(ovkiYCbCr411ToBGR_8u_P3C3R)},
      {"YCbCr411ToBGR_P3C4R", SrcKind::P411, 4, true, {ref::ic1, ref::ic1, ic5Wide, every}, P3_PKA(ovkiYCbCr411ToBGR_8u_P3C4R)},
      {"YCbCr420ToRGB_P2C3R", SrcKind::Pairs, 3, false, nv, P2_PK(ovkiYCbCr420ToRGB_8u_P2C3R)},
      {"YCbCr420ToBGR_P2C3R", SrcKind::Pairs, 3, true, nv, P2_PK(ovkiYCbCr420ToBGR_8u_P2C3R)},
      {"YCrCb420ToRGB_P2C3R", SrcKind::PairsSwap, 3, false, nv, P2_PK(ovkiYCrCb420ToRGB_8u_P2C3R)},
      {"YCrCb420ToBGR_P2C3R", SrcKind::PairsSwap, 3, true, nv, P2_PK(ovkiYCrCb420ToBGR_8u_P2C3R)},
      {"YCbCr420ToRGB_P2C4R", SrcKind::Pairs, 4, false, nv, P2_PKA(ovkiYCbCr420ToRGB_8u_P2C4R)},
      {"YCbCr420ToBGR_P2C4R", SrcKind::Pairs, 4, true, nv, P2_PKA(ovkiYCbCr420ToBGR_8u_P2C4R)},
      {"YCrCb420ToRGB_P2C4R", SrcKind::PairsSwap, 4, false, nv, P2_PKA(ovkiYCrCb420ToRGB_8u_P2C4R), true},
      {"YCrCb420ToBGR_P2C4R", SrcKind::PairsSwap, 4, true, nv, P2_PKA(ovkiYCrCb420ToBGR_8u_P2C4R), true},
  };
}

// Luma per pixel, Cb and Cr per chroma sample (cw x ch).
struct Ycc {
  // cb and cr keep their meaning whatever order the export reads; runInverse applies an exchange
  // when it fills the source planes.
  std::vector<std::uint8_t> y, cb, cr;
};

// Lays img out as the export reads it, calls the export and predicts the output from the same img.
// A given image needs w * h luma samples and cw * ch of each chroma. Chroma is repeated across its
// block, not interpolated.
void runInverse(const InvCase& c, int w, int h, int pad, int mis, std::uint64_t seed, const Ycc* given = nullptr) {
  const bool q = c.src == SrcKind::P411;
  const int cw = q ? std::max(1, w / 4) : std::max(1, w / 2), ch = q ? h : std::max(1, h / 2);
  Ycc img;
  if (given) {
    img = *given;
  } else {
    img.y = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 0, 255, seed);
    img.cb = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, seed + 1);
    img.cr = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, seed + 2);
  }
  std::vector<Plane> s;
  s.emplace_back(w, h, w + pad, mis);
  const bool pairs = c.src == SrcKind::Pairs || c.src == SrcKind::PairsSwap;
  const bool swap = c.src == SrcKind::P3Swap || c.src == SrcKind::PairsSwap;
  if (pairs) {
    s.emplace_back(2 * cw, ch, 2 * cw + pad, mis);
  } else {
    s.emplace_back(cw, ch, cw + pad + 1, mis);
    s.emplace_back(cw, ch, cw + pad + 2, mis);
  }
  // Copied row by row, since the plane's step can exceed w while img.y is packed.
  for (int r = 0; r < h; ++r) std::memcpy(s[0].row(r), &img.y[std::size_t(r) * w], std::size_t(w));
  for (int j = 0; j < ch; ++j)
    for (int k = 0; k < cw; ++k) {
      const std::uint8_t b = img.cb[std::size_t(j) * cw + k], r = img.cr[std::size_t(j) * cw + k];
      if (pairs) {
        // Cb goes to byte 0 of the pair, or to byte 1 for the swapped kind.
        s[1].row(j)[2 * k + (swap ? 1 : 0)] = b, s[1].row(j)[2 * k + (swap ? 0 : 1)] = r;
      } else {
        s[swap ? 2 : 1].row(j)[k] = b, s[swap ? 1 : 2].row(j)[k] = r;
      }
    }
  Plane d(c.bpp * w, h, c.bpp * w + pad, mis);
  Expect e(d);
  const std::uint8_t alpha = 77;
  const StatusCode st = c.call(s, d, {w, h}, alpha);
  // Nothing is set for a refused width, so the comparison below requires an untouched destination.
  if (q && w < 4) {
    ASSERT_EQ(st, StatusBadSize);
  } else {
    // Unlike the forward direction, 4:1:1 expects plain StatusOk for widths that are not a
    // multiple of 4, because the leftover columns are converted too.
    const bool odd = !q && ((w | h) & 1);
    ASSERT_EQ(st, odd ? StatusSizeNotSubsamplingMultiple : StatusOk) << c.name << " " << w << "x" << h;
    const int rows = q ? h : h & ~1, cols = q ? w : w & ~1;
    for (int r = 0; r < rows; ++r)
      for (int i = 0; i < cols; ++i) {
        int k = q ? i / 4 : i / 2;
        InvF f;
        if (q) {
          f = i < 4 * (w / 4) ? c.plan.block : c.plan.lone;
          // Leftover columns reuse the last chroma sample. For w = 6, columns 4 and 5 give k = 1,
          // cut back to 0; otherwise the index would leave the row of w / 4 samples.
          k = std::min(k, w / 4 - 1);
        } else {
          f = invForm(c.plan, i, cols);
        }
        // Two luma rows share one chroma row in 4:2:0: rows 2 and 3 both read row 1.
        const int j = q ? r : r / 2;
        const ref::Px px = f(img.y[std::size_t(r) * w + i], img.cb[std::size_t(j) * cw + k], img.cr[std::size_t(j) * cw + k]);
        // px is in R, G, B order; BGR exports exchange its ends and keep green in the middle.
        e.set(r, c.bpp * i, px[c.swapOut ? 2 : 0]), e.set(r, c.bpp * i + 1, px[1]), e.set(r, c.bpp * i + 2, px[c.swapOut ? 0 : 2]);
        if (c.bpp == 4) e.set(r, 4 * i + 3, alpha);
      }
  }
  const auto got = d.bytes();
  if (got == e.b) return;
  for (std::size_t i = 0; i < got.size(); ++i)
    ASSERT_EQ(int(got[i]), int(e.b[i])) << c.name << " " << w << "x" << h << " byte " << i;
}

TEST(Ycc420Inverse, MatchesModelAtEveryWidth) {
  for (const InvCase& c : invCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 2, 3, 4})
        for (int mis : {0, 1}) runInverse(c, w, h, mis ? 5 : 0, mis, 300u * w + h);
  // Wider rows on both sides of 64 columns; 63 and 65 also bring the odd-width warning for 4:2:0.
  for (const InvCase& c : invCases())
    for (int w : {63, 64, 65, 66, 68, 96, 130}) runInverse(c, w, 2, 1, 1, 7u * w);
}

TEST(Ycc420Inverse, WholeCubeInUniformBlocks) {
  constexpr int kAll = 1 << 24, kChunk = 1 << 18;
  const std::vector<InvCase> all = invCases();
  eachCase(all, [&](const InvCase& c) {
    const bool q = c.src == SrcKind::P411;
    for (const int w : {32, q ? 8 : 2}) {
      // per is 16, 8, 2 or 1 here, so rows * per is exactly 2^18 and a pass takes 64 images
      // without wrapping.
      const int per = q ? w / 4 : w / 2, rows = kChunk / per, hh = q ? rows : 2 * rows;
      for (int base = 0; base < kAll; base += rows * per) {
        Ycc img;
        img.y.resize(std::size_t(w) * hh);
        img.cb.resize(std::size_t(per) * rows);
        img.cr.resize(img.cb.size());
        for (int r = 0; r < rows; ++r)
          for (int k = 0; k < per; ++k) {
            const int x = (base + r * per + k) % kAll;
            // x packs Y in bits 16 to 23, Cb in 8 to 15 and Cr in 0 to 7; the casts drop the
            // higher bits.
            img.cb[std::size_t(r) * per + k] = std::uint8_t(x >> 8), img.cr[std::size_t(r) * per + k] = std::uint8_t(x);
            for (int dr = 0; dr < (q ? 1 : 2); ++dr)
              for (int i = 0; i < (q ? 4 : 2); ++i)
                img.y[std::size_t(q ? r : 2 * r + dr) * w + (q ? 4 : 2) * k + i] = std::uint8_t(x >> 16);
          }
        runInverse(c, w, hh, 0, 1, 0, &img);
        if (::testing::Test::HasFailure()) return;
      }
    }
  });
}

TEST(Ycc420Inverse, StatedValues) {
  // (80, 128, 128): 75 by IC1 (width 16), 74 by IC5 (width 14).
  for (const int w : {16, 14}) {
    std::vector<std::uint8_t> y(2 * w, 80), c(w, 128), d(3 * w * 2);
    ASSERT_EQ(ovkiYCbCr420ToRGB_8u_P2C3R(y.data(), w, c.data(), w, d.data(), 3 * w, {w, 2}), StatusOk);
    // Neutral chroma gives three equal channels, so one value can be expected for the whole
    // output.
    for (const std::uint8_t x : d) EXPECT_EQ(x, w == 16 ? 75 : 74);
  }
  // Luma 81 with the pair (90, 240): red from YCbCr, (15, 63, 255) from YCrCb.
  {
    std::vector<std::uint8_t> y(4, 81), c = {90, 240}, d(12);
    ASSERT_EQ(ovkiYCbCr420ToRGB_8u_P2C3R(y.data(), 2, c.data(), 2, d.data(), 6, {2, 2}), StatusOk);
    EXPECT_EQ(d[0], 254);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 0);
    // The same bytes read in the other order, now Cr 90 and Cb 240.
    ASSERT_EQ(ovkiYCrCb420ToRGB_8u_P2C3R(y.data(), 2, c.data(), 2, d.data(), 6, {2, 2}), StatusOk);
    EXPECT_EQ(d[0], 15);
    EXPECT_EQ(d[1], 63);
    EXPECT_EQ(d[2], 255);
  }
}

TEST(Ycc420, ErrorsWriteNothing) {
  std::uint8_t buf[64] = {};
  const std::uint8_t* src3[3] = {buf, buf, buf};
  const std::uint8_t* srcNull[3] = {buf, buf, nullptr};
  Guarded<std::uint8_t> y(64), u(64), v(64);
  y.fill(1), u.fill(1), v.fill(1);
  y.snapshot(), u.snapshot(), v.snapshot();
  std::uint8_t* dst3[3] = {y.data(), u.data(), v.data()};
  std::uint8_t* dstNull[3] = {y.data(), u.data(), nullptr};
  const int st[3] = {8, 8, 8};
  const ImageSize ok{4, 2}, zero{0, 2};
  // Some calls carry two errors to pin which one is reported: a null plane with zero width gives
  // StatusNullPointer from ovkiBGRToYCbCr420_8u_C3P3R but StatusBadSize from
  // ovkiRGBToYCbCr420_8u_C3P3R.
  const StatusCode got[] = {
      ovkiBGRToYCbCr420_8u_C3P3R(buf, 12, dstNull, st, zero), ovkiRGBToYCbCr420_8u_C3P3R(buf, 12, dstNull, st, zero),
      ovkiBGRToYCbCr420_8u_AC4P3R(buf, 16, dst3, st, {1, 1}), ovkiRGBToYCbCr420_8u_C3P3R(nullptr, 12, dst3, st, ok),
      ovkiBGRToYCbCr411_8u_C3P3R(buf, 12, dst3, st, {3, 1}), ovkiBGRToYCbCr411_8u_AC4P3R(buf, 16, dstNull, st, zero),
      ovkiRGBToYCbCr420_8u_C3P2R(buf, 12, y.data(), 4, nullptr, 4, ok), ovkiBGRToYCbCr420_8u_C3P2R(buf, 12, y.data(), 4, u.data(), 4, zero),
      ovkiYCbCr420ToRGB_8u_P3C3R(srcNull, st, y.data(), 12, zero), ovkiYCbCr420ToBGR_8u_P3C3R(srcNull, st, y.data(), 12, ok),
      ovkiYCbCr420ToBGR_8u_P3C4R(nullptr, st, y.data(), 16, ok, 0), ovkiYCbCr411ToBGR_8u_P3C3R(srcNull, st, y.data(), 12, zero),
      ovkiYCbCr411ToBGR_8u_P3C4R(src3, st, y.data(), 16, {3, 1}, 0),
      ovkiYCbCr420ToRGB_8u_P2C4R(buf, 4, buf, 4, nullptr, 16, {4, 0}, 0), ovkiYCrCb420ToRGB_8u_P2C4R(buf, 4, buf, 4, nullptr, 16, {4, 0}, 0),
      ovkiYCrCb420ToBGR_8u_P2C3R(buf, 4, nullptr, 4, y.data(), 12, zero),
  };
  const StatusCode want[] = {
      StatusNullPointer, StatusBadSize, StatusBadSize, StatusNullPointer, StatusBadSize, StatusNullPointer, StatusNullPointer,
      StatusBadSize, StatusBadSize, StatusNullPointer, StatusNullPointer, StatusNullPointer, StatusBadSize, StatusNullPointer,
      StatusBadSize, StatusNullPointer,
  };
  // Guards the count alone. A call inserted into got needs its status at the same position in
  // want.
  static_assert(sizeof(got) == sizeof(want));
  for (std::size_t i = 0; i < sizeof(got) / sizeof(got[0]); ++i) EXPECT_EQ(got[i], want[i]) << i;
  EXPECT_TRUE(y.unchanged());
  EXPECT_TRUE(u.unchanged());
  EXPECT_TRUE(v.unchanged());
}

// libyuv's BT.601 4:2:0 conversions on BGRA bytes (its B weight is 2.0 where
// ours is 2.017; its chroma rounds the block average first).
TEST(Ycc420, AgreesWithLibyuv) {
  constexpr int w = 64, h = 16;
  const auto bgra = ovktest::uniform<std::uint8_t>(std::size_t(4) * w * h, 0, 255, 5);
  std::vector<std::uint8_t> y(w * h), u(w * h / 4), v(w * h / 4), ty(w * h), tu(w * h / 4), tv(w * h / 4);
  std::vector<std::uint8_t> uv(w * h / 2), tuv(w * h / 2);
  // Needs vectors of equal length, since a.size() bounds the index into both.
  auto maxDiff = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int m = 0;
    for (std::size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
  };
  std::uint8_t* p[3] = {y.data(), u.data(), v.data()};
  // Also serves as the source steps of the planar inverse below, whose planes have the same
  // widths.
  const int st[3] = {w, w / 2, w / 2};
  ASSERT_EQ(ovkiBGRToYCbCr420_8u_AC4P3R(bgra.data(), 4 * w, p, st, {w, h}), StatusOk);
  libyuv::ARGBToI420(bgra.data(), 4 * w, ty.data(), w, tu.data(), w / 2, tv.data(), w / 2, w, h);
  int fwd = std::max({maxDiff(y, ty), maxDiff(u, tu), maxDiff(v, tv)});
  ASSERT_EQ(ovkiBGRToYCbCr420_8u_AC4P2R(bgra.data(), 4 * w, y.data(), w, uv.data(), w, {w, h}), StatusOk);
  libyuv::ARGBToNV12(bgra.data(), 4 * w, ty.data(), w, tuv.data(), w, w, h);
  fwd = std::max({fwd, maxDiff(y, ty), maxDiff(uv, tuv)});
  EXPECT_LE(fwd, 2);
  // Inverse on studio-range samples.
  const auto yy = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 16, 235, 6);
  const auto cc = ovktest::uniform<std::uint8_t>(std::size_t(w) * h / 2, 16, 240, 7);
  std::vector<std::uint8_t> cb(w * h / 4), cr(w * h / 4);
  // Splits the pairs into planes, so that the planar and the paired exports get the same chroma.
  for (int i = 0; i < w * h / 4; ++i) cb[i] = cc[2 * i], cr[i] = cc[2 * i + 1];
  std::vector<std::uint8_t> a(4 * w * h), b(4 * w * h);
  const std::uint8_t* sp[3] = {yy.data(), cb.data(), cr.data()};
  // Alpha 255 matches what libyuv writes, so byte 3 adds nothing to the difference.
  ASSERT_EQ(ovkiYCbCr420ToBGR_8u_P3C4R(sp, st, a.data(), 4 * w, {w, h}, 255), StatusOk);
  libyuv::I420ToARGB(yy.data(), w, cb.data(), w / 2, cr.data(), w / 2, b.data(), 4 * w, w, h);
  int inv = maxDiff(a, b);
  ASSERT_EQ(ovkiYCbCr420ToBGR_8u_P2C4R(yy.data(), w, cc.data(), w, a.data(), 4 * w, {w, h}, 255), StatusOk);
  libyuv::NV12ToARGB(yy.data(), w, cc.data(), w, b.data(), 4 * w, w, h);
  inv = std::max(inv, maxDiff(a, b));
  // The same cc bytes are now read as Cr, Cb on both sides, NV21 being the swapped order of NV12.
  ASSERT_EQ(ovkiYCrCb420ToBGR_8u_P2C4R(yy.data(), w, cc.data(), w, a.data(), 4 * w, {w, h}, 255), StatusOk);
  libyuv::NV21ToARGB(yy.data(), w, cc.data(), w, b.data(), 4 * w, w, h);
  inv = std::max(inv, maxDiff(a, b));
  std::printf("libyuv 4:2:0: forward max %d, inverse max %d\n", fwd, inv);
  EXPECT_LE(inv, 3);
}

}  // namespace

// ---- interpolated chroma ---------------------------------------------------------

namespace {

// Scales the terms by 512 and the sum by 8, with no rounding half at either stage. form12 divides
// the full sum once by 4096, the same total, so the two can differ in the last bit.
ref::Px ic1NoRound(int Y, int Cb, int Cr) {
  const long long yq = fl(4769LL * (Y - 16), 512), b = fl(8263LL * (Cb - 128), 512), r = fl(6537LL * (Cr - 128), 512);
  const long long g = fl(1605LL * (Cb - 128), 512) + fl(3330LL * (Cr - 128), 512);
  return {sat(fl(yq + r, 8)), sat(fl(yq - g, 8)), sat(fl(yq + b, 8))};
}
ref::Px form12(int Y, int Cb, int Cr) {
  const long long y = 4769LL * (Y - 16);
  return {sat(fl(y + 6537LL * (Cr - 128), 4096)), sat(fl(y - 1605LL * (Cb - 128) - 3330LL * (Cr - 128), 4096)),
          sat(fl(y + 8263LL * (Cb - 128), 4096))};
}

// Models the export that interpolates chroma along a row. Rows are not blended: luma rows 0 and 1
// both use chroma row 0.
TEST(Ycc420Filter, MatchesModelAtEveryWidth) {
  for (int w = 1; w <= 40; ++w)
    for (int h : {1, 2, 3, 4}) {
      const int n = w / 2, cw = std::max(1, n), ch = std::max(1, h / 2);
      std::vector<Plane> s;
      s.emplace_back(w, h, w + 3, 1);
      s.emplace_back(cw, ch, cw + 1, 1);
      s.emplace_back(cw, ch, cw + 2, 1);
      for (auto& p : s) {
        // The step differs between the three planes, so adding it to the seed gives them separate
        // data.
        const auto v = ovktest::uniform<std::uint8_t>(p.g->size(), 0, 255, 7u * w + h + std::uint64_t(p.step));
        std::memcpy(p.p(), v.data(), v.size());
      }
      Plane d(4 * w, h, 4 * w + 3, 1);
      Expect e(d);
      const std::uint8_t* sp[3] = {s[0].p(), s[1].p(), s[2].p()};
      const int st[3] = {s[0].step, s[1].step, s[2].step};
      ASSERT_EQ(ovkiYCrCb420ToBGR_Filter_8u_P3C4R(sp, st, d.p(), d.step, {w, h}, 5),
                (w | h) & 1 ? StatusSizeNotSubsamplingMultiple : StatusOk);
      // ic1NoRound covers groups of 8 chroma samples and must leave at least one sample after
      // them, since interpolation reads j + 1. So n = 8 gives 0, 9 to 16 give 8, and 17 gives 16.
      const int nb = n >= 9 ? (n - 1) / 8 * 8 : 0;
      for (int r = 0; r < (h & ~1); ++r)
        for (int i = 0; i < 2 * n; ++i) {
          const int j = i / 2;
          // This export takes Cr as its second plane and Cb as its third.
          const std::uint8_t* cr = s[1].row(r / 2);
          const std::uint8_t* cb = s[2].row(r / 2);
          // Even pixels take their own sample and odd ones average it with the next. The last pair
          // has no next sample, so its odd pixel repeats its own.
          const bool interp = (i & 1) && j < n - 1;
          const int b = interp ? (cb[j] + cb[j + 1] + 1) >> 1 : cb[j], rr = interp ? (cr[j] + cr[j + 1] + 1) >> 1 : cr[j];
          const ref::Px px = (j < nb ? ic1NoRound : form12)(s[0].row(r)[i], b, rr);
          e.set(r, 4 * i, px[2]), e.set(r, 4 * i + 1, px[1]), e.set(r, 4 * i + 2, px[0]), e.set(r, 4 * i + 3, 5);
        }
      ASSERT_EQ(d.bytes(), e.b) << w << "x" << h;
    }
  // Cb 0, 255 over width 4: pixels take 0, 128, 255, 255; Y 235 neutral: 254.
  std::uint8_t y[8] = {235, 235, 235, 235, 235, 235, 235, 235}, cr[2] = {128, 128}, cb[2] = {0, 255}, out[32];
  const std::uint8_t* sp[3] = {y, cr, cb};
  const int st[3] = {4, 2, 2};
  ASSERT_EQ(ovkiYCrCb420ToBGR_Filter_8u_P3C4R(sp, st, out, 16, {4, 2}, 0), StatusOk);
  EXPECT_EQ(out[0], form12(235, 0, 128)[2]);
  EXPECT_EQ(out[4], form12(235, 128, 128)[2]);
  // 4769 * (235 - 16) is 1044411, and divided by 4096 that is 254.98.
  EXPECT_EQ(out[4], 254);
  EXPECT_EQ(out[12], form12(235, 255, 128)[2]);
}

}  // namespace
