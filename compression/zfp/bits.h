// Bit writer and reader of the block stream: 64-bit little-endian words,
// bits entering and leaving at the least significant end. With Checked
// false the caller has made sure the whole block fits, so stores and loads
// skip the end tests.
#ifndef OVK_COMPRESSION_ZFP_BITS_H
#define OVK_COMPRESSION_ZFP_BITS_H

#include <cstdint>
#include <cstring>

#include "compression/frame/bytes.h"
#include "compression/zfp/zfp.h"

namespace ovk::zfp {

inline std::uint64_t lowBits(std::uint64_t v, int n) { return n >= 64 ? v : v & ((std::uint64_t{1} << n) - 1); }
inline std::uint64_t shiftDown(std::uint64_t v, int n) { return n >= 64 ? 0 : v >> n; }

// The stream position in registers. Bits of buf at and above cnt are
// always zero.
struct Cursor {
  std::uint64_t buf;
  int cnt;
  std::uint8_t* cur;
  std::uint8_t* end;

  explicit Cursor(const Stream& s) : buf(s.bitBuffer), cnt(s.bitCount), cur(s.pCur), end(s.pEnd) {}
  void save(Stream& s) const {
    s.bitBuffer = buf;
    s.bitCount = cnt;
    s.pCur = cur;
  }
};

template <bool Checked>
struct Writer : Cursor {
  using Cursor::Cursor;

  // Appends the n low bits of v (0 <= n <= 64, no bits of v above n); false
  // when a completed word does not fit.
  bool put(std::uint64_t v, int n) {
    buf |= v << cnt;
    const int total = cnt + n;
    if (total < 64) {
      cnt = total;
      return true;
    }
    if (Checked && end - cur < 8) return false;
    std::memcpy(cur, &buf, 8);
    cur += 8;
    cnt = total - 64;
    buf = cnt != 0 ? v >> (n - cnt) : 0;
    return true;
  }
  bool bit(std::uint64_t b) { return put(b, 1); }
  // n zero bits, any count.
  bool zeros(std::int64_t n) {
    while (n > 0) {
      const int m = n > 64 ? 64 : static_cast<int>(n);
      if (!put(0, m)) return false;
      n -= m;
    }
    return true;
  }
  // Inside the bit planes no bit may stay pending once the buffer's last
  // byte is stored.
  bool stranded() const { return Checked && cnt != 0 && cur >= end; }
};

template <bool Checked>
struct Reader : Cursor {
  using Cursor::Cursor;

  // Loads a whole word while 8 bytes remain, else one byte.
  bool refill() {
    if (!Checked || end - cur >= 8) {
      buf = dc::load64(cur);
      cur += 8;
      cnt = 64;
      return true;
    }
    if (cur < end) {
      buf = *cur++;
      cnt = 8;
      return true;
    }
    return false;
  }
  bool bit(std::uint64_t& b) {
    if (cnt == 0 && !refill()) return false;
    b = buf & 1;
    buf >>= 1;
    --cnt;
    return true;
  }
  // The next n bits (0 <= n <= 64), the first read as bit 0.
  bool get(int n, std::uint64_t& v) {
    if (n <= cnt) {
      v = lowBits(buf, n);
      buf = shiftDown(buf, n);
      cnt -= n;
      return true;
    }
    v = buf;
    int got = cnt;
    while (got < n) {
      if (!refill()) return false;
      const int take = n - got < cnt ? n - got : cnt;
      v |= lowBits(buf, take) << got;
      buf = shiftDown(buf, take);
      cnt -= take;
      got += take;
    }
    return true;
  }
  // Counts up to `limit` zero bits and consumes them, then the one that ends
  // the run if it comes within the limit. Returns the zeros counted, or -1
  // when the stream ends first; `one` tells whether the run ended by a 1.
  std::int64_t zeroRun(std::int64_t limit, bool& one) {
    std::int64_t run = 0;
    one = false;
    while (run < limit) {
      if (cnt == 0 && !refill()) return -1;
      const int tz = buf != 0 ? __builtin_ctzll(buf) : 64;
      const int avail = tz < cnt ? tz : cnt;  // zeros in the buffer
      if (run + avail >= limit) {
        const int take = static_cast<int>(limit - run);
        buf = shiftDown(buf, take);
        cnt -= take;
        return limit;
      }
      run += avail;
      if (avail < cnt) {
        buf = shiftDown(buf, avail + 1);
        cnt -= avail + 1;
        one = true;
        return run;
      }
      buf = 0;
      cnt = 0;
    }
    return run;
  }
  // Drops n >= 0 bits; false when the stream ends first.
  bool skip(std::int64_t n) {
    if (n <= cnt) {
      buf = shiftDown(buf, static_cast<int>(n));
      cnt -= static_cast<int>(n);
      return true;
    }
    const std::int64_t r = n - cnt;
    buf = 0;
    cnt = 0;
    const std::int64_t words = r >> 6;
    if (Checked && words > (end - cur) / 8) return false;
    cur += words * 8;
    const int rest = static_cast<int>(r & 63);
    if (rest == 0) return true;
    std::uint64_t dropped;
    return get(rest, dropped);
  }
};

}  // namespace ovk::zfp

#endif  // OVK_COMPRESSION_ZFP_BITS_H
