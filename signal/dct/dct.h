// 1-D orthonormal DCT-II (forward) and DCT-III (inverse): size queries, Init
// and transforms. The method follows from the length alone: fixed kernels for
// 1, 2, 4 and 8 points, the real FFT for other powers of two, direct sums for
// short other lengths and the chirp convolution above them.
#ifndef OVK_SIGNAL_DCT_DCT_H
#define OVK_SIGNAL_DCT_DCT_H

#include <cstring>

#include "signal/dct/direct.h"
#include "signal/dct/record.h"
#include "signal/dct/small.h"
#include "signal/dct/via_conv.h"
#include "signal/dct/via_fft.h"

namespace ovk::dct {

// Must be tested before isPow2, which accepts these four lengths too.
inline bool isFixedLength(int n) { return n == 1 || n == 2 || n == 4 || n == 8; }
// Zero would pass as well, so callers reject n < 1 first.
inline bool isPow2(int n) { return (n & (n - 1)) == 0; }

template <class T>
StatusCode dctGetSize(int n, int /*hint*/, int* pSpec, int* pInit, int* pWork) {
  using K = Types<T>;
  // The length is checked before the pointers, so a bad length is reported even when the pointers
  // are null.
  if (n < 1) return StatusBadSize;
  if (!pSpec || !pInit || !pWork) return StatusNullPointer;
  if (isFixedLength(n)) {
    *pSpec = sizeof(T) == 4 ? 160 : 168;
    *pInit = 0;
    *pWork = 0;
    return StatusOk;
  }
  // Sizes are summed in 64 bits so that the INT32_MAX test below sees the true totals before they
  // are narrowed.
  int64_t spec = 0, init = 0, work = 0;
  if (isPow2(n)) {
    if (n > K::kFftMax) return StatusBadSize;
    if (StatusCode st = getSizeDctFft<T>(n, &spec, &init, &work)) return st;
  } else if (n < K::kDirectBelow) {
    // Room for the 4n cosines that initTabDctDir writes: for n = 6 in float, 4 * 6 * 4 = 96 bytes.
    spec = 4 * int64_t(n) * int64_t(sizeof(T));
    work = int64_t(n) * int64_t(sizeof(T));
  } else {
    if (n > K::kConvQueryMax) return StatusBadSize;
    if (StatusCode st = getSizeDctConv<T>(n, &spec, &init, &work)) return st;
  }
  spec += 192;
  // A zero init size stays zero, telling the caller that no init buffer is needed.
  if (init > 0) init += 64;
  work += 64;
  if (spec > INT32_MAX || init > INT32_MAX || work > INT32_MAX) return StatusBadSize;
  *pSpec = static_cast<int>(spec);
  *pInit = static_cast<int>(init);
  *pWork = static_cast<int>(work);
  return StatusOk;
}

template <class T, bool kInv>
StatusCode dctInit(DctSpec** ppSpec, int n, int hint, uint8_t* specMem, uint8_t* initBuf) {
  using K = Types<T>;
  if (n < 1) return StatusBadSize;
  if (!ppSpec || !specMem) return StatusNullPointer;
  // The record lives inside the caller's memory, which must outlast the spec. The returned pointer
  // is the aligned address and may differ from specMem.
  uint8_t* base = align64(specMem);
  // Clears the method flags. Each branch below sets at most its own, and with none set
  // dctTransform falls through to the direct sums.
  ovksZero_8u(base, static_cast<int>(sizeof(DctRecord<T>)));
  auto* r = reinterpret_cast<DctRecord<T>*>(base);
  r->len = n;
  r->hint = hint;
  r->reserved = 0;
  if (isFixedLength(n)) {
    r->fixedKernel = 1;
    r->workBytes = 0;
  } else {
    const double rootN = ovksSqrtOne(double(n));
    // Orthonormal factors 1/sqrt(n) and sqrt(2/n), formed in double before narrowing; n = 9 gives
    // about 0.3333 and 0.4714.
    r->scale0 = static_cast<T>(1.0 / rootN);
    r->scale1 = static_cast<T>(ovksSqrtOne(2.0) / rootN);
    uint8_t* tables = base + kTableOffset;
    if (isPow2(n)) {
      if (n > K::kFftMax) return StatusBadSize;
      if (StatusCode st = initDctFft<T, kInv>(r, tables, initBuf)) return st;
      r->fftMethod = 1;
    } else if (n < K::kDirectBelow) {
      r->direct = reinterpret_cast<T*>(tables);
      initTabDctDir(n, r->direct);
      // dctTransform reads this to decide whether a null work buffer is an error.
      r->workBytes = static_cast<int32_t>(n * sizeof(T));
    } else {
      if (n > K::kConvInitMax) return StatusBadSize;
      if (StatusCode st = initDctConv<T, kInv>(r, tables, initBuf)) return st;
      r->convMethod = 1;
    }
  }
  // Written after the last step that can fail; an earlier return also leaves *ppSpec untouched.
  r->id = kInv ? K::kInvId : K::kFwdId;
  *ppSpec = reinterpret_cast<DctSpec*>(r);
  return StatusOk;
}

template <class T, bool kInv>
StatusCode dctTransform(const T* src, T* dst, const DctSpec* spec, uint8_t* buf) {
  using K = Types<T>;
  if (!src || !dst || !spec) return StatusNullPointer;
  // The id encodes the direction, so a forward spec is refused by the inverse transform and the
  // reverse.
  if (spec->id != (kInv ? K::kInvId : K::kFwdId)) return StatusSpecMismatch;
  const auto* r = reinterpret_cast<const DctRecord<T>*>(spec);
  if (!buf && r->workBytes > 0) return StatusNullPointer;
  const int n = r->len;
  if (r->fixedKernel) {
    // The caller's arrays may sit at any address: the kernels work on
    // aligned copies.
    T in[8], out[8];
    // The whole input is copied before any output is stored, so dst may equal src.
    std::memcpy(in, src, sizeof(T) * static_cast<size_t>(n));
    (kInv ? tbl_sDCTinv_small<T> : tbl_sDCTfwd_small<T>)[n - 1](in, out);
    std::memcpy(dst, out, sizeof(T) * static_cast<size_t>(n));
    return StatusOk;
  }
  buf = align64(buf);
  if (r->fftMethod) return kInv ? sDctInvFft(r, src, dst, buf) : sDctFwdFft(r, src, dst, buf);
  if (r->convMethod) return kInv ? sDctInvConv(r, src, dst, buf) : sDctFwdConv(r, src, dst, buf);
  T* w = reinterpret_cast<T*>(buf);
  if (!kInv) {
    // Reads all input before writing, so this works in place; the sums arrive unscaled and are
    // scaled in dst.
    sDctFwdDir(src, dst, n, r->direct, w);
    storeAt(dst, 0, loadAt(dst, 0) * r->scale0);
    for (int k = 1; k < n; ++k) storeAt(dst, k, loadAt(dst, k) * r->scale1);
  } else {
    // The scaled coefficients go to the work buffer, which leaves src unmodified and lets
    // sDctInvDir write dst even when it is the same array.
    w[0] = loadAt(src, 0) * r->scale0;
    for (int k = 1; k < n; ++k) w[k] = loadAt(src, k) * r->scale1;
    sDctInvDir(w, dst, n, r->direct);
  }
  return StatusOk;
}

}  // namespace ovk::dct

#endif
