// Row then column pipelines on a 1920x1080 32f image against OpenCV's
// sepFilter2D with one thread: the caller keeps a ring of K filtered rows,
// filters one new source row per destination row and combines the ring;
// replicated borders, 5 and 11 taps; and the same for 8u through 16s rows.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Compares a separable filter assembled by the caller from row and column calls with a single
// library call that does both passes. In the ovk versions a lambda filters one source row into a
// ring slot, and the main loop rebuilds a list of row pointers in top to bottom order for the
// column call. The ring therefore has to hold the k - 1 earlier rows before the first output row
// is made. The row and column calls have separate work buffers, both sized before the loop.
constexpr int kW = 1920, kH = 1080;

std::vector<float> taps(int k) {
  std::vector<float> t(static_cast<size_t>(k));
  float s = 0;
  // Builds a triangle that peaks in the middle and sums it on the way: k = 5 gives 1, 2, 3, 2, 1
  // with s = 9, and k = 11 gives s = 36.
  for (int i = 0; i < k; ++i) s += t[i] = float(1 + (i < k / 2 ? i : k - 1 - i));
  // Scales the taps to sum 1, so a flat image keeps its level.
  for (float& v : t) v /= s;
  return t;
}

void BM_Pipeline32fOvk(benchmark::State& st) {
  const int k = int(st.range(0)), a = k / 2;
  const std::vector<float> t = taps(k);
  int rb = 0, cb = 0;
  ovkiFilterRowBorderPipelineGetBufferSize_32f_C1R({kW, 1}, k, &rb);
  ovkiFilterColumnPipelineGetBufferSize_32f_C1R({kW, 1}, k, &cb);
  std::vector<uint8_t> rbuf(static_cast<size_t>(rb)), cbuf(static_cast<size_t>(cb));
  std::vector<float> src(size_t(kW) * kH), dst(size_t(kW) * kH), ring(size_t(kW) * k);
  for (size_t i = 0; i < src.size(); ++i) src[i] = float((i * 7 + i / kW * 13) % 251);
  // The ring rows stay where they are; only these pointers are reordered per output row.
  std::vector<const float*> window(static_cast<size_t>(k));
  for (auto _ : st) {
    // Row y of the source goes to ring slot y mod k; rows above and below
    // the image repeat the edge rows.
    auto filterRow = [&](int y) {
      // The double modulo keeps the slot non-negative, since % in C++ keeps the sign of y: for k =
      // 5, y = -2 gives -2, then 3. The call takes an array of row pointers, hence the address of
      // slot.
      float* slot = ring.data() + size_t((y % k + k) % k) * kW;
      const int sy = y < 0 ? 0 : (y >= kH ? kH - 1 : y);
      ovkiFilterRowBorderPipeline_32f_C1R(src.data() + size_t(sy) * kW, 4 * kW, &slot, {kW, 1}, t.data(), k, a,
                                          BorderReplicate, 0, rbuf.data());
    };
    // Fills the first k - 1 slots. With k = 5 and a = 2 these are rows -2 to 1, and rows -2, -1
    // and 0 all read source row 0.
    for (int y = -a; y < k - 1 - a; ++y) filterRow(y);
    for (int y = 0; y < kH; ++y) {
      // Adds the lowest row of the window, which lands in the slot of row y - a - 1, the one row
      // no longer needed. It has to run before the window is combined.
      filterRow(y + k - 1 - a);
      // Lists the rows from y - a downwards, so that tap j meets its row. For k = 5 and y = 0 the
      // slots are 3, 4, 0, 1, 2.
      for (int j = 0; j < k; ++j) window[j] = ring.data() + size_t(((y - a + j) % k + k) % k) * kW;
      ovkiFilterColumnPipeline_32f_C1R(window.data(), dst.data() + size_t(y) * kW, 4 * kW, {kW, 1}, t.data(), k,
                                       cbuf.data());
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_Pipeline32fOpenCv(benchmark::State& st) {
  const int k = int(st.range(0));
  cv::setNumThreads(1);
  std::vector<float> t = taps(k);
  cv::Mat src(kH, kW, CV_32F), dst;
  for (int i = 0; i < kW * kH; ++i) src.ptr<float>()[i] = float((i * 7 + i / kW * 13) % 251);
  // The same taps serve as row and column kernel. Both headers borrow t, which must outlive them.
  const cv::Mat kx(1, k, CV_32F, t.data()), ky(k, 1, CV_32F, t.data());
  for (auto _ : st) {
    cv::sepFilter2D(src, dst, CV_32F, kx, ky, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// 8u rows to 16s rows (taps 1, 2, ... without division), then 16s rows to
// 8u divided by the square of the tap sum.
void BM_Pipeline8uOvk(benchmark::State& st) {
  const int k = int(st.range(0)), a = k / 2;
  std::vector<int16_t> t(static_cast<size_t>(k));
  int sum = 0;
  // The taps stay whole numbers here, and sum (9 or 36) is kept for the division at the end.
  for (int i = 0; i < k; ++i) sum += t[i] = int16_t(1 + (i < k / 2 ? i : k - 1 - i));
  int rb = 0, cb = 0;
  ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C1R({kW, 1}, k, &rb);
  ovkiFilterColumnPipelineGetBufferSize_16s8u_C1R({kW, 1}, k, &cb);
  std::vector<uint8_t> rbuf(static_cast<size_t>(rb)), cbuf(static_cast<size_t>(cb));
  std::vector<uint8_t> src(size_t(kW) * kH), dst(size_t(kW) * kH);
  std::vector<int16_t> ring(size_t(kW) * k);
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t((i * 7 + i / kW * 13) % 251);
  std::vector<const int16_t*> window(static_cast<size_t>(k));
  for (auto _ : st) {
    auto filterRow = [&](int y) {
      int16_t* slot = ring.data() + size_t((y % k + k) % k) * kW;
      const int sy = y < 0 ? 0 : (y >= kH ? kH - 1 : y);
      // The divisor 1 leaves row results undivided. With pixels up to 250 and a tap sum of 36 they
      // reach at most 9000, which fits int16_t.
      ovkiFilterRowBorderPipeline_8u16s_C1R(src.data() + size_t(sy) * kW, kW, &slot, {kW, 1}, t.data(), k, a,
                                            BorderReplicate, 0, 1, rbuf.data());
    };
    for (int y = -a; y < k - 1 - a; ++y) filterRow(y);
    for (int y = 0; y < kH; ++y) {
      filterRow(y + k - 1 - a);
      for (int j = 0; j < k; ++j) window[j] = ring.data() + size_t(((y - a + j) % k + k) % k) * kW;
      // Both passes scale by sum, so the division is by its square. With 5 taps a flat 100 becomes
      // 900, then 8100, and 8100 / 81 = 100.
      ovkiFilterColumnPipeline_16s8u_C1R(window.data(), dst.data() + size_t(y) * kW, kW, {kW, 1}, t.data(), k,
                                         sum * sum, cbuf.data());
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_Pipeline8uOpenCv(benchmark::State& st) {
  const int k = int(st.range(0));
  cv::setNumThreads(1);
  // OpenCV gets the normalised float taps, the same weights as the integer taps over their sum.
  // Rounding may differ between the two sides, so compare times, not pixels.
  std::vector<float> t = taps(k);
  cv::Mat src(kH, kW, CV_8U), dst;
  for (int i = 0; i < kW * kH; ++i) src.ptr<uint8_t>()[i] = uint8_t((i * 7 + i / kW * 13) % 251);
  const cv::Mat kx(1, k, CV_32F, t.data()), ky(k, 1, CV_32F, t.data());
  for (auto _ : st) {
    cv::sepFilter2D(src, dst, CV_8U, kx, ky, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// Both tap counts are odd, so a = k / 2 is the true centre.
BENCHMARK(BM_Pipeline8uOvk)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline8uOpenCv)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Pipeline32fOvk)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline32fOpenCv)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
