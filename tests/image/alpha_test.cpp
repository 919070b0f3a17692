// 8-bit alpha compositing with per-pixel alpha: every AlphaOp in AC4, AP4
// and AC1 against a plain reference of the integer formulas, the worked
// values, in place, and the check order.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "image/image_util.h"
#include "ovki.h"

namespace {

// Rounded x / 255 (exact: no ties), limited to 255.
uint32_t rdiv255(uint32_t x) { return std::min<uint32_t>(255, (2 * x + 255) / 510); }

uint32_t rdiv255Sq(uint32_t q) {
  const uint32_t lo = q % 65536, hi = q / 65536;
  uint32_t r = hi + lo / 32768;
  if (r >= 128) r += 1;
  uint32_t w = (512 * r + lo / 128) % 65536;
  w = w >= r ? w - r : 0;
  w = (w + lo) % 65536;
  const int slo = lo >= 32768 ? static_cast<int>(lo) - 65536 : static_cast<int>(lo);
  const int sw = w >= 32768 ? static_cast<int>(w) - 65536 : static_cast<int>(w);
  if (slo > sw) r += 1;
  return std::min<uint32_t>(r, 255);
}

uint32_t rdiv255SqTail(uint32_t q) {
  const uint64_t t = q + 32768ull;
  return static_cast<uint32_t>(std::min<uint64_t>(255, (t + t / 128 - t / 65536) / 65536));
}

// One colour sample of operation k (0..5), premultiplied or plain; tail:
// the scalar variants that end a planar row.
uint8_t ref(int k, bool premul, bool tail, uint32_t x1, uint32_t a1, uint32_t x2, uint32_t a2) {
  const uint32_t n1 = 255 - a1, n2 = 255 - a2;
  auto cap = [](uint32_t v) { return std::min<uint32_t>(v, 65535); };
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
  return static_cast<uint8_t>(std::min<uint32_t>(d, 255));
}

// The alpha byte of an AC4 result.
uint8_t refAlpha(int k, bool premul, uint32_t a1, uint32_t a2) {
  if (k == 3) return static_cast<uint8_t>(a2);
  if (premul) return ref(k, true, false, a1, a1, a2, a2);
  if (k == 0) return static_cast<uint8_t>(std::min<uint32_t>(255, a1 + rdiv255(a2 * (255 - a1))));
  if (k == 5) return static_cast<uint8_t>(std::min<uint32_t>(255, a1 + a2));
  return ref(k, false, false, 255, a1, 255, a2);
}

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
            const uint8_t want = c < 3 ? ref(op % 6, op >= 6, false, p[c], p[3], q[c], q[3]) : refAlpha(op % 6, op >= 6, p[3], q[3]);
            ASSERT_EQ(d[r * step + 4 * x + c], want) << "op=" << op << " w=" << w << " x=" << x << " c=" << c;
            ASSERT_EQ(bi[r * step + 4 * x + c], want) << "in place op=" << op;
          }
        }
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
      ASSERT_EQ(ovkiAlphaComp_8u_AC1R(a[0].data(), step, b[0].data(), step, m.data(), step, ImageSize{w, h}, op), StatusOk);
      const int k = op % 6;
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
          const int i = r * step + x;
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
  EXPECT_EQ(ac4({200, 100, 50, 0}, {229, 10, 0, 152}, AlphaOver), (std::vector<uint8_t>{137, 6, 0, 152}));
  EXPECT_EQ(ac4({1, 2, 3, 255}, {229, 10, 0, 152}, AlphaOver), (std::vector<uint8_t>{1, 2, 3, 255}));
  EXPECT_EQ(ac4({200, 0, 0, 100}, {200, 0, 0, 255}, AlphaOverPremul)[0], 255);
  EXPECT_EQ(ac4({200, 0, 0, 100}, {200, 0, 0, 255}, AlphaOverPremul)[3], 255);
  EXPECT_EQ(ac4({9, 9, 9, 37}, {9, 9, 9, 224}, AlphaIn)[3], 32);
  EXPECT_EQ(ac4({9, 9, 9, 37}, {9, 9, 9, 224}, AlphaInPremul)[3], 33);
  EXPECT_EQ(ac4({127, 0, 0, 255}, {0, 0, 0, 1}, AlphaIn)[0], 0);
  // AP4 Over with a transparent upper image: 137 in the body, 136 at the end.
  const int w = 6;
  std::vector<uint8_t> z(w, 0), c2(w, 229), a2(w, 152), o0(w), o1(w), o2(w), o3(w);
  const uint8_t* p1[4] = {z.data(), z.data(), z.data(), z.data()};
  const uint8_t* p2[4] = {c2.data(), c2.data(), c2.data(), a2.data()};
  uint8_t* pd[4] = {o0.data(), o1.data(), o2.data(), o3.data()};
  ASSERT_EQ(ovkiAlphaComp_8u_AP4R(p1, w, p2, w, pd, w, ImageSize{w, 1}, AlphaOver), StatusOk);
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
  EXPECT_EQ(ovkiAlphaComp_8u_AC4R(a.data(), 16, a.data(), 16, nullptr, 16, ImageSize{4, 2}, 12), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaComp_8u_AC4R(a.data(), 16, a.data(), 16, d.data(), 16, ImageSize{0, 5}, 12), StatusBadSize);
  EXPECT_EQ(ovkiAlphaComp_8u_AC1R(a.data(), 16, nullptr, 16, d.data(), 16, ImageSize{4, 2}, 0), StatusNullPointer);
  const uint8_t* p[4] = {a.data(), a.data(), a.data(), a.data()};
  uint8_t* q[4] = {d.data(), d.data(), d.data(), nullptr};
  EXPECT_EQ(ovkiAlphaComp_8u_AP4R(p, 16, p, 16, q, 16, ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaComp_8u_AP4IR(p, 16, nullptr, 16, ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_TRUE(d.buf.unchanged());
}

}  // namespace
