// A plain model of the sums of three- and four-channel S:2, 3:1, 4:1 and
// S:3 periods, shared
// by the tests of the resize and of its row kernel.
#ifndef OVK_TESTS_IMAGE_SUPER_HALF_MODEL_H
#define OVK_TESTS_IMAGE_SUPER_HALF_MODEL_H

#include <cmath>
#include <cstdint>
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

#endif  // OVK_TESTS_IMAGE_SUPER_HALF_MODEL_H
