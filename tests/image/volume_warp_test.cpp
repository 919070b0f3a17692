// Volume affine warp: every type, kind and layout bit for bit against a
// voxel-by-voxel model (inverse, row start points, indexed and running
// positions, box test, samples); ties, halves and the position forms; the
// depth-1 hand-off to the two-dimensional warp; the lowering of the kind;
// the buffer query; errors and warnings in their order, nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "image/volume_model.h"
#include "ovki.h"

namespace {

using namespace vmodel;

template <class T>
struct Fns;
template <>
struct Fns<std::uint8_t> {
  static constexpr auto v = ovkrWarpAffine_8u_C1V;
  static constexpr auto pv = ovkrWarpAffine_8u_C1PV;
  static constexpr auto plane = ovkiWarpBilinear_8u_C1R;
};
template <>
struct Fns<std::uint16_t> {
  static constexpr auto v = ovkrWarpAffine_16u_C1V;
  static constexpr auto pv = ovkrWarpAffine_16u_C1PV;
  static constexpr auto plane = ovkiWarpBilinear_16u_C1R;
};
template <>
struct Fns<float> {
  static constexpr auto v = ovkrWarpAffine_32f_C1V;
  static constexpr auto pv = ovkrWarpAffine_32f_C1PV;
  static constexpr auto plane = ovkiWarpBilinear_32f_C1R;
};

double fms(double p, double q, double s, double u) { return std::fma(p, q, -(s * u)); }

// [M^-1 | -M^-1 t] by cofactors and one reciprocal.
void inverse(const double* m, double* o) {
  const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8], j = m[9],
               k = m[10], l = m[11];
  const double A = fms(k, f, g, j), B = fms(e, k, i, g), C = fms(e, j, i, f);
  const double r = 1.0 / std::fma(c, C, -std::fma(-a, A, b * B));
  const double P = fms(l, g, h, k), Q = fms(h, j, l, f), R = fms(h, c, d, g), S = fms(d, f, h, b),
               Tt = fms(l, c, d, k), U = std::fma(-b, l, d * j);
  const double e00 = A, e01 = fms(c, j, b, k), e02 = fms(b, g, c, f), e03 = std::fma(f, Tt, -std::fma(R, j, b * P));
  const double e11 = fms(a, k, c, i), e12 = fms(c, e, a, g), e13 = std::fma(-e, Tt, std::fma(i, R, a * P));
  const double e20 = C, e21 = fms(b, i, a, j), e22 = fms(a, f, b, e), e23 = std::fma(-e, U, std::fma(i, S, a * Q));
  const double out[12] = {e00 * r, e01 * r, e02 * r, e03 * r, B * -r, e11 * r,
                          e12 * r, e13 * r, e20 * r, e21 * r, e22 * r, e23 * r};
  std::memcpy(o, out, sizeof out);
}

