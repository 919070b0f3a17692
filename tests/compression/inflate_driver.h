// A caller of the inflater that decodes whole raw deflate streams: it reads
// block headers, stored blocks and dynamic-header code lengths from the bit
// buffer it shares with ovksInflate_8u, feeds input and output room in chunks
// of any size, and keeps history either in one contiguous destination or in a
// 32 KiB ring with a fresh small destination per call. Used by the tests and
// the fuzz target; it never reads or writes outside its buffers either.
#ifndef OVK_TESTS_COMPRESSION_INFLATE_DRIVER_H
#define OVK_TESTS_COMPRESSION_INFLATE_DRIVER_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "ovkdc.h"

namespace ovktest {

struct InflateOptions {
  std::size_t inChunk = 1 << 30;   // input bytes made available per step
  std::size_t outChunk = 1 << 30;  // output room per call
  bool ring = false;               // history through the ring, dstIdx 0 per call
  std::size_t maxOut = 1 << 20;    // output limit (StatusOutputFull beyond)
  std::uint8_t* outBuf = nullptr;  // caller's destination of maxOut bytes (else one is made)
  bool collect = true;             // copy the output into the result
  // Builds a dynamic block's tables; defaults to ovksInflateBuildHuffTable.
  std::function<StatusCode(const std::uint16_t*, std::uint32_t, std::uint32_t, InflateState*)> build;
  // Decodes a block's symbols; defaults to ovksInflate_8u.
  std::function<StatusCode(std::uint8_t**, std::int32_t*, std::uint32_t*, std::uint32_t*, std::uint32_t, std::uint8_t**,
                           std::int32_t*, std::uint32_t, std::int32_t*, InflateState*)>
      inflate;
};

struct InflateResult {
  StatusCode status = StatusOk;
  std::vector<std::uint8_t> out;
  std::size_t produced = 0;
  int calls = 0;
  int shortTables = 0, generalTables = 0, fixedBlocks = 0, storedBlocks = 0;
};

class InflateDriver {
 public:
  InflateDriver(const std::uint8_t* data, std::size_t size, const InflateOptions& opt)
      : data_(data), size_(size), opt_(opt), src_(const_cast<std::uint8_t*>(data)) {
    state_ = new InflateState();
    std::memset(state_, 0, sizeof(InflateState));
    if (opt_.ring) {
      ring_.assign(32768, 0);
      state_->window = ring_.data();
      state_->windowSize = 32768;
    }
    if (size_ == 0) src_ = &dummy_;
    if (opt_.outBuf == nullptr) {
      own_.assign(opt_.maxOut + 1, 0);
      out_ = own_.data();
    } else {
      out_ = opt_.outBuf;
    }
  }
  ~InflateDriver() { delete state_; }

  InflateResult run() {
    for (;;) {
      std::uint32_t final = 0, type = 0;
      if (!bits(1, final) || !bits(2, type)) return fail(StatusInputExhausted);
      StatusCode st = StatusOk;
      if (type == 0) {
        st = stored();
        ++res_.storedBlocks;
      } else if (type == 1) {
        state_->tableKind = InflateTableFixed;
        ++res_.fixedBlocks;
        st = symbols();
      } else if (type == 2) {
        st = dynamicHeader();
        if (st == StatusOk) {
          (state_->tableKind == InflateTableShort ? res_.shortTables : res_.generalTables)++;
          st = symbols();
        }
      } else {
        st = StatusBadCodeLengths;  // reserved block type
      }
      if (st != StatusOk) return fail(st);
      if (final) break;
    }
    if (opt_.collect) res_.out.assign(out_, out_ + produced_);
    res_.produced = produced_;
    return res_;
  }

  const InflateState& state() const { return *state_; }

 private:
  InflateResult fail(StatusCode st) {
    res_.status = st;
    if (opt_.collect) res_.out.assign(out_, out_ + produced_);
    res_.produced = produced_;
    return res_;
  }

  std::size_t consumed() const { return size_ == 0 ? 0 : static_cast<std::size_t>(src_ - data_); }
  // Makes the next input chunk available; false at the end of the data.
  bool feed() {
    if (fed_ >= size_) return false;
    fed_ = std::min(size_, fed_ + opt_.inChunk);
    srcLen_ = static_cast<std::int32_t>(fed_ - consumed());
    return true;
  }
  bool bits(std::uint32_t n, std::uint32_t& v) {
    while (cnt_ < n) {
      if (srcLen_ <= 0) {
        if (!feed()) return false;
        continue;
      }
      code_ |= static_cast<std::uint32_t>(*src_++) << cnt_;
      cnt_ += 8;
      --srcLen_;
    }
    v = n == 0 ? 0 : code_ & ((n == 32 ? 0u : (1u << n)) - 1u);
    code_ = n == 32 ? 0 : code_ >> n;
    cnt_ -= n;
    return true;
  }

  // Output of this stream now at out_[from, produced_): into the ring too.
  void advance(std::size_t n) {
    if (opt_.ring) {
      for (std::size_t i = produced_; i < produced_ + n; ++i) {
        ring_[winIdx_ % 32768] = out_[i];
        winIdx_ = winIdx_ % 32768 + 1;
      }
    }
    produced_ += n;
  }

