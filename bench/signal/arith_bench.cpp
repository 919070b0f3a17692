// Add and Mul of 32f vectors against a plain loop and OpenCV's cv::add and
// cv::multiply on 1-D data (one thread), cache-resident (16 K elements) and
// far beyond the cache (16 M elements); bytes counted as two reads and one
// write per element, to compare with the memory-bandwidth baseline.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

#include "ovks.h"

namespace {

// Times element-wise arithmetic through the ovks calls, plain loops and OpenCV. The float
// benchmarks each build a Data of the requested length, run one operation over it per iteration
// and report throughput through bytes(). The vectors are filled up front, so first-touch page
// costs stay out of the timing. The integer benchmarks further down use fixed lengths instead, and
// their ovks versions take the scale factor as the argument.
struct Data {
  explicit Data(std::size_t n) : a(n, 1.25f), b(n, 0.75f), d(n) {}
  std::vector<float> a, b, d;
};

void bytes(benchmark::State& st, std::size_t n) { st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * 12)); }

void BM_OvkAdd32f(benchmark::State& st) {
  Data x(st.range(0));
  for (auto _ : st) {
    ovksAdd_32f(x.a.data(), x.b.data(), x.d.data(), static_cast<int>(x.a.size()));
    benchmark::ClobberMemory();
  }
  bytes(st, x.a.size());
}

void BM_OvkMul32f(benchmark::State& st) {
  Data x(st.range(0));
  for (auto _ : st) {
    ovksMul_32f(x.a.data(), x.b.data(), x.d.data(), static_cast<int>(x.a.size()));
    benchmark::ClobberMemory();
  }
  bytes(st, x.a.size());
}

void BM_LoopAdd32f(benchmark::State& st) {
  Data x(st.range(0));
  for (auto _ : st) {
    const float* a = x.a.data();
    const float* b = x.b.data();
    float* d = x.d.data();
    for (std::size_t i = 0; i < x.a.size(); ++i) d[i] = a[i] + b[i];
    benchmark::ClobberMemory();
  }
  bytes(st, x.a.size());
}

void BM_LoopMul32f(benchmark::State& st) {
  Data x(st.range(0));
  for (auto _ : st) {
    const float* a = x.a.data();
    const float* b = x.b.data();
    float* d = x.d.data();
    for (std::size_t i = 0; i < x.a.size(); ++i) d[i] = a[i] * b[i];
    benchmark::ClobberMemory();
  }
  bytes(st, x.a.size());
}

void BM_CvAdd32f(benchmark::State& st) {
  cv::setNumThreads(1);
  Data x(st.range(0));
  const int n = static_cast<int>(x.a.size());
  // The headers wrap the vectors without copying, so x must outlive them. d already has the size
  // and type of the result, so cv::add writes straight into x.d and allocates no new output.
  cv::Mat a(1, n, CV_32F, x.a.data()), b(1, n, CV_32F, x.b.data()), d(1, n, CV_32F, x.d.data());
  for (auto _ : st) {
    cv::add(a, b, d);
    benchmark::ClobberMemory();
  }
  bytes(st, x.a.size());
}

void BM_CvMul32f(benchmark::State& st) {
  cv::setNumThreads(1);
  Data x(st.range(0));
  const int n = static_cast<int>(x.a.size());
  cv::Mat a(1, n, CV_32F, x.a.data()), b(1, n, CV_32F, x.b.data()), d(1, n, CV_32F, x.d.data());
  for (auto _ : st) {
    cv::multiply(a, b, d);
    benchmark::ClobberMemory();
  }
  bytes(st, x.a.size());
}

// Arguments count elements, not bytes: 16 << 20 floats is 64 MiB per array, 192 MiB for the three.
BENCHMARK(BM_OvkAdd32f)->Arg(16 << 10)->Arg(16 << 20);
BENCHMARK(BM_LoopAdd32f)->Arg(16 << 10)->Arg(16 << 20);
BENCHMARK(BM_CvAdd32f)->Arg(16 << 10)->Arg(16 << 20);
BENCHMARK(BM_OvkMul32f)->Arg(16 << 10)->Arg(16 << 20);
BENCHMARK(BM_LoopMul32f)->Arg(16 << 10)->Arg(16 << 20);
BENCHMARK(BM_CvMul32f)->Arg(16 << 10)->Arg(16 << 20);

}  // namespace

namespace {

// Integer additions under the scale-factor protocol (factor 0: saturating,
// factor 1: rounded halving), cache-resident, against a plain saturating
// loop.
void BM_OvkAdd8uSfs(benchmark::State& st) {
  const int n = 64 << 10;
  // 100 + 200 = 300 exceeds a byte, so factor 0 clamps every element to 255, while factor 1 gives
  // 150.
  std::vector<std::uint8_t> a(n, 100), b(n, 200), d(n);
  for (auto _ : st) {
    ovksAdd_8u_Sfs(a.data(), b.data(), d.data(), n, static_cast<int>(st.range(0)));
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * 3));
}

void BM_LoopAdd8uSat(benchmark::State& st) {
  const int n = 64 << 10;
  std::vector<std::uint8_t> a(n, 100), b(n, 200), d(n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      // The sum is formed in int, where 300 stays 300 and can be clamped; stored in a byte first,
      // it would wrap to 44.
      const int s = a[i] + b[i];
      d[i] = static_cast<std::uint8_t>(s > 255 ? 255 : s);
    }
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * 3));
}

void BM_OvkAdd16sSfs(benchmark::State& st) {
  const int n = 32 << 10;
  // 100 - 200 = -100 fits in 16 bits, so unlike the 8u inputs nothing saturates at factor 0.
  std::vector<std::int16_t> a(n, 100), b(n, -200), d(n);
  for (auto _ : st) {
    ovksAdd_16s_Sfs(a.data(), b.data(), d.data(), n, static_cast<int>(st.range(0)));
    benchmark::ClobberMemory();
  }
  // Three 2-byte values per element: 32768 * 6 = 196608 bytes per iteration, the same as 65536 * 3
  // in the 8u benchmarks.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * 6));
}

BENCHMARK(BM_OvkAdd8uSfs)->Arg(0)->Arg(1)->Arg(3)->Arg(-2)->Arg(-9);
// The loop takes no argument; the given name lines its result up with the /0 run of
// BM_OvkAdd8uSfs, the factor whose saturating sum it computes.
BENCHMARK(BM_LoopAdd8uSat)->Name("BM_LoopAdd8uSfs/0");
BENCHMARK(BM_OvkAdd16sSfs)->Arg(0)->Arg(1)->Arg(3)->Arg(-2);

}  // namespace
