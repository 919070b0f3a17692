// CRC-32, Adler-32, CRC-32C and the bzip2 CRC throughput against zlib,
// libdeflate and a one-stream CRC32-instruction loop on the same data.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "ovkdc.h"

namespace {

// Pseudo-random bytes from a fixed seed, built on the first call and shared by the benchmarks of
// this file, so they all checksum the same data. The longest run reads 16 << 20 bytes starting one
// byte in, and the 64 spare bytes cover that offset.
const std::vector<std::uint8_t>& buffer() {
  static const std::vector<std::uint8_t> d = [] {
    std::vector<std::uint8_t> v((16 << 20) + 64);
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
    // Starting at byte 1 makes the address odd, so the kernels meet unaligned input. Each result
    // is the seed of the next call, which chains the calls: none can be dropped or started before
    // the one ahead of it has finished.
    v = f(d.data() + 1, len, v);
    benchmark::DoNotOptimize(v);
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * len);
}

void OvkCrc32(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    // The checksum goes in and out through one pointer; v is the lambda's own copy, so run() sees
    // the new value only by the return.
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

// The memory floor of the long inputs: one pass that only reads the bytes
// (their sum by SAD, 32 bytes a step in four independent sums).
void LoopAdler32Read(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    __m256i s[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    int i = 0;
    // Whole steps of 128 bytes only, with no tail loop: the one registered size, 16 << 20, is
    // 131072 such steps. A SAD adds at most 8 * 255 = 2040 to a 64-bit lane, so the lanes cannot
    // overflow.
    for (; i + 128 <= n; i += 128)
      for (int k = 0; k < 4; ++k)
        s[k] = _mm256_add_epi64(s[k], _mm256_sad_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32 * k)),
                                                      _mm256_setzero_si256()));
    const __m256i t = _mm256_add_epi64(_mm256_add_epi64(s[0], s[1]), _mm256_add_epi64(s[2], s[3]));
    return v + static_cast<std::uint32_t>(_mm256_extract_epi64(t, 0) + _mm256_extract_epi64(t, 1) +
                                          _mm256_extract_epi64(t, 2) + _mm256_extract_epi64(t, 3));
  });
}

void OvkCrc32c(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    ovksCRC32C_8u(p, static_cast<std::uint32_t>(n), &v);
    return v;
  });
}
// The plain loop a user would write: one register, 8 bytes per instruction.
void LoopCrc32c(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    std::uint64_t r = v;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w;
      // A load through memcpy is valid at the odd address that run() passes.
      std::memcpy(&w, p + i, 8);
      r = _mm_crc32_u64(r, w);
    }
    // Up to 7 bytes remain here; the registered sizes are multiples of 8 and leave none. The
    // instruction keeps its result in the low 32 bits, so narrowing r loses nothing.
    for (; i < n; ++i) r = _mm_crc32_u8(static_cast<std::uint32_t>(r), p[i]);
    return static_cast<std::uint32_t>(r);
  });
}
void OvkCrc32Bz2(benchmark::State& st) {
  run(st, [](const std::uint8_t* p, int n, std::uint32_t v) {
    ovksCRC32_BZ2_8u(p, n, &v);
    return v;
  });
}

// Starts with an arrow so that it can follow a registration or another Arg, as in the CRC-32C
// lines, which put a 16-byte size in front.
#define SIZES ->Arg(64)->Arg(1024)->Arg(16384)->Arg((1 << 20) - 64)->Arg(16 << 20)
BENCHMARK(OvkCrc32) SIZES;
BENCHMARK(ZlibCrc32) SIZES;
BENCHMARK(LibdeflateCrc32) SIZES;
BENCHMARK(OvkAdler32) SIZES;
BENCHMARK(ZlibAdler32) SIZES;
BENCHMARK(LibdeflateAdler32) SIZES;
BENCHMARK(LoopAdler32Read)->Name("LoopAdler32[read]")->Arg(16 << 20);
BENCHMARK(OvkCrc32c)->Arg(16) SIZES;
BENCHMARK(LoopCrc32c)->Arg(16) SIZES;
BENCHMARK(OvkCrc32Bz2) SIZES;

}  // namespace
