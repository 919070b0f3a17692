// Subsampled YUV and YCbCr conversions at 1920x1080, one thread, against
// libyuv and OpenCV on the same data.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

constexpr int kW = 1920, kH = 1080;

std::vector<std::uint8_t> bytes(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::vector<std::uint8_t> v(n);
  for (auto& x : v) x = static_cast<std::uint8_t>(g());
  return v;
}

template <class F>
void run(benchmark::State& st, F&& f) {
  cv::setNumThreads(1);
  for (auto _ : st) {
    f();
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// Packed pixels to planar 4:2:0.
struct To420 {
  std::vector<std::uint8_t> src, y, u, v, uv;
  explicit To420(int bpp) : src(bytes(std::size_t(bpp) * kW * kH, 1)), y(kW * kH), u(kW * kH / 4), v(kW * kH / 4), uv(kW * kH / 2) {}
};

void BM_RgbToI420_ovk(benchmark::State& st) {
  To420 b(3);
  std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiRGBToYCbCr420_8u_C3P3R(b.src.data(), 3 * kW, p, s, {kW, kH}); });
}
void BM_RgbToI420_libyuv(benchmark::State& st) {
  To420 b(3);
  run(st, [&] {
    libyuv::RAWToI420(b.src.data(), 3 * kW, b.y.data(), kW, b.u.data(), kW / 2, b.v.data(), kW / 2, kW, kH);
  });
}
void BM_RgbToI420_opencv(benchmark::State& st) {
  cv::Mat s(kH, kW, CV_8UC3), d;
  cv::randu(s, 0, 255);
  run(st, [&] { cv::cvtColor(s, d, cv::COLOR_RGB2YUV_I420); });
}
void BM_BgraToNv12_ovk(benchmark::State& st) {
  To420 b(4);
  run(st, [&] { ovkiBGRToYCbCr420_8u_AC4P2R(b.src.data(), 4 * kW, b.y.data(), kW, b.uv.data(), kW, {kW, kH}); });
}
void BM_BgraToNv12_libyuv(benchmark::State& st) {
  To420 b(4);
  run(st, [&] { libyuv::ARGBToNV12(b.src.data(), 4 * kW, b.y.data(), kW, b.uv.data(), kW, kW, kH); });
}
void BM_BgraToYuy2_ovk(benchmark::State& st) {
  To420 b(4);
  std::vector<std::uint8_t> d(2 * kW * kH);
  run(st, [&] { ovkiBGRToYCbCr422_8u_AC4C2R(b.src.data(), 4 * kW, d.data(), 2 * kW, {kW, kH}); });
}
void BM_BgraToYuy2_libyuv(benchmark::State& st) {
  To420 b(4);
  std::vector<std::uint8_t> d(2 * kW * kH);
  run(st, [&] { libyuv::ARGBToYUY2(b.src.data(), 4 * kW, d.data(), 2 * kW, kW, kH); });
}

// Planar 4:2:0 and packed 4:2:2 to BGRA.
struct From420 {
  std::vector<std::uint8_t> y, u, v, uv, yuy2, dst;
  From420()
      : y(bytes(kW * kH, 2)), u(bytes(kW * kH / 4, 3)), v(bytes(kW * kH / 4, 4)), uv(bytes(kW * kH / 2, 5)),
        yuy2(bytes(2 * kW * kH, 6)), dst(4 * kW * kH) {}
};

