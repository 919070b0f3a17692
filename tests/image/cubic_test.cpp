// Cubic resize: 8u, 16u, 16s and 32f in one, three and four channels
// against a plain reference of the record's weights (Mitchell-Netravali
// cubic at the sampling fractions) and of the single-precision sums, bit for
// bit, and against a double-precision reference (integers within 1, 32f
// within 1e-5 relative); every border kind with and without in-memory
// sides; tiles against the whole image; cv::resize INTER_CUBIC for B 0,
// C 0.75; the Init and resize checks, each writing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/taps_util.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

// Declared without a body, so a pixel type that gets no OVK_FNS specialization below fails to
// compile instead of running against the wrong entry points.
template <class T>
struct Fns;
// The table r is indexed by channel count: slots 0 and 2 are null, so callers may pass only 1, 3
// or 4. The init and size members serve Spec, and the whole struct goes to ovktest::resizeTiles as
// a template argument, so the member names are part of that contract.
#define OVK_FNS(T, t)                                                                                        \
  template <>                                                                                                \
  struct Fns<T> {                                                                                            \
    using R = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, BorderType, const T*,            \
                             const ResizeSpec*, uint8_t*);                                                   \
    static constexpr R r[5] = {nullptr, ovkiResizeCubic_##t##_C1R, nullptr, ovkiResizeCubic_##t##_C3R,        \
                               ovkiResizeCubic_##t##_C4R};                                                   \
    static constexpr auto init = ovkiResizeCubicInit_##t;                                                    \
    static constexpr auto size = ovkiResizeGetSize_##t;                                                      \
    static constexpr auto buf = ovkiResizeGetBufferSize_##t;                                                 \
    static constexpr auto off = ovkiResizeGetSrcOffset_##t;                                                  \
  };
OVK_FNS(uint8_t, 8u)
OVK_FNS(uint16_t, 16u)
OVK_FNS(int16_t, 16s)
OVK_FNS(float, 32f)
#undef OVK_FNS

// ---- reference ---------------------------------------------------------------

struct Axis {
  // Floor of the source coordinate, not the first tap: tap k reads idx + k - 1. It can be -1 at
  // the low edge.
  std::vector<int> idx;
  std::vector<float> w;  // four per position
};

// Euclid's algorithm. With a < b the first call only swaps the two, and b == 0 ends the recursion.
int gcdOf(int a, int b) { return b == 0 ? a : gcdOf(b, a % b); }

// The cubic's two polynomials; the Catmull-Rom, B-spline and (0.5, 0.3)
// members use their constants folded as the nearest doubles.
double cubicW(float Bf, float Cf, double x) {
  // The floats are widened as they are, so 0.3f does not become the double 0.3. That is why the
  // general formula and the folded constants in k3 can differ in their last bits.
  const double a = std::fabs(x), B = Bf, C = Cf;
  // Coefficients from cubic term to constant, first for |x| < 1, then for 1 <= |x| < 2. B 0, C
  // 0.75 gives 1.25, -2.25, 0, 1 and -0.75, 3.75, -6, 3; both pieces are 0 at |x| = 1, so they
  // join without a jump.
  double p[8] = {2 - 1.5 * B - C, 2 * B - 3 + C, 0, 1 - B / 3, -B / 6 - C, B + 5 * C, -(2 * B + 8 * C),
                 4 * B / 3 + 4 * C};
  const double k1[8] = {1.5, -2.5, 0, 1, -0.5, 2.5, -4, 2};
  const double k2[8] = {0.5, -1, 0, 2.0 / 3.0, -1.0 / 6.0, 1, -2, 4.0 / 3.0};
  const double k3[8] = {0.95, -1.7, 0, 5.0 / 6.0, -0.38333333333333333, 2, -3.4, 1.8666666666666667};
  // The comparisons are exact on floats, so a folded set is chosen only when the caller passes the
  // very same float values. The pairs in kBC do; one a single bit away would take p.
  const double* q = Bf == 0.0f && Cf == 0.5f   ? k1
                    : Bf == 1.0f && Cf == 0.0f ? k2
                    : Bf == 0.5f && Cf == 0.3f ? k3
                                               : p;
  // The grouping and the left-to-right products matter: the result is rounded to float and then
  // compared bit for bit, and a Horner form could round differently.
  if (a < 1) return ((q[0] * a * a * a + q[1] * a * a) + q[2] * a) + q[3];
  if (a < 2) return ((q[4] * a * a * a + q[5] * a * a) + q[6] * a) + q[7];
  // Reached from |x| = 2 on, which happens in practice: at fraction 0 the last tap lies exactly 2
  // away and gets weight 0.
  return 0;
}

// Builds one axis of the separable filter, for columns and rows alike. For 4 to 9 pixels r is 4/9;
// position 0 maps to x = -0.278, so idx is -1, the fraction 0.722 and the taps are -2 to 1.
// Position 8 maps to 3.278, with taps 2 to 5.
Axis axisOf(int src, int dst, float B, float C) {
  const int g = gcdOf(src, dst);
  const double r = double(src / g) / double(dst / g);
  Axis a;
  for (int i = 0; i < dst; ++i) {
    // Pixel centres are aligned, hence the two halves. This keeps x above -0.5 and below src -
    // 0.5, so taps reach at most two pixels past either end.
    const double x = (i + 0.5) * r - 0.5, f = std::floor(x);
    a.idx.push_back(int(f));
    const float t = float(x - f);
    // The fraction is narrowed to float first, and the tap distances -1 - t, -t, 1 - t, 2 - t come
    // from repeated float additions. Computing each distance directly in double could change the
    // last bit of a weight.
    float d = -1.0f - t;
    for (int k = 0; k < 4; ++k, d += 1.0f) a.w.push_back(float(cubicW(B, C, d)));
  }
  return a;
}

