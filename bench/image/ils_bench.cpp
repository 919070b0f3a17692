// Iterative least-squares filter on a 512 x 512 8u image, three iterations,
// against a plain loop of the same iteration (FFTW single-precision r2c/c2r
// for the transforms, scalar loops for the weights and the update).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

#include "ovki.h"

namespace {

// Times an edge-preserving smoother on a noisy two-level image, once through the library and once
// as a hand-written loop with the same parameters. The loop alternates between penalised
// differences in the pixel domain and a per-frequency division in the Fourier domain. There x is
// the current estimate, k its spectrum, and sp the buffer both transforms share.
constexpr int kN = 512, kIters = 3;

std::vector<uint8_t> image() {
  std::mt19937 g(7);
  std::vector<uint8_t> v(kN * kN);
  for (int y = 0; y < kN; ++y)
    for (int x = 0; x < kN; ++x) v[y * kN + x] = uint8_t(((x > y) ? 180 : 70) + int(g() % 31) - 15);
  return v;
}

// range(0): 0 power penalty, 1 Welsch.
void BM_OvkILS(benchmark::State& st) {
  const ILSPenalty kind = st.range(0) ? ILSPenaltyWelsch : ILSPenaltyPower;
  const ImageSize roi{kN, kN};
  int s, i, b;
  ovkiFilterILSGetBufferSize(kind, roi, Type8u, 1, &s, &i, &b);
  std::vector<uint8_t> spec(s), init(i), buf(b), src = image(), dst(kN * kN);
  auto* sp = reinterpret_cast<FilterILSSpec*>(spec.data());
  ovkiFilterILSInit(kind, roi, Type8u, 1, 0.5, 0.01, 0.8, 0.2, sp, init.data());
  for (auto _ : st) {
    ovkiFilterILS_8u_C1R(src.data(), kN, dst.data(), kN, roi, kIters, sp, buf.data());
    benchmark::DoNotOptimize(dst.data());
  }
}

void BM_LoopILS(benchmark::State& st) {
  const bool welsch = st.range(0) != 0;
  const int hw = kN / 2 + 1;
  std::vector<float> x(kN * kN), r(kN * kN), den(kN * hw), mx(kN * kN), my(kN * kN);
  std::vector<std::complex<float>> k(kN * hw), sp(kN * hw);
  auto* spf = reinterpret_cast<fftwf_complex*>(sp.data());
  // FFTW_MEASURE overwrites the arrays while planning, so both plans are made before any data goes
  // in.
  fftwf_plan fr = fftwf_plan_dft_r2c_2d(kN, kN, r.data(), spf, FFTW_MEASURE);
  fftwf_plan fi = fftwf_plan_dft_c2r_2d(kN, kN, spf, x.data(), FFTW_MEASURE);
  const float lam = 0.5f, p = 0.8f, eps = 0.01f, e = p * 0.5f - 1.0f, sg = 0.2f;
  // c makes the factor in mu zero at d = 0: the power case gives 0.8 * 0.01^-0.6, about 12.7, and
  // Welsch gives 2 - 2 * exp(0).
  const float c = welsch ? 2.0f : p * std::pow(eps, e), a = -0.5f / (sg * sg);
  const double pi = std::acos(-1.0);
  // Stores reciprocals so the update only multiplies. At frequency zero the cosine term is 4 - 2 -
  // 2 = 0, so den is 1 and the mean is kept.
  for (int y = 0; y < kN; ++y)
    for (int xi = 0; xi < hw; ++xi)
      den[y * hw + xi] = float(1.0 / (1.0 + lam * 0.5 * c * (4 - 2 * std::cos(2 * pi * xi / kN) - 2 * std::cos(2 * pi * y / kN))));
  const std::vector<uint8_t> src = image();
  std::vector<uint8_t> dst(kN * kN);
  auto mu = [&](float d) {
    return welsch ? d * (c - 2.0f * std::exp(std::max(a * d * d, -87.0f))) : d * (c - p * std::pow(d * d + eps, e));
  };
  for (auto _ : st) {
    for (int j = 0; j < kN * kN; ++j) x[j] = r[j] = src[j] * (1.0f / 255.0f);
    fftwf_execute(fr);
    k = sp;
    for (int it = 0; it < kIters; ++it) {
      for (int y = 0; y < kN; ++y)
        for (int xx = 0; xx < kN; ++xx) {
          const float u = x[y * kN + xx];
          mx[y * kN + xx] = mu(x[y * kN + (xx + 1) % kN] - u);
          my[y * kN + xx] = mu(x[((y + 1) % kN) * kN + xx] - u);
        }
      // Needs mx and my complete, since column 0 and row 0 wrap to the last ones, matching the
      // transform's periodic borders.
      for (int y = 0; y < kN; ++y)
        for (int xx = 0; xx < kN; ++xx)
          r[y * kN + xx] = mx[y * kN + (xx + kN - 1) % kN] - mx[y * kN + xx] + my[((y + kN - 1) % kN) * kN + xx] -
                           my[y * kN + xx];
      fftwf_execute(fr);
      // k holds the previous step's result, not the input's spectrum, so smoothing builds up over
      // the iterations.
      for (int j = 0; j < kN * hw; ++j) k[j] = (k[j] + lam * 0.5f * sp[j]) * den[j];
      // The inverse transform destroys its input, so it gets a copy and k survives.
      sp = k;
      fftwf_execute(fi);
      // FFTW leaves a round trip scaled by the 262144 pixels.
      for (float& v : x) v *= 1.0f / (kN * kN);
    }
    for (int j = 0; j < kN * kN; ++j) dst[j] = uint8_t(std::min(255.0f, std::max(0.0f, std::nearbyint(x[j] * 255.0f))));
    benchmark::DoNotOptimize(dst.data());
  }
  fftwf_destroy_plan(fr);
  fftwf_destroy_plan(fi);
}

BENCHMARK(BM_OvkILS)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopILS)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
