// Histogram records (sizes, both Inits, levels read back) and the integer
// counting paths.
#include "image/stats/histogram.h"

#include <cmath>
#include <limits>

#include "signal/frame/element_at.h"
#include "signal/move/move.h"

namespace ovk::image::stats {
namespace {

// Byte-aligned views of caller memory: the record and the work buffer may sit
// at any address.
typedef std::int32_t I32u __attribute__((aligned(1), may_alias));
// The may_alias part matters as much as the alignment: binsFromTable reads both plain uint32 stack
// tables and the caller's byte buffer through this one type.
typedef std::uint32_t U32u __attribute__((aligned(1), may_alias));
typedef float F32u __attribute__((aligned(1), may_alias));

bool isHistType(DataTypeCode t) { return t == Type8u || t == Type16u || t == Type16s || t == Type32f; }
// Two channels are refused, and the upper limit of 4 matches the four-entry arrays in
// HistogramSpec that layoutHead fills.
bool isHistChannels(int n) { return n == 1 || n == 3 || n == 4; }

// Float to int32 by truncation; values outside the int32 range and NaN give
// INT32_MIN.
std::int32_t truncOrMin(double x) {
  // The test is negated so that NaN, which fails both comparisons, also lands on INT32_MIN. The
  // lower bound is one below INT32_MIN because -2147483648.5 still truncates to a valid int32.
  if (!(x > -2147483649.0 && x < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

// Smallest integer not below x, with the same out-of-range rule.
std::int32_t ceilOrMin(float x) {
  if (!(x >= -2147483648.0f && x < 2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
  const std::int32_t t = static_cast<std::int32_t>(x);
  // The cast truncates toward zero, so only positive fractions need the step up: 2.1 gives 2 and
  // then 3, while -2.5 gives -2, already the ceiling. Adding 1 cannot overflow, since a float with
  // a fractional part is far below 2^31.
  return x > static_cast<float>(t) ? t + 1 : t;
}

// Lays out the head of a record for numChannels channels at base; the level
// area follows it.
HistogramSpec layoutHead(DataTypeCode dataType, int uniform, const int* nLevels, int numChannels, std::uint8_t* base) {
  // The copy built here carries absolute addresses into base, not offsets, which ties the record
  // to the place it is built at. Entries of unused channels and specId stay zero from the memset.
  HistogramSpec h;
  std::memset(&h, 0, sizeof h);
  h.dataType = dataType;
  h.numChannels = numChannels;
  h.uniform = uniform;
  std::int64_t pos = kHistHead;
  for (int c = 0; c < numChannels; ++c) {
    h.nLevels[c] = nLevels[c];
    h.channelLevels[c] = base + pos;
    // Channels follow each other without gaps, four bytes per level whatever the data type. Level
    // counts 5, 3, 3 put the areas at offsets 80, 100 and 112; recordFits walks the same sum, so
    // the two must change together.
    pos += 4 * static_cast<std::int64_t>(nLevels[c]);
  }
  return h;
}

// Writes the head (levelStep only when withStep); the specId word goes last
// so a half-built record never carries it.
void storeHead(const HistogramSpec& h, std::uint8_t* base, bool withStep) {
  // The copy is split around specId: bytes 0 to 11, then 16 to 63 (level counts and pointers),
  // then optionally the steps at 64 to 79. Without withStep those last 16 bytes keep whatever the
  // caller's memory held.
  const std::uint32_t id = kHistSpecId;
  std::memcpy(base, &h, offsetof(HistogramSpec, specId));
  std::memcpy(base + offsetof(HistogramSpec, nLevels), &h.nLevels,
              offsetof(HistogramSpec, levelStep) - offsetof(HistogramSpec, nLevels));
  if (withStep) std::memcpy(base + offsetof(HistogramSpec, levelStep), &h.levelStep, sizeof h.levelStep);
  std::memcpy(base + offsetof(HistogramSpec, specId), &id, 4);
}

// Copies the head out because the record may be unaligned. Callers must compare specId before
// using any other field.
HistogramSpec loadHead(const HistogramSpec* p) {
  HistogramSpec h;
  std::memcpy(&h, p, sizeof h);
  return h;
}

// Level k of a channel of an integer record.
inline std::int32_t levelAt(const void* levels, int k) { return static_cast<const I32u*>(levels)[k]; }

}  // namespace

StatusCode histGetBufferSize(DataTypeCode dataType, ImageSize roi, const int* nLevels, int numChannels,
                             int* pSpecSize, int* pBufferSize) {
  if (nLevels == nullptr || pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (!isHistChannels(numChannels)) return StatusBadChannelNumber;
  // Summed in 64 bits, since up to four int counts can exceed the int range before the size check
  // below sees them.
  std::int64_t total = 0;
  for (int c = 0; c < numChannels; ++c) {
    if (nLevels[c] < 2) return StatusTooFewHistogramLevels;
    total += nLevels[c];
  }
  const std::int64_t spec = kHistHead + 4 * total;
  // The size is handed back through an int, so a record that would not fit one is refused before
  // either output is written.
  if (spec > std::numeric_limits<std::int32_t>::max()) return StatusBadSize;
  *pSpecSize = static_cast<int>(spec);
  *pBufferSize = 0;
  // The 8u and 16-bit sizes are one 4-byte count per possible value and channel: 256 * 4 = 1024,
  // and 65536 * 4 = 0x40000. The latter must match what count16Table clears. For 32f data the size
  // stays 0.
  if (dataType == Type8u) {
    *pBufferSize = 1024 * numChannels;
  } else if (dataType == Type16u || dataType == Type16s) {
    *pBufferSize = 0x40000 * numChannels;
  } else if (dataType != Type32f) {
    return StatusBadDataType;
  }
  return StatusOk;
}

StatusCode histInit(DataTypeCode dataType, const float* const* pLevels, const int* nLevels, int numChannels,
                    HistogramSpec* pSpec) {
  if (!isHistType(dataType)) return StatusBadDataType;
  if (pLevels == nullptr || nLevels == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (!isHistChannels(numChannels)) return StatusBadChannelNumber;
  // All channels are checked before anything is written, so a failed call leaves the caller's
  // record as it was.
  for (int c = 0; c < numChannels; ++c) {
    if (pLevels[c] == nullptr) return StatusNullPointer;
    if (nLevels[c] < 2) return StatusTooFewHistogramLevels;
    // Levels must rise strictly; an equal pair is refused just like a falling one.
    for (int k = 0; k + 1 < nLevels[c]; ++k)
      if (pLevels[c][k] >= pLevels[c][k + 1]) return StatusBadRange;
  }
  std::uint8_t* base = reinterpret_cast<std::uint8_t*>(pSpec);
  const HistogramSpec h = layoutHead(dataType, 0, nLevels, numChannels, base);
  for (int c = 0; c < numChannels; ++c) {
    if (dataType == Type32f) {
      std::memcpy(h.channelLevels[c], pLevels[c], 4 * static_cast<std::size_t>(nLevels[c]));
    } else {
      I32u* lv = static_cast<I32u*>(h.channelLevels[c]);
      // Rounding up keeps the bins exact for integer data, because v >= 0.5 and v >= 1 hold for
      // the same integers. Levels 0.5 and 2.5 become 1 and 3, and the bin still takes 1 and 2.
      // Levels 1.2 and 1.8 both become 2, which leaves that bin empty.
      for (int k = 0; k < nLevels[c]; ++k) lv[k] = ceilOrMin(pLevels[c][k]);
    }
  }
  // The level areas are filled before the head is stored. The steps are not written, since
  // arbitrary levels have no common spacing.
  storeHead(h, base, false);
  return StatusOk;
}

StatusCode histUniformInit(DataTypeCode dataType, const float* lower, const float* upper, const int* nLevels,
                           int numChannels, HistogramSpec* pSpec) {
  if (!isHistType(dataType)) return StatusBadDataType;
  if (lower == nullptr || upper == nullptr || nLevels == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (!isHistChannels(numChannels)) return StatusBadChannelNumber;
  for (int c = 0; c < numChannels; ++c) {
    if (nLevels[c] < 2) return StatusTooFewHistogramLevels;
    if (lower[c] >= upper[c]) return StatusBadRange;
  }
  std::uint8_t* base = reinterpret_cast<std::uint8_t*>(pSpec);
  HistogramSpec h = layoutHead(dataType, 1, nLevels, numChannels, base);
  bool reduced = false;
  for (int c = 0; c < numChannels; ++c) {
    const int n = nLevels[c];
    const double lo = lower[c], hi = upper[c];
    // n levels enclose n - 1 bins, and the check for at least two levels above keeps the divisor
    // from being zero.
    const double step = (hi - lo) / static_cast<double>(n - 1);
    if (dataType == Type32f) {
      F32u* lv = static_cast<F32u*>(h.channelLevels[c]);
      lv[0] = lower[c];
      for (int k = 1; k < n - 1; ++k) lv[k] = static_cast<float>(std::fma(static_cast<double>(k), step, lo));
      // The two end levels are stored from the caller's limits rather than computed, so rounding
      // in the step cannot move the range. With n = 2 the loop between them does not run.
      lv[n - 1] = upper[c];
      h.levelStep[c] = static_cast<float>(step);
    } else {
      I32u* lv = static_cast<I32u*>(h.channelLevels[c]);
      lv[0] = truncOrMin(lo);
      // Levels are truncated here, unlike the rounding up in histInit. Limits 0 and 255 with 5
      // levels give a step of 63.75 and the stored levels 0, 63, 127, 191, 255.
      for (int k = 1; k < n - 1; ++k) lv[k] = truncOrMin(std::fma(static_cast<double>(k), step, lo));
      lv[n - 1] = truncOrMin(hi);
      // A step below 1 can put neighbouring levels on the same integer and leave empty bins: 0 to
      // 4 with 9 levels is stored as 0, 0, 1, 1, 2, 2, 3, 3, 4. The record is still completed, and
      // the status only reports it.
      if (step < 1.0) reduced = true;
    }
  }
  // Only 32f records keep the step, which count32f inverts; histCount derives the 16-bit spacing
  // from the stored levels instead.
  storeHead(h, base, dataType == Type32f);
  return reduced ? StatusRegionReduced : StatusOk;
}

StatusCode histGetLevels(const HistogramSpec* pSpec, float* const* pLevels) {
  if (pSpec == nullptr || pLevels == nullptr) return StatusNullPointer;
  const HistogramSpec h = loadHead(pSpec);
  if (h.specId != kHistSpecId) return StatusBadArgument;
  // The bound of 4 keeps the index inside the head's arrays whatever numChannels holds. Each
  // pLevels[c] needs room for nLevels[c] floats.
  for (int c = 0; c < h.numChannels && c < 4; ++c) {
    if (h.dataType == Type32f) {
      std::memcpy(pLevels[c], h.channelLevels[c], 4 * static_cast<std::size_t>(h.nLevels[c]));
    } else {
      // Integer records return the levels as stored, after rounding: a 0.5 given to histInit reads
      // back as 1.
      for (int k = 0; k < h.nLevels[c]; ++k) pLevels[c][k] = static_cast<float>(levelAt(h.channelLevels[c], k));
    }
  }
  return StatusOk;
}

namespace {

template <class T>
constexpr DataTypeCode typeCodeOf() {
  return std::is_same_v<T, std::uint8_t>    ? Type8u
         : std::is_same_v<T, std::uint16_t> ? Type16u
         : std::is_same_v<T, std::int16_t>  ? Type16s
                                            : Type32f;
}

// Offset of the value range in a count table: 16s values are indexed from
// -32768.
template <class T>
constexpr std::int64_t tableBias() { return std::is_signed_v<T> ? 32768 : 0; }
template <class T>
constexpr std::int64_t tableSize() { return sizeof(T) == 1 ? 256 : 65536; }

// A record may be counted with only when it was built for this element type
// with at least C channels and still sits where it was built (its level
// pointers address its own level area).
template <class T, int C>
bool recordFits(const HistogramSpec& h, const HistogramSpec* at) {
  // A record with more channels than C is accepted, and its extra channels are not counted. The
  // limit of 4 has to be tested before the loop below indexes the head's arrays.
  if (h.dataType != typeCodeOf<T>() || h.numChannels < C || h.numChannels > 4) return false;
  const std::uint8_t* base = reinterpret_cast<const std::uint8_t*>(at);
  std::int64_t pos = kHistHead;
  for (int c = 0; c < h.numChannels; ++c) {
    // At least two levels are required here because the counting code divides by n - 1 and treats
    // n - 2 as the last bin.
    if (h.nLevels[c] < 2 || h.channelLevels[c] != base + pos) return false;
    pos += 4 * static_cast<std::int64_t>(h.nLevels[c]);
  }
  return true;
}

// Bins of one channel from its count table (entry v - lowest value): bin k
// is the sum of the entries for level[k] <= v < level[k+1], both levels
// clamped to the value range.
template <class T>
void binsFromTable(const U32u* table, const void* levels, int n, std::int32_t* bins) {
  // hi0 is one past the largest value, so 16s data run from -32768 up to but not including 32768.
  constexpr std::int64_t lo0 = -tableBias<T>(), hi0 = tableSize<T>() - tableBias<T>();
  auto clampL = [&](std::int64_t v) { return v < lo0 ? lo0 : v > hi0 ? hi0 : v; };
  // Clamping keeps v - lo0 inside the table for any stored level. For 8u data, levels -10, 100,
  // 300 act as 0, 100, 256, so the second bin sums entries 100 to 255.
  std::int64_t lo = clampL(levelAt(levels, 0));
  for (int k = 0; k + 1 < n; ++k) {
    const std::int64_t hi = clampL(levelAt(levels, k + 1));
    std::uint32_t s = 0;
    for (std::int64_t v = lo; v < hi; ++v) s += table[v - lo0];
    // Each bin is overwritten, not added to, so the caller need not clear the array for the table
    // paths.
    storeAt(bins, k, static_cast<std::int32_t>(s));
    lo = hi;
  }
}

// 8u: per-channel tables on the stack; one channel counts into four tables
// in turn so neighbouring equal values do not wait on each other's stores.
template <int C>
void count8u(const std::uint8_t* p, int step, int w, int h, std::uint32_t (*tab)[256]) {
  // The caller's tab must have this many rows; histCount sizes it with the same expression.
  constexpr int kTabs = C == 1 ? 4 : C;
  for (int t = 0; t < kTabs; ++t)
    for (int v = 0; v < 256; ++v) tab[t][v] = 0;
  const std::int64_t n = static_cast<std::int64_t>(w) * C;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* r = p + static_cast<std::int64_t>(step) * y;
    std::int64_t i = 0;
    if constexpr (C == 1) {
      // Eight bytes per load, taken apart by shifts.
      for (; i + 8 <= n; i += 8) {
        // Which byte goes to which of the four tables has no effect on the result, as they are
        // summed at the end; the byte order of the load therefore does not matter either.
        std::uint64_t v;
        std::memcpy(&v, r + i, 8);
        ++tab[0][v & 0xFF];
        ++tab[1][(v >> 8) & 0xFF];
        ++tab[2][(v >> 16) & 0xFF];
        ++tab[3][(v >> 24) & 0xFF];
        ++tab[0][(v >> 32) & 0xFF];
        ++tab[1][(v >> 40) & 0xFF];
        ++tab[2][(v >> 48) & 0xFF];
        ++tab[3][v >> 56];
      }
      for (; i < n; ++i) ++tab[0][r[i]];
    } else {
      for (; i < n; i += C)
        for (int c = 0; c < C; ++c) ++tab[c][r[i + c]];
    }
  }
  // binsFromTable is given only tab[0] for a single channel, so the other three tables have to be
  // folded into it first.
  if constexpr (C == 1)
    for (int v = 0; v < 256; ++v) tab[0][v] += tab[1][v] + tab[2][v] + tab[3][v];
}

// 16-bit table path: 65536 entries per channel in the work buffer.
template <class T, int C>
void count16Table(const T* p, int step, int w, int h, U32u* tables) {
  // The tables are cleared on each call, so the work buffer may arrive with any contents.
  ovk::ownsSet_8u(0, reinterpret_cast<std::uint8_t*>(tables), 0x40000 * static_cast<std::int64_t>(C));
  const std::int64_t n = static_cast<std::int64_t>(w) * C;
  for (int y = 0; y < h; ++y) {
    const T* r = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p) + static_cast<std::int64_t>(step) * y);
    for (std::int64_t i = 0; i < n; i += C)
      for (int c = 0; c < C; ++c) ++tables[65536 * c + (static_cast<std::int64_t>(loadAt(r, i + c)) + tableBias<T>())];
  }
}

// Even levels: bin (v - first) / spacing for first <= v < last.
template <class T, int C>
void count16Even(const T* p, int step, int w, int h, std::int32_t* const* bins, const std::int64_t* first,
                 const std::int64_t* span, const std::int64_t* spacing) {
  for (int y = 0; y < h; ++y) {
    const T* r = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p) + static_cast<std::int64_t>(step) * y);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < C; ++c) {
        const std::int64_t d = static_cast<std::int64_t>(r[x * C + c]) - first[c];
        // The sign test must come before the division, which truncates toward zero: a value just
        // below first would otherwise land in bin 0. With first 10 and spacing 5, v = 22 gives d =
        // 12 and bin 2.
        if (d >= 0 && d < span[c]) {
          std::uint32_t& b = reinterpret_cast<std::uint32_t&>(bins[c][d / spacing[c]]);
          ++b;
        }
      }
  }
}

}  // namespace

template <class T, int C>
StatusCode histCount(const T* pSrc, int srcStep, ImageSize roi, std::int32_t* const* hist, const HistogramSpec* pSpec,
                     std::uint8_t* pBuffer) {
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // The product is formed in 64 bits and is positive, so zero and negative steps are refused too.
  if (srcStep < static_cast<std::int64_t>(roi.width) * C * static_cast<std::int64_t>(sizeof(T))) return StatusBadStep;
  const HistogramSpec h = loadHead(pSpec);
  if (h.specId != kHistSpecId) return StatusBadArgument;
  if (!recordFits<T, C>(h, pSpec)) return StatusBadArgument;
  const int w = roi.width, ht = roi.height;
  if constexpr (sizeof(T) == 1) {
    // Counting 8u data uses these stack tables and leaves pBuffer untouched.
    std::uint32_t tab[C == 1 ? 4 : C][256];
    count8u<C>(pSrc, srcStep, w, ht, tab);
    for (int c = 0; c < C; ++c)
      binsFromTable<T>(reinterpret_cast<const U32u*>(tab[c]), h.channelLevels[c], h.nLevels[c], hist[c]);
  } else {
    std::int64_t first[C], span[C], spacing[C];
    // The table path clears and sums entries for the whole 16-bit range however small the image
    // is, while the direct path costs one division per counted sample.
    bool even = h.uniform != 0 && static_cast<std::int64_t>(w) * ht < 65536;
    for (int c = 0; c < C && even; ++c) {
      const int n = h.nLevels[c];
      first[c] = levelAt(h.channelLevels[c], 0);
      span[c] = levelAt(h.channelLevels[c], n - 1) - first[c];
      spacing[c] = span[c] / (n - 1);
      // An uneven channel ends the loop and sends all channels to the tables. Stored levels 0 to
      // 256 with 5 levels give spacing 64 and the direct path; 0 to 255 leave remainder 3 and take
      // the tables.
      even = span[c] % (n - 1) == 0;
    }
    if (even) {
      for (int c = 0; c < C; ++c) {
        // count16Even only increments, so the n - 1 bins have to start at zero.
        ovk::ownsSet_32s(0, hist[c], h.nLevels[c] - 1);
        // With a span of 0 the range test in count16Even rejects every value before it divides by
        // the zero spacing.
        if (spacing[c] == 0) span[c] = 0;
      }
      count16Even<T, C>(pSrc, srcStep, w, ht, hist, first, span, spacing);
    } else {
      U32u* tables = reinterpret_cast<U32u*>(pBuffer);
      count16Table<T, C>(pSrc, srcStep, w, ht, tables);
      for (int c = 0; c < C; ++c) binsFromTable<T>(tables + 65536 * c, h.channelLevels[c], h.nLevels[c], hist[c]);
    }
  }
  return StatusOk;
}

namespace {

inline float levelF(const void* levels, int k) { return static_cast<const F32u*>(levels)[k]; }

// Counts at any byte address; they wrap modulo 2^32.
inline void bump(std::int32_t* bins, std::int64_t k) {
  auto* b = reinterpret_cast<std::uint32_t*>(bins);
  storeAt(b, k, loadAt(b, k) + 1u);
}

// Bin of v by binary search over n levels (v already in range): the largest
// k with L[k] <= v.
inline int binarySearch(const void* lv, int n, float v) {
  // L[base] <= v < L[base + len] holds throughout, and the search ends when one bin is left. With
  // levels 0, 10, 20, 30, 40, 50 and v = 35, base goes 0, 2, 3 while len goes 5, 3, 2, 1, giving
  // bin 3.
  int base = 0, len = n - 1;
  while (len >= 2) {
    const int half = len / 2;
    if (!(v < levelF(lv, base + half))) {
      base += half;
      len -= half;
    } else {
      len = half;
    }
  }
  return base;
}

// Bin of v by the first level above it (v already in range).
inline int linearScan(const void* lv, int n, float v) {
  // Stops at the last bin, n - 2, without comparing against the last level, because the caller has
  // already checked v against it.
  int k = 0;
  while (k < n - 2 && !(v < levelF(lv, k + 1))) ++k;
  return k;
}

// How count32f places a value that passed the range test: a scan from the first level, a halving
// search, or an index computed from the spacing.
enum Method32f { kLinear, kBinary, kUniform };

template <int C>
void count32f(const float* p, int step, int w, int h, const HistogramSpec& hs, std::int32_t* const* bins, Method32f m) {
  float lo[C], hi[C], inv[C], off[C];
  for (int c = 0; c < C; ++c) {
    lo[c] = levelF(hs.channelLevels[c], 0);
    hi[c] = levelF(hs.channelLevels[c], hs.nLevels[c] - 1);
    // Only the kUniform branch reads inv and off, and only uniform 32f records have levelStep
    // written.
    inv[c] = 1.0f / hs.levelStep[c];
    // Folds the lower limit into an offset, so that v * inv + off equals (v - lo) / step up to
    // rounding.
    off[c] = -lo[c] * inv[c];
  }
  // Rows stored back to back are one row for the direct index.
  std::int64_t rowLen = w;
  std::int64_t rows = h;
  // The int product cannot overflow, because histCount32f has already checked in 64 bits that it
  // does not exceed srcStep.
  if (m == kUniform && step == 4 * C * w) {
    rowLen = static_cast<std::int64_t>(w) * h;
    rows = 1;
  }
  for (std::int64_t y = 0; y < rows; ++y) {
    const float* r = reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(p) + step * y);
    for (std::int64_t x = 0; x < rowLen; ++x)
      for (int c = 0; c < C; ++c) {
        const float v = loadAt(r, x * C + c);
        // Written as negated comparisons so that NaN is skipped. Passing this test is also what
        // both searches rely on.
        if (!(lo[c] <= v) || !(v < hi[c])) continue;
        const void* lv = hs.channelLevels[c];
        const int n = hs.nLevels[c];
        if (m == kLinear) {
          bump(bins[c], linearScan(lv, n, v));
        } else if (m == kBinary) {
          bump(bins[c], binarySearch(lv, n, v));
        } else {
          // With levels 0, 2.5, 5, 7.5, 10, v = 6 gives t = 2.4 and goes straight to bin 2. v = 5
          // gives about 2.0, too close to a level to trust the rounding, and is compared with the
          // stored levels.
          const float t = std::fma(v, inv[c], off[c]);
          const float tt = std::trunc(t);
          bool boundary;
          if constexpr (C == 1) {
            boundary = std::fabs(t - std::nearbyint(t)) < 0.001f;
          } else {
            const float fr = std::fabs(t - tt);
            boundary = fr < 0.001f || fr > 0.999f;
          }
          // n - 2 is the last bin. A NaN t fails this test and the boundary test alike, which
          // sends the value to the binary search.
          const bool inBins = tt >= 0.0f && tt <= static_cast<float>(n - 2);
          if (!boundary && inBins) {
            bump(bins[c], static_cast<std::int64_t>(tt));
          } else if (!inBins && !boundary) {
            // An index the single-precision spacing cannot place: the exact
            // search decides.
            bump(bins[c], binarySearch(lv, n, v));
          } else {
            // Near a level: the exact test over the neighbouring bins.
            const std::int64_t idx = inBins ? static_cast<std::int64_t>(tt) : tt < 0.0f ? 0 : n - 2;
            // One bin either side of the estimate, clamped to 0 and n - 2, so that levelF(k + 1)
            // never reads past the channel's last level.
            const std::int64_t k0 = idx - 1 > 0 ? idx - 1 : 0, k1 = idx + 1 < n - 2 ? idx + 1 : n - 2;
            for (std::int64_t k = k0; k <= k1; ++k)
              if (levelF(lv, static_cast<int>(k)) <= v && v < levelF(lv, static_cast<int>(k + 1))) {
                bump(bins[c], k);
                break;
              }
          }
        }
      }
  }
}

}  // namespace

template <int C>
StatusCode histCount32f(const float* pSrc, int srcStep, ImageSize roi, std::int32_t* const* hist,
                        const HistogramSpec* pSpec) {
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < static_cast<std::int64_t>(roi.width) * C * 4) return StatusBadStep;
  const HistogramSpec h = loadHead(pSpec);
  if (h.specId != kHistSpecId) return StatusBadArgument;
  if (!recordFits<float, C>(h, pSpec)) return StatusBadArgument;
  int most = 0, total = 0;
  for (int c = 0; c < C; ++c) {
    // count32f only increments, so the bins are cleared here, after the record has been accepted.
    ovk::ownsSet_32s(0, hist[c], h.nLevels[c] - 1);
    most = h.nLevels[c] > most ? h.nLevels[c] : most;
    total += h.nLevels[c];
  }
  Method32f m;
  // One method serves all channels, so a single counted channel with four or more levels is enough
  // to choose the direct index for the others as well.
  if (h.uniform == 1 && most >= 4) {
    m = kUniform;
  } else if constexpr (C == 1) {
    m = h.nLevels[0] >= 103 ? kBinary : kLinear;
  } else {
    // Every pixel searches each channel, so the choice goes by the sum of levels. Three channels
    // of 107 levels make 321 and scan linearly; three of 108 make 324 and use the binary search.
    m = total > (C == 3 ? 321 : 427) ? kBinary : kLinear;
  }
  count32f<C>(pSrc, srcStep, roi.width, roi.height, h, hist, m);
  return StatusOk;
}

// The header only declares these templates, and its inline entry functions link against the
// instances listed here. Another channel count needs its own line.
template StatusCode histCount32f<1>(const float*, int, ImageSize, std::int32_t* const*, const HistogramSpec*);
template StatusCode histCount32f<3>(const float*, int, ImageSize, std::int32_t* const*, const HistogramSpec*);
template StatusCode histCount32f<4>(const float*, int, ImageSize, std::int32_t* const*, const HistogramSpec*);

// One instance for each pairing of 8u, 16u and 16s with 1, 3 and 4 channels, the same channel
// counts isHistChannels accepts.
template StatusCode histCount<std::uint8_t, 1>(const std::uint8_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);
template StatusCode histCount<std::uint8_t, 3>(const std::uint8_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);
template StatusCode histCount<std::uint8_t, 4>(const std::uint8_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);
template StatusCode histCount<std::uint16_t, 1>(const std::uint16_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);
template StatusCode histCount<std::uint16_t, 3>(const std::uint16_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);
template StatusCode histCount<std::uint16_t, 4>(const std::uint16_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);
template StatusCode histCount<std::int16_t, 1>(const std::int16_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);
template StatusCode histCount<std::int16_t, 3>(const std::int16_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);
template StatusCode histCount<std::int16_t, 4>(const std::int16_t*, int, ImageSize, std::int32_t* const*, const HistogramSpec*, std::uint8_t*);

}  // namespace ovk::image::stats
