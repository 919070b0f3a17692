// Super-sampling resize of 1920x1080 images to 960x540, 640x360, 480x270,
// 1280x720 and 1366x768, whole image as one tile: 8u C1 and C4 against cv::resize
// INTER_AREA (one thread) and libyuv ScalePlane / ARGBScale with kFilterBox
// (at the sizes where that is an area mean), 16u C1 against libyuv
// ScalePlane_16 likewise, 32f C1 against cv::resize INTER_AREA.
// The fixed width ratios (3:2 ... 9:8) from 2520x1080 to a height of 720,
// 8u C1, 8u C3, 8u C4, 16u C1 and 32f C1 against cv::resize INTER_AREA.
// The fixed width ratios of three and four channels (3:2, 5:2, 7:2, 3:1,
// 4:1, 4:3, 5:3, 7:3, 8:3, 5:4, 9:4, 6:5, 10:7, 9:8 to a height of 720; 2:1
// on both axes) against the same.
#include <benchmark/benchmark.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

// range(0): 0 8u C1, 1 8u C4, 2 16u C1, 3 32f C1, 4 8u C3, 5 16u C4, 6 32f
// C3; range(3): the
// source width when not 1920.
template <class T>
void runOvk(benchmark::State& st, int c) {
  const int dw = static_cast<int>(st.range(1)), dh = static_cast<int>(st.range(2));
  const int kW = st.range(3) != 0 ? static_cast<int>(st.range(3)) : 1920, kH = 1080;
  std::vector<T> src(static_cast<size_t>(kW) * kH * c), dst(static_cast<size_t>(dw) * dh * c);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<T>(i * 7 % 251);
  int specSize = 0, initSize = 0, bufSize = 0;
  ovkiResizeGetSize_8u({kW, kH}, {dw, dh}, InterpSuper, 0, &specSize, &initSize);
  std::vector<uint8_t> spec(specSize);
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  ovkiResizeSuperInit_8u({kW, kH}, {dw, dh}, p);
  ovkiResizeGetBufferSize_8u(p, {dw, dh}, c, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  const int ss = kW * c * int(sizeof(T)), ds = dw * c * int(sizeof(T));
  for (auto _ : st) {
    if constexpr (std::is_same_v<T, uint8_t>) {
      (c == 1 ? ovkiResizeSuper_8u_C1R : (c == 3 ? ovkiResizeSuper_8u_C3R : ovkiResizeSuper_8u_C4R))(
          src.data(), ss, dst.data(), ds, {0, 0}, {dw, dh}, p, buf.data());
    } else if constexpr (std::is_same_v<T, uint16_t>) {
      (c == 1 ? ovkiResizeSuper_16u_C1R : ovkiResizeSuper_16u_C4R)(src.data(), ss, dst.data(), ds, {0, 0}, {dw, dh},
                                                                    p, buf.data());
    } else {
      (c == 1 ? ovkiResizeSuper_32f_C1R : ovkiResizeSuper_32f_C3R)(src.data(), ss, dst.data(), ds, {0, 0}, {dw, dh},
                                                                    p, buf.data());
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_SuperOvk(benchmark::State& st) {
  switch (st.range(0)) {
    case 0: runOvk<uint8_t>(st, 1); break;
    case 1: runOvk<uint8_t>(st, 4); break;
    case 2: runOvk<uint16_t>(st, 1); break;
    case 4: runOvk<uint8_t>(st, 3); break;
    case 5: runOvk<uint16_t>(st, 4); break;
    case 6: runOvk<float>(st, 3); break;
    default: runOvk<float>(st, 1); break;
  }
}

void BM_SuperCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int kind = static_cast<int>(st.range(0)), dw = static_cast<int>(st.range(1)), dh = static_cast<int>(st.range(2));
  const int kW = st.range(3) != 0 ? static_cast<int>(st.range(3)) : 1920, kH = 1080;
  const int type = kind == 0 ? CV_8UC1 : (kind == 1 ? CV_8UC4 : (kind == 2 ? CV_16UC1 : (kind == 4 ? CV_8UC3 : (kind == 5 ? CV_16UC4 : (kind == 6 ? CV_32FC3 : CV_32FC1)))));
  cv::Mat src(kH, kW, type), dst(dh, dw, type);
  src = cv::Scalar::all(100);
  cv::randu(src, 0, 250);
  for (auto _ : st) {
    cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_AREA);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_SuperYuv(benchmark::State& st) {
  constexpr int kW = 1920, kH = 1080;
  const int kind = static_cast<int>(st.range(0)), dw = static_cast<int>(st.range(1)), dh = static_cast<int>(st.range(2));
  const int c = kind == 1 ? 4 : 1;
  if (kind == 3) {
    st.SkipWithError("no 32f box scale in libyuv");
    return;
  }
  // libyuv's box filter gives the area mean (to within one or two of its
  // own rounding) only where it shrinks at least 2:1 on both axes, and for
  // ARGB only at 2:1 and 4:1; elsewhere it filters bilinearly (on noise its
  // results then stray from the mean by up to 30 to 195 in 8 bits, 472 to
  // 1509 in 12), so those rows would time other work.
  if (2 * dw > kW || 2 * dh > kH || (c == 4 && kW != 2 * dw && kW != 4 * dw)) {
    st.SkipWithError("libyuv filters bilinearly at this size");
    return;
  }
  if (kind == 2) {
    std::vector<uint16_t> src(static_cast<size_t>(kW) * kH), dst(static_cast<size_t>(dw) * dh);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i * 7 % 251);
    for (auto _ : st) {
      libyuv::ScalePlane_16(src.data(), kW, kW, kH, dst.data(), dw, dw, dh, libyuv::kFilterBox);
      benchmark::ClobberMemory();
    }
  } else {
    std::vector<uint8_t> src(static_cast<size_t>(kW) * kH * c), dst(static_cast<size_t>(dw) * dh * c);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 7 % 251);
    for (auto _ : st) {
      if (c == 1)
        libyuv::ScalePlane(src.data(), kW, kW, kH, dst.data(), dw, dw, dh, libyuv::kFilterBox);
      else
        libyuv::ARGBScale(src.data(), kW * 4, kW, kH, dst.data(), dw * 4, dw, dh, libyuv::kFilterBox);
      benchmark::ClobberMemory();
    }
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void args(benchmark::internal::Benchmark* b) {
  for (int kind : {0, 1, 2, 3})
    for (auto [w, h] : {std::pair{960, 540}, std::pair{640, 360}, std::pair{480, 270}, std::pair{1280, 720}, std::pair{1366, 768}})
      b->Args({kind, w, h, 0});
}
void fixedArgs(benchmark::internal::Benchmark* b) {
  for (int kind : {0, 4, 1, 2, 3})
    for (int w : {1680, 1008, 720, 1890, 1512, 1080, 945, 2016, 1120, 2100, 1764, 2240}) b->Args({kind, w, 720, 2520});
}
void channelArgs(benchmark::internal::Benchmark* b) {
  for (int kind : {4, 1, 5, 6}) {
    for (int w : {1680, 1008, 720, 840, 630, 1890, 1512, 1080, 945, 2016, 1120, 2100, 1764, 2240})
      b->Args({kind, w, 720, 2520});
    b->Args({kind, 1260, 540, 2520});
  }
}
BENCHMARK(BM_SuperOvk)->Apply(args);
BENCHMARK(BM_SuperCv)->Apply(args);
BENCHMARK(BM_SuperYuv)->Apply(args);
BENCHMARK(BM_SuperOvk)->Name("BM_SuperFixedOvk")->Apply(fixedArgs);
BENCHMARK(BM_SuperCv)->Name("BM_SuperFixedCv")->Apply(fixedArgs);
BENCHMARK(BM_SuperOvk)->Name("BM_SuperChannelsOvk")->Apply(channelArgs);
BENCHMARK(BM_SuperCv)->Name("BM_SuperChannelsCv")->Apply(channelArgs);

}  // namespace
