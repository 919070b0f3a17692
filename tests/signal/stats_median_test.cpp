// Causal median filter: every type against std::nth_element over the
// delay-lined window for masks 1 to 41 (even ones reduced), lengths 1 to 300,
// null and given delay lines, output delay lines, in place, misaligned
// buffers, two calls equal to one, NaN windows staying inside the window's
// values, and the argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Compares the median filter for five element types with a brute-force model. Api maps an element
// type to its out-of-place and in-place functions, so checkType can run one body for the five; a
// type without a specialisation does not compile. For each mask and length, data makes the input,
// reference computes the outputs and the delay line to carry on, and both function forms must
// match them. The other tests fix literal results, NaN handling and error codes.
template <class T>
struct Api;
template <>
struct Api<uint8_t> {
  static constexpr auto f = ovksFilterMedian_8u;
  static constexpr auto fI = ovksFilterMedian_8u_I;
};
template <>
struct Api<int16_t> {
  static constexpr auto f = ovksFilterMedian_16s;
  static constexpr auto fI = ovksFilterMedian_16s_I;
};
template <>
struct Api<int32_t> {
  static constexpr auto f = ovksFilterMedian_32s;
  static constexpr auto fI = ovksFilterMedian_32s_I;
};
template <>
struct Api<float> {
  static constexpr auto f = ovksFilterMedian_32f;
  static constexpr auto fI = ovksFilterMedian_32f_I;
};
template <>
struct Api<double> {
  static constexpr auto f = ovksFilterMedian_64f;
  static constexpr auto fI = ovksFilterMedian_64f_I;
};

template <class T>
std::vector<T> data(int n, uint64_t seed, bool fewValues) {
  std::vector<T> v;
  if constexpr (std::is_floating_point_v<T>)
    v = ovktest::uniform<T>(n, T(-100), T(100), seed);
  else
    v = ovktest::uniform<T>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
  // Leaves just the values 1 and 3, so windows are full of duplicates and the median rests on how
  // many of each they hold.
  if (fewValues)
    for (auto& x : v) x = (x > T(0)) ? T(3) : T(1);
  return v;
}

// Reference: outputs and output delay line from the full delay-lined sequence.
template <class T>
void reference(const std::vector<T>& x, int m, const T* dly, std::vector<T>& out, std::vector<T>& dlyOut) {
  const int n = int(x.size());
  std::vector<T> seq(m - 1 + n);
  // Without a delay line the first sample stands in for the history. For {5, 1, 9} and m = 3 the
  // sequence is 5, 5, 5, 1, 9 and the three medians are 5, 5, 5.
  for (int k = 0; k < m - 1; ++k) seq[k] = dly ? dly[k] : x[0];
  std::copy(x.begin(), x.end(), seq.begin() + m - 1);
  out.resize(n);
  for (int i = 0; i < n; ++i) {
    std::vector<T> w(seq.begin() + i, seq.begin() + i + m);
    // m is odd, so (m - 1) / 2 is the exact middle; w is a copy because nth_element reorders it.
    std::nth_element(w.begin(), w.begin() + (m - 1) / 2, w.end());
    out[i] = w[(m - 1) / 2];
  }
  // Taking the tail of the whole sequence keeps older history when n is below m - 1: {1, 9, 3, 7}
  // followed by 5 becomes {9, 3, 7, 5}.
  dlyOut.assign(seq.end() - (m - 1), seq.end());
}

