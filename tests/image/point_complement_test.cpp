// Complement of signed images: every type, layout and form against the
// rule, MIN per entry, involution, AC4 alpha, and the check order (steps
// before size).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "ovki.h"

namespace {

// Non-negative values pass through and a negative x becomes MIN - x, which cannot overflow: in 8
// bits -100 gives -128 + 100 = -28. MIN itself would give 0, so it is chosen apart: some entries
// return 0, the others keep MIN.
template <class T>
T model(T x, bool minToZero) {
  constexpr T kMin = std::numeric_limits<T>::min();
  return x >= 0 ? x : x == kMin ? (minToZero ? T(0) : kMin) : T(kMin - x);
}

template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImageSize);
template <class T>
using FnI = StatusCode (*)(T*, int, ImageSize);

// Runs one out-of-place and one in-place entry on the same data. A chans of 5 stands for AC4: four
// samples in memory, the fourth left alone. minToZero applies to the out-of-place entry only.
template <class T>
void check(int chans, Fn<T> f, FnI<T> fi, bool minToZero) {
  SCOPED_TRACE(testing::Message() << sizeof(T) * 8 << "s ch " << chans);
  constexpr T kMin = std::numeric_limits<T>::min(), kMax = std::numeric_limits<T>::max();
  const int epp = chans == 5 ? 4 : chans;
  for (int w : {1, 5, 37}) {
    // Five extra bytes per row put later rows of the wider types off their natural alignment,
    // hence the memcpy access below.
    const int h = 3, step = w * epp * int(sizeof(T)) + 5;
    std::vector<uint8_t> src(size_t(step) * h), dst(src.size(), 0x6B), ip;
    const T edge[] = {0, 1, -1, kMin, T(kMin + 1), kMax, T(-100), 7};
    for (int y = 0; y < h; ++y)
      for (int i = 0; i < w * epp; ++i) {
        // Each row starts elsewhere in the table (0, 7, 6), so the edge values meet different
        // columns and channels.
        const T v = edge[(y * 31 + i) % 8];
        std::memcpy(&src[size_t(y) * step + i * sizeof(T)], &v, sizeof(T));
      }
    ip = src;
    const std::vector<uint8_t> d0 = dst;
    ASSERT_EQ(f(reinterpret_cast<const T*>(src.data()), step, reinterpret_cast<T*>(dst.data()), step, {w, h}), StatusOk);
    ASSERT_EQ(fi(reinterpret_cast<T*>(ip.data()), step, {w, h}), StatusOk);
    for (int y = 0; y < h; ++y)
      for (int i = 0; i < w * epp; ++i) {
        T s, d, p;
        const size_t o = size_t(y) * step + i * sizeof(T);
        std::memcpy(&s, &src[o], sizeof(T));
        std::memcpy(&d, &dst[o], sizeof(T));
        std::memcpy(&p, &ip[o], sizeof(T));
        // Alpha keeps the destination's old bytes out of place and the source value in place.
        if (chans == 5 && i % 4 == 3) {
          ASSERT_EQ(0, std::memcmp(&dst[o], &d0[o], sizeof(T)));
          ASSERT_EQ(p, s);
          continue;
        }
        ASSERT_EQ(d, model(s, minToZero)) << +s;
        ASSERT_EQ(p, model(s, false)) << +s;
        if (s != kMin) {
          // Checks the model itself: applied twice it restores the input, as in -100 to -28 to
          // -100.
          ASSERT_EQ(model(model(s, false), false), s);
        }
      }
    // Padding untouched.
    for (int y = 0; y < h; ++y)
      for (int b = w * epp * int(sizeof(T)); b < step; ++b) ASSERT_EQ(dst[size_t(y) * step + b], d0[size_t(y) * step + b]);
  }
  // -1 would change if processed, so the final loop shows that the refused calls wrote nothing.
  T buf[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  // These calls break several rules at once to pin the order: a null pointer outranks a zero step,
  // and a zero step outranks an empty size.
  EXPECT_EQ(f(nullptr, 0, buf, 0, {0, 0}), StatusNullPointer);
  EXPECT_EQ(fi(nullptr, 0, {0, 0}), StatusNullPointer);
  EXPECT_EQ(f(buf, 0, buf, 16, {0, 0}), StatusBadStep);
  EXPECT_EQ(fi(buf, 0, {0, 1}), StatusBadStep);
  EXPECT_EQ(f(buf, 16, buf, 16, {0, 1}), StatusBadSize);
  EXPECT_EQ(fi(buf, 16, {1, 0}), StatusBadSize);
  for (T v : buf) EXPECT_EQ(v, -1);
}

TEST(Complement, EveryEntry) {
  check<int8_t>(1, ovkiComplement_8s_C1R, ovkiComplement_8s_C1IR, false);
  check<int8_t>(3, ovkiComplement_8s_C3R, ovkiComplement_8s_C3IR, false);
  check<int8_t>(4, ovkiComplement_8s_C4R, ovkiComplement_8s_C4IR, false);
  check<int8_t>(5, ovkiComplement_8s_AC4R, ovkiComplement_8s_AC4IR, false);
  check<int16_t>(1, ovkiComplement_16s_C1R, ovkiComplement_16s_C1IR, false);
  check<int16_t>(3, ovkiComplement_16s_C3R, ovkiComplement_16s_C3IR, false);
  check<int16_t>(4, ovkiComplement_16s_C4R, ovkiComplement_16s_C4IR, false);
  check<int16_t>(5, ovkiComplement_16s_AC4R, ovkiComplement_16s_AC4IR, false);
  // The 32-bit C1, C3 and C4 entries turn MIN into 0 when out of place; AC4 below keeps MIN, as do
  // the in-place forms.
  check<int32_t>(1, ovkiComplement_32s_C1R, ovkiComplement_32s_C1IR, true);
  check<int32_t>(3, ovkiComplement_32s_C3R, ovkiComplement_32s_C3IR, true);
  check<int32_t>(4, ovkiComplement_32s_C4R, ovkiComplement_32s_C4IR, true);
  check<int32_t>(5, ovkiComplement_32s_AC4R, ovkiComplement_32s_AC4IR, false);
  int8_t v[4] = {-1, -2, -100, -127};
  ovkiComplement_8s_C1IR(v, 4, {4, 1});
  // -128 + 1 = -127, whose byte is 0x81: the sign bit followed by the magnitude. Likewise -127
  // gives -1, or 0xFF.
  EXPECT_EQ(uint8_t(v[0]), 0x81);
  EXPECT_EQ(uint8_t(v[1]), 0x82);
  EXPECT_EQ(uint8_t(v[2]), 0xE4);
  EXPECT_EQ(uint8_t(v[3]), 0xFF);
}

}  // namespace
