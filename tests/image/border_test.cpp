// Border copies against the index rule of each kind: every type and layout,
// copying and in place, 32- and 64-bit sizes; alpha kept in AC4; padding
// beyond the destination rows untouched; errors write nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "image/image_util.h"
#include "ovki.h"

namespace {

using ovktest::TestImage;

enum Kind { kConst, kReplicate, kMirror, kWrap };

// Turns a coordinate relative to the region's start into a source index in 0..n-1. For kConst
// checkKind asks only about pixels inside the region, where the mirror formula returns s
// unchanged.
int64_t mapIndex(Kind k, int64_t s, int64_t n) {
  if (k == kReplicate) return std::clamp<int64_t>(s, 0, n - 1);
  // The C++ remainder of a negative number is zero or negative, hence the added n: s = -1 with n =
  // 4 gives -1, then 3.
  if (k == kWrap) return ((s % n) + n) % n;
  // With one pixel the period 2 * n - 2 below would be zero, and a remainder by zero is undefined.
  if (n == 1) return 0;
  // The edge pixel is not repeated, so the pattern has period 2n - 2. For n = 4, s = 5 gives m = 5
  // and then 6 - 5 = 1, while s = -2 gives 2.
  int64_t m = std::llabs(s) % (2 * n - 2);
  return m < n ? m : 2 * n - 2 - m;
}

// All fields count pixels, not elements or bytes: a w x h region whose first pixel lies at column
// left, row top of a W x H destination.
struct Geo {
  int w, h, W, H, top, left;
};
// Some entries lack a border on some or all sides, others have borders wider than the source: 3 x
// 2 in 13 x 12 leaves five columns on each side, so the mirror period of 4 is passed.
const Geo kGeos[] = {{4, 3, 9, 3, 0, 2},  {3, 2, 13, 12, 5, 5}, {2, 2, 7, 6, 1, 5}, {1, 1, 5, 4, 2, 2},
                     {5, 4, 5, 4, 0, 0},  {6, 5, 8, 12, 4, 1},  {1, 3, 4, 9, 3, 0}, {7, 1, 9, 4, 2, 1},
                     {40, 6, 75, 15, 4, 17},
                     // Side borders wider than the per-call index tables (256 pixels).
                     {5, 2, 604, 4, 1, 300}};

// call(src, srcStep, srcSize, dst, dstStep, dstSize, top, left) for the copying
// form; in place the source is put into dst first and the pointer passed is
// the region's first pixel.
template <class T>
using Call = std::function<StatusCode(const T*, int64_t, Geo, T*, int64_t)>;

// Runs one function over every geometry and compares each element of the destination, padding
// included, with mapIndex or the constant. A pixel has elems elements, of which the first written
// ones may change; AC4 is 4 and 3. The value pointer is read for kConst only, so other kinds pass
// null.
template <class T>
void checkKind(Kind kind, int elems, int written, bool inPlace, const T* value, Call<T> call, const char* name) {
  for (const Geo& g : kGeos) {
    TestImage<T> src(g.w * elems, g.h, 2), dst(g.W * elems, g.H, 3);
    // The region has to hold the source before the snapshot below is taken. The separate src stays
    // as it was and serves as the model even after an in-place call.
    if (inPlace)
      for (int r = 0; r < g.h; ++r)
        for (int e = 0; e < g.w * elems; ++e) dst.at(g.top + r, g.left * elems + e) = src.at(r, e);
    std::vector<T> before = dst.all();
    T* region = &dst.at(g.top, g.left * elems);
    ASSERT_EQ(call(inPlace ? region : src.data(), src.step(), g, inPlace ? region : dst.data(), dst.step()),
              StatusOk)
        << name;
    for (int y = 0; y < g.H; ++y)
      for (int e = 0; e < dst.stride; ++e) {
        // By default an element keeps its old value. This covers the row padding and, for AC4, the
        // fourth channel both inside the region and in the border.
        T want = before[static_cast<size_t>(y) * dst.stride + e];
        const int x = e / elems, c = e % elems;
        if (x < g.W && c < written) {
          const bool inside = y >= g.top && y < g.top + g.h && x >= g.left && x < g.left + g.w;
          if (inside || kind != kConst) {
            // Coordinates are taken relative to the region, so they are negative above and to the
            // left of it and reach h or w beyond it.
            const int64_t sy = mapIndex(kind, y - g.top, g.h), sx = mapIndex(kind, x - g.left, g.w);
            want = src.at(static_cast<int>(sy), static_cast<int>(sx) * elems + c);
          } else {
            want = value[c];
          }
        }
        // Bits are compared rather than values, since a NaN never equals itself and -0.0f equals
        // 0.0f.
        ASSERT_TRUE(ovktest::sameBits(dst.at(y, e), want))
            << name << (inPlace ? " in place" : "") << " geo " << g.w << "x" << g.h << " in " << g.W << "x" << g.H
            << " y=" << y << " e=" << e;
      }
  }
  // Errors: nothing written.
  TestImage<T> src(3 * elems, 3), dst(6 * elems, 6);
  T* region = &dst.at(1, elems);
  const T* s = inPlace ? region : src.data();
  T* d = inPlace ? region : dst.data();
  dst.buf.snapshot();
  // The region must fit: here left + w = 3 + 3 exceeds W = 5, and in the next call top + h = 3 + 3
  // exceeds H = 5.
  EXPECT_EQ(call(s, src.step(), Geo{3, 3, 5, 6, 1, 3}, d, dst.step()), StatusBadSize) << name;
  EXPECT_EQ(call(s, src.step(), Geo{3, 3, 6, 5, 3, 1}, d, dst.step()), StatusBadSize) << name;
  EXPECT_EQ(call(s, src.step(), Geo{3, 3, 6, 6, -1, 1}, d, dst.step()), StatusBadSize) << name;
  EXPECT_EQ(call(s, src.step(), Geo{0, 3, 6, 6, 1, 1}, d, dst.step()), StatusBadSize) << name;
  // Both the width and the destination step are bad here, and the step error is the one expected.
  EXPECT_EQ(call(s, src.step(), Geo{0, 3, 6, 6, 1, 1}, d, 0), StatusBadStep) << name;
  // The null pointer comes with a zero source step, so the pointer check must win over the step
  // check.
  EXPECT_EQ(call(nullptr, 0, Geo{3, 3, 6, 6, 1, 1}, inPlace ? nullptr : d, dst.step()), StatusNullPointer) << name;
  // Only the copying forms have a source step and a second pointer to test; in place both
  // arguments are the same region.
  if (!inPlace) {
    EXPECT_EQ(call(s, 0, Geo{3, 3, 6, 6, 1, 1}, d, dst.step()), StatusBadStep) << name;
    EXPECT_EQ(call(s, src.step(), Geo{3, 3, 6, 6, 1, 1}, nullptr, dst.step()), StatusNullPointer) << name;
  }
  EXPECT_TRUE(dst.buf.unchanged()) << name;
}

// 64-bit sizes at the ends of the range: w + left > W and h + top > H are
// decided exactly, without wrapping, so each gives StatusBadSize and writes
// nothing. callL(src, srcStep, geometry, dst, dstStep) takes int64 fields.
struct GeoL {
  int64_t w, h, W, H, top, left;
};

template <class T, class CallL>
void extremesL(int elems, bool inPlace, CallL callL, const char* name) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t k62 = int64_t{1} << 62;
  // Each entry makes an offset plus a size exceed its limit, often beyond int64_t itself: 2^62 +
  // 2^62 is 2^63, one more than kMax. A wrapped sum would turn negative and seem to fit.
  const GeoL bad[] = {
      {2, 2, 5, 5, kMax, 0},           {2, 2, 5, 5, 0, kMax},          {2, 2, 5, 5, kMax, kMax},
      {k62, 2, kMax, 5, 0, k62},       {2, k62, 5, kMax, k62, 0},      {2, 2, kMax, 5, 0, kMax - 1},
      {2, 2, 5, kMax, kMax - 1, 0},    {kMax, 2, kMax, 5, 0, 1},       {2, kMax, 5, kMax, 1, 0},
  };
  // The buffers are tiny compared with the sizes claimed, so the calls must be refused before any
  // pixel is touched.
  TestImage<T> src(3 * elems, 3), dst(6 * elems, 6);
  T* region = &dst.at(1, elems);
  dst.buf.snapshot();
  for (const GeoL& g : bad)
    EXPECT_EQ(callL(inPlace ? region : src.data(), src.step(), g, inPlace ? region : dst.data(), dst.step()),
              StatusBadSize)
        << name << " w=" << g.w << " h=" << g.h << " W=" << g.W << " H=" << g.H << " top=" << g.top
        << " left=" << g.left;
  EXPECT_TRUE(dst.buf.unchanged()) << name;
}

