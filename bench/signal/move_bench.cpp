// Copy and Set against memcpy and memset, cache-resident (64 KiB) and far
// beyond the cache (64 MiB, where Copy and Set stream past the cache).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ovks.h"

namespace {

// Times library and C runtime calls on buffers allocated and written before the loop, then reports
// throughput through bytes. The moved factor is 2 for copies, which read and write n bytes, and 1
// for fills, so a 64 KiB copy counts as 131072 bytes per iteration. Copy and fill rates are
// therefore comparable as memory traffic.
void bytes(benchmark::State& st, std::size_t n, int moved) {
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * moved));
}

void BM_OvkCopy(benchmark::State& st) {
  const std::size_t n = st.range(0);
  std::vector<std::uint8_t> a(n, 1), b(n);
  for (auto _ : st) {
    ovksCopy_8u(a.data(), b.data(), static_cast<int>(n));
    benchmark::ClobberMemory();
  }
  bytes(st, n, 2);
}

void BM_Memcpy(benchmark::State& st) {
  const std::size_t n = st.range(0);
  std::vector<std::uint8_t> a(n, 1), b(n);
  for (auto _ : st) {
    std::memcpy(b.data(), a.data(), n);
    benchmark::ClobberMemory();
  }
  bytes(st, n, 2);
}

void BM_OvkSet(benchmark::State& st) {
  const std::size_t n = st.range(0);
  std::vector<std::uint8_t> b(n);
  for (auto _ : st) {
    ovksSet_8u(3, b.data(), static_cast<int>(n));
    benchmark::ClobberMemory();
  }
  bytes(st, n, 1);
}

void BM_OvkSet32f(benchmark::State& st) {
  const std::size_t n = st.range(0);
  // The argument is a byte count, so 64 KiB becomes 16384 floats and the reported rate lines up
  // with the byte fills.
  std::vector<float> b(n / 4);
  for (auto _ : st) {
    ovksSet_32f(1.5f, b.data(), static_cast<int>(n / 4));
    benchmark::ClobberMemory();
  }
  bytes(st, n, 1);
}

void BM_Memset(benchmark::State& st) {
  const std::size_t n = st.range(0);
  std::vector<std::uint8_t> b(n);
  for (auto _ : st) {
    std::memset(b.data(), 3, n);
    benchmark::ClobberMemory();
  }
  bytes(st, n, 1);
}

// Arguments are bytes per buffer; a copy touches two such buffers. They must also fit an int, the
// type of the library's length parameter.
BENCHMARK(BM_OvkCopy)->Arg(64 << 10)->Arg(64 << 20);
BENCHMARK(BM_Memcpy)->Name("BM_MemcpyCopy")->Arg(64 << 10)->Arg(64 << 20);
BENCHMARK(BM_OvkSet)->Arg(64 << 10)->Arg(64 << 20);
BENCHMARK(BM_OvkSet32f)->Arg(64 << 10)->Arg(64 << 20);
BENCHMARK(BM_Memset)->Name("BM_MemsetSet")->Arg(64 << 10)->Arg(64 << 20);

}  // namespace
