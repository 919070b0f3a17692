// Seeded uniform and Gaussian generators over caller-held state records. The
// integer stream combines a linear congruential word with a
// subtract-with-borrow sequence (modulo 2^32, or 2^64 for the 64f uniform
// state); uniform values scale it onto [low, high], Gaussian values come from
// pairs of it by the polar method, one value of a pair carried over to the
// next call. Records sit at the caller's pointer without alignment and are
// copied in and out whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/scalar/scalar.h"

namespace ovk::rnd {
namespace {

template <class T> constexpr int kUniformId = 0;
template <> constexpr int kUniformId<std::uint8_t> = 37;
template <> constexpr int kUniformId<std::int16_t> = 38;
template <> constexpr int kUniformId<float> = 39;
template <> constexpr int kUniformId<double> = 40;
template <class T> constexpr int kGaussId = kUniformId<T> + 4;

// Reported record sizes.
template <class T> constexpr int kUniformSize = sizeof(T) == 8 ? 80 : 56;
template <class T> constexpr int kGaussSize = sizeof(T) <= 2 ? 64 : (sizeof(T) == 4 ? 72 : 80);

// The integer generator; W is uint32_t or uint64_t.
template <class W>
struct Gen {
  W g, x1, x2, x3, c;
  static constexpr W kMul = sizeof(W) == 4 ? W(69069u) : W(6364136223846793005ull);
  static constexpr W kAdd = sizeof(W) == 4 ? W(1013904243u) : W(1442695040888963407ull);
  using S = std::make_signed_t<W>;
  // Two steps of the congruential word at once.
  static constexpr W kMul2 = kMul * kMul;
  static constexpr W kAdd2 = kMul * kAdd + kAdd;
  S next() {
    g = g * kMul + kAdd;
    return static_cast<S>(borrowStep() + g);
  }
  // The subtract-with-borrow word. A negative difference borrows: 18 less,
  // and the borrow word all ones; branch-free, the sign being a coin toss.
  W borrowStep() {
    W t = x2 - x3 + c;
    const W borrow = W{0} - (t >> (8 * sizeof(W) - 1));
    t -= borrow & W{18};
    c = borrow;
    x3 = x2, x2 = x1, x1 = t;
    return t;
  }
  static Gen seeded(std::uint32_t s, W borrow) {
    Gen r;
    r.g = 1131199209u;
    r.x1 = s;
    r.x2 = r.x1 * kMul + kAdd;
    r.x3 = r.x2 * kMul + kAdd;
    r.c = borrow;
    return r;
  }
};

template <class T>
struct UniformRec {
  std::int32_t id;
  std::uint32_t seed;
  T low, high;
  double mean, scale;
  std::uint32_t g, x1, x2, x3;
  std::int32_t c;
};
struct UniformRec64 {
  std::int32_t id;
  std::uint32_t seed;
  double low, high, mean, scale;
  std::uint64_t g, x1, x2, x3, c;
};
static_assert(sizeof(UniformRec<std::uint8_t>) == 56 && sizeof(UniformRec<std::int16_t>) == 56 &&
              sizeof(UniformRec<float>) == 56 && sizeof(UniformRec64) == 80);
static_assert(offsetof(UniformRec<float>, mean) == 16 && offsetof(UniformRec<float>, g) == 32 &&
              offsetof(UniformRec<float>, c) == 48 && offsetof(UniformRec64, g) == 40 && offsetof(UniformRec64, c) == 72);

template <class T>
struct GaussRec {
  std::int32_t id;
  std::uint32_t seed;
  T mean, sd;
  std::uint32_t g, x1, x2, x3;
  std::int32_t c;
  std::int32_t noPending;
  double f, r1, r2;
};
static_assert(sizeof(GaussRec<std::uint8_t>) == 64 && sizeof(GaussRec<std::int16_t>) == 64);
static_assert(sizeof(GaussRec<float>) <= 72 && sizeof(GaussRec<double>) <= 80);

template <class T>
using URec = std::conditional_t<std::is_same_v<T, double>, UniformRec64, UniformRec<T>>;

template <class Rec>
Rec load(const void* p) {
  Rec r;
  std::memcpy(&r, p, sizeof r);
  return r;
}
template <class Rec>
void store(void* p, const Rec& r) {
  std::memcpy(p, &r, sizeof r);
}
inline std::int32_t idOf(const void* p) {
  std::int32_t id;
  std::memcpy(&id, p, sizeof id);
  return id;
}

// Generator words between a record and a Gen.
template <class W, class Rec>
Gen<W> genOf(const Rec& r) {
  return Gen<W>{r.g, r.x1, r.x2, r.x3, static_cast<W>(r.c)};
}
template <class W, class Rec>
void putGen(Rec& r, const Gen<W>& gen) {
  r.g = gen.g, r.x1 = gen.x1, r.x2 = gen.x2, r.x3 = gen.x3;
  r.c = static_cast<decltype(r.c)>(gen.c);
}

StatusCode getSize(int* pSize, int size) {
  if (!pSize) return StatusNullPointer;
  *pSize = size;
  return StatusOk;
}

template <class T>
StatusCode uniformInit(void* pState, T low, T high, std::uint32_t seed) {
  if (!pState) return StatusNullPointer;
  URec<T> r;
  std::memset(&r, 0, sizeof r);
  r.id = kUniformId<T>;
  r.seed = seed;
  r.low = low, r.high = high;
  if constexpr (std::is_integral_v<T>) {
    const std::int32_t sum = std::int32_t{high} + low, diff = std::int32_t{high} - low;
    r.mean = static_cast<double>(sum) * 0.5;
    r.scale = static_cast<double>(diff) * 0x1p-32;
  } else if constexpr (std::is_same_v<T, float>) {
    r.mean = static_cast<double>(high + low) * 0.5;
    r.scale = static_cast<double>(high - low) * 0x1p-32;
  } else {
    r.mean = (high + low) * 0.5;
    r.scale = (high - low) * 5.421012154897229e-20;
  }
  using W = std::conditional_t<std::is_same_v<T, double>, std::uint64_t, std::uint32_t>;
  const Gen<W> gen = Gen<W>::seeded(seed, std::is_same_v<T, double> ? W(4294967295u) : ~W{0});
  putGen(r, gen);
  store(pState, r);
  return StatusOk;
}

// Integer value of y under the current rounding mode, as its low bits.
template <class T>
T lowBits(double y) {
  return static_cast<T>(static_cast<std::int64_t>(std::nearbyint(y)));
}

template <class T>
StatusCode uniform(T* d, int len, void* pState) {
  if (!d || !pState) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (idOf(pState) != kUniformId<T>) return StatusSpecMismatch;
  URec<T> r = load<URec<T>>(pState);
  using W = std::conditional_t<std::is_same_v<T, double>, std::uint64_t, std::uint32_t>;
  Gen<W> gen = genOf<W>(r);
  const double mean = r.mean, scale = r.scale;
  if constexpr (std::is_same_v<T, double>) {
    // The scale constant lets values pass the bounds by up to 2^-23 of the
    // range; they are limited to it.
    const double lo = r.low < r.high ? r.low : r.high, hi = r.low < r.high ? r.high : r.low;
    for (int i = 0; i < len; ++i) {
      const double y = std::fma(scale, static_cast<double>(gen.next()), mean);
      d[i] = y < lo ? lo : (y > hi ? hi : y);
    }
  } else {
    constexpr int kBlock = 64;
    double buf[kBlock];
    for (int i = 0; i < len; i += kBlock) {
      const int n = len - i < kBlock ? len - i : kBlock;
      for (int k = 0; k < n; ++k) buf[k] = static_cast<double>(gen.next());
      for (int k = 0; k < n; ++k) {
        const double y = std::fma(scale, buf[k], mean);
        if constexpr (std::is_same_v<T, float>) {
          d[i + k] = static_cast<float>(y);
        } else {
          d[i + k] = lowBits<T>(y);
        }
      }
    }
  }
  putGen(r, gen);
  store(pState, r);
  return StatusOk;
}

template <class T>
StatusCode gaussInit(void* pState, T mean, T sd, std::uint32_t seed) {
  if (!pState) return StatusNullPointer;
  GaussRec<T> r;
  std::memset(&r, 0, sizeof r);
  r.id = kGaussId<T>;
  r.seed = seed;
  r.mean = mean, r.sd = sd;
  const Gen<std::uint32_t> gen = Gen<std::uint32_t>::seeded(seed, ~0u);
  putGen(r, gen);
  r.noPending = 1;
  r.f = r.r1 = r.r2 = 0;
  store(pState, r);
  return StatusOk;
}

// One output: y = fma(a, b, mu) in the element type's conversion; the 16s
// form saturates on mu + a * b and adds mu after rounding the deviation.
template <class T>
T gaussOut(double a, double b, double mu) {
  if constexpr (std::is_same_v<T, std::int16_t>) {
    const double dev = a * b;
    if (mu + dev < -32768) return -32768;
    if (mu + dev > 32767) return 32767;
    return static_cast<T>(std::nearbyint(dev) + mu);
  } else {
    const double y = std::fma(a, b, mu);
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      const double v = std::nearbyint(y);
      return static_cast<T>(v < 0 ? 0 : (v > 255 ? 255 : v));
    } else {
      return static_cast<T>(y);
    }
  }
}

// The polar method's draws in blocks: the attempts one
// after another (each two generator words; kept when 0 < s < 1, the slot
// advancing by the test's outcome, so no branch on it), then the factors
// f = sqrt(ln(s) * -2 / s) of the block with the division and the root in
// vector lanes, then the outputs. The same operations on the same values as
// one draw at a time, in another order.
template <class T>
StatusCode gauss(T* d, int len, void* pState) {
  namespace hn = hwy::HWY_NAMESPACE;
  if (!d || !pState) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (idOf(pState) != kGaussId<T>) return StatusSpecMismatch;
  GaussRec<T> r = load<GaussRec<T>>(pState);
  Gen<std::uint32_t> gen = genOf<std::uint32_t>(r);
  const double mu = static_cast<double>(r.mean), sg = static_cast<double>(r.sd);
  auto put = [d](int k, T v) { std::memcpy(d + k, &v, sizeof v); };
  int k = 0;
  if (r.noPending == 0) {
    put(k++, gaussOut<T>(sg, r.f * r.r1, mu));
    r.noPending = 1;
  }
  constexpr int kBlock = 128;
  alignas(64) double r1[kBlock], r2[kBlock], sq[kBlock], f[kBlock];
  const hn::ScalableTag<double> dd;
  const int lanes = static_cast<int>(hn::Lanes(dd));
  const auto minus2 = hn::Set(dd, -2.0);
  double lf = r.f, l1 = r.r1, l2 = r.r2;  // the last draw
  for (int draws = (len - k + 1) / 2; draws > 0;) {
    const int nb = draws < kBlock ? draws : kBlock;
    // The congruential words of the attempts' first and second draws as two
    // sequences of double steps, so that neither waits on the other's
    // multiply; the generator's word is the second one of the last attempt.
    std::uint32_t ga = gen.g * gen.kMul + gen.kAdd, gb = ga * gen.kMul + gen.kAdd;
    for (int got = 0; got < nb;) {
      const double a = static_cast<double>(static_cast<std::int32_t>(gen.borrowStep() + ga)) * 0x1p-31;
      const double b = static_cast<double>(static_cast<std::int32_t>(gen.borrowStep() + gb)) * 0x1p-31;
      gen.g = gb;
      ga = ga * gen.kMul2 + gen.kAdd2, gb = gb * gen.kMul2 + gen.kAdd2;
      const double s2 = std::fma(b, b, a * a);
      r1[got] = a, r2[got] = b, sq[got] = s2;
      // 0 < s < 1 as one unsigned comparison of the bits (s is never
      // negative, -0 or NaN).
      std::uint64_t sb;
      std::memcpy(&sb, &s2, sizeof sb);
      got += static_cast<int>(sb - 1 < 0x3FEFFFFFFFFFFFFFull);
    }
    ownsLogOnePositive(sq, f, nb);  // 2^-62 <= s < 1
    int j = 0;
    for (; j + lanes <= nb; j += lanes)
      hn::Store(hn::Sqrt(hn::Div(hn::Mul(hn::Load(dd, f + j), minus2), hn::Load(dd, sq + j))), dd, f + j);
    for (; j < nb; ++j) f[j] = ovksSqrtOne(f[j] * -2 / sq[j]);
    const int pairs = len - k >= 2 * nb ? nb : (len - k) / 2;
    for (int j = 0; j < pairs; ++j, k += 2) {
      const double fs = f[j] * sg;
      put(k, gaussOut<T>(fs, r2[j], mu));
      put(k + 1, gaussOut<T>(fs, r1[j], mu));
    }
    if (pairs < nb) {  // the last draw of the call, one output and one pending
      put(k++, gaussOut<T>(f[nb - 1], r2[nb - 1] * sg, mu));
      r.noPending = 0;
    }
    lf = f[nb - 1], l1 = r1[nb - 1], l2 = r2[nb - 1];
    draws -= nb;
  }
  r.f = lf, r.r1 = l1, r.r2 = l2;
  putGen(r, gen);
  store(pState, r);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::rnd

using ovk::rnd::gauss;
using ovk::rnd::gaussInit;
using ovk::rnd::getSize;
using ovk::rnd::kGaussSize;
using ovk::rnd::kUniformSize;
using ovk::rnd::uniform;
using ovk::rnd::uniformInit;

extern "C" {
StatusCode ovksRandUniformGetSize_8u(int* pSize) { return getSize(pSize, kUniformSize<uint8_t>); }
StatusCode ovksRandUniformGetSize_16s(int* pSize) { return getSize(pSize, kUniformSize<int16_t>); }
StatusCode ovksRandUniformGetSize_32f(int* pSize) { return getSize(pSize, kUniformSize<float>); }
StatusCode ovksRandUniformGetSize_64f(int* pSize) { return getSize(pSize, kUniformSize<double>); }
StatusCode ovksRandGaussGetSize_8u(int* pSize) { return getSize(pSize, kGaussSize<uint8_t>); }
StatusCode ovksRandGaussGetSize_16s(int* pSize) { return getSize(pSize, kGaussSize<int16_t>); }
StatusCode ovksRandGaussGetSize_32f(int* pSize) { return getSize(pSize, kGaussSize<float>); }
StatusCode ovksRandGaussGetSize_64f(int* pSize) { return getSize(pSize, kGaussSize<double>); }
StatusCode ovksRandUniformInit_8u(RandUniformState* pState, uint8_t low, uint8_t high, uint32_t seed) { return uniformInit(pState, low, high, seed); }
StatusCode ovksRandUniformInit_16s(RandUniformState* pState, int16_t low, int16_t high, uint32_t seed) { return uniformInit(pState, low, high, seed); }
StatusCode ovksRandUniformInit_32f(RandUniformState* pState, float low, float high, uint32_t seed) { return uniformInit(pState, low, high, seed); }
StatusCode ovksRandUniformInit_64f(RandUniformState* pState, double low, double high, uint32_t seed) { return uniformInit(pState, low, high, seed); }
StatusCode ovksRandGaussInit_8u(RandGaussState* pState, uint8_t mean, uint8_t stdDev, uint32_t seed) { return gaussInit(pState, mean, stdDev, seed); }
StatusCode ovksRandGaussInit_16s(RandGaussState* pState, int16_t mean, int16_t stdDev, uint32_t seed) { return gaussInit(pState, mean, stdDev, seed); }
StatusCode ovksRandGaussInit_32f(RandGaussState* pState, float mean, float stdDev, uint32_t seed) { return gaussInit(pState, mean, stdDev, seed); }
StatusCode ovksRandGaussInit_64f(RandGaussState* pState, double mean, double stdDev, uint32_t seed) { return gaussInit(pState, mean, stdDev, seed); }
StatusCode ovksRandUniform_8u(uint8_t* pDst, int len, RandUniformState* pState) { return uniform(pDst, len, pState); }
StatusCode ovksRandUniform_16s(int16_t* pDst, int len, RandUniformState* pState) { return uniform(pDst, len, pState); }
StatusCode ovksRandUniform_32f(float* pDst, int len, RandUniformState* pState) { return uniform(pDst, len, pState); }
StatusCode ovksRandUniform_64f(double* pDst, int len, RandUniformState* pState) { return uniform(pDst, len, pState); }
StatusCode ovksRandGauss_8u(uint8_t* pDst, int len, RandGaussState* pState) { return gauss(pDst, len, pState); }
StatusCode ovksRandGauss_16s(int16_t* pDst, int len, RandGaussState* pState) { return gauss(pDst, len, pState); }
StatusCode ovksRandGauss_32f(float* pDst, int len, RandGaussState* pState) { return gauss(pDst, len, pState); }
StatusCode ovksRandGauss_64f(double* pDst, int len, RandGaussState* pState) { return gauss(pDst, len, pState); }
}