// Tests the copying function in its 32-bit form r and 64-bit form rL, first with separate buffers
// and then with the same pointer for source and destination.
template <class T, class F, class FL>
void replicateOrMirror(Kind kind, int elems, int written, F r, FL rL, const char* name) {
  const T* none = nullptr;
  checkKind<T>(kind, elems, written, false, none,
               [&](const T* s, int64_t ss, Geo g, T* d, int64_t ds) {
                 return r(s, static_cast<int>(ss), ImageSize{g.w, g.h}, d, static_cast<int>(ds), ImageSize{g.W, g.H},
                          g.top, g.left);
               },
               name);
  // The generic g lets this one lambda take Geo from checkKind and GeoL from extremesL.
  auto callL = [&](const T* s, int64_t ss, auto g, T* d, int64_t ds) {
    return rL(s, ss, ImageSizeL{g.w, g.h}, d, ds, ImageSizeL{g.W, g.H}, g.top, g.left);
  };
  checkKind<T>(kind, elems, written, false, none, callL, name);
  extremesL<T>(elems, false, callL, name);
  extremesL<T>(elems, true, callL, name);
  // Identical pointers extend in place (the source step is not looked at).
  checkKind<T>(kind, elems, written, true, none,
               [&](const T* s, int64_t, Geo g, T* d, int64_t ds) {
                 return r(s, 0, ImageSize{g.w, g.h}, d, static_cast<int>(ds), ImageSize{g.W, g.H}, g.top, g.left);
               },
               name);
}

