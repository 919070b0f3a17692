// Separable filters with 32-bit sizes: the same output and status as the
// 64-bit forms for every type pair and layout; the size queries' own
// statuses (null output first, the 64-bit query's codes, sizes beyond int32
// refused) with nothing written on failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/random.h"
#include "ovkcv.h"

namespace {

// Runs the 32-bit and 64-bit forms of the separable filter on the same data and expects equal
// output. Pair has no general definition; OVK_PAIR specialises it for a type pair and layout, with
// narrow and wide forwarding the same arguments to the two entry points. sameAsWide queries the
// spec and buffer sizes, initialises the spec and then runs both forms with that one spec and work
// buffer, an order in which each step needs the result of the one before. A last test covers the
// statuses of the size queries.
template <class S, class D, int C>
struct Pair;
// sfx is pasted into both function names. bv is the border value as the entry point takes it: v[0]
// by value for one channel, the pointer v for three and four. It refers to the parameter v of the
// functions defined here, so that parameter cannot be renamed alone.
#define OVK_PAIR(s, d, c, sfx, bv)                                                                                  \
  template <>                                                                                                       \
  struct Pair<s, d, c> {                                                                                            \
    static StatusCode narrow(const s* p, int ss, d* q, int ds, ImageSize r, int b, const s* v,                      \
                             const SeparableFilterSpec* sp, uint8_t* buf) {                                         \
      return ovkiFilterSeparable_##sfx(p, ss, q, ds, r, b, bv, sp, buf);                                             \
    }                                                                                                               \
    static StatusCode wide(const s* p, int64_t ss, d* q, int64_t ds, ImageSizeL r, int b, const s* v,               \
                           const SeparableFilterSpec* sp, uint8_t* buf) {                                           \
      return ovkiFilterSeparable_##sfx##_L(p, ss, q, ds, r, b, bv, sp, buf);                                         \
    }                                                                                                               \
  };
OVK_PAIR(uint8_t, uint8_t, 1, 8u_C1R, v[0])
OVK_PAIR(uint8_t, uint8_t, 3, 8u_C3R, v)
OVK_PAIR(uint8_t, uint8_t, 4, 8u_C4R, v)
OVK_PAIR(uint8_t, int16_t, 1, 8u16s_C1R, v[0])
OVK_PAIR(uint8_t, int16_t, 3, 8u16s_C3R, v)
OVK_PAIR(uint8_t, int16_t, 4, 8u16s_C4R, v)
OVK_PAIR(uint16_t, uint16_t, 1, 16u_C1R, v[0])
OVK_PAIR(uint16_t, uint16_t, 3, 16u_C3R, v)
OVK_PAIR(uint16_t, uint16_t, 4, 16u_C4R, v)
OVK_PAIR(int16_t, int16_t, 1, 16s_C1R, v[0])
OVK_PAIR(int16_t, int16_t, 3, 16s_C3R, v)
OVK_PAIR(int16_t, int16_t, 4, 16s_C4R, v)
OVK_PAIR(float, float, 1, 32f_C1R, v[0])
OVK_PAIR(float, float, 3, 32f_C3R, v)
OVK_PAIR(float, float, 4, 32f_C4R, v)
#undef OVK_PAIR

template <class S>
constexpr int kType = std::is_same_v<S, uint8_t> ? Type8u : std::is_same_v<S, uint16_t> ? Type16u
                      : std::is_same_v<S, int16_t> ? Type16s : Type32f;

template <class S, class D, int C>
void sameAsWide() {
  using P = Pair<S, D, C>;
  // 8u and 16s samples are filtered with 16-bit taps and a divisor, 16u and 32f samples with float
  // taps; the tap type passed to the queries and the choice of Init below must agree with this.
  const bool intTaps = std::is_same_v<S, uint8_t> || std::is_same_v<S, int16_t>;
  const ImageSize ks{5, 3}, roi{23, 9};
  int specBytes = 0, bufBytes = 0;
  ASSERT_EQ(ovkiFilterSeparableGetSpecSize(ks, intTaps ? Type16s : Type32f, C, &specBytes), StatusOk);
  ASSERT_EQ(ovkiFilterSeparableGetBufferSize(roi, ks, kType<S>, intTaps ? Type16s : Type32f, C, &bufBytes), StatusOk);
  int64_t bufL = 0;
  ASSERT_EQ(ovkiFilterSeparableGetBufferSize_L({23, 9}, ks, static_cast<DataTypeCode>(kType<S>),
                                               intTaps ? Type16s : Type32f, C, &bufL),
            StatusOk);
  EXPECT_EQ(bufBytes, bufL);
  std::vector<uint8_t> spec(specBytes), buf(bufBytes);
  auto* sp = reinterpret_cast<SeparableFilterSpec*>(spec.data());
  const int16_t r16[5] = {1, 2, 3, 2, 1}, c16[3] = {1, 2, 1};
  const float r32[5] = {0.1f, 0.2f, 0.4f, 0.2f, 0.1f}, c32[3] = {0.25f, 0.5f, 0.25f};
  if (intTaps)
    ASSERT_EQ(ovkiFilterSeparableInit_16s(r16, c16, ks, 16, 0, static_cast<DataTypeCode>(kType<S>), C, sp), StatusOk);
  else
    ASSERT_EQ(ovkiFilterSeparableInit_32f(r32, c32, ks, static_cast<DataTypeCode>(kType<S>), C, sp), StatusOk);
  // Both steps leave padding after each row, 8 bytes in the source and four samples in the
  // destination, and stay multiples of the sample size: 8u with one channel gives 23 + 8 = 31 and
  // 23 + 4 = 27.
  const int ss = roi.width * C * sizeof(S) + 8, ds = roi.width * C * sizeof(D) + 4 * sizeof(D);
  std::vector<double> v = ovktest::uniform<double>(static_cast<size_t>(ss) * roi.height / sizeof(S), 0, 200, C);
  std::vector<S> src(v.begin(), v.end());
  // Both outputs start as zeros and are compared whole, padding included, so a write past the row
  // end by only one of the two forms shows up as a difference.
  std::vector<D> a(static_cast<size_t>(ds) * roi.height / sizeof(D)), b(a.size());
  const S value[4] = {S(7), S(8), S(9), S(10)};
  for (int border : {int(BorderReplicate), int(BorderMirror), int(BorderConstant)}) {
    ASSERT_EQ(P::narrow(src.data(), ss, a.data(), ds, roi, border, value, sp, buf.data()), StatusOk);
    ASSERT_EQ(P::wide(src.data(), ss, b.data(), ds, {roi.width, roi.height}, border, value, sp, buf.data()), StatusOk);
    EXPECT_EQ(a, b) << "border " << border;
  }
  EXPECT_EQ(P::narrow(src.data(), ss, a.data(), ds, {0, 9}, 1, value, sp, buf.data()), StatusBadSize);
  EXPECT_EQ(P::narrow(src.data(), -4, a.data(), ds, roi, 1, value, sp, buf.data()), StatusBadStep);
}

TEST(Separable32, SameAsTheWideFormEveryTypeAndLayout) {
  sameAsWide<uint8_t, uint8_t, 1>();
  sameAsWide<uint8_t, uint8_t, 3>();
  sameAsWide<uint8_t, uint8_t, 4>();
  sameAsWide<uint8_t, int16_t, 1>();
  sameAsWide<uint8_t, int16_t, 3>();
  sameAsWide<uint8_t, int16_t, 4>();
  sameAsWide<uint16_t, uint16_t, 1>();
  sameAsWide<uint16_t, uint16_t, 3>();
  sameAsWide<uint16_t, uint16_t, 4>();
  sameAsWide<int16_t, int16_t, 1>();
  sameAsWide<int16_t, int16_t, 3>();
  sameAsWide<int16_t, int16_t, 4>();
  sameAsWide<float, float, 1>();
  sameAsWide<float, float, 3>();
  sameAsWide<float, float, 4>();
}

TEST(Separable32, SizeQueryStatuses) {
  int size = -1;
  // The size is bad as well, yet the null output is reported. The 64-bit query answers the other
  // way round, bad size before null, so the two orders must not be merged.
  EXPECT_EQ(ovkiFilterSeparableGetSpecSize({0, 0}, Type32f, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterSeparableGetSpecSize({0, 0}, Type32f, 1, &size), StatusBadSize);
  EXPECT_EQ(ovkiFilterSeparableGetSpecSize({3, 3}, Type8u, 1, &size), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize({0, 0}, {3, 3}, Type8u, Type16s, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize({8, 8}, {3, 3}, Type8u, Type16u, 1, &size), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize({8, 8}, {3, 3}, Type8u, Type16s, 2, &size), StatusBadChannelLayout);
  // One row of floats alone would take 200000000 x 4 channels x 4 bytes = 3.2e9 bytes, past the
  // int32 limit of 2147483647.
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize({200000000, 8}, {3, 31}, Type32f, Type32f, 4, &size),
            StatusSizeBeyondIntRange);
  // The same variable went through the failing queries above that had an output, so its first
  // value shows that none of them wrote.
  EXPECT_EQ(size, -1);
}

}  // namespace
