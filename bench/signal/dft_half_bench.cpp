// Half-precision complex DFT at the native codelet lengths: the general path
// (feature masked off) and the codelets (feature forced on; emulated where
// the processor lacks half-precision arithmetic) against FFTW's
// single-precision DFT of the same values (FFTW_MEASURE plan, one thread),
// timed with the conversions from and to half. Arguments: length, direction
// (0 forward, 1 inverse).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <vector>

#include "ovkcore.h"
#include "ovks.h"

namespace {

// Times the half-precision DFT over a range of lengths, once for each route and direction, beside
// an FFTW baseline. runOvk fixes the processor feature first, then sizes, initialises and runs the
// transform, and finally resets the feature for the next benchmark in the process. The baseline
// converts the same half-precision input to float, executes its plan and rounds the result back,
// all within the timed loop.
std::vector<Complex16f> halfData(int n) {
  std::vector<float> v(2 * n);
  uint32_t s = 2400;
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    // The shift keeps the top 24 bits, which a float holds exactly, and the division by 2^24 maps
    // them to [0, 1) before 0.5 is subtracted.
    x = static_cast<float>(s >> 8) / 16777216.0f - 0.5f;
  }
  std::vector<Complex16f> h(n);
  ovksConvert_32f16f(v.data(), reinterpret_cast<Real16f*>(h.data()), 2 * n, RoundNearestEven);
  return h;
}

void runOvk(benchmark::State& st, bool codelet) {
  const int n = static_cast<int>(st.range(0));
  const bool inv = st.range(1) != 0;
  // This must precede the size query, since the buffers and the spec have to suit the route that
  // the timed calls take.
  if (codelet) ovkCoreForceFeatures(OVK_FEATURE_FP16);
  else ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  int s, i, w;
  ovksDFTGetSize_C_16fc(n, FftNoDivision, HintNone, &s, &i, &w);
  uint8_t* spec = ovksMalloc_8u(s);
  uint8_t* init = i > 0 ? ovksMalloc_8u(i) : nullptr;
  uint8_t* work = w > 0 ? ovksMalloc_8u(w) : nullptr;
  auto* p = reinterpret_cast<DftSpec*>(spec);
  ovksDFTInit_C_16fc(n, FftNoDivision, HintNone, p, init);
  const std::vector<Complex16f> src = halfData(n);
  std::vector<Complex16f> dst(n);
  // The direction is resolved once, so the timed loop contains no test for it.
  auto fn = inv ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc;
  for (auto _ : st) {
    fn(src.data(), dst.data(), p, work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  ovksFree(spec);
  ovksFree(init);
  ovksFree(work);
  // Ends either override, so that a codelet run does not leave its forced feature to a following
  // general run, or the reverse.
  ovkCoreForceFeatures(0);
  ovkCoreMaskFeatures(0);
}
void BM_OvkHalfGeneral(benchmark::State& st) { runOvk(st, false); }
void BM_OvkHalfCodelet(benchmark::State& st) { runOvk(st, true); }

void BM_FftwSingle(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* in = fftwf_alloc_complex(n);
  auto* out = fftwf_alloc_complex(n);
  // The plan keeps the addresses of in and out, so the conversions in the loop must use these same
  // arrays.
  fftwf_plan plan = fftwf_plan_dft_1d(n, in, out, st.range(1) ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_MEASURE);
  const std::vector<Complex16f> src = halfData(n);
  std::vector<Complex16f> dst(n);
  for (auto _ : st) {
    ovksConvert_16f32f(reinterpret_cast<const Real16f*>(src.data()), reinterpret_cast<float*>(in), 2 * n);
    fftwf_execute(plan);
    ovksConvert_32f16f(reinterpret_cast<const float*>(out), reinterpret_cast<Real16f*>(dst.data()), 2 * n,
                       RoundNearestEven);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftwf_destroy_plan(plan);
  fftwf_free(in);
  fftwf_free(out);
}

// The lengths have no prime factor above 5, for example 972 = 2^2 * 3^5. The 35 lengths in two
// directions make 70 runs for each benchmark.
#define OVK_CASES                                                                                                  \
  ->ArgsProduct({{240, 288, 300, 324, 360, 384, 432, 480, 540, 576, 600, 648, 720, 768, 864, 900, 960, 972, 1080, \
                  1152, 1200, 1536, 1800, 1920, 1944, 2160, 2304, 2400, 2592, 2700, 2880, 2916, 3000, 3072, 3240}, \
                 {0, 1}})
BENCHMARK(BM_OvkHalfGeneral)->Name("BM_OvkHalf[general]") OVK_CASES;
BENCHMARK(BM_OvkHalfCodelet)->Name("BM_OvkHalf[codelet]") OVK_CASES;
BENCHMARK(BM_FftwSingle)->Name("BM_FftwHalf") OVK_CASES;
#undef OVK_CASES

}  // namespace
