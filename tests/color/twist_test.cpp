// Color twist: every form and type against a plain model of the rounded
// products and sums, clamping and rounding cases, NaN, the caller's
// rounding mode kept, in place, the four-channel form, cv::transform, and
// the argument order.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <opencv2/core.hpp>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "common/fpenv.h"
#include "ovkcc.h"

namespace {

using M = float[3][4];

// Gives the expected output element for one sum. Float passes through unclamped. For integer types
// the clamp comes before the rounding, and its comparisons are written so that NaN fails `v < hi`
// and becomes the maximum; `v > hi ? hi : v` would let NaN through to the integer cast. Ties go to
// even, so 2.5 gives 2 and 3.5 gives 4, while 300 for an eight-bit type gives 255.
template <class T>
T modelStore(float v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    const float hi = float(std::numeric_limits<T>::max()), lo = float(std::numeric_limits<T>::min());
    v = v < hi ? v : hi;
    v = v > lo ? v : lo;
    return T(std::nearbyint(v));  // the test runs under round to nearest
  }
}
// The grouping is part of the expected result: offset plus first product, second plus third
// product, then the two halves. Float addition is not associative, so another order could change
// the last bit and break the exact comparisons that use this model.
float model3(const M& k, int c, float a, float b, float d) { return (k[c][3] + k[c][0] * a) + (k[c][1] * b + k[c][2] * d); }

// Holds the six entry points of one element type so that the checks can be written once as
// templates. The tables below fill it by position, and c3 and ac4 share a signature, as do c3i and
// ac4i, so swapping such a pair there would still compile.
template <class T>
struct Fns {
  StatusCode (*c3)(const T*, int, T*, int, ImageSize, const float[3][4]);
  StatusCode (*c3i)(T*, int, ImageSize, const float[3][4]);
  StatusCode (*ac4)(const T*, int, T*, int, ImageSize, const float[3][4]);
  StatusCode (*ac4i)(T*, int, ImageSize, const float[3][4]);
  StatusCode (*p3)(const T* const[3], int, T* const[3], int, ImageSize, const float[3][4]);
  StatusCode (*ip3)(T* const[3], int, ImageSize, const float[3][4]);
};
const Fns<float> k32f{ovkiColorTwist_32f_C3R, ovkiColorTwist_32f_C3IR, ovkiColorTwist_32f_AC4R,
                      ovkiColorTwist_32f_AC4IR, ovkiColorTwist_32f_P3R, ovkiColorTwist_32f_IP3R};
const Fns<uint8_t> k8u{ovkiColorTwist32f_8u_C3R, ovkiColorTwist32f_8u_C3IR, ovkiColorTwist32f_8u_AC4R,
                       ovkiColorTwist32f_8u_AC4IR, ovkiColorTwist32f_8u_P3R, ovkiColorTwist32f_8u_IP3R};
const Fns<uint16_t> k16u{ovkiColorTwist32f_16u_C3R, ovkiColorTwist32f_16u_C3IR, ovkiColorTwist32f_16u_AC4R,
                         ovkiColorTwist32f_16u_AC4IR, ovkiColorTwist32f_16u_P3R, ovkiColorTwist32f_16u_IP3R};
const Fns<int16_t> k16s{ovkiColorTwist32f_16s_C3R, ovkiColorTwist32f_16s_C3IR, ovkiColorTwist32f_16s_AC4R,
                        ovkiColorTwist32f_16s_AC4IR, ovkiColorTwist32f_16s_P3R, ovkiColorTwist32f_16s_IP3R};

// Repeatable test data from an index. Floats lie in -0.5 to 1.5. For integers the product wraps
// modulo 2^32 and is reduced to the number of values the type has, then shifted to start at its
// minimum; index 1 gives 177 for uint8_t.
template <class T>
T sample(int i) {
  if constexpr (std::is_same_v<T, float>)
    return float((i * 7919) % 2001) / 1000.0f - 0.5f;
  else
    return T(std::numeric_limits<T>::min() + (i * 2654435761u) % (1u + std::numeric_limits<T>::max() - std::numeric_limits<T>::min()));
}

