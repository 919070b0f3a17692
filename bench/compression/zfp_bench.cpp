// Block float coder against libzfp's strided block calls on a smooth 64^3
// field: fixed rates 8 and 16 bits per value and an absolute accuracy of
// 1e-3 given as parameters, and the accuracy mode at tolerances 1e-3 and
// 1e-6 (ours SetAccuracy, libzfp zfp_stream_set_accuracy); compression and
// decompression of all 4096 blocks. Throughput in bytes of float data.
#include <benchmark/benchmark.h>
#include <zfp.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ovkdc.h"

namespace {

// Must stay a multiple of 4, because the loops cover the field with 4x4x4 blocks: 64 / 4 = 16 per
// axis, 16 * 16 * 16 = 4096 blocks.
constexpr int kN = 64;
// 64 * 64 * 64 floats of 4 bytes are 1,048,576 bytes, the base for both throughput and ratio.
constexpr std::size_t kBytes = std::size_t{kN} * kN * kN * sizeof(float);

// A mode is either four explicit parameters or a tolerance. When accuracy is above 0 the four
// integers are ignored, which is why they are 0 in those rows.
struct Mode {
  const char* name;
  std::int32_t minBits, maxBits, maxPrec, minExp;
  double accuracy;  // above 0: the accuracy mode with this tolerance
};
// A block has 64 values, so 512 bits are 8 per value and 1024 are 16; equal minimum and maximum
// make every block the same size. In acc1e-3 the exponent -10 stands for 2^-10, about 0.00098, the
// largest power of two not above 1e-3.
const Mode kModes[] = {{"rate8", 512, 512, 64, -1074, 0},
                       {"rate16", 1024, 1024, 64, -1074, 0},
                       {"acc1e-3", 1, 4171, 64, -10, 0},
                       {"accuracy1e-3", 0, 0, 0, 0, 1e-3},
                       {"accuracy1e-6", 0, 0, 0, 0, 1e-6}};

// Called after the encoder's Init and before the first block.
void setEncode(const Mode& m, ZfpState* s) {
  if (m.accuracy > 0) {
    ovksEncodeZfpSetAccuracy_32f(m.accuracy, s);
  } else {
    ovksEncodeZfpSet_32f(m.minBits, m.maxBits, m.maxPrec, m.minExp, s);
  }
}
// Must be given the mode the stream was written with, since the parameters decide how many bits
// belong to each block.
void setDecode(const Mode& m, ZfpState* s) {
  if (m.accuracy > 0) {
    ovksDecodeZfpSetAccuracy_32f(m.accuracy, s);
  } else {
    ovksDecodeZfpSet_32f(m.minBits, m.maxBits, m.maxPrec, m.minExp, s);
  }
}

// Filled on first use and then shared, so both libraries compress the same values. x varies
// fastest, then y, then z, which is the layout that blockAt and the strides rely on.
const std::vector<float>& field() {
  static std::vector<float> f;
  if (f.empty()) {
    f.resize(std::size_t{kN} * kN * kN);
    for (int z = 0; z < kN; ++z)
      for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; ++x)
          f[(static_cast<std::size_t>(z) * kN + y) * kN + x] = std::sin(0.11f * x) * std::cos(0.07f * y) + 0.01f * z * z;
  }
  return f;
}

// Returns the first value of a block, with bx, by and bz counted in blocks. For block (1, 2, 3)
// the float index is (12 * 64 + 8) * 64 + 4 = 49,668.
const float* blockAt(const std::vector<float>& f, int bx, int by, int bz) {
  return f.data() + (static_cast<std::size_t>(4 * bz) * kN + 4 * by) * kN + 4 * bx;
}

void OvkEncode(benchmark::State& st) {
  const Mode& m = kModes[st.range(0)];
  const auto& f = field();
  std::vector<std::uint8_t> out(kBytes + 1024), state(576);
  auto* s = reinterpret_cast<ZfpState*>(state.data());
  std::int64_t size = 0;
  for (auto _ : st) {
    // Starting again from Init makes each pass write from the beginning of out instead of
    // continuing the previous stream.
    ovksEncodeZfpInit_32f(out.data(), static_cast<std::int32_t>(out.size()), s);
    setEncode(m, s);
    // Our strides are in bytes: 64 * 4 = 256 from row to row and 64 * 64 * 4 = 16,384 from plane
    // to plane.
    for (int bz = 0; bz < kN / 4; ++bz)
      for (int by = 0; by < kN / 4; ++by)
        for (int bx = 0; bx < kN / 4; ++bx) ovksEncodeZfp444_32f(blockAt(f, bx, by, bz), kN * 4, kN * kN * 4, s);
    // Flush comes before the size query so that bits still held in the state are written out and
    // counted.
    ovksEncodeZfpFlush_32f(s);
    ovksEncodeZfpGetCompressedSizeLong_32f(s, &size);
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kBytes));
  st.counters["ratio"] = static_cast<double>(size) / kBytes;
  st.SetLabel(m.name);
}

