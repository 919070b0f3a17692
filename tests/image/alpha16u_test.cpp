// 16u alpha compositing, per-pixel alpha (AC4, AP4, AC1) and constant
// opacities (C1, C3, C4, AC4, AP4): every AlphaOp bit for bit against a
// plain model of the integer and single-precision formulas (the row-end
// split of one-channel rows included), within one of the exact model value,
// the worked values, in place and the check order.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "common/fpenv.h"
#include "image/image_util.h"
#include "ovki.h"

namespace {

using u64 = uint64_t;

// Rounded x / 65535 without a division: 1 / 65535 is close to 2^-16 + 2^-32, so the biased sum is
// folded onto itself once. For 65535 * 65535 the sum is 4294868993, its high part 65534, and the
// result 65535.
u64 d1(u64 x) { return (x + 32768 + ((x + 32768) >> 16)) >> 16; }
// Rounded x / 65535^2 for three-factor products. The reciprocal is close to 2^-32 * (1 + 2^-15),
// hence the shift by 15. Near a half the formula decides, not the exact quotient: 65535 * 32767
// gives 1 although the quotient is just under 0.5.
u64 d2(u64 x) {
  const u64 u = x + (u64{1} << 31);
  return (u + (u >> 15) - (u >> 32)) >> 32;
}
uint16_t sat(u64 x) { return static_cast<uint16_t>(std::min<u64>(x, 65535)); }
// lrint follows the rounding mode in force, which lets CallerRoundingMode reuse this model in all
// four modes. The clamp precedes the narrowing cast, so a large result cannot wrap.
uint16_t conv(float r) {
  const long v = std::lrint(r);  // default rounding: nearest, ties to even
  return static_cast<uint16_t>(std::clamp<long>(v, 0, 65535));
}
// kSq is 2^-32 + 2^-47, close to 1 / 65535^2, and kInv is 2^-16 + 2^-32, close to 1 / 65535. Both
// are exact floats, so they do not depend on the rounding mode.
const float kSq = 32769.0f * 0x1p-47f, kInv = 65537.0f * 0x1p-32f;

// The integer formulas: premultiplied, plain Plus, and the plain row end.
uint16_t exact(int k, bool premul, u64 x1, u64 a1, u64 x2, u64 a2) {
  const u64 n1 = 65535 - a1, n2 = 65535 - a2;
  // Premultiplied samples already carry their alpha, so one division is enough. A colour above its
  // alpha is accepted, hence the limit: x1 = x2 = a2 = 65535 with a1 = 0 makes case 3 131070
  // before sat.
  if (premul) switch (k) {
      case 0: return sat(x1 + d1(x2 * n1));
      case 1: return sat(d1(x1 * a2));
      case 2: return sat(d1(x1 * n2));
      case 3: return sat(d1(x1 * a2 + x2 * n1));
      case 4: return sat(d1(x1 * n2 + x2 * n1));
      default: return sat(x1 + x2);
    }
  // Plain samples are weighted by their alpha here. In cases 0 to 4 the weights add up to at most
  // 65535^2, so the results fit 16 bits without a limit; the sum in the default case can pass it.
  switch (k) {
    // The inner d1 brings the lower term to the scale of x1 * a1, so this result is rounded twice.
    case 0: return static_cast<uint16_t>(d1(x1 * a1 + d1(n1 * a2 * x2)));
    case 1: return static_cast<uint16_t>(d2(x1 * a1 * a2));
    case 2: return static_cast<uint16_t>(d2(x1 * a1 * n2));
    case 3: return static_cast<uint16_t>(d2(x1 * a1 * a2 + x2 * n1 * a2));
    case 4: return static_cast<uint16_t>(d2(x1 * a1 * n2 + x2 * a2 * n1));
    default: return sat(d1(x1 * a1 + x2 * a2));
  }
}

// Per-pixel single precision; ac4 selects the interleaved grouping.
uint16_t single(int k, bool ac4, float x1, float a1, float x2, float a2) {
  // Values up to 65535 are exact in a float, but a product of two may need 32 bits and is rounded
  // to 24. The grouping of the factors is therefore part of the expected result.
  const float n1 = 65535 - a1, n2 = 65535 - a2;
  const float p1 = x1 * a1, q2 = x2 * a2;
  switch (k) {
    // fma adds the two terms with a single rounding before the final scaling. A separate multiply
    // and add could change the last bit and flip a near-tie.
    case 0: return conv(std::fma(65535.0f, p1, n1 * q2) * kSq);
    case 1: return conv((ac4 ? a1 * (x1 * a2) : p1 * a2) * kSq);
    case 2: return conv((ac4 ? a1 * (n2 * x1) : p1 * n2) * kSq);
    case 3: return conv(std::fma(a2, p1, n1 * q2) * kSq);
    default: return conv(std::fma(p1, n2, n1 * q2) * kSq);
  }
}

uint16_t pix(int op, bool ac4, bool tail, uint32_t x1, uint32_t a1, uint32_t x2, uint32_t a2) {
  const int k = op % 6;
  // Premultiplied operations and both Plus forms are integer at any position, so tail matters for
  // the plain kinds 0 to 4 alone.
  if (op >= 6 || k == 5 || tail) return exact(k, op >= 6, x1, a1, x2, a2);
  return single(k, ac4, x1, a1, x2, a2);
}

// Constant opacities, single precision from the per-call factors.
uint16_t constant(int op, bool ac4, bool tail, uint32_t s1, uint32_t a1, uint32_t s2, uint32_t a2) {
  const int k = op % 6;
  if (op >= 6 || k == 5 || tail) return exact(k, op >= 6, s1, a1, s2, a2);
  const float f1 = a1, f2 = a2, n1 = 65535 - a1, n2 = 65535 - a2;
  // ip multiplies as integers and rounds once on conversion, while a chain of float products
  // rounds at each step. Bit equality depends on which of the two each case below uses.
  auto ip = [](u64 x, u64 y) { return static_cast<float>(x * y); };
  float k1 = 0, k2 = 0;
  switch (k) {
    case 0: k1 = f1 * kInv, k2 = ip(a2, 65535 - a1) * kSq; break;
    case 1: k1 = (f1 * kSq) * f2; break;
    case 2: k1 = ac4 ? (f1 * kSq) * n2 : ip(a1, 65535 - a2) * kSq; break;
    case 3:
      // t is rounded once and shared by both weights.
      if (ac4) {
        const float t = f2 * kSq;
        k1 = t * f1, k2 = t * n1;
      } else {
        k1 = ip(a1, a2) * kSq, k2 = ip(65535 - a1, a2) * kSq;
      }
      break;
    default:
      if (ac4)
        k1 = (f1 * kSq) * n2, k2 = n1 * (f2 * kSq);
      else
        k1 = ip(a1, 65535 - a2) * kSq, k2 = ip(a2, 65535 - a1) * kSq;
  }
  const float x = s1, y = s2;
  // Kinds 1 and 2 have no lower term. In the others y * k2 is rounded on its own, then fma rounds
  // the total.
  return conv(k == 1 || k == 2 ? x * k1 : std::fma(x, k1, y * k2));
}

// The model value in exact terms (premultiplied result), for the within-one check.
double ideal(int op, double x1, double a1, double x2, double a2) {
  // Opacities are scaled to 0..1 and plain samples multiplied by their alpha first, so that plain
  // and premultiplied operations share the formulas below.
  const double M = 65535;
  double p1 = x1 * a1 / M, p2 = x2 * a2 / M;
  if (op >= 6) p1 = x1, p2 = x2;
  a1 /= M, a2 /= M;
  double v = 0;
  switch (op % 6) {
    case 0: v = p1 + p2 * (1 - a1); break;
    case 1: v = p1 * a2; break;
    case 2: v = p1 * (1 - a2); break;
    case 3: v = p1 * a2 + p2 * (1 - a1); break;
    case 4: v = p1 * (1 - a2) + p2 * (1 - a1); break;
    default: v = p1 + p2;
  }
  return std::min(v, M);
}

// The seed fixes the data. About one value in six is 0 and one in six 65535, so that transparent
// and opaque alphas, where whole terms vanish, turn up often.
std::vector<uint16_t> samples(size_t n, uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<uint16_t> v(n);
  for (auto& x : v) {
    const uint64_t b = g();
    x = static_cast<uint16_t>(b % 6 == 0 ? 0 : b % 6 == 1 ? 65535 : (b >> 16));
  }
  return v;
}

TEST(ImageAlphaComp16u, PerPixelEveryOperation) {
  for (int op = 0; op < 12; ++op)
    for (int w : {1, 3, 4, 5, 9, 18, 301}) {
      // Three spare elements per row expose writes past the row end. The step is in bytes: w = 5
      // gives 23 elements and 46 bytes.
      const int h = 2, stepE = 4 * w + 3, step = 2 * stepE;
      auto a = samples(stepE * h, op * 40 + w), b = samples(stepE * h, op * 40 + w + 1), bi = b;
      std::vector<uint16_t> d(stepE * h, 0x5A5A);
      ASSERT_EQ(ovkiAlphaComp_16u_AC4R(a.data(), step, b.data(), step, d.data(), step, ImageSize{w, h}, op), StatusOk);
      ASSERT_EQ(ovkiAlphaComp_16u_AC4IR(a.data(), step, bi.data(), step, ImageSize{w, h}, op), StatusOk);
      for (int r = 0; r < h; ++r) {
        for (int x = 0; x < w; ++x) {
          const int i = r * stepE + 4 * x;
          const uint32_t a1 = a[i + 3], a2 = b[i + 3];
          for (int c = 0; c < 4; ++c) {
            // Alpha goes through the colour formulas. Premultiplied operations use the alpha as
            // its own sample; plain ones use the full-scale sample 65535, which leaves the sum of
            // the weights.
            const uint16_t want = c < 3 ? pix(op, true, false, a[i + c], a1, b[i + c], a2)
                                        : op >= 6 ? pix(op, true, false, a1, a1, a2, a2)
                                                  : pix(op, true, false, 65535, a1, 65535, a2);
            ASSERT_EQ(d[i + c], want) << "op=" << op << " w=" << w << " x=" << x << " c=" << c;
            ASSERT_EQ(bi[i + c], want);
            // The model comparison takes premultiplied pixels whose colour is at most their alpha;
            // the bit-for-bit check above also covers those outside that range.
            if (c < 3 && (op < 6 || (a[i + c] <= a1 && b[i + c] <= a2))) {
              EXPECT_NEAR(d[i + c], ideal(op, a[i + c], a1, b[i + c], a2), 1.0) << "op=" << op;
            }
          }
          // Atop's alpha a1 * a2 + (1 - a1) * a2 is a2, and the rounded formula has to hit it
          // exactly.
          if (op % 6 == 3) {
            ASSERT_EQ(d[i + 3], a2);
          }
        }
        for (int e = 4 * w; e < stepE; ++e) {
          ASSERT_EQ(d[r * stepE + e], 0x5A5A);
        }
      }
      // Planar: colour planes split at width mod 4; the alpha plane and AC1
      // take the premultiplied integers with x = a.
      const int ps = w + 1;
      std::vector<std::vector<uint16_t>> pa(4), pb(4), pd(4, std::vector<uint16_t>(ps * h)), pbi(4);
      for (int k = 0; k < 4; ++k) {
        pa[k] = samples(ps * h, 900 + op * 7 + k);
        pb[k] = samples(ps * h, 800 + op * 7 + k);
        pbi[k] = pb[k];
      }
      const uint16_t* A[4] = {pa[0].data(), pa[1].data(), pa[2].data(), pa[3].data()};
      const uint16_t* B[4] = {pb[0].data(), pb[1].data(), pb[2].data(), pb[3].data()};
      uint16_t* D[4] = {pd[0].data(), pd[1].data(), pd[2].data(), pd[3].data()};
      uint16_t* BI[4] = {pbi[0].data(), pbi[1].data(), pbi[2].data(), pbi[3].data()};
      ASSERT_EQ(ovkiAlphaComp_16u_AP4R(A, 2 * ps, B, 2 * ps, D, 2 * ps, ImageSize{w, h}, op), StatusOk);
      ASSERT_EQ(ovkiAlphaComp_16u_AP4IR(A, 2 * ps, BI, 2 * ps, ImageSize{w, h}, op), StatusOk);
      std::vector<uint16_t> m(ps * h);
      ASSERT_EQ(ovkiAlphaComp_16u_AC1R(pa[0].data(), 2 * ps, pb[0].data(), 2 * ps, m.data(), 2 * ps, ImageSize{w, h}, op), StatusOk);
      const int k = op % 6;
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
          const int i = r * ps + x;
          for (int c = 0; c < 3; ++c) {
            // The last w % 4 samples of a planar row are integer: x = 8 at w = 9, and the whole
            // row at w = 1 or 3.
            const uint16_t want = pix(op, false, x >= w - w % 4, pa[c][i], pa[3][i], pb[c][i], pb[3][i]);
            ASSERT_EQ(pd[c][i], want) << "AP4 op=" << op << " w=" << w << " x=" << x;
            ASSERT_EQ(pbi[c][i], want);
          }
          // The alpha plane is integer at any position and has the same value for plain and
          // premultiplied operations.
          const uint16_t wa = k == 3 ? pb[3][i] : exact(k, true, pa[3][i], pa[3][i], pb[3][i], pb[3][i]);
          ASSERT_EQ(pd[3][i], wa);
          ASSERT_EQ(pbi[3][i], wa);
          ASSERT_EQ(m[i], k == 3 ? pb[0][i] : exact(k, true, pa[0][i], pa[0][i], pb[0][i], pb[0][i]));
        }
    }
}

