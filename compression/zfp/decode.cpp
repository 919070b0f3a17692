// Block decoder: reads the planes the encoder wrote under the same
// parameters, then undoes the coded order, the negabinary form and the
// transform (z, y, then x) and scales by the block exponent.
#include <cmath>

#include "compression/zfp/bits.h"
#include "compression/zfp/block.h"
#include "compression/zfp/zfp.h"

namespace ovk::zfp {

namespace {

// Reads the planes 31 down to kmin within `bits` bits into u (cleared by the
// caller); returns the bits left, or -1 when the stream ended.
template <bool Checked>
std::int64_t decodePlanes(Reader<Checked>& r, std::uint32_t* u, int kmin, std::int64_t bits) {
  int n = 0;
  for (int k = 31; k >= kmin && bits > 0; --k) {
    const int mm = bits < n ? static_cast<int>(bits) : n;
    std::uint64_t x;
    if (!r.get(mm, x)) return -1;
    bits -= mm;
    while (n < 64 && bits > 0) {
      --bits;
      std::uint64_t g;
      if (!r.bit(g)) return -1;
      if (g == 0) break;
      std::int64_t limit = 63 - n;
      if (bits < limit) limit = bits;
      bool one;
      const std::int64_t run = r.zeroRun(limit, one);
      if (run < 0) return -1;
      bits -= run + (one ? 1 : 0);
      n += static_cast<int>(run);
      x |= std::uint64_t{1} << n;
      ++n;
    }
    const std::uint32_t bit = std::uint32_t{1} << k;
    while (x != 0) {
      u[__builtin_ctzll(x)] |= bit;
      x &= x - 1;
    }
  }
  return bits;
}

template <bool Checked>
StatusCode decodeWith(Stream& s, std::uint8_t* pCoef, float* out, bool& store) {
  Reader<Checked> r(s);
  std::uint64_t flag;
  if (!r.bit(flag)) {
    r.save(s);
    return StatusNoRoom;
  }
  if (flag == 0) {
    for (int i = 0; i < 64; ++i) out[i] = 0.0f;
    const bool ok = s.minBits < 2 || r.skip(static_cast<std::int64_t>(s.minBits) - 1);
    r.save(s);
    store = true;  // an all-zero block stores its zeros before its padding is skipped
    return ok ? StatusOk : StatusNoRoom;
  }
  std::uint64_t e;
  if (!r.get(8, e)) {
    r.save(s);
    return StatusNoRoom;
  }
  const std::int32_t emax = static_cast<std::int32_t>(e) - 127;
  const std::int64_t prec = planesFor(s, emax);
  const int kmin = prec < 32 ? (prec > 0 ? static_cast<int>(32 - prec) : 32) : 0;
  const std::int64_t budget = static_cast<std::int64_t>(s.maxBits) - kHeaderBits;
  std::uint32_t u[64] = {};
  std::int64_t left = budget;
  if (budget > 0 && kmin < 32) {
    left = decodePlanes(r, u, kmin, budget);
    if (left < 0) {
      r.save(s);
      return StatusNoRoom;
    }
  }
  const std::int64_t used = kHeaderBits + (budget > 0 ? budget - left : 0);
  if (used < s.minBits && !r.skip(s.minBits - used)) {
    r.save(s);
    return StatusNoRoom;
  }
  r.save(s);

  std::uint32_t q[64];
  for (int i = 0; i < 64; ++i) q[kPerm[i]] = u[i];
  std::memcpy(pCoef, q, sizeof q);
  for (int i = 0; i < 64; ++i) q[i] = (q[i] ^ kNegabinary) - kNegabinary;
  inverseLift(q, 16, 16, 1);                                     // pillars
  for (int z = 0; z < 4; ++z) inverseLift(q + 16 * z, 4, 4, 1);  // columns
  inverseLift(q, 1, 16, 4);                                      // rows
  const float scale = e >= 31 ? std::ldexp(1.0f, emax - 30) : 0.0f;
  for (int i = 0; i < 64; ++i) out[i] = static_cast<float>(static_cast<std::int32_t>(q[i])) * scale;
  store = true;
  return StatusOk;
}

}  // namespace

StatusCode decodeBlock(void* pState, float* pDst, std::int32_t dstStep, std::int32_t dstPlaneStep) {
  Stream s = loadStream(pState);
  float out[64];
  auto* coef = static_cast<std::uint8_t*>(pState) + kCoefOffset;
  bool store = false;
  const StatusCode status =
      blockFits(s) ? decodeWith<false>(s, coef, out, store) : decodeWith<true>(s, coef, out, store);
  storeStream(pState, s);
  if (!store) return status;
  auto* base = reinterpret_cast<std::uint8_t*>(pDst);
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 4; ++y)
      std::memcpy(base + static_cast<std::ptrdiff_t>(z) * dstPlaneStep + static_cast<std::ptrdiff_t>(y) * dstStep,
                  out + 16 * z + 4 * y, 4 * sizeof(float));
  return status;
}

}  // namespace ovk::zfp
