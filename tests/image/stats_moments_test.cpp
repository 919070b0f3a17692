// Moments: integer raw moments exact, 32f raw moments bit-exact against a
// model of the partial sums, getters against cv::moments and cv::HuMoments,
// the state protocol and every error in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::GuardedBytes;

// The scans return only a status; their sums go into the state, where the getters pick them up by
// channel.
template <class T>
using Scan = StatusCode (*)(const T*, int, ImageSize, MomentState*);

// A scan function with its pixel layout. After a scan, channels 0 to outs - 1 can be queried; for
// AC4 the fourth element is stored but has no channel.
template <class T>
struct Member {
  Scan<T> f;
  int elems, outs;
};

const Member<std::uint8_t> k8u[] = {
    {ovkiMoments64f_8u_C1R, 1, 1}, {ovkiMoments64f_8u_C3R, 3, 3}, {ovkiMoments64f_8u_AC4R, 4, 3}};
const Member<std::uint16_t> k16u[] = {
    {ovkiMoments64f_16u_C1R, 1, 1}, {ovkiMoments64f_16u_C3R, 3, 3}, {ovkiMoments64f_16u_AC4R, 4, 3}};
const Member<float> k32f[] = {
    {ovkiMoments64f_32f_C1R, 1, 1}, {ovkiMoments64f_32f_C3R, 3, 3}, {ovkiMoments64f_32f_AC4R, 4, 3}};

// A state at an odd address, ending at a guard page.
struct State {
  GuardedBytes mem;
  MomentState* s;
  // 401 bytes are one byte of offset plus the 400 bytes the library asks for, so the state ends
  // exactly at the end of the buffer. The checks are EXPECT because the fatal ASSERT macros cannot
  // be used in a constructor.
  State() : mem(401) {
    int n = 0;
    EXPECT_EQ(ovkiMomentGetStateSize_64f(HintNone, &n), StatusOk);
    EXPECT_EQ(n, 400);
    s = reinterpret_cast<MomentState*>(mem.data() + 1);
    EXPECT_EQ(ovkiMomentInit_64f(s, HintAccurate), StatusOk);
  }
};

// Each pair is the power of x, then the power of y. The arrays raw, mu and nu in checkAgainstCv
// follow the same order index by index, so reordering this table means reordering them too.
const int kOrders[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};

// The image at byte offset 1 with 3 bytes after each row.
template <class T>
struct Placed {
  // The last row's 3 padding bytes belong to the buffer as well. For 16-bit and 32-bit elements
  // the step is odd, so neighbouring rows differ in alignment.
  GuardedBytes mem;
  int step;
  const T* first;
  Placed(const std::vector<T>& v, int rowElems, int h)
      : mem(1 + static_cast<std::size_t>(rowElems * sizeof(T) + 3) * h), step(static_cast<int>(rowElems * sizeof(T)) + 3) {
    for (int y = 0; y < h; ++y)
      std::memcpy(mem.data() + 1 + static_cast<std::size_t>(step) * y, v.data() + static_cast<std::size_t>(rowElems) * y,
                  rowElems * sizeof(T));
    first = reinterpret_cast<const T*>(mem.data() + 1);
  }
};

// Reads a moment with zero offset, which is the plain sum from the scan. A failing status is
// recorded but does not end the calling test.
double rawOf(const MomentState* s, int p, int q, int c) {
  double v = -1;
  EXPECT_EQ(ovkiGetSpatialMoment_64f(s, p, q, c, {0, 0}, &v), StatusOk);
  return v;
}

