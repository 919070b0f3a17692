// Volume resize: every type, both forms, every kind, against a voxel-by-voxel
// reference of the rounding rules (bit for bit) and against a plain double
// trilinear resample of the coordinate mapping (within one unit, or 1e-5
// relative for floats); the cuboid and size queries; the floating-point
// control word around the cubic kinds; errors and warnings that write
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>
#include <xmmintrin.h>

#include "common/guarded.h"
#include "ovki.h"

namespace {

// checkCase lays one random source out with padded steps, asks the library for the buffer size,
// and derives the destination cuboid itself. Ref then computes the expected voxels inside that
// cuboid, and the V and PV forms must both reproduce the whole destination memory, padding
// included. Ref follows the order of the float operations, because another order would change the
// last bits. trilinearClose is a looser check that shares none of Ref's arithmetic. The remaining
// tests pin down single values, cubic weights, cuboid and buffer queries, and error statuses.
template <class T>
struct Fns;
template <>
struct Fns<uint8_t> {
  static constexpr auto v = ovkrResize_8u_C1V;
  static constexpr auto pv = ovkrResize_8u_C1PV;
};
template <>
struct Fns<uint16_t> {
  static constexpr auto v = ovkrResize_16u_C1V;
  static constexpr auto pv = ovkrResize_16u_C1PV;
};
template <>
struct Fns<int16_t> {
  static constexpr auto v = ovkrResize_16s_C1V;
  static constexpr auto pv = ovkrResize_16s_C1PV;
};
template <>
struct Fns<float> {
  static constexpr auto v = ovkrResize_32f_C1V;
  static constexpr auto pv = ovkrResize_32f_C1PV;
};

// Dense volume w x h x d.
template <class T>
struct Vol {
  int w, h, d;
  std::vector<T> px;
  // Samples run along x first, then rows, then planes. There is no range check, so callers clamp
  // their indices first.
  T at(long x, long y, long z) const { return px[(static_cast<size_t>(z) * h + y) * w + x]; }
};

// One axis of a source position. For nearest only f is used, and s and t are 0. Otherwise f is
// clamped to -1 .. extent - 1, while t is the fraction above the unclamped floor.
struct Pos {
  double s;   // source position (counted from voxel centres for linear and cubic)
  long f;     // floor, or the nearest index
  float t;    // fraction
};

// Reference of the rules, one voxel at a time.
template <class T>
struct Ref {
  // Held by reference, so the source volume must outlive the Ref.
  const Vol<T>& src;
  int kind;
  // Filled by checkCase after construction: inv is 1 / factor and off is -shift / factor, so that
  // source = destination * inv + off.
  double inv[3], off[3];
  // First destination index of the cuboid on each axis; pos and voxel take indices relative to it.
  int start[3];
  int E(int a) const { return a == 0 ? src.w : a == 1 ? src.h : src.d; }
  Pos pos(int a, int i) const {
    const double c = start[a] + i + 0.5;
    if (kind == InterpNearest) {
      // The small offset sends a position exactly on a voxel boundary to the lower voxel. With
      // factor 0.5 and no shift, destination 0 maps to 0.5 * 2 = 1.0, which becomes 0.9999999999
      // and so voxel 0.
      const long n = static_cast<long>(std::fma(c, inv[a], off[a] - 1e-10));
      return {0, std::clamp<long>(n, 0, E(a) - 1), 0};
    }
    // Subtracting 0.5 counts from voxel centres. With factor 2 and no shift, destination 0 gives
    // 0.5 * 0.5 - 0.5 = -0.25, that is floor -1 and fraction 0.75.
    const double s = std::fma(c, inv[a], off[a] - 0.5);
    const double f = std::floor(s);
    return {s, std::clamp<long>(static_cast<long>(f), -1, E(a) - 1), static_cast<float>(s - f)};
  }
  static long cl(long v, int e) { return std::clamp<long>(v, 0, e - 1); }
  // Both taps, f and f + 1, must exist. An axis of one voxel has no such position and takes the
  // border path throughout.
  bool linIn(const Pos& p, int a) const { return p.f >= 0 && p.f <= E(a) - 2; }
  // All four taps, f - 1 to f + 2, must exist, which needs at least four voxels; for an extent of
  // 5 only f = 1 and f = 2 qualify.
  bool cubIn(const Pos& p, int a) const { return p.f >= 1 && p.f <= E(a) - 3; }
  // Weight in 1/16384 units, taken from the double position and not from the float t. The small
  // addend lifts products that fall just short of a whole number; a fraction of 0.5 gives 8192,
  // and one extremely close to 1 can give the full 16384.
  static int q14(const Pos& p) { return static_cast<int>(std::fma(p.s - std::floor(p.s), 16384.0, 0.0000001)); }

  // Interior results drop their fraction, so 254.9 becomes 254. Clamping comes first because
  // converting an out-of-range value to an integer type is undefined. Floats pass unchanged.
  static T trunc(float v) {
    if constexpr (std::is_floating_point_v<T>) return v;
    const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(std::trunc(std::min<double>(std::max<double>(v, lo), hi)));
  }
  // Border results round halves away from zero: 126.5 becomes 127 and, for int16_t, -2.5 becomes
  // -3. Unsigned types add the positive half even to negative values, which the clamp then brings
  // to 0.
  static T round(float v) {
    if constexpr (std::is_floating_point_v<T>) return v;
    double d = v;
    d += std::is_signed_v<T> && !(v > 0) ? -0.5000001 : 0.5000001;
    const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(std::trunc(std::min(std::max(d, lo), hi)));
  }

