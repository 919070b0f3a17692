// Streaming two-channel wavelet filter banks: the analysis side filters a
// signal with a low-pass and a high-pass filter and keeps every second
// output; the synthesis side zero-stuffs the two coefficient streams,
// filters each and sums them. Each band keeps its history in a doubled
// circular line, so every window is one contiguous run, and only the outputs
// whose windows reach into that history are made here: the rest run on the
// half-rate engines straight from the caller's data.
//
// State block at the caller's pointer p: the header at p; from A + 48 (A = p
// rounded up to 64) the low band's records, the high band's right after, and
// for integer samples a conversion buffer of 1024 floats.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovks.h"
#include "signal/wavelet/half_rate.h"

namespace ovk::wavelet {
namespace {

// ---- Doubled circular line: sample i is stored at i and at i + len.

struct WTDelayLine {
  // Holds 2 * len floats. A window of the newest k samples, k <= len, starts at pos + len - k and
  // stays contiguous because the second half repeats the first.
  float* pData;
  int32_t len;
  // Next slot to write, which is also the oldest sample of a full line; kept in 0 .. len - 1.
  int32_t pos;
};
// placeLine puts the samples 16 bytes after the record, so a larger record would be overwritten by
// its own data.
static_assert(sizeof(WTDelayLine) == 16, "line record");

inline int64_t up16(int64_t n) { return (n + 15) & ~int64_t(15); }

// Places a zeroed line of capacity c at `at` and returns the bytes it takes.
int64_t placeLine(uint8_t* at, WTDelayLine** out, int32_t c) {
  auto* line = reinterpret_cast<WTDelayLine*>(at);
  line->pData = reinterpret_cast<float*>(at + 16);
  line->len = c;
  line->pos = 0;
  // Zeros stand for the signal before the stream starts, so the first outputs need no special
  // case. 8 * c bytes cover both halves.
  std::memset(line->pData, 0, 8 * size_t(c));
  *out = line;
  // For c = 5 the samples take 40 bytes, rounded to 48, so 64 with the record. The rounding keeps
  // whatever is placed next on a 16-byte step.
  return 16 + up16(8 * int64_t(c));
}

inline void appendOne(WTDelayLine* l, float x) {
  l->pData[l->pos] = x;
  // Both copies must be written together, or a window crossing the middle would mix new and stale
  // samples. With len 4 and pos 3, slots 3 and 7 are written and pos wraps to 0.
  l->pData[l->pos + l->len] = x;
  if (++l->pos == l->len) l->pos = 0;
}

void appendRun(WTDelayLine* l, const float* s, int64_t n) {
  const int32_t c = l->len;
  // A run at least as long as the line replaces it entirely: only the last c samples survive, the
  // oldest at index 0, which is what pos = 0 means. A shorter run goes in one sample at a time and
  // keeps the newest of the old ones.
  if (n >= c) {
    std::memcpy(l->pData, s + n - c, 4 * size_t(c));
    std::memcpy(l->pData + c, s + n - c, 4 * size_t(c));
    l->pos = 0;
    return;
  }
  for (int64_t i = 0; i < n; ++i) appendOne(l, s[i]);
}

// The last k samples, oldest first.
inline const float* lastOf(const WTDelayLine* l, int32_t k) { return l->pData + l->pos + l->len - k; }

// pos < len keeps both writes of appendOne and every window of up to len samples inside the 2 *
// len floats.
inline bool lineSound(const WTDelayLine* l) { return l->pData && l->len >= 1 && l->pos >= 0 && l->pos < l->len; }

// Sets a line's pending samples: pos 0 and the values in both halves.
void loadLine(WTDelayLine* l, const float* v) {
  // v must hold a full len values, oldest first, since slot 0 counts as the oldest once pos is 0.
  std::memcpy(l->pData, v, 4 * size_t(l->len));
  std::memcpy(l->pData + l->len, v, 4 * size_t(l->len));
  l->pos = 0;
}

// Head outputs: single-precision products summed in double, rounded once.
inline float headDot(const float* rev, const float* w, int32_t k) {
  double s = 0.0;
  // rev holds the taps back to front, so its first entry, the last tap, meets the oldest sample of
  // the window. The half-rate engines accumulate in single precision instead, so the two paths can
  // round differently.
  for (int32_t j = 0; j < k; ++j) s += static_cast<double>(rev[j] * w[j]);
  return static_cast<float>(s);
}

// ---- State header, read and written whole (it lies at the caller's pointer).

struct WTHeader {
  // Names both the side and the sample type; checkState compares it before following any pointer
  // below.
  uint32_t id;
  // The band pointers are absolute addresses inside the state block, so a byte copy of the block
  // elsewhere would still refer to the original one.
  void* pLowBand;
  void* pHighBand;
  // Null, with convBufLen 0, for float states, which filter the caller's data directly.
  float* pConvBuf;
  int32_t convBufLen;
};
// The bands start at A + 48 and p is never above A, so a header of at most 48 bytes at p ends
// before them.
static_assert(sizeof(WTHeader) <= 48, "header");

constexpr int32_t kConvBufLen = 1024;
// Twice this is 2^31 - 2, so the sample count of one call still fits the 32-bit lengths passed to
// the engines.
constexpr int32_t kMaxLen = (1 << 30) - 1;

inline WTHeader loadHeader(const void* p) {
  WTHeader h;
  // Copying avoids a typed access through the caller's pointer, which need not be aligned for
  // WTHeader.
  std::memcpy(&h, p, sizeof h);
  return h;
}
inline uint8_t* bandsStart(void* p) {
  // For p = 0x1010, A is 0x1040 and the bands start at 0x1070, a multiple of 16. Init steps on
  // from there in multiples of 16, which keeps the records and float arrays aligned.
  return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63)) + 48;
}

