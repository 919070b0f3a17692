// The bzip2 chain built from our stages (run-length stage, transform,
// reduction, move-to-front, Z1Z2, Huffman) against libbz2 level 9 on the
// same 1 MB of text, binary records and text with recurring passages,
// compression and decompression of the same stream (libbz2's). Throughput
// in bytes of uncompressed data. Each stage of ours also runs alone on the
// blocks of the same data (OvkCompress[bwt] ...), against libbz2's whole
// compression or decompression: the share of the peer's time each stage
// takes.
#include <benchmark/benchmark.h>
#include <bzlib.h>

#include <algorithm>
#include <vector>

#include "../../tests/compression/bz2_huff_test.h"
#include "../../tests/compression/corpus.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// Compares a bzip2 chain made of the ovks stages with libbz2, first as whole compression and
// decompression, then stage by stage. raw() makes and caches the inputs; blocks() runs the chain
// once over an input and keeps the result of every stage, so a stage benchmark can start from the
// stored output of the one before it. Decompression reads the same stored results from the other
// end. The number of the input arrives as st.range(0) and indexes kKinds and both caches. Rates
// refer to the kSize uncompressed bytes.
constexpr std::size_t kSize = 1 << 20;
// The order is that of the cases in raw(). Another input needs an entry here, a case there, larger
// caches in raw() and blocks(), and a wider DenseRange.
const char* kKinds[] = {"text", "binary", "repeats"};

// Text whose passages of 2 to 30 KB recur a few times further on, as in a
// collection of documents that quote each other: the budgeted transform
// gives up on it.
Bytes repeatedText(std::size_t n) {
  const Bytes words = ovktest::textData(n, 11);
  Bytes v;
  std::uint32_t g = 12345;
  // The product wraps modulo 2^32. The low 8 bits are dropped because in a generator of this kind
  // they repeat with short periods; callers get 24-bit values.
  auto next = [&g] { return g = g * 1103515245u + 12345u, g >> 8; };
  std::size_t from = 0;
  while (v.size() < n) {
    // Gives lengths from 2,000 to 29,999 bytes.
    const std::size_t len = 2000 + next() % 28000;
    // A passage can be taken from the output only once the output is longer than it; until then no
    // number is drawn for the second test. Afterwards about two passages in three are repeats.
    if (v.size() > len && next() % 3 != 0) {
      const std::size_t at = next() % (v.size() - len);
      v.insert(v.end(), v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at + len));
    } else {
      const std::size_t take = std::min(len, words.size() - from);
      v.insert(v.end(), words.begin() + static_cast<std::ptrdiff_t>(from),
               words.begin() + static_cast<std::ptrdiff_t>(from + take));
      // Keeps from below words.size() - 30000, so the next passage, at most 29,999 bytes, fits
      // whole. With 1,048,576 bytes of words the modulus is 1,018,576: from 1,010,000 plus 20,000
      // wraps to 11,424. words must be longer than 30,000 bytes.
      from = (from + take) % (words.size() - 30000);
    }
  }
  // Cuts off what the last passage added beyond n.
  v.resize(n);
  return v;
}

const Bytes& raw(int kind) {
  // Filled on first use and kept until the program ends, so callers may hold on to the reference.
  // An empty entry means not made yet.
  static Bytes cache[3];
  if (cache[kind].empty())
    cache[kind] = kind == 0 ? ovktest::textData(kSize) : kind == 1 ? ovktest::binaryData(kSize) : repeatedText(kSize);
  return cache[kind];
}

Bytes libCompress(const Bytes& in) {
  // libbz2 asks for the input size plus 1% plus 600 bytes, for data that does not compress. Here
  // that is 1,048,576 + 10,485 + 700 = 1,059,761 bytes.
  Bytes out(in.size() + in.size() / 100 + 700);
  // Goes in as the capacity and comes back as the compressed size, to which out is then cut.
  unsigned int len = static_cast<unsigned int>(out.size());
  BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &len,
                           const_cast<char*>(reinterpret_cast<const char*>(in.data())),
                           static_cast<unsigned int>(in.size()), 9, 0, 0);
  out.resize(len);
  return out;
}