  // In-plane linear value of plane n at (px, py); `front` for slices taken
  // from one plane alone.
  float linPlane(long n, const Pos& px, const Pos& py, bool front) const {
    auto xv = [&](long row) {
      // Before the first voxel or on the last one both taps fall on the same sample, so the
      // difference is 0 and the edge value comes out exactly.
      const long a = cl(px.f, src.w), b = px.f < 0 ? 0 : cl(px.f + 1, src.w);
      const float va = float(src.at(a, row, n)), vb = float(src.at(b, row, n));
      return std::fma(vb - va, px.t, va);
    };
    // Outside the row range a single edge row is used, with no blend along y.
    if (!linIn(py, 1)) return xv(py.f < 0 ? 0 : src.h - 1);
    // Beside the volume only y is blended, along the first or last column.
    if (!linIn(px, 0)) {
      const long col = px.f < 0 ? 0 : src.w - 1;
      const float a = float(src.at(col, py.f, n)), b = float(src.at(col, py.f + 1, n));
      return std::fma(b - a, py.t, a);
    }
    const float r0 = xv(py.f), r1 = xv(py.f + 1);
    // Integer slices taken from one plane use the difference form and the rest the weighted sum.
    // The two agree mathematically but can round differently, so the choice matters for a
    // comparison of bits.
    if (front && !std::is_floating_point_v<T>) return std::fma(r1 - r0, py.t, r0);
    return std::fma(1.0f - py.t, r0, py.t * r1);
  }
  // 8u fixed point: interior cells in 1/64, border cells whole; `front`
  // gives the final value.
  int linPlane8(long n, const Pos& px, const Pos& py, bool front) const {
    const int wx = q14(px), wy = q14(py);
    const long a = cl(px.f, src.w), b = px.f < 0 ? 0 : cl(px.f + 1, src.w);
    if (!linIn(py, 1)) {
      const long row = py.f < 0 ? 0 : src.h - 1;
      // The weights sum to 16384, and 8192 is half a unit before the shift. For 0 and 255 at
      // weight 8192 this gives (2088960 + 8192) >> 14 = 128.
      return (src.at(a, row, n) * (16384 - wx) + src.at(b, row, n) * wx + 8192) >> 14;
    }
    if (!linIn(px, 0)) {
      const long col = px.f < 0 ? 0 : src.w - 1;
      return (src.at(col, py.f, n) * (16384 - wy) + src.at(col, py.f + 1, n) * wy + 8192) >> 14;
    }
    // Shifting by 8 instead of 14 keeps six fractional bits, so 255 becomes 16320. The later
    // blends then still have precision to work with.
    const int r0 = (src.at(a, py.f, n) * (16384 - wx) + src.at(b, py.f, n) * wx + 128) >> 8;
    const int r1 = (src.at(a, py.f + 1, n) * (16384 - wx) + src.at(b, py.f + 1, n) * wx + 128) >> 8;
    // The row values carry 6 bits and the weights 14, so a shift of 20 gives the final whole
    // value. Without front the result stays in 1/64 for the blend between planes. The largest
    // product sum, 16320 * 16384, still fits in an int.
    return front ? (r0 * (16384 - wy) + r1 * wy + 524288) >> 20 : (r0 * (16384 - wy) + r1 * wy + 8192) >> 14;
  }
  // Fills w with the weights of the taps floor - 1 to floor + 2 for fraction t. The arithmetic is
  // in double, and each weight is rounded to float once at the end.
  static void weights(int kind, float t, float* w) {
    auto K = [&](float df) -> float {
      // At t = 0 the fourth tap is exactly 2 away and gets weight 0.
      if (df >= 2) return 0;
      const double d = df, d2 = d * d;
      switch (kind) {
        case InterpCubic:
          // The first polynomial covers distances below 1, the second those from 1 to 2. At 0.5
          // and 1.5 they give 0.5625 and -0.0625.
          return float(d < 1 ? std::fma(std::fma(-d2, d, d), -0.5, 1 - d2)
                             : std::fma(d, std::fma(d2, -1.0 / 6, -11.0 / 6), d2 + 1));
        case InterpCubicSecond:
          return float(d < 1 ? std::fma(d2, 0.5 * d, 2.0 / 3 - d2) : std::fma(d, std::fma(d2, -1.0 / 6, -2.0), d2 + 4.0 / 3));
        case InterpCubicParam:
          return float(d < 1 ? std::fma(d2, std::fma(1.5, d, -2.5), 1.0)
                             : std::fma(std::fma(std::fma(-0.5, d, 2.5), d, -4.0), d, 2.0));
        default:
          // At t = 0 this kind gives 1/12, 5/6, 1/12 and 0. The sum is 1, but a sample is smoothed
          // even at its own position.
          return float(d < 1 ? std::fma(d2, std::fma(0.95, d, -1.7), 5.0 / 6)
                             : std::fma(std::fma(std::fma(-23.0 / 60, d, 2.0), d, -3.4), d, 28.0 / 15));
      }
    };
    // Distances from the position to the four taps; t = 0.25 gives 1.25, 0.25, 0.75 and 1.75.
    const float d[4] = {std::fabs(-1 - t), std::fabs(t), std::fabs(1 - t), std::fabs(2 - t)};
    for (int k = 0; k < 4; ++k) w[k] = K(d[k]);
  }
  // In-plane cubic value; `last4` says the column is among the last
  // (interior width mod 4) interior columns.
  float cubPlane(long n, const Pos& px, const Pos& py, int li, int iw) const {
    // li is the column counted from the first interior column and iw the number of interior
    // columns. Both matter only for the order of additions in the interior.
    float wx[4], wy[4];
    weights(kind, px.t, wx);
    weights(kind, py.t, wy);
    // If a tap is missing along x or y, all sixteen taps are clamped to the edges and added one
    // after another with fused steps. The interior path below adds in pairs, so the two can differ
    // in the last bit.
    if (!cubIn(px, 0) || !cubIn(py, 1)) {
      float v = 0;
      for (int a = 0; a < 4; ++a) {
        const long r = cl(py.f - 1 + a, src.h);
        float cs = wx[0] * float(src.at(cl(px.f - 1, src.w), r, n));
        for (int b = 1; b < 4; ++b) cs = std::fma(wx[b], float(src.at(cl(px.f - 1 + b, src.w), r, n)), cs);
        v = a == 0 ? wy[0] * cs : std::fma(wy[a], cs, v);
      }
      return v;
    }
    float r[4];
    for (int a = 0; a < 4; ++a) {
      float p[4];
      for (int b = 0; b < 4; ++b) p[b] = wx[b] * float(src.at(px.f - 1 + b, py.f - 1 + a, n));
      // Float addition is not associative, so the pairing changes bits. With 10 interior columns,
      // columns 0 to 7 add neighbours first, and the last 10 % 4 = 2 columns add taps 0 and 2,
      // then 1 and 3.
      r[a] = li < iw - iw % 4 ? (p[0] + p[1]) + (p[2] + p[3]) : (p[0] + p[2]) + (p[1] + p[3]);
    }
    return std::fma(wy[0], r[0], wy[1] * r[1]) + std::fma(wy[2], r[2], wy[3] * r[3]);
  }

