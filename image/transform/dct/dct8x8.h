// 8x8 DCT of 16-bit blocks with fixed integer arithmetic: a tangent-factored
// vertical pass in saturating 16-bit lanes and a multiply-accumulate
// horizontal pass in wrapping 32-bit sums. Every output value is fixed by
// that arithmetic (including saturation and wrap-around of inputs outside
// [-256, 255]), not by an exact transform rounded once. Each kernel reads its
// whole input before writing, so in-place calls are exact.
#ifndef OVK_IMAGE_TRANSFORM_DCT_DCT8X8_H
#define OVK_IMAGE_TRANSFORM_DCT_DCT8X8_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/element_at.h"

namespace ovk::image::dct {

using i16 = std::int16_t;
using i32 = std::int32_t;

inline i16 sat16(std::int64_t s) { return i16(s < -32768 ? -32768 : s > 32767 ? 32767 : s); }
inline i16 add(i16 a, i16 b) { return sat16(i32(a) + b); }
inline i16 sub(i16 a, i16 b) { return sat16(i32(a) - b); }
inline i16 mulh(i16 a, i32 k) { return i16((i32(a) * k) >> 16); }
inline i16 shl(i16 a, int n) { return i16(std::uint16_t(std::uint16_t(a) << n)); }
inline i16 or1(i16 a) { return i16(a | 1); }
// 32-bit two's-complement arithmetic that wraps.
inline i32 wrap(std::int64_t v) { return i32(std::uint32_t(std::uint64_t(v))); }

constexpr i32 kT1 = 13036, kT2 = 27146, kT3m = -21746, kK4 = 23170, kK4m = -19195;

// Coefficient sets A, C1, C2, C3, C5, C6, C7 by row.
constexpr i32 kSets[4][7] = {{16384, 22725, 21407, 19266, 12873, 8867, 4520},
                             {22725, 31521, 29692, 26722, 17855, 12299, 6270},
                             {21407, 29692, 27969, 25172, 16819, 11585, 5906},
                             {19266, 26722, 25172, 22654, 15137, 10426, 5315}};
constexpr int kSetOfRow[8] = {0, 1, 2, 3, 0, 3, 2, 1};
constexpr i32 kRound[2][8] = {{65536, 2901, 2260, 1704, 1024, 455, 512, 373},
                              {65536, 5802, 4520, 3408, 2048, 910, 1024, 746}};

// Forward transform of 64 values (row-major) into X.
inline void fwd16s(const i16* in, i16* out) {
  i16 q[64];
  for (int c = 0; c < 8; ++c) {
    i16 p[8];
    for (int r = 0; r < 8; ++r) p[r] = in[r * 8 + c];
    const i16 a = shl(sub(p[1], p[6]), 4), b = shl(sub(p[2], p[5]), 4);
    const i16 h = or1(mulh(add(a, b), kK4)), m = mulh(sub(a, b), kK4);
    const i16 s07 = shl(add(p[0], p[7]), 3), s16 = shl(add(p[1], p[6]), 3), s25 = shl(add(p[2], p[5]), 3);
    const i16 s34 = shl(add(p[3], p[4]), 3), d07 = shl(sub(p[0], p[7]), 3), d34 = shl(sub(p[3], p[4]), 3);
    const i16 e0 = add(s07, s34), e1 = add(s16, s25), f0 = sub(s07, s34), f1 = sub(s16, s25);
    const i16 g = add(d34, m), j = sub(d34, m), w = sub(d07, h), z = add(h, d07);
    q[0 * 8 + c] = add(e0, e1);
    q[4 * 8 + c] = sub(e0, e1);
    q[2 * 8 + c] = or1(add(f0, mulh(f1, kT2)));
    q[6 * 8 + c] = or1(sub(mulh(f0, kT2), f1));
    q[1 * 8 + c] = or1(add(z, mulh(g, kT1)));
    q[7 * 8 + c] = sub(mulh(z, kT1), g);
    q[3 * 8 + c] = sub(w, add(mulh(j, kT3m), j));
    q[5 * 8 + c] = add(add(mulh(w, kT3m), w), j);
  }
  for (int u = 0; u < 8; ++u) {
    const i32* k = kSets[kSetOfRow[u]];
    const i32 A = k[0], C1 = k[1], C2 = k[2], C3 = k[3], C5 = k[4], C6 = k[5], C7 = k[6];
    const i16* row = q + u * 8;
    std::int64_t s[4], d[4];
    for (int i = 0; i < 4; ++i) {
      s[i] = add(row[i], row[7 - i]);
      d[i] = sub(row[i], row[7 - i]);
    }
    const std::int64_t P[8] = {
        A * (s[0] + s[1] + s[2] + s[3]),
        C1 * d[0] + C3 * d[1] + C5 * d[2] + C7 * d[3],
        C2 * s[0] + C6 * s[1] - C6 * s[2] - C2 * s[3],
        C3 * d[0] - C7 * d[1] - C1 * d[2] - C5 * d[3],
        A * (s[0] - s[1] - s[2] + s[3]),
        C5 * d[0] - C1 * d[1] + C7 * d[2] + C3 * d[3],
        C6 * s[0] - C2 * s[1] + C2 * s[2] - C6 * s[3],
        C7 * d[0] - C5 * d[1] + C3 * d[2] - C1 * d[3]};
    for (int v = 0; v < 8; ++v) out[u * 8 + v] = sat16(wrap(std::int64_t(wrap(P[v])) + (1 << 19)) >> 20);
  }
}

// Inverse transform; Ext selects the extended range (shift 12 and 5).
template <bool Ext>
void inv16s(const i16* in, i16* out) {
  constexpr int kShift = Ext ? 12 : 11, kFinal = Ext ? 5 : 6;
  i16 z[64];
  for (int r = 0; r < 8; ++r) {
    const i32* k = kSets[kSetOfRow[r]];
    const std::int64_t A = k[0], C1 = k[1], C2 = k[2], C3 = k[3], C5 = k[4], C6 = k[5], C7 = k[6];
    const i16* x = in + r * 8;
    const std::int64_t E[4] = {A * x[0] + C2 * x[2] + A * x[4] + C6 * x[6], A * x[0] + C6 * x[2] - A * x[4] - C2 * x[6],
                               A * x[0] - C6 * x[2] - A * x[4] + C2 * x[6], A * x[0] - C2 * x[2] + A * x[4] - C6 * x[6]};
    const std::int64_t O[4] = {C1 * x[1] + C3 * x[3] + C5 * x[5] + C7 * x[7], C3 * x[1] - C7 * x[3] - C1 * x[5] - C5 * x[7],
                               C5 * x[1] - C1 * x[3] + C7 * x[5] + C3 * x[7], C7 * x[1] - C5 * x[3] + C3 * x[5] - C1 * x[7]};
    const i32 R = kRound[Ext][r];
    for (int i = 0; i < 4; ++i) {
      const i32 e = wrap(std::int64_t(wrap(E[i])) + R), o = wrap(O[i]);
      z[r * 8 + i] = sat16(wrap(std::int64_t(e) + o) >> kShift);
      z[r * 8 + 7 - i] = sat16(wrap(std::int64_t(e) - o) >> kShift);
    }
  }
  for (int c = 0; c < 8; ++c) {
    i16 v[8];
    for (int r = 0; r < 8; ++r) v[r] = z[r * 8 + c];
    const i16 a3 = add(mulh(v[3], kT3m), v[3]), a5 = add(mulh(v[5], kT3m), v[5]);
    const i16 b4 = sub(mulh(v[1], kT1), v[7]), b3 = add(v[1], mulh(v[7], kT1));
    const i16 b5 = sub(v[5], a3), b1 = add(a5, v[3]);
    const i16 b6 = sub(b4, b5), b7 = sub(b3, b1), cc = sub(b7, b6), g = add(b7, b6);
    const i16 e = add(v[0], v[4]), f = sub(v[0], v[4]);
    const i16 m2 = sub(mulh(v[2], kT2), v[6]), m6 = add(mulh(v[6], kT2), v[2]);
    const i16 h0 = add(e, m6), h3 = sub(e, m6), h1 = add(m2, f), h2 = sub(f, m2);
    const i16 j1 = add(b3, b1), j4 = add(b4, b5);
    const i16 k3 = add(mulh(g, kK4m), g), k6 = add(mulh(cc, kK4m), cc);
    const i16 rows[8] = {add(h0, j1), add(h1, k3), add(h2, k6), add(h3, j4),
                         sub(h3, j4), sub(h2, k6), sub(h1, k3), sub(h0, j1)};
    for (int r = 0; r < 8; ++r) out[r * 8 + c] = i16(rows[r] >> kFinal);
  }
}

// Inverse of the top-left Corner x Corner coefficients, the rest taken as 0.
template <int Corner>
void invCorner(const i16* in, i16* out) {
  i16 t[64] = {};
  for (int r = 0; r < Corner; ++r)
    for (int c = 0; c < Corner; ++c) t[r * 8 + c] = in[r * 8 + c];
  inv16s<false>(t, out);
}

template <class P>
inline P* rowAt(P* p, int step, int y) {
  if constexpr (std::is_const_v<P>)
    return reinterpret_cast<P*>(reinterpret_cast<const std::uint8_t*>(p) + std::int64_t(step) * y);
  else
    return reinterpret_cast<P*>(reinterpret_cast<std::uint8_t*>(p) + std::int64_t(step) * y);
}

// Strided forward: 16s pixels, or 8u pixels zero-extended (plus a level
// added modulo 2^16).
template <class T>
StatusCode fwdR(const T* src, int srcStep, i16* dst, i16 level) {
  if (!src || !dst) return StatusNullPointer;
  if (srcStep < 1) return StatusBadStep;
  i16 b[64];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) b[y * 8 + x] = i16(std::uint16_t(loadAt(rowAt(src, srcStep, y), x) + std::uint16_t(level)));
  i16 o[64];
  fwd16s(b, o);
  std::memcpy(dst, o, sizeof(o));
  return StatusOk;
}

