// Fastest deflate: a single-candidate parse (one head entry per hash, no
// chains, no lazy step, matches of 4 to 258 bytes) coded in the same pass,
// with the fixed code or with caller code tables behind a precomputed
// dynamic block header. The fast path keeps 274 input bytes in hand and
// stores whole 8-byte words; the careful path writes single bytes and keeps
// at most 16 bits pending.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "compression/deflate/deflate.h"
#include "compression/deflate/tables.h"

namespace ovk::deflate {

namespace {

constexpr std::int64_t kFastMargin = 274;

inline std::uint64_t load64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// A code: value (low bits first) and bit count.
struct Bits {
  std::uint64_t v;
  std::uint32_t n;
};

// The fixed code of block type 1.
struct FixedCode {
  Bits literal(std::uint8_t b) const { return {ovk_static_ltree[b].code, ovk_static_ltree[b].length}; }
  Bits match(std::uint32_t len, std::uint32_t dist) const {
    const std::uint32_t k = litCodeTable[len - 3];
    const DeflateHuffCode& lc = ovk_static_ltree[257 + k];
    const std::uint32_t le = addNumBitLenTable[k];
    std::uint64_t v = lc.code | (static_cast<std::uint64_t>((len - 3) & ((1u << le) - 1)) << lc.length);
    std::uint32_t n = lc.length + le;
    const std::uint32_t d = dist - 1;
    std::uint32_t code, extra;
    if (d < 4) {
      code = d;
      extra = 0;
    } else {
      const std::uint32_t m = 31 - static_cast<std::uint32_t>(__builtin_clz(d));
      code = 2 * m + ((d >> (m - 1)) & 1u);
      extra = m - 1;
    }
    v |= static_cast<std::uint64_t>(inv5bits[code]) << n;
    n += 5;
    v |= static_cast<std::uint64_t>(d & ((1u << extra) - 1)) << n;
    return {v, n + extra};
  }
  static constexpr std::uint32_t kMatchRoom = 4;  // bytes of room a careful-path match needs
  static constexpr std::int64_t kStepRoom = 8;    // a fast step starts with more room than this
};

// Caller code tables of a dynamic block.
struct TableCode {
  const DeflateHuffCode* lit;
  const DeflateHuffCode* dist;
  Bits literal(std::uint8_t b) const { return {lit[b].code, lit[b].length}; }
  // getdist_dh: the distance code and its extra bits, ready to append.
  Bits distance(std::uint32_t D) const {
    const std::uint32_t d = D - 1;
    const std::uint32_t k = D <= 256 ? litCodeTable[256 + d] : litCodeTable[512 + (d >> 7)];
    const std::uint32_t e = addNumBitDistTable[k];
    return {dist[k].code | (static_cast<std::uint64_t>(d & ((1u << e) - 1)) << dist[k].length),
            dist[k].length + e};
  }
  Bits match(std::uint32_t len, std::uint32_t D) const {
    const std::uint32_t k = litCodeTable[len - 3];
    const DeflateHuffCode& lc = lit[257 + k];
    const std::uint32_t le = addNumBitLenTable[k];
    const Bits dd = distance(D);
    const std::uint64_t v = lc.code | (static_cast<std::uint64_t>((len - 3) & ((1u << le) - 1)) << lc.length);
    const std::uint32_t n = lc.length + le;
    return {v | (dd.v << n), n + dd.n};
  }
  // A match takes up to 48 bits: with 7 pending, 5 bytes keep the rest
  // within 16.
  static constexpr std::uint32_t kMatchRoom = 5;
  // A step of two 15-bit literals and a match touches 12 bytes.
  static constexpr std::int64_t kStepRoom = 16;
};

struct Args {
  const std::uint8_t** ppSrc;
  std::uint32_t* pSrcLen;
  std::uint32_t* pSrcIdx;
  const std::uint8_t* pWindow;
  std::uint32_t winSize;
  std::int32_t* pHashHead;
  std::uint32_t hashSize;
  std::uint16_t* pCode;
  std::uint32_t* pCodeLenBits;
  std::uint8_t* pDst;
  std::uint32_t dstLen;
  std::uint32_t* pDstIdx;
  std::int32_t flush;
};

bool nullArgs(const Args& a) {
  return a.ppSrc == nullptr || a.pSrcLen == nullptr || a.pSrcIdx == nullptr || a.pWindow == nullptr ||
         a.pHashHead == nullptr || a.pCode == nullptr || a.pCodeLenBits == nullptr || a.pDst == nullptr ||
         a.pDstIdx == nullptr;
}

void rebase(const Args& a) {
  const std::uint32_t idx0 = *a.pSrcIdx;
  const std::uint32_t len = *a.pSrcLen;
  if (idx0 + a.winSize + len >= (len ^ 0x7FFFFFFFu) && idx0 > a.winSize) {
    rebaseTable(a.pHashHead, a.hashSize, static_cast<std::int64_t>(a.winSize) - idx0);
    *a.pSrcIdx = a.winSize;
  }
}

template <class Code>
class Parse {
 public:
  Parse(const Args& a, const Code& code)
      : a_(a),
        code_(code),
        src_(*a.ppSrc),
        idx0_(*a.pSrcIdx),
        end_(static_cast<std::int64_t>(*a.pSrcIdx) + *a.pSrcLen),
        mask_(a.hashSize - 1),
        out_(a.pDst),
        dstIdx_(*a.pDstIdx) {
    nbits_ = *a.pCodeLenBits < 16 ? *a.pCodeLenBits : 16;
    acc_ = *a.pCode & ((1ull << nbits_) - 1);
  }