  // Expected value at (i, j, k) counted from the start of the cuboid. L is the first interior
  // column and IW the number of interior columns, as counted by checkCase.
  T voxel(int i, int j, int k, int L, int IW) const {
    const Pos px = pos(0, i), py = pos(1, j), pz = pos(2, k);
    if (kind == InterpNearest) return src.at(px.f, py.f, pz.f);
    if (kind == InterpLinear) {
      // Interior or border is decided by x and y alone; a voxel near the first or last plane still
      // counts as interior. This flag picks both the 8u shift and truncation or rounding.
      const bool in = linIn(px, 0) && linIn(py, 1);
      if constexpr (std::is_same_v<T, uint8_t>) {
        // Outside the plane range one plane supplies the value, so the in-plane step must already
        // return the final result.
        if (!linIn(pz, 2)) return static_cast<T>(linPlane8(pz.f < 0 ? 0 : src.d - 1, px, py, true));
        const int a = linPlane8(pz.f, px, py, false), b = linPlane8(pz.f + 1, px, py, false), w = q14(pz);
        // Interior planes arrive in 1/64 and need a shift of 20, border planes arrive as whole
        // values and need 14. Mixing them up would scale the result by 64.
        return static_cast<T>(in ? (a * (16384 - w) + b * w + 524288) >> 20 : (a * (16384 - w) + b * w + 8192) >> 14);
      } else {
        if (!linIn(pz, 2)) {
          const float v = linPlane(pz.f < 0 ? 0 : src.d - 1, px, py, true);
          return in ? trunc(v) : round(v);
        }
        const float v = std::fma(1.0f - pz.t, linPlane(pz.f, px, py, false), pz.t * linPlane(pz.f + 1, px, py, false));
        return in ? trunc(v) : round(v);
      }
    }
    float wz[4], c[4];
    weights(kind, pz.t, wz);
    // Missing planes along z are replaced by the nearest existing one, while the weights stay
    // those of the true position.
    for (int a = 0; a < 4; ++a) c[a] = cubPlane(cl(pz.f - 1 + a, src.d), px, py, i - L, IW);
    // The interior adds two fused pairs and truncates. The border adds the planes in sequence and
    // rounds.
    if (cubIn(px, 0) && cubIn(py, 1)) return trunc(std::fma(wz[0], c[0], wz[1] * c[1]) + std::fma(wz[2], c[2], wz[3] * c[3]));
    float v = wz[0] * c[0];
    for (int a = 1; a < 4; ++a) v = std::fma(wz[a], c[a], v);
    return round(v);
  }
};

template <class T>
T randomValue(std::mt19937_64& g) {
  // Integers are drawn as long over the full range of T, because the standard does not allow
  // uniform_int_distribution for 8-bit character types.
  if constexpr (std::is_floating_point_v<T>) return static_cast<T>(std::uniform_real_distribution<double>(-1000, 1000)(g));
  else return static_cast<T>(std::uniform_int_distribution<long>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max())(g));
}

// One resize set-up: source size, source and destination regions, then factors and shifts per
// axis, with destination = f * source + s.
struct Case {
  VolumeSize sv;
  VolumeRegion sr, dr;
  double f[3], s[3];
};

