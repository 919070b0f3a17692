// A plain model of the sums of three- and four-channel S:2, 3:1, 4:1, S:3
// periods and those of four or more destination columns, shared by the
// tests of the resize and of its row kernels.
#ifndef OVK_TESTS_IMAGE_SUPER_HALF_MODEL_H
#define OVK_TESTS_IMAGE_SUPER_HALF_MODEL_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Three and four channels sum S:2 periods (S = 3, 5; 7 with four channels)
// in orders of their own.
inline bool halves(int c, std::int64_t s, std::int64_t d) { return c > 1 && d == 2 && (s == 3 || s == 5 || (s == 7 && c == 4)); }

// Pixel X (channel ch) of an S:2 tile (ox, tw); v(k): column k of its period.
template <class T, class V>
float halfSum(int c, std::int64_t S, std::int64_t ox, std::int64_t tw, std::int64_t X, int ch, V v) {
  const bool f32 = std::is_same_v<T, float>;
  const std::int64_t firstBody = (ox + 1) / 2, bodies = (ox + tw) / 2 - firstBody;
  const bool head = X == ox && X % 2 == 1, tail = X == ox + tw - 1 && X % 2 == 0;
  // Bodies go in pairs (three-channel 3:2, 32f 7:2) while two remain.
  const bool paired = !head && !tail && ((c == 3 && S == 3) || (S == 7 && f32)) &&
                      X / 2 - firstBody < bodies / 2 * 2;
  const bool fused = head || tail || (c == 4 && S == 3) || (paired && (S == 7 || X % 2 == 1));
  auto h = [&](float x, std::int64_t k) { return fused ? std::fma(0.5f, v(k), x) : x + 0.5f * v(k); };
  if (S == 3) return X % 2 == 0 ? h(v(0), 1) : h(v(2), 1);
  if (S == 5) {
    if (X % 2 == 0) return h(v(0) + v(1), 2);
    if (head || (c == 3 && ch > 0)) return h(v(3), 2) + v(4);
    return h(v(3) + v(4), 2);
  }
  if (X % 2 == 0) return paired ? (v(0) + v(2)) + h(v(1), 3) : h((v(0) + v(1)) + v(2), 3);
  if (head) return std::is_same_v<T, std::uint8_t> ? h(v(4), 3) + (v(5) + v(6)) : (h(v(4), 3) + v(5)) + v(6);
  return paired ? (v(4) + v(6)) + h(v(5), 3) : h((v(4) + v(5)) + v(6), 3);
}

// Three and four channels sum 3:1 and 4:1 periods by blocks of pixels.
inline bool blocks(int c, std::int64_t s, std::int64_t d) { return c > 1 && d == 1 && (s == 3 || s == 4); }

// Pixel j (channel ch) of a row of W pixels; v(k): column k of its period.
template <class T, class V>
float blockSum(int c, std::int64_t S, std::int64_t W, std::int64_t j, int ch, V v) {
  if (S == 3) return (v(0) + v(1)) + v(2);
  const bool four = c == 4 && std::is_same_v<T, std::uint8_t> && j < W / 4 * 4;
  const bool pair = j < W / 2 * 2 || (c == 3 && sizeof(T) == 2 && ch < 2);
  if (four) return (v(0) + v(2)) + (v(1) + v(3));
  if (pair) return (v(0) + v(1)) + (v(2) + v(3));
  return ((v(0) + v(1)) + v(2)) + v(3);
}

// Whole S:3 periods of three (S = 4, 5, 7) and four (also 8) channels take
// fixed formulas; products rounded first.
inline bool thirds(int c, std::int64_t s, std::int64_t d) {
  return c > 1 && d == 3 && (s == 4 || s == 5 || s == 7 || (s == 8 && c == 4));
}

