// 8-bit BGR <-> BT.709 YCbCr (HDTV and CSC models): every export bit-exact
// against the plain reference of its block and tail forms and column
// regions, widths 1 to 40 in guarded planes at odd addresses, the stated
// values, a double model of the real-valued equations (forward within 1,
// inverse within 2), errors with the step array tested among the pointers.
#include <gtest/gtest.h>
#include <libyuv.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "ovkcc.h"
#include "sub_harness.h"

namespace {
using namespace subtest;

// Clamps to 1..254, so the HDTV results never hold 0 or 255: 0 becomes 1, 255 becomes 254, and 100
// stays 100.
int limit(long long x) { return int(std::min<long long>(254, std::max<long long>(1, x))); }

// ---- reference forms -----------------------------------------------------------
struct Model {
  // Decides whether clip() applies the 1..254 limit. The two instances store the same equations at
  // two scales: the k, b and r entries serve the block form, the t, sb and sr entries the tail
  // form.
  bool hdtv;
  long long kR, kG, kB, k0, bR, bG, bB, rR, rG, rB, c0, n, tR, tG, tB, t0, sbR, sbG, sbB, srR, srG, srB;
};
// The tail luma weights add up to 65536 (13959 + 46858 + 4719), so gray g comes out as g. Block
// weights are half as large because blockY scales by 256 and divides by 128, which doubles them: 2
// * 6980 / 65536 is about 0.213, as is 13959 / 65536. k0 = 64 is half of 128, a rounding half.
const Model kHdtv{true, 6980, 23429, 2359, 64, -3834, -12911, 16744, 16744, -15204, -1540, 8224, 6,
                  13959, 46858, 4719, 32768, -7668, -25821, 33489, 33489, -30409, -3080};
// Luma carries an offset of 16 plus a rounding half in both forms: 2112 / 128 = 16.5 and 0x108000
// / 65536 = 16.5. Each tail chroma row adds up to zero (28770 - 6619 - 22151 and 28770 - 26149 -
// 2621), so gray adds nothing to the chroma offset.
const Model kCsc{false, 5997, 20120, 2032, 2112, -6619, -22151, 28770, 28770, -26149, -2621, 16448, 7,
                 11993, 40239, 4063, 0x108000, -6619, -22151, 28770, 28770, -26149, -2621};

// CSC values pass through without a clamp; only HDTV is limited.
int clip(const Model& m, long long x) { return m.hdtv ? limit(x) : int(x); }
// Each product is divided by 65536 on its own before the three are added, so up to three fractions
// are lost. tailY adds the full products and divides once. The two can therefore differ by one for
// the same pixel, which is why the tests must know which region a column falls in.
int blockY(const Model& m, Rgb p) {
  return clip(m, fl(fl(m.kR * p.r * 256, 65536) + fl(m.kG * p.g * 256, 65536) + fl(m.kB * p.b * 256, 65536) + m.k0, 128));
}
int tailY(const Model& m, Rgb p) { return clip(m, fl(m.tR * p.r + m.tG * p.g + m.tB * p.b + m.t0, 65536)); }
// Block chroma from sums scaled by 2^s; kind 0 sum variant, else the
// difference variant with c0.
void blockC(const Model& m, long long sr, long long sg, long long sb, int s, bool diff, long long c0, int& u, int& v) {
  // The shift brings sums of different pixel counts to one scale, 128 times the mean: four pixels
  // with s = 5 give 4 * 32, two pixels with s = 6 give 2 * 64.
  auto H = [&](long long sum, long long a) { return fl((sum << s) * a, 65536); };
  // Here the negative weights are applied as positive products and then subtracted, which is a
  // different rounding order from adding negative products. The weights are written out and equal
  // those of kCsc, and no clip is applied, so this variant must only be paired with kCsc.
  if (diff) {
    u = int(fl(H(sb, 28770) - (H(sr, 6619) + H(sg, 22151)) + c0, 128));
    v = int(fl(H(sr, 28770) - (H(sg, 26149) + H(sb, 2621)) + c0, 128));
  } else {
    u = clip(m, fl(H(sr, m.bR) + H(sg, m.bG) + H(sb, m.bB) + c0, 1LL << m.n));
    v = clip(m, fl(H(sr, m.rR) + H(sg, m.rG) + H(sb, m.rB) + c0, 1LL << m.n));
  }
}

// Says how one export computes its block region. The chroma offset is held per export and not
// taken from the model, because exports that share a model may round differently.
struct Fwd {
  const Model* m;
  bool diff;
  long long c0;
  int blockCols;  // block region: blockCols fl(W / blockCols) columns
};

// ---- forward 4:2:0 --------------------------------------------------------------
enum class Out { P3, P3Swap, P2 };
// One export under test with the form it is expected to follow. The call member hides the
// differing signatures, so runForward can drive three-plane and two-plane exports alike.
struct FwdCase {
  const char* name;
  int bpp;
  Out out;
  Fwd f;
  std::function<StatusCode(Rgb444&, std::vector<Plane>&, ImageSize)> call;
};
// Gathers the three planes into the pointer and step arrays the export takes. The lambda captures
// nothing, and the arrays live only for the duration of the call.
#define TO_P3(f) [](Rgb444& s, std::vector<Plane>& d, ImageSize z) { std::uint8_t* p[3] = {d[0].p(), d[1].p(), d[2].p()}; const int st[3] = {d[0].step, d[1].step, d[2].step}; return f(s.ptr(), s.step(), p, st, z); }
#define TO_P2(f) [](Rgb444& s, std::vector<Plane>& d, ImageSize z) { return f(s.ptr(), s.step(), d[0].p(), d[0].step, d[1].p(), d[1].step, z); }

// The C3 exports use blocks of 16 columns, the AC4 exports blocks of 8. The AC4P2R entry stands
// apart: its offset 16400 / 128 is 128.125, where 16448 / 128 is 128.5, so its block chroma rounds
// up far less often. Changing one of these numbers changes which exact bytes are accepted.
std::vector<FwdCase> fwdCases() {
  return {
      {"BGRToYCbCr420_709CSC_C3P3R", 3, Out::P3, {&kCsc, true, 16448, 16}, TO_P3(ovkiBGRToYCbCr420_709CSC_8u_C3P3R)},
      {"BGRToYCrCb420_709CSC_C3P3R", 3, Out::P3Swap, {&kCsc, true, 16448, 16}, TO_P3(ovkiBGRToYCrCb420_709CSC_8u_C3P3R)},
      {"BGRToYCbCr420_709CSC_AC4P3R", 4, Out::P3, {&kCsc, false, 16448, 8}, TO_P3(ovkiBGRToYCbCr420_709CSC_8u_AC4P3R)},
      {"BGRToYCrCb420_709CSC_AC4P3R", 4, Out::P3Swap, {&kCsc, false, 16448, 8}, TO_P3(ovkiBGRToYCrCb420_709CSC_8u_AC4P3R)},
      {"BGRToYCbCr420_709HDTV_AC4P3R", 4, Out::P3, {&kHdtv, false, 8224, 8}, TO_P3(ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R)},
      {"BGRToYCbCr420_709CSC_C3P2R", 3, Out::P2, {&kCsc, true, 16448, 16}, TO_P2(ovkiBGRToYCbCr420_709CSC_8u_C3P2R)},
      {"BGRToYCbCr420_709CSC_AC4P2R", 4, Out::P2, {&kCsc, true, 16400, 8}, TO_P2(ovkiBGRToYCbCr420_709CSC_8u_AC4P2R)},
  };
}

// Runs one export on a random image and compares whole planes, padding included, with the model.
// The ASSERT macros return from this helper only, so the calling loops go on with the next size
// after a failure.
void runForward(const FwdCase& c, int w, int h, int pad, int mis, std::uint64_t seed) {
  const std::vector<Rgb> img = randomImage(w, h, seed);
  Rgb444 s(c.bpp == 3 ? Src::Bgr3 : Src::Bgra, w, h, pad, mis);
  s.put(img, w, h);
  // At least one chroma column and row, so that the planes can still be built for widths and
  // heights of 1, which the export must reject.
  const int cw = std::max(1, w / 2), ch = std::max(1, h / 2);
  std::vector<Plane> d;
  d.emplace_back(w, h, w + pad, mis);
  if (c.out == Out::P2) {
    d.emplace_back(2 * cw, ch, 2 * cw + pad, mis);
  } else {
    // The two chroma steps differ from each other and from the luma step, so an export that mixes
    // up entries of the step array writes to the wrong places and is caught.
    d.emplace_back(cw, ch, cw + pad + 1, mis);
    d.emplace_back(cw, ch, cw + pad + 2, mis);
  }
  // Built before the call, so the comparison at the end also covers bytes that no set() below
  // names. For sizes under 2 nothing is set, and the planes must come back as they were.
  std::vector<Expect> e;
  for (auto& p : d) e.emplace_back(p);
  const StatusCode st = c.call(s, d, {w, h});
  if (w < 2 || h < 2) {
    ASSERT_EQ(st, StatusBadSize);
  } else {
    // An odd width or height is reported, yet the even part is still converted. The loops below
    // run to h / 2 and w / 2, so the odd last column and row are expected to stay untouched.
    ASSERT_EQ(st, (w | h) & 1 ? StatusSizeNotSubsamplingMultiple : StatusOk) << c.name;
    const Model& m = *c.f.m;
    // Number of 2x2 blocks in the block region. Integer division drops the partial group first: w
    // = 40 with 16 columns gives 40 / 16 * 16 / 2 = 16, so blocks 0 to 15 use the block form and
    // 16 to 19 the tail form.
    const int blockBlocks = w / c.f.blockCols * c.f.blockCols / 2;
    for (int j = 0; j < h / 2; ++j)
      for (int k = 0; k < w / 2; ++k) {
        const Rgb p[4] = {img[std::size_t(2 * j) * w + 2 * k], img[std::size_t(2 * j) * w + 2 * k + 1],
                          img[std::size_t(2 * j + 1) * w + 2 * k], img[std::size_t(2 * j + 1) * w + 2 * k + 1]};
        const bool blk = k < blockBlocks;
        // Index i walks the 2x2 block row by row: i / 2 is the row and i % 2 the column, matching
        // the order in which p was filled.
        for (int i = 0; i < 4; ++i) e[0].set(2 * j + i / 2, 2 * k + i % 2, blk ? blockY(m, p[i]) : tailY(m, p[i]));
        const long long sr = p[0].r + p[1].r + p[2].r + p[3].r, sg = p[0].g + p[1].g + p[2].g + p[3].g,
                        sb = p[0].b + p[1].b + p[2].b + p[3].b;
        int u, v;
        if (blk) {
          blockC(m, sr, sg, sb, 5, c.f.diff, c.f.c0, u, v);
        } else {
          // The divisor 2^18 is the 65536 weight scale times the four summed pixels. The offset
          // 0x2008000 is 128 * 2^18 + 32768, which is 128 plus an eighth and not 128 plus a half,
          // so tail chroma mostly rounds down.
          u = clip(m, fl(m.sbR * sr + m.sbG * sg + m.sbB * sb + 0x2008000, 1 << 18));
          v = clip(m, fl(m.srR * sr + m.srG * sg + m.srB * sb + 0x2008000, 1 << 18));
        }
        if (c.out == Out::P2) {
          e[1].set(j, 2 * k, u), e[1].set(j, 2 * k + 1, v);
        } else {
          // The swapped exports differ only in which plane receives which chroma value; the
          // arithmetic is the same.
          const bool sw = c.out == Out::P3Swap;
          e[sw ? 2 : 1].set(j, k, u), e[sw ? 1 : 2].set(j, k, v);
        }
      }
  }
  // Whole planes are compared first because that is quick; the byte loop runs only on a mismatch,
  // to name the plane and the first wrong byte.
  for (std::size_t p = 0; p < e.size(); ++p) {
    const auto got = d[p].bytes();
    if (got == e[p].b) continue;
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_EQ(int(got[i]), int(e[p].b[i])) << c.name << " " << w << "x" << h << " plane " << p << " byte " << i;
  }
}

// Widths 1 to 40 cover tail only, block only and mixed rows for both block sizes, and heights 1
// and 3 add the rejected and the odd case. With mis set, the padding is also nonzero, so steps and
// start addresses are odd together.
TEST(Bt709Forward, MatchesModelAtEveryWidth) {
  for (const FwdCase& c : fwdCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 2, 3, 4})
        for (int mis : {0, 1}) runForward(c, w, h, mis ? 3 : 0, mis, 100u * w + h);
  for (const FwdCase& c : fwdCases())
    for (int w : {64, 66, 96, 130}) runForward(c, w, 4, 1, 1, 9u * w);
}

