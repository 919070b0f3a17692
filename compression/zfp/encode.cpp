// Block encoder: common exponent, conversion to 32-bit integers, forward
// transform along x, y and z, coded order, negabinary form and embedded
// bit planes with group tests.
#include <cmath>

#include "compression/zfp/bits.h"
#include "compression/zfp/block.h"
#include "compression/zfp/zfp.h"

namespace ovk::zfp {

namespace {

// Truncation toward zero; values out of the int32 range (only from blocks
// holding an infinity or NaN) give the lowest int32.
inline std::int32_t truncate(float p) {
  return std::fabs(p) < 2147483648.0f ? static_cast<std::int32_t>(p) : INT32_MIN;
}

// Writes the bit planes 31 down to kmin of u within `bits` bits; returns the
// bits left of the budget, or -1 when the room ran out.
template <bool Checked>
std::int64_t encodePlanes(Writer<Checked>& w, const std::uint32_t* u, int kmin, std::int64_t bits) {
  int n = 0;  // coefficients known to be significant
  for (int k = 31; k >= kmin && bits > 0; --k) {
    std::uint64_t x = planeOf(u, k);
    const int mm = bits < n ? static_cast<int>(bits) : n;
    if (!w.put(lowBits(x, mm), mm)) return -1;
    bits -= mm;
    x = shiftDown(x, mm);
    while (n < 64 && bits > 0) {
      --bits;
      if (x == 0) {
        if (!w.bit(0)) return -1;
        break;
      }
      if (!w.bit(1)) return -1;
      // A run of zeros up to the next significant coefficient, the 1 that
      // ends it, or the run cut by the budget or by coefficient 63 (whose 1
      // the group bit implies).
      const int tz = __builtin_ctzll(x);
      std::int64_t run = 63 - n;
      if (bits < run) run = bits;
      if (tz < run) run = tz;
      if (!w.zeros(run)) return -1;
      bits -= run;
      n += static_cast<int>(run);
      x = shiftDown(x, static_cast<int>(run));
      if (run == tz && n < 63 && bits > 0) {
        --bits;
        if (!w.bit(1)) return -1;
      }
      x >>= 1;
      ++n;
      if (w.stranded()) return -1;
    }
    if (w.stranded()) return -1;
  }
  return bits;
}

template <bool Checked>
StatusCode encodeWith(Stream& s, const std::uint32_t* u, std::int32_t emax, std::int64_t prec) {
  Writer<Checked> w(s);
  const std::int64_t budget = static_cast<std::int64_t>(s.maxBits) - kHeaderBits;
  const int kmin = prec < 32 ? static_cast<int>(32 - prec) : 0;
  StatusCode status = StatusNoRoom;
  if (w.put(static_cast<std::uint64_t>(2 * (emax + 127) + 1), kHeaderBits)) {
    const std::int64_t left = budget > 0 ? encodePlanes(w, u, kmin, budget) : budget;
    if (left >= 0 || budget <= 0) {
      const std::int64_t used = kHeaderBits + (budget > 0 ? budget - left : 0);
      if (used >= s.minBits || w.zeros(s.minBits - used)) status = StatusOk;
    }
  }
  w.save(s);
  return status;
}

template <bool Checked>
StatusCode encodeEmpty(Stream& s) {
  Writer<Checked> w(s);
  const bool ok = w.bit(0) && (s.minBits < 2 || w.zeros(static_cast<std::int64_t>(s.minBits) - 1));
  w.save(s);
  return ok ? StatusOk : StatusNoRoom;
}

}  // namespace

StatusCode encodeBlock(const float* pSrc, std::int32_t srcStep, std::int32_t srcPlaneStep, void* pState) {
  Stream s = loadStream(pState);
  float v[64];
  const auto* base = reinterpret_cast<const std::uint8_t*>(pSrc);
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 4; ++y)
      std::memcpy(v + 16 * z + 4 * y,
                  base + static_cast<std::ptrdiff_t>(z) * srcPlaneStep + static_cast<std::ptrdiff_t>(y) * srcStep,
                  4 * sizeof(float));

  std::uint32_t m = 0;
  for (int i = 0; i < 64; ++i) {
    std::uint32_t b;
    std::memcpy(&b, v + i, 4);
    b &= 0x7FFFFFFFu;
    m = b > m ? b : m;
  }
  // A non-finite value is coded with the largest finite exponent.
  const int field = static_cast<int>(m >> 23) < 254 ? static_cast<int>(m >> 23) : 254;
  const std::int32_t emax = m == 0 ? -127 : (field == 0 ? -126 : field - 126);
  std::int64_t prec = planesFor(s, emax);
  if (prec < 0) prec = 0;

  StatusCode status;
  const bool fits = blockFits(s);
  if (m == 0 || prec == 0) {
    status = fits ? encodeEmpty<false>(s) : encodeEmpty<true>(s);
  } else {
    const int e = 30 - emax < 127 ? 30 - emax : 127;
    const float scale = std::ldexp(1.0f, e);
    std::uint32_t q[64];
    for (int i = 0; i < 64; ++i) q[i] = static_cast<std::uint32_t>(truncate(v[i] * scale));
    forwardLift(q, 1, 16, 4);      // rows: x within each (y, z)
    for (int z = 0; z < 4; ++z) forwardLift(q + 16 * z, 4, 4, 1);  // columns
    forwardLift(q, 16, 16, 1);     // pillars
    std::uint32_t u[64];
    for (int i = 0; i < 64; ++i) u[i] = (q[kPerm[i]] + kNegabinary) ^ kNegabinary;
    status = fits ? encodeWith<false>(s, u, emax, prec) : encodeWith<true>(s, u, emax, prec);
  }
  storeStream(pState, s);
  return status;
}

}  // namespace ovk::zfp
