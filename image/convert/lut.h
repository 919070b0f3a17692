// Lookup tables: level/value curves per channel (nearest, linear, cubic)
// prepared in a LutSpec record and applied to 8u, 16u, 16s and 32f images.
//
// Record: a 224-byte header at the caller's pointer itself (read and written
// through a local copy, since the pointer has no alignment), then the table
// area from the first multiple of 64 at or after pointer + 224. The header
// holds absolute pointers into that area, so a record is usable only where
// it was built. Integer types hold a full map per channel (256 or 65536
// entries, 16s indexed by x + 32768), evaluated once in double precision;
// 32f records hold copies of the pairs and per-interval slopes or cubic
// coefficients, and the application scans the intervals of each element.
// Inputs below the first level and from the last level on map to
// themselves.
#ifndef OVK_IMAGE_CONVERT_LUT_H
#define OVK_IMAGE_CONVERT_LUT_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::lut {

using region::ld;
using region::st;

struct Header {
  std::uint32_t id;
  std::uint32_t pad;
  void* tableBase;
  void* valueCopies[4];
  void* levelCopies[4];
  std::int32_t levelCounts[4];
  double* slopeTables[4];
  double* cubicA[4];
  double* cubicB[4];
  double* cubicC[4];
};
static_assert(sizeof(Header) == 224, "LutSpec header is 224 bytes");
static_assert(offsetof(Header, tableBase) == 8 && offsetof(Header, levelCounts) == 80 &&
                  offsetof(Header, slopeTables) == 96 && offsetof(Header, cubicC) == 192,
              "LutSpec header layout");

constexpr std::uint32_t kIdBase = 0x1234567;
enum Interp { kNearest = 0, kLinear = 1, kCubic = 2 };

// Type index t: 8u 0, 16u 1, 16s 2, 32f 3; layout index l: C1 0, C3 1, C4 2, AC4 3.
constexpr std::uint32_t idOf(int interp, int t, int l) { return kIdBase + 16 * interp + 4 * t + l; }

inline int interpIndex(int interpolation) {
  return interpolation == InterpNearest ? kNearest : interpolation == InterpLinear ? kLinear
                                                   : interpolation == InterpCubicParam ? kCubic
                                                                                        : -1;
}
inline int layoutIndex(int channels) {
  return channels == ChannelsC1 ? 0 : channels == ChannelsC3 ? 1 : channels == ChannelsC4 ? 2 : channels == ChannelsAC4 ? 3 : -1;
}
inline int tables(int l) { return l == 0 ? 1 : l == 2 ? 4 : 3; }
inline std::int64_t a64(std::int64_t x) { return (x + 63) / 64 * 64; }
inline std::uint8_t* areaStart(void* spec) {
  const auto p = reinterpret_cast<std::uintptr_t>(spec) + sizeof(Header);
  return reinterpret_cast<std::uint8_t*>((p + 63) / 64 * 64);
}

inline Header readHeader(const void* spec) {
  Header h;
  std::memcpy(&h, spec, sizeof h);
  return h;
}
inline void writeHeader(void* spec, const Header& h) { std::memcpy(spec, &h, sizeof h); }

// Bytes of the table area (the record is 288 more: header and slack).
inline std::int64_t areaBytes(int t, int interp, int l, const std::int32_t* n) {
  const int T = tables(l);
  std::int64_t S = 0;
  bool cubicOk = true;
  for (int c = 0; c < T; ++c) {
    S += n[c];
    cubicOk = cubicOk && n[c] >= 4;
  }
  if (t == 0) return 256 * T;
  if (t == 1 || t == 2) {
    const std::int64_t maps = std::int64_t{131072} * T;
    if (interp != kNearest) return maps;
    if (l == 0) return maps + 8 * std::int64_t{n[0]};
    if (l == 1) return maps + a64(8 * S);
    return maps;
  }
  if (interp == kNearest) return l == 0 ? 8 * std::int64_t{n[0]} : a64(8 * S);
  const int per = interp == kCubic && cubicOk ? 24 : 8;
  return a64(8 * S) + per * (S - T);
}

// 3 x 3 determinant of rows (a0 a1 a2), (b0 b1 b2), (c0 c1 c2).
inline double det3(double a0, double a1, double a2, double b0, double b1, double b2, double c0, double c1, double c2) {
  return a0 * (b1 * c2 - b2 * c1) - a1 * (b0 * c2 - b2 * c0) + a2 * (b0 * c1 - b1 * c0);
}