TEST(ImageAlphaComp16u, WorkedValues) {
  // Over: 34639.5 in single precision goes to the even 34640; the integer
  // end of a planar row gives 34639.
  std::vector<uint16_t> x1(5, 56191), a1(5, 15672), x2(5, 33956), a2(5, 53781), d(5);
  const uint16_t* A[4] = {x1.data(), x1.data(), x1.data(), a1.data()};
  const uint16_t* B[4] = {x2.data(), x2.data(), x2.data(), a2.data()};
  std::vector<uint16_t> d1v(5), d2v(5), d3v(5);
  uint16_t* D[4] = {d.data(), d1v.data(), d2v.data(), d3v.data()};
  ASSERT_EQ(ovkiAlphaComp_16u_AP4R(A, 10, B, 10, D, 10, ImageSize{5, 1}, AlphaOver), StatusOk);
  // The exact value is about 34639.4993. Floats of this size are 1/256 apart, so it becomes
  // 34639.5 before the final rounding, while the integer formula keeps it below the half. Width 5
  // gives four body samples and one row-end sample.
  EXPECT_EQ(d, (std::vector<uint16_t>{34640, 34640, 34640, 34640, 34639}));
  uint16_t p[4] = {56191, 56191, 56191, 15672}, q[4] = {33956, 33956, 33956, 53781}, o[4];
  ASSERT_EQ(ovkiAlphaComp_16u_AC4R(p, 8, q, 8, o, 8, ImageSize{1, 1}, AlphaOver), StatusOk);
  EXPECT_EQ(o[0], 34640);
  // In: one element row (integer) 1, inside a longer row (single) 0.
  std::vector<uint16_t> s(8, 65535), sa(8, 32767), t(8, 0), ta(8, 1), r(8);
  ASSERT_EQ(ovkiAlphaComp_16u_AC1R(s.data(), 2, t.data(), 2, r.data(), 2, ImageSize{1, 1}, AlphaIn), StatusOk);
  const uint16_t* P[4] = {s.data(), s.data(), s.data(), sa.data()};
  const uint16_t* Q[4] = {t.data(), t.data(), t.data(), ta.data()};
  std::vector<uint16_t> r1(8), r2(8), r3(8);
  uint16_t* R[4] = {r.data(), r1.data(), r2.data(), r3.data()};
  // The exact value is 32767 / 65535, just below a half. d2 carries it up to 1, the float product
  // stays near 0.49999 and rounds to 0. A width of 1 is all row end; at width 8 sample 0 lies in
  // the body.
  ASSERT_EQ(ovkiAlphaComp_16u_AP4R(P, 2, Q, 2, R, 2, ImageSize{1, 1}, AlphaIn), StatusOk);
  EXPECT_EQ(r[0], 1);
  ASSERT_EQ(ovkiAlphaComp_16u_AP4R(P, 16, Q, 16, R, 16, ImageSize{8, 1}, AlphaIn), StatusOk);
  EXPECT_EQ(r[0], 0);
  // AC1 Plus saturates; premultiplied Atop saturates at 131070.
  uint16_t u = 40000, v = 30000, w = 0;
  ASSERT_EQ(ovkiAlphaComp_16u_AC1R(&u, 2, &v, 2, &w, 2, ImageSize{1, 1}, AlphaPlus), StatusOk);
  EXPECT_EQ(w, 65535);
  // Although a1 is 0, the premultiplied upper colour still counts: 65535 * a2 + 65535 * n1 is
  // 131070 after the division. The alpha result is a2.
  uint16_t e[4] = {65535, 0, 0, 0}, f[4] = {65535, 0, 0, 65535};
  ASSERT_EQ(ovkiAlphaComp_16u_AC4R(e, 8, f, 8, o, 8, ImageSize{1, 1}, AlphaAtopPremul), StatusOk);
  EXPECT_EQ(o[0], 65535);
  EXPECT_EQ(o[3], 65535);
  // Constant In (32768, 32768) of 32741: 8185.5 ties to 8186; the row end 8185.
  std::vector<uint16_t> cs(5, 32741), co(5);
  ASSERT_EQ(ovkiAlphaCompC_16u_C1R(cs.data(), 10, 32768, cs.data(), 10, 32768, co.data(), 10, ImageSize{5, 1}, AlphaIn), StatusOk);
  // The exact value is about 8185.4998, and the nearest float is 8185.5.
  EXPECT_EQ(co, (std::vector<uint16_t>{8186, 8186, 8186, 8186, 8185}));
}