// Maps a tap outside 0 to n - 1 back inside, unless that side is in memory; then the index is
// returned unchanged and the caller reads real pixels beyond the edge. With n = 4, tap -2 becomes
// 0 when replicated, 2 when mirrored and 1 when mirrored with the edge repeated; tap 5 becomes 3,
// 1 and 2. One fold is enough because taps go at most two pixels out and the sources have at least
// four.
int foldRef(int t, int n, int kind, bool lo, bool hi) {
  if (t < 0 && !lo) return kind == BorderReplicate ? 0 : kind == BorderMirror ? -t : -t - 1;
  if (t >= n && !hi) return kind == BorderReplicate ? n - 1 : kind == BorderMirror ? 2 * n - 2 - t : 2 * n - 1 - t;
  return t;
}

template <class T>
T toPix(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    // Rounds by the current rounding mode, by default ties to even, so 2.5 gives 2. Clamping comes
    // before the cast because converting an out-of-range float to an integer is undefined; 255.5
    // rounds to 256 and is then held at 255 for 8u.
    const float r = std::nearbyint(v);
    const float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
    return T(r < lo ? lo : r > hi ? hi : r);
  }
}

// The whole destination by the record's arithmetic (exact == true) or in
// double precision (the sum of weight products, unrounded).
template <class T>
std::vector<double> reference(const Plane<T>& p, ImageSize d, float B, float Cc, int border, bool exact) {
  const int c = p.c;
  const Axis ax = axisOf(p.w, d.width, B, Cc), ay = axisOf(p.h, d.height, B, Cc);
  // The low four bits select the fold and the next four flag the in-memory sides. With 0xF0 the
  // kind is 0, which is harmless here since no side is ever folded.
  const int kind = border & 0xF;
  const bool all = (border & 0xF0) == 0xF0;
  const bool mT = all || (border & BorderInMemTop), mB = all || (border & BorderInMemBottom);
  const bool mL = all || (border & BorderInMemLeft), mR = all || (border & BorderInMemRight);
  std::vector<double> out(size_t(d.width) * d.height * c);
  for (int i = 0; i < d.height; ++i)
    for (int j = 0; j < d.width; ++j)
      for (int ch = 0; ch < c; ++ch) {
        const float* wy = &ay.w[4 * i];
        const float* wx = &ax.w[4 * j];
        float r[4];
        double dsum = 0;
        for (int q = 0; q < 4; ++q) {
          const int row = foldRef(ay.idx[i] + q - 1, p.h, kind, mT, mB);
          float v[4];
          for (int k = 0; k < 4; ++k) {
            v[k] = float(p.at(foldRef(ax.idx[j] + k - 1, p.w, kind, mL, mR), row, ch));
            // Uses the weights already rounded to float, so the double sum differs from the exact
            // path only through the rounding of products, sums and the final pixel, not through
            // the weights.
            dsum += double(wy[q]) * double(wx[k]) * double(v[k]);
          }
          // Three orders of summation, since each rounds differently: one channel uses plain
          // products, four-channel 8u fuses taps 2 and 3 onto the products of 0 and 1, and the
          // rest fuse taps 0 and 1 onto those of 3 and 2. Swapping the operands inside an fma
          // changes which product is rounded first and can break the bit-for-bit match.
          if (c == 1)
            r[q] = (wx[0] * v[0] + wx[1] * v[1]) + (wx[2] * v[2] + wx[3] * v[3]);
          else if (c == 4 && std::is_same_v<T, uint8_t>)
            r[q] = std::fma(v[2], wx[2], wx[0] * v[0]) + std::fma(v[3], wx[3], wx[1] * v[1]);
          else
            r[q] = std::fma(v[0], wx[0], wx[3] * v[3]) + std::fma(v[1], wx[1], wx[2] * v[2]);
        }
        // The vertical pass has one form for every type and channel count. The row sums stay
        // unrounded floats up to here, so pixels are rounded and saturated only once, at the end.
        const float s = std::fma(wy[0], r[0], wy[1] * r[1]) + std::fma(wy[2], r[2], wy[3] * r[3]);
        out[(size_t(i) * d.width + j) * c + ch] = exact ? double(toPix<T>(s)) : dsum;
      }
  return out;
}

// ---- the library's calls -----------------------------------------------------

template <class T>
struct Spec : ovktest::TapSpec {
  // The lambda captures the constructor's arguments by reference, so the base class must run it
  // before this constructor returns and must not keep it.
  Spec(ImageSize s, ImageSize d, float B, float C)
      : TapSpec(Fns<T>::size, s, d, InterpCubicParam,
                [&](ResizeSpec* sp, uint8_t* ib) { return Fns<T>::init(s, d, B, C, sp, ib); }) {}
};

template <class T>
std::vector<T> resizeTiled(Plane<T>& p, ImageSize d, float B, float C, int border, int tw, int th) {
  // A fresh record is built on every call, so runs with different tile sizes share no state.
  // Passing the destination's own extents as tw and th makes a single tile.
  Spec<T> sp({p.w, p.h}, d, B, C);
  return ovktest::resizeTiles<Fns<T>>(p, d, sp.spec, border, tw, th);
}

