// LMS adaptive FIR: each output is the dot product of the current taps with
// the latest inputs; the error against the reference, times twice the step
// size, then moves every tap by that amount times its input sample. The
// state keeps the taps reversed and the delay line twice in succession, so
// every window is one contiguous forward run; incoming samples are placed
// behind the window (32f: at most L of them, the rest read in place; 16-bit:
// blocks of 2048 converted samples).
#include <cmath>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "ovks.h"

namespace ovk::fir {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using D8 = hn::FixedTag<float, 8>;
using D4 = hn::FixedTag<float, 4>;

// The id marks which form a state was built for. The functions that take an existing state compare
// it first and return StatusSpecMismatch if it differs.
constexpr uint32_t kId32f = 0x4C4D5331, kId16s = 0x4C4D5300;
constexpr int64_t kBlock16 = 2048;

// taps and dly are absolute addresses inside the same buffer, so a state copied byte for byte
// elsewhere would still point into the old buffer.
struct LmsHeader {
  uint32_t id;
  float* taps;
  float* dly;
  int32_t dlyIndex;
  int32_t tapsLen;
};
static_assert(sizeof(LmsHeader) == 32, "header");

// Works only when m is a power of two.
inline int64_t alignUp(int64_t v, int64_t m) { return (v + m - 1) & ~(m - 1); }

// Byte counts of the two forms' areas.
struct Layout {
  // size is the sum of the three areas plus 64 bytes of slack, which lets init move the state to a
  // 64-byte boundary. That is where the constants 128 (64 + 64) and 112 (48 + 64) come from.
  int64_t header, tapBytes, dlyBytes, size;
};
template <bool k16>
Layout layout(int64_t len) {
  if constexpr (!k16) {
    return {64, alignUp(4 * len, 32), 4 * ((8 * len + 59) & ~int64_t(31)),
            alignUp(4 * len, 32) + ((32 * len + 236) & ~int64_t(127)) + 128};
  } else {
    // The line must hold the old window plus a whole block, at most 2L - 1 + 2048 floats. The 16 *
    // len + 16384 term guarantees this for short filters.
    const int64_t dly = std::max<int64_t>(4 * ((8 * len + 27) & ~int64_t(15)), 16 * len + 16384);
    return {48, alignUp(4 * len, 16), dly,
            alignUp(4 * len, 16) + std::max<int64_t>((32 * len + 108) & ~int64_t(63), 16 * len + 16384) + 112};
  }
}

inline float reduce8(hn::Vec<D8> v) {
  alignas(32) float a[8];
  hn::Store(v, D8(), a);
  // Floating-point addition is not associative, so this grouping is part of the result and must
  // stay as it is.
  return ((a[0] + a[4]) + (a[1] + a[5])) + ((a[2] + a[6]) + (a[3] + a[7]));
}

// Lanes below n of fma(t, w, acc); the others keep acc (nothing beyond n is
// read).
inline hn::Vec<D8> fmaPart(const float* t, const float* w, size_t n, hn::Vec<D8> acc) {
  const D8 d;
  const auto m = hn::FirstN(d, n);
  return hn::IfThenElse(m, hn::MulAdd(hn::MaskedLoad(m, d, t), hn::MaskedLoad(m, d, w), acc), acc);
}
inline hn::Vec<D8> fma8(const float* t, const float* w, hn::Vec<D8> acc) {
  const D8 d;
  return hn::MulAdd(hn::LoadU(d, t), hn::LoadU(d, w), acc);
}

// The single-precision dot product in its two accumulation orders.
float lmsDot32f(const float* t, const float* w, int64_t len) {
  const D8 d;
  // Up to 104 taps one accumulator is used, above that four. The two orders may round differently,
  // so moving this limit can change output bits.
  if (len <= 104) {
    auto a = hn::Zero(d);
    int64_t j = 0;
    for (; j + 8 <= len; j += 8) a = fma8(t + j, w + j, a);
    if (j < len) a = fmaPart(t + j, w + j, size_t(len - j), a);
    return reduce8(a);
  }
  auto q0 = hn::Zero(d), q1 = hn::Zero(d), q2 = hn::Zero(d), q3 = hn::Zero(d);
  const int64_t whole = len / 32 * 32;
  for (int64_t j = 0; j < whole; j += 32) {
    q0 = fma8(t + j, w + j, q0);
    q1 = fma8(t + j + 8, w + j + 8, q1);
    q2 = fma8(t + j + 16, w + j + 16, q2);
    q3 = fma8(t + j + 24, w + j + 24, q3);
  }
  // The accumulators are folded in a fixed order while the remainder is added. For len = 125 the
  // main loop covers 0 to 95, then come 96 to 111 in q0 and q1, 112 to 119 in q1, and the last 5
  // through fmaPart.
  q0 = hn::Add(q0, q2);
  q0 = hn::Add(q0, q3);
  if (len % 32 >= 16) {
    q0 = fma8(t + whole, w + whole, q0);
    q1 = fma8(t + whole + 8, w + whole + 8, q1);
  }
  q1 = hn::Add(q1, q0);
  const int64_t sixteen = len / 16 * 16;
  if (len % 16 >= 8) q1 = fma8(t + sixteen, w + sixteen, q1);
  const int64_t eight = len / 8 * 8;
  if (len % 8) q1 = fmaPart(t + eight, w + eight, size_t(len % 8), q1);
  return reduce8(q1);
}

void lmsKernel32f(float* t, int64_t len, const float* w0, const float* ref, float* dst, int64_t count, float mu2) {
  const D8 d;
  for (int64_t n = 0; n < count; ++n) {
    // The window slides by one sample per output, so w0 must be followed by count + len - 2
    // further readable samples.
    const float* w = w0 + n;
    const float y = lmsDot32f(t, w, len);
    dst[n] = y;
    // The error uses the output of the taps before this update. With one tap 0.5, sample 2,
    // reference 3 and mu2 = 0.2, y is 1, e is 0.4 and the tap becomes 1.3. dst[n] is stored before
    // ref[n] is read, so the two arrays must not overlap.
    const float e = (ref[n] - y) * mu2;
    const auto ev = hn::Set(d, e);
    int64_t j = 0;
    for (; j + 8 <= len; j += 8) hn::StoreU(hn::MulAdd(ev, hn::LoadU(d, w + j), hn::LoadU(d, t + j)), d, t + j);
    // The fused call matches the vector update, so a tap rounds the same way whether it falls in a
    // vector or in the tail.
    for (; j < len; ++j) t[j] = __builtin_fmaf(e, w[j], t[j]);
  }
}

// The 16-bit kernel's dot product: sequential below 8 taps, else four
// partial sums of product pairs (rotated by one lane when the window lies 4
// bytes past a 16-byte boundary), the remainder added by position.
float lmsDot16(const float* t, const float* w, int64_t len) {
  if (len < 8) {
    float s = 0.0f;
    for (int64_t j = 0; j < len; ++j) s = s + t[j] * w[j];
    return s;
  }
  const D4 d;
  // The rotation moves each sum one lane up, which changes the partial sum that a remainder
  // product joins. When len is a multiple of 8 the result stays the same, because the final step
  // still pairs the same sums. The test depends on the address of w, so the alignment of the delay
  // line matters here.
  const bool rotate = (reinterpret_cast<uintptr_t>(w) & 15) == 4;
  auto s = hn::Zero(d);
  const int64_t whole = len / 8 * 8;
  for (int64_t j = 0; j < whole; j += 8) {
    const auto p = hn::Add(hn::Mul(hn::LoadU(d, t + j), hn::LoadU(d, w + j)),
                           hn::Mul(hn::LoadU(d, t + j + 4), hn::LoadU(d, w + j + 4)));
    s = hn::Add(s, rotate ? hn::Shuffle2103(p) : p);
  }
  alignas(16) float a[4];
  hn::Store(s, d, a);
  int64_t j = whole;
  // The remainder is added by lane. For len = 15, products 8 to 11 go to lanes 0 to 3, products 12
  // and 13 to lanes 0 and 1, and product 14 to lane 0.
  if (len % 8 >= 4) {
    for (int c = 0; c < 4; ++c) a[c] = a[c] + t[j + c] * w[j + c];
    j += 4;
  }
  if (len % 4 >= 2) {
    a[0] = a[0] + t[j] * w[j];
    a[1] = a[1] + t[j + 1] * w[j + 1];
    j += 2;
  }
  if (len & 1) a[0] = a[0] + t[j] * w[j];
  return (a[0] + a[2]) + (a[1] + a[3]);
}

inline int16_t toInt16(float y) {
  // Rounds in the current floating-point mode, which by default sends ties to even. NaN becomes
  // -32768 here, whereas the function of the same name in firsr.cpp returns 0.
  const float r = std::nearbyint(y);
  if (std::isnan(r)) return -32768;
  if (r > 32767.0f) return 32767;
  if (r < -32768.0f) return -32768;
  return static_cast<int16_t>(r);
}

void lmsKernel16(float* t, int64_t len, const float* w0, const int16_t* ref, int16_t* dst, int64_t count,
                 float mu2) {
  const D8 d;
  for (int64_t n = 0; n < count; ++n) {
    const float* w = w0 + n;
    const float y = lmsDot16(t, w, len);
    dst[n] = toInt16(y);
    // The error is taken from the unrounded y, not from the rounded and saturated value stored in
    // dst, so clipping the output does not affect the adaptation.
    const float e = (static_cast<float>(ref[n]) - y) * mu2;
    const auto ev = hn::Set(d, e);
    int64_t j = 0;
    // Multiply and add are separate steps here, unlike the fused update of the 32f kernel. Fusing
    // them could change the low bits of the taps.
    for (; j + 8 <= len; j += 8) hn::StoreU(hn::Add(hn::LoadU(d, t + j), hn::Mul(ev, hn::LoadU(d, w + j))), d, t + j);
    for (; j < len; ++j) t[j] = t[j] + e * w[j];
  }
}

template <bool k16>
constexpr uint32_t idOf() {
  return k16 ? kId16s : kId32f;
}

template <bool k16>
StatusCode getSize(int len, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (len < 1) return StatusBadTapsLength;
  // The size is computed in 64 bits and checked before it is narrowed. On an error *pSize is left
  // alone.
  const int64_t size = layout<k16>(len).size;
  if (size > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

// Stores the line twice in succession (16-bit values converted exactly).
template <class S>
void storeLine(float* d, const S* line, int64_t len) {
  // Doubling makes the window contiguous for every index. For the line a b c d with idx = 2, the
  // store is a b c d a b c d, the window starts at element 3 as d a b, and the first new sample
  // replaces c at element 6.
  for (int64_t i = 0; i < len; ++i) d[i] = d[len + i] = static_cast<float>(line[i]);
}

template <bool k16, class S>
StatusCode init(void** pp, const float* taps, int len, const S* line, int idx, uint8_t* buf) {
  if (!pp || !buf) return StatusNullPointer;
  if (len < 1) return StatusBadTapsLength;
  const Layout l = layout<k16>(len);
  if (l.size > INT32_MAX) return StatusSizeBeyondIntRange;
  // The window of the next output starts at index idx + 1 of the doubled
  // line; an index outside the line would address beyond the state.
  if (idx < 0 || idx >= len) return StatusOutOfRange;
  uint8_t* s = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buf) + 63) & ~uintptr_t(63));
  // Clears the whole state without the alignment slack. A null taps or line pointer therefore
  // means zeros.
  std::memset(s, 0, size_t(l.size - 64));
  LmsHeader* h = reinterpret_cast<LmsHeader*>(s);
  h->taps = reinterpret_cast<float*>(s + l.header);
  h->dly = reinterpret_cast<float*>(s + l.header + l.tapBytes);
  h->tapsLen = len;
  h->dlyIndex = idx;
  h->id = idOf<k16>();
  // Taps are stored reversed so that they run in the same direction as the window, oldest sample
  // first. getTaps undoes this.
  if (taps)
    for (int64_t j = 0; j < len; ++j) h->taps[j] = taps[len - 1 - j];
  if (line) storeLine(h->dly, line, len);
  *pp = s;
  return StatusOk;
}

