// Record of the bordered bilateral filter: parameters and the precomputed
// value and spatial weights, in caller memory at the first multiple of 8
// strictly above the caller's pointer (the caller's first byte holds the
// offset). Two size forms share the identifier; the 64-bit one widens the
// channel count and the radius.
#ifndef OVK_IMAGE_BILATERAL_SPEC_H
#define OVK_IMAGE_BILATERAL_SPEC_H

#include <cstddef>
#include <cmath>
#include <cstdint>

#include "ovki.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::bilateral {

// Sizes and fills one block: a filter header, then a value table, then a spatial table.
// getBufferSize gives the sizes to allocate and init, called with the same arguments, writes the
// record; both pass them through checkParams first. The counts from spatialCount must match what
// init writes, since init does no bounds checks. Readers reach the header through recordAt and the
// weights through tables().
constexpr int32_t kSpecId = 0x4B61738D;
constexpr int32_t kGauss = 100;

template <class I>
struct Record {
  int32_t specId;
  int32_t filterKind;
  int32_t distanceMethod;
  int32_t dataType;
  I channels;
  I radius;
  float valueSquareSigma;
  float positionSquareSigma;
  float* tables() { return reinterpret_cast<float*>(this + 1); }
  const float* tables() const { return reinterpret_cast<const float*>(this + 1); }
};
static_assert(sizeof(Record<int32_t>) == 32 && sizeof(Record<int64_t>) == 40, "tables follow the header");

template <class I>
inline Record<I>* recordAt(void* mem) {
  auto* p = static_cast<uint8_t*>(mem);
  return reinterpret_cast<Record<I>*>(p + p[0]);
}
template <class I>
inline const Record<I>* recordAt(const void* mem) {
  const auto* p = static_cast<const uint8_t*>(mem);
  return reinterpret_cast<const Record<I>*>(p + p[0]);
}

// floor(sqrt(v)) for v >= 0, exact for every int64.
inline int64_t isqrt(int64_t v) {
  // Above 2^53 the conversion to double can round, leaving the root slightly off; the loops settle
  // it.
  int64_t x = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
  while (x * x > v) --x;
  while ((x + 1) * (x + 1) <= v) ++x;
  return x;
}

// Integer points of the closed disk of radius r, one row at a time.
inline int64_t diskPoints(int64_t r) {
  int64_t n = 0;
  // For r = 3 the rows hold 1, 5, 5, 7, 5, 5 and 1 points: 29, centre included.
  for (int64_t dy = -r; dy <= r; ++dy) n += 2 * isqrt(r * r - dy * dy) + 1;
  return n;
}

// Largest dx in 1 .. r-1 with dx^2 + dy^2 <= r^2.
inline int64_t quadrantReach(int64_t r, int64_t dy) {
  const int64_t m = isqrt(r * r - dy * dy);
  return m > r - 1 ? r - 1 : (m < 1 ? 1 : m);
}

inline int64_t spatialCount(int64_t r, bool float3) {
  if (r == 1) return 1;
  if (r == 2) return 3;
  if (!float3) return diskPoints(r);
  // Three-channel float stores r axis distances plus one quadrant, the rest following by symmetry:
  // r = 3 needs 3 + 2 + 2 = 7 weights.
  int64_t n = r;
  for (int64_t dy = r - 1; dy >= 1; --dy) n += quadrantReach(r, dy);
  return n;
}

inline StatusCode checkParams(int64_t w, int64_t h, int64_t radius, int kind, int type, int64_t ch, int dist) {
  if (w < 1 || h < 1) return StatusBadSize;
  if (radius < 1) return StatusBadMaskSize;
  if (kind != kGauss || dist != NormL1) return StatusUnsupportedMode;
  if (type != Type8u && type != Type32f) return StatusBadDataType;
  if (ch != 1 && ch != 3) return StatusBadChannelNumber;
  return StatusOk;
}

inline int64_t align32(int64_t n) { return (n + 31) & ~int64_t(31); }