template <class T>
double hiOf() {
  // The integer limit lies just under the next whole number, 255.99 for 8u. It is meant for
  // generating data; a saturation bound has to use numeric_limits, as family() does.
  return std::is_same_v<T, float> ? 100.0 : double(std::numeric_limits<T>::max()) + 0.99;
}
template <class T>
double loOf() {
  return std::is_same_v<T, float> ? -100.0 : double(std::numeric_limits<T>::min());
}

struct Geo {
  ImageSize s, d;
};
// Covers the smallest source that Init accepts (4 by 4), enlarging, reducing, equal extents, and
// the two mixed cases where one axis grows while the other shrinks.
const Geo kGeos[] = {{{4, 4}, {9, 7}},   {{13, 11}, {29, 23}}, {{40, 30}, {17, 12}}, {{23, 9}, {23, 9}},
                     {{31, 17}, {8, 40}}, {{6, 50}, {21, 5}}};
// In the hex values 0x10 is top, 0x20 bottom, 0x40 left and 0x80 right. So 0x31 replicates left
// and right only, 0xC3 folds top and bottom only, and 0x54 and 0x94 each mix one vertical with one
// horizontal side.
const int kBorders[] = {BorderReplicate, BorderMirror, BorderMirrorRepeat, 0x31, 0xC3, 0x54, 0x94, 0xF0, 0xF4};
// The first three pairs reach the folded constants in cubicW, the last two its general formula.
const float kBC[][2] = {{0, 0.5f}, {1, 0}, {0.5f, 0.3f}, {0, 0.75f}, {1.0f / 3, 1.0f / 3}};

template <class T>
void family() {
  int seed = 0;
  for (int c : {1, 3, 4})
    for (const Geo& g : kGeos)
      for (int b : kBorders) {
        // Nine borders per geometry shift the pair by 9 mod 5 = 4 each time, so within one channel
        // count the six geometries bring every border together with all five pairs. Changing the
        // length of kBorders to a multiple of 5 would tie each border to a single pair.
        const float* bc = kBC[(seed++) % 5];
        // The margin of 2 matches the two pixels a tap can reach past an in-memory side. The seed
        // has already been incremented, so each combination gets its own data.
        Plane<T> p(g.s.width, g.s.height, c, 2, seed, loOf<T>(), hiOf<T>());
        const std::vector<T> whole = resizeTiled(p, g.d, bc[0], bc[1], b, g.d.width, g.d.height);
        const std::vector<double> exact = reference(p, g.d, bc[0], bc[1], b, true);
        const std::vector<double> dbl = reference(p, g.d, bc[0], bc[1], b, false);
        for (size_t i = 0; i < whole.size(); ++i) {
          ASSERT_EQ(double(whole[i]), exact[i]) << "c " << c << " " << g.s.width << "x" << g.s.height << " -> "
                                                << g.d.width << "x" << g.d.height << " b " << std::hex << b
                                                << std::dec << " at " << i;
          if constexpr (std::is_same_v<T, float>) {
            // The bound is relative for large values but never below 1e-5, since positive and
            // negative data can cancel to nearly 0, where a purely relative bound would be too
            // strict.
            ASSERT_LE(std::fabs(whole[i] - dbl[i]), 1e-5 * std::max(1.0, std::fabs(dbl[i]))) << i;
          } else {
            // The double sum is not saturated while the library's pixel is, so overshoot has to be
            // clamped before the two are compared.
            const double want = std::min(std::max(dbl[i], loOf<T>()), double(std::numeric_limits<T>::max()));
            ASSERT_LE(std::fabs(double(whole[i]) - want), 1.0) << i;
          }
        }
        // Single columns, single rows and sizes that leave a partial last tile: 29 columns in
        // tiles of 5 end with one of 4. The result must not depend on where the tile borders fall,
        // even for floats.
        for (auto [tw, th] : {std::pair{5, 3}, std::pair{1, 64}, std::pair{64, 1}, std::pair{7, 7}}) {
          ASSERT_EQ(resizeTiled(p, g.d, bc[0], bc[1], b, tw, th), whole)
              << "tiles " << tw << "x" << th << " c " << c << " b " << b;
        }
      }
}

TEST(ResizeCubic, Family8u) { family<uint8_t>(); }
TEST(ResizeCubic, Family16u) { family<uint16_t>(); }
TEST(ResizeCubic, Family16s) { family<int16_t>(); }
TEST(ResizeCubic, Family32f) { family<float>(); }

