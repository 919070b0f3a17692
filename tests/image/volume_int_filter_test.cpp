// Integer-kernel volume filter: every path against a model (exact 64-bit
// sums, 32-bit wrapping sums with the row conversion, float totals of row
// sums), listed quotients and saturations, the tap-total and range limits
// between the paths, buffer sizes, plane-pointer reach, steps, and errors
// that write nothing.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;
using ovktest::GuardedBytes;

struct Layout {
  std::vector<uint8_t> mem;
  std::ptrdiff_t origin = 0;  // byte offset of voxel (0, 0, 0)
  int rowStep = 0, planeStep = 0;
  int64_t z0 = 0, z1 = 0;  // plane indices covered
  std::vector<const int16_t*> planes;
  uint8_t* ext = nullptr;  // a copy in guarded memory, when set
  uint8_t* at(int64_t x, int64_t y, int64_t z) {
    return (ext ? ext : mem.data()) + origin + z * planeStep + y * 2 * (rowStep >> 1) + 2 * x;
  }
  // Moves the voxels into guarded memory that ends right after the highest
  // voxel address, so any read past it faults.
  void guard(GuardedBytes& g) {
    std::memcpy(g.data(), mem.data() + 8, g.size());
    ext = g.data() - 8;
    for (int64_t z = z0; z <= z1; ++z) planes[z - z0] = reinterpret_cast<const int16_t*>(at(0, 0, z));
  }
  size_t span() const { return mem.size() - 16; }
  int16_t get(int64_t x, int64_t y, int64_t z) {
    int16_t v;
    std::memcpy(&v, at(x, y, z), 2);
    return v;
  }
};

// Memory for columns x0..x1, rows y0..y1, planes z0..z1 with the given
// steps (any sign, odd row steps allowed), filled with fill().
template <class F>
Layout makeLayout(int64_t x0, int64_t x1, int64_t y0, int64_t y1, int64_t z0, int64_t z1, int rowStep,
                  int planeStep, F fill) {
  Layout l;
  l.rowStep = rowStep;
  l.planeStep = planeStep;
  l.z0 = z0;
  l.z1 = z1;
  const int64_t rs = 2 * (rowStep >> 1);
  int64_t lo = INT64_MAX, hi = INT64_MIN;
  for (int64_t x : {x0, x1})
    for (int64_t y : {y0, y1})
      for (int64_t z : {z0, z1}) {
        const int64_t o = z * planeStep + y * rs + 2 * x;
        lo = std::min(lo, o);
        hi = std::max(hi, o);
      }
  l.mem.assign(static_cast<size_t>(hi - lo + 2 + 16), 0xA5);
  l.origin = 8 - lo;
  for (int64_t z = z0; z <= z1; ++z)
    for (int64_t y = y0; y <= y1; ++y)
      for (int64_t x = x0; x <= x1; ++x) {
        const int16_t v = fill(x, y, z);
        std::memcpy(l.at(x, y, z), &v, 2);
      }
  for (int64_t z = z0; z <= z1; ++z) l.planes.push_back(reinterpret_cast<const int16_t*>(l.at(0, 0, z)));
  return l;
}

int16_t sat16(int64_t v) { return static_cast<int16_t>(std::min<int64_t>(32767, std::max<int64_t>(-32768, v))); }

int16_t roundEvenClamped(float f) {
  f = std::min(32767.0f, std::max(-32768.0f, f));
  const float fl = std::floor(f), d = f - fl;
  float r = d > 0.5f ? fl + 1 : d < 0.5f ? fl : (std::fmod(fl, 2.0f) == 0 ? fl : fl + 1);
  return static_cast<int16_t>(r);
}

enum class Path { Kernel, Direct, Exact };

