// Lanczos resize, two and three lobes, 8u, 16u, 16s and 32f in one, three and
// four channels: against a double-precision windowed-sinc reference at the
// record's sampling positions (integers within 1, 32f within 1e-5 of the
// data's range), the replicated border with and without in-memory sides,
// tiles against the whole image bit for bit, and the Init and resize
// checks, each writing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/taps_util.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

// Measures the Lanczos resize of four data types against references computed in double precision.
// Fns maps a type to its library functions, Spec builds a record from them, and resizeTiled() runs
// the resize in tiles of a chosen size. On the other side axisOf() derives taps and weights, with
// either the exact or the sampled window, and reference() sums them over the clamped source.
// family() joins both sides over all combinations of lobes, channels, sizes and borders, and the
// later tests cover status codes, record compatibility and the 8u modes.
template <class T>
struct Fns;
// The r table is indexed by channel count, with null for 0 and 2. The member names matter beyond
// this file's own calls, because Fns<T> is handed as a whole to ovktest::resizeTiles.
#define OVK_FNS(T, t)                                                                                         \
  template <>                                                                                                 \
  struct Fns<T> {                                                                                             \
    using R = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, BorderType, const T*,             \
                             const ResizeSpec*, uint8_t*);                                                    \
    static constexpr R r[5] = {nullptr, ovkiResizeLanczos_##t##_C1R, nullptr, ovkiResizeLanczos_##t##_C3R,     \
                               ovkiResizeLanczos_##t##_C4R};                                                  \
    static constexpr auto init = ovkiResizeLanczosInit_##t;                                                   \
    static constexpr auto size = ovkiResizeGetSize_##t;                                                       \
    static constexpr auto buf = ovkiResizeGetBufferSize_##t;                                                  \
    static constexpr auto off = ovkiResizeGetSrcOffset_##t;                                                   \
  };
OVK_FNS(uint8_t, 8u)
OVK_FNS(uint16_t, 16u)
OVK_FNS(int16_t, 16s)
OVK_FNS(float, 32f)
#undef OVK_FNS

double lanczosW(double x, int a) {
  constexpr double kPi = 3.14159265358979323846;
  if (x == 0) return 1;
  if (std::fabs(x) >= a) return 0;
  return a * std::sin(kPi * x) * std::sin(kPi * x / a) / (kPi * kPi * x * x);
}

// Euclid's method: gcdOf(8, 16) goes to (16, 8), then (8, 0), and returns 8.
int gcdOf(int a, int b) { return b == 0 ? a : gcdOf(b, a % b); }

// The window as the record samples it: 100 samples per unit (200 for two
// lobes), linear interpolation between them.
double tableW(double x, int a) {
  // Example for a = 3: x = 0.253 gives u = 25.3, so the result lies three tenths of the way from
  // the sample at 0.25 to the one at 0.26. The test for |x| >= a comes first, so k + 1 reaches at
  // most the window's end, where the sample is 0.
  const int step = a == 2 ? 200 : 100;
  if (std::fabs(x) >= a) return 0;
  const double u = std::fabs(x) * step;
  const int k = int(u);
  const double lo = lanczosW(double(k) / step, a), hi = lanczosW(double(k + 1) / step, a);
  return lo + (hi - lo) * (u - k);
}

// Per position: the first tap and 2a normalised weights, in double.
struct Axis {
  std::vector<int> first;
  std::vector<double> w;
};
Axis axisOf(int src, int dst, int a, bool table) {
  const int g = gcdOf(src, dst);
  const double r = double(src / g) / double(dst / g);
  Axis ax;
  for (int i = 0; i < dst; ++i) {
    // Pixel centres are aligned. For 8 to 16 with two lobes, i = 0 gives x = 0.5 * 0.5 - 0.5 =
    // -0.25 and f = -1, so the first tap is -2 and the four distances are -1.75, -0.75, 0.25 and
    // 1.25. A negative first tap is normal; reference() clamps it.
    const double x = (i + 0.5) * r - 0.5, f = std::floor(x);
    ax.first.push_back(int(f) - (a - 1));
    double s = 0, w[6];
    for (int k = 0; k < 2 * a; ++k) {
      const double t = double(int(f) - (a - 1) + k) - x;
      s += w[k] = table ? tableW(t, a) : lanczosW(t, a);
    }
    // The raw window values do not sum to exactly 1, so they are divided by their sum; a constant
    // image would change otherwise.
    for (int k = 0; k < 2 * a; ++k) ax.w.push_back(w[k] / s);
  }
  return ax;
}

