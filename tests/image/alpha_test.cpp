// 8-bit alpha compositing with per-pixel alpha (AC4, AP4, AC1) and with
// constant opacities (C1, C3, C4, AC4, AP4): every AlphaOp against a plain
// reference of the integer formulas, the worked values, in place, the
// check order, and the constant Plus against cv::addWeighted.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include <opencv2/core.hpp>

#include "image/image_util.h"
#include "ovki.h"

namespace {

// Rounded x / 255 (exact: no ties), limited to 255.
uint32_t rdiv255(uint32_t x) { return std::min<uint32_t>(255, (2 * x + 255) / 510); }

// Rounded q / 65025 (255 squared) in 16-bit steps, as away from the row end. r starts as q / 65536
// rounded and is then corrected by the remainder. Near a half it can differ from rdiv255SqTail, so
// the two are not interchangeable: q = 32512 gives 0 here and 1 there.
uint32_t rdiv255Sq(uint32_t q) {
  const uint32_t lo = q % 65536, hi = q / 65536;
  uint32_t r = hi + lo / 32768;
  // Dividing by 65536 instead of 65025 falls further short as q grows: 255^3 has a high half of
  // 253 for a true quotient of 255. The upper half of the range therefore gets 1 in advance.
  if (r >= 128) r += 1;
  // 65536 - 65025 is 511, so 512 * r - r + lo is what remains of q after r * 65025, modulo 65536,
  // with lo / 128 as a small correction.
  uint32_t w = (512 * r + lo / 128) % 65536;
  w = w >= r ? w - r : 0;
  w = (w + lo) % 65536;
  const int slo = lo >= 32768 ? static_cast<int>(lo) - 65536 : static_cast<int>(lo);
  const int sw = w >= 32768 ? static_cast<int>(w) - 65536 : static_cast<int>(w);
  // The compare is on signed 16-bit values, so a w that passes 32768 reads as negative and adds
  // the missing 1. For q = 255^3, lo is 767 and w is 65030, or -506, which takes r from 254 to
  // 255.
  if (slo > sw) r += 1;
  return std::min<uint32_t>(r, 255);
}

uint32_t rdiv255SqTail(uint32_t q) {
  // Half of 65536 is added first, then 65536 / 65025 is approximated by about 1 + 1/128. For q =
  // 32512, t is 65280, t / 128 adds 510, and 65790 / 65536 gives 1.
  const uint64_t t = q + 32768ull;
  return static_cast<uint32_t>(std::min<uint64_t>(255, (t + t / 128 - t / 65536) / 65536));
}

// One colour sample of operation k (0..5), premultiplied or plain; tail:
// the scalar variants that end a planar row.
uint8_t ref(int k, bool premul, bool tail, uint32_t x1, uint32_t a1, uint32_t x2, uint32_t a2) {
  const uint32_t n1 = 255 - a1, n2 = 255 - a2;
  // Models a saturating 16-bit sum. The final sample does not depend on it: 65535 / 255 is 257,
  // which rdiv255 limits to 255 anyway.
  auto cap = [](uint32_t v) { return std::min<uint32_t>(v, 65535); };
  // Used by the plain kinds 1 to 4. No premultiplied formula reads tail, so those operations are
  // the same along the whole row.
  auto sq = [tail](uint32_t q) { return tail ? rdiv255SqTail(q) : rdiv255Sq(q); };
  uint32_t d = 0;
  if (premul) {
    switch (k) {
      case 0: d = x1 + rdiv255(n1 * x2); break;
      case 1: d = rdiv255(x1 * a2); break;
      case 2: d = rdiv255(x1 * n2); break;
      case 3: d = rdiv255(cap(x1 * a2 + n1 * x2)); break;
      case 4: d = rdiv255(cap(x1 * n2 + n1 * x2)); break;
      case 5: d = x1 + x2; break;
    }
  } else {
    switch (k) {
      case 0: {
        const uint32_t p = a2 * x2 * n1;
        // r is on the scale of a1 * x1 and can reach 65025, so rdiv255 with its limit of 255 does
        // not fit here. With a1 = 0, x2 = 229 and a2 = 152, p is 8876040: the body gets 34808 and
        // ends at 137, the row end gets 34807 and ends at 136.
        const uint32_t r = tail ? ((p + 128) + ((p + 128) >> 8)) >> 8 : (2 * p + 255) / 510;
        d = rdiv255(a1 * x1 + r);
        break;
      }
      case 1: d = sq(a1 * x1 * a2); break;
      case 2: d = sq(a1 * x1 * n2); break;
      case 3: d = sq(a1 * x1 * a2 + a2 * x2 * n1); break;
      case 4: d = sq(a1 * x1 * n2 + a2 * x2 * n1); break;
      case 5: d = rdiv255(cap(a1 * x1 + a2 * x2)); break;
    }
  }
  // The sums in the premultiplied kinds 0 and 5 can pass 255, so the limit has to come before the
  // cast.
  return static_cast<uint8_t>(std::min<uint32_t>(d, 255));
}

// The alpha byte of an AC4 result.
uint8_t refAlpha(int k, bool premul, uint32_t a1, uint32_t a2) {
  // Atop's alpha a1 * a2 + a2 * (1 - a1) is a2, so no rounding is involved.
  if (k == 3) return static_cast<uint8_t>(a2);
  if (premul) return ref(k, true, false, a1, a1, a2, a2);
  // The lower alpha's share is rounded to 8 bits before a1 is added, unlike the colour formula,
  // which adds at the larger scale and then divides.
  if (k == 0) return static_cast<uint8_t>(std::min<uint32_t>(255, a1 + rdiv255(a2 * (255 - a1))));
  if (k == 5) return static_cast<uint8_t>(std::min<uint32_t>(255, a1 + a2));
  // Kinds 1, 2 and 4 put a full-scale sample through the three-factor formula, which can round
  // differently from the premultiplied one: alphas 37 and 224 give 32 here and 33 there, for an
  // exact 32.502.
  return ref(k, false, false, 255, a1, 255, a2);
}

// The seed fixes the data. About two values in five are 0 or 255, since at those alphas terms
// vanish or saturate.
std::vector<uint8_t> pixels(size_t n, uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<uint8_t> v(n);
  for (auto& x : v) {
    const uint64_t b = g();
    x = static_cast<uint8_t>(b % 5 == 0 ? 0 : b % 5 == 1 ? 255 : (b >> 8));
  }
  return v;
}

TEST(ImageAlphaComp, AC4EveryOperation) {
  for (int op = 0; op < 12; ++op)
    for (int w : {1, 3, 4, 5, 8, 17, 33}) {
      // Three spare bytes per row make the step odd, so later rows start off any pixel alignment.
      const int h = 3, step = 4 * w + 3;
      std::vector<uint8_t> a = pixels(step * h, op * 100 + w), b = pixels(step * h, op * 100 + w + 50),
                           d(step * h, 0x5A), bi = b;
      ASSERT_EQ(ovkiAlphaComp_8u_AC4R(a.data(), step, b.data(), step, d.data(), step, ImageSize{w, h}, op), StatusOk);
      ASSERT_EQ(ovkiAlphaComp_8u_AC4IR(a.data(), step, bi.data(), step, ImageSize{w, h}, op), StatusOk);
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
          const uint8_t* p = &a[r * step + 4 * x];
          const uint8_t* q = &b[r * step + 4 * x];
          for (int c = 0; c < 4; ++c) {
            // The interleaved form has no row-end variant: tail is false at each width, even for a
            // single pixel.
            const uint8_t want = c < 3 ? ref(op % 6, op >= 6, false, p[c], p[3], q[c], q[3]) : refAlpha(op % 6, op >= 6, p[3], q[3]);
            ASSERT_EQ(d[r * step + 4 * x + c], want) << "op=" << op << " w=" << w << " x=" << x << " c=" << c;
            ASSERT_EQ(bi[r * step + 4 * x + c], want) << "in place op=" << op;
          }
        }
      // The spare bytes after each row must keep the fill value set before the call.
      for (int r = 0; r < h; ++r)
        for (int e = 4 * w; e < step; ++e) ASSERT_EQ(d[r * step + e], 0x5A);
    }
}