void finish(benchmark::State& st, std::size_t z) {
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  // Compressed size over input size, so 0.25 means a quarter of the input and smaller is better.
  st.counters["ratio"] = static_cast<double>(z) / kSize;
  st.SetLabel(kKinds[st.range(0)]);
}

void OvkCompress(benchmark::State& st) {
  const Bytes& in = raw(static_cast<int>(st.range(0)));
  std::size_t z = 0;
  // 900000 is the block size of level 9, which libCompress uses, so both sides cut the input
  // alike.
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
  // Compressed by libbz2 before the timing, as in Bz2Decompress, so both decoders work on the same
  // stream and report the same ratio.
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
    // Set again in each iteration because the call replaces the capacity with the number of bytes
    // it produced.
    unsigned int len = static_cast<unsigned int>(out.size());
    BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(out.data()), &len,
                               const_cast<char*>(reinterpret_cast<const char*>(z.data())),
                               static_cast<unsigned int>(z.size()), 0, 0);
  }
  finish(st, z.size());
}

// The intermediate results of every stage for the blocks of one input (at
// most 900000 bytes each, as the chain cuts them), made once.
struct Block {
  // The buffers follow the chain: raw becomes rle, l is its transform, reduced and mt come next,
  // then sym and finally packed.
  Bytes raw, rle, l, reduced, mt, packed;
  std::vector<std::uint16_t> sym;
  std::vector<std::int32_t> freq;
  std::uint8_t use[256];
  // origPtr is the index the transform returns and its inverse needs. dict is the size of the
  // reduced dictionary. count includes the end symbol, which is why the decompression stages work
  // with count - 1.
  std::int32_t origPtr = 0, dict = 0, count = 0;
};

void packSymbols(Block& b, Bytes& out) {
  std::int32_t hsize = 0;
  ovksEncodeHuffGetSize_BZ2_16u8u(b.count, &hsize);
  Bytes hs(static_cast<std::size_t>(hsize));
  auto* st = reinterpret_cast<Bz2HuffEncodeState*>(hs.data());
  // The alphabet has dict + 2 symbols: two for zero runs, dict - 1 for the other move-to-front
  // values and one for the end. With dict = 50 they are numbered 0 to 51.
  ovksEncodeHuffInit_BZ2_16u8u(b.dict + 2, b.freq.data(), b.sym.data(), b.count, st);
  // Three bytes a symbol are enough for bzip2's longest code of 20 bits; the extra 65536 leaves
  // room for what is written ahead of the symbols and for the tail.
  out.resize(static_cast<std::size_t>(b.count) * 3 + 65536);
  std::int32_t code = 0, bits = 0, len = static_cast<std::int32_t>(out.size());
  // len changes from the capacity to the number of bytes written, and the symbols go in right
  // behind them. code and bits carry an unfinished byte over into ovksEncodeHuff, so both calls
  // must share them.
  ovksPackHuffContext_BZ2_16u8u(&code, &bits, out.data(), &len, st);
  const std::uint16_t* sp = b.sym.data();
  std::int32_t left = b.count, room = static_cast<std::int32_t>(out.size()) - len;
  ovksEncodeHuff_BZ2_16u8u(&code, &bits, &sp, &left, out.data() + len, &room, st);
  len += room;
  // The bits left in the accumulator, and 4 bytes for the decoder's look-ahead.
  for (; bits > 0; bits -= 8, code = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) << 8))
    out[static_cast<std::size_t>(len++)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(code) >> 24);
  // Leftover bits were written highest byte first: 11 bits take two passes, 11 to 3 to -5. The
  // resize then cuts the generous buffer down to the real length plus the look-ahead.
  out.resize(static_cast<std::size_t>(len) + 4);
}