template <class T>
std::vector<double> reference(const Plane<T>& p, ImageSize d, int a, int border, bool table) {
  const int c = p.c, K = 2 * a;
  const Axis ax = axisOf(p.w, d.width, a, table), ay = axisOf(p.h, d.height, a, table);
  const bool all = (border & 0xF0) == 0xF0;
  const bool mT = all || (border & BorderInMemTop), mB = all || (border & BorderInMemBottom);
  const bool mL = all || (border & BorderInMemLeft), mR = all || (border & BorderInMemRight);
  // Moves a coordinate to the nearest edge unless that side is in memory. With n = 6, -2 becomes 0
  // and 7 becomes 5; with the side in memory both stay, and the pixel outside the region is read.
  auto clampTo = [](int t, int n, bool lo, bool hi) { return t < 0 && !lo ? 0 : (t >= n && !hi ? n - 1 : t); };
  std::vector<double> out(size_t(d.width) * d.height * c);
  for (int i = 0; i < d.height; ++i)
    for (int j = 0; j < d.width; ++j)
      for (int ch = 0; ch < c; ++ch) {
        double s = 0;
        for (int q = 0; q < K; ++q)
          for (int k = 0; k < K; ++k)
            s += ay.w[K * i + q] * ax.w[K * j + k] *
                 double(p.at(clampTo(ax.first[j] + k, p.w, mL, mR), clampTo(ay.first[i] + q, p.h, mT, mB), ch));
        out[(size_t(i) * d.width + j) * c + ch] = s;
      }
  return out;
}

template <class T>
struct Spec : ovktest::TapSpec {
  Spec(ImageSize s, ImageSize d, int lobes)
      : TapSpec(Fns<T>::size, s, d, InterpLanczos,
                [&](ResizeSpec* sp, uint8_t* ib) { return Fns<T>::init(s, d, lobes, sp, ib); }) {}
};

template <class T>
std::vector<T> resizeTiled(Plane<T>& p, ImageSize d, int lobes, int border, int tw, int th) {
  Spec<T> sp({p.w, p.h}, d, lobes);
  return ovktest::resizeTiles<Fns<T>>(p, d, sp.spec, border, tw, th);
}

template <class T>
double hiOf() {
  return std::is_same_v<T, float> ? 100.0 : double(std::numeric_limits<T>::max()) + 0.99;
}
template <class T>
double loOf() {
  return std::is_same_v<T, float> ? -100.0 : double(std::numeric_limits<T>::min());
}

struct Geo {
  ImageSize s, d;
};
// The set has equal size, exact doubling, enlarging, shrinking, and two cases that enlarge one
// axis while shrinking the other. 6 is the smallest source side that three lobes accept.
const Geo kGeos[] = {{{6, 6}, {6, 6}},    {{8, 8}, {16, 16}},  {{13, 11}, {29, 23}},
                     {{40, 30}, {17, 12}}, {{31, 17}, {8, 40}}, {{7, 50}, {21, 6}}};
// The high four bits mark sides that may be read from memory: 0x11 the top, 0x61 the bottom and
// left, 0xA1 the bottom and right. 0xF1 and 0xF0 both mark all four.
const int kBorders[] = {BorderReplicate, 0x11, 0x61, 0xA1, 0xF1, 0xF0};

