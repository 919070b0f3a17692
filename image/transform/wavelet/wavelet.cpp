// Wavelet records and transforms. A record's header lies at the caller's
// pointer itself (read and written through copies); its filter records and
// states follow from the next multiple of 16 and point into the block, so a
// record is valid only where it was built. Forward: per output row, both
// filters run down the columns of a tile of at most 256 output columns into
// two intermediate rows, then four decimating row passes. Inverse: per
// sub-band row and output row parity, the polyphase column filters of the
// two filters build a low and a high row, upsampled along the row and summed.
#include "image/transform/wavelet/wavelet.h"

#include <algorithm>
#include <cstring>

#include "image/transform/wavelet/kernels.h"
#include "signal/wavelet/half_rate.h"

namespace ovk::image::wavelet {
namespace {

using i64 = std::int64_t;
using ovk::wavelet::ConvDown2State;
using ovk::wavelet::Up2ConvState;

// One forward filter as fwdFilterInit lays it out in the block: this record, then the row state,
// then the column state, with both pointers aimed at the bytes behind the record.
struct FwdFilter {
  ColumnsDPSState* columns;
  void* rows;
  // Reach of the window around a source position: before is len - anchor - 1 and after is anchor -
  // 1. Length 4 with anchor 1 gives 2 and 0; anchor 0 gives after = -1.
  std::int32_t anchor, before, after;
};
struct FwdHeader {
  std::int32_t identifier;
  FwdFilter* low;
  FwdFilter* high;
  // rowFloats counts samples per channel. rowBytes multiplies it by the channels and 4 bytes and
  // rounds up to 32, and is the distance between the two intermediate rows.
  std::int32_t rowFloats, rowBytes, maxBefore, maxAfter;
};
// Column filter for output rows of one parity. It spans sub-band rows m - above to m + below, so
// above + below + 1 is its tap count; above = -1 means the window starts at row m + 1.
struct InvPhase {
  ColumnsDPSState* columns;
  std::int32_t below, above;
};
struct InvFilter {
  // These point at the two phase records behind this one. Which is which depends on the parity of
  // the anchor, not on their order in memory.
  InvPhase* evenRows;
  InvPhase* oddRows;
  void* rows;
  // rowStart is the index in the intermediate row of the newest sub-band sample that output column
  // 0 needs.
  std::int32_t anchor, before, after, rowStart;
};
struct InvHeader {
  std::int32_t identifier;
  InvFilter* low;
  InvFilter* high;
  // The two rows can differ in length because each is sized for the filter that upsamples it; only
  // the low row needs a byte length, as the high row starts behind it.
  std::int32_t lowRowFloats, highRowFloats, lowRowBytes;
};
// The fixed allowances in wtGetSize count on these sizes, which hold for 8-byte pointers.
static_assert(sizeof(FwdHeader) == 40 && sizeof(InvHeader) == 40, "wavelet record headers");
static_assert(sizeof(FwdFilter) == 32 && sizeof(InvFilter) == 40 && sizeof(InvPhase) == 16, "wavelet filter records");

// Indexed by ch == 3. The four values differ, so a record built for the other direction or channel
// count fails the identifier test.
constexpr std::int32_t kFwdId[2] = {50, 52}, kInvId[2] = {51, 53};
// Output columns per forward tile, but sub-band columns per inverse tile, which yields 512 output
// columns. The literals 511, 512 and 256 in the size arithmetic follow from it and must change
// with it.
constexpr i64 kTile = 256;

// Rounds up to a multiple of 16 and leaves multiples alone: 40 becomes 48, 48 stays 48.
inline i64 r16(i64 n) { return (n + 15) & ~i64(15); }
inline i64 r32(i64 n) { return (n + 31) & ~i64(31); }
template <class T>
T* at16(std::uint8_t* p) {
  // The outer % 16 turns a step of 16 into 0 for a pointer that is already aligned, so the move is
  // 0 to 15 bytes.
  return reinterpret_cast<T*>(p + ((16 - reinterpret_cast<std::uintptr_t>(p) % 16) % 16));
}

// With null state and taps the Init serves as a size query, so the size and the layout come from
// the same routine.
i64 downSize(int ch, int len) {
  return ch == 1 ? ovk::wavelet::ownsConvDown2Init_32f_new(nullptr, nullptr, len)
                 : owniConvDown2Init_32f_C3_new(nullptr, nullptr, len);
}
i64 upSize(int ch, int len) {
  return ch == 1 ? ovk::wavelet::ownsUp2ConvInit_32f_new(nullptr, nullptr, len)
                 : owniUp2ConvInit_32f_C3_new(nullptr, nullptr, len);
}
i64 colSize(int len) { return 16 * i64(len) + 16; }
// Taps 0, 2, 4 and so on: length 5 has three of them, giving 64 bytes. The odd taps number len /
// 2, here two, giving 48.
i64 evenColSize(int len) { return 16 * i64((len + 1) / 2) + 16; }
i64 oddColSize(int len) { return 16 * i64(len / 2) + 16; }

StatusCode checkFilters(int lenLow, int anchorLow, int lenHigh, int anchorHigh) {
  // A length of at least 2 leaves both polyphase halves with a tap and keeps rowStart from going
  // negative.
  if (lenLow < 2 || lenHigh < 2) return StatusBadSize;
  if (anchorLow < 0 || anchorHigh < 0 || anchorLow >= lenLow || anchorHigh >= lenHigh) return StatusAnchorOutsideMask;
  return StatusOk;
}

// Taps past 2^25 or so would wrap the int sizes; they are refused instead.
bool tooLong(int lenLow, int lenHigh) { return lenLow > (1 << 24) || lenHigh > (1 << 24); }

struct InvGeom {
  std::int32_t before, after, rowStart;
};
// For length 5 and anchor 2 this gives before 1, after 1 and rowStart 2: output column 0 uses
// sub-band samples -1 to 1, and sample 1 sits at index 2 of a row that begins at -1.
InvGeom invGeom(int len, int a) {
  return {(len - a - 1) / 2, (a + 1) / 2, a % 2 == 0 ? (len + 1) / 2 - 1 : len / 2 - 1};
}

// Builds one inverse filter record and its states at `p`; returns the bytes.
i64 invFilterInit(int ch, InvFilter* f, const float* taps, int len, int a) {
  // The 40-byte record is padded to 48 so that the row state starts on a 16-byte boundary when the
  // record does.
  std::uint8_t* p = reinterpret_cast<std::uint8_t*>(f) + r16(sizeof(InvFilter));
  f->rows = p;
  p += ch == 1 ? ovk::wavelet::ownsUp2ConvInit_32f_new(reinterpret_cast<Up2ConvState*>(p), taps, len)
               : owniUp2ConvInit_32f_C3_new(reinterpret_cast<Up2ConvC3State*>(p), taps, len);
  auto* even = reinterpret_cast<InvPhase*>(p);
  p += sizeof(InvPhase);
  even->columns = reinterpret_cast<ColumnsDPSState*>(p);
  p += owniColumnsDPSInitEven_32f_new(even->columns, taps, len);
  even->below = (a + 1) / 2;
  // Length 4 with anchor 3 gives below 2 and above -1, the lowest value invSound accepts.
  even->above = (len + 1) / 2 - (a + 1) / 2 - 1;
  auto* odd = reinterpret_cast<InvPhase*>(p);
  p += sizeof(InvPhase);
  odd->columns = reinterpret_cast<ColumnsDPSState*>(p);
  // Shifting the taps by one makes the odd taps the even-indexed ones, so the same Init picks
  // them; len - 1 keeps it inside the array.
  p += owniColumnsDPSInitEven_32f_new(odd->columns, taps + 1, len - 1);
  odd->below = a / 2;
  odd->above = len / 2 - a / 2 - 1;
  const InvGeom g = invGeom(len, a);
  f->anchor = a;
  f->before = g.before;
  f->after = g.after;
  f->rowStart = g.rowStart;
  // Output row 2m takes the taps whose index has the anchor's parity. With anchor 1, row 0 uses
  // the odd taps and row 1 the even ones, so the phases swap.
  f->evenRows = a % 2 == 0 ? even : odd;
  f->oddRows = a % 2 == 0 ? odd : even;
  // The caller places the next filter at this offset.
  return p - reinterpret_cast<std::uint8_t*>(f);
}

i64 fwdFilterInit(int ch, FwdFilter* f, const float* taps, int len, int a) {
  std::uint8_t* p = reinterpret_cast<std::uint8_t*>(f) + sizeof(FwdFilter);
  f->rows = p;
  p += ch == 1 ? ovk::wavelet::ownsConvDown2Init_32f_new(reinterpret_cast<ConvDown2State*>(p), taps, len)
               : owniConvDown2Init_32f_C3_new(reinterpret_cast<ConvDown2C3State*>(p), taps, len);
  f->columns = reinterpret_cast<ColumnsDPSState*>(p);
  p += owniColumnsDPSInit_32f_new(f->columns, taps, len);
  f->anchor = a;
  f->before = len - a - 1;
  // One less than the anchor because the last of w outputs sits at source column 2w - 2, so the
  // furthest column read is 2w - 2 + a, or 2w + after - 1.
  f->after = a - 1;
  return p - reinterpret_cast<std::uint8_t*>(f);
}

bool rowStateSound(int ch, const void* s, bool inverse) {
  if (inverse)
    return ch == 1 ? ovk::wavelet::ownsUp2ConvCheck_32f(static_cast<const Up2ConvState*>(s))
                   : owniUp2ConvCheck_32f_C3(static_cast<const Up2ConvC3State*>(s));
  return ch == 1 ? ovk::wavelet::ownsConvDown2Check_32f(static_cast<const ConvDown2State*>(s))
                 : owniConvDown2Check_32f_C3(static_cast<const ConvDown2C3State*>(s));
}

bool fwdSound(int ch, const FwdHeader& h) {
  // Tested first, so the pointers of a record with another identifier are not followed.
  if (h.identifier != kFwdId[ch == 3]) return false;
  for (const FwdFilter* f : {h.low, h.high}) {
    if (!f || !rowStateSound(ch, f->rows, false) || !owniColumnsDPSCheck_32f(f->columns) || f->anchor < 0 ||
        f->before < 0)
      return false;
  }
  // maxAfter is -1 when both anchors are 0.
  return h.maxBefore >= 0 && h.maxAfter >= -1;
}

bool invSound(int ch, const InvHeader& h) {
  if (h.identifier != kInvId[ch == 3]) return false;
  for (const InvFilter* f : {h.low, h.high}) {
    if (!f) return false;
    // above may be -1 but not less, as in the phase built for an anchor on the last tap.
    for (const InvPhase* ph : {f->evenRows, f->oddRows})
      if (!ph || !owniColumnsDPSCheck_32f(ph->columns) || ph->below < 0 || ph->above < -1) return false;
    if (!rowStateSound(ch, f->rows, true) || f->anchor < 0 || f->before < 0 || f->rowStart < 0) return false;
  }
  return true;
}

// step is in bytes and y may be negative, which is how the filters reach rows above the image
// pointer. The product is taken in 64 bits.
inline const float* rowOf(const float* p, i64 step, i64 y) {
  return reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(p) + step * y);
}
inline float* rowOf(float* p, i64 step, i64 y) {
  return reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(p) + step * y);
}