// CbYCr 4:2:2 from BGR: every pair in the block form, a lone last pixel as
// Cb, Y by the tail luma and the single-pixel Cb.
TEST(Bt709Forward, PackedHdtv) {
  // Unlike the 4:2:0 exports, an odd width is not an error here: the status must be StatusOk for
  // each width.
  for (const int bpp : {3, 4})
    for (int w = 1; w <= 70; ++w) {
      const int h = 2;
      const std::vector<Rgb> img = randomImage(w, h, 31u * w + bpp);
      Rgb444 s(bpp == 3 ? Src::Bgr3 : Src::Bgra, w, h, 1, 1);
      s.put(img, w, h);
      Plane d(2 * w, h, 2 * w + 1, 1);
      Expect e(d);
      const StatusCode st = bpp == 3 ? ovkiBGRToCbYCr422_709HDTV_8u_C3C2R(s.ptr(), s.step(), d.p(), d.step, {w, h})
                                     : ovkiBGRToCbYCr422_709HDTV_8u_AC4C2R(s.ptr(), s.step(), d.p(), d.step, {w, h});
      ASSERT_EQ(st, StatusOk);
      for (int r = 0; r < h; ++r) {
        for (int k = 0; k < w / 2; ++k) {
          const Rgb a = img[std::size_t(r) * w + 2 * k], b = img[std::size_t(r) * w + 2 * k + 1];
          int u, v;
          // Two pixels are summed, hence shift 6 where the four-pixel sums use 5. Chroma is shared
          // along the row only, so each row stands alone.
          blockC(kHdtv, a.r + b.r, a.g + b.g, a.b + b.b, 6, false, 8224, u, v);
          // Byte order of a pair is Cb, Y, Cr, Y. For w = 5 the pairs fill bytes 0 to 7 and the
          // lone pixel takes bytes 8 and 9.
          e.set(r, 4 * k, u), e.set(r, 4 * k + 1, blockY(kHdtv, a)), e.set(r, 4 * k + 2, v), e.set(r, 4 * k + 3, blockY(kHdtv, b));
        }
        if (w & 1) {
          const Rgb p = img[std::size_t(r) * w + w - 1];
          // A single pixel is not a sum of four, so the divisor is 65536 and 0x808000 is 128.5 at
          // that scale. No Cr is stored for this pixel; the inverse has to borrow one.
          e.set(r, 2 * w - 2, limit(fl(-7668LL * p.r - 25821LL * p.g + 33489LL * p.b + 0x808000, 65536)));
          e.set(r, 2 * w - 1, tailY(kHdtv, p));
        }
      }
      ASSERT_EQ(d.bytes(), e.b) << bpp << " " << w;
    }
}

