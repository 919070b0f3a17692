// The subsampled YUV conversions whose walk is more than one plan over the
// rows: the packed 4:2:2 layouts and the whole-image (step-free) forms.
#include "color/yuv/yuv42x.h"

namespace ovk::color::yuv42x {

namespace {
// Passed with a count of 0 when the source is a single interleaved pointer, so checkPlanes has no
// source planes to test.
const std::uint8_t* const* noPlanes = nullptr;

// Implied steps of contiguous subsampled planes.
struct Steps {
  // Indexed like the plane arrays, luma first. Samples are one byte and rows have no padding, so a
  // step equals the samples in a row.
  int s[3];
};
// The caller supplies the chroma width because the rounding differs: at width 5 the 4:2:2 forms
// pass 3 and the 4:2:0 forms pass 2.
Steps lumaChroma(int w, int chroma) { return {{w, chroma, chroma}}; }
}  // namespace

StatusCode rgbToYuv422C3C2(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  forward422<ToC2>(PackedIn<3>{pSrc, srcStep}, PackedPairsOut{pDst, dstStep, sampling::kYCbCr}, size);
  return StatusOk;
}

// Takes no steps, so rows must follow each other without gaps. When oneRow holds, the image is
// walked as one long run; otherwise row by row with the implied steps.
StatusCode rgbToYuv422C3P3(const std::uint8_t* pSrc, std::uint8_t* const* pDst, ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, noPlanes, 0, pDst, pDst, 3, size); st != StatusOk) return st;
  if (!oneRow(size)) {
    // Rounds up so that an odd last pixel has its own chroma sample in each row.
    const Steps d = lumaChroma(size.width, (size.width + 1) / 2);
    return packedToSub<false, ToC3P3General, ToC3P3Aligned>(pSrc, 3 * size.width, pDst, d.s, size);
  }
  // The width is widened before multiplying because the pixel count can exceed an int: 65536 x
  // 32768 is already 2^31. Hence the 64-bit offset with an int length for each piece.
  asOneRow(static_cast<std::int64_t>(size.width) * size.height, [&](std::int64_t off, int len) {
    // An offset of 1000 pixels reads from source byte 3000 and writes luma from 1000 and chroma
    // from 500. Halving is exact only for an even offset, so a piece must start on a pair
    // boundary.
    rowForward422<ToC3P3General>(PackedIn<3>::Row{pSrc + 3 * off},
                                 SubPlanesOut::Row{pDst[0] + off, pDst[1] + off / 2, pDst[2] + off / 2}, len);
  });
  return StatusOk;
}

// Planar twin of the function above, with one plan for both walks.
StatusCode rgbToYuv422P3(const std::uint8_t* const* pSrc, std::uint8_t* const* pDst, ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, pDst, 3, size); st != StatusOk) return st;
  if (!oneRow(size)) {
    const Steps d = lumaChroma(size.width, (size.width + 1) / 2);
    return planesToSub<false, ToP3>(pSrc, size.width, pDst, d.s, size);
  }
  asOneRow(static_cast<std::int64_t>(size.width) * size.height, [&](std::int64_t off, int len) {
    // Source planes are at full resolution and advance by the whole offset; only the chroma
    // outputs advance by half.
    rowForward422<ToP3>(PlanarIn::Row{pSrc[0] + off, pSrc[1] + off, pSrc[2] + off},
                        SubPlanesOut::Row{pDst[0] + off, pDst[1] + off / 2, pDst[2] + off / 2}, len);
  });
  return StatusOk;
}

// Has no single-run path: in 4:2:0 a chroma row belongs to two luma rows, so the row structure has
// to be kept.
StatusCode rgbToYuv420P3(const std::uint8_t* const* pSrc, std::uint8_t* const* pDst, ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, pDst, 3, size); st != StatusOk) return st;
  // Rounds down, so an odd last column adds no chroma sample to the plane layout: width 5 has a
  // chroma step of 2.
  const Steps d = lumaChroma(size.width, size.width / 2);
  return planesToSub<true, To420P3>(pSrc, size.width, pDst, d.s, size);
}

StatusCode rgbToYuv420C3P3(const std::uint8_t* pSrc, std::uint8_t* const* pDst, ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, noPlanes, 0, pDst, pDst, 3, size); st != StatusOk) return st;
  const Steps d = lumaChroma(size.width, size.width / 2);
  return packedToSub<true, To420C3General, To420C3Aligned>(pSrc, 3 * size.width, pDst, d.s, size);
}