// The warp as the model computes it, into d (whole destination volume).
template <class T>
void model(const Vol<T>& s, VolumeRegion sr, Vol<T>& d, VolumeRegion dr, const double* c, int kind, bool pv) {
  const Box b = clipBox(s.size(), sr);
  kind = lowered(s.size(), kind);
  double v[12];
  inverse(c, v);
  const double X0 = dr.x, Y0 = dr.y, Z0 = dr.z;
  double a[3], B[3];
  for (int i = 0; i < 3; ++i) {
    a[i] = v[4 * i] * X0;
    B[i] = std::fma(Z0, v[4 * i + 2], std::fma(Y0, v[4 * i + 1], v[4 * i + 3]));
  }
  const bool running = pv || (std::is_same_v<T, float> && kind == InterpLinear);
  double P[3] = {B[0], B[1], B[2]};
  for (int k = 0; k < dr.depth; ++k) {
    if (!pv)
      for (int i = 0; i < 3; ++i) P[i] = k ? std::fma(double(k), v[4 * i + 2], B[i]) : B[i];
    double R[3] = {P[0], P[1], P[2]};
    for (int r = 0; r < dr.height; ++r) {
      if (!pv)
        for (int i = 0; i < 3; ++i) R[i] = r ? std::fma(double(r), v[4 * i + 1], P[i]) : P[i];
      const double st[3] = {R[0] + a[0], R[1] + a[1], R[2] + a[2]};
      double run[3] = {st[0], st[1], st[2]};
      for (int i = 0; i < dr.width; ++i) {
        double p[3];
        for (int q = 0; q < 3; ++q) {
          p[q] = running ? run[q] : (i ? std::fma(double(i), v[4 * q], st[q]) : st[q]);
          run[q] += v[4 * q];
        }
        const double x = p[0], y = p[1], z = p[2];
        T& out = d.at(dr.x + i, dr.y + r, dr.z + k);
        if (kind >= InterpCubic) {
          if (x < b.lx || x > b.hx || y < b.ly || y > b.hy || z < b.lz || z > b.hz) continue;
          const int ix = trunc32(x), iy = trunc32(y), iz = trunc32(z);
          out = cubic(s, kind, b.hx, b.hy, b.hz, ix, iy, iz, float(x) - float(ix), float(y) - float(iy),
                      float(z) - float(iz));
          continue;
        }
        if (!(x >= b.lx && x <= b.hx && y >= b.ly && y <= b.hy && z >= b.lz && z <= b.hz)) continue;
        if (kind == InterpNearest) {
          out = s.at(std::lrint(x), std::lrint(y), std::lrint(z));
          continue;
        }
        int ix = int(x), iy = int(y), iz = int(z);
        if (ix == b.hx) --ix;
        if (iy == b.hy) --iy;
        if (iz == b.hz) --iz;
        out = linear(s, ix, iy, iz, float(x) - float(ix), float(y) - float(iy), float(z) - float(iz),
                     std::is_same_v<T, float>, true);
      }
      if (pv)
        for (int i = 0; i < 3; ++i) R[i] += v[4 * i + 1];
    }
    if (pv)
      for (int i = 0; i < 3; ++i) P[i] += v[4 * i + 2];
  }
}

// One call on caller layouts (one buffer with odd steps, or scattered
// planes); returns the whole destination volume afterwards.
template <class T>
StatusCode run(const Vol<T>& s, VolumeRegion sr, Vol<T>& d, VolumeRegion dr, const double* c, int kind, bool pv,
               int stepBytes = 1, std::uint8_t* buf = nullptr) {
  const double(*cc)[4] = reinterpret_cast<const double(*)[4]>(c);
  if (sizeof(T) == 1) stepBytes = 0;  // 8u steps are element steps
  StatusCode st;
  if (pv) {
    Planes<T> sp(s, 2), dp(d, 1);
    std::vector<const T*> sptr(sp.ptrs.begin(), sp.ptrs.end());
    st = Fns<T>::pv(sptr.data(), s.size(), sp.rowStep + stepBytes, sr, dp.ptrs.data(), dp.rowStep, dr, cc, kind, buf);
    d = dp.read(d.w, d.h, d.d);
  } else {
    OneBuf<T> sb(s, 3, stepBytes), db(d, 1, 0);
    st = Fns<T>::v(sb.base(), s.size(), sb.rowStep, sb.planeStep, sr, db.base(), db.rowStep, db.planeStep, dr, cc,
                   kind, buf);
    d = db.read(d.w, d.h, d.d);
  }
  return st;
}

// Rotation about z by 20 degrees and about x by 10, scaled by 0.9 and
// moved: positions fall inside and outside the source box.
std::vector<double> rotation() {
  const double a = 20 * M_PI / 180, b = 10 * M_PI / 180, s = 0.9;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  return {s * ca, -s * sa * cb, s * sa * sb, 1.5, s * sa, s * ca * cb, -s * ca * sb, -0.75, 0, s * sb, s * cb, 0.4};
}

