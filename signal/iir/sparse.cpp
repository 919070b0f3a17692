// Sparse IIR filter: y[n] = sum of ff taps * x[n - p] + sum of fb taps *
// y[n - q] over the nonzero taps only (feedback added with its own sign).
// The feed-forward part is the sparse FIR sum over the input history joined
// with the block; the feedback part runs output by output over the output
// history joined with the block, each output from earlier ones only.
#include <cstdint>
#include <cstring>

#include "ovks.h"
#include "signal/fir/sparse.h"

struct IirSparseState {
  float* fwdTaps;
  float* fbTaps;
  int32_t* fwdOffsets;
  int32_t* fbOffsets;
  float* inHistory;
  float* outHistory;
  int32_t fwdCount;
  int32_t fbCount;
  int32_t fwdOrder;
  int32_t fbOrder;
};

namespace ovk::iir {
namespace {

static_assert(sizeof(IirSparseState) == 64, "header");

inline int64_t up16(int64_t n) { return (n + 15) & ~int64_t(15); }

StatusCode getSize(int fwdCount, int fbCount, int fwdOrder, int fbOrder, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (fwdCount < 1 || fbCount < 0) return StatusBadIirOrder;
  if (fwdOrder < 0 || fbOrder < 0) return StatusBadSparsePattern;
  const int64_t bytes = 80 + 2 * up16(4 * int64_t(fwdCount)) + 2 * up16(4 * int64_t(fbCount)) +
                        up16(8 * (int64_t(fwdOrder) + fbOrder) + 8);
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

bool increasing(const int32_t* p, int n) {
  for (int i = 0; i + 1 < n; ++i)
    if (p[i + 1] <= p[i]) return false;
  return true;
}

StatusCode init(IirSparseState** pp, const float* taps, const int32_t* pos, int fwdCount, int fbCount,
                const float* dly, uint8_t* buf) {
  if (!pp || !taps || !pos || !buf) return StatusNullPointer;
  if (fwdCount < 1 || fbCount < 1) return StatusBadIirOrder;
  if (pos[fwdCount] < 1 || pos[0] < 0 || !increasing(pos, fwdCount) || !increasing(pos + fwdCount, fbCount))
    return StatusBadSparsePattern;
  uint8_t* s = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buf) + 15) & ~uintptr_t(15));
  auto* st = reinterpret_cast<IirSparseState*>(s);
  const int32_t p = pos[fwdCount - 1], q = pos[fwdCount + fbCount - 1];
  int64_t at = 64;
  st->fwdTaps = reinterpret_cast<float*>(s + at);
  at += up16(4 * int64_t(fwdCount));
  st->fbTaps = reinterpret_cast<float*>(s + at);
  at += up16(4 * int64_t(fbCount));
  st->fwdOffsets = reinterpret_cast<int32_t*>(s + at);
  at += up16(4 * int64_t(fwdCount));
  st->fbOffsets = reinterpret_cast<int32_t*>(s + at);
  at += up16(4 * int64_t(fbCount));
  st->inHistory = reinterpret_cast<float*>(s + at);
  st->outHistory = st->inHistory + 2 * int64_t(p);
  st->fwdCount = fwdCount;
  st->fbCount = fbCount;
  st->fwdOrder = p;
  st->fbOrder = q;
  for (int i = 0; i < fwdCount; ++i) {
    st->fwdTaps[i] = taps[fwdCount - 1 - i];
    st->fwdOffsets[i] = p - pos[fwdCount - 1 - i];
  }
  for (int i = 0; i < fbCount; ++i) {
    st->fbTaps[i] = taps[fwdCount + fbCount - 1 - i];
    st->fbOffsets[i] = q - pos[fwdCount + fbCount - 1 - i];
  }
  for (int32_t i = 0; i < p; ++i) st->inHistory[i] = dly ? dly[p - 1 - i] : 0.0f;
  for (int32_t i = 0; i < q; ++i) st->outHistory[i] = dly ? dly[int64_t(p) + q - 1 - i] : 0.0f;
  std::memset(st->inHistory + p, 0, 4 * size_t(p));
  std::memset(st->outHistory + q, 0, 4 * size_t(q));
  *pp = st;
  return StatusOk;
}

// Outputs [from, to): h[lead + i] holds the feed-forward value of output i
// and receives the output, the output q samples earlier lying at h[lead + i -
// q]; the feedback terms are added from the largest delay to the smallest.
void recurse(const IirSparseState* st, float* h, int64_t lead, int64_t from, int64_t to) {
  const int32_t m = st->fbCount, q = st->fbOrder;
  const float* t = st->fbTaps;
  const int32_t* off = st->fbOffsets;
  for (int64_t i = from; i < to; ++i) {
    float v = h[lead + i];
    for (int32_t k = 0; k < m; ++k) v = v + t[k] * h[off[k] + i + lead - q];
    h[lead + i] = v;
  }
}

StatusCode filter(const float* src, float* dst, int len, IirSparseState* st) {
  if (!st || !src || !dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const int32_t p = st->fwdOrder, q = st->fbOrder;
  std::memset(dst, 0, 4 * size_t(len));
  float* in = st->inHistory;
  if (len <= p) {
    std::memcpy(in + p, src, 4 * size_t(len));
    fir::ownFIRSparse_32f(st->fwdTaps, st->fwdOffsets, in, dst, st->fwdCount, len);
    std::memmove(in, in + len, 4 * size_t(p));
  } else {
    std::memcpy(in + p, src, 4 * size_t(p));
    fir::ownFIRSparse_32f(st->fwdTaps, st->fwdOffsets, in, dst, st->fwdCount, p);
    std::memcpy(in, src + (len - p), 4 * size_t(p));
    fir::ownFIRSparse_32f(st->fwdTaps, st->fwdOffsets, src, dst + p, st->fwdCount, len - p);
  }
  float* out = st->outHistory;
  if (len <= q) {
    std::memcpy(out + q, dst, 4 * size_t(len));
    recurse(st, out, q, 0, len);
    std::memcpy(dst, out + q, 4 * size_t(len));
    std::memmove(out, out + len, 4 * size_t(q));
  } else {
    std::memcpy(out + q, dst, 4 * size_t(q));
    recurse(st, out, q, 0, q);
    std::memcpy(dst, out + q, 4 * size_t(q));
    recurse(st, dst, 0, q, len);
    std::memcpy(out, dst + (len - q), 4 * size_t(q));
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::iir

using namespace ovk::iir;

extern "C" {

OVK_API StatusCode ovksIIRSparseGetStateSize_32f(int fwdCount, int fbCount, int fwdOrder, int fbOrder, int* pStateSize) { return getSize(fwdCount, fbCount, fwdOrder, fbOrder, pStateSize); }
OVK_API StatusCode ovksIIRSparseInit_32f(IirSparseState** ppState, const float* pTaps, const int32_t* pPositions, int fwdCount, int fbCount, const float* pDlyLine, uint8_t* pBuffer) { return init(ppState, pTaps, pPositions, fwdCount, fbCount, pDlyLine, pBuffer); }
OVK_API StatusCode ovksIIRSparse_32f(const float* pSrc, float* pDst, int len, IirSparseState* pState) { return filter(pSrc, pDst, len, pState); }

}  // extern "C"
