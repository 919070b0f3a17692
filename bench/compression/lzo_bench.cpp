// LZO1X against liblzo2 on the same 2 MB of text and binary records:
// compression (our methods against lzo1x_1_compress) and decompression of one
// stream (our fast and checked decoders against lzo1x_decompress and
// lzo1x_decompress_safe). Throughput in bytes of uncompressed data.
#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>

#include <vector>

#include "../../tests/compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// 1 << 21 is 2,097,152 bytes. Buffer sizes, the throughput and the ratio are all worked out from
// this one constant.
constexpr std::size_t kSize = 1 << 21;
const char* kKinds[] = {"text", "binary"};

// Builds each kind on first use and keeps it for the whole run, so the benchmarks share identical
// bytes. kind indexes a two-element array and must be 0 or 1. The benchmarks call this before
// their timed loops, so generating the data is not measured.
const Bytes& raw(int kind) {
  static Bytes cache[2];
  if (cache[kind].empty()) cache[kind] = kind == 0 ? ovktest::textData(kSize) : ovktest::binaryData(kSize);
  return cache[kind];
}

// The stream comes from liblzo2 and not from our encoder, so both decoders are timed on exactly
// the same input.
const Bytes& lzoStream(int kind) {
  static Bytes cache[2];
  if (cache[kind].empty()) {
    lzo_init();
    std::vector<std::uint8_t> wrk(LZO1X_1_MEM_COMPRESS);
    Bytes& z = cache[kind];
    // lzo1x_1_compress does not check the room in the output, so the buffer must hold the worst
    // case for data that does not compress: 2,097,152 + 131,072 + 67 = 2,228,291 bytes. The resize
    // after the call trims it to the real length.
    z.resize(kSize + kSize / 16 + 67);
    lzo_uint len = z.size();
    lzo1x_1_compress(raw(kind).data(), kSize, z.data(), &len, wrk.data());
    z.resize(len);
  }
  return cache[kind];
}

// z is the compressed size, so a ratio of 0.5 means the data was halved and smaller is better. The
// first benchmark argument must be the data kind, because it picks the label.
void finish(benchmark::State& st, std::size_t z) {
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  st.counters["ratio"] = static_cast<double>(z) / kSize;
  st.SetLabel(kKinds[st.range(0)]);
}

void OvkEncode(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  const LzoMethod m = static_cast<LzoMethod>(st.range(1));
  std::uint32_t size = 0;
  // The state size depends on the method and the input length, so it is queried before the state
  // is allocated and initialised.
  ovksEncodeLZOGetSize(m, kSize, &size);
  Bytes state(size), out(kSize + kSize / 128 + 16);
  auto* s = reinterpret_cast<LzoEncodeState*>(state.data());
  ovksEncodeLZOInit_8u(m, kSize, s);
  std::uint32_t len = 0;
  for (auto _ : st) {
    // len carries the capacity in and the compressed size out. Without this reset the second pass
    // would offer only the first pass's compressed size as room.
    len = static_cast<std::uint32_t>(out.size());
    ovksEncodeLZO_8u(in.data(), kSize, out.data(), &len, s);
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, len);
}

void Lzo2Encode(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  lzo_init();
  std::vector<std::uint8_t> wrk(LZO1X_1_MEM_COMPRESS);
  Bytes out(kSize + kSize / 16 + 67);
  lzo_uint len = 0;
  for (auto _ : st) {
    len = out.size();
    lzo1x_1_compress(in.data(), kSize, out.data(), &len, wrk.data());
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, len);
}

void OvkDecode(benchmark::State& st) {
  const Bytes& z = lzoStream(static_cast<int>(st.range(0)));
  Bytes out(kSize);
  const bool safe = st.range(1) != 0;
  for (auto _ : st) {
    // Reset in each pass, since the call overwrites it with the decoded length, which is checked
    // below against kSize.
    std::uint32_t len = kSize;
    const StatusCode r = safe ? ovksDecodeLZOSafe_8u(z.data(), static_cast<std::uint32_t>(z.size()), out.data(), &len)
                              : ovksDecodeLZO_8u(z.data(), static_cast<std::uint32_t>(z.size()), out.data(), &len);
    if (r != StatusOk || len != kSize) st.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, z.size());
}

void Lzo2Decode(benchmark::State& st) {
  const Bytes& z = lzoStream(static_cast<int>(st.range(0)));
  Bytes out(kSize);
  const bool safe = st.range(1) != 0;
  for (auto _ : st) {
    lzo_uint len = kSize;
    const int r = safe ? lzo1x_decompress_safe(z.data(), z.size(), out.data(), &len, nullptr)
                       : lzo1x_decompress(z.data(), z.size(), out.data(), &len, nullptr);
    if (r != LZO_E_OK) st.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, z.size());
}

}  // namespace

// Two kinds by two methods gives four runs, with arguments in the order kind, method.
BENCHMARK(OvkEncode)->ArgsProduct({{0, 1}, {LzoMethodStandard, LzoMethodFast}});
// The peer's one method against both of ours (its second argument unused).
BENCHMARK(Lzo2Encode)->Name("LzoEncode[lzo1x_1]")->ArgsProduct({{0, 1}, {LzoMethodStandard, LzoMethodFast}});
// The second argument selects the decoder: 0 the fast one, 1 the checked one.
BENCHMARK(OvkDecode)->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK(Lzo2Decode)->Name("LzoDecode")->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK_MAIN();