TEST(Bt709Forward, StatedValues) {
  // HDTV gray g: Y = g within 1..254, Cb = Cr = 128; pure yellow: Cb 1.
  for (const int g : {0, 1, 100, 254, 255}) {
    // Sixteen columns are a multiple of the 8-column block of this export, so all of these values
    // come from the block form. The alpha bytes are g as well.
    std::vector<std::uint8_t> bgra(4 * 16 * 2, std::uint8_t(g)), y(32), u(8), v(8);
    std::uint8_t* p[3] = {y.data(), u.data(), v.data()};
    const int st[3] = {16, 8, 8};
    ASSERT_EQ(ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R(bgra.data(), 64, p, st, {16, 2}), StatusOk);
    EXPECT_EQ(y[0], std::min(254, std::max(1, g)));
    EXPECT_EQ(u[0], 128);
    // The last Cr, where the line above checks the first Cb, so both ends of the chroma rows are
    // covered.
    EXPECT_EQ(v[7], 128);
  }
  std::vector<std::uint8_t> yellow(4 * 4, 0), y(4), u(1), v(1);
  // Bytes 1 and 2 of a pixel are green and red. At width 2 the tail form applies: the sums are
  // 1020, 1020 and 0, so Cb is (-33489 * 1020 + 0x2008000) / 2^18, about -2.2, and the limit
  // raises it to 1.
  for (int i = 0; i < 4; ++i) yellow[4 * i + 1] = yellow[4 * i + 2] = 255;
  std::uint8_t* p[3] = {y.data(), u.data(), v.data()};
  const int st[3] = {2, 1, 1};
  ASSERT_EQ(ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R(yellow.data(), 8, p, st, {2, 2}), StatusOk);
  EXPECT_EQ(u[0], 1);
}

