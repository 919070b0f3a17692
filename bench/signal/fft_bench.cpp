// Power-of-two FFT against FFTW (FFTW_MEASURE plans, same data, same binary):
// complex, real and split-complex single-precision forward transforms.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <vector>

#include "ovks.h"

namespace {

std::vector<float> data(size_t n) {
  std::vector<float> v(n);
  uint32_t s = 12345;
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    x = static_cast<float>(s >> 8) / 16777216.0f - 0.5f;
  }
  return v;
}

struct OvkSpec {
  uint8_t* spec = nullptr;
  uint8_t* init = nullptr;
  uint8_t* work = nullptr;
  FftSpec* p = nullptr;
  template <class G, class I>
  OvkSpec(G getSize, I initFn, int order) {
    int s, i, w;
    getSize(order, FftNoDivision, HintNone, &s, &i, &w);
    spec = ovksMalloc_8u(s);
    init = i > 0 ? ovksMalloc_8u(i) : nullptr;
    work = w > 0 ? ovksMalloc_8u(w) : nullptr;
    initFn(&p, order, FftNoDivision, HintNone, spec, init);
  }
  ~OvkSpec() {
    ovksFree(spec);
    ovksFree(init);
    ovksFree(work);
  }
};

void BM_OvkComplex(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  OvkSpec s(ovksFFTGetSize_C_32fc, ovksFFTInit_C_32fc, order);
  auto* src = reinterpret_cast<Complex32f*>(ovksMalloc_32f(2 * n));
  auto* dst = reinterpret_cast<Complex32f*>(ovksMalloc_32f(2 * n));
  const auto d = data(2 * n);
  std::copy(d.begin(), d.end(), reinterpret_cast<float*>(src));
  for (auto _ : st) {
    ovksFFTFwd_CToC_32fc(src, dst, s.p, s.work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  ovksFree(src);
  ovksFree(dst);
}

void BM_FftwComplex(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  auto* src = fftwf_alloc_complex(n);
  auto* dst = fftwf_alloc_complex(n);
  fftwf_plan p = fftwf_plan_dft_1d(static_cast<int>(n), src, dst, FFTW_FORWARD, FFTW_MEASURE);
  const auto d = data(2 * n);
  std::copy(d.begin(), d.end(), reinterpret_cast<float*>(src));
  for (auto _ : st) {
    fftwf_execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftwf_destroy_plan(p);
  fftwf_free(src);
  fftwf_free(dst);
}

void BM_OvkReal(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  OvkSpec s(ovksFFTGetSize_R_32f, ovksFFTInit_R_32f, order);
  float* src = ovksMalloc_32f(n);
  float* dst = ovksMalloc_32f(n + 2);
  const auto d = data(n);
  std::copy(d.begin(), d.end(), src);
  for (auto _ : st) {
    ovksFFTFwd_RToCCS_32f(src, dst, s.p, s.work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  ovksFree(src);
  ovksFree(dst);
}

void BM_FftwReal(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  float* src = fftwf_alloc_real(n);
  auto* dst = fftwf_alloc_complex(n / 2 + 1);
  fftwf_plan p = fftwf_plan_dft_r2c_1d(static_cast<int>(n), src, dst, FFTW_MEASURE);
  const auto d = data(n);
  std::copy(d.begin(), d.end(), src);
  for (auto _ : st) {
    fftwf_execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftwf_destroy_plan(p);
  fftwf_free(src);
  fftwf_free(dst);
}

void BM_OvkSplit(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  OvkSpec s(ovksFFTGetSize_C_32f, ovksFFTInit_C_32f, order);
  float *re = ovksMalloc_32f(n), *im = ovksMalloc_32f(n), *ore = ovksMalloc_32f(n), *oim = ovksMalloc_32f(n);
  const auto d = data(2 * n);
  std::copy(d.begin(), d.begin() + n, re);
  std::copy(d.begin() + n, d.end(), im);
  for (auto _ : st) {
    ovksFFTFwd_CToC_32f(re, im, ore, oim, s.p, s.work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  for (float* q : {re, im, ore, oim}) ovksFree(q);
}
void BM_FftwSplit(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const int n = 1 << order;
  float *re = fftwf_alloc_real(n), *im = fftwf_alloc_real(n), *ore = fftwf_alloc_real(n), *oim = fftwf_alloc_real(n);
  fftwf_iodim dim{n, 1, 1};
  fftwf_plan p = fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, re, im, ore, oim, FFTW_MEASURE);
  const auto d = data(2 * size_t(n));
  std::copy(d.begin(), d.begin() + n, re);
  std::copy(d.begin() + n, d.end(), im);
  for (auto _ : st) {
    fftwf_execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftwf_destroy_plan(p);
  for (float* q : {re, im, ore, oim}) fftwf_free(q);
}
#define ORDERS ->Arg(6)->Arg(10)->Arg(16)->Arg(20)
BENCHMARK(BM_OvkComplex) ORDERS;
BENCHMARK(BM_FftwComplex) ORDERS;
BENCHMARK(BM_OvkReal) ORDERS;
BENCHMARK(BM_FftwReal) ORDERS;
BENCHMARK(BM_OvkSplit)->Arg(4)->Arg(7);
BENCHMARK(BM_FftwSplit)->Arg(4)->Arg(7);

}  // namespace
