// LZO1X: our streams (every method) decode with liblzo2 and with both of our
// decoders; liblzo2's streams (fast and best) decode with ours; the format's
// worked examples; exact capacities; the container; malformed and truncated
// input stays inside guarded buffers with its status.
#include <gtest/gtest.h>
#include <lzo/lzo1x.h>
#include <lzo/lzoconf.h>

#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Encoder {
  std::vector<std::uint8_t> mem;
  LzoEncodeState* st;
  explicit Encoder(LzoMethod m) {
    std::uint32_t size = 0;
    EXPECT_EQ(ovksEncodeLZOGetSize(m, 0, &size), StatusOk);
    mem.assign(size + 1, 0xCD);
    st = reinterpret_cast<LzoEncodeState*>(mem.data() + 1);  // any alignment
    EXPECT_EQ(ovksEncodeLZOInit_8u(m, 0, st), StatusOk);
  }
  Bytes encode(const Bytes& in) {
    Bytes out(in.size() + in.size() / 128 + 16);
    std::uint32_t len = static_cast<std::uint32_t>(out.size());
    EXPECT_EQ(ovksEncodeLZO_8u(in.data(), static_cast<std::uint32_t>(in.size()), out.data(), &len, st), StatusOk);
    out.resize(len);
    return out;
  }
};

Bytes lzoCompress(const Bytes& in, bool best) {
  static bool ready = lzo_init() == LZO_E_OK;
  EXPECT_TRUE(ready);
  std::vector<std::uint8_t> wrk(LZO1X_999_MEM_COMPRESS);
  Bytes out(in.size() + in.size() / 16 + 64 + 3);
  lzo_uint len = out.size();
  const int r = best ? lzo1x_999_compress(in.data(), in.size(), out.data(), &len, wrk.data())
                     : lzo1x_1_compress(in.data(), in.size(), out.data(), &len, wrk.data());
  EXPECT_EQ(r, LZO_E_OK);
  out.resize(len);
  return out;
}

bool lzoDecompress(const Bytes& in, std::size_t expect, Bytes& out) {
  out.assign(expect + 64, 0);
  lzo_uint len = out.size();
  const int r = lzo1x_decompress_safe(in.data(), in.size(), out.data(), &len, nullptr);
  out.resize(len);
  return r == LZO_E_OK;
}

// Both of our decoders into a guarded destination of exactly `expect` bytes.
void expectOursDecode(const Bytes& stream, const Bytes& expect, const char* what) {
  for (int safe = 0; safe < 2; ++safe) {
    ovktest::GuardedBytes src(stream.size());
    std::memcpy(src.data(), stream.data(), stream.size());
    ovktest::GuardedBytes dst(expect.size());
    std::uint32_t len = static_cast<std::uint32_t>(expect.size());
    const StatusCode r = safe ? ovksDecodeLZOSafe_8u(src.data(), static_cast<std::uint32_t>(stream.size()),
                                                     dst.data(), &len)
                              : ovksDecodeLZO_8u(src.data(), static_cast<std::uint32_t>(stream.size()), dst.data(),
                                                 &len);
    ASSERT_EQ(r, StatusOk) << what << (safe ? " safe" : " fast");
    ASSERT_EQ(len, expect.size()) << what;
    ASSERT_EQ(0, std::memcmp(dst.data(), expect.data(), expect.size())) << what;
    ASSERT_TRUE(dst.canariesIntact());
  }
}

std::vector<ovktest::Sample> samples() {
  std::vector<ovktest::Sample> c = ovktest::corpus();
  c.erase(c.begin());  // the empty input has its own test
  for (std::size_t n : {2u, 13u, 14u, 25u, 26u, 27u, 238u, 239u, 49152u, 49153u, 100000u})
    c.push_back({"text " + std::to_string(n), ovktest::textData(n, static_cast<std::uint32_t>(n))});
  c.push_back({"equal 100000", Bytes(100000, 0x42)});
  Bytes mixed = ovktest::randomData(48000, 11);
  const Bytes rep = ovktest::textData(60000, 12);
  mixed.insert(mixed.end(), rep.begin(), rep.end());
  c.push_back({"random then text", mixed});
  c.push_back({"binary 1M", ovktest::binaryData(1 << 20)});
  return c;
}

TEST(Lzo, OurStreamsDecodeWithLzo2AndOurs) {
  for (LzoMethod m : {LzoMethodStandard, LzoMethodStandardAlias, LzoMethodFast}) {
    for (const auto& s : samples()) {
      Encoder e(m);
      const Bytes z = e.encode(s.data);
      Bytes back;
      ASSERT_TRUE(lzoDecompress(z, s.data.size(), back)) << s.name << " method " << m;
      ASSERT_EQ(back, s.data) << s.name << " method " << m;
      expectOursDecode(z, s.data, s.name.c_str());
    }
  }
}

