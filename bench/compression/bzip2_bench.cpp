// The bzip2 chain built from our stages (run-length stage, transform,
// reduction, move-to-front, Z1Z2, Huffman) against libbz2 level 9 on the
// same 1 MB of text, binary records and text with recurring passages,
// compression and decompression of the same stream (libbz2's). Throughput
// in bytes of uncompressed data.
#include <benchmark/benchmark.h>
#include <bzlib.h>

#include <algorithm>
#include <vector>

#include "../../tests/compression/bz2_huff_test.h"
#include "../../tests/compression/corpus.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kSize = 1 << 20;
const char* kKinds[] = {"text", "binary", "repeats"};

// Text whose passages of 2 to 30 KB recur a few times further on, as in a
// collection of documents that quote each other: the budgeted transform
// gives up on it.
Bytes repeatedText(std::size_t n) {
  const Bytes words = ovktest::textData(n, 11);
  Bytes v;
  std::uint32_t g = 12345;
  auto next = [&g] { return g = g * 1103515245u + 12345u, g >> 8; };
  std::size_t from = 0;
  while (v.size() < n) {
    const std::size_t len = 2000 + next() % 28000;
    if (v.size() > len && next() % 3 != 0) {
      const std::size_t at = next() % (v.size() - len);
      v.insert(v.end(), v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at + len));
    } else {
      const std::size_t take = std::min(len, words.size() - from);
      v.insert(v.end(), words.begin() + static_cast<std::ptrdiff_t>(from),
               words.begin() + static_cast<std::ptrdiff_t>(from + take));
      from = (from + take) % (words.size() - 30000);
    }
  }
  v.resize(n);
  return v;
}

const Bytes& raw(int kind) {
  static Bytes cache[3];
  if (cache[kind].empty())
    cache[kind] = kind == 0 ? ovktest::textData(kSize) : kind == 1 ? ovktest::binaryData(kSize) : repeatedText(kSize);
  return cache[kind];
}

Bytes libCompress(const Bytes& in) {
  Bytes out(in.size() + in.size() / 100 + 700);
  unsigned int len = static_cast<unsigned int>(out.size());
  BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &len,
                           const_cast<char*>(reinterpret_cast<const char*>(in.data())),
                           static_cast<unsigned int>(in.size()), 9, 0, 0);
  out.resize(len);
  return out;
}

void finish(benchmark::State& st, std::size_t z) {
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  st.counters["ratio"] = static_cast<double>(z) / kSize;
  st.SetLabel(kKinds[st.range(0)]);
}

void OvkCompress(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  std::size_t z = 0;
  for (auto _ : st) z = ovktest::bz2Compress(in, 900000).size();
  finish(st, z);
}

void Bz2Compress(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  std::size_t z = 0;
  for (auto _ : st) z = libCompress(in).size();
  finish(st, z);
}

void OvkDecompress(benchmark::State& st) {
  const Bytes z = libCompress(raw(static_cast<int>(st.range(0))));
  Bytes out;
  for (auto _ : st)
    if (!ovktest::bz2Decompress(z, out, false)) st.SkipWithError("decode failed");
  finish(st, z.size());
}

void Bz2Decompress(benchmark::State& st) {
  const Bytes z = libCompress(raw(static_cast<int>(st.range(0))));
  Bytes out(kSize + 16);
  for (auto _ : st) {
    unsigned int len = static_cast<unsigned int>(out.size());
    BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(out.data()), &len,
                               const_cast<char*>(reinterpret_cast<const char*>(z.data())),
                               static_cast<unsigned int>(z.size()), 0, 0);
  }
  finish(st, z.size());
}

}  // namespace

BENCHMARK(OvkCompress)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Bz2Compress)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(OvkDecompress)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Bz2Decompress)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
