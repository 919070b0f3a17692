// CRC-32 and Adler-32 throughput against zlib and libdeflate on the same data.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

#include "ovkdc.h"

namespace {

const std::vector<std::uint8_t>& buffer() {
  static const std::vector<std::uint8_t> d = [] {
    std::vector<std::uint8_t> v(1 << 20);
    std::mt19937 g(1);
    for (auto& x : v) x = static_cast<std::uint8_t>(g());
    return v;
  }();
  return d;
}

template <class F>
void run(benchmark::State& st, F f) {
  const auto& d = buffer();
  const int len = static_cast<int>(st.range(0));
  std::uint32_t v = 0;
  for (auto _ : st) {
    v = f(d.data() + 1, len, v);
    benchmark::DoNotOptimize(v);
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * len);
}

void OvkCrc32(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    ovksCRC32_8u(p, n, &v);
    return v;
  });
}
void ZlibCrc32(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    return static_cast<std::uint32_t>(crc32(v, p, static_cast<uInt>(n)));
  });
}
void LibdeflateCrc32(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) { return libdeflate_crc32(v, p, static_cast<size_t>(n)); });
}
void OvkAdler32(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    ovksAdler32_8u(p, n, &v);
    return v;
  });
}
void ZlibAdler32(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    return static_cast<std::uint32_t>(adler32(v, p, static_cast<uInt>(n)));
  });
}
void LibdeflateAdler32(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) { return libdeflate_adler32(v, p, static_cast<size_t>(n)); });
}

#define SIZES ->Arg(64)->Arg(1024)->Arg(16384)->Arg((1 << 20) - 64)
BENCHMARK(OvkCrc32) SIZES;
BENCHMARK(ZlibCrc32) SIZES;
BENCHMARK(LibdeflateCrc32) SIZES;
BENCHMARK(OvkAdler32) SIZES;
BENCHMARK(ZlibAdler32) SIZES;
BENCHMARK(LibdeflateAdler32) SIZES;

}  // namespace
