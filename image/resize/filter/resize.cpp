// The integer resize filter operation: the source is copied with replicated
// edges into the state's work area, then filtered along columns, rows, or
// both (columns first, into an intermediate image that is bordered again).
#include <cstring>

#include "image/border/border.h"
#include "image/frame/move.h"
#include "image/resize/filter/filter.h"

namespace ovk::image::resize::filter {
namespace {

std::int64_t up16(std::int64_t v) { return (v + 15) & ~std::int64_t{15}; }
std::int64_t down16(std::int64_t v) { return v & ~std::int64_t{15}; }

bool unit(const ResizeFilterAxis& a) { return a.srcReduced == 1 && a.dstReduced == 1; }

StatusCode replicate(const std::uint8_t* src, std::int64_t srcStep, std::int64_t w, std::int64_t h, std::uint8_t* dst,
                     std::int64_t dstStep, std::int64_t W, std::int64_t H, std::int64_t top, std::int64_t left) {
  return border::extendCopy<std::uint8_t, 1, border::kReplicate>(src, srcStep, w, h, dst, dstStep, W, H, top, left);
}

}  // namespace

StatusCode resize(const std::uint8_t* pSrc, int srcStep, ImageSize src, std::uint8_t* pDst, int dstStep,
                  ImageSize dst, const ResizeFilterState* pState) {
  if (pSrc == nullptr || pDst == nullptr || pState == nullptr) return StatusNullPointer;
  if (srcStep < 1) return StatusBadStep;
  if (src.width < 1 || src.height < 1) return StatusBadSize;
  if (dstStep < 1) return StatusBadStep;
  if (dst.width < 1 || dst.height < 1) return StatusBadSize;
  // The state may sit at any byte address: the header is read as a copy.
  ResizeFilterState st;
  std::memcpy(&st, pState, sizeof st);
  if ((st.stateId & ~1u) != kHannId) return StatusSpecMismatch;
  // The tables and the work area are laid out for the Init's sizes; other
  // sizes would read past the tables and write past the work area.
  if (src.width != st.axisX.srcLen || src.height != st.axisY.srcLen || dst.width != st.axisX.dstLen ||
      dst.height != st.axisY.dstLen)
    return StatusBadSize;

  const ResizeFilterAxis& ay = st.axisY;
  const ResizeFilterAxis& ax = st.axisX;
  const int flag = st.filterKind == ResizeFilterLanczos ? 1 : 0;
  if (unit(ay) && unit(ax)) return copyImage<std::uint8_t, 1>(pSrc, srcStep, pDst, dstStep, src.width, src.height);

  std::uint8_t* work = st.workArea;
  const std::int64_t A = up16(src.width);
  const std::int64_t Rx = ax.halfTaps, Ry = ay.halfTaps;
  if (unit(ay)) {
    const std::int64_t step = down16(A + 2 * Rx + 17);
    if (StatusCode s = replicate(pSrc, srcStep, src.width, src.height, work, step, A + 2 * Rx + 2, src.height, 0, Rx + 1);
        s != StatusOk)
      return s;
    ownHorResizeFilter(work + Rx + 1, pDst, static_cast<int>(step), dstStep, dst.width, dst.height, &ax, flag);
    return StatusOk;
  }
  if (StatusCode s = replicate(pSrc, srcStep, src.width, src.height, work, A, A, src.height + 2 * Ry + 2, Ry + 1, 0);
      s != StatusOk)
    return s;
  if (unit(ax)) {
    ownVerResizeFilter(work + (Ry + 1) * A, pDst, static_cast<int>(A), dstStep, dst.width, dst.height, &st);
    return StatusOk;
  }
  std::uint8_t* mid = work + A * down16(src.height + 2 * Ry + 17);
  ownVerResizeFilter(work + (Ry + 1) * A, mid, static_cast<int>(A), static_cast<int>(A), src.width, dst.height, &st);
  std::uint8_t* rows = mid + A * dst.height;
  const std::int64_t C = down16(src.width + 2 * Rx + 17);
  if (StatusCode s = replicate(mid, A, src.width, dst.height, rows, C, src.width + 2 * Rx + 2, dst.height, 0, Rx + 1);
      s != StatusOk)
    return s;
  ownHorResizeFilter(rows + Rx + 1, pDst, static_cast<int>(C), dstStep, dst.width, dst.height, &ax, flag);
  return StatusOk;
}

}  // namespace ovk::image::resize::filter
