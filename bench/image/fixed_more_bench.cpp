// Fixed 3x3 filters without a table elsewhere, 1920x1080, replicated
// borders, one thread: Prewitt 8u to 16s (both directions) and 32f against
// cv::filter2D with the same kernel, sharpen 8u C1 against cv::filter2D with
// its float kernel, and the 3x3 local binary pattern 8u against a plain loop
// (OpenCV has no such filter).
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Runs one filter per registered argument and reports pixels per second. Each benchmark fills its
// source with a repeatable pattern and sets up buffers and kernels ahead of the loop, so only the
// filter work and a memory clobber are timed. The two fixed-filter functions share one selector,
// so equal arguments form a like-for-like pair. The two pattern benchmarks share source, size and
// border rule instead.
constexpr int kW = 1920, kH = 1080;

// Values stay in 0..250, so they fit uint8_t, and repeat only after 251 elements because 7 and 251
// share no factor; i = 36 gives 252 % 251 = 1.
template <class T>
void fill(T* p, size_t n) {
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<T>(i * 7 % 251);
}

// range(0): 0 Prewitt horizontal 8u16s, 1 vertical 8u16s, 2 horizontal 32f,
// 3 sharpen 8u, 4 vertical 32f.
void BM_FixedOvk(benchmark::State& st) {
  const int k = int(st.range(0));
  const ImageSize r{kW, kH};
  std::vector<uint8_t> s8(size_t(kW) * kH), d8(s8.size());
  std::vector<int16_t> d16(s8.size());
  std::vector<float> sf(s8.size()), df(s8.size());
  fill(s8.data(), s8.size());
  fill(sf.data(), sf.size());
  int size = 0;
  if (k == 0) ovkiFilterPrewittHorizBorderGetBufferSize(r, Mask3x3, Type8u, Type16s, 1, &size);
  if (k == 1) ovkiFilterPrewittVertBorderGetBufferSize(r, Mask3x3, Type8u, Type16s, 1, &size);
  if (k == 2) ovkiFilterPrewittHorizBorderGetBufferSize(r, Mask3x3, Type32f, Type32f, 1, &size);
  if (k == 4) ovkiFilterPrewittVertBorderGetBufferSize(r, Mask3x3, Type32f, Type32f, 1, &size);
  if (k == 3) ovkiFilterSharpenBorderGetBufferSize(r, Mask3x3, Type8u, Type8u, 1, &size);
  // The extra byte keeps the vector non-empty, so data() is a real address even if size is 0.
  std::vector<uint8_t> buf(size_t(size) + 1);
  for (auto _ : st) {
    switch (k) {
      case 0:
        // Steps are in bytes: 1920 for 8u, 3840 for 16s and 7680 for 32f.
        ovkiFilterPrewittHorizBorder_8u16s_C1R(s8.data(), kW, d16.data(), kW * 2, r, Mask3x3, BorderReplicate, 0,
                                               buf.data());
        break;
      case 1:
        ovkiFilterPrewittVertBorder_8u16s_C1R(s8.data(), kW, d16.data(), kW * 2, r, Mask3x3, BorderReplicate, 0,
                                              buf.data());
        break;
      case 2:
        ovkiFilterPrewittHorizBorder_32f_C1R(sf.data(), kW * 4, df.data(), kW * 4, r, Mask3x3, BorderReplicate, 0,
                                             buf.data());
        break;
      case 4:
        ovkiFilterPrewittVertBorder_32f_C1R(sf.data(), kW * 4, df.data(), kW * 4, r, Mask3x3, BorderReplicate, 0,
                                            buf.data());
        break;
      default:
        ovkiFilterSharpenBorder_8u_C1R(s8.data(), kW, d8.data(), kW, r, Mask3x3, BorderReplicate, 0, buf.data());
        break;
    }
    benchmark::ClobberMemory();
  }
  // The product starts from the 64-bit iteration count; in plain int, 2073600 pixels a pass would
  // overflow at pass 1036.
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_FixedCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int k = int(st.range(0));
  const bool f = k == 2 || k == 4;
  cv::Mat src(kH, kW, f ? CV_32FC1 : CV_8UC1), dst;
  if (f)
    fill(src.ptr<float>(), src.total());
  else
    fill(src.ptr<uint8_t>(), src.total());
  // filter2D correlates without flipping the kernel, so horiz is the top row minus the bottom row
  // and vert the right column minus the left. On 8u data the sums reach -765..765, which needs the
  // 16s output.
  const float horiz[9] = {1, 1, 1, 0, 0, 0, -1, -1, -1}, vert[9] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
  // The weights sum to 2 - 8 * 0.125 = 1, so flat areas keep their value; a centre of 100 among
  // 80s gives 200 - 80 = 120.
  const float sharp[9] = {-0.125f, -0.125f, -0.125f, -0.125f, 2.f, -0.125f, -0.125f, -0.125f, -0.125f};
  // The Mat wraps the chosen array without copying it, so the arrays must outlive the kernel.
  const cv::Mat kernel(3, 3, CV_32F, const_cast<float*>(k == 1 || k == 4 ? vert : k == 3 ? sharp : horiz));
  const int depth = k <= 1 ? CV_16S : f ? CV_32F : CV_8U;
  for (auto _ : st) {
    cv::filter2D(src, dst, depth, kernel, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_FixedOvk)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedCv)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The 3x3 pattern: a bit per neighbour not below the centre, clockwise from
// the top left, replicated borders.
void BM_LbpOvk(benchmark::State& st) {
  std::vector<uint8_t> src(size_t(kW) * kH), dst(src.size());
  fill(src.data(), src.size());
  for (auto _ : st) {
    ovkiLBPImageMode3x3_8u_C1R(src.data(), kW, dst.data(), kW, {kW, kH}, 0, BorderReplicate);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_LbpLoop(benchmark::State& st) {
  std::vector<uint8_t> src(size_t(kW) * kH), dst(src.size());
  fill(src.data(), src.size());
  static const int dx[8] = {-1, 0, 1, 1, 1, 0, -1, -1}, dy[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
  for (auto _ : st) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint8_t c = src[size_t(y) * kW + x];
        unsigned code = 0;
        for (int i = 0; i < 8; ++i) {
          // Clamping replicates the border: at (0, 0) the top-left, top and left neighbours all
          // become the centre itself, so bits 0, 1 and 7 are set there.
          const int xx = x + dx[i] < 0 ? 0 : x + dx[i] >= kW ? kW - 1 : x + dx[i];
          const int yy = y + dy[i] < 0 ? 0 : y + dy[i] >= kH ? kH - 1 : y + dy[i];
          // Ties set the bit, so a flat area gives 255.
          code |= unsigned(src[size_t(yy) * kW + xx] >= c) << i;
        }
        dst[size_t(y) * kW + x] = uint8_t(code);
      }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_LbpOvk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LbpLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
