// DFT of any length against FFTW (FFTW_MEASURE plans, same data, same
// binary): interleaved complex single and double precision forward and
// inverse transforms, and split single and double precision (also an odd
// length and twice an odd length, whose rows are interleaved).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/signal/dft_data.h"
#include "ovks.h"

namespace {

// Measures the forward and inverse complex DFT of both libraries on identical pseudo-random input.
// A benchmark sizes and initialises its transform, or makes its FFTW plan, before the timed loop,
// so the loop holds just the execution and a compiler barrier. OvkSpec owns the spec, init and
// work buffers for one length and frees them when the benchmark returns. Throughput is reported as
// complex points per second, which lets rows of different lengths be compared.
struct OvkSpec {
  uint8_t* spec = nullptr;
  uint8_t* init = nullptr;
  uint8_t* work = nullptr;
  // The size query and the init function are template parameters, so one constructor serves single
  // and double precision, interleaved and split. The two must belong to the same transform type,
  // since the sizes from the first decide the buffers the second fills.
  template <class G, class I>
  OvkSpec(G getSize, I initFn, int n) {
    int s, i, w;
    getSize(n, FftNoDivision, HintNone, &s, &i, &w);
    spec = ovksMalloc_8u(s);
    // A reported size of zero leaves the pointer null, and that null is what the init and
    // transform calls then receive.
    init = i > 0 ? ovksMalloc_8u(i) : nullptr;
    work = w > 0 ? ovksMalloc_8u(w) : nullptr;
    initFn(n, FftNoDivision, HintNone, spec, init);
  }
  const DftSpec* p() const { return reinterpret_cast<const DftSpec*>(spec); }
  // The struct owns raw pointers, so a copied object would free the same buffers twice. Keep a
  // single object per set of buffers.
  ~OvkSpec() {
    ovksFree(spec);
    ovksFree(init);
    ovksFree(work);
  }
};

template <bool kInv>
void BM_Ovk32fc(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  OvkSpec s(ovksDFTGetSize_C_32fc, ovksDFTInit_C_32fc, n);
  // A complex point is two consecutive reals, so n points need 2n values, for example 2000 floats
  // for n = 1000.
  auto d = data<float>(2 * size_t(n));
  std::vector<float> out(2 * size_t(n));
  for (auto _ : st) {
    (kInv ? ovksDFTInv_CToC_32fc : ovksDFTFwd_CToC_32fc)(reinterpret_cast<const Complex32f*>(d.data()),
                                                         reinterpret_cast<Complex32f*>(out.data()), s.p(), s.work);
    // Makes the compiler treat the output as observed, so the stores of an iteration cannot be
    // dropped or moved out of the loop.
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}
template <bool kInv>
void BM_Fftw32fc(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* in = fftwf_alloc_complex(n);
  auto* out = fftwf_alloc_complex(n);
  // The plan is tied to these two arrays and fftwf_execute works on them. Planning comes before
  // the copy below because FFTW_MEASURE overwrites the arrays.
  fftwf_plan p = fftwf_plan_dft_1d(n, in, out, kInv ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_MEASURE);
  auto d = data<float>(2 * size_t(n));
  std::copy(d.begin(), d.end(), reinterpret_cast<float*>(in));
  for (auto _ : st) {
    fftwf_execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftwf_destroy_plan(p);
  fftwf_free(in);
  fftwf_free(out);
}
template <bool kInv>
void BM_Ovk64fc(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // The double precision pair of functions must match the 64fc calls in the loop, as the spec is
  // laid out by the init function.
  OvkSpec s(ovksDFTGetSize_C_64fc, ovksDFTInit_C_64fc, n);
  auto d = data<double>(2 * size_t(n));
  std::vector<double> out(2 * size_t(n));
  for (auto _ : st) {
    (kInv ? ovksDFTInv_CToC_64fc : ovksDFTFwd_CToC_64fc)(reinterpret_cast<const Complex64f*>(d.data()),
                                                         reinterpret_cast<Complex64f*>(out.data()), s.p(), s.work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}
template <bool kInv>
void BM_Fftw64fc(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* in = fftw_alloc_complex(n);
  auto* out = fftw_alloc_complex(n);
  // As in the single precision version, the input is copied in only after FFTW_MEASURE has
  // finished with the arrays.
  fftw_plan p = fftw_plan_dft_1d(n, in, out, kInv ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_MEASURE);
  auto d = data<double>(2 * size_t(n));
  std::copy(d.begin(), d.end(), reinterpret_cast<double*>(in));
  for (auto _ : st) {
    fftw_execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftw_destroy_plan(p);
  fftw_free(in);
  fftw_free(out);
}
template <class T>
void BM_OvkSplit(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // OvkSpec has no default constructor, so the pointer lets either branch below build it while it
  // still lives to the end of the function.
  std::unique_ptr<OvkSpec> s;
  if constexpr (sizeof(T) == 4) s = std::make_unique<OvkSpec>(ovksDFTGetSize_C_32f, ovksDFTInit_C_32f, n);
  else s = std::make_unique<OvkSpec>(ovksDFTGetSize_C_64f, ovksDFTInit_C_64f, n);
  // The generator restarts from its fixed seed on each call, so the real and imaginary parts hold
  // identical values. The FFTW version copies one array into both parts to get the same input.
  auto re = data<T>(size_t(n)), im = data<T>(size_t(n));
  std::vector<T> ore(n), oim(n);
  for (auto _ : st) {
    if constexpr (sizeof(T) == 4) ovksDFTFwd_CToC_32f(re.data(), im.data(), ore.data(), oim.data(), s->p(), s->work);
    else ovksDFTFwd_CToC_64f(re.data(), im.data(), ore.data(), oim.data(), s->p(), s->work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}
template <class T>
void BM_FftwSplit(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto d = data<T>(size_t(n));
  if constexpr (sizeof(T) == 4) {
    float *re = fftwf_alloc_real(n), *im = fftwf_alloc_real(n), *ore = fftwf_alloc_real(n), *oim = fftwf_alloc_real(n);
    // One dimension of n points with input and output stride 1, which means the real and imaginary
    // parts are each contiguous.
    fftwf_iodim dim{n, 1, 1};
    // The split interface takes no direction argument and computes the forward transform, which
    // matches the Fwd calls above. The zero and null arguments mean that there is no batch loop.
    fftwf_plan p = fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, re, im, ore, oim, FFTW_MEASURE);
    std::copy(d.begin(), d.end(), re);
    std::copy(d.begin(), d.end(), im);
    for (auto _ : st) {
      fftwf_execute(p);
      benchmark::ClobberMemory();
    }
    fftwf_destroy_plan(p);
    for (float* q : {re, im, ore, oim}) fftwf_free(q);
  } else {
    double *re = fftw_alloc_real(n), *im = fftw_alloc_real(n), *ore = fftw_alloc_real(n), *oim = fftw_alloc_real(n);
    fftw_iodim dim{n, 1, 1};
    fftw_plan p = fftw_plan_guru_split_dft(1, &dim, 0, nullptr, re, im, ore, oim, FFTW_MEASURE);
    std::copy(d.begin(), d.end(), re);
    std::copy(d.begin(), d.end(), im);
    for (auto _ : st) {
      fftw_execute(p);
      benchmark::ClobberMemory();
    }
    fftw_destroy_plan(p);
    for (double* q : {re, im, ore, oim}) fftw_free(q);
  }
  st.SetItemsProcessed(st.iterations() * n);
}

}  // namespace

// The lengths mix small factors, such as 248832 = 2^10 * 3^5, larger ones, such as 1001 = 7 * 11 *
// 13, and the prime 9973.
#define OVK_LENGTHS                                                                             \
  ->Arg(50)->Arg(60)->Arg(90)->Arg(120)->Arg(140)->Arg(160)->Arg(360)->Arg(1000)->Arg(1001)->Arg(1536)->Arg(3000)->Arg(4116)->Arg(248832) \
      ->Arg(9973)
// Here 1001 and 1155 are odd, and 1050 = 2 * 525 is twice an odd length.
#define OVK_SPLIT ->Arg(1000)->Arg(1001)->Arg(3000)->Arg(1155)->Arg(1050)
// Name replaces the templated name in the report, so forward and inverse rows can be told apart
// and filtered.
BENCHMARK(BM_Ovk32fc<false>)->Name("BM_Ovk32fc") OVK_LENGTHS;
BENCHMARK(BM_Fftw32fc<false>)->Name("BM_Fftw32fc") OVK_LENGTHS;
BENCHMARK(BM_Ovk64fc<false>)->Name("BM_Ovk64fc") OVK_LENGTHS;
BENCHMARK(BM_Fftw64fc<false>)->Name("BM_Fftw64fc") OVK_LENGTHS;
// inverse transforms (FFTW_BACKWARD), unnormalised as the forward ones
BENCHMARK(BM_Ovk32fc<true>)->Name("BM_Ovk32fcInv") OVK_LENGTHS;
BENCHMARK(BM_Fftw32fc<true>)->Name("BM_Fftw32fcInv") OVK_LENGTHS;
BENCHMARK(BM_Ovk64fc<true>)->Name("BM_Ovk64fcInv") OVK_LENGTHS;
BENCHMARK(BM_Fftw64fc<true>)->Name("BM_Fftw64fcInv") OVK_LENGTHS;
BENCHMARK(BM_OvkSplit<float>) OVK_SPLIT;
BENCHMARK(BM_FftwSplit<float>) OVK_SPLIT;
BENCHMARK(BM_OvkSplit<double>) OVK_SPLIT;
BENCHMARK(BM_FftwSplit<double>) OVK_SPLIT;

BENCHMARK_MAIN();