void down2(int ch, const void* state, const float* src, float* dst, std::int32_t n) {
  if (ch == 1)
    ovk::wavelet::ownsConvDown2_32f(static_cast<const ConvDown2State*>(state), src, dst, n);
  else
    owniConvDown2_32f_C3(static_cast<const ConvDown2C3State*>(state), src, dst, n);
}

template <int Ch>
void fwdTile(const FwdHeader& h, float* buf0, float* buf1, const float* src, i64 srcStep, float* const dst[4],
             const int steps[4], i64 w, i64 hgt) {
  const FwdFilter& L = *h.low;
  const FwdFilter& G = *h.high;
  // Samples to filter per row, both margins included. With maxBefore 2, maxAfter 0, w = 256 and
  // one channel it is 514, the rowFloats of the header.
  const std::int32_t span = std::int32_t(Ch * (h.maxBefore + 2 * w + h.maxAfter));
  alignas(64) float out[Ch * kTile];
  for (i64 r = 0; r < hgt; ++r) {
    // Reads from row 2r - before and maxBefore pixels left of the tile. No border is made here, so
    // the caller must keep readable pixels around the source area.
    owniColumnsDPS_32f(L.columns, rowOf(src, srcStep, 2 * r - L.before) - Ch * h.maxBefore, span, std::int32_t(srcStep),
                       buf0);
    owniColumnsDPS_32f(G.columns, rowOf(src, srcStep, 2 * r - G.before) - Ch * h.maxBefore, span, std::int32_t(srcStep),
                       buf1);
    // approximation, column detail (high down), row detail (high along), both
    const float* in[4] = {buf0 + Ch * (h.maxBefore + L.anchor), buf1 + Ch * (h.maxBefore + L.anchor),
                          buf0 + Ch * (h.maxBefore + G.anchor), buf1 + Ch * (h.maxBefore + G.anchor)};
    const void* rows[4] = {L.rows, L.rows, G.rows, G.rows};
    for (int b = 0; b < 4; ++b) {
      down2(Ch, rows[b], in[b], out, std::int32_t(w));
      // Copies w pixels and no more, so nothing right of the tile is written.
      std::memcpy(rowOf(dst[b], steps[b], r), out, size_t(Ch * w) * 4);
    }
  }
}

