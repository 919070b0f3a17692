// Color models, gamma and twist at 1920x1080, one thread, against OpenCV:
// cvtColor for YCC (its nearest relative, YCrCb), HLS, LUV and Lab; LUT and
// pow for gamma; transform for the twist.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcc.h"
#include "ovkvm.h"

namespace {

// Compares color models, gamma and color twist with their OpenCV counterparts on one 1920x1080
// frame. ours and cvt take a ready source image, allocate the destination and pass a lambda to
// run, which makes one untimed call before the measured loop. Planar forms, gamma with extra
// arguments and the twists build their own lambda around the same run. Inverse conversions from
// LUV, and OpenCV's from Lab, start from images that were themselves converted from RGB, so they
// work on values that real colors produce.
constexpr int kW = 1920, kH = 1080;

// hi is exclusive and has to suit the depth: callers pass 255 for integer samples and 1 for float.
cv::Mat randomMat(int type, double hi) {
  cv::Mat m(kH, kW, type);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(hi));
  return m;
}

void run(benchmark::State& st, const std::function<void()>& f) {
  cv::setNumThreads(1);
  // The untimed first call allocates OpenCV's output matrix, touches the destination pages and
  // lets any first-use setup happen, so none of this reaches the measurement. cvt and the other
  // OpenCV cases can therefore start with an empty d.
  f();
  for (auto _ : st) {
    f();
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImageSize);
// Taking the matrix by value copies only its header; the pixels are shared. The destination gets
// the source's type, so this helper suits only conversions that keep depth and channel count.
template <class T>
void ours(benchmark::State& st, Fn<T> f, cv::Mat s) {
  cv::Mat d(kH, kW, s.type());
  run(st, [&] { f(s.ptr<T>(), int(s.step), d.ptr<T>(), int(d.step), {kW, kH}); });
}
void cvt(benchmark::State& st, int code, cv::Mat s) {
  cv::Mat d;
  run(st, [&] { cv::cvtColor(s, d, code); });
}
// Random triples would often lie outside the colors that RGB can reach and push the inverse into
// clipping. Converting random RGB first gives it LUV values that belong to real colors.
cv::Mat luv8() {
  cv::Mat l;
  cv::cvtColor(randomMat(CV_8UC3, 255), l, cv::COLOR_LRGB2Luv);
  return l;
}
cv::Mat luv32() {
  cv::Mat l;
  cv::cvtColor(randomMat(CV_32FC3, 1), l, cv::COLOR_LRGB2Luv);
  return l;
}

void BM_YCC_8u_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiRGBToYCC_8u_C3R, randomMat(CV_8UC3, 255)); }
void BM_YCC_8u_opencv(benchmark::State& st) { cvt(st, cv::COLOR_RGB2YCrCb, randomMat(CV_8UC3, 255)); }
void BM_YCCInv_8u_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiYCCToRGB_8u_C3R, randomMat(CV_8UC3, 255)); }
void BM_YCCInv_8u_opencv(benchmark::State& st) { cvt(st, cv::COLOR_YCrCb2RGB, randomMat(CV_8UC3, 255)); }
void BM_YCC_32f_ovk(benchmark::State& st) { ours<float>(st, ovkiRGBToYCC_32f_C3R, randomMat(CV_32FC3, 1)); }
void BM_YCC_32f_opencv(benchmark::State& st) { cvt(st, cv::COLOR_RGB2YCrCb, randomMat(CV_32FC3, 1)); }
BENCHMARK(BM_YCC_8u_ovk);
BENCHMARK(BM_YCC_8u_opencv);
BENCHMARK(BM_YCCInv_8u_ovk);
BENCHMARK(BM_YCCInv_8u_opencv);
BENCHMARK(BM_YCC_32f_ovk);
BENCHMARK(BM_YCC_32f_opencv);

