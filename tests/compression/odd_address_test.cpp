// Compression entries at odd addresses: sources, destinations, checksum
// values, hash tables, work buffers and the records the header allows at any
// address, each at its own byte offset from a 64-byte boundary, give the
// statuses and bytes of the aligned call (length and index outputs stay
// aligned to their type).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/odd_args.h"
#include "ovkdc.h"

namespace {

using ovktest::OddBlock;
using Bytes = std::vector<std::uint8_t>;

// Compressible input: short repeats, runs and a drifting byte sequence.
constexpr std::size_t kSrcLen = 3001;
Bytes sourceBytes() {
  Bytes b(kSrcLen);
  for (std::size_t i = 0; i < kSrcLen; ++i)
    b[i] = static_cast<std::uint8_t>(i % 300 < 40 ? 'a' : (i % 37 < 20 ? i % 11 : (i * 7) >> 3));
  return b;
}

OddBlock sourceAt(std::size_t off) {
  OddBlock src(kSrcLen, off);
  const Bytes b = sourceBytes();
  std::memcpy(src.get(), b.data(), b.size());
  return src;
}

template <class T>
T load(OddBlock& b) {
  T v;
  std::memcpy(&v, b.get(), sizeof(T));
  return v;
}

template <class T>
void store(OddBlock& b, T v) {
  std::memcpy(b.get(), &v, sizeof(T));
}

// Appends statuses and the bytes of blocks to one record of the call.
struct Trace {
  Bytes all;
  // Errors fail the case: it must reach every entry.
  Trace& status(StatusCode s) {
    EXPECT_GE(s, 0) << "status";
    for (int i = 0; i < 4; ++i) all.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(s) >> (8 * i)));
    return *this;
  }
  Trace& bytes(const OddBlock& b) {
    const Bytes v = b.bytes();
    all.insert(all.end(), v.begin(), v.end());
    return *this;
  }
};

Bytes checksums(std::size_t off) {
  OddBlock src = sourceAt(off);
  OddBlock crc(4, (off + 1) % 8), adler(4, (off + 2) % 8), crcc(4, (off + 3) % 8), bz2(4, (off + 5) % 8);
  store<std::uint32_t>(crc, 0);
  store<std::uint32_t>(adler, 1);
  store<std::uint32_t>(crcc, 0);
  store<std::uint32_t>(bz2, 0xFFFFFFFFu);
  Trace t;
  t.status(ovksCRC32_8u(src.get(), kSrcLen, crc.as<std::uint32_t>()))
      .status(ovksAdler32_8u(src.get(), kSrcLen, adler.as<std::uint32_t>()))
      .status(ovksCRC32C_8u(src.get(), kSrcLen, crcc.as<std::uint32_t>()))
      .status(ovksCRC32_BZ2_8u(src.get(), kSrcLen, bz2.as<std::uint32_t>()));
  return t.bytes(crc).bytes(adler).bytes(crcc).bytes(bz2).all;
}

