// Bit-depth reduction entries: argument checks in the family's order, the
// driver chosen by dither kind and noise from a table, and the work-buffer
// size query shared by every type pair and layout.
#include <cstdint>

#include "color/dither/bayer.h"
#include "color/dither/diffuse.h"
#include "color/dither/levels.h"
#include "color/dither/onebit.h"
#include "color/dither/plain.h"
#include "ovkcc.h"

namespace ovk::color::dither {
namespace {

// Every driver behind one signature: byte steps in, each driver converts
// them to the unit it works in.
template <class S, class D>
using Driver = StatusCode (*)(const S*, std::int32_t, D*, std::int32_t, ImageSize, std::int32_t, std::int32_t, int, int,
                              std::uint8_t*);

// Noise, dither kind and work buffer are unnamed because plain quantisation uses none of them.
// That is why this driver fills both noise columns of its table row and why bufferSize answers 0
// for the kind. A null pBuffer is accepted here.
template <class S, class D>
StatusCode plainDriver(const S* s, std::int32_t ss, D* d, std::int32_t ds, ImageSize roi, std::int32_t n, std::int32_t,
                       int layout, int, std::uint8_t*) {
  // The steps go on in bytes, unlike in the two diffusion drivers, so elemStep must not be applied
  // here.
  return ownNo_PX(s, ss, d, ds, roi, n, layout);
}

// Kind is dropped since the table row already fixed it, and noise above 0 is fixed by kNoise. The
// buffer is needed even without noise, because the two error rows live in it; diffuseRows returns
// StatusNullPointer when it is null.
template <class S, class D, bool kNoise>
StatusCode fsDriver(const S* s, std::int32_t ss, D* d, std::int32_t ds, ImageSize roi, std::int32_t n,
                    std::int32_t noise, int layout, int, std::uint8_t* buf) {
  // diffuseRows advances typed pointers, so byte steps become element steps first. A 1926-byte
  // step over 16-bit samples becomes 963; an odd byte count would lose its remainder in the shift.
  // S and D get separate conversions because their sizes can differ.
  return ownReduceBits_fs<S, D, kNoise>(s, elemStep<S>(ss), d, elemStep<D>(ds), roi, n, noise, layout, buf);
}

// Serves kinds 2 and 3 alike. The kind is passed on because the weight set is picked at run time
// in innerReduceBits_st_jj, where DitherDiffusionB takes the Stucki weights and the other kind the
// Jarvis ones.
template <class S, class D, bool kNoise>
StatusCode rowsDriver(const S* s, std::int32_t ss, D* d, std::int32_t ds, ImageSize roi, std::int32_t n,
                      std::int32_t noise, int layout, int kind, std::uint8_t* buf) {
  // The same step conversion as for Floyd-Steinberg, but this path keeps three error rows with a
  // margin of two floats on each side, so it needs the larger buffer that bufferSize reports for
  // these kinds.
  return ownReduceBits_st_jj<S, D, kNoise>(s, elemStep<S>(ss), d, elemStep<D>(ds), roi, n, noise, layout, kind, buf);
}

// Splits four ways, by layout and by noise. The unit of the steps depends on the layout branch, so
// a call moved from one branch to the other must change its step arguments too.
template <class S, class D, bool kNoise>
StatusCode bayerDriver(const S* s, std::int32_t ss, D* d, std::int32_t ds, ImageSize roi, std::int32_t n,
                       std::int32_t noise, int layout, int, std::uint8_t* buf) {
  // Code 5 is the layout with four processed channels. Its kernels take byte steps, so ss and ds
  // pass through unconverted.
  if (layout == 5) {
    // The noise kernel is the one that receives the buffer, for its tables. The noiseless one gets
    // no buffer at all, which agrees with bufferSize giving 0 for this kind when noise is 0.
    if constexpr (kNoise)
      return ownReduceBits_bayer_noise<S, D, true>(s, ss, d, ds, roi, n, noise, layout, buf);
    else
      return ownReduceBits_bayer_c4(s, ss, d, ds, roi, n);
  }
  // The remaining layouts work in element steps. Passing bytes here would move a 16-bit image two
  // rows' worth of data per row and a float image four.
  if constexpr (kNoise)
    return ownReduceBits_bayer_noise<S, D, false>(s, elemStep<S>(ss), d, elemStep<D>(ds), roi, n, noise, layout, buf);
  else
    return ownReduceBits_bayer(s, elemStep<S>(ss), d, elemStep<D>(ds), roi, n, layout);
}

// [kind][noise above 0]
template <class S, class D>
constexpr Driver<S, D> kDrivers[5][2] = {
    {plainDriver<S, D>, plainDriver<S, D>},
    {fsDriver<S, D, false>, fsDriver<S, D, true>},
    {rowsDriver<S, D, false>, rowsDriver<S, D, true>},
    {rowsDriver<S, D, false>, rowsDriver<S, D, true>},
    {bayerDriver<S, D, false>, bayerDriver<S, D, true>},
};

// kLayout: 1 C1R, 3 C3R, 4 AC4R, 5 C4R.
template <class S, class D, int kLayout>
StatusCode reduceBits(const S* pSrc, int srcStep, D* pDst, int dstStep, ImageSize roi, int noise, DitherKind kind,
                      int levels, std::uint8_t* pBuffer) {
  // The order of the checks decides which status a caller sees when several arguments are bad: a
  // null image wins over a bad size, and so on down. pBuffer is not tested here, since some kinds
  // run without one; the diffusion driver tests it itself.
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // The unsigned cast folds both bounds into one comparison: -1 becomes 4294967295 and fails,
  // while 0 to 100 pass.
  if (static_cast<std::uint32_t>(noise) > 100) return StatusBadNoiseAmount;
  // The limit follows the destination, not the source: a 16-bit or float source reduced to 8 bits
  // still has at most 256 levels.
  constexpr int kMaxLevels = sizeof(D) == 1 ? 256 : 65536;
  // At least two levels keep the count less one at 1 or more. Pair::step divides by that number,
  // so a single level would divide by zero.
  if (levels < 2 || levels > kMaxLevels) return StatusBadLevelCount;
  // Guards the index into kDrivers, which has five rows, so it must come before the lookup. A
  // negative kind wraps to a large value and is refused as well.
  if (static_cast<std::uint32_t>(kind) > 4) return StatusBadDitherKind;
  // Drivers take the number of intervals, not levels: 256 levels on 8-bit data give 255 and a step
  // of 1, two levels give 1 and a step of 255. The noise amount selects the column and is also
  // passed on, because it sets the threshold spread: 20 gives diffusion thresholds from 30 to 70
  // percent of a step.
  return kDrivers<S, D>[kind][noise > 0 ? 1 : 0](pSrc, srcStep, pDst, dstStep, roi, levels - 1, noise, kLayout, kind,
                                                 pBuffer);
}

// The size depends on width, noise and kind alone. Channels are diffused one after another through
// the same error rows, so their count adds nothing, and rows are reused down the image, so the
// height does not enter either. On an error *pSize keeps its old value.
StatusCode bufferSize(ChannelCode code, ImageSize roi, int noise, DitherKind kind, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1) return StatusBadSize;
  // The layout is validated although it does not change the result.
  if (code != ChannelsC1 && code != ChannelsC3 && code != ChannelsC4 && code != ChannelsAC4)
    return StatusBadChannelLayout;
  // Noise and kind have the same accepted ranges as in reduceBits, so a combination refused here
  // is refused there too.
  if (static_cast<std::uint32_t>(noise) > 100) return StatusBadNoiseAmount;
  if (static_cast<std::uint32_t>(kind) > 4) return StatusBadDitherKind;
  // Returns before the noise term is added, since plainDriver ignores noise and needs no tables.
  if (kind == DitherNone) {
    *pSize = 0;
    return StatusOk;
  }
  // Sums are kept in 64 bits so that the range check below sees the true size; 12 * w alone would
  // overflow an int from a width of 178956971.
  const std::int64_t w = roi.width;
  // Mirrors the error rows of diffuseRows: two rows of w + 2 floats make 8w + 16 bytes, three rows
  // of w + 4 floats make 12w + 48. A width of 640 gives 5136 and 7728. A change to the row count
  // or margin there has to be repeated here.
  std::int64_t size = kind == DitherFloydSteinberg ? 8 * w + 16 : kind == DitherBayer ? 0 : 12 * w + 48;
  // The tables take 6144 bytes: 1024 floats and 1024 16-bit offsets. buildNoise puts the generator
  // states after them and the error rows last. Ordered dither also gets this part, although it has
  // no error rows.
  if (noise != 0) size += 64 + 64 + 6144;
  // alignBuffer may skip up to 63 bytes to reach a 64-byte boundary, so room is added for that. A
  // size of 0 stays 0, meaning no buffer is needed. Floyd-Steinberg at width 640 ends at 5200
  // bytes without noise and 11472 with it.
  if (size != 0) size += 64;
  // Without noise, Floyd-Steinberg fits up to a width of 268435445, which gives 2147483640; one
  // pixel more is refused.
  if (size > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::color::dither

using ovk::color::dither::reduceBits;

extern "C" {

// Ask with the same width, noise and kind as the reduction that follows. The buffer may start at
// any address, as the size includes the alignment slack.
OVK_API StatusCode ovkiReduceBitsGetBufferSize(ChannelCode channelCode, ImageSize roiSize, int noise,
                                               DitherKind ditherKind, int* pBufferSize) {
  return ovk::color::dither::bufferSize(channelCode, roiSize, noise, ditherKind, pBufferSize);
}

// Does not go through reduceBits or its driver table: it takes a threshold and a destination bit
// offset instead of noise and a level count. The two reserved arguments are discarded, and
// argument checking is left to reduceBits1u.
OVK_API StatusCode ovkiReduceBits_8u1u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int dstBitOffset, ImageSize roiSize, int reserved1, int reserved2, DitherKind ditherKind, uint8_t threshold, uint8_t* pBuffer) { (void)reserved1, (void)reserved2; return ovk::color::dither::reduceBits1u(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, ditherKind, threshold, pBuffer); }

// The last template argument is the layout code, which channelsOf and strideOf turn into a channel
// count and a pixel stride; code 1 gives one of each.
OVK_API StatusCode ovkiReduceBits_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                         ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                         uint8_t* pBuffer) {
  return reduceBits<uint8_t, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Diffusion finishes the first channel over the whole region before starting the second, stepping
// three elements per pixel.
OVK_API StatusCode ovkiReduceBits_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                         ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                         uint8_t* pBuffer) {
  return reduceBits<uint8_t, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Code 4 means three channels at a stride of four, so diffusion leaves the fourth destination
// element of every pixel untouched.
OVK_API StatusCode ovkiReduceBits_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                          ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                          uint8_t* pBuffer) {
  return reduceBits<uint8_t, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Code 5 means four channels at a stride of four, so the fourth is reduced like the others. It is
// also the code that bayerDriver sends to its separate kernels.
OVK_API StatusCode ovkiReduceBits_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                         ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                         uint8_t* pBuffer) {
  return reduceBits<uint8_t, uint8_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Up to 65536 levels are accepted, and with that many the step is exactly 1 in the 16-bit working
// scale.
OVK_API StatusCode ovkiReduceBits_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                          ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                          uint8_t* pBuffer) {
  return reduceBits<uint16_t, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                          ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                          uint8_t* pBuffer) {
  return reduceBits<uint16_t, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                           ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                           uint8_t* pBuffer) {
  return reduceBits<uint16_t, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                          ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                          uint8_t* pBuffer) {
  return reduceBits<uint16_t, uint16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Signed samples are shifted to the unsigned scale and back: -32768 works as 0, 0 as 32768 and
// 32767 as 65535. Levels are therefore spaced from -32768 upward, and 0 need not be one of them.
OVK_API StatusCode ovkiReduceBits_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                          ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                          uint8_t* pBuffer) {
  return reduceBits<int16_t, int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                          ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                          uint8_t* pBuffer) {
  return reduceBits<int16_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                           ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                           uint8_t* pBuffer) {
  return reduceBits<int16_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                          ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                          uint8_t* pBuffer) {
  return reduceBits<int16_t, int16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// The result is the upper byte of a 16-bit level. With 256 levels the step is 257, so level 1 is
// 257 and gives 1, and level 255 is 65535 and gives 255.
OVK_API StatusCode ovkiReduceBits_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<uint16_t, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<uint16_t, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<uint16_t, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<uint16_t, uint8_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Floyd-Steinberg rounds the level before taking the upper byte for this pair, while the three-row
// kinds truncate it. With three levels the middle one is 32767.5, which gives 128 in the first
// case and 127 in the second.
OVK_API StatusCode ovkiReduceBits_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<int16_t, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<int16_t, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<int16_t, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<int16_t, uint8_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Float samples have a nominal range of 0 to 1; in diffusion a corrected value of 1 or more stores
// 255 and a negative one 0. For the middle of three levels, 0.5 * 255 = 127.5 becomes 128 with
// Floyd-Steinberg and 127 with the three-row kinds.
OVK_API StatusCode ovkiReduceBits_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<float, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<float, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<float, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                            ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                            uint8_t* pBuffer) {
  return reduceBits<float, uint8_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Source and destination steps are both in bytes but shift differently in the diffusion drivers:
// by two for the floats, by one for the 16-bit results.
OVK_API StatusCode ovkiReduceBits_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<float, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_32f16u_C3R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<float, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_32f16u_AC4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                              ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                              uint8_t* pBuffer) {
  return reduceBits<float, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_32f16u_C4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<float, uint16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// Levels are scaled to 0..65535 and then lowered by 32768, so an input of 0 gives -32768 and 1
// gives 32767. Negative inputs do not map to negative results; they saturate at -32768.
OVK_API StatusCode ovkiReduceBits_32f16s_C1R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<float, int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_32f16s_C3R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<float, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
OVK_API StatusCode ovkiReduceBits_32f16s_AC4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                              ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                              uint8_t* pBuffer) {
  return reduceBits<float, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}
// The fourth channel gets the same scaling and offset as the colours in diffusion, so a fourth
// element of 0 is stored as -32768, not 0.
OVK_API StatusCode ovkiReduceBits_32f16s_C4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                             ImageSize roiSize, int noise, DitherKind ditherKind, int levels,
                                             uint8_t* pBuffer) {
  return reduceBits<float, int16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherKind, levels, pBuffer);
}

}  // extern "C"
