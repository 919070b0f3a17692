// Fuzz target of the bzip2 run-length stage: the input is one option byte
// (chunk and room sizes) and data. The data is decoded as a run-length stream
// with rooms of the chosen size (each room its own allocation) and must give
// the format's plain decoding; it also round-trips through the encoder in
// chunks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "compression/bz2_ref.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
const std::size_t kSizes[8] = {1, 2, 4, 5, 17, 259, 4096, 1u << 20};

Bytes decode(const Bytes& z, std::size_t room) {
  Bz2RleState st;
  ovksDecodeRLEStateInit_BZ2_8u(&st);
  Bytes out;
  const std::uint8_t* src = z.data();
  std::int32_t left = static_cast<std::int32_t>(z.size());
  while (left > 0) {
    Bytes buf(room);
    std::uint8_t* dst = buf.data();
    std::int32_t len = static_cast<std::int32_t>(room);
    const StatusCode r = ovksDecodeRLEState_BZ2_8u(&src, &left, &dst, &len, &st);
    if (r != StatusOk && r != StatusOutputFull) std::abort();
    out.insert(out.end(), buf.data(), dst);
  }
  for (;;) {
    Bytes buf(room);
    std::uint8_t* dst = buf.data();
    std::int32_t len = static_cast<std::int32_t>(room);
    const StatusCode r = ovksDecodeRLEStateFlush_BZ2_8u(&st, &dst, &len);
    out.insert(out.end(), buf.data(), dst);
    if (r == StatusOk) break;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t chunk = kSizes[data[0] & 7];
  const std::size_t room = kSizes[(data[0] >> 3) & 7];
  const Bytes in(data + 1, data + size);
  if (decode(in, room) != ovktest::bz2RleDecodeRef(in)) std::abort();

  Bz2RleState st;
  ovksEncodeRLEInit_BZ2_8u(&st);
  Bytes z;
  for (std::size_t pos = 0; pos < in.size();) {
    const std::size_t take = std::min(chunk, in.size() - pos);
    const std::uint8_t* src = in.data() + pos;
    std::int32_t left = static_cast<std::int32_t>(take);
    while (left > 0) {
      Bytes buf(room);
      std::int32_t len = static_cast<std::int32_t>(room);
      ovksEncodeRLE_BZ2_8u(&src, &left, buf.data(), &len, &st);
      z.insert(z.end(), buf.data(), buf.data() + len);
    }
    pos += take;
  }
  Bytes buf(room);
  std::int32_t len = static_cast<std::int32_t>(room);
  ovksEncodeRLEFlush_BZ2_8u(buf.data(), &len, &st);
  z.insert(z.end(), buf.data(), buf.data() + len);
  if (decode(z, room) != in) std::abort();
  return 0;
}