template <int Ch>
void invTile(const InvHeader& h, float* low, float* high, const float* const src[4], const int steps[4], i64 w, i64 hgt,
             float* dst, i64 dstStep) {
  const InvFilter& L = *h.low;
  const InvFilter& G = *h.high;
  // The low row is later upsampled by the low filter, so its margins come from L even for the part
  // the high column filter adds.
  const std::int32_t lowLen = std::int32_t(Ch * (w + L.before + L.after));
  const std::int32_t highLen = std::int32_t(Ch * (w + G.before + G.after));
  alignas(64) float out[Ch * 2 * kTile];
  for (i64 m = 0; m < hgt; ++m) {
    for (int par = 0; par < 2; ++par) {
      const InvPhase& lp = *(par ? L.oddRows : L.evenRows);
      const InvPhase& gp = *(par ? G.oddRows : G.evenRows);
      // The plain call overwrites the row and the Add call sums into it, so this order must stay.
      // The same holds for the high row and for the two upsampling calls.
      owniColumnsDPS_32f(lp.columns, rowOf(src[0], steps[0], m - lp.above) - Ch * L.before, lowLen, steps[0], low);
      owniColumnsDPSAdd_32f(gp.columns, rowOf(src[1], steps[1], m - gp.above) - Ch * L.before, lowLen, steps[1], low);
      owniColumnsDPS_32f(lp.columns, rowOf(src[2], steps[2], m - lp.above) - Ch * G.before, highLen, steps[2], high);
      owniColumnsDPSAdd_32f(gp.columns, rowOf(src[3], steps[3], m - gp.above) - Ch * G.before, highLen, steps[3], high);
      const std::int32_t n = std::int32_t(2 * w);
      if constexpr (Ch == 1) {
        // The anchor's parity tells the upsampler which tap phase comes first, matching rowStart.
        ovk::wavelet::ownsUp2Conv_32f(static_cast<const Up2ConvState*>(L.rows), low + L.rowStart, out, n, L.anchor % 2);
        ovk::wavelet::ownsUp2ConvAdd_32f(static_cast<const Up2ConvState*>(G.rows), high + G.rowStart, out, n,
                                         G.anchor % 2);
      } else {
        owniUp2Conv_32f_C3(static_cast<const Up2ConvC3State*>(L.rows), low + 3 * L.rowStart, out, n, L.anchor % 2);
        owniUp2ConvAdd_32f_C3(static_cast<const Up2ConvC3State*>(G.rows), high + 3 * G.rowStart, out, n, G.anchor % 2);
      }
      std::memcpy(rowOf(dst, dstStep, 2 * m + par), out, size_t(Ch) * n * 4);
    }
  }
}

}  // namespace

