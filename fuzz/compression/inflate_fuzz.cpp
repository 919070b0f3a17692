// Fuzz target of the inflater: the input is a raw deflate stream behind one
// option byte (input and output chunk sizes, ring history). The driver parses
// headers and calls ovksInflate_8u until the stream ends or fails; the
// sanitizers catch any access outside the buffers. Where zlib decodes the
// stream, ours must decode it to the same bytes.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "compression/inflate_driver.h"

namespace {

constexpr std::size_t kMaxOut = 1 << 18;

bool zlibDecodes(const std::uint8_t* p, std::size_t n, std::vector<std::uint8_t>& out) {
  z_stream s{};
  if (inflateInit2(&s, -15) != Z_OK) return false;
  out.assign(kMaxOut, 0);
  s.next_in = const_cast<Bytef*>(p);
  s.avail_in = static_cast<uInt>(n);
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  const int r = inflate(&s, Z_FINISH);
  out.resize(s.total_out);
  inflateEnd(&s);
  return r == Z_STREAM_END;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t opt = data[0];
  // The stream in its own allocation, so reads past its end are caught.
  std::vector<std::uint8_t> stream(data + 1, data + size);
  static const std::size_t chunks[8] = {1, 2, 3, 7, 16, 61, 1000, 1u << 30};
  ovktest::InflateOptions o;
  o.inChunk = chunks[opt & 7];
  o.outChunk = chunks[(opt >> 3) & 7];
  o.ring = (opt & 0x40) != 0;
  o.maxOut = kMaxOut;
  std::vector<std::uint8_t> out(kMaxOut);
  o.outBuf = out.data();
  ovktest::InflateDriver d(stream.empty() ? nullptr : stream.data(), stream.size(), o);
  const ovktest::InflateResult r = d.run();
  std::vector<std::uint8_t> ref;
  if (zlibDecodes(stream.data(), stream.size(), ref)) {
    if (r.status != StatusOk || r.out != ref) std::abort();
  }
  return 0;
}
