// Top-hat, reconstruction and 3x3 peaks on 1920x1080 images against OpenCV
// with one thread: top-hat 8u C1 with a 5x5 rectangle (cv::morphologyEx);
// reconstruction by dilation 8u C1, 8-connected, of the mask lowered by 40
// (OpenCV: cv::dilate and cv::min until nothing changes); peaks of a 32f
// image over the 3x3 square (OpenCV: cv::dilate, cv::compare for equality
// and above the threshold, cv::findNonZero). Replicated borders.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times three morphology operations, each as an ovkcv benchmark and an OpenCV one on the same
// seeded image. Where the OpenCV side has no single call, it is put together from basic operations
// and the loop times all of them. Reconstruction works in place, so its marker is restored with
// the clock paused; top-hat and peaks write elsewhere and need no restore.
constexpr int kW = 1920, kH = 1080;

cv::Mat smoothImage(int type) {
  cv::Mat noise(kH, kW, CV_8U);
  // The local generator has a fixed seed, so each call with the same type returns the same image.
  cv::RNG rng(7);
  rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
  cv::Mat s;
  cv::GaussianBlur(noise, s, cv::Size(0, 0), 6.0);
  // Blurring flattens the noise towards its mean, so the range is stretched back to 0 to 255.
  cv::normalize(s, s, 0, 255, cv::NORM_MINMAX);
  cv::Mat out;
  s.convertTo(out, type);
  return out;
}

void BM_Tophat8u_ovk(benchmark::State& st) {
  // 25 ones make the full 5x5 rectangle, like the cv::Mat::ones kernel on the OpenCV side.
  const std::vector<uint8_t> m(25, 1);
  int ss = 0, bs = 0;
  ovkiMorphAdvGetSize_8u_C1R({kW, kH}, {5, 5}, &ss, &bs);
  std::vector<uint8_t> spec(ss), buf(bs), init(16);
  auto* sp = reinterpret_cast<MorphAdvSpec*>(spec.data());
  ovkiMorphAdvInit_8u_C1R({kW, kH}, m.data(), {5, 5}, sp, init.data());
  cv::Mat src = smoothImage(CV_8U), dst(kH, kW, CV_8U);
  for (auto _ : st) {
    ovkiMorphTophatBorder_8u_C1R(src.data, kW, dst.data, kW, {kW, kH}, BorderReplicate, 0, sp, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_Tophat8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src = smoothImage(CV_8U), dst;
  const cv::Mat k = cv::Mat::ones(5, 5, CV_8U);
  for (auto _ : st) {
    cv::morphologyEx(src, dst, cv::MORPH_TOPHAT, k, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_Reconstruct8u_ovk(benchmark::State& st) {
  cv::Mat mask = smoothImage(CV_8U), marker0;
  // The subtraction saturates: 200 becomes 160 and 30 becomes 0. The marker therefore never
  // exceeds the mask, as reconstruction by dilation expects.
  cv::subtract(mask, cv::Scalar(40), marker0);
  int size = 0;
  ovkiMorphReconstructGetBufferSize({kW, kH}, Type8u, 1, &size);
  std::vector<uint8_t> buf(size);
  cv::Mat marker = marker0.clone();
  for (auto _ : st) {
    // A marker left from the previous iteration would already be reconstructed, leaving no growth
    // to time.
    st.PauseTiming();
    marker0.copyTo(marker);
    st.ResumeTiming();
    ovkiMorphReconstructDilate_8u_C1IR(mask.data, kW, marker.data, kW, {kW, kH}, buf.data(), ReconstructNormInf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_Reconstruct8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat mask = smoothImage(CV_8U), marker0;
  cv::subtract(mask, cv::Scalar(40), marker0);
  const cv::Mat k = cv::Mat::ones(3, 3, CV_8U);
  cv::Mat j, n;
  int64_t steps = 0;
  for (auto _ : st) {
    st.PauseTiming();
    marker0.copyTo(j);
    st.ResumeTiming();
    // Each step grows the marker by one pixel and clamps it to the mask. Values only rise and are
    // bounded by the mask, so the loop ends at the first step that changes nothing; that step is
    // counted too.
    for (;;) {
      cv::dilate(j, n, k, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
      cv::min(n, mask, n);
      ++steps;
      if (cv::norm(n, j, cv::NORM_INF) == 0) break;
      // Swaps the headers, so no pixels are copied.
      cv::swap(j, n);
    }
    benchmark::ClobberMemory();
  }
  st.counters["steps"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// A smooth float response map (blurred float noise: few exact ties).
cv::Mat response() {
  cv::Mat noise(kH, kW, CV_32F);
  cv::RNG rng(9);
  rng.fill(noise, cv::RNG::UNIFORM, 0.0f, 256.0f);
  cv::Mat s;
  cv::GaussianBlur(noise, s, cv::Size(0, 0), 2.0);
  return s;
}

void BM_Peaks32f_ovk(benchmark::State& st) {
  cv::Mat src = response();
  int size = 0;
  ovkiFindPeaks3x3GetBufferSize_32f_C1R(kW, &size);
  std::vector<uint8_t> buf(size);
  // Two strict peaks cannot be neighbours, so a 2x2 block holds at most one: 960 * 540 = 518400
  // entries.
  std::vector<ImagePoint> pts(kW * kH / 4);
  int count = 0;
  for (auto _ : st) {
    ovkiFindPeaks3x3_32f_C1R(src.ptr<float>(), kW * 4, {kW, kH}, 128.0f, pts.data(), int(pts.size()), &count,
                             NeighbourNormInf, 1, buf.data());
    benchmark::DoNotOptimize(count);
  }
  st.counters["peaks"] = count;
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_Peaks32f_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src = response(), dil, eq, above, both;
  std::vector<cv::Point> pts;
  const cv::Mat k = cv::Mat::ones(3, 3, CV_8U);
  for (auto _ : st) {
    // A pixel equal to the maximum of its 3x3 square counts as a peak, so all pixels of a flat top
    // pass this test.
    cv::dilate(src, dil, k, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::compare(src, dil, eq, cv::CMP_EQ);
    cv::compare(src, 128.0, above, cv::CMP_GT);
    cv::bitwise_and(eq, above, both);
    cv::findNonZero(both, pts);
    benchmark::DoNotOptimize(pts.data());
  }
  st.counters["peaks"] = double(pts.size());
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

BENCHMARK(BM_Tophat8u_ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tophat8u_opencv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reconstruct8u_ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reconstruct8u_opencv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Peaks32f_ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Peaks32f_opencv)->Unit(benchmark::kMillisecond);

}  // namespace