TEST(ImageAlphaComp, AP4AndAC1EveryOperation) {
  for (int op = 0; op < 12; ++op)
    for (int w : {1, 3, 4, 7, 16, 21}) {
      const int h = 2, step = w + 2;
      std::vector<std::vector<uint8_t>> a(4), b(4), d(4, std::vector<uint8_t>(step * h, 0x33)), bi(4);
      for (int k = 0; k < 4; ++k) {
        a[k] = pixels(step * h, 7 * op + k + w * 31);
        b[k] = pixels(step * h, 7 * op + k + w * 31 + 999);
        bi[k] = b[k];
      }
      const uint8_t* pa[4] = {a[0].data(), a[1].data(), a[2].data(), a[3].data()};
      const uint8_t* pb[4] = {b[0].data(), b[1].data(), b[2].data(), b[3].data()};
      uint8_t* pd[4] = {d[0].data(), d[1].data(), d[2].data(), d[3].data()};
      uint8_t* pbi[4] = {bi[0].data(), bi[1].data(), bi[2].data(), bi[3].data()};
      ASSERT_EQ(ovkiAlphaComp_8u_AP4R(pa, step, pb, step, pd, step, ImageSize{w, h}, op), StatusOk);
      ASSERT_EQ(ovkiAlphaComp_8u_AP4IR(pa, step, pbi, step, ImageSize{w, h}, op), StatusOk);
      std::vector<uint8_t> m(step * h, 0x33);
      // AC1 gets plane 0 of both sources and treats it as an alpha plane.
      ASSERT_EQ(ovkiAlphaComp_8u_AC1R(a[0].data(), step, b[0].data(), step, m.data(), step, ImageSize{w, h}, op), StatusOk);
      const int k = op % 6;
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
          const int i = r * step + x;
          // The row end is the last w % 4 samples: x = 4 to 6 at w = 7, nothing at w = 4 or 16,
          // the whole row at w = 1 or 3.
          const bool tail = x >= w - w % 4;
          for (int c = 0; c < 3; ++c) {
            const uint8_t want = ref(k, op >= 6, tail, a[c][i], a[3][i], b[c][i], b[3][i]);
            ASSERT_EQ(d[c][i], want) << "AP4 op=" << op << " w=" << w << " x=" << x << " c=" << c;
            ASSERT_EQ(bi[c][i], want) << "AP4 in place op=" << op;
          }
          // The alpha plane and AC1: premultiplied with x = a; Atop copies.
          const uint8_t wantA = k == 3 ? b[3][i] : ref(k, true, tail, a[3][i], a[3][i], b[3][i], b[3][i]);
          ASSERT_EQ(d[3][i], wantA) << "AP4 alpha op=" << op;
          ASSERT_EQ(bi[3][i], wantA);
          const uint8_t wantM = k == 3 ? b[0][i] : ref(k, true, tail, a[0][i], a[0][i], b[0][i], b[0][i]);
          ASSERT_EQ(m[i], wantM) << "AC1 op=" << op << " x=" << x;
        }
    }
}

