// 2-D wavelet transforms: forward and inverse against plain double models
// of the filter conventions (tiles of 256 columns crossed), the Haar
// formulas, a CDF 9/7 round trip on periodic images, record sizes and
// every check.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <cstring>
#include <random>
#include <vector>

#include "../common/guarded.h"
#include "ovki.h"

namespace {

// Tap q weighs the sample at 2 * i + a - q, so taps run against sample order. With two taps and a
// = 1, output i reads samples 2i + 1 and 2i; with a = 0 it reads 2i and 2i - 1.
struct Filter {
  std::vector<float> t;
  int a;
};

// A float image with a margin of B pixels on every side; at(y, x) may be
// negative down to -B.
struct Img {
  int w, h, ch, B;
  // Counted in bytes, while mem holds floats, so indexing divides it by 4. Six columns of one
  // channel without margin give 36 bytes, a row of 9 floats of which the last 3 are padding.
  int step;  // bytes, odd multiple of 4 beyond the row
  std::vector<float> mem;
  Img(int w_, int h_, int ch_, int B_) : w(w_), h(h_), ch(ch_), B(B_) {
    step = (w + 2 * B) * ch * 4 + 12;
    mem.assign(size_t(step / 4) * (h + 2 * B), 0.0f);
  }
  // There is no bounds check: y must stay in -B .. h + B - 1 and x in -B .. w + B - 1, or the
  // index lands in the padding, a neighbouring row or outside mem.
  float& at(int y, int x, int c = 0) { return mem[size_t(y + B) * (step / 4) + size_t(x + B) * ch + c]; }
  // Points at pixel (0, 0) inside the block and not at its start, so a filter can reach the margin
  // through negative offsets.
  float* origin() { return &at(0, 0); }
};

// Fills the margin and the row padding as well, so border reads by the transform and by the model
// meet the same nonzero data.
void fillRandom(Img& im, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> d(-1, 1);
  for (auto& v : im.mem) v = d(g);
}

// Periodic tiling of the w x h region into the margin.
void periodic(Img& im) {
  // Just the margin is written and just the region is read, so the visiting order does not matter.
  // Adding four periods keeps the dividend of % non-negative, which needs B <= 4 * h and B <= 4 *
  // w: with h = 7, row -8 becomes 20 % 7 = 6.
  for (int y = -im.B; y < im.h + im.B; ++y)
    for (int x = -im.B; x < im.w + im.B; ++x)
      for (int c = 0; c < im.ch; ++c)
        if (y < 0 || x < 0 || y >= im.h || x >= im.w) im.at(y, x, c) = im.at((y + im.h * 4) % im.h, (x + im.w * 4) % im.w, c);
}

struct Pair {
  Filter lo, hi;
};

// Records and work buffers of exactly the reported size, ending at a guard
// page (records at an offset that is not a multiple of 16).
struct Fwd {
  std::unique_ptr<ovktest::GuardedBytes> specMem, bufMem;
  int ch;
  // The steps use EXPECT because gtest's ASSERT macros return from the function and cannot be used
  // in a constructor. A failed step is therefore recorded and the construction goes on.
  Fwd(int ch_, const Pair& p, int off = 0) : ch(ch_) {
    int s = 0, b = 0;
    EXPECT_EQ(ovkiWTFwdGetSize_32f(ch, int(p.lo.t.size()), p.lo.a, int(p.hi.t.size()), p.hi.a, &s, &b), StatusOk);
    specMem = std::make_unique<ovktest::GuardedBytes>(size_t(s) + off);
    // One extra byte, matched by data() + 1 in run, shifts the start of the work buffer while its
    // end stays at the end of the block.
    bufMem = std::make_unique<ovktest::GuardedBytes>(size_t(b) + 1);
    auto* sp = reinterpret_cast<WaveletFwdSpec*>(specMem->data() + off);
    EXPECT_EQ((ch == 1 ? ovkiWTFwdInit_32f_C1R : ovkiWTFwdInit_32f_C3R)(sp, p.lo.t.data(), int(p.lo.t.size()), p.lo.a,
                                                                         p.hi.t.data(), int(p.hi.t.size()), p.hi.a),
              StatusOk);
    specPtr = sp;
  }
  // Points into specMem, so it is valid just as long as this object lives.
  const WaveletFwdSpec* specPtr;
  // w and h are the size of one sub-band: the source region is 2w x 2h, plus the border the
  // filters reach. The images in d follow the band numbering of vert and horz.
  StatusCode run(Img& src, Img* d[4], int w, int h) {
    return (ch == 1 ? ovkiWTFwd_32f_C1R : ovkiWTFwd_32f_C3R)(src.origin(), src.step, d[0]->origin(), d[0]->step,
                                                             d[1]->origin(), d[1]->step, d[2]->origin(), d[2]->step,
                                                             d[3]->origin(), d[3]->step, {w, h}, specPtr, bufMem->data() + 1);
  }
};

struct Inv {
  std::unique_ptr<ovktest::GuardedBytes> specMem, bufMem;
  int ch;
  const WaveletInvSpec* specPtr;
  // Mirrors the constructor of Fwd with the inverse entry points; the work buffer is shifted by 3
  // bytes here.
  Inv(int ch_, const Pair& p, int off = 0) : ch(ch_) {
    int s = 0, b = 0;
    EXPECT_EQ(ovkiWTInvGetSize_32f(ch, int(p.lo.t.size()), p.lo.a, int(p.hi.t.size()), p.hi.a, &s, &b), StatusOk);
    specMem = std::make_unique<ovktest::GuardedBytes>(size_t(s) + off);
    bufMem = std::make_unique<ovktest::GuardedBytes>(size_t(b) + 3);
    auto* sp = reinterpret_cast<WaveletInvSpec*>(specMem->data() + off);
    EXPECT_EQ((ch == 1 ? ovkiWTInvInit_32f_C1R : ovkiWTInvInit_32f_C3R)(sp, p.lo.t.data(), int(p.lo.t.size()), p.lo.a,
                                                                         p.hi.t.data(), int(p.hi.t.size()), p.hi.a),
              StatusOk);
    specPtr = sp;
  }
  // w and h again measure a sub-band, so dst needs 2w x 2h pixels. The four bands must carry valid
  // margins wherever the filters reach past them.
  StatusCode run(Img* s[4], Img& dst, int w, int h) {
    return (ch == 1 ? ovkiWTInv_32f_C1R : ovkiWTInv_32f_C3R)(s[0]->origin(), s[0]->step, s[1]->origin(), s[1]->step,
                                                             s[2]->origin(), s[2]->step, s[3]->origin(), s[3]->step,
                                                             {w, h}, dst.origin(), dst.step, specPtr, bufMem->data() + 3);
  }
};

// Sub-band b: vertical filter (b & 1 ? high : low), horizontal (b & 2 ? high : low).
const Filter& vert(const Pair& p, int b) { return b & 1 ? p.hi : p.lo; }
// Band 1 is thus high down the columns and low along the rows, and band 2 the reverse.
const Filter& horz(const Pair& p, int b) { return b & 2 ? p.hi : p.lo; }

// Runs the transform once, then recomputes each output sample as a direct two-dimensional sum over
// both filters in double.
void checkForward(const Pair& p, int ch, int w, int h) {
  SCOPED_TRACE(testing::Message() << "ch " << ch << " " << w << "x" << h << " lens " << p.lo.t.size() << "/"
                                  << p.hi.t.size());
  // Must cover the reach of the filters passed in. The 9-tap one with anchor 4 reads 2i - 4 .. 2i
  // + 4, that is 4 samples before the region and 3 past its end.
  const int B = 10;
  Img src(2 * w, 2 * h, ch, B);
  fillRandom(src, w * 7 + h + ch);
  Img o0(w, h, ch, 1), o1(w, h, ch, 1), o2(w, h, ch, 1), o3(w, h, ch, 1);
  Img* d[4] = {&o0, &o1, &o2, &o3};
  // The marker cannot be a genuine result: with at most 9 x 9 taps and samples, each of magnitude
  // up to 1, an output stays within 81.
  for (Img* i : d) std::fill(i->mem.begin(), i->mem.end(), 99.0f);
  // The offset lies in 5 .. 11, so it is not a multiple of 16 for any width; width 5 gives 10.
  Fwd f(ch, p, 5 + w % 7);
  ASSERT_EQ(f.run(src, d, w, h), StatusOk);
  for (int b = 0; b < 4; ++b) {
    const Filter &V = vert(p, b), &F = horz(p, b);
    for (int i = 0; i < h; ++i)
      for (int j = 0; j < w; ++j)
        for (int c = 0; c < ch; ++c) {
          double s = 0, mag = 0;
          for (size_t q = 0; q < V.t.size(); ++q)
            for (size_t r = 0; r < F.t.size(); ++r) {
              // The index goes negative at the border: for i = 0, anchor 4 and tap 8 it is row -4,
              // taken from the margin.
              const double v = double(V.t[q]) * F.t[r] * src.at(2 * i + V.a - int(q), 2 * j + F.a - int(r), c);
              s += v, mag += std::fabs(v);
            }
          // The tolerance follows the sum of the absolute terms and not the result, because
          // rounding error grows with the terms even where they cancel. The 1e-3 keeps it above
          // zero when the terms vanish.
          ASSERT_NEAR(d[b]->at(i, j, c), s, 1e-5 * (mag + 1e-3)) << b << " " << i << " " << j << " " << c;
        }
    // Nothing around the region written.
    for (int x = -1; x <= w; ++x) ASSERT_EQ(d[b]->at(-1, x, 0), 99.0f);
    for (int y = 0; y < h; ++y) ASSERT_EQ(d[b]->at(y, w, 0), 99.0f);
  }
}

// The model gathers, for each output pixel, the band samples whose upsampled position 2m equals y
// + a - q, and likewise along x.
void checkInverse(const Pair& p, int ch, int w, int h) {
  SCOPED_TRACE(testing::Message() << "inverse ch " << ch << " " << w << "x" << h);
  // The filters used reach 2 samples past either end of a band: anchor 3 at output row 2h - 1
  // gives (2h + 2) / 2 = h + 1.
  const int B = 6;
  Img s0(w, h, ch, B), s1(w, h, ch, B), s2(w, h, ch, B), s3(w, h, ch, B);
  Img* s[4] = {&s0, &s1, &s2, &s3};
  // A different seed for each band, so that swapped bands would change the result.
  for (int b = 0; b < 4; ++b) fillRandom(*s[b], 100 + b + w);
  Img dst(2 * w, 2 * h, ch, 1);
  std::fill(dst.mem.begin(), dst.mem.end(), 99.0f);
  Inv inv(ch, p, 9);
  ASSERT_EQ(inv.run(s, dst, w, h), StatusOk);
  for (int y = 0; y < 2 * h; ++y)
    for (int x = 0; x < 2 * w; ++x)
      for (int c = 0; c < ch; ++c) {
        double v = 0, mag = 0;
        for (int b = 0; b < 4; ++b) {
          const Filter &V = vert(p, b), &F = horz(p, b);
          for (size_t q = 0; q < V.t.size(); ++q) {
            const int vy = y + V.a - int(q);
            // Odd positions fall between band samples and contribute nothing. The comparison is
            // with 0 because the remainder of a negative odd number is -1 in C++; the values left
            // are even, so the division by 2 below is exact. For y = 0 and anchor 3, tap 1 reads
            // row 1, tap 4 is skipped and tap 7 reads row -2.
            if (vy % 2 != 0) continue;
            for (size_t r = 0; r < F.t.size(); ++r) {
              const int vx = x + F.a - int(r);
              if (vx % 2 != 0) continue;
              const double t = double(V.t[q]) * F.t[r] * s[b]->at(vy / 2, vx / 2, c);
              v += t, mag += std::fabs(t);
            }
          }
        }
        ASSERT_NEAR(dst.at(y, x, c), v, 1e-5 * (mag + 1e-3)) << y << " " << x << " " << c;
      }
  for (int x = -1; x <= 2 * w; ++x) ASSERT_EQ(dst.at(-1, x, 0), 99.0f);
  for (int y = 0; y < 2 * h; ++y) ASSERT_EQ(dst.at(y, 2 * w, 0), 99.0f);
}

// One generator fills the low taps and then the high ones, so a seed and the two lengths fix the
// whole pair.
Pair randomPair(int lenLo, int aLo, int lenHi, int aHi, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> d(-1, 1);
  Pair p{{std::vector<float>(lenLo), aLo}, {std::vector<float>(lenHi), aHi}};
  for (auto& v : p.lo.t) v = d(g);
  for (auto& v : p.hi.t) v = d(g);
  return p;
}

TEST(Wavelet, ForwardAgainstModel) {
  // The pairs mix even and odd lengths, equal and unequal ones, and anchors at the first tap, at
  // the last and in between. The third has the longest filters and is reused for the wide regions.
  const Pair pairs[] = {randomPair(2, 1, 2, 1, 1), randomPair(2, 0, 2, 0, 2), randomPair(9, 4, 7, 4, 3),
                        randomPair(3, 2, 5, 0, 4), randomPair(4, 1, 2, 1, 5)};
  for (const Pair& p : pairs)
    for (int ch : {1, 3}) checkForward(p, ch, 5, 3);
  // One full tile, a tile plus a single column, and two tiles plus a single column.
  for (int w : {256, 257, 513})
    for (int ch : {1, 3}) checkForward(pairs[2], ch, w, 2);
}

TEST(Wavelet, InverseAgainstModel) {
  const Pair pairs[] = {randomPair(2, 1, 2, 1, 6), randomPair(2, 0, 2, 0, 7), randomPair(7, 3, 9, 3, 8),
                        randomPair(3, 2, 5, 0, 9), randomPair(4, 1, 3, 1, 10)};
  for (const Pair& p : pairs)
    for (int ch : {1, 3}) checkInverse(p, ch, 4, 3);
  for (int w : {256, 257, 512})
    for (int ch : {1, 3}) checkInverse(pairs[2], ch, w, 2);
  // Even the smallest region needs a border here: with anchor 1, output row 1 takes tap 0 from
  // band row (1 + 1) / 2 = 1, which lies in the margin.
  for (int ch : {1, 3}) checkInverse(pairs[0], ch, 1, 1);
}

TEST(Wavelet, HaarFormulas) {
  // Tap 0 falls on the odd sample of each pair, so the high filter yields (odd - even) / 2. No
  // read leaves the pair, which is why the images need no margin.
  const Pair fwd{{{0.5f, 0.5f}, 1}, {{0.5f, -0.5f}, 1}};
  const int w = 3, h = 2;
  Img src(2 * w, 2 * h, 1, 0);
  for (int y = 0; y < 2 * h; ++y)
    for (int x = 0; x < 2 * w; ++x) src.at(y, x) = float(y * 10 + x * x);
  Img o0(w, h, 1, 0), o1(w, h, 1, 0), o2(w, h, 1, 0), o3(w, h, 1, 0);
  Img* d[4] = {&o0, &o1, &o2, &o3};
  Fwd f(1, fwd);
  ASSERT_EQ(f.run(src, d, w, h), StatusOk);
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j) {
      const float a = src.at(2 * i, 2 * j), b = src.at(2 * i, 2 * j + 1), c = src.at(2 * i + 1, 2 * j),
                  e = src.at(2 * i + 1, 2 * j + 1);
      // Exact comparison works because the inputs are small integers and the divisions are by
      // powers of two. The first block 0, 1, 10, 11 gives 5.5, 5, 0.5 and 0 in the four bands.
      EXPECT_EQ(o0.at(i, j), (a + b + c + e) / 4);
      EXPECT_EQ(o1.at(i, j), (c + e - a - b) / 4);
      EXPECT_EQ(o2.at(i, j), (b + e - a - c) / 4);
      EXPECT_EQ(o3.at(i, j), (e - c - b + a) / 4);
    }
  // Inverse with {1, 1} and {1, -1}, anchors 0: no border read.
  const Pair inv{{{1, 1}, 0}, {{1, -1}, 0}};
  Inv iv(1, inv);
  Img out(2 * w, 2 * h, 1, 0);
  ASSERT_EQ(iv.run(d, out, w, h), StatusOk);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const float A = o0.at(r, c), C = o1.at(r, c), R = o2.at(r, c), Bv = o3.at(r, c);
      // With these taps and anchors each block comes back reversed instead of restored: 5.5, 5,
      // 0.5 and 0 give 11, 10, 1, 0 where the source had 0, 1, 10, 11. The checks are therefore
      // against the formulas and not against src.
      EXPECT_EQ(out.at(2 * r, 2 * c), A + C + R + Bv);
      EXPECT_EQ(out.at(2 * r, 2 * c + 1), A + C - R - Bv);
      EXPECT_EQ(out.at(2 * r + 1, 2 * c), A - C + R - Bv);
      EXPECT_EQ(out.at(2 * r + 1, 2 * c + 1), A - C - R + Bv);
    }
}