template <class T>
void checkIntegerExact(const Member<T>& m, int maxv) {
  // The widths lie on both sides of 4, 8 and 16, so full groups and leftovers both occur. With h =
  // 1 every y is 0, so all moments with a power of y must be 0.
  for (int w : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17})
    for (int h : {1, 3}) {
      const auto r = ovktest::uniform<int>(static_cast<std::size_t>(w) * m.elems * h, 0, maxv, 100 + w * 7 + h);
      const std::vector<T> v(r.begin(), r.end());
      Placed<T> img(v, w * m.elems, h);
      State st;
      ASSERT_EQ(m.f(img.first, img.step, {w, h}, st.s), StatusOk);
      for (int c = 0; c < m.outs; ++c)
        for (const auto& o : kOrders) {
          // The reference is value * x^p * y^q in integers: a value of 10 at (3, 2) adds 10 * 9 *
          // 2 = 180 to the moment (2, 1). The largest possible sum, 51 pixels of 65535 * 16^3, is
          // below 2^34, so the conversion to double is exact.
          long long want = 0;
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
              long long t = v[(static_cast<std::size_t>(y) * w + x) * m.elems + c];
              for (int i = 0; i < o[0]; ++i) t *= x;
              for (int i = 0; i < o[1]; ++i) t *= y;
              want += t;
            }
          EXPECT_EQ(rawOf(st.s, o[0], o[1], c), static_cast<double>(want)) << w << "x" << h << " c" << c;
        }
      // The first channel index past the valid ones must be refused, which for AC4 is the fourth
      // element. Only the status matters, so d needs no starting value.
      double d;
      EXPECT_EQ(ovkiGetSpatialMoment_64f(st.s, 0, 0, m.outs, {0, 0}, &d), StatusBadChannelLayout);
    }
}

TEST(StatsMoments, IntegerRawMomentsExact) {
  for (const auto& m : k8u) checkIntegerExact(m, 255);
  for (const auto& m : k16u) checkIntegerExact(m, 65535);
}

// One-channel integer rows whose sums stay exact take vector lanes; the
// three-channel kernel keeps the even/odd split. The same values in every
// channel give the same bits, on both sides of the exactness bound.
template <class T>
void checkC1AgainstC3(Scan<T> c1, Scan<T> c3, int maxv, std::initializer_list<int> widths) {
  for (int w : widths) {
    const int h = 3;
    // Drawing from the top four values keeps the sums close to the largest a width can produce, so
    // they pass the exact range of a double at a predictable width.
    const auto r = ovktest::uniform<int>(static_cast<std::size_t>(w) * h, maxv - 3, maxv, 500 + w);
    const std::vector<T> v(r.begin(), r.end());
    std::vector<T> v3(v.size() * 3);
    for (std::size_t i = 0; i < v.size(); ++i) v3[3 * i] = v3[3 * i + 1] = v3[3 * i + 2] = v[i];
    State a, b;
    ASSERT_EQ(c1(v.data(), w * static_cast<int>(sizeof(T)), {w, h}, a.s), StatusOk);
    ASSERT_EQ(c3(v3.data(), 3 * w * static_cast<int>(sizeof(T)), {w, h}, b.s), StatusOk);
    // Compared without tolerance. Once sums round, the result depends on how the additions are
    // grouped, so a C1 path that grouped differently from C3 could fail at the large widths.
    // Channel 1 stands for all three, which hold the same values.
    for (const auto& o : kOrders) EXPECT_EQ(rawOf(a.s, o[0], o[1], 0), rawOf(b.s, o[0], o[1], 1)) << w;
  }
}

TEST(StatsMoments, IntegerLanesMatchSplitSums) {
  checkC1AgainstC3<std::uint8_t>(ovkiMoments64f_8u_C1R, ovkiMoments64f_8u_C3R, 255,
                                 {1, 8, 31, 100, 1920, 3445, 3446, 3447, 6000});
  // The third-order row sum for a constant 65535 is 65535 * (w(w - 1) / 2)^2. It is about 8.98e15
  // at w = 861 and 9.02e15 at w = 862, with 2^53, about 9.01e15, in between. The list therefore
  // covers both sides closely.
  checkC1AgainstC3<std::uint16_t>(ovkiMoments64f_16u_C1R, ovkiMoments64f_16u_C3R, 65535,
                                  {1, 9, 100, 860, 861, 862, 863, 3000});
}

