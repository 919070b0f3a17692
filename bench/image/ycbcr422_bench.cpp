// One-call packed 4:2:2 resize from 1920x1080, one thread: linear, Lagrange
// cubic and Lanczos to 1280x720 and 2880x1620, against libyuv I422Scale with
// kFilterBilinear on the planar form (its best filter; a cheaper one than the
// cubic and Lanczos kinds: for reference) and cv::resize of the three planes
// with the matching OpenCV kind. Arguments: kind (0 linear, 1 cubic, 2
// Lanczos), destination width and height.
#include <benchmark/benchmark.h>
#include <libyuv/scale.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;
const int kKinds[3] = {InterpLinear, InterpCubic, InterpLanczos};
const int kCvKinds[3] = {cv::INTER_LINEAR, cv::INTER_CUBIC, cv::INTER_LANCZOS4};

std::vector<uint8_t> packed() {
  std::vector<uint8_t> v(size_t(2 * kW) * kH);
  for (size_t i = 0; i < v.size(); ++i) v[i] = uint8_t(i * 7 % 251);
  return v;
}

void BM_YCbCr422Ovk(benchmark::State& st) {
  const int kind = kKinds[st.range(0)], dw = int(st.range(1)), dh = int(st.range(2));
  const std::vector<uint8_t> src = packed();
  std::vector<uint8_t> dst(size_t(2 * dw) * dh);
  int bytes = 0;
  ovkiResizeYCbCr422GetBufSize({0, 0, kW, kH}, {dw, dh}, kind, &bytes);
  std::vector<uint8_t> buf(bytes);
  for (auto _ : st) {
    ovkiResizeYCbCr422_8u_C2R(src.data(), {kW, kH}, 2 * kW, {0, 0, kW, kH}, dst.data(), 2 * dw, {dw, dh}, kind,
                              buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

struct Planes {
  cv::Mat y, u, v;
  Planes(int w, int h) : y(h, w, CV_8UC1), u(h, w / 2, CV_8UC1), v(h, w / 2, CV_8UC1) {}
};

Planes planar() {
  Planes p(kW, kH);
  cv::randu(p.y, 0, 255);
  cv::randu(p.u, 0, 255);
  cv::randu(p.v, 0, 255);
  return p;
}

void BM_YCbCr422Libyuv(benchmark::State& st) {
  const int dw = int(st.range(1)), dh = int(st.range(2));
  Planes s = planar(), d(dw, dh);
  for (auto _ : st) {
    libyuv::I422Scale(s.y.data, kW, s.u.data, kW / 2, s.v.data, kW / 2, kW, kH, d.y.data, dw, d.u.data, dw / 2,
                      d.v.data, dw / 2, dw, dh, libyuv::kFilterBilinear);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_YCbCr422OpenCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int kind = kCvKinds[st.range(0)], dw = int(st.range(1)), dh = int(st.range(2));
  Planes s = planar(), d(dw, dh);
  for (auto _ : st) {
    cv::resize(s.y, d.y, d.y.size(), 0, 0, kind);
    cv::resize(s.u, d.u, d.u.size(), 0, 0, kind);
    cv::resize(s.v, d.v, d.v.size(), 0, 0, kind);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int k = 0; k < 3; ++k) {
    b->Args({k, 1280, 720});
    b->Args({k, 2880, 1620});
  }
}

BENCHMARK(BM_YCbCr422Ovk)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YCbCr422Libyuv)->Args({0, 1280, 720})->Args({0, 2880, 1620})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YCbCr422OpenCv)->Apply(sizes)->Unit(benchmark::kMillisecond);

}  // namespace