StatusCode yuv422C2ToRgb(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  const PackedOut<3> d{pDst, dstStep};
  // A one-pixel row holds just two bytes, Y and U, so it is handled apart from the pair walk
  // below.
  if (size.width == 1) {
    // A single pixel per row: its U serves as V too.
    for (std::int64_t y = 0; y < size.height; ++y) {
      // The row index is 64-bit, so the product with the step is too and cannot overflow an int on
      // large images.
      const std::uint8_t* q = pSrc + y * srcStep;
      d.row(y).put<Alpha::kKeep>(0, M3<0>::apply(Pix{q[0], q[1], q[1]}));
    }
    return StatusOk;
  }
  inverse422<From422C2>(PackedPairsIn{{pSrc, srcStep, sampling::kYCbCr}}, d, size);
  return StatusOk;
}

namespace {
// Shared by the planar and interleaved 4:2:2 outputs, which test their arguments first. Dst
// selects the output form, planes is read only for planar output, and dstRow builds the output row
// at a pixel offset for the single-run walk.
template <class P, class Dst, class MakeRow>
StatusCode wholeFrom422(const std::uint8_t* const* pSrc, Dst pDst, const PlanarOut* planes, ImageSize size,
                        MakeRow&& dstRow) {
  const Steps s = lumaChroma(size.width, (size.width + 1) / 2);
  if (!oneRow(size)) {
    // Decided at compile time, because pDst has a different type in each form. The interleaved
    // branch never touches planes, which is why that caller may pass null.
    if constexpr (std::is_same_v<Dst, std::uint8_t*>)
      return subToRgb<false, P>(pSrc, s.s, pDst, PackedOut<3>{pDst, 3 * size.width}, 0, size);
    else
      return subToRgb<false, P>(pSrc, s.s, pDst, *planes, 3, size);
  }
  asOneRow(static_cast<std::int64_t>(size.width) * size.height, [&](std::int64_t off, int len) {
    // The output row is rebuilt for each piece, so source and destination start at the same pixel.
    rowInverse<P>(SubPlanesIn::Row{pSrc[0] + off, pSrc[1] + off / 2, pSrc[2] + off / 2}, dstRow(off), len);
  });
  return StatusOk;
}
}  // namespace

StatusCode yuv422ToRgbP3(const std::uint8_t* const* pSrc, std::uint8_t* const* pDst, ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, pDst, 3, size); st != StatusOk) return st;
  // Lives on this stack frame and is passed by address, which suffices because wholeFrom422
  // finishes before returning.
  const PlanarOut planes{pDst[0], pDst[1], pDst[2], size.width};
  return wholeFrom422<From422P3>(pSrc, pDst, &planes, size, [&](std::int64_t off) {
    return PlanarOut::Row{pDst[0] + off, pDst[1] + off, pDst[2] + off};
  });
}

StatusCode yuv422ToRgbP3C3(const std::uint8_t* const* pSrc, std::uint8_t* pDst, ImageSize size) {
  std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, none, 0, size); st != StatusOk) return st;
  // The row builder scales by 3 because an interleaved pixel takes three bytes, while the luma
  // offset advances by one.
  return wholeFrom422<From422C3>(pSrc, pDst, nullptr, size,
                                 [&](std::int64_t off) { return PackedOut<3>::Row{pDst + 3 * off, 0}; });
}

StatusCode yuv420ToRgbP3(const std::uint8_t* const* pSrc, std::uint8_t* const* pDst, ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, pDst, 3, size); st != StatusOk) return st;
  // Must match the floor used by the RGB to 4:2:0 functions above, or planes they wrote at an odd
  // width would be read with the wrong step.
  const Steps s = lumaChroma(size.width, size.width / 2);
  return subToRgb<true, From420P3>(pSrc, s.s, pDst, PlanarOut{pDst[0], pDst[1], pDst[2], size.width}, 3, size);
}

StatusCode yuv420ToRgbP3C3(const std::uint8_t* const* pSrc, std::uint8_t* pDst, ImageSize size) {
  std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, none, 0, size); st != StatusOk) return st;
  const Steps s = lumaChroma(size.width, size.width / 2);
  // The interleaved step is three bytes per pixel with no row padding: width 5 gives 15.
  return subToRgb<true, From420C3>(pSrc, s.s, pDst, PackedOut<3>{pDst, 3 * size.width}, 0, size);
}

}  // namespace ovk::color::yuv42x
