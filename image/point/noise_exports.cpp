// Exported additive uniform and Gaussian noise, in place. One generator per
// call: a lagged subtract-with-borrow sequence seeded from the caller's word
// plus a linear congruential sequence from a fixed start, their sum the raw
// value; samples take values in row and memory order (AC4: channels 0 to 2),
// the sequence running on across rows. The seed word is replaced by the
// subtract-with-borrow word of the last raw value used.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovki.h"
#include "signal/frame/element_at.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::point {
namespace {

// Holds the whole random state of one call. The three start words are consecutive terms of the
// recurrence that also drives l: x2 is one step from the seed and x3 one step from x2. As l and c
// start from constants, the seed word alone determines the sequence.
struct NoiseGenerator {
  std::uint32_t x1, x2, x3, c = 1, l = 1131199209u, last = 0;
  explicit NoiseGenerator(std::uint32_t s) : x1(s), x2(69069u * s + 1013904243u), x3(475559465u * s + 924302730u) {}
  // Advances both sequences and returns their wrapped sum as a signed value over the full 32-bit
  // range. A seed of 0 starts with x2 = 1013904243, x3 = 924302730 and c = 1, so t = 89601512,
  // which is taken unchanged and clears c.
  std::int32_t next() {
    const std::uint32_t t = x2 - x3 - c;
    std::uint32_t x;
    // The borrow is read from the top bit of the difference, not from an unsigned comparison of
    // the operands. With x2 = 3, x3 = 5 and c = 0, t is -2 as a signed value, so x becomes -20 and
    // the next step subtracts one more.
    if (static_cast<std::int32_t>(t) < 0) {
      x = t - 18u;
      c = 1;
    } else {
      x = t;
      c = 0;
    }
    // The shift runs from the oldest word to the newest; another order would overwrite a word
    // before it is passed on.
    x3 = x2;
    x2 = x1;
    x1 = x;
    l = 69069u * l + 1013904243u;
    // Keeps the word before l is added, because this is what goes back to the caller as the next
    // seed.
    last = x;
    return static_cast<std::int32_t>(x + l);
  }
};

// Builds a double from its exact bit pattern, so the scale constants do not depend on how a
// decimal literal is converted.
inline double bitsD(std::uint64_t u) {
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

// Adds one noise value to one sample. The integer types round the noise by itself and then add,
// which can differ from rounding the sum: in the default mode, 1 plus noise of 0.5 stays 1,
// whereas 1.5 would round to 2.
template <class T>
inline T applyNoise(T v, double n) {
  if constexpr (std::is_same_v<T, float>) {
    return v + static_cast<float>(n);
  } else {
    // Rounded in the caller's mode; values beyond the int range saturate
    // like any other sum.
    const double r = std::nearbyint(n);
    // The limit comes before the conversion, as converting a double outside the target's range is
    // undefined.
    const double c = r < -2147483648.0 ? -2147483648.0 : r > 2147483647.0 ? 2147483647.0 : r;
    // The 64-bit sum cannot overflow, so the element limits see the true value: for 8u, 250 + 8 =
    // 258 gives 255 and 3 - 5 = -2 gives 0.
    const std::int64_t s = std::int64_t(v) + static_cast<std::int64_t>(c);
    constexpr std::int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(s < lo ? lo : s > hi ? hi : s);
  }
}

// kCh: 1, 3, 4, or 5 for AC4. a, b: low and high, or mean and stdDev.
template <class T, int kCh, bool kGauss>
StatusCode addRand(T* img, int step, ImageSize roi, T a, T b, unsigned int* pSeed) {
  // The fourth channel of C4 therefore receives noise like the others. The width test here comes
  // before the pointer test of the inner call, so a bad width is reported ahead of a null pointer.
  if (kCh == 3 || kCh == 4) {
    // Three and four channels are one-channel rows of 3 or 4 times the width.
    if (roi.width < 1) return StatusBadSize;
    return addRand<T, 1, kGauss>(img, step, {roi.width * kCh, roi.height}, a, b, pSeed);
  }
  // The failing returns come before the generator is built, so they leave both the image and the
  // seed word unchanged.
  if (!img || !pSeed) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (step < 1) return StatusBadStep;
  NoiseGenerator g(*pSeed);
  // AC4 draws nothing for its fourth channel, so with the same seed and size it gives channels 0
  // to 2 the same noise values as C3.
  const int per = kCh == 5 ? 4 : 1, used = kCh == 5 ? 3 : 1;
  double d = 0, m = 0, mean = 0, sd = 0, f = 0, y2 = 0;
  // Set while the second value of a Gaussian pair waits in f and y2. It lives outside the row
  // loop, so a pair can span two rows; a value still waiting at the end of the call is dropped.
  bool pending = false;
  std::uint32_t seedOut = 0;
  if constexpr (kGauss) {
    mean = static_cast<double>(a);
    sd = static_cast<double>(b);
  } else {
    double span, total;
    if constexpr (std::is_same_v<T, float>) {
      // For float the difference and the sum are formed in single precision and only then widened,
      // so their rounding is part of the result.
      span = static_cast<double>(b - a);
      total = static_cast<double>(a + b);
    } else {
      // Widening to 32 bits keeps the sign of the difference and leaves room for the sum, for
      // instance 65535 + 65535 for 16u.
      span = static_cast<double>(std::int32_t(b) - std::int32_t(a));
      total = static_cast<double>(std::int32_t(a) + std::int32_t(b));
    }
    // The factor is just above 2^-32, so a signed raw value times d covers about half the span on
    // either side of the midpoint m. With low 10 and high 20, m is 15 and the lowest raw value,
    // -2^31, lands at about 10.
    d = span * bitsD(0x3DF0000000000007ull);
    m = total * 0.5;
  }
  // Just below 2^-31, so a scaled raw value stays strictly between -1 and 1.
  const double cg = bitsD(0x3DFFFFFFFFFFFD09ull);
  // Returns the next noise value and keeps seedOut current. Each call moves the sequence on, so it
  // must run exactly once per changed sample.
  auto value = [&]() {
    if constexpr (!kGauss) {
      const double u = std::fma(static_cast<double>(g.next()), d, m);
      seedOut = g.last;
      return u;
    } else {
      // The second value of a pair reuses the stored factor and draws nothing, so seedOut already
      // holds the right word.
      if (pending) {
        pending = false;
        return std::fma(f, y2 * sd, mean);
      }
      // Polar method: draws points in the square until one falls inside the unit circle, then
      // turns it into two independent normal values. Rejected points still use up two raw values
      // each, so the number drawn per sample varies.
      for (;;) {
        // The two draws are separate statements, which fixes their order; swapping them would
        // change the noise for a given seed.
        const double y1 = g.next() * cg;
        y2 = g.next() * cg;
        const double s = std::fma(y2, y2, y1 * y1);
        // A point at the exact centre is rejected as well, since s = 0 would break both the
        // logarithm and the division.
        if (s >= 1.0 || s == 0.0) continue;
        seedOut = g.last;
        // The factor is sqrt(-2 ln s / s), shared by both values of the pair: s = 0.5 gives about
        // 1.665. Since s is below 1, the logarithm is negative and the root's argument positive.
        f = ovksSqrtOne((ovksLogOne(s) * -2.0) / s);
        pending = true;
        return std::fma(f, y1 * sd, mean);
      }
    }
  };
  // The nesting of row, pixel and channel decides which sample gets which value, so reordering or
  // splitting these loops changes the output. Padding between rows is neither touched nor counted.
  for (std::int64_t y = 0; y < roi.height; ++y) {
    T* row = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(img) + y * step);
    for (std::int64_t x = 0; x < roi.width; ++x)
      for (int c = 0; c < used; ++c) {
        const std::int64_t i = x * per + c;
        storeAt(row, i, applyNoise(loadAt(row, i), value()));
      }
  }
  *pSeed = seedOut;
  // The returned word does not carry on the same sequence: a later call derives x2 and x3 from it
  // and restarts l. Two half images noised in turn thus generally differ from one call over the
  // whole.
  return StatusOk;
}

}  // namespace
}  // namespace ovk::image::point