const std::vector<Block>& blocks(int kind) {
  static std::vector<Block> cache[3];
  std::vector<Block>& v = cache[kind];
  // A filled entry is returned at once. The callers ask for it before their timed loop, so
  // building the blocks is not measured.
  if (!v.empty()) return v;
  const Bytes& in = raw(kind);
  // 1,048,576 bytes give two blocks, of 900,000 and 148,576.
  for (std::size_t pos = 0; pos < in.size(); pos += 900000) {
    Block b;
    b.raw.assign(in.begin() + static_cast<std::ptrdiff_t>(pos),
                 in.begin() + static_cast<std::ptrdiff_t>(std::min(in.size(), pos + 900000)));
    Bz2RleState rs;
    ovksEncodeRLEInit_BZ2_8u(&rs);
    // The run-length stage turns four equal bytes into five by adding a count, so the output can
    // grow by a quarter: 900,000 needs up to 1,125,000.
    b.rle.resize(b.raw.size() * 5 / 4 + 8);
    const std::uint8_t* src = b.raw.data();
    std::int32_t left = static_cast<std::int32_t>(b.raw.size()), len = static_cast<std::int32_t>(b.rle.size());
    ovksEncodeRLE_BZ2_8u(&src, &left, b.rle.data(), &len, &rs);
    std::int32_t tail = static_cast<std::int32_t>(b.rle.size()) - len;
    // Writes the run still held in rs behind the len bytes already there; without it the end of
    // the block would be lost. tail, like len, is capacity first and length afterwards.
    ovksEncodeRLEFlush_BZ2_8u(b.rle.data() + len, &tail, &rs);
    b.rle.resize(static_cast<std::size_t>(len + tail));
    ovksRLEGetInUseTable_8u(b.use, &rs);
    const auto m = static_cast<std::int32_t>(b.rle.size());
    std::int32_t size = 0;
    ovksBWTFwdGetSize_8u(m, &size);
    Bytes work(static_cast<std::size_t>(size));
    b.l.resize(b.rle.size());
    ovksBWTFwd_8u(b.rle.data(), b.l.data(), m, &b.origPtr, work.data());
    // The reduction works in place. Copying first keeps l intact for the inverse transform and for
    // the kMtf stage, which both read it.
    b.reduced = b.l;
    ovksReduceDictionary_8u_I(b.use, b.reduced.data(), m, &b.dict);
    MtfState mtf;
    ovksMTFInit_8u(&mtf);
    b.mt.resize(b.rle.size());
    ovksMTFFwd_8u(b.reduced.data(), b.mt.data(), m, &mtf);
    // 258 is the largest alphabet, dict = 256 plus 2.
    b.freq.assign(258, 0);
    b.sym.resize(b.rle.size() + 1);
    const std::uint8_t* ms = b.mt.data();
    std::int32_t mleft = m;
    b.count = static_cast<std::int32_t>(b.sym.size());
    ovksEncodeZ1Z2_BZ2_8u16u(&ms, &mleft, b.sym.data(), &b.count, b.freq.data());
    // The chain appends the end symbol itself, as number dict + 1, in the slot that sym has beyond
    // m. It must be in freq and count before packSymbols runs, which builds the codes from them.
    b.sym[static_cast<std::size_t>(b.count)] = static_cast<std::uint16_t>(b.dict + 1);
    ++b.freq[static_cast<std::size_t>(b.dict + 1)];
    ++b.count;
    packSymbols(b, b.packed);
    v.push_back(std::move(b));
  }
  return v;
}

// Dictionary reduction has no entry of its own; its time, and that of the expansion in
// decompression, is part of kMtf.
enum Stage { kRle, kBwt, kMtf, kZ1Z2, kHuff };