template <bool k16>
StatusCode getTaps(const void* st, float* out) {
  if (!st || !out) return StatusNullPointer;
  const auto* h = static_cast<const LmsHeader*>(st);
  if (h->id != idOf<k16>()) return StatusSpecMismatch;
  for (int64_t i = 0; i < h->tapsLen; ++i) out[i] = h->taps[h->tapsLen - 1 - i];
  return StatusOk;
}

template <bool k16, class S>
StatusCode getLine(const void* st, S* line, int* pIdx) {
  if (!st || !line || !pIdx) return StatusNullPointer;
  const auto* h = static_cast<const LmsHeader*>(st);
  if (h->id != idOf<k16>()) return StatusSpecMismatch;
  // After a filter call the first tapsLen entries are the latest samples, oldest first, and the
  // index is 0. Passing both to setLine restores the same window. In the 16-bit form the values
  // came from int16, so the cast loses nothing.
  for (int64_t i = 0; i < h->tapsLen; ++i) line[i] = static_cast<S>(h->dly[i]);
  *pIdx = h->dlyIndex;
  return StatusOk;
}

template <bool k16, class S>
StatusCode setLine(void* st, const S* line, int idx) {
  if (!st) return StatusNullPointer;
  auto* h = static_cast<LmsHeader*>(st);
  if (h->id != idOf<k16>()) return StatusSpecMismatch;
  const int64_t len = h->tapsLen;
  // The index is checked before anything is written, so a rejected call leaves the state
  // unchanged. The taps are kept in either case.
  if (idx < 0 || idx >= len) return StatusOutOfRange;
  h->dlyIndex = idx;
  std::memset(h->dly, 0, size_t(k16 ? 4 * ((8 * len + 27) & ~int64_t(15)) : layout<false>(len).dlyBytes));
  if (line) storeLine(h->dly, line, len);
  return StatusOk;
}

