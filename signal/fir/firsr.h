// Single-rate FIR: sizing, Init and the filter front ends, one template per
// step over the FirSrSpec flavour.
#ifndef OVK_SIGNAL_FIR_FIRSR_H
#define OVK_SIGNAL_FIR_FIRSR_H

#include <algorithm>
#include <climits>
#include <cstring>

#include "signal/fir/fft_ops.h"
#include "signal/fir/fir.h"

namespace ovk::fir {

// Per flavour: data and tap types, the FFT sequence element, byte sizes of a
// data element (E) and of an FFT element (e), the FFT length rule (N above
// kSpread * 2t), where algType lives, the chunk of the in-place path and the
// AlgAuto thresholds of the FFT path.
template <Flavour F>
struct Traits;
template <>
struct Traits<Flavour::R32f> {
  using Data = float; using Tap = float; using Seq = float;
  static constexpr int kSeqPer = 1, kSpread = 1, kAlgAt = 20, kChunk = 8192, kAutoTaps = 52, kAutoLen = 256;
};
template <>
struct Traits<Flavour::R64f> {
  using Data = double; using Tap = double; using Seq = double;
  static constexpr int kSeqPer = 1, kSpread = 1, kAlgAt = 20, kChunk = 4096, kAutoTaps = 34, kAutoLen = 512;
};
template <>
struct Traits<Flavour::C32fc> {
  using Data = Complex32f; using Tap = Complex32f; using Seq = Complex32f;
  static constexpr int kSeqPer = 1, kSpread = 1, kAlgAt = 16, kChunk = 4096, kAutoTaps = 18, kAutoLen = 128;
};
template <>
struct Traits<Flavour::C64fc> {
  using Data = Complex64f; using Tap = Complex64f; using Seq = Complex64f;
  static constexpr int kSeqPer = 1, kSpread = 1, kAlgAt = 16, kChunk = 2048, kAutoTaps = 21, kAutoLen = 256;
};
template <>
struct Traits<Flavour::R32f32fc> {
  using Data = Complex32f; using Tap = float; using Seq = float;
  static constexpr int kSeqPer = 2, kSpread = 2, kAlgAt = 16, kChunk = 4096, kAutoTaps = 52, kAutoLen = 128;
};

template <Flavour F>
constexpr int64_t tapArea(int64_t t) {
  if constexpr (F == Flavour::R32f || F == Flavour::R32f32fc) return 256 * (t / 8) + 512;
  else if constexpr (F == Flavour::C64fc) return 64 * t;
  else return align64(32 * t);
}

struct Layout {
  int64_t specBytes, bufBytes, tapArea;
  int order, fftLen, ss, si, sw;
};

// Byte counts of the FirSrSpec and work buffer; StatusBadSize when they leave the
// int32 range or the FFT refuses the order.
template <Flavour F>
StatusCode layoutOf(int64_t t, Layout* l) {
  using Tr = Traits<F>;
  constexpr int64_t E = sizeof(typename Tr::Data), e = sizeof(typename Tr::Seq);
  int order = 2;
  while ((int64_t(1) << order) <= 2 * Tr::kSpread * t) {
    if (++order > 30) return StatusBadSize;
  }
  if (FftOps<typename Tr::Seq>::getSize(order, &l->ss, &l->si, &l->sw) != StatusOk) return StatusBadSize;
  l->order = order;
  l->fftLen = 1 << order;
  l->tapArea = tapArea<F>(t);
  const int64_t n = l->fftLen;
  l->specBytes = 191 + l->tapArea + l->ss + std::max(l->si, l->sw) + n * e;
  l->bufBytes = align64(2 * E * t) + align64(2 * E * (t - 1)) + 32768 + n * e + l->sw;
  if (l->specBytes > INT_MAX || l->bufBytes > INT_MAX) return StatusBadSize;
  return StatusOk;
}

template <Flavour F>
StatusCode firGetSize(int tapsLen, int* pSpecSize, int* pBufSize) {
  if (tapsLen < 1) return StatusBadSize;
  if (!pSpecSize || !pBufSize) return StatusNullPointer;
  Layout l;
  if (StatusCode st = layoutOf<F>(tapsLen, &l); st != StatusOk) return st;
  *pSpecSize = static_cast<int>(l.specBytes);
  *pBufSize = static_cast<int>(l.bufBytes);
  return StatusOk;
}

StatusCode firGetSizeByType(int tapsLen, int tapsType, int* pSpecSize, int* pBufSize);

template <Flavour F>
StatusCode firInit(const typename Traits<F>::Tap* pTaps, int tapsLen, int algType, uint8_t* pSpec);

template <Flavour F>
StatusCode firFilter(const typename Traits<F>::Data* pSrc, typename Traits<F>::Data* pDst, int numIters,
                     const uint8_t* pSpec, const typename Traits<F>::Data* pDlySrc,
                     typename Traits<F>::Data* pDlyDst, uint8_t* pBuf);

template <bool kComplex>
StatusCode firFilter16(const void* pSrc, void* pDst, int numIters, const uint8_t* pSpec,
                       const void* pDlySrc, void* pDlyDst, uint8_t* pBuf);

}  // namespace ovk::fir

#endif  // OVK_SIGNAL_FIR_FIRSR_H
