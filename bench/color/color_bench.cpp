// Color conversions at 1920x1080 against OpenCV (one thread) and libyuv.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include <cstring>
#include <functional>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

// Times color conversions one 1920x1080 frame at a time and reports pixels per second, so rows
// with different channel counts compare directly. A benchmark prepares its matrices, wraps one
// conversion in a lambda and hands it to run, which owns the timing loop, so setup stays out of
// the result. ours and opencv serve the cases that a function or code and the matrix types
// describe fully, and the PAIR macros define and register matching rows from them. Conversions
// with planes or extra arguments build their own lambda. The last group does plain memory work
// instead of a conversion, to show how much of a time is memory traffic.
constexpr int kW = 1920, kH = 1080;

cv::Mat randomMat(int type) {
  cv::Mat m(kH, kW, type);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(CV_MAT_DEPTH(type) == CV_32F ? 1.0 : 255.0));
  return m;
}

// The thread limit binds OpenCV only; it has no effect on the other two libraries. f is called
// through std::function, which costs one indirect call per frame of 2,073,600 pixels.
void run(benchmark::State& st, const std::function<void()>& f) {
  cv::setNumThreads(1);
  for (auto _ : st) {
    f();
    // Makes the compiler treat the written pixels as observed, so it can't drop or postpone stores
    // to a destination that nothing reads afterwards.
    benchmark::ClobberMemory();
  }
  // The product is evaluated from the left, starting with the 64-bit iteration count, so it
  // doesn't overflow int: 1,000 iterations give 2,073,600,000 pixels.
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// Both int parameters are row steps in bytes, for float images too, because the callers pass
// cv::Mat::step, which counts bytes.
template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImageSize);

// Ours, interleaved to interleaved of the same type.
template <class T>
void ours(benchmark::State& st, Fn<T> f, int srcType, int dstType) {
  // The destination is allocated but not filled, so a form that skips the fourth channel leaves
  // those bytes with whatever the allocation held.
  cv::Mat s = randomMat(srcType), d(kH, kW, dstType);
  run(st, [&] { f(s.ptr<T>(), static_cast<int>(s.step), d.ptr<T>(), static_cast<int>(d.step), {kW, kH}); });
}
void opencv(benchmark::State& st, int code, int srcType) {
  cv::Mat s = randomMat(srcType), d;
  // This untimed call allocates d. The timed calls then find a matrix of the right size and type
  // and reuse it, so allocation is not charged to OpenCV.
  cv::cvtColor(s, d, code);
  run(st, [&] { cv::cvtColor(s, d, code); });
}

