// Fuzz target of the LZSS codec: the input is one option byte (piece sizes)
// and data. The data is decoded as a token stream in pieces, with every
// output room inside a guarded allocation, and it round-trips through the
// encoder and decoder in pieces.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ovkdc.h"

namespace {

constexpr std::size_t kMaxOut = 1 << 17;
const std::size_t kPieces[8] = {1, 2, 3, 8, 61, 1000, 40000, 1u << 30};

// Decodes z from a fresh state, each piece in an allocation of its own so that a read past its end
// is caught. A token cut by a piece boundary has to survive in the state.
std::vector<std::uint8_t> decode(const std::vector<std::uint8_t>& z, std::size_t inPiece, std::size_t outPiece,
                                 std::vector<std::uint8_t>& mem) {
  auto* st = reinterpret_cast<LzssDecodeState*>(mem.data());
  ovksDecodeLZSSInit_8u(st);
  std::vector<std::uint8_t> out;
  std::size_t pos = 0;
  do {
    const std::size_t take = std::min(inPiece, z.size() - pos);
    std::vector<std::uint8_t> piece(z.begin() + static_cast<std::ptrdiff_t>(pos),
                                    z.begin() + static_cast<std::ptrdiff_t>(pos + take));
    const std::uint8_t one = 0;
    // An empty stream still makes one call, with length 0 and a valid pointer.
    const std::uint8_t* src = take ? piece.data() : &one;
    std::int32_t srcLen = static_cast<std::int32_t>(take);
    for (;;) {
      // The cap keeps the largest piece size from allocating 1 GiB per call.
      const std::size_t room = std::min(outPiece, kMaxOut);
      std::vector<std::uint8_t> buf(room);
      std::uint8_t* dst = buf.data();
      std::int32_t dstLen = static_cast<std::int32_t>(room);
      const StatusCode r = ovksDecodeLZSS_8u(&src, &srcLen, &dst, &dstLen, st);
      // The call moves dst past what it wrote, so the bytes from buf to dst are the new output.
      if (dstLen < 0 || dst > buf.data() + room) std::abort();
      out.insert(out.end(), buf.data(), dst);
      if (r == StatusOk) break;
      if (r != StatusOutputFull) std::abort();
      // A short token stream can expand a lot, so decoding gives up here with partial output,
      // before the check that all input was taken.
      if (out.size() > kMaxOut) return out;
    }
    if (srcLen != 0) std::abort();
    pos += take;
  } while (pos < z.size());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // Bits 0 to 2 pick the input piece and bits 3 to 5 the output piece: 0x0A gives 3 and 2.
  const std::size_t inPiece = kPieces[data[0] & 7];
  const std::size_t outPiece = kPieces[(data[0] >> 3) & 7];
  const std::vector<std::uint8_t> in(data + 1, data + size);
  std::int32_t stateSize = 0;
  ovksLZSSGetSize_8u(&stateSize);
  std::vector<std::uint8_t> mem(static_cast<std::size_t>(stateSize));
  // Arbitrary bytes have no expected output, so only the checks inside decode matter.
  decode(in, inPiece, outPiece, mem);
  if (in.empty()) return 0;

  // Encoder and decoder take turns in the same memory, so the encoder must be flushed before the
  // last decode overwrites its state.
  auto* enc = reinterpret_cast<LzssEncodeState*>(mem.data());
  ovksEncodeLZSSInit_8u(enc);
  std::vector<std::uint8_t> z;
  for (std::size_t pos = 0; pos < in.size();) {
    const std::size_t take = std::min(inPiece, in.size() - pos);
    const std::uint8_t* src = in.data() + pos;
    std::int32_t srcLen = static_cast<std::int32_t>(take);
    // The loop goes by the input left, not the status; output still held in the state comes out in
    // a later call or the flush.
    while (srcLen > 0) {
      std::vector<std::uint8_t> buf(std::min(outPiece, std::size_t{1} << 20));
      std::uint8_t* dst = buf.data();
      std::int32_t dstLen = static_cast<std::int32_t>(buf.size());
      const StatusCode r = ovksEncodeLZSS_8u(&src, &srcLen, &dst, &dstLen, enc);
      if (r != StatusOk && r != StatusOutputFull) std::abort();
      z.insert(z.end(), buf.data(), dst);
    }
    pos += take;
  }
  // Two bytes of room can force several flush calls. Output is appended before the status test
  // because the last call may write too.
  for (;;) {
    std::uint8_t buf[2];
    std::uint8_t* dst = buf;
    std::int32_t dstLen = 2;
    const StatusCode r = ovksEncodeLZSSFlush_8u(&dst, &dstLen, enc);
    z.insert(z.end(), buf, dst);
    if (r == StatusOk) break;
  }
  if (decode(z, inPiece, outPiece, mem) != in) std::abort();
  return 0;
}
