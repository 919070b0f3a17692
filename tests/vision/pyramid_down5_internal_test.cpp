// The vector form of the fused five-tap 8u layer-down against the scalar
// form on the same inputs: widths 6 to 70, short and odd heights, odd
// steps, the binomial kernel and kernels whose row sums leave 16 bits or go
// negative, destination sizes at and past the decimated extent.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ovkcv.h"
#include "vision/pyramid/down.h"

namespace {

namespace py = ovk::vision::pyramid;

TEST(PyramidDown5, VectorMatchesScalar) {
  std::uint32_t seed = 777;
  auto rnd = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  const std::int16_t kernels[][5] = {{1, 4, 6, 4, 1}, {-300, 2000, 32767, 2000, -300}, {-7, -90, 400, -90, -7}};
  for (const auto& kernel : kernels)
    for (int w = 6; w <= 70; ++w)
      for (int h : {6, 7, 9, 12}) {
        const ImageSize roi{w, h};
        int ss = 0, bs = 0;
        ASSERT_EQ(ovkiPyramidLayerDownGetSize_8u_C1R(roi, 5, &ss, &bs, 2.0f), StatusOk);
        std::vector<std::uint8_t> mem(ss), buf(bs);
        PyramidLayerDownState* p = nullptr;
        ASSERT_EQ(ovkiPyramidLayerDownInit_8u_C1R(&p, roi, kernel, 5, 2, mem.data(), buf.data(), 2.0f), StatusOk);
        const PyramidLayerDownState* st = p;
        const int step = w + 3;
        std::vector<std::uint8_t> src(static_cast<std::size_t>(step) * h + 1);
        for (auto& v : src) v = static_cast<std::uint8_t>(rnd());
        for (int extra : {0, 2}) {
          const int dw = (w + 1) / 2 + extra, dh = (h + 1) / 2 + extra;
          const int dstep = dw + 1;
          std::vector<std::uint8_t> a(static_cast<std::size_t>(dstep) * dh, 0x5A), b(a);
          py::smoothDecimate5<true>(src.data() + 1, step, w, h, st, a.data(), dstep, dw, dh);
          py::smoothDecimate5<false>(src.data() + 1, step, w, h, st, b.data(), dstep, dw, dh);
          ASSERT_EQ(a, b) << "kernel " << kernel[0] << " w " << w << " h " << h << " extra " << extra;
        }
      }
}

}  // namespace
