// Per-pixel minimum and maximum: every type and form against the per-form
// rules (NaN and tie operands included), AC4 alpha, signed against
// unsigned order, overlapping in-place regions, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ovki.h"

namespace {

// Seeded random operands go through each library call, and the result is compared bit for bit with
// ruleOf, a scalar model that fixes which operand survives a tie or a NaN. checkInPlace drives the
// two-operand calls, where the second image is both operand and result, so it keeps a copy of that
// image from before the call. checkOut drives the three-operand calls and adds the argument
// checks. The two tests supply the functions with their channel codes, then work a few small cases
// by hand.
template <class T>
using FnI = StatusCode (*)(const T*, int, T*, int, ImageSize);
template <class T>
using Fn = StatusCode (*)(const T*, int, const T*, int, T*, int, ImageSize);

// Comparing bytes keeps -0 apart from +0 and lets a NaN match a NaN with the same bits; == would
// do neither.
template <class T>
bool same(T a, T b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

template <class T>
std::vector<T> data(size_t n, uint32_t seed) {
  std::mt19937 g(seed);
  std::vector<T> v(n);
  for (auto& x : v) {
    if constexpr (std::is_floating_point_v<T>) {
      // NaN, -0 and +0 come up about once in eight samples each. The rest are whole numbers from
      // -4 to 4, a range small enough that the two operands often tie.
      const int k = g() % 8;
      x = k == 0 ? std::numeric_limits<float>::quiet_NaN() : k == 1 ? -0.0f : k == 2 ? 0.0f : float(int(g() % 9) - 4);
    } else {
      x = T(g());
    }
  }
  return v;
}

// chans 5: AC4. kind: 0 out of place, 1 one channel in place, 2 other in place.
template <class T>
T ruleOf(T a, T b, bool mx, int kind) {
  // Here a is the source and b the old destination. A NaN in a yields b, and a NaN in b makes the
  // comparison false and yields a, so the result is NaN only when both are. Ties yield a.
  if (kind == 1) {
    if (a != a) return b;
    return mx ? (b > a ? b : a) : (b < a ? b : a);
  }
  // A tie or a NaN on either side makes the comparison false and yields b. The minimum of a = -0
  // and b = +0 is therefore +0 here, but -0 under the one-channel rule above.
  return mx ? (a > b ? a : b) : (a < b ? a : b);
}

template <class T>
void checkInPlace(FnI<T> f, int chans, bool mx) {
  SCOPED_TRACE(testing::Message() << sizeof(T) << " ch " << chans << (mx ? " max" : " min"));
  // AC4 stores four samples per pixel. Two spare samples end each row, so the step differs from
  // the row width yet stays a multiple of the sample size.
  const int epp = chans == 5 ? 4 : chans, w = 21, h = 4, step = (w * epp + 2) * int(sizeof(T));
  const size_t n = size_t(step) * h / sizeof(T) + 1;
  const auto a = data<T>(n, 1), b0 = data<T>(n, 2);
  auto b = b0;
  ASSERT_EQ(f(a.data(), step, b.data(), step, {w, h}), StatusOk);
  for (int y = 0; y < h; ++y)
    for (int i = 0; i < w * epp; ++i) {
      // The step is in bytes and the index in samples: for 16-bit C3 the step is (63 + 2) * 2 =
      // 130, so row 1 starts at sample 65.
      const size_t o = (size_t(y) * step) / sizeof(T) + i;
      // Sample 3 of each AC4 pixel is alpha and must keep its old value.
      const T want = chans == 5 && i % 4 == 3 ? b0[o] : ruleOf(a[o], b0[o], mx, chans == 1 ? 1 : 2);
      ASSERT_TRUE(same(b[o], want)) << i << " " << +a[o] << " " << +b0[o] << " -> " << +b[o];
    }
}

template <class T>
void checkOut(Fn<T> f, bool mx) {
  const int w = 33, h = 3;
  const auto a = data<T>(w * h, 3), b = data<T>(w * h, 4);
  std::vector<T> d(w * h), d2(w * h);
  ASSERT_EQ(f(a.data(), w * int(sizeof(T)), b.data(), w * int(sizeof(T)), d.data(), w * int(sizeof(T)), {w, h}), StatusOk);
  for (int i = 0; i < w * h; ++i) ASSERT_TRUE(same(d[i], ruleOf(a[i], b[i], mx, 0))) << i;
  // One row at a time gives the same.
  for (int y = 0; y < h; ++y) f(a.data() + y * w, 1, b.data() + y * w, 1, d2.data() + y * w, 1, {w, 1});
  // The status of the one-row calls is not read; a refused call would leave zeros in d2 and show
  // up here.
  EXPECT_EQ(0, std::memcmp(d.data(), d2.data(), d.size() * sizeof(T)));
  T x[4] = {};
  // Each call breaks one argument only, so the status names that argument.
  EXPECT_EQ(f(nullptr, 4, x, 4, x, 4, {1, 1}), StatusNullPointer);
  EXPECT_EQ(f(x, 4, x, 4, x, 4, {0, 1}), StatusBadSize);
  EXPECT_EQ(f(x, 4, x, 0, x, 4, {1, 1}), StatusBadStep);
}

TEST(MinMaxEvery, InPlaceEveryForm) {
  checkInPlace<uint8_t>(ovkiMinEvery_8u_C1IR, 1, false);
  checkInPlace<uint8_t>(ovkiMaxEvery_8u_C3IR, 3, true);
  checkInPlace<uint8_t>(ovkiMinEvery_8u_C4IR, 4, false);
  checkInPlace<uint8_t>(ovkiMaxEvery_8u_AC4IR, 5, true);
  checkInPlace<uint16_t>(ovkiMaxEvery_16u_C1IR, 1, true);
  checkInPlace<uint16_t>(ovkiMinEvery_16u_C3IR, 3, false);
  checkInPlace<uint16_t>(ovkiMaxEvery_16u_C4IR, 4, true);
  checkInPlace<uint16_t>(ovkiMinEvery_16u_AC4IR, 5, false);
  checkInPlace<int16_t>(ovkiMinEvery_16s_C1IR, 1, false);
  checkInPlace<int16_t>(ovkiMaxEvery_16s_C3IR, 3, true);
  checkInPlace<int16_t>(ovkiMinEvery_16s_C4IR, 4, false);
  checkInPlace<int16_t>(ovkiMaxEvery_16s_AC4IR, 5, true);
  for (bool mx : {false, true}) {
    checkInPlace<float>(mx ? ovkiMaxEvery_32f_C1IR : ovkiMinEvery_32f_C1IR, 1, mx);
    checkInPlace<float>(mx ? ovkiMaxEvery_32f_C3IR : ovkiMinEvery_32f_C3IR, 3, mx);
    checkInPlace<float>(mx ? ovkiMaxEvery_32f_C4IR : ovkiMinEvery_32f_C4IR, 4, mx);
    checkInPlace<float>(mx ? ovkiMaxEvery_32f_AC4IR : ovkiMinEvery_32f_AC4IR, 5, mx);
  }
}

TEST(MinMaxEvery, OutOfPlaceAndEdges) {
  checkOut<uint8_t>(ovkiMinEvery_8u_C1R, false);
  checkOut<uint8_t>(ovkiMaxEvery_8u_C1R, true);
  checkOut<uint16_t>(ovkiMinEvery_16u_C1R, false);
  checkOut<uint16_t>(ovkiMaxEvery_16u_C1R, true);
  checkOut<float>(ovkiMinEvery_32f_C1R, false);
  checkOut<float>(ovkiMaxEvery_32f_C1R, true);
  // Signed against unsigned order on the same bits.
  int16_t s[2] = {-1, 1}, sd[2] = {1, -1};
  ovkiMinEvery_16s_C1IR(s, 4, sd, 4, {2, 1});
  // As unsigned, the bits of -1 read 65535 and the minimum would be 1, which is what the 16u call
  // below returns.
  EXPECT_EQ(sd[0], -1);
  EXPECT_EQ(sd[1], -1);
  uint16_t u[1] = {65535}, ud[1] = {1};
  ovkiMinEvery_16u_C1IR(u, 2, ud, 2, {1, 1});
  EXPECT_EQ(ud[0], 1);
  // -0 against +0.
  float m1 = -0.0f, p0 = 0.0f, o;
  // The zeros compare equal, so the second source, +0, must come out.
  ovkiMinEvery_32f_C1R(&m1, 4, &p0, 4, &o, 4, {1, 1});
  EXPECT_FALSE(std::signbit(o));
  float c3s[3] = {-0.0f, 1, 1}, c3d[3] = {0.0f, 2, 2};
  ovkiMinEvery_32f_C3IR(c3s, 12, c3d, 12, {1, 1});
  EXPECT_FALSE(std::signbit(c3d[0]));
  // Overlapping in-place regions run in sample order: each sample reads
  // what the samples before it left.
  std::vector<uint8_t> buf = {5, 4, 3, 2, 1, 0, 9, 9};
  std::vector<uint8_t> want = buf;
  // The falling values stay as they are until the last step carries the 0 over the first 9, giving
  // 5 4 3 2 1 0 0 9. The final byte lies outside the six-sample region.
  for (int i = 0; i < 6; ++i) want[i + 1] = std::min(want[i], want[i + 1]);
  ovkiMinEvery_8u_C1IR(buf.data(), 6, buf.data() + 1, 6, {6, 1});
  EXPECT_EQ(buf, want);
  uint8_t x[4] = {};
  EXPECT_EQ(ovkiMinEvery_8u_C1IR(nullptr, 1, x, 1, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiMinEvery_8u_C3IR(x, 1, x, 1, {1, 0}), StatusBadSize);
  EXPECT_EQ(ovkiMaxEvery_32f_AC4IR(reinterpret_cast<float*>(x), 0, reinterpret_cast<float*>(x), 16, {1, 1}), StatusBadStep);
}

}  // namespace
