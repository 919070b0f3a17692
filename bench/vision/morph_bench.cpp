// Erosion, dilation and opening on 1920x1080 images against OpenCV with one
// thread: erode and dilate 8u C1 and 32f C1 with 3x3 and 7x7 rectangles and
// a 5x5 cross, erode and dilate 8u C4 with 3x3 and 7x7 rectangles, opening
// and closing 8u C1 with a 5x5 rectangle. Replicated borders. The 32f rows
// also run against a plain loop that only moves the data: it reads each
// source row once (the row entering the window, half the mask below the
// output row) and writes each destination row once, at the same steps.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times a morphology call in a loop after images, masks and work memory have been prepared outside
// it, so that setup stays out of the figures. On the ovk side the order is fixed: query the sizes,
// allocate byte vectors, initialise the spec from the mask, then call the filter with that same
// spec and buffer. The shared argument functions register identical cases for both libraries, so
// rows can be compared pair by pair. Throughput is counted in pixels, whatever the channel count
// or element size.
constexpr int kW = 1920, kH = 1080;

// Shape: 0 rectangle, 1 cross.
std::vector<uint8_t> mask(int k, int shape) {
  // Starts as a full rectangle of ones, and a cross then clears what lies off the middle row and
  // column. For k = 5 that leaves row 2 and column 2, nine ones out of 25.
  std::vector<uint8_t> m(size_t(k) * k, 1);
  if (shape == 1)
    for (int y = 0; y < k; ++y)
      for (int x = 0; x < k; ++x) m[y * k + x] = (x == k / 2 || y == k / 2);
  return m;
}

template <class T>
std::vector<T> image() {
  std::vector<T> v(size_t(kW) * kH);
  // The second term is the row number times 13, so rows differ from one another: the first pixel
  // of row 1 has i = 1920 and gets (13440 + 13) % 251 = 150. Values stay within 0..250, so uint8_t
  // and float hold the same image exactly.
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * 7 + i / kW * 13) % 251);
  return v;
}