// Against the record's sampled window: integers within 1, 32f within 1e-5
// of the data's range. Against the exact window the sampling adds up to
// up to 8e-5 of the range (measured below; bound 1e-4, for 8u 1).
template <class T>
void family() {
  int seed = 0;
  double worstTable = 0, worstSinc = 0;
  // About 256 for 8u, 65536 for the 16-bit types and 200 for 32f, so the 32f bound of 1e-5 of the
  // range is 0.002.
  const double range = hiOf<T>() - loOf<T>();
  for (int lobes : {2, 3})
    for (int c : {1, 3, 4})
      for (const Geo& g : kGeos)
        for (int b : kBorders) {
          Plane<T> p(g.s.width, g.s.height, c, 3, ++seed, loOf<T>(), hiOf<T>());
          const std::vector<T> whole = resizeTiled(p, g.d, lobes, b, g.d.width, g.d.height);
          const std::vector<double> table = reference(p, g.d, lobes, b, true);
          const std::vector<double> sinc = reference(p, g.d, lobes, b, false);
          for (size_t i = 0; i < whole.size(); ++i) {
            // The references can overshoot the type's range at edges, where an integer result
            // saturates, so they are cut to the same limits. Float results are compared as they
            // are.
            auto sat = [](double v) {
              return std::is_same_v<T, float> ? v : std::min(std::max(v, loOf<T>()), double(std::numeric_limits<T>::max()));
            };
            const double dt = std::fabs(double(whole[i]) - sat(table[i])), ds = std::fabs(double(whole[i]) - sat(sinc[i]));
            worstTable = std::max(worstTable, dt);
            worstSinc = std::max(worstSinc, ds);
            ASSERT_LE(dt, (std::is_same_v<T, float> ? 1e-5 * range : 1.0))
                << lobes << " c " << c << " " << g.s.width << "x" << g.s.height << " b " << b << " at " << i;
            // The bound is 1 for 8u, where 1e-4 of the range is far below one level, about 6.6 for
            // the 16-bit types and 0.02 for 32f.
            ASSERT_LE(ds, std::max(1e-4 * range, std::is_same_v<T, float> ? 0.0 : 1.0)) << i;
          }
          // 64 is larger than each destination side in kGeos, so the last two pairs cut only
          // across one axis.
          for (auto [tw, th] : {std::pair{5, 3}, std::pair{1, 64}, std::pair{64, 2}})
            ASSERT_EQ(resizeTiled(p, g.d, lobes, b, tw, th), whole) << "tiles " << tw << "x" << th;
        }
  printf("lanczos %zu-byte: max diff vs sampled window %g, vs exact window %g (range %g)\n", sizeof(T), worstTable,
         worstSinc, range);
}

TEST(ResizeLanczos, Family8u) { family<uint8_t>(); }
TEST(ResizeLanczos, Family16u) { family<uint16_t>(); }
TEST(ResizeLanczos, Family16s) { family<int16_t>(); }
TEST(ResizeLanczos, Family32f) { family<float>(); }

TEST(ResizeLanczos, ConstantStaysConstant) {
  // The random fill is replaced at once. 40000 needs the full unsigned range, as it would be
  // negative in a signed 16-bit type.
  Plane<uint16_t> p(12, 9, 3, 0, 1, 0, 0);
  for (uint16_t& v : p.data) v = 40000;
  for (int lobes : {2, 3}) {
    // One axis grows from 12 to 30 and the other shrinks from 9 to 5. To round back to exactly
    // 40000, the relative error must stay below 0.5 / 40000, about 1.25e-5.
    const std::vector<uint16_t> g = resizeTiled(p, {30, 5}, lobes, BorderReplicate, 30, 5);
    for (uint16_t v : g) EXPECT_EQ(v, 40000);
  }
}

TEST(ResizeLanczos, InitChecksWriteNothing) {
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_32f({16, 16}, {20, 20}, InterpLanczos, 0, &specSize, &initSize), StatusOk);
  ovktest::GuardedBytes mem(specSize), init(initSize);
  mem.snapshot();
  init.snapshot();
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  using I = StatusCode (*)(ImageSize, ImageSize, int, ResizeSpec*, uint8_t*);
  // All four Inits share one signature here, and one block sized by the 32f query serves them
  // because no call may get as far as writing.
  for (I f : {I(ovkiResizeLanczosInit_8u), I(ovkiResizeLanczosInit_16u), I(ovkiResizeLanczosInit_16s),
              I(ovkiResizeLanczosInit_32f)}) {
    EXPECT_EQ(f({16, 16}, {20, 20}, 3, nullptr, init.data()), StatusNullPointer);
    // Pairs of errors fix the order: a null pointer wins over an empty destination, and further
    // down four lobes win over a source of width 5.
    EXPECT_EQ(f({16, 16}, {0, 20}, 3, spec, nullptr), StatusNullPointer);
    EXPECT_EQ(f({16, 16}, {0, 20}, 3, spec, init.data()), StatusNothingToDo);
    EXPECT_EQ(f({16, -1}, {20, 20}, 3, spec, init.data()), StatusBadSize);
    EXPECT_EQ(f({16, 16}, {20, 20}, 4, spec, init.data()), StatusUnsupportedMode);
    EXPECT_EQ(f({5, 16}, {20, 20}, 4, spec, init.data()), StatusUnsupportedMode);
    // The source must have at least as many pixels per side as there are taps: 6 for three lobes
    // and 4 for two, so 5 and 3 are each one short.
    EXPECT_EQ(f({16, 5}, {20, 20}, 3, spec, init.data()), StatusBadSize);
    EXPECT_EQ(f({3, 16}, {20, 20}, 2, spec, init.data()), StatusBadSize);
  }
  EXPECT_TRUE(mem.unchanged());
  EXPECT_TRUE(init.unchanged());
}

