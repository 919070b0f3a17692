// Powers against SLEEF AVX2 and libm.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Registers benchmarks of pow with two array arguments, powx with one fixed exponent, and the
// special powers 3/2 and 2/3. The helpers fold a fixed exponent, or a root and a product, into a
// function of one argument, so that the rivals of powx and of the special powers can use the unary
// drivers. The powx kernels take the exponent as a separate scalar and go through ovkPowx instead.
// Static initialisation of kRegistered puts it all together.
float powfLibm(float x, float y) { return std::pow(x, y); }
float gammaLibm(float x) { return std::pow(x, 1.0f / 2.2f); }
// Broadcasts the exponent inside the function, so the SLEEF rival still runs its general power
// code and gains nothing from the exponent being constant.
const __m256 gammaSleef(__m256 x) { return Sleef_powf8_u10avx2(x, _mm256_set1_ps(1.0f / 2.2f)); }

double powLibm(double x, double y) { return std::pow(x, y); }
const __m256d powxSleef22(__m256d x) { return Sleef_powd4_u10avx2(x, _mm256_set1_pd(1.0 / 2.2)); }
const __m256d powxSleef25(__m256d x) { return Sleef_powd4_u10avx2(x, _mm256_set1_pd(2.5)); }
double powxLibm22(double x) { return std::pow(x, 1.0 / 2.2); }
double powxLibm25(double x) { return std::pow(x, 2.5); }
// The natural rivals of x^(3/2) and x^(2/3): x sqrt(x) and cbrt(x)^2.
const __m256d pow3o2Sleef(__m256d x) { return _mm256_mul_pd(x, Sleef_sqrtd4_u05avx2(x)); }
// x^(2/3) as the square of the cube root: 8 gives 2, then 4. Squaring roughly doubles the relative
// error of the root, so the result is less accurate than the u10 in the name of the cbrt call
// suggests.
const __m256d pow2o3Sleef10(__m256d x) {
  const __m256d c = Sleef_cbrtd4_u10avx2(x);
  return _mm256_mul_pd(c, c);
}
const __m256d pow2o3Sleef35(__m256d x) {
  const __m256d c = Sleef_cbrtd4_u35avx2(x);
  return _mm256_mul_pd(c, c);
}
const __m256 pow3o2SleefF(__m256 x) { return _mm256_mul_ps(x, Sleef_sqrtf8_u05avx2(x)); }
const __m256 pow2o3SleefF(__m256 x) {
  const __m256 c = Sleef_cbrtf8_u10avx2(x);
  return _mm256_mul_ps(c, c);
}
// x^(3/2) as one root and one product: 4 gives 4 * 2 = 8. This avoids the general pow, which makes
// it a harder rival to beat.
double pow3o2Libm(double x) { return x * std::sqrt(x); }
double pow2o3Libm(double x) {
  const double c = std::cbrt(x);
  return c * c;
}