void OvkDecode(benchmark::State& st) {
  const Mode& m = kModes[st.range(0)];
  const auto& f = field();
  std::vector<std::uint8_t> z(kBytes + 1024), state(576);
  std::vector<float> back(f.size());
  auto* s = reinterpret_cast<ZfpState*>(state.data());
  // The stream is produced once, outside the timed loop, with the same block order that the
  // decoder follows.
  ovksEncodeZfpInit_32f(z.data(), static_cast<std::int32_t>(z.size()), s);
  setEncode(m, s);
  for (int bz = 0; bz < kN / 4; ++bz)
    for (int by = 0; by < kN / 4; ++by)
      for (int bx = 0; bx < kN / 4; ++bx) ovksEncodeZfp444_32f(blockAt(f, bx, by, bz), kN * 4, kN * kN * 4, s);
  ovksEncodeZfpFlush_32f(s);
  std::int32_t size = 0;
  // The size has to be read before the loop, because the same state memory is then initialised for
  // decoding.
  ovksEncodeZfpGetCompressedSize_32f(s, &size);
  for (auto _ : st) {
    ovksDecodeZfpInit_32f(z.data(), size, s);
    setDecode(m, s);
    // Blocks carry no position, so they must be decoded in the order they were encoded. The
    // const_cast only undoes the const that blockAt adds; back itself is a writable vector.
    for (int bz = 0; bz < kN / 4; ++bz)
      for (int by = 0; by < kN / 4; ++by)
        for (int bx = 0; bx < kN / 4; ++bx)
          ovksDecodeZfp444_32f(s, const_cast<float*>(blockAt(back, bx, by, bz)), kN * 4, kN * kN * 4);
    benchmark::DoNotOptimize(back.data());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kBytes));
  st.SetLabel(m.name);
}

// The caller closes both objects, first the zfp stream and then the bitstream, because
// zfp_stream_close leaves the bitstream open.
zfp_stream* refOpen(bitstream* bs, const Mode& m) {
  zfp_stream* zs = zfp_stream_open(bs);
  if (m.accuracy > 0) {
    zfp_stream_set_accuracy(zs, m.accuracy);
  } else {
    zfp_stream_set_params(zs, static_cast<unsigned>(m.minBits), static_cast<unsigned>(m.maxBits),
                          static_cast<unsigned>(m.maxPrec), m.minExp);
  }
  return zs;
}

void ZfpEncode(benchmark::State& st) {
  const Mode& m = kModes[st.range(0)];
  const auto& f = field();
  std::vector<std::uint8_t> out(kBytes + 1024);
  std::size_t size = 0;
  for (auto _ : st) {
    bitstream* bs = stream_open(out.data(), out.size());
    zfp_stream* zs = refOpen(bs, m);
    // libzfp counts strides in floats, not bytes: 1, 64 and 4096 describe the same layout as our
    // 256 and 16,384 bytes.
    for (int bz = 0; bz < kN / 4; ++bz)
      for (int by = 0; by < kN / 4; ++by)
        for (int bx = 0; bx < kN / 4; ++bx) zfp_encode_block_strided_float_3(zs, blockAt(f, bx, by, bz), 1, kN, kN * kN);
    // Writes out the partly filled last word, which the compressed size must include.
    zfp_stream_flush(zs);
    size = zfp_stream_compressed_size(zs);
    zfp_stream_close(zs);
    stream_close(bs);
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kBytes));
  st.counters["ratio"] = static_cast<double>(size) / kBytes;
  st.SetLabel(m.name);
}

void ZfpDecode(benchmark::State& st) {
  const Mode& m = kModes[st.range(0)];
  const auto& f = field();
  std::vector<std::uint8_t> z(kBytes + 1024);
  std::vector<float> back(f.size());
  {
    // Untimed encoding. The bitstream works directly in z, so the data remains there after both
    // handles are closed.
    bitstream* bs = stream_open(z.data(), z.size());
    zfp_stream* zs = refOpen(bs, m);
    for (int bz = 0; bz < kN / 4; ++bz)
      for (int by = 0; by < kN / 4; ++by)
        for (int bx = 0; bx < kN / 4; ++bx) zfp_encode_block_strided_float_3(zs, blockAt(f, bx, by, bz), 1, kN, kN * kN);
    zfp_stream_flush(zs);
    zfp_stream_close(zs);
    stream_close(bs);
  }
  for (auto _ : st) {
    // A newly opened bitstream starts at the beginning of z, so each pass decodes the full stream;
    // opening and closing are part of the measured time.
    bitstream* bs = stream_open(z.data(), z.size());
    zfp_stream* zs = refOpen(bs, m);
    for (int bz = 0; bz < kN / 4; ++bz)
      for (int by = 0; by < kN / 4; ++by)
        for (int bx = 0; bx < kN / 4; ++bx)
          zfp_decode_block_strided_float_3(zs, const_cast<float*>(blockAt(back, bx, by, bz)), 1, kN, kN * kN);
    zfp_stream_close(zs);
    stream_close(bs);
    benchmark::DoNotOptimize(back.data());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * kBytes));
  st.SetLabel(m.name);
}

// DenseRange includes both ends, so 0 to 4 covers the five entries of kModes. A change to the
// table's length must be carried into all four registrations.
BENCHMARK(OvkEncode)->DenseRange(0, 4);
BENCHMARK(ZfpEncode)->DenseRange(0, 4);
BENCHMARK(OvkDecode)->DenseRange(0, 4);
BENCHMARK(ZfpDecode)->DenseRange(0, 4);

}  // namespace

BENCHMARK_MAIN();
