// Fft2DSpec: header at the caller's pointer rounded up to 64, 1-D FFT specs
// from 128 bytes behind it, each further one at the next multiple of 64.
#include <algorithm>

#include "image/transform/fft2d/fft2d.h"

namespace ovk::image::transform2d {

namespace {

using Query = StatusCode (*)(int, int, AlgorithmHint, int*, int*, int*);
using Build = StatusCode (*)(FftSpec**, int, int, AlgorithmHint, std::uint8_t*, std::uint8_t*);

// Sizes and builds the 2-D spec record: a header followed by the 1-D specs for rows and columns.
// The query adds up the same sequence of blocks that the init lays out, so a change to one needs
// the same change in the other. Equal orders share a single 1-D spec; the members start at zero so
// that the absent column spec adds nothing to the totals.
struct Sizes {
  int spec = 0, init = 0, work = 0;
};

}  // namespace

StatusCode fftGetSize(bool real, int orderX, int orderY, int flag, AlgorithmHint hint, int* pSpecSize,
                      int* pInitBufSize, int* pBufferSize) {
  if (!pSpecSize || !pInitBufSize || !pBufferSize) return StatusNullPointer;
  const Query rq = real ? ovksFFTGetSize_R_32f : ovksFFTGetSize_C_32fc;
  Sizes x, y, c;
  if (StatusCode st = rq(orderX, flag, hint, &x.spec, &x.init, &x.work)) return st;
  // A square image reuses the row spec for its columns, so only the work size is carried over.
  if (orderY == orderX) {
    y.work = x.work;
  } else if (StatusCode st = rq(orderY, flag, hint, &y.spec, &y.init, &y.work)) {
    return st;
  }
  // Rounding each part covers the gaps the init leaves when aligning. A spec of 100 bytes at
  // offset 128 ends at 228 and the next starts at 256, which is 128 + round64(100). The 64 bytes
  // added at the end pay for aligning the caller's pointer.
  std::int64_t spec = round64(x.spec) + round64(y.spec) + 128;
  std::int64_t init = round64(x.init) + round64(y.init);
  std::int64_t work;
  const std::int64_t w = std::int64_t(1) << orderX, h = std::int64_t(1) << orderY;
  if (real) {
    if (StatusCode st = ovksFFTGetSize_C_32fc(orderY, flag, hint, &c.spec, &c.init, &c.work)) return st;
    spec += round64(c.spec);
    init += round64(c.init);
    // The passes run one after another and share the buffer, so the largest need counts: four
    // planes of w floats (16 * w bytes), four of h floats, or eight complex vectors of h values
    // (64 * h bytes), each with its 1-D work area behind it.
    work = round64(std::max({x.work + 16 * w, y.work + 16 * h, c.work + 64 * h}));
  } else {
    work = round64(std::max<std::int64_t>(x.work, y.work + 64 * h));
  }
  *pSpecSize = static_cast<int>(spec > 0 ? spec + 64 : spec);
  *pInitBufSize = static_cast<int>(init > 0 ? init + 64 : init);
  *pBufferSize = static_cast<int>(work > 0 ? work + 64 : work);
  return StatusOk;
}

StatusCode fftInit(bool real, int orderX, int orderY, int flag, AlgorithmHint hint, std::uint8_t* pSpec,
                   std::uint8_t* pMemInit) {
  // The unsigned cast turns negative orders into large values, so one comparison rejects both
  // ends.
  if (static_cast<unsigned>(orderX) >= 31 || static_cast<unsigned>(orderY) >= 31) return StatusBadFftOrder;
  if (!pSpec) return StatusNullPointer;
  std::uint8_t* a = align64(pSpec);
  auto* s = reinterpret_cast<Spec2D*>(a);
  // Clearing leaves the column pointer null for square images, which the driver takes as a sign to
  // use the row spec.
  ovksZero_8u(a, static_cast<int>(sizeof(Spec2D)));
  s->specId = real ? FftBackend::realId : FftBackend::cplxId;
  s->sizeA = orderX;
  s->sizeB = orderY;
  s->hint = hint;
  const Query rq = real ? ovksFFTGetSize_R_32f : ovksFFTGetSize_C_32fc;
  const Build rb = real ? ovksFFTInit_R_32f : ovksFFTInit_C_32fc;
  Sizes x, y, c;
  auto** rowField = reinterpret_cast<FftSpec**>(real ? &s->rowReal : &s->rowCplx);
  auto** colField = reinterpret_cast<FftSpec**>(real ? &s->colReal : &s->colCplx);
  if (StatusCode st = rq(orderX, flag, hint, &x.spec, &x.init, &x.work)) return st;
  std::uint8_t* next = a + 128;
  *rowField = reinterpret_cast<FftSpec*>(next);
  // The header keeps absolute addresses into this same memory, so a bytewise copy of the record
  // would still point at the old block.
  if (StatusCode st = rb(rowField, orderX, flag, hint, next, pMemInit)) return st;
  next += x.spec;
  if (orderY != orderX) {
    if (StatusCode st = rq(orderY, flag, hint, &y.spec, &y.init, &y.work)) return st;
    next = align64(next);
    *colField = reinterpret_cast<FftSpec*>(next);
    if (StatusCode st = rb(colField, orderY, flag, hint, next, pMemInit)) return st;
    next += y.spec;
  } else {
    y.work = x.work;
  }
  const std::int64_t w = std::int64_t(1) << orderX, h = std::int64_t(1) << orderY;
  std::int64_t work;
  if (real) {
    // The paired columns of a packed spectrum need a complex transform of the image height, even
    // when the real spec is shared.
    if (StatusCode st = ovksFFTGetSize_C_32fc(orderY, flag, hint, &c.spec, &c.init, &c.work)) return st;
    next = align64(next);
    auto** cplxField = reinterpret_cast<FftSpec**>(&s->colCplx);
    *cplxField = reinterpret_cast<FftSpec*>(next);
    if (StatusCode st = ovksFFTInit_C_32fc(cplxField, orderY, flag, hint, next, pMemInit)) return st;
    work = std::max({x.work + 16 * w, y.work + 16 * h, c.work + 64 * h});
  } else {
    work = std::max<std::int64_t>(x.work, y.work + 64 * h);
  }
  // Stored without the query's rounding and alignment bytes; the driver reads it only to decide
  // whether a null buffer is an error.
  s->workSize = static_cast<std::int32_t>(work);
  return StatusOk;
}

}  // namespace ovk::image::transform2d
