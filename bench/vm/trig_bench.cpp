// Sine, cosine and sine-cosine against SLEEF AVX2 (u10 for high accuracy,
// u35 for the lower and fast classes) and libm, on ordinary arguments and on
// arguments beyond the main-path bounds.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Measures sine, cosine and the combined sine-cosine, adding drivers for functions that return two
// results per argument to the shared single-result ones. The combined drivers follow the same
// pattern as the shared ones, with the same seed, so a sincos row sees the same arguments as the
// sin and cos rows of its type and range. Registration happens during static initialisation, and
// the _huge groups rerun the same functions on a different range.
float sinfLibm(float x) { return std::sin(x); }
float cosfLibm(float x) { return std::cos(x); }
double sinLibm(double x) { return std::sin(x); }
double cosLibm(double x) { return std::cos(x); }

// Two output arrays are filled by one call.
template <class T, StatusCode (*F)(const T*, T*, T*, int)>
void ovkSinCos(benchmark::State& st, Range<T> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<T>(n, r.lo, r.hi, 1);
  std::vector<T> s(n), c(n);
  for (auto _ : st) {
    F(x.data(), s.data(), c.data(), n);
    benchmark::ClobberMemory();
  }
  // Counts arguments, not results: n sine-cosine pairs are n items. To weigh a combined call
  // against separate ones, add the times per item of the sin and cos rows.
  st.SetItemsProcessed(st.iterations() * n);
}