StatusCode wtGetSize(bool inverse, int numChannels, int lenLow, int anchorLow, int lenHigh, int anchorHigh,
                     int* pSpecSize, int* pBufSize) {
  if (!pSpecSize || !pBufSize) return StatusNullPointer;
  if (numChannels != 1 && numChannels != 3) return StatusBadChannelNumber;
  // Relies on StatusOk being zero, so that only a failure returns early.
  if (StatusCode st = checkFilters(lenLow, anchorLow, lenHigh, anchorHigh)) return st;
  if (tooLong(lenLow, lenHigh)) return StatusSizeBeyondIntRange;
  const int c = numChannels;
  i64 spec, buf;
  if (!inverse) {
    // The 128 covers 40 header bytes, up to 15 of alignment and two 32-byte filter records, 119 in
    // all.
    spec = downSize(c, lenLow) + colSize(lenLow) + downSize(c, lenHigh) + colSize(lenHigh) + 128;
    // Equals rowFloats in wtInit: the largest anchor is maxAfter + 1, hence 511 and not 512. Two
    // filters of length 4 and anchor 1 give 514, so one channel needs 2080 + 2056 + 16 = 4152
    // bytes.
    const i64 R = std::max(lenLow - anchorLow - 1, lenHigh - anchorHigh - 1) + std::max(anchorLow, anchorHigh) + 511;
    buf = r32(4 * c * R) + 4 * c * R + 16;
  } else {
    // The fixed part covers 40 header bytes, up to 15 of alignment, two 48-byte filter records and
    // four 16-byte phase records: 215, within both allowances.
    spec = upSize(c, lenLow) + evenColSize(lenLow) + oddColSize(lenLow) + upSize(c, lenHigh) + evenColSize(lenHigh) +
           oddColSize(lenHigh) + (c == 1 ? 224 : 240);
    const InvGeom gl = invGeom(lenLow, anchorLow), gh = invGeom(lenHigh, anchorHigh);
    const i64 Rl = gl.before + gl.after + 256, Rh = gh.before + gh.after + 256;
    buf = r32(4 * c * Rl) + 4 * c * Rh + 16;
  }
  *pSpecSize = int(spec);
  *pBufSize = int(buf);
  return StatusOk;
}