// Row sums in partial sums: x mod 8 for C1 and C3 (a short last group adds
// zero terms), even and odd x for AC4; row weights as the kernels apply them.
void model32f(const std::vector<float>& v, int E, int w, int h, int c, double out[4][4]) {
  // E is the number of elements per pixel and K the number of partial sums. The result is indexed
  // out[q][p], power of y first.
  const int K = E == 4 ? 2 : 8;
  for (int q = 0; q < 4; ++q)
    for (int p = 0; p < 4; ++p) out[q][p] = 0;
  for (int y = 0; y < h; ++y) {
    // s[j][k] collects x^j times the pixel for partial sum k. It starts from zero in each row;
    // only the weighted row totals carry over into out.
    double s[4][8] = {};
    for (int x = 0; x < w; ++x) {
      const double i = v[(static_cast<std::size_t>(y) * w + x) * E + c], xd = x;
      const int k = x % K;
      // At the widths tested, up to 40, these products are exact: 24 significant bits of the float
      // plus at most 6 for each factor x make 42, within the 53 of a double. Differences in the
      // last bits come from the additions, so which x goes to which k matters.
      s[0][k] += i;
      s[1][k] += xd * i;
      s[2][k] += xd * (xd * i);
      s[3][k] = std::fma(xd, xd * (xd * i), s[3][k]);
    }
    // For w = 9, partial sum 0 takes x = 0 and x = 8, and sums 1 to 7 get a zero term for the
    // missing pixels. Finite sums are not changed by it.
    if (K == 8 && w % 8)
      for (int k = w % 8; k < 8; ++k)
        for (auto& row : s) row[k] += 0.0;
    // S[j] is the row total of x^j times the pixel. With eight partial sums, k is paired with k +
    // 4, then the even and the odd pairs are joined, and those two halves come last.
    // Floating-point addition is not associative, so another order could change the last bits.
    double S[4];
    for (int j = 0; j < 4; ++j)
      S[j] = K == 8 ? ((s[j][0] + s[j][4]) + (s[j][2] + s[j][6])) + ((s[j][1] + s[j][5]) + (s[j][3] + s[j][7]))
                    : s[j][0] + s[j][1];
    // Unlike the products within a row, these can round, because S may use all 53 bits. So yd *
    // (yd * S) must not become (yd * yd) * S, and the third-order terms need fma, which rounds
    // once instead of twice. Entries with p + q above 3 stay 0.
    const double yd = y;
    for (int p = 0; p < 4; ++p) out[0][p] += S[p];
    out[1][0] += yd * S[0];
    out[1][1] += yd * S[1];
    out[1][2] = std::fma(yd, S[2], out[1][2]);
    out[2][0] += yd * (yd * S[0]);
    out[2][1] += yd * (yd * S[1]);
    out[3][0] = std::fma(yd, yd * (yd * S[0]), out[3][0]);
  }
}

TEST(StatsMoments, FloatRawMomentsBitExactAgainstPartialSums) {
  for (const auto& m : k32f)
    for (int w : {1, 2, 3, 7, 8, 9, 16, 17, 23, 40})
      for (int h : {1, 5}) {
        const std::vector<float> v = ovktest::uniform<float>(static_cast<std::size_t>(w) * m.elems * h, -3.0f, 100.0f, w * 31 + h);
        Placed<float> img(v, w * m.elems, h);
        State st;
        ASSERT_EQ(m.f(img.first, img.step, {w, h}, st.s), StatusOk);
        for (int c = 0; c < m.outs; ++c) {
          double want[4][4];
          model32f(v, m.elems, w, h, c, want);
          // kOrders lists the power of x first while model32f stores the power of y first, hence
          // the swapped indices.
          for (const auto& o : kOrders)
            EXPECT_EQ(rawOf(st.s, o[0], o[1], c), want[o[1]][o[0]]) << m.elems << " " << w << "x" << h << " c" << c;
        }
      }
}

// Relative comparison to 1e-12. The tiny absolute part only matters when want is 0, where got must
// then be 0 or next to it. A NaN in got fails, since comparisons with NaN are false.
void near(double got, double want, const char* what, int i) {
  EXPECT_LE(std::fabs(got - want), 1e-12 * std::fabs(want) + 1e-300) << what << " " << i << " " << got << " " << want;
}