template <class T>
void modelCase(int kind, bool pv) {
  SCOPED_TRACE(::testing::Message() << "kind " << kind << (pv ? " PV" : " V") << " size " << sizeof(T));
  const Vol<T> s = randomVol<T>(14, 12, 9, 7 + kind);
  const std::vector<double> c = rotation();
  // The source region reaches past the volume (clipped); the box starts
  // above 0 on x and y, so the taps below it take part.
  const VolumeRegion sr{1, 2, 0, 20, 9, 9};
  const VolumeRegion dr{2, 1, 1, 13, 11, 7};
  Vol<T> d = randomVol<T>(16, 13, 9, 99), want = d;
  model(s, sr, want, dr, c.data(), kind, pv);
  ASSERT_EQ(run(s, sr, d, dr, c.data(), kind, pv), StatusOk);
  EXPECT_EQ(firstDiff(d, want), -1);
  // Some voxels are written and some kept.
  const Vol<T> before = randomVol<T>(16, 13, 9, 99);
  long changed = 0;
  for (size_t i = 0; i < d.px.size(); ++i) changed += std::memcmp(&d.px[i], &before.px[i], sizeof(T)) != 0;
  EXPECT_GT(changed, 100);
  EXPECT_LT(changed, long(13 * 11 * 7));
}

TEST(VolumeWarp, MatchesModelEveryTypeKindAndLayout) {
  for (int kind : {1, 2, 4, 5, 6, 7})
    for (bool pv : {false, true}) {
      modelCase<std::uint8_t>(kind, pv);
      modelCase<std::uint16_t>(kind, pv);
      modelCase<float>(kind, pv);
    }
}

// The model's tables hold the kernels' telling samples.
TEST(VolumeWarp, ModelTablesHoldTheKernelSamples) {
  EXPECT_EQ(table(4).t[99], 0.01004949f);
  EXPECT_EQ(table(4).t[101], -0.0032835f);
  EXPECT_EQ(table(5).t[0], 0.66666667f);
  EXPECT_EQ(table(5).t[199], 0.00000017f);
  EXPECT_EQ(table(6).t[99], 0.00519849f);
  EXPECT_EQ(table(7).t[150], -0.02708333f);
  EXPECT_EQ(table(7).t[1], 0.83316428f);
  EXPECT_EQ(table(4).t[201], 0.0f);
}

// Boxes one voxel thick (at index 0 too), a box at the source's last voxel,
// identity and half-voxel shifts: the cells move below the bound with
// fraction 1, integer positions reproduce voxels for kinds 4 and 6.
TEST(VolumeWarp, MatchesModelOnThinBoxesAndExactPositions) {
  const Vol<float> s = randomVol<float>(8, 7, 6, 3);
  const Vol<std::uint16_t> s16 = randomVol<std::uint16_t>(8, 7, 6, 4);
  const std::vector<double> shifts[] = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},
                                        {1, 0, 0, 0.5, 0, 1, 0, -0.5, 0, 0, 1, 0.5},
                                        {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1}};
  const VolumeRegion boxes[] = {{0, 0, 0, 1, 7, 6}, {3, 5, 0, 4, 1, 6}, {2, 1, 0, 5, 5, 1},
                                {7, 6, 5, 4, 4, 4}, {0, 0, 0, 8, 7, 6}};
  for (const auto& c : shifts)
    for (const VolumeRegion& sr : boxes)
      for (int kind : {1, 2, 4, 5, 6, 7})
        for (bool pv : {false, true}) {
          SCOPED_TRACE(::testing::Message() << "box " << sr.x << "," << sr.y << "," << sr.z << " kind " << kind);
          const VolumeRegion dr{0, 0, 0, 9, 8, 7};
          Vol<float> d(9, 8, 7), want(9, 8, 7);
          model(s, sr, want, dr, c.data(), kind, pv);
          ASSERT_EQ(run(s, sr, d, dr, c.data(), kind, pv), StatusOk);
          EXPECT_EQ(firstDiff(d, want), -1);
          Vol<std::uint16_t> d16(9, 8, 7), want16(9, 8, 7);
          model(s16, sr, want16, dr, c.data(), kind, pv);
          ASSERT_EQ(run(s16, sr, d16, dr, c.data(), kind, pv), StatusOk);
          EXPECT_EQ(firstDiff(d16, want16), -1);
        }
  // Identity: kinds 4 and 6 give the source back bit for bit.
  for (int kind : {4, 6}) {
    Vol<float> d(8, 7, 6);
    ASSERT_EQ(run(s, {0, 0, 0, 8, 7, 6}, d, {0, 0, 0, 8, 7, 6}, shifts[0].data(), kind, false), StatusOk);
    EXPECT_TRUE(sameBits(d, s));
  }
}