// Cubic of the window j: differences d_i (levels) and e_i (values) against
// pair j + 1 for i = 0, 2, 3; Cramer's determinants A, B, C and 1 / D.
struct Cubic {
  double a, b, c, inv;
};
inline Cubic cubicOf(const double d[4], const double e[4]) {
  auto row = [&](int i, double v[3]) { v[0] = d[i] * d[i] * d[i], v[1] = d[i] * d[i], v[2] = d[i]; };
  double r0[3], r2[3], r3[3];
  row(0, r0), row(2, r2), row(3, r3);
  const double D = det3(r0[0], r0[1], r0[2], r2[0], r2[1], r2[2], r3[0], r3[1], r3[2]);
  const double A = det3(e[0], r0[1], r0[2], e[2], r2[1], r2[2], e[3], r3[1], r3[2]);
  const double B = det3(r0[0], e[0], r0[2], r2[0], e[2], r2[2], r3[0], e[3], r3[2]);
  const double C = det3(r0[0], r0[1], e[0], r2[0], r2[1], e[2], r3[0], r3[1], e[3]);
  return {A, B, C, 1.0 / D};
}

inline int windowOf(int k, int n) {
  const int j = k - 1 < 0 ? 0 : k - 1;
  return j < n - 4 ? j : n - 4;
}

// Full map of one channel for an integer type with range lo..hi (entries
// for inputs lo..hi at map[x - lo]).
template <class E>
void fullMap(int interp, const std::int32_t* V, const std::int32_t* Lv, int n, E* map) {
  constexpr std::int64_t lo = std::numeric_limits<E>::min(), hi = std::numeric_limits<E>::max();
  auto sat = [&](double v) { return static_cast<E>(std::trunc(v < double(lo) ? double(lo) : v > double(hi) ? double(hi) : v)); };
  auto satI = [&](std::int64_t v) { return static_cast<E>(v < lo ? lo : v > hi ? hi : v); };
  auto L = [&](int i) { return std::int64_t{ld(Lv, i)}; };
  auto Vv = [&](int i) { return std::int64_t{ld(V, i)}; };
  for (std::int64_t x = lo, e = (L(0) < hi + 1 ? L(0) : hi + 1); x < e; ++x) map[x - lo] = static_cast<E>(x);
  for (int k = 0; k + 1 < n; ++k) {
    const std::int64_t a = L(k) > lo ? L(k) : lo, b = L(k + 1) < hi + 1 ? L(k + 1) : hi + 1;
    if (a >= b) continue;
    if (interp == kNearest) {
      const E v = satI(Vv(k));
      for (std::int64_t x = a; x < b; ++x) map[x - lo] = v;
      continue;
    }
    if (L(k + 1) <= L(k)) continue;
    if (b - a == 1) {
      map[a - lo] = satI(Vv(k));
      continue;
    }
    if (interp == kLinear) {
      const double r = 1.0 / double(L(k + 1) - L(k)), dv = double(Vv(k + 1) - Vv(k)), vk = double(Vv(k));
      for (std::int64_t x = a; x < b; ++x) map[x - lo] = sat(vk + 0.5 + double(x - L(k)) * dv * r);
    } else {
      const int j = windowOf(k, n);
      double d[4], e[4];
      for (int i : {0, 2, 3}) d[i] = double(L(j + i) - L(j + 1)), e[i] = double(Vv(j + i) - Vv(j + 1));
      const Cubic q = cubicOf(d, e);
      const double vo = double(Vv(j + 1));
      for (std::int64_t x = a; x < b; ++x) {
        const double t = double(x - L(j + 1));
        map[x - lo] = sat(vo + 0.5 + (q.a * t * t * t + q.b * t * t + q.c * t) * q.inv);
      }
    }
  }
  for (std::int64_t x = L(n - 1) > lo ? L(n - 1) : lo; x <= hi; ++x) map[x - lo] = static_cast<E>(x);
}

