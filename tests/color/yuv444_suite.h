// 8-bit 4:4:4 RGB <-> YUV and YCbCr: every export bit-exact against the plain
// reference forms, per column (block form for the first N pixels of a row,
// tail form after), over the whole 2^24 input cube in both regions, widths 1
// to 130 with padded rows, both kernels of the dispatching exports (the
// byte-product feature forced on and hidden), alpha rules, argument errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bt601_ref.h"
#include "ovkcc.h"
#include "ovkcore.h"

using namespace ref;

namespace {

using Call = StatusCode (*)(Operand& s, Operand& d, ImageSize z, std::uint8_t alpha);

#define PK_PK(f) [](Operand& s, Operand& d, ImageSize z, std::uint8_t) { return f(s.ptr(), s.step, d.ptr(), d.step, z); }
#define PK_PKA(f) [](Operand& s, Operand& d, ImageSize z, std::uint8_t a) { return f(s.ptr(), s.step, d.ptr(), d.step, z, a); }
#define PL_PL(f) [](Operand& s, Operand& d, ImageSize z, std::uint8_t) { return f(s.planes(), s.step, d.planes(), d.step, z); }
#define PK_PL(f) [](Operand& s, Operand& d, ImageSize z, std::uint8_t) { return f(s.ptr(), s.step, d.planes(), d.step, z); }
#define PL_PK(f) [](Operand& s, Operand& d, ImageSize z, std::uint8_t) { return f(s.planes(), s.step, d.ptr(), d.step, z); }
#define PL_PKA(f) [](Operand& s, Operand& d, ImageSize z, std::uint8_t a) { return f(s.planes(), s.step, d.ptr(), d.step, z, a); }

// Test orders of the pointer and size checks.
enum Order { kOrder1, kOrder2, kOrder3 };

struct Case {
  const char* name;
  Lay in, out;
  Call call;
  Order order;
  RefPlan plain;
  bool dispatch = false;
  RefPlan vnni = {};
  // Plan when every plane pointer, both steps and the width are multiples of
  // 16 (only planar RGB to YCbCr has one).
  const RefPlan* aligned = nullptr;
};

const RefPlan kFc3Whole = {fc3, fc3, all};

// The case table of the program.
std::vector<Case> cases();

bool allAligned(const Operand& s, const Operand& d) {
  auto a = [](const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15) == 0; };
  bool ok = s.w % 16 == 0 && s.step % 16 == 0 && d.step % 16 == 0;
  for (int p = 0; p < planesOf(s.lay); ++p) ok = ok && a(s.ptrs[p]);
  for (int p = 0; p < planesOf(d.lay); ++p) ok = ok && a(d.ptrs[p]);
  return ok;
}


// Runs the plain kernels (feature hidden) or the byte-product kernels
// (feature forced) for the scope.
struct FeatureScope {
  explicit FeatureScope(bool vnni) {
    if (vnni) {
      oldForce = ovkCoreForceFeatures(OVK_FEATURE_VNNI);
      oldMask = ovkCoreMaskFeatures(0);
    } else {
      oldForce = ovkCoreForceFeatures(0);
      oldMask = ovkCoreMaskFeatures(OVK_FEATURE_VNNI);
    }
  }
  ~FeatureScope() {
    ovkCoreForceFeatures(oldForce);
    ovkCoreMaskFeatures(oldMask);
  }
  std::uint64_t oldForce, oldMask;
};

const RefPlan& planFor(const Case& c, bool vnni, const Operand& s, const Operand& d) {
  if (c.aligned && allAligned(s, d)) return *c.aligned;
  return vnni && c.dispatch ? c.vnni : c.plain;
}

// One call against the reference: every byte of every destination buffer,
// row padding included.
::testing::AssertionResult runOnce(const Case& c, bool vnni, Operand& src, int pad, std::uint64_t seed,
                                   std::uint8_t alpha) {
  Operand got(c.out, src.w, src.h, pad, seed), want(c.out, src.w, src.h, pad, seed);
  FeatureScope fs(vnni);
  const StatusCode st = c.call(src, got, {src.w, src.h}, alpha);
  if (st != StatusOk) return ::testing::AssertionFailure() << "status " << st;
  expect(planFor(c, vnni, src, got), src, want, alpha);
  const long long i = got.firstDiff(want);
  if (i >= 0) return ::testing::AssertionFailure() << "byte " << i << " differs (width " << src.w << ")";
  return ::testing::AssertionSuccess();
}

class Yuv444 : public ::testing::TestWithParam<Case> {};

// All 2^24 inputs through the block form (width 4096) and the tail form
// (width 3, below every block).
// The cube image of a layout and width, built once per program.
Operand& cube(Lay lay, int w) {
  static std::vector<std::unique_ptr<Operand>> made;
  for (auto& m : made)
    if (m->lay == lay && m->w == w) return *m;
  const int h = (16777216 + w - 1) / w;
  made.emplace_back(std::make_unique<Operand>(lay, w, h, 0, 0));
  Operand& src = *made.back();
  std::uint32_t k = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x, ++k) {
      src.chan(y, x, 0) = static_cast<std::uint8_t>(k >> 16);
      src.chan(y, x, 1) = static_cast<std::uint8_t>(k >> 8);
      src.chan(y, x, 2) = static_cast<std::uint8_t>(k);
      if (lay == Lay::AC4) src.chan(y, x, 3) = static_cast<std::uint8_t>(k * 7);
    }
  return src;
}