// Every LZ4 encoder, then the block decoded without and with history.
Bytes lz4(std::size_t off) {
  OddBlock src = sourceAt(off);
  const std::size_t cap = kSrcLen + kSrcLen / 255 + 16;
  std::int32_t tableBytes = 0, head = 0, chain = 0;
  ovksEncodeLZ4HashTableGetSize_8u(&tableBytes);
  ovksEncodeLZ4HCHashTableGetSize_8u(&head, &chain);
  OddBlock table(static_cast<std::size_t>(tableBytes), (off + 1) % 8), dst(cap, (off + 2) % 8),
      len(4, 0), back(kSrcLen + 200, (off + 5) % 8), headTable(static_cast<std::size_t>(head), (off + 6) % 8),
      chainTable(static_cast<std::size_t>(chain), (off + 7) % 8), srcLen(4, 0);
  Trace t;
  t.status(ovksEncodeLZ4_8u(src.get(), kSrcLen, dst.get(), len.as<std::int32_t>(), table.get())).bytes(dst).bytes(len);
  t.status(ovksEncodeLZ4Fast_8u(src.get(), kSrcLen, dst.get(), len.as<std::int32_t>(), table.get(), 3))
      .bytes(dst)
      .bytes(len);
  store<std::int32_t>(srcLen, kSrcLen);
  store<std::int32_t>(len, 1000);
  t.status(ovksEncodeLZ4Safe_8u(src.get(), srcLen.as<std::int32_t>(), dst.get(), len.as<std::int32_t>(), table.get()))
      .bytes(dst)
      .bytes(len)
      .bytes(srcLen);
  t.status(ovksEncodeLZ4DictHashTableInit_8u(table.get(), kSrcLen));
  t.status(ovksEncodeLZ4LoadDict_8u(table.get(), src.get(), 200));
  t.status(ovksEncodeLZ4Dict_8u(src.get() + 200, 200, kSrcLen - 200, dst.get(), len.as<std::int32_t>(), table.get(),
                                src.get(), 200))
      .bytes(dst)
      .bytes(len);
  std::uint8_t* tables[2] = {headTable.get(), chainTable.get()};
  t.status(ovksEncodeLZ4HCHashTableInit_8u(tables));
  store<std::int32_t>(srcLen, kSrcLen);
  store<std::int32_t>(len, static_cast<std::int32_t>(cap));
  t.status(ovksEncodeLZ4HC_8u(src.get(), 0, srcLen.as<std::int32_t>(), dst.get(), len.as<std::int32_t>(), tables,
                              nullptr, 0, 9))
      .bytes(dst)
      .bytes(len);
  const std::int32_t blockLen = load<std::int32_t>(len);
  store<std::int32_t>(len, kSrcLen + 64);
  t.status(ovksDecodeLZ4_8u(dst.get(), blockLen, back.get(), len.as<std::int32_t>())).bytes(back).bytes(len);
  // With the first 100 source bytes as a separate dictionary before the
  // output.
  store<std::int32_t>(srcLen, blockLen);
  store<std::int32_t>(len, kSrcLen + 64);
  t.status(ovksDecodeLZ4Dict_8u(dst.get(), srcLen.as<std::int32_t>(), back.get(), 100, len.as<std::int32_t>(),
                                src.get(), 100))
      .bytes(back)
      .bytes(len);
  return t.all;
}

Bytes lzo(std::size_t off) {
  OddBlock src = sourceAt(off);
  const std::size_t cap = kSrcLen + kSrcLen / 128 + 16;
  Trace t;
  for (LzoMethod m : {LzoMethodStandard, LzoMethodFast}) {
    std::uint32_t stateBytes = 0;
    ovksEncodeLZOGetSize(m, kSrcLen, &stateBytes);
    OddBlock state(stateBytes, (off + 1) % 8), dst(cap, (off + 2) % 8), len(4, 0),
        back(kSrcLen, (off + 5) % 8);
    t.status(ovksEncodeLZOInit_8u(m, kSrcLen, reinterpret_cast<LzoEncodeState*>(state.get())));
    store<std::uint32_t>(len, static_cast<std::uint32_t>(cap));
    t.status(ovksEncodeLZO_8u(src.get(), kSrcLen, dst.get(), len.as<std::uint32_t>(),
                              reinterpret_cast<LzoEncodeState*>(state.get())))
        .bytes(dst)
        .bytes(len);
    const std::uint32_t streamLen = load<std::uint32_t>(len);
    store<std::uint32_t>(len, kSrcLen);
    t.status(ovksDecodeLZOSafe_8u(dst.get(), streamLen, back.get(), len.as<std::uint32_t>())).bytes(back).bytes(len);
    store<std::uint32_t>(len, kSrcLen);
    t.status(ovksDecodeLZO_8u(dst.get(), streamLen, back.get(), len.as<std::uint32_t>())).bytes(back).bytes(len);
  }
  return t.all;
}

Bytes lzss(std::size_t off) {
  OddBlock src = sourceAt(off);
  std::int32_t stateBytes = 0;
  ovksLZSSGetSize_8u(&stateBytes);
  const std::size_t cap = kSrcLen * 9 / 8 + 16;
  OddBlock enc(static_cast<std::size_t>(stateBytes), (off + 1) % 8), dec(static_cast<std::size_t>(stateBytes), (off + 6) % 8),
      dst(cap, (off + 2) % 8), back(kSrcLen, (off + 5) % 8);
  auto* es = reinterpret_cast<LzssEncodeState*>(enc.get());
  auto* ds = reinterpret_cast<LzssDecodeState*>(dec.get());
  Trace t;
  t.status(ovksEncodeLZSSInit_8u(es));
  const std::uint8_t* in = src.get();
  std::int32_t inLen = kSrcLen;
  std::uint8_t* out = dst.get();
  std::int32_t room = static_cast<std::int32_t>(cap);
  t.status(ovksEncodeLZSS_8u(&in, &inLen, &out, &room, es));
  t.status(ovksEncodeLZSSFlush_8u(&out, &room, es));
  const auto streamLen = static_cast<std::int32_t>(out - dst.get());
  t.status(ovksDecodeLZSSInit_8u(ds));
  in = dst.get();
  inLen = streamLen;
  out = back.get();
  room = kSrcLen;
  t.status(ovksDecodeLZSS_8u(&in, &inLen, &out, &room, ds));
  t.all.push_back(static_cast<std::uint8_t>(streamLen));
  t.all.push_back(static_cast<std::uint8_t>(room));
  return t.bytes(dst).bytes(back).all;
}