// ---- Analysis band.

struct ConvDown2BlockState {
  ConvDown2State* pFilter;
  // Capacity tapsLen: the window of one whole output, including its newest sample.
  WTDelayLine* pHistory;
  int32_t tapsLen;
  // The taps in reverse order, for headDot over a window stored oldest first.
  float* pRevTaps;
  // 0 if the next sample completes an output, 1 if the one after it does. It carries over between
  // runs, so a stream may be cut at an odd sample.
  int32_t phase;
};
struct ConvDown2OffsetState {
  ConvDown2BlockState* pBlock;
  // Null when the offset is 0 or -1; otherwise its capacity is the offset.
  WTDelayLine* pOffsetLine;
};
// convDown2OffsetInit places the filter state 80 bytes into the band, the block record being at
// 16, so the two records must end before that.
static_assert(sizeof(ConvDown2BlockState) + sizeof(ConvDown2OffsetState) <= 80, "band records");

// The size formula of ownsConvDown2Init_32f_new in 64 bits, so that getSize can see a size too
// large for int. The two must stay equal. For n = 5: 48 + 32 + 32 = 112.
int64_t down2Bytes(int64_t n) { return ((8 * n + 8) & ~int64_t(15)) + up16(4 * n) + 32; }
// Must match what convDown2OffsetInit returns. The 96 is the 80 bytes before the filter state plus
// the 16-byte record of the history line. For len 5 and offset 0: 112 + 96 + 48 + 32 = 288.
int64_t fwdBandBytes(int64_t len, int64_t offs) {
  return down2Bytes(len) + 96 + up16(8 * len) + up16(4 * len) + (offs >= 1 ? up16(8 * offs) + 16 : 0);
}

// Lays out one band from b and returns the bytes used: offset record at 0, block record at 16,
// filter state at 80, then the history line, the reversed taps and, for an offset of 1 or more,
// the offset line. The taps are copied, so the caller's array is not needed afterwards.
int64_t convDown2OffsetInit(uint8_t* b, const float* taps, int32_t len, int32_t offs) {
  auto* os = reinterpret_cast<ConvDown2OffsetState*>(b);
  auto* bs = reinterpret_cast<ConvDown2BlockState*>(b + 16);
  os->pBlock = bs;
  int64_t at = 80;
  bs->pFilter = reinterpret_cast<ConvDown2State*>(b + at);
  at += ownsConvDown2Init_32f_new(bs->pFilter, taps, len);
  at += placeLine(b + at, &bs->pHistory, len);
  bs->tapsLen = len;
  bs->pRevTaps = reinterpret_cast<float*>(b + at);
  for (int32_t i = 0; i < len; ++i) bs->pRevTaps[i] = taps[len - 1 - i];
  at += up16(4 * int64_t(len));
  // An offset of -1 skips one sample: the first output then falls on the second input sample
  // instead of the first.
  bs->phase = offs == -1 ? 1 : 0;
  os->pOffsetLine = nullptr;
  if (offs >= 1) at += placeLine(b + at, &os->pOffsetLine, offs);
  return at;
}

// Runs n samples through the filter; outputs fall on the run positions of the
// entry phase's parity. Returns the number written.
int64_t convDown2Block(ConvDown2BlockState* bs, const float* s, int64_t n, float* d) {
  const int32_t len = bs->tapsLen;
  int32_t ph = bs->phase;
  WTDelayLine* hist = bs->pHistory;
  // With n = 5, phase 0 gives outputs at samples 0, 2 and 4, so 3; phase 1 gives them at 1 and 3,
  // so 2.
  const int64_t total = (n - ph + 1) / 2;
  // Length of the head whose windows may reach into the history. It has the parity of ph, so an
  // output is due exactly at s[m], and it is at least len - 1, so the engine's earliest read, s[m
  // + 1 - len], is not before s. With len 4, phase 0 and n = 10, m is 4: the head makes 2 outputs
  // and the engine 3, reading s[1 .. 8].
  const int64_t m = std::min<int64_t>(len - ((len & 1) ^ ph), n);
  int64_t outs = 0;
  for (int64_t i = 0; i < m; i += 2) {
    if (i + 1 < m) {
      appendOne(hist, s[i]);
      // The sample is appended first because the window of an output ends at the sample that
      // completes it.
      if (ph == 0) d[outs++] = headDot(bs->pRevTaps, lastOf(hist, len), len);
      appendOne(hist, s[i + 1]);
      if (ph == 1) d[outs++] = headDot(bs->pRevTaps, lastOf(hist, len), len);
    } else {
      appendOne(hist, s[i]);
      if (ph == 0) d[outs++] = headDot(bs->pRevTaps, lastOf(hist, len), len);
    }
  }
  // If samples remain, ph is 0 here, since m had its parity; that is why the engine can start at s
  // + m.
  if (m & 1) ph ^= 1;
  if (n > m) {
    ownsConvDown2_32f(bs->pFilter, s + m, d + outs, static_cast<int32_t>(total - outs));
    // n > m >= len - 1 means n >= len, so appendRun replaces the whole line and the m samples
    // appended above are not entered twice.
    appendRun(hist, s, n);
    if ((n - m) & 1) ph ^= 1;
  }
  bs->phase = ph;
  return total;
}