template <class T>
void checkType() {
  const int masks[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 21, 31, 40, 41};
  const int lens[] = {1, 2, 3, 5, 8, 9, 10, 15, 16, 17, 31, 32, 33, 64, 100, 300};
  for (int mask : masks) {
    const int m = mask % 2 ? mask : mask - 1;
    const StatusCode want = mask % 2 ? StatusOk : StatusEvenMaskReduced;
    int bytes = 0;
    // The size is asked for Type8u whatever T is, so the test relies on it not depending on the
    // element type.
    ASSERT_EQ(ovksFilterMedianGetBufferSize(mask, Type8u, &bytes), want);
    std::vector<uint8_t> work(bytes + 3);
    uint8_t* buf = work.data() + 3;  // any alignment
    for (int n : lens) {
      for (bool withDelay : {false, true}) {
        for (int off : {0, 1}) {
          const auto x = data<T>(n, 100 * mask + n, n % 3 == 0);
          // Sized from the unreduced mask with a floor of one, so the vector is not empty for mask
          // 1. With mask 4 it holds three values and the reference reads the first two.
          const auto dl = data<T>(std::max(mask - 1, 1), 7 + n, false);
          std::vector<T> want_out, want_dly;
          reference(x, m, withDelay ? dl.data() : nullptr, want_out, want_dly);
          Guarded<T> s(n + off), d(n + off), od(std::max(m - 1, 1));
          std::memcpy(s.data() + off, x.data(), n * sizeof(T));
          ASSERT_EQ(Api<T>::f(s.data() + off, d.data() + off, n, mask, withDelay ? dl.data() : nullptr,
                              m > 1 ? od.data() : nullptr, buf),
                    want);
          ASSERT_TRUE(std::equal(want_out.begin(), want_out.end(), d.data() + off))
              << "mask " << mask << " n " << n << " delay " << withDelay;
          if (m > 1) {
            ASSERT_TRUE(std::equal(want_dly.begin(), want_dly.end(), od.data())) << "mask " << mask << " n " << n;
          }
          // In place.
          std::vector<T> od2(std::max(m - 1, 1));
          // Has to come after the out-of-place check, since it overwrites the source in s.
          ASSERT_EQ(Api<T>::fI(s.data() + off, n, mask, withDelay ? dl.data() : nullptr, od2.data(), buf), want);
          ASSERT_TRUE(std::equal(want_out.begin(), want_out.end(), s.data() + off)) << "in place mask " << mask;
          if (m > 1) {
            ASSERT_TRUE(std::equal(want_dly.begin(), want_dly.end(), od2.begin()));
          }
        }
      }
      // Two calls equal one.
      if (n >= 2) {
        const auto x = data<T>(n, 5 * n + mask, false);
        std::vector<T> one(n), two(n), dly(std::max(m - 1, 1)), dly2(std::max(m - 1, 1));
        ASSERT_EQ(Api<T>::f(x.data(), one.data(), n, mask, nullptr, nullptr, buf), want);
        // Leaves at least one sample for the second call: n = 2 splits into 1 and 1, n = 300 into
        // 101 and 199.
        const int h = n / 3 + 1;
        ASSERT_EQ(Api<T>::f(x.data(), two.data(), h, mask, nullptr, dly.data(), buf), want);
        // The delay line written by the first call is the history of the second; with a null one,
        // the outputs at the seam would be computed as if x[h] had been repeated before it.
        ASSERT_EQ(Api<T>::f(x.data() + h, two.data() + h, n - h, mask, dly.data(), dly2.data(), buf), want);
        ASSERT_EQ(one, two) << "mask " << mask << " n " << n;
      }
    }
  }
}

TEST(FilterMedian, Int8u) { checkType<uint8_t>(); }
TEST(FilterMedian, Int16s) { checkType<int16_t>(); }
TEST(FilterMedian, Int32s) { checkType<int32_t>(); }
TEST(FilterMedian, Float) { checkType<float>(); }
TEST(FilterMedian, Double) { checkType<double>(); }

TEST(FilterMedian, DocumentedCases) {
  uint8_t buf[16 * 11];
  // The window is the four delay values plus 5; sorted it reads 1, 3, 5, 7, 9, so the median is 5.
  const float dl[] = {1, 9, 3, 7}, e = 5;
  float out, od[4];
  ASSERT_EQ(ovksFilterMedian_32f(&e, &out, 1, 5, dl, od, buf), StatusOk);
  EXPECT_EQ(out, 5.0f);
  EXPECT_EQ(std::vector<float>(od, od + 4), (std::vector<float>{9, 3, 7, 5}));
  const int32_t s[] = {5, 1, 9};
  int32_t d[3];
  ASSERT_EQ(ovksFilterMedian_32s(s, d, 3, 3, nullptr, nullptr, buf), StatusOk);
  EXPECT_EQ(std::vector<int32_t>(d, d + 3), (std::vector<int32_t>{5, 5, 5}));
  // Mask 2 copies; the same pointer with mask 2 writes nothing.
  Guarded<int16_t> g(5);
  for (int i = 0; i < 5; ++i) g[i] = int16_t(i * 7 - 9);
  int16_t c[5];
  ASSERT_EQ(ovksFilterMedian_16s(g.data(), c, 5, 2, nullptr, nullptr, buf), StatusEvenMaskReduced);
  EXPECT_TRUE(std::equal(c, c + 5, g.data()));
  g.snapshot();
  ASSERT_EQ(ovksFilterMedian_16s_I(g.data(), 5, 2, nullptr, nullptr, buf), StatusEvenMaskReduced);
  EXPECT_TRUE(g.unchanged());
  int size = 0;
  EXPECT_EQ(ovksFilterMedianGetBufferSize(10, Type64f, &size), StatusEvenMaskReduced);
  // Mask 10 is reduced to 9 first, and 16 * 9 = 144.
  EXPECT_EQ(size, 144);
}