// The double model of the real-valued equations: forward within 1 (CSC) and
// the inverse within 2.
TEST(Bt709, AgreesWithDoubleModel) {
  // A width of 64 is a multiple of 16, so the forward check here measures the block form only;
  // MatchesModelAtEveryWidth ties the tail to its own reference.
  const int w = 64, h = 8;
  const std::vector<Rgb> img = randomImage(w, h, 44);
  Rgb444 s(Src::Bgr3, w, h, 0, 0);
  s.put(img, w, h);
  std::vector<std::uint8_t> y(w * h), u(w * h / 4), v(w * h / 4);
  std::uint8_t* p[3] = {y.data(), u.data(), v.data()};
  const int st[3] = {w, w / 2, w / 2};
  ASSERT_EQ(ovkiBGRToYCbCr420_709CSC_8u_C3P3R(s.ptr(), s.step(), p, st, {w, h}), StatusOk);
  double maxY = 0, maxC = 0;
  for (int r = 0; r < h; ++r)
    for (int i = 0; i < w; ++i) {
      const Rgb q = img[std::size_t(r) * w + i];
      maxY = std::max(maxY, std::fabs(16 + 0.183 * q.r + 0.614 * q.g + 0.062 * q.b - y[std::size_t(r) * w + i]));
    }
  for (int j = 0; j < h / 2; ++j)
    for (int k = 0; k < w / 2; ++k) {
      double R = 0, G = 0, B = 0;
      for (int i = 0; i < 4; ++i) {
        // The real-valued model takes the mean of the four pixels, with the same i / 2 and i % 2
        // walk as the integer reference.
        const Rgb q = img[std::size_t(2 * j + i / 2) * w + 2 * k + i % 2];
        R += q.r / 4.0, G += q.g / 4.0, B += q.b / 4.0;
      }
      maxC = std::max(maxC, std::fabs(128 - 0.101 * R - 0.338 * G + 0.439 * B - u[std::size_t(j) * w / 2 + k]));
      maxC = std::max(maxC, std::fabs(128 + 0.439 * R - 0.399 * G - 0.040 * B - v[std::size_t(j) * w / 2 + k]));
    }
  EXPECT_LE(maxY, 1.0);
  EXPECT_LE(maxC, 1.0);
  // Inverse, HDTV and CSC 4:2:0, on studio-range samples.
  const auto yy = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 16, 235, 1);
  const auto cb = ovktest::uniform<std::uint8_t>(std::size_t(w) * h / 4, 16, 240, 2);
  const auto cr = ovktest::uniform<std::uint8_t>(std::size_t(w) * h / 4, 16, 240, 3);
  const std::uint8_t* sp[3] = {yy.data(), cb.data(), cr.data()};
  std::vector<std::uint8_t> a(4 * w * h), c3(3 * w * h);
  ASSERT_EQ(ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(sp, st, a.data(), 4 * w, {w, h}, 9), StatusOk);
  ASSERT_EQ(ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(sp, st, c3.data(), 3 * w, {w, h}), StatusOk);
  double maxInv = 0;
  // The model has to saturate like the 8-bit output, or out-of-range colors would count as errors:
  // HDTV blue for Y = 235 and Cb = 240 is 235 + 1.816 * 112, about 438, which is stored as 255.
  auto clamp = [](double x) { return std::min(255.0, std::max(0.0, x)); };
  for (int r = 0; r < h; ++r)
    for (int i = 0; i < w; ++i) {
      // Each chroma sample is repeated over its 2x2 pixels without interpolation, hence r / 2 and
      // i / 2.
      const double Y = yy[std::size_t(r) * w + i], b = cb[std::size_t(r / 2) * w / 2 + i / 2] - 128.0,
                   rr = cr[std::size_t(r / 2) * w / 2 + i / 2] - 128.0;
      // Listed as blue, green, red to match the byte order of the output, so k indexes both. Alpha
      // is not compared here.
      const double hd[3] = {clamp(Y + 1.816 * b), clamp(Y - 0.183 * b - 0.459 * rr), clamp(Y + 1.540 * rr)};
      const double y1 = 1.164 * (Y - 16);
      const double cs[3] = {clamp(y1 + 2.115 * b), clamp(y1 - 0.213 * b - 0.534 * rr), clamp(y1 + 1.793 * rr)};
      for (int k = 0; k < 3; ++k) {
        maxInv = std::max(maxInv, std::fabs(hd[k] - a[std::size_t(4) * (r * w + i) + k]));
        maxInv = std::max(maxInv, std::fabs(cs[k] - c3[std::size_t(3) * (r * w + i) + k]));
      }
    }
  EXPECT_LE(maxInv, 2.0);
  // libyuv's BT.709 (H420) uses other weights (2.0 and 1.5748 where the CSC
  // model has 2.115 and 1.793): reported, not bounded.
  std::vector<std::uint8_t> theirs(3 * w * h);
  // libyuv's RGB24 also stores blue first, so its bytes line up with c3 without reordering.
  libyuv::H420ToRGB24(yy.data(), w, cb.data(), w / 2, cr.data(), w / 2, theirs.data(), 3 * w, w, h);
  int maxH420 = 0;
  for (std::size_t i = 0; i < theirs.size(); ++i) maxH420 = std::max(maxH420, std::abs(int(theirs[i]) - int(c3[i])));
  std::printf("BT.709 CSC 4:2:0 against libyuv H420ToRGB24: max %d\n", maxH420);
}

