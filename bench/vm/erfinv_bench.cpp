// erfinv, erfcinv and the normal quantile on 1024 and 65536 elements. They have no vector rival installed; SLEEF's erf runs beside
// them as the nearest comparable workload.
#include <sleef.h>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Registers benchmarks for the inverse error functions and the normal quantile during static
// initialisation, with erf rows as a yardstick. Each registration ties a driver instance and an
// input range to a name, and the benchmark then runs at both sizes. Since erf does different work,
// its rows give a scale for the times and not a like-for-like comparison.
template <class F, class... A>
void regSizes(const char* name, F f, A... a) {
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(1024)->Arg(65536);
}

// erfinv goes to infinity at -1 and 1, so the range stops short of both.
const Range<float> kInv = {-0.999f, 0.999f};
// Since erfcinv(x) = erfinv(1 - x), 0.001 to 1.999 maps onto 0.999 to -0.999, the same span of
// results as for erfinv.
const Range<float> kCInv = {0.001f, 1.999f};
const Range<float> kQ = {0.001f, 0.999f};
const Range<float> kErf = {-4.0f, 4.0f};
const Range<double> kInv64 = {-0.999, 0.999};
// Narrower than the -6 to 6 that erf_bench.cpp uses for rows of the same name, so the two sets of
// times are for different inputs.
const Range<double> kErf64 = {-4.0, 4.0};

const int kRegistered = [] {
  regSizes("erfinv32f/A24", ovkUnary<float, ovksErfInv_32f_A24>, kInv);
  regSizes("erfinv32f/A21", ovkUnary<float, ovksErfInv_32f_A21>, kInv);
  regSizes("erfinv32f/A11", ovkUnary<float, ovksErfInv_32f_A11>, kInv);
  regSizes("erfcinv32f/A24", ovkUnary<float, ovksErfcInv_32f_A24>, kCInv);
  regSizes("erfcinv32f/A21", ovkUnary<float, ovksErfcInv_32f_A21>, kCInv);
  regSizes("erfcinv32f/A11", ovkUnary<float, ovksErfcInv_32f_A11>, kCInv);
  regSizes("cdfnorminv32f/A24", ovkUnary<float, ovksCdfNormInv_32f_A24>, kQ);
  regSizes("cdfnorminv32f/A21", ovkUnary<float, ovksCdfNormInv_32f_A21>, kQ);
  regSizes("cdfnorminv32f/A11", ovkUnary<float, ovksCdfNormInv_32f_A11>, kQ);
  regSizes("erf32f/A24", ovkUnary<float, ovksErf_32f_A24>, kErf);
  regSizes("erf32f/sleef_u10", sleefUnaryF, Sleef_erff8_u10avx2, kErf);
  regSizes("erfinv64f/A53", ovkUnary<double, ovksErfInv_64f_A53>, kInv64);
  regSizes("erfinv64f/A50", ovkUnary<double, ovksErfInv_64f_A50>, kInv64);
  regSizes("erfinv64f/A26", ovkUnary<double, ovksErfInv_64f_A26>, kInv64);
  regSizes("erf64f/sleef_u10", sleefUnaryD, Sleef_erfd4_u10avx2, kErf64);
  // Unlike the float rows, these span the whole domain, so the steep parts near the ends are
  // included. The function tends to plus infinity at 0 and minus infinity at 2.
  regSizes("erfcinv64f/A53", ovkUnary<double, ovksErfcInv_64f_A53>, Range<double>{0.0, 2.0});
  regSizes("erfcinv64f/A50", ovkUnary<double, ovksErfcInv_64f_A50>, Range<double>{0.0, 2.0});
  regSizes("erfcinv64f/A26", ovkUnary<double, ovksErfcInv_64f_A26>, Range<double>{0.0, 2.0});
  // The quantile's whole domain, with minus infinity as its limit at 0 and plus infinity at 1.
  regSizes("cdfnorminv64f/A53", ovkUnary<double, ovksCdfNormInv_64f_A53>, Range<double>{0.0, 1.0});
  regSizes("cdfnorminv64f/A50", ovkUnary<double, ovksCdfNormInv_64f_A50>, Range<double>{0.0, 1.0});
  regSizes("cdfnorminv64f/A26", ovkUnary<double, ovksCdfNormInv_64f_A26>, Range<double>{0.0, 1.0});
  return 0;
}();

}  // namespace