// HLS: interleaved BGR to planes, planes back to interleaved BGR.
void BM_BGRToHLS_8u_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC3, 255);
  std::vector<uint8_t> p(size_t(3) * kW * kH);
  // The three planes lie back to back in one vector, starting at 0, 2,073,600 and 4,147,200, each
  // with a step of kW bytes.
  uint8_t* d[3] = {p.data(), p.data() + kW * kH, p.data() + 2 * kW * kH};
  run(st, [&] { ovkiBGRToHLS_8u_C3P3R(s.data, int(s.step), d, kW, {kW, kH}); });
}
void BM_BGRToHLS_8u_opencv(benchmark::State& st) { cvt(st, cv::COLOR_BGR2HLS_FULL, randomMat(CV_8UC3, 255)); }
void BM_HLSToBGR_8u_ovk(benchmark::State& st) {
  std::vector<uint8_t> p(size_t(3) * kW * kH);
  // A cheap repeatable scramble: the multiplication binds tighter than the shift, and the cast
  // keeps bits 13 to 20 of the product. Index 0 gives 0, 1 gives 187 and 2 gives 119.
  for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t(i * 2654435761u >> 13);
  const uint8_t* s[3] = {p.data(), p.data() + kW * kH, p.data() + 2 * kW * kH};
  cv::Mat d(kH, kW, CV_8UC3);
  run(st, [&] { ovkiHLSToBGR_8u_P3C3R(s, kW, d.data, int(d.step), {kW, kH}); });
}
void BM_HLSToBGR_8u_opencv(benchmark::State& st) { cvt(st, cv::COLOR_HLS2BGR_FULL, randomMat(CV_8UC3, 255)); }
BENCHMARK(BM_BGRToHLS_8u_ovk);
BENCHMARK(BM_BGRToHLS_8u_opencv);
BENCHMARK(BM_HLSToBGR_8u_ovk);
BENCHMARK(BM_HLSToBGR_8u_opencv);

void BM_LUVToRGB_8u_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiLUVToRGB_8u_C3R, luv8()); }
void BM_LUVToRGB_8u_opencv(benchmark::State& st) { cvt(st, cv::COLOR_Luv2LRGB, luv8()); }
void BM_LUVToRGB_32f_ovk(benchmark::State& st) { ours<float>(st, ovkiLUVToRGB_32f_C3R, luv32()); }
void BM_LUVToRGB_32f_opencv(benchmark::State& st) { cvt(st, cv::COLOR_Luv2LRGB, luv32()); }
BENCHMARK(BM_LUVToRGB_8u_ovk);
BENCHMARK(BM_LUVToRGB_8u_opencv);
BENCHMARK(BM_LUVToRGB_32f_ovk);
BENCHMARK(BM_LUVToRGB_32f_opencv);

// Planar Lab against OpenCV's interleaved conversion.
void labPlanar(benchmark::State& st, bool toLab) {
  std::vector<float> a(size_t(3) * kW * kH), b(a.size());
  for (size_t i = 0; i < a.size(); ++i) a[i] = toLab ? float(i % 1000) / 1000.0f : float(i % 100) - (i % 3 ? 50.0f : 0.0f);
  const float* s[3] = {a.data(), a.data() + kW * kH, a.data() + 2 * kW * kH};
  float* d[3] = {b.data(), b.data() + kW * kH, b.data() + 2 * kW * kH};
  // Steps are in bytes, 4 * 1920 = 7680 for a row of floats, and the same array serves source and
  // destination because both have the same layout. The two converters share a signature, so the
  // conditional below can pick either one.
  const int step[3] = {4 * kW, 4 * kW, 4 * kW};
  run(st, [&] {
    (toLab ? ovkiRGBToLab_32f_P3R : ovkiLabToRGB_32f_P3R)(s, step, d, step, {kW, kH});
  });
}
void BM_RGBToLab_32f_ovk(benchmark::State& st) { labPlanar(st, true); }
void BM_RGBToLab_32f_opencv(benchmark::State& st) { cvt(st, cv::COLOR_LRGB2Lab, randomMat(CV_32FC3, 1)); }
void BM_LabToRGB_32f_ovk(benchmark::State& st) { labPlanar(st, false); }
void BM_LabToRGB_32f_opencv(benchmark::State& st) {
  cv::Mat l;
  // Runs before cvt and so outside the timing; it supplies Lab values that come from real linear
  // RGB.
  cv::cvtColor(randomMat(CV_32FC3, 1), l, cv::COLOR_LRGB2Lab);
  cvt(st, cv::COLOR_Lab2LRGB, l);
}
BENCHMARK(BM_RGBToLab_32f_ovk);
BENCHMARK(BM_RGBToLab_32f_opencv);
BENCHMARK(BM_LabToRGB_32f_ovk);
BENCHMARK(BM_LabToRGB_32f_opencv);