struct Model {
  VolumeSize k;
  VolumePoint a;
  std::vector<int32_t> taps;
  int divisor;
  int width;
  Path path() const {
    int64_t total = 0;
    bool ok = true;
    for (int32_t t : taps) {
      total += t;
      ok = ok && t >= -32767 && t <= 32766;
    }
    const bool cube = k.width == k.height && k.height == k.depth && (k.width == 3 || k.width == 5);
    if (ok && total < 98302 && width >= 16 && k.width >= 3 && k.height >= 3 && k.depth >= 3) return Path::Kernel;
    return cube ? Path::Direct : Path::Exact;
  }
  // Kernel tap k(i, j, l).
  int32_t tap(int i, int j, int l) const { return taps[(static_cast<size_t>(l) * k.height + j) * k.width + i]; }

  int16_t voxel(Layout& s, int x, int y, int z) const {
    const Path p = path();
    int shift = 0;
    bool pow2 = divisor > 1 && (divisor & (divisor - 1)) == 0;
    if (pow2)
      while ((1 << shift) != divisor) ++shift;
    const float r = divisor == 1 ? 1.0f : pow2 ? std::ldexp(1.0f, -shift) : 1.0f / static_cast<float>(divisor);
    int64_t S = 0;
    uint32_t S32 = 0;
    float tot = 0;
    // Window plane p, row q in ascending order: kernel row (kh-1-q, kd-1-p).
    for (int pl = 0; pl < k.depth; ++pl)
      for (int q = 0; q < k.height; ++q) {
        uint32_t row = 0;
        for (int i = 0; i < k.width; ++i) {
          const int32_t t = tap(i, k.height - 1 - q, k.depth - 1 - pl);
          const int16_t v = s.get(x + a.x - i, y + a.y - (k.height - 1 - q), z + a.z - (k.depth - 1 - pl));
          S += int64_t{t} * v;
          row += static_cast<uint32_t>(t) * static_cast<uint32_t>(int32_t{v});
        }
        S32 += row;
        tot += static_cast<float>(static_cast<int32_t>(row));
      }
    if (p == Path::Kernel) {
      const int32_t s32 = static_cast<int32_t>(S32);
      if (divisor == 1) return sat16(s32);
      if (pow2) {
        const uint32_t t = S32 + ((1u << (shift - 1)) - 1) + ((S32 >> shift) & 1u);
        return sat16(static_cast<int32_t>(t) >> shift);
      }
      return sat16(std::llrint(std::min(32767.0f, std::max(-32768.0f, static_cast<float>(s32) * r))));
    }
    if (p == Path::Direct) return roundEvenClamped(tot * r);
    if (divisor == 1) return sat16(S);
    if (pow2) {
      // Exact half-to-even quotient.
      const int64_t q = S >> shift, rem = S - q * (int64_t{1} << shift), half = int64_t{1} << (shift - 1);
      return sat16(q + (rem > half || (rem == half && (q & 1))));
    }
    const double v = static_cast<double>(S) * (1.0 / static_cast<double>(static_cast<float>(divisor)));
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<int16_t>(std::nearbyint(v));
  }
};

struct Case {
  VolumeSize v;
  VolumeSize k;
  VolumePoint a;
  int divisor;
  int srcRowExtra;  // bytes added to the tight row step (odd allowed)
  bool flip;        // negative plane and row steps
  int amp;          // voxel magnitude bound
  int tapAmp;       // tap magnitude bound
  bool pv;
};

