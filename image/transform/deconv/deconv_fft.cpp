// Frequency-domain deconvolution: the image and its kernel-weighted frame in
// a T x T complex block (T = 2^order), one forward FFT, a product with the
// regularised inverse of the kernel's spectrum kept from Init, one inverse
// FFT; output values not above the threshold become 0.
#include <cmath>
#include <cstring>

#include "image/transform/deconv/deconv.h"
#include "image/transform/deconv/frame.h"
#include "ovki.h"
#include "ovks.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::deconv {
namespace {

// Undoes a known blur by spectral division. deconvFftGetSize reports the memory a state needs,
// deconvFftInit lays it out and stores a regularised reciprocal of the kernel's spectrum per
// channel, and deconvFft multiplies a framed image's spectrum by it. The first two take their
// sizes from plan, so the layout in Init must stay in step with the sum there. The channel count
// is not kept in the state, so runs must pass the one given to Init.
constexpr float kMinThreshold = 1.1920929e-07f;  // 2^-23

// The pointers are absolute addresses into the same state, so a state copied elsewhere still
// points at the old memory.
struct FftHeader {
  std::int32_t blockSize;
  std::int32_t kernelSize;
  float threshold;
  std::int32_t pad;
  float* kernelCopy;
  std::uint8_t* fftBuffer;
  std::uint8_t* fftSpec;
  Complex32f* block;
  Complex32f* spectrum;
  Complex32f* filter;
};
// Init starts its work area 64 bytes past pState, so a larger header must fail to compile rather
// than overlap it.
static_assert(sizeof(FftHeader) == 64, "header of the FFT deconvolution state");

inline i64 up16(i64 n) { return (n + 15) & ~i64(15); }

struct Plan {
  i64 T;
  int specBytes, initBytes, workBytes;
  i64 bytes;
};

// Block side, kernel test and the FFT's sizes; the state size in 64 bits,
// refused when it leaves the int range.
StatusCode plan(int ch, int K, int order, Plan& pl) {
  // A negative order gives a fraction, so T becomes 0 and the kernel is refused. From order 31 on
  // T is capped and the kernel test is skipped, leaving the order to the FFT size call.
  const double t = ovk::ovksPowOne(2.0, double(order));
  if (t > 2147483647.0) {
    pl.T = 2147483647;
  } else {
    pl.T = i64(t);
    if (K > pl.T) return StatusBadSize;
  }
  if (StatusCode st = ovkiFFTGetSize_C_32fc(order, order, FftDivInvByN, HintAccurate, &pl.specBytes, &pl.initBytes,
                                            &pl.workBytes))
    return st;
  // 128 bytes cover the 64-byte header and up to 63 lost to alignment. One buffer serves FFT setup
  // and runs, hence the larger of the two sizes. With ch = 1, K = 5 and order 6 the kernel takes
  // 112 bytes and the three complex planes 98304.
  pl.bytes = 128 + i64(pl.specBytes) + std::max(pl.initBytes, pl.workBytes) + up16(i64(4) * ch * K * K) +
             3 * ch * up16(8 * pl.T * pl.T);
  if (pl.bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  return StatusOk;
}

inline std::uint8_t* align64(std::uint8_t* p) {
  // The outer % 64 turns the 64 of an already aligned address into 0.
  return p + ((64 - reinterpret_cast<std::uintptr_t>(p) % 64) % 64);
}

}  // namespace

StatusCode deconvFftGetSize(int numChannels, int K, int order, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (K < 1) return StatusBadSize;
  if (numChannels != 1 && numChannels != 3) return StatusBadChannelNumber;
  Plan pl;
  if (StatusCode st = plan(numChannels, K, order, pl)) return st;
  *pSize = int(pl.bytes);
  return StatusOk;
}

StatusCode deconvFftInit(int ch, std::uint8_t* pState, const float* pKernel, int K, int order, float threshold) {
  if (!pState || !pKernel) return StatusNullPointer;
  if (K < 1) return StatusBadSize;
  if (threshold < kMinThreshold) return StatusBadArgument;
  Plan pl;
  if (StatusCode st = plan(ch, K, order, pl)) return st;
  const i64 T = pl.T, n = T * T;
  FftHeader h{};
  std::uint8_t* a = align64(pState + 64);
  h.fftSpec = a;
  a += pl.specBytes;
  h.fftBuffer = a;
  a += std::max(pl.initBytes, pl.workBytes);
  h.kernelCopy = reinterpret_cast<float*>(a);
  a += up16(i64(4) * ch * K * K);
  h.block = reinterpret_cast<Complex32f*>(a);
  a += ch * up16(8 * n);
  h.spectrum = reinterpret_cast<Complex32f*>(a);
  a += ch * up16(8 * n);
  h.filter = reinterpret_cast<Complex32f*>(a);
  if (StatusCode st = ovkiFFTInit_C_32fc(order, order, FftDivInvByN, HintAccurate, h.fftSpec, h.fftBuffer)) return st;
  h.blockSize = std::int32_t(T);
  h.kernelSize = K;
  h.threshold = threshold;
  // Written only after the FFT setup succeeds, and by memcpy because pState may have any
  // alignment.
  std::memcpy(pState, &h, sizeof h);
  ovksCopy_32f(pKernel, h.kernelCopy, ch * K * K);
  const auto* spec = reinterpret_cast<const Fft2DSpec*>(h.fftSpec);
  const int rowBytes = int(8 * T);
  for (int c = 0; c < ch; ++c) {
    // The first block and spectrum planes are scratch for every channel here; only the filter
    // keeps a plane per channel.
    ovksSet_32fc({0, 0}, h.block, int(n));
    ovksSet_32fc({0, 0}, h.spectrum, int(n));
    for (int r = 0; r < K; ++r)
      for (int s = 0; s < K; ++s) {
        const float v = h.kernelCopy[(i64(r) * K + s) * ch + c];
        h.block[r * T + s].re = std::fabs(v) > threshold ? v : 0.0f;
      }
    ovkiFFTFwd_CToC_32fc_C1R(h.block, rowBytes, h.spectrum, rowBytes, spec, h.fftBuffer);
    Complex32f* f = h.filter + c * n;
    for (i64 i = 0; i < n; ++i) {
      float re = h.spectrum[i].re, im = h.spectrum[i].im;
      if (std::fabs(re) < threshold) re = 0.0f;
      if (std::fabs(im) < threshold) im = 0.0f;
      // Where neither part exceeds the threshold the filter is 1, which passes the bin unchanged
      // instead of dividing by almost nothing. Otherwise it is the reciprocal: 3 + 4i gives d = 25
      // and 0.12 - 0.16i.
      if (std::fabs(re) > threshold || std::fabs(im) > threshold) {
        const float d = std::fma(im, im, re * re);
        f[i] = {re / d, -im / d};
      } else {
        f[i] = {1.0f, 0.0f};
      }
    }
  }
  return StatusOk;
}

StatusCode deconvFft(int ch, const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi,
                     std::uint8_t* pState) {
  if (!pSrc || !pDst || !pState) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  FftHeader h;
  std::memcpy(&h, pState, sizeof h);
  const i64 T = h.blockSize, K = h.kernelSize, W = roi.width, H = roi.height;
  // The frame adds K - 1 rows and columns, so T = 64 with K = 5 takes at most 60 x 60 pixels.
  if (W + K - 1 > T || H + K - 1 > T) return StatusBadSize;
  if (srcStep < 4 * ch * W || dstStep < 4 * ch * W) return StatusBadStep;
  if (srcStep % 4 || dstStep % 4) return StatusStepNotElementMultiple;
  const i64 n = T * T, p = K / 2;
  const float thr = h.threshold;
  const auto* spec = reinterpret_cast<const Fft2DSpec*>(h.fftSpec);
  const int rowBytes = int(8 * T);
  // The planes still hold the last run's inverse FFT output or Init's kernel, and the pixel loop
  // sets only real parts, so old values must be cleared.
  for (int c = 0; c < ch; ++c) ovksSet_32fc({0, 0}, h.block + c * n, int(n));
  for (int c = 0; c < ch; ++c) {
    Complex32f* blk = h.block + c * n;
    Complex32f* spc = h.spectrum + c * n;
    for (i64 y = 0; y < H; ++y) {
      const auto* row = reinterpret_cast<const std::uint8_t*>(pSrc) + y * srcStep;
      Complex32f* b = blk + (p + y) * T + p;
      for (i64 x = 0; x < W; ++x) b[x].re = ldf(row, x * ch + c);
    }
    owniDeconvFillFrame_32f<2>(reinterpret_cast<float*>(blk), T, pSrc, srcStep, roi, ch, c, h.kernelCopy + c, ch, int(K), thr);
    ovkiFFTFwd_CToC_32fc_C1R(blk, rowBytes, spc, rowBytes, spec, h.fftBuffer);
    ovksMul_32fc_I(h.filter + c * n, spc, int(n));
    ovkiFFTInv_CToC_32fc_C1R(spc, rowBytes, blk, rowBytes, spec, h.fftBuffer);
    for (i64 y = 0; y < H; ++y) {
      auto* row = reinterpret_cast<std::uint8_t*>(pDst) + y * dstStep;
      // Pixels went in at offset p but come out from offset 0: Init put the kernel's first
      // element, not its centre, at the origin, so the division shifts the image back by p.
      const Complex32f* b = blk + y * T;
      for (i64 x = 0; x < W; ++x) {
        const float v = b[x].re;
        stf(row, x * ch + c, std::fabs(v) > thr ? v : 0.0f);
      }
    }
  }
  return StatusOk;
}

}  // namespace ovk::image::deconv