// The AC4 forms leave the destination's fourth element alone: two rows (the
// first at an odd address, odd step) whose last fourth element is the first
// element of a guard page (no access for a separate destination, read-only
// in place), and every other fourth element a pattern unlike the source's
// that must come back unchanged, for every width up to 70.
template <class T>
void alphaUntouched(const Fns<T>& f, const M& k) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  auto* map = static_cast<std::uint8_t*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(map, MAP_FAILED);
  const T guard = sample<T>(12345);
  for (const bool inPlace : {false, true}) {
    // The protection is set again on each pass because the two passes need different access to the
    // second page.
    ASSERT_EQ(mprotect(map + page, page, inPlace ? PROT_READ : PROT_NONE), 0);
    for (int w = 1; w <= 70; ++w) {
      // The step is one byte longer than the row, so for the multi-byte types at least one of the
      // two rows is misaligned.
      const int row = 4 * w * int(sizeof(T)), step = row + 1;
      // Two rows span step + row bytes; leaving out one element puts the last fourth element
      // exactly on the page boundary. For float and width 1 the row is 16 and the step 17, so d is
      // 29 bytes before the boundary and the second row's elements start at -12, -8, -4 and 0.
      std::uint8_t* d = map + page - (step + row - int(sizeof(T)));
      std::vector<std::uint8_t> src(std::size_t(step + row) + 1);
      std::uint8_t* s = inPlace ? d : src.data() + 1;
      std::vector<T> in(std::size_t(8 * w));
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x)
          for (int c = 0; c < 4; ++c) {
            const T v = sample<T>(4 * (w * y + x) + c);
            // The inputs are kept apart from the image because the in-place call overwrites its
            // source, and the model needs the original values afterwards.
            in[std::size_t(4 * (w * y + x) + c)] = v;
            const bool last = y == 1 && x == w - 1 && c == 3;
            // The last fourth element lies on the protected page, where a store from the test
            // itself would fault. Elements are moved with memcpy since their addresses may be
            // misaligned for T.
            if (!last) std::memcpy(s + y * step + int(sizeof(T)) * (4 * x + c), &v, sizeof(T));
            if (!inPlace && c == 3 && !last) std::memcpy(d + y * step + int(sizeof(T)) * (4 * x + c), &guard, sizeof(T));
          }
      const StatusCode st = inPlace ? f.ac4i(reinterpret_cast<T*>(d), step, {w, 2}, k)
                                    : f.ac4(reinterpret_cast<const T*>(s), step, reinterpret_cast<T*>(d), step, {w, 2}, k);
      ASSERT_EQ(st, StatusOk) << w;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x)
          for (int c = 0; c < 4; ++c) {
            // With a separate destination this element cannot even be read, so it is left out of
            // the comparison.
            if (y == 1 && x == w - 1 && c == 3) continue;
            T got;
            std::memcpy(&got, d + y * step + int(sizeof(T)) * (4 * x + c), sizeof(T));
            const T* p = &in[std::size_t(4 * (w * y + x))];
            // The fourth element must come back as the source value in place, and as the pattern
            // written beforehand when the destination is separate.
            const T want = c == 3 ? (inPlace ? p[3] : guard) : modelStore<T>(model3(k, c, float(p[0]), float(p[1]), float(p[2])));
            // Comparing bytes is stricter than ==, since it also tells -0.0f from 0.0f.
            ASSERT_EQ(std::memcmp(&got, &want, sizeof(T)), 0) << "width " << w << " row " << y << " pixel " << x << " channel " << c << (inPlace ? " in place" : "");
          }
    }
  }
  munmap(map, 2 * page);
}
TEST(Twist, AC4LeavesTheFourthElementAlone) {
  const M k = {{0.299f, 0.587f, 0.114f, 3.25f}, {-0.5f, 1.75f, 0.125f, -20.5f}, {1.5f, -0.25f, 0.7f, 0.5f}};
  alphaUntouched(k32f, k);
  alphaUntouched(k8u, k);
  alphaUntouched(k16u, k);
  alphaUntouched(k16s, k);
}

