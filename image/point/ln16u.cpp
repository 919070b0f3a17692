// ln x = e ln 2 + 2 atanh(v), x = 2^e m, m in [sqrt(1/2), sqrt(2)),
// v = (m - 1) / (m + 1), 2 atanh(v) = v P(v^2) with a degree-4 P, all in
// single precision with separate multiplies and adds. The aligned path
// (len >= 32, even pointers equal modulo 16) forms the v of elements i and
// i + 4 of each block of eight with one shared reciprocal, which rounds
// differently from the direct division of the element path; which path
// an element takes is therefore part of its result.
#include "image/point/ln16u.h"

#include <cmath>
#include <cstring>

namespace ovk::image::point {

namespace {

constexpr float k0 = 0.237624556f, k1 = 0.285253823f, k2 = 0.400005966f, k3 = 0.666666627f, k4 = 2.0f;
constexpr float kLn2 = 0.693147182f, kSplit = 1.41421342f;

inline std::uint16_t ldu(const std::uint16_t* p, std::int64_t i) {
  std::uint16_t v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(p) + 2 * i, 2);
  return v;
}
inline void stu(std::uint16_t* p, std::int64_t i, std::uint16_t v) {
  std::memcpy(reinterpret_cast<unsigned char*>(p) + 2 * i, &v, 2);
}

// x = 2^e m for x >= 1.
inline void split(std::uint16_t x, int& e, float& m) {
  const float f = static_cast<float>(x);
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  const int E = static_cast<int>(b >> 23) - 127;
  const std::uint32_t qb = (b & 0x7FFFFFu) | 0x3F800000u;
  float q;
  std::memcpy(&q, &qb, 4);
  if (q < kSplit) {
    e = E;
    m = q;
  } else {
    e = E + 1;
    m = q * 0.5f;
  }
}

struct Scale {
  float s, ln2s;
  explicit Scale(int sf) {
    const std::uint32_t b = 0x3F800000u - static_cast<std::uint32_t>(sf) * (1u << 23);
    std::memcpy(&s, &b, 4);
    ln2s = kLn2 * s;
  }
};

inline std::uint16_t finish(float v, int e, const Scale& k) {
  const float s = v * v;
  const float p = (((k0 * s + k1) * s + k2) * s + k3) * s + k4;
  float y = p * (v * k.s) + static_cast<float>(e) * k.ln2s;
  y = y > 2147483520.0f ? 2147483520.0f : y < -2147483520.0f ? -2147483520.0f : y;
  const long r = std::lrint(y);
  return static_cast<std::uint16_t>(r < 0 ? 0 : r > 65535 ? 65535 : r);
}

inline int element(const std::uint16_t* s, std::uint16_t* d, std::int64_t i, const Scale& k) {
  const std::uint16_t x = ldu(s, i);
  if (x == 0) {
    stu(d, i, 0);
    return 2;
  }
  int e;
  float m;
  split(x, e, m);
  stu(d, i, finish((m - 1.0f) / (m + 1.0f), e, k));
  return 0;
}

}  // namespace

int owniLn_16u(const std::uint16_t* pSrc, std::uint16_t* pDst, std::int64_t len, int scaleFactor, void* pScratch) {
  (void)pScratch;
  if (len < 1) return 0;
  const Scale k(scaleFactor);
  int code = 0;
  std::int64_t i = 0;
  const std::uintptr_t as = reinterpret_cast<std::uintptr_t>(pSrc), ad = reinterpret_cast<std::uintptr_t>(pDst);
  if (len >= 32 && as % 2 == 0 && ad % 2 == 0 && as % 16 == ad % 16) {
    const std::int64_t head = static_cast<std::int64_t>((16 - ad % 16) % 16 / 2);
    for (; i < head; ++i) code |= element(pSrc, pDst, i, k);
    for (; i + 8 <= len; i += 8) {
      int e[8];
      float m[8], v[8];
      bool zero[8];
      for (int j = 0; j < 8; ++j) {
        const std::uint16_t x = ldu(pSrc, i + j);
        zero[j] = x == 0;
        if (zero[j]) {
          e[j] = 0;
          m[j] = 1.0f;
        } else {
          split(x, e[j], m[j]);
        }
      }
      for (int j = 0; j < 4; ++j) {
        const float a = m[j], b = m[j + 4];
        const float dd = 1.0f / ((a + 1.0f) * (b + 1.0f));
        v[j] = ((a - 1.0f) * (b + 1.0f)) * dd;
        v[j + 4] = ((b - 1.0f) * (a + 1.0f)) * dd;
      }
      for (int j = 0; j < 8; ++j) {
        if (zero[j]) code = 2;
        stu(pDst, i + j, zero[j] ? 0 : finish(v[j], e[j], k));
      }
    }
  }
  for (; i < len; ++i) code |= element(pSrc, pDst, i, k);
  return code;
}

}  // namespace ovk::image::point
