// Deflate throughput (MB/s of input) and ratio against zlib and libdeflate at
// comparable levels on the same data. Ours: the LZ77 search at the level, then
// the Huffman stage with the fixed code, one block, pairs coded after every
// call; and the dynamic form (OvkDeflate[dynamic]): blocks of up to 65535
// pairs, each with codes built from its counts and its own header.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <vector>

#include "../../tests/compression/corpus.h"
#include "ovkdc.h"

namespace {

// One 4 MiB input per kind (0 to 3, in the order of kKinds), made on first use and kept. The
// benchmarks fetch it ahead of their timed loops, so making the data is not measured.
const std::vector<std::uint8_t>& input(int kind) {
  static std::vector<std::uint8_t> cache[4];
  auto& d = cache[kind];
  if (d.empty()) {
    constexpr std::size_t n = 1 << 22;
    d = kind == 0 ? ovktest::textData(n) : kind == 1 ? ovktest::binaryData(n) : kind == 2 ? ovktest::runData(n)
                                                                                          : ovktest::randomData(n);
  }
  return d;
}
const char* kKinds[] = {"text", "binary", "runs", "random"};

// The fixed Huffman code of Deflate as lookup tables. Deflate sends a Huffman code from its top
// bit while the stream fills bytes from the low bit, so each code is stored with its bits reversed
// and can then be appended as it stands.
struct Fixed {
  DeflateHuffCode lit[288], dist[30];
  Fixed() {
    for (int s = 0; s < 288; ++s) {
      const int len = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
      // Four ranges of symbols, each counting up from its own first code. Symbol 0 is 0x30 in 8
      // bits, 00110000, and is stored reversed as 00001100 = 0x0C; symbol 144 is 0x190 in 9 bits
      // and is stored as 0x13; symbol 256, the end of block, is seven zero bits.
      const int code = s < 144 ? 0x30 + s : s < 256 ? 0x190 + s - 144 : s < 280 ? s - 256 : 0xC0 + s - 280;
      int r = 0;
      for (int i = 0; i < len; ++i) r |= ((code >> i) & 1) << (len - 1 - i);
      lit[s] = {static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(len)};
    }
    for (int s = 0; s < 30; ++s) {
      int r = 0;
      // Distance codes are the plain 5-bit symbol numbers, reversed: symbol 1 is 00001 and is
      // stored as 10000 = 16.
      for (int i = 0; i < 5; ++i) r |= ((s >> i) & 1) << (4 - i);
      dist[s] = {static_cast<std::uint16_t>(r), 5};
    }
  }
};

// Writes data as one fixed-code block into out and returns its size in bytes. The search and the
// Huffman stage take turns over pair buffers of kCap entries. These buffers and the hash tables
// are static, which saves allocations in the timed loop but means that two calls must not overlap.
std::size_t ovkCompress(const std::vector<std::uint8_t>& data, int level, std::vector<std::uint8_t>& out) {
  static const Fixed fx;
  constexpr std::uint32_t kWin = 32768, kHash = 32768, kCap = 16384;
  static std::vector<std::int32_t> head(kHash), chain(kWin);
  // The tables still hold positions from the call before, so both are refilled. The fill value
  // lies a full window before position 0.
  std::fill(head.begin(), head.end(), -32768);
  std::fill(chain.begin(), chain.end(), -32768);
  DeflateFreqEntry lf[286] = {}, df[30] = {};
  static std::vector<std::uint8_t> lits(kCap);
  static std::vector<std::uint16_t> dists(kCap);
  // Bit 0 is the final flag (1) and bits 1 and 2 are the block type (1, fixed): 1 + (1 << 1) = 3.
  // These three bits wait in code, and the Huffman stage appends to them.
  std::uint16_t code = 3;  // final block, fixed code
  std::uint32_t bits = 3, idx = 0, pos = 0;
  const std::uint8_t* src = data.data();
  std::uint32_t len = static_cast<std::uint32_t>(data.size());
  while (len > 0) {
    // Goes in as the room for pairs and comes back as the room left, so kCap - outLen is the
    // number of pairs to code. It must be set again for each call.
    std::uint32_t outLen = kCap;
    // Moves src on and lowers len, which is what ends the loop. The counts in lf and df are
    // required by the call but play no part with the fixed code.
    ovksDeflateLZ77_8u(&src, &len, &pos, src, kWin, head.data(), chain.data(), kHash, lf, df, lits.data(),
                       dists.data(), &outLen, level, DeflateFlushFinal);
    ovksDeflateHuff_8u(lits.data(), dists.data(), kCap - outLen, &code, &bits, fx.lit, fx.dist, out.data(), &idx);
  }
  // Since the end code is all zeros, counting seven more bits is enough. With 5 bits pending this
  // gives 12, and the loop below writes two bytes, the last one padded with zeros.
  bits += 7;  // end of block: seven zero bits
  while (bits > 0) {
    out[idx++] = static_cast<std::uint8_t>(code);
    code >>= 8;
    // bits is unsigned, so the last step goes to 0 explicitly instead of wrapping below it.
    bits = bits > 8 ? bits - 8 : 0;
  }
  return idx;
}

// Bits least-significant first after the pending bits of the Huffman stage.
struct BitSink {
  // Borrowed from the caller, who sizes it for the whole stream. The other three fields have the
  // types that the Huffman stage takes by pointer, so both can continue the same bit string.
  std::uint8_t* out;
  std::uint32_t idx = 0;
  std::uint16_t code = 0;
  std::uint32_t bits = 0;
  // v must have no bits set at n or above, as they would be mixed into the bits that follow. Fewer
  // than 8 bits stay pending afterwards. With code 5 and 3 bits pending, put(22, 5) makes 5 | 22
  // << 3 = 181, writes that byte and leaves nothing.
  void put(std::uint32_t v, std::uint32_t n) {  // n <= 16
    std::uint32_t acc = code | (v << bits);
    bits += n;
    while (bits >= 8) {
      out[idx++] = static_cast<std::uint8_t>(acc);
      acc >>= 8;
      bits -= 8;
    }
    code = static_cast<std::uint16_t>(acc);
  }
};

// The dynamic form through the building blocks: per block of at most 65535
// pairs the LZ77 search at the level with its symbol counts, the code tables
// built from them, the block header, the Huffman stage and the end-of-block
// code.
std::size_t ovkCompressDynamic(const std::vector<std::uint8_t>& data, int level, std::vector<std::uint8_t>& out) {
  constexpr std::uint32_t kWin = 32768, kHash = 32768, kPairs = 65535;
  static std::vector<std::int32_t> head(kHash), chain(kWin);
  std::fill(head.begin(), head.end(), -32768);
  std::fill(chain.begin(), chain.end(), -32768);
  static std::vector<std::uint8_t> lits(kPairs);
  static std::vector<std::uint16_t> dists(kPairs);
  BitSink w{out.data()};
  std::uint32_t pos = 0;
  const std::uint8_t* src = data.data();
  std::uint32_t len = static_cast<std::uint32_t>(data.size());
  // Runs at least once, so empty input still gets a block with its header and end code.
  do {
    // The counts start at zero for each block because its codes are built from its own symbols.
    // head, chain and pos carry on from block to block.
    DeflateFreqEntry lf[286] = {}, df[30] = {};
    std::uint32_t outLen = kPairs;
    ovksDeflateLZ77_8u(&src, &len, &pos, src, kWin, head.data(), chain.data(), kHash, lf, df, lits.data(),
                       dists.data(), &outLen, level, DeflateFlushFinal);
    DeflateSymbolCounts ls[286], ds[30];
    for (int i = 0; i < 286; ++i) ls[i] = lf[i].count;
    for (int i = 0; i < 30; ++i) ds[i] = df[i].count;
    // The end-of-block symbol occurs once per block. It needs a count here to be given a code,
    // which the last put() of the block writes.
    ls[256] = 1;
    DeflateHuffCode lit[286], dist[30];
    ovksDeflateLZ77FastestGenHuffTable_8u(ls, ds, lit, dist);
    std::uint8_t hdr[563];
    std::int32_t hdrLen = 0, hdrBits = 0;
    ovksDeflateLZ77FastestGenHeader_8u(lit, dist, hdr, &hdrLen, &hdrBits);
    // Bit 0 of the header is the final flag. Whether this block is the last is known only after
    // the search has lowered len, so the flag is cleared while input remains.
    if (len > 0) hdr[0] &= 0xFE;  // not the last block
    // A block may begin in the middle of a byte, so the header goes through the sink in pieces
    // instead of being copied. A header of 20 bits goes in as 8, 8 and 4 bits, the last masked
    // with 0x0F.
    for (std::int32_t b = 0; b < hdrBits; b += 8) {
      const std::int32_t n = hdrBits - b < 8 ? hdrBits - b : 8;
      w.put(hdr[b / 8] & ((1u << n) - 1), static_cast<std::uint32_t>(n));
    }
    std::uint32_t bits = w.bits;
    // Continues from the sink's pending bits and hands them back, so header, pairs and end code
    // join without a gap.
    ovksDeflateHuff_8u(lits.data(), dists.data(), kPairs - outLen, &w.code, &bits, lit, dist, out.data(), &w.idx);
    w.bits = bits;
    w.put(lit[256].code, lit[256].length);
  } while (len > 0);
  // Pads the last byte with zeros: with 3 bits pending it adds 5. On a byte boundary nothing is
  // added.
  if (w.bits > 0) w.put(0, 8 - w.bits);
  return w.idx;
}

// Throughput counts input bytes, and the ratio is compressed size over input size, so smaller is
// better. The label relies on the first argument being the kind.
void finish(benchmark::State& st, std::size_t in, std::size_t out) {
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * in));
  st.counters["ratio"] = static_cast<double>(out) / static_cast<double>(in);
  st.SetLabel(kKinds[st.range(0)]);
}