using CFn = StatusCode (*)(const uint16_t*, int, uint16_t, const uint16_t*, int, uint16_t, uint16_t*, int, ImageSize, AlphaOp);
using CIFn = StatusCode (*)(const uint16_t*, int, uint16_t, uint16_t*, int, uint16_t, ImageSize, AlphaOp);

TEST(ImageAlphaCompC16u, EveryLayoutAndOperation) {
  struct L {
    CFn r;
    CIFn ir;
    int elems;
    bool ac4;
  };
  const L layouts[] = {{ovkiAlphaCompC_16u_C1R, ovkiAlphaCompC_16u_C1IR, 1, false},
                       {ovkiAlphaCompC_16u_C3R, ovkiAlphaCompC_16u_C3IR, 3, false},
                       {ovkiAlphaCompC_16u_C4R, ovkiAlphaCompC_16u_C4IR, 4, false},
                       {ovkiAlphaCompC_16u_AC4R, ovkiAlphaCompC_16u_AC4IR, 4, true}};
  const uint16_t alphas[][2] = {{0, 0}, {65535, 65535}, {65535, 0}, {0, 65535}, {32768, 32768}, {12345, 54321}, {1, 65534}};
  for (const L& l : layouts)
    for (int op = 0; op < 12; ++op)
      for (int w : {1, 2, 3, 5, 9, 22}) {
        // Twelve consecutive operation numbers reach all seven opacity pairs at each width.
        const auto& al = alphas[(op + w) % 7];
        const int h = 2, row = w * l.elems, stepE = row + 3, step = 2 * stepE;
        // d starts with random data and d0 keeps a copy, so samples that must not be written can
        // be compared with their earlier content.
        auto a = samples(stepE * h, op * 13 + w), b = samples(stepE * h, op * 13 + w + 3), d = samples(stepE * h, w),
             d0 = d, bi = b;
        ASSERT_EQ(l.r(a.data(), step, al[0], b.data(), step, al[1], d.data(), step, ImageSize{w, h}, op), StatusOk);
        ASSERT_EQ(l.ir(a.data(), step, al[0], bi.data(), step, al[1], ImageSize{w, h}, op), StatusOk);
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < stepE; ++e) {
            const int i = r * stepE + e;
            if (e >= row || (l.ac4 && e % 4 == 3)) {
              ASSERT_EQ(d[i], d0[i]);
              ASSERT_EQ(bi[i], b[i]);
              continue;
            }
            // The split counts samples, not pixels: C3 at w = 5 has 15 samples, of which the last
            // three are integer. AC4 has no split.
            const uint16_t want = constant(op, l.ac4, !l.ac4 && e >= row - row % 4, a[i], al[0], b[i], al[1]);
            ASSERT_EQ(d[i], want) << "elems=" << l.elems << " ac4=" << l.ac4 << " op=" << op << " w=" << w << " e=" << e;
            ASSERT_EQ(bi[i], want);
          }
      }
  // Planar: planes 0..2 as C1 images, plane 3 untouched.
  const int w = 6, ps = 7;
  std::vector<std::vector<uint16_t>> pa(4), pb(4), pd(4);
  for (int k = 0; k < 4; ++k) {
    pa[k] = samples(ps, k);
    pb[k] = samples(ps, 10 + k);
    pd[k] = samples(ps, 20 + k);
  }
  const auto keep = pd[3];
  const uint16_t* A[4] = {pa[0].data(), pa[1].data(), pa[2].data(), pa[3].data()};
  const uint16_t* B[4] = {pb[0].data(), pb[1].data(), pb[2].data(), pb[3].data()};
  uint16_t* D[4] = {pd[0].data(), pd[1].data(), pd[2].data(), pd[3].data()};
  ASSERT_EQ(ovkiAlphaCompC_16u_AP4R(A, 2 * ps, 40000, B, 2 * ps, 20000, D, 2 * ps, ImageSize{w, 1}, AlphaXor), StatusOk);
  for (int c = 0; c < 3; ++c) {
    for (int x = 0; x < w; ++x) ASSERT_EQ(pd[c][x], constant(4, false, x >= 4, pa[c][x], 40000, pb[c][x], 20000));
  }
  EXPECT_EQ(pd[3], keep);
  uint16_t* BI[4] = {pb[0].data(), pb[1].data(), pb[2].data(), pb[3].data()};
  // This call overwrites pb, so it has to follow the loop above, which reads pb as input. The
  // comparison stops at w because the spare seventh element comes from different random data in
  // the two planes.
  ASSERT_EQ(ovkiAlphaCompC_16u_AP4IR(A, 2 * ps, 40000, BI, 2 * ps, 20000, ImageSize{w, 1}, AlphaXor), StatusOk);
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(std::equal(pd[c].begin(), pd[c].begin() + w, pb[c].begin()));
}

