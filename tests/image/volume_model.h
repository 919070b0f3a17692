// Plain voxel-by-voxel model of the volume warp and remap sampling: the
// cubic kernel tables built from their sampling rule, the weight lookup, the
// nearest, trilinear and tricubic samples with their orders of rounding, and
// the caller-side layouts (one buffer at any steps, scattered plane arrays).
#ifndef OVK_TESTS_IMAGE_VOLUME_MODEL_H
#define OVK_TESTS_IMAGE_VOLUME_MODEL_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "common/random.h"
#include "ovki.h"

namespace vmodel {

// Dense volume w x h x d.
template <class T>
struct Vol {
  int w = 0, h = 0, d = 0;
  std::vector<T> px;
  Vol() = default;
  Vol(int w_, int h_, int d_) : w(w_), h(h_), d(d_), px(static_cast<size_t>(w_) * h_ * d_) {}
  T& at(long x, long y, long z) { return px[(static_cast<size_t>(z) * h + y) * w + x]; }
  T at(long x, long y, long z) const { return px[(static_cast<size_t>(z) * h + y) * w + x]; }
  VolumeSize size() const { return {w, h, d}; }
};

template <class T>
Vol<T> randomVol(int w, int h, int d, std::uint64_t seed) {
  Vol<T> v(w, h, d);
  if constexpr (std::is_floating_point_v<T>) {
    v.px = ovktest::uniform<T>(v.px.size(), T(-300), T(300), seed);
  } else {
    v.px = ovktest::uniform<T>(v.px.size(), std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
  }
  return v;
}

// The volume in one caller buffer: rows padded by rowPad elements and
// stepBytes extra (dropped by the element conversion), planes padded by two
// rows.
template <class T>
struct OneBuf {
  int rowElems, rowStep, planeStep;
  std::vector<std::uint8_t> mem;
  OneBuf(const Vol<T>& v, int rowPad, int stepBytes) {
    rowElems = v.w + rowPad;
    rowStep = rowElems * static_cast<int>(sizeof(T)) + stepBytes;
    planeStep = rowElems * static_cast<int>(sizeof(T)) * (v.h + 2) + 3;
    mem.assign(static_cast<size_t>(planeStep) * v.d + 64, 0x5A);
    for (int z = 0; z < v.d; ++z)
      for (int y = 0; y < v.h; ++y)
        std::memcpy(ptr(0, y, z), &v.px[(static_cast<size_t>(z) * v.h + y) * v.w], v.w * sizeof(T));
  }
  std::uint8_t* ptr(int x, int y, int z) {
    return mem.data() + 1 + static_cast<size_t>(z) * planeStep + (static_cast<size_t>(y) * rowElems + x) * sizeof(T);
  }
  T* base() { return reinterpret_cast<T*>(mem.data() + 1); }
  Vol<T> read(int w, int h, int d) {
    Vol<T> v(w, h, d);
    for (int z = 0; z < d; ++z)
      for (int y = 0; y < h; ++y) std::memcpy(&v.at(0, y, z), ptr(0, y, z), w * sizeof(T));
    return v;
  }
};

// The volume as planes in separate blocks, listed in the array in plane
// order but allocated in reverse, each at an odd offset.
template <class T>
struct Planes {
  int rowStep;
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks;
  std::vector<T*> ptrs;
  Planes(const Vol<T>& v, int rowPad) {
    rowStep = (v.w + rowPad) * static_cast<int>(sizeof(T));
    blocks.resize(v.d);
    ptrs.resize(v.d);
    for (int z = v.d - 1; z >= 0; --z) {
      const size_t n = static_cast<size_t>(rowStep) * v.h + 16 + 37 * z;
      blocks[z].reset(new std::uint8_t[n]);
      std::memset(blocks[z].get(), 0x5A, n);
      ptrs[z] = reinterpret_cast<T*>(blocks[z].get() + 3);
      for (int y = 0; y < v.h; ++y)
        std::memcpy(reinterpret_cast<std::uint8_t*>(ptrs[z]) + static_cast<size_t>(y) * rowStep,
                    &v.px[(static_cast<size_t>(z) * v.h + y) * v.w], v.w * sizeof(T));
    }
  }
  Vol<T> read(int w, int h, int d) {
    Vol<T> v(w, h, d);
    for (int z = 0; z < d; ++z)
      for (int y = 0; y < h; ++y)
        std::memcpy(&v.at(0, y, z), reinterpret_cast<std::uint8_t*>(ptrs[z]) + static_cast<size_t>(y) * rowStep,
                    w * sizeof(T));
    return v;
  }
};

// ---------------------------------------------------------------------------
// Cubic kernels and their tables: W at the single-precision i / 100, in
// double, rounded to 8 decimals, then to single precision; entry 201 is 0.

inline double kernelW(int kind, double d) {
  if (d >= 2) return 0;
  const bool near = d < 1;
  switch (kind) {
    case InterpCubic:
      return near ? d * d * d / 2 - d * d - d / 2 + 1 : -d * d * d / 6 + d * d - 11 * d / 6 + 1;
    case InterpCubicSecond:
      return near ? d * d * d / 2 - d * d + 2.0 / 3 : (2 - d) * (2 - d) * (2 - d) / 6;
    case InterpCubicParam:
      return near ? 1.5 * d * d * d - 2.5 * d * d + 1 : -d * d * d / 2 + 2.5 * d * d - 4 * d + 2;
    default:
      return near ? (57 * d * d * d - 102 * d * d + 50) / 60 : (-23 * d * d * d + 120 * d * d - 204 * d + 112) / 60;
  }
}

struct Table {
  float t[202];
  explicit Table(int kind) {
    for (int i = 0; i <= 200; ++i) {
      const double x = static_cast<float>(i / 100.0);
      const double r = std::nearbyint(kernelW(kind, x) * 1e8);
      t[i] = static_cast<float>(r / 1e8);
    }
    t[201] = 0;
  }
};
inline const Table& table(int kind) {
  static const Table t4(4), t5(5), t6(6), t7(7);
  return kind == 4 ? t4 : kind == 5 ? t5 : kind == 6 ? t6 : t7;
}

inline void weights(int kind, float f, float w[4]) {
  const float* T = table(kind).t;
  const float c[4] = {-1, 0, 1, 2};
  for (int j = 0; j < 4; ++j) {
    float d = std::fabs(-f + c[j]);
    d = std::isnan(d) ? 2.0f : std::min(d, 2.0f);
    const float u = d * 100.0f;
    const int k = static_cast<int>(u);
    const float t = u - static_cast<float>(k);
    const float diff = T[k + 1] - T[k];
    w[j] = std::fma(t, diff, T[k]);
  }
}

// Truncation as the processor does it: NaN and out of range give INT32_MIN.
inline int trunc32(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

inline void taps(int i, int hi, int out[4], bool& interior) {
  interior = false;
  if (i <= 0) {
    out[0] = 0, out[1] = 0, out[2] = 1, out[3] = 2;
  } else if (i == hi - 1) {
    out[0] = i - 1, out[1] = i, out[2] = hi, out[3] = hi;
  } else if (i >= hi) {
    out[0] = i - 1, out[1] = i, out[2] = i, out[3] = i;
  } else {
    out[0] = i - 1, out[1] = i, out[2] = i + 1, out[3] = i + 2;
    interior = true;
  }
}

template <class T>
T saturate(long v) {
  const long hi = std::is_same_v<T, std::uint8_t> ? 255 : 65535;
  return static_cast<T>(std::clamp(v, 0L, hi));
}

// Tricubic sample at truncated (ix, iy, iz), fractions (fx, fy, fz); box
// highest indices hx, hy, hz.
template <class T>
T cubic(const Vol<T>& s, int kind, int hx, int hy, int hz, int ix, int iy, int iz, float fx, float fy, float fz) {
  float wx[4], wy[4], wz[4];
  weights(kind, fx, wx);
  weights(kind, fy, wy);
  weights(kind, fz, wz);
  int tx[4], ty[4], tz[4];
  bool inx, iny, inz;
  taps(ix, hx, tx, inx);
  taps(iy, hy, ty, iny);
  taps(iz, hz, tz, inz);
  const bool interior = inx && iny && inz;
  float P[4];
  for (int q = 0; q < 4; ++q) {
    float R[4];
    for (int r = 0; r < 4; ++r) {
      float a[4];
      for (int k = 0; k < 4; ++k) a[k] = static_cast<float>(s.at(tx[k], ty[r], tz[q]));
      if (interior) {
        const float p0 = wx[0] * a[0], p1 = wx[1] * a[1], p2 = wx[2] * a[2], p3 = wx[3] * a[3];
        R[r] = (p0 + p1) + (p2 + p3);
      } else if (q == 0 || q == 3) {
        R[r] = std::fma(wx[3], a[3], std::fma(wx[2], a[2], std::fma(wx[1], a[1], wx[0] * a[0])));
      } else {
        R[r] = std::fma(wx[3], a[3], std::fma(wx[2], a[2], std::fma(wx[0], a[0], wx[1] * a[1])));
      }
    }
    if (interior) {
      const float p0 = wy[0] * R[0], p1 = wy[1] * R[1], p2 = wy[2] * R[2], p3 = wy[3] * R[3];
      P[q] = (p0 + p1) + (p2 + p3);
    } else if (q == 0 || q == 3) {
      P[q] = std::fma(wy[3], R[3], std::fma(wy[2], R[2], std::fma(wy[1], R[1], wy[0] * R[0])));
    } else {
      P[q] = std::fma(wy[3], R[3], std::fma(wy[2], R[2], std::fma(wy[0], R[0], wy[1] * R[1])));
    }
  }
  const float q0 = wz[0] * P[0], q1 = wz[1] * P[1], q2 = wz[2] * P[2], q3 = wz[3] * P[3];
  const float S = interior ? (q0 + q2) + (q1 + q3) : (q0 + q3) + (q1 + q2);
  if constexpr (std::is_same_v<T, float>) {
    return S;
  } else if (interior) {
    return saturate<T>(std::lrint(S));
  } else {
    const int v = trunc32(static_cast<double>(S) + 0.5000001);
    return saturate<T>(v);
  }
}

// Trilinear sample of the cell at (ix, iy, iz) (lower corners; index -1 is
// a corner left out with weight 0). upperX: x step fuses f * b; warpOrder:
// y and z fused as the warp does, else all products rounded.
template <class T>
T linear(const Vol<T>& s, int ix, int iy, int iz, float fx, float fy, float fz, bool upperX, bool warpOrder) {
  auto v = [&](int x, int y, int z) -> float {
    return x < 0 || y < 0 || z < 0 ? 0.0f : static_cast<float>(s.at(x, y, z));
  };
  auto lx = [&](int y, int z) {
    const float a = v(ix, y, z), b = v(ix + 1, y, z);
    return upperX ? std::fma(fx, b, (1 - fx) * a) : std::fma(1 - fx, a, fx * b);
  };
  const float a00 = lx(iy, iz), a10 = lx(iy + 1, iz), a01 = lx(iy, iz + 1), a11 = lx(iy + 1, iz + 1);
  float r;
  if (warpOrder) {
    const float b0 = std::fma(1 - fy, a00, fy * a10), b1 = std::fma(1 - fy, a01, fy * a11);
    r = std::fma(fz, b1, (1 - fz) * b0);
  } else {
    const float b0 = a00 * (1 - fy) + a10 * fy, b1 = a01 * (1 - fy) + a11 * fy;
    r = b0 * (1 - fz) + b1 * fz;
  }
  if constexpr (std::is_same_v<T, float>) {
    return r;
  } else {
    return static_cast<T>(std::lrint(r));
  }
}

struct Box {
  int lx, hx, ly, hy, lz, hz;
};
inline Box clipBox(VolumeSize sv, VolumeRegion r) {
  const int w = std::min(r.width, sv.width - r.x), h = std::min(r.height, sv.height - r.y),
            d = std::min(r.depth, sv.depth - r.z);
  return {r.x, r.x + w - 1, r.y, r.y + h - 1, r.z, r.z + d - 1};
}
inline int lowered(VolumeSize sv, int kind) {
  if ((sv.width < 4 || sv.height < 4 || sv.depth < 4) && kind >= 4) kind = InterpLinear;
  if (sv.width == 1 || sv.height == 1) kind = InterpNearest;
  return kind;
}

template <class T>
bool sameBits(const Vol<T>& a, const Vol<T>& b) {
  return a.px.size() == b.px.size() && std::memcmp(a.px.data(), b.px.data(), a.px.size() * sizeof(T)) == 0;
}
template <class T>
long firstDiff(const Vol<T>& a, const Vol<T>& b) {
  for (size_t i = 0; i < a.px.size(); ++i)
    if (std::memcmp(&a.px[i], &b.px[i], sizeof(T)) != 0) return static_cast<long>(i);
  return -1;
}

}  // namespace vmodel

#endif  // OVK_TESTS_IMAGE_VOLUME_MODEL_H