// Token pasting builds two functions and their registrations from one line: PAIR8(RGBToXYZ, ...)
// gives BM_RGBToXYZ_8u_ovk and BM_RGBToXYZ_8u_opencv. The shared prefix keeps rivals next to each
// other in the report.
#define PAIR8(name, fn, code)                                                                    \
  void BM_##name##_8u_ovk(benchmark::State& st) { ours<uint8_t>(st, fn, CV_8UC3, CV_8UC3); }     \
  void BM_##name##_8u_opencv(benchmark::State& st) { opencv(st, code, CV_8UC3); }                \
  BENCHMARK(BM_##name##_8u_ovk);                                                                 \
  BENCHMARK(BM_##name##_8u_opencv);
// The float counterpart. Its _32f infix lets the same name appear in both macros, as RGBToXYZ
// does, without defining a function twice.
#define PAIR32(name, fn, code)                                                                   \
  void BM_##name##_32f_ovk(benchmark::State& st) { ours<float>(st, fn, CV_32FC3, CV_32FC3); }    \
  void BM_##name##_32f_opencv(benchmark::State& st) { opencv(st, code, CV_32FC3); }              \
  BENCHMARK(BM_##name##_32f_ovk);                                                                \
  BENCHMARK(BM_##name##_32f_opencv);

// The code must match the conversion in kind and depth. For 8-bit hue, OpenCV's _FULL codes spread
// the circle over the whole byte where the plain ones stop below 180; float hue is in degrees
// either way, so the PAIR32 rows use the plain codes. The LRGB and LBGR codes skip the sRGB gamma
// step, which would otherwise add work to the rival. YCrCb stores Cr before Cb, so that pair
// compares time and not bytes.
PAIR8(RGBToYCbCr, ovkiRGBToYCbCr_8u_C3R, cv::COLOR_RGB2YCrCb)
PAIR8(YCbCrToRGB, ovkiYCbCrToRGB_8u_C3R, cv::COLOR_YCrCb2RGB)
PAIR8(RGBToYUV, ovkiRGBToYUV_8u_C3R, cv::COLOR_RGB2YUV)
PAIR8(YUVToRGB, ovkiYUVToRGB_8u_C3R, cv::COLOR_YUV2RGB)
PAIR8(RGBToXYZ, ovkiRGBToXYZ_8u_C3R, cv::COLOR_RGB2XYZ)
PAIR8(XYZToRGB, ovkiXYZToRGB_8u_C3R, cv::COLOR_XYZ2RGB)
PAIR8(RGBToHSV, ovkiRGBToHSV_8u_C3R, cv::COLOR_RGB2HSV_FULL)
PAIR8(HSVToRGB, ovkiHSVToRGB_8u_C3R, cv::COLOR_HSV2RGB_FULL)
PAIR8(RGBToHLS, ovkiRGBToHLS_8u_C3R, cv::COLOR_RGB2HLS_FULL)
PAIR8(HLSToRGB, ovkiHLSToRGB_8u_C3R, cv::COLOR_HLS2RGB_FULL)
PAIR8(RGBToLUV, ovkiRGBToLUV_8u_C3R, cv::COLOR_LRGB2Luv)
PAIR8(RGBToLab, ovkiRGBToLab_8u_C3R, cv::COLOR_LRGB2Lab)
PAIR8(LabToRGB, ovkiLabToRGB_8u_C3R, cv::COLOR_Lab2LRGB)
PAIR32(RGBToXYZ, ovkiRGBToXYZ_32f_C3R, cv::COLOR_RGB2XYZ)
PAIR32(XYZToRGB, ovkiXYZToRGB_32f_C3R, cv::COLOR_XYZ2RGB)
PAIR32(RGBToHLS, ovkiRGBToHLS_32f_C3R, cv::COLOR_RGB2HLS)
PAIR32(HLSToRGB, ovkiHLSToRGB_32f_C3R, cv::COLOR_HLS2RGB)
PAIR32(RGBToLUV, ovkiRGBToLUV_32f_C3R, cv::COLOR_LRGB2Luv)
PAIR32(RGBToLab, ovkiRGBToLab_32f_C3R, cv::COLOR_LRGB2Lab)
PAIR32(LabToRGB, ovkiLabToRGB_32f_C3R, cv::COLOR_Lab2LRGB)

PAIR8(BGRToLUV, ovkiBGRToLUV_8u_C3R, cv::COLOR_LBGR2Luv)
PAIR8(BGRToLab, ovkiBGRToLab_8u_C3R, cv::COLOR_LBGR2Lab)
PAIR8(LabToBGR, ovkiLabToBGR_8u_C3R, cv::COLOR_Lab2LBGR)
PAIR32(BGRToLUV, ovkiBGRToLUV_32f_C3R, cv::COLOR_LBGR2Luv)
PAIR32(BGRToLab, ovkiBGRToLab_32f_C3R, cv::COLOR_LBGR2Lab)
// Four-channel LUV (alpha kept) against OpenCV's four-channel input.
void BM_RGBToLUV_8u_AC4_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiRGBToLUV_8u_AC4R, CV_8UC4, CV_8UC4); }
// OpenCV reads four channels here but writes a three-channel Luv image, so it stores 3 bytes a
// pixel against a four-channel destination on the other side.
void BM_RGBToLUV_8u_AC4_opencv(benchmark::State& st) { opencv(st, cv::COLOR_LRGB2Luv, CV_8UC4); }
BENCHMARK(BM_RGBToLUV_8u_AC4_ovk);
BENCHMARK(BM_RGBToLUV_8u_AC4_opencv);
// Gray to three and four channels; caller weights to gray against cv::transform.
void BM_GrayToRGB_8u_C3_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC1), d(kH, kW, CV_8UC3);
  run(st, [&] { ovkiGrayToRGB_8u_C1C3R(s.data, static_cast<int>(s.step), d.data, static_cast<int>(d.step), {kW, kH}); });
}
void BM_GrayToRGB_8u_C3_opencv(benchmark::State& st) { opencv(st, cv::COLOR_GRAY2RGB, CV_8UC1); }
void BM_GrayToRGB_8u_C4_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC1), d(kH, kW, CV_8UC4);
  run(st, [&] {
    // The extra 255 argument doesn't fit the Fn signature, so this case can't go through ours. The
    // rival's GRAY2RGBA code fills its alpha channel with 255.
    ovkiGrayToRGB_8u_C1C4R(s.data, static_cast<int>(s.step), d.data, static_cast<int>(d.step), {kW, kH}, 255);
  });
}
void BM_GrayToRGB_8u_C4_opencv(benchmark::State& st) { opencv(st, cv::COLOR_GRAY2RGBA, CV_8UC1); }
// Used by both sides of the ColorToGray pair, so change them together here. The weights are exact
// in binary and sum to 1, which keeps a gray pixel at its own level: 200 gives 50 + 100 + 50 =
// 200.
constexpr float kGrayWeights[3] = {0.25f, 0.5f, 0.25f};
void BM_ColorToGray_8u_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC3), d(kH, kW, CV_8UC1);
  run(st, [&] {
    ovkiColorToGray_8u_C3C1R(s.data, static_cast<int>(s.step), d.data, static_cast<int>(d.step), {kW, kH},
                             kGrayWeights);
  });
}
void BM_ColorToGray_8u_opencv(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC3), d;
  // cv::transform takes one matrix row per output channel and one column per input channel, so a 1
  // x 3 matrix turns three channels into one. A pixel (100, 200, 40) becomes 25 + 100 + 10 = 135.
  const cv::Matx13f m(kGrayWeights[0], kGrayWeights[1], kGrayWeights[2]);
  run(st, [&] { cv::transform(s, d, m); });
}
BENCHMARK(BM_GrayToRGB_8u_C3_ovk);
BENCHMARK(BM_GrayToRGB_8u_C3_opencv);
BENCHMARK(BM_GrayToRGB_8u_C4_ovk);
BENCHMARK(BM_GrayToRGB_8u_C4_opencv);
BENCHMARK(BM_ColorToGray_8u_ovk);
BENCHMARK(BM_ColorToGray_8u_opencv);
// Gray.
void BM_RGBToGray_8u_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC3), d(kH, kW, CV_8UC1);
  run(st, [&] { ovkiRGBToGray_8u_C3C1R(s.data, static_cast<int>(s.step), d.data, static_cast<int>(d.step), {kW, kH}); });
}
void BM_RGBToGray_8u_opencv(benchmark::State& st) { opencv(st, cv::COLOR_RGB2GRAY, CV_8UC3); }
void BM_RGBToGray_8u_AC4_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC4), d(kH, kW, CV_8UC1);
  run(st, [&] { ovkiRGBToGray_8u_AC4C1R(s.data, static_cast<int>(s.step), d.data, static_cast<int>(d.step), {kW, kH}); });
}
void BM_RGBToGray_8u_AC4_libyuvJ400(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC4), d(kH, kW, CV_8UC1);
  // libyuv's ARGB is B, G, R, A in memory, and J400 is full-range luma. On random bytes the
  // channel order changes the values but not the amount of work.
  run(st, [&] { libyuv::ARGBToJ400(s.data, static_cast<int>(s.step), d.data, static_cast<int>(d.step), kW, kH); });
}
BENCHMARK(BM_RGBToGray_8u_ovk);
BENCHMARK(BM_RGBToGray_8u_opencv);
BENCHMARK(BM_RGBToGray_8u_AC4_ovk);
// Name replaces the identifier in the report, because a C++ function name can't hold brackets. The
// bracketed tag says which variant of the rival stands in for the row.
BENCHMARK(BM_RGBToGray_8u_AC4_libyuvJ400)->Name("BM_RGBToGray_8u_AC4_libyuv[J400]");