TEST(Lzo, Lzo2StreamsDecodeWithOurs) {
  for (bool best : {false, true}) {
    for (const auto& s : samples()) {
      if (best && s.data.size() > 200000) continue;  // the best level is slow
      expectOursDecode(lzoCompress(s.data, best), s.data, s.name.c_str());
    }
  }
}

TEST(Lzo, WorkedExamples) {
  Encoder std0(LzoMethodStandard);
  EXPECT_EQ(std0.encode(Bytes(300, 7)).size(), 27u);
  const Bytes one = std0.encode(Bytes{0xAB});
  EXPECT_EQ(one, (Bytes{18, 0xAB, 0x11, 0, 0}));
  const Bytes thirteen = ovktest::textData(13);
  Bytes t13 = std0.encode(thirteen);
  ASSERT_EQ(t13.size(), 17u);
  EXPECT_EQ(t13[0], 30);
  // A first run of 239 bytes takes the loop form: 0 and 221.
  Encoder fast(LzoMethodFast);
  const Bytes r239 = fast.encode(ovktest::randomData(239, 3));
  EXPECT_EQ(r239[0], 0);
  EXPECT_EQ(r239[1], 221);
  // Methods 0 and 1 agree on a fresh table.
  Encoder a(LzoMethodStandard), b(LzoMethodStandardAlias);
  const Bytes t = ovktest::textData(20000);
  EXPECT_EQ(a.encode(t), b.encode(t));
  // Zero input writes nothing, not even the end marker.
  std::uint8_t out[4] = {1, 2, 3, 4};
  std::uint32_t len = 4;
  EXPECT_EQ(ovksEncodeLZO_8u(out, 0, out, &len, a.st), StatusOk);
  EXPECT_EQ(len, 0u);
  EXPECT_EQ(out[0], 1);
}

TEST(Lzo, HandMadeStreams) {
  const Bytes empty{0x11, 0, 0, 0x99, 0x98};
  std::uint8_t out[8] = {};
  for (int safe = 0; safe < 2; ++safe) {
    auto dec = [&](const Bytes& s, std::uint32_t cap, std::uint32_t& len) {
      len = cap;
      return safe ? ovksDecodeLZOSafe_8u(s.data(), static_cast<std::uint32_t>(s.size()), out, &len)
                  : ovksDecodeLZO_8u(s.data(), static_cast<std::uint32_t>(s.size()), out, &len);
    };
    std::uint32_t len;
    EXPECT_EQ(dec(empty, 8, len), StatusOk);
    EXPECT_EQ(len, 0u);
    EXPECT_EQ(dec(Bytes{0x12, 'x', 0x11, 0, 0, 0x12, 'y', 0x11, 0, 0}, 8, len), StatusOk);
    EXPECT_EQ(len, 2u);
    EXPECT_EQ(out[0], 'x');
    EXPECT_EQ(out[1], 'y');
    // A run of 4, then a byte below 16 read as the short far match would be
    // (distance past the output: the checked decoder rejects it).
    // Middle match of length 33 (0x3F) at distance 1 after one literal.
    std::uint8_t big[64];
    const Bytes mid{0x12, 'a', 0x3F, 0x00, 0x00, 0x11, 0, 0};
    len = 64;
    ASSERT_EQ(safe ? ovksDecodeLZOSafe_8u(mid.data(), 8, big, &len) : ovksDecodeLZO_8u(mid.data(), 8, big, &len),
              StatusOk);
    EXPECT_EQ(len, 34u);
    EXPECT_EQ(big[33], 'a');
  }
  // A near match whose distance passes the bytes decoded.
  std::uint32_t len = 8;
  const Bytes far{0x12, 'a', 0x60 | (1 << 2), 0x00, 0x11, 0, 0};
  EXPECT_EQ(ovksDecodeLZOSafe_8u(far.data(), static_cast<std::uint32_t>(far.size()), out, &len),
            StatusCorruptLzoInput);
  EXPECT_EQ(len, 8u);
  // A byte below 16 after a first run of 1 to 3 is a two-byte short match.
  const Bytes shortm{0x13, 'a', 'b', 0x04, 0x00, 0x11, 0, 0};
  len = 8;
  EXPECT_EQ(ovksDecodeLZOSafe_8u(shortm.data(), static_cast<std::uint32_t>(shortm.size()), out, &len), StatusOk);
  EXPECT_EQ(len, 4u);
  EXPECT_EQ(0, std::memcmp(out, "abab", 4));
}