StatusCode wtInit(bool inverse, int ch, std::uint8_t* pSpec, const float* pTapsLow, int lenLow, int anchorLow,
                  const float* pTapsHigh, int lenHigh, int anchorHigh) {
  if (!pSpec || !pTapsLow || !pTapsHigh) return StatusNullPointer;
  if (StatusCode st = checkFilters(lenLow, anchorLow, lenHigh, anchorHigh)) return st;
  if (tooLong(lenLow, lenHigh)) return StatusSizeBeyondIntRange;
  std::uint8_t* body = reinterpret_cast<std::uint8_t*>(at16<std::uint8_t>(pSpec + sizeof(FwdHeader)));
  if (!inverse) {
    FwdHeader h{};
    h.identifier = kFwdId[ch == 3];
    h.low = reinterpret_cast<FwdFilter*>(body);
    // The high record starts where the low one ends, so the low filter must be built first.
    h.high = reinterpret_cast<FwdFilter*>(body + fwdFilterInit(ch, h.low, pTapsLow, lenLow, anchorLow));
    fwdFilterInit(ch, h.high, pTapsHigh, lenHigh, anchorHigh);
    h.maxBefore = std::max(h.low->before, h.high->before);
    h.maxAfter = std::max(h.low->after, h.high->after);
    h.rowFloats = h.maxBefore + h.maxAfter + 512;
    h.rowBytes = std::int32_t(r32(i64(4) * ch * h.rowFloats));
    // Copied last, once the pointers and margins are known; memcpy lets pSpec have any alignment.
    std::memcpy(pSpec, &h, sizeof h);
  } else {
    InvHeader h{};
    h.identifier = kInvId[ch == 3];
    h.low = reinterpret_cast<InvFilter*>(body);
    h.high = reinterpret_cast<InvFilter*>(body + invFilterInit(ch, h.low, pTapsLow, lenLow, anchorLow));
    invFilterInit(ch, h.high, pTapsHigh, lenHigh, anchorHigh);
    h.lowRowFloats = h.low->before + h.low->after + 256;
    h.highRowFloats = h.high->before + h.high->after + 256;
    h.lowRowBytes = std::int32_t(r32(i64(4) * ch * h.lowRowFloats));
    std::memcpy(pSpec, &h, sizeof h);
  }
  return StatusOk;
}