// ---- inverse -----------------------------------------------------------------------
ref::Px hdtvBlock(int Y, int Cb, int Cr) {
  // Works with 4 fractional bits: 16 * Y plus 8, a rounding half. Chroma is scaled by 128, so
  // 12616 * 128 / 65536 is about 24.64, or 16 * 1.540. Results are in red, green, blue order, the
  // reverse of the output bytes.
  const long long y = 16LL * Y + 8, cb = (Cb - 128) * 128LL, cr = (Cr - 128) * 128LL;
  return {sat(fl(y + fl(cr * 12616, 65536), 16)), sat(fl(y - (fl(cb * 1499, 65536) + fl(cr * 3760, 65536)), 16)),
          sat(fl(y + fl(cb * 14877, 65536), 16))};
}
template <int kD>
ref::Px cscBlock(int Y, int Cb, int Cr) {
  const long long y = fl((Y - 16) * 128LL * 9535, 65536) + kD, cb = (Cb - 128) * 128LL, cr = (Cr - 128) * 128LL;
  return {sat(fl(y + fl(cr * 14688, 65536), 16)), sat(fl(y - (fl(cb * 1745, 65536) + fl(cr * 4375, 65536)), 16)),
          sat(fl(y + fl(cb * 17326, 65536), 16))};
}
// Multiplies at full 16-bit scale, adds 32768 as a rounding half and divides once, so it can
// differ from hdtvBlock by rounding.
ref::Px hdtvTail(int Y, int Cb, int Cr) {
  const long long cb = Cb - 128, cr = Cr - 128;
  return {sat(fl(65536LL * Y + 100925 * cr + 32768, 65536)), sat(fl(65536LL * Y - 11993 * cb - 30081 * cr + 32768, 65536)),
          sat(fl(65536LL * Y + 119013 * cb + 32768, 65536))};
}
// The offsets of 16 and 128 are folded into one constant per channel. For red, -16 * 76284 - 128 *
// 117506 + 32768 = -16228544, so Y, Cb and Cr go in without being centered first.
ref::Px cscTail(int Y, int Cb, int Cr) {
  return {sat(fl(76284LL * Y + 117506LL * Cr - 16228544, 65536)), sat(fl(76284LL * Y - 13959LL * Cb - 34996LL * Cr + 5078464, 65536)),
          sat(fl(76284LL * Y + 138609LL * Cb - 18929728, 65536))};
}

enum class In { P444, P420, C2 };
// The inverse counterpart of FwdCase. Exports without an alpha argument get the same call
// signature and ignore the last parameter.
struct InvCase {
  const char* name;
  In in;
  int bpp;
  Inv plan;  // split on pixels / 2
  std::function<StatusCode(std::vector<Plane>&, Plane&, ImageSize, std::uint8_t)> call;
};

std::vector<InvCase> invCases() {
  return {
      {"YCbCrToBGR_709CSC_P3C3R", In::P444, 3, {cscBlock<4>, cscTail, cscTail, m8},
       [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t) {
         const std::uint8_t* p[3] = {s[0].p(), s[1].p(), s[2].p()};
         // The 4:4:4 exports take one step for all three planes, so runInverse must give the
         // planes equal steps for this layout.
         return ovkiYCbCrToBGR_709CSC_8u_P3C3R(p, s[0].step, d.p(), d.step, z);
       }},
      {"YCbCrToBGR_709CSC_P3C4R", In::P444, 4, {cscBlock<4>, cscTail, cscTail, m8},
       [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t a) {
         const std::uint8_t* p[3] = {s[0].p(), s[1].p(), s[2].p()};
         return ovkiYCbCrToBGR_709CSC_8u_P3C4R(p, s[0].step, d.p(), d.step, z, a);
       }},
      {"YCbCr420ToBGR_709HDTV_P3C4R", In::P420, 4, {hdtvBlock, hdtvTail, nullptr, m8},
       [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t a) {
         const std::uint8_t* p[3] = {s[0].p(), s[1].p(), s[2].p()};
         const int st[3] = {s[0].step, s[1].step, s[2].step};
         return ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(p, st, d.p(), d.step, z, a);
       }},
      {"YCbCr420ToBGR_709CSC_P3C3R", In::P420, 3, {cscBlock<0>, cscTail, nullptr, m8},
       [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t) {
         const std::uint8_t* p[3] = {s[0].p(), s[1].p(), s[2].p()};
         const int st[3] = {s[0].step, s[1].step, s[2].step};
         return ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(p, st, d.p(), d.step, z);
       }},
      {"CbYCr422ToBGR_709HDTV_C2C3R", In::C2, 3, {hdtvBlock, hdtvTail, hdtvTail, m4},
       [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t) {
         return ovkiCbYCr422ToBGR_709HDTV_8u_C2C3R(s[0].p(), s[0].step, d.p(), d.step, z);
       }},
      {"CbYCr422ToBGR_709HDTV_C2C4R", In::C2, 4, {hdtvBlock, hdtvTail, hdtvTail, m4},
       [](std::vector<Plane>& s, Plane& d, ImageSize z, std::uint8_t a) {
         return ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R(s[0].p(), s[0].step, d.p(), d.step, z, a);
       }},
  };
}

