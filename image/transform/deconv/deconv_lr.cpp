// Lucy-Richardson deconvolution on an extended grid: the image with its
// kernel-weighted frame, numIter rounds of blur (convolution with the
// kernel), ratio observed / blurred, correction and multiplicative update.
// Both filter passes run the general linear filter in its in-memory border
// mode over planes that keep a zero margin around the grid.
//
// The correction is the adjoint of the blur: the ratio correlated with the
// kernel itself, sum k[r][s] ratio(Y - q + r, X - q + s). (Correcting with
// the transposed kernel instead agrees with it only for kernels symmetric
// under the transposed 180-degree turn, and lets other kernels diverge.)
#include <cmath>
#include <cstring>

#include "image/transform/deconv/deconv.h"
#include "image/transform/deconv/frame.h"
#include "ovki.h"
#include "ovks.h"

#include <hwy/highway.h>

namespace ovk::image::deconv {
namespace {

// Lowest threshold init accepts. The accepted value later gates the division in ratioRow, the
// frame normaliser and the output pixels.
constexpr float kMinThreshold = 1.1920929e-07f;  // 2^-23
// Magnitudes at or below this count as zero in updateRow. Two factors just above it multiply to
// about 1.4e-30, well over the smallest normal float of about 1.2e-38, so an accepted product
// never turns subnormal.
constexpr float kUpdateFloor = 1.1754943e-15f;   // bits 0x26A96816

// Front record of the caller's state block. Its pointers are absolute, so an initialised block
// cannot be copied or moved to another address. init and run must agree on Ch, because the
// per-channel arrays shift the members behind them.
template <int Ch>
struct LrHeader {
  std::int32_t planeStride;
  // Bounds the extended grid, not the image: run needs roi plus kernelSize - 1 to fit in each
  // direction.
  ImageSize maxRoi;
  std::int32_t kernelSize;
  ImageSize kernelRoi;
  ImagePoint anchor;
  float threshold;
  float* kernelCopy;
  float* kernelTransposed;
  float* observedPlane;
  float* estimatePlane;
  // Holds the blurred estimate and then, overwritten in place, the ratio that the second filter
  // pass reads.
  float* blurredPlane;
  float* correctionPlane;
  FilterBorderSpec* forwardSpec[Ch];
  FilterBorderSpec* backwardSpec[Ch];
  float* forwardTaps[Ch];
  float* backwardTaps[Ch];
  std::uint8_t* filterBuffer;
};
// Multiples of 64 keep the first array behind the header on a 64-byte boundary. With 8-byte
// pointers, 88 bytes up to forwardSpec, 32 per channel and 8 for filterBuffer give 128 and 192.
static_assert(sizeof(LrHeader<1>) == 128 && sizeof(LrHeader<3>) == 192, "Lucy-Richardson state headers");

// Rounds a byte count up to a multiple of 16: a 3 x 3 kernel of 36 bytes takes 48.
inline i64 ru16(i64 n) { return (n + 15) & ~i64(15); }

namespace hn = hwy::HWY_NAMESPACE;

// b = o / b where |b| > thr, else 0 (a NaN b or threshold gives 0).
void ratioRow(const float* o, float* b, i64 n, float thr) {
  const hn::ScalableTag<float> d;
  const i64 L = i64(hn::Lanes(d));
  const auto t = hn::Set(d, thr);
  i64 x = 0;
  // Whole vectors only; the scalar loop applies the same test to the last n % L elements, so
  // nothing outside the row is touched.
  for (; x + L <= n; x += L) {
    const auto vb = hn::LoadU(d, b + x);
    hn::StoreU(hn::IfThenElseZero(hn::Gt(hn::Abs(vb), t), hn::Div(hn::LoadU(d, o + x), vb)), d, b + x);
  }
  for (; x < n; ++x) b[x] = std::fabs(b[x]) > thr ? o[x] / b[x] : 0.0f;
}

// e = e * r where both magnitudes exceed the update floor, else 0.
void updateRow(float* e, const float* r, i64 n) {
  const hn::ScalableTag<float> d;
  const i64 L = i64(hn::Lanes(d));
  const auto t = hn::Set(d, kUpdateFloor);
  i64 x = 0;
  for (; x + L <= n; x += L) {
    const auto ve = hn::LoadU(d, e + x), vr = hn::LoadU(d, r + x);
    // Zero is final: a sample stored as 0 fails this test in every later round and stays 0.
    const auto ok = hn::And(hn::Gt(hn::Abs(ve), t), hn::Gt(hn::Abs(vr), t));
    hn::StoreU(hn::IfThenElseZero(ok, hn::Mul(ve, vr)), d, e + x);
  }
  for (; x < n; ++x) e[x] = std::fabs(e[x]) > kUpdateFloor && std::fabs(r[x]) > kUpdateFloor ? e[x] * r[x] : 0.0f;
}

struct Sizes {
  int specBytes, bufferBytes;
  i64 total;
};

// K equal to maxRoi.width passes, but then leaves room for an image one pixel wide, since run
// needs W + K - 1 <= maxRoi.width.
StatusCode sizeCheck(int K, ImageSize maxRoi) {
  if (K < 1 || maxRoi.width < 1 || maxRoi.height < 1 || K > maxRoi.width || K > maxRoi.height) return StatusBadSize;
  return StatusOk;
}

// State bytes in 64 bits; the filter's own size query and a total past the
// int range both fail rather than report a wrapped size.
StatusCode sizes(int ch, int K, ImageSize maxRoi, Sizes& s) {
  // One channel even for three-channel images, since run filters each channel as a separate plane.
  if (StatusCode st = ovkiFilterBorderGetSize({K, K}, maxRoi, Type32f, Type32f, 1, &s.specBytes, &s.bufferBytes))
    return st;
  const i64 k2 = i64(K) * K, n = (K + i64(maxRoi.width)) * (K + i64(maxRoi.height));
  // Must cover every slice init takes: 64 bytes of alignment slack, header, two kernel copies, ch
  // observed and three work planes, specs, filter buffer and taps. With K = 3 and maxRoi 8 x 6, n
  // is 11 * 9 = 99 and a plane takes 400 bytes.
  s.total = 64 + sizeof(LrHeader<1>) * (ch == 1) + sizeof(LrHeader<3>) * (ch == 3) + 2 * ru16(4 * ch * k2) +
            (ch + 3) * ru16(4 * n) + 2 * ch * i64(s.specBytes) + s.bufferBytes + 8 * ch * k2;
  if (s.total > INT32_MAX) return StatusSizeBeyondIntRange;
  return StatusOk;
}

template <int Ch>
StatusCode init(std::uint8_t* pState, const float* pKernel, int K, ImageSize maxRoi, float threshold) {
  if (!pKernel || !pState) return StatusNullPointer;
  if (StatusCode st = sizeCheck(K, maxRoi)) return st;
  if (threshold < kMinThreshold) return StatusBadArgument;
  Sizes sz;
  if (StatusCode st = sizes(Ch, K, maxRoi, sz)) return st;
  const i64 k2 = i64(K) * K, n = (K + i64(maxRoi.width)) * (K + i64(maxRoi.height));
  LrHeader<Ch> h{};
  h.planeStride = K + maxRoi.width;
  h.maxRoi = maxRoi;
  h.kernelSize = K;
  h.kernelRoi = {K, K};
  h.anchor = {(K - 1) / 2, (K - 1) / 2};
  h.threshold = threshold;
  // The header goes to pState itself, aligned or not, while the arrays start one header length
  // behind the next 64-byte boundary. The padding, 56 bytes for a pState 8 past a boundary, keeps
  // them clear of the header.
  std::uint8_t* a = pState + ((64 - reinterpret_cast<std::uintptr_t>(pState) % 64) % 64) + sizeof h;
  // Hands out consecutive slices without a bound check, so a slice added here needs its bytes
  // added in sizes too.
  auto take = [&](i64 bytes) {
    std::uint8_t* r = a;
    a += bytes;
    return r;
  };
  h.kernelCopy = reinterpret_cast<float*>(take(ru16(4 * Ch * k2)));
  h.kernelTransposed = reinterpret_cast<float*>(take(ru16(4 * Ch * k2)));
  h.observedPlane = reinterpret_cast<float*>(take(Ch * ru16(4 * n)));
  h.estimatePlane = reinterpret_cast<float*>(take(ru16(4 * n)));
  h.blurredPlane = reinterpret_cast<float*>(take(ru16(4 * n)));
  h.correctionPlane = reinterpret_cast<float*>(take(ru16(4 * n)));
  if constexpr (Ch == 1) {
    h.forwardSpec[0] = reinterpret_cast<FilterBorderSpec*>(take(sz.specBytes));
    h.backwardSpec[0] = reinterpret_cast<FilterBorderSpec*>(take(sz.specBytes));
    h.filterBuffer = take(sz.bufferBytes);
    h.forwardTaps[0] = reinterpret_cast<float*>(take(4 * k2));
    h.backwardTaps[0] = reinterpret_cast<float*>(take(4 * k2));
  } else {
    h.filterBuffer = take(sz.bufferBytes);
    for (int c = 0; c < Ch; ++c) {
      h.forwardSpec[c] = reinterpret_cast<FilterBorderSpec*>(take(sz.specBytes));
      h.backwardSpec[c] = reinterpret_cast<FilterBorderSpec*>(take(sz.specBytes));
      h.forwardTaps[c] = reinterpret_cast<float*>(take(4 * k2));
      h.backwardTaps[c] = reinterpret_cast<float*>(take(4 * k2));
    }
  }
  std::memcpy(pState, &h, sizeof h);
  for (int c = 0; c < Ch; ++c) {
    float* plane = h.kernelCopy + c * k2;
    float* tr = h.kernelTransposed + c * k2;
    // Splits interleaved taps into one plane per channel: with Ch = 3, tap 2 of channel 1 comes
    // from pKernel[7].
    for (i64 i = 0; i < k2; ++i) plane[i] = ldf(pKernel, i * Ch + c);
    for (int r = 0; r < K; ++r)
      for (int s = 0; s < K; ++s) tr[r * K + s] = plane[s * K + r];
    // The filter correlates with its taps: the kernel turned by 180 degrees
    // blurs, the kernel as it stands gives the correction.
    ovksFlip_32f(plane, h.forwardTaps[c], int(k2));
    ovksCopy_32f(plane, h.backwardTaps[c], int(k2));
    ovkiFilterBorderInit_32f(h.forwardTaps[c], {K, K}, Type32f, 1, RoundNearestEven, h.forwardSpec[c]);
    ovkiFilterBorderInit_32f(h.backwardTaps[c], {K, K}, Type32f, 1, RoundNearestEven, h.backwardSpec[c]);
  }
  return StatusOk;
}

template <int Ch>
StatusCode run(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, int numIter,
               std::uint8_t* pState) {
  if (!pSrc || !pDst || !pState) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  LrHeader<Ch> h;
  std::memcpy(&h, pState, sizeof h);
  const i64 K = h.kernelSize, W = roi.width, H = roi.height, S = h.planeStride;
  // With K = 5 and a 64 x 64 maxRoi the largest image is 60 x 60.
  if (W + K - 1 > h.maxRoi.width || H + K - 1 > h.maxRoi.height) return StatusBadSize;
  if (srcStep < 4 * Ch * W || dstStep < 4 * Ch * W) return StatusBadStep;
  if (srcStep % 4 || dstStep % 4) return StatusStepNotElementMultiple;
  if (numIter < 1) return StatusBadArgument;
  // p + q = K - 1, so image and frame fill the gw x gh grid exactly. K = 5 gives p = q = 2; K = 4
  // gives p = 2, q = 1.
  const i64 p = K / 2, q = (K - 1) / 2, n = S * (K + i64(h.maxRoi.height));
  const i64 gw = W + K - 1, gh = H + K - 1;
  const float thr = h.threshold;
  const ImageSize grid{int(gw), int(gh)};
  const int planeStep = int(4 * S);
  for (int c = 0; c < Ch; ++c) {
    // Channel planes are spaced by the maxRoi area, less than n floats, so neighbours overlap.
    // This works because channels run one after another and each rewrites its whole grid before
    // reading it; they cannot run in parallel.
    float* obs = h.observedPlane + c * i64(h.maxRoi.width) * h.maxRoi.height;
    float* est = h.estimatePlane;
    float* blur = h.blurredPlane;
    float* corr = h.correctionPlane;
    // Clears the margins too, because the filter reads past the grid edge. Later writes stay
    // inside gw x gh, so the margins remain zero through all rounds.
    ovksSet_32f(0.0f, est, int(n));
    ovksSet_32f(0.0f, blur, int(n));
    ovksSet_32f(0.0f, corr, int(n));
    for (i64 y = 0; y < H; ++y) {
      const auto* row = reinterpret_cast<const std::uint8_t*>(pSrc) + y * srcStep;
      float* o = obs + (p + y) * S + p;
      for (i64 x = 0; x < W; ++x) o[x] = ldf(row, x * Ch + c);
    }
    owniDeconvFillFrame_32f<1>(obs, S, pSrc, srcStep, roi, Ch, c, h.kernelCopy + c * K * K, 1, int(K), thr);
    float* estG = est + p * S + p;
    float* blurG = blur + p * S + p;
    float* corrG = corr + p * S + p;
    for (i64 y = 0; y < gh; ++y) std::memcpy(estG + y * S, obs + y * S, size_t(gw) * 4);
    for (int it = 0; it < numIter; ++it) {
      // For odd K the source is estG. For even K it starts one row and column earlier, so the blur
      // reads rows Y - p to Y + q and the correction Y - q to Y + p: for K = 4, Y - 2 to Y + 1
      // against Y - 1 to Y + 2. Without the shift the passes would not be adjoint.
      ovkiFilterBorder_32f_C1R(est + q * S + q, planeStep, blurG, planeStep, grid, BorderInMemAll, nullptr,
                               h.forwardSpec[c], h.filterBuffer);
      for (i64 y = 0; y < gh; ++y) ratioRow(obs + y * S, blurG + y * S, gw, thr);
      ovkiFilterBorder_32f_C1R(blurG, planeStep, corrG, planeStep, grid, BorderInMemAll, nullptr, h.backwardSpec[c],
                               h.filterBuffer);
      for (i64 y = 0; y < gh; ++y) updateRow(estG + y * S, corrG + y * S, gw);
    }
    for (i64 y = 0; y < H; ++y) {
      auto* row = reinterpret_cast<std::uint8_t*>(pDst) + y * dstStep;
      const float* e = estG + (p + y) * S + p;
      // Writes channel c alone, whose source samples have all been read by now, so pSrc and pDst
      // may be the same image with the same step.
      for (i64 x = 0; x < W; ++x) stf(row, x * Ch + c, std::fabs(e[x]) > thr ? e[x] : 0.0f);
    }
  }
  return StatusOk;
}

}  // namespace

// Writes *pSize only on success. The channel test must precede sizes, which counts a header only
// for 1 or 3 channels.
StatusCode deconvLrGetSize(int numChannels, int K, ImageSize maxRoi, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (StatusCode st = sizeCheck(K, maxRoi)) return st;
  if (numChannels != 1 && numChannels != 3) return StatusBadChannelNumber;
  Sizes sz;
  if (StatusCode st = sizes(numChannels, K, maxRoi, sz)) return st;
  *pSize = int(sz.total);
  return StatusOk;
}

// Any ch other than 1 takes the three-channel path, so callers must pass 1 or 3.
StatusCode deconvLrInit(int ch, std::uint8_t* pState, const float* pKernel, int K, ImageSize maxRoi, float threshold) {
  return ch == 1 ? init<1>(pState, pKernel, K, maxRoi, threshold) : init<3>(pState, pKernel, K, maxRoi, threshold);
}

// ch must match the deconvLrInit call that built the state. The work planes live in that state, so
// two calls cannot use one state at the same time.
StatusCode deconvLr(int ch, const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, int numIter,
                    std::uint8_t* pState) {
  return ch == 1 ? run<1>(pSrc, srcStep, pDst, dstStep, roi, numIter, pState)
                 : run<3>(pSrc, srcStep, pDst, dstStep, roi, numIter, pState);
}

}  // namespace ovk::image::deconv