// The offset line delays the filter's input by its capacity.
void convDown2OffsetBlock(ConvDown2OffsetState* os, const float* s, int64_t n, float* d) {
  WTDelayLine* line = os->pOffsetLine;
  if (!line) {
    convDown2Block(os->pBlock, s, n, d);
    return;
  }
  // The filter first takes the m oldest pending samples, then the start of s; the last samples of
  // s wait in the line. With capacity 3 and n = 8 it sees the 3 pending samples and s[0 .. 4], and
  // s[5 .. 7] are kept.
  const int64_t m = std::min<int64_t>(line->len, n);
  // r is needed to place the second run's outputs: m may be odd, and then the count depends on the
  // phase.
  const int64_t r = convDown2Block(os->pBlock, lastOf(line, line->len), m, d);
  if (n > m) convDown2Block(os->pBlock, s, n - m, d + r);
  // Appending must come last, as it overwrites the pending samples just filtered.
  appendRun(line, s, n);
}

bool fwdBandSound(const ConvDown2OffsetState* os) {
  if (!os || !os->pBlock) return false;
  const ConvDown2BlockState* bs = os->pBlock;
  if (!ownsConvDown2Check_32f(bs->pFilter) || !bs->pHistory || !lineSound(bs->pHistory)) return false;
  // The run code uses the phase in arithmetic for lengths and positions, so values other than 0
  // and 1 are refused here.
  if (!bs->pRevTaps || bs->tapsLen < 1 || (bs->phase != 0 && bs->phase != 1)) return false;
  return !os->pOffsetLine || lineSound(os->pOffsetLine);
}

// ---- Synthesis band.

struct Up2ConvBlockState {
  Up2ConvState* pFilter;
  // Capacity evenLen, counted in coefficients: the stuffed zeros are not stored, and no output
  // uses more than evenLen coefficients.
  WTDelayLine* pHistory;
  int32_t tapsLen;
  // 0 if the next output takes a new coefficient and uses the even taps, 1 if it uses the odd taps
  // on coefficients already held.
  int32_t phase;
  float* pRevEvenTaps;
  int32_t evenLen;
  // Null for a one-tap filter, which has no odd taps.
  float* pRevOddTaps;
  int32_t oddLen;
};
struct Up2ConvOffsetState {
  Up2ConvBlockState* pBlock;
  // Counts coefficients, not outputs: its capacity is half the offset, and it is null for offsets
  // below 2.
  WTDelayLine* pOffsetLine;
};
static_assert(sizeof(Up2ConvBlockState) + sizeof(Up2ConvOffsetState) <= 96, "band records");

// The size formula of ownsUp2ConvInit_32f_new in 64 bits; the two must stay equal. For n = 5: 96 +
// 32 + 32 = 160.
int64_t up2Bytes(int64_t n) { return ((((16 * n + 16) | 16) - 1) & ~int64_t(31)) + up16(4 * n) + 32; }
int64_t invBandBytes(int64_t len, int64_t offs) {
  const int64_t e = (len + 1) / 2, o = len / 2;
  // The 112 is the 96 bytes before the filter state plus the 16-byte record of the history line.
  // For len 5 and offset 0: 160 + 112 + 16 + 32 + 16 = 336, the value up2ConvOffsetInit returns.
  return up2Bytes(len) + 112 + up16(4 * e) + up16(8 * e) + (len >= 2 ? up16(4 * o) : 0) +
         (offs >= 2 ? up16(8 * (offs / 2)) + 16 : 0);
}