// Four-channel YCbCr against libyuv's I444.
void BM_RGBToYCbCr_AC4R_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiRGBToYCbCr_8u_AC4R, CV_8UC4, CV_8UC4); }
void BM_RGBToYCbCr_AC4P3R_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC4), y(kH, kW, CV_8UC1), u(kH, kW, CV_8UC1), v(kH, kW, CV_8UC1);
  uint8_t* p[3] = {y.data, u.data, v.data};
  // A single step serves all three planes. kW is right for it because a freshly allocated CV_8UC1
  // matrix has no row padding, so its step is 1920 bytes.
  run(st, [&] { ovkiRGBToYCbCr_8u_AC4P3R(s.data, static_cast<int>(s.step), p, kW, {kW, kH}); });
}
void BM_ARGBToI444_libyuv(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC4), y(kH, kW, CV_8UC1), u(kH, kW, CV_8UC1), v(kH, kW, CV_8UC1);
  // I444 has no chroma subsampling, so libyuv also fills three full planes, 6,220,800 bytes in
  // all, as the planar form above does.
  run(st, [&] { libyuv::ARGBToI444(s.data, static_cast<int>(s.step), y.data, kW, u.data, kW, v.data, kW, kW, kH); });
}
void BM_YCbCrToRGB_AC4R_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiYCbCrToRGB_8u_AC4R, CV_8UC4, CV_8UC4); }
void BM_YCbCrToBGR_P3C4R_ovk(benchmark::State& st) {
  cv::Mat y = randomMat(CV_8UC1), u = randomMat(CV_8UC1), v = randomMat(CV_8UC1), d(kH, kW, CV_8UC4);
  const uint8_t* p[3] = {y.data, u.data, v.data};
  run(st, [&] { ovkiYCbCrToBGR_8u_P3C4R(p, kW, d.data, static_cast<int>(d.step), {kW, kH}, 255); });
}
void BM_I444ToARGB_libyuv(benchmark::State& st) {
  cv::Mat y = randomMat(CV_8UC1), u = randomMat(CV_8UC1), v = randomMat(CV_8UC1), d(kH, kW, CV_8UC4);
  // libyuv's ARGB output is B, G, R, A in memory, which is why its rival is the BGR form with four
  // channels and not the RGB one.
  run(st, [&] { libyuv::I444ToARGB(y.data, kW, u.data, kW, v.data, kW, d.data, static_cast<int>(d.step), kW, kH); });
}
BENCHMARK(BM_RGBToYCbCr_AC4R_ovk);
BENCHMARK(BM_RGBToYCbCr_AC4P3R_ovk);
BENCHMARK(BM_ARGBToI444_libyuv)->Name("BM_RGBToYCbCr_AC4P3R_libyuv[I444]");
BENCHMARK(BM_YCbCrToRGB_AC4R_ovk);
BENCHMARK(BM_YCbCrToBGR_P3C4R_ovk);
BENCHMARK(BM_I444ToARGB_libyuv)->Name("BM_YCbCrToBGR_P3C4R_libyuv[I444ToARGB]");