void BM_Nv12ToBgra_ovk(benchmark::State& st) {
  From420 b;
  run(st, [&] { ovkiYCbCr420ToBGR_8u_P2C4R(b.y.data(), kW, b.uv.data(), kW, b.dst.data(), 4 * kW, {kW, kH}, 255); });
}
void BM_Nv12ToBgra_libyuv(benchmark::State& st) {
  From420 b;
  run(st, [&] { libyuv::NV12ToARGB(b.y.data(), kW, b.uv.data(), kW, b.dst.data(), 4 * kW, kW, kH); });
}
void BM_Nv12ToBgra_opencv(benchmark::State& st) {
  From420 b;
  cv::Mat s(kH * 3 / 2, kW, CV_8UC1), d;
  cv::randu(s, 0, 255);
  run(st, [&] { cv::cvtColor(s, d, cv::COLOR_YUV2BGRA_NV12); });
}
void BM_I420ToBgra_ovk(benchmark::State& st) {
  From420 b;
  const std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr420ToBGR_8u_P3C4R(p, s, b.dst.data(), 4 * kW, {kW, kH}, 255); });
}
void BM_I420ToBgra_libyuv(benchmark::State& st) {
  From420 b;
  run(st, [&] {
    libyuv::I420ToARGB(b.y.data(), kW, b.u.data(), kW / 2, b.v.data(), kW / 2, b.dst.data(), 4 * kW, kW, kH);
  });
}
void BM_Yuy2ToBgra_ovk(benchmark::State& st) {
  From420 b;
  run(st, [&] { ovkiYCbCr422ToBGR_8u_C2C4R(b.yuy2.data(), 2 * kW, b.dst.data(), 4 * kW, {kW, kH}, 255); });
}
void BM_Yuy2ToBgra_libyuv(benchmark::State& st) {
  From420 b;
  run(st, [&] { libyuv::YUY2ToARGB(b.yuy2.data(), 2 * kW, b.dst.data(), 4 * kW, kW, kH); });
}
// BT.601 YUV (analog) 4:2:0 to RGB, against OpenCV's YUV 4:2:0 reading.
void BM_Yuv420ToRgb_ovk(benchmark::State& st) {
  From420 b;
  const std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYUV420ToRGB_8u_P3C3R(p, s, b.dst.data(), 3 * kW, {kW, kH}); });
}
void BM_Yuv420ToRgb_opencv(benchmark::State& st) {
  cv::Mat s(kH * 3 / 2, kW, CV_8UC1), d;
  cv::randu(s, 0, 255);
  run(st, [&] { cv::cvtColor(s, d, cv::COLOR_YUV2RGB_I420); });
}

// BT.709 4:2:0 to BGR (libyuv's H420 weights differ slightly).
void BM_H420ToBgr24_ovk(benchmark::State& st) {
  From420 b;
  const std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(p, s, b.dst.data(), 3 * kW, {kW, kH}); });
}
void BM_H420ToBgr24_libyuv(benchmark::State& st) {
  From420 b;
  run(st, [&] {
    libyuv::H420ToRGB24(b.y.data(), kW, b.u.data(), kW / 2, b.v.data(), kW / 2, b.dst.data(), 3 * kW, kW, kH);
  });
}

BENCHMARK(BM_H420ToBgr24_ovk);
BENCHMARK(BM_H420ToBgr24_libyuv);
BENCHMARK(BM_RgbToI420_ovk);
BENCHMARK(BM_RgbToI420_libyuv);
BENCHMARK(BM_RgbToI420_opencv);
BENCHMARK(BM_BgraToNv12_ovk);
BENCHMARK(BM_BgraToNv12_libyuv);
BENCHMARK(BM_BgraToYuy2_ovk);
BENCHMARK(BM_BgraToYuy2_libyuv);
BENCHMARK(BM_Nv12ToBgra_ovk);
BENCHMARK(BM_Nv12ToBgra_libyuv);
BENCHMARK(BM_Nv12ToBgra_opencv);
BENCHMARK(BM_I420ToBgra_ovk);
BENCHMARK(BM_I420ToBgra_libyuv);
BENCHMARK(BM_Yuy2ToBgra_ovk);
BENCHMARK(BM_Yuy2ToBgra_libyuv);
BENCHMARK(BM_Yuv420ToRgb_ovk);
BENCHMARK(BM_Yuv420ToRgb_opencv);

}  // namespace
