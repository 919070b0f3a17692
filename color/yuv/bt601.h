// Integer evaluation forms of the two BT.601 models (analog YUV and studio
// range YCbCr). Each form maps one pixel's three 8-bit samples to three 8-bit
// results; several forms of one model exist because the row kernels compute a
// row's leading blocks with one fixed-point form and the rest with another,
// and the two can differ by one in a channel. Every product and sum is exact
// in 32 bits; a >> k on a signed value is fl(a / 2^k).
#ifndef OVK_COLOR_YUV_BT601_H
#define OVK_COLOR_YUV_BT601_H

#include <cstdint>
#include <type_traits>

namespace ovk::color {

// One pixel (or one vector of pixels, V a vector of 32-bit lanes): three
// samples in the order of the model's name.
template <class V>
struct PixT {
  V a, b, c;
};
using Pix = PixT<std::int32_t>;

// x * 2^10: a shift in the vector lanes, a product in scalar code (a left
// shift of a negative integer is not defined there).
template <class V>
inline V times1024(V x) {
  if constexpr (std::is_integral_v<V>)
    return x * 1024;
  else
    return x << 10;
}

// sat(x) = min(max(x, 0), 255). Every clamp is a form's last step, so the
// vector path leaves it to the saturating narrowing of its stores.
inline std::int32_t sat8(std::int32_t x) { return x < 0 ? 0 : (x > 255 ? 255 : x); }

// ---- RGB to YUV ----------------------------------------------------------

// Pair products, Q16; kRound adds half a unit to Y.
template <bool kRound>
struct FY1 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    const V s = 19595 * r + 38470 * g + 7471 * b;
    return {(s + (kRound ? 32768 : 0)) >> 16, ((-9633 * r - 18939 * g + 28573 * b) >> 16) + 128,
            sat8(((40304 * r - 33750 * g - 6554 * b) >> 16) + 128)};
  }
};

// Multiply-high: Q16 luma and Q15 chroma products, each floored alone.
struct FY2 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    return {((19595 * r >> 8) + (38469 * g >> 8) + (7471 * b >> 8)) >> 8,
            sat8(((((-4816 * r) >> 9) + ((-9469 * g) >> 9) + ((14286 * b) >> 9)) >> 6) + 128),
            sat8(((((20152 * r) >> 9) + ((-16875 * g) >> 9) + ((-3276 * b) >> 9)) >> 6) + 128)};
  }
};

// The multiply-high coefficients summed exactly.
struct FY3 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    return {(19595 * r + 38469 * g + 7471 * b) >> 16, ((-4816 * r - 9469 * g + 14286 * b) >> 15) + 128,
            sat8(((20152 * r - 16875 * g - 3276 * b) >> 15) + 128)};
  }
};

// Chroma from the differences B - Y and R - Y.
template <bool kRound>
struct FY4 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    const V s = 19595 * r + 38470 * g + 7471 * b;
    constexpr std::int32_t d = kRound ? 32768 : 32767;
    const V db = (65536 * b - s + d) >> 16, dr = (65536 * r - s + d) >> 16;
    return {(s + (kRound ? 32768 : 0)) >> 16, ((db * 32244) >> 16) + 128, sat8(((dr * 57475) >> 16) + 128)};
  }
};

// Short differences: Q15 luma plus one, chroma on the doubled differences.
struct FY5 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    const V t = (9798 * r >> 14) + (19235 * g >> 14) + (3736 * b >> 14) + 1;
    return {t >> 1, sat8((((2 * b - t) * 16121) >> 16) + 128), sat8((((2 * r - t) * 28737) >> 16) + 128)};
  }
};

// ---- YUV to RGB (u = U - 128, v = V - 128) -------------------------------

struct IY1 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a, u = p.b - 128, v = p.c - 128;
    return {sat8(y + (9339 * v >> 13)), sat8(y + ((-3228 * u) >> 13) + ((-4760 * v) >> 13)),
            sat8(y + (16646 * u >> 13))};
  }
};

struct IY2 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a, u = p.b - 128, v = p.c - 128;
    return {sat8((2 * y + (9338 * v >> 12)) >> 1), sat8((2 * y + ((-3227 * u) >> 12) + ((-4759 * v) >> 12)) >> 1),
            sat8((2 * y + (16645 * u >> 12)) >> 1)};
  }
};

struct IY3 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a, u = p.b - 128, v = p.c - 128;
    return {sat8((8 * y + (4669 * v >> 9) + 4) >> 3), sat8((8 * y - (2380 * v >> 9) - (1614 * u >> 9) + 4) >> 3),
            sat8((8 * y + (8323 * u >> 9) + 4) >> 3)};
  }
};

// 16.16 forms: IY4 rounds R and B, truncates G; IY5 truncates all with the
// smaller constants; IY6 rounds all three.
template <std::int32_t kR, std::int32_t kGu, std::int32_t kGv, std::int32_t kB, std::int32_t kRndRB,
          std::int32_t kRndG>