// Four-channel rows of the models and BT.601 conversions. OpenCV reads four
// channels where it can; where it takes three only, its three-channel time
// is the rival ([C3]).
void BM_RGBToHSV_8u_AC4_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiRGBToHSV_8u_AC4R, CV_8UC4, CV_8UC4); }
// The RGB2HSV code accepts four channels and ignores the last, but its output has three. Both
// sides read the same bytes and the rival stores fewer.
void BM_RGBToHSV_8u_AC4_opencv(benchmark::State& st) { opencv(st, cv::COLOR_RGB2HSV_FULL, CV_8UC4); }
void BM_HSVToRGB_8u_AC4_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiHSVToRGB_8u_AC4R, CV_8UC4, CV_8UC4); }
// A three-channel rival still counts 2,073,600 items a frame, so its pixel rate can be set beside
// the four-channel row although it moves 3 bytes a pixel instead of 4.
void BM_HSVToRGB_8u_AC4_opencvC3(benchmark::State& st) { opencv(st, cv::COLOR_HSV2RGB_FULL, CV_8UC3); }
void BM_RGBToHLS_32f_AC4_ovk(benchmark::State& st) { ours<float>(st, ovkiRGBToHLS_32f_AC4R, CV_32FC4, CV_32FC4); }
void BM_RGBToHLS_32f_AC4_opencv(benchmark::State& st) { opencv(st, cv::COLOR_RGB2HLS, CV_32FC4); }
void BM_RGBToXYZ_32f_AC4_ovk(benchmark::State& st) { ours<float>(st, ovkiRGBToXYZ_32f_AC4R, CV_32FC4, CV_32FC4); }
void BM_RGBToXYZ_32f_AC4_opencv(benchmark::State& st) { opencv(st, cv::COLOR_RGB2XYZ, CV_32FC4); }
void BM_RGBToHLS_8u_AC4_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiRGBToHLS_8u_AC4R, CV_8UC4, CV_8UC4); }
void BM_RGBToHLS_8u_AC4_opencv(benchmark::State& st) { opencv(st, cv::COLOR_RGB2HLS_FULL, CV_8UC4); }
void BM_HLSToRGB_32f_AC4_ovk(benchmark::State& st) { ours<float>(st, ovkiHLSToRGB_32f_AC4R, CV_32FC4, CV_32FC4); }
void BM_HLSToRGB_32f_AC4_opencvC3(benchmark::State& st) { opencv(st, cv::COLOR_HLS2RGB, CV_32FC3); }
void BM_XYZToRGB_32f_AC4_ovk(benchmark::State& st) { ours<float>(st, ovkiXYZToRGB_32f_AC4R, CV_32FC4, CV_32FC4); }
void BM_XYZToRGB_32f_AC4_opencvC3(benchmark::State& st) { opencv(st, cv::COLOR_XYZ2RGB, CV_32FC3); }
void BM_RGBToYUV_8u_AC4_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiRGBToYUV_8u_AC4R, CV_8UC4, CV_8UC4); }
void BM_RGBToYUV_8u_AC4_opencv(benchmark::State& st) { opencv(st, cv::COLOR_RGB2YUV, CV_8UC4); }
void BM_YUVToRGB_8u_AC4_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiYUVToRGB_8u_AC4R, CV_8UC4, CV_8UC4); }
void BM_YUVToRGB_8u_AC4_opencvC3(benchmark::State& st) { opencv(st, cv::COLOR_YUV2RGB, CV_8UC3); }
// The rival of BM_YCbCrToRGB_AC4R_ovk, which is defined and registered further up with the libyuv
// rows.
void BM_YCbCrToRGB_AC4R_opencvC3(benchmark::State& st) { opencv(st, cv::COLOR_YCrCb2RGB, CV_8UC3); }
// The function is a template argument, so each instantiation names its conversion at compile time,
// where ours calls through a pointer. The destination is always one float channel; srcType alone
// decides between three and four input channels and must agree with kFn.
template <StatusCode (*kFn)(const float*, int, float*, int, ImageSize)>
void grayOurs32f(benchmark::State& st, int srcType) {
  cv::Mat s = randomMat(srcType), d(kH, kW, CV_32FC1);
  run(st, [&] { kFn(s.ptr<float>(), static_cast<int>(s.step), d.ptr<float>(), static_cast<int>(d.step), {kW, kH}); });
}
void BM_RGBToGray_32f_ovk(benchmark::State& st) { grayOurs32f<ovkiRGBToGray_32f_C3C1R>(st, CV_32FC3); }
void BM_RGBToGray_32f_opencv(benchmark::State& st) { opencv(st, cv::COLOR_RGB2GRAY, CV_32FC3); }
void BM_RGBToGray_32f_AC4_ovk(benchmark::State& st) { grayOurs32f<ovkiRGBToGray_32f_AC4C1R>(st, CV_32FC4); }
void BM_RGBToGray_32f_AC4_opencv(benchmark::State& st) { opencv(st, cv::COLOR_RGBA2GRAY, CV_32FC4); }
BENCHMARK(BM_RGBToHSV_8u_AC4_ovk);
BENCHMARK(BM_RGBToHSV_8u_AC4_opencv);
BENCHMARK(BM_HSVToRGB_8u_AC4_ovk);
BENCHMARK(BM_HSVToRGB_8u_AC4_opencvC3)->Name("BM_HSVToRGB_8u_AC4_opencv[C3]");
BENCHMARK(BM_RGBToHLS_32f_AC4_ovk);
BENCHMARK(BM_RGBToHLS_32f_AC4_opencv);
BENCHMARK(BM_RGBToXYZ_32f_AC4_ovk);
BENCHMARK(BM_RGBToXYZ_32f_AC4_opencv);
BENCHMARK(BM_RGBToHLS_8u_AC4_ovk);
BENCHMARK(BM_RGBToHLS_8u_AC4_opencv);
// The forms that keep the destination's fourth byte against a form that
// writes every byte of its destination on the same pixels: the C3 form for
// the interleaved HLS pair, the four-plane source for BGR to HLS (the same
// arithmetic, four whole bytes a pixel stored).
void BM_RGBToHLS_8u_AC4_siblingC3(benchmark::State& st) { ours<uint8_t>(st, ovkiRGBToHLS_8u_C3R, CV_8UC3, CV_8UC3); }
void BM_HLSToRGB_8u_AC4_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiHLSToRGB_8u_AC4R, CV_8UC4, CV_8UC4); }
void BM_HLSToRGB_8u_AC4_siblingC3(benchmark::State& st) { ours<uint8_t>(st, ovkiHLSToRGB_8u_C3R, CV_8UC3, CV_8UC3); }
void BM_BGRToHLS_8u_AC4_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC4), d(kH, kW, CV_8UC4);
  run(st, [&] { ovkiBGRToHLS_8u_AC4R(s.data, static_cast<int>(s.step), d.data, static_cast<int>(d.step), {kW, kH}); });
}
void BM_BGRToHLS_8u_AC4_siblingAP4C4(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC4), d(kH, kW, CV_8UC4);
  // Carves four planes out of one interleaved buffer: each 7680-byte row is treated as four runs
  // of 1920 bytes. Row r of plane i starts at r * 7680 + i * 1920, so the planes never overlap and
  // the last run ends exactly at byte 8,294,400. Both BGR to HLS rows thus read a buffer of the
  // same size.
  const uint8_t* p[4] = {s.data, s.data + kW, s.data + 2 * kW, s.data + 3 * kW};
  // The plane step has to be the full s.step of 7680 and not kW, since consecutive rows of one
  // plane lie a whole interleaved row apart.
  run(st, [&] { ovkiBGRToHLS_8u_AP4C4R(p, static_cast<int>(s.step), d.data, static_cast<int>(d.step), {kW, kH}); });
}
BENCHMARK(BM_RGBToHLS_8u_AC4_siblingC3)->Name("BM_RGBToHLS_8u_AC4_sibling[C3]");
BENCHMARK(BM_HLSToRGB_8u_AC4_ovk);
BENCHMARK(BM_HLSToRGB_8u_AC4_siblingC3)->Name("BM_HLSToRGB_8u_AC4_sibling[C3]");
BENCHMARK(BM_BGRToHLS_8u_AC4_ovk);
BENCHMARK(BM_BGRToHLS_8u_AC4_siblingAP4C4)->Name("BM_BGRToHLS_8u_AC4_sibling[AP4C4]");
BENCHMARK(BM_HLSToRGB_32f_AC4_ovk);
BENCHMARK(BM_HLSToRGB_32f_AC4_opencvC3)->Name("BM_HLSToRGB_32f_AC4_opencv[C3]");
BENCHMARK(BM_XYZToRGB_32f_AC4_ovk);
BENCHMARK(BM_XYZToRGB_32f_AC4_opencvC3)->Name("BM_XYZToRGB_32f_AC4_opencv[C3]");
BENCHMARK(BM_RGBToYUV_8u_AC4_ovk);
BENCHMARK(BM_RGBToYUV_8u_AC4_opencv);
BENCHMARK(BM_YUVToRGB_8u_AC4_ovk);
BENCHMARK(BM_YUVToRGB_8u_AC4_opencvC3)->Name("BM_YUVToRGB_8u_AC4_opencv[C3]");
BENCHMARK(BM_YCbCrToRGB_AC4R_opencvC3)->Name("BM_YCbCrToRGB_AC4R_opencv[C3]");
BENCHMARK(BM_RGBToGray_32f_ovk);
BENCHMARK(BM_RGBToGray_32f_opencv);
BENCHMARK(BM_RGBToGray_32f_AC4_ovk);
BENCHMARK(BM_RGBToGray_32f_AC4_opencv);