// The block-sorting stages: BWT both ways with their work buffers, then
// move-to-front over the transformed block.
Bytes bwtMtf(std::size_t off) {
  OddBlock src = sourceAt(off);
  std::int32_t fwdBytes = 0, invBytes = 0;
  ovksBWTFwdGetSize_8u(kSrcLen, &fwdBytes);
  ovksBWTInvGetSize_8u(kSrcLen, &invBytes);
  OddBlock fwd(static_cast<std::size_t>(fwdBytes), (off + 1) % 8), inv(static_cast<std::size_t>(invBytes), (off + 2) % 8),
      dst(kSrcLen, (off + 3) % 8), back(kSrcLen, (off + 5) % 8), index(4, 0), mtf(kSrcLen, (off + 7) % 8);
  Trace t;
  t.status(ovksBWTFwd_8u(src.get(), dst.get(), kSrcLen, index.as<std::int32_t>(), fwd.get())).bytes(dst).bytes(index);
  t.status(ovksBWTInv_8u(dst.get(), back.get(), kSrcLen, load<std::int32_t>(index), inv.get())).bytes(back);
  MtfState state;
  t.status(ovksMTFInit_8u(&state));
  t.status(ovksMTFFwd_8u(dst.get(), mtf.get(), kSrcLen, &state)).bytes(mtf);
  return t.all;
}

// Four 4x4x4 blocks from odd rows and planes of an odd-placed volume, the
// record at an odd address, then decoded into another odd-placed volume.
Bytes zfp(std::size_t off) {
  constexpr std::int32_t kRow = 4 * 4 * 4 + 3, kPlane = kRow * 4 + 5;
  OddBlock vol(static_cast<std::size_t>(kPlane) * 4 + 64, (off + 1) % 8), out(static_cast<std::size_t>(kPlane) * 4 + 64, (off + 2) % 8),
      stream(4096, (off + 3) % 8);
  vol.fill<float>();
  std::int32_t stateBytes = 0;
  ovksEncodeZfpGetStateSize_32f(&stateBytes);
  OddBlock state(static_cast<std::size_t>(stateBytes), off);
  auto* s = reinterpret_cast<ZfpState*>(state.get());
  Trace t;
  t.status(ovksEncodeZfpInit_32f(stream.get(), 4096, s));
  t.status(ovksEncodeZfpSetAccuracy_32f(1e-3, s));
  for (int b = 0; b < 4; ++b)
    t.status(ovksEncodeZfp444_32f(reinterpret_cast<const float*>(vol.get() + 16 * b), kRow, kPlane, s));
  t.status(ovksEncodeZfpFlush_32f(s));
  std::int32_t size = 0;
  t.status(ovksEncodeZfpGetCompressedSize_32f(s, &size));
  t.status(ovksDecodeZfpInit_32f(stream.get(), size, s));
  t.status(ovksDecodeZfpSetAccuracy_32f(1e-3, s));
  for (int b = 0; b < 4; ++b)
    t.status(ovksDecodeZfp444_32f(s, reinterpret_cast<float*>(out.get() + 16 * b), kRow, kPlane));
  return t.bytes(stream).bytes(out).all;
}

struct Case {
  const char* name;
  Bytes (*run)(std::size_t offset);
};

const Case kCases[] = {
    {"checksums", checksums}, {"LZ4", lz4}, {"LZO", lzo}, {"LZSS", lzss}, {"BWT and MTF", bwtMtf}, {"ZFP", zfp},
};

TEST(CompressionOddAddress, EveryCaseMatchesTheAlignedCall) {
  for (const auto& c : kCases) {
    const Bytes aligned = c.run(0);
    for (std::size_t off = 1; off < 8; ++off) EXPECT_EQ(c.run(off), aligned) << c.name << " at offset " << off;
  }
}

}  // namespace