// Blocks at 16-bit addresses run as they are; others are copied into
// aligned locals and back (Out: the values the kernel writes).
inline bool elementAligned(const void* a, const void* b) {
  return (reinterpret_cast<std::uintptr_t>(a) | reinterpret_cast<std::uintptr_t>(b)) % alignof(i16) == 0;
}

inline StatusCode fwdBlock(const i16* src, i16* dst) {
  if (!src || !dst) return StatusNullPointer;
  if (elementAligned(src, dst)) {
    fwd16s(src, dst);
    return StatusOk;
  }
  i16 b[64], o[64];
  std::memcpy(b, src, sizeof(b));
  fwd16s(b, o);
  std::memcpy(dst, o, sizeof(o));
  return StatusOk;
}

template <void (*Kernel)(const i16*, i16*), int Out = 64>
StatusCode invBlock(const i16* src, i16* dst) {
  if (!src || !dst) return StatusNullPointer;
  if (elementAligned(src, dst)) {
    Kernel(src, dst);
    return StatusOk;
  }
  i16 b[64], o[64];
  std::memcpy(b, src, sizeof(b));
  Kernel(b, o);
  std::memcpy(dst, o, Out * sizeof(i16));
  return StatusOk;
}

// Strided inverse: 16s pixels as they are, 8u pixels saturated to [0, 255]
// after a level added modulo 2^16 and clamped to [lo, hi].
template <class T>
StatusCode invR(const i16* src, T* dst, int dstStep, i16 level, std::uint8_t lo, std::uint8_t hi) {
  if (!src || !dst) return StatusNullPointer;
  if (dstStep < 1) return StatusBadStep;
  i16 in[64], b[64];
  std::memcpy(in, src, sizeof(in));
  inv16s<false>(in, b);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      if constexpr (sizeof(T) == 2) {
        storeAt(rowAt(dst, dstStep, y), x, b[y * 8 + x]);
      } else {
        int t = i16(std::uint16_t(b[y * 8 + x]) + std::uint16_t(level));
        t = t < 0 ? 0 : t > 255 ? 255 : t;
        t = t < lo ? lo : t;
        t = t > hi ? hi : t;
        storeAt(rowAt(dst, dstStep, y), x, T(t));
      }
    }
  return StatusOk;
}

}  // namespace ovk::image::dct

#endif
