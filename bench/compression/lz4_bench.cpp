// LZ4 blocks against liblz4 on the same 2 MB of text and binary records:
// the block encoders (ours against LZ4_compress_default, the capacity-checked
// one against LZ4_compress_destSize) and the decoders (against
// LZ4_decompress_safe, and with a prefix or a separate dictionary against
// LZ4_decompress_safe_usingDict). Throughput in bytes of uncompressed data.
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <lz4hc.h>

#include <vector>

#include "../../tests/compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// 2 MiB, which is exactly 32 blocks of kBlock, so the chained benchmarks below never meet a short
// last block.
constexpr int kSize = 1 << 21;
const char* kKinds[] = {"text", "binary"};

// Made once per kind (0 or 1) and kept, so encoders and dictionary decoders work on the same
// bytes.
const Bytes& raw(int kind) {
  static Bytes cache[2];
  if (cache[kind].empty()) cache[kind] = kind == 0 ? ovktest::textData(kSize) : ovktest::binaryData(kSize);
  return cache[kind];
}

// The whole input as one block made by liblz4, so both decoders and the token walk read identical
// bytes. It is built on first use, ahead of the timed loops.
const Bytes& block(int kind) {
  static Bytes cache[2];
  if (cache[kind].empty()) {
    Bytes& z = cache[kind];
    // The bound is the worst-case size, so the compression below cannot fail for lack of room; its
    // result then trims the vector to the real length.
    z.resize(static_cast<std::size_t>(LZ4_compressBound(kSize)));
    z.resize(static_cast<std::size_t>(LZ4_compress_default(reinterpret_cast<const char*>(raw(kind).data()),
                                                           reinterpret_cast<char*>(z.data()), kSize,
                                                           static_cast<int>(z.size()))));
  }
  return cache[kind];
}

// z is the compressed size of one iteration and is used for the ratio only. Throughput counts
// kSize bytes per iteration.
void finish(benchmark::State& st, std::size_t z) {
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * kSize);
  st.counters["ratio"] = static_cast<double>(z) / kSize;
  st.SetLabel(kKinds[st.range(0)]);
}

void OvkEncode(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  // The encoder is told no capacity, so out must hold the worst case: all literals, with one more
  // length byte per 255 of them. For kSize this is 2097152 + 8224 + 16 = 2105392 bytes.
  Bytes table(16384), out(kSize + kSize / 255 + 16);
  std::int32_t len = 0;
  for (auto _ : st) {
    ovksEncodeLZ4_8u(in.data(), kSize, out.data(), &len, table.data());
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, static_cast<std::size_t>(len));
}

