// Normalised cross-correlation over a run of lags: r(l) = sum over m of
// conj(src1[m]) * src2[m + l]. Lags outside the overlap are zeros; the rest is
// summed directly or through the FFT (one transform of the whole correlation,
// or sections against the shorter operand's spectrum), then optionally divided
// by the shorter length or by each lag's number of terms.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "signal/conv/conv.h"
#include "signal/conv/sliding.h"
#include "signal/fir/fft_ops.h"

namespace ovk::conv {
namespace {

using fir::FftOps;

// R is the real type under T, which lets one slidingSum call serve real and complex data through a
// cast. kThreshold is compared with the work ratio that corrPlan computes, not with a length.
template <class T>
struct CorrTraits {
  using R = T;
  static constexpr bool kComplex = false;
  static constexpr int kThreshold = sizeof(T) == 4 ? 384 : 512;
};
template <>
struct CorrTraits<Complex32f> {
  using R = float;
  static constexpr bool kComplex = true;
  static constexpr int kThreshold = 256;
};
template <>
struct CorrTraits<Complex64f> {
  using R = double;
  static constexpr bool kComplex = true;
  static constexpr int kThreshold = 512;
};

// Lags of the request that overlap: the zeros before and after, the first
// computed output and how many.
struct LagSplit {
  // zeroFrom and zeroTo count from the first output after the nLow zeros, not from the start of
  // the request.
  int64_t nLow, startLag, count, zeroFrom, zeroTo;  // zeros at [0,nLow) and [nLow+zeroFrom, nLow+zeroTo)
};
// Lags with at least one term run from 1 - len1 to len2 - 1. With len1 4, len2 3, lowLag -5 and
// dstLen 10, nLow is 2, startLag -3 and span 6, so dst[0..2) is zero, dst[2..8) is computed and
// dst[8..10) is zero.
LagSplit splitLags(int64_t len1, int64_t len2, int64_t dstLen, int64_t lowLag) {
  LagSplit s{0, lowLag, 0, 0, 0};
  int64_t rem = dstLen;
  if (lowLag < 1 - len1) {
    s.nLow = std::min(1 - len1 - lowLag, dstLen);
    // The whole request lies below the overlap: count stays 0 and startLag is not moved, so
    // callers must not use it.
    if (s.nLow == dstLen) return s;
    s.startLag = 1 - len1;
    rem = dstLen - s.nLow;
  }
  // span is the number of lags from startLag to the last overlapping one. It is zero or negative
  // when the request starts at len2 or later, and then all the remaining outputs are zeros.
  const int64_t span = len2 - s.startLag;
  if (rem > std::max<int64_t>(span, 0)) {
    s.zeroFrom = std::max<int64_t>(span, 0);
    s.zeroTo = rem;
    s.count = span <= 0 ? 0 : span;
  } else {
    s.count = rem;
  }
  return s;
}

// Computed alike by crossCorrNorm and crossCorrBufferSize. order is valid only when corrPlan
// returns StatusOk, while fft and method are set in either case.
struct CorrPlan {
  bool fft;
  int method;  // 2 one transform, 3 sections
  int order;
};
StatusCode corrPlan(int64_t len1, int64_t len2, int64_t count, int alg, int threshold, CorrPlan* p) {
  const int64_t mn = std::min(len1, len2), mx = std::max(len1, len2), l = len1 + len2 - 1;
  // Scales the number of lags by how close the lengths are. With 1000 lags and lengths 500 and
  // 1000 the ratio is 500, which picks the FFT for float (384) but not for double (512).
  const int ratio = static_cast<int>(static_cast<float>(count) * static_cast<float>(mn) / static_cast<float>(mx));
  p->fft = alg == AlgFft || (alg == AlgAuto && ratio >= threshold);
  p->method = mx >= 3 * mn ? 3 : 2;
  // Sections use at least four times the shorter length, so that most of each transform yields
  // usable lags. One transform has to cover all len1 + len2 - 1 lags.
  const int64_t need = p->method == 3 ? 4 * mn : l;
  int order = p->method == 3 ? 2 : 1;
  while ((int64_t(1) << order) < need) {
    if (++order > 30) return StatusBadFftOrder;
  }
  p->order = order;
  return StatusOk;
}

// Does nothing for real types, so the FFT and direct paths can call it without a test of their
// own.
template <class T>
void conjN(T* v, int64_t n) {
  if constexpr (!std::is_floating_point_v<T>)
    for (int64_t i = 0; i < n; ++i) v[i].im = -v[i].im;
}
template <class T>
inline void put(T* d, int64_t at, int64_t total, const T* s, int64_t from, int64_t n) {
  // d[0..total) = zeros, then s[from .. from+n) at index `at`.
  std::memset(static_cast<void*>(d), 0, static_cast<size_t>(total) * sizeof(T));
  // The caller keeps at + n within total. With n zero or less, d is left all zeros.
  if (n > 0) std::memcpy(static_cast<void*>(d + at), s + from, static_cast<size_t>(n) * sizeof(T));
}

// Pack layout spectra (real data): d = a * conj(b), end values real.
template <class R>
void mulPackConj(const R* a, const R* b, R* d, int64_t n) {
  // The first and last values are the two purely real bins; between them lie (re, im) pairs from
  // index 1. For n = 8 the pairs start at 1, 3 and 5. n must be at least 2, which the plans ensure
  // by never choosing an order below 1.
  d[0] = a[0] * b[0];
  d[n - 1] = a[n - 1] * b[n - 1];
  for (int64_t k = 1; k + 1 < n; k += 2) {
    // All four parts are read before d is written, since callers pass d equal to one or both
    // inputs.
    const R ar = a[k], ai = a[k + 1], br = b[k], bi = b[k + 1];
    d[k] = ar * br + ai * bi;
    d[k + 1] = ai * br - ar * bi;
  }
}
template <class C>
void mulComplex(const C* a, const C* b, C* d, int64_t n) {
  for (int64_t k = 0; k < n; ++k) {
    const auto ar = a[k].re, ai = a[k].im, br = b[k].re, bi = b[k].im;
    d[k].re = ar * br - ai * bi;
    d[k].im = ar * bi + ai * br;
  }
}

// Real data goes to the Pack layout because mulPackConj indexes it that way. fwdOf and invOf must
// therefore be used as a pair, and not mixed with the FftOps transforms for real types.
template <class T>
StatusCode fwdOf(const T* s, T* d, const FftSpec* f, uint8_t* w) {
  if constexpr (std::is_same_v<T, float>) return ovksFFTFwd_RToPack_32f(s, d, f, w);
  else if constexpr (std::is_same_v<T, double>) return ovksFFTFwd_RToPack_64f(s, d, f, w);
  else return FftOps<T>::fwd(s, d, f, w);
}
template <class T>
StatusCode invOf(const T* s, T* d, const FftSpec* f, uint8_t* w) {
  if constexpr (std::is_same_v<T, float>) return ovksFFTInv_PackToR_32f(s, d, f, w);
  else if constexpr (std::is_same_v<T, double>) return ovksFFTInv_PackToR_64f(s, d, f, w);
  else return FftOps<T>::inv(s, d, f, w);
}
// b = b * conj(a) on spectra; complex spectra of a are conjugated beforehand.
template <class T>
void spectrumCorr(const T* a, T* b, int64_t n) {
  // For real data the product itself conjugates a. For complex data the callers run conjN on a
  // once after its transform, so a spectrum reused over many sections is not conjugated again.
  if constexpr (std::is_floating_point_v<T>) mulPackConj(b, a, b, n);
  else mulComplex(b, a, b, n);
}

// buf must already be aligned to 64 bytes. lagOffset is the position of the first wanted lag in
// the full correlation, where position 0 is lag 1 - len1. Writes count lags to dst.
template <class T>
StatusCode crossByFft(const T* src1, int64_t len1, const T* src2, int64_t len2, T* dst, int64_t count,
                      int64_t lagOffset, uint8_t* buf, const CorrPlan& plan) {
  using Ops = FftOps<T>;
  int ss = 0, si = 0, sw = 0;
  if (StatusCode st = Ops::getSize(plan.order, &ss, &si, &sw); st != StatusOk) return st;
  if (!buf) return StatusNullPointer;
  const int64_t n = int64_t(1) << plan.order, l = len1 + len2 - 1;
  uint8_t* spec = buf;
  uint8_t* init = spec + r64(ss);
  uint8_t* work = init + r64(si);
  // a and b lie back to back and together fill the last area that crossCorrBufferSize adds to its
  // total.
  T* a = reinterpret_cast<T*>(work + r64(sw));
  T* b = a + n;
  FftSpec* fs = nullptr;
  if (StatusCode st = Ops::init(&fs, plan.order, spec, init); st < 0) return st;
  StatusCode st = StatusOk;
  if (plan.method == 2) {
    put(a, 0, n, src1, 0, len1);
    if ((st = fwdOf(a, a, fs, work)) < 0) return st;
    // Moving src2 up by len1 - 1 puts lag 1 - len1 at index 0, so negative lags need no
    // unwrapping. For len1 = 4, index 3 is lag 0. The zeros in front also absorb the terms that
    // wrap past n.
    put(b, len1 - 1, n, src2, 0, len2);
    if ((st = fwdOf(b, b, fs, work)) < 0) return st;
    conjN(a, n);
    spectrumCorr(a, b, n);
    if ((st = invOf(b, b, fs, work)) < 0) return st;
    std::memcpy(static_cast<void*>(dst), b + lagOffset, static_cast<size_t>(count) * sizeof(T));
    return st;
  }
  const bool shortIs1 = len1 < len2;
  const T* sh = shortIs1 ? src1 : src2;
  const T* lg = shortIs1 ? src2 : src1;
  const int64_t s = shortIs1 ? len1 : len2, g = shortIs1 ? len2 : len1;
  put(a, 0, n, sh, 0, s);
  if ((st = fwdOf(a, a, fs, work)) < 0) return st;
  conjN(a, n);
  // For a window of n samples, only the first n - s + 1 shifts keep the short operand wholly
  // inside it; later ones wrap round.
  const int64_t step = n - s + 1;
  // When src2 is the shorter one, the sections compute the mirrored correlation, so they start
  // from the last wanted lag. With lengths 10 and 2, lagOffset 4 and count 3 mean lags -5 to -3;
  // p0 is 11 - 3 - 4 = 4, and the first window starts at src1[3], which gives lag -3.
  const int64_t p0 = shortIs1 ? lagOffset : l - count - lagOffset;
  for (int64_t p = p0; p < l && p - p0 < count; p += step) {
    const int64_t from = p - s + 1;  // first element of the window in lg
    // The window may begin before lg or run past its end. Only the part inside is copied, at its
    // own offset, and the zeros around it stand for the missing samples. With s = 3 and p = 0,
    // from is -2 and lg[0] goes to index 2.
    const int64_t lo = std::max<int64_t>(from, 0), hi = std::min(from + n, g);
    put(b, lo - from, n, lg, lo, std::max<int64_t>(hi - lo, 0));
    if ((st = fwdOf(b, b, fs, work)) < 0) break;
    spectrumCorr(a, b, n);
    if ((st = invOf(b, b, fs, work)) < 0) break;
    std::memcpy(static_cast<void*>(dst + (p - p0)), b, static_cast<size_t>(std::min(step, count - (p - p0))) * sizeof(T));
  }
  if (!shortIs1) {
    // Swapping the operands turns r(l) into the conjugate of the swapped correlation at -l, so
    // both the order and the sign of the imaginary parts are put back here.
    std::reverse(dst, dst + count);
    conjN(dst, count);
  }
  return st;
}

template <class T>
void zeroN(T* d, int64_t n) {
  if (n > 0) std::memset(static_cast<void*>(d), 0, static_cast<size_t>(n) * sizeof(T));
}

// p is the position in the full correlation, and the number of terms there rises, stays level at
// mn, then falls. For lengths 3 and 5 the counts are 1, 2, 3, 3, 3, 2, 1; position 5 gives l - p =
// 7 - 5 = 2.
template <class T>
void normaliseB(T* out, int64_t count, int64_t p0, int64_t mn, int64_t mx, int64_t l) {
  using R = typename CorrTraits<T>::R;
  const R flat = R(1) / static_cast<R>(mn);
  for (int64_t k = 0; k < count; ++k) {
    const int64_t p = p0 + k;
    const bool isFlat = p >= mn - 1 && p <= mx - 1;
    const int64_t c = p < mn - 1 ? p + 1 : l - p;
    if constexpr (CorrTraits<T>::kComplex) {
      // Complex values are multiplied by a reciprocal, while real ones off the level part are
      // divided. Making the two alike could change the last bits of the results.
      const R f = isFlat ? flat : R(1) / static_cast<R>(c);
      out[k].re = out[k].re * f;
      out[k].im = out[k].im * f;
    } else {
      out[k] = isFlat ? out[k] * flat : out[k] / static_cast<R>(c);
    }
  }
}

}  // namespace

template <class T>
StatusCode crossCorrNorm(const T* src1, int src1Len, const T* src2, int src2Len, T* dst, int dstLen,
                         int lowLag, int algType, uint8_t* buffer) {
  using Tr = CorrTraits<T>;
  using R = typename Tr::R;
  if (!src1 || !src2 || !dst) return StatusNullPointer;
  if (src1Len < 1 || src2Len < 1 || dstLen < 1) return StatusBadSize;
  const int alg = algType & 0xFF;
  if (alg > 2) return StatusBadAlgorithmWord;
  const LagSplit ls = splitLags(src1Len, src2Len, dstLen, lowLag);
  zeroN(dst, ls.nLow);
  // Must come before startLag is used, as splitLags has not clamped it in this case.
  if (ls.nLow == dstLen) return StatusOk;
  T* part = dst + ls.nLow;
  zeroN(part + ls.zeroFrom, ls.zeroTo - ls.zeroFrom);
  if (ls.count == 0) return StatusOk;
  const int64_t mn = std::min(src1Len, src2Len), mx = std::max(src1Len, src2Len),
                l = int64_t(src1Len) + src2Len - 1;
  CorrPlan plan;
  const StatusCode ps = corrPlan(src1Len, src2Len, ls.count, alg, Tr::kThreshold, &plan);
  StatusCode st = StatusOk;
  if (plan.fft) {
    if (ps != StatusOk) return ps;
    // On this path buffer may not be null, and crossByFft is what reports it. The direct sums
    // below never touch buffer, so there a null one is accepted.
    st = crossByFft(src1, src1Len, src2, src2Len, part, ls.count, ls.startLag + src1Len - 1,
                    buffer ? align64(buffer) : nullptr, plan);
    if (st < 0) return st;
  } else if (src1Len <= src2Len) {
    slidingSum<R, Tr::kComplex>(reinterpret_cast<const R*>(src1), src1Len, reinterpret_cast<const R*>(src2),
                                src2Len, ls.startLag, 1, reinterpret_cast<R*>(part), ls.count, false);
  } else {
    // The shorter operand broadcast: r(l) = conj(sum_q conj(src2[q]) src1[q - l]),
    // which runs over src1 upwards when the lags are taken from the last one
    // down; the run is reversed (and conjugated) afterwards.
    slidingSum<R, Tr::kComplex>(reinterpret_cast<const R*>(src2), src2Len, reinterpret_cast<const R*>(src1),
                                src1Len, -(ls.startLag + ls.count - 1), 1, reinterpret_cast<R*>(part), ls.count,
                                false);
    // For lags -5 to -3 the sum above starts at -(-5 + 3 - 1) = 3 and yields lags -3, -4, -5,
    // which this puts in ascending order.
    std::reverse(part, part + ls.count);
    conjN(part, ls.count);
  }
  const int norm = algType & 0xFF00;
  // st is returned rather than StatusOk, so a positive status from the transforms still reaches
  // the caller.
  if (norm == AlgNormNone) return st;
  if (norm == AlgNormA) {
    const R f = R(1) / static_cast<R>(mn);
    R* v = reinterpret_cast<R*>(part);
    // A complex lag is two values of R, hence twice as many steps. The zeros outside part need no
    // scaling.
    for (int64_t i = 0; i < (Tr::kComplex ? 2 : 1) * ls.count; ++i) v[i] = v[i] * f;
    return st;
  }
  if (norm == AlgNormB) {
    // Gives the position of the first computed lag; the clamp to 0 matches splitLags moving
    // startLag up to 1 - src1Len.
    normaliseB(part, ls.count, std::max<int64_t>(0, int64_t(lowLag) + src1Len - 1), mn, mx, l);
    return st;
  }
  return StatusBadAlgorithmWord;
}

// dstLen and lowLag matter because they set the number of overlapping lags, and with it the choice
// of method. The later crossCorrNorm call has to use the same values.
StatusCode crossCorrBufferSize(int src1Len, int src2Len, int dstLen, int lowLag, int dataType, int algType,
                               int* size) {
  if (!size) return StatusNullPointer;
  if (src1Len < 1 || src2Len < 1 || dstLen < 1) return StatusBadSize;
  const int norm = algType & 0xFF00, alg = algType & 0xFF;
  if (norm != AlgNormNone && norm != AlgNormA && norm != AlgNormB) return StatusBadAlgorithmWord;
  if (alg > 2) return StatusBadAlgorithmWord;
  *size = 0;
  const LagSplit ls = splitLags(src1Len, src2Len, dstLen, lowLag);
  int threshold = 0, e = 0;
  switch (dataType) {
    case Type32f: threshold = CorrTraits<float>::kThreshold; e = 4; break;
    case Type64f: threshold = CorrTraits<double>::kThreshold; e = 8; break;
    case Type32fc: threshold = CorrTraits<Complex32f>::kThreshold; e = 8; break;
    case Type64fc: threshold = CorrTraits<Complex64f>::kThreshold; e = 16; break;
    default: return StatusBadDataType;
  }
  CorrPlan plan;
  const StatusCode ps = corrPlan(src1Len, src2Len, ls.count, alg, threshold, &plan);
  // Direct sums need no buffer, so the size stays 0.
  if (!plan.fft) return StatusOk;
  if (ps != StatusOk) return ps;
  int ss = 0, si = 0, sw = 0;
  StatusCode st;
  switch (dataType) {
    case Type32f: st = FftOps<float>::getSize(plan.order, &ss, &si, &sw); break;
    case Type64f: st = FftOps<double>::getSize(plan.order, &ss, &si, &sw); break;
    case Type32fc: st = FftOps<Complex32f>::getSize(plan.order, &ss, &si, &sw); break;
    default: st = FftOps<Complex64f>::getSize(plan.order, &ss, &si, &sw); break;
  }
  if (st != StatusOk) return st;
  // The 64 bytes cover aligning the caller's pointer, and the last term holds the two arrays of
  // 2^order elements of e bytes each.
  const int64_t total = 64 + r64(ss) + r64(si) + r64(sw) + r64(2 * (int64_t(e) << plan.order));
  if (total > INT32_MAX) return StatusBadFftOrder;
  *size = static_cast<int>(total);
  return StatusOk;
}

namespace {

// Compared with the number of nonzero lags, unlike kThreshold, which is compared with a ratio.
template <class T>
constexpr int kAutoThreshold = CorrTraits<T>::kComplex ? 128 : 1200;

// Smallest order e >= 1 with 2^e >= 2 srcLen; orders past 30 fail.
StatusCode autoOrder(int64_t srcLen, int* order) {
  // Doubling the length leaves enough zeros that no lag below srcLen wraps round. For srcLen 1000
  // the need is 2000, which gives order 11.
  int e = 1;
  while ((int64_t(1) << e) < 2 * srcLen) {
    if (++e > 30) return StatusBadFftOrder;
  }
  *order = e;
  return StatusOk;
}

// |A|^2 of a spectrum in place: pack layout for real data, N bins otherwise.
template <class T>
void powerSpectrum(T* a, int64_t n) {
  if constexpr (std::is_floating_point_v<T>) {
    // Passing one array as both inputs and the output relies on mulPackConj reading each pair
    // before it writes.
    mulPackConj(a, a, a, n);
  } else {
    for (int64_t k = 0; k < n; ++k) {
      const auto ar = a[k].re, ai = a[k].im;
      a[k].re = ar * ar + ai * ai;
      // The two products cancel, which leaves a real power spectrum.
      a[k].im = ar * ai - ai * ar;
    }
  }
}

// buf must be aligned and count at most srcLen. src is copied into the work area first, and dst is
// written only after the inverse transform has succeeded.
template <class T>
StatusCode autoByFft(const T* src, int64_t srcLen, T* dst, int64_t count, int order, uint8_t* buf) {
  using Ops = FftOps<T>;
  int ss = 0, si = 0, sw = 0;
  Ops::getSize(order, &ss, &si, &sw);
  const int64_t n = int64_t(1) << order;
  uint8_t* spec = buf;
  uint8_t* init = spec + r64(ss);
  uint8_t* work = init + r64(si);
  T* a = reinterpret_cast<T*>(work + r64(sw));
  FftSpec* fs = nullptr;
  if (StatusCode st = Ops::init(&fs, order, spec, init); st < 0) return st;
  put(a, 0, n, src, 0, srcLen);
  StatusCode st = fwdOf(a, a, fs, work);
  if (st < 0) return st;
  powerSpectrum(a, n);
  if ((st = invOf(a, a, fs, work)) < 0) return st;
  std::memcpy(static_cast<void*>(dst), a, static_cast<size_t>(count) * sizeof(T));
  return st;
}

// Shared by autoCorrNorm and autoCorrBufferSize so that the size always matches the method chosen
// for the same arguments.
bool autoWantsFft(int alg, int64_t count, int threshold) {
  return alg == AlgFft || (alg == AlgAuto && count >= threshold);
}

}  // namespace

template <class T>
StatusCode autoCorrNorm(const T* src, int srcLen, T* dst, int dstLen, int algType, uint8_t* buffer) {
  using Tr = CorrTraits<T>;
  using R = typename Tr::R;
  if (!src || !dst || !buffer) return StatusNullPointer;
  if (srcLen < 1 || dstLen < 1) return StatusBadSize;
  const int alg = algType & 0xFF, norm = algType & 0xFF00;
  if (alg > 2) return StatusBadAlgorithmWord;
  if (norm != AlgNormNone && norm != AlgNormA && norm != AlgNormB) return StatusBadAlgorithmWord;
  // Lags from srcLen upwards have no terms, so only this many are computed and the rest of dst is
  // zeroed below.
  const int64_t count = std::min(srcLen, dstLen);
  StatusCode st = StatusOk;
  if (autoWantsFft(alg, count, kAutoThreshold<T>)) {
    int order = 0;
    if ((st = autoOrder(srcLen, &order)) != StatusOk) return st;
    if ((st = autoByFft(src, srcLen, dst, count, order, align64(buffer))) < 0) return st;
  } else {
    slidingSum<R, Tr::kComplex>(reinterpret_cast<const R*>(src), srcLen, reinterpret_cast<const R*>(src), srcLen,
                                0, 1, reinterpret_cast<R*>(dst), count, false);
  }
  zeroN(dst + count, int64_t(dstLen) - count);
  constexpr int parts = Tr::kComplex ? 2 : 1;
  R* v = reinterpret_cast<R*>(dst);
  if (norm == AlgNormA) {
    const R f = R(1) / static_cast<R>(srcLen);
    for (int64_t i = 0; i < parts * count; ++i) v[i] = v[i] * f;
  } else if (norm == AlgNormB) {
    // Lag k has srcLen - k terms, and i / parts gives the real and imaginary values of a lag the
    // same divisor. With srcLen 5, complex values 6 and 7 belong to lag 3 and are divided by 2.
    // The divisor stays at least 1, as count never exceeds srcLen.
    for (int64_t i = 0; i < parts * count; ++i) v[i] = v[i] / static_cast<R>(srcLen - i / parts);
  }
  return st;
}

StatusCode autoCorrBufferSize(int srcLen, int dstLen, int dataType, int algType, int* size) {
  if (!size) return StatusNullPointer;
  if (srcLen < 1 || dstLen < 1) return StatusBadSize;
  const int norm = algType & 0xFF00, alg = algType & 0xFF;
  if (norm != AlgNormNone && norm != AlgNormA && norm != AlgNormB) return StatusBadAlgorithmWord;
  if (alg > 2) return StatusBadAlgorithmWord;
  *size = 0;
  const int64_t count = std::min(srcLen, dstLen);
  int threshold = 0, e = 0;
  switch (dataType) {
    case Type32f: threshold = kAutoThreshold<float>; e = 4; break;
    case Type64f: threshold = kAutoThreshold<double>; e = 8; break;
    case Type32fc: threshold = kAutoThreshold<Complex32f>; e = 16; break;
    case Type64fc: threshold = kAutoThreshold<Complex64f>; e = 32; break;
    default: return StatusBadDataType;
  }
  // autoCorrNorm refuses a null buffer on the direct path too, so a nonzero size is reported,
  // unlike in crossCorrBufferSize.
  if (!autoWantsFft(alg, count, threshold)) {
    *size = 64;
    return StatusOk;
  }
  int order = 0;
  if (StatusCode st = autoOrder(srcLen, &order); st != StatusOk) return st;
  int ss = 0, si = 0, sw = 0;
  StatusCode st;
  switch (dataType) {
    case Type32f: st = FftOps<float>::getSize(order, &ss, &si, &sw); break;
    case Type64f: st = FftOps<double>::getSize(order, &ss, &si, &sw); break;
    case Type32fc: st = FftOps<Complex32f>::getSize(order, &ss, &si, &sw); break;
    default: st = FftOps<Complex64f>::getSize(order, &ss, &si, &sw); break;
  }
  if (st != StatusOk) return st;
  const int64_t total = 64 + r64(ss) + r64(si) + r64(sw) + r64(int64_t(e) << order);
  if (total > INT32_MAX) return StatusBadFftOrder;
  *size = static_cast<int>(total);
  return StatusOk;
}

// The template bodies are defined in this source file, so other sources can link only against the
// four types listed here. They are the ones the two size functions accept.
template StatusCode autoCorrNorm<float>(const float*, int, float*, int, int, uint8_t*);
template StatusCode autoCorrNorm<double>(const double*, int, double*, int, int, uint8_t*);
template StatusCode autoCorrNorm<Complex32f>(const Complex32f*, int, Complex32f*, int, int, uint8_t*);
template StatusCode autoCorrNorm<Complex64f>(const Complex64f*, int, Complex64f*, int, int, uint8_t*);

template StatusCode crossCorrNorm<float>(const float*, int, const float*, int, float*, int, int, int, uint8_t*);
template StatusCode crossCorrNorm<double>(const double*, int, const double*, int, double*, int, int, int,
                                          uint8_t*);
template StatusCode crossCorrNorm<Complex32f>(const Complex32f*, int, const Complex32f*, int, Complex32f*, int,
                                              int, int, uint8_t*);
template StatusCode crossCorrNorm<Complex64f>(const Complex64f*, int, const Complex64f*, int, Complex64f*, int,
                                              int, int, uint8_t*);

}  // namespace ovk::conv