TEST(Lzo, ExactCapacity) {
  for (LzoMethod m : {LzoMethodStandard, LzoMethodFast}) {
    for (std::size_t n : {1u, 13u, 300u, 5000u, 70000u}) {
      const Bytes in = n == 300 ? Bytes(300, 9) : ovktest::binaryData(n, static_cast<std::uint32_t>(n));
      Encoder e(m);
      const Bytes z = e.encode(in);
      {
        ovktest::GuardedBytes dst(z.size());
        std::uint32_t len = static_cast<std::uint32_t>(z.size());
        Encoder e2(m);
        ASSERT_EQ(ovksEncodeLZO_8u(in.data(), static_cast<std::uint32_t>(n), dst.data(), &len, e2.st), StatusOk);
        ASSERT_EQ(len, z.size());
        ASSERT_EQ(0, std::memcmp(dst.data(), z.data(), z.size()));
      }
      ovktest::GuardedBytes dst(z.size() - 1);
      std::uint32_t len = static_cast<std::uint32_t>(z.size() - 1);
      Encoder e3(m);
      ASSERT_EQ(ovksEncodeLZO_8u(in.data(), static_cast<std::uint32_t>(n), dst.data(), &len, e3.st),
                StatusOutputFull)
          << n;
      ASSERT_TRUE(dst.canariesIntact());
      // The checked decoder with one byte too little.
      ovktest::GuardedBytes out(n - 1 == 0 ? 1 : n - 1);
      std::uint32_t cap = static_cast<std::uint32_t>(n - 1);
      EXPECT_EQ(ovksDecodeLZOSafe_8u(z.data(), static_cast<std::uint32_t>(z.size()), out.data(), &cap),
                StatusCorruptLzoInput);
      EXPECT_EQ(cap, n - 1);
      // Without the last two bytes the stream still decodes.
      Bytes cut;
      std::uint32_t full = static_cast<std::uint32_t>(n);
      Bytes back(n);
      EXPECT_EQ(ovksDecodeLZOSafe_8u(z.data(), static_cast<std::uint32_t>(z.size() - 2), back.data(), &full),
                StatusOk);
      EXPECT_EQ(back, in);
    }
  }
}

TEST(Lzo, EveryTruncationStaysInside) {
  const Bytes in = ovktest::textData(3000, 5);
  Encoder e(LzoMethodStandard);
  const Bytes z = e.encode(in);
  for (std::size_t cut = 1; cut < z.size(); ++cut) {
    ovktest::GuardedBytes src(cut);
    std::memcpy(src.data(), z.data(), cut);
    for (std::size_t cap : {in.size(), in.size() / 2}) {
      ovktest::GuardedBytes dst(cap);
      std::uint32_t len = static_cast<std::uint32_t>(cap);
      const StatusCode r = ovksDecodeLZOSafe_8u(src.data(), static_cast<std::uint32_t>(cut), dst.data(), &len);
      // A cut right after an instruction byte of 16 or more ends the stream
      // there; any other cut is corrupt.
      if (cut == z.size() - 2 && cap == in.size()) {
        EXPECT_EQ(r, StatusOk);
        EXPECT_EQ(len, in.size());
      } else if (r == StatusOk) {
        EXPECT_GE(z[cut - 1], 16) << cut;
        EXPECT_EQ(0, std::memcmp(dst.data(), in.data(), len));
      } else {
        EXPECT_EQ(r, StatusCorruptLzoInput) << cut;
      }
      len = static_cast<std::uint32_t>(cap);
      EXPECT_EQ(ovksDecodeLZO_8u(src.data(), static_cast<std::uint32_t>(cut), dst.data(), &len), StatusOk);
      EXPECT_LE(len, cap);
      EXPECT_TRUE(dst.canariesIntact());
    }
  }
}

Bytes container(const std::vector<Bytes>& chunks, std::uint32_t total, bool lastSize = false) {
  const std::uint8_t n = static_cast<std::uint8_t>(chunks.size());
  Bytes c{0x55, n, static_cast<std::uint8_t>(n ^ 0x55)};
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) c.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  u32(total);
  for (std::size_t i = 0; i + 1 < chunks.size(); ++i) u32(static_cast<std::uint32_t>(chunks[i].size()));
  (void)lastSize;
  for (const auto& ch : chunks) c.insert(c.end(), ch.begin(), ch.end());
  return c;
}