struct IY16 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a << 16, u = p.b - 128, v = p.c - 128;
    return {sat8((y + kR * v + kRndRB) >> 16), sat8((y - kGu * u - kGv * v + kRndG) >> 16),
            sat8((y + kB * u + kRndRB) >> 16)};
  }
};
using IY4 = IY16<74711, 25821, 38076, 133169, 32768, 0>;
using IY5 = IY16<74710, 25820, 38075, 133168, 0, 0>;
using IY6 = IY16<74711, 25821, 38076, 133169, 32768, 32768>;

// Byte products on the raw U and V; the two-stage variant refines G and B
// with a second, finer product.
template <bool kTwoStage>
struct IY7 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a, u = p.b, v = p.c;
    const V r = sat8((64 * y + 73 * v - 9339) >> 6);
    const V g0 = 64 * y - 25 * u - 37 * v + 7987, b0 = 64 * y + 130 * u - 16678;
    if constexpr (kTwoStage)
      return {r, sat8((times1024(g0) - 256 * u - 128 * v) >> 16), sat8((times1024(b0) + 254 * u + 127 * v) >> 16)};
    else
      return {r, sat8(g0 >> 6), sat8(b0 >> 6)};
  }
};

// ---- RGB to YCbCr ----------------------------------------------------------

// Pair products with the offsets and half a unit folded in; no clamp needed.
struct FC1 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    return {(16843 * r + 33030 * g + 6423 * b + 1081344) >> 16,
            (-9699 * r - 19071 * g + 28770 * b + 8421376) >> 16,
            (28770 * r - 24117 * g - 4653 * b + 8421376) >> 16};
  }
};

struct FC2 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    return {((8422 * r >> 8) + (16515 * g >> 8) + (3212 * b >> 8) + 2112) >> 7,
            sat8((((-9699 * r) >> 9) + ((-19071 * g) >> 9) + (28770 * b >> 9) + 16448) >> 7),
            sat8(((28770 * r >> 9) + ((-24117 * g) >> 9) + ((-4653 * b) >> 9) + 16448) >> 7)};
  }
};

struct FC3 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    return {(((16843 * r >> 8) + (33030 * g >> 8) + (6423 * b >> 8) + 128) >> 8) + 16,
            sat8(((((-9699 * r) >> 9) + ((-19071 * g) >> 9) + (28770 * b >> 9) + 64) >> 7) + 128),
            sat8((((28770 * r >> 9) + ((-24117 * g) >> 9) + ((-4653 * b) >> 9) + 64) >> 7) + 128)};
  }
};

// ---- YCbCr to RGB (y = Y - 16, cb = Cb - 128, cr = Cr - 128) --------------

struct IC1 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V yq = 4769 * (p.a - 16) >> 9, cb = p.b - 128, cr = p.c - 128;
    return {sat8((yq + (6537 * cr >> 9) + 4) >> 3), sat8((yq - ((1605 * cb >> 9) + (3330 * cr >> 9)) + 4) >> 3),
            sat8((yq + (8263 * cb >> 9) + 4) >> 3)};
  }
};

struct IC2 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V yq = 9535 * (p.a - 16) >> 9, cb = p.b - 128, cr = p.c - 128;
    return {sat8((yq + (13074 * cr >> 9) + 8) >> 4), sat8((yq - ((6660 * cr >> 9) + (3211 * cb >> 9)) + 8) >> 4),
            sat8((yq + (16523 * cb >> 9) + 8) >> 4)};
  }
};

// Negative G constants: the G terms are floored as negatives.
struct IC3 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V yq = 9536 * (p.a - 16) >> 9, cb = p.b - 128, cr = p.c - 128;
    return {sat8((yq + (13074 * cr >> 9)) >> 4), sat8((yq + ((-6660 * cr) >> 9) + ((-3203 * cb) >> 9)) >> 4),
            sat8((yq + (16523 * cb >> 9)) >> 4)};
  }
};

template <std::int32_t kY, std::int32_t kR, std::int32_t kGb, std::int32_t kGr, std::int32_t kB, std::int32_t kRnd>
struct IC16 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = kY * (p.a - 16), cb = p.b - 128, cr = p.c - 128;
    return {sat8((y + kR * cr + kRnd) >> 16), sat8((y - kGb * cb - kGr * cr + kRnd) >> 16),
            sat8((y + kB * cb + kRnd) >> 16)};
  }
};
using IC4 = IC16<76282, 104593, 25689, 53279, 132184, 32768>;
using IC5 = IC16<76284, 104595, 25690, 53281, 132186, 32768>;
using IC6 = IC16<76284, 104595, 25690, 53281, 132186, 0>;

}  // namespace ovk::color

#endif  // OVK_COLOR_YUV_BT601_H