// Runs one case against the model, the source in guarded memory that ends
// at the window's last voxel; checks every byte outside the destination
// region untouched.
void check(const Case& c, uint32_t seed, Model* outModel = nullptr, std::vector<int32_t> taps = {},
           int constVoxel = INT_MIN) {
  std::mt19937 rng(seed);
  const int W = c.v.width, H = c.v.height, D = c.v.depth;
  const int64_t sx0 = -(c.k.width - 1 - c.a.x), sx1 = W - 1 + c.a.x;
  const int64_t sy0 = -(c.k.height - 1 - c.a.y), sy1 = H - 1 + c.a.y;
  const int64_t sz0 = -(c.k.depth - 1 - c.a.z), sz1 = D - 1 + c.a.z;
  int rowStep = static_cast<int>(2 * (std::max<int64_t>(sx1, W - 1) - std::min<int64_t>(sx0, 0) + 1)) + c.srcRowExtra;
  const int64_t rowsSpan = std::max<int64_t>(sy1, H - 1) - std::min<int64_t>(sy0, 0) + 1;
  int planeStep = static_cast<int>(rowsSpan * 2 * (rowStep >> 1) + 6);
  if (c.flip) {
    rowStep = -rowStep;
    planeStep = -planeStep;
  }
  std::uniform_int_distribution<int> dv(-c.amp, c.amp), dt(-c.tapAmp, c.tapAmp);
  Layout s = makeLayout(std::min<int64_t>(sx0, 0), std::max<int64_t>(sx1, W - 1), std::min<int64_t>(sy0, 0),
                        std::max<int64_t>(sy1, H - 1), std::min<int64_t>(sz0, 0), std::max<int64_t>(sz1, D - 1), rowStep,
                        planeStep, [&](int64_t, int64_t, int64_t) {
                          return static_cast<int16_t>(constVoxel != INT_MIN ? constVoxel : dv(rng));
                        });
  GuardedBytes guardedSrc(s.span());
  s.guard(guardedSrc);
  const int dRow = 2 * W + 6, dPlane = (H + 1) * dRow;
  Layout d = makeLayout(0, W - 1, 0, H - 1, 0, D - 1, dRow, dPlane, [](int64_t, int64_t, int64_t) { return int16_t{0x5A5A}; });
  Model m{c.k, c.a, taps, c.divisor, W};
  if (m.taps.empty()) {
    m.taps.resize(static_cast<size_t>(c.k.width) * c.k.height * c.k.depth);
    for (auto& t : m.taps) t = dt(rng);
  }
  int bytes = 0;
  ASSERT_EQ(ovkrFilterGetBufSize(c.v, c.k, 1, &bytes), StatusOk);
  GuardedBytes buf(static_cast<size_t>(bytes));
  Layout e = d;
  for (int z = 0; z < D; ++z)
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const int16_t o = m.voxel(s, x, y, z);
        std::memcpy(e.at(x, y, z), &o, 2);
      }
  StatusCode st;
  if (c.pv) {
    std::vector<int16_t*> dp;
    for (int z = 0; z < D; ++z) dp.push_back(reinterpret_cast<int16_t*>(d.at(0, 0, z)));
    const int16_t* const* sp = s.planes.data() + (0 - s.z0);
    st = ovkrFilter_16s_C1PV(sp, rowStep, dp.data(), dRow, c.v, m.taps.data(), c.k, c.a, c.divisor, buf.data());
  } else {
    st = ovkrFilter_16s_C1V(reinterpret_cast<const int16_t*>(s.at(0, 0, 0)), rowStep, planeStep,
                            reinterpret_cast<int16_t*>(d.at(0, 0, 0)), dRow, dPlane, c.v, m.taps.data(), c.k, c.a,
                            c.divisor, buf.data());
  }
  ASSERT_EQ(st, StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  size_t bad = 0;
  for (size_t i = 0; i < e.mem.size(); ++i) bad += e.mem[i] != d.mem[i];
  EXPECT_EQ(bad, 0u) << "W " << W << " k " << c.k.width << "x" << c.k.height << "x" << c.k.depth << " div "
                     << c.divisor << " path " << static_cast<int>(m.path());
  if (outModel) *outModel = m;
}