// Runs one case in the V form (padded steps, optionally planes stored back
// to front) and the PV form; both must equal the reference, outside the
// cuboid nothing changes.
template <class T>
void checkCase(const Case& cs, int kind, bool reversed, uint64_t seed) {
  std::mt19937_64 g(seed);
  Vol<T> src{cs.sv.width, cs.sv.height, cs.sv.depth, {}};
  src.px.resize(static_cast<size_t>(src.w) * src.h * src.d);
  for (auto& v : src.px) v = randomValue<T>(g);
  // The destination has one voxel more than the region's end on each axis, so a write just past
  // the region hits memory that is compared.
  const int dw = cs.dr.x + cs.dr.width + 1, dh = cs.dr.y + cs.dr.height + 1, dd = cs.dr.z + cs.dr.depth + 1;
  // Rows carry three spare samples and planes one spare row, so code that takes the width for the
  // step reads wrong data.
  const int sStep = (src.w + 3) * sizeof(T), sPlane = sStep * (src.h + 1);
  std::vector<uint8_t> sMem(static_cast<size_t>(sPlane) * src.d);
  std::vector<const T*> sPlanes(src.d);
  for (int z = 0; z < src.d; ++z) {
    // Reversed storage puts plane z at slot depth - 1 - z; sPlanes still lists the planes in
    // logical order.
    const int pz = reversed ? src.d - 1 - z : z;
    for (int y = 0; y < src.h; ++y)
      std::memcpy(&sMem[static_cast<size_t>(pz) * sPlane + y * sStep], &src.px[(static_cast<size_t>(z) * src.h + y) * src.w],
                  src.w * sizeof(T));
    sPlanes[z] = reinterpret_cast<const T*>(&sMem[static_cast<size_t>(pz) * sPlane]);
  }
  const T* sBase = reversed ? sPlanes[0] : reinterpret_cast<const T*>(sMem.data());
  // A negative plane step walks back from plane 0, which is stored last. With 5 planes, the base
  // lies 4 * sPlane bytes into the memory.
  const int sPlaneStep = reversed ? -sPlane : sPlane;
  const int dStep = (dw + 2) * sizeof(T), dPlane = dStep * (dh + 2);
  std::vector<uint8_t> init(static_cast<size_t>(dPlane) * dd);
  // Random bytes fill the padding and the surroundings of the cuboid too, so stray writes there
  // can be detected.
  for (auto& b : init) b = static_cast<uint8_t>(g());
  VolumeRegion cub;
  const StatusCode cq = ovkrGetResizeCuboid(cs.sr, &cub, cs.f[0], cs.f[1], cs.f[2], cs.s[0], cs.s[1], cs.s[2], kind);
  ASSERT_EQ(cq, StatusOk);
  int size = 0;
  ASSERT_EQ(ovkrResizeGetBufSize(cs.sr, cs.dr, 1, kind, &size), StatusOk);
  // Reference: cuboid of the prelude (the query clipped to the volume and
  // dstVoi), then every voxel.
  Ref<T> ref{src, kind, {}, {}, {}};
  int start[3], end[3];
  const int v[3] = {cs.sr.x, cs.sr.y, cs.sr.z}, n[3] = {cs.sr.width, cs.sr.height, cs.sr.depth};
  const int N[3] = {src.w, src.h, src.d}, o[3] = {cs.dr.x, cs.dr.y, cs.dr.z}, m[3] = {cs.dr.width, cs.dr.height, cs.dr.depth};
  for (int a = 0; a < 3; ++a) {
    // The source region is cut at the volume's end: a start of 4 and width of 20 in 10 voxels
    // leaves 6.
    const double nc = std::min(n[a], N[a] - v[a]);
    // Rounds to the nearest index, with an exact half going down. Factor 2.5, start 1 and shift
    // 0.3 give 2.8, hence index 3.
    start[a] = static_cast<int>(std::max(std::fma(cs.f[a], v[a], cs.s[a]), double(o[a])) + 0.4999999999);
    // Exclusive end, with an exact half going up. For the same axis with 9 voxels, 2.5 * 10 + 0.3
    // = 25.3 gives 25.
    end[a] = static_cast<int>(std::min(cs.f[a] * (v[a] + nc) + cs.s[a], double(o[a] + m[a])) + 0.5000000001);
    ASSERT_LT(start[a], end[a]);
    ref.inv[a] = 1 / cs.f[a], ref.off[a] = -cs.s[a] / cs.f[a], ref.start[a] = start[a];
  }
  // The interior columns of the cubic kinds, for the pair order of the
  // row pass.
  int L = 0, R = 0;
  // L and R count the border columns on the left and right. If no column is interior, L reaches W
  // and R stays 0, so the interior width passed on is 0.
  const int W = end[0] - start[0];
  while (L < W && !ref.cubIn(ref.pos(0, L), 0)) ++L;
  while (R < W - L && !ref.cubIn(ref.pos(0, W - 1 - R), 0)) ++R;
  // Starting from the same bytes as the destination makes everything outside the cuboid part of
  // the expected result.
  std::vector<uint8_t> want = init;
  for (int z = start[2]; z < end[2]; ++z)
    for (int y = start[1]; y < end[1]; ++y)
      for (int x = start[0]; x < end[0]; ++x) {
        const T val = ref.voxel(x - start[0], y - start[1], z - start[2], L, W - L - R);
        std::memcpy(&want[static_cast<size_t>(z) * dPlane + y * dStep + x * sizeof(T)], &val, sizeof(T));
      }
  // Form 0 passes base pointers and plane steps, form 1 lists of plane pointers. Both start from a
  // fresh copy of the same destination bytes.
  for (int form = 0; form < 2; ++form) {
    std::vector<uint8_t> dst = init;
    std::vector<T*> dPlanes(dd);
    for (int z = 0; z < dd; ++z) dPlanes[z] = reinterpret_cast<T*>(&dst[static_cast<size_t>(z) * dPlane]);
    // The work buffer has exactly the queried size, so the canary check tests the size query as
    // well as the resize.
    ovktest::Guarded<uint8_t> buf(size);
    const StatusCode st =
        form == 0 ? Fns<T>::v(sBase, cs.sv, sStep, sPlaneStep, cs.sr, reinterpret_cast<T*>(dst.data()), dStep, dPlane,
                              cs.dr, cs.f[0], cs.f[1], cs.f[2], cs.s[0], cs.s[1], cs.s[2], kind, buf.data())
                  : Fns<T>::pv(sPlanes.data(), cs.sv, sStep, cs.sr, dPlanes.data(), dStep, cs.dr, cs.f[0], cs.f[1],
                               cs.f[2], cs.s[0], cs.s[1], cs.s[2], kind, buf.data());
    ASSERT_EQ(st, StatusOk);
    EXPECT_TRUE(buf.canariesIntact());
    int bad = 0;
    // Compares bits over the whole memory, so 0.0 and -0.0 count as different. Reporting stops
    // after five mismatches per form.
    for (size_t b = 0; b < dst.size() && bad < 5; b += sizeof(T))
      if (std::memcmp(&dst[b], &want[b], sizeof(T)) != 0) {
        T gv, wv;
        std::memcpy(&gv, &dst[b], sizeof(T));
        std::memcpy(&wv, &want[b], sizeof(T));
        ++bad;
        // The unary plus promotes 8-bit samples to int, so they print as numbers and not as
        // characters.
        ADD_FAILURE() << "kind " << kind << " form " << form << " reversed " << reversed << " plane " << b / dPlane
                      << " row " << b % dPlane / dStep << " col " << b % dStep / sizeof(T) << ": " << +gv << " vs " << +wv;
      }
  }
}

