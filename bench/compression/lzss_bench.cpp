// LZSS against zlib level 1 (the nearest peer: an LZ77 codec over a 32 KiB
// window) on the same 2 MB of text and binary records, compression and
// decompression in one call each. Throughput in bytes of uncompressed data.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

#include "../../tests/compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kSize = 1 << 21;
const char* kKinds[] = {"text", "binary"};

const Bytes& raw(int kind) {
  static Bytes cache[2];
  if (cache[kind].empty()) cache[kind] = kind == 0 ? ovktest::textData(kSize) : ovktest::binaryData(kSize);
  return cache[kind];
}

// One whole compression: initialise the state, encode, flush. The codec advances src and dst and
// updates the two lengths as it goes, so the compressed size is read from how far dst has moved.
Bytes lzssEncode(const Bytes& in, Bytes& state) {
  auto* s = reinterpret_cast<LzssEncodeState*>(state.data());
  ovksEncodeLZSSInit_8u(s);
  // Leaves room for output an eighth larger than the input: 2,097,152 bytes give 2,359,296 + 16.
  Bytes out(in.size() * 9 / 8 + 16);
  const std::uint8_t* src = in.data();
  std::int32_t srcLen = static_cast<std::int32_t>(in.size());
  std::uint8_t* dst = out.data();
  std::int32_t dstLen = static_cast<std::int32_t>(out.size());
  ovksEncodeLZSS_8u(&src, &srcLen, &dst, &dstLen, s);
  // Must follow the encode call with the same dst and dstLen, so that output still pending in the
  // state is appended right after what has been written.
  ovksEncodeLZSSFlush_8u(&dst, &dstLen, s);
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

// One block of memory serves as encoder state and as decoder state, so it must be large enough for
// either. Nothing in it may be expected to survive a switch between them; each use starts with its
// own Init call.
Bytes& stateMem() {
  static Bytes m(327744);
  return m;
}

void OvkEncode(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  std::size_t z = 0;
  // The timed call includes the state initialisation and the allocation of the output vector.
  for (auto _ : st) z = lzssEncode(in, stateMem()).size();
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  st.counters["ratio"] = static_cast<double>(z) / kSize;
  st.SetLabel(kKinds[st.range(0)]);
}

void ZlibEncode(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes out(compressBound(kSize));
  uLongf len = 0;
  for (auto _ : st) {
    // compress2 takes the capacity in len and returns the compressed size there, so it has to be
    // restored for each pass.
    len = out.size();
    compress2(out.data(), &len, in.data(), kSize, 1);
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  st.counters["ratio"] = static_cast<double>(len) / kSize;
  st.SetLabel(kKinds[st.range(0)]);
}

void OvkDecode(benchmark::State& st) {
  // The encoding finishes before the shared memory is reused as decoder state, and z owns its
  // bytes, so the decoder's Init cannot disturb them.
  const Bytes z = lzssEncode(raw(static_cast<int>(st.range(0))), stateMem());
  Bytes out(kSize + 1);
  auto* s = reinterpret_cast<LzssDecodeState*>(stateMem().data());
  for (auto _ : st) {
    // Each pass decodes the whole stream from the start, so the state, both pointers and both
    // lengths are set up again.
    ovksDecodeLZSSInit_8u(s);
    const std::uint8_t* src = z.data();
    std::int32_t srcLen = static_cast<std::int32_t>(z.size());
    std::uint8_t* dst = out.data();
    std::int32_t dstLen = static_cast<std::int32_t>(kSize) + 1;  // room left: StatusOk
    ovksDecodeLZSS_8u(&src, &srcLen, &dst, &dstLen, s);
    // Success is judged by the number of bytes produced, taken from the advance of dst.
    if (dst - out.data() != static_cast<std::ptrdiff_t>(kSize)) st.SkipWithError("decode failed");
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  st.SetLabel(kKinds[st.range(0)]);
}

void ZlibDecode(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes z(compressBound(kSize));
  // zl holds the capacity before the call and the compressed size after it, which is the input
  // length for uncompress.
  uLongf zl = z.size();
  compress2(z.data(), &zl, in.data(), kSize, 1);
  Bytes out(kSize);
  for (auto _ : st) {
    uLongf len = kSize;
    uncompress(out.data(), &len, z.data(), zl);
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  st.SetLabel(kKinds[st.range(0)]);
}

}  // namespace

// Argument 0 is text and 1 is binary.
BENCHMARK(OvkEncode)->Arg(0)->Arg(1);
BENCHMARK(ZlibEncode)->Arg(0)->Arg(1);
BENCHMARK(OvkDecode)->Arg(0)->Arg(1);
BENCHMARK(ZlibDecode)->Arg(0)->Arg(1);
BENCHMARK_MAIN();