  // Continues after a header copy: output from pDst + skip with `pending`
  // bits of the last copied byte.
  void resume(std::uint32_t skip, std::uint64_t pending, std::uint32_t nbits) {
    out_ = a_.pDst + skip;
    dstIdx_ += skip;
    acc_ = pending;
    nbits_ = nbits;
  }

  std::uint32_t room() const { return a_.dstLen - dstIdx_; }
  std::int64_t srcLen() const { return end_ - idx0_; }

  // The parse of one call; firstLiteral codes the first byte as a literal
  // with one word store before the careful path (the dynamic block's short
  // inputs).
  void run(bool firstLiteral) {
    std::int64_t p = idx0_;
    if (room() >= 8 && srcLen() > kFastMargin) {
      p = fast();
    } else if (firstLiteral) {
      literalNoSearch(p);
      storeWord();
      ++p;
    } else {
      writeBytes();
    }
    p = careful(p);
    finish(p);
  }

 private:
  const std::uint8_t* at(std::int64_t p) const {
    const std::int64_t off = p - idx0_;
    return off >= 0 ? src_ + off : window_ + off;
  }
  std::uint32_t hash(std::int64_t p) const { return hash4(at(p), mask_); }
  void enter(std::int64_t p) { a_.pHashHead[hash(p)] = static_cast<std::int32_t>(p); }
  void put(const Bits& b) {
    acc_ |= b.v << nbits_;
    nbits_ += b.n;
  }
  // One 8-byte store; the whole bytes completed stay written.
  void storeWord() {
    std::memcpy(out_, &acc_, 8);
    const std::uint32_t whole = nbits_ >> 3;
    out_ += whole;
    dstIdx_ += whole;
    acc_ = whole >= 8 ? 0 : acc_ >> (8 * whole);
    nbits_ &= 7;
  }
  // The whole pending bytes, within the room.
  void writeBytes() {
    while (nbits_ >= 8 && dstIdx_ < a_.dstLen) {
      *out_++ = static_cast<std::uint8_t>(acc_);
      acc_ >>= 8;
      nbits_ -= 8;
      ++dstIdx_;
    }
  }
  void literalNoSearch(std::int64_t p) {
    put(code_.literal(*at(p)));
    enter(p);
  }