// Sum r (0, 1, 2) of a whole period; v(k): column k. The four-channel 4:3
// middle sum is scaled by scale W2 (thirdsScale).
template <class T, class V>
float thirdsSum(int c, std::int64_t S, std::int64_t r, V v) {
  const float w1 = 0x1.555554p-2f, w2 = 0x1.555554p-1f, w3 = 0x1.555556p-1f;
  const float p0 = v(0), p1 = v(1), p2 = v(2), p3 = v(3);
  if (S == 4) {
    if (r == 0) return p0 + w1 * p1;
    if (r == 1) return c == 3 ? w2 * p1 + w2 * p2 : p1 + p2;
    return w1 * p2 + p3;
  }
  const float p4 = v(4);
  if (S == 5 && c == 3) {
    if (r == 0) return p0 + w2 * p1;
    if (r == 1) return (w1 * p1 + p2) + w1 * p3;
    return w2 * p3 + p4;
  }
  if (S == 5) {
    if (r == 0) return p0 + (p1 - w1 * p1);
    if (r == 1) return p2 + (w1 * p1 + w1 * p3);
    return p4 + (p3 - w1 * p3);
  }
  const float p5 = v(5), p6 = v(6);
  if (S == 7 && c == 3) {
    if (r == 0) return (p0 + p1) + w1 * p2;
    if (r == 1) return (w2 * p2 + p3) + w2 * p4;
    return (w1 * p4 + p5) + p6;
  }
  if (S == 7) {
    if (r == 0) return (p0 + p1) + w1 * p2;
    if (r == 1) return ((p2 - w1 * p2) + p3) + (p4 - w1 * p4);
    return w1 * p4 + (p5 + p6);
  }
  const float p7 = v(7);
  if (std::is_same_v<T, float>) {
    if (r == 0) return (w3 * p2 + p0) + p1;
    if (r == 1) return (w1 * p2 + p3) + (w1 * p5 + p4);
    return (w3 * p5 + p7) + p6;
  }
  if (r == 0) return (p0 + p1) + w2 * p2;
  if (r == 1) return ((p2 - w2 * p2) + (p3 + p4)) + (p5 - w2 * p5);
  return w2 * p5 + (p6 + p7);
}

inline float thirdsScale(int c, std::int64_t S, std::int64_t r, float scale) {
  return c == 4 && S == 4 && r == 1 ? scale * 0x1.555554p-1f : scale;
}

// Whole periods of 5:4, 6:5 and 9:8 (three and four channels), 9:4 and 10:7
// (four channels) take fixed formulas; the partial periods at a tile's
// edges the table.
inline bool longPeriods(int c, std::int64_t s, std::int64_t d) {
  const bool both = (s == 5 && d == 4) || (s == 6 && d == 5) || (s == 9 && d == 8);
  return (c == 3 && both) || (c == 4 && (both || (s == 9 && d == 4) || (s == 10 && d == 7)));
}

