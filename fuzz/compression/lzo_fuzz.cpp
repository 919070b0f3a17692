// Fuzz target of the LZO decoders: the input is one option byte (capacity)
// and a stream in its own allocation. Both decoders must stay inside the
// input and the capacity; where liblzo2 and the checked decoder both decode a
// plain stream, they give the same bytes. The data also round-trips through every
// encoder method.
#include <lzo/lzo1x.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ovkdc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool ready = lzo_init() == LZO_E_OK;
  if (!ready) std::abort();
  static const std::uint32_t caps[8] = {0, 1, 7, 64, 300, 4096, 65536, 1u << 20};
  const std::uint32_t cap = caps[data[0] & 7];
  std::vector<std::uint8_t> stream(data + 1, data + size);
  const std::uint32_t n = static_cast<std::uint32_t>(stream.size());
  const std::uint8_t* src = n ? stream.data() : data;  // any non-null pointer for an empty input
  std::vector<std::uint8_t> out(cap ? cap : 1);
  std::uint32_t safeLen = cap;
  const StatusCode rs = ovksDecodeLZOSafe_8u(src, n, out.data(), &safeLen);
  std::vector<std::uint8_t> safeOut(out.begin(), out.begin() + (rs == StatusOk ? safeLen : 0));
  std::uint32_t fastLen = cap;
  ovksDecodeLZO_8u(src, n, out.data(), &fastLen);
  if (fastLen > cap) std::abort();

  const bool container = n > 3 && stream[0] == 0x55;
  if (!container && n >= 3) {
    std::vector<std::uint8_t> ref(cap + 1);
    lzo_uint refLen = cap;
    if (lzo1x_decompress_safe(stream.data(), n, ref.data(), &refLen, nullptr) == LZO_E_OK) {
      ref.resize(refLen);
      // liblzo2 also ends a stream at a length-extended far match of
      // distance field 0, which our format reads as distance 16384; where
      // both decode, the bytes agree.
      if (rs == StatusOk && safeOut != ref) std::abort();
    }
  }

  if (n == 0 || n > 100000) return 0;
  std::uint32_t stateSize = 0;
  ovksEncodeLZOGetSize(LzoMethodFast, n, &stateSize);
  std::vector<std::uint8_t> state(stateSize);
  for (LzoMethod m : {LzoMethodStandard, LzoMethodFast}) {
    auto* st = reinterpret_cast<LzoEncodeState*>(state.data());
    ovksEncodeLZOInit_8u(m, n, st);
    std::vector<std::uint8_t> z(n + n / 128 + 16);
    std::uint32_t zl = static_cast<std::uint32_t>(z.size());
    if (ovksEncodeLZO_8u(stream.data(), n, z.data(), &zl, st) != StatusOk) std::abort();
    std::vector<std::uint8_t> back(n);
    std::uint32_t bl = n;
    if (ovksDecodeLZOSafe_8u(z.data(), zl, back.data(), &bl) != StatusOk || bl != n || back != stream) std::abort();
    std::vector<std::uint8_t> ref(n);
    lzo_uint rl = n;
    if (lzo1x_decompress_safe(z.data(), zl, ref.data(), &rl, nullptr) != LZO_E_OK || ref != stream) std::abort();
  }
  return 0;
}