StatusCode filter32f(const float* src, const float* ref, float* dst, int len, float mu, void* st) {
  if (!st || !src || !ref || !dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  auto* h = static_cast<LmsHeader*>(st);
  if (h->id != kId32f) return StatusSpecMismatch;
  const int64_t L = h->tapsLen, k = h->dlyIndex;
  if (k < 0 || k >= L) return StatusOutOfRange;
  float* d = h->dly;
  // On exit the line is moved back to the start of d, so the next call begins at index 0.
  h->dlyIndex = 0;
  const int64_t m = std::min<int64_t>(len, L);
  // New samples go directly behind the old window, so output n reads L consecutive floats from d +
  // k + 1 + n.
  std::memcpy(d + k + L, src, 4 * size_t(m));
  const float mu2 = mu + mu;
  lmsKernel32f(h->taps, L, d + k + 1, ref, dst, m, mu2);
  if (L < len) {
    // From output L on, the window lies wholly in the input: output L + i uses src[i + 1] to src[i
    // + L]. No copy is needed, but src must still hold its samples, so dst may not overlap it.
    lmsKernel32f(h->taps, L, src + 1, ref + L, dst + L, len - L, mu2);
    std::memmove(d, src + (len - L), 4 * size_t(L));
  } else {
    // Keeps the window of the last output. With L = 4, k = 2 and len = 3, the new samples sit at 6
    // to 8 and elements 5 to 8 move to the front. The ranges can overlap, hence memmove.
    std::memmove(d, d + k + len, 4 * size_t(L));
  }
  return StatusOk;
}

StatusCode filter16s(const int16_t* src, const int16_t* ref, int16_t* dst, int len, float mu, void* st) {
  if (!st || !src || !ref || !dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  auto* h = static_cast<LmsHeader*>(st);
  if (h->id != kId16s) return StatusSpecMismatch;
  const int64_t L = h->tapsLen, k = h->dlyIndex;
  if (k < 0 || k >= L) return StatusOutOfRange;
  float* d = h->dly;
  h->dlyIndex = 0;
  const float mu2 = mu + mu;
  // Block by block: the window of a block's first output starts at w; the
  // next block keeps the L - 1 samples before its first input in front.
  const float* w = d + k + 1;
  int64_t m = std::min<int64_t>(len, kBlock16);
  for (int64_t i = 0; i < m; ++i) d[k + L + i] = static_cast<float>(src[i]);
  lmsKernel16(h->taps, L, w, ref, dst, m, mu2);
  // The step uses the m set inside the body, so s moves by the block just filtered. For len = 5000
  // the blocks are 2048, 2048 and 904 samples.
  for (int64_t s = m; s < len; s += m) {
    // w + m is where the next output's window starts. Its first L - 1 samples are already known,
    // so they move to the front and the new block is converted behind them.
    std::memmove(d, w + m, 4 * size_t(L - 1));
    m = std::min<int64_t>(len - s, kBlock16);
    for (int64_t i = 0; i < m; ++i) d[L - 1 + i] = static_cast<float>(src[s + i]);
    w = d;
    lmsKernel16(h->taps, L, w, ref + s, dst + s, m, mu2);
  }
  // The last L stream samples are the window after the last output.
  std::memmove(d, w + m - 1, 4 * size_t(L));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::fir

using namespace ovk::fir;

extern "C" {

// The size depends on the number of taps alone. dlyIndex is ignored here, and its range is checked
// at Init.
OVK_API StatusCode ovksFIRLMSGetStateSize_32f(int tapsLen, int dlyIndex, int* pBufferSize) { (void)dlyIndex; return getSize<false>(tapsLen, pBufferSize); }
OVK_API StatusCode ovksFIRLMSGetStateSize32f_16s(int tapsLen, int dlyIndex, int* pBufferSize) { (void)dlyIndex; return getSize<true>(tapsLen, pBufferSize); }
// The returned state lies inside pBuffer at its first 64-byte boundary, so the buffer must outlive
// the state.
OVK_API StatusCode ovksFIRLMSInit_32f(FirLmsState** ppState, const float* pTaps, int tapsLen, const float* pDlyLine, int dlyIndex, uint8_t* pBuffer) { return init<false>(reinterpret_cast<void**>(ppState), pTaps, tapsLen, pDlyLine, dlyIndex, pBuffer); }
OVK_API StatusCode ovksFIRLMSInit32f_16s(FirLmsState** ppState, const float* pTaps, int tapsLen, const int16_t* pDlyLine, int dlyIndex, uint8_t* pBuffer) { return init<true>(reinterpret_cast<void**>(ppState), pTaps, tapsLen, pDlyLine, dlyIndex, pBuffer); }
OVK_API StatusCode ovksFIRLMSGetTaps_32f(const FirLmsState* pState, float* pOutTaps) { return getTaps<false>(pState, pOutTaps); }
OVK_API StatusCode ovksFIRLMSGetTaps32f_16s(const FirLmsState* pState, float* pOutTaps) { return getTaps<true>(pState, pOutTaps); }
OVK_API StatusCode ovksFIRLMSGetDlyLine_32f(const FirLmsState* pState, float* pDlyLine, int* pDlyLineIndex) { return getLine<false>(pState, pDlyLine, pDlyLineIndex); }
OVK_API StatusCode ovksFIRLMSGetDlyLine32f_16s(const FirLmsState* pState, int16_t* pDlyLine, int* pDlyLineIndex) { return getLine<true>(pState, pDlyLine, pDlyLineIndex); }
// A null pDlyLine clears the history and still sets the index.
OVK_API StatusCode ovksFIRLMSSetDlyLine_32f(FirLmsState* pState, const float* pDlyLine, int dlyIndex) { return setLine<false>(pState, pDlyLine, dlyIndex); }
OVK_API StatusCode ovksFIRLMSSetDlyLine32f_16s(FirLmsState* pState, const int16_t* pDlyLine, int dlyIndex) { return setLine<true>(pState, pDlyLine, dlyIndex); }
// The adapted taps and the delay line stay in pState, so a long signal can be passed in
// consecutive calls.
OVK_API StatusCode ovksFIRLMS_32f(const float* pSrc, const float* pRef, float* pDst, int len, float mu, FirLmsState* pState) { return filter32f(pSrc, pRef, pDst, len, mu, pState); }
OVK_API StatusCode ovksFIRLMS32f_16s(const int16_t* pSrc, const int16_t* pRef, int16_t* pDst, int len, float mu, FirLmsState* pState) { return filter16s(pSrc, pRef, pDst, len, mu, pState); }

}  // extern "C"