int64_t up2ConvOffsetInit(uint8_t* b, const float* taps, int32_t len, int32_t offs) {
  auto* os = reinterpret_cast<Up2ConvOffsetState*>(b);
  auto* bs = reinterpret_cast<Up2ConvBlockState*>(b + 16);
  os->pBlock = bs;
  int64_t at = 96;
  bs->pFilter = reinterpret_cast<Up2ConvState*>(b + at);
  at += ownsUp2ConvInit_32f_new(bs->pFilter, taps, len);
  const int32_t e = (len + 1) / 2, o = len / 2;
  bs->tapsLen = len;
  // The offset is split into a phase and whole coefficients. With offset 3 the phase is 1 and one
  // zero coefficient is pending: it enters at output 1, and the first real coefficient at output
  // 3. An offset of -1 also gives phase 1, without a line.
  bs->phase = offs & 1;
  bs->evenLen = e;
  bs->oddLen = o;
  bs->pRevEvenTaps = reinterpret_cast<float*>(b + at);
  // Five taps split into h4 h2 h0 here and h3 h1 below, each meeting its coefficients oldest
  // first.
  for (int32_t i = 0; i < e; ++i) bs->pRevEvenTaps[e - 1 - i] = taps[2 * i];
  at += up16(4 * int64_t(e));
  bs->pRevOddTaps = nullptr;
  if (len >= 2) {
    bs->pRevOddTaps = reinterpret_cast<float*>(b + at);
    for (int32_t i = 0; i < o; ++i) bs->pRevOddTaps[o - 1 - i] = taps[2 * i + 1];
    at += up16(4 * int64_t(o));
  }
  at += placeLine(b + at, &bs->pHistory, e);
  os->pOffsetLine = nullptr;
  if (offs >= 2) at += placeLine(b + at, &os->pOffsetLine, offs / 2);
  return at;
}

// Makes nOut outputs of the band's filter over the zero-stuffed coefficients
// (written, or added with kAdd); returns the number of coefficients taken.
template <bool kAdd>
int64_t up2ConvBlock(Up2ConvBlockState* bs, const float* s, float* d, int64_t nOut) {
  const int32_t len = bs->tapsLen, e = bs->evenLen, o = bs->oddLen;
  int32_t ph = bs->phase;
  WTDelayLine* hist = bs->pHistory;
  // One coefficient is taken per even-tap output: for nOut = 5 that is 3 in phase 0 and 2 in phase
  // 1.
  const int64_t taken = (nOut - ph + 1) / 2;
  // As in the analysis band, m has the parity of ph, so the engine starts on an even-tap output
  // and is called with phase 0. By then the head has taken at least (len - 1) / 2 coefficients, as
  // far back as the engine reads. With len 4, phase 0 and nOut = 10, m is 4, 2 coefficients are
  // used and the engine reads s[1 .. 4].
  const int64_t m = std::min<int64_t>(len - ((len & 1) ^ ph), nOut);
  int64_t used = 0;
  auto put = [d](int64_t i, float v) {
    if (kAdd)
      d[i] = d[i] + v;
    else
      d[i] = v;
  };
  auto evenOut = [&]() { return headDot(bs->pRevEvenTaps, lastOf(hist, e), e); };
  // With a single tap the outputs between coefficients are zero. They are still put, so that the
  // storing variant overwrites what was in d.
  auto oddOut = [&]() { return o > 0 ? headDot(bs->pRevOddTaps, lastOf(hist, o), o) : 0.0f; };
  for (int64_t i = 0; i < m; i += 2) {
    if (i + 1 < m) {
      if (ph == 0) {
        appendOne(hist, s[used++]);
        put(i, evenOut());
        put(i + 1, oddOut());
      } else {
        // The odd output belongs to the coefficients already held, so it must be made before the
        // next one is appended.
        put(i, oddOut());
        appendOne(hist, s[used++]);
        put(i + 1, evenOut());
      }
    } else if (ph == 1) {
      put(i, oddOut());
    } else {
      appendOne(hist, s[used++]);
      put(i, evenOut());
    }
  }
  if (m & 1) ph ^= 1;
  if (nOut > m) {
    if (kAdd)
      ownsUp2ConvAdd_32f(bs->pFilter, s + used, d + m, static_cast<int32_t>(nOut - m), 0);
    else
      ownsUp2Conv_32f(bs->pFilter, s + used, d + m, static_cast<int32_t>(nOut - m), 0);
    // The engine's first output takes one more coefficient, so taken is at least evenLen here;
    // appendRun replaces the whole line and nothing from the head is entered twice.
    appendRun(hist, s, taken);
    if ((nOut - m) & 1) ph ^= 1;
  }
  bs->phase = ph;
  return taken;
}

// The offset line delays the coefficients by its capacity.
template <bool kAdd>
void up2ConvOffsetBlock(Up2ConvOffsetState* os, const float* s, float* d, int64_t nOut) {
  WTDelayLine* line = os->pOffsetLine;
  if (!line) {
    up2ConvBlock<kAdd>(os->pBlock, s, d, nOut);
    return;
  }
  // Each pending coefficient yields two outputs, so a line of 3 covers 6 outputs in either phase,
  // and the phase is the same afterwards.
  const int64_t m = std::min<int64_t>(2 * int64_t(line->len), nOut);
  int64_t r = up2ConvBlock<kAdd>(os->pBlock, lastOf(line, line->len), d, m);
  if (nOut > m) r += up2ConvBlock<kAdd>(os->pBlock, s, d + m, nOut - m);
  // The line takes in as many coefficients as the filter used. With capacity 3 and 16 outputs, r
  // is 3 + 5 = 8: s[0 .. 4] were filtered and s[5 .. 7] stay pending.
  if (r >= 1) appendRun(line, s, r);
}

