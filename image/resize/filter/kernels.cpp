// Row and column passes of the integer resize filter. Both run whole groups
// of Pdst outputs over Psrc source pixels; every output is an exact 32-bit
// sum of 16-bit weights times pixels, rounded once ((s + half) >> shift) and
// clamped to 0..255.
//
// Row pass: eight outputs per step. Each output's taps are read as slots of
// eight pixels widened to 16 bits; the slots of outputs j and j + 4 share
// one 256-bit multiply-add of adjacent pairs, and two rounds of in-block
// interleaves and adds fold the eight outputs' partial sums into one vector
// in order. The steps' tap and weight offsets come from a program over one
// period where it fits the stack buffers. Outputs whose last slot would
// reach past the readable source take the scalar path.
//
// Column pass: 32 columns per step, then 16; two tap rows are interleaved
// byte-wise and widened so that one multiply-add of pairs applies both
// rows' weights.
#include <cstring>

#include <hwy/highway.h>

#include "image/resize/filter/filter.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image::resize::filter {
namespace {

// Taps of the row pass: per phase slots * 8 int16 weights and the offset of
// tap 0 from its group's first source pixel. Where it fits, a program lists
// for every step of eight outputs over one period of lcm(8, pdst) outputs
// the outputs' tap-0 offsets (from the period's first source pixel) and
// weight offsets; a period advances the source by `advance` pixels.
struct RowPlan {
  std::int32_t psrc, pdst, taps, slots;
  const std::int16_t* coefs;
  const std::int32_t* starts;
  std::int32_t bias, shift;
  std::int32_t blocks = 0;
  const std::int32_t* rel = nullptr;
  const std::int32_t* cof = nullptr;
  std::int64_t advance = 0;
};

constexpr std::int32_t kProgramBlocks = 128;

void addProgram(RowPlan& pl, std::int32_t* rel, std::int32_t* cof) {
  std::int32_t a = 8, b = pl.pdst;
  while (b != 0) {
    const std::int32_t t = a % b;
    a = b;
    b = t;
  }
  const std::int64_t outputs = std::int64_t{8} / a * pl.pdst;  // lcm(8, pdst)
  if (outputs / 8 > kProgramBlocks) return;
  for (std::int64_t o = 0; o < outputs; ++o) {
    const std::int32_t p = static_cast<std::int32_t>(o % pl.pdst);
    rel[o] = static_cast<std::int32_t>(o / pl.pdst * pl.psrc) + pl.starts[p];
    cof[o] = p * pl.slots * 8;
  }
  pl.blocks = static_cast<std::int32_t>(outputs / 8);
  pl.rel = rel;
  pl.cof = cof;
  pl.advance = outputs / pl.pdst * pl.psrc;
}

inline std::uint8_t clampByte(std::int32_t v) {
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Outputs [from, to) of one row, output `from` in phase p of the group at
// source pixel base.
void rowScalar(const std::uint8_t* s, std::uint8_t* d, std::int64_t from, std::int64_t to, std::int64_t base,
               std::int32_t p, const RowPlan& pl) {
  for (std::int64_t o = from; o < to; ++o) {
    const std::int16_t* c = pl.coefs + std::int64_t{p} * pl.slots * 8;
    const std::uint8_t* x = s + base + pl.starts[p];
    std::int32_t sum = 0;
    for (std::int32_t k = 0; k < pl.taps; ++k) sum += std::int32_t{c[k]} * x[k];
    d[o] = clampByte((sum + pl.bias) >> pl.shift);
    if (++p == pl.pdst) {
      p = 0;
      base += pl.psrc;
    }
  }
}

// Outputs [from, to) of one row; source positions up to readEnd - 1 exist.
// kSlots is the slot count when it is 1 to 4 (fully unrolled), else 0 and
// taken from the plan.
template <int kSlots>
void rowVector(const std::uint8_t* s, std::uint8_t* d, std::int64_t from, std::int64_t to, std::int64_t readEnd,
               const RowPlan& pl) {
  const hn::Full64<std::uint8_t> d8;
  const hn::Full128<std::int16_t> h16;
  const hn::Full256<std::int16_t> w16;
  const hn::Full256<std::int32_t> w32;
  const hn::Full256<std::int64_t> w64;
  const std::int32_t slots = kSlots > 0 ? kSlots : pl.slots;
  const std::int64_t span = 8 * std::int64_t{slots};
  const auto bias = hn::Set(w32, pl.bias);
  const auto zero = hn::Zero(w32);
  const auto top = hn::Set(w32, 255);
  const std::uint8_t* xs[8];
  const std::int16_t* cs[8];
  auto step = [&](std::int64_t o) {
    // acc[j]: the partial sums of output j in the lower block, of output
    // j + 4 in the upper one.
    hn::Vec<decltype(w32)> acc[4];
    for (int j = 0; j < 4; ++j) {
      auto sum0 = zero, sum1 = zero;
      for (std::int32_t k = 0; k < slots; ++k) {
        const auto lo = hn::PromoteTo(h16, hn::LoadU(d8, xs[j] + 8 * k));
        const auto hi = hn::PromoteTo(h16, hn::LoadU(d8, xs[j + 4] + 8 * k));
        const auto c = hn::Combine(w16, hn::LoadU(h16, cs[j + 4] + 8 * k), hn::LoadU(h16, cs[j] + 8 * k));
        sum0 = hn::ReorderWidenMulAccumulate(w32, hn::Combine(w16, hi, lo), c, sum0, sum1);
      }
      acc[j] = hn::RearrangeToOddPlusEven(sum0, sum1);
    }
    // Per block: interleaving 32-bit lanes and adding leaves pair sums of
    // two outputs; interleaving 64-bit halves and adding leaves the totals
    // of outputs 0-3 (lower block) and 4-7 (upper block) in order.
    const auto t0 = hn::Add(hn::InterleaveLower(w32, acc[0], acc[1]), hn::InterleaveUpper(w32, acc[0], acc[1]));
    const auto t1 = hn::Add(hn::InterleaveLower(w32, acc[2], acc[3]), hn::InterleaveUpper(w32, acc[2], acc[3]));
    const auto u0 = hn::BitCast(w64, t0), u1 = hn::BitCast(w64, t1);
    auto r = hn::Add(hn::BitCast(w32, hn::InterleaveLower(w64, u0, u1)),
                     hn::BitCast(w32, hn::InterleaveUpper(w64, u0, u1)));
    r = hn::ShiftRightSame(hn::Add(r, bias), pl.shift);
    r = hn::Min(hn::Max(r, zero), top);
    hn::StoreU(hn::DemoteTo(d8, r), d8, d + o);
  };
  std::int64_t o = from;
  if (pl.blocks > 0) {
    const std::uint8_t* period = s + from / pl.pdst * pl.psrc;
    std::int32_t blk = 0;
    for (; o + 8 <= to; o += 8) {
      const std::int32_t* rel = pl.rel + 8 * blk;
      const std::int32_t* cof = pl.cof + 8 * blk;
      for (int i = 0; i < 8; ++i) {
        xs[i] = period + rel[i];
        cs[i] = pl.coefs + cof[i];
      }
      if (xs[7] - s + span > readEnd) break;
      step(o);
      if (++blk == pl.blocks) {
        blk = 0;
        period += pl.advance;
      }
    }
  } else {
    std::int64_t base = from / pl.pdst * pl.psrc;
    std::int32_t p = 0;
    for (; o + 8 <= to; o += 8) {
      std::int64_t b = base;
      std::int32_t q = p;
      for (int i = 0; i < 8; ++i) {
        xs[i] = s + b + pl.starts[q];
        cs[i] = pl.coefs + std::int64_t{q} * slots * 8;
        if (++q == pl.pdst) {
          q = 0;
          b += pl.psrc;
        }
      }
      if (xs[7] - s + span > readEnd) break;
      step(o);
      base = b;
      p = q;
    }
  }
  rowScalar(s, d, o, to, o / pl.pdst * pl.psrc, static_cast<std::int32_t>(o % pl.pdst), pl);
}

using RowFn = void (*)(const std::uint8_t*, std::uint8_t*, std::int64_t, std::int64_t, std::int64_t, const RowPlan&);
constexpr RowFn kRowBySlots[5] = {rowVector<0>, rowVector<1>, rowVector<2>, rowVector<3>, rowVector<4>};
RowFn rowFor(std::int32_t slots) { return kRowBySlots[slots <= 4 ? slots : 0]; }

// The row plan of the axis's own weights, converted into caller-provided
// buffers; false when they do not fit.
constexpr std::int64_t kPlanCoefs = 8192, kPlanPhases = 1024;

bool axisPlan(const ResizeFilterAxis& a, std::int16_t* coefs, std::int32_t* starts, RowPlan& pl) {
  const std::int32_t slots = (a.tapCount + 7) / 8;
  if (a.dstReduced > kPlanPhases || std::int64_t{a.dstReduced} * slots * 8 > kPlanCoefs) return false;
  for (std::int32_t p = 0; p < a.dstReduced; ++p) {
    std::int16_t* c = coefs + std::int64_t{p} * slots * 8;
    for (std::int32_t k = 0; k < slots * 8; ++k) c[k] = k < a.tapCount ? static_cast<std::int16_t>(a.weights32s[p][k]) : 0;
    starts[p] = a.phaseIndex[p] - a.halfTaps;
  }
  pl = RowPlan{a.srcReduced, a.dstReduced, a.tapCount, slots, coefs, starts, 256, 9};
  return true;
}

const BuiltinSet* builtinOf(std::int32_t psrc, std::int32_t pdst) {
  for (const BuiltinSet& b : kBuiltinSets)
    if (b.srcPeriod == psrc && b.phases == pdst) return &b;
  return nullptr;
}

// Integer weights of the axis applied directly, for plans too large for the
// conversion buffers.
void rowAxis(const std::uint8_t* s, std::uint8_t* d, std::int64_t from, std::int64_t to, const ResizeFilterAxis& a) {
  std::int64_t base = from / a.dstReduced * a.srcReduced;
  std::int32_t p = 0;
  for (std::int64_t o = from; o < to; ++o) {
    const std::int32_t* c = a.weights32s[p];
    const std::uint8_t* x = s + base + a.phaseIndex[p] - a.halfTaps;
    std::int32_t sum = 0;
    for (std::int32_t k = 0; k < a.tapCount; ++k) sum += std::int32_t{static_cast<std::int16_t>(c[k])} * x[k];
    d[o] = clampByte((sum + 256) >> 9);
    if (++p == a.dstReduced) {
      p = 0;
      base += a.srcReduced;
    }
  }
}

}  // namespace

void ownHorResizeFilter(const std::uint8_t* pSrc, std::uint8_t* pDst, int srcStep, int dstStep, int dstWidth,
                        int height, const ResizeFilterAxis* pAxis, int kindFlag) {
  if (height <= 0 || dstWidth <= 0) return;
  const ResizeFilterAxis& a = *pAxis;
  alignas(32) std::int16_t coefs[kPlanCoefs];
  std::int32_t starts[kPlanPhases];
  RowPlan generic{};
  const bool planned = axisPlan(a, coefs, starts, generic);
  const std::int64_t groups = (std::int64_t{dstWidth} + a.dstReduced - 1) / a.dstReduced;
  const std::int64_t readEnd = groups * a.srcReduced + a.halfTaps;

  // Built-in sets cover whole blocks from output 0.
  const BuiltinSet* b = builtinOf(a.srcReduced, a.dstReduced);
  std::int64_t builtinEnd = 0;
  RowPlan fixed{};
  std::int32_t fixedStarts[16];
  if (b != nullptr) {
    builtinEnd = std::int64_t{dstWidth} / b->block * b->block;
    for (std::int32_t p = 0; p < b->phases; ++p) fixedStarts[p] = b->firstTap[p] - b->radius;
    fixed = RowPlan{b->srcPeriod, b->phases,       2 * b->radius + 1, b->slots, kindFlag == 1 ? b->lanczos : b->hann,
                    fixedStarts,  128, 8};
  }
  std::int32_t rel[2][8 * kProgramBlocks], cof[2][8 * kProgramBlocks];
  if (b != nullptr) addProgram(fixed, rel[0], cof[0]);
  if (planned) addProgram(generic, rel[1], cof[1]);
  const RowFn fixedRow = rowFor(fixed.slots), genericRow = rowFor(generic.slots);
  for (int r = 0; r < height; ++r) {
    const std::uint8_t* s = pSrc + std::int64_t{r} * srcStep;
    std::uint8_t* d = pDst + std::int64_t{r} * dstStep;
    if (builtinEnd > 0) fixedRow(s, d, 0, builtinEnd, readEnd, fixed);
    if (planned) {
      genericRow(s, d, builtinEnd, dstWidth, readEnd, generic);
    } else {
      rowAxis(s, d, builtinEnd, dstWidth, a);
    }
  }
}

namespace {

// 16 kBlocks columns of one destination row from column c: the tap pairs'
// weights and rows serve every block.
template <int kBlocks>
void verStep(const std::uint8_t* rows, std::int64_t srcStep, const std::int32_t* w, std::int32_t T,
             std::uint8_t* d, std::int64_t c) {
  const hn::Full128<std::uint8_t> q8;
  const hn::Full64<std::uint8_t> d8;
  const hn::Full256<std::int16_t> w16;
  const hn::Full256<std::int32_t> w32;
  const auto zero = hn::Zero(w32);
  hn::Vec<decltype(w32)> acc[2 * kBlocks], odd[2 * kBlocks];
  for (int i = 0; i < 2 * kBlocks; ++i) acc[i] = odd[i] = zero;
  for (std::int32_t k = 0; k < T; k += 2) {
    const std::uint8_t* r0 = rows + std::int64_t{k} * srcStep + c;
    const std::uint8_t* r1 = k + 1 < T ? r0 + srcStep : r0;
    const std::int32_t c1 = k + 1 < T ? w[k + 1] : 0;
    const std::uint32_t pair = static_cast<std::uint16_t>(w[k]) | std::uint32_t{static_cast<std::uint16_t>(c1)} << 16;
    const auto cp = hn::BitCast(w16, hn::Set(hn::Full256<std::uint32_t>(), pair));
    for (int b = 0; b < kBlocks; ++b) {
      const auto x0 = hn::LoadU(q8, r0 + 16 * b), x1 = hn::LoadU(q8, r1 + 16 * b);
      acc[2 * b] = hn::ReorderWidenMulAccumulate(w32, hn::PromoteTo(w16, hn::InterleaveLower(q8, x0, x1)), cp,
                                                 acc[2 * b], odd[2 * b]);
      acc[2 * b + 1] = hn::ReorderWidenMulAccumulate(w32, hn::PromoteTo(w16, hn::InterleaveUpper(q8, x0, x1)), cp,
                                                     acc[2 * b + 1], odd[2 * b + 1]);
    }
  }
  const auto bias = hn::Set(w32, 256), top = hn::Set(w32, 255);
  for (int i = 0; i < 2 * kBlocks; ++i) {
    const auto r = hn::ShiftRight<9>(hn::Add(hn::RearrangeToOddPlusEven(acc[i], odd[i]), bias));
    hn::StoreU(hn::DemoteTo(d8, hn::Min(hn::Max(r, zero), top)), d8, d + c + 8 * i);
  }
}

}  // namespace

void ownVerResizeFilter(const std::uint8_t* pSrc, std::uint8_t* pDst, int srcStep, int dstStep, int width,
                        int dstHeight, const ResizeFilterState* pState) {
  if (dstHeight <= 0 || width <= 0) return;
  const ResizeFilterAxis& a = pState->axisY;
  const std::int32_t T = a.tapCount;
  std::int64_t base = 0;
  std::int32_t p = 0;
  for (std::int64_t o = 0; o < dstHeight; ++o) {
    const std::int32_t* w = a.weights32s[p];
    const std::uint8_t* rows = pSrc + (base + a.phaseIndex[p] - a.halfTaps) * srcStep;
    std::uint8_t* d = pDst + o * dstStep;
    if (width >= 16) {
      std::int64_t c = 0;
      for (; c + 32 <= width; c += 32) verStep<2>(rows, srcStep, w, T, d, c);
      // The last 16 columns overlap the ones before: the same values again.
      for (; c < width; c += 16) verStep<1>(rows, srcStep, w, T, d, c + 16 > width ? width - 16 : c);
    } else {
      for (std::int64_t c = 0; c < width; ++c) {
        std::int32_t sum = 0;
        for (std::int32_t k = 0; k < T; ++k)
          sum += std::int32_t{static_cast<std::int16_t>(w[k])} * rows[std::int64_t{k} * srcStep + c];
        d[c] = clampByte((sum + 256) >> 9);
      }
    }
    if (++p == a.dstReduced) {
      p = 0;
      base += a.srcReduced;
    }
  }
}

}  // namespace ovk::image::resize::filter
