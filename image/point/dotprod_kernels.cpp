// Vector kernels of the dot products: the 32f body lanes and the weighted
// row sums behind the column dot products.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "image/point/dotprod.h"
#include "image/point/dotprod_col.h"
#include "ovks.h"

namespace ovk::image::point {

namespace hn = hwy::HWY_NAMESPACE;

// Each float position p of a run of kN floats (kN a multiple of 8) owns one
// partial sum lanes[p]; the body takes whole runs of every row, one fused
// multiply-add per product in row order, so each vector lane is one partial
// sum and the sums equal the scalar ones.
template <int kN>
void dotProd32fBody(const std::uint8_t* pa, std::int64_t as, const std::uint8_t* pb, std::int64_t bs,
                    std::int64_t body, std::int64_t h, double* lanes) {
  const hn::FixedTag<double, 4> dd;
  const hn::FixedTag<float, 4> df;
  static_assert(kN % 8 == 0);
  using V = hn::Vec<decltype(dd)>;
  V acc[kN / 4];
  for (int k = 0; k < kN / 4; ++k) acc[k] = hn::LoadU(dd, lanes + 4 * k);
  auto run = [&](const float* ra, const float* rb) {
    for (int k = 0; k < kN / 4; ++k)
      acc[k] = hn::MulAdd(hn::PromoteTo(dd, hn::LoadU(df, ra + 4 * k)), hn::PromoteTo(dd, hn::LoadU(df, rb + 4 * k)),
                          acc[k]);
  };
  // Rows whose steps ask for the two cache lines kAhead floats further on
  // (into the rows below past a row's end); the conversions leave too few
  // loads in flight for data streaming in from the last-level cache or
  // memory to keep pace. Only rows of increasing addresses whose requests
  // all end before the last row's end ask, so that none leaves the images.
  constexpr std::int64_t kAhead = 1024;
  auto reach = [&](std::int64_t s) {
    const std::int64_t room = (h - 1) * s - 4 * (kAhead + 16);
    return s <= 0 || room < 0 ? std::int64_t(0) : room / s + 1;
  };
  const std::int64_t ra0 = reach(as), rb0 = reach(bs);
  const std::int64_t asking = ra0 < rb0 ? ra0 : rb0;
  auto rows = [&](std::int64_t y0, std::int64_t y1, auto ask) {
    for (std::int64_t y = y0; y < y1; ++y) {
      const auto* ra = reinterpret_cast<const float*>(pa + y * as);
      const auto* rb = reinterpret_cast<const float*>(pb + y * bs);
      // Widening loads (one convert from memory per four floats, no lane
      // extracts), two runs per step; the lane of every product is unchanged.
      std::int64_t x = 0;
      for (; x + 2 * kN <= body; x += 2 * kN) {
        if constexpr (decltype(ask)::value) {
          hwy::Prefetch(ra + x + kAhead);
          hwy::Prefetch(rb + x + kAhead);
          hwy::Prefetch(ra + x + kAhead + 16);
          hwy::Prefetch(rb + x + kAhead + 16);
        }
        run(ra + x, rb + x);
        run(ra + x + kN, rb + x + kN);
      }
      if (x < body) run(ra + x, rb + x);
    }
  };
  rows(0, asking, std::true_type{});
  rows(asking, h, std::false_type{});
  for (int k = 0; k < kN / 4; ++k) hn::StoreU(acc[k], dd, lanes + 4 * k);
}

template void dotProd32fBody<16>(const std::uint8_t*, std::int64_t, const std::uint8_t*, std::int64_t, std::int64_t,
                                 std::int64_t, double*);
template void dotProd32fBody<24>(const std::uint8_t*, std::int64_t, const std::uint8_t*, std::int64_t, std::int64_t,
                                 std::int64_t, double*);

namespace {

template <class T>
inline T ld(const T* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

template <class T>
inline T grp(const T* const* r, const T* c, int k, std::int64_t j) {
  const int i = 3 * k;
  const T mid = ld(c + i + 1) * ld(r[i + 1] + j);
  return std::fma(ld(c + i + 2), ld(r[i + 2] + j), std::fma(ld(c + i), ld(r[i] + j), mid));
}

// One further row into pDst: 32f rounds the product first, 64f fuses.
template <class T>
void addRow(const T* s, T c, T* d, int len) {
  if constexpr (sizeof(T) == 4) {
    ovksAddProductC_32f(s, c, d, len);
  } else {
    for (int j = 0; j < len; ++j) {
      const T v = std::fma(c, ld(s + j), ld(d + j));
      std::memcpy(d + j, &v, sizeof(T));
    }
  }
}

// Misaligned destination: one column at a time, groups of eight rows, then
// the remaining rows from the last one down.
template <class T>
T column(const T* const* r, const T* c, int rows, std::int64_t j) {
  T z = T(0);
  const int groups = rows / 8;
  for (int g = 0; g < groups; ++g) {
    const T* const* q = r + 8 * g;
    const T* cg = c + 8 * g;
    if constexpr (sizeof(T) == 4) {
      T p[8];
      for (int k = 0; k < 8; ++k) p[k] = ld(cg + k) * ld(q[k] + j);
      z = z + (((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7])));
    } else {
      T u[4];
      for (int k = 0; k < 4; ++k) u[k] = std::fma(ld(cg + k), ld(q[k] + j), ld(cg + k + 4) * ld(q[k + 4] + j));
      z = z + ((u[0] + u[2]) + (u[1] + u[3]));
    }
  }
  for (int i = rows - 1; i >= 8 * groups; --i) z = std::fma(ld(c + i), ld(r[i] + j), z);
  return z;
}

}  // namespace

template <class T>
void owniAddProductC(const T* const* src, const T* coef, int rows, T* dst, int len) {
  if (rows <= 2) {
    if constexpr (sizeof(T) == 4) ovksMulC_32f(src[0], ld(coef), dst, len);
    else ovksMulC_64f(src[0], ld(coef), dst, len);
    if (rows == 2) addRow(src[1], ld(coef + 1), dst, len);
    return;
  }
  if (reinterpret_cast<std::uintptr_t>(dst) % sizeof(T) != 0) {
    auto* db = reinterpret_cast<std::uint8_t*>(dst);
    for (std::int64_t j = 0; j < len; ++j) {
      const T z = column(src, coef, rows, j);
      std::memcpy(db + j * std::int64_t(sizeof(T)), &z, sizeof(T));
    }
    return;
  }
  for (int j = 0; j < len; ++j) dst[j] = grp(src, coef, 0, j);
  for (int k = 1; k < rows / 3; ++k)
    for (int j = 0; j < len; ++j) dst[j] = dst[j] + grp(src, coef, k, j);
  for (int i = 3 * (rows / 3); i < rows; ++i) addRow(src[i], ld(coef + i), dst, len);
}

template void owniAddProductC<float>(const float* const*, const float*, int, float*, int);
template void owniAddProductC<double>(const double* const*, const double*, int, double*, int);

}  // namespace ovk::image::point