// B 0, C 0.75 is OpenCV's INTER_CUBIC (a = -0.75); its 8u path sums in
// fixed point (11-bit weights), 32f in float. Replicated border.
TEST(ResizeCubic, AgainstOpenCvInterCubic) {
  // One geometry enlarges, one reduces, and the last keeps its width while its height grows, so
  // its horizontal fractions are all 0.
  const Geo geos[] = {{{64, 48}, {150, 101}}, {{120, 90}, {47, 33}}, {{37, 29}, {37, 60}}};
  double worst8 = 0, worst32 = 0;
  for (const Geo& g : geos)
    for (int c : {1, 3, 4}) {
      // No margin is needed because the border is replicated on all sides and nothing outside the
      // image is read.
      Plane<uint8_t> p8(g.s.width, g.s.height, c, 0, 11 + c);
      const std::vector<uint8_t> got8 = resizeTiled(p8, g.d, 0, 0.75f, BorderReplicate, g.d.width, g.d.height);
      cv::Mat want8;
      // The output Mat starts empty and is allocated by cv::resize, so its rows are contiguous and
      // the flat index below matches the tiled result.
      cv::resize(p8.isolated(), want8, cv::Size(g.d.width, g.d.height), 0, 0, cv::INTER_CUBIC);
      for (size_t i = 0; i < got8.size(); ++i) worst8 = std::max(worst8, std::fabs(double(got8[i]) - want8.data[i]));
      Plane<float> p32(g.s.width, g.s.height, c, 0, 21 + c, -100, 100);
      const std::vector<float> got32 = resizeTiled(p32, g.d, 0, 0.75f, BorderReplicate, g.d.width, g.d.height);
      cv::Mat want32;
      cv::resize(p32.isolated(), want32, cv::Size(g.d.width, g.d.height), 0, 0, cv::INTER_CUBIC);
      const float* w = want32.ptr<float>();
      for (size_t i = 0; i < got32.size(); ++i)
        worst32 = std::max(worst32, std::fabs(double(got32[i]) - w[i]));
    }
  // Measured: 8u within 1 (OpenCV's fixed-point weights); 32f, data in
  // [-100, 100], within 1.1e-3 (OpenCV forms its float weights with its own
  // polynomial and order of sums), 1.1e-5 of the data's range.
  printf("cubic vs cv::resize INTER_CUBIC: 8u max %g, 32f max abs %g\n", worst8, worst32);
  EXPECT_LE(worst8, 1.0);
  EXPECT_LE(worst32, 2e-3);
  RecordProperty("max_diff_8u", std::to_string(worst8));
  RecordProperty("max_rel_diff_32f", std::to_string(worst32));
}

TEST(ResizeCubic, WorkedValues) {
  // A constant image stays constant under Catmull-Rom (weights sum to 1),
  // at every border.
  Plane<float> p(9, 7, 1, 0, 1, 0, 0);
  for (float& v : p.data) v = 12.5f;
  for (int b : {BorderReplicate, BorderMirror, BorderMirrorRepeat}) {
    // The comparison needs a tolerance because the weights are rounded to float one by one, and
    // their sum can miss 1 by a few last bits.
    const std::vector<float> g = resizeTiled(p, {20, 13}, 0, 0.5f, b, 20, 13);
    for (float v : g) EXPECT_NEAR(v, 12.5f, 1e-5f);
  }
  // Equal extents with B 0: every fraction is 0, weights {0, 1, 0, 0}: a copy.
  Plane<int16_t> q(11, 6, 3, 0, 4, -30000, 30000);
  const std::vector<int16_t> g = resizeTiled(q, {11, 6}, 0, 0.5f, BorderMirror, 11, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 11; ++x)
      for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(g[(size_t(y) * 11 + x) * 3 + ch], q.at(x, y, ch));
  // The cubic overshoot at a step edge saturates the 8u result.
  Plane<uint8_t> e(8, 4, 1, 0, 1, 0, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) e.data[size_t(y) * 8 + x] = 255;
  // Enlarging three times gives fractions 0, 1/3 and 2/3. Just right of the edge, at source 4 +
  // 1/3, the tap on the dark side has weight -0.148, so the sum is 255 * 1.148 = 292.8 and is held
  // at 255. The mirrored position on the left gives -37.8 and is held at 0.
  const std::vector<uint8_t> u = resizeTiled(e, {24, 4}, 0, 1.0f, BorderReplicate, 24, 4);
  int sat = 0;
  for (uint8_t v : u) sat += v == 255 || v == 0;
  EXPECT_GT(sat, 20);
}

TEST(ResizeCubic, InitChecksWriteNothing) {
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_8u({16, 16}, {20, 20}, InterpCubicParam, 0, &specSize, &initSize), StatusOk);
  ovktest::GuardedBytes mem(specSize), init(initSize);
  // The snapshots must precede the calls, because the closing checks compare against them.
  mem.snapshot();
  init.snapshot();
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  using I = StatusCode (*)(ImageSize, ImageSize, float, float, ResizeSpec*, uint8_t*);
  for (I f : {I(ovkiResizeCubicInit_8u), I(ovkiResizeCubicInit_16u), I(ovkiResizeCubicInit_16s),
              I(ovkiResizeCubicInit_32f)}) {
    EXPECT_EQ(f({16, 16}, {20, 20}, 0, 0.5f, nullptr, init.data()), StatusNullPointer);
    // The zero height would also stop the call, so this fixes the order: null pointers are
    // reported before an empty destination.
    EXPECT_EQ(f({16, 16}, {20, 0}, 0, 0.5f, spec, nullptr), StatusNullPointer);
    EXPECT_EQ(f({16, 16}, {20, 0}, 0, 0.5f, spec, init.data()), StatusNothingToDo);
    // An extent of 3 is less than the four taps of the kernel; each axis is tested by itself.
    EXPECT_EQ(f({3, 16}, {20, 20}, 0, 0.5f, spec, init.data()), StatusBadSize);
    EXPECT_EQ(f({16, 3}, {20, 20}, 0, 0.5f, spec, init.data()), StatusBadSize);
    EXPECT_EQ(f({16, 16}, {-2, 20}, 0, 0.5f, spec, init.data()), StatusBadSize);
  }
  EXPECT_TRUE(mem.unchanged());
  EXPECT_TRUE(init.unchanged());
}