// One stage of compression over every block of the input.
void OvkCompressStage(benchmark::State& st, Stage stage) {
  const auto& bs = blocks(static_cast<int>(st.range(0)));
  Bytes out(kSize * 5 / 4 + 65536), out2(kSize * 5 / 4), work;
  std::vector<std::uint16_t> sym(kSize + 2);
  std::vector<std::int32_t> freq(258);
  for (auto _ : st) {
    for (const Block& cb : bs) {
      // packSymbols takes a Block& and the kRle stage writes b.use, hence the cast; the cached
      // blocks are not const objects. The table is rebuilt from the same bytes, so the cache keeps
      // its content.
      Block& b = const_cast<Block&>(cb);
      const auto m = static_cast<std::int32_t>(b.rle.size());
      if (stage == kRle) {
        Bz2RleState rs;
        ovksEncodeRLEInit_BZ2_8u(&rs);
        const std::uint8_t* src = b.raw.data();
        std::int32_t left = static_cast<std::int32_t>(b.raw.size()), len = static_cast<std::int32_t>(out.size());
        ovksEncodeRLE_BZ2_8u(&src, &left, out.data(), &len, &rs);
        std::int32_t tail = static_cast<std::int32_t>(out.size()) - len;
        ovksEncodeRLEFlush_BZ2_8u(out.data() + len, &tail, &rs);
        ovksRLEGetInUseTable_8u(b.use, &rs);
      } else if (stage == kBwt) {
        std::int32_t size = 0, index = 0;
        // The size query and the resize are timed along with the transform, but work no longer
        // reallocates once it has held the largest block.
        ovksBWTFwdGetSize_8u(m, &size);
        work.resize(static_cast<std::size_t>(size));
        ovksBWTFwd_8u(b.rle.data(), out.data(), m, &index, work.data());
      } else if (stage == kMtf) {
        // The reduction overwrites its input, so each pass needs a fresh copy of l, and that copy
        // is part of the measured time.
        std::copy(b.l.begin(), b.l.end(), out.begin());
        std::int32_t dict = 0;
        ovksReduceDictionary_8u_I(b.use, out.data(), m, &dict);
        MtfState mtf;
        ovksMTFInit_8u(&mtf);
        ovksMTFFwd_8u(out.data(), out2.data(), m, &mtf);
      } else if (stage == kZ1Z2) {
        const std::uint8_t* ms = b.mt.data();
        std::int32_t mleft = m, count = static_cast<std::int32_t>(sym.size());
        std::fill(freq.begin(), freq.end(), 0);
        ovksEncodeZ1Z2_BZ2_8u16u(&ms, &mleft, sym.data(), &count, freq.data());
      } else {
        // Times the state setup and the code tables as well as the symbols. The result goes to
        // out, so b.packed stays as the decompression stage expects it.
        packSymbols(b, out);
      }
      benchmark::DoNotOptimize(out.data());
    }
  }
  // Every stage is credited with the uncompressed size, not with its own input, so its rate can be
  // set against the whole-chain rows.
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  st.SetLabel(kKinds[st.range(0)]);
}

