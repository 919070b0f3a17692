// Deconvolution and wavelets against their peers, one thread:
// DeconvFFT of 1000 x 1000 against the same FFTW pipeline (the image in a
// 1024 x 1024 block, forward transform, product with a stored filter,
// inverse, real part out; complex and real-to-complex plans), DeconvLR of
// 512 x 512 with 10 iterations against a cv::filter2D loop of the same
// iteration, the forward wavelet (CDF 9/7) of 2048 x 2048 against four
// cv::sepFilter2D passes with decimation, the inverse against upsampling
// and four passes.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ovki.h"

namespace {

// Pairs each library call with an FFTW or OpenCV loop doing comparable work, so that the times can
// be set side by side. Images, kernels, plans and work memory are prepared before the timed loop.
// The ovki calls follow one order: ask for the sizes, allocate, initialise the state or spec in
// that memory, then run. The kernel built here feeds DeconvFFT and both DeconvLR variants, while
// kLo and kHi feed the wavelet pairs and swap places for the inverse.
std::vector<float> gauss(int K, float sigma) {
  std::vector<float> k(size_t(K) * K);
  float s = 0;
  // For K = 5 the centre is 2, so with sigma 1 a corner weighs exp(-(4 + 4) / 2) = 0.018 before
  // scaling.
  const float c = (K - 1) / 2.0f;
  for (int r = 0; r < K; ++r)
    for (int t = 0; t < K; ++t) s += k[r * K + t] = std::exp(-((r - c) * (r - c) + (t - c) * (t - c)) / (2 * sigma * sigma));
  // Dividing by the sum gathered while filling makes the weights add up to 1, so blurring keeps
  // the mean.
  for (auto& x : k) x /= s;
  return k;
}

// A 1000-pixel row convolved with 5 taps spans 1004 samples, which fits in 1024 without wrapping
// round.
constexpr int kW = 1000, kOrder = 10, kT = 1 << kOrder;

void BM_OvkDeconvFFT(benchmark::State& st) {
  const std::vector<float> k = gauss(5, 1.0f);
  cv::Mat a(kW, kW, CV_32FC1), d(kW, kW, CV_32FC1);
  cv::randu(a, 0, 1);
  int sz = 0;
  ovkiDeconvFFTGetSize_32f(1, 5, kOrder, &sz);
  // The state lives inside this vector, so mem must outlive every call that takes s.
  std::vector<uint8_t> mem(sz);
  auto* s = reinterpret_cast<DeconvFftState*>(mem.data());
  ovkiDeconvFFTInit_32f_C1R(s, k.data(), 5, kOrder, 1e-4f);
  for (auto _ : st) ovkiDeconvFFT_32f_C1R(a.ptr<float>(), int(a.step), d.ptr<float>(), int(d.step), {kW, kW}, s);
}

void BM_FftwDeconvComplex(benchmark::State& st) {
  cv::Mat a(kW, kW, CV_32FC1), d(kW, kW, CV_32FC1);
  cv::randu(a, 0, 1);
  const size_t n = size_t(kT) * kT;
  auto* blk = fftwf_alloc_complex(n);
  auto* spc = fftwf_alloc_complex(n);
  std::vector<std::complex<float>> filt(n, {0.5f, 0.1f});
  // FFTW_MEASURE overwrites both arrays while it plans, so plans are made before any data goes in.
  fftwf_plan f = fftwf_plan_dft_2d(kT, kT, blk, spc, FFTW_FORWARD, FFTW_MEASURE);
  fftwf_plan b = fftwf_plan_dft_2d(kT, kT, spc, blk, FFTW_BACKWARD, FFTW_MEASURE);
  for (auto _ : st) {
    // The inverse of the previous round left its result in blk, so the margin and the imaginary
    // parts must be cleared again; 8 is the size of one complex float.
    std::memset(blk, 0, n * 8);
    for (int y = 0; y < kW; ++y)
      for (int x = 0; x < kW; ++x) blk[size_t(y + 2) * kT + x + 2][0] = a.at<float>(y, x);
    fftwf_execute(f);
    for (size_t i = 0; i < n; ++i) {
      const std::complex<float> v = std::complex<float>(spc[i][0], spc[i][1]) * filt[i];
      spc[i][0] = v.real(), spc[i][1] = v.imag();
    }
    fftwf_execute(b);
    // FFTW leaves its transforms unscaled: forward then backward multiplies by n = 1048576, which
    // is divided out here.
    const float inv = 1.0f / float(n);
    for (int y = 0; y < kW; ++y)
      for (int x = 0; x < kW; ++x) d.at<float>(y, x) = blk[size_t(y) * kT + x][0] * inv;
    // Keeps the compiler from dropping the stores to d, which nothing else reads.
    benchmark::DoNotOptimize(d.data);
  }
  fftwf_destroy_plan(f);
  fftwf_destroy_plan(b);
  fftwf_free(blk);
  fftwf_free(spc);
}

void BM_FftwDeconvReal(benchmark::State& st) {
  cv::Mat a(kW, kW, CV_32FC1), d(kW, kW, CV_32FC1);
  cv::randu(a, 0, 1);
  // The spectrum of real input is conjugate symmetric, so FFTW stores 513 of the 1024 columns:
  // 525312 bins instead of 1048576.
  const size_t nh = size_t(kT) * (kT / 2 + 1);
  float* blk = fftwf_alloc_real(size_t(kT) * kT);
  auto* spc = fftwf_alloc_complex(nh);
  std::vector<std::complex<float>> filt(nh, {0.5f, 0.1f});
  fftwf_plan f = fftwf_plan_dft_r2c_2d(kT, kT, blk, spc, FFTW_MEASURE);
  fftwf_plan b = fftwf_plan_dft_c2r_2d(kT, kT, spc, blk, FFTW_MEASURE);
  for (auto _ : st) {
    std::memset(blk, 0, size_t(kT) * kT * 4);
    for (int y = 0; y < kW; ++y) std::memcpy(blk + size_t(y + 2) * kT + 2, a.ptr<float>(y), kW * 4);
    fftwf_execute(f);
    for (size_t i = 0; i < nh; ++i) {
      const std::complex<float> v = std::complex<float>(spc[i][0], spc[i][1]) * filt[i];
      spc[i][0] = v.real(), spc[i][1] = v.imag();
    }
    // A multi-dimensional c2r transform destroys its input. That does no harm here because the
    // next forward transform refills spc.
    fftwf_execute(b);
    // The scale counts the real samples, kT * kT, not the nh stored bins.
    const float inv = 1.0f / float(kT * kT);
    for (int y = 0; y < kW; ++y)
      for (int x = 0; x < kW; ++x) d.at<float>(y, x) = blk[size_t(y) * kT + x] * inv;
    benchmark::DoNotOptimize(d.data);
  }
  fftwf_destroy_plan(f);
  fftwf_destroy_plan(b);
  fftwf_free(blk);
  fftwf_free(spc);
}

constexpr int kLr = 512, kK = 5, kIter = 10;

void BM_OvkDeconvLR(benchmark::State& st) {
  const std::vector<float> k = gauss(kK, 1.0f);
  cv::Mat a(kLr, kLr, CV_32FC1), d(kLr, kLr, CV_32FC1);
  cv::randu(a, 0.1, 1);
  int sz = 0;
  // The size query and the init get the same bound, 516 x 516: the image grown by kK - 1 = 4 each
  // way.
  const ImageSize maxRoi{kLr + kK - 1, kLr + kK - 1};
  ovkiDeconvLRGetSize_32f(1, kK, maxRoi, &sz);
  std::vector<uint8_t> mem(sz);
  auto* s = reinterpret_cast<DeconvLrState*>(mem.data());
  ovkiDeconvLRInit_32f_C1R(s, k.data(), kK, maxRoi, 1e-4f);
  for (auto _ : st) ovkiDeconvLR_32f_C1R(a.ptr<float>(), int(a.step), d.ptr<float>(), int(d.step), {kLr, kLr}, kIter, s);
}

// Richardson-Lucy by hand: blur the estimate, divide the image by it, correlate the ratio with the
// kernel and multiply the estimate by the result.
void BM_CvDeconvLR(benchmark::State& st) {
  cv::setNumThreads(1);
  const std::vector<float> k = gauss(kK, 1.0f);
  // kern is only a header over k's memory, so k has to stay alive and unchanged.
  cv::Mat kern(kK, kK, CV_32FC1, const_cast<float*>(k.data())), flipped;
  // filter2D correlates, so the flipped kernel gives the true convolution and the plain one its
  // adjoint. The Gaussian is symmetric, but the pairing also holds for kernels that are not.
  cv::flip(kern, flipped, -1);
  cv::Mat a(kLr, kLr, CV_32FC1), est, blur, ratio, corr;
  // Starting from 0.1 keeps the blurred estimate, which is the divisor, away from zero.
  cv::randu(a, 0.1, 1);
  for (auto _ : st) {
    // Each round restarts from the image; otherwise it would go on refining the previous round's
    // estimate.
    a.copyTo(est);
    for (int i = 0; i < kIter; ++i) {
      cv::filter2D(est, blur, CV_32F, flipped, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
      cv::divide(a, blur, ratio);
      cv::filter2D(ratio, corr, CV_32F, kern, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
      cv::multiply(est, corr, est);
    }
    benchmark::DoNotOptimize(est.data);
  }
}

// The nine taps add up to 1, so a flat area passes through unchanged.
const std::vector<float> kLo = {0.026748757411f, -0.016864118443f, -0.078223266529f, 0.266864118443f, 0.602949018236f,
                                0.266864118443f, -0.078223266529f, -0.016864118443f, 0.026748757411f};
// The seven taps add up to 0, so a flat area gives no response.
const std::vector<float> kHi = {0.091271763114f, -0.057543526229f, -0.591271763114f, 1.115087052457f,
                                -0.591271763114f, -0.057543526229f, 0.091271763114f};
constexpr int kWt = 1024, kB = 8;  // sub-band side; source 2048 x 2048 with a border

void BM_OvkWaveletFwd(benchmark::State& st) {
  const int ch = int(st.range(0));
  cv::Mat src(2 * kWt + 2 * kB, 2 * kWt + 2 * kB, ch == 1 ? CV_32FC1 : CV_32FC3);
  cv::randu(src, 0, 1);
  std::vector<cv::Mat> o(4, cv::Mat(kWt, kWt, src.type()));
  // The fill constructor copies one Mat header four times, and those copies share pixels. Giving
  // each element its own Mat keeps the four bands from overwriting one another.
  for (auto& m : o) m = cv::Mat(kWt, kWt, src.type());
  int s = 0, b = 0;
  ovkiWTFwdGetSize_32f(ch, 9, 4, 7, 4, &s, &b);
  std::vector<uint8_t> spec(s), buf(b);
  auto* sp = reinterpret_cast<WaveletFwdSpec*>(spec.data());
  (ch == 1 ? ovkiWTFwdInit_32f_C1R : ovkiWTFwdInit_32f_C3R)(sp, kLo.data(), 9, 4, kHi.data(), 7, 4);
  // Skips the border: 8 rows down and 8 pixels in, which is 24 floats for three channels. A 9-tap
  // filter reaches at most 8 samples past a pixel, so its reads stay inside src.
  const float* p = src.ptr<float>(kB) + kB * ch;
  auto fn = ch == 1 ? ovkiWTFwd_32f_C1R : ovkiWTFwd_32f_C3R;
  for (auto _ : st)
    fn(p, int(src.step), o[0].ptr<float>(), int(o[0].step), o[1].ptr<float>(), int(o[1].step), o[2].ptr<float>(),
       int(o[2].step), o[3].ptr<float>(), int(o[3].step), {kWt, kWt}, sp, buf.data());
}

void BM_CvWaveletFwd(benchmark::State& st) {
  cv::setNumThreads(1);
  const int ch = int(st.range(0));
  cv::Mat src(2 * kWt, 2 * kWt, ch == 1 ? CV_32FC1 : CV_32FC3), tmp, out;
  cv::randu(src, 0, 1);
  const cv::Mat lo(1, 9, CV_32FC1, const_cast<float*>(kLo.data())), hi(1, 7, CV_32FC1, const_cast<float*>(kHi.data()));
  for (auto _ : st) {
    // Bit 1 of b picks the horizontal filter and bit 0 the vertical one, so b = 2 is high-pass
    // along rows and low-pass along columns.
    for (int b = 0; b < 4; ++b) {
      cv::sepFilter2D(src, tmp, CV_32F, b & 2 ? hi : lo, b & 1 ? hi : lo, cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
      // Nearest-neighbour at exactly half size keeps the even rows and columns, so three of four
      // filtered values are thrown away.
      cv::resize(tmp, out, cv::Size(kWt, kWt), 0, 0, cv::INTER_NEAREST);
      benchmark::DoNotOptimize(out.data);
    }
  }
}

void BM_OvkWaveletInv(benchmark::State& st) {
  const int ch = int(st.range(0));
  const int type = ch == 1 ? CV_32FC1 : CV_32FC3;
  std::vector<cv::Mat> sb(4);
  for (auto& m : sb) {
    m = cv::Mat(kWt + 2 * kB, kWt + 2 * kB, type);
    cv::randu(m, 0, 1);
  }
  cv::Mat dst(2 * kWt, 2 * kWt, type);
  int s = 0, b = 0;
  // The 7-tap kHi comes first and the 9-tap kLo second, the reverse of the forward call; the init
  // below passes the same lengths.
  ovkiWTInvGetSize_32f(ch, 7, 3, 9, 3, &s, &b);
  std::vector<uint8_t> spec(s), buf(b);
  auto* sp = reinterpret_cast<WaveletInvSpec*>(spec.data());
  (ch == 1 ? ovkiWTInvInit_32f_C1R : ovkiWTInvInit_32f_C3R)(sp, kHi.data(), 7, 3, kLo.data(), 9, 3);
  auto at = [&](int i) { return sb[i].ptr<float>(kB) + kB * ch; };
  auto fn = ch == 1 ? ovkiWTInv_32f_C1R : ovkiWTInv_32f_C3R;
  for (auto _ : st)
    fn(at(0), int(sb[0].step), at(1), int(sb[1].step), at(2), int(sb[2].step), at(3), int(sb[3].step), {kWt, kWt},
       dst.ptr<float>(), int(dst.step), sp, buf.data());
}

// Upsampling by zero insertion, then the four synthesis passes summed.
void BM_CvWaveletInv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int ch = int(st.range(0));
  const int type = ch == 1 ? CV_32FC1 : CV_32FC3;
  std::vector<cv::Mat> sb(4), up(4);
  for (int i = 0; i < 4; ++i) {
    sb[i] = cv::Mat(kWt, kWt, type);
    cv::randu(sb[i], 0, 1);
    // Cleared once, outside the timing: the loop writes just the even rows and columns, so the
    // zeros between them survive every round.
    up[i] = cv::Mat::zeros(2 * kWt, 2 * kWt, type);
  }
  const cv::Mat lo(1, 7, CV_32FC1, const_cast<float*>(kHi.data())), hi(1, 9, CV_32FC1, const_cast<float*>(kLo.data()));
  cv::Mat acc, tmp;
  for (auto _ : st) {
    for (int b = 0; b < 4; ++b) {
      for (int y = 0; y < kWt; ++y) {
        const float* s = sb[b].ptr<float>(y);
        float* u = up[b].ptr<float>(2 * y);
        for (int x = 0; x < kWt; ++x)
          for (int c = 0; c < ch; ++c) u[2 * x * ch + c] = s[x * ch + c];
      }
      cv::sepFilter2D(up[b], tmp, CV_32F, b & 2 ? hi : lo, b & 1 ? hi : lo, cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
      // The first band replaces acc, so no sum carries over from the previous round.
      if (b == 0)
        tmp.copyTo(acc);
      else
        acc += tmp;
    }
    benchmark::DoNotOptimize(acc.data);
  }
}

BENCHMARK(BM_OvkDeconvFFT)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FftwDeconvComplex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FftwDeconvReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OvkDeconvLR)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvDeconvLR)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OvkWaveletFwd)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvWaveletFwd)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OvkWaveletInv)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvWaveletInv)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
