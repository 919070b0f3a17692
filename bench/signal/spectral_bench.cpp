// Goertzel, the Hilbert transform, the inverse Haar wavelet and the inverse
// DCT in single precision. Peers: FFTW (FFTW_MEASURE plans) for the
// Hilbert transform (real forward transform, the one-sided spectrum doubled,
// complex inverse) and the inverse DCT (REDFT01); plain loops of the same
// recurrence for Goertzel and of the same sums for the Haar inverse.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ovks.h"

namespace {

// Times single-precision transforms from the library against FFTW plans, plain loops or memcpy at
// the same lengths. A benchmark takes the length n from range(0), fills its input through signal,
// does sizing, initialisation or planning before the timed loop and leaves the transform itself
// inside it. items then reports n elements per iteration, so paired benchmarks compare directly.
// signal is deterministic, repeats after 65 samples and stays within -6 to 7, so both peers of a
// pair work on the same numbers.
std::vector<float> signal(int n) {
  std::vector<float> x(n);
  for (int i = 0; i < n; ++i) x[i] = float(i % 13) - 6 + 0.25f * float(i % 5);
  return x;
}

// Call it after the timed loop, when iterations() holds the completed count.
void items(benchmark::State& st) { st.SetItemsProcessed(st.iterations() * st.range(0)); }

// ---- Goertzel at one frequency ----
void BM_Ovk_Goertz32f(benchmark::State& st) {
  const int n = int(st.range(0));
  const auto x = signal(n);
  Complex32f v{};
  for (auto _ : st) {
    ovksGoertz_32f(x.data(), n, &v, 0.1234f);
    benchmark::DoNotOptimize(v);
  }
  items(st);
}
void BM_Loop_Goertz32f(benchmark::State& st) {
  const int n = int(st.range(0));
  const auto x = signal(n);
  const double w = 2 * 3.141592653589793 * 0.1234;
  // The recurrence needs this one coefficient, so it is computed once outside the timing: w is
  // about 0.775, its cosine 0.714 and c 1.428.
  const float c = float(2 * std::cos(w));
  for (auto _ : st) {
    float s1 = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
      // Each step needs the two states before it, so the loop is a serial chain. With x starting
      // -6, -4.75 the states are -6 and then -4.75 + 1.428 * -6, about -13.32.
      const float s = x[i] + c * s1 - s2;
      s2 = s1;
      s1 = s;
    }
    // Closes the recurrence with s1 - s2 * exp(-iw), the only complex step, which lets the loop
    // itself stay in real arithmetic.
    const std::complex<float> r(s1 - s2 * float(std::cos(w)), s2 * float(std::sin(w)));
    benchmark::DoNotOptimize(r);
  }
  items(st);
}