// x = 2.5 takes column 2, 3.5 column 4; 8u linear halves round to even.
TEST(VolumeWarp, NearestTiesAndLinearHalvesRoundToEven) {
  Vol<std::uint8_t> s(8, 4, 4);
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) s.at(x, y, z) = std::uint8_t(10 * x);
  s.at(2, 1, 1) = 127, s.at(3, 1, 1) = 128, s.at(4, 1, 1) = 126, s.at(5, 1, 1) = 127;
  // dst x = src x - 2.5: destination column i reads source x = i + 2.5.
  const double c[12] = {1, 0, 0, -2.5, 0, 1, 0, 0, 0, 0, 1, 0};
  for (bool pv : {false, true}) {
    Vol<std::uint8_t> d(4, 4, 4);
    ASSERT_EQ(run(s, {0, 0, 0, 8, 4, 4}, d, {0, 1, 1, 2, 1, 1}, c, InterpNearest, pv), StatusOk);
    EXPECT_EQ(d.at(0, 1, 1), 127);  // 2.5 -> 2
    EXPECT_EQ(d.at(1, 1, 1), 126);  // 3.5 -> 4
    Vol<std::uint8_t> l(4, 4, 4);
    ASSERT_EQ(run(s, {0, 0, 0, 8, 4, 4}, l, {0, 1, 1, 3, 1, 1}, c, InterpLinear, pv), StatusOk);
    EXPECT_EQ(l.at(0, 1, 1), 128);  // 127.5
    EXPECT_EQ(l.at(2, 1, 1), 126);  // 126.5
  }
}