// A NaN entering and leaving the sorted window: outputs stay values of their
// windows, and the window is clean again once the NaN has left it.
TEST(FilterMedian, NanLeavesSortedWindow) {
  for (int m : {11, 21}) {
    std::vector<double> x = ovktest::uniform<double>(200, -5.0, 5.0, 99);
    x[30] = std::nan("");
    x[31] = -std::nan("");
    std::vector<double> y(x.size()), want, dlyOut;
    std::vector<uint8_t> buf(16 * m);
    ASSERT_EQ(ovksFilterMedian_64f(x.data(), y.data(), int(x.size()), m, nullptr, nullptr, buf.data()), StatusOk);
    std::vector<double> clean = x;
    // NaN breaks the ordering nth_element needs, so the reference runs on a copy with zeros, and
    // its values are used just where the window no longer holds indexes 30 and 31.
    clean[30] = clean[31] = 0;
    reference(clean, m, static_cast<const double*>(nullptr), want, dlyOut);
    for (int i = 0; i < int(x.size()); ++i) {
      // The window of output i starts at i - m + 1, so it is past index 31 from i = 32 + m - 1,
      // which is 42 for m = 11.
      if (i >= 32 + m - 1) {
        ASSERT_EQ(y[i], want[i]) << i;
      } else if (!std::isnan(y[i])) {
        // Clipped at 0 because the null delay line repeats x[0], which is already in the searched
        // range.
        const int lo = std::max(0, i - m + 1);
        ASSERT_TRUE(std::find(x.begin() + lo, x.begin() + i + 1, y[i]) != x.begin() + i + 1) << i;
      }
    }
  }
}

TEST(FilterMedian, ArgumentErrorsWriteNothing) {
  Guarded<float> s(8), d(8), od(8);
  Guarded<uint8_t> buf(16 * 9);
  s.fill(1.0f);
  d.fill(2.0f);
  od.fill(3.0f);
  buf.fill(4);
  s.snapshot();
  d.snapshot();
  od.snapshot();
  buf.snapshot();
  EXPECT_EQ(ovksFilterMedian_32f(nullptr, d.data(), 8, 3, nullptr, od.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksFilterMedian_32f(s.data(), nullptr, 0, 3, nullptr, od.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksFilterMedian_32f(s.data(), d.data(), 0, 3, nullptr, od.data(), buf.data()), StatusBadSize);
  // A zero mask is reported ahead of the null work buffer, while the valid mask 1 below still
  // requires the buffer.
  EXPECT_EQ(ovksFilterMedian_32f(s.data(), d.data(), 8, 0, nullptr, od.data(), nullptr), StatusBadMaskSize);
  EXPECT_EQ(ovksFilterMedian_32f(s.data(), d.data(), 8, 1, nullptr, od.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFilterMedian_32f_I(s.data(), 8, 9, nullptr, od.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFilterMedian_32f_I(nullptr, 0, 0, nullptr, od.data(), buf.data()), StatusNullPointer);
  int size = -1;
  EXPECT_EQ(ovksFilterMedianGetBufferSize(3, Type32f, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFilterMedianGetBufferSize(0, Type32f, &size), StatusBadMaskSize);
  EXPECT_EQ(ovksFilterMedianGetBufferSize(3, DataTypeCode(5), &size), StatusBadDataType);
  // Reduced by one and multiplied by 16, this needs 4294967280 bytes, more than an int holds, so
  // an error comes back instead of the even-mask status.
  EXPECT_EQ(ovksFilterMedianGetBufferSize(1 << 28, Type32f, &size), StatusNoRoom);
  EXPECT_EQ(size, -1);
  EXPECT_TRUE(s.unchanged());
  EXPECT_TRUE(d.unchanged());
  EXPECT_TRUE(od.unchanged());
  EXPECT_TRUE(buf.unchanged());
}

}  // namespace