  std::int64_t fast() {
    literalNoSearch(idx0_);
    storeWord();
    std::int64_t p = idx0_ + 1;
    const std::int64_t ws = a_.winSize;
    while (p < end_ - kFastMargin && static_cast<std::int64_t>(dstIdx_) < static_cast<std::int64_t>(a_.dstLen) - Code::kStepRoom) {
      const std::uint32_t h0 = hash(p), h1 = hash(p + 1), h2 = hash(p + 2);
      std::int64_t c[3] = {a_.pHashHead[h0], a_.pHashHead[h1], a_.pHashHead[h2]};
      a_.pHashHead[h0] = static_cast<std::int32_t>(p);
      a_.pHashHead[h1] = static_cast<std::int32_t>(p + 1);
      a_.pHashHead[h2] = static_cast<std::int32_t>(p + 2);
      // A candidate too far (or not behind its position) is replaced by the
      // position just before, a distance of 1.
      for (int j = 0; j < 3; ++j) {
        const std::int64_t d = p + j - c[j];
        if (d > ws || d <= 0 || c[j] < 0) c[j] = p + j - 1;
      }
      int j = 0;
      for (; j < 3; ++j) {
        const std::int64_t q = p + j;
        if (load32(at(q)) != load32(at(c[j]))) continue;
        for (std::int64_t r = p + 3; r <= q + 3; ++r) enter(r);
        const std::uint8_t* s = at(q);
        const std::uint8_t* t = at(c[j]);
        std::uint32_t len;
        const std::uint64_t diff = load64(s) ^ load64(t);
        if (diff != 0)
          len = static_cast<std::uint32_t>(__builtin_ctzll(diff)) >> 3;
        else
          len = prefix258(s, t);  // the long comparison of the fast steps
        for (std::int64_t r = p; r < q; ++r) put(code_.literal(*at(r)));
        const Bits m = code_.match(len, static_cast<std::uint32_t>(q - c[j]));
        if (nbits_ + m.n > 64) storeWord();
        put(m);
        p = q + len;
        break;
      }
      if (j == 3) {
        put(code_.literal(*at(p)));
        put(code_.literal(*at(p + 1)));
        put(code_.literal(*at(p + 2)));
        p += 3;
      }
      storeWord();
    }
    return p;
  }

  // One careful position: returns the next.
  std::int64_t carefulStep(std::int64_t p, std::int64_t maxLen, std::int64_t enterTo) {
    const std::uint32_t h = hash(p);
    const std::int64_t c = a_.pHashHead[h];
    a_.pHashHead[h] = static_cast<std::int32_t>(p);
    const std::int64_t d = p - c;
    if (c >= 0 && d > 0 && d < a_.winSize && room() >= Code::kMatchRoom && load32(at(p)) == load32(at(c))) {
      const std::uint8_t* s = at(p);
      const std::uint8_t* t = at(c);
      std::uint32_t len = 4;
      while (len < maxLen && s[len] == t[len]) ++len;
      for (std::int64_t r = p + 1; r <= p + 3 && r <= enterTo; ++r) enter(r);
      put(code_.match(len, static_cast<std::uint32_t>(d)));
      return p + len;
    }
    put(code_.literal(*at(p)));
    return p + 1;
  }

  std::int64_t careful(std::int64_t p) {
    while (p < end_ - 258 && dstIdx_ < a_.dstLen) {
      p = carefulStep(p, 258, p + 3);
      writeBytes();
    }
    if (static_cast<std::uint32_t>(a_.flush) < 2) return p;
    while (p < end_ - 3 && dstIdx_ < a_.dstLen) {
      p = carefulStep(p, end_ - p < 258 ? end_ - p : 258, end_ - 4);
      writeBytes();
    }
    while (p < end_ && dstIdx_ < a_.dstLen) {
      put(code_.literal(*at(p)));
      ++p;
      writeBytes();
    }
    return p;
  }

  void finish(std::int64_t p) {
    const auto consumed = static_cast<std::uint32_t>(p - idx0_);
    *a_.ppSrc += consumed;
    *a_.pSrcLen -= consumed;
    *a_.pSrcIdx = static_cast<std::uint32_t>(p);
    *a_.pDstIdx = dstIdx_;
    *a_.pCode = static_cast<std::uint16_t>(acc_);
    *a_.pCodeLenBits = nbits_;
  }