  StatusCode stored() {
    const std::uint32_t skip = cnt_ % 8;
    std::uint32_t dummy, len, nlen;
    bits(skip, dummy);
    if (!bits(16, len) || !bits(16, nlen)) return StatusInputExhausted;
    if ((len ^ 0xFFFF) != nlen) return StatusBadCodeLengths;
    if (produced_ + len > opt_.maxOut) return StatusOutputFull;
    // Whole bytes still in the bit buffer first, then straight from the input.
    for (; len > 0 && cnt_ >= 8; --len) {
      std::uint32_t b;
      bits(8, b);
      out_[produced_] = static_cast<std::uint8_t>(b);
      advance(1);
    }
    while (len > 0) {
      if (srcLen_ <= 0 && !feed()) return StatusInputExhausted;
      const std::uint32_t n = std::min<std::uint32_t>(len, static_cast<std::uint32_t>(srcLen_));
      std::memcpy(out_ + produced_, src_, n);
      src_ += n;
      srcLen_ -= static_cast<std::int32_t>(n);
      advance(n);
      len -= n;
    }
    return StatusOk;
  }

  // Canonical decoding of the code-length code, one bit at a time.
  bool decodeSym(const int* count, const int* symbol, int& sym) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= 15; ++len) {
      std::uint32_t b;
      if (!bits(1, b)) return false;
      code |= static_cast<int>(b);
      const int c = count[len];
      if (code - c < first) {
        sym = symbol[index + (code - first)];
        return true;
      }
      index += c;
      first = (first + c) << 1;
      code <<= 1;
    }
    sym = -1;
    return true;
  }

  StatusCode dynamicHeader() {
    std::uint32_t hlit, hdist, hclen;
    if (!bits(5, hlit) || !bits(5, hdist) || !bits(4, hclen)) return StatusInputExhausted;
    hlit += 257;
    hdist += 1;
    hclen += 4;
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int clen[19] = {};
    for (std::uint32_t i = 0; i < hclen; ++i) {
      std::uint32_t v;
      if (!bits(3, v)) return StatusInputExhausted;
      clen[order[i]] = static_cast<int>(v);
    }
    int count[16] = {}, symbol[19] = {};
    for (int i = 0; i < 19; ++i) count[clen[i]]++;
    count[0] = 0;
    int idx = 0;
    for (int l = 1; l < 16; ++l) {
      for (int i = 0; i < 19; ++i) {
        if (clen[i] == l) symbol[idx++] = i;
      }
    }
    std::uint16_t lens[320] = {};
    std::uint32_t n = 0;
    while (n < hlit + hdist) {
      int sym;
      if (!decodeSym(count, symbol, sym)) return StatusInputExhausted;
      if (sym < 0) return StatusBadCodeLengths;
      if (sym < 16) {
        lens[n++] = static_cast<std::uint16_t>(sym);
        continue;
      }
      std::uint32_t rep;
      std::uint16_t val = 0;
      if (sym == 16) {
        if (n == 0) return StatusBadCodeLengths;
        val = lens[n - 1];
        if (!bits(2, rep)) return StatusInputExhausted;
        rep += 3;
      } else if (sym == 17) {
        if (!bits(3, rep)) return StatusInputExhausted;
        rep += 3;
      } else {
        if (!bits(7, rep)) return StatusInputExhausted;
        rep += 11;
      }
      if (n + rep > hlit + hdist) return StatusBadCodeLengths;
      while (rep--) lens[n++] = val;
    }
    if (opt_.build) return opt_.build(lens, hlit, hdist, state_);
    return ovksInflateBuildHuffTable(lens, hlit, hdist, state_);
  }

  StatusCode symbols() {
    std::int32_t mode = InflateBlockDone;
    for (;;) {
      const std::size_t room = std::min(opt_.outChunk, opt_.maxOut - produced_);
      std::uint8_t* dst = out_ + produced_;
      // Ring mode: no history in front of the destination, all of it in the ring.
      const std::uint32_t dstIdx = opt_.ring ? 0u : static_cast<std::uint32_t>(produced_);
      std::uint8_t* const dst0 = dst;
      std::int32_t dstLen = static_cast<std::int32_t>(room);
      ++res_.calls;
      const std::uint32_t w = static_cast<std::uint32_t>(winIdx_);
      const StatusCode st = opt_.inflate ? opt_.inflate(&src_, &srcLen_, &code_, &cnt_, w, &dst, &dstLen, dstIdx, &mode, state_)
                                         : ovksInflate_8u(&src_, &srcLen_, &code_, &cnt_, w, &dst, &dstLen, dstIdx, &mode, state_);
      const std::size_t wrote = static_cast<std::size_t>(dst - dst0);
      if (wrote > room || static_cast<std::size_t>(dstLen) != room - wrote) return StatusGeneralFailure;
      advance(wrote);
      if (st != StatusOk) return st;
      if (cnt_ > 32) return StatusBadSize;
      if (mode == InflateBlockDone) return StatusOk;
      if (mode == InflateInSymbol && dstLen == 0) {
        if (produced_ >= opt_.maxOut) return StatusOutputFull;
        continue;  // more room
      }
      if (!feed()) return StatusInputExhausted;
    }
  }

  const std::uint8_t* data_;
  std::size_t size_;
  InflateOptions opt_;
  std::uint8_t dummy_ = 0;
  std::uint8_t* src_;
  std::int32_t srcLen_ = 0;
  std::size_t fed_ = 0;
  std::uint32_t code_ = 0, cnt_ = 0;
  std::vector<std::uint8_t> ring_, own_;
  std::uint8_t* out_ = nullptr;
  std::size_t produced_ = 0;
  std::size_t winIdx_ = 0;
  InflateState* state_;
  InflateResult res_;
};

inline InflateResult inflateStream(const std::vector<std::uint8_t>& in, const InflateOptions& opt = {}) {
  InflateDriver d(in.data(), in.size(), opt);
  return d.run();
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMPRESSION_INFLATE_DRIVER_H
