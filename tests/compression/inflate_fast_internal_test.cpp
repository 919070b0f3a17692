// The inflater's batched fast loop (several literals or one match per refill)
// against the same inflater taking one symbol per refill, call by call on the
// same inputs: zlib streams of the corpus at several levels and strategies,
// with bit flips and truncations, fed in input chunks and output rooms of
// many sizes, with contiguous history or through the ring. Every returned
// value must agree: status, mode, input and output positions and lengths, the
// pending bits, the resume fields and the bytes written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "compression/inflate/inflate.h"
#include "compression/inflate_driver.h"

namespace {

// Runs the one-symbol inflater on a copy of each call's inputs, with its
// output in a mirror of the destination buffer (the same history, since the
// two must write the same bytes), then the batched one on the real inputs,
// and records the first difference.
class Lockstep {
 public:
  Lockstep(std::uint8_t* out, std::size_t size) : out_(out), mirror_(size + 1, 0) {}

  ovktest::InflateOptions options(ovktest::InflateOptions o) {
    o.outBuf = out_;
    o.inflate = [this](std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint32_t* pCode, std::uint32_t* pBits,
                       std::uint32_t winIdx, std::uint8_t** ppDst, std::int32_t* pDstLen, std::uint32_t dstIdx,
                       std::int32_t* pMode, InflateState* pState) {
      return call(ppSrc, pSrcLen, pCode, pBits, winIdx, ppDst, pDstLen, dstIdx, pMode, pState);
    };
    return o;
  }
  // Applied to the record before each call (both inflaters see the result).
  std::function<void(InflateState*)> tamper;
  const std::string& difference() const { return diff_; }
  long calls() const { return calls_; }

 private:
  StatusCode call(std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint32_t* pCode, std::uint32_t* pBits,
                  std::uint32_t winIdx, std::uint8_t** ppDst, std::int32_t* pDstLen, std::uint32_t dstIdx,
                  std::int32_t* pMode, InflateState* pState) {
    ++calls_;
    if (tamper) tamper(pState);
    std::uint8_t* const src0 = *ppSrc;
    std::uint8_t* const dst0 = *ppDst;
    const std::size_t at = static_cast<std::size_t>(dst0 - out_);
    InflateState ref = *pState;
    std::uint8_t* rSrc = src0;
    std::int32_t rLen = *pSrcLen, rRoom = *pDstLen, rMode = *pMode;
    std::uint32_t rCode = *pCode, rBits = *pBits;
    std::uint8_t* rDst = mirror_.data() + at;
    const StatusCode rs = ovk::inflate::inflateOneSymbolSteps(&rSrc, &rLen, &rCode, &rBits, winIdx, &rDst, &rRoom,
                                                              dstIdx, &rMode, &ref);
    const StatusCode s = ovk::inflate::inflate(ppSrc, pSrcLen, pCode, pBits, winIdx, ppDst, pDstLen, dstIdx, pMode,
                                               pState);
    const std::size_t wrote = static_cast<std::size_t>(*ppDst - dst0);
    const bool same = s == rs && *ppSrc - src0 == rSrc - src0 && *pSrcLen == rLen && *pCode == rCode &&
                      *pBits == rBits && static_cast<std::size_t>(rDst - (mirror_.data() + at)) == wrote &&
                      *pDstLen == rRoom && *pMode == rMode && pState->resumeState == ref.resumeState &&
                      pState->resumeValue == ref.resumeValue && pState->resumeBits == ref.resumeBits &&
                      pState->resumeDistance == ref.resumeDistance &&
                      std::equal(dst0, dst0 + wrote, mirror_.data() + at);
    if (!same && diff_.empty()) {
      diff_ = "call " + std::to_string(calls_) + ": status " + std::to_string(s) + "/" + std::to_string(rs) +
              " consumed " + std::to_string(*ppSrc - src0) + "/" + std::to_string(rSrc - src0) + " bits " +
              std::to_string(*pBits) + "/" + std::to_string(rBits) + " wrote " + std::to_string(wrote) + "/" +
              std::to_string(rDst - (mirror_.data() + at)) + " mode " + std::to_string(*pMode) + "/" +
              std::to_string(rMode);
    }
    // Keep the mirror's history equal to the destination's even after a
    // difference, so that later calls are compared on the same inputs.
    std::memcpy(mirror_.data() + at, dst0, wrote);
    return s;
  }