// Sum r of a whole period before its factor; v(k): column k.
template <class T, class V>
float longSum(int c, std::int64_t S, std::int64_t D, std::int64_t r, V v) {
  auto bits = [](std::uint32_t u) {
    float f;
    std::memcpy(&f, &u, 4);
    return f;
  };
  const float F1 = bits(0x3E4CCCCDu), F2 = bits(0x3ECCCCCDu), F3 = bits(0x3F19999Au), F4 = bits(0x3F4CCCCDu);
  const float G2 = bits(0x3E924925u), G3 = bits(0x3EDB6DB7u), G6 = bits(0x3F5B6DB7u);
  if (c == 3) {
    // fma(a, Pr, b P(r+1)).
    const float a54[] = {1, 0.75f, 0.5f, 0.25f}, b54[] = {0.25f, 0.5f, 0.75f, 1};
    const float a65[] = {1, F4, F3, F2, F1}, b65[] = {F1, F2, F3, F4, 1};
    const float a = S == 5 ? a54[r] : (S == 6 ? a65[r] : 1.0f - float(r) / 8);
    const float b = S == 5 ? b54[r] : (S == 6 ? b65[r] : float(r + 1) / 8);
    return std::fma(a, v(r), b * v(r + 1));
  }
  const float p0 = v(0), p1 = v(1), p2 = v(2), p3 = v(3), p4 = v(4);
  if (S == 5) {
    const float t[] = {std::fma(0.25f, p1, p0), std::fma(1.5f, p1, p2), std::fma(1.5f, p3, p2), std::fma(0.25f, p3, p4)};
    return t[r];
  }
  const float p5 = v(5);
  if (S == 6 && std::is_same_v<T, float>) {
    const float t[] = {p0 + F1 * p1, (p1 - F1 * p1) + F2 * p2, (p2 - F2 * p2) + (p3 - F2 * p3), F2 * p3 + (p4 - F1 * p4),
                       p5 + F1 * p4};
    return t[r];
  }
  if (S == 6) {
    const float t[] = {std::fma(F1, p1, p0), std::fma(2.0f, p1, p2), p2 + p3, std::fma(2.0f, p4, p3), std::fma(F1, p4, p5)};
    return t[r];
  }
  const float p6 = v(6), p7 = v(7), p8 = v(8);
  if (S == 9 && D == 4) {
    const float t[] = {(p0 + p1) + 0.25f * p2, ((p2 - 0.25f * p2) + p3) + 0.5f * p4,
                       0.5f * p4 + ((p6 - 0.25f * p6) + p5), 0.25f * p6 + (p7 + p8)};
    return t[r];
  }
  if (S == 9) {
    const float t[] = {std::fma(0.125f, p1, p0), std::fma(3.5f, p1, p2), std::fma(2.0f, p2, p3), std::fma(1.25f, p3, p4),
                       std::fma(1.25f, p5, p4), std::fma(2.0f, p6, p5), std::fma(3.5f, p7, p6), std::fma(0.125f, p7, p8)};
    return t[r];
  }
  const float p9 = v(9);
  const float t[] = {p0 + G3 * p1,
                     (p1 - G3 * p1) + G6 * p2,
                     G2 * p4 + (p3 + (p2 - G6 * p2)),
                     (p4 - G2 * p4) + (p5 - G2 * p5),
                     G2 * p5 + (p6 + (p7 - G6 * p7)),
                     (p8 - G3 * p8) + G6 * p7,
                     p9 + G3 * p8};
  return t[r];
}

// The factor of sum r: the scale, or for some four-channel sums a multiple
// of it (single-precision products; S4 and S6 from double precision).
template <class T>
float longFactor(int c, std::int64_t S, std::int64_t D, std::int64_t r, float scale) {
  if (c == 3) return scale;
  if (S == 5 && (r == 1 || r == 2)) return scale * 0.5f;
  if (S == 6 && !std::is_same_v<T, float> && (r == 1 || r == 3)) return float(double(scale) * 0.4);
  if (S == 6 && !std::is_same_v<T, float> && r == 2) return float(double(scale) * 0.6);
  if (S == 9 && D == 8 && r > 0 && r < 7) {
    const float m[] = {0, 0.25f, 0.375f, 0.5f, 0.5f, 0.375f, 0.25f};
    return scale * m[r];
  }
  return scale;
}

// Whether channel 0 of pixel i of a tile's head (or tail) of n pixels sums
// its first two taps the other way round: 16-bit edges go in groups of four
// (eight for 9:8), the rest pixel by pixel, and only that code exchanges.
template <class T>
bool longSwapped(int c, std::int64_t S, std::int64_t D, bool head, std::int64_t i, std::int64_t n) {
  const bool wide = sizeof(T) == 2;
  const std::int64_t g = wide ? (D == 8 ? 8 : 4) : 0;
  const bool alone = g == 0 || i >= n / g * g;
  const bool member = c == 3 ? wide && (!head || S == 6)
                             : head && ((S == 5 && std::is_same_v<T, float>) || (wide && (S == 6 || S == 10)));
  return member && alone;
}

// A table sum of two or three taps: tap 0's product, then fused
// multiply-adds; swapped: taps 0 and 1 the other way round.
inline float edgeSum(const float* w, const float* v, int taps, bool swapped) {
  float s = swapped ? std::fma(w[0], v[0], w[1] * v[1]) : std::fma(w[1], v[1], w[0] * v[0]);
  if (taps == 3) s = std::fma(w[2], v[2], s);
  return s;
}

#endif  // OVK_TESTS_IMAGE_SUPER_HALF_MODEL_H
