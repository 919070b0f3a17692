// Memory-bandwidth baselines for element-wise work: memcpy, memset and a
// two-source stream (a + b -> c) over sizes from cache-resident to DRAM.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Times three simple memory operations, one buffer size per run, and reports bytes per second.
// Buffers are allocated and filled before timing, so the cost of first touching their pages stays
// out of the loop. Reads and writes both count as bytes moved, which puts the three rates on one
// scale.
void BM_Memcpy(benchmark::State& st) {
  const size_t n = static_cast<size_t>(st.range(0));
  std::vector<char> a(n, 1), b(n);
  for (auto _ : st) {
    std::memcpy(b.data(), a.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * 2));
}

void BM_Memset(benchmark::State& st) {
  const size_t n = static_cast<size_t>(st.range(0));
  std::vector<char> b(n);
  for (auto _ : st) {
    std::memset(b.data(), 3, n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n));
}

void BM_Stream3(benchmark::State& st) {
  // The argument is bytes per array, not elements: 64 << 10 gives 16384 floats, and the three
  // arrays together count as 196608 bytes per pass.
  const size_t n = static_cast<size_t>(st.range(0)) / sizeof(float);
  std::vector<float> a(n, 1), b(n, 2), c(n);
  for (auto _ : st) {
    for (size_t i = 0; i < n; ++i) c[i] = a[i] + b[i];
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * sizeof(float) * 3));
}

BENCHMARK(BM_Memcpy)->Arg(64 << 10)->Arg(1 << 20)->Arg(64 << 20);
BENCHMARK(BM_Memset)->Arg(64 << 10)->Arg(1 << 20)->Arg(64 << 20);
BENCHMARK(BM_Stream3)->Arg(64 << 10)->Arg(1 << 20)->Arg(64 << 20);

}  // namespace