bool invBandSound(const Up2ConvOffsetState* os) {
  if (!os || !os->pBlock) return false;
  const Up2ConvBlockState* bs = os->pBlock;
  if (!ownsUp2ConvCheck_32f(bs->pFilter) || !bs->pHistory || !lineSound(bs->pHistory)) return false;
  // Null odd taps are accepted, because a one-tap filter has none.
  if (bs->tapsLen < 1 || !bs->pRevEvenTaps || bs->evenLen < 1 || (bs->pRevOddTaps && bs->oddLen < 1)) return false;
  if (bs->phase != 0 && bs->phase != 1) return false;
  return !os->pOffsetLine || lineSound(os->pOffsetLine);
}

// ---- The two sides as policies of one set of entry templates.

struct Forward {
  using Band = ConvDown2OffsetState;
  static int64_t bandBytes(int64_t len, int64_t offs) { return fwdBandBytes(len, offs); }
  static int64_t initBand(uint8_t* b, const float* t, int32_t len, int32_t offs) {
    return convDown2OffsetInit(b, t, len, offs);
  }
  static bool sound(const Band* b) { return fwdBandSound(b); }
  // History samples in the delay-line array: the last L - 1 - phase.
  static int32_t historyCount(const Band* b) { return b->pBlock->tapsLen - 1 - b->pBlock->phase; }
};

struct Inverse {
  using Band = Up2ConvOffsetState;
  static int64_t bandBytes(int64_t len, int64_t offs) { return invBandBytes(len, offs); }
  static int64_t initBand(uint8_t* b, const float* t, int32_t len, int32_t offs) {
    return up2ConvOffsetInit(b, t, len, offs);
  }
  static bool sound(const Band* b) { return invBandSound(b); }
  // Coefficients in the delay-line array: the last (L + phase - 1) / 2.
  static int32_t historyCount(const Band* b) { return (b->pBlock->tapsLen + b->pBlock->phase - 1) / 2; }
};

// Identifiers per side and sample type.
template <class Side, class T>
constexpr uint32_t kId = std::is_same_v<Side, Forward>
                             ? (std::is_same_v<T, float> ? 45 : std::is_same_v<T, uint8_t> ? 46
                                                             : std::is_same_v<T, uint16_t> ? 48 : 49)
                             : (std::is_same_v<T, float> ? 54 : std::is_same_v<T, uint8_t> ? 55
                                                             : std::is_same_v<T, uint16_t> ? 57 : 58);

