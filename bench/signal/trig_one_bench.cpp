// The scalar sine helper against the C library's sin, on arguments of the
// table path (|x| < 90112) and huge arguments, 4 K and 1 M values.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

// The helper is internal to the libraries; the benchmark compiles it in.
#include "signal/scalar/trig_one.cpp"

namespace {

std::vector<double> args(std::size_t n, double lo, double hi) {
  std::mt19937_64 g(3);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<double> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

template <double (*F)(double)>
void run(benchmark::State& st, double lo, double hi) {
  const auto x = args(st.range(0), lo, hi);
  std::vector<double> d(x.size());
  for (auto _ : st) {
    for (std::size_t i = 0; i < x.size(); ++i) d[i] = F(x[i]);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

double libSin(double x) { return std::sin(x); }

void BM_OvkSinOne(benchmark::State& st) { run<ovk::ovksSinOne>(st, -100.0, 100.0); }
void BM_StdSin(benchmark::State& st) { run<libSin>(st, -100.0, 100.0); }
void BM_OvkSinOneHuge(benchmark::State& st) { run<ovk::ovksSinOne>(st, 1e6, 1e22); }
void BM_StdSinHuge(benchmark::State& st) { run<libSin>(st, 1e6, 1e22); }

BENCHMARK(BM_OvkSinOne)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_StdSin)->Name("BM_StdSinOne")->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_OvkSinOneHuge)->Arg(4096);
BENCHMARK(BM_StdSinHuge)->Name("BM_StdSinOneHuge")->Arg(4096);

}  // namespace