// The scalar exponent between the input and output pointers gives these kernels a signature of
// their own, hence a separate driver. Input is generated before the timed loop, so only the kernel
// call and the clobber are measured.
template <class T, StatusCode (*F)(const T*, T, T*, int)>
void ovkPowx(benchmark::State& st, T c, Range<T> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<T>(n, r.lo, r.hi, 1);
  std::vector<T> y(n);
  for (auto _ : st) {
    F(x.data(), c, y.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// One benchmark over 1024 and 2^16 elements.
template <class F, class... A>
void regSizes(const char* name, F f, A... a) {
  // Copies the driver and its arguments, including the exponent for ovkPowx, into the lambda,
  // which outlives this call.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(1024)->Arg(65536);
}

// Positive bases keep the result real for fractional exponents. With exponents from -8 to 8 the
// extremes are 100^8 = 1e16 and 100^-8 = 1e-16, well inside float.
const Range<float> kBase = {0.01f, 100.0f};
const Range<float> kExp = {-8.0f, 8.0f};
const Range<float> kUnit = {0.0f, 1.0f};

const int kRegistered = [] {
  reg("pow32f/A24", ovkBinary<float, ovksPow_32f_A24>, kBase, kExp);
  reg("pow32f/A21", ovkBinary<float, ovksPow_32f_A21>, kBase, kExp);
  reg("pow32f/A11", ovkBinary<float, ovksPow_32f_A11>, kBase, kExp);
  reg("pow32f/sleef_u10", sleefBinaryF, Sleef_powf8_u10avx2, kBase, kExp);
  reg("pow32f/libm", libmBinary<float, powfLibm>, kBase, kExp);
  // The exponent is repeated in gammaSleef and gammaLibm. All of them have to change together, or
  // the rows would compare different powers.
  reg("powx32f_gamma/A24", ovkPowx<float, ovksPowx_32f_A24>, 1.0f / 2.2f, kUnit);
  reg("powx32f_gamma/A21", ovkPowx<float, ovksPowx_32f_A21>, 1.0f / 2.2f, kUnit);
  reg("powx32f_gamma/A11", ovkPowx<float, ovksPowx_32f_A11>, 1.0f / 2.2f, kUnit);
  reg("powx32f_gamma/sleef_u10", sleefUnaryF, gammaSleef, kUnit);
  reg("powx32f_gamma/libm", libmUnary<float, gammaLibm>, kUnit);
  // Exponents 0.5 and 3 are a square root and a cube. These two rows have no rival and show how
  // powx does on simple exponents, next to the gamma rows.
  reg("powx32f_sqrt/A24", ovkPowx<float, ovksPowx_32f_A24>, 0.5f, kBase);
  reg("powx32f_cube/A11", ovkPowx<float, ovksPowx_32f_A11>, 3.0f, kBase);
  // Double precision, 1024 and 2^16 elements.
  const Range<double> base = {0.01, 100.0}, expo = {-8.0, 8.0}, unit = {0.0, 1.0}, wide = {1e-30, 1e30};
  regSizes("pow64f/A53", ovkBinary<double, ovksPow_64f_A53>, base, expo);
  regSizes("pow64f/A50", ovkBinary<double, ovksPow_64f_A50>, base, expo);
  regSizes("pow64f/A26", ovkBinary<double, ovksPow_64f_A26>, base, expo);
  regSizes("pow64f/sleef_u10", sleefBinaryD, Sleef_powd4_u10avx2, base, expo);
  regSizes("pow64f/libm", libmBinary<double, powLibm>, base, expo);
  // The exponent appears in the name, in this argument and in powxSleef22 and powxLibm22, and the
  // four must agree. The same holds for 2.5 below.
  regSizes("powx64f_1/2.2/A53", ovkPowx<double, ovksPowx_64f_A53>, 1.0 / 2.2, unit);
  regSizes("powx64f_1/2.2/A50", ovkPowx<double, ovksPowx_64f_A50>, 1.0 / 2.2, unit);
  regSizes("powx64f_1/2.2/A26", ovkPowx<double, ovksPowx_64f_A26>, 1.0 / 2.2, unit);
  regSizes("powx64f_1/2.2/sleef_u10", sleefUnaryD, powxSleef22, unit);
  regSizes("powx64f_1/2.2/libm", libmUnary<double, powxLibm22>, unit);
  // Over this range x^2.5 runs from 1e-5 to 1e5.
  regSizes("powx64f_2.5/A53", ovkPowx<double, ovksPowx_64f_A53>, 2.5, base);
  regSizes("powx64f_2.5/A50", ovkPowx<double, ovksPowx_64f_A50>, 2.5, base);
  regSizes("powx64f_2.5/A26", ovkPowx<double, ovksPowx_64f_A26>, 2.5, base);
  regSizes("powx64f_2.5/sleef_u10", sleefUnaryD, powxSleef25, base);
  regSizes("powx64f_2.5/libm", libmUnary<double, powxLibm25>, base);
  // Thirty decades on each side of 1 suit double: 1e30^(3/2) is 1e45.
  regSizes("pow3o2_64f/A53", ovkUnary<double, ovksPow3o2_64f_A53>, wide);
  regSizes("pow3o2_64f/A50", ovkUnary<double, ovksPow3o2_64f_A50>, wide);
  regSizes("pow3o2_64f/A26", ovkUnary<double, ovksPow3o2_64f_A26>, wide);
  regSizes("pow3o2_64f/sleef_sqrt_u05", sleefUnaryD, pow3o2Sleef, wide);
  regSizes("pow3o2_64f/libm", libmUnary<double, pow3o2Libm>, wide);
  regSizes("pow2o3_64f/A53", ovkUnary<double, ovksPow2o3_64f_A53>, wide);
  regSizes("pow2o3_64f/A50", ovkUnary<double, ovksPow2o3_64f_A50>, wide);
  regSizes("pow2o3_64f/A26", ovkUnary<double, ovksPow2o3_64f_A26>, wide);
  regSizes("pow2o3_64f/sleef_cbrt_u10", sleefUnaryD, pow2o3Sleef10, wide);
  regSizes("pow2o3_64f/sleef_cbrt_u35", sleefUnaryD, pow2o3Sleef35, wide);
  regSizes("pow2o3_64f/libm", libmUnary<double, pow2o3Libm>, wide);
  // Float needs a narrower range, because 1e45 would exceed its maximum of about 3.4e38. With 1e10
  // as the upper end, x^(3/2) reaches only 1e15.
  const Range<float> widef = {1e-10f, 1e10f};
  regSizes("pow3o2_32f/A24", ovkUnary<float, ovksPow3o2_32f_A24>, widef);
  regSizes("pow3o2_32f/A21", ovkUnary<float, ovksPow3o2_32f_A21>, widef);
  regSizes("pow3o2_32f/A11", ovkUnary<float, ovksPow3o2_32f_A11>, widef);
  regSizes("pow3o2_32f/sleef_sqrt_u05", sleefUnaryF, pow3o2SleefF, widef);
  regSizes("pow2o3_32f/A24", ovkUnary<float, ovksPow2o3_32f_A24>, widef);
  regSizes("pow2o3_32f/A21", ovkUnary<float, ovksPow2o3_32f_A21>, widef);
  regSizes("pow2o3_32f/A11", ovkUnary<float, ovksPow2o3_32f_A11>, widef);
  regSizes("pow2o3_32f/sleef_cbrt_u10", sleefUnaryF, pow2o3SleefF, widef);
  return 0;
}();

}  // namespace