TEST(ImageAlphaComp16u, CheckOrder) {
  ovktest::TestImage<uint16_t> a(16, 2), d(16, 2);
  d.buf.snapshot();
  const ImageSize roi{4, 2};
  // Two wrong arguments in one call show which is tested first: the null pointer wins over
  // operation 12, and so does the zero width in the next call.
  EXPECT_EQ(ovkiAlphaComp_16u_AC4R(a.data(), 32, a.data(), 32, nullptr, 32, roi, 12), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaComp_16u_AC4R(a.data(), 32, a.data(), 32, d.data(), 32, ImageSize{0, 5}, 12), StatusBadSize);
  EXPECT_EQ(ovkiAlphaComp_16u_AC4R(a.data(), 32, a.data(), 32, d.data(), 32, roi, 12), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaComp_16u_AC1R(a.data(), 32, a.data(), 32, d.data(), 32, roi, -1), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaComp_16u_AC4IR(a.data(), 32, d.data(), 32, roi, -1), StatusBadAlphaOperation);
  const uint16_t* p[4] = {a.data(), a.data(), a.data(), a.data()};
  // A null fourth plane is refused, even by the constant form below, which leaves that plane
  // untouched.
  uint16_t* q[4] = {d.data(), d.data(), d.data(), nullptr};
  uint16_t* q4[4] = {d.data(), d.data(), d.data(), d.data()};
  EXPECT_EQ(ovkiAlphaComp_16u_AP4R(p, 32, p, 32, q, 32, roi, 0), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaComp_16u_AP4IR(p, 32, q4, 32, roi, 12), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaCompC_16u_C1R(a.data(), 32, 1, nullptr, 32, 2, d.data(), 32, roi, AlphaIn), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaCompC_16u_C4R(a.data(), 32, 1, a.data(), 32, 2, d.data(), 32, ImageSize{0, 2}, 12), StatusBadSize);
  EXPECT_EQ(ovkiAlphaCompC_16u_AC4IR(a.data(), 32, 1, d.data(), 32, 2, roi, 12), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaCompC_16u_AP4R(p, 32, 1, p, 32, 2, q, 32, roi, 0), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaCompC_16u_AP4IR(p, 32, 1, q4, 32, 2, roi, 12), StatusBadAlphaOperation);
  EXPECT_TRUE(d.buf.unchanged());
}