TEST_P(Yuv444, WholeCubeBothRegions) {
  const Case& c = GetParam();
  for (int w : {4096, 3}) {
    Operand& src = cube(c.in, w);
    for (bool vnni : {false, true}) {
      if (vnni && !c.dispatch) continue;
      EXPECT_TRUE(runOnce(c, vnni, src, 0, 0, 77)) << c.name << " vnni " << vnni << " width " << w;
    }
  }
}

// Widths 1 to 130, padded rows, random samples and destination contents.
TEST_P(Yuv444, EveryWidthPaddedRows) {
  const Case& c = GetParam();
  for (int w = 1; w <= 130; ++w) {
    Operand src(c.in, w, 3, 5, 1000 + w);
    for (bool vnni : {false, true}) {
      if (vnni && !c.dispatch) continue;
      ASSERT_TRUE(runOnce(c, vnni, src, 7, 5000 + w, static_cast<std::uint8_t>(w * 3))) << c.name << " vnni " << vnni;
    }
  }
}

// Null pointers and bad sizes, in the export's order; nothing written.
TEST_P(Yuv444, ArgumentErrorsWriteNothing) {
  const Case& c = GetParam();
  Operand src(c.in, 8, 2, 0, 11), dst(c.out, 8, 2, 0, 12);
  dst.snapshot();
  auto callWith = [&](Operand& s, Operand& d, ImageSize z) { return c.call(s, d, z, 9); };
  for (ImageSize z : {ImageSize{0, 2}, ImageSize{8, 0}, ImageSize{-1, 2}, ImageSize{8, -5}})
    EXPECT_EQ(callWith(src, dst, z), StatusBadSize) << c.name;
  // A null image, plane array or plane.
  const bool srcPlanar = planesOf(c.in) > 1, dstPlanar = planesOf(c.out) > 1;
  Operand* ops[2] = {&src, &dst};
  for (int which = 0; which < 2; ++which) {
    Operand& o = *ops[which];
    const bool planar = which == 0 ? srcPlanar : dstPlanar;
    if (!planar) {
      std::uint8_t* keep = o.ptrs[0];
      o.ptrs[0] = nullptr;
      EXPECT_EQ(callWith(src, dst, {8, 2}), StatusNullPointer) << c.name;
      EXPECT_EQ(callWith(src, dst, {0, 2}), StatusNullPointer) << c.name;
      o.ptrs[0] = keep;
      continue;
    }
    for (int p = 0; p < planesOf(o.lay); ++p) {
      std::uint8_t* keep = o.ptrs[p];
      o.ptrs[p] = nullptr;
      EXPECT_EQ(callWith(src, dst, {8, 2}), StatusNullPointer) << c.name << " plane " << p;
      // A null plane with a bad size: order 2 answers the size first.
      EXPECT_EQ(callWith(src, dst, {0, 2}), c.order == kOrder2 ? StatusBadSize : StatusNullPointer) << c.name;
      o.ptrs[p] = keep;
    }
  }
  EXPECT_TRUE(dst.unchanged()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, Yuv444, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The plane-array pointer itself null (planar operands).
TEST(Yuv444Args, NullPlaneArray) {
  std::uint8_t buf[64] = {};
  std::uint8_t* planes[4] = {buf, buf + 16, buf + 32, buf + 48};
  EXPECT_EQ(ovkiRGBToYCbCr_8u_AC4P3R(buf, 32, nullptr, 16, {4, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiRGBToYCbCr_8u_AC4P3R(buf, 32, nullptr, 16, {0, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiYUVToRGB_8u_P3R(nullptr, 16, planes, 16, {0, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiRGBToYUV_8u_AC4P4R(buf, 16, nullptr, 16, {0, 1}), StatusNullPointer);
}

// Worked values: the block and tail forms of one export on one pixel.
TEST(Yuv444Values, RegionDecidesTheForm) {
  FeatureScope plain(false);
  std::uint8_t src[48 * 3], dst[48 * 4];
  std::memset(src, 255, sizeof src);
  ASSERT_EQ(ovkiRGBToYUV_8u_C3R(src, 48, dst, 48, {16, 1}), StatusOk);
  EXPECT_EQ(dst[0], 254);
  EXPECT_EQ(dst[1], 127);
  EXPECT_EQ(dst[2], 127);
  ASSERT_EQ(ovkiRGBToYUV_8u_C3R(src, 48, dst, 48, {15, 1}), StatusOk);
  EXPECT_EQ(dst[0], 255);
  EXPECT_EQ(dst[1], 128);
  EXPECT_EQ(dst[2], 128);

  // YCbCr planes to planes: (235, 128, 128) is 255 at width 3, 254 at width 4.
  std::uint8_t y[4] = {235, 235, 235, 235}, cb[4] = {128, 128, 128, 128}, cr[4] = {128, 128, 128, 128};
  std::uint8_t r[4], g[4], b[4];
  const std::uint8_t* s3[3] = {y, cb, cr};
  std::uint8_t* d3[3] = {r, g, b};
  ASSERT_EQ(ovkiYCbCrToRGB_8u_P3R(s3, 4, d3, 4, {3, 1}), StatusOk);
  EXPECT_EQ(r[0], 255);
  ASSERT_EQ(ovkiYCbCrToRGB_8u_P3R(s3, 4, d3, 4, {4, 1}), StatusOk);
  EXPECT_EQ(r[0], 254);
  EXPECT_EQ(g[0], 254);

  // Gray (128, 128, 128) through the byte-product YUV inverse: two-stage in a
  // 16-wide row, one-stage in a 15-wide row.
  FeatureScope vnni(true);
  std::memset(src, 128, sizeof src);
  ASSERT_EQ(ovkiYUVToRGB_8u_C3R(src, 48, dst, 48, {16, 1}), StatusOk);
  EXPECT_EQ(dst[2], 128);
  ASSERT_EQ(ovkiYUVToRGB_8u_C3R(src, 48, dst, 48, {15, 1}), StatusOk);
  EXPECT_EQ(dst[1], 128);
  EXPECT_EQ(dst[2], 127);
}

// The reference forms reproduce the worked values of the models.
TEST(Yuv444Values, ReferenceFormsOnPrimaries) {
  EXPECT_EQ(fy2(255, 255, 255), (Px{254, 127, 127}));
  EXPECT_EQ(fy3(255, 255, 255), (Px{254, 128, 128}));
  EXPECT_EQ(fy5(0, 0, 0), (Px{0, 127, 127}));
  EXPECT_EQ(fy1r(0, 255, 0), (Px{150, 54, 0}));
  EXPECT_EQ(fy4<false>(0, 0, 255), (Px{29, 239, 102}));
  EXPECT_EQ(fy5(0, 0, 255), (Px{29, 238, 102}));
  for (Form f : {fc1, fc2, fc3}) {
    EXPECT_EQ(f(255, 255, 255), (Px{235, 128, 128}));
    EXPECT_EQ(f(255, 0, 0), (Px{82, 90, 240}));
    EXPECT_EQ(f(0, 255, 0), (Px{145, 54, 34}));
    EXPECT_EQ(f(0, 0, 255), (Px{41, 240, 110}));
  }
  EXPECT_EQ(iy7one(128, 128, 128), (Px{128, 128, 127}));
  EXPECT_EQ(iy7one(255, 255, 255), (Px{255, 132, 255}));
  EXPECT_EQ(iy3(255, 255, 255), (Px{255, 131, 255}));
  EXPECT_EQ(iy1(255, 255, 255), (Px{255, 130, 255}));
  for (Form f : {ic1, ic2, ic3, ic4, ic5, ic6}) {
    EXPECT_EQ(f(128, 128, 128), (Px{130, 130, 130}));
    EXPECT_EQ(f(16, 128, 128), (Px{0, 0, 0}));
    EXPECT_EQ(f(255, 255, 255), (Px{255, 125, 255}));
  }
  EXPECT_EQ(ic3(235, 128, 128), (Px{254, 254, 254}));
  EXPECT_EQ(ic4(235, 128, 128), (Px{255, 255, 255}));
}

// Planar RGB to YCbCr: FC3 when planes, steps and width are multiples of 16,
// FC1 otherwise.
TEST(Yuv444Values, AlignedPlanesTakeTheAlignedForm) {
  constexpr int kStep = 64, kH = 2;
  auto* mem = static_cast<std::uint8_t*>(std::aligned_alloc(64, 6 * kStep * kH));
  const auto rnd = ovktest::uniform<std::uint8_t>(3 * kStep * kH, 0, 255, 99);
  std::memcpy(mem, rnd.data(), rnd.size());
  const std::uint8_t* s[3] = {mem, mem + kStep * kH, mem + 2 * kStep * kH};
  std::uint8_t* d[3] = {mem + 3 * kStep * kH, mem + 4 * kStep * kH, mem + 5 * kStep * kH};
  for (int w : {32, 31}) {
    ASSERT_EQ(ovkiRGBToYCbCr_8u_P3R(s, kStep, d, kStep, {w, kH}), StatusOk);
    int diffs = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < w; ++x) {
        const int o = y * kStep + x;
        const Px want = (w == 32 ? fc3 : fc1)(s[0][o], s[1][o], s[2][o]);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(d[c][o], want[c]) << "w " << w << " x " << x;
        diffs += fc3(s[0][o], s[1][o], s[2][o]) != fc1(s[0][o], s[1][o], s[2][o]);
      }
    EXPECT_GT(diffs, 0);  // the data tells the two forms apart
  }
  std::free(mem);
}

}  // namespace
