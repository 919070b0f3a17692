// Volume remap: every type, kind and layout bit for bit against a
// voxel-by-voxel model (single-precision box test, samples and their
// roundings) on maps holding bounds, halves, integers, NaN and infinities;
// ties and halves; the depth-1 hand-off to the two-dimensional remap; the
// lowering of the kind; errors and warnings in their order, nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/fpenv.h"
#include "image/volume_model.h"
#include "ovki.h"

namespace {

using namespace vmodel;

// Each model comparison makes a random source, a clipped box and coordinate maps, then fills two
// copies of one random destination: model computes one voxel by voxel, run sends the other through
// the library and reads it back. Because both copies start equal, a skipped voxel must keep its
// old content as well as a written one must match. modelCase ties these steps together for one
// type, kind, layout and region. The remaining tests call run or the library directly, with chosen
// coordinates, small or flat sources and bad arguments.
template <class T>
struct Fns;
template <>
struct Fns<std::uint8_t> {
  static constexpr auto v = ovkrRemap_8u_C1V;
  static constexpr auto pv = ovkrRemap_8u_C1PV;
  static constexpr auto plane = ovkiRemap_8u_C1R;
};
template <>
struct Fns<std::uint16_t> {
  static constexpr auto v = ovkrRemap_16u_C1V;
  static constexpr auto pv = ovkrRemap_16u_C1PV;
  static constexpr auto plane = ovkiRemap_16u_C1R;
};
template <>
struct Fns<float> {
  static constexpr auto v = ovkrRemap_32f_C1V;
  static constexpr auto pv = ovkrRemap_32f_C1PV;
  static constexpr auto plane = ovkiRemap_32f_C1R;
};

// Source coordinates along x, y and z, with one float in each volume per destination voxel, so all
// three must cover the destination's size.
struct Maps {
  Vol<float> x, y, z;
};

// Computes the expected destination in place. On entry d must hold what the destination held
// before the call, since voxels outside the box are left alone.
template <class T>
void model(const Vol<T>& s, VolumeRegion sr, Vol<T>& d, const Maps& m, int kind, bool pv) {
  const Box b = clipBox(s.size(), sr);
  // The kind is lowered before the box test because it also decides what happens to NaN: the cubic
  // branch computes it, the other two skip it.
  kind = lowered(s.size(), kind);
  // The bounds become floats so that the box test compares in single precision. Both ends are
  // inclusive: a region starting at 1 and 5 wide gives 1 and 5.
  const float lx = b.lx, hx = b.hx, ly = b.ly, hy = b.hy, lz = b.lz, hz = b.hz;
  for (int k = 0; k < d.d; ++k)
    for (int r = 0; r < d.h; ++r)
      for (int i = 0; i < d.w; ++i) {
        const float x = m.x.at(i, r, k), y = m.y.at(i, r, k), z = m.z.at(i, r, k);
        T& out = d.at(i, r, k);
        if (kind >= InterpCubic) {
          // Written as a test for being outside, which NaN does not fulfil because all its
          // comparisons are false. A NaN position therefore goes on to the cubic sum, while
          // infinities are skipped.
          if (x < lx || x > hx || y < ly || y > hy || z < lz || z > hz) continue;
          // NaN can reach this point, and converting it with a plain int cast is undefined in C++,
          // so the conversion goes through trunc32.
          const int ix = trunc32(x), iy = trunc32(y), iz = trunc32(z);
          out = cubic(s, kind, b.hx, b.hy, b.hz, ix, iy, iz, x - float(ix), y - float(iy), z - float(iz));
          continue;
        }
        // Written as a test for being inside, so NaN fails it and the voxel is skipped, the
        // opposite of the cubic branch.
        if (!(x >= lx && x <= hx && y >= ly && y <= hy && z >= lz && z <= hz)) continue;
        if (kind == InterpNearest) {
          // lrint follows the current rounding mode; by default 2.5 gives 2 and 3.5 gives 4. The
          // bounds are whole numbers, so rounding a position inside the box cannot leave it.
          out = s.at(std::lrint(x), std::lrint(y), std::lrint(z));
          continue;
        }
        int ix = int(x), iy = int(y), iz = int(z);
        // On the highest bound the cell is moved back by one and the fraction becomes 1: with hx =
        // 5, x = 5 gives cell 4 and full weight on voxel 5. In a box one voxel thick at index 0
        // this gives ix = -1, with the weight on voxel 0.
        if (ix == b.hx) --ix;
        if (iy == b.hy) --iy;
        if (iz == b.hz) --iz;
        // The first flag is set only for float in the V form, so the two layouts are modelled
        // separately for float, while 8u and 16u share one variant.
        out = linear(s, ix, iy, iz, x - float(ix), y - float(iy), z - float(iz), !pv && std::is_same_v<T, float>,
                     false);
      }
}

// One call on caller layouts; d is the whole destination volume.
template <class T>
StatusCode run(const Vol<T>& s, VolumeRegion sr, Vol<T>& d, const Maps& m, int kind, bool pv, int stepBytes = 1) {
  if (sizeof(T) == 1) stepBytes = 0;  // 8u steps are element steps
  StatusCode st;
  if (pv) {
    Planes<T> sp(s, 2), dp(d, 1);
    Planes<float> xp(m.x, 0), yp(m.y, 0), zp(m.z, 0);
    // C++ does not convert T** to const T**, so the plane pointers are copied into lists of
    // pointers to const.
    std::vector<const T*> sptr(sp.ptrs.begin(), sp.ptrs.end());
    std::vector<const float*> xs(xp.ptrs.begin(), xp.ptrs.end()), ys(yp.ptrs.begin(), yp.ptrs.end()),
        zs(zp.ptrs.begin(), zp.ptrs.end());
    // The call gets stepBytes more than the row step of the plane buffers. With the default of 1,
    // the 16u and 32f results match only if this odd byte does not shift the rows.
    st = Fns<T>::pv(sptr.data(), s.size(), sp.rowStep + stepBytes, sr, xs.data(), ys.data(), zs.data(), xp.rowStep,
                    dp.ptrs.data(), dp.rowStep, d.size(), kind);
    // The destination is read back whatever the status, which lets callers check after an error
    // that nothing was written.
    d = dp.read(d.w, d.h, d.d);
  } else {
    OneBuf<T> sb(s, 3, stepBytes), db(d, 1, 0);
    OneBuf<float> xb(m.x, 2, 0), yb(m.y, 2, 0), zb(m.z, 2, 0);
    st = Fns<T>::v(sb.base(), s.size(), sb.rowStep, sb.planeStep, sr, xb.base(), yb.base(), zb.base(), xb.rowStep,
                   xb.planeStep, db.base(), db.rowStep, db.planeStep, d.size(), kind);
    d = db.read(d.w, d.h, d.d);
  }
  return st;
}

// Maps of w x h x d positions around a source of sw x sh x sd: random
// fractions, integers, halves, the box bounds and the floats next to them,
// NaN and infinities.
Maps makeMaps(int w, int h, int dd, int sw, int sh, int sd, const Box& b, std::uint64_t seed) {
  // The maps have the destination's size w x h x dd, while sw, sh and sd only set the range of the
  // random positions.
  Maps m{Vol<float>(w, h, dd), Vol<float>(w, h, dd), Vol<float>(w, h, dd)};
  Vol<float>* axes[3] = {&m.x, &m.y, &m.z};
  const int ext[3] = {sw, sh, sd};
  const int lo[3] = {b.lx, b.ly, b.lz}, hi[3] = {b.hx, b.hy, b.hz};
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (int a = 0; a < 3; ++a) {
    // The range runs past both ends of the source, so for 12 voxels, with last index 11, positions
    // from -1.5 to 12.5 fall on both sides of the box. Values and picks take separate seeds per
    // axis, so the special cases do not line up across axes.
    auto r = ovktest::uniform<float>(axes[a]->px.size(), -1.5f, ext[a] + 0.5f, seed + a);
    auto pick = ovktest::uniform<int>(axes[a]->px.size(), 0, 19, seed + 10 + a);
    for (size_t i = 0; i < r.size(); ++i) {
      float v = r[i];
      switch (pick[i]) {
        case 0: v = std::floor(v); break;
        case 1: v = std::floor(v) + 0.5f; break;
        case 2: v = float(hi[a]); break;
        case 3: v = float(lo[a]); break;
        // The nearest float above the highest bound must already be outside; a comparison with a
        // tolerance would wrongly accept it.
        case 4: v = std::nextafter(float(hi[a]), 100.0f); break;
        // For a lower bound of 0 this is the smallest negative subnormal, which still has to count
        // as below the box.
        case 5: v = std::nextafter(float(lo[a]), -100.0f); break;
        // Of every seven indices, the first three become NaN, infinity and minus infinity; the
        // others keep their random position.
        case 6: v = i % 7 == 0 ? nan : i % 7 == 1 ? inf : i % 7 == 2 ? -inf : v; break;
        default: break;
      }
      axes[a]->px[i] = v;
    }
  }
  return m;
}

template <class T>
void modelCase(int kind, bool pv, VolumeRegion sr) {
  SCOPED_TRACE(::testing::Message() << "kind " << kind << (pv ? " PV" : " V") << " size " << sizeof(T) << " voi "
                                    << sr.x << "," << sr.y << "," << sr.z);
  const Vol<T> s = randomVol<T>(12, 11, 9, 5 + kind);
  const Box b = clipBox(s.size(), sr);
  const Maps m = makeMaps(10, 9, 8, 12, 11, 9, b, 40 + kind);
  // want copies the random destination before the call, so a write to a voxel that should be
  // skipped shows up as a difference.
  Vol<T> d = randomVol<T>(10, 9, 8, 77), want = d;
  model(s, sr, want, m, kind, pv);
  ASSERT_EQ(run(s, sr, d, m, kind, pv), StatusOk);
  EXPECT_EQ(firstDiff(d, want), -1);
}

// The second region shows the clipping: starting at 3, 0, 2 with extents of 40 in a 12 x 11 x 9
// source, it leaves x 3 to 11, y 0 to 10 and z 2 to 8. Kind 3 is left out because
// ErrorsInOrderWriteNothing expects it to be rejected.
TEST(VolumeRemap, MatchesModelEveryTypeKindAndLayout) {
  // A region inside, one reaching past the source, one voxel thick boxes
  // (at index 0 too), and the whole source.
  const VolumeRegion regions[] = {
      {1, 2, 1, 9, 7, 6}, {3, 0, 2, 40, 40, 40}, {0, 4, 0, 1, 5, 9}, {2, 0, 0, 6, 11, 1}, {0, 0, 0, 12, 11, 9}};
  for (const VolumeRegion& sr : regions)
    for (int kind : {1, 2, 4, 5, 6, 7})
      for (bool pv : {false, true}) {
        modelCase<std::uint8_t>(kind, pv, sr);
        modelCase<std::uint16_t>(kind, pv, sr);
        modelCase<float>(kind, pv, sr);
      }
}

// The conversions follow the caller's rounding mode (toward zero, upward),
// and the mode is left as it was.
TEST(VolumeRemap, FollowsTheCallersRoundingMode) {
  for (int k = 4; k <= 7; ++k) table(k);  // built in the default mode
  for (std::uint32_t mode : {0x6000u, 0x4000u}) {
    ovktest::FpEnvGuard guard;
    // Both rounding bits of MXCSR are cleared before the new mode is set, so the earlier mode
    // cannot mix with it.
    const std::uint32_t before = (ovktest::getMxcsr() & ~0x6000u) | mode;
    ovktest::setMxcsr(before);
    for (int kind : {1, 2, 4, 7})
      for (bool pv : {false, true}) {
        // Model and call run under the same mode, so their roundings must move together: a nearest
        // position of 2.5 goes to 2 toward zero and to 3 upward.
        modelCase<std::uint8_t>(kind, pv, {1, 2, 1, 9, 7, 6});
        modelCase<float>(kind, pv, {0, 0, 0, 12, 11, 9});
      }
    // The mask drops the six lowest bits, the sticky exception flags, which ordinary inexact
    // arithmetic sets.
    EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, before & 0xFFC0u);
  }
}

