// Shared frame of the bit-depth reduction family: the type pairs and their
// working scales, the level step and inverse step derived from the level
// count, float-to-integer truncation, saturation to the destination, the
// aligned work buffer and the seeded noise tables.
//
// Every level decision is made in single precision, one rounding per
// operation; the drivers fuse a multiply and an add only where their
// kernel says so.
#ifndef OVK_COLOR_DITHER_LEVELS_H
#define OVK_COLOR_DITHER_LEVELS_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "ovktypes.h"

namespace ovk::color::dither {

// Source element S, destination element D. The working scale is the
// unsigned 8- or 16-bit value (int16 offset by 32768) or, for float sources,
// the value itself with 0 to 1 as the nominal range.
template <class S, class D>
struct Pair {
  static constexpr bool kFloatSrc = std::is_same_v<S, float>;
  static constexpr bool kSignedSrc = std::is_same_v<S, std::int16_t>;
  static constexpr bool kWideSrc = sizeof(S) == 2;
  static constexpr bool kNarrowDst = sizeof(D) == 1;
  // 16-bit samples reduced to 8-bit results keep the upper byte of the
  // 16-bit level.
  static constexpr bool kUpperByte = kWideSrc && kNarrowDst;
  static constexpr float kTop = kFloatSrc ? 1.0f : kWideSrc ? 65535.0f : 255.0f;
  // Scale of a float level onto the destination range.
  static constexpr float kDstScale = kNarrowDst ? 255.0f : 65535.0f;

  static float sample(S x) {
    if constexpr (kSignedSrc)
      return static_cast<float>(std::int32_t{x} + 32768);
    else
      return static_cast<float>(x);
  }
  // Distance between two levels in the working scale.
  static float step(std::int32_t n) {
    const float fn = static_cast<float>(n);
    if constexpr (kFloatSrc)
      return 1.0f / fn;
    else if constexpr (kWideSrc)
      return 65535.0f / fn;
    else
      return (65280.0f / fn) * 0.00390625f;
  }
  static float invStep(std::int32_t n) {
    const float fn = static_cast<float>(n);
    if constexpr (kFloatSrc)
      return fn;
    else if constexpr (kWideSrc)
      return fn * 0.0000152590219f;
    else
      return fn * 0.00392156886f;
  }
};

// Toward zero. Values outside the int32 range clamp to its ends and a NaN
// gives the lower end; both comparisons map onto the vector min and max.
inline std::int32_t truncInt(float f) {
  f = f > -2147483648.0f ? f : -2147483648.0f;
  f = f < 2147483520.0f ? f : 2147483520.0f;
  return static_cast<std::int32_t>(f);
}

// An integer level of the destination's unsigned scale (0..255 or
// 0..65535) saturated and stored; int16 destinations take it less 32768.
template <class D>
inline D toDst(std::int32_t v) {
  if constexpr (sizeof(D) == 1) {
    return static_cast<D>(v < 0 ? 0 : v > 255 ? 255 : v);
  } else {
    const std::int32_t c = v < 0 ? 0 : v > 65535 ? 65535 : v;
    if constexpr (std::is_signed_v<D>)
      return static_cast<D>(c - 32768);
    else
      return static_cast<D>(c);
  }
}

// Unfused level to destination: the integer part of the level, its upper
// byte for 16-bit samples into 8-bit results, or the float level scaled
// onto the destination range.
template <class S, class D>
inline D levelToDst(float b) {
  using P = Pair<S, D>;
  if constexpr (P::kFloatSrc)
    return toDst<D>(truncInt(b * P::kDstScale));
  else if constexpr (P::kUpperByte)
    return toDst<D>(truncInt(b) >> 8);
  else
    return toDst<D>(truncInt(b));
}

// Channel count and pixel stride of a layout code (1 C1, 3 C3, 4 AC4, 5 C4).
inline int channelsOf(int layoutCode) { return layoutCode >= 4 ? layoutCode - 1 : layoutCode; }
inline int strideOf(int layoutCode) { return layoutCode > 4 ? layoutCode - 1 : layoutCode; }

template <class T>
inline T* rowAt(T* p, std::int64_t stepElems, std::int64_t y) {
  return p + stepElems * y;
}

// Byte steps to element steps: an arithmetic shift, so a step that is not
// a whole number of elements rounds toward minus infinity.
template <class T>
inline std::int32_t elemStep(std::int32_t bytes) {
  if constexpr (sizeof(T) == 2)
    return bytes >> 1;
  else if constexpr (sizeof(T) == 4)
    return bytes >> 2;
  else
    return bytes;
}

inline std::uint8_t* alignBuffer(std::uint8_t* p) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  return p + ((64 - (a & 63)) & 63);
}

// Work-buffer layout with noise: 1024 float thresholds, 1024 unsigned
// 16-bit offsets, the 16s and the 32f generator state, then the error rows.
constexpr std::size_t kOffsetTable = 4096;
constexpr std::size_t kStates = 6144;
constexpr std::int32_t kNoiseMask = 1023;

struct Noise {
  const float* thresholds;
  const std::uint16_t* offsets;
  float* errorRows;
};

// Fills both tables from seed 0 (equal calls give equal output): offsets
// from 0 to 1024 (only their low ten bits are used), thresholds between low
// and high. The generators cannot fail with these arguments.
inline Noise buildNoise(std::uint8_t* aligned, float low, float high) {
  int size16 = 0, size32 = 0;
  ovksRandUniformGetSize_16s(&size16);
  auto* state16 = reinterpret_cast<RandUniformState*>(aligned + kStates);
  ovksRandUniformInit_16s(state16, 0, 1024, 0);
  ovksRandUniform_16s(reinterpret_cast<std::int16_t*>(aligned + kOffsetTable), 1024, state16);
  ovksRandUniformGetSize_32f(&size32);
  auto* state32 = reinterpret_cast<RandUniformState*>(aligned + kStates + size16);
  ovksRandUniformInit_32f(state32, low, high, 0);
  ovksRandUniform_32f(reinterpret_cast<float*>(aligned), 1024, state32);
  return {reinterpret_cast<const float*>(aligned), reinterpret_cast<const std::uint16_t*>(aligned + kOffsetTable),
          reinterpret_cast<float*>(aligned + kStates + size16 + size32)};
}

// Thresholds of the error-diffusion kinds, spread by p percent of a step
// around the half step.
template <class S, class D>
inline Noise buildDiffusionNoise(std::uint8_t* aligned, std::int32_t n, std::int32_t p) {
  float k;
  if constexpr (!Pair<S, D>::kFloatSrc && !Pair<S, D>::kWideSrc)
    k = (65280.0f / static_cast<float>(n)) * 0.0000390624991f;
  else
    k = Pair<S, D>::step(n) * 0.00999999978f;
  return buildNoise(aligned, static_cast<float>(50 - p) * k, static_cast<float>(50 + p) * k);
}

}  // namespace ovk::color::dither

#endif  // OVK_COLOR_DITHER_LEVELS_H