template <class Side>
StatusCode getSize(DataTypeCode type, int lenLow, int offsLow, int lenHigh, int offsHigh, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (type != Type8u && type != Type16u && type != Type16s && type != Type32f) return StatusBadDataType;
  if (lenLow < 1 || lenHigh < 1) return StatusBadSize;
  if (offsLow < -1 || offsHigh < -1) return StatusBadWaveletFilter;
  // Only integer samples need the conversion buffer of 1024 floats, 4096 bytes; its size is the
  // same for the three integer types.
  const int64_t t = type == Type32f ? 0 : 4 * kConvBufLen;
  const int64_t bands = Side::bandBytes(lenLow, offsLow) + Side::bandBytes(lenHigh, offsHigh) + 48;
  // The last 64 bytes cover the up to 63 bytes between the caller's pointer and A. Two analysis
  // bands of 5 taps and offset 0 with float samples give 288 + 288 + 48 = 624, rounded to 640, so
  // 704.
  const int64_t size = t + ((bands + 63) & ~int64_t(63)) + 64;
  // The sum is formed in 64 bits so that this test sees the true value; *pSize is left unwritten
  // on every error.
  if (size > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

template <class Side, class T>
StatusCode init(void* state, const float* low, int lenLow, int offsLow, const float* high, int lenHigh,
                int offsHigh) {
  if (!state || !low || !high) return StatusNullPointer;
  if (lenLow < 1 || lenHigh < 1) return StatusBadSize;
  if (offsLow < -1 || offsHigh < -1) return StatusBadWaveletFilter;
  int size = 0;
  // Called for its limit, not its result: lengths whose block would exceed the int range are
  // refused before the filter inits compute sizes in 32 bits. Type8u serves for the integer types,
  // which share one size.
  if (const StatusCode st = getSize<Side>(std::is_same_v<T, float> ? Type32f : Type8u, lenLow, offsLow, lenHigh,
                                          offsHigh, &size))
    return st;
  uint8_t* a = bandsStart(state);
  WTHeader h{};
  h.pLowBand = a;
  const int64_t sl = Side::initBand(a, low, lenLow, offsLow);
  // The high band starts where the low band's init ended, so its place depends on the low band's
  // length and offset.
  h.pHighBand = a + sl;
  const int64_t sh = Side::initBand(a + sl, high, lenHigh, offsHigh);
  if constexpr (!std::is_same_v<T, float>) {
    h.pConvBuf = reinterpret_cast<float*>(a + sl + sh);
    h.convBufLen = kConvBufLen;
  }
  h.id = kId<Side, T>;
  // The header is written last, and the error returns above come before any write, so a refused
  // call leaves the block as it was.
  std::memcpy(state, &h, sizeof h);
  return StatusOk;
}

// The identifier and the records' consistency, in that order.
template <class Side, class T>
StatusCode checkState(const void* state, WTHeader* h) {
  *h = loadHeader(state);
  // Until the identifier matches, the pointers in the header may be anything, so nothing is read
  // through them before this test.
  if (h->id != kId<Side, T>) return StatusSpecMismatch;
  using Band = typename Side::Band;
  if (!h->pLowBand || !h->pHighBand) return StatusSpecMismatch;
  if (!Side::sound(static_cast<const Band*>(h->pLowBand)) || !Side::sound(static_cast<const Band*>(h->pHighBand)))
    return StatusSpecMismatch;
  // The buffer and its length must be either both present or both absent.
  if (h->convBufLen < 0 || (h->pConvBuf == nullptr) != (h->convBufLen == 0)) return StatusSpecMismatch;
  return StatusOk;
}

template <class T>
void toFloat(const T* s, float* d, int n) {
  if constexpr (std::is_same_v<T, uint8_t>)
    ovksConvert_8u32f(s, d, n);
  else if constexpr (std::is_same_v<T, uint16_t>)
    ovksConvert_16u32f(s, d, n);
  else
    ovksConvert_16s32f(s, d, n);
}

template <class T>
void fromFloat(const float* s, T* d, int n) {
  if constexpr (std::is_same_v<T, uint8_t>)
    ovksConvert_32f8u_Sfs(s, d, n, RoundNearestEven, 0);
  else if constexpr (std::is_same_v<T, uint16_t>)
    ovksConvert_32f16u_Sfs(s, d, n, RoundNearestEven, 0);
  else
    ovksConvert_32f16s_Sfs(s, d, n, RoundNearestEven, 0);
}

template <class T>
StatusCode forward(const T* src, float* low, float* high, int dstLen, void* state) {
  if (!state || !src || !low || !high) return StatusNullPointer;
  WTHeader h;
  if (const StatusCode st = checkState<Forward, T>(state, &h)) return st;
  // The length is tested after the state, so a bad state is reported first when both are wrong.
  if (dstLen < 1 || dstLen > kMaxLen) return StatusBadSize;
  auto* lb = static_cast<ConvDown2OffsetState*>(h.pLowBand);
  auto* hb = static_cast<ConvDown2OffsetState*>(h.pHighBand);
  if constexpr (std::is_same_v<T, float>) {
    // 2 * dstLen samples give exactly dstLen outputs in either phase and leave the phase
    // unchanged. The low output is written before the high band reads src, so low must not overlap
    // src.
    convDown2OffsetBlock(lb, src, 2 * int64_t(dstLen), low);
    convDown2OffsetBlock(hb, src, 2 * int64_t(dstLen), high);
  } else {
    const int half = kConvBufLen / 2;
    // The bands carry their history between passes, so the pieces form one stream. For dstLen =
    // 1200 the passes make 512, 512 and 176 outputs per band.
    for (int64_t done = 0; done < dstLen;) {
      const int r = dstLen - done > half ? half : static_cast<int>(dstLen - done);
      // Both bands read the same converted block, so it is filled once per pass and must last
      // until the high band has run.
      toFloat(src + 2 * done, h.pConvBuf, 2 * r);
      convDown2OffsetBlock(lb, h.pConvBuf, 2 * r, low + done);
      convDown2OffsetBlock(hb, h.pConvBuf, 2 * r, high + done);
      done += r;
    }
  }
  return StatusOk;
}

template <class T>
StatusCode inverse(const float* low, const float* high, int srcLen, T* dst, void* state) {
  if (!state || !low || !high || !dst) return StatusNullPointer;
  WTHeader h;
  if (const StatusCode st = checkState<Inverse, T>(state, &h)) return st;
  if (srcLen < 1 || srcLen > kMaxLen) return StatusBadSize;
  auto* lb = static_cast<Up2ConvOffsetState*>(h.pLowBand);
  auto* hb = static_cast<Up2ConvOffsetState*>(h.pHighBand);
  if constexpr (std::is_same_v<T, float>) {
    // The low band stores and the high band adds to it, so this order is required; dst must not
    // overlap high, which is read after dst has been written.
    up2ConvOffsetBlock<false>(lb, low, dst, 2 * int64_t(srcLen));
    up2ConvOffsetBlock<true>(hb, high, dst, 2 * int64_t(srcLen));
  } else {
    const int block = kConvBufLen / 2;
    for (int64_t done = 0; done < srcLen;) {
      const int r = srcLen - done > block ? block : static_cast<int>(srcLen - done);
      up2ConvOffsetBlock<false>(lb, low + done, h.pConvBuf, 2 * r);
      up2ConvOffsetBlock<true>(hb, high + done, h.pConvBuf, 2 * r);
      // The bands are summed in float and converted once, so each sample is rounded after the
      // addition and not per band.
      fromFloat(h.pConvBuf, dst + 2 * done, 2 * r);
      done += r;
    }
  }
  return StatusOk;
}

// A band's delay-line array: its history samples, then the offset line's
// pending ones, oldest first.
template <class Side>
void getBandLine(const typename Side::Band* b, float* out) {
  // The count is what the next output still needs of the past: with L taps, an analysis band needs
  // L - 1 samples in phase 0, but L - 2 in phase 1, where two new samples come first.
  const int32_t k = Side::historyCount(b);
  // One tap with phase 1 gives a count of -1 in an analysis band; nothing is copied then.
  if (k > 0) {
    std::memcpy(out, lastOf(b->pBlock->pHistory, k), 4 * size_t(k));
    out += k;
  }
  if (const WTDelayLine* l = b->pOffsetLine) {
    std::memcpy(out, lastOf(l, l->len), 4 * size_t(l->len));
  }
}

template <class Side>
void setBandLine(typename Side::Band* b, const float* in) {
  const int32_t k = Side::historyCount(b);
  if (k > 0) {
    // appendRun suits a count below the line's capacity: older slots keep their former values, but
    // the next output's window does not reach them.
    appendRun(b->pBlock->pHistory, in, k);
    in += k;
  }
  // The offset values follow the history in the caller's array, so in must already have moved past
  // the k history samples.
  if (WTDelayLine* l = b->pOffsetLine) loadLine(l, in);
}

template <class Side, class T, bool kSet, class State, class Line>
StatusCode delayLine(State* state, Line* low, Line* high) {
  if (!state) return StatusNullPointer;
  WTHeader h;
  if (const StatusCode st = checkState<Side, T>(state, &h)) return st;
  // Tested after checkState, so a mismatched state is reported ahead of a null array.
  if (!low || !high) return StatusNullPointer;
  using Band = typename Side::Band;
  if constexpr (kSet) {
    setBandLine<Side>(static_cast<Band*>(h.pLowBand), low);
    setBandLine<Side>(static_cast<Band*>(h.pHighBand), high);
  } else {
    getBandLine<Side>(static_cast<const Band*>(h.pLowBand), low);
    getBandLine<Side>(static_cast<const Band*>(h.pHighBand), high);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::wavelet

using namespace ovk::wavelet;

extern "C" {

// srcType is the type of the signal samples; coefficients are float for every type.
OVK_API StatusCode ovksWTFwdGetSize(DataTypeCode srcType, int lenLow, int offsLow, int lenHigh, int offsHigh, int* pSize) { return getSize<Forward>(srcType, lenLow, offsLow, lenHigh, offsHigh, pSize); }
// The block must have at least the size reported for the same type, lengths and offsets; init has
// no block length to check against.
OVK_API StatusCode ovksWTFwdInit_32f(WTFwdState* pState, const float* pTapsLow, int lenLow, int offsLow, const float* pTapsHigh, int lenHigh, int offsHigh) { return init<Forward, float>(pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
// The state is tied to this sample type: the run and delay-line functions for other types return
// StatusSpecMismatch.
OVK_API StatusCode ovksWTFwdInit_8u32f(WTFwdState* pState, const float* pTapsLow, int lenLow, int offsLow, const float* pTapsHigh, int lenHigh, int offsHigh) { return init<Forward, uint8_t>(pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OVK_API StatusCode ovksWTFwdInit_16u32f(WTFwdState* pState, const float* pTapsLow, int lenLow, int offsLow, const float* pTapsHigh, int lenHigh, int offsHigh) { return init<Forward, uint16_t>(pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OVK_API StatusCode ovksWTFwdInit_16s32f(WTFwdState* pState, const float* pTapsLow, int lenLow, int offsLow, const float* pTapsHigh, int lenHigh, int offsHigh) { return init<Forward, int16_t>(pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
// Reads 2 * dstLen samples and writes dstLen coefficients to each output; successive calls
// continue one stream.
OVK_API StatusCode ovksWTFwd_32f(const float* pSrc, float* pDstLow, float* pDstHigh, int dstLen, WTFwdState* pState) { return forward(pSrc, pDstLow, pDstHigh, dstLen, pState); }
OVK_API StatusCode ovksWTFwd_8u32f(const uint8_t* pSrc, float* pDstLow, float* pDstHigh, int dstLen, WTFwdState* pState) { return forward(pSrc, pDstLow, pDstHigh, dstLen, pState); }
OVK_API StatusCode ovksWTFwd_16u32f(const uint16_t* pSrc, float* pDstLow, float* pDstHigh, int dstLen, WTFwdState* pState) { return forward(pSrc, pDstLow, pDstHigh, dstLen, pState); }
OVK_API StatusCode ovksWTFwd_16s32f(const int16_t* pSrc, float* pDstLow, float* pDstHigh, int dstLen, WTFwdState* pState) { return forward(pSrc, pDstLow, pDstHigh, dstLen, pState); }
// Each array holds length + offset - 1 floats for its band: 5 taps and offset 2 take 4 history and
// 2 pending samples, 6 in all.
OVK_API StatusCode ovksWTFwdSetDlyLine_32f(WTFwdState* pState, const float* pDlyLow, const float* pDlyHigh) { return delayLine<Forward, float, true>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTFwdSetDlyLine_8u32f(WTFwdState* pState, const float* pDlyLow, const float* pDlyHigh) { return delayLine<Forward, uint8_t, true>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTFwdSetDlyLine_16u32f(WTFwdState* pState, const float* pDlyLow, const float* pDlyHigh) { return delayLine<Forward, uint16_t, true>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTFwdSetDlyLine_16s32f(WTFwdState* pState, const float* pDlyLow, const float* pDlyHigh) { return delayLine<Forward, int16_t, true>(pState, pDlyLow, pDlyHigh); }
// The arrays have the layout the Set function reads, so they can restore the stream in a state
// built with the same filters and offsets.
OVK_API StatusCode ovksWTFwdGetDlyLine_32f(const WTFwdState* pState, float* pDlyLow, float* pDlyHigh) { return delayLine<Forward, float, false>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTFwdGetDlyLine_8u32f(const WTFwdState* pState, float* pDlyLow, float* pDlyHigh) { return delayLine<Forward, uint8_t, false>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTFwdGetDlyLine_16u32f(const WTFwdState* pState, float* pDlyLow, float* pDlyHigh) { return delayLine<Forward, uint16_t, false>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTFwdGetDlyLine_16s32f(const WTFwdState* pState, float* pDlyLow, float* pDlyHigh) { return delayLine<Forward, int16_t, false>(pState, pDlyLow, pDlyHigh); }

// The synthesis layout differs from the analysis one, so the two size functions are not
// interchangeable.
OVK_API StatusCode ovksWTInvGetSize(DataTypeCode dstType, int lenLow, int offsLow, int lenHigh, int offsHigh, int* pSize) { return getSize<Inverse>(dstType, lenLow, offsLow, lenHigh, offsHigh, pSize); }
OVK_API StatusCode ovksWTInvInit_32f(WTInvState* pState, const float* pTapsLow, int lenLow, int offsLow, const float* pTapsHigh, int lenHigh, int offsHigh) { return init<Inverse, float>(pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OVK_API StatusCode ovksWTInvInit_32f8u(WTInvState* pState, const float* pTapsLow, int lenLow, int offsLow, const float* pTapsHigh, int lenHigh, int offsHigh) { return init<Inverse, uint8_t>(pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OVK_API StatusCode ovksWTInvInit_32f16u(WTInvState* pState, const float* pTapsLow, int lenLow, int offsLow, const float* pTapsHigh, int lenHigh, int offsHigh) { return init<Inverse, uint16_t>(pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
OVK_API StatusCode ovksWTInvInit_32f16s(WTInvState* pState, const float* pTapsLow, int lenLow, int offsLow, const float* pTapsHigh, int lenHigh, int offsHigh) { return init<Inverse, int16_t>(pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh); }
// Takes srcLen coefficients from each band and writes 2 * srcLen samples.
OVK_API StatusCode ovksWTInv_32f(const float* pSrcLow, const float* pSrcHigh, int srcLen, float* pDst, WTInvState* pState) { return inverse(pSrcLow, pSrcHigh, srcLen, pDst, pState); }
OVK_API StatusCode ovksWTInv_32f8u(const float* pSrcLow, const float* pSrcHigh, int srcLen, uint8_t* pDst, WTInvState* pState) { return inverse(pSrcLow, pSrcHigh, srcLen, pDst, pState); }
OVK_API StatusCode ovksWTInv_32f16u(const float* pSrcLow, const float* pSrcHigh, int srcLen, uint16_t* pDst, WTInvState* pState) { return inverse(pSrcLow, pSrcHigh, srcLen, pDst, pState); }
OVK_API StatusCode ovksWTInv_32f16s(const float* pSrcLow, const float* pSrcHigh, int srcLen, int16_t* pDst, WTInvState* pState) { return inverse(pSrcLow, pSrcHigh, srcLen, pDst, pState); }
// Here the arrays hold coefficients: for an offset of 0 or more, (length + offset - 1) / 2 per
// band, so 5 taps and offset 3 take 3; for offset -1, length / 2.
OVK_API StatusCode ovksWTInvSetDlyLine_32f(WTInvState* pState, const float* pDlyLow, const float* pDlyHigh) { return delayLine<Inverse, float, true>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTInvSetDlyLine_32f8u(WTInvState* pState, const float* pDlyLow, const float* pDlyHigh) { return delayLine<Inverse, uint8_t, true>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTInvSetDlyLine_32f16u(WTInvState* pState, const float* pDlyLow, const float* pDlyHigh) { return delayLine<Inverse, uint16_t, true>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTInvSetDlyLine_32f16s(WTInvState* pState, const float* pDlyLow, const float* pDlyHigh) { return delayLine<Inverse, int16_t, true>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTInvGetDlyLine_32f(const WTInvState* pState, float* pDlyLow, float* pDlyHigh) { return delayLine<Inverse, float, false>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTInvGetDlyLine_32f8u(const WTInvState* pState, float* pDlyLow, float* pDlyHigh) { return delayLine<Inverse, uint8_t, false>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTInvGetDlyLine_32f16u(const WTInvState* pState, float* pDlyLow, float* pDlyHigh) { return delayLine<Inverse, uint16_t, false>(pState, pDlyLow, pDlyHigh); }
OVK_API StatusCode ovksWTInvGetDlyLine_32f16s(const WTInvState* pState, float* pDlyLow, float* pDlyHigh) { return delayLine<Inverse, int16_t, false>(pState, pDlyLow, pDlyHigh); }

}  // extern "C"