template <class T>
void checkAgainstCv(Scan<T> f, int cvType, const std::vector<T>& v, int w, int h) {
  Placed<T> img(v, w, h);
  State st;
  ASSERT_EQ(f(img.first, img.step, {w, h}, st.s), StatusOk);
  // cvType has to describe T with one channel, since the matrix header reads the packed vector
  // directly. The final false makes OpenCV weight by pixel value instead of treating non-zero
  // pixels as 1.
  const cv::Moments cm = cv::moments(cv::Mat(h, w, cvType, const_cast<T*>(v.data())), false);
  const double raw[10] = {cm.m00, cm.m10, cm.m01, cm.m20, cm.m11, cm.m02, cm.m30, cm.m21, cm.m12, cm.m03};
  // cv::Moments has no fields for central moments of order zero and one. Order zero equals m00,
  // and the first orders vanish about the centroid.
  const double mu[10] = {cm.m00, 0, 0, cm.mu20, cm.mu11, cm.mu02, cm.mu30, cm.mu21, cm.mu12, cm.mu03};
  const double nu[10] = {1, 0, 0, cm.nu20, cm.nu11, cm.nu02, cm.nu30, cm.nu21, cm.nu12, cm.nu03};
  for (int i = 0; i < 10; ++i) {
    double a, b, n;
    ASSERT_EQ(ovkiGetSpatialMoment_64f(st.s, kOrders[i][0], kOrders[i][1], 0, {0, 0}, &a), StatusOk);
    ASSERT_EQ(ovkiGetCentralMoment_64f(st.s, kOrders[i][0], kOrders[i][1], 0, &b), StatusOk);
    ASSERT_EQ(ovkiGetNormalizedCentralMoment_64f(st.s, kOrders[i][0], kOrders[i][1], 0, &n), StatusOk);
    near(a, raw[i], "raw", i);
    // First-order central moments have to be exactly 0, not merely small, so no tolerance is
    // applied to them.
    if (i == 1 || i == 2) {
      EXPECT_EQ(b, 0.0);
      EXPECT_EQ(n, 0.0);
    } else {
      near(b, mu[i], "mu", i);
      if (i) near(n, nu[i], "nu", i);
    }
  }
  double hu[7], want[7];
  ASSERT_EQ(ovkiGetHuMoments_64f(st.s, 0, hu), StatusOk);
  cv::HuMoments(cm, want);
  // h5 to h7 cancel: measured against the size of their terms.
  const double third = want[2] + want[3], terms = third * third + std::sqrt(want[1]) * third;
  for (int i = 0; i < 4; ++i) near(hu[i], want[i], "hu", i);
  for (int i = 4; i < 7; ++i) EXPECT_LE(std::fabs(hu[i] - want[i]), 1e-12 * terms) << "hu " << i;
  // Shifted origin and the normalised spatial form against direct sums.
  const ImagePoint off = {-7, 12};
  for (int i = 0; i < 10; ++i) {
    // Summed directly in long double to keep the reference's own rounding small. At x = 7 the
    // shifted coordinate is 0, and pow(0, 0) gives the required 1.
    long double want2 = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        want2 += std::pow(static_cast<long double>(x + off.x), kOrders[i][0]) *
                 std::pow(static_cast<long double>(y + off.y), kOrders[i][1]) * v[static_cast<std::size_t>(y) * w + x];
    double a, n;
    ASSERT_EQ(ovkiGetSpatialMoment_64f(st.s, kOrders[i][0], kOrders[i][1], 0, off, &a), StatusOk);
    ASSERT_EQ(ovkiGetNormalizedSpatialMoment_64f(st.s, kOrders[i][0], kOrders[i][1], 0, off, &n), StatusOk);
    EXPECT_LE(std::fabs(a - static_cast<double>(want2)), 1e-11 * std::fabs(static_cast<double>(want2))) << i;
    // Normalising divides by m00^((p + q + 2) / 2): order (0, 0) divides by m00 and gives 1
    // without an offset, while (2, 1) uses the exponent 2.5. The divisor 2.0 keeps the half that
    // integer division would drop.
    near(n, a * std::pow(cm.m00, -(kOrders[i][0] + kOrders[i][1] + 2) / 2.0), "nspatial", i);
  }
}