void OvkDeflate(benchmark::State& st) {
  const auto& d = input(static_cast<int>(st.range(0)));
  std::vector<std::uint8_t> out(d.size() * 2 + 1024);
  std::size_t n = 0;
  for (auto _ : st) n = ovkCompress(d, static_cast<int>(st.range(1)), out);
  finish(st, d.size(), n);
}

void OvkDeflateDynamic(benchmark::State& st) {
  const auto& d = input(static_cast<int>(st.range(0)));
  std::vector<std::uint8_t> out(d.size() * 2 + 1024), back(d.size());
  // One untimed run supplies the stream for the check below; the timed runs then repeat the same
  // work.
  std::size_t n = ovkCompressDynamic(d, static_cast<int>(st.range(1)), out);
  // The stream decodes with zlib to the input.
  z_stream z{};
  // Negative window bits select raw Deflate, without the zlib header and checksum that
  // ovkCompressDynamic does not write.
  inflateInit2(&z, -15);
  z.next_in = out.data();
  z.avail_in = static_cast<uInt>(n);
  z.next_out = back.data();
  z.avail_out = static_cast<uInt>(back.size());
  // back has exactly the size of the input, so the stream must end in time, give the full length
  // and match byte for byte. On failure the timed loop below exits at once.
  if (inflate(&z, Z_FINISH) != Z_STREAM_END || z.total_out != d.size() || back != d) st.SkipWithError("bad stream");
  inflateEnd(&z);
  for (auto _ : st) n = ovkCompressDynamic(d, static_cast<int>(st.range(1)), out);
  finish(st, d.size(), n);
}