TEST(VolumeIntFilter, EveryPathAgainstModel) {
  const VolumeSize k333{3, 3, 3}, k555{5, 5, 5}, k343{3, 4, 3}, k331{3, 3, 1}, k233{2, 3, 3}, k111{1, 1, 1},
      k636{6, 3, 6}, k773{7, 7, 3};
  const std::vector<Case> runs = {
      // Kernel paths A, B, C (small taps, total below the bound).
      {{16, 3, 2}, k333, {1, 1, 1}, 1, 0, false, 30000, 800, false},
      {{37, 2, 3}, k333, {0, 2, 1}, 4, 1, false, 30000, 800, true},
      {{100, 2, 2}, k333, {2, 0, 0}, 6, 3, true, 30000, 800, false},
      {{23, 2, 2}, k555, {2, 2, 2}, 7, 0, false, 20000, 300, false},
      {{16, 1, 2}, k555, {4, 0, 3}, -1, 1, true, 20000, 300, true},
      {{33, 2, 2}, k343, {1, 2, 0}, 1024, 0, false, 30000, 800, false},
      {{19, 2, 3}, k636, {5, 1, 2}, 3, 1, false, 30000, 500, true},
      {{41, 1, 1}, k773, {3, 3, 1}, INT_MIN, 0, false, 30000, 500, false},
      // Direct paths D, E (narrow rows, or taps outside 16 bits), small sums.
      {{15, 3, 2}, k333, {1, 1, 1}, 6, 0, false, 200, 300, false},
      {{7, 2, 2}, k555, {2, 1, 3}, 8, 1, true, 200, 200, true},
      {{20, 2, 2}, k333, {1, 0, 2}, 5, 0, false, 100, 70000, false},
      {{18, 2, 2}, k555, {0, 4, 1}, -3, 1, false, 50, 40000, false},
      // General path F (a side below 3, narrow rows, big taps).
      {{16, 2, 2}, k331, {1, 1, 0}, 2, 0, false, 30000, 30000, false},
      {{21, 3, 2}, k233, {0, 1, 2}, 9, 1, true, 30000, 2000000, true},
      {{9, 2, 3}, k111, {0, 0, 0}, -7, 0, false, 30000, 1000, false},
      {{12, 2, 2}, k343, {1, 1, 1}, INT_MIN, 1, false, 30000, 1 << 30, false},
      {{16, 2, 2}, k773, {6, 6, 2}, 1, 0, true, 30000, 100000, true},
  };
  uint32_t seed = 1;
  for (const Case& r : runs) check(r, seed++);
}

// A single tap of 1 (or 2) at the centre: the sums are the voxels (or twice
// them), the same on every path that the shape and width select.
TEST(VolumeIntFilter, ListedQuotientsOnEveryPath) {
  struct Shape {
    VolumeSize k;
    int width;
  };
  const Shape shapes[] = {{{3, 3, 3}, 16}, {{3, 3, 3}, 15}, {{5, 5, 5}, 16}, {{5, 5, 5}, 9},
                          {{3, 4, 3}, 16}, {{3, 3, 1}, 16}, {{1, 1, 1}, 20}};
  struct Want {
    int divisor, tap, voxel, out;
  };
  const Want wants[] = {{4, 1, 2, 0},       {4, 1, 6, 2},       {4, 1, 10, 2},       {4, 1, -2, 0},
                        {4, 1, -6, -2},     {6, 1, 3, 0},       {6, 1, 9, 2},        {6, 1, 15, 2},
                        {6, 1, 21, 4},      {-1, 2, 16384, -32768}, {-1, 2, -16384, 32767}, {1, 2, 20000, 32767},
                        {1, 2, -20000, -32768}, {1, 1, -123, -123}};
  for (const Shape& sh : shapes)
    for (const Want& w : wants) {
      std::vector<int32_t> taps(static_cast<size_t>(sh.k.width) * sh.k.height * sh.k.depth, 0);
      const int cx = sh.k.width / 2, cy = sh.k.height / 2, cz = sh.k.depth / 2;
      taps[(static_cast<size_t>(cz) * sh.k.height + cy) * sh.k.width + cx] = w.tap;
      const VolumeSize v{sh.width, 2, 2};
      const Case r{v, sh.k, {cx, cy, cz}, w.divisor, 0, false, 0, 0, false};
      Model m;
      check(r, 7, &m, taps, w.voxel);
      // Every destination voxel equals the listed output.
      Layout dummy = makeLayout(-3, sh.width + 3, -3, 5, -3, 5, 2 * (sh.width + 8), 2 * (sh.width + 8) * 10,
                                [&](int64_t, int64_t, int64_t) { return static_cast<int16_t>(w.voxel); });
      EXPECT_EQ(m.voxel(dummy, 0, 0, 0), w.out) << "div " << w.divisor << " voxel " << w.voxel;
    }
}