// Each row gives the source size, source region, destination region, factors and shifts. checkCase
// asserts that the cuboid is not empty on any axis, so a new row must meet its destination region.
const Case kCases[] = {
    // Identity.
    {{9, 7, 5}, {0, 0, 0, 9, 7, 5}, {0, 0, 0, 9, 7, 5}, {1, 1, 1}, {0, 0, 0}},
    // Up and down along each axis, regions inside larger volumes, shifts.
    {{11, 9, 8}, {1, 2, 1, 9, 6, 6}, {0, 0, 0, 30, 25, 20}, {2.5, 1.7, 3.0}, {0.3, -1.2, 0.0}},
    {{23, 19, 17}, {0, 0, 0, 23, 19, 17}, {2, 1, 0, 12, 9, 9}, {0.5, 0.45, 0.3}, {0, 0.7, 0}},
    {{6, 5, 4}, {0, 0, 0, 6, 5, 4}, {0, 0, 0, 40, 35, 17}, {6.0, 7.0, 4.0}, {0, 0, 0}},
    // One voxel deep and thin sources.
    {{8, 7, 1}, {0, 0, 0, 8, 7, 1}, {0, 0, 0, 13, 10, 3}, {1.5, 1.3, 3.0}, {0, 0, 0}},
    {{1, 6, 5}, {0, 0, 0, 1, 6, 5}, {0, 0, 0, 3, 9, 8}, {3.0, 1.5, 1.5}, {0, 0, 0}},
    // srcVoi reaching past the volume (clipped).
    {{10, 10, 10}, {4, 3, 2, 20, 20, 20}, {0, 0, 0, 50, 50, 50}, {1.25, 0.8, 1.0}, {-2.0, 1.0, 0.5}},
    // Strong upscales (wide border strips in the queried buffer) and cubic
    // axes of two voxels (every tap clamped).
    {{5, 4, 3}, {0, 0, 0, 5, 4, 3}, {0, 0, 0, 80, 64, 14}, {16.0, 16.0, 4.5}, {0, 0, 0}},
    {{2, 2, 6}, {0, 0, 0, 2, 2, 6}, {0, 0, 0, 27, 24, 9}, {13.5, 12.0, 1.5}, {0, 0, 0}},
};

TEST(VolumeResize, MatchesReferenceEveryTypeKindForm) {
  uint64_t seed = 1;
  for (const Case& c : kCases)
    for (int kind : {InterpNearest, InterpLinear, InterpCubic, InterpCubicSecond, InterpCubicParam, InterpCubicFourth})
      for (bool rev : {false, true}) {
        // The running seed gives each combination its own random data, while the V and PV forms
        // inside one call share theirs.
        checkCase<uint8_t>(c, kind, rev, seed++);
        checkCase<uint16_t>(c, kind, rev, seed++);
        checkCase<int16_t>(c, kind, rev, seed++);
        checkCase<float>(c, kind, rev, seed++);
      }
}