StatusCode wtFwd(int ch, const float* pSrc, int srcStep, float* const dst[4], const int steps[4], ImageSize roi,
                 const std::uint8_t* pSpec, std::uint8_t* pBuffer) {
  const bool imagesNull = !pSrc || !dst[0] || !dst[1] || !dst[2] || !dst[3];
  // With one channel a null image is reported before a bad record; with three channels the record
  // check comes first.
  if (!pSpec || !pBuffer || (ch == 1 && imagesNull)) return StatusNullPointer;
  FwdHeader h;
  std::memcpy(&h, pSpec, sizeof h);
  if (!fwdSound(ch, h)) return StatusSpecMismatch;
  if (imagesNull) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < 1 || steps[0] < 1 || steps[1] < 1 || steps[2] < 1 || steps[3] < 1) return StatusBadStep;
  // The reported size holds 16 bytes beyond the two rows: room to start
  // them on a 16-byte boundary.
  float* buf0 = at16<float>(pBuffer);
  float* buf1 = reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(buf0) + h.rowBytes);
  // Width 600 runs as tiles of 256, 256 and 88. Each tile rereads its own margins from the source,
  // so no state passes between them.
  for (i64 x0 = 0; x0 < roi.width; x0 += kTile) {
    const i64 w = std::min<i64>(kTile, roi.width - x0);
    float* d[4];
    for (int b = 0; b < 4; ++b) d[b] = dst[b] + ch * x0;
    if (ch == 1)
      fwdTile<1>(h, buf0, buf1, pSrc + 2 * x0, srcStep, d, steps, w, roi.height);
    else
      fwdTile<3>(h, buf0, buf1, pSrc + 3 * 2 * x0, srcStep, d, steps, w, roi.height);
  }
  return StatusOk;
}

StatusCode wtInv(int ch, const float* const src[4], const int steps[4], ImageSize roi, float* pDst, int dstStep,
                 const std::uint8_t* pSpec, std::uint8_t* pBuffer) {
  if (!pSpec || !pBuffer) return StatusNullPointer;
  InvHeader h;
  std::memcpy(&h, pSpec, sizeof h);
  // Here the record is checked before the image pointers for both channel counts.
  if (!invSound(ch, h)) return StatusSpecMismatch;
  if (!pDst || !src[0] || !src[1] || !src[2] || !src[3]) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (steps[0] < 1 || steps[1] < 1 || steps[2] < 1 || steps[3] < 1 || dstStep < 1) return StatusBadStep;
  float* low = at16<float>(pBuffer);
  // lowRowBytes is a multiple of 32, so the high row keeps the 16-byte alignment of the low one.
  float* high = reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(low) + h.lowRowBytes);
  for (i64 x0 = 0; x0 < roi.width; x0 += kTile) {
    const i64 w = std::min<i64>(kTile, roi.width - x0);
    const float* s[4];
    for (int b = 0; b < 4; ++b) s[b] = src[b] + ch * x0;
    if (ch == 1)
      invTile<1>(h, low, high, s, steps, w, roi.height, pDst + 2 * x0, dstStep);
    else
      invTile<3>(h, low, high, s, steps, w, roi.height, pDst + 3 * 2 * x0, dstStep);
  }
  return StatusOk;
}

}  // namespace ovk::image::wavelet
