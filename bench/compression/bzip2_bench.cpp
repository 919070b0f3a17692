// The bzip2 chain built from our stages (run-length stage, transform,
// reduction, move-to-front, Z1Z2, Huffman) against libbz2 level 9 on the
// same 1 MB of text and binary records, compression and decompression of the
// same stream (libbz2's). Throughput in bytes of uncompressed data.
#include <benchmark/benchmark.h>
#include <bzlib.h>

#include <vector>

#include "../../tests/compression/bz2_huff_test.h"
#include "../../tests/compression/corpus.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kSize = 1 << 20;
const char* kKinds[] = {"text", "binary"};

const Bytes& raw(int kind) {
  static Bytes cache[2];
  if (cache[kind].empty()) cache[kind] = kind == 0 ? ovktest::textData(kSize) : ovktest::binaryData(kSize);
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

BENCHMARK(OvkCompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Bz2Compress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OvkDecompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Bz2Decompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