// Taps summing to 98301 take the 32-bit kernel path (the window's total
// wraps past 2^31 and saturates low); 98302 takes the direct path, whose
// float total of unwrapped row sums saturates high. -32768 and 32767 taps
// leave the kernel path too.
TEST(VolumeIntFilter, TapTotalAndRangeChooseThePath) {
  auto run = [](std::vector<int32_t> taps, int width) {
    const VolumeSize v{width, 1, 1}, k{3, 3, 3};
    int bytes = 0;
    EXPECT_EQ(ovkrFilterGetBufSize(v, k, 1, &bytes), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(bytes));
    const int rs = 2 * (width + 2), ps = rs * 3;
    std::vector<int16_t> src(static_cast<size_t>(ps / 2) * 3, 32767);
    std::vector<int16_t> dst(static_cast<size_t>(width), 0);
    EXPECT_EQ(ovkrFilter_16s_C1V(src.data() + ps / 2 + rs / 2 + 1, rs, ps, dst.data(), 2 * width, 2 * width, v,
                                 taps.data(), k, {1, 1, 1}, 1, buf.data()),
              StatusOk);
    return dst;
  };
  std::vector<int32_t> t(27, 0);
  t[0] = t[9] = t[18] = 32766;  // one tap in a row of each plane
  t[1] = t[2] = t[3] = 1;
  EXPECT_EQ(run(t, 16), std::vector<int16_t>(16, -32768));
  t[4] = 1;  // total 98302
  EXPECT_EQ(run(t, 16), std::vector<int16_t>(16, 32767));
  t[4] = 0;
  EXPECT_EQ(run(t, 15), std::vector<int16_t>(15, 32767));  // narrow rows: direct
  std::vector<int32_t> u(27, 0);
  u[0] = u[9] = u[18] = 32767;  // outside -32767..32766: direct
  EXPECT_EQ(run(u, 16), std::vector<int16_t>(16, 32767));
  u[0] = u[9] = u[18] = -32768;
  EXPECT_EQ(run(u, 16), std::vector<int16_t>(16, -32768));
  u[0] = u[9] = u[18] = -32767;  // kernel path: the negative total wraps positive
  EXPECT_EQ(run(u, 16), std::vector<int16_t>(16, 32767));
}