void Lz4Encode(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes out(static_cast<std::size_t>(LZ4_compressBound(kSize)));
  int len = 0;
  for (auto _ : st) {
    len = LZ4_compress_default(reinterpret_cast<const char*>(in.data()), reinterpret_cast<char*>(out.data()), kSize,
                               static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, static_cast<std::size_t>(len));
}

void OvkEncodeSafe(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  // Half the input size, so the capacity can become the limit, which is the case this encoder
  // exists for.
  Bytes table(16384), out(kSize / 2);
  std::int32_t len = 0;
  for (auto _ : st) {
    // sl and len are passed by pointer and changed by the call. Without a reset the next iteration
    // would start from the last result, with the bytes written taken as the capacity.
    std::int32_t sl = kSize;
    len = static_cast<std::int32_t>(out.size());
    ovksEncodeLZ4Safe_8u(in.data(), &sl, out.data(), &len, table.data());
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, static_cast<std::size_t>(len));
}

void Lz4EncodeDestSize(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes out(kSize / 2);
  int len = 0;
  for (auto _ : st) {
    // Goes in as the bytes available and comes back as the bytes consumed, so it is set anew each
    // time. The return value is the size written.
    int sl = kSize;
    len = LZ4_compress_destSize(reinterpret_cast<const char*>(in.data()), reinterpret_cast<char*>(out.data()), &sl,
                                static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, static_cast<std::size_t>(len));
}

void OvkDecode(benchmark::State& st) {
  const Bytes& z = block(static_cast<int>(st.range(0)));
  Bytes out(kSize);
  for (auto _ : st) {
    // Goes in as the room in out and is overwritten by the call, hence the reset in each
    // iteration.
    std::int32_t len = kSize;
    ovksDecodeLZ4_8u(z.data(), static_cast<std::int32_t>(z.size()), out.data(), &len);
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, z.size());
}

void Lz4Decode(benchmark::State& st) {
  const Bytes& z = block(static_cast<int>(st.range(0)));
  Bytes out(kSize);
  for (auto _ : st) {
    LZ4_decompress_safe(reinterpret_cast<const char*>(z.data()), reinterpret_cast<char*>(out.data()),
                        static_cast<int>(z.size()), kSize);
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, z.size());
}

// Accelerated search at 8 against LZ4_compress_fast at the same value.
void OvkEncodeFast(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes table(16384), out(kSize + kSize / 255 + 16);
  std::int32_t len = 0;
  for (auto _ : st) {
    // The last argument is the acceleration: a higher value skips ahead faster in the search and
    // gives up some ratio for speed.
    ovksEncodeLZ4Fast_8u(in.data(), kSize, out.data(), &len, table.data(), 8);
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, static_cast<std::size_t>(len));
}

void Lz4EncodeFast(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes out(static_cast<std::size_t>(LZ4_compressBound(kSize)));
  int len = 0;
  for (auto _ : st) {
    len = LZ4_compress_fast(reinterpret_cast<const char*>(in.data()), reinterpret_cast<char*>(out.data()), kSize,
                            static_cast<int>(out.size()), 8);
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, static_cast<std::size_t>(len));
}

// A stream of 64 KiB blocks, each against the blocks before it.
constexpr int kBlock = 1 << 16;

void OvkEncodeDict(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes table(16384), out(kBlock + kBlock / 255 + 16);
  std::size_t z = 0;
  for (auto _ : st) {
    z = 0;
    // Each iteration encodes the stream from its start again, so the table must forget the
    // positions of the pass before.
    ovksEncodeLZ4DictHashTableInit_8u(table.data(), 1);
    for (int pos = 0; pos < kSize; pos += kBlock) {
      std::int32_t len = 0;
      // pos tells the encoder where the block lies in the stream, so table entries from earlier
      // blocks keep their meaning. No separate dictionary is given: the history is the source just
      // before the block. Each block overwrites out, and only its size is kept.
      ovksEncodeLZ4Dict_8u(in.data() + pos, pos, kBlock, out.data(), &len, table.data(), nullptr, 0);
      z += static_cast<std::size_t>(len);
      benchmark::DoNotOptimize(out.data());
    }
  }
  finish(st, z);
}

void Lz4EncodeContinue(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes out(static_cast<std::size_t>(LZ4_compressBound(kBlock)));
  std::size_t z = 0;
  for (auto _ : st) {
    z = 0;
    // A new stream for each iteration starts without history. Creating and freeing it is part of
    // the measured time.
    LZ4_stream_t* s = LZ4_createStream();
    for (int pos = 0; pos < kSize; pos += kBlock) {
      // liblz4 looks back into the earlier source blocks, which stay in place in the input buffer.
      // It does not need the earlier output, so out can be reused.
      z += static_cast<std::size_t>(LZ4_compress_fast_continue(s, reinterpret_cast<const char*>(in.data() + pos),
                                                               reinterpret_cast<char*>(out.data()), kBlock,
                                                               static_cast<int>(out.size()), 1));
      benchmark::DoNotOptimize(out.data());
    }
    LZ4_freeStream(s);
  }
  finish(st, z);
}

// The 64 KB blocks of LZ4_compress_fast_continue: each may reach 64 KB back
// into the blocks before it.
const std::vector<Bytes>& chainedBlocks(int kind) {
  static std::vector<Bytes> cache[2];
  if (cache[kind].empty()) {
    LZ4_stream_t* s = LZ4_createStream();
    for (int pos = 0; pos < kSize; pos += kBlock) {
      Bytes z(static_cast<std::size_t>(LZ4_compressBound(kBlock)));
      z.resize(static_cast<std::size_t>(
          LZ4_compress_fast_continue(s, reinterpret_cast<const char*>(raw(kind).data() + pos),
                                     reinterpret_cast<char*>(z.data()), kBlock, static_cast<int>(z.size()), 1)));
      cache[kind].push_back(std::move(z));
    }
    LZ4_freeStream(s);
  }
  return cache[kind];
}

std::size_t totalSize(const std::vector<Bytes>& blocks) {
  std::size_t z = 0;
  for (const Bytes& b : blocks) z += b.size();
  return z;
}

// The floor of every decoder: the walk from each token to the next (the
// literal and match lengths read, nothing copied), the one serial chain of
// the format, on the same blocks.
[[gnu::noinline]] std::uint64_t walkTokens(const std::uint8_t* ip, const std::uint8_t* iend) {
  std::uint64_t sum = 0;
  while (ip < iend) {
    const std::uint32_t token = *ip++;
    // The high four bits give the literal count, and 15 means that more bytes follow, each added
    // until one is below 255. The bytes 255 and 10 after it give 15 + 255 + 10 = 280 literals.
    std::uint64_t ll = token >> 4;
    if (ll == 15) {
      std::uint8_t b;
      do ll += b = *ip++;
      while (b == 255 && ip < iend);
    }
    ip += ll;
    // The last sequence of a block has literals but no match, so the input ends right after them.
    if (ip >= iend) break;
    // Steps over the two-byte match offset.
    ip += 2;
    // The low four bits give the match length, extended in the same way. The value is not needed,
    // since a match takes no further input; the bytes are only stepped over, including the one
    // below 255 that ends them.
    if ((token & 15) == 15) {
      while (ip < iend && *ip++ == 255) {
      }
    }
    sum += token;
  }
  return sum;
}

void LoopDecodeTokens(benchmark::State& st) {
  const Bytes& z = block(static_cast<int>(st.range(0)));
  for (auto _ : st) benchmark::DoNotOptimize(walkTokens(z.data(), z.data() + z.size()));
  finish(st, z.size());
}

// first is the block to begin with: 0 to match the prefix decoders, 1 to match the
// separate-dictionary decoders, which leave out the block without history. z starts over in each
// iteration, so it ends as the size of one walk.
void LoopDecodeTokensChained(benchmark::State& st, int first) {
  const auto& blocks = chainedBlocks(static_cast<int>(st.range(0)));
  std::size_t z = 0;
  for (auto _ : st) {
    z = 0;
    for (std::size_t b = static_cast<std::size_t>(first); b < blocks.size(); ++b) {
      benchmark::DoNotOptimize(walkTokens(blocks[b].data(), blocks[b].data() + blocks[b].size()));
      z += blocks[b].size();
    }
  }
  finish(st, z);
}
// The registration macro takes a function of the state alone, so the two starting blocks get a
// wrapper each.
void LoopDecodePrefixTokens(benchmark::State& st) { LoopDecodeTokensChained(st, 0); }
void LoopDecodeSeparateTokens(benchmark::State& st) { LoopDecodeTokensChained(st, 1); }

// Decoding the chained blocks one after another into one buffer, the
// history being the output before each block (the prefix form).
void OvkDecodePrefix(benchmark::State& st) {
  const auto& blocks = chainedBlocks(static_cast<int>(st.range(0)));
  Bytes out(kSize);
  for (auto _ : st) {
    for (int b = 0, pos = 0; pos < kSize; ++b, pos += kBlock) {
      // The format reaches back at most 64 KB. As the blocks have that size, d is 0 for block 0
      // and 65536 for all later ones.
      const std::int32_t d = pos < 65536 ? pos : 65536;
      std::int32_t sl = static_cast<std::int32_t>(blocks[b].size()), len = kBlock;
      // The output is given as the buffer and an index, and the dictionary ends exactly where the
      // block begins, which makes it a prefix. A failed block would spoil the history of the next,
      // so status and length are checked for each.
      if (ovksDecodeLZ4Dict_8u(blocks[b].data(), &sl, out.data(), pos, &len, out.data() + pos - d, d) != StatusOk ||
          len != kBlock)
        st.SkipWithError("decode failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, totalSize(blocks));
}

void Lz4DecodePrefix(benchmark::State& st) {
  const auto& blocks = chainedBlocks(static_cast<int>(st.range(0)));
  Bytes out(kSize);
  for (auto _ : st) {
    for (int b = 0, pos = 0; pos < kSize; ++b, pos += kBlock) {
      const int d = pos < 65536 ? pos : 65536;
      // Here the destination is the block's own address. The dictionary again ends right at it, so
      // liblz4 also sees adjoining history.
      LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(blocks[b].data()),
                                    reinterpret_cast<char*>(out.data() + pos), static_cast<int>(blocks[b].size()),
                                    kBlock, reinterpret_cast<const char*>(out.data() + pos - d), d);
    }
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, totalSize(blocks));
}

// Each chained block decoded on its own, the 64 KB of source before it as a
// separate dictionary (ours: the block's place in the output follows the
// dictionary's).
void OvkDecodeSeparate(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  const auto& blocks = chainedBlocks(static_cast<int>(st.range(0)));
  // Room for a dictionary's length in front of the block. Nothing is placed there; the block is
  // decoded at index 65536.
  Bytes out(65536 + kBlock);
  for (auto _ : st) {
    // Starts with block 1, the first that has 64 KB before it.
    for (int b = 1, pos = kBlock; pos < kSize; ++b, pos += kBlock) {
      std::int32_t sl = static_cast<std::int32_t>(blocks[b].size()), len = kBlock;
      // The dictionary is taken from the original source, which equals what the earlier blocks
      // decode to. No block therefore waits for the output of another, and the history lies apart
      // from the destination.
      if (ovksDecodeLZ4Dict_8u(blocks[b].data(), &sl, out.data(), 65536, &len, in.data() + pos - 65536, 65536) !=
              StatusOk ||
          len != kBlock)
        st.SkipWithError("decode failed");
      benchmark::DoNotOptimize(out.data());
    }
  }
  // Leaves block 0 out of the compressed size, as it is not decoded here.
  finish(st, totalSize(blocks) - blocks[0].size());
}

void Lz4DecodeSeparate(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  const auto& blocks = chainedBlocks(static_cast<int>(st.range(0)));
  // One block is enough, since liblz4 takes the destination address directly and needs no space
  // for the dictionary in front.
  Bytes out(kBlock);
  for (auto _ : st) {
    for (int b = 1, pos = kBlock; pos < kSize; ++b, pos += kBlock) {
      LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(blocks[b].data()),
                                    reinterpret_cast<char*>(out.data()), static_cast<int>(blocks[b].size()), kBlock,
                                    reinterpret_cast<const char*>(in.data() + pos - 65536), 65536);
      benchmark::DoNotOptimize(out.data());
    }
  }
  finish(st, totalSize(blocks) - blocks[0].size());
}

// High compression at level 9 against LZ4_compress_HC 9.
void OvkEncodeHC(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes head(131072), chain(262144), out(kSize + kSize / 255 + 16);
  // The encoder takes its two work tables as an array of pointers; the vectors above own the
  // memory.
  std::uint8_t* t[2] = {head.data(), chain.data()};
  std::int32_t len = 0;
  for (auto _ : st) {
    // Clears what the last iteration entered, so that each one searches the input from an empty
    // history.
    ovksEncodeLZ4HCHashTableInit_8u(t);
    // Both lengths are passed by pointer, so the source size and the capacity are set again before
    // each call.
    std::int32_t sl = kSize;
    len = static_cast<std::int32_t>(out.size());
    // A single block at index 0 with no dictionary. The last argument is the level, the same 9
    // that liblz4 gets below.
    ovksEncodeLZ4HC_8u(in.data(), 0, &sl, out.data(), &len, t, nullptr, 0, 9);
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, static_cast<std::size_t>(len));
}

void Lz4EncodeHC(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  Bytes out(static_cast<std::size_t>(LZ4_compressBound(kSize)));
  int len = 0;
  for (auto _ : st) {
    len = LZ4_compress_HC(reinterpret_cast<const char*>(in.data()), reinterpret_cast<char*>(out.data()), kSize,
                          static_cast<int>(out.size()), 9);
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, static_cast<std::size_t>(len));
}

// The range 0 to 1 runs each benchmark once per kind, text and then binary.
BENCHMARK(OvkEncodeHC)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(Lz4EncodeHC)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(OvkEncodeFast)->DenseRange(0, 1);
BENCHMARK(Lz4EncodeFast)->DenseRange(0, 1);
BENCHMARK(OvkEncodeDict)->DenseRange(0, 1);
// Named after its counterpart, so that the two rows carry the same operation name and the bracket
// tells which liblz4 function is meant. The other bracketed names follow the same pattern.
BENCHMARK(Lz4EncodeContinue)->Name("Lz4EncodeDict[continue]")->DenseRange(0, 1);
BENCHMARK(OvkEncode)->DenseRange(0, 1);
BENCHMARK(Lz4Encode)->DenseRange(0, 1);
BENCHMARK(OvkEncodeSafe)->DenseRange(0, 1);
BENCHMARK(Lz4EncodeDestSize)->Name("Lz4EncodeSafe[destSize]")->DenseRange(0, 1);
BENCHMARK(OvkDecode)->DenseRange(0, 1);
BENCHMARK(Lz4Decode)->DenseRange(0, 1);
BENCHMARK(OvkDecodePrefix)->DenseRange(0, 1);
BENCHMARK(Lz4DecodePrefix)->DenseRange(0, 1);
BENCHMARK(OvkDecodeSeparate)->DenseRange(0, 1);
BENCHMARK(Lz4DecodeSeparate)->DenseRange(0, 1);
BENCHMARK(LoopDecodeTokens)->Name("LoopDecode[tokens]")->DenseRange(0, 1);
BENCHMARK(LoopDecodePrefixTokens)->Name("LoopDecodePrefix[tokens]")->DenseRange(0, 1);
BENCHMARK(LoopDecodeSeparateTokens)->Name("LoopDecodeSeparate[tokens]")->DenseRange(0, 1);

}  // namespace

// Defines main, which runs the benchmarks registered in the program it is linked into.
BENCHMARK_MAIN();