// Gamma: 8u by table against cv::LUT, 32f against cv::pow (the power alone).
void BM_Gamma_8u_ovk(benchmark::State& st) { ours<uint8_t>(st, ovkiGammaFwd_8u_C3R, randomMat(CV_8UC3, 255)); }
void BM_Gamma_8u_opencv(benchmark::State& st) {
  cv::Mat s = randomMat(CV_8UC3, 255), d, lut(1, 256, CV_8U);
  // An identity table is enough here, since cv::LUT does one lookup per byte whatever the entries
  // hold. The single 256-entry table is applied to all three channels.
  for (int i = 0; i < 256; ++i) lut.at<uint8_t>(i) = uint8_t(i);
  run(st, [&] { cv::LUT(s, lut, d); });
}
void BM_Gamma_32f_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC3, 1), d(kH, kW, CV_32FC3);
  // The trailing 0 and 1 are extra to the Fn signature, so the float gamma needs its own lambda
  // while the 8-bit one goes through ours.
  run(st, [&] { ovkiGammaFwd_32f_C3R(s.ptr<float>(), int(s.step), d.ptr<float>(), int(d.step), {kW, kH}, 0.0f, 1.0f); });
}
void BM_Gamma_32f_opencv(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC3, 1), d;
  run(st, [&] { cv::pow(s, 0.45, d); });
}
// The power alone over the same values (the vector power function the 32f
// gamma raises its blocks with, from the vector-math library): the share of
// the gamma's time that its fixed operations take.
void BM_Gamma_32f_ovkPow(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC3, 1), d(kH, kW, CV_32FC3);
  // Handles the image as one vector of 3 * 1920 * 1080 = 6,220,800 floats, which relies on the
  // matrices having no row padding.
  run(st, [&] { ovksPowx_32f_A21(s.ptr<float>(), 0.45f, d.ptr<float>(), 3 * kW * kH); });
}
BENCHMARK(BM_Gamma_32f_ovkPow)->Name("BM_Gamma_32f_ovk[pow]");
BENCHMARK(BM_Gamma_8u_ovk);
BENCHMARK(BM_Gamma_8u_opencv);
BENCHMARK(BM_Gamma_32f_ovk);
BENCHMARK(BM_Gamma_32f_opencv);
// The inverse: exponent 1 / 0.45, whose powers are range-tested lane by lane.
void BM_GammaInv_32f_ovk(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC3, 1), d(kH, kW, CV_32FC3);
  run(st, [&] { ovkiGammaInv_32f_C3R(s.ptr<float>(), int(s.step), d.ptr<float>(), int(d.step), {kW, kH}, 0.0f, 1.0f); });
}
void BM_GammaInv_32f_opencv(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC3, 1), d;
  run(st, [&] { cv::pow(s, 1.0 / 0.45, d); });
}
BENCHMARK(BM_GammaInv_32f_ovk);
BENCHMARK(BM_GammaInv_32f_opencv);