// A row of positions along x at y = 1, z = 1 of an 8 x 4 x 4 source.
template <class T>
Vol<T> remapRow(const Vol<T>& s, const std::vector<float>& xs, int kind, bool pv, VolumeRegion sr) {
  const int n = static_cast<int>(xs.size());
  Maps m{Vol<float>(n, 1, 2), Vol<float>(n, 1, 2), Vol<float>(n, 1, 2)};
  // Whole y and z positions away from the upper bounds have zero fractions, so the result depends
  // on x alone.
  for (int i = 0; i < n; ++i)
    for (int z = 0; z < 2; ++z) m.x.at(i, 0, z) = xs[i], m.y.at(i, 0, z) = 1, m.z.at(i, 0, z) = 1;
  Vol<T> d(n, 1, 2);
  // A result of 7 means the voxel was skipped. In the caller's source the values have the form 11
  // * i + 3 or are 0, 253 and 255, so none of them is 7.
  std::fill(d.px.begin(), d.px.end(), T(7));
  EXPECT_EQ(run(s, sr, d, m, kind, pv), StatusOk);
  return d;
}

TEST(VolumeRemap, TiesHalvesBoundsAndNaN) {
  Vol<std::uint8_t> s(8, 4, 4);
  for (size_t i = 0; i < s.px.size(); ++i) s.px[i] = std::uint8_t(11 * (i % 8) + 3);
  s.at(0, 1, 1) = 0, s.at(1, 1, 1) = 255, s.at(2, 1, 1) = 0, s.at(3, 1, 1) = 253;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const VolumeRegion all{0, 0, 0, 8, 4, 4}, part{1, 0, 0, 5, 4, 4};
  for (bool pv : {false, true}) {
    // The ties 2.5 and 3.5 go to the even voxels 2 and 4. Position 7 is on the highest bound and
    // is taken, but the next float above it is skipped.
    const auto n = remapRow(s, {2.5f, 3.5f, 2.49f, nan, 7.0f, std::nextafter(7.0f, 8.0f)}, InterpNearest, pv, all);
    EXPECT_EQ(n.at(0, 0, 0), s.at(2, 1, 1));
    EXPECT_EQ(n.at(1, 0, 0), s.at(4, 1, 1));
    EXPECT_EQ(n.at(2, 0, 0), s.at(2, 1, 1));
    EXPECT_EQ(n.at(3, 0, 0), 7);  // NaN: skipped
    EXPECT_EQ(n.at(4, 0, 0), s.at(7, 1, 1));
    EXPECT_EQ(n.at(5, 0, 0), 7);
    // The box of part spans x 1 to 5, so 0.5, 6 and the float just below 1 are outside. At 5 the
    // model steps back to cell 4 with fraction 1 and returns voxel 5.
    const auto l = remapRow(s, {0.5f, 2.5f, nan, 5.0f, 6.0f, std::nextafter(1.0f, 0.0f)}, InterpLinear, pv, part);
    EXPECT_EQ(l.at(0, 0, 0), 7);    // below the box
    EXPECT_EQ(l.at(1, 0, 0), 126);  // 0 and 253: 126.5, to even
    EXPECT_EQ(l.at(2, 0, 0), 7);    // NaN: skipped
    EXPECT_EQ(l.at(3, 0, 0), s.at(5, 1, 1));  // on the highest bound
    EXPECT_EQ(l.at(4, 0, 0), 7);
    EXPECT_EQ(l.at(5, 0, 0), 7);
    const auto h = remapRow(s, {0.5f}, InterpLinear, pv, all);
    EXPECT_EQ(h.at(0, 0, 0), 128);  // 0 and 255: 127.5, to even
    // Cubic: a NaN x is computed with zero weights along x.
    const auto c = remapRow(s, {nan, 2.0f}, InterpCubic, pv, all);
    // Zero rather than the fill value 7 shows that the voxel was written.
    EXPECT_EQ(c.at(0, 0, 0), 0);
    EXPECT_EQ(c.at(1, 0, 0), s.at(2, 1, 1));
  }
}