  const Args& a_;
  const Code& code_;
  const std::uint8_t* src_;
  // History positions are read before pWindow; with history and input in
  // one buffer (pWindow == *ppSrc) that is the input pointer itself.
  const std::uint8_t* window_ = a_.pWindow;
  std::int64_t idx0_;
  std::int64_t end_;
  std::uint32_t mask_;
  std::uint8_t* out_;
  std::uint32_t dstIdx_;
  std::uint64_t acc_ = 0;
  std::uint32_t nbits_ = 0;
};

StatusCode fixedKernel(const Args& a) {
  if (nullArgs(a)) return StatusNullPointer;
  if (*a.ppSrc == nullptr) return StatusNullPointer;
  if (!sizesOk(a.winSize, a.hashSize)) return StatusBadSize;
  if (*a.pDstIdx >= a.dstLen) return StatusBadSize;
  rebase(a);
  const FixedCode code;
  Parse<FixedCode> parse(a, code);
  parse.run(false);
  return StatusOk;
}

}  // namespace

StatusCode fastest(const std::uint8_t** ppSrc, std::uint32_t* pSrcLen, std::uint32_t* pSrcIdx,
                   const std::uint8_t* pWindow, std::uint32_t winSize, std::int32_t* pHashHead, std::uint32_t hashSize,
                   std::uint16_t* pCode, std::uint32_t* pCodeLenBits, std::uint8_t* pDst, std::uint32_t dstLen,
                   std::uint32_t* pDstIdx, const DeflateHuffCode* pLitHuffTable, const DeflateHuffCode* pDistHuffTable,
                   const std::uint8_t* pHeader, std::int32_t headerLenBits, std::int32_t flush) {
  const Args a{ppSrc, pSrcLen, pSrcIdx, pWindow, winSize, pHashHead, hashSize, pCode, pCodeLenBits,
               pDst,  dstLen,  pDstIdx, flush};
  if (pLitHuffTable == nullptr && pDistHuffTable == nullptr) return fixedKernel(a);
  if (nullArgs(a)) return StatusNullPointer;
  if (*ppSrc == nullptr || pLitHuffTable == nullptr || pDistHuffTable == nullptr) return StatusNullPointer;
  if (!sizesOk(winSize, hashSize)) return StatusBadSize;
  if (*pDstIdx >= dstLen) return StatusBadSize;
  // The copy starts behind the three block-header bits, so a header needs
  // more than those (a shorter one would drop pending bits).
  const std::uint32_t pending = *pCodeLenBits < 16 ? *pCodeLenBits : 16;
  const std::uint64_t t = pending + static_cast<std::uint64_t>(headerLenBits > 3 ? headerLenBits - 3 : 0);
  if (pHeader != nullptr) {
    if (headerLenBits < 3) return StatusBadSize;
    if (*pSrcIdx == 0 && t / 8 + 1 > dstLen - *pDstIdx) return StatusBadSize;
  } else if (*pSrcIdx == 0) {
    return StatusNullPointer;
  }
  rebase(a);
  const TableCode code{pLitHuffTable, pDistHuffTable};
  Parse<TableCode> parse(a, code);
  if (pHeader != nullptr && *pSrcIdx == 0) {
    // Pending bits, then the header from its fourth bit, then a zero-padded
    // last byte whose bits become the pending bits.
    std::uint64_t acc = *pCode & ((1ull << pending) - 1);
    std::uint32_t n = pending;
    std::uint8_t* out = pDst;
    const auto hbits = static_cast<std::uint32_t>(headerLenBits);
    for (std::uint32_t k = 3; k < hbits; ++k) {
      acc |= static_cast<std::uint64_t>((pHeader[k >> 3] >> (k & 7)) & 1u) << n;
      if (++n == 8) {
        *out++ = static_cast<std::uint8_t>(acc);
        acc = 0;
        n = 0;
      }
    }
    *out = static_cast<std::uint8_t>(acc);
    parse.resume(static_cast<std::uint32_t>(t / 8), acc & ((1ull << n) - 1), n);
  }
  parse.run(pHeader != nullptr && parse.srcLen() >= 33 && parse.srcLen() <= kFastMargin && parse.room() >= 8);
  return StatusOk;
}

}  // namespace ovk::deflate