template <class I, class S>
StatusCode getBufferSize(int kind, int64_t w, int64_t h, int64_t radius, int type, int64_t ch, int dist, S* pSpec,
                         S* pBuf) {
  if (!pSpec || !pBuf) return StatusNullPointer;
  if (StatusCode st = checkParams(w, h, radius, kind, type, ch, dist)) return st;
  const bool isFloat = type == Type32f;
  const int64_t v = isFloat ? 1 : 256 * ch;
  // The 8 covers the largest shift init applies to the header. One 8-bit channel at radius 1 in
  // the 32-bit form takes 32 + 8 + 4 * (256 + 1) = 1068 bytes.
  const int64_t spec = int64_t(sizeof(Record<I>)) + 8 + 4 * (v + spatialCount(radius, isFloat && ch == 3));
  if (spec > INT32_MAX) {
    // Radii this large have no record size in either form.
    *pSpec = 0;
    *pBuf = 0;
    return StatusSizeBeyondIntRange;
  }
  *pSpec = static_cast<S>(spec);
  const int64_t r = radius, R = (isFloat ? 4 : 1) * ch;
  int64_t b;
  // A window larger than the image in either direction needs room for the whole bordered image;
  // otherwise strips do. A 10 by 10 image, one 8-bit channel, r = 1: 64 + 64 + 64 = 192 bytes.
  if (2 * r + 1 > w || 2 * r + 1 > h)
    b = align32((w + 2 * r) * (h + 2 * r) * R);
  else
    b = 2 * align32(w * r * R) + 2 * align32(r * R * h) + align32(3 * r * R * (2 * r + (w > h ? w : h)));
  if (isFloat && r < 3) b += (8 * w + 70) & ~int64_t(63);
  if (b > INT32_MAX) {
    *pBuf = 0;
    // *pSpec keeps its valid size here.
    return StatusSizeBeyondIntRange;
  }
  *pBuf = static_cast<S>(b);
  return StatusOk;
}

inline float spatialWeight(int64_t q, float c) {
  const float x = static_cast<float>(q) * c;
  return x > -25.0f ? ovksExpOneF(x) : 0.0f;
}

template <class I>
StatusCode init(int kind, int64_t w, int64_t h, int64_t radius, int type, int64_t ch, int dist, float vss, float pss,
                void* mem) {
  if (!mem) return StatusNullPointer;
  if (StatusCode st = checkParams(w, h, radius, kind, type, ch, dist)) return st;
  auto* base = static_cast<uint8_t*>(mem);
  // The shift is 1 to 8, never 0, so the header cannot overwrite this byte: an address ending in 5
  // gives 3, an aligned one 8.
  base[0] = static_cast<uint8_t>(8 - (reinterpret_cast<uintptr_t>(base) & 7));
  Record<I>* rec = recordAt<I>(mem);
  rec->specId = kSpecId;
  rec->filterKind = kind;
  rec->distanceMethod = dist;
  rec->dataType = type;
  rec->channels = static_cast<I>(ch);
  rec->radius = static_cast<I>(radius);
  rec->valueSquareSigma = vss;
  rec->positionSquareSigma = pss;
  float* t = rec->tables();
  const bool isFloat = type == Type32f;
  const int64_t nv = isFloat ? 1 : 256 * ch;
  if (isFloat) {
    // Float differences cannot index a table, so only the exponent's factor is stored.
    t[0] = -0.5f / vss;
  } else {
    const float k = 1.0f / vss;
    bool zero = false;
    for (int64_t d = 0; d < nv; ++d) {
      float e = 0.0f;
      if (!zero) {
        const float x = (static_cast<float>(d * d) * -0.5f) * k;
        if (x > -25.0f) e = ovksExpOneF(x);
        // Weights fall as d grows, so the first negligible one zeroes the rest without further
        // exponentials. With vss = 100, d = 67 still gives about 1.8e-10, and d = 68 onwards is 0.
        if (!(x > -25.0f) || e < 1.0e-10f) zero = true, e = 0.0f;
      }
      t[d] = e;
    }
  }
  float* s = t + nv;
  const float c = -0.5f / pss;
  const int64_t r = radius;
  if (r == 1) {
    s[0] = spatialWeight(1, c);
  } else if (r == 2) {
    // Squared distances run from far to near; the centre has no entry.
    s[0] = spatialWeight(4, c);
    s[1] = spatialWeight(2, c);
    s[2] = spatialWeight(1, c);
  } else if (!(isFloat && ch == 3)) {
    for (int64_t dy = -r; dy <= r; ++dy)
      for (int64_t dx = -r; dx <= r; ++dx)
        if (dx * dx + dy * dy <= r * r) *s++ = spatialWeight(dx * dx + dy * dy, c);
  } else {
    // For r = 3 the squared distances are 9, 4, 1, then 8, 5 for dy = 2 and 5, 2 for dy = 1.
    for (int64_t k = r; k >= 1; --k) *s++ = spatialWeight(k * k, c);
    for (int64_t dy = r - 1; dy >= 1; --dy)
      for (int64_t dx = quadrantReach(r, dy); dx >= 1; --dx) *s++ = spatialWeight(dx * dx + dy * dy, c);
  }
  if (!isFloat && r == 1) {
    // The radius-1 kernels take the table entry as the whole neighbour weight.
    const float s1 = t[nv];
    // Both tables must be complete by now. The products also fall with d, so the cutoff applies
    // again: 5e-10 times 0.1 becomes 0, as does everything after it.
    bool zero = false;
    for (int64_t d = 0; d < nv; ++d) {
      float p = zero ? 0.0f : t[d] * s1;
      if (p < 1.0e-10f) zero = true, p = 0.0f;
      t[d] = p;
    }
  }
  return StatusOk;
}

}  // namespace ovk::image::bilateral

#endif