// range: type (0 8u, 1 32f), dilate, side, shape.
void BM_MorphOvk(benchmark::State& st) {
  const bool f32 = st.range(0) == 1, dilate = st.range(1) != 0;
  const int k = int(st.range(2));
  const std::vector<uint8_t> m = mask(k, int(st.range(3)));
  // Spec and work buffer sizes depend on the pixel type, so the query has to match the function
  // called later.
  int ss = 0, bs = 0;
  if (f32)
    ovkiMorphologyBorderGetSize_32f_C1R({kW, kH}, {k, k}, &ss, &bs);
  else
    ovkiMorphologyBorderGetSize_8u_C1R({kW, kH}, {k, k}, &ss, &bs);
  // The spec is opaque and its size is known only at run time, so a byte vector owns it and sp
  // merely points into it. Both vectors must stay alive and unresized until the loop ends.
  std::vector<uint8_t> spec(ss), buf(bs);
  auto* sp = reinterpret_cast<MorphologySpec*>(spec.data());
  ovkiMorphologyBorderInit_8u_C1R({kW, kH}, m.data(), {k, k}, sp, buf.data());
  if (f32) {
    std::vector<float> src = image<float>(), dst(src.size());
    // Picking the function before the loop keeps the choice out of the timed part.
    auto fn = dilate ? ovkiDilateBorder_32f_C1R : ovkiErodeBorder_32f_C1R;
    for (auto _ : st) {
      // Steps are in bytes, not elements: a float row is 1920 * 4 = 7680.
      fn(src.data(), kW * 4, dst.data(), kW * 4, {kW, kH}, BorderReplicate, 0, sp, buf.data());
      // Makes the compiler treat the output as observed, so the writes to dst cannot be dropped.
      benchmark::ClobberMemory();
    }
  } else {
    std::vector<uint8_t> src = image<uint8_t>(), dst(src.size());
    auto fn = dilate ? ovkiDilateBorder_8u_C1R : ovkiErodeBorder_8u_C1R;
    for (auto _ : st) {
      fn(src.data(), kW, dst.data(), kW, {kW, kH}, BorderReplicate, 0, sp, buf.data());
      benchmark::ClobberMemory();
    }
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_MorphCv(benchmark::State& st) {
  // The thread count is a process-wide OpenCV setting, so it is set before any timed call here.
  cv::setNumThreads(1);
  const bool f32 = st.range(0) == 1, dilate = st.range(1) != 0;
  const int k = int(st.range(2));
  std::vector<uint8_t> m = mask(k, int(st.range(3)));
  // This header wraps the vector without copying, so m has to outlive kernel.
  cv::Mat kernel(k, k, CV_8U, m.data());
  // Both images are built whatever the type, because the Mat below only borrows its pixels and
  // needs an owner that lives as long as the function.
  std::vector<uint8_t> s8 = image<uint8_t>();
  std::vector<float> s32 = image<float>();
  cv::Mat src = f32 ? cv::Mat(kH, kW, CV_32F, s32.data()) : cv::Mat(kH, kW, CV_8U, s8.data());
  // Allocated with the final size and type, so the OpenCV call finds a fitting destination and
  // does not allocate inside the loop.
  cv::Mat dst(kH, kW, src.type());
  for (auto _ : st) {
    // Point(-1, -1) anchors the kernel at its centre, and the 1 after it asks for a single pass.
    if (dilate)
      cv::dilate(src, dst, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    else
      cv::erode(src, dst, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void args(benchmark::internal::Benchmark* b) {
  for (int t : {0, 1})
    for (int d : {0, 1}) {
      // The order must match the st.range indices: type, dilate, side, shape. The loops give 2 * 2
      // * 3 = 12 cases per library.
      b->Args({t, d, 3, 0});
      b->Args({t, d, 7, 0});
      b->Args({t, d, 5, 1});
    }
}
BENCHMARK(BM_MorphOvk)->Apply(args);
BENCHMARK(BM_MorphCv)->Apply(args);

// The memory floor of the 32f rows: same arguments, same image and steps.
void BM_MorphLoop(benchmark::State& st) {
  // Half the mask side: 1, 2 and 3 for sides 3, 5 and 7.
  const int a = int(st.range(2)) / 2;
  const std::vector<float> src = image<float>();
  std::vector<float> dst(src.size());
  for (auto _ : st) {
    for (int y = 0; y < kH; ++y) {
      // The row index is clamped to the last row. With a = 3, output row 1076 reads row 1079, and
      // rows 1077 to 1079 read it again.
      const float* s = src.data() + size_t(y + a < kH ? y + a : kH - 1) * kW;
      float* d = dst.data() + size_t(y) * kW;
      for (int x = 0; x < kW; ++x) d[x] = s[x];
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_MorphLoop)->Apply([](benchmark::internal::Benchmark* b) {
  for (int d : {0, 1}) {
    // The loop reads only the side from these arguments. Type, dilate and shape are passed so that
    // its rows carry the same labels as the filter rows they are set against.
    b->Args({1, d, 3, 0});
    b->Args({1, d, 7, 0});
    b->Args({1, d, 5, 1});
  }
});

// range: dilate, side.
void BM_MorphC4Ovk(benchmark::State& st) {
  const bool dilate = st.range(0) != 0;
  const int k = int(st.range(1));
  const std::vector<uint8_t> m = mask(k, 0);
  int ss = 0, bs = 0;
  ovkiMorphologyBorderGetSize_8u_C4R({kW, kH}, {k, k}, &ss, &bs);
  std::vector<uint8_t> spec(ss), buf(bs);
  auto* sp = reinterpret_cast<MorphologySpec*>(spec.data());
  ovkiMorphologyBorderInit_8u_C4R({kW, kH}, m.data(), {k, k}, sp, buf.data());
  std::vector<uint8_t> src(size_t(kW) * kH * 4), dst(src.size());
  // Here i counts channel bytes, and a row has 4 * 1920 = 7680 of them, so the division still
  // yields the row number.
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>((i * 7 + i / (4 * kW) * 13) % 251);
  // One border entry per channel.
  const uint8_t value[4] = {0, 0, 0, 0};
  auto fn = dilate ? ovkiDilateBorder_8u_C4R : ovkiErodeBorder_8u_C4R;
  for (auto _ : st) {
    fn(src.data(), kW * 4, dst.data(), kW * 4, {kW, kH}, BorderReplicate, value, sp, buf.data());
    benchmark::ClobberMemory();
  }
  // Counts pixels, not bytes, so a C4 row reports a quarter of its channel values.
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_MorphC4Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  const bool dilate = st.range(0) != 0;
  const int k = int(st.range(1));
  cv::Mat src(kH, kW, CV_8UC4), dst(kH, kW, CV_8UC4);
  // A Mat allocated by its constructor is continuous, so one flat index can run over all rows
  // without regard to the step.
  for (size_t i = 0; i < src.total() * 4; ++i) src.data[i] = static_cast<uint8_t>((i * 7 + i / (4 * kW) * 13) % 251);
  const cv::Mat kernel = cv::Mat::ones(k, k, CV_8U);
  for (auto _ : st) {
    if (dilate)
      cv::dilate(src, dst, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    else
      cv::erode(src, dst, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void argsC4(benchmark::internal::Benchmark* b) {
  for (int d : {0, 1})
    for (int k : {3, 7}) b->Args({d, k});
}
BENCHMARK(BM_MorphC4Ovk)->Apply(argsC4);
BENCHMARK(BM_MorphC4Cv)->Apply(argsC4);

// range: closing.
void BM_OpenOvk(benchmark::State& st) {
  const bool close = st.range(0) != 0;
  const std::vector<uint8_t> m = mask(5, 0);
  int ss = 0, bs = 0;
  // Opening and closing have their own size query and spec type; a spec made for plain erosion or
  // dilation does not fit here.
  ovkiMorphAdvGetSize_8u_C1R({kW, kH}, {5, 5}, &ss, &bs);
  std::vector<uint8_t> spec(ss), buf(bs), initBuf(1);
  auto* sp = reinterpret_cast<MorphAdvSpec*>(spec.data());
  ovkiMorphAdvInit_8u_C1R({kW, kH}, m.data(), {5, 5}, sp, initBuf.data());
  std::vector<uint8_t> src = image<uint8_t>(), dst(src.size());
  // Opening is erosion followed by dilation and closing the reverse, so one call covers two passes
  // over the image.
  for (auto _ : st) {
    (close ? ovkiMorphCloseBorder_8u_C1R : ovkiMorphOpenBorder_8u_C1R)(src.data(), kW, dst.data(), kW, {kW, kH},
                                                                   BorderReplicate, 0, sp, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_OpenCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int op = st.range(0) != 0 ? cv::MORPH_CLOSE : cv::MORPH_OPEN;
  std::vector<uint8_t> s8 = image<uint8_t>();
  cv::Mat src(kH, kW, CV_8U, s8.data()), dst(kH, kW, CV_8U);
  cv::Mat kernel = cv::Mat::ones(5, 5, CV_8U);
  for (auto _ : st) {
    cv::morphologyEx(src, dst, op, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
// Argument 0 is opening and 1 is closing. The explicit names give both libraries a common prefix
// in the report.
BENCHMARK(BM_OpenOvk)->Name("BM_Open_ovk")->Arg(0)->Arg(1);
BENCHMARK(BM_OpenCv)->Name("BM_Open_opencv")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
