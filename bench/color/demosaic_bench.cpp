// Demosaicing at 1920x1080 against OpenCV (one thread): bilinear 8u, VNG
// 8u and AHD 8u, 16u (against OpenCV's edge-aware form).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcc.h"

namespace {

// Times Bayer demosaicing of one synthetic 1920x1080 mosaic and reports pixels per second. Each
// benchmark makes its input and buffers before the loop and converts the whole frame on each
// iteration. The OpenCV versions set the thread count themselves, as there is no shared timing
// helper. The 16-bit cases scale up the 8-bit mosaic, so both depths see the same kind of picture.
constexpr int kW = 1920, kH = 1080;

cv::Mat bayer() {
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
  // Smoothing ties neighbouring samples together, so the methods that choose a direction from
  // local differences don't work on pure noise.
  cv::GaussianBlur(m, m, cv::Size(5, 5), 1.5);
  return m;
}

void BM_Bilinear_8u_ovk(benchmark::State& st) {
  const cv::Mat s = bayer();
  std::vector<uint8_t> d(size_t(kW) * kH * 3);
  for (auto _ : st) {
    ovkiCFAToRGB_8u_C1C3R(s.data, {0, 0, kW, kH}, {kW, kH}, kW, d.data(), 3 * kW, BayerRGGB);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Bilinear_8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = bayer();
  cv::Mat d;
  for (auto _ : st) {
    // OpenCV names a pattern by the second and third pixels of the second row. An RGGB mosaic has
    // G B G B there, hence BayerBG.
    cv::cvtColor(s, d, cv::COLOR_BayerBG2RGB);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Vng_8u_ovk(benchmark::State& st) {
  const cv::Mat s = bayer();
  std::vector<uint8_t> d(size_t(kW) * kH * 4);
  for (auto _ : st) {
    ovkiCFAToBGRA_VNG_8u_C1C4R(s.data, {0, 0, kW, kH}, {kW, kH}, kW, nullptr, d.data(), 4 * kW, BayerRGGB);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Vng_8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = bayer();
  cv::Mat d;
  for (auto _ : st) {
    cv::cvtColor(s, d, cv::COLOR_BayerBG2BGR_VNG);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Ahd_8u_ovk(benchmark::State& st) {
  const cv::Mat s = bayer();
  // The work buffer holds 30 rows of kW + 6 = 1926 elements, and its step below must match that
  // width.
  std::vector<uint8_t> d(size_t(kW) * kH * 3), buf(size_t(30) * (kW + 6));
  for (auto _ : st) {
    // BGGR read into RGB order places samples just as RGGB read into BGR order does, which is what
    // the rival's BayerBG2BGR_EA computes.
    ovkiDemosaicAHD_8u_C1C3R(s.ptr<uint8_t>(), {0, 0, kW, kH}, {kW, kH}, kW, d.data(), 3 * kW, BayerBGGR, buf.data(),
                             kW + 6);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_EdgeAware_8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = bayer();
  cv::Mat d;
  for (auto _ : st) {
    cv::cvtColor(s, d, cv::COLOR_BayerBG2BGR_EA);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
cv::Mat bayer16() {
  cv::Mat m;
  // Scaling by 256 keeps the picture and can't saturate: even 255 becomes 65,280.
  bayer().convertTo(m, CV_16U, 256.0);
  return m;
}
void BM_Ahd_16u_ovk(benchmark::State& st) {
  const cv::Mat s = bayer16();
  std::vector<uint16_t> d(size_t(kW) * kH * 3), buf(size_t(30) * (kW + 6));
  for (auto _ : st) {
    // Steps are in bytes, so each is twice its element count: 3840, 11,520 and 3852.
    ovkiDemosaicAHD_16u_C1C3R(s.ptr<uint16_t>(), {0, 0, kW, kH}, {kW, kH}, 2 * kW, d.data(), 6 * kW, BayerRGGB,
                              buf.data(), 2 * (kW + 6));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_EdgeAware_16u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = bayer16();
  cv::Mat d;
  for (auto _ : st) {
    cv::cvtColor(s, d, cv::COLOR_BayerBG2RGB_EA);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_Ahd_16u_ovk)->Name("BM_Demosaic_16u_ovk[AHD]");
BENCHMARK(BM_Ahd_8u_ovk)->Name("BM_Demosaic_8u_ovk[AHD]");
BENCHMARK(BM_EdgeAware_8u_opencv)->Name("BM_Demosaic_8u_opencv[EA]");
BENCHMARK(BM_EdgeAware_16u_opencv)->Name("BM_Demosaic_16u_opencv[EA]");
BENCHMARK(BM_Bilinear_8u_ovk);
BENCHMARK(BM_Bilinear_8u_opencv);
BENCHMARK(BM_Vng_8u_ovk);
BENCHMARK(BM_Vng_8u_opencv);

}  // namespace

BENCHMARK_MAIN();
