// Bordered volume filter and volume median: a one-channel volume of
// interest filtered with an arbitrary kW x kH x kD kernel of int16 taps and
// a divisor, float taps or double taps (VolumeFilterSpec), or replaced by
// the median of an odd box (VolumeMedianSpec).
//
// Output voxel p takes its window p - (k - 1 - a) .. p + a on each axis (a =
// (k - 1) / 2). Where a window leaves the memory the border word declares
// readable, the driver copies the region, widened by the real voxels of the
// readable sides, into the work buffer with replicated, mirrored or
// constant voxels around it, and filters that copy; a region readable on
// all six sides is filtered in place. Kernels read every window through a
// table of byte offsets, taps in order (x fastest, then y, then z).
#ifndef OVK_VOLUME_FILTER_FILTER_H
#define OVK_VOLUME_FILTER_FILTER_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <limits>
#include <type_traits>

#include "ovktypes.h"
#include "volume/filter/border.h"

namespace ovk::volume::filter {

constexpr int kInMemFront = 0x1000, kInMemBack = 0x2000, kInMemAll3D = 0x30F0;

// Records built at the caller's pointer, read and written with memcpy
// (no alignment is required of the pointer).
struct FilterSpec {
  std::int32_t kind;
  std::int64_t kw, kh, kd;
  const std::int16_t* taps16;
  const float* taps32;
  const double* taps64;
  std::int32_t ax, ay, az;
  std::int32_t divisor;
  std::int32_t overflow8u, overflow16s;
};
static_assert(sizeof(FilterSpec) == 80, "the filter record's fixed part is 80 bytes");

struct MedianSpec {
  std::int32_t familyId;
  std::int64_t mw, mh, md;
  std::int32_t ax, ay, az;
};
static_assert(sizeof(MedianSpec) <= 80, "the median record fits its 80 bytes");

inline int elemSize(int type) {
  return type == Type16u || type == Type16s ? 2 : type == Type32f ? 4 : type == Type64f ? 8 : 1;
}
inline std::int64_t up64(std::int64_t v) { return (v + 63) & ~std::int64_t{63}; }

// Work-buffer parts: the processing part (index table, and for the median
// its sort lanes), then the border part for the padded copy.
inline std::int64_t bordersBytes(int type, std::int64_t count, VolumeSizeL k, VolumeSizeL r) {
  const std::int64_t eX = k.width == 2 ? 2 : k.width / 2, eY = k.height == 2 ? 2 : k.height / 2;
  const std::int64_t pW = r.width + k.width - 1, pH = r.height + k.height - 1, pD = r.depth + k.depth - 1;
  std::int64_t m = pW * pH * pD;
  if (eY > 0) m = std::max(m, (eY + k.height - 1) * pW * r.depth);
  if (eX > 0) m = std::max(m, (eX + k.width - 1) * pH * r.depth);
  return up64(count * m * elemSize(type)) + 32;
}
inline std::int64_t indexBytes(VolumeSizeL k) { return up64(8 * k.width * k.height * k.depth); }
inline std::int64_t pow2Above(std::int64_t n) {
  std::int64_t p = 1;
  while (p < n) p *= 2;
  return p;
}
inline std::int64_t procBytes(int type, bool withSort, VolumeSizeL k) {
  std::int64_t b = indexBytes(k);
  if (withSort) b += 256 * pow2Above(k.width * k.height * k.depth) * (type == Type8u ? 1 : elemSize(type));
  return b;
}

inline bool filterPair(int data, int taps) {
  const bool d4 = data == Type8u || data == Type16u || data == Type16s || data == Type32f;
  return ((taps == Type16s || taps == Type32f) && d4) || (taps == Type64f && data == Type64f);
}

inline StatusCode filterGetSize(VolumeSizeL k, VolumeSizeL r, int data, int taps, int channels, std::int64_t* spec,
                                std::int64_t* buf) {
  if (!spec || !buf) return StatusNullPointer;
  if (k.width < 1 || k.height < 1 || k.depth < 1) return StatusBadSize;
  if (r.width < 1 || r.height < 1 || r.depth < 1) return StatusBadSize;
  if (!filterPair(data, taps)) return StatusBadDataType;
  if (channels != 1) return StatusBadChannelLayout;
  *spec = 80 + k.width * k.height * k.depth * elemSize(taps);
  *buf = bordersBytes(data, 1, k, r) + procBytes(data, false, k);
  return StatusOk;
}

// 32-bit sizes: a size beyond the int32 range is reported, not wrapped.
inline StatusCode narrow(StatusCode st, std::int64_t a, std::int64_t b, int* pa, int* pb) {
  if (st != StatusOk) return st;
  if (a > 2147483647 || b > 2147483647) return StatusSizeBeyondIntRange;
  *pa = static_cast<int>(a);
  *pb = static_cast<int>(b);
  return StatusOk;
}

template <class Tap>
StatusCode filterInit(const Tap* pKernel, VolumeSizeL k, int divisor, int data, int channels, std::uint8_t* pSpec) {
  if (!pKernel || !pSpec) return StatusNullPointer;
  if (k.width < 1 || k.height < 1 || k.depth < 1) return StatusBadSize;
  if constexpr (std::is_same_v<Tap, std::int16_t>) {
    if (data != Type8u && data != Type16u && data != Type16s) return StatusBadDataType;
  } else if constexpr (std::is_same_v<Tap, float>) {
    if (data != Type8u && data != Type16u && data != Type16s && data != Type32f) return StatusBadDataType;
  } else {
    if (data != Type64f) return StatusBadDataType;
  }
  if (channels != 1) return StatusBadChannelLayout;
  if (std::is_same_v<Tap, std::int16_t> && divisor == 0) return StatusZeroDivisor;
  const std::int64_t n = k.width * k.height * k.depth;
  FilterSpec s;
  std::memcpy(&s, pSpec, sizeof s);  // fields an Init does not write keep their bytes
  s.kw = k.width, s.kh = k.height, s.kd = k.depth;
  Tap* taps = reinterpret_cast<Tap*>(pSpec + 80);
  std::memcpy(static_cast<void*>(taps), pKernel, static_cast<std::size_t>(n) * sizeof(Tap));
  s.ax = static_cast<std::int32_t>((k.width - 1) / 2);
  s.ay = static_cast<std::int32_t>((k.height - 1) / 2);
  s.az = static_cast<std::int32_t>((k.depth - 1) / 2);
  if constexpr (std::is_same_v<Tap, std::int16_t>) {
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < n; ++i) sum += pKernel[i];
    s.taps16 = taps;
    s.divisor = divisor;
    s.overflow8u = 255 * sum > 2147483646;
    s.overflow16s = 32768 * sum > 2147483647;
    s.kind = data == Type8u ? 0 : data == Type16s ? 1 : 2;
  } else if constexpr (std::is_same_v<Tap, float>) {
    s.taps32 = taps;
    s.kind = data == Type8u ? 3 : data == Type16u ? 5 : data == Type16s ? 4 : 6;
  } else {
    s.taps64 = taps;
    s.kind = 7;
  }
  std::memcpy(pSpec, &s, sizeof s);
  return StatusOk;
}

