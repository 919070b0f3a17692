// Element-wise math, windows, generators and integer products of the signal
// library against OpenCV (one thread) or a plain loop, at 4 K and 1 M
// elements. Each pair runs on the same data; compare the times pairwise.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ovks.h"

namespace {

// Registers paired benchmarks at program start and runs them over one shared set of buffers. The
// initializer of kRegistered hands each body to reg, which registers it at two sizes; a run then
// makes sure the buffers exist, calls body(0) untimed as set-up, and times body(n). The inputs
// come from a generator restarted at seed 7 on every call, so both sides of a pair read the same
// values in each run of the program.
template <class T>
std::vector<T> data(std::size_t n, double lo, double hi) {
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<T> v(n);
  for (auto& x : v) x = static_cast<T>(u(g));
  return v;
}

// Declared ahead because reg calls B() before Bufs is defined; a reference to an incomplete type
// is enough for that.
struct Bufs;
Bufs& B();

void reg(const std::string& name, std::function<void(int)> body) {
  for (int n : {4096, 1 << 20}) {
    benchmark::RegisterBenchmark((name + "/" + std::to_string(n)).c_str(), [body, n](benchmark::State& st) {
      cv::setNumThreads(1);
      // Forces the buffers to be built and filled here, so that the cost does not fall into the
      // timed loop of whichever benchmark runs first.
      B();
      // A body must accept n = 0 without touching the buffers. The ovk random generators
      // initialise their state on this call, so it has to come before the first timed one.
      body(0);  // warm
      for (auto _ : st) {
        body(n);
        benchmark::ClobberMemory();
      }
      st.SetItemsProcessed(st.iterations() * n);
    });
  }
}

// Every vector holds 1 << 20 elements, the largest size reg uses; a larger size there needs larger
// buffers here. Bodies leave the inputs unchanged and write to d, dd, s3, i3 or u3; only l1 is
// both source and destination.
struct Bufs {
  std::vector<float> a = data<float>(1 << 20, 0.5, 2.0), b = data<float>(1 << 20, 0.5, 2.0), d = std::vector<float>(1 << 20);
  std::vector<double> da = data<double>(1 << 20, -1, 1), dd = std::vector<double>(1 << 20);
  std::vector<int16_t> s1 = data<int16_t>(1 << 20, -30000, 30000), s2 = data<int16_t>(1 << 20, -30000, 30000),
                       s3 = std::vector<int16_t>(1 << 20);
  std::vector<int32_t> i1 = data<int32_t>(1 << 20, -1e9, 1e9), i2 = data<int32_t>(1 << 20, -1e4, 1e4),
                       i3 = std::vector<int32_t>(1 << 20);
  std::vector<uint8_t> u1 = data<uint8_t>(1 << 20, 0, 255), u2 = data<uint8_t>(1 << 20, 0, 255);
  std::vector<uint16_t> u3 = std::vector<uint16_t>(1 << 20);
  std::vector<int64_t> l1 = std::vector<int64_t>(1 << 20, 123456789);
};

// The function-local static is built on the first call, so registering the benchmarks allocates
// nothing.
Bufs& B() {
  static Bufs b;
  return b;
}

// Wraps the first n elements without copying, so v must outlive the header and type must match T.
// An output header of the right size and type lets OpenCV write straight into the vector.
template <class T>
cv::Mat row(std::vector<T>& v, int n, int type) {
  return cv::Mat(1, n, type, v.data());
}

// Exists for its side effect: the lambda runs during static initialisation and registers
// everything before main.
const bool kRegistered = [] {
  reg("Sqrt32f/ovk", [](int n) { if (n) ovksSqrt_32f(B().a.data(), B().d.data(), n); });
  reg("Sqrt32f/cv", [](int n) { if (n) { cv::Mat d = row(B().d, n, CV_32F); cv::sqrt(row(B().a, n, CV_32F), d); } });
  reg("Sqr32f/ovk", [](int n) { if (n) ovksSqr_32f(B().a.data(), B().d.data(), n); });
  reg("Sqr32f/cv", [](int n) { if (n) { cv::Mat a = row(B().a, n, CV_32F), d = row(B().d, n, CV_32F); cv::multiply(a, a, d); } });
  reg("Exp32f/ovk", [](int n) { if (n) ovksExp_32f(B().a.data(), B().d.data(), n); });
  reg("Exp32f/cv", [](int n) { if (n) { cv::Mat d = row(B().d, n, CV_32F); cv::exp(row(B().a, n, CV_32F), d); } });
  reg("Ln32f/ovk", [](int n) { if (n) ovksLn_32f(B().a.data(), B().d.data(), n); });
  reg("Ln32f/cv", [](int n) { if (n) { cv::Mat d = row(B().d, n, CV_32F); cv::log(row(B().a, n, CV_32F), d); } });
  reg("MulPack32f/ovk", [](int n) { if (n) ovksMulPack_32f(B().a.data(), B().b.data(), B().d.data(), n); });
  reg("MulPack32f/cv", [](int n) { if (n) { cv::Mat d = row(B().d, n, CV_32F); cv::mulSpectrums(row(B().a, n, CV_32F), row(B().b, n, CV_32F), d, 0); } });
  reg("Mul16s32s/ovk", [](int n) { if (n) ovksMul_16s32s_Sfs(B().s1.data(), B().s2.data(), B().i3.data(), n, 0); });
  // The explicit CV_32S is needed because multiply otherwise keeps the 16-bit source depth.
  // Products stay within 30000 * 30000 = 9e8, which fits int32.
  reg("Mul16s32s/cv", [](int n) { if (n) { cv::Mat d = row(B().i3, n, CV_32S); cv::multiply(row(B().s1, n, CV_16S), row(B().s2, n, CV_16S), d, 1, CV_32S); } });
  reg("Mul32s/ovk", [](int n) { if (n) ovksMul_32s_Sfs(B().i1.data(), B().i2.data(), B().i3.data(), n, 0); });
  reg("Mul32s/cv", [](int n) { if (n) { cv::Mat d = row(B().i3, n, CV_32S); cv::multiply(row(B().i1, n, CV_32S), row(B().i2, n, CV_32S), d); } });
  reg("Mul8u16u/ovk", [](int n) { if (n) ovksMul_8u16u(B().u1.data(), B().u2.data(), B().u3.data(), n); });
  reg("Mul8u16u/cv", [](int n) { if (n) { cv::Mat d = row(B().u3, n, CV_16U); cv::multiply(row(B().u1, n, CV_8U), row(B().u2, n, CV_8U), d, 1, CV_16U); } });
  reg("Normalize32f/ovk", [](int n) { if (n) ovksNormalize_32f(B().a.data(), B().d.data(), n, 0.5f, 3.0f); });
  // Rewrites (x - 0.5) / 3 as scale and offset: x = 2 gives 2/3 - 1/6 = 0.5.
  reg("Normalize32f/cv", [](int n) { if (n) { cv::Mat d = row(B().d, n, CV_32F); row(B().a, n, CV_32F).convertTo(d, CV_32F, 1 / 3.0, -0.5 / 3.0); } });
  reg("MulC32f16s/ovk", [](int n) { if (n) ovksMulC_32f16s_Sfs(B().a.data(), 1000.0f, B().s3.data(), n, 0); });
  reg("MulC32f16s/cv", [](int n) { if (n) { cv::Mat d = row(B().s3, n, CV_16S); row(B().a, n, CV_32F).convertTo(d, CV_16S, 1000.0); } });
  reg("RandUniform32f/ovk", [](int n) {
    static std::vector<uint8_t> st(56);
    // Reseeds on each untimed set-up call, so every run starts from the same state.
    if (!n) { ovksRandUniformInit_32f(reinterpret_cast<RandUniformState*>(st.data()), -1, 1, 5); return; }
    ovksRandUniform_32f(B().d.data(), n, reinterpret_cast<RandUniformState*>(st.data()));
  });
  reg("RandUniform32f/cv", [](int n) { static cv::RNG rng(5); if (n) { cv::Mat d = row(B().d, n, CV_32F); rng.fill(d, cv::RNG::UNIFORM, -1, 1); } });
  reg("RandGauss32f/ovk", [](int n) {
    static std::vector<uint8_t> st(72);
    if (!n) { ovksRandGaussInit_32f(reinterpret_cast<RandGaussState*>(st.data()), 0, 1, 5); return; }
    ovksRandGauss_32f(B().d.data(), n, reinterpret_cast<RandGaussState*>(st.data()));
  });
  reg("RandGauss32f/cv", [](int n) { static cv::RNG rng(5); if (n) { cv::Mat d = row(B().d, n, CV_32F); rng.fill(d, cv::RNG::NORMAL, 0, 1); } });
  reg("WinHamming64f/ovk", [](int n) { if (n) ovksWinHamming_64f(B().da.data(), B().dd.data(), n); });
  reg("WinHamming64f/loop", [](int n) {
    // With n = 0 the loop below does not run. Weights go from 0.08 at i = 0 to 1.0 at the middle.
    const double k = 6.283185307179586 / (n - 1);
    for (int i = 0; i < n; ++i) B().dd[i] = B().da[i] * (0.54 - 0.46 * std::cos(k * i));
  });
  reg("WinKaiser32f/ovk", [](int n) { if (n) ovksWinKaiser_32f(B().a.data(), B().d.data(), n, 10.0f / n); });
  reg("WinBlackman32f/ovk", [](int n) { if (n) ovksWinBlackmanStd_32f(B().a.data(), B().d.data(), n); });
  reg("WinBlackman32f/loop", [](int n) {
    const double k = 6.283185307179586 / (n - 1);
    for (int i = 0; i < n; ++i) B().d[i] = B().a[i] * static_cast<float>(0.42 - 0.5 * std::cos(k * i) + 0.08 * std::cos(2 * k * i));
  });
  reg("Tone32f/ovk", [](int n) { float ph = 0; if (n) ovksTone_32f(B().d.data(), n, 1.0f, 0.01f, &ph, HintFast); });
  // The step is 2 * pi * 0.01, one period per 100 samples.
  reg("Tone32f/loop", [](int n) { for (int i = 0; i < n; ++i) B().d[i] = std::cos(0.06283185307179587f * i); });
  reg("Triangle32f/ovk", [](int n) { float ph = 0; if (n) ovksTriangle_32f(B().d.data(), n, 1.0f, 0.01f, 0.0f, &ph); });
  reg("Sqrt16s/ovk", [](int n) { if (n) ovksSqrt_16s_Sfs(B().s1.data(), B().s3.data(), n, 0); });
  reg("Sqrt16s/loop", [](int n) {
    for (int i = 0; i < n; ++i) B().s3[i] = static_cast<int16_t>(std::lrint(std::sqrt(std::max(0.0f, float(B().s1[i])))));
  });
  reg("Exp16s/ovk", [](int n) { if (n) ovksExp_16s_Sfs(B().s1.data(), B().s3.data(), n, 2); });
  reg("Exp16s/loop", [](int n) {
    for (int i = 0; i < n; ++i) {
      // The factor 0.25 is 2^-2, matching the 2 passed above. Input 10 gives 22026.5 * 0.25,
      // stored as 5507; from 12 upwards the result is held at 32767, which also covers an infinite
      // exp.
      const double r = std::exp(double(B().s1[i])) * 0.25;
      B().s3[i] = static_cast<int16_t>(r < 32767 ? r + 0.5 : 32767);
    }
  });
  reg("Ln32s/ovk", [](int n) { if (n) ovksLn_32s_Sfs(B().i1.data(), B().i3.data(), n, -10); });
  reg("Ln32s/loop", [](int n) {
    for (int i = 0; i < n; ++i) {
      const int32_t x = B().i1[i];
      // The factor 1024 is 2^10, matching the -10 above: x = 1 gives 0. Non-positive inputs have
      // no logarithm and get INT32_MIN.
      B().i3[i] = x <= 0 ? INT32_MIN : static_cast<int32_t>(std::lrint(std::log(double(x)) * 1024));
    }
  });
  reg("Slope32f/ovk", [](int n) { if (n) ovksVectorSlope_32f(B().d.data(), n, 1.5f, 0.25f); });
  reg("Slope32f/loop", [](int n) { for (int i = 0; i < n; ++i) B().d[i] = 1.5f + 0.25f * static_cast<float>(i); });
  reg("Triangle32f/loop", [](int n) {
    const double w = 0.06283185307179587;
    for (int i = 0; i < n; ++i) {
      // Falls from 1 to -1 over the first half period and rises back over the second: i = 25 and i
      // = 75 both give about 0.
      const double th = std::fmod(w * i, 6.283185307179586);
      B().d[i] = static_cast<float>(th < 3.141592653589793 ? 1 - th / 1.5707963267948966 : th / 1.5707963267948966 - 3);
    }
  });
  reg("MulC64s/ovk", [](int n) { if (n) ovksMulC_64s_ISfs(3, B().l1.data(), n, 1); });
  reg("MulC64s/loop", [](int n) {
    // Works in place, so each pass continues from the last: 123456789 becomes 185185183. The
    // 128-bit product keeps the multiplication by 3 from overflowing before the shift.
    for (int i = 0; i < n; ++i) B().l1[i] = static_cast<int64_t>((static_cast<__int128>(B().l1[i]) * 3) >> 1);
  });
  return true;
}();

}  // namespace
