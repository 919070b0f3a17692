// Block arithmetic shared by the coders: the lifting steps of the integer
// transform (32-bit wrapping sums, arithmetic right shifts), the negabinary
// mask and the gathering of bit planes.
#ifndef OVK_COMPRESSION_ZFP_BLOCK_H
#define OVK_COMPRESSION_ZFP_BLOCK_H

#include <hwy/highway.h>

#include <cstdint>
#include <cstring>

namespace ovk::zfp {

namespace hn = hwy::HWY_NAMESPACE;

constexpr std::uint32_t kNegabinary = 0xAAAAAAAAu;

inline std::uint32_t sar1(std::uint32_t v) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(v) >> 1); }

// Lifting over the four values p[0], p[s], p[2s], p[3s] of `lanes`
// consecutive lines (line l starts at p + l * lineStep).
inline void forwardLift(std::uint32_t* p, int s, int lanes, int lineStep) {
  for (int l = 0; l < lanes; ++l) {
    std::uint32_t* q = p + l * lineStep;
    std::uint32_t x = q[0], y = q[s], z = q[2 * s], w = q[3 * s];
    x += w;
    x = sar1(x);
    w -= x;
    z += y;
    z = sar1(z);
    y -= z;
    x += z;
    x = sar1(x);
    z -= x;
    w += y;
    w = sar1(w);
    y -= w;
    w += sar1(y);
    y -= sar1(w);
    q[0] = x;
    q[s] = y;
    q[2 * s] = z;
    q[3 * s] = w;
  }
}

inline void inverseLift(std::uint32_t* p, int s, int lanes, int lineStep) {
  for (int l = 0; l < lanes; ++l) {
    std::uint32_t* q = p + l * lineStep;
    std::uint32_t x = q[0], y = q[s], z = q[2 * s], w = q[3 * s];
    y += sar1(w);
    w -= sar1(y);
    y += w;
    w <<= 1;
    w -= y;
    z += x;
    x <<= 1;
    x -= z;
    y += z;
    z <<= 1;
    z -= y;
    w += x;
    x <<= 1;
    x -= w;
    q[0] = x;
    q[s] = y;
    q[2 * s] = z;
    q[3 * s] = w;
  }
}

// Bit plane k of the 64 coefficients: bit i of the result is bit k of u[i].
inline std::uint64_t planeOf(const std::uint32_t* u, int k) {
  const hn::ScalableTag<std::int32_t> d;
  static_assert(HWY_MAX_BYTES / 4 <= 64, "a vector must not exceed the block");
  const std::size_t n = hn::Lanes(d);
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < 64; i += n) {
    const auto v = hn::ShiftLeftSame(hn::LoadU(d, reinterpret_cast<const std::int32_t*>(u) + i), 31 - k);
    std::uint8_t bytes[8] = {};
    hn::StoreMaskBits(d, hn::Lt(v, hn::Zero(d)), bytes);
    std::uint64_t m;
    std::memcpy(&m, bytes, 8);
    word |= (n >= 64 ? m : m & ((std::uint64_t{1} << n) - 1)) << i;
  }
  return word;
}

}  // namespace ovk::zfp

#endif  // OVK_COMPRESSION_ZFP_BLOCK_H