inline StatusCode medianGetSize(VolumeSize m, VolumeSize r, int data, int channels, int* spec, int* buf) {
  if (!spec || !buf) return StatusNullPointer;
  if (r.width < 1 || r.height < 1 || r.depth < 1) return StatusBadSize;
  if (!(m.width & 1) || !(m.height & 1) || !(m.depth & 1)) return StatusBadMaskSize;
  if (data != Type8u && data != Type16u && data != Type16s && data != Type32f && data != Type64f)
    return StatusBadDataType;
  if (channels != 1) return StatusBadChannelLayout;
  if (m.width < 1 || m.height < 1 || m.depth < 1) return StatusBadSize;
  const std::int64_t b = bordersBytes(data, 1, widen(m), widen(r)) + procBytes(data, true, widen(m));
  return narrow(StatusOk, 80, b, spec, buf);
}

inline StatusCode medianInit(VolumeSize m, int data, int channels, std::uint8_t* pSpec) {
  if (!pSpec) return StatusNullPointer;
  if (m.width < 1 || m.height < 1 || m.depth < 1) return StatusBadSize;
  if (!(m.width & 1) || !(m.height & 1) || !(m.depth & 1)) return StatusBadMaskSize;
  if (data != Type8u && data != Type16u && data != Type16s && data != Type32f && data != Type64f)
    return StatusBadDataType;
  if (channels != 1) return StatusBadChannelLayout;
  MedianSpec s;
  std::memcpy(&s, pSpec, sizeof s);
  s.familyId = data == Type8u ? 8 : data == Type16u ? 9 : data == Type16s ? 10 : data == Type32f ? 11 : 12;
  s.mw = m.width, s.mh = m.height, s.md = m.depth;
  s.ax = (m.width - 1) / 2, s.ay = (m.height - 1) / 2, s.az = (m.depth - 1) / 2;
  std::memcpy(pSpec, &s, sizeof s);
  return StatusOk;
}