TEST(ResizeCubic, ResizeChecksInOrderWriteNothing) {
  // For one float channel a source row takes 16 * 4 = 64 bytes and a destination row 20 * 4 = 80.
  // The step checks below are small departures from these two numbers.
  const ImageSize s{16, 12}, d{20, 10};
  Spec<float> sp(s, d, 0, 0.5f);
  std::vector<float> src(16 * 12, 1.0f);
  ovktest::Guarded<float> dst(200);
  dst.fill(5.0f);
  dst.snapshot();
  std::vector<uint8_t> buf(1 << 16);
  const float* ps = src.data();
  float* pd = dst.data();
  auto* sp8 = sp.spec;
  // The source is null as well, so the border check must come before the pointer check.
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(nullptr, 64, pd, 80, {0, 0}, d, 0x100, nullptr, sp8, buf.data()),
            StatusBadBorderType);
  // 0x10 has one in-memory side but no fold for the other three, unlike 0xF0, which needs none.
  // The others carry a low nibble that names no accepted kind.
  for (int b : {0x10, 0x02, 0x06, 0x00, 0x05, 0x17})
    EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 80, {0, 0}, d, b, nullptr, sp8, buf.data()), StatusBadBorderType);
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 80, {0, 0}, d, BorderReplicate, nullptr, sp8, nullptr),
            StatusNullPointer);
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, nullptr, 80, {0, 0}, d, 1, nullptr, sp8, buf.data()), StatusNullPointer);
  // A zero width wins over the negative height; only a negative extent without a zero one gives
  // StatusBadSize.
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 80, {0, 0}, {0, -5}, 1, nullptr, sp8, buf.data()),
            StatusNothingToDo);
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 80, {0, 0}, {-1, 3}, 1, nullptr, sp8, buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 62, pd, 80, {0, 0}, d, 1, nullptr, sp8, buf.data()), StatusBadStep);
  // 82 bytes would hold the row, but it is not a multiple of the 4-byte float.
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 82, {0, 0}, d, 1, nullptr, sp8, buf.data()), StatusBadStep);
  // The record was made for 32f, yet the odd step is what gets reported, so steps are checked
  // before the record's type.
  EXPECT_EQ(ovkiResizeCubic_16u_C1R(reinterpret_cast<const uint16_t*>(ps), 63, reinterpret_cast<uint16_t*>(pd), 80,
                                    {0, 0}, d, 1, nullptr, sp8, buf.data()),
            StatusBadStep);
  // Offset 20 is the first column past the destination, whose last is 19.
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 80, {20, 0}, d, 1, nullptr, sp8, buf.data()), StatusOutOfRange);
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 80, {0, -1}, d, 1, nullptr, sp8, buf.data()), StatusOutOfRange);
  // A record of another kind.
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_32f(s, d, InterpLinear, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> lin(specSize);
  ASSERT_EQ(ovkiResizeLinearInit_32f(s, d, reinterpret_cast<ResizeSpec*>(lin.data())), StatusOk);
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 80, {0, 0}, d, 1, nullptr,
                                    reinterpret_cast<ResizeSpec*>(lin.data()), buf.data()),
            StatusSpecMismatch);
  std::vector<uint8_t> junk(specSize, 0);
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, pd, 80, {0, 0}, d, 1, nullptr, reinterpret_cast<ResizeSpec*>(junk.data()),
                                    buf.data()),
            StatusSpecMismatch);
  // Covers every refused call above, so it has to stay ahead of the calls that write, which use
  // their own buffer.
  EXPECT_TRUE(dst.unchanged());
  // A tile larger than the destination is clipped and warned about; one
  // that starts inside and reaches past the edge is clipped silently.
  std::vector<float> big(21 * 11, 0.0f);
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps, 64, big.data(), 84, {0, 0}, {21, 11}, 1, nullptr, sp8, buf.data()),
            StatusRegionReduced);
  // Column 20 lies outside the 20-column destination. The source is all ones, so a write there
  // would have left about 1 instead of 0.
  EXPECT_EQ(big[20], 0.0f);
  // Destination column 19 maps to 19.5 * 0.8 - 0.5 = 15.1, so the source pointer is moved to
  // column 15 to match the tile's offset. Only one of the five requested columns exists.
  EXPECT_EQ(ovkiResizeCubic_32f_C1R(ps + 15, 64, big.data(), 84, {19, 0}, {5, 10}, 1, nullptr, sp8, buf.data()),
            StatusOk);
}

}  // namespace