// The single-precision paths round in the caller's mode and leave MXCSR as
// it was: rounding down, the worked Over value 34639.5 becomes 34639.
TEST(ImageAlphaComp16u, CallerRoundingMode) {
  ovktest::FpEnvGuard guard;
  // Bits 13 and 14 of MXCSR select the rounding: 0x0000 nearest, 0x2000 down, 0x4000 up, 0x6000
  // toward zero. They are cleared so that a mode can be or-ed in.
  const uint32_t base = ovktest::getMxcsr() & ~0x6000u;
  uint16_t p[4] = {56191, 56191, 56191, 15672}, q[4] = {33956, 33956, 33956, 53781}, o[4];
  for (uint32_t mode : {0x0000u, 0x2000u, 0x4000u, 0x6000u}) {
    ovktest::setMxcsr(base | mode);
    const auto a = samples(4 * 64, mode), b = samples(4 * 64, mode + 1);
    std::vector<uint16_t> d(4 * 64);
    for (int op : {0, 1, 3, 4}) {
      ASSERT_EQ(ovkiAlphaComp_16u_AC4R(a.data(), 512, b.data(), 512, d.data(), 512, ImageSize{64, 1}, op), StatusOk);
      EXPECT_EQ(ovktest::getMxcsr(), base | mode);
      for (int i = 0; i < 4 * 64; ++i) {
        if (i % 4 == 3) continue;
        // The model runs in the same mode as the call, so its products, fma and lrint round alike.
        // The index i / 4 * 4 + 3 is the alpha of the pixel that holds i.
        ASSERT_EQ(d[i], single(op, true, a[i], a[i / 4 * 4 + 3], b[i], b[i / 4 * 4 + 3])) << mode;
      }
    }
    ASSERT_EQ(ovkiAlphaComp_16u_AC4R(p, 8, q, 8, o, 8, ImageSize{1, 1}, AlphaOver), StatusOk);
    EXPECT_EQ(o[0], mode == 0x0000u ? 34640 : mode == 0x4000u ? o[0] : 34639) << mode;
    EXPECT_EQ(ovktest::getMxcsr(), base | mode);
  }
}

}  // namespace