// CDF 9/7 analysis and synthesis filters, centred on the even (low) and odd
// (high) samples, reconstruct a periodic image.
TEST(Wavelet, Cdf97RoundTrip) {
  const std::vector<float> aLo = {0.026748757411f, -0.016864118443f, -0.078223266529f, 0.266864118443f, 0.602949018236f,
                                  0.266864118443f, -0.078223266529f, -0.016864118443f, 0.026748757411f};
  const std::vector<float> sLo = {-0.091271763114f, -0.057543526229f, 0.591271763114f, 1.115087052457f,
                                  0.591271763114f,  -0.057543526229f, -0.091271763114f};
  std::vector<float> aHi(7), sHi(9);
  // Each high filter is the low filter of the opposite direction with alternating signs, and the
  // two sign patterns are opposite. The centre taps become aHi[3] = -sLo[3] and sHi[4] = -aLo[4];
  // changing one sign pattern alone breaks the reconstruction.
  for (int k = 0; k < 7; ++k) aHi[k] = (k % 2 ? -1.0f : 1.0f) * sLo[k];
  for (int k = 0; k < 9; ++k) sHi[k] = (k % 2 ? 1.0f : -1.0f) * aLo[k];
  // The anchors place the centre taps: 2i + 4 - 4 = 2i for the low analysis filter and 2i + 4 - 3
  // = 2i + 1 for the high one. In synthesis, anchor 3 puts sample m at output 2m for the 7 taps
  // and at 2m + 1 for the 9 taps.
  const Pair fwd{{aLo, 4}, {aHi, 4}}, inv{{sLo, 3}, {sHi, 3}};
  for (int ch : {1, 3}) {
    const int w = 300, h = 7;
    Img src(2 * w, 2 * h, ch, 8);
    fillRandom(src, 42);
    // The forward filters read past the region, so the margin has to be wrapped before the run.
    periodic(src);
    Img o0(w, h, ch, 6), o1(w, h, ch, 6), o2(w, h, ch, 6), o3(w, h, ch, 6);
    Img* d[4] = {&o0, &o1, &o2, &o3};
    Fwd f(ch, fwd);
    ASSERT_EQ(f.run(src, d, w, h), StatusOk);
    // The forward run fills just the w x h region of each band. Without this second wrap the
    // inverse would read zeros in the margins and the edges would not reconstruct.
    for (Img* i : d) periodic(*i);
    Img out(2 * w, 2 * h, ch, 0);
    Inv iv(ch, inv);
    ASSERT_EQ(iv.run(d, out, w, h), StatusOk);
    double err = 0;
    for (int y = 0; y < 2 * h; ++y)
      for (int x = 0; x < 2 * w; ++x)
        for (int c = 0; c < ch; ++c) err = std::max(err, double(std::fabs(out.at(y, x, c) - src.at(y, x, c))));
    EXPECT_LT(err, 1e-5) << ch;
  }
}