// Twist against cv::transform with the same 3 x 4 matrix.
const float kM[3][4] = {{0.393f, 0.769f, 0.189f, 0}, {0.349f, 0.686f, 0.168f, 1.5f}, {0.272f, 0.534f, 0.131f, -2}};
// One template serves both depths. T must agree with type, because ptr<T> only reinterprets the
// pixels; type also selects the random range, 1 for CV_32FC3 and 255 otherwise.
template <class T>
void twistOurs(benchmark::State& st, StatusCode (*f)(const T*, int, T*, int, ImageSize, const float[3][4]), int type) {
  cv::Mat s = randomMat(type, type == CV_32FC3 ? 1 : 255), d(kH, kW, type);
  run(st, [&] { f(s.ptr<T>(), int(s.step), d.ptr<T>(), int(d.step), {kW, kH}, kM); });
}
void twistCv(benchmark::State& st, int type) {
  cv::Mat s = randomMat(type, type == CV_32FC3 ? 1 : 255), d;
  // With three input channels, cv::transform adds the fourth column as a constant. A pixel (100,
  // 100, 100) gives 135.1, 120.3 + 1.5 = 121.8 and 93.7 - 2 = 91.7. The first row sums to 1.351,
  // so bright 8-bit pixels exceed 255 and saturate: a gray of 200 gives 270.2.
  const cv::Matx34f m(kM[0][0], kM[0][1], kM[0][2], kM[0][3], kM[1][0], kM[1][1], kM[1][2], kM[1][3], kM[2][0], kM[2][1],
                      kM[2][2], kM[2][3]);
  run(st, [&] { cv::transform(s, d, m); });
}
void BM_Twist_8u_ovk(benchmark::State& st) { twistOurs<uint8_t>(st, ovkiColorTwist32f_8u_C3R, CV_8UC3); }
void BM_Twist_8u_opencv(benchmark::State& st) { twistCv(st, CV_8UC3); }
void BM_Twist_32f_ovk(benchmark::State& st) { twistOurs<float>(st, ovkiColorTwist_32f_C3R, CV_32FC3); }
void BM_Twist_32f_opencv(benchmark::State& st) { twistCv(st, CV_32FC3); }
// The bytes of the 32f twist copied (its memory floor; memcpy may stream
// its stores past the cache).
void BM_Twist_32f_memcpy(benchmark::State& st) {
  cv::Mat s = randomMat(CV_32FC3, 1), d(kH, kW, CV_32FC3);
  run(st, [&] { std::memcpy(d.data, s.data, s.total() * s.elemSize()); });
}
BENCHMARK(BM_Twist_32f_memcpy)->Name("BM_Twist_32f_memcpy[floor]");
BENCHMARK(BM_Twist_8u_ovk);
BENCHMARK(BM_Twist_8u_opencv);
BENCHMARK(BM_Twist_32f_ovk);
BENCHMARK(BM_Twist_32f_opencv);
// The AC4 forms, ours alone (the fourth channel is left as it is).
template <class T>
void twistAC4(benchmark::State& st, StatusCode (*f)(const T*, int, T*, int, ImageSize, const float[3][4]), int type) {
  // Testing the depth instead of the full type works for any channel count. CV_16UC4 takes the 255
  // branch, so its samples span 0 to 254.
  cv::Mat s = randomMat(type, CV_MAT_DEPTH(type) == CV_32F ? 1 : 255), d(kH, kW, type);
  run(st, [&] { f(s.ptr<T>(), int(s.step), d.ptr<T>(), int(d.step), {kW, kH}, kM); });
}
void BM_Twist_8u_AC4_ovk(benchmark::State& st) { twistAC4<uint8_t>(st, ovkiColorTwist32f_8u_AC4R, CV_8UC4); }
void BM_Twist_16u_AC4_ovk(benchmark::State& st) { twistAC4<uint16_t>(st, ovkiColorTwist32f_16u_AC4R, CV_16UC4); }
void BM_Twist_32f_AC4_ovk(benchmark::State& st) { twistAC4<float>(st, ovkiColorTwist_32f_AC4R, CV_32FC4); }
BENCHMARK(BM_Twist_8u_AC4_ovk);
BENCHMARK(BM_Twist_16u_AC4_ovk);
BENCHMARK(BM_Twist_32f_AC4_ovk);
// The peer on four channels: cv::transform with the 3 x 4 matrix widened to
// 4 x 5 so that it copies the fourth channel (it writes it; ours leaves it).
void twistCvC4(benchmark::State& st, int type) {
  cv::Mat s = randomMat(type, CV_MAT_DEPTH(type) == CV_32F ? 1 : 255), d;
  cv::Matx<float, 4, 5> m = cv::Matx<float, 4, 5>::zeros();
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) m(r, c) = kM[r][c];
    // The offset moves from column 3 to column 4, because with four input channels column 3 is the
    // factor of the fourth channel. kM[1][3] = 1.5 lands in m(1, 4), and m(r, 3) stays 0 so alpha
    // doesn't leak into the colors.
    m(r, 4) = kM[r][3];
  }
  // Row 3 is zero apart from this 1, so the fourth output equals the fourth input.
  m(3, 3) = 1;
  run(st, [&] { cv::transform(s, d, m); });
}
void BM_Twist_8u_AC4_opencv(benchmark::State& st) { twistCvC4(st, CV_8UC4); }
void BM_Twist_32f_AC4_opencv(benchmark::State& st) { twistCvC4(st, CV_32FC4); }
BENCHMARK(BM_Twist_8u_AC4_opencv)->Name("BM_Twist_8u_AC4_opencv[C4]");
BENCHMARK(BM_Twist_32f_AC4_opencv)->Name("BM_Twist_32f_AC4_opencv[C4]");

}  // namespace