// Start 0, step 0.1, box from x = 1: voxel 10 lies at 1.0 when indexed
// (one buffer, written) and at 0.9999999999999999 when running (planes,
// kept).
TEST(VolumeWarp, IndexedAndRunningPositionsDifferAtTheBound) {
  const Vol<std::uint8_t> s = randomVol<std::uint8_t>(6, 4, 4, 5);
  const double c[12] = {10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  const VolumeRegion sr{1, 0, 0, 5, 4, 4}, dr{0, 1, 1, 12, 1, 1};
  Vol<std::uint8_t> v(12, 4, 4), p(12, 4, 4);
  std::fill(v.px.begin(), v.px.end(), 7), std::fill(p.px.begin(), p.px.end(), 7);
  // Nearest on both layouts: the one-buffer kernel indexes, planes run.
  ASSERT_EQ(run(s, sr, v, dr, c, InterpNearest, false), StatusOk);
  ASSERT_EQ(run(s, sr, p, dr, c, InterpNearest, true), StatusOk);
  EXPECT_EQ(v.at(10, 1, 1), s.at(1, 1, 1));
  EXPECT_EQ(p.at(10, 1, 1), 7);
  EXPECT_EQ(v.at(9, 1, 1), 7);
  EXPECT_EQ(v.at(11, 1, 1), s.at(1, 1, 1));
}

// Planes stored last first, the pointer at plane 0 and a negative plane
// step: the same voxels as the volume stored in order.
TEST(VolumeWarp, NegativePlaneStepAddressesPlanesBackward) {
  const Vol<std::uint16_t> s = randomVol<std::uint16_t>(9, 7, 6, 41);
  const std::vector<double> c = rotation();
  const VolumeRegion sr{0, 0, 0, 9, 7, 6}, dr{0, 0, 0, 9, 7, 6};
  const int plane = 9 * 7 * 2;
  std::vector<std::uint16_t> rev(s.px.size());
  for (int z = 0; z < 6; ++z) std::copy_n(&s.px[size_t(z) * 63], 63, &rev[size_t(5 - z) * 63]);
  for (int kind : {2, 4}) {
    Vol<std::uint16_t> want(9, 7, 6), d(9, 7, 6);
    ASSERT_EQ(run(s, sr, want, dr, c.data(), kind, false, 0), StatusOk);
    ASSERT_EQ(ovkrWarpAffine_16u_C1V(rev.data() + 5 * 63, s.size(), 18, -plane, sr, d.px.data(), 18, plane, dr,
                                     reinterpret_cast<const double(*)[4]>(c.data()), kind, nullptr),
              StatusOk);
    EXPECT_TRUE(sameBits(d, want));
  }
}

// The cubic kinds run linear on sources under 4 voxels deep and nearest on
// sources 1 voxel wide.
TEST(VolumeWarp, SmallSourcesLowerTheKind) {
  const std::vector<double> c = rotation();
  const Vol<float> s = randomVol<float>(8, 8, 3, 11);
  Vol<float> lin(8, 8, 3), cub(8, 8, 3);
  ASSERT_EQ(run(s, {0, 0, 0, 8, 8, 3}, lin, {0, 0, 0, 8, 8, 3}, c.data(), InterpLinear, false), StatusOk);
  ASSERT_EQ(run(s, {0, 0, 0, 8, 8, 3}, cub, {0, 0, 0, 8, 8, 3}, c.data(), InterpCubicFourth, false), StatusOk);
  EXPECT_TRUE(sameBits(lin, cub));
  const Vol<float> t = randomVol<float>(1, 8, 8, 12);
  const double id[12] = {1, 0, 0, 0, 0, 1, 0, 0.25, 0, 0, 1, -0.25};
  Vol<float> n(1, 8, 8), k(1, 8, 8);
  ASSERT_EQ(run(t, {0, 0, 0, 1, 8, 8}, n, {0, 0, 0, 1, 8, 8}, id, InterpNearest, true), StatusOk);
  ASSERT_EQ(run(t, {0, 0, 0, 1, 8, 8}, k, {0, 0, 0, 1, 8, 8}, id, InterpCubic, true), StatusOk);
  EXPECT_TRUE(sameBits(n, k));
}

// Depth 1: the two-dimensional warp on plane 0, the other planes kept, its
// own kinds and warnings.
TEST(VolumeWarp, DepthOneIsTheTwoDimensionalWarp) {
  const Vol<std::uint8_t> s = randomVol<std::uint8_t>(20, 16, 1, 21);
  const double c[12] = {0.9, 0.2, 5, 1.5, -0.2, 0.9, 7, -0.5, 3, 4, 1, 9};
  const double c2[2][4] = {{0, 0.9, 0.2, 1.5}, {0, -0.2, 0.9, -0.5}};
  const VolumeRegion sr{1, 2, 5, 18, 13, 9}, dr{0, 1, 3, 19, 14, 2};
  std::vector<std::uint8_t> buf;
  int n = -1;
  const double(*cc)[4] = reinterpret_cast<const double(*)[4]>(c);
  ASSERT_EQ(ovkrWarpAffineGetBufSize(s.size(), sr, dr, cc, 1, InterpLinear, &n), StatusOk);
  int n2 = -1;
  ASSERT_EQ(ovkiWarpBilinearGetBufferSize({20, 16}, {1, 2, 18, 13}, {0, 1, 19, 14}, WarpForward, c2, InterpLinear, &n2),
            StatusOk);
  EXPECT_EQ(n, n2);
  buf.resize(n + 1);
  for (bool pv : {false, true}) {
    Vol<std::uint8_t> d = randomVol<std::uint8_t>(20, 16, 3, 22);
    const Vol<std::uint8_t> before = d;
    ASSERT_EQ(run(s, sr, d, dr, c, InterpLinear, pv, 0, buf.data()), StatusOk);
    std::vector<std::uint8_t> want(before.px.begin(), before.px.begin() + 20 * 16);
    ASSERT_EQ(ovkiWarpBilinear_8u_C1R(s.px.data(), {20, 16}, 20, {1, 2, 18, 13}, want.data(), 20, {0, 1, 19, 14}, c2,
                                      InterpLinear, buf.data()),
              StatusOk);
    EXPECT_TRUE(std::equal(want.begin(), want.end(), d.px.begin()));
    EXPECT_TRUE(std::equal(before.px.begin() + 320, before.px.end(), d.px.begin() + 320));
    for (int kind : {InterpCubicSecond, InterpCubicFourth}) {
      Vol<std::uint8_t> e = before;
      EXPECT_EQ(run(s, sr, e, dr, c, kind, pv, 0, buf.data()), StatusBadInterpolation);
      EXPECT_TRUE(sameBits(e, before));
    }
    Vol<std::uint8_t> e = before;
    EXPECT_EQ(run(s, {20, 0, 0, 4, 4, 1}, e, dr, c, InterpLinear, pv, 0, buf.data()), StatusSourceOutsideImage);
    EXPECT_TRUE(sameBits(e, before));
    // A zero third row is singular before the hand-off.
    const double flat[12] = {0.9, 0.2, 0, 1.5, -0.2, 0.9, 0, -0.5, 0, 0, 0, 0};
    EXPECT_EQ(run(s, sr, e, dr, flat, InterpLinear, pv, 0, buf.data()), StatusSingularCoefficients);
    EXPECT_TRUE(sameBits(e, before));
  }
}

TEST(VolumeWarp, BufferQuery) {
  const double c[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};  // singular: not tested here
  const double(*cc)[4] = reinterpret_cast<const double(*)[4]>(c);
  const VolumeRegion r{0, 0, 0, 4, 4, 4};
  int n = -1;
  EXPECT_EQ(ovkrWarpAffineGetBufSize({8, 8, 8}, r, r, cc, 1, InterpCubic, &n), StatusOk);
  EXPECT_EQ(n, 0);
  n = -1;
  EXPECT_EQ(ovkrWarpAffineGetBufSize({8, 8, 8}, r, r, cc, 3, InterpCubic, &n), StatusBadChannelNumber);
  EXPECT_EQ(ovkrWarpAffineGetBufSize({8, 8, 8}, r, r, cc, 1, 3, &n), StatusBadInterpolation);
  EXPECT_EQ(ovkrWarpAffineGetBufSize({8, 8, 0}, r, r, cc, 1, 1, &n), StatusBadSize);
  EXPECT_EQ(ovkrWarpAffineGetBufSize({8, 8, 8}, {0, 0, -1, 4, 4, 4}, r, cc, 1, 1, &n), StatusBadSize);
  EXPECT_EQ(ovkrWarpAffineGetBufSize({8, 8, 8}, r, r, nullptr, 1, 1, &n), StatusNullPointer);
  EXPECT_EQ(ovkrWarpAffineGetBufSize({8, 8, 8}, r, r, cc, 1, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(n, -1);
}

// A warp keeping z is the plane warp of each plane (OpenCV, inverse map,
// transparent border): a quarter turn with integer shifts, positions on
// voxels inside the cells of the source, nearest and linear, 8u and 32f;
// and so is a remap whose z map holds each plane's own index.
template <class T>
void opencvCase(int kind, bool pv) {
  SCOPED_TRACE(::testing::Message() << "kind " << kind << " size " << sizeof(T) << (pv ? " PV" : " V"));
  const Vol<T> s = randomVol<T>(40, 30, 4, 61);
  const double c[12] = {0, -1, 0, 28, 1, 0, 0, -1, 0, 0, 1, 0};
  const VolumeRegion sr{0, 0, 0, 40, 30, 4}, dr{0, 0, 0, 28, 38, 4};
  Vol<T> d = randomVol<T>(28, 38, 4, 62), want = d;
  ASSERT_EQ(run(s, sr, d, dr, c, kind, pv), StatusOk);
  const int type = std::is_same_v<T, float> ? CV_32F : CV_8U;
  const cv::Mat M = (cv::Mat_<double>(2, 3) << 0, 1, 1, -1, 0, 28);
  const int flags = (kind == InterpNearest ? cv::INTER_NEAREST : cv::INTER_LINEAR) | cv::WARP_INVERSE_MAP;
  for (int z = 0; z < 4; ++z) {
    const cv::Mat in(30, 40, type, const_cast<T*>(s.px.data()) + 1200 * z);
    cv::Mat out(38, 28, type, &want.at(0, 0, z));
    cv::warpAffine(in, out, M, out.size(), flags, cv::BORDER_TRANSPARENT);
  }
  EXPECT_EQ(firstDiff(d, want), -1);
  // The same positions as maps, z the plane's index.
  Vol<float> mx(28, 38, 4), my(28, 38, 4), mz(28, 38, 4);
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 38; ++y)
      for (int x = 0; x < 28; ++x) mx.at(x, y, z) = float(y + 1), my.at(x, y, z) = float(28 - x), mz.at(x, y, z) = z;
  Vol<T> r = randomVol<T>(28, 38, 4, 62), rwant = r;
  for (int z = 0; z < 4; ++z) {
    const cv::Mat in(30, 40, type, const_cast<T*>(s.px.data()) + 1200 * z);
    cv::Mat out(38, 28, type, &rwant.at(0, 0, z));
    const cv::Mat ax(38, 28, CV_32F, &mx.at(0, 0, z)), ay(38, 28, CV_32F, &my.at(0, 0, z));
    cv::remap(in, out, ax, ay, flags & ~cv::WARP_INVERSE_MAP, cv::BORDER_TRANSPARENT);
  }
  OneBuf<T> sb(s, 0, 0), db(r, 0, 0);
  const StatusCode st =
      std::is_same_v<T, float>
          ? ovkrRemap_32f_C1V(reinterpret_cast<const float*>(sb.base()), s.size(), sb.rowStep, sb.planeStep, sr,
                              mx.px.data(), my.px.data(), mz.px.data(), 28 * 4, 28 * 38 * 4,
                              reinterpret_cast<float*>(db.base()), db.rowStep, db.planeStep, r.size(), kind)
          : ovkrRemap_8u_C1V(reinterpret_cast<const std::uint8_t*>(sb.base()), s.size(), sb.rowStep, sb.planeStep, sr,
                             mx.px.data(), my.px.data(), mz.px.data(), 28 * 4, 28 * 38 * 4,
                             reinterpret_cast<std::uint8_t*>(db.base()), db.rowStep, db.planeStep, r.size(), kind);
  ASSERT_EQ(st, StatusOk);
  EXPECT_EQ(firstDiff(db.read(28, 38, 4), rwant), -1);
}

TEST(VolumeWarp, KeepingZIsThePlaneWarpOfOpenCV) {
  for (int kind : {InterpNearest, InterpLinear})
    for (bool pv : {false, true}) {
      opencvCase<std::uint8_t>(kind, pv);
      opencvCase<float>(kind, pv);
    }
}

// Errors in their order and the origin warning: nothing written.
TEST(VolumeWarp, ErrorsInOrderWriteNothing) {
  const Vol<float> s = randomVol<float>(8, 8, 8, 31);
  const std::vector<double> c = rotation();
  const VolumeRegion r{0, 0, 0, 8, 8, 8};
  auto check = [&](StatusCode want, VolumeSize sv, VolumeRegion sr, VolumeRegion dr, const double* cf, int kind,
                   bool nulls = false) {
    for (bool pv : {false, true}) {
      Vol<float> d = randomVol<float>(8, 8, 8, 32);
      const Vol<float> before = d;
      StatusCode st;
      const double(*cc)[4] = reinterpret_cast<const double(*)[4]>(cf);
      if (nulls) {
        st = pv ? ovkrWarpAffine_32f_C1PV(nullptr, sv, 32, sr, nullptr, 32, dr, cc, kind, nullptr)
                : ovkrWarpAffine_32f_C1V(nullptr, sv, 32, 256, sr, d.px.data(), 32, 256, dr, cc, kind, nullptr);
      } else {
        const float* planes[8];
        float* dplanes[8];
        for (int z = 0; z < 8; ++z) planes[z] = s.px.data() + 64 * z, dplanes[z] = d.px.data() + 64 * z;
        st = pv ? ovkrWarpAffine_32f_C1PV(planes, sv, 32, sr, dplanes, 32, dr, cc, kind, nullptr)
                : ovkrWarpAffine_32f_C1V(s.px.data(), sv, 32, 256, sr, d.px.data(), 32, 256, dr, cc, kind, nullptr);
      }
      EXPECT_EQ(st, want) << (pv ? "PV" : "V");
      EXPECT_TRUE(sameBits(d, before));
    }
  };
  const double* cf = c.data();
  check(StatusNullPointer, {8, 8, 8}, r, r, cf, 1, true);
  check(StatusNullPointer, {8, 8, 8}, r, r, nullptr, 1);
  check(StatusBadSize, {8, 0, 8}, r, r, cf, 1);
  check(StatusBadSize, {8, 8, 8}, {0, 0, 0, 8, 8, 0}, r, cf, 1);
  check(StatusBadSize, {8, 8, 8}, r, {0, -1, 0, 8, 8, 8}, cf, 1);
  check(StatusNullPointer, {8, 8, 8}, {-1, 0, 0, 8, 8, 8}, r, cf, 1, true);  // null first
  // |det| = 1e-10 passes, 0.99999e-10 does not; singular before the kind.
  const double det10[12] = {1e-10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  const double below[12] = {0.99999e-10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  check(StatusSingularCoefficients, {8, 8, 8}, r, r, below, 1);
  check(StatusSingularCoefficients, {8, 8, 8}, r, r, below, 3);
  check(StatusBadInterpolation, {8, 8, 8}, r, r, det10, 3);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const double withNan[12] = {1, 0, 0, nan, 0, 1, 0, 0, 0, 0, 1, 0};
  const double withInf[12] = {1, 0, 0, 0, 0, inf, 0, 0, 0, 0, 1, 0};
  check(StatusSingularCoefficients, {8, 8, 8}, r, r, withNan, 1);
  check(StatusSingularCoefficients, {8, 8, 8}, r, r, withInf, 2);
  for (int kind : {0, 3, 8, -1, 16, int(0x80000002u)}) check(StatusBadInterpolation, {8, 8, 8}, r, r, cf, kind);
  check(StatusVolumeOriginOutside, {8, 8, 8}, {8, 0, 0, 1, 1, 1}, r, cf, 1);
  check(StatusVolumeOriginOutside, {8, 8, 8}, {0, 8, 0, 1, 1, 1}, r, cf, 2);
  check(StatusVolumeOriginOutside, {8, 8, 8}, {0, 0, 8, 1, 1, 1}, r, cf, 4);
  // det 1e-10 itself is accepted (the source box at its last voxel).
  check(StatusOk, {8, 8, 8}, {7, 7, 7, 1, 1, 1}, {0, 0, 0, 1, 1, 1}, det10, 1);
}

}  // namespace
