// Box filter, window sums, gradient vectors and HOG against OpenCV with one
// thread: box 8u C1, 8u C4 and 32f C1 with 3x3, 11x11 and 31x31 masks, 32f
// C3, C4 and AC4 with 3x3 and 11x11, against cv::blur (four channels for
// AC4); 8u window sums against an unnormalised cv::boxFilter; Sobel 3x3
// gradient vectors (all four outputs) of 8u and 32f sources against two
// cv::Sobel calls and cv::cartToPolar; HOG of 64x128 windows over 640x480 against
// cv::HOGDescriptor::compute. Replicated borders.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Compares neighbourhood filters and HOG descriptors with OpenCV equivalents on random images. Our
// benchmarks follow one pattern: ask for the buffer size with the same geometry and type as the
// later call, allocate once, then run repeatedly. The OpenCV versions are set to one thread and
// keep their output Mats outside the loop, so storage allocated by a first pass can be reused. HOG
// adds a spec that must be initialized before its size queries.
constexpr int kW = 1920, kH = 1080;

// Integer samples reach 254 at most, because the upper bound of randu is exclusive.
cv::Mat image(int type) {
  cv::Mat m(kH, kW, type);
  cv::randu(m, 0, 255);
  return m;
}

// range: 0 8u C1, 1 8u C4, 2 32f C1, 3 32f C3, 4 32f C4, 5 32f AC4; mask side.
constexpr int kBoxTypes[] = {CV_8UC1, CV_8UC4, CV_32FC1, CV_32FC3, CV_32FC4, CV_32FC4};
// The kind indexes kBoxTypes and also selects the call, so the table and the branch chain must
// keep the same order. Kinds 4 and 5 share CV_32FC4 and differ only in the function called.
void BM_BoxOvk(benchmark::State& st) {
  const int kind = int(st.range(0)), k = int(st.range(1));
  const int type = kBoxTypes[kind];
  cv::Mat src = image(type), dst = src.clone();
  int size = 0;
  // Kinds from 2 upwards are float in kBoxTypes, which is what this comparison relies on. The
  // channel count comes from the Mat type, so AC4 asks for a four-channel buffer.
  ovkiFilterBoxBorderGetBufferSize({kW, kH}, {k, k}, kind >= 2 ? Type32f : Type8u, CV_MAT_CN(type), &size);
  std::vector<uint8_t> buf(size);
  const int step = int(src.step);
  for (auto _ : st) {
    if (kind == 0) ovkiFilterBoxBorder_8u_C1R(src.data, step, dst.data, step, {kW, kH}, {k, k}, BorderReplicate, nullptr, buf.data());
    else if (kind == 1) ovkiFilterBoxBorder_8u_C4R(src.data, step, dst.data, step, {kW, kH}, {k, k}, BorderReplicate, nullptr, buf.data());
    else if (kind == 2) ovkiFilterBoxBorder_32f_C1R(src.ptr<float>(), step, dst.ptr<float>(), step, {kW, kH}, {k, k}, BorderReplicate, nullptr, buf.data());
    else if (kind == 3) ovkiFilterBoxBorder_32f_C3R(src.ptr<float>(), step, dst.ptr<float>(), step, {kW, kH}, {k, k}, BorderReplicate, nullptr, buf.data());
    else if (kind == 4) ovkiFilterBoxBorder_32f_C4R(src.ptr<float>(), step, dst.ptr<float>(), step, {kW, kH}, {k, k}, BorderReplicate, nullptr, buf.data());
    else ovkiFilterBoxBorder_32f_AC4R(src.ptr<float>(), step, dst.ptr<float>(), step, {kW, kH}, {k, k}, BorderReplicate, nullptr, buf.data());
    benchmark::ClobberMemory();
  }
}
void BM_BoxCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int kind = int(st.range(0)), k = int(st.range(1));
  const int type = kBoxTypes[kind];
  cv::Mat src = image(type), dst = src.clone();
  for (auto _ : st) {
    // For an odd side the anchor (k - 1) / 2 is the mask centre: k = 11 gives 5, leaving five
    // pixels on each side.
    cv::blur(src, dst, cv::Size(k, k), cv::Point((k - 1) / 2, (k - 1) / 2), cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
}
// Registers 3 * 3 + 3 * 2 = 15 cases; the 31-pixel mask runs only for the first three kinds.
void boxArgs(benchmark::internal::Benchmark* b) {
  for (int kind : {0, 1, 2})
    for (int k : {3, 11, 31}) b->Args({kind, k});
  for (int kind : {3, 4, 5})
    for (int k : {3, 11}) b->Args({kind, k});
}
BENCHMARK(BM_BoxOvk)->Apply(boxArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxCv)->Apply(boxArgs)->Unit(benchmark::kMicrosecond);

void BM_SumWindowOvk(benchmark::State& st) {
  const int k = int(st.range(0));
  // Sums need 32-bit storage: a 31x31 window of samples up to 254 can reach 961 * 254 = 244094,
  // beyond 16 bits.
  cv::Mat src = image(CV_8UC1), dst(kH, kW, CV_32SC1);
  int size = 0;
  ovkiSumWindowGetBufferSize({kW, kH}, {k, k}, Type8u, 1, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    ovkiSumWindow_8u32s_C1R(src.data, int(src.step), dst.ptr<int32_t>(), int(dst.step), {kW, kH}, {k, k}, BorderReplicate, nullptr, buf.data());
    benchmark::ClobberMemory();
  }
}
void BM_SumWindowCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int k = int(st.range(0));
  cv::Mat src = image(CV_8UC1), dst;
  for (auto _ : st) {
    // Passing false turns normalization off, so the output is the plain window sum, comparable
    // with ours.
    cv::boxFilter(src, dst, CV_32S, cv::Size(k, k), cv::Point((k - 1) / 2, (k - 1) / 2), false, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SumWindowOvk)->Arg(3)->Arg(11)->Arg(31)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SumWindowCv)->Arg(3)->Arg(11)->Arg(31)->Unit(benchmark::kMicrosecond);

void BM_GradientOvk(benchmark::State& st) {
  // 16-bit gradients are wide enough: the 3x3 Sobel weights 1, 2, 1 bound each component by 4 *
  // 254 = 1016 in absolute value, and the L2 magnitude by about 1437.
  cv::Mat src = image(CV_8UC1), gx(kH, kW, CV_16SC1), gy(kH, kW, CV_16SC1), mg(kH, kW, CV_16SC1), an(kH, kW, CV_32FC1);
  int size = 0;
  ovkiGradientVectorGetBufferSize({kW, kH}, Mask3x3, Type8u, 1, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    ovkiGradientVectorSobel_8u16s_C1R(src.data, int(src.step), gx.ptr<int16_t>(), int(gx.step), gy.ptr<int16_t>(), int(gy.step),
                                      mg.ptr<int16_t>(), int(mg.step), an.ptr<float>(), int(an.step), {kW, kH}, Mask3x3, NormL2,
                                      BorderReplicate, 0, buf.data());
    benchmark::ClobberMemory();
  }
}
void BM_GradientCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src = image(CV_8UC1), gx, gy, fx, fy, mag, ang;
  for (auto _ : st) {
    cv::Sobel(src, gx, CV_16S, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Sobel(src, gy, CV_16S, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
    // cv::cartToPolar accepts only floating-point input, so the 16-bit derivatives are converted
    // first. The conversions stay inside the loop and count towards OpenCV's time.
    gx.convertTo(fx, CV_32F);
    gy.convertTo(fy, CV_32F);
    cv::cartToPolar(fx, fy, mag, ang);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GradientOvk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GradientCv)->Unit(benchmark::kMicrosecond);

void BM_Gradient32fOvk(benchmark::State& st) {
  cv::Mat src = image(CV_32FC1), gx(kH, kW, CV_32FC1), gy(kH, kW, CV_32FC1), mg(kH, kW, CV_32FC1),
          an(kH, kW, CV_32FC1);
  int size = 0;
  ovkiGradientVectorGetBufferSize({kW, kH}, Mask3x3, Type32f, 1, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    ovkiGradientVectorSobel_32f_C1R(src.ptr<float>(), int(src.step), gx.ptr<float>(), int(gx.step), gy.ptr<float>(),
                                    int(gy.step), mg.ptr<float>(), int(mg.step), an.ptr<float>(), int(an.step),
                                    {kW, kH}, Mask3x3, NormL2, BorderReplicate, 0.0f, buf.data());
    benchmark::ClobberMemory();
  }
}
void BM_Gradient32fCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src = image(CV_32FC1), gx, gy, mag, ang;
  for (auto _ : st) {
    cv::Sobel(src, gx, CV_32F, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Sobel(src, gy, CV_32F, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
    // The derivatives are already float here, so no conversion step is timed, unlike in the 8u
    // case.
    cv::cartToPolar(gx, gy, mag, ang);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Gradient32fOvk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Gradient32fCv)->Unit(benchmark::kMicrosecond);

// HOG: every window on an 8-pixel grid of a 640x480 image.
std::vector<ImagePoint> hogPoints() {
  // The bounds keep each 64x128 window inside the image: x runs from 0 to 576 (73 positions) and y
  // from 0 to 352 (45 positions), 3285 windows in total. Both HOG benchmarks use this list.
  std::vector<ImagePoint> p;
  for (int y = 0; y + 128 <= 480; y += 8)
    for (int x = 0; x + 64 <= 640; x += 8) p.push_back({x, y});
  return p;
}
void BM_HogOvk(benchmark::State& st) {
  cv::Mat src(480, 640, CV_8UC1);
  cv::randu(src, 0, 255);
  // These values must agree with the cv::HOGDescriptor in BM_HogCv: 16-pixel blocks, 8-pixel cells
  // and block stride, 9 bins and a 64x128 window.
  HOGConfig c{0, 8, 16, 8, 9, 4.0f, 0.2f, {64, 128}};
  int specSize = 0, bufSize = 0, descSize = 0;
  ovkiHOGGetSize(&c, &specSize);
  std::vector<uint8_t> spec(specSize);
  auto* sp = reinterpret_cast<HOGSpec*>(spec.data());
  // Has to precede the two size queries below, since both read the spec.
  ovkiHOGInit(&c, sp);
  ovkiHOGGetBufferSize(sp, {640, 480}, &bufSize);
  ovkiHOGGetDescriptorSize(sp, &descSize);
  std::vector<uint8_t> buf(bufSize);
  const std::vector<ImagePoint> pts = hogPoints();
  // The descriptor size is treated as bytes per window, so dividing by 4 gives floats; the vector
  // holds one descriptor for each point.
  std::vector<float> out(pts.size() * descSize / 4);
  for (auto _ : st) {
    ovkiHOG_8u32f_C1R(src.data, int(src.step), {640, 480}, pts.data(), int(pts.size()), out.data(), sp, BorderReplicate, 0, buf.data());
    benchmark::ClobberMemory();
  }
}
void BM_HogCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src(480, 640, CV_8UC1);
  cv::randu(src, 0, 255);
  cv::HOGDescriptor hog(cv::Size(64, 128), cv::Size(16, 16), cv::Size(8, 8), cv::Size(8, 8), 9);
  std::vector<cv::Point> pts;
  for (const ImagePoint& p : hogPoints()) pts.push_back({p.x, p.y});
  std::vector<float> out;
  for (auto _ : st) {
    // The explicit point list chooses the windows. Each has 7 * 15 blocks of 4 cells with 9 bins,
    // or 3780 floats, and compute sizes out to hold them all.
    hog.compute(src, out, cv::Size(8, 8), cv::Size(0, 0), pts);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HogOvk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HogCv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
