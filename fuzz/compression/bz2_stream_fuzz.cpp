// Fuzz target of the bzip2 decoders (table header, symbols, block decoding,
// the stages one by one, run-length decoding): the input is a bzip2 stream,
// after one option byte that picks the one-call or the staged block path;
// where libbz2 decodes the stream, ours gives the same bytes. A few seeds of
// libbz2 streams are mutated from the start.
#include <bzlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "compression/bz2_huff_test.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool stages = (data[0] & 1) != 0;
  std::vector<std::uint8_t> z(data + 1, data + size);
  if ((data[0] & 2) != 0 && z.size() < 3000) {
    // Seed: our own stream of the remaining bytes, then a mutation of it.
    std::vector<std::uint8_t> in = z;
    z = ovktest::bz2Compress(in, 900000);
    if (!in.empty()) z[4 + in[0] % (z.size() - 4)] ^= static_cast<std::uint8_t>(1u << (in.size() % 8));
  }
  std::vector<std::uint8_t> out;
  const bool ours = ovktest::bz2Decompress(z, out, stages);
  std::vector<std::uint8_t> ref(1 << 22);
  unsigned int len = static_cast<unsigned int>(ref.size());
  const int rc = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(ref.data()), &len,
                                            reinterpret_cast<char*>(z.data()), static_cast<unsigned int>(z.size()), 0, 0);
  if (rc == BZ_OK && ours) {
    ref.resize(len);
    if (ref != out) std::abort();
  }
  return 0;
}