// ---- Hilbert transform ----
void BM_Ovk_Hilbert32f(benchmark::State& st) {
  const int n = int(st.range(0));
  int sp = 0, wb = 0;
  ovksHilbertGetSize_32f32fc(n, HintNone, &sp, &wb);
  // The extra byte keeps work.data() pointing at real storage even if the reported size is zero.
  std::vector<uint8_t> spec(sp), work(wb + 1);
  // s is only a view into spec, so spec must stay alive and must not be resized while s is in use.
  auto* s = reinterpret_cast<HilbertSpec*>(spec.data());
  ovksHilbertInit_32f32fc(n, HintNone, s, work.data());
  const auto x = signal(n);
  std::vector<Complex32f> y(n);
  for (auto _ : st) {
    ovksHilbert_32f32fc(x.data(), y.data(), s, work.data());
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Fftw_Hilbert32f(benchmark::State& st) {
  const int n = int(st.range(0));
  float* in = fftwf_alloc_real(n);
  // A real input has a conjugate-symmetric spectrum, so n / 2 + 1 bins hold all of it: 501 for n =
  // 1000.
  fftwf_complex* half = fftwf_alloc_complex(n / 2 + 1);
  fftwf_complex* full = fftwf_alloc_complex(n);
  fftwf_complex* out = fftwf_alloc_complex(n);
  fftwf_plan fwd = fftwf_plan_dft_r2c_1d(n, in, half, FFTW_MEASURE);
  fftwf_plan inv = fftwf_plan_dft_1d(n, full, out, FFTW_BACKWARD, FFTW_MEASURE);
  const auto x = signal(n);
  // The input is written after planning because FFTW_MEASURE overwrites the arrays while it tries
  // out plans.
  for (int i = 0; i < n; ++i) in[i] = x[i];
  // FFTW leaves out normalisation, so a forward and a backward pass together multiply by n.
  const float sc = 1.0f / float(n);
  for (auto _ : st) {
    fftwf_execute(fwd);
    const int h = n / 2;
    full[0][0] = half[0][0] * sc, full[0][1] = half[0][1] * sc;
    // Positive frequencies are doubled to make up for the negative ones cleared below. For n =
    // 1000 this covers bins 1 to 499; for an odd n = 5 it covers bins 1 and 2.
    for (int k = 1; k < (n + 1) / 2; ++k) full[k][0] = 2 * sc * half[k][0], full[k][1] = 2 * sc * half[k][1];
    // An even length has a middle bin that is its own mirror image, so like bin 0 it keeps weight
    // one.
    if (n % 2 == 0) full[h][0] = half[h][0] * sc, full[h][1] = half[h][1] * sc;
    // With these bins at zero the inverse gives the input as its real part and the Hilbert
    // transform as its imaginary part.
    for (int k = h + 1; k < n; ++k) full[k][0] = 0, full[k][1] = 0;
    fftwf_execute(inv);
    benchmark::ClobberMemory();
  }
  fftwf_destroy_plan(fwd);
  fftwf_destroy_plan(inv);
  fftwf_free(in);
  fftwf_free(half);
  fftwf_free(full);
  fftwf_free(out);
  items(st);
}

// ---- Inverse Haar wavelet ----
void BM_Ovk_WTHaarInv32f(benchmark::State& st) {
  const int n = int(st.range(0));
  // n must be even, as each half holds n / 2 coefficients. Both calls return the same values.
  const auto lo = signal(n / 2), hi = signal(n / 2);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksWTHaarInv_32f(lo.data(), hi.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Loop_WTHaarInv32f(benchmark::State& st) {
  const int n = int(st.range(0));
  const auto lo = signal(n / 2), hi = signal(n / 2);
  std::vector<float> d(n);
  for (auto _ : st) {
    for (int i = 0; i < n / 2; ++i) {
      // The first pair has lo = hi = -6, which gives d[0] = 0 and d[1] = -12.
      d[2 * i] = lo[i] - hi[i];
      d[2 * i + 1] = lo[i] + hi[i];
    }
    benchmark::ClobberMemory();
  }
  items(st);
}

// The memory floor of the inverse: n floats read (two halves) and written.
void BM_Memcpy_WTHaarInv32f(benchmark::State& st) {
  const int n = int(st.range(0));
  const auto lo = signal(n / 2), hi = signal(n / 2);
  std::vector<float> d(n);
  for (auto _ : st) {
    // The halves land one after the other, not interleaved, so bytes move without arithmetic: two
    // copies of 8192 bytes for n = 4096.
    std::memcpy(d.data(), lo.data(), sizeof(float) * (n / 2));
    std::memcpy(d.data() + n / 2, hi.data(), sizeof(float) * (n / 2));
    benchmark::ClobberMemory();
  }
  items(st);
}

// ---- Inverse DCT ----
void BM_Ovk_DctInv32f(benchmark::State& st) {
  const int n = int(st.range(0));
  int sp, ib, wb;
  ovksDCTInvGetSize_32f(n, HintNone, &sp, &ib, &wb);
  std::vector<uint8_t> spec(sp), init(ib + 1), work(wb + 1);
  // The init call delivers the handle through &s, whereas the Hilbert benchmark casts its buffer
  // itself. init serves the setup alone, while work goes to every transform.
  DctSpec* s = nullptr;
  ovksDCTInvInit_32f(&s, n, HintNone, spec.data(), init.data());
  const auto x = signal(n);
  std::vector<float> y(n);
  for (auto _ : st) {
    ovksDCTInv_32f(x.data(), y.data(), s, work.data());
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Fftw_DctInv32f(benchmark::State& st) {
  const int n = int(st.range(0));
  float* in = fftwf_alloc_real(n);
  float* out = fftwf_alloc_real(n);
  fftwf_plan p = fftwf_plan_r2r_1d(n, in, out, FFTW_REDFT01, FFTW_MEASURE);
  const auto x = signal(n);
  // Filled after planning for the same reason as in the Hilbert benchmark.
  for (int i = 0; i < n; ++i) in[i] = x[i];
  for (auto _ : st) fftwf_execute(p);
  fftwf_destroy_plan(p);
  fftwf_free(in);
  fftwf_free(out);
  items(st);
}

BENCHMARK(BM_Ovk_Goertz32f)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Loop_Goertz32f)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Ovk_Hilbert32f)->Arg(1000)->Arg(1024)->Arg(4096);
BENCHMARK(BM_Fftw_Hilbert32f)->Arg(1000)->Arg(1024)->Arg(4096);
BENCHMARK(BM_Ovk_WTHaarInv32f)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Loop_WTHaarInv32f)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_Memcpy_WTHaarInv32f)->Arg(4096)->Arg(1 << 20);
// The lengths mix powers of two, 1000 = 8 * 125 and the prime 10007, which cannot be split into
// smaller factors.
BENCHMARK(BM_Ovk_DctInv32f)->Arg(256)->Arg(1000)->Arg(1024)->Arg(4096)->Arg(10007);
BENCHMARK(BM_Fftw_DctInv32f)->Arg(256)->Arg(1000)->Arg(1024)->Arg(4096)->Arg(10007);

}  // namespace
