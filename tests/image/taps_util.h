// Test helpers for the cubic and Lanczos resizes: a record in guarded
// memory and a tiled resize of a plane's region through the four calls.
#ifndef OVK_TESTS_IMAGE_TAPS_UTIL_H
#define OVK_TESTS_IMAGE_TAPS_UTIL_H

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace ovktest {

// A record of the interpolation built by init(spec, initBuf), both blocks of
// exactly the sizes the size query gives.
struct TapSpec {
  template <class SizeFn, class InitFn>
  TapSpec(SizeFn size, ImageSize s, ImageSize d, int interpolation, InitFn init) {
    int specSize = 0, initSize = 0;
    EXPECT_EQ(size(s, d, interpolation, 0, &specSize, &initSize), StatusOk);
    mem = std::make_unique<GuardedBytes>(specSize);
    initBuf = std::make_unique<GuardedBytes>(initSize);
    spec = reinterpret_cast<ResizeSpec*>(mem->data());
    EXPECT_EQ(init(spec, initBuf->data()), StatusOk);
    EXPECT_TRUE(mem->canariesIntact() && initBuf->canariesIntact());
  }
  std::unique_ptr<GuardedBytes> mem, initBuf;
  ResizeSpec* spec;
};

// Resizes the plane's region by tiles of tw x th into a destination
// prefilled with 3; every work buffer has exactly the queried size and ends
// at a guard page. F holds the entries r[c], the buffer query buf and the
// source-offset query off of the element type.
template <class F, class T>
std::vector<T> resizeTiles(Plane<T>& p, ImageSize d, const ResizeSpec* spec, int border, int tw, int th) {
  const int c = p.c;
  std::vector<T> dst(size_t(d.width) * d.height * c, T(3));
  const int dstStep = d.width * c * int(sizeof(T));
  for (int y = 0; y < d.height; y += th)
    for (int x = 0; x < d.width; x += tw) {
      const ImageSize tile{std::min(tw, d.width - x), std::min(th, d.height - y)};
      int bytes = 0;
      EXPECT_EQ(F::buf(spec, tile, c, &bytes), StatusOk);
      GuardedBytes buf(static_cast<size_t>(bytes));
      ImagePoint so{};
      EXPECT_EQ(F::off(spec, {x, y}, &so), StatusOk);
      const T* ps = p.roi() + size_t(so.y) * p.stride + size_t(so.x) * c;
      T* pd = dst.data() + (size_t(y) * d.width + x) * c;
      EXPECT_EQ(F::r[c](ps, p.step(), pd, dstStep, {x, y}, tile, border, nullptr, spec, buf.data()), StatusOk);
      EXPECT_TRUE(buf.canariesIntact());
    }
  return dst;
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_TAPS_UTIL_H