void ZlibDeflate(benchmark::State& st) {
  const auto& d = input(static_cast<int>(st.range(0)));
  std::vector<std::uint8_t> out(d.size() * 2 + 1024);
  z_stream s{};
  deflateInit2(&s, static_cast<int>(st.range(1)), Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::size_t n = 0;
  for (auto _ : st) {
    // Keeps the allocated state and restarts the stream, so set-up is not timed and total_out
    // counts this iteration alone.
    deflateReset(&s);
    s.next_in = const_cast<Bytef*>(d.data());
    s.avail_in = static_cast<uInt>(d.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    n = s.total_out;
  }
  deflateEnd(&s);
  finish(st, d.size(), n);
}

void LibdeflateDeflate(benchmark::State& st) {
  const auto& d = input(static_cast<int>(st.range(0)));
  std::vector<std::uint8_t> out(d.size() * 2 + 1024);
  libdeflate_compressor* c = libdeflate_alloc_compressor(static_cast<int>(st.range(1)));
  std::size_t n = 0;
  for (auto _ : st) n = libdeflate_deflate_compress(c, d.data(), d.size(), out.data(), out.size());
  libdeflate_free_compressor(c);
  finish(st, d.size(), n);
}

// The fastest path: one pass with the fixed code (kind as above, range 1
// unused), and the dynamic form behind counted tables and their header.
void OvkFastest(benchmark::State& st) {
  const auto& d = input(static_cast<int>(st.range(0)));
  const bool dynamic = st.range(1) != 0;
  std::vector<std::uint8_t> out(d.size() * 2 + 1024);
  static std::vector<std::int32_t> head(32768);
  std::size_t n = 0;
  for (auto _ : st) {
    DeflateHuffCode lit[286], dist[30];
    std::uint8_t hdr[563];
    std::int32_t hdrLen = 0, hdrBits = 0;
    if (dynamic) {
      // The counting pass and the coding pass both start from a freshly filled table, so that the
      // second meets the symbols the first counted. A symbol without a count would have no code.
      std::fill(head.begin(), head.end(), -32768);
      DeflateSymbolCounts ls[286] = {}, ds[30] = {};
      // Copies local to the counting pass, because the call moves them; the coding pass has to
      // begin at the start of the data again.
      const std::uint8_t* src = d.data();
      std::uint32_t len = static_cast<std::uint32_t>(d.size()), pos = 0;
      ovksDeflateLZ77FastestGetStat_8u(&src, &len, &pos, src, 32768, head.data(), 32768, ls, ds, DeflateFlushFinal);
      ovksDeflateLZ77FastestGenHuffTable_8u(ls, ds, lit, dist);
      ovksDeflateLZ77FastestGenHeader_8u(lit, dist, hdr, &hdrLen, &hdrBits);
    }
    std::fill(head.begin(), head.end(), -32768);
    const std::uint8_t* src = d.data();
    std::uint32_t len = static_cast<std::uint32_t>(d.size()), pos = 0, bits = 3, idx = 0;
    // The final flag plus the block type from bit 1 up: 1 + (2 << 1) = 5 for dynamic, 1 + (1 << 1)
    // = 3 for fixed. Null tables in the call below go with the fixed form, where lit and dist are
    // never filled.
    std::uint16_t code = dynamic ? 5 : 3;
    ovksDeflateLZ77FastestPrecompHeader_8u(&src, &len, &pos, src, 32768, head.data(), 32768, &code, &bits,
                                           out.data(), static_cast<std::uint32_t>(out.size()), &idx,
                                           dynamic ? lit : nullptr, dynamic ? dist : nullptr, hdr, hdrBits,
                                           DeflateFlushFinal);
    // The bits still held in the 16-bit code are not written out here; two bytes are counted for
    // them.
    n = idx + 2;
    benchmark::DoNotOptimize(out.data());
  }
  finish(st, d.size(), n);
}

void fastestArgs(benchmark::internal::Benchmark* b) {
  for (int kind = 0; kind < 4; ++kind) {
    for (int dynamic : {0, 1}) b->Args({kind, dynamic});
  }
}
BENCHMARK(OvkFastest)->Apply(fastestArgs)->Unit(benchmark::kMillisecond);

// Twelve runs per benchmark: four kinds at three levels. Each library gets the level number as it
// is and gives it its own meaning.
void args(benchmark::internal::Benchmark* b) {
  for (int kind = 0; kind < 4; ++kind) {
    for (int level : {1, 6, 9}) b->Args({kind, level});
  }
}
BENCHMARK(OvkDeflate)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(OvkDeflateDynamic)->Name("OvkDeflate[dynamic]")->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibDeflate)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(LibdeflateDeflate)->Apply(args)->Unit(benchmark::kMillisecond);

}  // namespace