TEST(ResizeLanczos, ResizeChecksInOrderWriteNothing) {
  const ImageSize s{16, 12}, d{20, 10};
  Spec<float> sp(s, d, 3);
  std::vector<float> src(16 * 12, 1.0f);
  // 20 x 10 floats, exactly the destination, and filled with a value that the source of ones would
  // not produce.
  ovktest::Guarded<float> dst(200);
  dst.fill(5.0f);
  dst.snapshot();
  std::vector<uint8_t> buf(1 << 16);
  const float* ps = src.data();
  float* pd = dst.data();
  // The source is null as well, so this also shows that the border type is checked before the
  // pointers.
  EXPECT_EQ(ovkiResizeLanczos_32f_C1R(nullptr, 64, pd, 80, {0, 0}, d, 0x100, nullptr, sp.spec, buf.data()),
            StatusBadBorderType);
  // An in-memory bit on its own, 0x10, is refused, although 0xF0 with all four is accepted
  // elsewhere in these tests.
  for (int b : {0x03, 0x06, 0x04, 0x10, 0x00, 0x13, 0xF3})
    EXPECT_EQ(ovkiResizeLanczos_32f_C1R(nullptr, 64, pd, 80, {0, 0}, d, b, nullptr, sp.spec, buf.data()),
              StatusBadBorderType);
  EXPECT_EQ(ovkiResizeLanczos_32f_C1R(ps, 64, pd, 80, {0, 0}, d, 1, nullptr, nullptr, buf.data()), StatusNullPointer);
  // A width of 0 wins over the negative height; without a zero, the next call reports the negative
  // width as a bad size.
  EXPECT_EQ(ovkiResizeLanczos_32f_C1R(ps, 64, pd, 80, {0, 0}, {0, -3}, 1, nullptr, sp.spec, buf.data()),
            StatusNothingToDo);
  EXPECT_EQ(ovkiResizeLanczos_32f_C1R(ps, 64, pd, 80, {0, 0}, {-1, 3}, 1, nullptr, sp.spec, buf.data()),
            StatusBadSize);
  // A step must be a multiple of the element size: 66 is not divisible by 4, nor 33 by 2.
  EXPECT_EQ(ovkiResizeLanczos_32f_C1R(ps, 66, pd, 80, {0, 0}, d, 1, nullptr, sp.spec, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiResizeLanczos_16s_C1R(reinterpret_cast<const int16_t*>(ps), 33, reinterpret_cast<int16_t*>(pd), 80,
                                      {0, 0}, d, 1, nullptr, sp.spec, buf.data()),
            StatusBadStep);
  // Column 20 is the first one beyond a destination 20 wide.
  EXPECT_EQ(ovkiResizeLanczos_32f_C1R(ps, 64, pd, 80, {20, 0}, d, 1, nullptr, sp.spec, buf.data()), StatusOutOfRange);
  // A cubic record is refused.
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_32f(s, d, InterpCubicParam, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> cub(specSize), cinit(initSize);
  ASSERT_EQ(ovkiResizeCubicInit_32f(s, d, 0, 0.5f, reinterpret_cast<ResizeSpec*>(cub.data()), cinit.data()),
            StatusOk);
  EXPECT_EQ(ovkiResizeLanczos_32f_C1R(ps, 64, pd, 80, {0, 0}, d, 1, nullptr, reinterpret_cast<ResizeSpec*>(cub.data()),
                                      buf.data()),
            StatusSpecMismatch);
  EXPECT_TRUE(dst.unchanged());
  // The region is one column and one row larger than the record's destination. Element 20 is the
  // extra column of row 0 and must keep its 0, where a write from a source of ones would show.
  std::vector<float> big(21 * 11, 0.0f);
  EXPECT_EQ(ovkiResizeLanczos_32f_C1R(ps, 64, big.data(), 84, {0, 0}, {21, 11}, 1, nullptr, sp.spec, buf.data()),
            StatusRegionReduced);
  EXPECT_EQ(big[20], 0.0f);
}

}  // namespace

namespace {

TEST(ResizeLanczos, WideFormsMatch) {
  Plane<float> p(19, 26, 4, 3, 5, -100, 100);
  const ImageSize d{11, 40};
  // The expected image comes from the 32-bit-size functions, so equality ties the two families
  // together bit for bit.
  const std::vector<float> want = resizeTiled(p, d, 3, BorderReplicate, 11, 40);
  int64_t specSize = 0, initSize = 0, bytes = 0;
  ASSERT_EQ(ovkiResizeGetSize_L({19, 26}, {11, 40}, Type32f, InterpLanczos, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> mem(specSize), init(initSize);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  ASSERT_EQ(ovkiResizeLanczosInit_L({19, 26}, {11, 40}, Type32f, 3, spec, init.data()), StatusOk);
  ASSERT_EQ(ovkiResizeGetBufferSize_L(spec, {11, 40}, 4, &bytes), StatusOk);
  std::vector<uint8_t> buf(bytes);
  std::vector<float> got(want.size());
  // The step is 11 pixels of four floats, 11 * 16 = 176 bytes.
  ASSERT_EQ(ovkiResizeLanczos_32f_C4R_L(p.roi(), p.step(), got.data(), 11 * 16, {0, 0}, {11, 40}, BorderReplicate,
                                        nullptr, spec, buf.data()),
            StatusOk);
  EXPECT_EQ(got, want);
  // The 32-bit-size form refuses a record made by the 64-bit-size Init even though the sizes are
  // small.
  EXPECT_EQ(ovkiResizeLanczos_32f_C4R(p.roi(), p.step(), got.data(), 11 * 16, {0, 0}, {11, 40}, BorderReplicate,
                                      nullptr, spec, buf.data()),
            StatusSpecMismatch);
  // These calls fix the order of the checks: the lobe count first, then the data type, then the
  // source size.
  EXPECT_EQ(ovkiResizeLanczosInit_L({5, 26}, {11, 40}, Type64f, 3, spec, init.data()), StatusBadDataType);
  EXPECT_EQ(ovkiResizeLanczosInit_L({5, 26}, {11, 40}, Type32f, 3, spec, init.data()), StatusBadSize);
  EXPECT_EQ(ovkiResizeLanczosInit_L({19, 26}, {11, 40}, Type64f, 4, spec, init.data()), StatusUnsupportedMode);
  // A height of 2^25 still fits an int, yet Init must refuse it with its own status rather than as
  // a bad size.
  EXPECT_EQ(ovkiResizeLanczosInit_L({19, int64_t(1) << 25}, {11, 40}, Type16s, 3, spec, init.data()),
            StatusSizeBeyondIntRange);
  // The 8u Init: the accurate hint gives the accurate record (the 16u
  // entries read it), the fast one a record they refuse.
  ASSERT_EQ(ovkiResizeLanczosInit_8u_L({19, 26}, {11, 40}, 3, HintAccurate, spec, init.data()), StatusOk);
  EXPECT_EQ(ovkiResizeLanczos_32f_C4R_L(p.roi(), p.step(), got.data(), 11 * 16, {0, 0}, {11, 40}, BorderReplicate,
                                        nullptr, spec, buf.data()),
            StatusOk);
  EXPECT_EQ(got, want);
  // Init runs again over the same block, which replaces the accurate record.
  ASSERT_EQ(ovkiResizeLanczosInit_8u_L({19, 26}, {11, 40}, 3, HintFast, spec, init.data()), StatusOk);
  EXPECT_EQ(ovkiResizeLanczos_32f_C4R_L(p.roi(), p.step(), got.data(), 11 * 16, {0, 0}, {11, 40}, BorderReplicate,
                                        nullptr, spec, buf.data()),
            StatusSpecMismatch);
  EXPECT_EQ(ovkiResizeLanczosInit_8u_L({19, 26}, {11, 40}, 4, HintFast, spec, init.data()), StatusUnsupportedMode);
  EXPECT_EQ(ovkiResizeLanczosInit_8u_L({5, 26}, {11, 40}, 3, HintFast, spec, init.data()), StatusBadSize);
}

}  // namespace

namespace {

// 8u: steps of any value; the mode switch runs the fast arithmetic in the
// 32-bit forms, the same bytes as a fast record of the 64-bit-size Init;
// the 64-bit-size forms refuse a record of the 32-bit Init.
TEST(ResizeLanczos, Modes8uAndChecks) {
  Plane<uint8_t> p(21, 14, 3, 3, 9);
  const ImageSize d{33, 9};
  for (int lobes : {2, 3}) {
    Spec<uint8_t> sp({21, 14}, d, lobes);
    std::vector<uint8_t> buf(1 << 16), accurate(33 * 9 * 3), fast(33 * 9 * 3), viaL(33 * 9 * 3);
    // Reads the mode from the shared record, so the same call gives accurate or fast output
    // depending on the last ovkiResizeSetMode.
    auto run = [&](std::vector<uint8_t>& out) {
      return ovkiResizeLanczos_8u_C3R(p.roi(), p.step(), out.data(), 33 * 3, {0, 0}, d, BorderReplicate, nullptr,
                                      sp.spec, buf.data());
    };
    ASSERT_EQ(run(accurate), StatusOk);
    ASSERT_EQ(ovkiResizeSetMode(HintFast, sp.spec), StatusOk);
    ASSERT_EQ(run(fast), StatusOk);
    int64_t specSize = 0, initSize = 0;
    ASSERT_EQ(ovkiResizeGetSize_L({21, 14}, {33, 9}, Type8u, InterpLanczos, 0, &specSize, &initSize), StatusOk);
    std::vector<uint8_t> mem(specSize), init(initSize);
    auto* specL = reinterpret_cast<ResizeSpec*>(mem.data());
    ASSERT_EQ(ovkiResizeLanczosInit_8u_L({21, 14}, {33, 9}, lobes, HintFast, specL, init.data()), StatusOk);
    ASSERT_EQ(ovkiResizeLanczos_8u_C3R_L(p.roi(), p.step(), viaL.data(), 33 * 3, {0, 0}, {33, 9}, BorderReplicate,
                                         nullptr, specL, buf.data()),
              StatusOk);
    EXPECT_EQ(fast, viaL);
    // The fast arithmetic rounds between the passes and uses integer weights, so it may differ
    // from the accurate one, by at most 2 levels.
    int worst = 0;
    for (size_t i = 0; i < fast.size(); ++i) worst = std::max(worst, std::abs(int(fast[i]) - int(accurate[i])));
    EXPECT_LE(worst, 2);
    // Switching back must restore the first result exactly, without another Init.
    ASSERT_EQ(ovkiResizeSetMode(HintAccurate, sp.spec), StatusOk);
    ASSERT_EQ(run(fast), StatusOk);
    EXPECT_EQ(fast, accurate);
    // An odd step is no error for 8u.
    EXPECT_EQ(ovkiResizeLanczos_8u_C1R(p.roi(), 63, fast.data(), 33, {0, 0}, {33, 1}, 1, nullptr, sp.spec, buf.data()),
              StatusOk);
    EXPECT_EQ(ovkiResizeLanczos_8u_C1R_L(p.roi(), 63, fast.data(), 33, {0, 0}, {33, 1}, 1, nullptr, sp.spec,
                                         buf.data()),
              StatusSpecMismatch);
    EXPECT_EQ(ovkiResizeLanczos_8u_C4R(p.roi(), 63, fast.data(), 33, {0, 0}, {33, 1}, 3, nullptr, sp.spec, buf.data()),
              StatusBadBorderType);
  }
}

}  // namespace