// Memory floors: the bytes a conversion reads and writes moved by a plain
// copy (memcpy where the two sizes agree; a loop keeping one channel of each
// pixel where the source is larger; a fill of the destination, a lower
// bound, where the destination is larger).
void BM_XYZToRGB_32f_memcpy(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC3), d(kH, kW, CV_32FC3);
  // One memcpy can cover the image because both matrices are freshly allocated, without row gaps,
  // and have the same type: 2,073,600 pixels of 12 bytes, or 24,883,200 bytes.
  run(st, [&] { std::memcpy(d.data, s.data, s.total() * s.elemSize()); });
}
// kCh is a template parameter so that the stride is a constant in the loop and the compiler can
// optimise for it.
template <int kCh>
void keepOne(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC(kCh)), d(kH, kW, CV_32FC1);
  run(st, [&] {
    const float* p = s.ptr<float>();
    float* q = d.ptr<float>();
    // Walks the image as one flat array, which needs rows without padding. Only one float in kCh
    // is loaded, yet the stride is 12 or 16 bytes, so every 64-byte cache line of the source is
    // still fetched. With kCh = 4 the last index is 4 * 2,073,599 = 8,294,396, inside the
    // 8,294,400 floats.
    for (size_t i = 0; i < size_t(kW) * kH; ++i) q[i] = p[kCh * i];
  });
}
void BM_RGBToGray_32f_loop(benchmark::State& st) { keepOne<3>(st); }
void BM_RGBToGray_32f_AC4_loop(benchmark::State& st) { keepOne<4>(st); }
// Needs no source matrix, as only the stores are timed: 6,220,800 bytes a frame for three channels
// and 8,294,400 for four.
template <int kCh>
void fillDst(benchmark::State& st) {
  cv::Mat d(kH, kW, CV_8UC(kCh));
  run(st, [&] { std::memset(d.data, 0x5a, d.total() * d.elemSize()); });
}
void BM_GrayToRGB_8u_C3_memset(benchmark::State& st) { fillDst<3>(st); }
void BM_GrayToRGB_8u_C4_memset(benchmark::State& st) { fillDst<4>(st); }
void BM_RGBToXYZ_32f_AC4_memcpy(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC4), d(kH, kW, CV_32FC4);
  run(st, [&] { std::memcpy(d.data, s.data, s.total() * s.elemSize()); });
}
// This conversion has the same 16 bytes a pixel in and out as RGB to XYZ, so the body is shared.
// Its own registration gives it a floor under its own name.
void BM_RGBToHLS_32f_AC4_memcpy(benchmark::State& st) { BM_RGBToXYZ_32f_AC4_memcpy(st); }
BENCHMARK(BM_XYZToRGB_32f_memcpy)->Name("BM_XYZToRGB_32f_memcpy[floor]");
BENCHMARK(BM_RGBToXYZ_32f_AC4_memcpy)->Name("BM_RGBToXYZ_32f_AC4_memcpy[floor]");
BENCHMARK(BM_RGBToHLS_32f_AC4_memcpy)->Name("BM_RGBToHLS_32f_AC4_memcpy[floor]");
BENCHMARK(BM_RGBToGray_32f_loop)->Name("BM_RGBToGray_32f_loop[floor]");
BENCHMARK(BM_RGBToGray_32f_AC4_loop)->Name("BM_RGBToGray_32f_AC4_loop[floor]");
BENCHMARK(BM_GrayToRGB_8u_C3_memset)->Name("BM_GrayToRGB_8u_C3_memset[floor]");
BENCHMARK(BM_GrayToRGB_8u_C4_memset)->Name("BM_GrayToRGB_8u_C4_memset[floor]");

}  // namespace