namespace {

// The 64-bit-size forms: their record, the same pixels as the 32-bit forms,
// the replicated border only, and the checks of their Init.
TEST(ResizeCubic, WideFormsMatch) {
  const ImageSize s{23, 17}, d{41, 12};
  Plane<uint16_t> p(23, 17, 3, 2, 9, 0, 65535.99);
  const std::vector<uint16_t> want = resizeTiled(p, d, 0, 0.75f, 0x31, 41, 12);
  int64_t specSize = 0, initSize = 0, bytes = 0;
  ASSERT_EQ(ovkiResizeGetSize_L({23, 17}, {41, 12}, Type16u, InterpCubicParam, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> mem(specSize), init(initSize);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  ASSERT_EQ(ovkiResizeCubicInit_L({23, 17}, {41, 12}, Type16u, 0, 0.75f, spec, init.data()), StatusOk);
  // Filled with a non-zero value so that a pixel the tiles fail to write is unlikely to pass as a
  // result.
  std::vector<uint16_t> got(want.size(), 3);
  // Strips of 5, 5 and 2 rows, each with its own buffer size and source offset, put together into
  // one image.
  for (int y = 0; y < 12; y += 5) {
    const int64_t th = std::min(5, 12 - y);
    ASSERT_EQ(ovkiResizeGetBufferSize_L(spec, {41, th}, 3, &bytes), StatusOk);
    std::vector<uint8_t> buf(bytes);
    ImagePointL so{};
    ASSERT_EQ(ovkiResizeGetSrcOffset_L(spec, {0, y}, &so), StatusOk);
    // Pointer offsets count elements while steps count bytes: a destination row is 41 * 3 values,
    // or 41 * 6 bytes.
    ASSERT_EQ(ovkiResizeCubic_16u_C3R_L(p.roi() + so.y * p.stride + so.x * 3, p.step(), got.data() + y * 41 * 3,
                                        41 * 6, {0, y}, {41, th}, 0x31, nullptr, spec, buf.data()),
              StatusOk);
  }
  EXPECT_EQ(got, want);
  std::vector<uint8_t> buf(1 << 16);
  EXPECT_EQ(ovkiResizeCubic_16u_C3R_L(p.roi(), p.step(), got.data(), 41 * 6, {0, 0}, {41, 12}, BorderMirror, nullptr,
                                      spec, buf.data()),
            StatusBadBorderType);
  EXPECT_EQ(ovkiResizeCubic_16u_C3R_L(p.roi(), p.step() + 1, got.data(), 41 * 6, {0, 0}, {41, 12}, 1, nullptr, spec,
                                      buf.data()),
            StatusBadStep);
  Spec<uint16_t> narrow(s, d, 0, 0.75f);
  // The two record forms are not interchangeable: the wide call refuses a 32-bit record, and the
  // next check shows the reverse.
  EXPECT_EQ(ovkiResizeCubic_16u_C3R_L(p.roi(), p.step(), got.data(), 41 * 6, {0, 0}, {41, 12}, 1, nullptr,
                                      narrow.spec, buf.data()),
            StatusSpecMismatch);
  EXPECT_EQ(ovkiResizeCubic_16u_C3R(p.roi(), p.step(), got.data(), 41 * 6, {0, 0}, {41, 12}, 1, nullptr, spec,
                                    buf.data()),
            StatusSpecMismatch);
  EXPECT_EQ(ovkiResizeCubicInit_L({23, 17}, {41, 12}, Type64f, 0, 0.5f, spec, init.data()), StatusBadDataType);
  // 2^25 fits a 32-bit int, but the Init refuses it all the same, so the accepted extent is
  // smaller than the status name suggests.
  EXPECT_EQ(ovkiResizeCubicInit_L({23, 17}, {int64_t(1) << 25, 12}, Type8u, 0, 0.5f, spec, init.data()),
            StatusSizeBeyondIntRange);
  // Both the source width and the data type are unacceptable here, and the size is reported first.
  EXPECT_EQ(ovkiResizeCubicInit_L({3, 17}, {41, 12}, Type64f, 0, 0.5f, spec, init.data()), StatusBadSize);
}

}  // namespace

namespace {

// The fast 8u record: Q14 weights, integer rows and pixels, exact against a
// reference of that arithmetic over the replicated border; the accurate
// hint gives the accurate record; other types refuse the fast record.
TEST(ResizeCubic, Fast8uRecord) {
  for (int c : {1, 3, 4})
    for (const Geo& g : {Geo{{13, 11}, {29, 23}}, Geo{{40, 30}, {17, 12}}, Geo{{5, 9}, {5, 20}}})
      for (int b : {int(BorderReplicate), 0x51, 0xF0}) {
        Plane<uint8_t> p(g.s.width, g.s.height, c, 2, 77 + c);
        const ImageSizeL sl{g.s.width, g.s.height}, dl{g.d.width, g.d.height};
        int64_t specSize = 0, initSize = 0, bytes = 0;
        ASSERT_EQ(ovkiResizeGetSize_L(sl, dl, Type8u, InterpCubicParam, 0, &specSize, &initSize), StatusOk);
        std::vector<uint8_t> mem(specSize), init(initSize);
        auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
        ASSERT_EQ(ovkiResizeCubicInit_8u_L(sl, dl, HintFast, 0.0f, 0.5f, spec, init.data()), StatusOk);
        ASSERT_EQ(ovkiResizeGetBufferSize_L(spec, dl, c, &bytes), StatusOk);
        // Exactly the reported size, so the fast path must manage with what
        // ovkiResizeGetBufferSize_L promises.
        ovktest::GuardedBytes buf(static_cast<size_t>(bytes));
        using RL = StatusCode (*)(const uint8_t*, int64_t, uint8_t*, int64_t, ImagePointL, ImageSizeL, BorderType,
                                  const uint8_t*, const ResizeSpec*, uint8_t*);
        const RL fns[5] = {nullptr, ovkiResizeCubic_8u_C1R_L, nullptr, ovkiResizeCubic_8u_C3R_L,
                           ovkiResizeCubic_8u_C4R_L};
        std::vector<uint8_t> got(size_t(g.d.width) * g.d.height * c);
        ASSERT_EQ(fns[c](p.roi(), p.step(), got.data(), g.d.width * c, {0, 0}, dl, b, nullptr, spec, buf.data()),
                  StatusOk);
        // Reference.
        const Axis ax = axisOf(g.s.width, g.d.width, 0, 0.5f), ay = axisOf(g.s.height, g.d.height, 0, 0.5f);
        // Truncates toward zero after adding a tiny bias. At fraction 0.5 the outer weight -0.0625
        // scales to -1024, the bias makes it -1023.9999999 and truncation leaves -1023; the inner
        // 0.5625 gives exactly 9216. Rounding to nearest would give -1024 and break the match.
        auto q14 = [](float w) { return int32_t(int16_t(int32_t(double(w * 16384.0f) + 1e-7))); };
        const bool all = (b & 0xF0) == 0xF0, mT = all || (b & 0x10), mB = all || (b & 0x20), mL = all || (b & 0x40),
                   mR = all || (b & 0x80);
        for (int i = 0; i < g.d.height; ++i)
          for (int j = 0; j < g.d.width; ++j)
            for (int ch = 0; ch < c; ++ch) {
              // Half of 2^20, added up front so that the final shift by 20 rounds to nearest.
              int32_t v = 524288;
              for (int q = 0; q < 4; ++q) {
                const int row = foldRef(ay.idx[i] + q - 1, g.s.height, BorderReplicate, mT, mB);
                int32_t S = 0;
                for (int k = 0; k < 4; ++k)
                  S += q14(ax.w[4 * j + k]) *
                       int32_t(p.at(foldRef(ax.idx[j] + k - 1, g.s.width, BorderReplicate, mL, mR), row, ch));
                // A row sum carries 14 fraction bits; the shift leaves 6 and the clamp keeps it
                // within 16 bits. Constant 255 gives (255 * 16384 + 128) >> 8 = 16320, and the 14
                // bits of the vertical weights bring the total to the 20 removed below: 16384 *
                // 16320 >> 20 = 255.
                const int32_t h = std::min(std::max((S + 128) >> 8, -32768), 32767);
                v += q14(ay.w[4 * i + q]) * h;
              }
              const int want = v < 0 ? 0 : std::min(v >> 20, 255);
              ASSERT_EQ(int(got[(size_t(i) * g.d.width + j) * c + ch]), want) << c << " b " << b << " " << j << "," << i;
            }
        std::vector<uint16_t> g16(got.size());
        // The step is made even so that the 16-bit step check passes and the record's mismatch is
        // what gets reported.
        EXPECT_EQ(ovkiResizeCubic_16u_C1R_L(reinterpret_cast<const uint16_t*>(p.roi()), p.step() & ~1,
                                            g16.data(), g.d.width * 2, {0, 0}, dl, 1, nullptr, spec, buf.data()),
                  StatusSpecMismatch);
      }
  // The worked weights: fraction 0.5 gives -1023, 9216, 9216, -1023; a
  // ramp 2x up keeps its slope in the fast record.
  Plane<uint8_t> ramp(8, 4, 1, 0, 1, 0, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) ramp.data[size_t(y) * 8 + x] = uint8_t(20 * x);
  int64_t specSize = 0, initSize = 0, bytes = 0;
  ASSERT_EQ(ovkiResizeGetSize_L({8, 4}, {8, 4}, Type8u, InterpCubicParam, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> mem(specSize), init(initSize), buf(4096);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  // Equal extents with the accurate hint: every fraction is 0 and the weights are 0, 1, 0, 0, so
  // the output must equal the ramp byte for byte.
  ASSERT_EQ(ovkiResizeCubicInit_8u_L({8, 4}, {8, 4}, HintAccurate, 0.0f, 0.5f, spec, init.data()), StatusOk);
  std::vector<uint8_t> out(32);
  ASSERT_EQ(ovkiResizeCubic_8u_C1R_L(ramp.roi(), 8, out.data(), 8, {0, 0}, {8, 4}, 1, nullptr, spec, buf.data()),
            StatusOk);
  EXPECT_EQ(out, ramp.data);
  (void)bytes;
}

}  // namespace

namespace {

TEST(ResizeCubic, SetModeSwitchesInPlace) {
  const ImageSize s{21, 14}, d{33, 9};
  Plane<uint8_t> p(21, 14, 1, 0, 5);
  Spec<uint8_t> sp(s, d, 0, 0.5f);
  std::vector<uint8_t> buf(1 << 16), accurate(33 * 9), fast(33 * 9), again(33 * 9);
  // Reads sp.spec on every call, so the same lambda shows the effect of each mode switch made in
  // between.
  auto run = [&](std::vector<uint8_t>& out) {
    return ovkiResizeCubic_8u_C1R(p.roi(), p.step(), out.data(), 33, {0, 0}, d, BorderReplicate, nullptr, sp.spec,
                                  buf.data());
  };
  ASSERT_EQ(run(accurate), StatusOk);
  // Asking for the mode the record already has is accepted.
  EXPECT_EQ(ovkiResizeSetMode(HintAccurate, sp.spec), StatusOk);
  ASSERT_EQ(ovkiResizeSetMode(HintFast, sp.spec), StatusOk);
  ASSERT_EQ(run(fast), StatusOk);
  // The same bytes as a record built fast by the 64-bit-size Init.
  int64_t specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_L({21, 14}, {33, 9}, Type8u, InterpCubicParam, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> mem(specSize), init(initSize), viaL(33 * 9);
  auto* specL = reinterpret_cast<ResizeSpec*>(mem.data());
  ASSERT_EQ(ovkiResizeCubicInit_8u_L({21, 14}, {33, 9}, HintFast, 0, 0.5f, specL, init.data()), StatusOk);
  ASSERT_EQ(ovkiResizeCubic_8u_C1R_L(p.roi(), p.step(), viaL.data(), 33, {0, 0}, {33, 9}, 1, nullptr, specL,
                                     buf.data()),
            StatusOk);
  EXPECT_EQ(fast, viaL);
  // The 16u entries refuse the fast record; back to accurate restores it.
  std::vector<uint16_t> w16(33 * 9);
  std::vector<uint16_t> s16(21 * 14, 7);
  EXPECT_EQ(ovkiResizeCubic_16u_C1R(s16.data(), 42, w16.data(), 66, {0, 0}, d, 1, nullptr, sp.spec, buf.data()),
            StatusSpecMismatch);
  // Switching back must restore the record completely: the rerun is compared byte for byte with
  // the first result.
  ASSERT_EQ(ovkiResizeSetMode(HintAccurate, sp.spec), StatusOk);
  ASSERT_EQ(run(again), StatusOk);
  EXPECT_EQ(again, accurate);
  // Lanczos records switch too.
  int specSize32 = 0, initSize32 = 0;
  ASSERT_EQ(ovkiResizeGetSize_16u(s, d, InterpLanczos, 0, &specSize32, &initSize32), StatusOk);
  std::vector<uint8_t> lmem(specSize32), linit(initSize32);
  auto* ls = reinterpret_cast<ResizeSpec*>(lmem.data());
  ASSERT_EQ(ovkiResizeLanczosInit_16u(s, d, 3, ls, linit.data()), StatusOk);
  std::vector<uint16_t> l0(33 * 9), l1(33 * 9);
  ASSERT_EQ(ovkiResizeLanczos_16u_C1R(s16.data(), 42, l0.data(), 66, {0, 0}, d, 1, nullptr, ls, buf.data()), StatusOk);
  ASSERT_EQ(ovkiResizeSetMode(HintFast, ls), StatusOk);
  EXPECT_EQ(ovkiResizeLanczos_16u_C1R(s16.data(), 42, l1.data(), 66, {0, 0}, d, 1, nullptr, ls, buf.data()),
            StatusSpecMismatch);
  ASSERT_EQ(ovkiResizeSetMode(HintAccurate, ls), StatusOk);
  ASSERT_EQ(ovkiResizeLanczos_16u_C1R(s16.data(), 42, l1.data(), 66, {0, 0}, d, 1, nullptr, ls, buf.data()), StatusOk);
  EXPECT_EQ(l0, l1);
  // Linear records: 8u fast to accurate and back; 16u stays accurate.
  ASSERT_EQ(ovkiResizeGetSize_8u(s, d, InterpLinear, 0, &specSize32, &initSize32), StatusOk);
  std::vector<uint8_t> lin(specSize32), lin16(specSize32);
  auto* l8 = reinterpret_cast<ResizeSpec*>(lin.data());
  // Linear 8u records start out fast: the first run must equal the one made after switching to
  // accurate and back.
  ASSERT_EQ(ovkiResizeLinearInit_8u(s, d, l8), StatusOk);
  std::vector<uint8_t> a0(33 * 9), a1(33 * 9), a2(33 * 9);
  auto runLin = [&](std::vector<uint8_t>& out) {
    return ovkiResizeLinear_8u_C1R(p.roi(), p.step(), out.data(), 33, {0, 0}, d, BorderReplicate, nullptr, l8,
                                   buf.data());
  };
  ASSERT_EQ(runLin(a0), StatusOk);
  ASSERT_EQ(ovkiResizeSetMode(HintAccurate, l8), StatusOk);
  ASSERT_EQ(runLin(a1), StatusOk);
  ASSERT_EQ(ovkiResizeSetMode(HintFast, l8), StatusOk);
  ASSERT_EQ(runLin(a2), StatusOk);
  EXPECT_EQ(a0, a2);
  auto* l16 = reinterpret_cast<ResizeSpec*>(lin16.data());
  ASSERT_EQ(ovkiResizeLinearInit_16u(s, d, l16), StatusOk);
  EXPECT_EQ(ovkiResizeSetMode(HintFast, l16), StatusUnsupportedMode);
  // Nearest records have one form; bad hints and null pointers.
  std::vector<uint8_t> nmem(specSize32);
  auto* nn = reinterpret_cast<ResizeSpec*>(nmem.data());
  ASSERT_EQ(ovkiResizeNearestInit_8u(s, d, nn), StatusOk);
  EXPECT_EQ(ovkiResizeSetMode(HintAccurate, nn), StatusOk);
  EXPECT_EQ(ovkiResizeSetMode(HintFast, nn), StatusUnsupportedMode);
  EXPECT_EQ(ovkiResizeSetMode(3, nn), StatusUnsupportedMode);
  // The hint is invalid too, so the null record is reported first.
  EXPECT_EQ(ovkiResizeSetMode(3, nullptr), StatusNullPointer);
}

}  // namespace
