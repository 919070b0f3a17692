// Fuzz target of the bzip2 stages: the input is one option byte (chunk and
// room sizes) and data. The data is decoded as a run-length stream with rooms
// of the chosen size (each room its own allocation) and must give the
// format's plain decoding, and it round-trips through the run-length encoder
// in chunks; read as Z1Z2 symbols it decodes within each room, and it
// round-trips through move-to-front, reduction and Z1Z2 coding and through
// the Burrows-Wheeler transform with every hint.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

  // Z1Z2 decoding of arbitrary symbols into rooms of their own.
  std::vector<std::uint16_t> sym(in.size() / 2);
  if (!sym.empty()) std::memcpy(sym.data(), in.data(), sym.size() * 2);
  if (!sym.empty()) {
    const std::uint16_t* s16 = sym.data();
    std::int32_t left = static_cast<std::int32_t>(sym.size());
    for (int guard = 0; left > 0 && guard < 64; ++guard) {
      Bytes buf(room);
      std::int32_t n = static_cast<std::int32_t>(room);
      const StatusCode r = ovksDecodeZ1Z2_BZ2_16u8u(&s16, &left, buf.data(), &n);
      if (n < 0 || static_cast<std::size_t>(n) > room || (r != StatusOk && r != StatusOutputFull)) std::abort();
      if (n == 0) break;
    }
  }

  // Reduction, move-to-front and Z1Z2 coding, then back.
  std::uint8_t use[256] = {};
  for (std::uint8_t b : in) use[b] = 1;
  Bytes work = in, m(in.size());
  std::int32_t dict = 0;
  ovksReduceDictionary_8u_I(use, work.data(), static_cast<std::int32_t>(work.size()), &dict);
  MtfState fwd, inv;
  ovksMTFInit_8u(&fwd);
  ovksMTFInit_8u(&inv);
  ovksMTFFwd_8u(work.data(), m.data(), static_cast<std::int32_t>(m.size()), &fwd);
  std::vector<std::int32_t> freq(257, 0);
  std::vector<std::uint16_t> zs(m.size());
  const std::uint8_t* ms = m.data();
  std::int32_t mleft = static_cast<std::int32_t>(m.size());
  std::int32_t zl = static_cast<std::int32_t>(zs.size());
  if (ovksEncodeZ1Z2_BZ2_8u16u(&ms, &mleft, zs.data(), &zl, freq.data()) != StatusOk) std::abort();
  Bytes back(m.size());
  const std::uint16_t* zp = zs.data();
  std::int32_t bl = static_cast<std::int32_t>(back.size());
  if (ovksDecodeZ1Z2_BZ2_16u8u(&zp, &zl, back.data(), &bl) != StatusOk || back != m) std::abort();
  ovksMTFInv_8u(m.data(), back.data(), static_cast<std::int32_t>(m.size()), &inv);
  ovksExpandDictionary_8u_I(use, back.data(), static_cast<std::int32_t>(back.size()), dict);
  if (back != in) std::abort();

  // Burrows-Wheeler transform with every hint, inverted back; the inverse of
  // arbitrary bytes stays inside its buffers.
  const std::uint32_t n = static_cast<std::uint32_t>(in.size());
  std::uint32_t bufSize = 0;
  ovksBWTFwdGetBufSize_SelectSort_8u(n, &bufSize, BwtSortAuto);
  Bytes work2(bufSize), bw(n), inv2(n);
  std::int32_t invSize = 0;
  ovksBWTInvGetSize_8u(static_cast<std::int32_t>(n), &invSize);
  Bytes invBuf(static_cast<std::size_t>(invSize));
  for (BwtSortHint hint = BwtSortLimited; hint <= BwtSortAuto; ++hint) {
    std::uint32_t index = 0;
    const StatusCode r = ovksBWTFwd_SelectSort_8u(in.data(), bw.data(), n, &index, work2.data(), hint);
    if (r == StatusSortNotCompleted && hint == BwtSortLimited) continue;
    if (r != StatusOk) std::abort();
    if (ovksBWTInv_8u(bw.data(), inv2.data(), static_cast<std::int32_t>(n), static_cast<std::int32_t>(index),
                      invBuf.data()) != StatusOk || inv2 != in)
      std::abort();
  }
  ovksBWTInv_8u(in.data(), inv2.data(), static_cast<std::int32_t>(n), static_cast<std::int32_t>(data[0] % n),
                invBuf.data());
  return 0;
}