// Loads random samples in the layout of the case, runs the export and checks the whole
// destination. Samples use the full 0..255 range, so saturation at both ends is exercised too.
void runInverse(const InvCase& c, int w, int h, int pad, int mis, std::uint64_t seed) {
  const bool sub = c.in == In::P420;
  // Chroma sizes round up, so an odd last column or row still has a sample. For C2 the lone last
  // pixel needs its Cb.
  const int cw = c.in == In::P444 ? w : (w + 1) / 2, ch = sub ? (h + 1) / 2 : h;
  const auto Y = ovktest::uniform<std::uint8_t>(std::size_t(w) * h, 0, 255, seed);
  const auto Cb = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, seed + 1);
  const auto Cr = ovktest::uniform<std::uint8_t>(std::size_t(cw) * ch, 0, 255, seed + 2);
  std::vector<Plane> s;
  if (c.in == In::C2) {
    s.emplace_back(2 * w, h, 2 * w + pad, mis);
    for (int r = 0; r < h; ++r) {
      std::uint8_t* q = s[0].row(r);
      for (int i = 0; i < w; ++i) q[2 * i + 1] = Y[std::size_t(r) * w + i];
      for (int k = 0; k < cw; ++k) {
        q[4 * k] = Cb[std::size_t(r) * cw + k];
        // With an odd width the row ends after the last Y, so the last group has no room for Cr:
        // for w = 5 and k = 2, byte 10 is past the 10-byte row and must not be written.
        if (4 * k + 2 < 2 * w) q[4 * k + 2] = Cr[std::size_t(r) * cw + k];
      }
    }
  } else {
    const int step = w + pad;
    s.emplace_back(w, h, step, mis);
    // Only the 4:2:0 layout can have different steps per plane; there they are made unequal to
    // expose a mix-up.
    s.emplace_back(cw, ch, c.in == In::P444 ? step : cw + pad + 1, mis);
    s.emplace_back(cw, ch, c.in == In::P444 ? step : cw + pad + 2, mis);
    for (int r = 0; r < h; ++r) std::memcpy(s[0].row(r), &Y[std::size_t(r) * w], std::size_t(w));
    for (int r = 0; r < ch; ++r)
      std::memcpy(s[1].row(r), &Cb[std::size_t(r) * cw], std::size_t(cw)), std::memcpy(s[2].row(r), &Cr[std::size_t(r) * cw], std::size_t(cw));
  }
  Plane d(c.bpp * w, h, c.bpp * w + pad, mis);
  Expect e(d);
  const std::uint8_t alpha = 99;
  const StatusCode st = c.call(s, d, {w, h}, alpha);
  // Only 4:2:0 objects to odd sizes. A width or height of 1 gives this same status, not the size
  // error of the forward direction.
  ASSERT_EQ(st, sub && ((w | h) & 1) ? StatusSizeNotSubsamplingMultiple : StatusOk) << c.name;
  // For 4:2:0 the odd last row and column are expected to stay unwritten; with h = 1 no row is
  // converted at all.
  const int rows = sub ? h & ~1 : h, cols = sub ? w & ~1 : w;
  for (int r = 0; r < rows; ++r)
    for (int i = 0; i < cols; ++i) {
      const int k = c.in == In::P444 ? i : i / 2, j = sub ? r / 2 : r;
      int cb = Cb[std::size_t(j) * cw + k], cr = Cr[std::size_t(j) * cw + k];
      InvF f;
      if (c.in == In::P444) {
        // The 4:4:4 exports switch form at a multiple of 16 pixels: w = 40 uses the block form for
        // columns 0 to 31 and the tail form for 32 to 39.
        f = i < w / 16 * 16 ? c.plan.block : c.plan.rest;
      } else {
        f = invForm(c.plan, i, cols);
        // The lone last pixel has no Cr of its own and takes that of the pair before it. At w = 1
        // there is no such pair and its own Cb stands in. The random Cr generated for it is never
        // stored, so it must not be used here.
        if (c.in == In::C2 && (w & 1) && i == w - 1) cr = w == 1 ? cb : Cr[std::size_t(j) * cw + k - 1];
      }
      const ref::Px px = f(Y[std::size_t(r) * w + i], cb, cr);
      // The forms return red first while the destination stores blue first, hence the reversed
      // indices.
      e.set(r, c.bpp * i, px[2]), e.set(r, c.bpp * i + 1, px[1]), e.set(r, c.bpp * i + 2, px[0]);
      if (c.bpp == 4) e.set(r, 4 * i + 3, alpha);
    }
  const auto got = d.bytes();
  if (got == e.b) return;
  for (std::size_t i = 0; i < got.size(); ++i)
    ASSERT_EQ(int(got[i]), int(e.b[i])) << c.name << " " << w << "x" << h << " byte " << i;
}

TEST(Bt709Inverse, MatchesModelAtEveryWidth) {
  for (const InvCase& c : invCases())
    for (int w = 1; w <= 40; ++w)
      for (int h : {1, 2, 3})
        for (int mis : {0, 1}) runInverse(c, w, h, mis ? 5 : 0, mis, 300u * w + h);
  for (const InvCase& c : invCases())
    for (int w : {64, 66, 96, 130}) runInverse(c, w, 2, 1, 1, 7u * w);
}

TEST(Bt709Inverse, StatedValues) {
  // CSC 4:2:0 (235, 128, 128): 254 in the block region, 255 in the tail.
  for (const int w : {16, 14}) {
    // A single chroma row is enough for two luma rows, so a chroma step of 0 is passed and must be
    // accepted.
    std::vector<std::uint8_t> y(2 * w, 235), c(w / 2, 128), d(3 * w * 2);
    const std::uint8_t* p[3] = {y.data(), c.data(), c.data()};
    const int st[3] = {w, 0, 0};
    ASSERT_EQ(ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(p, st, d.data(), 3 * w, {w, 2}), StatusOk);
    EXPECT_EQ(d[0], w == 16 ? 254 : 255);
  }
  // HDTV (Y, 128, 128) gives gray Y.
  std::vector<std::uint8_t> y(32, 100), c(8, 128), d(4 * 32);
  const std::uint8_t* p[3] = {y.data(), c.data(), c.data()};
  const int st[3] = {16, 8, 8};
  ASSERT_EQ(ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(p, st, d.data(), 64, {16, 2}, 7), StatusOk);
  EXPECT_EQ(d[0], 100);
  EXPECT_EQ(d[3], 7);
}

