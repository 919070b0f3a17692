// Dft2DSpec: a 64-byte header at the caller's pointer rounded up to 64, the
// 1-D DFT specs from 64 bytes behind it, each at the next multiple of 64.
// The init memory is split the same way: each 1-D Init gets its own
// 64-aligned slice.
#include <algorithm>

#include "image/transform/dft2d/dft2d.h"

namespace ovk::image::transform2d {

namespace {

using Query = StatusCode (*)(int, int, AlgorithmHint, int*, int*, int*);
using Build = StatusCode (*)(int, int, AlgorithmHint, std::uint8_t*, std::uint8_t*);

struct Sizes {
  int spec = 0, init = 0, work = 0;
};

// The 1-D records of a 2-D record, in placement order: (length, real?).
struct Plan {
  int count = 0;
  int len[3] = {};
  bool real[3] = {};
  void** field[3] = {};
};

Plan planOf(bool real, ImageSize roi, Spec2D* s) {
  Plan p;
  auto add = [&](int len, bool r, void** f) {
    p.len[p.count] = len;
    p.real[p.count] = r;
    p.field[p.count] = f;
    ++p.count;
  };
  if (real) {
    add(roi.width, true, s ? &s->rowReal : nullptr);
    if (roi.height != roi.width) add(roi.height, true, s ? &s->colReal : nullptr);
    add(roi.height, false, s ? &s->colCplx : nullptr);
  } else {
    add(roi.width, false, s ? &s->rowCplx : nullptr);
    if (roi.height != roi.width) add(roi.height, false, s ? &s->colCplx : nullptr);
  }
  return p;
}

// Work bytes of the transforms before alignment: the row area (plus four
// rows of W floats for real images), the real column area (plus four columns)
// and eight complex columns with the complex column area.
std::int64_t workOf(bool real, ImageSize roi, const Sizes* q, int count) {
  const std::int64_t w = roi.width, h = roi.height;
  const std::int64_t bW = q[0].work;
  if (real) {
    const std::int64_t bH = count == 3 ? q[1].work : bW;
    const std::int64_t bC = q[count - 1].work;
    return std::max({bW + 16 * w, bH + 16 * h, bC + 64 * h});
  }
  const std::int64_t bH = count == 2 ? q[1].work : bW;
  return std::max<std::int64_t>(bW, bH + 64 * h);
}

}  // namespace

StatusCode dftGetSize(bool real, ImageSize roi, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize,
                      int* pBufferSize) {
  if (!pSpecSize || !pInitBufSize || !pBufferSize) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const Plan p = planOf(real, roi, nullptr);
  Sizes q[3];
  std::int64_t spec = 64, init = 0;
  for (int i = 0; i < p.count; ++i) {
    const Query f = p.real[i] ? ovksDFTGetSize_R_32f : ovksDFTGetSize_C_32fc;
    if (StatusCode st = f(p.len[i], flag, hint, &q[i].spec, &q[i].init, &q[i].work)) return st;
    spec += round64(q[i].spec);
    init += round64(q[i].init);
  }
  const std::int64_t work = round64(workOf(real, roi, q, p.count));
  *pSpecSize = static_cast<int>(spec + 64);
  *pInitBufSize = static_cast<int>(init > 0 ? init + 64 : 0);
  *pBufferSize = static_cast<int>(work > 0 ? work + 64 : 0);
  return StatusOk;
}

StatusCode dftInit(bool real, ImageSize roi, int flag, AlgorithmHint hint, std::uint8_t* pSpec,
                   std::uint8_t* pMemInit) {
  if (!pSpec) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  std::uint8_t* a = align64(pSpec);
  auto* s = reinterpret_cast<Spec2D*>(a);
  ovksSet_8u(0, a, static_cast<int>(sizeof(Spec2D)));
  s->specId = real ? DftBackend::realId : DftBackend::cplxId;
  s->sizeA = roi.width;
  s->sizeB = roi.height;
  s->hint = hint;
  const Plan p = planOf(real, roi, s);
  Sizes q[3];
  std::uint8_t* next = a + 64;
  std::uint8_t* init = pMemInit ? align64(pMemInit) : nullptr;
  for (int i = 0; i < p.count; ++i) {
    const Query f = p.real[i] ? ovksDFTGetSize_R_32f : ovksDFTGetSize_C_32fc;
    const Build b = p.real[i] ? ovksDFTInit_R_32f : ovksDFTInit_C_32fc;
    if (StatusCode st = f(p.len[i], flag, hint, &q[i].spec, &q[i].init, &q[i].work)) return st;
    if (q[i].init != 0 && !pMemInit) return StatusNullPointer;
    next = align64(next);
    *p.field[i] = next;
    if (StatusCode st = b(p.len[i], flag, hint, next, init)) return st;
    next += q[i].spec;
    if (init) init += round64(q[i].init);
  }
  s->workSize = static_cast<std::int32_t>(workOf(real, roi, q, p.count));
  return StatusOk;
}

}  // namespace ovk::image::transform2d
