// Linear convolution of two real sequences: direct sums, or the real FFT as
// one transform of the whole result or as overlap-save blocks when one operand
// is at least three times the other.
#include <algorithm>
#include <cstring>

#include "signal/conv/conv.h"
#include "signal/conv/sliding.h"
#include "signal/fir/fft_ops.h"

namespace ovk::conv {
namespace {

using fir::FftOps;

// Filled by planOf for both convolve and convolveBufferSize, so the buffer is sized for the same
// method and order that later run. order is set only when planOf returns StatusOk.
struct ConvPlan {
  bool fft;
  bool overlapSave;
  int order;
};

// Method and FFT order from the lengths and the algorithm field.
StatusCode planOf(int64_t len1, int64_t len2, int alg, ConvPlan* p) {
  const int64_t shortLen = std::min(len1, len2), longLen = std::max(len1, len2), dstLen = len1 + len2 - 1;
  p->fft = alg == AlgFft || (alg == AlgAuto && dstLen >= 512 && shortLen >= 64);
  p->overlapSave = longLen >= 3 * shortLen;
  // One transform must hold the whole result, or its end would wrap onto its start. Overlap-save
  // takes at least four times the short operand: lengths 1000 and 100 need 400, so order 9, and
  // each block of 512 points yields 512 - 100 + 1 = 413 outputs.
  const int64_t need = p->overlapSave ? 4 * shortLen : dstLen;
  int order = 1;
  while ((int64_t(1) << order) < need) {
    // fft is already set at this point, so a caller headed for direct sums can ignore this
    // failure.
    if (++order > 30) return StatusBadFftOrder;
  }
  p->order = order;
  return StatusOk;
}

template <class T>
inline void copyZero(const T* s, int64_t n, T* d, int64_t total) {
  if (n > 0) std::memcpy(d, s, static_cast<size_t>(n) * sizeof(T));
  if (total > n) std::memset(d + n, 0, static_cast<size_t>(total - n) * sizeof(T));
}

template <class T>
StatusCode convolveFft(const T* lng, int64_t longLen, const T* shrt, int64_t shortLen, T* dst,
                       const ConvPlan& plan, uint8_t* buffer) {
  using Ops = FftOps<T>;
  int ss = 0, si = 0, sw = 0;
  (void)Ops::getSize(plan.order, &ss, &si, &sw);
  const int64_t n = int64_t(1) << plan.order, dstLen = longLen + shortLen - 1;
  // The areas follow one another in the order that convolveBufferSize adds them up, and its 64
  // extra bytes pay for this alignment. A change to the layout has to be made in both places.
  uint8_t* spec = align64(buffer);
  uint8_t* init = spec + r64(ss);
  uint8_t* work = init + r64(si);
  uint8_t* data = work + r64(sw);
  T* first = reinterpret_cast<T*>(data);
  T* second = reinterpret_cast<T*>(data + r64(2 * n * int64_t(sizeof(T))) / 2);
  FftSpec* fs = nullptr;
  if (StatusCode st = Ops::init(&fs, plan.order, spec, init); st < 0) return st;
  StatusCode st = StatusOk;
  if (!plan.overlapSave) {
    copyZero(lng, longLen, first, n);
    copyZero(shrt, shortLen, second, n);
    if ((st = Ops::fwd(first, first, fs, work)) < 0) return st;
    if ((st = Ops::fwd(second, second, fs, work)) < 0) return st;
    fir::permProduct(first, second, n);
    if ((st = Ops::inv(second, second, fs, work)) < 0) return st;
    std::memcpy(dst, second, static_cast<size_t>(dstLen) * sizeof(T));
    return st;
  }
  copyZero(shrt, shortLen, first, n);
  if ((st = Ops::fwd(first, first, fs, work)) < 0) return st;
  // Circular wrap spoils the first shortLen - 1 outputs of a full block, which leaves this many
  // usable ones.
  const int64_t step = n - shortLen + 1;
  for (int64_t pos = 0; pos < dstLen; pos += step) {
    // The first block loads only step samples, so the shortLen - 1 zeros behind them are what
    // wraps round and its outputs count from index 0. Later blocks start shortLen - 1 samples
    // early and drop as many outputs.
    const int64_t r = pos == 0 ? 0 : shortLen - 1;
    const int64_t cnt = std::min(step, dstLen - pos);
    copyZero(lng + pos - r, std::min(r + step, longLen - pos + r), second, n);
    if ((st = Ops::fwd(second, second, fs, work)) < 0) return st;
    // first keeps the short operand's spectrum for all blocks, so the product has to land in
    // second.
    fir::permProduct(first, second, n);
    if ((st = Ops::inv(second, second, fs, work)) < 0) return st;
    std::memcpy(dst + pos, second + r, static_cast<size_t>(cnt) * sizeof(T));
  }
  return st;
}

}  // namespace

template <class T>
StatusCode convolve(const T* src1, int src1Len, const T* src2, int src2Len, T* dst, int algType,
                    uint8_t* buffer) {
  if (!src1 || !src2 || !dst || !buffer) return StatusNullPointer;
  if (src1Len < 1 || src2Len < 1) return StatusBadSize;
  const int alg = algType & 0xFF;
  if (alg > 2) return StatusBadAlgorithmWord;
  // Convolution commutes, so the operands can be swapped freely to put the longer one first.
  const bool firstLong = src1Len >= src2Len;
  const T* lng = firstLong ? src1 : src2;
  const T* shrt = firstLong ? src2 : src1;
  const int64_t longLen = firstLong ? src1Len : src2Len, shortLen = firstLong ? src2Len : src1Len;
  const int64_t dstLen = longLen + shortLen - 1;
  ConvPlan plan;
  const StatusCode ps = planOf(src1Len, src2Len, alg, &plan);
  if (plan.fft) {
    if (ps != StatusOk) return ps;
    return convolveFft(lng, longLen, shrt, shortLen, dst, plan, buffer);
  }
  if (std::is_same_v<T, double> && alg == AlgAuto && longLen >= 4096) {
    // Blocks of 4096 samples of the longer operand, each block's convolution
    // added onto the tail of the previous one.
    std::memset(dst, 0, static_cast<size_t>(shortLen - 1) * sizeof(T));
    // With shortLen 3 and longLen 5000, the first pass clears dst[2..4098) and adds into
    // dst[0..4098). The second clears dst[4098..5002) and adds into dst[4096..5002), so the two
    // outputs shared by both blocks keep their first part.
    for (int64_t p = 0; p < longLen; p += 4096) {
      const int64_t b = std::min<int64_t>(4096, longLen - p);
      std::memset(dst + p + shortLen - 1, 0, static_cast<size_t>(b) * sizeof(T));
      slidingSum<T, false>(shrt, shortLen, lng + p, b, 0, -1, dst + p, b + shortLen - 1, true);
    }
    return StatusOk;
  }
  slidingSum<T, false>(shrt, shortLen, lng, longLen, 0, -1, dst, dstLen, false);
  return StatusOk;
}

StatusCode convolveBufferSize(int src1Len, int src2Len, int dataType, int algType, int* size) {
  if (!size) return StatusNullPointer;
  if (src1Len < 1 || src2Len < 1) return StatusBadSize;
  const int alg = algType & 0xFF;
  if (alg > 2) return StatusBadAlgorithmWord;
  *size = 0;
  if (dataType != Type32f && dataType != Type64f) return StatusBadDataType;
  ConvPlan plan;
  const StatusCode ps = planOf(src1Len, src2Len, alg, &plan);
  // convolve refuses a null buffer even when it sums directly, so a nonzero size is reported here.
  if (!plan.fft) {
    *size = 64;
    return StatusOk;
  }
  if (ps != StatusOk) return ps;
  int ss = 0, si = 0, sw = 0;
  const int64_t e = dataType == Type32f ? 4 : 8;
  const StatusCode st = dataType == Type32f ? FftOps<float>::getSize(plan.order, &ss, &si, &sw)
                                            : FftOps<double>::getSize(plan.order, &ss, &si, &sw);
  if (st != StatusOk) return st;
  const int64_t total = 64 + r64(ss) + r64(si) + r64(sw) + r64(2 * (int64_t(1) << plan.order) * e);
  // Two float arrays of 2^28 points already take 2^31 bytes, so this limit is reached before
  // planOf runs out of orders.
  if (total > INT32_MAX) return StatusBadFftOrder;
  *size = static_cast<int>(total);
  return StatusOk;
}

template StatusCode convolve<float>(const float*, int, const float*, int, float*, int, uint8_t*);
template StatusCode convolve<double>(const double*, int, const double*, int, double*, int, uint8_t*);

}  // namespace ovk::conv