// A plain trilinear resample in double of the same positions, taps clamped
// to the volume: integers within one unit (interior truncation against
// border rounding), floats within 1e-5 of the magnitude summed.
template <class T>
void trilinearClose(uint64_t seed) {
  std::mt19937_64 g(seed);
  const VolumeSize sv{13, 11, 9};
  std::vector<T> src(13 * 11 * 9);
  for (auto& v : src) v = randomValue<T>(g);
  const VolumeRegion all{0, 0, 0, 13, 11, 9}, dr{0, 0, 0, 20, 7, 15};
  // The factors are the exact size ratios, so the whole source covers the whole destination:
  // enlarged along x and z, reduced along y.
  const double f[3] = {20.0 / 13, 7.0 / 11, 15.0 / 9};
  int size = 0;
  ASSERT_EQ(ovkrResizeGetBufSize(all, dr, 1, InterpLinear, &size), StatusOk);
  std::vector<uint8_t> buf(size);
  std::vector<T> dst(20 * 7 * 15);
  ASSERT_EQ(Fns<T>::v(src.data(), sv, 13 * sizeof(T), 13 * 11 * sizeof(T), all, dst.data(), 20 * sizeof(T),
                      20 * 7 * sizeof(T), dr, f[0], f[1], f[2], 0, 0, 0, InterpLinear, buf.data()),
            StatusOk);
  const int N[3] = {13, 11, 9};
  double worst = 0;
  for (int z = 0; z < 15; ++z)
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 20; ++x) {
        const int d[3] = {x, y, z};
        long i0[3], i1[3];
        double t[3];
        for (int a = 0; a < 3; ++a) {
          // Destination x = 0 gives 0.5 * 13 / 20 - 0.5 = -0.175, so the floor is -1 and both taps
          // clamp to voxel 0.
          const double s = (d[a] + 0.5) / f[a] - 0.5, fl = std::floor(s);
          t[a] = s - fl;
          i0[a] = std::clamp<long>(long(fl), 0, N[a] - 1);
          i1[a] = std::clamp<long>(long(fl) + 1, 0, N[a] - 1);
        }
        // Starting at 1 keeps the division below away from zero when all samples are small.
        double v = 0, scale = 1;  // scale: the sum of |weight x sample|
        // Bits 0, 1 and 2 of c choose the lower or upper tap along x, y and z; the eight weights
        // sum to 1.
        for (int c = 0; c < 8; ++c) {
          const long xx = c & 1 ? i1[0] : i0[0], yy = c & 2 ? i1[1] : i0[1], zz = c & 4 ? i1[2] : i0[2];
          const double w = (c & 1 ? t[0] : 1 - t[0]) * (c & 2 ? t[1] : 1 - t[1]) * (c & 4 ? t[2] : 1 - t[2]);
          v += w * double(src[(zz * 11 + yy) * 13 + xx]);
          scale += std::fabs(w * double(src[(zz * 11 + yy) * 13 + xx]));
        }
        const double got = dst[(z * 7 + y) * 20 + x];
        // Float samples of either sign can nearly cancel, so their error is measured against the
        // summed magnitudes and not against the result.
        const double err = std::is_floating_point_v<T> ? std::fabs(got - v) / scale : std::fabs(got - v);
        worst = std::max(worst, err);
      }
  // Integers are allowed a full unit because interior truncation alone can lose almost that much,
  // as when 126.9 becomes 126.
  EXPECT_LE(worst, std::is_floating_point_v<T> ? 1e-5 : 1.0);
}

TEST(VolumeResize, CloseToDoubleTrilinear) {
  trilinearClose<uint8_t>(1);
  trilinearClose<uint16_t>(2);
  trilinearClose<int16_t>(3);
  trilinearClose<float>(4);
}

// Values the rules fix: a constant 8u volume stays constant; truncation
// inside and rounding at the border; the control word survives the cubic
// kinds.
TEST(VolumeResize, WorkedValues) {
  std::vector<uint8_t> c8(6 * 5 * 4, 77);
  const VolumeRegion sr{0, 0, 0, 6, 5, 4}, dr{0, 0, 0, 17, 13, 11};
  int size = 0;
  // Queried for a cubic kind because the same buffer serves both linear calls and the cubic call
  // below.
  ASSERT_EQ(ovkrResizeGetBufSize(sr, dr, 1, InterpCubic, &size), StatusOk);
  std::vector<uint8_t> buf(size);
  std::vector<uint8_t> out(17 * 13 * 11, 0);
  ASSERT_EQ(ovkrResize_8u_C1V(c8.data(), {6, 5, 4}, 6, 30, sr, out.data(), 17, 17 * 13, dr, 17.0 / 6, 13.0 / 5, 11.0 / 4,
                              0, 0, 0, InterpLinear, buf.data()),
            StatusOk);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint8_t v) { return v == 77; }));
  // 0 and 255 along x with weight 8192 give 128 in every class.
  const uint8_t two[2] = {0, 255};
  uint8_t o = 0;
  // Factor 0.5 maps the only destination voxel to 0.5 * 2 - 0.5 = 0.5, halfway between the two
  // samples.
  ASSERT_EQ(ovkrResize_8u_C1V(two, {2, 1, 1}, 2, 2, {0, 0, 0, 2, 1, 1}, &o, 1, 1, {0, 0, 0, 1, 1, 1}, 0.5, 1, 1, 0, 0, 0,
                              InterpLinear, buf.data()),
            StatusOk);
  EXPECT_EQ(o, 128);
  const unsigned before = _mm_getcsr();
  std::vector<float> f32(6 * 5 * 4, 1.5f);
  std::vector<float> fo(17 * 13 * 11);
  ASSERT_EQ(ovkrResize_32f_C1V(f32.data(), {6, 5, 4}, 24, 120, sr, fo.data(), 68, 68 * 13, dr, 17.0 / 6, 13.0 / 5,
                               11.0 / 4, 0, 0, 0, InterpCubicParam, buf.data()),
            StatusOk);
  // The three bits are flush-to-zero, the underflow mask and denormals-are-zero. They must come
  // back as they were before the cubic call.
  EXPECT_EQ(_mm_getcsr() & 0x8840u, before & 0x8840u);
  // Weights rounded to float need not sum to exactly 1, so a constant volume is held only within a
  // tolerance.
  for (float v : fo) EXPECT_NEAR(v, 1.5f, 1e-5f);
}