using namespace ovk::image::point;

extern "C" {

// Low and high have the element type, so the unsigned variants cannot be given a negative low.
OVK_API StatusCode ovkiAddRandUniform_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t low, uint8_t high, unsigned int* pSeed) { return addRand<uint8_t, 1, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t low, uint8_t high, unsigned int* pSeed) { return addRand<uint8_t, 3, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t low, uint8_t high, unsigned int* pSeed) { return addRand<uint8_t, 4, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t low, uint8_t high, unsigned int* pSeed) { return addRand<uint8_t, 5, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t low, uint16_t high, unsigned int* pSeed) { return addRand<uint16_t, 1, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t low, uint16_t high, unsigned int* pSeed) { return addRand<uint16_t, 3, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t low, uint16_t high, unsigned int* pSeed) { return addRand<uint16_t, 4, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t low, uint16_t high, unsigned int* pSeed) { return addRand<uint16_t, 5, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
// Signed limits allow noise around zero: low -10 and high 10 give a midpoint of 0 and a span of
// 20.
OVK_API StatusCode ovkiAddRandUniform_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t low, int16_t high, unsigned int* pSeed) { return addRand<int16_t, 1, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t low, int16_t high, unsigned int* pSeed) { return addRand<int16_t, 3, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t low, int16_t high, unsigned int* pSeed) { return addRand<int16_t, 4, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t low, int16_t high, unsigned int* pSeed) { return addRand<int16_t, 5, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float low, float high, unsigned int* pSeed) { return addRand<float, 1, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float low, float high, unsigned int* pSeed) { return addRand<float, 3, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float low, float high, unsigned int* pSeed) { return addRand<float, 4, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
OVK_API StatusCode ovkiAddRandUniform_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float low, float high, unsigned int* pSeed) { return addRand<float, 5, false>(pSrcDst, srcDstStep, roiSize, low, high, pSeed); }
// The Gaussian variants pass mean and stdDev in the places of low and high. A stdDev of 0 shifts
// each changed sample by the mean but still draws from the generator.
OVK_API StatusCode ovkiAddRandGauss_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t mean, uint8_t stdDev, unsigned int* pSeed) { return addRand<uint8_t, 1, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t mean, uint8_t stdDev, unsigned int* pSeed) { return addRand<uint8_t, 3, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t mean, uint8_t stdDev, unsigned int* pSeed) { return addRand<uint8_t, 4, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t mean, uint8_t stdDev, unsigned int* pSeed) { return addRand<uint8_t, 5, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t mean, uint16_t stdDev, unsigned int* pSeed) { return addRand<uint16_t, 1, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t mean, uint16_t stdDev, unsigned int* pSeed) { return addRand<uint16_t, 3, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t mean, uint16_t stdDev, unsigned int* pSeed) { return addRand<uint16_t, 4, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t mean, uint16_t stdDev, unsigned int* pSeed) { return addRand<uint16_t, 5, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t mean, int16_t stdDev, unsigned int* pSeed) { return addRand<int16_t, 1, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t mean, int16_t stdDev, unsigned int* pSeed) { return addRand<int16_t, 3, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t mean, int16_t stdDev, unsigned int* pSeed) { return addRand<int16_t, 4, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t mean, int16_t stdDev, unsigned int* pSeed) { return addRand<int16_t, 5, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
// For float the noise is added without rounding to an integer or saturation, so results may leave
// the range of the input.
OVK_API StatusCode ovkiAddRandGauss_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float mean, float stdDev, unsigned int* pSeed) { return addRand<float, 1, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float mean, float stdDev, unsigned int* pSeed) { return addRand<float, 3, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float mean, float stdDev, unsigned int* pSeed) { return addRand<float, 4, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }
OVK_API StatusCode ovkiAddRandGauss_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float mean, float stdDev, unsigned int* pSeed) { return addRand<float, 5, true>(pSrcDst, srcDstStep, roiSize, mean, stdDev, pSeed); }

}  // extern "C"
