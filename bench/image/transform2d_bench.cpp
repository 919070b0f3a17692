// 2-D FFT, packed spectrum product and fixed thresholds against FFTW
// (FFTW_MEASURE, single precision) and OpenCV (one thread), same data.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <vector>

#include "ovki.h"

namespace {

// Times 2-D FFTs, packed spectrum products, thresholds and DCTs next to FFTW and OpenCV
// counterparts. For the ovki transforms and FFTW, setup stays outside the timed loops: Fft2 asks
// for buffer sizes, allocates, then initialises the spec, while the FFTW benchmarks plan first and
// execute that plan per iteration. The real flag must suit the transform called later, since it
// selects which spec is built. s points into spec, so a copied Fft2 would still refer to the
// buffer of the original.
struct Fft2 {
  std::vector<uint8_t> spec, work;
  uint8_t* s = nullptr;
  // ox and oy are base-two logarithms of the sides: order 10 means 1024.
  Fft2(bool real, int ox, int oy) {
    int a, i, w;
    (real ? ovkiFFTGetSize_R_32f : ovkiFFTGetSize_C_32fc)(ox, oy, FftDivInvByN, 0, &a, &i, &w);
    spec.resize(a);
    work.resize(w);
    // The init buffer lives only during this constructor, unlike spec and work. One extra byte
    // keeps it non-empty if the reported size is 0.
    std::vector<uint8_t> init(i + 1);
    s = spec.data();
    (real ? ovkiFFTInit_R_32f : ovkiFFTInit_C_32fc)(ox, oy, FftDivInvByN, 0, s, init.data());
  }
};

void BM_OvkFftReal(benchmark::State& st) {
  const int o = int(st.range(0)), n = 1 << o;
  Fft2 f(true, o, o);
  cv::Mat a(n, n, CV_32F), d(n, n, CV_32F);
  cv::randu(a, -1, 1);
  for (auto _ : st)
    ovkiFFTFwd_RToPack_32f_C1R(a.ptr<float>(), int(a.step), d.ptr<float>(), int(d.step),
                               reinterpret_cast<const Fft2DSpec*>(f.s), f.work.data());
}
void BM_FftwReal(benchmark::State& st) {
  const int n = 1 << st.range(0);
  float* in = fftwf_alloc_real(size_t(n) * n);
  // A real input of n columns needs n / 2 + 1 complex columns, 129 for n = 256; the rest follow by
  // conjugate symmetry.
  fftwf_complex* out = fftwf_alloc_complex(size_t(n) * (n / 2 + 1));
  fftwf_plan p = fftwf_plan_dft_r2c_2d(n, n, in, out, FFTW_MEASURE);
  // Planning with FFTW_MEASURE overwrites both arrays, so the input is filled after the plan
  // exists.
  for (size_t i = 0; i < size_t(n) * n; ++i) in[i] = float(i % 17) - 8;
  for (auto _ : st) fftwf_execute(p);
  fftwf_destroy_plan(p);
  fftwf_free(in);
  fftwf_free(out);
}
void BM_CvDftReal(benchmark::State& st) {
  cv::setNumThreads(1);
  const int n = 1 << st.range(0);
  cv::Mat a(n, n, CV_32F), d;
  cv::randu(a, -1, 1);
  // Flag 0 on a one-channel matrix gives the forward transform in packed real form, so d stays n
  // by n floats. The first pass allocates d and later passes reuse it.
  for (auto _ : st) cv::dft(a, d, 0);
}
void BM_OvkFftCplx(benchmark::State& st) {
  const int o = int(st.range(0)), n = 1 << o;
  Fft2 f(false, o, o);
  cv::Mat a(n, n, CV_32FC2), d(n, n, CV_32FC2);
  cv::randu(a, -1, 1);
  for (auto _ : st)
    ovkiFFTFwd_CToC_32fc_C1R(a.ptr<Complex32f>(), int(a.step), d.ptr<Complex32f>(), int(d.step),
                             reinterpret_cast<const Fft2DSpec*>(f.s), f.work.data());
}
void BM_FftwCplx(benchmark::State& st) {
  const int n = 1 << st.range(0);
  fftwf_complex* in = fftwf_alloc_complex(size_t(n) * n);
  fftwf_complex* out = fftwf_alloc_complex(size_t(n) * n);
  fftwf_plan p = fftwf_plan_dft_2d(n, n, in, out, FFTW_FORWARD, FFTW_MEASURE);
  for (size_t i = 0; i < size_t(n) * n; ++i) in[i][0] = in[i][1] = float(i % 13) - 6;
  for (auto _ : st) fftwf_execute(p);
  fftwf_destroy_plan(p);
  fftwf_free(in);
  fftwf_free(out);
}
void BM_CvDftCplx(benchmark::State& st) {
  cv::setNumThreads(1);
  const int n = 1 << st.range(0);
  cv::Mat a(n, n, CV_32FC2), d;
  cv::randu(a, -1, 1);
  for (auto _ : st) cv::dft(a, d, 0);
}
BENCHMARK(BM_OvkFftReal)->Arg(8)->Arg(10);
BENCHMARK(BM_FftwReal)->Name("BM_FftwFftReal")->Arg(8)->Arg(10);
BENCHMARK(BM_CvDftReal)->Name("BM_CvFftReal[dft]")->Arg(8)->Arg(10);
BENCHMARK(BM_OvkFftCplx)->Arg(10);
BENCHMARK(BM_FftwCplx)->Name("BM_FftwFftCplx")->Arg(10);
BENCHMARK(BM_CvDftCplx)->Name("BM_CvFftCplx[dft]")->Arg(10);

void BM_OvkMulPack(benchmark::State& st) {
  cv::Mat a(1024, 1024, CV_32F), b(1024, 1024, CV_32F), d(1024, 1024, CV_32F);
  cv::randu(a, -1, 1);
  cv::randu(b, -1, 1);
  for (auto _ : st)
    ovkiMulPack_32f_C1R(a.ptr<float>(), int(a.step), b.ptr<float>(), int(b.step), d.ptr<float>(), int(d.step), {1024, 1024});
}
void BM_CvMulSpectrums(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat a(1024, 1024, CV_32F), b(1024, 1024, CV_32F), d(1024, 1024, CV_32F);
  cv::randu(a, -1, 1);
  cv::randu(b, -1, 1);
  for (auto _ : st) cv::mulSpectrums(a, b, d, 0);
}
BENCHMARK(BM_OvkMulPack);
BENCHMARK(BM_CvMulSpectrums)->Name("BM_CvMulPack[mulSpectrums]");

void BM_OvkThresholdGT(benchmark::State& st) {
  const int type = st.range(0) ? CV_32F : CV_8U;
  // cv::Mat takes rows then columns, while the size passed to the ovki calls is width then height.
  cv::Mat a(1080, 1920, type), d(1080, 1920, type);
  cv::randu(a, 0, 255);
  for (auto _ : st) {
    if (type == CV_8U)
      ovkiThreshold_GT_8u_C1R(a.data, int(a.step), d.data, int(d.step), {1920, 1080}, 100);
    else
      ovkiThreshold_GT_32f_C1R(a.ptr<float>(), int(a.step), d.ptr<float>(), int(d.step), {1920, 1080}, 100.f);
  }
}
void BM_CvThresholdTrunc(benchmark::State& st) {
  cv::setNumThreads(1);
  const int type = st.range(0) ? CV_32F : CV_8U;
  cv::Mat a(1080, 1920, type), d(1080, 1920, type);
  cv::randu(a, 0, 255);
  // Truncation sets values above 100 to 100 and keeps the others; the 255 argument is ignored in
  // this mode.
  for (auto _ : st) cv::threshold(a, d, 100, 255, cv::THRESH_TRUNC);
}
BENCHMARK(BM_OvkThresholdGT)->Arg(0)->Arg(1);
BENCHMARK(BM_CvThresholdTrunc)->Name("BM_CvThresholdGT[trunc]")->Arg(0)->Arg(1);

// 10^5 independent 8x8 blocks.
void BM_OvkDct8x8(benchmark::State& st) {
  const int n = 100000;
  std::vector<float> a(size_t(n) * 64), d(a.size());
  for (size_t i = 0; i < a.size(); ++i) a[i] = float(i % 251) - 125;
  // The samples are whole numbers from -125 to 125, so the conversion to int16_t loses nothing and
  // both element types transform the same data.
  std::vector<int16_t> a16(a.begin(), a.end()), d16(a.size());
  for (auto _ : st) {
    if (st.range(0))
      for (int b = 0; b < n; ++b) ovkiDCT8x8Fwd_16s_C1(a16.data() + 64 * b, d16.data() + 64 * b);
    else
      for (int b = 0; b < n; ++b) ovkiDCT8x8Fwd_32f_C1(a.data() + 64 * b, d.data() + 64 * b);
  }
}
void BM_CvDct8x8(benchmark::State& st) {
  cv::setNumThreads(1);
  const int n = 100000;
  std::vector<float> a(size_t(n) * 64), d(a.size());
  for (size_t i = 0; i < a.size(); ++i) a[i] = float(i % 251) - 125;
  for (auto _ : st)
    for (int b = 0; b < n; ++b) {
      // Both headers wrap block b at offset 64 * b without copying. Since o already has the right
      // size and type, cv::dct writes straight into d. Building the headers is part of the timed
      // work.
      cv::Mat s(8, 8, CV_32F, a.data() + 64 * b), o(8, 8, CV_32F, d.data() + 64 * b);
      cv::dct(s, o);
    }
}
BENCHMARK(BM_OvkDct8x8)->Arg(0)->Arg(1);
BENCHMARK(BM_CvDct8x8)->Name("BM_CvDct8x8/0");

// 2-D DCT of a square float image, forward.
void BM_OvkDct2D(benchmark::State& st) {
  const int n = int(st.range(0));
  int sp, ib, wb;
  ovkiDCTFwdGetSize_32f(ImageSize{n, n}, &sp, &ib, &wb);
  std::vector<uint8_t> spec(sp), init(ib + 1), work(wb);
  auto* s = reinterpret_cast<Dct2DSpec*>(spec.data());
  ovkiDCTFwdInit_32f(s, ImageSize{n, n}, init.data());
  cv::Mat a(n, n, CV_32F), d(n, n, CV_32F);
  cv::randu(a, -1, 1);
  for (auto _ : st) ovkiDCTFwd_32f_C1R(a.ptr<float>(), int(a.step), d.ptr<float>(), int(d.step), s, work.data());
}
void BM_FftwDct2D(benchmark::State& st) {
  const int n = int(st.range(0));
  float* in = fftwf_alloc_real(size_t(n) * n);
  float* out = fftwf_alloc_real(size_t(n) * n);
  // FFTW_REDFT10 is the DCT-II, computed without normalisation, whereas cv::dct scales its result
  // to an orthonormal transform.
  fftwf_plan p = fftwf_plan_r2r_2d(n, n, in, out, FFTW_REDFT10, FFTW_REDFT10, FFTW_MEASURE);
  for (size_t i = 0; i < size_t(n) * n; ++i) in[i] = float(i % 17) - 8;
  for (auto _ : st) fftwf_execute(p);
  fftwf_destroy_plan(p);
  fftwf_free(in);
  fftwf_free(out);
}
void BM_CvDct2D(benchmark::State& st) {
  cv::setNumThreads(1);
  const int n = int(st.range(0));
  cv::Mat a(n, n, CV_32F), d;
  cv::randu(a, -1, 1);
  for (auto _ : st) cv::dct(a, d, 0);
}
BENCHMARK(BM_OvkDct2D)->Arg(512)->Arg(500);
BENCHMARK(BM_FftwDct2D)->Arg(512)->Arg(500);
// 512 is a power of two and 500 = 4 * 125 is not. cv::dct does not support odd sizes, so an odd
// argument here would fail.
BENCHMARK(BM_CvDct2D)->Arg(512)->Arg(500);

}  // namespace

// Supplies main for the benchmark binary; the other benchmark files here only register their
// functions.
BENCHMARK_MAIN();