// Tests functions that take only a destination. The source pointer and step handed over by
// checkKind are dropped, as the region already holds the pixels.
template <class T, class F, class FL>
void inPlaceForm(Kind kind, int elems, int written, F ir, FL irL, const char* name) {
  checkKind<T>(kind, elems, written, true, nullptr,
               [&](const T*, int64_t, Geo g, T* d, int64_t ds) {
                 return ir(d, static_cast<int>(ds), ImageSize{g.w, g.h}, ImageSize{g.W, g.H}, g.top, g.left);
               },
               name);
  auto callL = [&](const T*, int64_t, auto g, T* d, int64_t ds) {
    return irL(d, ds, ImageSizeL{g.w, g.h}, ImageSizeL{g.W, g.H}, g.top, g.left);
  };
  checkKind<T>(kind, elems, written, true, nullptr, callL, name);
  extremesL<T>(elems, true, callL, name);
}

// Pastes the function names together: Mirror, 8u and C3 give ovkiCopyMirrorBorder_8u_C3R, its _L
// form, and the C3IR pair. T must be the element type that belongs to t.
#define REP_MIRROR(kindName, kind, t, T, L, e, wr)                                                            \
  replicateOrMirror<T>(kind, e, wr, ovkiCopy##kindName##Border_##t##_##L##R,                                  \
                       ovkiCopy##kindName##Border_##t##_##L##R_L, #kindName " " #t " " #L);                    \
  inPlaceForm<T>(kind, e, wr, ovkiCopy##kindName##Border_##t##_##L##IR, ovkiCopy##kindName##Border_##t##_##L##IR_L, \
                 #kindName " " #t " " #L " IR")

#define EVERY_TYPE(kindName, kind, L, e, wr)       \
  REP_MIRROR(kindName, kind, 8u, uint8_t, L, e, wr);   \
  REP_MIRROR(kindName, kind, 16u, uint16_t, L, e, wr); \
  REP_MIRROR(kindName, kind, 16s, int16_t, L, e, wr);  \
  REP_MIRROR(kindName, kind, 32s, int32_t, L, e, wr);  \
  REP_MIRROR(kindName, kind, 32f, float, L, e, wr)

TEST(MirrorBorder, EveryTypeLayoutAndForm) {
  EVERY_TYPE(Mirror, kMirror, C1, 1, 1);
  EVERY_TYPE(Mirror, kMirror, C3, 3, 3);
  EVERY_TYPE(Mirror, kMirror, C4, 4, 4);
}

TEST(ReplicateBorder, EveryTypeLayoutAndForm) {
  EVERY_TYPE(Replicate, kReplicate, C1, 1, 1);
  EVERY_TYPE(Replicate, kReplicate, C3, 3, 3);
  EVERY_TYPE(Replicate, kReplicate, C4, 4, 4);
  // Four elements per pixel but three written, so checkKind demands that the fourth keeps its old
  // value.
  EVERY_TYPE(Replicate, kReplicate, AC4, 4, 3);
}

// The documented rows: a b c d with left 2 and right 3 gives c b a b c d c b a.
TEST(MirrorBorder, ReflectionExamples) {
  const uint8_t row[4] = {'a', 'b', 'c', 'd'};
  uint8_t out[9] = {};
  ASSERT_EQ(ovkiCopyMirrorBorder_8u_C1R(row, 4, ImageSize{4, 1}, out, 9, ImageSize{9, 1}, 0, 2), StatusOk);
  EXPECT_EQ(std::string(out, out + 9), "cbabcdcba");
  const uint8_t row3[3] = {'a', 'b', 'c'};
  uint8_t out13[13] = {};
  // Five columns on each side of three pixels reflect more than once. Output column 0 is s = -5: 5
  // % 4 = 1, which is 'b'; column 1 is s = -4, which gives 'a'.
  ASSERT_EQ(ovkiCopyMirrorBorder_8u_C1R(row3, 3, ImageSize{3, 1}, out13, 13, ImageSize{13, 1}, 0, 5), StatusOk);
  EXPECT_EQ(std::string(out13, out13 + 13), "babcbabcbabcb");
}

template <class T, class F, class FL>
void constForm(int elems, int written, const T* value, F r, FL rL, const char* name) {
  checkKind<T>(kConst, elems, written, false, value,
               [&](const T* s, int64_t ss, Geo g, T* d, int64_t ds) {
                 return r(s, static_cast<int>(ss), ImageSize{g.w, g.h}, d, static_cast<int>(ds), ImageSize{g.W, g.H},
                          g.top, g.left, value);
               },
               name);
  auto callL = [&](const T* s, int64_t ss, auto g, T* d, int64_t ds) {
    return rL(s, ss, ImageSizeL{g.w, g.h}, d, ds, ImageSizeL{g.W, g.H}, g.top, g.left, value);
  };
  checkKind<T>(kConst, elems, written, false, value, callL, name);
  extremesL<T>(elems, false, callL, name);
  // One-channel functions take the value itself, and their wrapper dereferences the pointer, so a
  // null value can be tried only with several channels.
  if (elems > 1) {
    TestImage<T> s(3 * elems, 3), d(6 * elems, 6);
    d.buf.snapshot();
    EXPECT_EQ(r(s.data(), s.step(), ImageSize{3, 3}, d.data(), d.step(), ImageSize{6, 6}, 1, 1, nullptr),
              StatusNullPointer);
    // Here left + w = 4 exceeds the width 3 and the value is null too; the size error has to come
    // first.
    EXPECT_EQ(r(s.data(), s.step(), ImageSize{3, 3}, d.data(), d.step(), ImageSize{3, 6}, 1, 1, nullptr),
              StatusBadSize);
    EXPECT_TRUE(d.buf.unchanged());
  }
}

// Gives functions that take a single T the pointer parameter of the multi-channel ones, so the
// same test templates serve both. The auto parameters accept the 32-bit and the 64-bit signatures.
template <class T>
struct ByValue {
  template <class F>
  static auto wrap(F f) {
    return [f](const T* s, auto ss, auto sz, T* d, auto ds, auto dz, auto top, auto left, const T* v) {
      return f(s, ss, sz, d, ds, dz, top, left, *v);
    };
  }
  template <class F>
  static auto wrapI(F f) {
    return [f](T* d, auto ds, auto sz, auto dz, auto top, auto left, const T* v) {
      // A null pointer has no value to pass on, so the wrapper itself returns the status that
      // constInPlaceForm expects.
      return v ? f(d, ds, sz, dz, top, left, *v) : StatusNullPointer;
    };
  }
};

#define CONST_ONE(t, T, v)                                                                                    \
  constForm<T>(1, 1, v, ByValue<T>::wrap(ovkiCopyConstBorder_##t##_C1R), ByValue<T>::wrap(ovkiCopyConstBorder_##t##_C1R_L), \
               "Const " #t " C1");                                                                            \
  constForm<T>(3, 3, v, ovkiCopyConstBorder_##t##_C3R, ovkiCopyConstBorder_##t##_C3R_L, "Const " #t " C3");  \
  constForm<T>(4, 4, v, ovkiCopyConstBorder_##t##_C4R, ovkiCopyConstBorder_##t##_C4R_L, "Const " #t " C4");  \
  constForm<T>(4, 3, v, ovkiCopyConstBorder_##t##_AC4R, ovkiCopyConstBorder_##t##_AC4R_L, "Const " #t " AC4")

TEST(ConstBorder, EveryTypeAndLayout) {
  const uint8_t v8[4] = {1, 2, 250, 77};
  const uint16_t v16u[4] = {65535, 3, 4, 5};
  const int16_t v16s[4] = {-1, -32768, 9, 10};
  const int32_t v32s[4] = {-7, 123456789, 0, 1};
  // These floats show whether bits are carried through unchanged: a negative zero, a signaling
  // NaN, and 1e-40f, which is subnormal. C1 uses only the first, and AC4 must not write the last.
  const float v32f[4] = {-0.0f, std::numeric_limits<float>::signaling_NaN(), 2.5f, 1e-40f};
  CONST_ONE(8u, uint8_t, v8);
  CONST_ONE(16u, uint16_t, v16u);
  CONST_ONE(16s, int16_t, v16s);
  CONST_ONE(32s, int32_t, v32s);
  CONST_ONE(32f, float, v32f);
}

template <class T, class F, class FL>
void constInPlaceForm(int elems, int written, const T* value, F ir, FL irL, const char* name) {
  checkKind<T>(kConst, elems, written, true, value,
               [&](const T*, int64_t, Geo g, T* d, int64_t ds) {
                 return ir(d, static_cast<int>(ds), ImageSize{g.w, g.h}, ImageSize{g.W, g.H}, g.top, g.left, value);
               },
               name);
  auto callL = [&](const T*, int64_t, auto g, T* d, int64_t ds) {
    return irL(d, ds, ImageSizeL{g.w, g.h}, ImageSizeL{g.W, g.H}, g.top, g.left, value);
  };
  checkKind<T>(kConst, elems, written, true, value, callL, name);
  extremesL<T>(elems, true, callL, name);
  // The null value must be reported ahead of the step: two four-channel 32-bit pixels need 32
  // bytes, more than the step of 16.
  T img[64] = {};
  EXPECT_EQ(ir(img + 8, 16, ImageSize{1, 1}, ImageSize{2, 2}, 0, 0, nullptr), StatusNullPointer);
}

#define CONST_IR(t, T, v)                                                                                     \
  constInPlaceForm<T>(1, 1, v, ByValue<T>::wrapI(ovkiCopyConstBorder_##t##_C1IR),                           \
                      ByValue<T>::wrapI(ovkiCopyConstBorder_##t##_C1IR_L), "ConstIR " #t " C1");             \
  constInPlaceForm<T>(3, 3, v, ovkiCopyConstBorder_##t##_C3IR, ovkiCopyConstBorder_##t##_C3IR_L, "ConstIR " #t " C3"); \
  constInPlaceForm<T>(4, 4, v, ovkiCopyConstBorder_##t##_C4IR, ovkiCopyConstBorder_##t##_C4IR_L, "ConstIR " #t " C4"); \
  constInPlaceForm<T>(4, 3, v, ovkiCopyConstBorder_##t##_AC4IR, ovkiCopyConstBorder_##t##_AC4IR_L, "ConstIR " #t " AC4")

TEST(ConstBorder, InPlaceEveryTypeAndLayout) {
  const uint8_t v8[4] = {1, 2, 250, 77};
  const uint16_t v16u[4] = {65535, 3, 4, 5};
  const int16_t v16s[4] = {-1, -32768, 9, 10};
  const int32_t v32s[4] = {-7, 123456789, 0, 1};
  const float v32f[4] = {-0.0f, std::numeric_limits<float>::signaling_NaN(), 2.5f, 1e-40f};
  CONST_IR(8u, uint8_t, v8);
  CONST_IR(16u, uint16_t, v16u);
  CONST_IR(16s, int16_t, v16s);
  CONST_IR(32s, int32_t, v32s);
  CONST_IR(32f, float, v32f);
}

// Covers copying, identical pointers and the in-place functions for one-channel wrap borders.
template <class T, class F, class FL, class FI, class FIL>
void wrapForms(F r, FL rL, FI ir, FIL irL, const char* name) {
  const T* none = nullptr;
  checkKind<T>(kWrap, 1, 1, false, none,
               [&](const T* s, int64_t ss, Geo g, T* d, int64_t ds) {
                 return r(s, static_cast<int>(ss), ImageSize{g.w, g.h}, d, static_cast<int>(ds), ImageSize{g.W, g.H},
                          g.top, g.left);
               },
               name);
  auto callL = [&](const T* s, int64_t ss, auto g, T* d, int64_t ds) {
    return rL(s, ss, ImageSizeL{g.w, g.h}, d, ds, ImageSizeL{g.W, g.H}, g.top, g.left);
  };
  checkKind<T>(kWrap, 1, 1, false, none, callL, name);
  extremesL<T>(1, false, callL, name);
  extremesL<T>(1, true, callL, name);
  // Identical pointers: checked like a copy (the source step too), then in place.
  checkKind<T>(kWrap, 1, 1, true, none,
               [&](const T* s, int64_t, Geo g, T* d, int64_t ds) {
                 // The destination step doubles as the source step, because a zero here would be
                 // rejected, unlike in replicateOrMirror.
                 return r(s, static_cast<int>(ds), ImageSize{g.w, g.h}, d, static_cast<int>(ds), ImageSize{g.W, g.H},
                          g.top, g.left);
               },
               name);
  inPlaceForm<T>(kWrap, 1, 1, ir, irL, name);
  T img[64] = {};
  // Identical pointers do not excuse a zero source step, even when the region fills the
  // destination and there is no border to write.
  EXPECT_EQ(r(img, 0, ImageSize{1, 1}, img, 16, ImageSize{1, 1}, 0, 0), StatusBadStep);
}

TEST(WrapBorder, BothTypesAndForms) {
  wrapForms<int32_t>(ovkiCopyWrapBorder_32s_C1R, ovkiCopyWrapBorder_32s_C1R_L, ovkiCopyWrapBorder_32s_C1IR,
                     ovkiCopyWrapBorder_32s_C1IR_L, "Wrap 32s");
  wrapForms<float>(ovkiCopyWrapBorder_32f_C1R, ovkiCopyWrapBorder_32f_C1R_L, ovkiCopyWrapBorder_32f_C1IR,
                   ovkiCopyWrapBorder_32f_C1IR_L, "Wrap 32f");
}

}  // namespace
