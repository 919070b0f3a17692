// The vector form of the fused five-tap 8u layer-down against the scalar
// form on the same inputs: widths 6 to 70 and a few past several vectors of
// 16-bit lanes, short and odd heights, odd steps, the binomial kernel (also
// scaled, which normalises to the same taps) and kernels whose row sums
// leave 16 bits or go negative, destination sizes at and past the decimated
// extent.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "ovkcv.h"
#include "vision/pyramid/down.h"

namespace {

namespace py = ovk::vision::pyramid;

// Calls fn(w, h, state) with a rate-2 five-tap state of the kernel for
// widths 6 to 70 and a few past several vectors, short and odd heights.
template <class K, class Fn>
void forShapes(const K* kernel, Fn&& fn) {
  std::vector<int> widths;
  for (int w = 6; w <= 70; ++w) widths.push_back(w);
  for (int w : {97, 134, 261}) widths.push_back(w);
  for (int w : widths)
    for (int h : {6, 7, 9, 12}) {
      const ImageSize roi{w, h};
      int ss = 0, bs = 0;
      constexpr bool kFloat = std::is_same_v<K, float>;
      ASSERT_EQ(kFloat ? ovkiPyramidLayerDownGetSize_32f_C1R(roi, 5, &ss, &bs, 2.0f)
                       : ovkiPyramidLayerDownGetSize_8u_C1R(roi, 5, &ss, &bs, 2.0f),
                StatusOk);
      std::vector<std::uint8_t> mem(ss), buf(bs);
      PyramidLayerDownState* p = nullptr;
      if constexpr (kFloat) {
        ASSERT_EQ(ovkiPyramidLayerDownInit_32f_C1R(&p, roi, kernel, 5, 2, mem.data(), buf.data(), 2.0f), StatusOk);
      } else {
        ASSERT_EQ(ovkiPyramidLayerDownInit_8u_C1R(&p, roi, kernel, 5, 2, mem.data(), buf.data(), 2.0f), StatusOk);
      }
      fn(w, h, static_cast<const PyramidLayerDownState*>(p));
    }
}

TEST(PyramidDown5, VectorMatchesScalar) {
  std::uint32_t seed = 777;
  auto rnd = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  const std::int16_t kernels[][5] = {
      {1, 4, 6, 4, 1}, {3, 12, 18, 12, 3}, {-300, 2000, 32767, 2000, -300}, {-7, -90, 400, -90, -7}};
  for (const auto& kernel : kernels)
    forShapes(kernel, [&](int w, int h, const PyramidLayerDownState* st) {
      const int step = w + 3;
      std::vector<std::uint8_t> src(static_cast<std::size_t>(step) * h + 1);
      // Random bytes, then all 255 (the largest sums), then 0 and 255 at
      // random.
      for (int fill : {0, 1, 2})
        for (int extra : {0, 2}) {
          for (auto& v : src) v = static_cast<std::uint8_t>(fill == 0 ? rnd() : fill == 1 || rnd() % 2 ? 255 : 0);
          const int dw = (w + 1) / 2 + extra, dh = (h + 1) / 2 + extra;
          const int dstep = dw + 1;
          std::vector<std::uint8_t> a(static_cast<std::size_t>(dstep) * dh, 0x5A), b(a);
          py::smoothDecimate5<true>(src.data() + 1, step, w, h, st, a.data(), dstep, dw, dh);
          py::smoothDecimate5<false>(src.data() + 1, step, w, h, st, b.data(), dstep, dw, dh);
          ASSERT_EQ(a, b) << "kernel " << kernel[0] << " w " << w << " h " << h << " fill " << fill << " extra " << extra;
        }
    });
}

// The same for the vector form of the five-tap float rows and columns of one
// channel: random values of both signs, the binomial kernel and an uneven
// one, widths across several vectors, odd row steps in floats.
TEST(PyramidDown5, FloatVectorMatchesScalar) {
  std::uint32_t seed = 4711;
  auto rnd = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>(static_cast<std::int32_t>(seed >> 8)) / 65536.0f - 128.0f;
  };
  const float kernels[][5] = {{1, 4, 6, 4, 1}, {-0.3f, 2.1f, 5.0f, 2.1f, -0.3f}};
  for (const auto& kernel : kernels)
    forShapes(kernel, [&](int w, int h, const PyramidLayerDownState* st) {
      const int step = w + 3;
      std::vector<float> src(static_cast<std::size_t>(step) * h + 1);
      for (auto& v : src) v = rnd();
      for (int extra : {0, 2}) {
        const int dw = (w + 1) / 2 + extra, dh = (h + 1) / 2 + extra;
        const int dstep = dw + 1;
        std::vector<float> a(static_cast<std::size_t>(dstep) * dh, 7.5f), b(a);
        py::smoothDecimateK<float, 1, 5, true>(src.data() + 1, 4 * step, w, h, st, a.data(), 4 * dstep, dw, dh);
        py::smoothDecimateK<float, 1, 5, false>(src.data() + 1, 4 * step, w, h, st, b.data(), 4 * dstep, dw, dh);
        ASSERT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(float)))
            << "w " << w << " h " << h << " extra " << extra;
      }
    });
}

}  // namespace