TEST(StatsMoments, GettersMatchOpenCv) {
  const int w = 37, h = 23;
  const auto r = ovktest::uniform<int>(static_cast<std::size_t>(w) * h, 0, 255, 9);
  checkAgainstCv<std::uint8_t>(ovkiMoments64f_8u_C1R, CV_8UC1, std::vector<std::uint8_t>(r.begin(), r.end()), w, h);
  checkAgainstCv<std::uint16_t>(ovkiMoments64f_16u_C1R, CV_16UC1, std::vector<std::uint16_t>(r.begin(), r.end()), w, h);
  checkAgainstCv<float>(ovkiMoments64f_32f_C1R, CV_32FC1, ovktest::uniform<float>(static_cast<std::size_t>(w) * h, 0.0f, 1.0f, 4), w, h);
  // A lopsided blob, so that the third-order invariants are not tiny.
  std::vector<std::uint8_t> blob(static_cast<std::size_t>(w) * h, 0);
  // A wedge that gets wider and brighter downwards: row 2 has 3 pixels and row 19 has 28, in
  // columns 3 to 30. The largest value is 50 + 8 * 19 = 202, which still fits a byte.
  for (int y = 2; y < 20; ++y)
    for (int x = 3; x < 3 + y * 3 / 2; ++x) blob[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(50 + 8 * y);
  checkAgainstCv<std::uint8_t>(ovkiMoments64f_8u_C1R, CV_8UC1, blob, w, h);
}

TEST(StatsMoments, StateProtocolAndErrors) {
  State st;
  // 5 marks v as untouched. After the failed getters below it must still be there.
  double v = 5, hu[7] = {};
  // Init alone: no channel is valid.
  EXPECT_EQ(ovkiGetSpatialMoment_64f(st.s, 0, 0, 0, {0, 0}, &v), StatusBadChannelLayout);
  EXPECT_EQ(ovkiGetCentralMoment_64f(st.s, 0, 0, 0, &v), StatusBadChannelLayout);
  EXPECT_EQ(ovkiGetNormalizedSpatialMoment_64f(st.s, 0, 0, 0, {0, 0}, &v), StatusBadChannelLayout);
  EXPECT_EQ(ovkiGetNormalizedCentralMoment_64f(st.s, 0, 0, 0, &v), StatusBadChannelLayout);
  EXPECT_EQ(ovkiGetHuMoments_64f(st.s, 0, hu), StatusBadChannelLayout);
  EXPECT_EQ(v, 5);
  // Zero image: spatial 0, the others -21; the normalised spatial getter
  // has written the plain moment by then.
  const std::uint8_t zero[12] = {};
  ASSERT_EQ(ovkiMoments64f_8u_C3R(zero, 12, {4, 1}, st.s), StatusOk);
  EXPECT_EQ(ovkiGetSpatialMoment_64f(st.s, 1, 2, 2, {3, 4}, &v), StatusOk);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(ovkiGetCentralMoment_64f(st.s, 0, 0, 2, &v), StatusMomentTooSmall);
  // Reset because the earlier spatial call left 0 in v; otherwise the write by the failing getter
  // could not be seen.
  v = 5;
  EXPECT_EQ(ovkiGetNormalizedSpatialMoment_64f(st.s, 0, 0, 1, {0, 0}, &v), StatusMomentTooSmall);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(ovkiGetNormalizedCentralMoment_64f(st.s, 2, 0, 0, &v), StatusMomentTooSmall);
  EXPECT_EQ(ovkiGetHuMoments_64f(st.s, 0, hu), StatusMomentTooSmall);
  // The image is still all zero, but the invalid channel is reported first.
  EXPECT_EQ(ovkiGetHuMoments_64f(st.s, 3, hu), StatusBadChannelLayout);
  // Order sum above 3 before the channel; negative orders give 0 and read
  // nothing beyond the state (it ends at a guard page).
  EXPECT_EQ(ovkiGetSpatialMoment_64f(st.s, 2, 2, 9, {0, 0}, &v), StatusBadSize);
  EXPECT_EQ(ovkiGetCentralMoment_64f(st.s, 4, 0, -1, &v), StatusBadSize);
  const std::uint8_t one[1] = {9};
  // Reuses the state without a new init. The one-channel scan replaces the three-channel result,
  // which is why channel 1 is refused further down although it was valid before.
  ASSERT_EQ(ovkiMoments64f_8u_C1R(one, 1, {1, 1}, st.s), StatusOk);
  // -40 + 43 = 3 passes the limit on the order sum, so that check alone does not catch it. Used as
  // table indices, these orders would reach outside the state.
  EXPECT_EQ(ovkiGetSpatialMoment_64f(st.s, -40, 43, 0, {2, 3}, &v), StatusOk);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(ovkiGetCentralMoment_64f(st.s, 6, -3, 0, &v), StatusOk);
  EXPECT_EQ(v, 0.0);
  // 1 x 1 of value 9 at offset (2, 3): 9 x0^m y0^n.
  EXPECT_EQ(ovkiGetSpatialMoment_64f(st.s, 2, 1, 0, {2, 3}, &v), StatusOk);
  // The only pixel lies at (0, 0), so the offset supplies the whole coordinate: 9 * 2^2 * 3 = 108.
  EXPECT_EQ(v, 9.0 * 4 * 3);
  EXPECT_EQ(ovkiGetSpatialMoment_64f(st.s, 0, 0, 1, {0, 0}, &v), StatusBadChannelLayout);
  // Scan checks in order; a failed scan leaves the state as it was.
  const std::uint16_t px[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(ovkiMoments64f_16u_C3R(nullptr, 6, {1, 1}, st.s), StatusNullPointer);
  // Each of the next calls removes the error reported by the one before it, which pins the order:
  // null pointer, zero step, size, then step against row length.
  EXPECT_EQ(ovkiMoments64f_16u_C3R(px, 0, {0, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMoments64f_16u_C3R(px, 0, {0, 1}, st.s), StatusBadStep);
  EXPECT_EQ(ovkiMoments64f_16u_C3R(px, 6, {0, 1}, st.s), StatusBadSize);
  // One three-channel 16-bit pixel takes 6 bytes, so a step of 5 is one short even for a single
  // row. For four floats the limit is 16, and 15 is refused likewise.
  EXPECT_EQ(ovkiMoments64f_16u_C3R(px, 5, {1, 1}, st.s), StatusStepBelowRow);
  EXPECT_EQ(ovkiMoments64f_32f_AC4R(reinterpret_cast<const float*>(px), 15, {1, 1}, st.s), StatusStepBelowRow);
  EXPECT_EQ(ovkiMoments64f_16u_C3R(px, 6, {1, 1}, st.s), StatusOk);
  EXPECT_EQ(ovkiGetSpatialMoment_64f(st.s, 0, 0, 2, {0, 0}, &v), StatusOk);
  // The pixel is {1, 2, 3}, so the order-zero moment of channel 2 is simply its value, 3.
  EXPECT_EQ(v, 3.0);
  // Identifier mismatch everywhere; null pointers first.
  std::uint8_t bad[400] = {};
  auto* b = reinterpret_cast<MomentState*>(bad);
  EXPECT_EQ(ovkiMoments64f_8u_C1R(one, 1, {1, 1}, b), StatusSpecMismatch);
  // The orders and the channel are invalid as well, yet the state's identity must be judged before
  // them.
  EXPECT_EQ(ovkiGetSpatialMoment_64f(b, 9, 9, 9, {0, 0}, &v), StatusSpecMismatch);
  EXPECT_EQ(ovkiGetCentralMoment_64f(b, 0, 0, 0, &v), StatusSpecMismatch);
  EXPECT_EQ(ovkiGetNormalizedCentralMoment_64f(b, 0, 0, 0, &v), StatusSpecMismatch);
  EXPECT_EQ(ovkiGetHuMoments_64f(b, 0, hu), StatusSpecMismatch);
  // The state is also unusable here, so this call shows that the null output pointer takes
  // precedence.
  EXPECT_EQ(ovkiGetNormalizedSpatialMoment_64f(b, 0, 0, 0, {0, 0}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiGetHuMoments_64f(nullptr, 0, hu), StatusNullPointer);
  EXPECT_EQ(ovkiMomentInit_64f(nullptr, HintNone), StatusNullPointer);
  EXPECT_EQ(ovkiMomentGetStateSize_64f(HintNone, nullptr), StatusNullPointer);
}

}  // namespace