// All six forms on rows of widths around the vector group, under a caller's
// toward-zero mode (the integer forms round to nearest regardless and give
// the mode back).
template <class T>
void allForms(const Fns<T>& f, const M& k) {
  ovktest::FpEnvGuard guard;
  for (int w : {1, 7, 8, 9, 17, 33}) {
    const int h = 3;
    // Forms 0 to 5 follow the member order of Fns, and the odd numbers work in place.
    for (int form = 0; form < 6; ++form) {
      const int ch = form == 2 || form == 3 ? 4 : 3;
      const bool planar = form >= 4;
      const int n = w * h * (planar ? 3 : ch);
      // The 42 is what a separate four-channel destination must still hold in its fourth elements
      // after the call.
      std::vector<T> src(n), dst(n, T(42));
      for (int i = 0; i < n; ++i) src[i] = sample<T>(i + w);
      const int step = int(sizeof(T)) * (planar ? w : ch * w);
      // The float forms are compared exactly with a model evaluated under round to nearest, so
      // they run in that mode too. The integer forms get a mode that would give other results if
      // they used it.
      std::fesetround(std::is_same_v<T, float> ? FE_TONEAREST : FE_TOWARDZERO);
      const uint32_t before = ovktest::getMxcsr();
      StatusCode st;
      const int pn = w * h;
      // In-place forms start from a copy, which leaves src as the untouched input for the model.
      if (form == 1 || form == 3 || form == 5) dst = src;
      switch (form) {
        case 0: st = f.c3(src.data(), step, dst.data(), step, {w, h}, k); break;
        case 1: st = f.c3i(dst.data(), step, {w, h}, k); break;
        case 2: st = f.ac4(src.data(), step, dst.data(), step, {w, h}, k); break;
        case 3: st = f.ac4i(dst.data(), step, {w, h}, k); break;
        case 4: {
          const T* s[3] = {src.data(), src.data() + pn, src.data() + 2 * pn};
          T* d[3] = {dst.data(), dst.data() + pn, dst.data() + 2 * pn};
          st = f.p3(s, step, d, step, {w, h}, k);
          break;
        }
        default: {
          T* d[3] = {dst.data(), dst.data() + pn, dst.data() + 2 * pn};
          st = f.ip3(d, step, {w, h}, k);
        }
      }
      ASSERT_EQ(st, StatusOk);
      // 0x6000 selects the two rounding-control bits of MXCSR, so status flags raised by the
      // arithmetic do not count as a difference.
      EXPECT_EQ(ovktest::getMxcsr() & 0x6000, before & 0x6000);
      // Must come before the model runs, because both its float arithmetic and nearbyint follow
      // the current mode.
      std::fesetround(FE_TONEAREST);
      for (int p = 0; p < pn; ++p) {
        // Rows are packed without padding, so one index p runs over the pixels of all rows. With w
        // = 7 and pn = 21, channel 2 of pixel 4 is element 46 in planar data and 14 in
        // three-channel data.
        auto at = [&](std::vector<T>& v, int c) -> T& { return planar ? v[c * pn + p] : v[ch * p + c]; };
        const float a = float(at(src, 0)), b = float(at(src, 1)), d = float(at(src, 2));
        for (int c = 0; c < 3; ++c) {
          const T e = modelStore<T>(model3(k, c, a, b, d));
          if constexpr (std::is_same_v<T, float>)
            ASSERT_TRUE(at(dst, c) == e || (std::isnan(e) && std::isnan(at(dst, c)))) << form << " w " << w << " p " << p;
          else
            ASSERT_EQ(at(dst, c), e) << form << " w " << w << " p " << p << " c " << c;
        }
        if (ch == 4) {
          ASSERT_EQ(dst[4 * p + 3], form == 3 ? src[4 * p + 3] : T(42));
        }
      }
    }
  }
}

