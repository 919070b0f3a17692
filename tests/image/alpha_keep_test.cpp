// The alpha-keeping (AC4) forms of the arithmetic, multiplication, logic
// and shift families against their four-channel (C4) forms on the same
// data: the colour elements equal the C4 results bit for bit, every alpha
// element of the destination keeps its pattern, and no byte between or
// around the rows changes. Odd addresses, addresses on pixels short of a
// 32-byte boundary, odd steps, contiguous rows, row lengths around every
// vector width, in place, each scale-factor class and several constants
// (shift counts equal, unequal and beyond the width).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ovki.h"

namespace {

// One call: sources a and b (b unused by the constant forms), destination d
// (in and out for the in-place forms), constants of variant v, factor f.
using Call = std::function<StatusCode(const void* a, int as, const void* b, int bs, void* d, int ds, ImageSize roi,
                                      int v, int f)>;

// Constants of each variant, four per type (the C4 form's fourth is its own).
template <class V>
const V* values(int v) {
  static const std::uint8_t u8[3][4] = {{0x5A, 0xC3, 0x0F, 0x77}, {1, 1, 1, 1}, {0, 200, 3, 9}};
  static const std::uint16_t u16[3][4] = {{0x5AA5, 0xC33C, 0x0FF0, 0x7117}, {1, 1, 1, 1}, {0, 60000, 3, 9}};
  static const std::int16_t s16[3][4] = {{-300, 7, 12000, 5}, {1, 1, 1, 1}, {0, -1, 32767, 2}};
  static const std::int32_t s32[3][4] = {{0x5AA5C33C, 0x0FF07117, -7, 99}, {1, 1, 1, 1}, {0, -1, 12345, 4}};
  static const float f32[3][4] = {{1.5f, -2.0f, 3.25f, 7.0f}, {1, 1, 1, 1}, {0.0f, -0.75f, 1e30f, 2.0f}};
  static const std::uint32_t counts[3][4] = {{1, 3, 5, 2}, {4, 4, 4, 4}, {0, 7, 33, 1}};
  if constexpr (std::is_same_v<V, std::uint8_t>) return u8[v];
  if constexpr (std::is_same_v<V, std::uint16_t>) return u16[v];
  if constexpr (std::is_same_v<V, std::int16_t>) return s16[v];
  if constexpr (std::is_same_v<V, std::int32_t>) return s32[v];
  if constexpr (std::is_same_v<V, float>) return f32[v];
  if constexpr (std::is_same_v<V, std::uint32_t>) return counts[v];
}

template <class T>
const T* cp(const void* p) {
  return static_cast<const T*>(p);
}
template <class T>
T* mp(void* p) {
  return static_cast<T*>(p);
}

// Adapters by signature: two images (with or without a factor), in place,
// constants, constants in place, one source, one in place.
template <class T>
Call two(StatusCode (*fn)(const T*, int, const T*, int, T*, int, ImageSize, int)) {
  return [fn](const void* a, int as, const void* b, int bs, void* d, int ds, ImageSize z, int, int f) {
    return fn(cp<T>(a), as, cp<T>(b), bs, mp<T>(d), ds, z, f);
  };
}
template <class T>
Call two(StatusCode (*fn)(const T*, int, const T*, int, T*, int, ImageSize)) {
  return [fn](const void* a, int as, const void* b, int bs, void* d, int ds, ImageSize z, int, int) {
    return fn(cp<T>(a), as, cp<T>(b), bs, mp<T>(d), ds, z);
  };
}
template <class T>
Call twoI(StatusCode (*fn)(const T*, int, T*, int, ImageSize, int)) {
  return [fn](const void* a, int as, const void*, int, void* d, int ds, ImageSize z, int, int f) {
    return fn(cp<T>(a), as, mp<T>(d), ds, z, f);
  };
}
template <class T>
Call twoI(StatusCode (*fn)(const T*, int, T*, int, ImageSize)) {
  return [fn](const void* a, int as, const void*, int, void* d, int ds, ImageSize z, int, int) {
    return fn(cp<T>(a), as, mp<T>(d), ds, z);
  };
}
template <class T, class V>
Call con(StatusCode (*fn)(const T*, int, const V*, T*, int, ImageSize, int)) {
  return [fn](const void* a, int as, const void*, int, void* d, int ds, ImageSize z, int v, int f) {
    return fn(cp<T>(a), as, values<V>(v), mp<T>(d), ds, z, f);
  };
}
template <class T, class V>
Call con(StatusCode (*fn)(const T*, int, const V*, T*, int, ImageSize)) {
  return [fn](const void* a, int as, const void*, int, void* d, int ds, ImageSize z, int v, int) {
    return fn(cp<T>(a), as, values<V>(v), mp<T>(d), ds, z);
  };
}
template <class T, class V>
Call conI(StatusCode (*fn)(const V*, T*, int, ImageSize, int)) {
  return [fn](const void*, int, const void*, int, void* d, int ds, ImageSize z, int v, int f) {
    return fn(values<V>(v), mp<T>(d), ds, z, f);
  };
}
template <class T, class V>
Call conI(StatusCode (*fn)(const V*, T*, int, ImageSize)) {
  return [fn](const void*, int, const void*, int, void* d, int ds, ImageSize z, int v, int) {
    return fn(values<V>(v), mp<T>(d), ds, z);
  };
}
Call one(StatusCode (*fn)(const std::uint8_t*, int, std::uint8_t*, int, ImageSize)) {
  return [fn](const void* a, int as, const void*, int, void* d, int ds, ImageSize z, int, int) {
    return fn(cp<std::uint8_t>(a), as, mp<std::uint8_t>(d), ds, z);
  };
}
Call oneI(StatusCode (*fn)(std::uint8_t*, int, ImageSize)) {
  return [fn](const void*, int, const void*, int, void* d, int ds, ImageSize z, int, int) {
    return fn(mp<std::uint8_t>(d), ds, z);
  };
}

struct Form {
  std::string name;
  int elem;      // element bytes
  bool isFloat;  // sources and destination hold finite floats
  bool factor;   // takes a scale factor
  bool consts;   // takes constants (three variants)
  Call ac4, c4;
};

std::vector<Form> forms() {
  std::vector<Form> v;
  auto add = [&](const char* name, int elem, bool fl, bool factor, bool consts, Call ac4, Call c4) {
    v.push_back({name, elem, fl, factor, consts, std::move(ac4), std::move(c4)});
  };
  using U8 = std::uint8_t;
  using U16 = std::uint16_t;
  using S16 = std::int16_t;
  using S32 = std::int32_t;
  using F32 = float;
  using U32 = std::uint32_t;
  // Two images with a factor (8u, 16u, 16s) or without (32f).
#define OVK_TWO(op, t, T, sfx, fl, fac)                                                                            \
  add(#op "_" #t "_AC4R", sizeof(T), fl, fac, false, two<T>(ovki##op##_##t##_AC4R##sfx),                          \
      two<T>(ovki##op##_##t##_C4R##sfx));                                                                          \
  add(#op "_" #t "_AC4IR", sizeof(T), fl, fac, false, twoI<T>(ovki##op##_##t##_AC4IR##sfx),                       \
      twoI<T>(ovki##op##_##t##_C4IR##sfx))
#define OVK_CON(op, t, T, V, sfx, fl, fac)                                                                         \
  add(#op "_" #t "_AC4R", sizeof(T), fl, fac, true, con<T, V>(ovki##op##_##t##_AC4R##sfx),                        \
      con<T, V>(ovki##op##_##t##_C4R##sfx));                                                                       \
  add(#op "_" #t "_AC4IR", sizeof(T), fl, fac, true, conI<T, V>(ovki##op##_##t##_AC4IR##sfx),                     \
      conI<T, V>(ovki##op##_##t##_C4IR##sfx))
  OVK_TWO(Add, 8u, U8, Sfs, false, true);
  OVK_TWO(Add, 16u, U16, Sfs, false, true);
  OVK_TWO(Add, 16s, S16, Sfs, false, true);
  OVK_TWO(Add, 32f, F32, , true, false);
  OVK_TWO(Sub, 8u, U8, Sfs, false, true);
  OVK_TWO(Sub, 16u, U16, Sfs, false, true);
  OVK_TWO(Sub, 16s, S16, Sfs, false, true);
  OVK_TWO(Sub, 32f, F32, , true, false);
  OVK_CON(AddC, 8u, U8, U8, Sfs, false, true);
  OVK_CON(AddC, 16u, U16, U16, Sfs, false, true);
  OVK_CON(AddC, 16s, S16, S16, Sfs, false, true);
  OVK_CON(AddC, 32f, F32, F32, , true, false);
  OVK_CON(SubC, 8u, U8, U8, Sfs, false, true);
  OVK_CON(SubC, 16u, U16, U16, Sfs, false, true);
  OVK_CON(SubC, 16s, S16, S16, Sfs, false, true);
  OVK_CON(SubC, 32f, F32, F32, , true, false);
  OVK_TWO(Mul, 8u, U8, Sfs, false, true);
  OVK_TWO(Mul, 16u, U16, Sfs, false, true);
  OVK_TWO(Mul, 16s, S16, Sfs, false, true);
  OVK_TWO(Mul, 32f, F32, , true, false);
  OVK_CON(MulC, 8u, U8, U8, Sfs, false, true);
  OVK_CON(MulC, 16u, U16, U16, Sfs, false, true);
  OVK_CON(MulC, 16s, S16, S16, Sfs, false, true);
  OVK_CON(MulC, 32f, F32, F32, , true, false);
  OVK_TWO(MulScale, 8u, U8, , false, false);
  OVK_TWO(MulScale, 16u, U16, , false, false);
  OVK_CON(MulCScale, 8u, U8, U8, , false, false);
  OVK_CON(MulCScale, 16u, U16, U16, , false, false);
  OVK_TWO(And, 8u, U8, , false, false);
  OVK_TWO(Or, 16u, U16, , false, false);
  OVK_TWO(Xor, 32s, S32, , false, false);
  OVK_TWO(Xor, 8u, U8, , false, false);
  OVK_CON(AndC, 8u, U8, U8, , false, false);
  OVK_CON(OrC, 16u, U16, U16, , false, false);
  OVK_CON(XorC, 32s, S32, S32, , false, false);
  OVK_CON(XorC, 8u, U8, U8, , false, false);
  add("Not_8u_AC4R", 1, false, false, false, one(ovkiNot_8u_AC4R), one(ovkiNot_8u_C4R));
  add("Not_8u_AC4IR", 1, false, false, false, oneI(ovkiNot_8u_AC4IR), oneI(ovkiNot_8u_C4IR));
  OVK_CON(LShiftC, 8u, U8, U32, , false, false);
  OVK_CON(LShiftC, 16u, U16, U32, , false, false);
  OVK_CON(LShiftC, 32s, S32, U32, , false, false);
  OVK_CON(RShiftC, 8u, U8, U32, , false, false);
  OVK_CON(RShiftC, 16u, U16, U32, , false, false);
  OVK_CON(RShiftC, 16s, S16, U32, , false, false);
  OVK_CON(RShiftC, 32s, S32, U32, , false, false);
#undef OVK_TWO
#undef OVK_CON
  return v;
}

// Bytes from a 64-byte boundary: the region starts `off` bytes after it.
struct Buffer {
  explicit Buffer(std::size_t n) : v(n + 64) {}
  std::uint8_t* base() {
    std::uint8_t* p = v.data();
    return p + (64 - reinterpret_cast<std::uintptr_t>(p) % 64) % 64;
  }
  std::vector<std::uint8_t> v;
};

// n random bytes; with isFloat, rows of finite floats at off + y * step.
Buffer fill(std::size_t n, int off, int step, int rowBytes, bool isFloat, unsigned seed) {
  std::mt19937 g(seed);
  Buffer b(n);
  std::uint8_t* p = b.base();
  for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(g());
  if (isFloat)
    for (std::size_t y = 0; std::size_t(off) + y * std::size_t(step) + std::size_t(rowBytes) <= n; ++y)
      for (int i = 0; i < rowBytes; i += 4) {
        const float x = static_cast<float>(static_cast<int>(g() % 2001) - 1000) * 0.37f;
        std::memcpy(p + off + y * std::size_t(step) + std::size_t(i), &x, 4);
      }
  return b;
}

TEST(AlphaKeep, ColourAsFourChannelsAlphaKept) {
  const int kFactors[] = {0, 1, 3, 12, -2, -20, 40};
  const int kWidths[] = {1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 33, 63, 64, 65, 100, 257};
  // Region starts from a 64-byte boundary: odd, and on pixels of each size
  // short of a 32-byte boundary.
  const int kOffsets[] = {1, 4, 8, 16, 20};
  constexpr int kH = 3;
  for (const Form& fm : forms()) {
    const int pixel = 4 * fm.elem;
    for (int w : kWidths)
      for (int off : kOffsets)
        for (bool contiguous : {false, true}) {
          const int row = w * pixel, step = contiguous ? row : row + 3;
          const std::size_t n = std::size_t(off) + std::size_t(step) * kH + 1;  // one byte after the rows
          const unsigned seed = unsigned(w * 7 + off * 3 + contiguous);
          Buffer a = fill(n, off, step, row, fm.isFloat, seed), b = fill(n, off, step, row, fm.isFloat, seed + 99),
                 pattern = fill(n, off, step, row, fm.isFloat, seed + 7);
          for (int f : fm.factor ? std::vector<int>(std::begin(kFactors), std::end(kFactors)) : std::vector<int>{0})
            for (int var = 0; var < (fm.consts ? 3 : 1); ++var) {
              Buffer got(n), want(n);
              std::memcpy(got.base(), pattern.base(), n);
              std::memcpy(want.base(), pattern.base(), n);
              const ImageSize roi{w, kH};
              ASSERT_EQ(fm.ac4(a.base() + off, step, b.base() + off, step, got.base() + off, step, roi, var, f),
                        StatusOk)
                  << fm.name;
              ASSERT_EQ(fm.c4(a.base() + off, step, b.base() + off, step, want.base() + off, step, roi, var, f),
                        StatusOk)
                  << fm.name;
              for (std::size_t i = 0; i < n; ++i) {
                const std::int64_t o = std::int64_t(i) - off, y = o / step, x = o % step;
                const bool inside = o >= 0 && y < kH && x < row;
                const bool colour = inside && x % pixel < 3 * fm.elem;
                ASSERT_EQ(got.base()[i], colour ? want.base()[i] : pattern.base()[i])
                    << fm.name << " width " << w << " offset " << off << (contiguous ? " contiguous" : "")
                    << " factor " << f << " constants " << var << " row " << y << " byte " << x
                    << (colour ? " (colour)" : inside ? " (alpha)" : " (outside)");
              }
            }
        }
  }
}

}  // namespace