TEST(Lzo, ChunkedContainer) {
  Encoder e(LzoMethodStandard);
  const Bytes a = e.encode(Bytes{'a', 'b', 'c'});
  const Bytes b = e.encode(Bytes{'d', 'e', 'f', 'g'});
  const Bytes c = container({a, b}, 7);
  for (int safe = 0; safe < 2; ++safe) {
    Bytes out(9, 0);
    std::uint32_t len = 9;
    const StatusCode r = safe ? ovksDecodeLZOSafe_8u(c.data(), static_cast<std::uint32_t>(c.size()), out.data(), &len)
                              : ovksDecodeLZO_8u(c.data(), static_cast<std::uint32_t>(c.size()), out.data(), &len);
    ASSERT_EQ(r, StatusOk);
    EXPECT_EQ(len, 7u);
    EXPECT_EQ(0, std::memcmp(out.data(), "abcdefg", 7));
  }
  // Total above the capacity: nothing written.
  {
    ovktest::GuardedBytes out(6);
    out.snapshot();
    std::uint32_t len = 6;
    EXPECT_EQ(ovksDecodeLZOSafe_8u(c.data(), static_cast<std::uint32_t>(c.size()), out.data(), &len),
              StatusCorruptLzoInput);
    EXPECT_TRUE(out.unchanged());
    EXPECT_EQ(len, 6u);
  }
  // Chunk 1 corrupt: chunk 0 still decodes, the length is kept.
  {
    Bytes bad = b;
    bad[0] = 0x60;  // a near match with nothing decoded before it
    const Bytes cb = container({a, bad}, 7);
    Bytes out(7, 0);
    std::uint32_t len = 7;
    EXPECT_EQ(ovksDecodeLZO_8u(cb.data(), static_cast<std::uint32_t>(cb.size()), out.data(), &len),
              StatusCorruptLzoInput);
    EXPECT_EQ(len, 7u);
    EXPECT_EQ(0, std::memcmp(out.data(), "abc", 3));
  }
  // Sizes that add up past the input: the chunks outside are corrupt and
  // nothing is read beyond the input.
  {
    Bytes cb = container({a, a, b}, 10);
    cb[11] = 0xFF;  // chunk 1's size
    cb[12] = 0xFF;
    cb[13] = 0xFF;
    cb[14] = 0xFF;
    ovktest::GuardedBytes src(cb.size());
    std::memcpy(src.data(), cb.data(), cb.size());
    ovktest::GuardedBytes out(10);
    std::uint32_t len = 10;
    EXPECT_EQ(ovksDecodeLZOSafe_8u(src.data(), static_cast<std::uint32_t>(cb.size()), out.data(), &len),
              StatusCorruptLzoInput);
    EXPECT_EQ(len, 10u);
  }
  // A header with a chunk-0 size far past the input is a plain stream (and
  // rejected as one); size0 is read only inside the input.
  {
    const Bytes hdr{0x55, 2, 0x57, 7, 0, 0};
    ovktest::GuardedBytes src(hdr.size());
    std::memcpy(src.data(), hdr.data(), hdr.size());
    std::uint8_t out[8];
    std::uint32_t len = 8;
    EXPECT_EQ(ovksDecodeLZOSafe_8u(src.data(), static_cast<std::uint32_t>(hdr.size()), out, &len),
              StatusCorruptLzoInput);
  }
}

TEST(Lzo, Arguments) {
  std::uint32_t size = 7;
  EXPECT_EQ(ovksEncodeLZOGetSize(3, 0, &size), StatusBadArgument);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(ovksEncodeLZOGetSize(0, 0, nullptr), StatusNullPointer);
  std::vector<std::uint8_t> mem(131104, 0xEE);
  auto* st = reinterpret_cast<LzoEncodeState*>(mem.data());
  EXPECT_EQ(ovksEncodeLZOInit_8u(3, 0, st), StatusBadArgument);
  EXPECT_EQ(mem[0], 0xEE);
  EXPECT_EQ(ovksEncodeLZOInit_8u(0, 0, nullptr), StatusNullPointer);
  std::uint8_t buf[32] = {};
  std::uint32_t len = 32;
  EXPECT_EQ(ovksEncodeLZO_8u(buf, 4, buf, &len, st), StatusBadArgument);  // not initialised
  EXPECT_EQ(ovksEncodeLZO_8u(nullptr, 4, buf, &len, st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZO_8u(buf, 4, nullptr, &len, st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZO_8u(buf, 4, buf, nullptr, st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZO_8u(buf, 4, buf, &len, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDecodeLZO_8u(nullptr, 4, buf, &len), StatusNullPointer);
  EXPECT_EQ(ovksDecodeLZOSafe_8u(buf, 4, nullptr, &len), StatusNullPointer);
  EXPECT_EQ(ovksDecodeLZOSafe_8u(buf, 4, buf, nullptr), StatusNullPointer);
  len = 5;
  EXPECT_EQ(ovksDecodeLZOSafe_8u(buf, 0, buf, &len), StatusOk);
  EXPECT_EQ(len, 0u);
  // The fast decoder with no capacity decodes nothing.
  const Bytes s{0x12, 'x', 0x11, 0, 0};
  len = 0;
  EXPECT_EQ(ovksDecodeLZO_8u(s.data(), 5, buf, &len), StatusOk);
  EXPECT_EQ(len, 0u);
}

}  // namespace