// The cubic weights through a 32f impulse: with unit factors and an x
// shift of -t the source positions have fraction t along x and 0 along y
// and z, so destination columns 7, 6, 5, 4 hold the weights of the taps
// floor - 1 .. floor + 2 (exactly for the kinds that interpolate; the
// smoothing kinds scale them by their centre weight along y and z).
TEST(VolumeResize, CubicWeightsThroughAnImpulse) {
  std::vector<float> src(12 * 5 * 5, 0.0f);
  // The impulse sits at (6, 2, 2), far enough from the edges that none of the columns read below
  // needs a clamped tap.
  src[(2 * 5 + 2) * 12 + 6] = 1.0f;
  const VolumeRegion all{0, 0, 0, 12, 5, 5};
  int size = 0;
  ASSERT_EQ(ovkrResizeGetBufSize(all, all, 1, InterpCubic, &size), StatusOk);
  std::vector<uint8_t> buf(size);
  // w[k] is the expected weight of tap floor - 1 + k at fraction t.
  struct Want {
    int kind;
    double t;
    float w[4];
  };
  const Want wants[] = {
      {InterpCubic, 0.0, {0, 1, 0, 0}},
      {InterpCubicParam, 0.0, {0, 1, 0, 0}},
      {InterpCubic, 0.5, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
      {InterpCubicParam, 0.5, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
      {InterpCubic, 0.25, {-0.0546875f, 0.8203125f, 0.2734375f, -0.0390625f}},
      {InterpCubicParam, 0.25, {-0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f}},
      {InterpCubicSecond, 0.5, {float(1.0 / 48), float(23.0 / 48), float(23.0 / 48), float(1.0 / 48)}},
      {InterpCubicSecond, 0.0, {float(1.0 / 6), float(2.0 / 3), float(1.0 / 6), 0}},
      {InterpCubicFourth, 0.0, {float(1.0 / 12), float(5.0 / 6), float(1.0 / 12), 0}},
  };
  for (const Want& w : wants) {
    // Weight of the centre tap at fraction 0 for the two smoothing kinds. The interpolating kinds
    // do not use it, since their centre weight is 1.
    const double centre0 = w.kind == InterpCubicSecond ? 2.0 / 3 : 5.0 / 6;
    std::vector<float> dst(12 * 5 * 5, -9.0f);
    ASSERT_EQ(ovkrResize_32f_C1V(src.data(), {12, 5, 5}, 48, 240, all, dst.data(), 48, 240, all, 1, 1, 1, -w.t, 0, 0,
                                 w.kind, buf.data()),
              StatusOk);
    for (int k = 0; k < 4; ++k) {
      // Column 7 lies at 7 + t, where voxel 6 is tap floor - 1, so k = 0 reads column 7 and k = 3
      // reads column 4.
      const float got = dst[(2 * 5 + 2) * 12 + 7 - k];
      if (w.kind == InterpCubic || w.kind == InterpCubicParam)
        EXPECT_EQ(got, w.w[k]) << "kind " << w.kind << " t " << w.t << " tap " << k;
      else  // the centre weight at t 0 along y and z scales the impulse
        EXPECT_NEAR(got, w.w[k] * centre0 * centre0, 1e-6) << "kind " << w.kind << " t " << w.t << " tap " << k;
    }
  }
}

TEST(VolumeResize, Queries) {
  VolumeRegion c{};
  const VolumeRegion sr{2, 0, 1, 10, 8, 6};
  // The query knows no volume or destination region, so nothing is clipped at the upper end: x
  // starts at 2 * 2 = 4 and spans 10 * 2 = 20.
  ASSERT_EQ(ovkrGetResizeCuboid(sr, &c, 2, 1, 0.5, 0, 0, 0, InterpLinear), StatusOk);
  EXPECT_EQ(c.x, 4);
  EXPECT_EQ(c.width, 20);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.height, 8);
  EXPECT_EQ(c.z, 0);  // trunc(0.5 + 0.4999999999)
  // The end is 0.5 * 7 = 3.5, an exact half that goes up to 4, while the start of 0.5 went down to
  // 0.
  EXPECT_EQ(c.depth, 4);
  // A shift of -100 puts the whole cuboid at negative indices, which is a warning. With -5 it
  // still reaches from -3 to 7, and the start is cut to 0.
  ASSERT_EQ(ovkrGetResizeCuboid(sr, &c, 1, 1, 1, -100, 0, 0, InterpNearest), StatusNothingToDo);
  ASSERT_EQ(ovkrGetResizeCuboid(sr, &c, 1, 1, 1, -5, 0, 0, InterpNearest), StatusOk);
  EXPECT_EQ(c.x, 0);
  EXPECT_EQ(ovkrGetResizeCuboid(sr, nullptr, 1, 1, 1, 0, 0, 0, 1), StatusNullPointer);
  EXPECT_EQ(ovkrGetResizeCuboid({0, 0, 0, 0, 1, 1}, &c, 1, 1, 1, 0, 0, 0, 1), StatusBadSize);
  EXPECT_EQ(ovkrGetResizeCuboid(sr, &c, 0, 1, 1, 0, 0, 0, 1), StatusBadResizeFactor);
  EXPECT_EQ(ovkrGetResizeCuboid(sr, &c, 1, 1, 1, 0, 0, 0, 3), StatusBadInterpolation);
  // Sizes: the formula of each kind for a 100 x 50 x 20 region.
  int s = 0;
  const VolumeRegion dr{0, 0, 0, 100, 50, 20};
  ASSERT_EQ(ovkrResizeGetBufSize(sr, dr, 1, InterpNearest, &s), StatusOk);
  // The extents 100, 50 and 20 are rounded up to multiples of 16, at four bytes per entry, which
  // gives 896 bytes.
  EXPECT_EQ(s, 4 * (112 + 64 + 32) + 64);
  ASSERT_EQ(ovkrResizeGetBufSize(sr, dr, 1, InterpLinear, &s), StatusOk);
  const int A = 128 + 64 + 64 + 208;
  // The integer divisions cut 1308 to 1280 and 5308 to 5120. With A = 464 the total is 1856 + 1280
  // + 51200 + 5120 + 64 = 59520 bytes.
  EXPECT_EQ(s, 4 * A + (1308 / 256) * 256 + 8 * 128 * 50 + (5308 / 256) * 256 + 64);
  EXPECT_EQ(ovkrResizeGetBufSize(sr, dr, 3, InterpLinear, &s), StatusBadChannelNumber);
  EXPECT_EQ(ovkrResizeGetBufSize(sr, dr, 1, 8, &s), StatusBadInterpolation);
  EXPECT_EQ(ovkrResizeGetBufSize(sr, dr, 1, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkrResizeGetBufSize(sr, {0, 0, -1, 1, 1, 1}, 1, 1, &s), StatusBadSize);
}

// Errors and warnings write neither the destination nor the buffer.
TEST(VolumeResize, ErrorsWriteNothing) {
  std::vector<uint16_t> src(4 * 4 * 4, 9);
  ovktest::Guarded<uint16_t> dst(4 * 4 * 4);
  ovktest::Guarded<uint8_t> buf(100000);
  dst.fill(3);
  buf.fill(5);
  // The snapshots must follow the fills, because unchanged() is meant to compare with the filled
  // state.
  dst.snapshot();
  buf.snapshot();
  const VolumeSize sv{4, 4, 4};
  const VolumeRegion r{0, 0, 0, 4, 4, 4};
  // One call with its expected status. Only the x factor and shift vary; the call below passes
  // factor 1 and shift 0 for y and z.
  struct E {
    const uint16_t* s;
    VolumeSize sv;
    VolumeRegion sr, dr;
    double fx, sx;
    int kind;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, sv, r, r, 1, 0, 1, buf.data(), StatusNullPointer},
      {src.data(), sv, r, r, 1, 0, 1, nullptr, StatusNullPointer},
      {src.data(), {4, 0, 4}, r, r, 1, 0, 1, buf.data(), StatusBadSize},
      {src.data(), sv, {-1, 0, 0, 4, 4, 4}, r, 1, 0, 1, buf.data(), StatusBadSize},
      {src.data(), sv, r, {0, 0, 0, 4, 4, 0}, 1, 0, 1, buf.data(), StatusBadSize},
      {src.data(), sv, r, r, 0, 0, 1, buf.data(), StatusBadResizeFactor},
      {src.data(), sv, r, r, -1, 0, 2, buf.data(), StatusBadResizeFactor},
      {src.data(), sv, r, r, std::nan(""), 0, 2, buf.data(), StatusBadResizeFactor},
      {src.data(), sv, r, r, 1, INFINITY, 2, buf.data(), StatusBadResizeFactor},
      {src.data(), sv, r, r, 1, 0, 3, buf.data(), StatusBadInterpolation},
      {src.data(), sv, r, r, 1, 0, 8, buf.data(), StatusBadInterpolation},
      {src.data(), sv, {4, 0, 0, 4, 4, 4}, r, 1, 0, 2, buf.data(), StatusVolumeOriginOutside},
      {src.data(), sv, r, r, 1, 10, 2, buf.data(), StatusNothingToDo},
  };
  for (const E& e : cases) {
    // With four 16-bit samples a row takes 8 bytes and a plane 32.
    EXPECT_EQ(ovkrResize_16u_C1V(e.s, e.sv, 8, 32, e.sr, dst.data(), 8, 32, e.dr, e.fx, 1, 1, e.sx, 0, 0, e.kind, e.b),
              e.want);
    EXPECT_TRUE(dst.unchanged());
    EXPECT_TRUE(buf.unchanged());
  }
  const uint16_t* planes[4] = {src.data(), src.data() + 16, src.data() + 32, src.data() + 48};
  uint16_t* dplanes[4] = {dst.data(), dst.data() + 16, dst.data() + 32, dst.data() + 48};
  // The destination region starts at plane 5, but with unit factors the source reaches only planes
  // 0 to 3. Nothing overlaps, so the PV form returns the warning as well.
  EXPECT_EQ(ovkrResize_16u_C1PV(planes, sv, 8, r, dplanes, 8, {0, 0, 5, 4, 4, 4}, 1, 1, 1, 0, 0, 0, 1, buf.data()),
            StatusNothingToDo);
  EXPECT_EQ(ovkrResize_16u_C1PV(nullptr, sv, 8, r, dplanes, 8, r, 1, 1, 1, 0, 0, 0, 1, buf.data()), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