TEST(Bt709, ErrorsWriteNothing) {
  std::uint8_t buf[64] = {};
  const std::uint8_t* src3[3] = {buf, buf, buf};
  Guarded<std::uint8_t> y(64), u(64), v(64);
  // The fill has to come before the snapshot, since unchanged() is checked after all calls and
  // must find the filled contents.
  y.fill(1), u.fill(1), v.fill(1);
  y.snapshot(), u.snapshot(), v.snapshot();
  std::uint8_t* dst3[3] = {y.data(), u.data(), v.data()};
  std::uint8_t* dstNull[3] = {y.data(), nullptr, v.data()};
  const int st[3] = {8, 8, 8};
  // Entry i pairs with want[i], so both lists must be edited together. The second call has a null
  // plane and a width of 1 at once and expects the pointer error, which fixes the order of the two
  // checks.
  const StatusCode got[] = {
      ovkiBGRToYCbCr420_709CSC_8u_C3P3R(buf, 12, dst3, nullptr, {4, 2}),
      ovkiBGRToYCbCr420_709CSC_8u_C3P3R(buf, 12, dstNull, st, {1, 2}),
      ovkiBGRToYCrCb420_709CSC_8u_AC4P3R(buf, 16, dst3, st, {4, 1}),
      ovkiBGRToYCbCr420_709CSC_8u_C3P2R(buf, 12, y.data(), 4, nullptr, 4, {4, 2}),
      ovkiBGRToYCbCr420_709CSC_8u_AC4P2R(buf, 16, y.data(), 4, u.data(), 4, {1, 2}),
      ovkiBGRToCbYCr422_709HDTV_8u_C3C2R(buf, 12, y.data(), 8, {0, 2}),
      ovkiYCbCrToBGR_709CSC_8u_P3C3R(nullptr, 4, y.data(), 12, {4, 2}),
      ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(src3, nullptr, y.data(), 16, {4, 2}, 0),
      ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(src3, st, y.data(), 12, {0, 2}),
      ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R(buf, 8, nullptr, 16, {4, 2}, 0),
  };
  const StatusCode want[] = {StatusNullPointer, StatusNullPointer, StatusBadSize, StatusNullPointer, StatusBadSize,
                             StatusBadSize,     StatusNullPointer, StatusNullPointer, StatusBadSize, StatusNullPointer};
  static_assert(sizeof(got) == sizeof(want));
  for (std::size_t i = 0; i < sizeof(got) / sizeof(got[0]); ++i) EXPECT_EQ(got[i], want[i]) << i;
  EXPECT_TRUE(y.unchanged());
  EXPECT_TRUE(u.unchanged());
  EXPECT_TRUE(v.unchanged());
}

}  // namespace

// ---- v210 -------------------------------------------------------------------

namespace {

// Words of a row of w pixels holding given samples; words past the last
// needed one are cut off, so the guarded source ends exactly there.
struct V210Row {
  std::vector<std::uint32_t> words;
  std::vector<int> y, cb, cr;  // per pixel; chroma per pair
};
// Packs random 10-bit samples into groups of four words per six pixels. Each word holds three
// samples at bits 0, 10 and 20.
V210Row v210Row(int w, std::uint64_t seed) {
  V210Row r;
  r.y = ovktest::uniform<int>(std::size_t(w), 0, 1023, seed);
  r.cb = ovktest::uniform<int>(std::size_t(w + 1) / 2, 0, 1023, seed + 1);
  r.cr = ovktest::uniform<int>(std::size_t(w + 1) / 2, 0, 1023, seed + 2);
  const int groups = (w + 5) / 6;
  r.words.assign(std::size_t(4) * groups, 0xC0000000u);  // bits 30 and 31 set: ignored
  // Samples are merged with OR, so each position may be written only once per row and the words
  // must start with their low 30 bits clear.
  auto put = [&](int g, int word, int shift, int v) { r.words[4 * g + word] |= std::uint32_t(v) << shift; };
  // Word and shift of each sample within a group. Read in storage order the words are Cb Y Cr, Y
  // Cb Y, Cr Y Cb and Y Cr Y.
  const int ypos[6][2] = {{0, 10}, {1, 0}, {1, 20}, {2, 10}, {3, 0}, {3, 20}};
  const int cbpos[3][2] = {{0, 0}, {1, 10}, {2, 20}}, crpos[3][2] = {{0, 20}, {2, 0}, {3, 10}};
  for (int i = 0; i < w; ++i) {
    const int g = i / 6, p = i % 6;
    put(g, ypos[p][0], ypos[p][1], r.y[i]);
    if (p % 2 == 0) put(g, cbpos[p / 2][0], cbpos[p / 2][1], r.cb[i / 2]), put(g, crpos[p / 2][0], crpos[p / 2][1], r.cr[i / 2]);
  }
  // The last word a pixel's samples need (the gray export needs no more).
  const int last[6] = {0, 1, 2, 2, 3, 3};
  // Pixel 2 already needs word 2, because its Cr lies there although its Y is in word 1. For w = 8
  // the two groups take 8 words, of which 4 + 1 + 1 = 6 are kept.
  r.words.resize(std::size_t(4) * ((w - 1) / 6) + last[(w - 1) % 6] + 1);
  return r;
}

TEST(V210, MatchesSinglePrecisionModel) {
  for (int w = 1; w <= 50; ++w) {
    const V210Row row = v210Row(w, 17u * w);
    Guarded<std::uint32_t> src(row.words.size());
    src.assign(row.words);
    for (int out = 0; out < 3; ++out) {
      // Braces are needed: with parentheses this line would declare a function taking a parameter
      // named w.
      Guarded<std::uint16_t> dst{std::size_t(w)};
      dst.fill(0x5555);
      const StatusCode st = out == 0   ? ovkiYUV422v210ToRGB_709HDTV_32u16u_C3(src.data(), 64, dst.data(), 64, {w, 1})
                            : out == 1 ? ovkiYUV422v210ToBGR_709HDTV_32u16u_C3(src.data(), 64, dst.data(), 64, {w, 1})
                                       : ovkiYUV422v210ToGray_709HDTV_32u16u_C3C1(src.data(), 64, dst.data(), 64, {w, 1});
      ASSERT_EQ(st, StatusOk);
      for (int i = 0; i < w; ++i) {
        std::uint16_t want;
        if (out == 2) {
          want = std::uint16_t(row.y[i]);
        } else {
          const float y = float(row.y[i]), cb = float(row.cb[i / 2] - 512), cr = float(row.cr[i / 2] - 512);
          auto f = [](float v, int bits) {
            // Rounds to an integer first, then drops the low bits and clamps last. A result of
            // 1024 shifts to 32 for five bits and is clamped to 31; a negative one ends at 0.
            const long x = std::lrint(v) >> (10 - bits);
            return std::uint32_t(std::min<long>((1L << bits) - 1, std::max<long>(0, x)));
          };
          // Green nests two fused steps, Cr inside and Cb outside. Each fused step rounds once, so
          // swapping the order or splitting it into a multiply and an add could change the last
          // bit and with it the exact match.
          const std::uint32_t r = f(std::fmaf(cr, 1.54f, y), 5), g = f(std::fmaf(cb, -0.183f, std::fmaf(cr, -0.459f, y)), 6),
                              b = f(std::fmaf(cb, 1.816f, y), 5);
          // The first-named channel sits in the low bits: red for the RGB export, blue for the BGR
          // one. Green keeps six bits in the middle.
          want = std::uint16_t(out == 0 ? (r | g << 5 | b << 11) : (b | g << 5 | r << 11));
        }
        ASSERT_EQ(dst[i], want) << out << " " << w << " " << i;
      }
    }
  }
  // Y 1023 with neutral chroma gives 0xFFFF, Y 0 gives 0.
  std::uint32_t words[4] = {512u | 1023u << 10 | 512u << 20, 0, 0, 0};
  std::uint16_t out = 0;
  ASSERT_EQ(ovkiYUV422v210ToRGB_709HDTV_32u16u_C3(words, 4, &out, 1, {1, 1}), StatusOk);
  EXPECT_EQ(out, 0xFFFF);
  words[0] = 512u | 512u << 20;
  ASSERT_EQ(ovkiYUV422v210ToBGR_709HDTV_32u16u_C3(words, 4, &out, 1, {1, 1}), StatusOk);
  EXPECT_EQ(out, 0);
  // Steps below 1 are a size error.
  EXPECT_EQ(ovkiYUV422v210ToGray_709HDTV_32u16u_C3C1(words, 0, &out, 1, {1, 1}), StatusBadSize);
  EXPECT_EQ(ovkiYUV422v210ToGray_709HDTV_32u16u_C3C1(words, 4, &out, -1, {1, 1}), StatusBadSize);
  EXPECT_EQ(ovkiYUV422v210ToGray_709HDTV_32u16u_C3C1(nullptr, 4, &out, 1, {1, 1}), StatusNullPointer);
}

}  // namespace

