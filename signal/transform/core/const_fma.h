// A fused multiply-add usable in constant evaluation on compilers whose
// __builtin_fma is not constexpr: a * b + c with one rounding to nearest
// even, from the exact integer product and sum, the same value as the
// hardware instruction for every input (NaN payloads aside).
#ifndef OVK_SIGNAL_TRANSFORM_CORE_CONST_FMA_H
#define OVK_SIGNAL_TRANSFORM_CORE_CONST_FMA_H

#include <cstdint>

namespace ovk::fft {

namespace constfma {

using u128 = unsigned __int128;

template <class T>
struct Format;
template <>
struct Format<double> {
  using Bits = std::uint64_t;
  static constexpr int kMant = 52, kBias = 1023, kExpMax = 2047;
};
template <>
struct Format<float> {
  using Bits = std::uint32_t;
  static constexpr int kMant = 23, kBias = 127, kExpMax = 255;
};

// value = (-1)^neg * m * 2^e, m an integer (0 for a zero).
struct Parts {
  bool neg;
  u128 m;
  int e;
};

template <class T>
constexpr Parts decode(T x) {
  using F = Format<T>;
  const auto bits = __builtin_bit_cast(typename F::Bits, x);
  const bool neg = (bits >> (8 * sizeof(T) - 1)) & 1;
  const int ex = static_cast<int>((bits >> F::kMant) & F::kExpMax);
  const u128 frac = bits & ((typename F::Bits(1) << F::kMant) - 1);
  if (ex == 0) return {neg, frac, 1 - F::kBias - F::kMant};
  return {neg, frac | (u128(1) << F::kMant), ex - F::kBias - F::kMant};
}

constexpr int topBit(u128 v) {
  int t = -1;
  while (v) {
    v >>= 1;
    ++t;
  }
  return t;
}

// Moves the top set bit of a nonzero m to bit 125, keeping the value.
constexpr void raise(Parts& p) {
  const int s = 125 - topBit(p.m);
  p.m <<= s;
  p.e -= s;
}

}  // namespace constfma

template <class T>
constexpr T constFusedMulAdd(T a, T b, T c) {
  using namespace constfma;
  using F = Format<T>;
  const T inf = __builtin_bit_cast(T, typename F::Bits(typename F::Bits(F::kExpMax) << F::kMant));
  const auto finite = [inf](T x) { return x == x && x != inf && x != -inf; };
  if (!finite(a) || !finite(b)) return a * b + c;  // the product is exactly infinite or NaN
  if (!finite(c)) return c;
  if (a == T(0) || b == T(0)) return a * b + c;  // exact zero product: one rounding
  const Parts pa = decode(a), pb = decode(b);
  Parts x{pa.neg != pb.neg, pa.m * pb.m, pa.e + pb.e};  // exact, at most 2 kMant + 2 bits
  raise(x);  // c == 0 leaves a * b rounded once, an underflow keeping its sign
  Parts y = decode(c);
  if (y.m != 0) {
    raise(y);
    if (y.e > x.e) {
      const Parts t = x;
      x = y;
      y = t;
    }
    const int d = x.e - y.e;  // shift the smaller one right, lost bits kept as a sticky bit
    if (d >= 127) {
      y.m = 1;
    } else if (d > 0) {
      const u128 lost = y.m & ((u128(1) << d) - 1);
      y.m = (y.m >> d) | u128(lost != 0);
    }
    if (x.neg == y.neg) {
      x.m += y.m;
    } else if (x.m >= y.m) {
      x.m -= y.m;
    } else {
      x.m = y.m - x.m;
      x.neg = y.neg;
    }
    if (x.m == 0) return T(0);  // exact cancellation is +0 under round to nearest
  }
  // Round x.m * 2^x.e to kMant + 1 bits, or to the subnormal grid.
  const int t = topBit(x.m);
  const int lsbExp = 1 - F::kBias - F::kMant;
  int shift = t - F::kMant;
  if (x.e + shift < lsbExp) shift = lsbExp - x.e;
  u128 q = x.m;
  int k = x.e;
  if (shift > 127) {
    q = 0;  // below half the smallest subnormal
  } else if (shift > 0) {
    const u128 rem = x.m & ((u128(1) << shift) - 1), half = u128(1) << (shift - 1);
    q = x.m >> shift;
    if (rem > half || (rem == half && (q & 1))) ++q;
    k += shift;
  } else if (shift < 0) {
    q <<= -shift;
    k += shift;
  }
  if (q >> (F::kMant + 1)) {
    q >>= 1;
    ++k;
  }
  typename F::Bits bits = 0;
  if (q >> F::kMant) {
    const int biased = k + F::kMant + F::kBias;
    if (biased >= F::kExpMax) return x.neg ? -inf : inf;
    bits = (typename F::Bits(biased) << F::kMant) | typename F::Bits(q & ((u128(1) << F::kMant) - 1));
  } else {
    bits = typename F::Bits(q);  // subnormal or zero
  }
  if (x.neg) bits |= typename F::Bits(1) << (8 * sizeof(T) - 1);
  return __builtin_bit_cast(T, bits);
}

}  // namespace ovk::fft

#endif
