// Powers against SLEEF AVX2 and libm.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

float powfLibm(float x, float y) { return std::pow(x, y); }
float gammaLibm(float x) { return std::pow(x, 1.0f / 2.2f); }
const __m256 gammaSleef(__m256 x) { return Sleef_powf8_u10avx2(x, _mm256_set1_ps(1.0f / 2.2f)); }

template <StatusCode (*F)(const float*, float, float*, int)>
void ovkPowx(benchmark::State& st, float c, Range<float> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<float>(n, r.lo, r.hi, 1);
  std::vector<float> y(n);
  for (auto _ : st) {
    F(x.data(), c, y.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

const Range<float> kBase = {0.01f, 100.0f};
const Range<float> kExp = {-8.0f, 8.0f};
const Range<float> kUnit = {0.0f, 1.0f};

const int kRegistered = [] {
  reg("pow32f/A24", ovkBinary<float, ovksPow_32f_A24>, kBase, kExp);
  reg("pow32f/A21", ovkBinary<float, ovksPow_32f_A21>, kBase, kExp);
  reg("pow32f/A11", ovkBinary<float, ovksPow_32f_A11>, kBase, kExp);
  reg("pow32f/sleef_u10", sleefBinaryF, Sleef_powf8_u10avx2, kBase, kExp);
  reg("pow32f/libm", libmBinary<float, powfLibm>, kBase, kExp);
  reg("powx32f_gamma/A24", ovkPowx<ovksPowx_32f_A24>, 1.0f / 2.2f, kUnit);
  reg("powx32f_gamma/A11", ovkPowx<ovksPowx_32f_A11>, 1.0f / 2.2f, kUnit);
  reg("powx32f_gamma/sleef_u10", sleefUnaryF, gammaSleef, kUnit);
  reg("powx32f_gamma/libm", libmUnary<float, gammaLibm>, kUnit);
  reg("powx32f_sqrt/A24", ovkPowx<ovksPowx_32f_A24>, 0.5f, kBase);
  reg("powx32f_cube/A11", ovkPowx<ovksPowx_32f_A11>, 3.0f, kBase);
  return 0;
}();

}  // namespace