namespace {

// The block inverses on every (Y, Cb, Cr): 4:4:4 CSC with rows of 4096
// pixels, HDTV and CSC 4:2:0 with row pairs of 2048 chroma samples, all in
// the block region.
TEST(Bt709Inverse, WholeCubeInTheBlockRegion) {
  // 2048 chroma samples times 32 rows make 65536, one for each (Cb, Cr) pair. The width is a
  // multiple of 16, so no column falls into the tail.
  constexpr int w = 4096, cw = w / 2, crows = 65536 / cw;
  std::vector<std::uint8_t> y(std::size_t(w) * 2 * crows), cb(std::size_t(cw) * crows), cr(cb.size());
  std::vector<std::uint8_t> c4(4 * y.size()), c3(3 * y.size());
  std::vector<std::uint8_t> y444(std::size_t(w) * 16), cb444(y444.size()), cr444(y444.size()), o444(3 * y444.size());
  // The high byte of the index becomes Cb and the low byte Cr, so each pair occurs exactly once;
  // the outer loop over Y completes the cube.
  for (int i = 0; i < cw * crows; ++i) cb[i] = std::uint8_t(i >> 8), cr[i] = std::uint8_t(i);
  for (int Y = 0; Y < 256; ++Y) {
    std::fill(y.begin(), y.end(), std::uint8_t(Y));
    const std::uint8_t* p[3] = {y.data(), cb.data(), cr.data()};
    const int st[3] = {w, cw, cw};
    ASSERT_EQ(ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(p, st, c4.data(), 4 * w, {w, 2 * crows}, 0), StatusOk);
    ASSERT_EQ(ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(p, st, c3.data(), 3 * w, {w, 2 * crows}), StatusOk);
    for (int j = 0; j < crows; ++j)
      for (int i = 0; i < w; ++i) {
        // Luma is constant, so the four pixels over one chroma sample have equal inputs. Checking
        // two on the diagonal, the upper left and the lower right, covers both rows of the pair at
        // half the cost.
        const int k = j * cw + i / 2, r = 2 * j + (i & 1);
        const ref::Px a = hdtvBlock(Y, cb[k], cr[k]), b = cscBlock<0>(Y, cb[k], cr[k]);
        const std::size_t at = std::size_t(r) * w + i;
        for (int c = 0; c < 3; ++c) {
          ASSERT_EQ(c4[4 * at + c], a[2 - c]) << Y << " " << k;
          ASSERT_EQ(c3[3 * at + c], b[2 - c]) << Y << " " << k;
        }
      }
    std::fill(y444.begin(), y444.end(), std::uint8_t(Y));
    // 16 rows of 4096 pixels are again 65536 positions, so the 4:4:4 layout sees each pair once
    // per Y. Its reference is cscBlock<4>, where the 4:2:0 check above uses cscBlock<0>.
    for (std::size_t i = 0; i < y444.size(); ++i) cb444[i] = std::uint8_t(i >> 8), cr444[i] = std::uint8_t(i);
    const std::uint8_t* q[3] = {y444.data(), cb444.data(), cr444.data()};
    ASSERT_EQ(ovkiYCbCrToBGR_709CSC_8u_P3C3R(q, w, o444.data(), 3 * w, {w, 16}), StatusOk);
    for (std::size_t i = 0; i < y444.size(); ++i) {
      const ref::Px b = cscBlock<4>(Y, cb444[i], cr444[i]);
      for (int c = 0; c < 3; ++c) ASSERT_EQ(o444[3 * i + c], b[2 - c]) << Y << " " << i;
    }
  }
}

}  // namespace
