// Single-rate FIR: spec construction, the direct-form wrapper, the FFT
// overlap-save kernel and the front ends that pick a path per call and route
// in-place calls through chunks of 32 KiB of output.
#include "signal/fir/firsr.h"

#include <cmath>
#include "signal/frame/element_at.h"

namespace ovk::fir {
namespace {

// A count of zero or below does nothing. Callers rely on this: with one tap the history length d
// is 0, and the split copies below may come out empty.
template <class T>
inline void copyN(const T* s, T* d, int64_t n) {
  if (n > 0) std::memcpy(d, s, static_cast<size_t>(n) * sizeof(T));
}
template <class T>
inline void zeroN(T* d, int64_t n) {
  if (n > 0) std::memset(static_cast<void*>(d), 0, static_cast<size_t>(n) * sizeof(T));
}

// ---- Init ---------------------------------------------------------------

template <Flavour F>
void layoutTaps(const typename Traits<F>::Tap* h, int t, FirSrSpec* s, int64_t area) {
  // The tap area begins 128 bytes after the spec start. firInit stores the same address in
  // pDirTaps, so the two offsets must change together.
  uint8_t* base = reinterpret_cast<uint8_t*>(s) + 128;
  if constexpr (F == Flavour::R32f) {
    float* a = reinterpret_cast<float*>(base);
    // Copy c puts reversed tap j at row c + j, lane c, because 9c + 8j = 8(c + j) + c.
    // directKernel walks only lane 0, where a[8 * j] is h[t - 1 - j]. The memset matters because
    // the corner lanes of the first and last rows get no tap. The highest index written is 8t +
    // 55, which the 256 * (t / 8) + 512 bytes of tapArea cover.
    if (t >= 32) {
      // Row matrix: eight copies of the reversed taps, each one row and one
      // lane further on.
      std::memset(a, 0, static_cast<size_t>(area));
      for (int c = 0; c < 8; ++c)
        for (int j = 0; j < t; ++j) a[9 * c + 8 * j] = loadAt(h, t - 1 - j);
    } else {
      // Short filters keep the taps in forward order, each repeated over a row of eight.
      // directKernel therefore starts at the last row and steps by -8.
      for (int i = 0; i < t; ++i)
        for (int c = 0; c < 8; ++c) a[8 * i + c] = loadAt(h, i);
    }
  } else if constexpr (F == Flavour::R64f) {
    double* a = reinterpret_cast<double*>(base);
    if (t >= 9) {
      // The reversed taps are stored twice, the second time from the odd index q. For t = 9, p is
      // 10 and q is 11, so the copies fill 0..8 and 11..19 inside the 24 doubles that were
      // cleared. directKernel reads the first copy.
      const int p = (t & ~1) + 2, q = (t + 2) | 1;
      std::memset(a, 0, static_cast<size_t>(align64(16 * p)));
      for (int j = 0; j < t; ++j) a[j] = a[q + j] = loadAt(h, t - 1 - j);
    } else {
      for (int i = 0; i < t; ++i)
        for (int c = 0; c < 4; ++c) a[4 * i + c] = loadAt(h, i);
    }
  } else if constexpr (F == Flavour::C32fc) {
    float* a = reinterpret_cast<float*>(base);
    for (int i = 0; i < t; ++i) {
      const float re = loadAt(h, i).re, im = loadAt(h, i).im;
      // Each tap takes eight floats: the real part four times, then the imaginary part with
      // alternating sign. The first positive im sits at index 5, which is the offset directKernel
      // passes on.
      const float v[8] = {re, re, re, re, -im, im, -im, im};
      std::memcpy(a + 8 * i, v, sizeof v);
    }
  } else if constexpr (F == Flavour::C64fc) {
    double* a = reinterpret_cast<double*>(base);
    for (int i = 0; i < t; ++i) {
      const double re = loadAt(h, i).re, im = loadAt(h, i).im;
      // The signs alternate the other way round from the single-precision layout, so the positive
      // im is at index 4 here.
      const double v[8] = {re, re, re, re, im, -im, im, -im};
      std::memcpy(a + 8 * i, v, sizeof v);
    }
  } else {
    // The mixed kind stores its real taps reversed and tightly packed, which gives a tap step of
    // 1.
    float* a = reinterpret_cast<float*>(base);
    for (int j = 0; j < t; ++j) a[j] = loadAt(h, t - 1 - j);
  }
}

// ---- Direct form ----------------------------------------------------------

template <Flavour F>
void directKernel(const FirSrSpec* s, const typename Traits<F>::Data* w, typename Traits<F>::Data* y,
                  int64_t len) {
  // Output i is the sum over j of w[i + j] * h[t - 1 - j], so w points at the oldest sample of the
  // first output and len + t - 1 elements are read. For the real flavours, word16 tells which
  // layout layoutTaps chose. The complex and mixed flavours have one layout each and keep algType
  // in that word instead.
  const int t = s->tapsLen;
  if constexpr (F == Flavour::R32f) {
    const float* a = static_cast<const float*>(s->pDirTaps);
    if (s->word16 != 0) firRealKernel<float>(a, 8, 1, w, y, len, t);
    else firRealKernel<float>(a + 8 * static_cast<ptrdiff_t>(t - 1), -8, 1, w, y, len, t);
  } else if constexpr (F == Flavour::R64f) {
    const double* a = static_cast<const double*>(s->pDirTaps);
    if (s->word16 != 0) firRealKernel<double>(a, 1, 1, w, y, len, t);
    else firRealKernel<double>(a + 4 * static_cast<ptrdiff_t>(t - 1), -4, 1, w, y, len, t);
  } else if constexpr (F == Flavour::C32fc) {
    firComplexKernel<float>(static_cast<const float*>(s->pDirTaps), 5, reinterpret_cast<const float*>(w),
                            reinterpret_cast<float*>(y), len, t);
  } else if constexpr (F == Flavour::C64fc) {
    firComplexKernel<double>(static_cast<const double*>(s->pDirTaps), 4,
                             reinterpret_cast<const double*>(w), reinterpret_cast<double*>(y), len, t);
  } else {
    // Complex samples are treated as interleaved reals: 2 * len outputs with a sample stride of 2,
    // so real and imaginary parts never mix.
    firRealKernel<float>(static_cast<const float*>(s->pDirTaps), 1, 2, reinterpret_cast<const float*>(w),
                         reinterpret_cast<float*>(y), 2 * len, t);
  }
}

// Writes the new delay line first, joins the old delay line and the head of
// the input in the scratch, filters the head from there and the rest straight
// from the input. pDlyDst overlaps neither pDlySrc nor pSrc; pDst not pSrc.
template <Flavour F, class T = typename Traits<F>::Data>
void directWrapper(const FirSrSpec* s, const T* src, const T* dlySrc, T* dlyDst, T* dst, int64_t n,
                   T* scratch) {
  const int64_t d = s->tapsLen - 1, m = std::min(n, d);
  if (dlyDst) {
    // k counts the old samples that survive in the new delay line. With d = 4 and n = 1, k is 3:
    // old samples 1..3 move to the front and the new sample goes last. With n >= d, k is 0 and the
    // line comes from the input alone.
    const int64_t k = std::max<int64_t>(0, d - n);
    if (dlySrc) copyN(dlySrc + d - k, dlyDst, k);
    else zeroN(dlyDst, k);
    copyN(src + n - m, dlyDst + k, m);
  }
  // A null dlySrc stands for a history of zeros. The scratch holds at most 2d elements, within the
  // 2 * t that the buffer layout reserves for it.
  if (dlySrc) copyN(dlySrc, scratch, d);
  else zeroN(scratch, d);
  copyN(src, scratch + d, m);
  if (d > 0) directKernel<F>(s, scratch, dst, m);
  // This runs only when m equals d. Output d + i then needs src[i] to src[i + d], so the history
  // is no longer involved and the input can be read in place.
  if (n > m) directKernel<F>(s, src, dst + d, n - d);
}

// ---- FFT overlap-save -----------------------------------------------------

// Counts in sequence elements: d history elements, blocks of N - d outputs.
// The input delay line may lie in `buf` beyond its first d elements: it is
// read completely before anything else is written there.
template <class S>
StatusCode fftKernel(const FirSrSpec* s, const S* src, const S* dlySrc, S* dlyDst, S* dst, int64_t len,
                     int64_t d, uint8_t* buf) {
  using Ops = FftOps<S>;
  // A circular convolution of length n spoils its first d results by wrap-around, so each block
  // yields b = n - d usable outputs. The length rule in layoutOf makes b greater than d.
  const int64_t n = s->fftLen, b = n - d;
  S* blk = reinterpret_cast<S*>(buf);
  uint8_t* work = buf + n * static_cast<int64_t>(sizeof(S));
  const FftSpec* spec = s->pFftSpec;
  const S* taps = static_cast<const S*>(s->pFftTaps);
  if (dlySrc) copyN(dlySrc, blk, d);
  else zeroN(blk, d);
  if (dlyDst) {
    // The surviving old samples are taken from the copy in blk, and the line is finished before
    // the first transform overwrites blk.
    const int64_t k = std::max<int64_t>(d - len, 0);
    copyN(blk + d - k, dlyDst, k);
    copyN(src + len - d + k, dlyDst + k, d - k);
  }
  // Filters the block lying in blk and stores outs results, skipping the first d. The transforms
  // run in place, so the contents of blk are gone afterwards and each block has to reload its
  // history.
  auto block = [&](int64_t outs, int64_t at) -> StatusCode {
    StatusCode st = Ops::fwd(blk, blk, spec, work);
    if (st != StatusOk) return st;
    spectrumProduct(taps, blk, n);
    st = Ops::inv(blk, blk, spec, work);
    if (st != StatusOk) return st;
    copyN(blk + d, dst + at, outs);
    return StatusOk;
  };
  // One block is enough. The zeros behind the input affect only results past len, and those are
  // not stored.
  if (len <= b) {
    copyN(src, blk + d, len);
    zeroN(blk + d + len, b - len);
    return block(len, 0);
  }
  copyN(src, blk + d, b);
  if (StatusCode st = block(b, 0); st != StatusOk) return st;
  for (int64_t at = b; at < len; at += b) {
    // Later blocks take their history straight from src, starting at w = at - d. That index is not
    // negative, because at is at least b and b exceeds d.
    const int64_t r = len - at, w = at - d;
    // With at least n inputs left, the transform reads src directly and the copy into blk is
    // saved. For t = 61 in the R32f flavour, n = 128, d = 60 and b = 68. With len = 300, the
    // blocks at 68 and 136 go this way, while those at 204 and 272 are copied, the last with 88
    // samples, 40 zeros and 28 outputs.
    if (r >= n) {
      if (StatusCode st = Ops::fwd(src + w, blk, spec, work); st != StatusOk) return st;
      spectrumProduct(taps, blk, n);
      if (StatusCode st = Ops::inv(blk, blk, spec, work); st != StatusOk) return st;
      copyN(blk + d, dst + at, b);
    } else {
      const int64_t c = std::min(len - w, n);
      copyN(src + w, blk, c);
      zeroN(blk + c, n - c);
      if (StatusCode st = block(std::min(b, r), at); st != StatusOk) return st;
    }
  }
  return StatusOk;
}

template <Flavour F, class T = typename Traits<F>::Data>
void fftPath(const FirSrSpec* s, const T* src, const T* dlySrc, T* dlyDst, T* dst, int64_t n, uint8_t* buf) {
  using Tr = Traits<F>;
  using S = typename Tr::Seq;
  // The history is counted in sequence elements. In the mixed kind each complex sample is two
  // reals, so d doubles to 2 * (t - 1).
  const int64_t d = int64_t(Tr::kSeqPer) * (s->tapsLen - 1);
  (void)fftKernel<S>(s, reinterpret_cast<const S*>(src), reinterpret_cast<const S*>(dlySrc),
                     reinterpret_cast<S*>(dlyDst), reinterpret_cast<S*>(dst), Tr::kSeqPer * n, d, buf);
}

// ---- 16-bit conversion ----------------------------------------------------

inline int16_t toInt16(float v) {
  // Rounds to nearest with ties to even and saturates: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  // NaN fails both range tests and becomes 0. The range tests must precede the cast to int, which
  // is undefined for values int cannot hold.
  if (v >= 32767.0f) return 32767;
  if (v <= -32768.0f) return -32768;
  if (!(v == v)) return 0;
  const float f = std::floor(v);
  const float frac = v - f;  // exact below 2^23
  int r = static_cast<int>(f);
  if (frac > 0.5f || (frac == 0.5f && (r & 1))) ++r;
  return static_cast<int16_t>(r);
}

}  // namespace

// ---- Entries' bodies -------------------------------------------------------

StatusCode firGetSizeByType(int tapsLen, int tapsType, int* pSpecSize, int* pBufSize) {
  // The length is checked before the type, so a bad length is reported even when the type is also
  // unknown.
  if (tapsLen < 1) return StatusBadSize;
  switch (tapsType) {
    case Type32f: return firGetSize<Flavour::R32f>(tapsLen, pSpecSize, pBufSize);
    case Type32fc: return firGetSize<Flavour::C32fc>(tapsLen, pSpecSize, pBufSize);
    case Type64f: return firGetSize<Flavour::R64f>(tapsLen, pSpecSize, pBufSize);
    case Type64fc: return firGetSize<Flavour::C64fc>(tapsLen, pSpecSize, pBufSize);
    default: return StatusBadDataType;
  }
}

template <Flavour F>
StatusCode firInit(const typename Traits<F>::Tap* pTaps, int tapsLen, int algType, uint8_t* pSpec) {
  using Tr = Traits<F>;
  using S = typename Tr::Seq;
  if (tapsLen < 1) return StatusBadSize;
  Layout l;
  if (StatusCode st = layoutOf<F>(tapsLen, &l); st != StatusOk) return st;
  if (!pTaps || !pSpec) return StatusNullPointer;
  // The unsigned cast also rejects negative values.
  if (static_cast<uint32_t>(algType) > 2u) return StatusBadAlgorithmWord;
  FirSrSpec* s = alignedSpec(pSpec);
  uint8_t* base = reinterpret_cast<uint8_t*>(s);
  s->tapsLen = tapsLen;
  s->pDirTaps = base + 128;
  // These thresholds repeat the ones in layoutTaps. If they differed, directKernel would walk the
  // taps in the wrong layout.
  if constexpr (F == Flavour::R32f) s->word16 = tapsLen >= 32 ? 1 : 0;
  if constexpr (F == Flavour::R64f) s->word16 = tapsLen >= 9 ? 1 : 0;
  layoutTaps<F>(pTaps, tapsLen, s, l.tapArea);
  if (algType != AlgDirect) {
    // The FFT part follows the taps: spec memory, then one area used first for FFT setup and then
    // as work space for the tap transform, hence the larger of the two sizes, then the transformed
    // taps. With AlgDirect none of it is written.
    s->pFftSpecMem = base + 128 + l.tapArea;
    s->pFftInitBuf = s->pFftSpecMem + l.ss;
    s->pFftTaps = s->pFftInitBuf + std::max(l.si, l.sw);
    s->fftLen = l.fftLen;
    if (StatusCode st = FftOps<S>::init(&s->pFftSpec, l.order, s->pFftSpecMem, s->pFftInitBuf); st != StatusOk)
      return st;
    S* ft = static_cast<S*>(s->pFftTaps);
    if constexpr (F == Flavour::R32f32fc) {
      // A zero after each real tap turns taps a, b into a, 0, b, 0. Convolved with interleaved
      // complex data as one real sequence, that keeps the real and imaginary parts apart.
      for (int i = 0; i < tapsLen; ++i) {
        ft[2 * i] = loadAt(pTaps, i);
        ft[2 * i + 1] = 0.0f;
      }
      zeroN(ft + 2 * tapsLen, l.fftLen - 2 * int64_t(tapsLen));
    } else {
      copyN(pTaps, ft, tapsLen);
      zeroN(ft + tapsLen, l.fftLen - int64_t(tapsLen));
    }
    if (StatusCode st = FftOps<S>::fwd(ft, ft, s->pFftSpec, s->pFftInitBuf); st != StatusOk) return st;
  }
  // The real flavours use word20 because word16 already holds their layout flag. firFilter reads
  // the same word back through kAlgAt.
  if constexpr (Tr::kAlgAt == 20) s->word20 = algType;
  else s->word16 = algType;
  return StatusOk;
}

template <Flavour F>
StatusCode firFilter(const typename Traits<F>::Data* pSrc, typename Traits<F>::Data* pDst, int numIters,
                     const uint8_t* pSpec, const typename Traits<F>::Data* pDlySrc,
                     typename Traits<F>::Data* pDlyDst, uint8_t* pBuf) {
  using Tr = Traits<F>;
  using T = typename Tr::Data;
  if (!pSpec || !pSrc || !pDst || !pBuf) return StatusNullPointer;
  if (numIters < 1) return StatusBadSize;
  const FirSrSpec* s = alignedSpec(pSpec);
  const int64_t t = s->tapsLen, d = t - 1;
  constexpr int64_t E = sizeof(T);
  const int alg = Tr::kAlgAt == 20 ? s->word20 : s->word16;
  // The automatic choice needs both thresholds. For R32f with 64 taps, 256 samples take the FFT
  // path and 255 the direct one.
  const bool useFft = alg == AlgFft || (alg == AlgAuto && t >= Tr::kAutoTaps && numIters >= Tr::kAutoLen);
  // The work buffer is divided as layoutOf sized it: the direct scratch, two delay lines of d
  // elements (dly and next), 32768 bytes of chunk output at g, then the FFT block and its work
  // space.
  T* dly = reinterpret_cast<T*>(pBuf + align64(2 * E * t));
  T* next = dly + d;
  uint8_t* g = pBuf + align64(2 * E * t) + align64(2 * E * d);
  auto run = [&](const T* src, const T* in, T* out, T* dst, int64_t n, uint8_t* buf) {
    if (useFft) fftPath<F>(s, src, in, out, dst, n, buf);
    else directWrapper<F>(s, src, in, out, dst, n, reinterpret_cast<T*>(buf));
  };
  if (pDst != pSrc && pDst != pDlySrc) {
    const T* in = pDlySrc;
    // Both paths write the new delay line while parts of the old one may still be needed, so a
    // shared line is first copied into the buffer. Two null pointers also compare equal and give a
    // zero history.
    if (pDlySrc == pDlyDst) {
      if (pDlySrc) copyN(pDlySrc, dly, d);
      else zeroN(dly, d);
      in = dly;
    }
    run(pSrc, in, pDlyDst, pDst, numIters, pBuf);
    return StatusOk;
  }
  // The history is saved before any output is stored, since pDst may be the same memory as
  // pDlySrc.
  if (pDlySrc) copyN(pDlySrc, dly, d);
  else zeroN(dly, d);
  T* chunkOut = reinterpret_cast<T*>(g);
  // An FFT block at the start of pBuf could overwrite dly, next and the chunk output, so it moves
  // behind them. The direct scratch fits in front of them.
  uint8_t* kbuf = useFft ? g + 32768 : pBuf;
  for (int64_t at = 0; at < numIters;) {
    // A chunk goes to chunkOut first and reaches pDst only after its inputs are used and its last
    // d samples are kept in next. Copying next to dly then gives the following chunk its history
    // even when pDst is pSrc.
    const int64_t c = std::min<int64_t>(numIters - at, Tr::kChunk);
    run(pSrc + at, dly, next, chunkOut, c, kbuf);
    copyN(next, dly, d);
    copyN(chunkOut, pDst + at, c);
    at += c;
  }
  if (pDlyDst) copyN(dly, pDlyDst, d);
  return StatusOk;
}

// int16 data through the single-precision kernels, chunk by chunk; the input
// of a chunk is converted before any of its outputs is stored and the delay
// lines are read first and written last, so in place needs no extra path.
// The work areas in pBuf are used at whatever alignment the caller gives.
template <bool kComplex>
StatusCode firFilter16(const void* pSrc, void* pDst, int numIters, const uint8_t* pSpec, const void* pDlySrc,
                       void* pDlyDst, uint8_t* pBuf) {
  constexpr Flavour F = kComplex ? Flavour::C32fc : Flavour::R32f;
  using T = typename Traits<F>::Data;
  // v is the number of floats per sample, and a chunk is 4096 floats for both kinds. The converted
  // input and the output together fill the 32768-byte area.
  constexpr int64_t v = kComplex ? 2 : 1, E = 4 * v, chunk = kComplex ? 2048 : 4096;
  if (!pSpec || !pSrc || !pDst || !pBuf) return StatusNullPointer;
  if (numIters < 1) return StatusBadSize;
  const FirSrSpec* s = alignedSpec(pSpec);
  const int64_t t = s->tapsLen, d = t - 1;
  const int16_t* src = static_cast<const int16_t*>(pSrc);
  int16_t* dst = static_cast<int16_t*>(pDst);
  float* scratch = reinterpret_cast<float*>(pBuf);
  float* cur = reinterpret_cast<float*>(pBuf + align64(2 * E * t));
  float* nxt = cur + v * d;
  float* in = reinterpret_cast<float*>(pBuf + align64(2 * E * t) + align64(2 * E * d));
  float* out = in + 4096;
  if (pDlySrc) {
    const int16_t* ds = static_cast<const int16_t*>(pDlySrc);
    for (int64_t i = 0; i < v * d; ++i) storeAt(cur, i, loadAt(ds, i));
  } else {
    zeroN(cur, v * d);
  }
  for (int64_t at = 0; at < numIters;) {
    const int64_t c = std::min<int64_t>(numIters - at, chunk), m = std::min(c, d),
                  k = std::max<int64_t>(d - c, 0);
    const int16_t* cs = src + v * at;
    for (int64_t i = 0; i < v * c; ++i) storeAt(in, i, loadAt(cs, i));
    // Builds the next delay line from the k newest old samples and the tail of this chunk. With d
    // = 5 and c = 3, k is 2: cur[3..4] moves to nxt[0..1] and the three inputs follow.
    copyN(cur + v * (d - k), nxt, v * k);
    copyN(in + v * (c - (d - k)), nxt + v * k, v * (d - k));
    copyN(cur, scratch, v * d);
    copyN(in, scratch + v * d, v * m);
    // The same split as in directWrapper: m outputs from history joined with input, the rest from
    // the converted input. This function uses the direct form whatever algorithm the spec was
    // built for.
    if (m > 0) directKernel<F>(s, reinterpret_cast<const T*>(scratch), reinterpret_cast<T*>(out), m);
    if (c > m)
      directKernel<F>(s, reinterpret_cast<const T*>(in), reinterpret_cast<T*>(out + v * m), c - m);
    int16_t* cd = dst + v * at;
    for (int64_t i = 0; i < v * c; ++i) storeAt(cd, i, toInt16(loadAt(out, i)));
    // After the swap, cur is the history for the next chunk, and after the last chunk it is the
    // line to return.
    std::swap(cur, nxt);
    at += c;
  }
  if (pDlyDst) {
    int16_t* dd = static_cast<int16_t*>(pDlyDst);
    for (int64_t i = 0; i < v * d; ++i) storeAt(dd, i, toInt16(loadAt(cur, i)));
  }
  return StatusOk;
}

// The header only declares these templates, so every flavour used by other sources needs its
// instance here.
#define OVK_FIR_INSTANCES(F)                                                                          \
  template StatusCode firInit<F>(const Traits<F>::Tap*, int, int, uint8_t*);                          \
  template StatusCode firFilter<F>(const Traits<F>::Data*, Traits<F>::Data*, int, const uint8_t*,     \
                                   const Traits<F>::Data*, Traits<F>::Data*, uint8_t*);
OVK_FIR_INSTANCES(Flavour::R32f)
OVK_FIR_INSTANCES(Flavour::R64f)
OVK_FIR_INSTANCES(Flavour::C32fc)
OVK_FIR_INSTANCES(Flavour::C64fc)
OVK_FIR_INSTANCES(Flavour::R32f32fc)
#undef OVK_FIR_INSTANCES
template StatusCode firFilter16<false>(const void*, void*, int, const uint8_t*, const void*, void*, uint8_t*);
template StatusCode firFilter16<true>(const void*, void*, int, const uint8_t*, const void*, void*, uint8_t*);

}  // namespace ovk::fir