// ---------------------------------------------------------------------------
// Kernels over a box whose windows are all readable. src addresses the
// first voxel of output voxel (0, 0, 0)'s window.

struct Box {
  const std::uint8_t* src;
  std::int64_t sPlane, sRow;
  std::uint8_t* dst;
  std::int64_t dPlane, dRow;
  std::int64_t w, h, d;
};

inline void makeIndex(std::int64_t* table, std::int64_t kw, std::int64_t kh, std::int64_t kd, std::int64_t plane,
                      std::int64_t row, int esz) {
  std::int64_t t = 0;
  for (std::int64_t k = 0; k < kd; ++k)
    for (std::int64_t j = 0; j < kh; ++j)
      for (std::int64_t i = 0; i < kw; ++i) table[t++] = k * plane + j * row + i * esz;
}

template <class T>
inline T loadAt(const std::uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Integer output of a floating value: nearest under the thread's rounding
// mode, saturated; NaN gives 0 for unsigned types and the lowest value for
// 16s.
template <class T, class P>
inline T toInt(P v) {
  constexpr P lo = static_cast<P>(std::numeric_limits<T>::min()), hi = static_cast<P>(std::numeric_limits<T>::max());
  if (v != v) return std::numeric_limits<T>::min();
  if (v >= hi) return std::numeric_limits<T>::max();
  if (v <= lo) return std::numeric_limits<T>::min();
  std::int32_t r;
  if constexpr (std::is_same_v<P, float>) r = _mm_cvtss_si32(_mm_set_ss(v));
  else r = _mm_cvtsd_si32(_mm_set_sd(v));
  return static_cast<T>(std::clamp<std::int32_t>(r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

constexpr int kBlock = 128;

// Walks the box's rows in blocks of up to kBlock columns: fn(source row,
// output row, first column, columns).
template <class Fn>
inline void forEachBlock(const Box& b, Fn&& fn) {
  for (std::int64_t z = 0; z < b.d; ++z)
    for (std::int64_t y = 0; y < b.h; ++y)
      for (std::int64_t x0 = 0; x0 < b.w; x0 += kBlock)
        fn(b.src + z * b.sPlane + y * b.sRow, b.dst + z * b.dPlane + y * b.dRow, x0,
           static_cast<int>(std::min<std::int64_t>(kBlock, b.w - x0)));
}

// Float and double taps: one fused multiply-add per tap in tap order, in
// the tap precision; integer data converted exactly first.
template <class T, class Tap>
void filterFloat(const Box& b, const FilterSpec& s, const std::uint8_t* tapBytes, std::int64_t* index) {
  const std::int64_t n = s.kw * s.kh * s.kd;
  makeIndex(index, s.kw, s.kh, s.kd, b.sPlane, b.sRow, sizeof(T));
  Tap acc[kBlock];
  forEachBlock(b, [&](const std::uint8_t* sr, std::uint8_t* dr, std::int64_t x0, int m) {
    std::fill(acc, acc + m, Tap(0));
    for (std::int64_t t = 0; t < n; ++t) {
      const Tap tap = loadAt<Tap>(tapBytes + t * sizeof(Tap));
      const std::uint8_t* p = sr + index[t] + x0 * static_cast<std::int64_t>(sizeof(T));
      for (int x = 0; x < m; ++x) acc[x] = std::fma(tap, static_cast<Tap>(loadAt<T>(p + x * sizeof(T))), acc[x]);
    }
    for (int x = 0; x < m; ++x) {
      T out;
      if constexpr (std::is_floating_point_v<T>) out = static_cast<T>(acc[x]);
      else out = toInt<T>(acc[x]);
      std::memcpy(dr + (x0 + x) * static_cast<std::int64_t>(sizeof(T)), &out, sizeof(T));
    }
  });
}

// int16 taps with a divisor: the exact integer sum scaled by 1 / divisor in
// double precision (16u, and 8u / 16s when the record's flag says a 32-bit
// sum may overflow), else the sum rounded to single precision times the
// single-precision reciprocal (the sum itself is formed exactly, also where
// it would leave the 32-bit range).
template <class T>
void filterInt(const Box& b, const FilterSpec& s, const std::uint8_t* tapBytes, std::int64_t* index) {
  const std::int64_t n = s.kw * s.kh * s.kd;
  makeIndex(index, s.kw, s.kh, s.kd, b.sPlane, b.sRow, sizeof(T));
  const double r = 1.0 / static_cast<double>(s.divisor);
  const bool exact = std::is_same_v<T, std::uint16_t> || (std::is_same_v<T, std::uint8_t> ? s.overflow8u : s.overflow16s);
  const float rf = static_cast<float>(r);
  std::int64_t acc[kBlock];
  forEachBlock(b, [&](const std::uint8_t* sr, std::uint8_t* dr, std::int64_t x0, int m) {
    std::fill(acc, acc + m, std::int64_t{0});
    for (std::int64_t t = 0; t < n; ++t) {
      const std::int32_t tap = loadAt<std::int16_t>(tapBytes + 2 * t);
      const std::uint8_t* p = sr + index[t] + x0 * static_cast<std::int64_t>(sizeof(T));
      for (int x = 0; x < m; ++x) acc[x] += tap * static_cast<std::int32_t>(loadAt<T>(p + x * sizeof(T)));
    }
    for (int x = 0; x < m; ++x) {
      const T out = exact ? toInt<T>(static_cast<double>(acc[x]) * r) : toInt<T>(static_cast<float>(acc[x]) * rf);
      std::memcpy(dr + (x0 + x) * static_cast<std::int64_t>(sizeof(T)), &out, sizeof(T));
    }
  });
}

// Median of each window: the window padded to P (a power of two) with the
// largest value of the type and sorted by a bitonic network whose
// compare-exchanges keep their operand order for floats (a < b and a > b,
// both false with NaN), then position (n - 1) / 2. A block of lanes runs
// the network at once.
template <class T>
struct Net {
  static constexpr int kLanes = 16;
  static void ce(T* u, T* v) {
    for (int l = 0; l < kLanes; ++l) {
      const T a = u[l], b = v[l];
      if constexpr (std::is_floating_point_v<T>) {
        u[l] = a < b ? a : b;
        v[l] = a > b ? a : b;
      } else {
        u[l] = std::min(a, b);
        v[l] = std::max(a, b);
      }
    }
  }
};

template <class T>
void medianBox(const Box& b, const MedianSpec& s, std::int64_t* index, T* lanes) {
  constexpr int V = Net<T>::kLanes;
  const std::int64_t n = s.mw * s.mh * s.md, P = pow2Above(n);
  makeIndex(index, s.mw, s.mh, s.md, b.sPlane, b.sRow, sizeof(T));
  const T pad = std::numeric_limits<T>::max();
  for (std::int64_t z = 0; z < b.d; ++z)
    for (std::int64_t y = 0; y < b.h; ++y) {
      const std::uint8_t* sr = b.src + z * b.sPlane + y * b.sRow;
      std::uint8_t* dr = b.dst + z * b.dPlane + y * b.dRow;
      for (std::int64_t x0 = 0; x0 < b.w; x0 += V) {
        const int m = static_cast<int>(std::min<std::int64_t>(V, b.w - x0));
        // Gather with the first stage: pairs (t, t + 1) exchanged.
        for (std::int64_t t = 0; t < n; ++t) {
          T* row = lanes + t * V;
          const std::uint8_t* p = sr + index[t] + x0 * static_cast<std::int64_t>(sizeof(T));
          for (int l = 0; l < V; ++l) row[l] = l < m ? loadAt<T>(p + l * sizeof(T)) : T(0);
        }
        for (std::int64_t t = 0; t + 1 < n; t += 2) Net<T>::ce(lanes + t * V, lanes + (t + 1) * V);
        for (std::int64_t t = n; t < P; ++t) std::fill(lanes + t * V, lanes + (t + 1) * V, pad);
        for (std::int64_t G = 4; G <= P; G *= 2) {
          for (std::int64_t g = 0; g < P; g += G)
            for (std::int64_t i = 0; i < G / 2; ++i) Net<T>::ce(lanes + (g + i) * V, lanes + (g + G - 1 - i) * V);
          for (std::int64_t bl = G / 2; bl >= 2; bl /= 2)
            for (std::int64_t g = 0; g < P; g += bl)
              for (std::int64_t i = 0; i < bl / 2; ++i) Net<T>::ce(lanes + (g + i) * V, lanes + (g + i + bl / 2) * V);
        }
        const T* mid = lanes + (n - 1) / 2 * V;
        for (int l = 0; l < m; ++l) std::memcpy(dr + (x0 + l) * static_cast<std::int64_t>(sizeof(T)), mid + l, sizeof(T));
      }
    }
}

// ---------------------------------------------------------------------------
// Driver.

struct Job {
  const std::uint8_t* src;
  std::int64_t sPlane, sRow;
  std::uint8_t* dst;
  std::int64_t dPlane, dRow;
  VolumeSizeL roi;
  int border;
  const void* value;
  std::uint8_t* buffer;
  int esz;
  VolumeSizeL k;     // window extents
  std::int64_t proc; // processing-part bytes
};

// Runs `kernel(box, index, scratch)` over the region: in place when every
// side is readable; when the kernel is smaller than the region on every
// axis, by six border boxes (front, back, top, bottom, left, right), each
// built in turn in the border part, and the interior in place; otherwise
// from one padded copy of the region. A box holds the voxels of the padded
// volume its output block reads, so both routes give the same voxels.
template <class Kernel>
StatusCode drive(const Job& j, Kernel&& kernel) {
  const std::int64_t kk[3] = {j.k.width, j.k.height, j.k.depth};
  std::int64_t L[3], H[3];
  for (int a = 0; a < 3; ++a) {
    const std::int64_t an = (kk[a] - 1) / 2;
    L[a] = kk[a] - 1 - an;
    H[a] = an;
  }
  int F = j.border & kInMemAll3D;
  const int lowBit[3] = {BorderInMemLeft, BorderInMemTop, kInMemFront};
  const int highBit[3] = {BorderInMemRight, BorderInMemBottom, kInMemBack};
  for (int a = 0; a < 3; ++a) {
    if (kk[a] == 1) F |= lowBit[a];
    if (kk[a] <= 2) F |= highBit[a];
  }
  std::uint8_t* aligned =
      reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(j.buffer) + 31) & ~std::uintptr_t{31});
  auto* index = reinterpret_cast<std::int64_t*>(aligned);
  std::uint8_t* scratch = aligned + indexBytes(j.k);
  const std::int64_t n[3] = {j.roi.width, j.roi.height, j.roi.depth};
  // Output block [o, o + e) read from the caller's memory.
  auto inPlace = [&](const std::int64_t* o, const std::int64_t* e) {
    const std::int64_t oz = o[2], oy = o[1], ox = o[0];
    const Box b{j.src + (oz - L[2]) * j.sPlane + (oy - L[1]) * j.sRow + (ox - L[0]) * j.esz, j.sPlane, j.sRow,
                j.dst + oz * j.dPlane + oy * j.dRow + ox * j.esz, j.dPlane, j.dRow, e[0], e[1], e[2]};
    kernel(b, index, scratch);
  };
  if (F == kInMemAll3D) {
    const std::int64_t o[3] = {0, 0, 0};
    inPlace(o, n);
    return StatusOk;
  }
  if (n[2] < 1) return StatusOk;
  // Source block: the region widened by the real voxels of readable sides;
  // in the padded volume it starts at lo (the border built before it), and
  // padded voxel o + L holds output voxel o.
  std::int64_t lo[3], ext[3];
  for (int a = 0; a < 3; ++a) {
    const std::int64_t rl = (F & lowBit[a]) ? L[a] : 0, rh = (F & highBit[a]) ? H[a] : 0;
    lo[a] = L[a] - rl;
    ext[a] = n[a] + rl + rh;
  }
  const Operand s{const_cast<std::uint8_t*>(j.src) - (L[2] - lo[2]) * j.sPlane - (L[1] - lo[1]) * j.sRow -
                      (L[0] - lo[0]) * j.esz,
                  j.sPlane, j.sRow, ext[0], ext[1], ext[2]};
  std::uint8_t* border = aligned + j.proc;
  // Output block [o, o + e) from a box of the padded volume built in the
  // border part.
  auto boxed = [&](const std::int64_t* o, const std::int64_t* e) {
    if (e[0] < 1 || e[1] < 1 || e[2] < 1) return;
    const std::int64_t bw = e[0] + kk[0] - 1, bh = e[1] + kk[1] - 1, bd = e[2] + kk[2] - 1;
    const Operand d{border, bw * bh * j.esz, bw * j.esz, bw, bh, bd};
    buildBlock(s, d, lo[1] - o[1], lo[0] - o[0], lo[2] - o[2], j.border & 0xF, j.value, j.esz);
    const Box b{border, d.planeStep, d.rowStep, j.dst + o[2] * j.dPlane + o[1] * j.dRow + o[0] * j.esz, j.dPlane,
                j.dRow, e[0], e[1], e[2]};
    kernel(b, index, scratch);
  };
  if (!(kk[0] < n[0] && kk[1] < n[1] && kk[2] < n[2])) {
    const std::int64_t o[3] = {0, 0, 0};
    boxed(o, n);
    return StatusOk;
  }
  // Remaining block [b0, b1) per axis; each side's box takes its slab off.
  std::int64_t b0[3] = {0, 0, 0}, b1[3] = {n[0], n[1], n[2]};
  for (int a = 2; a >= 0; --a) {
    if (!(F & lowBit[a])) {
      std::int64_t o[3] = {b0[0], b0[1], b0[2]}, e[3] = {b1[0] - b0[0], b1[1] - b0[1], b1[2] - b0[2]};
      e[a] = L[a];
      boxed(o, e);
      b0[a] += L[a];
    }
    if (!(F & highBit[a])) {
      std::int64_t o[3] = {b0[0], b0[1], b0[2]}, e[3] = {b1[0] - b0[0], b1[1] - b0[1], b1[2] - b0[2]};
      o[a] = b1[a] - H[a];
      e[a] = H[a];
      boxed(o, e);
      b1[a] -= H[a];
    }
  }
  const std::int64_t e[3] = {b1[0] - b0[0], b1[1] - b0[1], b1[2] - b0[2]};
  if (e[0] > 0 && e[1] > 0 && e[2] > 0) inPlace(b0, e);
  return StatusOk;
}

// Entry checks shared by the filter and the median: pointers, steps, sizes,
// border word.
inline StatusCode checkEntry(const void* src, std::int64_t sp, std::int64_t sr, const void* dst, std::int64_t dp,
                             std::int64_t dr, VolumeSizeL roi, int border, const void* value, const void* spec,
                             const void* buf) {
  if (!src || !dst || !spec || !buf) return StatusNullPointer;
  if (sp < 1 || sr < 1 || dp < 1 || dr < 1) return StatusBadStep;
  if (roi.height < 1 || roi.width < 1) return StatusBadSize;
  if (border != kInMemAll3D) {
    const int kind = border & 0xF;
    if (kind != BorderReplicate && kind != BorderMirror && kind != BorderConstant) return StatusBadBorderType;
    if (kind == BorderConstant && !value) return StatusNullPointer;
  }
  return StatusOk;
}

// The filter-record kinds each data type accepts: int16 taps, float taps.
template <class T>
constexpr int intKind() {
  return std::is_same_v<T, std::uint8_t> ? 0 : std::is_same_v<T, std::int16_t> ? 1 : std::is_same_v<T, std::uint16_t> ? 2 : -1;
}
template <class T>
constexpr int floatKind() {
  return std::is_same_v<T, std::uint8_t> ? 3 : std::is_same_v<T, std::int16_t> ? 4 : std::is_same_v<T, std::uint16_t> ? 5
         : std::is_same_v<T, float> ? 6 : 7;
}
template <class T>
constexpr int typeOf() {
  return std::is_same_v<T, std::uint8_t> ? Type8u : std::is_same_v<T, std::int16_t> ? Type16s
         : std::is_same_v<T, std::uint16_t> ? Type16u : std::is_same_v<T, float> ? Type32f : Type64f;
}

template <class T>
StatusCode filterBorder(const T* pSrc, std::int64_t sp, std::int64_t sr, T* pDst, std::int64_t dp, std::int64_t dr,
                        VolumeSizeL roi, int border, const T* pValue, const std::uint8_t* pSpec, std::uint8_t* pBuffer) {
  const StatusCode st = checkEntry(pSrc, sp, sr, pDst, dp, dr, roi, border, pValue, pSpec, pBuffer);
  if (st != StatusOk) return st;
  FilterSpec s;
  std::memcpy(&s, pSpec, sizeof s);
  // A record built for another data or tap type would send the kernel to
  // taps it does not hold.
  if (s.kind != intKind<T>() && s.kind != floatKind<T>()) return StatusSpecMismatch;
  const Job j{reinterpret_cast<const std::uint8_t*>(pSrc), sp, sr, reinterpret_cast<std::uint8_t*>(pDst), dp, dr, roi,
              border, pValue, pBuffer, static_cast<int>(sizeof(T)), {s.kw, s.kh, s.kd},
              procBytes(typeOf<T>(), false, {s.kw, s.kh, s.kd})};
  const std::uint8_t* taps = pSpec + 80;
  return drive(j, [&](const Box& b, std::int64_t* index, std::uint8_t*) {
    if constexpr (std::is_same_v<T, double>) {
      filterFloat<T, double>(b, s, taps, index);
    } else if constexpr (std::is_same_v<T, float>) {
      filterFloat<T, float>(b, s, taps, index);
    } else {
      if (s.kind == intKind<T>()) filterInt<T>(b, s, taps, index);
      else filterFloat<T, float>(b, s, taps, index);
    }
  });
}

template <class T>
StatusCode filterMedian(const T* pSrc, int sp, int sr, T* pDst, int dp, int dr, VolumeSize roi, int border,
                        const T* pValue, const std::uint8_t* pSpec, std::uint8_t* pBuffer) {
  const VolumeSizeL r = widen(roi);
  const StatusCode st = checkEntry(pSrc, sp, sr, pDst, dp, dr, r, border, pValue, pSpec, pBuffer);
  if (st != StatusOk) return st;
  MedianSpec s;
  std::memcpy(&s, pSpec, sizeof s);
  if (s.familyId < 8 || s.familyId > 12) return StatusSpecMismatch;
  const Job j{reinterpret_cast<const std::uint8_t*>(pSrc), sp, sr, reinterpret_cast<std::uint8_t*>(pDst), dp, dr, r,
              border, pValue, pBuffer, static_cast<int>(sizeof(T)), {s.mw, s.mh, s.md},
              procBytes(typeOf<T>(), true, {s.mw, s.mh, s.md})};
  return drive(j, [&](const Box& b, std::int64_t* index, std::uint8_t* scratch) {
    medianBox<T>(b, s, index, reinterpret_cast<T*>(scratch));
  });
}

}  // namespace ovk::volume::filter

#endif  // OVK_VOLUME_FILTER_FILTER_H