// The pointer type is taken from the u10 function; the u35 variant has the same signature and
// passes through the same parameter.
void sleefSinCosF(benchmark::State& st, decltype(&Sleef_sincosf8_u10avx2) F, Range<float> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<float>(n, r.lo, r.hi, 1);
  std::vector<float> s(n), c(n);
  for (auto _ : st) {
    for (int i = 0; i < n; i += 8) {
      // One call returns both vectors: x holds the 8 sines and y the 8 cosines, stored to separate
      // arrays like those of ovkSinCos.
      const Sleef___m256_2 v = F(_mm256_loadu_ps(&x[i]));
      _mm256_storeu_ps(&s[i], v.x);
      _mm256_storeu_ps(&c[i], v.y);
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

void sleefSinCosD(benchmark::State& st, decltype(&Sleef_sincosd4_u10avx2) F, Range<double> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<double>(n, r.lo, r.hi, 1);
  std::vector<double> s(n), c(n);
  for (auto _ : st) {
    // Four doubles per step, so 4096 arguments take 1024 calls; n must be a multiple of 4.
    for (int i = 0; i < n; i += 4) {
      const Sleef___m256d_2 v = F(_mm256_loadu_pd(&x[i]));
      _mm256_storeu_pd(&s[i], v.x);
      _mm256_storeu_pd(&c[i], v.y);
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// Takes no function parameter, unlike libmUnary: the sample type alone decides which libm call is
// made.
template <class T>
void libmSinCos(benchmark::State& st, Range<T> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<T>(n, r.lo, r.hi, 1);
  std::vector<T> s(n), c(n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      // Must be if constexpr: the branch not taken is discarded, while an ordinary if would also
      // compile sincosf with double pointers and fail. Both calls are GNU extensions, not standard
      // C++.
      if constexpr (sizeof(T) == 4) {
        ::sincosf(x[i], &s[i], &c[i]);
      } else {
        ::sincos(x[i], &s[i], &c[i]);
      }
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// Spans a little over three periods, centred on zero, so both signs occur.
const Range<float> kF = {-10.0f, 10.0f};
const Range<double> kD = {-10.0, 10.0};
// Positive arguments only. Since the draw is uniform in value, about 99% of them exceed 1e28 and
// values near the 1e6 end practically never occur; these rows therefore measure the far end of the
// range, not a sweep over magnitudes.
const Range<float> kFHuge = {1e6f, 1e30f};
// The same holds here: about 99% of the draws exceed 1e298.
const Range<double> kDHuge = {1e8, 1e300};

// The unnamed namespace keeps this constant and the ranges local to the file, so other benchmark
// files can use the same names.
const int kRegistered = [] {
  reg("sin32f/A24", ovkUnary<float, ovksSin_32f_A24>, kF);
  reg("sin32f/A21", ovkUnary<float, ovksSin_32f_A21>, kF);
  reg("sin32f/A11", ovkUnary<float, ovksSin_32f_A11>, kF);
  reg("sin32f/sleef_u10", sleefUnaryF, Sleef_sinf8_u10avx2, kF);
  reg("sin32f/sleef_u35", sleefUnaryF, Sleef_sinf8_u35avx2, kF);
  reg("sin32f/libm", libmUnary<float, sinfLibm>, kF);
  reg("cos32f/A24", ovkUnary<float, ovksCos_32f_A24>, kF);
  reg("cos32f/A21", ovkUnary<float, ovksCos_32f_A21>, kF);
  reg("cos32f/A11", ovkUnary<float, ovksCos_32f_A11>, kF);
  reg("cos32f/sleef_u10", sleefUnaryF, Sleef_cosf8_u10avx2, kF);
  reg("cos32f/sleef_u35", sleefUnaryF, Sleef_cosf8_u35avx2, kF);
  reg("cos32f/libm", libmUnary<float, cosfLibm>, kF);
  // The sine-cosine rows need the two-output drivers; ovkUnary would reject these functions
  // because their signature has an extra pointer.
  reg("sincos32f/A24", ovkSinCos<float, ovksSinCos_32f_A24>, kF);
  reg("sincos32f/A21", ovkSinCos<float, ovksSinCos_32f_A21>, kF);
  reg("sincos32f/A11", ovkSinCos<float, ovksSinCos_32f_A11>, kF);
  reg("sincos32f/sleef_u10", sleefSinCosF, Sleef_sincosf8_u10avx2, kF);
  reg("sincos32f/sleef_u35", sleefSinCosF, Sleef_sincosf8_u35avx2, kF);
  reg("sincos32f/libm", libmSinCos<float>, kF);
  // Same functions as in the sin32f group, only the range differs, so the gap between the two rows
  // shows the cost of large arguments.
  reg("sin32f_huge/A24", ovkUnary<float, ovksSin_32f_A24>, kFHuge);
  reg("sin32f_huge/sleef_u10", sleefUnaryF, Sleef_sinf8_u10avx2, kFHuge);
  // Among the _huge groups, only the sine ones carry a libm row.
  reg("sin32f_huge/libm", libmUnary<float, sinfLibm>, kFHuge);
  reg("sincos32f_huge/A24", ovkSinCos<float, ovksSinCos_32f_A24>, kFHuge);
  reg("sincos32f_huge/A21", ovkSinCos<float, ovksSinCos_32f_A21>, kFHuge);
  reg("sincos32f_huge/sleef_u10", sleefSinCosF, Sleef_sincosf8_u10avx2, kFHuge);
  reg("sincos32f_huge/sleef_u35", sleefSinCosF, Sleef_sincosf8_u35avx2, kFHuge);
  reg("cos32f_huge/A24", ovkUnary<float, ovksCos_32f_A24>, kFHuge);
  reg("cos32f_huge/sleef_u10", sleefUnaryF, Sleef_cosf8_u10avx2, kFHuge);
  // Continues groups begun above. The name prefix, not the position, ties rows together: a
  // benchmark filter of sin32f_huge picks up all six. Filters match anywhere in a name, so cos32f
  // also selects sincos32f unless written as ^cos32f.
  reg("sin32f_huge/A21", ovkUnary<float, ovksSin_32f_A21>, kFHuge);
  reg("sin32f_huge/A11", ovkUnary<float, ovksSin_32f_A11>, kFHuge);
  reg("sin32f_huge/sleef_u35", sleefUnaryF, Sleef_sinf8_u35avx2, kFHuge);
  reg("cos32f_huge/A21", ovkUnary<float, ovksCos_32f_A21>, kFHuge);
  reg("cos32f_huge/A11", ovkUnary<float, ovksCos_32f_A11>, kFHuge);
  reg("cos32f_huge/sleef_u35", sleefUnaryF, Sleef_cosf8_u35avx2, kFHuge);

  // From here on the samples are double, with the D drivers and the double ranges.
  reg("sin64f/A53", ovkUnary<double, ovksSin_64f_A53>, kD);
  reg("sin64f/A50", ovkUnary<double, ovksSin_64f_A50>, kD);
  reg("sin64f/A26", ovkUnary<double, ovksSin_64f_A26>, kD);
  reg("sin64f/sleef_u10", sleefUnaryD, Sleef_sind4_u10avx2, kD);
  reg("sin64f/sleef_u35", sleefUnaryD, Sleef_sind4_u35avx2, kD);
  reg("sin64f/libm", libmUnary<double, sinLibm>, kD);
  reg("cos64f/A53", ovkUnary<double, ovksCos_64f_A53>, kD);
  reg("cos64f/A50", ovkUnary<double, ovksCos_64f_A50>, kD);
  reg("cos64f/A26", ovkUnary<double, ovksCos_64f_A26>, kD);
  reg("cos64f/sleef_u10", sleefUnaryD, Sleef_cosd4_u10avx2, kD);
  reg("cos64f/sleef_u35", sleefUnaryD, Sleef_cosd4_u35avx2, kD);
  reg("cos64f/libm", libmUnary<double, cosLibm>, kD);
  reg("sincos64f/A53", ovkSinCos<double, ovksSinCos_64f_A53>, kD);
  reg("sincos64f/A50", ovkSinCos<double, ovksSinCos_64f_A50>, kD);
  reg("sincos64f/A26", ovkSinCos<double, ovksSinCos_64f_A26>, kD);
  reg("sincos64f/sleef_u10", sleefSinCosD, Sleef_sincosd4_u10avx2, kD);
  reg("sincos64f/sleef_u35", sleefSinCosD, Sleef_sincosd4_u35avx2, kD);
  reg("sincos64f/libm", libmSinCos<double>, kD);
  // Large double arguments; compare each row with its sincos64f counterpart of the same suffix.
  reg("sincos64f_huge/A53", ovkSinCos<double, ovksSinCos_64f_A53>, kDHuge);
  reg("sincos64f_huge/A50", ovkSinCos<double, ovksSinCos_64f_A50>, kDHuge);
  reg("sincos64f_huge/A26", ovkSinCos<double, ovksSinCos_64f_A26>, kDHuge);
  reg("sincos64f_huge/sleef_u10", sleefSinCosD, Sleef_sincosd4_u10avx2, kDHuge);
  reg("sincos64f_huge/sleef_u35", sleefSinCosD, Sleef_sincosd4_u35avx2, kDHuge);
  reg("sin64f_huge/A53", ovkUnary<double, ovksSin_64f_A53>, kDHuge);
  reg("sin64f_huge/A50", ovkUnary<double, ovksSin_64f_A50>, kDHuge);
  reg("sin64f_huge/A26", ovkUnary<double, ovksSin_64f_A26>, kDHuge);
  reg("sin64f_huge/sleef_u10", sleefUnaryD, Sleef_sind4_u10avx2, kDHuge);
  reg("sin64f_huge/sleef_u35", sleefUnaryD, Sleef_sind4_u35avx2, kDHuge);
  reg("sin64f_huge/libm", libmUnary<double, sinLibm>, kDHuge);
  reg("cos64f_huge/A53", ovkUnary<double, ovksCos_64f_A53>, kDHuge);
  reg("cos64f_huge/A50", ovkUnary<double, ovksCos_64f_A50>, kDHuge);
  reg("cos64f_huge/sleef_u10", sleefUnaryD, Sleef_cosd4_u10avx2, kDHuge);
  reg("cos64f_huge/A26", ovkUnary<double, ovksCos_64f_A26>, kDHuge);
  reg("cos64f_huge/sleef_u35", sleefUnaryD, Sleef_cosd4_u35avx2, kDHuge);
  return 0;
}();

}  // namespace