// 8 x 8 x 3: the cubic kinds run linear; 8 x 1 x 8: every kind runs nearest.
TEST(VolumeRemap, SmallSourcesLowerTheKind) {
  const struct {
    VolumeSize size;
    int kind, as;
    bool pv;
  } cases[] = {{{8, 8, 3}, InterpCubic, InterpLinear, false}, {{8, 1, 8}, InterpCubicFourth, InterpNearest, true}};
  for (const auto& c : cases) {
    const Vol<float> s = randomVol<float>(c.size.width, c.size.height, c.size.depth, 3);
    const VolumeRegion all{0, 0, 0, c.size.width, c.size.height, c.size.depth};
    const Maps m = makeMaps(6, 5, 4, c.size.width, c.size.height, c.size.depth, clipBox(s.size(), all), 9);
    Vol<float> a(6, 5, 4), b(6, 5, 4);
    // Lowering must also change the treatment of NaN: the maps contain some, and linear and
    // nearest skip what cubic would compute.
    ASSERT_EQ(run(s, all, a, m, c.as, c.pv), StatusOk);
    ASSERT_EQ(run(s, all, b, m, c.kind, c.pv), StatusOk);
    EXPECT_TRUE(sameBits(a, b));
  }
}

TEST(VolumeRemap, DepthOneIsTheTwoDimensionalRemap) {
  const Vol<std::uint16_t> s = randomVol<std::uint16_t>(12, 10, 1, 5);
  const Maps m = makeMaps(9, 7, 3, 12, 10, 1, clipBox(s.size(), {0, 0, 0, 12, 10, 1}), 11);
  // The z origin of 4 lies outside a source of depth 1, yet the calls succeed, so the z part of
  // the region plays no role here.
  const VolumeRegion sr{1, 1, 4, 9, 8, 7};
  for (int kind : {1, 2, 4, 6}) {
    for (bool pv : {false, true}) {
      Vol<std::uint16_t> d = randomVol<std::uint16_t>(9, 7, 3, 6);
      const Vol<std::uint16_t> before = d;
      ASSERT_EQ(run(s, sr, d, m, kind, pv, 0), StatusOk);
      // Only the first destination plane, 9 * 7 = 63 voxels, is filled by the two-dimensional
      // remap; the other two planes must keep their content.
      std::vector<std::uint16_t> want(before.px.begin(), before.px.begin() + 63);
      ASSERT_EQ(ovkiRemap_16u_C1R(s.px.data(), {12, 10}, 24, {1, 1, 9, 8}, m.x.px.data(), 36, m.y.px.data(), 36,
                                  want.data(), 18, {9, 7}, kind),
                StatusOk);
      EXPECT_TRUE(std::equal(want.begin(), want.end(), d.px.begin()));
      EXPECT_TRUE(std::equal(before.px.begin() + 63, before.px.end(), d.px.begin() + 63));
    }
  }
  for (bool pv : {false, true}) {
    Vol<std::uint16_t> d = randomVol<std::uint16_t>(9, 7, 3, 6);
    const Vol<std::uint16_t> before = d;
    // These two kinds are refused at depth 1, although the 8 x 1 x 8 source above accepts
    // InterpCubicFourth.
    EXPECT_EQ(run(s, sr, d, m, InterpCubicSecond, pv, 0), StatusBadInterpolation);
    EXPECT_EQ(run(s, sr, d, m, InterpCubicFourth, pv, 0), StatusBadInterpolation);
    // An x origin equal to the width gives the status of the two-dimensional remap here, not the
    // StatusVolumeOriginOutside that deeper sources return.
    EXPECT_EQ(run(s, {12, 0, 0, 1, 1, 1}, d, m, InterpLinear, pv, 0), StatusSourceOutsideImage);
    EXPECT_TRUE(sameBits(d, before));
  }
}

