// Bit-reversal tables and block permutations.
#include "signal/transform/engine/bitrev.h"

#include <cstring>

namespace ovk {
namespace {

// Rounds up to a multiple of 64 bytes and leaves an aligned pointer unchanged, so a builder's
// result can lie past the last entry it wrote.
int32_t* align64(int32_t* p) {
  return reinterpret_cast<int32_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

// rev(i) from rev(i-1) for a bits-wide counter: a reversed increment.
inline uint32_t revIncrement(uint32_t r, int bits) {
  // Order 2 gives bits = 0, where the shift count would be -1; bit = 0 skips the loop and returns
  // r unchanged.
  uint32_t bit = bits > 0 ? 1u << (bits - 1) : 0;
  // The carry runs from the top bit down: with bits = 3, r = 6 (rev of 3) clears 4 and 2, then
  // sets 1, which is rev of 4.
  while (bit && (r & bit)) {
    r &= ~bit;
    bit >>= 1;
  }
  return r | bit;
}

constexpr int kRev2[4] = {0, 2, 1, 3};

}  // namespace

int32_t* owns_initTabBitRevNorm(int n, int32_t* dst) {
  if (n < 2) return dst;
  const int bits = n - 2;
  const int32_t G = int32_t(1) << bits;
  uint32_t r = 0;
  dst[0] = 0;
  for (int32_t i = 1; i < G; ++i) {
    r = revIncrement(r, bits);
    dst[i] = static_cast<int32_t>(2 * r);
  }
  dst[G] = 0;
  return align64(dst + G + 1);
}

int32_t* owns_initTabBitRev(int n, int32_t* dst) {
  if (n < 2) return dst;
  const int bits = n - 2;
  const int32_t G = int32_t(1) << bits;
  // Pairs fill upward and fixed points downward. For n = 5 the result is 4, 16, 12, 24, 0, 28, 20,
  // 8, 0; index 0 is never stored, which leaves the slot for the middle 0.
  int32_t front = 0, back = G - 1;
  uint32_t r = 0;
  for (int32_t i = 1; i < G; ++i) {
    r = revIncrement(r, bits);
    if (static_cast<uint32_t>(i) < r) {
      dst[front++] = 4 * i;
      dst[front++] = static_cast<int32_t>(4 * r);
    } else if (static_cast<uint32_t>(i) == r) {
      dst[back--] = 4 * i;
    }
  }
  dst[front] = 0;  // front == back here: the table has no gaps
  dst[G] = 0;
  return align64(dst + G + 1);
}

// Needs n >= 2b, or the shift count is negative. With n = 10 and b = 4 the first part is 0, 32,
// 16, 48, and the pair table follows at once, without alignment.
int32_t* owns_initTabBitRevLarge(int n, int b, int32_t* dst) {
  const int bits = n - 2 * b;
  const int32_t count = int32_t(1) << bits;
  uint32_t r = 0;
  dst[0] = 0;
  for (int32_t i = 1; i < count; ++i) {
    r = revIncrement(r, bits);
    dst[i] = static_cast<int32_t>(r << b);
  }
  return owns_initTabBitRev(2 * b, dst + count);
}

namespace {

// Moves block `from` of src to the partner place `to` of dst.
template <class E>
inline void moveBlock(const E* src, E* dst, int64_t quarter, int64_t from, int64_t to) {
  // The whole block is read before anything is written, so from == to works within one array.
  E tmp[4][4];
  for (int t = 0; t < 4; ++t)
    for (int j = 0; j < 4; ++j) tmp[t][j] = src[t * quarter + from + j];
  for (int t = 0; t < 4; ++t)
    for (int j = 0; j < 4; ++j) dst[kRev2[j] * quarter + to + kRev2[t]] = tmp[t][j];
}

template <class E>
inline void permute8(const E* src, E* dst) {
  E tmp[8];
  std::memcpy(tmp, src, sizeof(tmp));
  constexpr int kOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int i = 0; i < 8; ++i) dst[i] = tmp[kOrder[i]];
}

}  // namespace

template <class E>
void owns_BitRev1(E* data, int64_t N, const int32_t* table) {
  // Eight elements are too few for a 4x4 block, so the table is not read here.
  if (N == 8) return permute8(data, data);
  const int64_t quarter = N / 4;
  for (int64_t m = N / 16 - 1; m >= 0; --m) {
    // For m < N/16 the entry is 8 * rev_(n-4)(m): with N = 64, table[1] = 16 gives partner 2.
    const int64_t partner = table[m] / 8;
    // Each pair is swapped once, at its lower index; a second swap would undo the first.
    if (partner < m) continue;
    if (partner == m) {
      moveBlock(data, data, quarter, 4 * m, 4 * m);
    } else {
      // The first move overwrites the partner block, so its old values are kept for the second.
      E save[4][4];
      for (int t = 0; t < 4; ++t)
        for (int j = 0; j < 4; ++j) save[t][j] = data[t * quarter + 4 * partner + j];
      moveBlock(data, data, quarter, 4 * m, 4 * partner);
      for (int t = 0; t < 4; ++t)
        for (int j = 0; j < 4; ++j) data[kRev2[j] * quarter + 4 * m + kRev2[t]] = save[t][j];
    }
  }
}

template <class E>
void owns_BitRev2(const E* src, E* dst, int64_t N, const int32_t* table) {
  if (N == 8) return permute8(src, dst);
  const int64_t quarter = N / 4;
  // src stays intact, so every block is moved directly, with no pairing or saved copy.
  for (int64_t m = N / 16 - 1; m >= 0; --m) moveBlock(src, dst, quarter, 4 * m, table[m] / 2);
}

// The template bodies are visible only here, so a further element type needs its own instantiation
// to link.
template void owns_BitRev1<float>(float*, int64_t, const int32_t*);
template void owns_BitRev1<Complex32f>(Complex32f*, int64_t, const int32_t*);
template void owns_BitRev1<double>(double*, int64_t, const int32_t*);
template void owns_BitRev1<Complex64f>(Complex64f*, int64_t, const int32_t*);
template void owns_BitRev2<float>(const float*, float*, int64_t, const int32_t*);
template void owns_BitRev2<Complex32f>(const Complex32f*, Complex32f*, int64_t, const int32_t*);
template void owns_BitRev2<double>(const double*, double*, int64_t, const int32_t*);
template void owns_BitRev2<Complex64f>(const Complex64f*, Complex64f*, int64_t, const int32_t*);

}  // namespace ovk
