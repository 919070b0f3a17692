// Inflate throughput (MB/s of output) against zlib and libdeflate, all three
// decoding the same raw zlib stream of the same data.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "../../tests/compression/corpus.h"
#include "../../tests/compression/inflate_driver.h"

namespace {

// The original bytes and their compressed stream, kept together so that the decoders can check the
// length and finish() can give the ratio.
struct Data {
  std::vector<std::uint8_t> raw, z;
};

// One entry per kind (0 to 3) and level (0 to 9), filled on first use. An empty raw marks an entry
// not made yet. The benchmarks call this before their timed loops, so compression is not measured,
// and the decoders at one kind and level share one stream.
const Data& data(int kind, int level) {
  static Data cache[4][10];
  Data& d = cache[kind][level];
  if (d.raw.empty()) {
    constexpr std::size_t n = 1 << 22;
    d.raw = kind == 0   ? ovktest::textData(n)
            : kind == 1 ? ovktest::binaryData(n)
            : kind == 2 ? ovktest::runData(n)
                        : ovktest::randomData(n);
    d.z = ovktest::zlibDeflate(d.raw, level, Z_DEFAULT_STRATEGY);
  }
  return d;
}

const char* kKinds[] = {"text", "binary", "runs", "random"};

void finish(benchmark::State& st, const Data& d) {
  // Counts decoded bytes, not compressed ones, so the rates can be compared between levels whose
  // streams differ in size.
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * d.raw.size()));
  st.counters["ratio"] = static_cast<double>(d.z.size()) / static_cast<double>(d.raw.size());
  st.SetLabel(kKinds[st.range(0)]);
}

void OvkInflate(benchmark::State& st) {
  const Data& d = data(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
  std::vector<std::uint8_t> out(d.raw.size() + 1);
  ovktest::InflateOptions o;
  o.maxOut = d.raw.size();
  o.outBuf = out.data();
  o.collect = false;
  for (auto _ : st) {
    // A driver is built for each iteration, so its set-up is part of the measured time.
    ovktest::InflateDriver dr(d.z.data(), d.z.size(), o);
    const auto r = dr.run();
    // Both the status and the produced length have to be right for the run to count.
    if (r.status != StatusOk || r.produced != d.raw.size()) st.SkipWithError("decode failed");
  }
  finish(st, d);
}

void ZlibInflate(benchmark::State& st) {
  const Data& d = data(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
  std::vector<std::uint8_t> out(d.raw.size() + 1);
  z_stream s{};
  inflateInit2(&s, -15);
  for (auto _ : st) {
    // Restarts the decoder without allocating again; the pointers and sizes set below were used up
    // by the iteration before.
    inflateReset(&s);
    s.next_in = const_cast<Bytef*>(d.z.data());
    s.avail_in = static_cast<uInt>(d.z.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    // With the whole input and enough room given at once, one call must reach the end of the
    // stream; another result means that it stopped early.
    if (inflate(&s, Z_FINISH) != Z_STREAM_END) st.SkipWithError("zlib failed");
  }
  inflateEnd(&s);
  finish(st, d);
}

void LibdeflateInflate(benchmark::State& st) {
  const Data& d = data(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
  std::vector<std::uint8_t> out(d.raw.size() + 1);
  libdeflate_decompressor* dec = libdeflate_alloc_decompressor();
  for (auto _ : st) {
    // The buffer is one byte longer than the data, so the actual size has to be asked for: given a
    // null pointer, libdeflate accepts only output that fills the buffer exactly.
    size_t got = 0;
    if (libdeflate_deflate_decompress(dec, d.z.data(), d.z.size(), out.data(), out.size(), &got) != LIBDEFLATE_SUCCESS)
      st.SkipWithError("libdeflate failed");
  }
  libdeflate_free_decompressor(dec);
  finish(st, d);
}

// The floor of random data, which every level stores: one copy of the raw
// bytes (the stored blocks' payload) into the same destination.
void MemcpyInflate(benchmark::State& st) {
  const Data& d = data(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
  std::vector<std::uint8_t> out(d.raw.size() + 1);
  for (auto _ : st) {
    std::memcpy(out.data(), d.raw.data(), d.raw.size());
    // Makes the copied bytes count as used, so the compiler cannot drop the copy.
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, d);
}

void args(benchmark::internal::Benchmark* b) {
  for (int kind = 0; kind < 4; ++kind) {
    for (int level : {1, 6, 9}) b->Args({kind, level});
  }
}
BENCHMARK(OvkInflate)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibInflate)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(LibdeflateInflate)->Apply(args)->Unit(benchmark::kMillisecond);
// Kind 3 only, the random data. The copy does not depend on the level; the three levels give a
// row, with its ratio, beside each decoder row.
BENCHMARK(MemcpyInflate)->Args({3, 1})->Args({3, 6})->Args({3, 9})->Unit(benchmark::kMillisecond);

}  // namespace