TEST(VolumeRemap, ErrorsInOrderWriteNothing) {
  const Vol<float> s = randomVol<float>(8, 8, 8, 1);
  const Maps m = makeMaps(8, 8, 8, 8, 8, 8, clipBox(s.size(), {0, 0, 0, 8, 8, 8}), 2);
  const VolumeRegion r{0, 0, 0, 8, 8, 8};
  // Runs one bad call in both layouts and expects the same status and an untouched destination.
  // nullAt picks the pointer to drop: 0 source, 1 to 3 the x, y and z maps, 4 destination, -1
  // none.
  auto check = [&](StatusCode want, VolumeSize sv, VolumeRegion sr, VolumeSize dv, int kind, int nullAt = -1) {
    Vol<float> d = randomVol<float>(8, 8, 8, 3);
    const Vol<float> before = d;
    const float* xm = nullAt == 1 ? nullptr : m.x.px.data();
    const float* ym = nullAt == 2 ? nullptr : m.y.px.data();
    const float* zm = nullAt == 3 ? nullptr : m.z.px.data();
    const float* src = nullAt == 0 ? nullptr : s.px.data();
    float* dst = nullAt == 4 ? nullptr : d.px.data();
    EXPECT_EQ(ovkrRemap_32f_C1V(src, sv, 32, 256, sr, xm, ym, zm, 32, 256, dst, 32, 256, dv, kind), want);
    const float* sp[8];
    const float *xp[8], *yp[8], *zp[8];
    float* dp[8];
    for (int z = 0; z < 8; ++z)
      sp[z] = s.px.data() + 64 * z, dp[z] = d.px.data() + 64 * z, xp[z] = m.x.px.data() + 64 * z,
      yp[z] = m.y.px.data() + 64 * z, zp[z] = m.z.px.data() + 64 * z;
    EXPECT_EQ(ovkrRemap_32f_C1PV(nullAt == 0 ? nullptr : sp, sv, 32, sr, nullAt == 1 ? nullptr : xp,
                                 nullAt == 2 ? nullptr : yp, nullAt == 3 ? nullptr : zp, 32,
                                 nullAt == 4 ? nullptr : dp, 32, dv, kind),
              want);
    EXPECT_TRUE(sameBits(d, before));
  };
  // The source depth and the kind are bad as well, so this fixes that null pointers are reported
  // first.
  for (int i = 0; i < 5; ++i) check(StatusNullPointer, {8, 8, 0}, r, {8, 8, 8}, 0, i);
  // Kind 0 is invalid too, so the four size cases show that sizes are checked before the kind.
  check(StatusBadSize, {8, 0, 8}, r, {8, 8, 8}, 0);
  check(StatusBadSize, {8, 8, 8}, {0, 0, -1, 8, 8, 8}, {8, 8, 8}, 0);
  check(StatusBadSize, {8, 8, 8}, {0, 0, 0, 0, 8, 8}, {8, 8, 8}, 0);
  check(StatusBadSize, {8, 8, 8}, r, {8, 8, 0}, 0);
  // The last value is 2 with the top bit set, which must not pass as kind 2.
  for (int kind : {0, 3, 8, 16, -1, int(0x80000002u)}) check(StatusBadInterpolation, {8, 8, 8}, r, {8, 8, 8}, kind);
  // Index 8 is one past the last voxel. A start at or past the extent has its own status, while a
  // negative origin counts as a bad size.
  check(StatusVolumeOriginOutside, {8, 8, 8}, {8, 0, 0, 1, 1, 1}, {8, 8, 8}, 1);
  check(StatusVolumeOriginOutside, {8, 8, 8}, {0, 8, 0, 1, 1, 1}, {8, 8, 8}, 2);
  check(StatusVolumeOriginOutside, {8, 8, 8}, {0, 0, 8, 1, 1, 1}, {8, 8, 8}, 4);
}

}  // namespace