TEST(ImageAlphaComp, WorkedValues) {
  auto ac4 = [](std::vector<uint8_t> p, std::vector<uint8_t> q, int op) {
    std::vector<uint8_t> d(4);
    EXPECT_EQ(ovkiAlphaComp_8u_AC4R(p.data(), 4, q.data(), 4, d.data(), 4, ImageSize{1, 1}, op), StatusOk);
    return d;
  };
  // The upper alpha is 0, so the lower pixel shows, weighted by its own alpha: 229 * 152 / 255 is
  // 136.502 and gives 137, 10 * 152 / 255 gives 6.
  EXPECT_EQ(ac4({200, 100, 50, 0}, {229, 10, 0, 152}, AlphaOver), (std::vector<uint8_t>{137, 6, 0, 152}));
  EXPECT_EQ(ac4({1, 2, 3, 255}, {229, 10, 0, 152}, AlphaOver), (std::vector<uint8_t>{1, 2, 3, 255}));
  // 200 + 155 * 200 / 255 is about 322 and saturates, while the alpha 100 + 155 lands on 255 by
  // itself.
  EXPECT_EQ(ac4({200, 0, 0, 100}, {200, 0, 0, 255}, AlphaOverPremul)[0], 255);
  EXPECT_EQ(ac4({200, 0, 0, 100}, {200, 0, 0, 255}, AlphaOverPremul)[3], 255);
  EXPECT_EQ(ac4({9, 9, 9, 37}, {9, 9, 9, 224}, AlphaIn)[3], 32);
  EXPECT_EQ(ac4({9, 9, 9, 37}, {9, 9, 9, 224}, AlphaInPremul)[3], 33);
  // 127 * 255 * 1 / 65025 is 0.498. rdiv255Sq gives 0, where rdiv255SqTail would give 1.
  EXPECT_EQ(ac4({127, 0, 0, 255}, {0, 0, 0, 1}, AlphaIn)[0], 0);
  // AP4 Over with a transparent upper image: 137 in the body, 136 at the end.
  const int w = 6;
  std::vector<uint8_t> z(w, 0), c2(w, 229), a2(w, 152), o0(w), o1(w), o2(w), o3(w);
  const uint8_t* p1[4] = {z.data(), z.data(), z.data(), z.data()};
  const uint8_t* p2[4] = {c2.data(), c2.data(), c2.data(), a2.data()};
  uint8_t* pd[4] = {o0.data(), o1.data(), o2.data(), o3.data()};
  ASSERT_EQ(ovkiAlphaComp_8u_AP4R(p1, w, p2, w, pd, w, ImageSize{w, 1}, AlphaOver), StatusOk);
  // With six samples x = 3 is the last of the body and x = 4 the first of the row end. The alpha
  // plane is 152 in both parts.
  EXPECT_EQ(o0[3], 137);
  EXPECT_EQ(o0[4], 136);
  EXPECT_EQ(o3[5], 152);
  uint8_t s1 = 200, s2 = 100, m = 0;
  ASSERT_EQ(ovkiAlphaComp_8u_AC1R(&s1, 1, &s2, 1, &m, 1, ImageSize{1, 1}, AlphaPlus), StatusOk);
  EXPECT_EQ(m, 255);
}