// One stage of decompression over every block of the input.
void OvkDecompressStage(benchmark::State& st, Stage stage) {
  const auto& bs = blocks(static_cast<int>(st.range(0)));
  std::int32_t hsize = 0, isize = 0;
  // Working memory for the Huffman and transform stages is sized and allocated once here, outside
  // the timed loop.
  ovksDecodeHuffGetSize_BZ2_8u16u(900000, &hsize);
  ovksBWTInvGetSize_8u(static_cast<std::int32_t>(kSize * 5 / 4), &isize);
  Bytes hmem(static_cast<std::size_t>(hsize)), work(static_cast<std::size_t>(isize));
  Bytes out(kSize + 65536);
  std::vector<std::uint16_t> sym(kSize + 2);
  auto* hs = reinterpret_cast<Bz2HuffDecodeState*>(hmem.data());
  for (auto _ : st) {
    for (const Block& b : bs) {
      const auto m = static_cast<std::int32_t>(b.rle.size());
      if (stage == kHuff) {
        // Repeated for each block, because the alphabet of dict + 2 symbols depends on the bytes
        // that occur in it.
        ovksDecodeHuffInit_BZ2_8u16u(b.dict + 2, hs);
        std::int32_t code = 0, bits = 0, left = static_cast<std::int32_t>(b.packed.size());
        const std::uint8_t* src = b.packed.data();
        ovksUnpackHuffContext_BZ2_8u16u(&code, &bits, &src, &left, hs);
        std::int32_t n = static_cast<std::int32_t>(sym.size());
        // n goes in as the capacity and comes back as the number of symbols, one less than count
        // because the end symbol is not delivered.
        if (ovksDecodeHuff_BZ2_8u16u(&code, &bits, &src, &left, sym.data(), &n, hs) != StatusOk || n != b.count - 1)
          st.SkipWithError("Huffman decoding failed");
      } else if (stage == kZ1Z2) {
        const std::uint16_t* zs = b.sym.data();
        // Leaves out the end symbol, so the input is what the Huffman stage delivers.
        std::int32_t zl = b.count - 1, blen = static_cast<std::int32_t>(out.size());
        if (ovksDecodeZ1Z2_BZ2_16u8u(&zs, &zl, out.data(), &blen) != StatusOk || blen != m)
          st.SkipWithError("Z1Z2 decoding failed");
      } else if (stage == kMtf) {
        MtfState mtf;
        ovksMTFInit_8u(&mtf);
        ovksMTFInv_8u(b.mt.data(), out.data(), m, &mtf);
        // Undoes the steps in reverse: after the move-to-front values are resolved, the reduced
        // values are mapped back, in place, to the byte values marked in b.use.
        ovksExpandDictionary_8u_I(b.use, out.data(), m, b.dict);
      } else if (stage == kBwt) {
        ovksBWTInv_8u(b.l.data(), out.data(), m, b.origPtr, work.data());
      } else {
        Bz2RleState rs;
        ovksDecodeRLEStateInit_BZ2_8u(&rs);
        const std::uint8_t* src = b.rle.data();
        std::int32_t left = m;
        std::uint8_t* dst = out.data();
        std::int32_t dl = static_cast<std::int32_t>(out.size());
        ovksDecodeRLEState_BZ2_8u(&src, &left, &dst, &dl, &rs);
        // dst and dl are passed by address to both calls, so the flush continues where the decoder
        // stopped.
        ovksDecodeRLEStateFlush_BZ2_8u(&rs, &dst, &dl);
      }
      benchmark::DoNotOptimize(out.data());
    }
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kSize));
  st.SetLabel(kKinds[st.range(0)]);
}

}  // namespace

// DenseRange(0, 2) runs the benchmark with the arguments 0, 1 and 2, one for each entry of kKinds.
BENCHMARK(OvkCompress)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Bz2Compress)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(OvkDecompress)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Bz2Decompress)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
// BENCHMARK_CAPTURE passes the Stage as an additional argument. Name() then replaces the composed
// name, so the stages are listed under OvkCompress with the stage in brackets.
BENCHMARK_CAPTURE(OvkCompressStage, rle, kRle)->Name("OvkCompress[rle]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OvkCompressStage, bwt, kBwt)->Name("OvkCompress[bwt]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OvkCompressStage, mtf, kMtf)->Name("OvkCompress[mtf]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OvkCompressStage, z1z2, kZ1Z2)->Name("OvkCompress[z1z2]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OvkCompressStage, huff, kHuff)->Name("OvkCompress[huff]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
// Listed in the order in which decompression runs the stages, the reverse of the group above.
BENCHMARK_CAPTURE(OvkDecompressStage, huff, kHuff)->Name("OvkDecompress[huff]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OvkDecompressStage, z1z2, kZ1Z2)->Name("OvkDecompress[z1z2]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OvkDecompressStage, mtf, kMtf)->Name("OvkDecompress[mtf]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OvkDecompressStage, bwt, kBwt)->Name("OvkDecompress[bwt]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OvkDecompressStage, rle, kRle)->Name("OvkDecompress[rle]")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
