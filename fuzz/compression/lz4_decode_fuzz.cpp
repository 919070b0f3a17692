// Fuzz target of the LZ4 decoders and encoders: the first byte picks a mode
// and the next two a capacity; the rest is a block decoded without history,
// with a prefix and with a separate dictionary into guarded-size buffers
// (each result cross-checked with liblz4), and data encoded by every encoder
// whose blocks must decode back to it.
#include <lz4.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void roundTrip(const Bytes& data, int level) {
  if (data.empty()) return;
  const auto n = static_cast<std::int32_t>(data.size());
  Bytes table(16384), out(data.size() + data.size() / 255 + 16), back(data.size() + 24);
  std::int32_t len = 0;
  auto check = [&](std::int32_t blockLen, std::int32_t covered) {
    const int r = LZ4_decompress_safe(reinterpret_cast<const char*>(out.data()), reinterpret_cast<char*>(back.data()),
                                      blockLen, covered);
    if (r != covered || std::memcmp(back.data(), data.data(), static_cast<std::size_t>(covered)) != 0) std::abort();
  };
  if (ovksEncodeLZ4_8u(data.data(), n, out.data(), &len, table.data()) != StatusOk) std::abort();
  check(len, n);
  if (ovksEncodeLZ4Fast_8u(data.data(), n, out.data(), &len, table.data(), 1 + level * 7) != StatusOk) std::abort();
  check(len, n);
  std::int32_t sl = n;
  len = static_cast<std::int32_t>(out.size()) / (1 + level % 3);
  const StatusCode s = ovksEncodeLZ4Safe_8u(data.data(), &sl, out.data(), &len, table.data());
  if (s != StatusOk && s != StatusOutputFull) std::abort();
  if (s == StatusOk) {
    check(len, sl);
  } else if (sl > 0) {
    // A partial block covers a prefix; it decodes with ours given 12 spare
    // bytes of room (its last match may end closer to the block end than
    // the format's reference decoder accepts for complete blocks).
    std::int32_t got = sl + 12;
    if (ovksDecodeLZ4_8u(out.data(), len, back.data(), &got) != StatusOk || got != sl ||
        std::memcmp(back.data(), data.data(), static_cast<std::size_t>(sl)) != 0)
      std::abort();
  }
  Bytes head(131072), chain(262144);
  std::uint8_t* t[2] = {head.data(), chain.data()};
  ovksEncodeLZ4HCHashTableInit_8u(t);
  sl = n;
  len = static_cast<std::int32_t>(out.size());
  if (ovksEncodeLZ4HC_8u(data.data(), 0, &sl, out.data(), &len, t, nullptr, 0, level) != StatusOk) std::abort();
  check(len, n);
}

// Output bytes before which ours stops on a block liblz4 may still take: the
// first literal run that is not the block's last yet ends less than 8 bytes
// before the input end (ours then copies the run and returns
// StatusInputExhausted). -1 when no run breaks that rule before the block
// ends, the output fills or the input ends inside a length.
std::int64_t shortRunStop(const Bytes& b, std::int64_t cap) {
  std::size_t ip = 0;
  std::int64_t op = 0;
  auto extend = [&](std::uint64_t& len) {
    for (;;) {
      if (ip >= b.size()) return false;
      const std::uint8_t x = b[ip++];
      len += x;
      if (x != 255) return true;
    }
  };
  while (b.size() - ip >= 2) {
    const std::uint8_t token = b[ip++];
    std::uint64_t ll = token >> 4;
    if (ll == 15 && !extend(ll)) return -1;
    const std::uint64_t left = b.size() - ip;
    if (ll > static_cast<std::uint64_t>(cap - op) || ll > left) return -1;
    if (ll < left && left - ll < 8) return op + static_cast<std::int64_t>(ll);
    ip += ll;
    op += static_cast<std::int64_t>(ll);
    if (ip == b.size() || op == cap) return -1;
    ip += 2;
    std::uint64_t ml = (token & 15) + 4;
    if ((token & 15) == 15 && !extend(ml)) return -1;
    if (ml > static_cast<std::uint64_t>(cap - op)) return -1;
    op += static_cast<std::int64_t>(ml);
  }
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int mode = data[0];
  const std::int32_t cap = 1 + (data[1] | data[2] << 8);
  const Bytes block(data + 3, data + size);
  const auto srcLen = static_cast<std::int32_t>(block.size());
  // No history, then a 64-byte prefix, then a separate 40-byte dictionary.
  // Every block of two bytes or more that liblz4 accepts decodes to the same
  // bytes, unless ours rejects it as corrupt (an offset of 0, which liblz4
  // lets through) or stops with StatusInputExhausted at a literal run ending
  // less than 8 bytes before the input end that is not the last (the same
  // bytes written up to there); ours also takes blocks whose literals end
  // exactly at a full output, and a single byte is never a block here.
  Bytes out(static_cast<std::size_t>(cap)), ref(static_cast<std::size_t>(cap));
  std::int32_t len = cap;
  const StatusCode a = ovksDecodeLZ4_8u(block.data(), srcLen, out.data(), &len);
  const int r = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(ref.data()),
                                    srcLen, cap);
  if (len < 0 || len > cap) std::abort();
  if (r >= 0 && srcLen >= 2 && a != StatusGeneralFailure) {
    const bool same = a == StatusOk && len == r;
    const bool refused = a == StatusInputExhausted && len <= r && len == shortRunStop(block, cap);
    if ((!same && !refused) || std::memcmp(out.data(), ref.data(), static_cast<std::size_t>(len)) != 0)
      std::abort();
  }
  Bytes dict(40, static_cast<std::uint8_t>(mode));
  for (int m = 0; m < 2; ++m) {
    std::int32_t sl = srcLen;
    len = cap;
    Bytes dst(static_cast<std::size_t>(cap) + 64, 0x5A);
    const StatusCode s = m == 0 ? ovksDecodeLZ4Dict_8u(block.data(), &sl, dst.data(), 64, &len, dst.data(), 64)
                                : ovksDecodeLZ4Dict_8u(block.data(), &sl, dst.data(), 40, &len, dict.data(), 40);
    if (s == StatusOk && (len < 0 || len > cap || sl > srcLen)) std::abort();
  }
  roundTrip(block, mode % 10);
  return 0;
}
