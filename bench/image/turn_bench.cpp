// Quarter and half turns of 1920x1080 images, 8u C1 and 8u C4: our turn
// kernels (compiled in from their header; they have no entry of their own)
// against cv::rotate (one thread), libyuv RotatePlane90 / RotatePlane180
// (one channel) and ARGBRotate (four channels).
#include <benchmark/benchmark.h>
#include <libyuv/rotate.h>
#include <libyuv/rotate_argb.h>

#include <opencv2/core.hpp>
#include <vector>

#include "../../image/warp/kernels/quarter.h"

namespace {

// Times the same counterclockwise quarter turn and half turn in three implementations. Each
// benchmark reads the channel count and the angle from its two arguments, fills a source image
// once and then turns it repeatedly into a separate destination. args supplies the four
// combinations, so rows with equal arguments can be compared.
constexpr int kW = 1920, kH = 1080;

namespace turn = ovk::image::warp::turn;

// range: channels (1, 4), angle (90, 180).
void BM_TurnOvk(benchmark::State& st) {
  const int c = int(st.range(0)), a = int(st.range(1));
  std::vector<uint8_t> src(size_t(kW) * kH * c), dst(src.size());
  // 1920 is not a multiple of 251, so neighbouring rows hold different values.
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 7 % 251);
  const int64_t ss = int64_t(kW) * c;
  for (auto _ : st) {
    if (a == 90) {
      // A quarter turn swaps the sides, so a destination row holds kH pixels. The source pointer
      // starts at the end of the top row, because that corner becomes the top left.
      const int64_t ds = int64_t(kH) * c;
      if (c == 1)
        turn::rotate90<1, 1>(src.data() + kW - 1, dst.data(), kW, kH, ss, ds, -1);
      else
        turn::rotate90<4, 4>(src.data() + 4 * (kW - 1), dst.data(), kW, kH, ss, ds, -1);
    } else {
      // A half turn starts from the last pixel; for one channel that is offset 1079 * 1920 + 1919
      // = 2073599.
      const uint8_t* last = src.data() + (kH - 1) * ss + (kW - 1) * c;
      if (c == 1)
        turn::rotate180<1>(last, dst.data(), kH, kW, ss, ss);
      else
        turn::rotate180<4>(last, dst.data(), kH, kW, ss, ss);
    }
    benchmark::ClobberMemory();
  }
  // Items are pixels, not bytes, so one and four channels report comparable rates.
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_TurnCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int c = int(st.range(0)), a = int(st.range(1));
  cv::Mat src(kH, kW, c == 1 ? CV_8UC1 : CV_8UC4), dst;
  cv::randu(src, 0, 250);
  for (auto _ : st) {
    cv::rotate(src, dst, a == 90 ? cv::ROTATE_90_COUNTERCLOCKWISE : cv::ROTATE_180);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_TurnYuv(benchmark::State& st) {
  const int c = int(st.range(0)), a = int(st.range(1));
  std::vector<uint8_t> src(size_t(kW) * kH * c), dst(src.size());
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 7 % 251);
  for (auto _ : st) {
    const int dw = a == 90 ? kH : kW;
    if (c == 1) {
      // libyuv counts its angles clockwise, so its 270 is the counterclockwise 90 of the other two
      // benchmarks.
      if (a == 90)
        libyuv::RotatePlane270(src.data(), kW, dst.data(), dw, kW, kH);
      else
        libyuv::RotatePlane180(src.data(), kW, dst.data(), dw, kW, kH);
    } else {
      libyuv::ARGBRotate(src.data(), kW * 4, dst.data(), dw * 4, kW, kH,
                         a == 90 ? libyuv::kRotate270 : libyuv::kRotate180);
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void args(benchmark::internal::Benchmark* b) {
  for (int c : {1, 4})
    for (int a : {90, 180}) b->Args({c, a});
}

}  // namespace

BENCHMARK(BM_TurnOvk)->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnCv)->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnYuv)->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