// Verbatim copies of each channel's values, then levels (4-byte elements),
// from p on; sets the copy pointers and counts; returns the end.
template <class V>
inline std::uint8_t* copyPairs(Header& h, std::uint8_t* p, int T, const V* const* vals, const V* const* levs,
                               const std::int32_t* n) {
  for (int c = 0; c < T; ++c) {
    h.valueCopies[c] = p;
    std::memcpy(p, vals[c], 4 * std::size_t(n[c]));
    p += 4 * std::int64_t{n[c]};
    h.levelCopies[c] = p;
    std::memcpy(p, levs[c], 4 * std::size_t(n[c]));
    p += 4 * std::int64_t{n[c]};
    h.levelCounts[c] = n[c];
  }
  return p;
}

// GetSize.
inline StatusCode getSize(int interpolation, int dataType, int channels, ImageSize roi, const std::int32_t* nLevels,
                          int* pSize) {
  const int interp = interpIndex(interpolation);
  if (interp < 0) return StatusBadInterpolation;
  if (nLevels == nullptr || pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const int l = layoutIndex(channels);
  if (l < 0) return StatusBadChannelLayout;
  std::int32_t n[4] = {};
  for (int c = 0; c < tables(l); ++c) {
    n[c] = ld(nLevels, c);
    if (n[c] < 2) return StatusTooFewLutLevels;
  }
  const int t = dataType == Type8u ? 0 : dataType == Type16u ? 1 : dataType == Type16s ? 2 : dataType == Type32f ? 3 : -1;
  if (t < 0) return StatusBadDataType;
  const std::int64_t bytes = 288 + areaBytes(t, interp, l, n);
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  st(pSize, 0, static_cast<std::int32_t>(bytes));
  return StatusOk;
}

// Init for type index t; V is int32_t (integer types) or float (32f).
template <int kT, class V>
StatusCode init(int interpolation, int channels, ImageSize roi, const V* const* pValues, const V* const* pLevels,
                const std::int32_t* nLevels, void* pSpec) {
  const int interp = interpIndex(interpolation);
  if (interp < 0) return StatusBadInterpolation;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (pValues == nullptr || pLevels == nullptr || nLevels == nullptr || pSpec == nullptr) return StatusNullPointer;
  // A record whose Init fails keeps no identifier: its tables may be
  // partly rebuilt.
  Header h = readHeader(pSpec);
  h.id = 0;
  std::uint8_t* area = areaStart(pSpec);
  h.tableBase = area;
  writeHeader(pSpec, h);
  const int l = layoutIndex(channels);
  if (l < 0) return StatusBadChannelLayout;
  const int T = tables(l);
  const V* vals[4] = {};
  const V* levs[4] = {};
  std::int32_t n[4] = {};
  for (int c = 0; c < T; ++c) vals[c] = ld(pValues, c), levs[c] = ld(pLevels, c), n[c] = ld(nLevels, c);
  const bool byChannel = (kT != 0 && interp == kNearest) || (kT == 3 && interp == kLinear);
  if (byChannel) {
    for (int c = 0; c < T; ++c) {
      if (vals[c] == nullptr || levs[c] == nullptr) return StatusNullPointer;
      if (n[c] < 2) return StatusTooFewLutLevels;
    }
  } else {
    for (int c = 0; c < T; ++c)
      if (vals[c] == nullptr) return StatusNullPointer;
    for (int c = 0; c < T; ++c)
      if (levs[c] == nullptr) return StatusNullPointer;
    for (int c = 0; c < T; ++c)
      if (n[c] < 2) return StatusTooFewLutLevels;
  }
  if (288 + areaBytes(kT, interp, l, n) > INT32_MAX) return StatusSizeBeyondIntRange;
  bool cubicOk = true;
  for (int c = 0; c < T; ++c) cubicOk = cubicOk && n[c] >= 4;
  const int kind = interp == kCubic && !cubicOk ? kLinear : interp;
  if constexpr (kT == 0) {
    if (interp == kCubic)
      for (int c = 0; c < T; ++c) h.levelCounts[c] = n[c];
    for (int c = 0; c < T; ++c) fullMap<std::uint8_t>(kind, vals[c], levs[c], n[c], area + 256 * c);
  } else if constexpr (kT == 1 || kT == 2) {
    using E = std::conditional_t<kT == 1, std::uint16_t, std::int16_t>;
    std::uint8_t* maps = area;
    if (interp == kNearest && (l == 0 || l == 1)) {
      // Verbatim copies of the pairs (value, then level), after the map for
      // C1 and before the maps for C3.
      std::uint8_t* p = copyPairs(h, l == 0 ? area + 131072 : area, T, vals, levs, n);
      if (l == 1) maps = area + a64(p - area);
    }
    if (interp == kCubic)
      for (int c = 0; c < T; ++c) h.levelCounts[c] = n[c];
    h.tableBase = maps;
    for (int c = 0; c < T; ++c) fullMap<E>(kind, vals[c], levs[c], n[c], reinterpret_cast<E*>(maps + 131072 * c));
  } else {
    std::uint8_t* p = copyPairs(h, area, T, vals, levs, n);
    auto* q = reinterpret_cast<double*>(area + a64(p - area));
    if (kind == kLinear) {
      for (int c = 0; c < T; ++c) {
        h.slopeTables[c] = q;
        for (int k = 0; k + 1 < n[c]; ++k) {
          const float dl = ld(levs[c], k + 1) - ld(levs[c], k);
          if (ld(levs[c], k + 1) != ld(levs[c], k)) {
            const float dv = ld(vals[c], k + 1) - ld(vals[c], k);
            q[k] = static_cast<double>(dv / dl);
          }
        }
        q += n[c] - 1;
      }
    } else if (kind == kCubic) {
      for (int c = 0; c < T; ++c) {
        const int m = n[c] - 1;
        h.cubicA[c] = q, h.cubicB[c] = q + m, h.cubicC[c] = q + 2 * m;
        for (int k = 0; k < m; ++k) {
          if (!(ld(levs[c], k + 1) > ld(levs[c], k))) continue;
          const int j = windowOf(k, n[c]);
          double d[4], e[4];
          for (int i : {0, 2, 3}) {
            d[i] = static_cast<double>(static_cast<float>(ld(levs[c], j + i) - ld(levs[c], j + 1)));
            e[i] = static_cast<double>(static_cast<float>(ld(vals[c], j + i) - ld(vals[c], j + 1)));
          }
          const Cubic cf = cubicOf(d, e);
          q[k] = cf.a * cf.inv, q[m + k] = cf.b * cf.inv, q[2 * m + k] = cf.c * cf.inv;
        }
        q += 3 * m;
      }
    }
  }
  h.id = idOf(interp, kT, l);
  writeHeader(pSpec, h);
  return StatusOk;
}

// 32f element of channel c.
inline float lut32f(float x, int kind, const Header& h, int c) {
  const auto* Lv = static_cast<const float*>(h.levelCopies[c]);
  const auto* V = static_cast<const float*>(h.valueCopies[c]);
  const int n = h.levelCounts[c];
  int k = 0;
  for (; k + 1 < n; ++k)
    if (Lv[k] <= x && x < Lv[k + 1]) break;
  if (k + 1 >= n) return x;
  if (kind == kNearest) return V[k];
  if (kind == kLinear) return static_cast<float>(std::fma(static_cast<double>(x - Lv[k]), h.slopeTables[c][k], double(V[k])));
  const int o = k == 0 ? 1 : k == n - 2 ? n - 3 : k;
  const double t = static_cast<double>(x - Lv[o]), t2 = t * t;
  const double u = std::fma(h.cubicA[c][k], t2, h.cubicC[c][k]);
  const double w = std::fma(h.cubicB[c][k], t2, double(V[o]));
  return static_cast<float>(std::fma(u, t, w));
}

// Nearest 16-bit element of channel c from the copies: the output of the
// largest i <= n - 2 with level i <= x, found by halving the candidates.
template <class T>
inline T bisect(T x, const Header& h, int c) {
  const auto* Lv = static_cast<const std::int32_t*>(h.levelCopies[c]);
  const auto* V = static_cast<const std::int32_t*>(h.valueCopies[c]);
  const int n = h.levelCounts[c];
  if (x < Lv[0] || x >= Lv[n - 1]) return x;
  int start = 0, count = n - 1;
  while (count > 1) {
    const int half = count / 2;
    if (Lv[start + half] <= x) {
      start += half;
      count -= half;
    } else {
      count = half;
    }
  }
  constexpr std::int32_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  const std::int32_t v = V[start];
  return static_cast<T>(v < lo ? lo : v > hi ? hi : v);
}

// Application. kLayout 1, 3, 4 or 9 (AC4); in place passes the image twice.
template <class T, int kLayout>
StatusCode apply(const T* s, int sStep, T* d, int dStep, ImageSize roi, const void* pSpec) {
  if (s == nullptr || d == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (sStep < 1 || dStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int t = std::is_same_v<T, std::uint8_t> ? 0 : std::is_same_v<T, std::uint16_t> ? 1 : std::is_same_v<T, std::int16_t> ? 2 : 3;
  constexpr int l = kLayout == 1 ? 0 : kLayout == 3 ? 1 : kLayout == 4 ? 2 : 3;
  const Header h = readHeader(pSpec);
  int kind = -1;
  for (int i = 0; i < 3; ++i)
    if (h.id == idOf(i, t, l)) kind = i;
  if (kind < 0) return StatusBadArgument;
  constexpr int kElems = kLayout == 9 ? 4 : kLayout;
  constexpr int kMapped = kLayout == 9 ? 3 : kLayout;
  if constexpr (t == 3) {
    // A cubic record built with fewer than four levels in some channel
    // holds slopes: it is applied as linear.
    if (kind == kCubic)
      for (int c = 0; c < kMapped; ++c)
        if (h.levelCounts[c] < 4) kind = kLinear;
    region::walk1<T, kElems>(s, sStep, d, dStep, roi.width, roi.height, [&](const T* rs, T* rd, std::int64_t n) {
      for (std::int64_t i = 0; i < n; i += kElems)
        for (int c = 0; c < kMapped; ++c) st(rd, i + c, lut32f(ld(rs, i + c), kind, h, c));
      return 0;
    });
  } else if (t != 0 && kind == kNearest && (kLayout == 1 || kLayout == 3) &&
             static_cast<std::uint32_t>(roi.width) * static_cast<std::uint32_t>(roi.height) <= 4096) {
    // Small images search the record's copies of the pairs by bisection
    // instead of touching the 128 KiB maps.
    region::walk1<T, kElems>(s, sStep, d, dStep, roi.width, roi.height, [&](const T* rs, T* rd, std::int64_t n) {
      for (std::int64_t i = 0; i < n; i += kElems)
        for (int c = 0; c < kMapped; ++c) st(rd, i + c, bisect(ld(rs, i + c), h, c));
      return 0;
    });
  } else {
    using E = std::conditional_t<t == 0, std::uint8_t, T>;
    constexpr std::int64_t kSize = t == 0 ? 256 : 65536, kBias = t == 2 ? 32768 : 0;
    const E* map[4];
    for (int c = 0; c < 4; ++c) map[c] = static_cast<const E*>(h.tableBase) + kSize * c;
    region::walk1<T, kElems>(s, sStep, d, dStep, roi.width, roi.height, [&](const T* rs, T* rd, std::int64_t n) {
      if constexpr (kLayout == 1) {
        const E* m = map[0];
        std::int64_t i = 0;
        for (; i + 4 <= n; i += 4) {
          const E v0 = m[ld(rs, i) + kBias], v1 = m[ld(rs, i + 1) + kBias], v2 = m[ld(rs, i + 2) + kBias],
                  v3 = m[ld(rs, i + 3) + kBias];
          st(rd, i, v0), st(rd, i + 1, v1), st(rd, i + 2, v2), st(rd, i + 3, v3);
        }
        for (; i < n; ++i) st(rd, i, m[ld(rs, i) + kBias]);
      } else {
        // Four pixels per step, every lookup before the stores.
        std::int64_t i = 0;
        for (; i + 4 * kElems <= n; i += 4 * kElems) {
          E v[4][kMapped];
          for (int p = 0; p < 4; ++p)
            for (int c = 0; c < kMapped; ++c) v[p][c] = map[c][ld(rs, i + p * kElems + c) + kBias];
          for (int p = 0; p < 4; ++p)
            for (int c = 0; c < kMapped; ++c) st(rd, i + p * kElems + c, v[p][c]);
        }
        for (; i < n; i += kElems)
          for (int c = 0; c < kMapped; ++c) st(rd, i + c, map[c][ld(rs, i + c) + kBias]);
      }
      return 0;
    });
  }
  return StatusOk;
}

}  // namespace ovk::image::lut

#endif  // OVK_IMAGE_CONVERT_LUT_H