TEST(VolumeIntFilter, BufferSizesAndErrors) {
  int b = -1;
  EXPECT_EQ(ovkrFilterGetBufSize({100, 7, 9}, {3, 3, 3}, 1, &b), StatusOk);
  EXPECT_EQ(b, 1088);
  EXPECT_EQ(ovkrFilterGetBufSize({16, 1, 1}, {5, 5, 5}, 1, &b), StatusOk);
  EXPECT_EQ(b, 2528);
  b = -1;
  EXPECT_EQ(ovkrFilterGetBufSize({0, 1, 1}, {3, 3, 3}, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkrFilterGetBufSize({4, 4, 4}, {3, 3, 0}, 3, &b), StatusBadSize);
  EXPECT_EQ(ovkrFilterGetBufSize({0, 4, 4}, {3, 3, 3}, 1, &b), StatusBadSize);
  EXPECT_EQ(ovkrFilterGetBufSize({4, 4, 4}, {3, 3, 3}, 3, &b), StatusBadChannelNumber);
  EXPECT_EQ(b, -1);

  Guarded<int16_t> src(1000), dst(1000);
  src.fill(1);
  dst.fill(77);
  dst.snapshot();
  std::vector<int32_t> taps(27, 1);
  std::vector<uint8_t> buf(4096, 0xEE);
  const std::vector<uint8_t> buf0 = buf;
  const int16_t* sp[4] = {src.data(), src.data(), src.data(), src.data()};
  int16_t* dp[4] = {dst.data(), dst.data(), dst.data(), dst.data()};
  const VolumeSize v{4, 2, 2}, k{3, 3, 3};
  const VolumePoint a{1, 1, 1};
  const int16_t* s = src.data() + 200;
  int16_t* d = dst.data();
  struct Bad {
    const int16_t* s;
    int16_t* d;
    const int32_t* taps;
    VolumeSize v, k;
    int divisor;
    uint8_t* buf;
    StatusCode want;
  };
  const Bad bads[] = {
      {nullptr, d, taps.data(), v, k, 1, buf.data(), StatusNullPointer},
      {s, nullptr, taps.data(), v, k, 1, buf.data(), StatusNullPointer},
      {s, d, nullptr, v, k, 0, buf.data(), StatusNullPointer},
      {s, d, taps.data(), v, k, 1, nullptr, StatusNullPointer},
      {s, d, taps.data(), {4, 0, 2}, k, 1, buf.data(), StatusBadSize},
      {s, d, taps.data(), v, {3, 3, 0}, 1, buf.data(), StatusBadSize},
      {s, d, taps.data(), v, k, 0, buf.data(), StatusBadSize},
  };
  for (const Bad& x : bads) {
    EXPECT_EQ(ovkrFilter_16s_C1V(x.s, 40, 400, x.d, 8, 16, x.v, x.taps, x.k, a, x.divisor, x.buf), x.want);
    const int16_t* const* spp = x.s ? sp + 1 : nullptr;
    int16_t* const* dpp = x.d ? dp : nullptr;
    EXPECT_EQ(ovkrFilter_16s_C1PV(spp, 40, dpp, 8, x.v, x.taps, x.k, a, x.divisor, x.buf), x.want);
    EXPECT_TRUE(dst.unchanged());
    EXPECT_EQ(buf, buf0);
  }
}

// kd 3 with az 0 reads plane pointers -2 .. depth - 1 and no others; a
// 1x1x1 identity copies the source through plane pointers.
TEST(VolumeIntFilter, PlanePointerReachAndCopy) {
  const int W = 17, H = 3, D = 4;
  std::vector<int16_t> vol(static_cast<size_t>(W + 4) * (H + 4) * (D + 2));
  for (size_t i = 0; i < vol.size(); ++i) vol[i] = static_cast<int16_t>(i * 37 % 1001 - 500);
  const int rs = 2 * (W + 4);
  std::vector<const int16_t*> planes(static_cast<size_t>(D + 2) + 2, nullptr);  // entries past the reach are null
  for (int z = 0; z < D + 2; ++z) planes[z] = vol.data() + static_cast<size_t>(z) * (W + 4) * (H + 4) + 2 * (W + 4) + 2;
  planes[D + 2] = nullptr;
  std::vector<int16_t> out(static_cast<size_t>(W) * H * D, 0);
  std::vector<int16_t*> dp;
  for (int z = 0; z < D; ++z) dp.push_back(out.data() + static_cast<size_t>(z) * W * H);
  std::vector<int32_t> taps(27, 0);
  taps[13] = 1;  // centre
  int bytes = 0;
  ASSERT_EQ(ovkrFilterGetBufSize({W, H, D}, {3, 3, 3}, 1, &bytes), StatusOk);
  std::vector<uint8_t> buf(static_cast<size_t>(bytes));
  // anchor z 0: window planes z-2 .. z; the centre tap reads plane z-1.
  ASSERT_EQ(ovkrFilter_16s_C1PV(planes.data() + 2, rs, dp.data(), 2 * W, {W, H, D}, taps.data(), {3, 3, 3}, {1, 1, 0},
                                1, buf.data()),
            StatusOk);
  for (int z = 0; z < D; ++z)
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        ASSERT_EQ(out[(static_cast<size_t>(z) * H + y) * W + x], planes[2 + z - 1][y * (W + 4) + x]);
  std::vector<int32_t> one{1};
  std::fill(out.begin(), out.end(), 0);
  ASSERT_EQ(ovkrFilter_16s_C1PV(planes.data() + 2, rs, dp.data(), 2 * W, {W, H, D}, one.data(), {1, 1, 1}, {0, 0, 0}, 1,
                                buf.data()),
            StatusOk);
  for (int z = 0; z < D; ++z)
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(out[(static_cast<size_t>(z) * H + y) * W + x], planes[2 + z][y * (W + 4) + x]);
}

}  // namespace