  std::uint8_t* out_;
  std::vector<std::uint8_t> mirror_;
  std::string diff_;
  long calls_ = 0;
};

struct Stream {
  std::string name;
  std::vector<std::uint8_t> raw, z;
};

std::vector<Stream> streams() {
  std::vector<Stream> v;
  for (const auto& s : ovktest::corpus()) {
    if (s.data.size() > 130000) continue;
    for (int level : {1, 6, 9}) {
      v.push_back({s.name + " level " + std::to_string(level), s.data,
                   ovktest::zlibDeflate(s.data, level, Z_DEFAULT_STRATEGY)});
    }
    for (int strategy : {Z_FIXED, Z_HUFFMAN_ONLY, Z_RLE}) {
      v.push_back({s.name + " strategy " + std::to_string(strategy), s.data, ovktest::zlibDeflate(s.data, 6, strategy)});
    }
  }
  // Level-1 blocks of a longer text: one-level tables whose short length and
  // distance codes fit one lookup together, and two-level ones.
  const std::vector<std::uint8_t> text = ovktest::textData(300000);
  v.push_back({"text 300000 level 1", text, ovktest::zlibDeflate(text, 1, Z_DEFAULT_STRATEGY)});
  return v;
}

// Decodes z in lockstep; returns the first difference ("" when none).
std::string compare(const std::vector<std::uint8_t>& z, std::size_t cap, ovktest::InflateOptions o,
                    std::function<void(InflateState*)> tamper = {}) {
  ovktest::Guarded<std::uint8_t> in(z.size());
  if (!z.empty()) std::memcpy(in.data(), z.data(), z.size());
  ovktest::Guarded<std::uint8_t> out(cap);
  Lockstep ls(out.data(), cap);
  ls.tamper = std::move(tamper);
  o.maxOut = cap;
  o.collect = false;
  ovktest::InflateDriver d(in.data(), z.size(), ls.options(o));
  d.run();
  if (!out.canariesIntact()) return "canaries";
  return ls.difference();
}

TEST(InflateFastLoop, BatchedStepsAgreeWithOneSymbolSteps) {
  // Input chunks and output rooms around the fast loop's thresholds (7, 8,
  // 16 and 23-24 input bytes; 9 and 290-300 bytes of room) and large.
  const std::size_t inChunks[] = {1, 7, 8, 9, 16, 23, 24, 31, 33, 100, 1 << 30};
  const std::size_t outChunks[] = {1, 9, 10, 37, 258, 290, 299, 300, 1000, 1 << 30};
  int n = 0;
  for (const auto& s : streams()) {
    for (std::size_t ic : inChunks) {
      for (std::size_t oc : outChunks) {
        // A spread of the pairs per stream, and every pair on some.
        if ((++n % 7) != 0 && !(ic == (1u << 30) || oc == (1u << 30))) continue;
        for (bool ring : {false, true}) {
          ovktest::InflateOptions o;
          o.inChunk = ic;
          o.outChunk = oc;
          o.ring = ring;
          const std::string d = compare(s.z, s.raw.size() + 64, o);
          ASSERT_EQ(d, "") << s.name << " in " << ic << " out " << oc << " ring " << ring;
        }
      }
    }
  }
}

TEST(InflateFastLoop, DamagedAndTruncatedStreamsAgree) {
  std::mt19937 g(11);
  const auto all = streams();
  for (int trial = 0; trial < 1500; ++trial) {
    const Stream& s = all[g() % all.size()];
    if (s.z.size() < 4) continue;
    std::vector<std::uint8_t> bad = s.z;
    if (trial % 3 == 0) {
      bad.resize(g() % bad.size());
    } else {
      const int flips = 1 + static_cast<int>(g() % 6);
      for (int f = 0; f < flips; ++f) bad[g() % bad.size()] ^= static_cast<std::uint8_t>(1u << (g() % 8));
    }
    ovktest::InflateOptions o;
    const std::size_t chunks[] = {1, 8, 17, 64, 1 << 30};
    o.inChunk = chunks[g() % 5];
    o.outChunk = trial % 4 == 0 ? 1 + g() % 400 : 1 << 30;
    o.ring = trial % 2 == 1;
    const std::size_t cap = trial % 5 == 0 ? s.raw.size() / 2 + 1 : s.raw.size() + 300;
    const std::string d = compare(bad, cap, o);
    ASSERT_EQ(d, "") << s.name << " trial " << trial;
  }
}

// Records whose distance values were overwritten after the build (0, just
// above the window, the largest): both inflaters must still agree, stay in
// their buffers and report what the values give.
TEST(InflateFastLoop, OverwrittenDistanceValuesAgree) {
  std::vector<Stream> picked;
  for (const auto& s : streams()) {
    if (s.name == "text 100000 level 6" || s.name == "binary 50000 level 1" || s.name == "text 300000 level 1" ||
        s.name == "window 32769 level 9") {
      picked.push_back(s);
    }
  }
  ASSERT_EQ(picked.size(), 4u);
  for (const auto& s : picked) {
    for (std::uint16_t value : {0, 1, 32768, 32769, 65535}) {
      for (bool ring : {false, true}) {
        auto tamper = [value](InflateState* st) {
          // Every 5th primary distance value of the general tables, or of
          // the one-level base distances.
          if (st->tableKind == InflateTableGeneral) {
            for (int i = 0; i < 1024; i += 5) std::memcpy(st->tables + 3072 + 2 * i, &value, 2);
          } else if (st->tableKind == InflateTableShort) {
            std::uint8_t* base = st->tables + (2 << st->maxLitLen) + 1024;
            for (int i = 0; i < (1 << st->maxDistLen); i += 5) std::memcpy(base + 2 * i, &value, 2);
          }
        };
        ovktest::InflateOptions o;
        o.ring = ring;
        const std::string d = compare(s.z, s.raw.size() + 64, o, tamper);
        ASSERT_EQ(d, "") << s.name << " value " << value << " ring " << ring;
      }
    }
  }
}

}  // namespace
