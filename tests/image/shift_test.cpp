// Shifts by constant bit counts: every type, layout and direction against a
// per-element model over padded, contiguous and misaligned rows, in and out
// of place, with counts across the element width; AC4 alpha kept; the
// check order with nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "image/binary_check.h"
#include "image/byte_image.h"
#include "ovki.h"

namespace {

using ovktest::ByteImage;

// Arguments are source, source step, counts, destination, destination step and size, with steps in
// bytes. The counts are a pointer even for one channel, so that checkShift can treat all layouts
// alike.
template <class T>
using SFn = std::function<StatusCode(const T*, int, const uint32_t*, T*, int, ImageSize)>;
template <class T>
using SIFn = std::function<StatusCode(const uint32_t*, T*, int, ImageSize)>;

// The model, in 64-bit arithmetic on the count as given.
template <class T>
T model(T x, uint32_t c, bool left) {
  // Counts of the element width or more are handled apart in each branch, because C++ leaves a
  // shift by the operand's width or more undefined.
  const uint64_t w = 8 * sizeof(T);
  using U = std::make_unsigned_t<T>;
  // Going through the unsigned type avoids shifting a negative value; the casts back keep the low
  // bits. For uint8_t, 0x81 << 1 is 0x102 and becomes 0x02.
  if (left) return c >= w ? T(0) : static_cast<T>(static_cast<U>(static_cast<uint64_t>(static_cast<U>(x)) << c));
  // Signed right shifts copy the sign bit, so -3 >> 1 is -2, and a count past the width leaves -1
  // or 0.
  if (std::is_signed_v<T>) return c >= w ? T(x < 0 ? -1 : 0) : static_cast<T>(static_cast<int64_t>(x) >> c);
  return c >= w ? T(0) : static_cast<T>(static_cast<uint64_t>(static_cast<U>(x)) >> c);
}

// Checks one function and its in-place twin against the model. elems is the number of elements per
// pixel and counted how many of them have a shift count; the two differ only for AC4, with 4 and
// 3.
template <class T>
void checkShift(const std::string& name, bool left, int elems, int counted, SFn<T> fn, SIFn<T> fnI) {
  const uint32_t W = 8 * sizeof(T);
  // Counts sit just below, at and above the element width W, and at the 32-bit maximum. Sets with
  // unequal entries catch a count applied to the wrong channel.
  const std::vector<std::vector<uint32_t>> countSets = {
      {0, 0, 0, 0},         {1, 1, 1, 1},         {W - 1, W - 1, W - 1, W - 1}, {W, W, W, W},
      {0, W + 1, 3, 1},     {W, 100, 0, W - 1},   {0xFFFFFFFFu, 2, 32, 5},      {31, 16, 15, 7},
      {5, 5, 5, 0xFFFFFFFFu}, {2, 2, 2, 2}};
  for (const std::vector<uint32_t>& counts : countSets) {
    // The vector holds exactly as many counts as the layout uses: 1, 3 or 4.
    const std::vector<uint32_t> cs(counts.begin(), counts.begin() + (elems == 1 ? 1 : (counted == 3 ? 3 : 4)));
    for (const ovktest::Geometry& g : ovktest::geometries())
      for (int w : {g.w, g.w * 3 + 1}) {
        const int n = w * elems, rowBytes = n * static_cast<int>(sizeof(T));
        // The destination has twice the source's padding and a different byte offset, so the two
        // rows are aligned differently.
        ByteImage<T> s(n, g.h, rowBytes + g.padBytes, g.offset), d(n, g.h, rowBytes + 2 * g.padBytes, (g.offset + 1) % 4);
        // A copy of the source with the same step and offset, so byte positions computed for s are
        // valid in it as well.
        ByteImage<T> s2(n, g.h, s.step(), g.offset);
        s2.buf.assign(s.bytes());
        // Both expectations start from the full buffers before the calls, so padding must survive.
        std::vector<uint8_t> wantD = d.bytes(), wantS = s.bytes();
        for (int r = 0; r < g.h; ++r)
          for (int e = 0; e < n; ++e) {
            // Alpha is skipped, so it keeps the destination's old value out of place and its own
            // value in place.
            if (e % elems >= counted) continue;
            const T v = model<T>(s.get(r, e), cs[e % elems], left);
            std::memcpy(wantD.data() + d.pos(r, e), &v, sizeof(T));
            std::memcpy(wantS.data() + s.pos(r, e), &v, sizeof(T));
          }
        const std::string what = name + " counts " + std::to_string(cs[0]) + "," + std::to_string(cs.back()) +
                                 " w=" + std::to_string(w) + " h=" + std::to_string(g.h);
        ASSERT_EQ(fn(s.data(), s.step(), cs.data(), d.data(), d.step(), ImageSize{w, g.h}), StatusOk) << what;
        ASSERT_EQ(d.bytes(), wantD) << what;
        ASSERT_EQ(fnI(cs.data(), s2.data(), s2.step(), ImageSize{w, g.h}), StatusOk) << what;
        ASSERT_EQ(s2.bytes(), wantS) << what << " in place";
      }
  }
}

// Single-channel functions take the count by value. This adapter and oneI pass on the first count,
// giving them the pointer signature of the other layouts.
template <class T, class F>
SFn<T> one(F f) {
  return [f](const T* s, int ss, const uint32_t* c, T* d, int ds, ImageSize r) { return f(s, ss, *c, d, ds, r); };
}
template <class T, class F>
SIFn<T> oneI(F f) {
  return [f](const uint32_t* c, T* d, int ds, ImageSize r) { return f(*c, d, ds, r); };
}

// Runs the four layouts of one operation and type. C1 goes through the adapters, while the others
// already match SFn and SIFn.
#define SHIFT_TYPE(op, left, t, T)                                                                                  \
  checkShift<T>(#op " " #t " C1", left, 1, 1, one<T>(ovki##op##_##t##_C1R), oneI<T>(ovki##op##_##t##_C1IR));        \
  checkShift<T>(#op " " #t " C3", left, 3, 3, ovki##op##_##t##_C3R, ovki##op##_##t##_C3IR);                          \
  checkShift<T>(#op " " #t " C4", left, 4, 4, ovki##op##_##t##_C4R, ovki##op##_##t##_C4IR);                          \
  checkShift<T>(#op " " #t " AC4", left, 4, 3, ovki##op##_##t##_AC4R, ovki##op##_##t##_AC4IR)

TEST(ImageShift, EveryTypeLayoutAndCountAgainstModel) {
  SHIFT_TYPE(LShiftC, true, 8u, uint8_t);
  SHIFT_TYPE(LShiftC, true, 16u, uint16_t);
  SHIFT_TYPE(LShiftC, true, 32s, int32_t);
  SHIFT_TYPE(RShiftC, false, 8u, uint8_t);
  SHIFT_TYPE(RShiftC, false, 16u, uint16_t);
  SHIFT_TYPE(RShiftC, false, 16s, int16_t);
  SHIFT_TYPE(RShiftC, false, 32s, int32_t);
}

TEST(ImageShift, FixedValues) {
  uint8_t b[2] = {0x81, 0x81};
  // Source and destination are neighbouring bytes of one array, with a region of a single element.
  ASSERT_EQ(ovkiLShiftC_8u_C1R(b, 2, 1, b + 1, 2, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(b[1], 0x02);
  // From 15 upwards only the sign is left, so the results stay the same across the 16-bit and
  // 32-bit widths.
  for (uint32_t c : {15u, 16u, 31u, 32u, 0xFFFFFFFFu}) {
    int16_t v[3] = {-32768, -1, 32767};
    ASSERT_EQ(ovkiRShiftC_16s_C1IR(c, v, 6, ImageSize{3, 1}), StatusOk);
    EXPECT_EQ(v[0], -1) << c;
    EXPECT_EQ(v[1], -1) << c;
    EXPECT_EQ(v[2], 0) << c;
  }
  // The shift rounds toward minus infinity, where a division by 2 would give -1.
  int16_t m3 = -3;
  ASSERT_EQ(ovkiRShiftC_16s_C1IR(1, &m3, 2, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(m3, -2);
  uint16_t u = 0x8000;
  // Unsigned elements are filled with zeros, so the top bit arrives alone at the bottom.
  ASSERT_EQ(ovkiRShiftC_16u_C1IR(15, &u, 2, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(u, 1);
  int32_t s32[2] = {1, 3};
  // Only the lowest bit survives a shift by 31, so 1 and 3 give the same result.
  ASSERT_EQ(ovkiLShiftC_32s_C1IR(31, s32, 8, ImageSize{2, 1}), StatusOk);
  EXPECT_EQ(s32[0], INT32_MIN);
  EXPECT_EQ(s32[1], INT32_MIN);
  const uint32_t c3[3] = {0, 9, 3};
  uint8_t px[3] = {200, 200, 200}, out[3] = {};
  // The counts apply per channel: 0 keeps 200, 9 exceeds the 8-bit width and gives 0, and 3 gives
  // 200 / 8 = 25.
  ASSERT_EQ(ovkiRShiftC_8u_C3R(px, 3, c3, out, 3, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(out[0], 200);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 25);
}

// Checks: null pointers, then steps below 1 (also before an empty region),
// then the size; nothing written.
TEST(ImageShift, CheckOrderWritesNothing) {
  ByteImage<uint16_t> s(16, 2, 32), d(16, 2, 32);
  const std::vector<uint8_t> before = d.bytes();
  const uint32_t c[4] = {1, 2, 3, 4};
  const ImageSize ok{4, 2}, empty{0, 0};
  EXPECT_EQ(ovkiRShiftC_16u_C4R(nullptr, 32, c, d.data(), 32, ok), StatusNullPointer);
  EXPECT_EQ(ovkiRShiftC_16u_C4R(s.data(), 32, nullptr, d.data(), 32, ok), StatusNullPointer);
  // Null pointer, zero step and empty region together: the pointer is reported. The next call
  // removes the null and gets the step error.
  EXPECT_EQ(ovkiRShiftC_16u_C4R(s.data(), 32, c, nullptr, 0, empty), StatusNullPointer);
  EXPECT_EQ(ovkiRShiftC_16u_C4R(s.data(), 0, c, d.data(), 32, empty), StatusBadStep);
  EXPECT_EQ(ovkiRShiftC_16u_C4R(s.data(), 32, c, d.data(), -32, ok), StatusBadStep);
  EXPECT_EQ(ovkiRShiftC_16u_C4R(s.data(), 32, c, d.data(), 32, ImageSize{0, 2}), StatusBadSize);
  // A count of zero changes no value, yet the step is still checked.
  EXPECT_EQ(ovkiLShiftC_16u_C1IR(0, d.data(), 0, ok), StatusBadStep);
  EXPECT_EQ(ovkiLShiftC_16u_AC4IR(c, d.data(), 32, ImageSize{4, 0}), StatusBadSize);
  EXPECT_EQ(ovkiLShiftC_32s_C3IR(nullptr, reinterpret_cast<int32_t*>(d.data()), 32, ok), StatusNullPointer);
  EXPECT_EQ(d.bytes(), before);
}

}  // namespace