// Pointers, then size, then the operation; nothing written.
TEST(ImageAlphaComp, CheckOrder) {
  ovktest::TestImage<uint8_t> a(16, 2), d(16, 2);
  d.buf.snapshot();
  EXPECT_EQ(ovkiAlphaComp_8u_AC4R(a.data(), 16, a.data(), 16, d.data(), 16, ImageSize{4, 2}, 12), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaComp_8u_AC4R(a.data(), 16, a.data(), 16, d.data(), 16, ImageSize{4, 2}, -1), StatusBadAlphaOperation);
  // Two arguments are wrong at once here and in the next call, so the status shows the order: the
  // null pointer and the zero width are both reported ahead of operation 12.
  EXPECT_EQ(ovkiAlphaComp_8u_AC4R(a.data(), 16, a.data(), 16, nullptr, 16, ImageSize{4, 2}, 12), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaComp_8u_AC4R(a.data(), 16, a.data(), 16, d.data(), 16, ImageSize{0, 5}, 12), StatusBadSize);
  EXPECT_EQ(ovkiAlphaComp_8u_AC1R(a.data(), 16, nullptr, 16, d.data(), 16, ImageSize{4, 2}, 0), StatusNullPointer);
  const uint8_t* p[4] = {a.data(), a.data(), a.data(), a.data()};
  uint8_t* q[4] = {d.data(), d.data(), d.data(), nullptr};
  // A missing fourth plane is refused here, a missing plane array in the next call.
  EXPECT_EQ(ovkiAlphaComp_8u_AP4R(p, 16, p, 16, q, 16, ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaComp_8u_AP4IR(p, 16, nullptr, 16, ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_TRUE(d.buf.unchanged());
}


// ---- Constant opacities ----------------------------------------------------

using CFn = StatusCode (*)(const uint8_t*, int, uint8_t, const uint8_t*, int, uint8_t, uint8_t*, int, ImageSize, AlphaOp);
using CIFn = StatusCode (*)(const uint8_t*, int, uint8_t, uint8_t*, int, uint8_t, ImageSize, AlphaOp);

// Ties both entry points of a layout to the facts its expected values depend on, so one loop can
// serve all layouts.
struct ConstLayout {
  const char* name;
  CFn r;
  CIFn ir;
  int elems;  // samples per pixel
  bool ac4;   // fourth sample kept
};
const ConstLayout kConstLayouts[] = {
    {"C1", ovkiAlphaCompC_8u_C1R, ovkiAlphaCompC_8u_C1IR, 1, false},
    {"C3", ovkiAlphaCompC_8u_C3R, ovkiAlphaCompC_8u_C3IR, 3, false},
    {"C4", ovkiAlphaCompC_8u_C4R, ovkiAlphaCompC_8u_C4IR, 4, false},
    {"AC4", ovkiAlphaCompC_8u_AC4R, ovkiAlphaCompC_8u_AC4IR, 4, true},
};

// The constants take the place of the pixel alphas; one-channel runs (C1,
// C3, C4 rows of elems * width samples) end with the scalar variants.
TEST(ImageAlphaCompC, EveryLayoutAndOperation) {
  // Any twelve operation numbers in a row reach all seven pairs, so each width meets each pair.
  const uint8_t alphas[][2] = {{0, 0}, {255, 255}, {255, 0}, {0, 255}, {254, 1}, {128, 77}, {13, 200}};
  for (const ConstLayout& L : kConstLayouts)
    for (int op = 0; op < 12; ++op)
      for (int w : {1, 2, 3, 5, 8, 13, 34}) {
        const auto& al = alphas[(op + w) % 7];
        const int h = 2, row = w * L.elems, step = row + 5;
        std::vector<uint8_t> a = pixels(step * h, 31 * op + w), b = pixels(step * h, 31 * op + w + 7),
                             d = pixels(step * h, 3 * op + w), d0 = d, bi = b;
        ASSERT_EQ(L.r(a.data(), step, al[0], b.data(), step, al[1], d.data(), step, ImageSize{w, h}, op), StatusOk);
        ASSERT_EQ(L.ir(a.data(), step, al[0], bi.data(), step, al[1], ImageSize{w, h}, op), StatusOk);
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < step; ++e) {
            const int i = r * step + e;
            // Samples past the row and the fourth sample of AC4 pixels must stay as they were:
            // equal to d0 out of place, to b in place.
            if (e >= row || (L.ac4 && e % 4 == 3)) {
              ASSERT_EQ(d[i], d0[i]) << L.name << " op=" << op << " kept sample " << e;
              ASSERT_EQ(bi[i], b[i]);
              continue;
            }
            // The split counts samples of the run, not pixels: C3 at w = 5 has 15 samples, and 12
            // to 14 form the row end.
            const bool tail = !L.ac4 && e >= row - row % 4;
            const uint8_t want = ref(op % 6, op >= 6, tail, a[i], al[0], b[i], al[1]);
            ASSERT_EQ(d[i], want) << L.name << " op=" << op << " w=" << w << " e=" << e;
            ASSERT_EQ(bi[i], want) << L.name << " in place op=" << op;
          }
      }
}

TEST(ImageAlphaCompC, PlanarAndWorkedValues) {
  const int w = 7, h = 2, step = 9;
  // Kinds 0 and 3 as plain operations, then kinds 1 and 4 as premultiplied ones.
  for (int op : {0, 3, 7, 10}) {
    std::vector<std::vector<uint8_t>> a(4), b(4), d(4), bi(4);
    for (int k = 0; k < 4; ++k) {
      a[k] = pixels(step * h, 50 + k);
      b[k] = pixels(step * h, 60 + k);
      d[k] = pixels(step * h, 70 + k);
      bi[k] = b[k];
    }
    // The constant form has no alpha plane to produce, so the random content of plane 3 must
    // survive the call.
    const std::vector<uint8_t> d3 = d[3];
    const uint8_t* pa[4] = {a[0].data(), a[1].data(), a[2].data(), a[3].data()};
    const uint8_t* pb[4] = {b[0].data(), b[1].data(), b[2].data(), b[3].data()};
    uint8_t* pd[4] = {d[0].data(), d[1].data(), d[2].data(), d[3].data()};
    uint8_t* pbi[4] = {bi[0].data(), bi[1].data(), bi[2].data(), bi[3].data()};
    ASSERT_EQ(ovkiAlphaCompC_8u_AP4R(pa, step, 90, pb, step, 200, pd, step, ImageSize{w, h}, op), StatusOk);
    ASSERT_EQ(ovkiAlphaCompC_8u_AP4IR(pa, step, 90, pbi, step, 200, ImageSize{w, h}, op), StatusOk);
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
          const int i = r * step + x;
          const uint8_t want = ref(op % 6, op >= 6, x >= 4, a[c][i], 90, b[c][i], 200);
          ASSERT_EQ(d[c][i], want) << "op=" << op << " c=" << c << " x=" << x;
          ASSERT_EQ(bi[c][i], want);
        }
    EXPECT_EQ(d[3], d3);
    EXPECT_EQ(bi[3], b[3]);
  }
  // In (254, 1) on 128: 0 through the vector quotient, 1 at the row end.
  std::vector<uint8_t> p(5, 128), q(5, 7), o(5);
  ASSERT_EQ(ovkiAlphaCompC_8u_C1R(p.data(), 5, 254, q.data(), 5, 1, o.data(), 5, ImageSize{5, 1}, AlphaIn), StatusOk);
  // 254 * 128 * 1 is 32512, and half of 65025 is 32512.5, so the two quotient formulas land on
  // different sides.
  EXPECT_EQ(o, (std::vector<uint8_t>{0, 0, 0, 0, 1}));
  std::vector<uint8_t> p4(8, 128), o4(8, 9);
  ASSERT_EQ(ovkiAlphaCompC_8u_AC4R(p4.data(), 8, 254, p4.data(), 8, 1, o4.data(), 8, ImageSize{2, 1}, AlphaIn), StatusOk);
  // The interleaved layout has no row end, so the same numbers give 0 for both pixels; the 9 in
  // each fourth sample is kept.
  EXPECT_EQ(o4, (std::vector<uint8_t>{0, 0, 0, 9, 0, 0, 0, 9}));
  // Over (1, 9) of 16 on 240: 9, and 8 at the row end.
  std::fill(p.begin(), p.end(), 16);
  std::fill(q.begin(), q.end(), 240);
  ASSERT_EQ(ovkiAlphaCompC_8u_C1R(p.data(), 5, 1, q.data(), 5, 9, o.data(), 5, ImageSize{5, 1}, AlphaOver), StatusOk);
  // 9 * 240 * 254 is 548640, which the body divides to 2152 and the row end to 2151. With 16
  // added, 2168 / 255 is 8.502 and 2167 / 255 is 8.498.
  EXPECT_EQ(o, (std::vector<uint8_t>{9, 9, 9, 9, 8}));
  // Premultiplied Plus saturates.
  uint8_t x = 200, y = 100, z = 0;
  // The opacities 3 and 4 play no part in the premultiplied sum: 200 + 100 is limited to 255.
  ASSERT_EQ(ovkiAlphaCompC_8u_C1R(&x, 1, 3, &y, 1, 4, &z, 1, ImageSize{1, 1}, AlphaPlusPremul), StatusOk);
  EXPECT_EQ(z, 255);
}

// The plain Plus is the weighted sum a1/255 * p + a2/255 * q, rounded.
TEST(ImageAlphaCompC, PlusMatchesAddWeighted) {
  const int w = 61, h = 9;
  cv::Mat a(h, w, CV_8UC3), b(h, w, CV_8UC3), want, got(h, w, CV_8UC3);
  cv::randu(a, 0, 256);
  cv::randu(b, 0, 256);
  for (auto [a1, a2] : {std::pair{77, 140}, {255, 255}, {0, 31}, {128, 127}}) {
    cv::addWeighted(a, a1 / 255.0, b, a2 / 255.0, 0.0, want);
    ASSERT_EQ(ovkiAlphaCompC_8u_C3R(a.data, static_cast<int>(a.step), a1, b.data, static_cast<int>(b.step), a2, got.data,
                                    static_cast<int>(got.step), ImageSize{w, h}, AlphaPlus),
              StatusOk);
    cv::Mat diff;
    cv::absdiff(got, want, diff);
    double worst = 0;
    // minMaxLoc with a location-free maximum still wants one channel here, so the three are
    // reshaped into one. The tolerance of 1 leaves room for near-ties that the two formulas round
    // differently.
    cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
    EXPECT_LE(worst, 1.0) << a1 << " " << a2;
  }
}

TEST(ImageAlphaCompC, CheckOrder) {
  ovktest::TestImage<uint8_t> a(16, 2), d(16, 2);
  d.buf.snapshot();
  const ImageSize roi{4, 2};
  for (const ConstLayout& L : kConstLayouts) {
    // A null pointer is reported even with a zero width, and two calls later a zero width even
    // with operation 12, which fixes the order for each layout.
    EXPECT_EQ(L.r(a.data(), 16, 1, a.data(), 16, 2, nullptr, 16, ImageSize{0, 2}, 0), StatusNullPointer);
    EXPECT_EQ(L.r(a.data(), 16, 1, nullptr, 16, 2, d.data(), 16, roi, AlphaIn), StatusNullPointer);
    EXPECT_EQ(L.r(a.data(), 16, 1, a.data(), 16, 2, d.data(), 16, ImageSize{0, 2}, 12), StatusBadSize);
    EXPECT_EQ(L.r(a.data(), 16, 1, a.data(), 16, 2, d.data(), 16, ImageSize{4, 0}, 0), StatusBadSize);
    EXPECT_EQ(L.r(a.data(), 16, 1, a.data(), 16, 2, d.data(), 16, roi, 12), StatusBadAlphaOperation);
    EXPECT_EQ(L.r(a.data(), 16, 1, a.data(), 16, 2, d.data(), 16, roi, -1), StatusBadAlphaOperation);
    EXPECT_EQ(L.ir(a.data(), 16, 1, d.data(), 16, 2, roi, 12), StatusBadAlphaOperation);
  }
  const uint8_t* p[4] = {a.data(), a.data(), a.data(), a.data()};
  uint8_t* q[4] = {d.data(), d.data(), d.data(), nullptr};
  uint8_t* q4[4] = {d.data(), d.data(), d.data(), d.data()};
  // The fourth destination pointer must be present although the constant form leaves that plane
  // unwritten.
  EXPECT_EQ(ovkiAlphaCompC_8u_AP4R(p, 16, 1, p, 16, 2, q, 16, roi, 0), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaCompC_8u_AP4R(p, 16, 1, p, 16, 2, q4, 16, ImageSize{0, 1}, 12), StatusBadSize);
  EXPECT_EQ(ovkiAlphaCompC_8u_AP4R(p, 16, 1, p, 16, 2, q4, 16, roi, 12), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaCompC_8u_AP4IR(p, 16, 1, nullptr, 16, 2, roi, 0), StatusNullPointer);
  EXPECT_TRUE(d.buf.unchanged());
}

}  // namespace