TEST(Twist, EveryFormAndTypeMatchesTheModel) {
  const M k = {{0.299f, 0.587f, 0.114f, 3.25f}, {-0.5f, 1.75f, 0.125f, -20.5f}, {1.5f, -0.25f, 0.7f, 0.5f}};
  allForms(k32f, k);
  allForms(k8u, k);
  allForms(k16u, k);
  allForms(k16s, k);
  // The identity matrix must return each 16-bit sample as it was, negative ones included.
  const M id = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  allForms(k16s, id);
}

TEST(Twist, RoundingSaturationAndNaN) {
  ovktest::FpEnvGuard guard;
  std::fesetround(FE_TOWARDZERO);
  const float cases[][2] = {{2.5f, 2}, {3.5f, 4}, {-0.4f, 0}, {-3.0f, 0}, {255.4f, 255}, {300.0f, 255}, {NAN, 255}};
  for (const auto& c : cases) {
    // With zero coefficients the source drops out and the sum is the constant itself. Under the
    // caller's toward-zero mode 3.5 would become 3, so the expected 4 shows that the call rounds
    // to nearest.
    const M k = {{0, 0, 0, c[0]}, {0, 0, 0, c[0]}, {0, 0, 0, c[0]}};
    // Forty pixels: the vector runs and the single pixels.
    std::vector<uint8_t> s(120, 5), d(120, 0);
    ASSERT_EQ(ovkiColorTwist32f_8u_C3R(s.data(), 120, d.data(), 120, {40, 1}, k), StatusOk);
    for (uint8_t v : d) EXPECT_EQ(v, c[1]) << c[0];
  }
  // The NaN reaches only the first output channel, which must store the type's maximum; the other
  // rows are identity, so the third channel still gives 3.
  const M nan = {{NAN, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  std::vector<uint16_t> s16(60, 2), d16(60);
  std::vector<int16_t> ss(60, 3), ds(60);
  ASSERT_EQ(ovkiColorTwist32f_16u_C3R(s16.data(), 120, d16.data(), 120, {20, 1}, nan), StatusOk);
  ASSERT_EQ(ovkiColorTwist32f_16s_C3R(ss.data(), 120, ds.data(), 120, {20, 1}, nan), StatusOk);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(d16[3 * i], 65535);
    EXPECT_EQ(ds[3 * i], 32767);
    EXPECT_EQ(ds[3 * i + 2], 3);
  }
  // The caller's whole register comes back.
  EXPECT_EQ(ovktest::getMxcsr() & 0x6000, 0x6000u);
}

TEST(Twist, FourChannelFusedForm) {
  const float k[4][4] = {{0.5f, 0.25f, -1.0f, 2.0f}, {1, 0, 0, 0}, {0.1f, 0.2f, 0.3f, 0.4f}, {0, 0, 0, 1}};
  for (int w : {1, 2, 7, 8, 9, 21}) {
    // Unaligned rows: one float into the buffer.
    std::vector<float> src(4 * w + 1), dst(4 * w + 1);
    for (size_t i = 0; i < src.size(); ++i) src[i] = sample<float>(int(i));
    ASSERT_EQ(ovkiColorTwist_32f_C4R(src.data() + 1, 16 * w, dst.data() + 1, 16 * w, {w, 1}, k), StatusOk);
    for (int p = 0; p < w; ++p) {
      const float* v = src.data() + 1 + 4 * p;
      for (int r = 0; r < 4; ++r) {
        // Here the fourth column multiplies the fourth input rather than being a constant. Only
        // v[1] * k[r][1] is rounded as a separate product; the others are fused in the order 0, 2,
        // 3, and the exact comparison depends on that order.
        const float e = std::fma(v[3], k[r][3], std::fma(v[2], k[r][2], std::fma(v[0], k[r][0], v[1] * k[r][1])));
        ASSERT_EQ(dst[1 + 4 * p + r], e);
      }
      ASSERT_EQ(dst[1 + 4 * p + 3], v[3]);
    }
  }
}

TEST(Twist, EightBitWithinOneOfOpenCv) {
  const M k = {{0.393f, 0.769f, 0.189f, 0}, {0.349f, 0.686f, 0.168f, 1.5f}, {0.272f, 0.534f, 0.131f, -2}};
  const int w = 256, h = 64;
  cv::Mat src(h, w, CV_8UC3), ref;
  cv::randu(src, 0, 256);
  cv::Matx34f m(k[0][0], k[0][1], k[0][2], k[0][3], k[1][0], k[1][1], k[1][2], k[1][3], k[2][0], k[2][1], k[2][2], k[2][3]);
  cv::transform(src, ref, m);
  cv::Mat out(h, w, CV_8UC3);
  ASSERT_EQ(ovkiColorTwist32f_8u_C3R(src.data, int(src.step), out.data, int(out.step), {w, h}, k), StatusOk);
  // One flat index is enough because a freshly allocated Mat has no gaps between its rows. The
  // first matrix row sums to 1.351, so bright pixels also exercise the clamp at 255.
  for (int i = 0; i < w * h * 3; ++i) ASSERT_LE(std::abs(int(out.data[i]) - int(ref.data[i])), 1) << i;
}

TEST(Twist, ArgumentOrderWritesNothing) {
  const M k = {};
  uint8_t s[12] = {}, d[12];
  std::memset(d, 0x5A, sizeof d);
  EXPECT_EQ(ovkiColorTwist32f_8u_C3R(s, 3, d, 3, {1, 1}, nullptr), StatusNullPointer);
  // Several arguments are wrong at once here and in the next call, which fixes the precedence: a
  // null pointer is reported before a bad size, and a bad size before a bad step.
  EXPECT_EQ(ovkiColorTwist32f_8u_C3R(s, 0, nullptr, 0, {0, 0}, k), StatusNullPointer);
  EXPECT_EQ(ovkiColorTwist32f_8u_C3R(s, 0, d, 0, {0, 1}, k), StatusBadSize);
  EXPECT_EQ(ovkiColorTwist32f_8u_C3R(s, 3, d, 0, {1, 1}, k), StatusBadStep);
  EXPECT_EQ(ovkiColorTwist32f_8u_AC4IR(d, -4, {1, 1}, k), StatusBadStep);
  // A null among the planes counts like a null array.
  const uint8_t* sp[3] = {s, nullptr, s};
  uint8_t* dp[3] = {d, d, d};
  EXPECT_EQ(ovkiColorTwist32f_8u_P3R(sp, 1, dp, 1, {1, 1}, k), StatusNullPointer);
  EXPECT_EQ(ovkiColorTwist32f_8u_IP3R(nullptr, 1, {1, 1}, k), StatusNullPointer);
  float f[4] = {}, g[4] = {7, 7, 7, 7};
  const float k4[4][4] = {};
  EXPECT_EQ(ovkiColorTwist_32f_C4R(f, 16, g, 16, {1, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiColorTwist_32f_C4R(f, 16, g, 16, {1, -1}, k4), StatusBadSize);
  EXPECT_EQ(ovkiColorTwist_32f_C4R(f, 0, g, 16, {1, 1}, k4), StatusBadStep);
  for (uint8_t v : d) EXPECT_EQ(v, 0x5A);
  for (float v : g) EXPECT_EQ(v, 7.0f);
}

}  // namespace
