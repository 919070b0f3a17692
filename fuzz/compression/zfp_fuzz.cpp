// Fuzz target of the block float coder: the first 16 bytes pick the four
// parameters, the rest is a stream decoded block by block into a buffer
// that ends at the last value, and it is also taken as float data, encoded
// into a buffer exactly as long as the input, then decoded again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ovkdc.h"

namespace {

std::int32_t pick(const std::uint8_t* p, std::int32_t lo, std::int32_t hi) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return lo + static_cast<std::int32_t>(v % static_cast<std::uint32_t>(hi - lo + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 17) return 0;
  const std::int32_t minBits = pick(data, -16, 5000);
  const std::int32_t maxBits = pick(data + 4, -16, 5000);
  const std::int32_t maxPrec = pick(data + 8, -2, 70);
  const std::int32_t minExp = pick(data + 12, -1100, 200);
  const std::vector<std::uint8_t> stream(data + 16, data + size);
  std::vector<std::uint8_t> state(576);
  auto* st = reinterpret_cast<ZfpState*>(state.data());

  std::vector<float> out(64);
  if (ovksDecodeZfpInit_32f(stream.data(), static_cast<std::int32_t>(stream.size()), st) != StatusOk) std::abort();
  ovksDecodeZfpSet_32f(minBits, maxBits, maxPrec, minExp, st);
  for (int b = 0; b < 64; ++b) {
    const StatusCode r = ovksDecodeZfp444_32f(st, out.data(), 16, 64);
    if (r == StatusNoRoom) break;
    if (r != StatusOk) std::abort();
  }

  const std::size_t blocks = stream.size() / 256;
  std::vector<std::uint8_t> packed(stream.size());
  if (ovksEncodeZfpInit_32f(packed.data(), static_cast<std::int32_t>(packed.size()), st) != StatusOk) std::abort();
  ovksEncodeZfpSet_32f(minBits, maxBits, maxPrec, minExp, st);
  StatusCode r = StatusOk;
  for (std::size_t b = 0; b < blocks && r == StatusOk; ++b)
    r = ovksEncodeZfp444_32f(reinterpret_cast<const float*>(stream.data() + 256 * b), 16, 64, st);
  if (r == StatusOk) r = ovksEncodeZfpFlush_32f(st);
  if (r != StatusOk && r != StatusNoRoom) std::abort();
  std::int64_t used = 0;
  ovksEncodeZfpGetCompressedSizeLong_32f(st, &used);
  if (used < 0 || static_cast<std::size_t>(used) > packed.size()) std::abort();
  if (r == StatusOk && used > 0) {
    ovksDecodeZfpInit_32f(packed.data(), static_cast<std::int32_t>(used), st);
    ovksDecodeZfpSet_32f(minBits, maxBits, maxPrec, minExp, st);
    for (std::size_t b = 0; b < blocks; ++b)
      if (ovksDecodeZfp444_32f(st, out.data(), 16, 64) != StatusOk) std::abort();
  }
  return 0;
}