TEST(Wavelet, SizesAndChecks) {
  int s = -1, b = -1;
  struct Z { int ch; bool inv; int spec, buf; };
  for (const Z& z : {Z{1, false, 352, 4112}, Z{3, false, 320, 12304}, Z{1, true, 512, 2100}, Z{3, true, 560, 6204}}) {
    ASSERT_EQ((z.inv ? ovkiWTInvGetSize_32f : ovkiWTFwdGetSize_32f)(z.ch, 2, 1, 2, 1, &s, &b), StatusOk);
    EXPECT_EQ(s, z.spec) << z.ch << z.inv;
    EXPECT_EQ(b, z.buf) << z.ch << z.inv;
  }
  // Marks both outputs again; the two checks after the failing queries show that none of them
  // stored a size.
  s = b = -1;
  // Several arguments are wrong at once in some calls to pin the order of the checks: here the
  // null pointer wins over channel count 4, and in the next call the channel count wins over the
  // length of 1.
  EXPECT_EQ(ovkiWTFwdGetSize_32f(4, 2, 1, 2, 1, nullptr, &b), StatusNullPointer);
  EXPECT_EQ(ovkiWTFwdGetSize_32f(4, 1, 1, 2, 1, &s, &b), StatusBadChannelNumber);
  EXPECT_EQ(ovkiWTFwdGetSize_32f(1, 1, 0, 2, 1, &s, &b), StatusBadSize);
  // An anchor must lie in 0 .. length - 1, so 2 is already outside a two-tap filter.
  EXPECT_EQ(ovkiWTInvGetSize_32f(1, 2, 2, 2, 1, &s, &b), StatusAnchorOutsideMask);
  EXPECT_EQ(ovkiWTInvGetSize_32f(3, 2, 1, 2, -1, &s, &b), StatusAnchorOutsideMask);
  EXPECT_EQ(ovkiWTFwdGetSize_32f(1, 1 << 26, 1, 2, 1, &s, &b), StatusSizeBeyondIntRange);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(b, -1);
  const float t[2] = {0.5f, 0.5f};
  // The fill pattern reveals whether a rejected initialisation has touched the record memory.
  std::vector<uint8_t> mem(1024, 0xAB);
  auto* fs = reinterpret_cast<WaveletFwdSpec*>(mem.data());
  auto* is = reinterpret_cast<WaveletInvSpec*>(mem.data());
  EXPECT_EQ(ovkiWTFwdInit_32f_C1R(fs, t, 2, 1, nullptr, 2, 1), StatusNullPointer);
  EXPECT_EQ(ovkiWTFwdInit_32f_C3R(fs, t, 1, 0, t, 2, 1), StatusBadSize);
  EXPECT_EQ(ovkiWTInvInit_32f_C1R(is, t, 2, 2, t, 2, 1), StatusAnchorOutsideMask);
  EXPECT_EQ(ovkiWTInvInit_32f_C3R(nullptr, t, 2, 1, t, 2, 1), StatusNullPointer);
  EXPECT_EQ(mem, std::vector<uint8_t>(1024, 0xAB));

  const Pair p{{{0.5f, 0.5f}, 1}, {{0.5f, -0.5f}, 1}};
  Fwd f1(1, p), f3(3, p);
  Inv i1(1, p), i3(3, p);
  ovktest::Guarded<float> d(64);
  d.fill(3);
  // Every transform call from here on is expected to fail, and the closing check compares the
  // destination with this snapshot.
  d.snapshot();
  float src[64] = {};
  uint8_t buf[16384];
  // The record is passed as an untyped pointer so that a record of the other direction can be
  // handed in.
  auto fwd1 = [&](const float* s0, float* d0, ImageSize r, int step, const void* spec, uint8_t* bb) {
    return ovkiWTFwd_32f_C1R(s0, step, d0, 16, d.data(), 16, d.data(), 16, d.data(), 16, r,
                             static_cast<const WaveletFwdSpec*>(spec), bb);
  };
  auto fwd3 = [&](const float* s0, float* d0, ImageSize r, int step, const void* spec, uint8_t* bb) {
    return ovkiWTFwd_32f_C3R(s0, step, d0, 16, d.data(), 16, d.data(), 16, d.data(), 16, r,
                             static_cast<const WaveletFwdSpec*>(spec), bb);
  };
  EXPECT_EQ(fwd1(nullptr, d.data(), {1, 1}, 16, nullptr, buf), StatusNullPointer);
  EXPECT_EQ(fwd3(nullptr, d.data(), {1, 1}, 16, nullptr, buf), StatusNullPointer);
  // The order of checks depends on the channel count: with a null source and an inverse record,
  // the one-channel form reports the null pointer while the three-channel form reports the
  // mismatch.
  EXPECT_EQ(fwd1(nullptr, d.data(), {1, 1}, 16, i1.specPtr, buf), StatusNullPointer);
  EXPECT_EQ(fwd3(nullptr, d.data(), {1, 1}, 16, i3.specPtr, buf), StatusSpecMismatch);
  EXPECT_EQ(fwd3(src, d.data(), {1, 1}, 16, f1.specPtr, buf), StatusSpecMismatch);
  EXPECT_EQ(fwd1(src, d.data(), {1, 1}, 16, f3.specPtr, buf), StatusSpecMismatch);
  // The step is 0 as well, which shows that the size is checked before the step.
  EXPECT_EQ(fwd1(src, d.data(), {0, 1}, 0, f1.specPtr, buf), StatusBadSize);
  EXPECT_EQ(fwd1(src, d.data(), {1, 1}, 0, f1.specPtr, buf), StatusBadStep);
  EXPECT_EQ(fwd3(src, d.data(), {1, 1}, 16, f3.specPtr, nullptr), StatusNullPointer);
  // The four bands share one source, and step applies to the third band alone, so a bad step there
  // has to be noticed individually.
  auto inv1 = [&](const float* s0, float* d0, ImageSize r, int step, const void* spec, uint8_t* bb) {
    return ovkiWTInv_32f_C1R(s0, 16, s0, 16, s0, step, s0, 16, r, d0, 16, static_cast<const WaveletInvSpec*>(spec), bb);
  };
  auto inv3 = [&](const float* s0, float* d0, ImageSize r, int step, const void* spec, uint8_t* bb) {
    return ovkiWTInv_32f_C3R(s0, 16, s0, 16, s0, step, s0, 16, r, d0, 16, static_cast<const WaveletInvSpec*>(spec), bb);
  };
  EXPECT_EQ(inv1(src, d.data(), {1, 1}, 16, i1.specPtr, nullptr), StatusNullPointer);
  // The inverse reports the wrong record ahead of the null destination; with a fitting record, as
  // in the three-channel call below, the null destination is reported.
  EXPECT_EQ(inv1(src, nullptr, {1, 1}, 16, f1.specPtr, buf), StatusSpecMismatch);
  EXPECT_EQ(inv3(src, d.data(), {1, 1}, 16, i1.specPtr, buf), StatusSpecMismatch);
  EXPECT_EQ(inv3(src, nullptr, {1, 1}, 16, i3.specPtr, buf), StatusNullPointer);
  EXPECT_EQ(inv1(src, d.data(), {1, 0}, 0, i1.specPtr, buf), StatusBadSize);
  EXPECT_EQ(inv1(src, d.data(), {1, 1}, 0, i1.specPtr, buf), StatusBadStep);
  // A damaged record: the tap count of the low filter's first column state
  // (header: identifier, then the low filter record's address; that record
  // starts with its even-row phase, whose first word is its column state).
  uint8_t* low = nullptr;
  // The offsets here and below mirror the private record layout and must change with it.
  std::memcpy(&low, reinterpret_cast<const uint8_t*>(i1.specPtr) + 8, sizeof low);
  uint8_t* phase = nullptr;
  std::memcpy(&phase, low, sizeof phase);
  uint8_t* cols = nullptr;
  std::memcpy(&cols, phase, sizeof cols);
  int32_t count = 0;
  std::memcpy(&count, cols + 8, 4);
  // Confirms that the walk reached the tap count before it is overwritten: two taps split between
  // even and odd positions leave one per phase.
  EXPECT_EQ(count, 1);
  const int32_t zero = 0;
  // This spoils i1 for good, so further uses of it belong above this line.
  std::memcpy(cols + 8, &zero, 4);
  EXPECT_EQ(inv1(src, d.data(), {1, 1}, 16, i1.specPtr, buf), StatusSpecMismatch);
  EXPECT_TRUE(d.unchanged());
}

}  // namespace
